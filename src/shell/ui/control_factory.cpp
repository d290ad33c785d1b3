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

void RegisterStandardControls(ControlFactory& factory) {
  factory.Register("Control", MakeControl<Control>());
  factory.Register("Container", MakeControl<Container>());
  factory.Register("HorizontalLayout", MakeControl<HorizontalLayout>());
  factory.Register("VerticalLayout", MakeControl<VerticalLayout>());
  factory.Register("TabLayout", MakeControl<TabLayout>());
  factory.Register("Label", MakeControl<Label>());
  factory.Register("Text", MakeControl<TextLabel>());
  factory.Register("Button", MakeControl<Button>());
  factory.Register("Option", MakeControl<Option>());
  factory.Register("CheckBox", MakeControl<CheckBox>());
  factory.Register("Edit", MakeControl<Edit>());
  factory.Register("Slider", MakeControl<Slider>());
  factory.Register("Progress", MakeControl<Progress>());
  factory.Register("Combo", MakeControl<Combo>());
  factory.Register("List", MakeControl<List>());
  factory.Register("ListItem", MakeControl<ListItem>());
  factory.Register("ColorPalette", MakeControl<ColourPalette>());
}

void RegisterCustomControls(ControlFactory& factory) {
  factory.Register("CircleProgress", MakeControl<CCircleProgressUI>());
  factory.Register("DeviceKeyButton", MakeControl<CDeviceKeyButtonUI>());
  factory.Register("SelectPanel", MakeControl<CSelectPanelUI>());
  factory.Register("HandImgButton", MakeControl<CHandImgButtonUI>());
  factory.Register("HandImgSelectButton", MakeControl<CHandImgSelectButtonUI>());
  factory.Register("AudioRecord", MakeControl<CAudioRecordUI>());
  factory.Register("Wnd", MakeControl<CWndUI>());
  factory.Register("ChartView", MakeControl<CChartViewUI>());
}

}  // namespace zintor::ui
