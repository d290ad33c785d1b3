#pragma once
// The headset page's two panels: the sound panel (CVoice6533ControlUI:
// microphone and monitoring, the equaliser's curves, its chart and band
// sliders, the user curves) and the voice changer panel (CMagicControlUI).
// Each shows what the headset's logic holds (headset::HeadsetView) and
// reads back what the user set; the device object routes their events.

#include <QString>
#include <string>

#include "headset/headset_device_logic.h"
#include "shell/ui/container.h"

namespace zintor::ui {
class ControlFactory;
}

namespace zintor::panels {

class CVoice6533ControlUI : public ui::VerticalLayout {
 public:
  explicit CVoice6533ControlUI(QWidget* parent = nullptr) : ui::VerticalLayout(parent) {}
  QString ClassName() const override { return QStringLiteral("Voice6533Control"); }

  void ShowView(const headset::HeadsetView& view);
  // Why the controls change nothing, or which of them the sound does not
  // follow; empty hides the note.
  void ShowNote(const QString& text);
  QString Note() const;

  int BandGain(int band);
  // The curve chosen in "custom_eq_name_combo", -1 for none.
  int SelectedCurve();
  // The text of "custom_eq_name_edit", trimmed.
  std::string NewCurveName();
  void ClearNewCurveName();

 private:
  void ShowLevel(const char* option, const char* slider, bool on, int level);
  void ShowChart(const headset::BandGains& gains);
};

class CMagicControlUI : public ui::VerticalLayout {
 public:
  explicit CMagicControlUI(QWidget* parent = nullptr) : ui::VerticalLayout(parent) {}
  QString ClassName() const override { return QStringLiteral("MagicControl"); }

  void ShowView(const headset::HeadsetView& view);
  bool EnableChecked();
};

void RegisterHeadsetPanels(ui::ControlFactory& factory);

}  // namespace zintor::panels
