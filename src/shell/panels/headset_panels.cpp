#include "shell/panels/headset_panels.h"

#include "shell/ui/button.h"
#include "shell/ui/combo.h"
#include "shell/ui/control_factory.h"
#include "shell/ui/custom_controls.h"
#include "shell/ui/edit.h"
#include "shell/ui/label.h"
#include "shell/ui/progress.h"

namespace zintor::panels {
namespace {

constexpr const char* kMicOption = "6533_MicIn_option";
constexpr const char* kMicSlider = "6533_MicIn_slider";
constexpr const char* kMonitorOption = "6533_MicMoniter_option";
constexpr const char* kMonitorSlider = "6533_MicMoniter_slider";
constexpr const char* kCurveOption = "6533_eq_option_";
constexpr const char* kBandSlider = "6533_eq_hz_slider_";
constexpr const char* kCustomArea = "custom_eq_option_layout";
constexpr const char* kCurveCombo = "custom_eq_name_combo";
constexpr const char* kCurveNameEdit = "custom_eq_name_edit";
constexpr const char* kChart = "hs_eq_chart";
constexpr const char* kNote = "hs_audio_status_label";
constexpr const char* kMagicEnable = "magic_enable_option";
constexpr const char* kMagicArea = "magic_option_layout";
constexpr const char* kMagicOption = "magic_option_";
// The bands' centres in Hz, as the sliders are labelled.
constexpr const char* kBandNames[headset::kBandCount] = {"31", "62", "125", "250", "500",
                                                          "1000", "2000", "4000", "8000", "16000"};

QString IndexedName(const char* prefix, int n) { return QString::fromLatin1(prefix) + QString::number(n); }

}  // namespace

void CVoice6533ControlUI::ShowLevel(const char* option, const char* slider, bool on, int level) {
  if (auto* check = Find<ui::Option>(QString::fromLatin1(option))) check->SetSelected(on, false);
  if (auto* s = Find<ui::Slider>(QString::fromLatin1(slider))) s->SetValue(level);
  if (auto* value = Find<ui::Label>(QString::fromLatin1(slider) + QStringLiteral("_value"))) {
    value->SetText(QString::number(level));
  }
}

void CVoice6533ControlUI::ShowChart(const headset::BandGains& gains) {
  auto* chart = Find<ui::CChartViewUI>(QString::fromLatin1(kChart));
  if (chart == nullptr) return;
  chart->RemoveAll();
  for (int b = 0; b < headset::kBandCount; ++b) chart->Add(QString::fromLatin1(kBandNames[b]), gains[b]);
}

void CVoice6533ControlUI::ShowView(const headset::HeadsetView& view) {
  ShowLevel(kMicOption, kMicSlider, view.micOn, view.micLevel);
  ShowLevel(kMonitorOption, kMonitorSlider, view.monitorOn, view.monitorLevel);
  if (auto* option = Find<ui::Option>(IndexedName(kCurveOption, view.eqOption))) option->SetSelected(true, false);
  if (auto* area = FindControl(QString::fromLatin1(kCustomArea))) area->SetVisible(view.customAreaShown);
  for (int b = 0; b < headset::kBandCount; ++b) {
    if (auto* slider = Find<ui::Slider>(IndexedName(kBandSlider, b))) slider->SetValue(view.sliders[b]);
  }
  ShowChart(view.sliders);
  if (auto* combo = Find<ui::Combo>(QString::fromLatin1(kCurveCombo))) {
    combo->RemoveAll();
    for (const std::string& name : view.curveNames) combo->Add({.text = QString::fromStdString(name)});
    combo->SelectItem(view.curveSelection, false);
  }
}

void CVoice6533ControlUI::ShowNote(const QString& text) {
  auto* note = Find<ui::Label>(QString::fromLatin1(kNote));
  if (note == nullptr) return;
  note->SetText(text);
  note->SetVisible(!text.isEmpty());
}

QString CVoice6533ControlUI::Note() const {
  auto* note = const_cast<CVoice6533ControlUI*>(this)->Find<ui::Label>(QString::fromLatin1(kNote));
  return note != nullptr && note->IsVisible() ? note->Text() : QString();
}

int CVoice6533ControlUI::BandGain(int band) {
  auto* slider = Find<ui::Slider>(IndexedName(kBandSlider, band));
  return slider != nullptr ? slider->Value() : 0;
}

int CVoice6533ControlUI::SelectedCurve() {
  auto* combo = Find<ui::Combo>(QString::fromLatin1(kCurveCombo));
  return combo != nullptr ? combo->CurrentIndex() : -1;
}

std::string CVoice6533ControlUI::NewCurveName() {
  auto* edit = Find<ui::Edit>(QString::fromLatin1(kCurveNameEdit));
  return edit != nullptr ? edit->Text().trimmed().toStdString() : std::string();
}

void CVoice6533ControlUI::ClearNewCurveName() {
  if (auto* edit = Find<ui::Edit>(QString::fromLatin1(kCurveNameEdit))) edit->SetText(QString());
}

void CMagicControlUI::ShowView(const headset::HeadsetView& view) {
  if (auto* enable = Find<ui::Option>(QString::fromLatin1(kMagicEnable))) enable->SetSelected(view.voiceChangerOn, false);
  if (auto* area = FindControl(QString::fromLatin1(kMagicArea))) area->SetVisible(view.voiceChangerOn);
  if (auto* option = Find<ui::Option>(IndexedName(kMagicOption, view.voiceEffect))) option->SetSelected(true, false);
}

bool CMagicControlUI::EnableChecked() {
  auto* enable = Find<ui::Option>(QString::fromLatin1(kMagicEnable));
  return enable != nullptr && enable->IsSelected();
}

void RegisterHeadsetPanels(ui::ControlFactory& factory) {
  factory.Register(QStringLiteral("Voice6533Control"), ui::MakeControl<CVoice6533ControlUI>());
  factory.Register(QStringLiteral("MagicControl"), ui::MakeControl<CMagicControlUI>());
}

}  // namespace zintor::panels
