#include "shell/pages/device_page.h"

#include <algorithm>

#include "lighting/lighting_tables.h"
#include "profiles/document_paths.h"
#include "profiles/json_document.h"
#include "profiles/lighting_documents.h"
#include "shell/ui/custom_controls.h"
#include "shell/ui/indexed_name.h"
#include "shell/ui/thread_wake.h"

namespace zintor::devices {
namespace {

constexpr uint8_t kFullIntensity = 0xFF;
constexpr ZoneColour kWhite = {0xFF, 0xFF, 0xFF, kFullIntensity};
// Steps from the start of an effect to its still picture: half a breath,
// where the breathing effects are at their brightest.
constexpr int kStillPictureSteps = static_cast<int>(lighting::kBreathingSteps / 2);

// The page types of SetFunctionPage and the pages of the two tab layouts.
constexpr int kPagesKeys = 2, kPagesKeysToo = 6, kPagesSystem = 4, kPagesMagic = 7;
constexpr int kPagesMacro = 3, kPagesVirtual = 10, kPagesCursor = 5, kPagesPerformance = 8, kPagesAbout = 9;

void CollectKeyButtons(ui::Control* control, std::vector<ui::CDeviceKeyButtonUI*>& out) {
  for (QObject* child : control->children()) {
    auto* c = dynamic_cast<ui::Control*>(child);
    if (c == nullptr) continue;
    if (auto* button = dynamic_cast<ui::CDeviceKeyButtonUI*>(c)) out.push_back(button);
    CollectKeyButtons(c, out);
  }
}

}  // namespace

CTessarinUSBDevice::CTessarinUSBDevice(QWidget* parent)
    : ui::HorizontalLayout(parent), repaintWake_(std::make_unique<ui::ThreadWake>([this] { RepaintPaced(); })) {
  frameTimer_.setSingleShot(true);
  QObject::connect(&frameTimer_, &QTimer::timeout, this, [this] { RepaintNow(); });
  MakePreview(0);
}

void CTessarinUSBDevice::RepaintPaced() {
  if (frameTimer_.isActive()) return;  // the pending frame paints this change too
  // A change that comes a little early (the preview thread's steps are
  // paced to the frame interval, and both sides jitter) is painted at once:
  // a timer for the few milliseconds left would wake the thread twice a frame.
  const auto due = lastRepaint_ + kFrameInterval - kFrameInterval / 4;
  const auto now = std::chrono::steady_clock::now();
  if (now >= due) {
    RepaintNow();
    return;
  }
  frameTimer_.start(std::chrono::ceil<std::chrono::milliseconds>(due - now));
}

void CTessarinUSBDevice::RepaintNow() {
  lastRepaint_ = std::chrono::steady_clock::now();
  PaintPreview();
}

CTessarinUSBDevice::~CTessarinUSBDevice() { StopLightingThread(); }

void CTessarinUSBDevice::MakePreview(size_t zoneCount) {
  preview_ = std::make_unique<lighting::LightingPreview>(zoneCount, previewModes_);
  // The page paints once a frame at most: the thread need not wake more often.
  preview_->SetCatchUp(uint64_t(kFrameInterval.count()));
  // Both hooks only signal: the thread and the event loop do the work.
  preview_->SetHooks([this] { lightingThread_.Wake(); }, [wake = repaintWake_.get()] { wake->Post(); });
}

void CTessarinUSBDevice::SetKeyCount(int count) {
  count = std::max(count, 0);
  if (count == keyCount_ && static_cast<int>(keyButtons_.size()) == count) return;
  keyCount_ = count;
  keyButtons_.assign(static_cast<size_t>(count), nullptr);
}

void CTessarinUSBDevice::SetZoneCount(int count) {
  count = std::max(count, 0);
  const bool running = LightingThreadRunning();
  StopLightingThread();
  {
    std::lock_guard lock(zoneLock_);
    zoneCount_ = count;
    zoneButtons_.assign(static_cast<size_t>(count), nullptr);
    zoneRecords_.assign(static_cast<size_t>(count), profiles::LIGHT_INFO{});
  }
  zoneFrame_.assign(static_cast<size_t>(count) * lighting::kFrameBytesPerZone, 0);
  MakePreview(static_cast<size_t>(count));
  if (running) StartLightingThread(lightingReachable_, lightingPaused_);
}

void CTessarinUSBDevice::SetBatteryShown(bool shown) {
  batteryShown_ = shown;
  if (powerDisplay_) powerDisplay_->ShowPowerGroup(shown);
}

void CTessarinUSBDevice::SetIdentity(const hid::DEVICE_IDENTITY& identity) {
  identity_ = identity;
  kind_ = identity.kind;
  role_ = identity.role;
}

void CTessarinUSBDevice::SetLightingControl(bool control) { lightingControl_ = control; }

void CTessarinUSBDevice::SetWindowHidden(bool hidden) {
  if (batteryShown_) windowHidden_ = hidden;
}

std::string CTessarinUSBDevice::GetUserFolder() const { return profiles::UserFolderOf(typeWord_); }
std::string CTessarinUSBDevice::GetDefaultFolder() const { return profiles::DefaultDataFolderPath(); }
std::string CTessarinUSBDevice::GetDefaultDocumentPath() const { return profiles::DefaultDocumentPath(typeWord_); }

void CTessarinUSBDevice::InitPage() {
  if (pageLayoutFile_.isEmpty()) {
    SetKeyCount(0);
    SetZoneCount(0);
    return;
  }
  auto* panel = Child<ui::Control>(QStringLiteral("SelectPanel"));
  if (panel == nullptr) return;
  std::vector<ui::CDeviceKeyButtonUI*> buttons;
  CollectKeyButtons(panel, buttons);
  for (ui::CDeviceKeyButtonUI* button : buttons) {
    const std::string name = button->Name().toStdString();
    if (const auto key = ui::MatchIndexed(name, "key_"); key && *key < keyCount_) {
      keyButtons_[static_cast<size_t>(*key)] = button;
    } else if (const auto zone = ui::MatchIndexed(name, "light_"); zone && *zone < zoneCount_) {
      zoneButtons_[static_cast<size_t>(*zone)] = button;
      SetZoneColour(*zone, kWhite);
      PaintZone(*button, kWhite);
    }
  }
}

void CTessarinUSBDevice::PaintZone(ui::CDeviceKeyButtonUI& button, const ZoneColour& c, ZoneRepaint* batch) {
  const QRgb colour = qRgb(c.red, c.green, c.blue);
  const ui::CDeviceKeyButtonUI::LightPreview& shown = button.Preview();
  if (shown.on && shown.colour == colour && shown.strength == c.intensity) return;
  button.SetPreview(true, colour, c.intensity, batch == nullptr);
  if (batch) batch->Add(button);
}

void CTessarinUSBDevice::Refresh() {
  if (!lightingControl_) return;
  const std::vector<ZoneColour> colours = preview_->ZoneColours();
  ZoneRepaint changed;
  for (size_t i = 0; i < zoneButtons_.size() && i < colours.size(); ++i) {
    if (zoneButtons_[i]) PaintZone(*zoneButtons_[i], colours[i], &changed);
  }
  lighting::ComputeZoneFrame(colours, zoneFrame_);
}

void CTessarinUSBDevice::StepLighting() { preview_->StepEffect(lighting::SteadyMilliseconds()); }

void CTessarinUSBDevice::SetZoneColour(int zone, const ZoneColour& colour) {
  if (zone < 0) return;
  preview_->SetZoneColour(static_cast<size_t>(zone), colour);
}

ZoneColour CTessarinUSBDevice::GetZoneColour(int zone) const {
  if (zone < 0) return {};
  return preview_->GetZoneColour(static_cast<size_t>(zone));
}

void CTessarinUSBDevice::ClearReactive() { preview_->ClearReactive(); }

bool CTessarinUSBDevice::TriggerReactive() { return preview_->TriggerReactive(); }

void CTessarinUSBDevice::SetLightingEffect(int mode, int brightness, int speed, int direction) {
  const lighting::PreviewSettings current = preview_->Settings();
  profiles::LIGHT_INFO info;
  info.mode = static_cast<uint8_t>(std::clamp(mode, 0, 0xFF));
  info.brightness = lighting::ClampLevel(brightness);
  info.speed = lighting::ClampLevel(speed);
  info.effectOption = direction != 0 ? 1 : 0;
  info.multiColor = current.multiColour ? 1 : 0;
  info.red = current.colour.red;
  info.green = current.colour.green;
  info.blue = current.colour.blue;
  preview_->SetEffect(info);
}

std::vector<profiles::LIGHT_INFO> CTessarinUSBDevice::ZoneRecords() const {
  std::lock_guard lock(zoneLock_);
  return zoneRecords_;
}

void CTessarinUSBDevice::SetZoneRecords(const std::vector<profiles::LIGHT_INFO>& records) {
  std::lock_guard lock(zoneLock_);
  std::fill(zoneRecords_.begin(), zoneRecords_.end(), profiles::LIGHT_INFO{});
  std::copy_n(records.begin(), std::min(records.size(), zoneRecords_.size()), zoneRecords_.begin());
}

// ---- the lighting preview ----------------------------------------------------------------

std::string CTessarinUSBDevice::LightingSettingsPath() const {
  const std::string name = lightingFileName_.empty() ? std::string(profiles::kLightingConfigBaseName) : lightingFileName_;
  return GetUserFolder() + name + std::string(profiles::kLightingConfigExtension);
}

lighting::LightModeList CTessarinUSBDevice::LoadModeList(int32_t lightingIndex) const {
  return lighting::MakeLightModeList(profiles::LoadJsonDocument(profiles::DefaultLightNamesPath(),
                                                                profiles::DocumentKind::LightingConfig,
                                                                profiles::Links::Follow),
                                     profiles::LoadJsonDocument(LightingSettingsPath(),
                                                                profiles::DocumentKind::LightingConfig),
                                     lightingIndex);
}

std::vector<profiles::LIGHT_EFFECT_STEP> CTessarinUSBDevice::SequenceForMode(
    uint8_t mode, const lighting::LightModeList& modes, std::vector<profiles::LIGHT_EFFECT_STEP> profileEffects) {
  if (Preview().EffectOfMode(mode) != lighting::PreviewEffect::CustomSequence) return {};
  // A downloaded effect plays the steps of the effect the panel offers at
  // that index, not the configuration entry the mode index would name.
  const lighting::LightMode* listed = modes.At(mode);
  if (listed != nullptr && listed->downloaded) return profiles::LoadLightEffectSteps(listed->guid);
  return profileEffects;
}

bool CTessarinUSBDevice::StartLightingThread(std::function<bool()> reachable, std::function<bool()> paused) {
  if (LightingThreadRunning()) return false;
  lightingReachable_ = std::move(reachable);
  lightingPaused_ = std::move(paused);
  preview_->ResetTicks(lighting::SteadyMilliseconds());
  // Only the preview is touched here; the controls are painted by Refresh.
  return lightingThread_.Start([this]() -> lighting::LightingPreviewThread::Outcome {
    if (lightingReachable_ && !lightingReachable_()) return {.reachable = false, .nextDueMs = std::nullopt};
    const uint64_t now = lighting::SteadyMilliseconds();
    // The device's own pause is looked at again after the idle wait.
    if (lightingPaused_ && lightingPaused_()) {
      return {.reachable = true, .nextDueMs = now + uint64_t(lighting::LightingPreviewThread::kIdleWait.count())};
    }
    preview_->Round(now);
    return {.reachable = true, .nextDueMs = preview_->NextRoundDue(now)};
  });
}

bool CTessarinUSBDevice::StartLightingRounds(lighting::LightingPreviewThread::RoundFn round) {
  if (LightingThreadRunning()) return false;
  lightingReachable_ = nullptr;
  lightingPaused_ = nullptr;
  return lightingThread_.Start(std::move(round));
}

void CTessarinUSBDevice::StopLightingThread() { lightingThread_.Stop(); }

bool CTessarinUSBDevice::PreviewAnimating() const {
  if (!LightingThreadRunning()) return false;
  if (lightingReachable_ && !lightingReachable_()) return false;
  return !lightingThread_.Paused() && !(lightingPaused_ && lightingPaused_());
}

void CTessarinUSBDevice::ShowStillLighting() {
  preview_->Restart();
  const uint64_t now = lighting::SteadyMilliseconds();
  for (int i = 0; i < kStillPictureSteps; ++i) preview_->StepEffect(now);
  Refresh();
}

ui::CDeviceKeyButtonUI* CTessarinUSBDevice::KeyButton(int index) const {
  if (index < 0 || index >= static_cast<int>(keyButtons_.size())) return nullptr;
  return keyButtons_[static_cast<size_t>(index)];
}

ui::CDeviceKeyButtonUI* CTessarinUSBDevice::ZoneButton(int index) const {
  if (index < 0 || index >= static_cast<int>(zoneButtons_.size())) return nullptr;
  return zoneButtons_[static_cast<size_t>(index)];
}

void CTessarinUSBDevice::SetFunctionPage(int pageType) {
  functionPage_ = pageType;
  if (!switchesLooked_) {
    functionSwitch_ = Child<ui::TabLayout>(QStringLiteral("device_function_switch"));
    keyFunctionSwitch_ = Child<ui::TabLayout>(QStringLiteral("device_key_function_switch"));
    switchesLooked_ = true;
  }
  auto show = [](ui::TabLayout* tabs, int page) {
    if (tabs) tabs->SelectItem(page);
  };
  const bool wired = kind_ == hid::kKindKeyboard || kind_ == hid::kKindMouse;
  switch (pageType) {
    case kPagesKeys:
    case kPagesKeysToo:
      show(functionSwitch_, 0);
      show(keyFunctionSwitch_, 1);
      break;
    case kPagesSystem:
      if (wired) {
        show(functionSwitch_, 4);
      } else {
        show(functionSwitch_, 0);
        show(keyFunctionSwitch_, 2);
      }
      break;
    case kPagesMagic:
      show(functionSwitch_, 0);
      show(keyFunctionSwitch_, 2);
      break;
    case kPagesMacro:
    case kPagesVirtual: show(functionSwitch_, 1); break;
    case kPagesCursor: show(functionSwitch_, 2); break;
    case kPagesPerformance: show(functionSwitch_, 3); break;
    case kPagesAbout: show(functionSwitch_, 5); break;
    default:
      show(functionSwitch_, 0);
      show(keyFunctionSwitch_, 0);
      break;
  }
}

}  // namespace zintor::devices
