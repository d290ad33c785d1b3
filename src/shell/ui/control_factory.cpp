#include "shell/ui/control_factory.h"

#include "shell/ui/button.h"
#include "shell/ui/colour_palette.h"
#include "shell/ui/combo.h"
#include "shell/ui/container.h"
#include "shell/ui/custom_controls.h"
#include "shell/ui/edit.h"
#include "shell/ui/label.h"
#include "shell/ui/list.h"
#include "shell/ui/progress.h"

namespace zintor::ui {

void ControlFactory::Register(const QString& element, ControlCreator create) {
  entries_[element.toLower()] = Entry{std::move(create), {}};
}

void ControlFactory::RegisterLayout(const QString& element, const QString& layoutFile) {
  entries_[element.toLower()] = Entry{{}, layoutFile};
}

const ControlFactory::Entry* ControlFactory::Find(const QString& element) const {
  const auto it = entries_.find(element.toLower());
  return it == entries_.end() ? nullptr : &it->second;
}

namespace {
template <class T>
ControlCreator Make() {
  return [] { return new T; };
}
}  // namespace

void RegisterStandardControls(ControlFactory& factory) {
  factory.Register("Control", Make<Control>());
  factory.Register("Container", Make<Container>());
  factory.Register("HorizontalLayout", Make<HorizontalLayout>());
  factory.Register("VerticalLayout", Make<VerticalLayout>());
  factory.Register("TabLayout", Make<TabLayout>());
  factory.Register("Label", Make<Label>());
  factory.Register("Text", Make<TextLabel>());
  factory.Register("Button", Make<Button>());
  factory.Register("Option", Make<Option>());
  factory.Register("CheckBox", Make<CheckBox>());
  factory.Register("Edit", Make<Edit>());
  factory.Register("Slider", Make<Slider>());
  factory.Register("Progress", Make<Progress>());
  factory.Register("Combo", Make<Combo>());
  factory.Register("List", Make<List>());
  factory.Register("ListItem", Make<ListItem>());
  factory.Register("ColorPalette", Make<ColourPalette>());
}

void RegisterCustomControls(ControlFactory& factory) {
  factory.Register("CircleProgress", Make<CCircleProgressUI>());
  factory.Register("DeviceKeyButton", Make<CDeviceKeyButtonUI>());
  factory.Register("SelectPanel", Make<CSelectPanelUI>());
  factory.Register("HandImgButton", Make<CHandImgButtonUI>());
  factory.Register("HandImgSelectButton", Make<CHandImgSelectButtonUI>());
  factory.Register("AudioRecord", Make<CAudioRecordUI>());
  factory.Register("Wnd", Make<CWndUI>());
  factory.Register("ChartView", Make<CChartViewUI>());
}

}  // namespace zintor::ui
