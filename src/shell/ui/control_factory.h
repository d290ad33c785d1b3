#pragma once
// The element names a layout may use: each makes a new control, or builds a
// control from a nested layout file. Names are compared without regard to
// case. The standard controls are registered by UiContext; the program adds
// its own classes and nested layouts at start-up.

#include <QString>
#include <functional>
#include <map>

class QWidget;

namespace zintor::ui {

class Control;
// Makes a control inside `parent` (nullptr: a window's root): a widget made
// without a parent and given one later costs a top-level widget's set-up.
using ControlCreator = std::function<Control*(QWidget* parent)>;

class ControlFactory {
 public:
  struct Entry {
    ControlCreator create;  // set for a control class
    QString layoutFile;     // set for a nested layout (relative to the skin folder)
  };

  // A later registration of the same name replaces the earlier one.
  void Register(const QString& element, ControlCreator create);
  void RegisterLayout(const QString& element, const QString& layoutFile);
  const Entry* Find(const QString& element) const;

 private:
  std::map<QString, Entry> entries_;  // keyed by the lower-case name
};

// The creator of a control class.
template <class T>
ControlCreator MakeControl() {
  return [](QWidget* parent) { return new T(parent); };
}

// The standard controls: Control, Container, HorizontalLayout, VerticalLayout,
// TabLayout, Label, Text (TextLabel), Button, Option, CheckBox, Edit, Slider, Progress,
// Combo, List, ListItem, ColorPalette.
void RegisterStandardControls(ControlFactory& factory);

// The program's own controls: CircleProgress, DeviceKeyButton, SelectPanel,
// HandImgButton, HandImgSelectButton, AudioRecord, Wnd, ChartView.
void RegisterCustomControls(ControlFactory& factory);

}  // namespace zintor::ui
