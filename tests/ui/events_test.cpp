// Notifications: what each user action raises, with which sender, and where
// it goes; control timers.
#include "shell/ui/button.h"
#include "shell/ui/combo.h"
#include "shell/ui/container.h"
#include "shell/ui/edit.h"
#include "shell/ui/progress.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>

namespace zintor::ui::test {
namespace {

TEST_F(UiTest, MouseClickOnButtonRaisesClickWithItsSender) {
  auto window = Open(R"(<Window size="300,100"><HorizontalLayout>
      <Button name="ok_btn" width="100"/><Button name="off_btn" width="100" enabled="false"/><Label/>
    </HorizontalLayout></Window>)");
  auto* ok = window->FindControl("ok_btn");
  QTest::mouseClick(ok, Qt::LeftButton, {}, QPoint(50, 50));
  EXPECT_EQ(Events(), (std::vector<Event>{{"click", "ok_btn"}}));

  // A disabled button, another mouse button, or a release outside: nothing.
  events_.clear();
  QTest::mouseClick(window->FindControl("off_btn"), Qt::LeftButton, {}, QPoint(50, 50));
  QTest::mouseClick(ok, Qt::RightButton, {}, QPoint(50, 50));
  QTest::mousePress(ok, Qt::LeftButton, {}, QPoint(50, 50));
  QTest::mouseRelease(ok, Qt::LeftButton, {}, QPoint(150, 50));
  EXPECT_EQ(Events(), std::vector<Event>{});
}

TEST_F(UiTest, OptionsOfOneGroupExcludeEachOtherAndRaiseSelectChanged) {
  auto window = Open(R"(<Window size="300,100"><HorizontalLayout>
      <Option name="polling_rate_option_0" group="rate" selected="true"/>
      <Option name="polling_rate_option_1" group="rate"/>
      <Option name="other_option" group="other" selected="true"/>
      <CheckBox name="sync_check"/>
    </HorizontalLayout></Window>)");
  auto* first = window->Find<Option>("polling_rate_option_0");
  auto* second = window->Find<Option>("polling_rate_option_1");
  auto* other = window->Find<Option>("other_option");
  auto* check = window->Find<CheckBox>("sync_check");

  QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(second->IsSelected());
  EXPECT_FALSE(first->IsSelected());
  EXPECT_TRUE(other->IsSelected());  // another group is untouched
  EXPECT_EQ(Events(), (std::vector<Event>{{"click", "polling_rate_option_1"},
                                          {"selectchanged", "polling_rate_option_1"}}));

  // A selected grouped option stays selected and raises only the click.
  events_.clear();
  QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(second->IsSelected());
  EXPECT_EQ(Events(), (std::vector<Event>{{"click", "polling_rate_option_1"}}));

  // From code, without the event.
  events_.clear();
  first->SetSelected(true, false);
  EXPECT_FALSE(second->IsSelected());
  EXPECT_EQ(Events(), std::vector<Event>{});

  // A check box toggles, raising selectchanged both ways.
  QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(check->IsSelected());
  QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(check->IsSelected());
  EXPECT_EQ(Events(), (std::vector<Event>{{"click", "sync_check"}, {"selectchanged", "sync_check"},
                                          {"click", "sync_check"}, {"selectchanged", "sync_check"}}));
}

TEST_F(UiTest, ComboSelectionRaisesItemSelectOnlyWhenAsked) {
  auto window = Open(R"(<Window size="200,40"><Combo name="light_combo_modeSelect">
      <Item text="a" userdata="10"/><Item text="b" userdata="20"/><Item text="c" userdata="30"/>
    </Combo></Window>)");
  auto* combo = window->Find<Combo>("light_combo_modeSelect");
  ASSERT_NE(combo, nullptr);
  EXPECT_TRUE(combo->SelectItem(2, false));
  EXPECT_EQ(combo->CurrentIndex(), 2);
  EXPECT_EQ(Events(), std::vector<Event>{});
  EXPECT_TRUE(combo->SelectItem(1, true));
  EXPECT_EQ(Events(), (std::vector<Event>{{"itemselect", "light_combo_modeSelect"}}));
  EXPECT_FALSE(combo->SelectItem(3, true));
  EXPECT_EQ(combo->FindUserData("30"), 2);
  // Items added or removed from code raise nothing.
  combo->Remove(0);
  combo->Add({"d", "40"});
  EXPECT_EQ(Events().size(), 1u);
}

TEST_F(UiTest, HiddenComboItemsKeepTheirIndexButCannotBeChosen) {
  auto window = Open(R"(<Window size="200,40"><Combo name="light_combo_modeSelect">
      <Item text="a"/><Item text="b" visible="false"/><Item text="c"/><Item text="d"/>
    </Combo></Window>)");
  auto* combo = window->Find<Combo>("light_combo_modeSelect");
  ASSERT_NE(combo, nullptr);
  ASSERT_EQ(combo->Count(), 4);
  EXPECT_FALSE(combo->ItemAt(1)->visible);
  auto* view = qobject_cast<QListView*>(combo->Box()->view());
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isRowHidden(1));

  EXPECT_TRUE(combo->SelectItem(0, false));
  combo->Box()->setFocus();
  QTest::keyClick(combo->Box(), Qt::Key_Down);
  EXPECT_EQ(combo->CurrentIndex(), 2);
  EXPECT_EQ(Events(), (std::vector<Event>{{"itemselect", "light_combo_modeSelect"}}));

  // From code a hidden item can still be selected (a stored index stays shown).
  EXPECT_TRUE(combo->SelectItem(1, false));
  EXPECT_EQ(combo->CurrentIndex(), 1);
  EXPECT_TRUE(combo->SetItemVisible(3, false));
  EXPECT_TRUE(view->isRowHidden(3));
  EXPECT_TRUE(combo->SetItemVisible(1, true));
  EXPECT_FALSE(view->isRowHidden(1));
  EXPECT_FALSE(combo->SetItemVisible(4, true));
}

TEST_F(UiTest, ControlTimerFiresTimerWithItsIdUntilStopped) {
  auto window = Open(R"(<Window size="100,40"><Label name="device_root"/></Window>)");
  Control* control = window->FindControl("device_root");
  control->StartTimer(1055, 5);
  control->StartTimer(1001, 5);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Events().size() >= 4; }, 5000));
  control->StopTimer(1055);
  control->StopTimer(1001);
  for (const Event& e : Events()) {
    EXPECT_EQ(e.type, "timer");
    EXPECT_EQ(e.sender, "device_root");
    EXPECT_TRUE(e.wParam == 1055 || e.wParam == 1001) << e.wParam;
  }
  EXPECT_FALSE(control->IsTimerRunning(1055));
  const size_t count = Events().size();
  QTest::qWait(30);
  EXPECT_EQ(Events().size(), count);
}

TEST_F(UiTest, ContainerHandlerSeesItsChildrenFirstAndMayKeepTheEvent) {
  auto window = Open(R"(<Window size="200,50"><HorizontalLayout name="device">
      <Button name="mine_btn"/><Button name="passed_btn"/></HorizontalLayout></Window>)");
  std::vector<QString> seen;
  window->FindControl("device")->SetNotifyHandler([&](const Notification& n) {
    seen.push_back(n.sender->Name());
    return n.sender->Name() == "mine_btn";
  });
  QTest::mouseClick(window->FindControl("mine_btn"), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseClick(window->FindControl("passed_btn"), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(seen, (std::vector<QString>{"mine_btn", "passed_btn"}));
  EXPECT_EQ(Events(), (std::vector<Event>{{"click", "passed_btn"}}));
}

TEST_F(UiTest, WindowInitIsRaisedOnceAfterTheFirstShow) {
  auto window = Open(R"(<Window size="100,40"><Label name="root"/></Window>)");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !events_.empty(); }, 5000));
  window->hide();
  window->show();
  QTest::qWait(10);
  ASSERT_EQ(events_.size(), 1u);
  EXPECT_EQ(events_[0], (Event{"windowinit", "root"}));
}

TEST_F(UiTest, SliderDragRaisesMoveValueChangedThenOneValueChanged) {
  auto window = Open(R"(<Window size="220,20"><Slider name="DPI_slider_2" min="0" max="200" thumbsize="20,20"/></Window>)");
  auto* slider = window->Find<Slider>("DPI_slider_2");
  QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseMove(slider, QPoint(60, 10));
  QTest::mouseMove(slider, QPoint(110, 10));
  QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(110, 10));
  EXPECT_EQ(slider->Value(), 100);
  EXPECT_EQ(Events(), (std::vector<Event>{{"movevaluechanged", "DPI_slider_2"},
                                          {"movevaluechanged", "DPI_slider_2"},
                                          {"valuechanged", "DPI_slider_2"}}));
  // A press and release that changes nothing raises nothing; SetValue neither.
  events_.clear();
  QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(110, 10));
  slider->SetValue(500);
  EXPECT_EQ(slider->Value(), 200);
  EXPECT_EQ(Events(), std::vector<Event>{});
}

TEST_F(UiTest, AVerticalSliderAcrossZeroDragsToEveryGain) {
  // 20 px of thumb on a 100 px track: 80 px for the 40 steps from -20 to +20.
  auto window = Open(R"(<Window size="20,100"><Slider name="6533_eq_hz_slider_0" min="-20" max="20" hor="false"
      thumbsize="20,20"/></Window>)");
  auto* slider = window->Find<Slider>("6533_eq_hz_slider_0");
  struct Case {
    int y;
    int value;
  };
  const Case cases[] = {{0, 20}, {99, -20}, {50, 0}, {30, 10}, {70, -10}};
  for (const Case& c : cases) {
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(10, c.y));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(10, c.y));
    EXPECT_EQ(slider->Value(), c.value) << "pressed at " << c.y;
  }
  // The fill starts at zero: a cut fills below the middle, a boost above it.
  EXPECT_DOUBLE_EQ(slider->OriginFraction(), 0.5);
}

TEST_F(UiTest, NumberEditTakesDigitsRaisesTextChangedAndFocusChanges) {
  auto window = Open(R"(<Window size="200,60"><VerticalLayout>
      <Edit name="DPI_edit_1" numberonly="true" maxchar="4" minvalue="200" maxvalue="6500"/>
      <Edit name="other_edit"/></VerticalLayout></Window>)");
  QApplication::setActiveWindow(window.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  auto* edit = window->Find<Edit>("DPI_edit_1");
  edit->LineEdit()->setFocus();
  EXPECT_EQ(Events(), (std::vector<Event>{{"setfocus", "DPI_edit_1"}}));
  events_.clear();
  QTest::keyClicks(edit->LineEdit(), "1a2b34567");
  EXPECT_EQ(edit->Text(), "1234");
  EXPECT_EQ(Events().front(), (Event{"textchanged", "DPI_edit_1"}));
  events_.clear();
  window->Find<Edit>("other_edit")->LineEdit()->setFocus();
  EXPECT_EQ(Events(), (std::vector<Event>{{"killfocus", "DPI_edit_1"}, {"setfocus", "other_edit"}}));

  // The value range: out-of-range and empty texts are limited.
  edit->SetText("99");
  EXPECT_EQ(edit->ClampedValue(), 200);
  edit->SetText("");
  EXPECT_EQ(edit->CommitClampedValue(), 200);
  EXPECT_EQ(edit->Text(), "200");
}

TEST_F(UiTest, AnEditOnATabNotShownKeepsItsSettingsUntilItsLineEditIsMade) {
  auto window = Open(R"(<Window size="200,60"><TabLayout name="tabs">
      <Label/>
      <Edit name="later_edit" text="123456" maxchar="4" numberonly="true" readonly="true" password="true"/>
    </TabLayout></Window>)");
  auto* edit = window->Find<Edit>("later_edit");
  EXPECT_EQ(edit->findChild<QLineEdit*>(), nullptr) << "made before the tab was shown";
  EXPECT_EQ(edit->Text(), "1234");
  edit->SetText("98765");
  EXPECT_EQ(edit->Text(), "9876");

  window->Find<TabLayout>("tabs")->SelectItem(1);
  auto* line = edit->findChild<QLineEdit*>();
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->isVisible());
  EXPECT_EQ(line->text(), "9876");
  EXPECT_EQ(line->maxLength(), 4);
  EXPECT_TRUE(line->isReadOnly());
  EXPECT_EQ(line->echoMode(), QLineEdit::Password);
  ASSERT_NE(line->validator(), nullptr);
  EXPECT_EQ(line->geometry().size(), edit->size());  // it fills the edit
}

}  // namespace
}  // namespace zintor::ui::test
