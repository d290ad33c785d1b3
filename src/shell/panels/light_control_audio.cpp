// The lighting panel's audio colour page: the audio mode, the colour target
// (background or foreground), the target colour as edits, palette, preview
// and swatches, the foreground's seven-colour flag and "no background".

#include <array>

#include "lighting/audio_light_rules.h"
#include "lighting/light_info_rules.h"
#include "platform/trace.h"
#include "shell/panels/light_control_ui.h"
#include "shell/ui/button.h"
#include "shell/ui/colour_palette.h"
#include "shell/ui/combo.h"
#include "shell/ui/edit.h"
#include "shell/ui/indexed_name.h"

namespace zintor::panels {
namespace {

using profiles::AUDIO_LIGHT_INFO;

const QString kAudioModeCombo = QStringLiteral("light_combo_audiomodeSelect");
const QString kBackgroundOption = QStringLiteral("audio_BkColor_check");
const QString kForegroundOption = QStringLiteral("audio_FgColor_check");
const QString kAudioSevenColour = QStringLiteral("deng_7audiocolor_check");
const QString kAudioPalette = QStringLiteral("deng_audioColor_Pallet");
const QString kAudioPreview = QStringLiteral("deng_audiocolordp_btn");
const QString kNoBackground = QStringLiteral("Close_bkColor_btn");
const std::array<QString, 2> kColourAreas = {QStringLiteral("light_audiocolor_layout"),
                                             QStringLiteral("audiocolorpallet_layout")};
const std::array<QString, 3> kAudioEdits = {QStringLiteral("deng_audioedit_R"), QStringLiteral("deng_audioedit_G"),
                                            QStringLiteral("deng_audioedit_B")};
constexpr const char* kAudioSwatchPrefix = "audiocolor_option_";

QRgb Argb(lighting::Rgb c) { return qRgb(c.red, c.green, c.blue); }
lighting::Rgb RgbOf(QRgb c) { return {uint8_t(qRed(c)), uint8_t(qGreen(c)), uint8_t(qBlue(c))}; }

}  // namespace

bool CLightControlUI::ShowAudioLightInfo(const AUDIO_LIGHT_INFO& info) {
  auto* combo = Find<ui::Combo>(kAudioModeCombo);
  if (combo == nullptr) {
    trace::Line(" SetAudioLightInfo control is NULL");
    return false;
  }
  auto* preview = FindControl(kAudioPreview);
  auto* seven = Find<ui::Option>(kAudioSevenColour);
  auto* background = Find<ui::Option>(kBackgroundOption);
  auto* foreground = Find<ui::Option>(kForegroundOption);
  if (preview == nullptr || seven == nullptr || background == nullptr || foreground == nullptr) {
    trace::Line("GetAudioLightInfo control is NULL");
    return false;
  }
  const bool wasShowing = showing_;
  showing_ = true;
  audioShown_ = info;
  if (!combo->SelectItem(info.mode, false)) combo->SelectItem(-1, false);
  const bool editsForeground = lighting::EditsForeground(info);
  background->SetSelected(!editsForeground, false);
  foreground->SetSelected(editsForeground, false);
  seven->SetEnabled(editsForeground);
  if (editsForeground) seven->SetSelected(info.sevenColor != 0, false);
  const QRgb colour = Argb(lighting::TargetColour(info));
  const std::array<int, 3> components = {qRed(colour), qGreen(colour), qBlue(colour)};
  for (size_t i = 0; i < kAudioEdits.size(); ++i) {
    if (ui::Control* edit = FindControl(kAudioEdits[i])) edit->SetText(QString::number(components[i]));
  }
  if (auto* palette = Find<ui::ColourPalette>(kAudioPalette)) palette->SetSelectedColour(colour);
  preview->SetBkColour(colour);
  for (const QString& area : kColourAreas) {
    if (ui::Control* control = FindControl(area)) control->SetEnabled(info.mode != lighting::kAudioModeOwnColours);
  }
  showing_ = wasShowing;
  return true;
}

std::optional<AUDIO_LIGHT_INFO> CLightControlUI::ReadAudioLightInfo(bool takePreview) const {
  auto* combo = Get<ui::Combo>(kAudioModeCombo);
  auto* preview = Get<ui::Control>(kAudioPreview);
  auto* seven = Get<ui::Option>(kAudioSevenColour);
  auto* background = Get<ui::Option>(kBackgroundOption);
  auto* foreground = Get<ui::Option>(kForegroundOption);
  if (combo == nullptr || preview == nullptr || seven == nullptr || background == nullptr || foreground == nullptr) {
    trace::Line("GetAudioLightInfo control is NULL");
    return std::nullopt;
  }
  AUDIO_LIGHT_INFO info = audioShown_;
  if (combo->CurrentIndex() >= 0 && combo->CurrentIndex() <= 255) info.mode = uint8_t(combo->CurrentIndex());
  info.sevenColor = seven->IsSelected() ? 1 : 0;
  info.colorType = lighting::NextColourTarget(info.colorType, background->IsSelected(), foreground->IsSelected());
  if (takePreview) info = lighting::WithTargetColour(info, RgbOf(preview->BkColour()));
  return info;
}

QRgb CLightControlUI::GetAudioSwatchColour(int n) const {
  const QString name = QString::fromLatin1(kAudioSwatchPrefix) + QString::number(n);
  trace::Printf("%s", qPrintable(name));
  trace::Line("GetLightAudioColor");
  const ui::Control* swatch = Get<ui::Control>(name);
  return swatch != nullptr ? swatch->BkColour() : 0;
}

template <class Change>
void CLightControlUI::ChangeAudioRecord(bool takePreview, Change change) {
  std::optional<AUDIO_LIGHT_INFO> info = ReadAudioLightInfo(takePreview);
  if (!info) return;
  *info = change(*info);
  ShowAudioLightInfo(*info);
  if (listener_) listener_->SetAudioLightInfo(*info);
}

bool CLightControlUI::OnAudioNotify(const ui::Notification& n) {
  const QString name = n.sender->Name();
  const auto same = [](AUDIO_LIGHT_INFO info) { return info; };
  if (n.type == QLatin1String("itemselect") && name == kAudioModeCombo) {
    ChangeAudioRecord(true, same);
    return true;
  }
  if (n.type == QLatin1String("selectchanged")) {
    if (name == kAudioSevenColour) {
      ChangeAudioRecord(true, same);
      return true;
    }
    if (name == kBackgroundOption || name == kForegroundOption) {
      // The other colour is shown after the read.
      ChangeAudioRecord(false, same);
      return true;
    }
    return false;
  }
  if (n.type == QLatin1String("colorchanged") && name == kAudioPalette) {
    auto* palette = dynamic_cast<ui::ColourPalette*>(n.sender);
    const QRgb picked = palette != nullptr ? palette->SelectedColour() : 0xFF000000u;
    const AUDIO_LIGHT_INFO before = audioShown_;
    ChangeAudioRecord(true, [&](AUDIO_LIGHT_INFO info) {
      info = lighting::WithTargetColour(info, RgbOf(picked));
      const bool foregroundChanged = info.foregroundRed != before.foregroundRed ||
                                     info.foregroundGreen != before.foregroundGreen ||
                                     info.foregroundBlue != before.foregroundBlue;
      if (foregroundChanged) info.sevenColor = 0;
      return info;
    });
    return true;
  }
  if (n.type == QLatin1String("killfocus")) {
    for (size_t i = 0; i < kAudioEdits.size(); ++i) {
      if (name != kAudioEdits[i]) continue;
      const lighting::ColourEditValue value = lighting::ReadColourEdit(n.sender->Text().toStdString());
      ChangeAudioRecord(false, [&](AUDIO_LIGHT_INFO info) {
        lighting::Rgb colour = lighting::TargetColour(info);
        (i == 0 ? colour.red : i == 1 ? colour.green : colour.blue) = value.value;
        info = lighting::WithTargetColour(info, colour);
        if (lighting::EditsForeground(info)) info.sevenColor = 0;
        return info;
      });
      return true;
    }
    return false;
  }
  if (n.type != QLatin1String("click")) return false;
  if (const auto swatch = ui::MatchIndexed(name.toStdString(), kAudioSwatchPrefix)) {
    const QRgb colour = GetAudioSwatchColour(*swatch);
    ChangeAudioRecord(true, [&](AUDIO_LIGHT_INFO info) {
      info = lighting::WithTargetColour(info, RgbOf(colour));
      if (lighting::EditsForeground(info)) info.sevenColor = 0;
      return info;
    });
    return true;
  }
  if (name == kNoBackground) {
    ChangeAudioRecord(true, [](AUDIO_LIGHT_INFO info) {
      info.backgroundRed = info.backgroundGreen = info.backgroundBlue = 0;
      return info;
    });
    return true;
  }
  return false;
}

}  // namespace zintor::panels
