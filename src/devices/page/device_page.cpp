#include "devices/page/device_page.h"

#include <algorithm>

#include "profiles/document_paths.h"
#include "shell/ui/custom_controls.h"
#include "shell/ui/indexed_name.h"

namespace zintor::devices {
namespace {

constexpr uint8_t kFullIntensity = 0xFF;
const ZoneColour kWhite = {0xFF, 0xFF, 0xFF, kFullIntensity};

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

CTessarinUSBDevice::CTessarinUSBDevice(QWidget* parent) : ui::HorizontalLayout(parent) {}

CTessarinUSBDevice::~CTessarinUSBDevice() = default;

void CTessarinUSBDevice::SetKeyCount(int count) {
  count = std::max(count, 0);
  if (count == keyCount_ && static_cast<int>(keyButtons_.size()) == count) return;
  keyCount_ = count;
  keyButtons_.assign(static_cast<size_t>(count), nullptr);
}

void CTessarinUSBDevice::SetZoneCount(int count) {
  count = std::max(count, 0);
  std::lock_guard lock(zoneLock_);
  zoneCount_ = count;
  zoneButtons_.assign(static_cast<size_t>(count), nullptr);
  zoneColours_.assign(static_cast<size_t>(count), ZoneColour{});
  zoneRecords_.assign(static_cast<size_t>(count), profiles::LIGHT_INFO{});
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
      button->SetPreview(true, qRgb(kWhite[0], kWhite[1], kWhite[2]), kWhite[3]);
    }
  }
}

void CTessarinUSBDevice::Refresh() {
  if (!lightingControl_) return;
  std::lock_guard lock(zoneLock_);
  for (size_t i = 0; i < zoneButtons_.size(); ++i) {
    if (!zoneButtons_[i]) continue;
    const ZoneColour& c = zoneColours_[i];
    zoneButtons_[i]->SetPreview(true, qRgb(c[0], c[1], c[2]), c[3]);
  }
}

void CTessarinUSBDevice::SetZoneColour(int zone, const ZoneColour& colour) {
  std::lock_guard lock(zoneLock_);
  if (zone < 0 || zone >= static_cast<int>(zoneColours_.size())) return;
  zoneColours_[static_cast<size_t>(zone)] = colour;
}

ZoneColour CTessarinUSBDevice::GetZoneColour(int zone) const {
  std::lock_guard lock(zoneLock_);
  if (zone < 0 || zone >= static_cast<int>(zoneColours_.size())) return {};
  return zoneColours_[static_cast<size_t>(zone)];
}

void CTessarinUSBDevice::SetLightingEffect(int mode, int brightness, int speed, int direction) {
  lightingEffect_ = {mode, brightness, speed, direction};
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
