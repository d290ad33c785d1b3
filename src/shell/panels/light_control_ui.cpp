#include "shell/panels/light_control_ui.h"

#include <array>
#include <optional>

#include "lighting/light_capabilities.h"
#include "lighting/light_info_rules.h"
#include "shell/ui/button.h"
#include "shell/ui/colour_palette.h"
#include "shell/ui/combo.h"
#include "shell/ui/edit.h"
#include "shell/ui/indexed_name.h"
#include "shell/ui/progress.h"

namespace zintor::panels {
namespace {

using lighting::ColourComponent;
using profiles::LIGHT_INFO;

const QString kModeCombo = QStringLiteral("light_combo_modeSelect");
const QString kBrightnessSlider = QStringLiteral("deng_light_slider");
const QString kSpeedSlider = QStringLiteral("deng_speed_slider");
const QString kPalette = QStringLiteral("deng_Color_Pallet");
const QString kPreviewButton = QStringLiteral("deng_colordp_btn");
const QString kSevenColour = QStringLiteral("deng_7color_check");
const QString kFirstDirection = QStringLiteral("deng_FXL_check");
const QString kSecondDirection = QStringLiteral("deng_FXR_check");
const QString kSubModeCombo = QStringLiteral("light_combo_ZZCCmodeSelect");
const QString kCustomGroupCombo = QStringLiteral("light_combo_custommodeSelect");
const QString kCustomBright = QStringLiteral("custom_bright_color_btn");
const QString kCustomOff = QStringLiteral("custom_off_color_btn");
constexpr const char* kSwatchPrefix = "color_option_";

struct ColourEdit {
  QString name;
  ColourComponent component;
};
const std::array<ColourEdit, 3> kColourEdits = {{{QStringLiteral("deng_edit_R"), ColourComponent::Red},
                                                  {QStringLiteral("deng_edit_G"), ColourComponent::Green},
                                                  {QStringLiteral("deng_edit_B"), ColourComponent::Blue}}};

QString QtText(std::string_view name) { return QString::fromUtf8(name.data(), qsizetype(name.size())); }

void SelectOrClear(ui::Combo* combo, int index) {
  if (combo && !combo->SelectItem(index, false)) combo->SelectItem(-1, false);
}

}  // namespace

CLightControlUI::CLightControlUI(QWidget* parent) : VerticalLayout(parent) {
  SetNotifyHandler([this](const ui::Notification& n) { return OnNotify(n); });
}

// ---- showing ------------------------------------------------------------------------

void CLightControlUI::FillModes(const lighting::LightModeList& modes, int maxBrightness, int maxSpeed) {
  if (auto* combo = Find<ui::Combo>(kModeCombo)) {
    combo->RemoveAll();
    for (const lighting::LightMode& mode : modes.modes) {
      const QString name = QString::fromStdString(mode.name);
      // A built-in mode's name is a text key; a downloaded effect's is its own.
      combo->Add({name, name, kModeItemHeight, !mode.downloaded, mode.offered});
    }
    SelectOrClear(combo, shownMode_);
  }
  if (auto* slider = Find<ui::Slider>(kBrightnessSlider)) slider->SetRange(0, maxBrightness);
  if (auto* slider = Find<ui::Slider>(kSpeedSlider)) slider->SetRange(0, maxSpeed);
}

void CLightControlUI::ShowLightInfo(const LIGHT_INFO& info) {
  showing_ = true;
  shown_ = info;
  SelectMode(info.mode);
  SetBrightness(info.brightness);
  SetSpeed(info.speed);
  ShowColour(lighting::ColourOf(info));
  SetMultiColour(info.multiColor != 0);
  SelectSubMode(info.zzccLedMode);
  SetFirstDirection(lighting::IsFirstDirection(info));
  ApplyCapabilities(info.mode);
  showing_ = false;
}

void CLightControlUI::SetSameModeAvailable(bool available) {
  sameModeAvailable_ = available;
  ApplyCapabilities(shownMode_);
}

void CLightControlUI::ApplyCapabilities(int modeIndex) {
  shownMode_ = modeIndex;
  const lighting::CapabilityPlan plan = lighting::CapabilitiesFor(kind_, modeIndex);
  for (size_t i = 0; i < lighting::kLightPartCount; ++i) {
    ui::Control* part = FindControl(QtText(lighting::kLightPartControls[i]));
    if (!part) continue;
    const lighting::PartRule& rule = plan.parts[i];
    if (rule.shown != lighting::Switch::Keep) part->SetVisible(rule.shown == lighting::Switch::On);
    if (rule.enabled != lighting::Switch::Keep) part->SetEnabled(rule.enabled == lighting::Switch::On);
  }
  if (plan.colourPage) {
    if (auto* pages = Find<ui::TabLayout>(QtText(lighting::kColourPagesControl))) pages->SelectItem(*plan.colourPage);
    // The audio colour page shows the audio record when it comes up.
    if (*plan.colourPage == lighting::kAudioColourPage && FindControl(QStringLiteral("light_combo_audiomodeSelect"))) {
      ShowAudioLightInfo(audioShown_);
    }
  }
  if (auto* sameMode = FindControl(QtText(lighting::kSameModeControl))) {
    sameMode->SetVisible(sameModeAvailable_ && plan.sameMode);
  }
  if (plan.labels) {
    const std::pair<const QString&, std::string_view> labels[] = {{kFirstDirection, plan.labels->first},
                                                                  {kSecondDirection, plan.labels->second}};
    for (const auto& [option, key] : labels) {
      if (auto* control = FindControl(option)) {
        control->SetResourceText(true);
        control->SetText(QtText(key));
      }
    }
  }
}

// ---- the controls -------------------------------------------------------------------

int CLightControlUI::ModeIndex() const {
  auto* combo = Get<ui::Combo>(kModeCombo);
  return combo ? combo->CurrentIndex() : -1;
}

void CLightControlUI::SelectMode(int index) { SelectOrClear(Find<ui::Combo>(kModeCombo), index); }

int CLightControlUI::Brightness() const {
  auto* slider = Get<ui::Slider>(kBrightnessSlider);
  return slider ? slider->Value() : 0;
}

void CLightControlUI::SetBrightness(int level) {
  if (auto* slider = Find<ui::Slider>(kBrightnessSlider)) slider->SetValue(level);
}

int CLightControlUI::Speed() const {
  auto* slider = Get<ui::Slider>(kSpeedSlider);
  return slider ? slider->Value() : 0;
}

void CLightControlUI::SetSpeed(int level) {
  if (auto* slider = Find<ui::Slider>(kSpeedSlider)) slider->SetValue(level);
}

QRgb CLightControlUI::Colour() const {
  auto* preview = Get<ui::Control>(kPreviewButton);
  return preview ? preview->BkColour() : 0;
}

void CLightControlUI::ShowColour(QRgb argb) {
  const QRgb opaque = argb | 0xFF000000u;
  const int components[3] = {qRed(opaque), qGreen(opaque), qBlue(opaque)};
  for (size_t i = 0; i < kColourEdits.size(); ++i) {
    if (auto* edit = Find<ui::Edit>(kColourEdits[i].name)) edit->SetText(QString::number(components[i]));
  }
  if (auto* palette = Find<ui::ColourPalette>(kPalette)) palette->SetSelectedColour(opaque);
  if (auto* preview = FindControl(kPreviewButton)) preview->SetBkColour(opaque);
}

bool CLightControlUI::MultiColour() const {
  auto* check = Get<ui::Option>(kSevenColour);
  return check && check->IsSelected();
}

void CLightControlUI::SetMultiColour(bool on) {
  if (auto* check = Find<ui::Option>(kSevenColour)) check->SetSelected(on, false);
}

bool CLightControlUI::FirstDirection() const {
  auto* first = Get<ui::Option>(kFirstDirection);
  return first && first->IsSelected();
}

void CLightControlUI::SetFirstDirection(bool first) {
  if (auto* option = Find<ui::Option>(kFirstDirection)) option->SetSelected(first, false);
  if (auto* option = Find<ui::Option>(kSecondDirection)) option->SetSelected(!first, false);
}

int CLightControlUI::SubMode() const {
  auto* combo = Get<ui::Combo>(kSubModeCombo);
  return combo ? combo->CurrentIndex() : -1;
}

void CLightControlUI::SelectSubMode(int index) { SelectOrClear(Find<ui::Combo>(kSubModeCombo), index); }

int CLightControlUI::CustomGroup() const {
  auto* combo = Get<ui::Combo>(kCustomGroupCombo);
  return combo ? combo->CurrentIndex() : -1;
}

void CLightControlUI::SelectCustomGroup(int index) { SelectOrClear(Find<ui::Combo>(kCustomGroupCombo), index); }

// ---- edits --------------------------------------------------------------------------

template <class Change>
void CLightControlUI::ChangeRecord(Change change) {
  const LIGHT_INFO current = listener_ ? listener_->GetLightingEffect() : shown_;
  const std::optional<LIGHT_INFO> changed = change(current);
  if (!changed) return;
  shown_ = *changed;
  if (listener_) listener_->SetLightingEffect(*changed);
}

void CLightControlUI::CommitColourEdit(ui::Control* edit) {
  for (const ColourEdit& colourEdit : kColourEdits) {
    if (edit->Name() != colourEdit.name) continue;
    const lighting::ColourEditValue value = lighting::ReadColourEdit(edit->Text().toStdString());
    edit->SetText(QString::fromStdString(value.shown));
    ChangeRecord([&](LIGHT_INFO info) -> std::optional<LIGHT_INFO> {
      return lighting::WithColourComponent(info, colourEdit.component, value.value);
    });
    SetMultiColour(false);
    ShowColour(lighting::ColourOf(shown_));
    return;
  }
}

bool CLightControlUI::OnNotify(const ui::Notification& n) {
  if (!n.sender) return false;
  const QString name = n.sender->Name();
  // Nothing the panel does while showing a record is the user's change.
  if (showing_) return true;
  if (OnAudioNotify(n)) return true;

  if (n.type == QLatin1String("itemselect")) {
    auto* combo = dynamic_cast<ui::Combo*>(n.sender);
    if (!combo) return false;
    const int index = combo->CurrentIndex();
    if (name == kModeCombo) {
      ChangeRecord([&](LIGHT_INFO info) { return lighting::WithMode(info, index); });
      ApplyCapabilities(index);
    } else if (name == kSubModeCombo) {
      ChangeRecord([&](LIGHT_INFO info) { return lighting::WithSubMode(info, index); });
    } else if (name == kCustomGroupCombo) {
      if (index < 0) return true;
      if (listener_) listener_->SetCustomGroup(index);
      ChangeRecord([&](LIGHT_INFO info) { return lighting::WithCustomGroup(info, index); });
    } else {
      return false;
    }
    return true;
  }
  if (n.type == QLatin1String("valuechanged")) {
    auto* slider = dynamic_cast<ui::Slider*>(n.sender);
    if (!slider) return false;
    const int level = slider->Value();
    if (name == kBrightnessSlider) {
      ChangeRecord([&](LIGHT_INFO info) -> std::optional<LIGHT_INFO> { return lighting::WithBrightness(info, level); });
    } else if (name == kSpeedSlider) {
      ChangeRecord([&](LIGHT_INFO info) -> std::optional<LIGHT_INFO> { return lighting::WithSpeed(info, level); });
    } else {
      return false;
    }
    return true;
  }
  if (n.type == QLatin1String("selectchanged")) {
    auto* option = dynamic_cast<ui::Option*>(n.sender);
    if (!option) return false;
    const bool selected = option->IsSelected();
    if (name == kSevenColour) {
      ChangeRecord([&](LIGHT_INFO info) -> std::optional<LIGHT_INFO> { return lighting::WithMultiColour(info, selected); });
    } else if (name == kFirstDirection || name == kSecondDirection) {
      // Only the option that became selected speaks for the pair.
      if (!selected) return true;
      const bool first = name == kFirstDirection;
      ChangeRecord([&](LIGHT_INFO info) -> std::optional<LIGHT_INFO> { return lighting::WithDirection(info, first); });
    } else {
      return false;
    }
    return true;
  }
  if (n.type == QLatin1String("colorchanged") && name == kPalette) {
    auto* palette = dynamic_cast<ui::ColourPalette*>(n.sender);
    if (!palette) return false;
    const QRgb picked = palette->SelectedColour();
    ChangeRecord([&](LIGHT_INFO info) -> std::optional<LIGHT_INFO> { return lighting::WithPickedColour(info, picked); });
    SetMultiColour(false);
    ShowColour(picked);
    return true;
  }
  if (n.type == QLatin1String("killfocus")) {
    for (const ColourEdit& edit : kColourEdits) {
      if (name == edit.name) {
        CommitColourEdit(n.sender);
        return true;
      }
    }
    return false;
  }
  if (n.type == QLatin1String("click")) {
    if (ui::MatchIndexed(name.toStdString(), kSwatchPrefix)) {
      // A preset swatch sets the colour as a pick in the palette does.
      const QRgb picked = n.sender->BkColour();
      ChangeRecord([&](LIGHT_INFO info) -> std::optional<LIGHT_INFO> { return lighting::WithPickedColour(info, picked); });
      SetMultiColour(false);
      ShowColour(picked | 0xFF000000u);
      return true;
    }
    if (name == kCustomBright || name == kCustomOff) {
      if (listener_) listener_->FillCustomColours(name == kCustomBright);
      return true;
    }
    if (name == QtText(lighting::kSameModeControl)) {
      if (listener_) listener_->ApplySameMode();
      return true;
    }
  }
  return false;
}

}  // namespace zintor::panels
