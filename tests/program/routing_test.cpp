// The main window's routing tables through the real window on a simulated
// mouse: each (event, control) reaches its owner, which deals with it; the
// page tabs and their caption options; the key click and its last left
// button; lighting control; the "no device" hint and the window's activity.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "main_window_fixture.h"
#include "tests/dialogs/message_answer.h"
#include "shell/dialogs/about_wnd.h"
#include "shell/ui/button.h"
#include "shell/ui/custom_controls.h"

namespace zintor::testing {
namespace {

using app::Owner;

class RoutingTest : public MainWindowTest {
 protected:
  void OpenWithMouse() {
    mouse_ = Plug(sim::MouseModel::Cable);
    Open();
    ASSERT_TRUE(RunUntil([&] { return Ready(Mouse()); }));
  }
  // Raises `type` on `control` as the control itself would.
  app::RoutedEvent Raise(ui::Control* control, const char* type) {
    control->Notify(QString::fromLatin1(type));
    return window->LastRoutedEvent();
  }
  void ShowPage(const char* tab) {
    auto* option = window->Find<ui::Option>(QString::fromLatin1(tab));
    ASSERT_NE(option, nullptr) << tab;
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(4, 4));
  }
  std::shared_ptr<sim::SimMouse> mouse_;
};

TEST_F(RoutingTest, EachEventOfTheTablesReachesItsOwnerWhichDealsWithIt) {
  OpenWithMouse();
  const struct {
    const char* event;
    const char* control;
    Owner owner;
    bool handled;
  } cases[] = {
      {"click", "device_select_next", Owner::SelectNext, true},
      {"click", "device_select_prev", Owner::SelectPrevious, true},
      {"click", "key_butt_keycancel", Owner::KeyPanel, true},
      {"click", "bullet_selected_next", Owner::Recoil, true},
      {"click", "profile_fun_spread_btn", Owner::Profiles, true},
      {"selectchanged", "synchro_device_select", Owner::NoAction, false},
      {"selectchanged", "device_select", Owner::DeviceSelect, true},
      {"selectchanged", "polling_rate_option_1", Owner::Device, true},
      {"selectchanged", "DPI_enable_check_2", Owner::Device, true},
      {"selectchanged", "deng_7color_check", Owner::Lighting, true},
      {"selectchanged", "bullet_x_check", Owner::Recoil, true},
      {"valuechanged", "DPI_slider_1", Owner::Device, true},
      {"movevaluechanged", "DPI_slider_1", Owner::Device, true},
      {"valuechanged", "deng_speed_slider", Owner::Lighting, true},
      {"valuechanged", "deng_light_slider", Owner::Lighting, true},
      {"itemselect", "light_combo_modeSelect", Owner::Lighting, true},
      {"itemselect", "macro_name_list", Owner::Macros, true},
      {"itemselect", "keyset_function_combo", Owner::KeyPanel, true},
      {"killfocus", "DPI_edit_0", Owner::Device, true},
      {"killfocus", "deng_edit_R", Owner::Lighting, true},
      {"killfocus", "bullet_x_eidt", Owner::Recoil, true},
      {"killfocus", "keyset_macro_cycle_edit", Owner::KeyPanel, true},
  };
  for (const auto& c : cases) {
    ui::Control* control = window->FindControl(QString::fromLatin1(c.control));
    if (control == nullptr) {
      ADD_FAILURE() << "no control " << c.control;
      continue;
    }
    // An option's event counts once it is chosen.
    if (auto* option = dynamic_cast<ui::Option*>(control); option && QString::fromLatin1(c.event) == "selectchanged") {
      option->SetSelected(true, false);
    }
    const app::RoutedEvent routed = Raise(control, c.event);
    EXPECT_EQ(routed.type, QString::fromLatin1(c.event)) << c.control;
    EXPECT_EQ(routed.control, QString::fromLatin1(c.control)) << c.event;
    EXPECT_EQ(routed.owner, c.owner) << c.event << " " << c.control << ": " << app::OwnerName(routed.owner);
    EXPECT_EQ(routed.handled, c.handled) << c.event << " " << c.control;
    ASSERT_TRUE(RunUntil([&] { return !Mouse()->DeviceWorkPending(); }));
  }
}

TEST_F(RoutingTest, ATabShowsItsPageAndOnlyItsCaptionOption) {
  OpenWithMouse();
  const char* captions[] = {"deng_Op_tab", "key_Op_tab", "macro_Op_tab", "system_Op_tab", "performance_Op_tab",
                            "About_Op_tab"};
  auto selectedCaptions = [&] {
    std::vector<std::string> selected;
    for (const char* name : captions) {
      if (window->Find<ui::Option>(QString::fromLatin1(name))->IsSelected()) selected.push_back(name);
    }
    return selected;
  };
  EXPECT_EQ(window->Page(), 1);
  for (const char* tab : {"performance_Op_tab", "key_Op_tab", "About_Op_tab", "deng_Op_tab"}) {
    ShowPage(tab);
    const int page = *app::PageOfTab(tab);
    EXPECT_EQ(window->Page(), page) << tab;
    EXPECT_EQ(Mouse()->GetFunctionPage(), page) << tab;
    EXPECT_EQ(selectedCaptions(), std::vector<std::string>{tab});
  }
  // A page without a caption option leaves the caption as it is.
  auto* cursorTab = new ui::Option(window->Root());
  cursorTab->SetName(QStringLiteral("cursor_Op_tab"));
  cursorTab->SetSelected(true, false);
  EXPECT_EQ(Raise(cursorTab, "selectchanged").owner, Owner::PageTab);
  EXPECT_EQ(window->Page(), 5);
  EXPECT_EQ(selectedCaptions(), std::vector<std::string>{"deng_Op_tab"});
}

TEST_F(RoutingTest, TheOnlyLeftButtonKeepsItsFunctionAndASecondOneLetsItGo) {
  OpenWithMouse();
  ShowPage("key_Op_tab");
  devices::CTessarinMouseDevice* mouse = Mouse();
  const keys::KeyList keys = mouse->Logic().KeyList();
  const keys::KeyAssignment left = keys::MakeAssignment(keys::AssignmentType::MouseButton, 1, 0);
  ASSERT_GE(keys.size(), 3u);
  ASSERT_EQ(keys[0].current, left) << "the simulated mouse's first key clicks left";
  ASSERT_FALSE(keys[1].current == left);

  QString shownText;
  dialogs::test::AnswerNextMessage([&](dialogs::CMsgWnd& message) {
    ui::Control* text = message.FindControl(QStringLiteral("MessageText"));
    shownText = text ? text->Text() : QStringLiteral("?");
    dialogs::test::ClickControl(message, "confirm_btn");
  });
  mouse->KeyButton(0)->Notify(QStringLiteral("click"));
  EXPECT_EQ(window->LastRoutedEvent().owner, Owner::KeyClick);
  EXPECT_EQ(shownText, QStringLiteral("message_text_6"));
  EXPECT_EQ(mouse->SelectedKey(), -1);

  mouse->KeyButton(1)->Notify(QStringLiteral("click"));
  ASSERT_TRUE(RunUntil([&] { return mouse->SelectedKey() == 1; }));

  // Key 2 clicks left too: key 0 is no longer the last one.
  keys::KeyList changed = keys;
  changed[2].current = left;
  mouse->Logic().ProfileData().SetKeyList(changed);
  ASSERT_TRUE(mouse->Logic().SaveProfile());
  mouse->KeyButton(0)->Notify(QStringLiteral("click"));
  ASSERT_TRUE(RunUntil([&] { return mouse->SelectedKey() == 0; }));
  EXPECT_EQ(dialogs::test::ShownMessageWindow(), nullptr);
}

TEST_F(RoutingTest, KeyClicksOutsideTheKeyPageDoNothing) {
  OpenWithMouse();
  ShowPage("performance_Op_tab");
  Mouse()->KeyButton(1)->Notify(QStringLiteral("click"));
  RunFor(50);
  EXPECT_EQ(Mouse()->SelectedKey(), -1);
  EXPECT_EQ(dialogs::test::ShownMessageWindow(), nullptr);
}

TEST_F(RoutingTest, TheLightingControlButtonTogglesAndTellsTheDevices) {
  OpenWithMouse();
  auto* button = new ui::Button(window->Root());
  button->SetName(QStringLiteral("control_light_status"));
  EXPECT_TRUE(window->LightingControl());
  Raise(button, "click");
  EXPECT_FALSE(window->LightingControl());
  EXPECT_FALSE(Mouse()->LightingControl());
  EXPECT_EQ(button->Text(), QString::fromUtf8("不控制灯光"));
  Raise(button, "click");
  EXPECT_TRUE(window->LightingControl());
  EXPECT_TRUE(Mouse()->LightingControl());
  EXPECT_EQ(button->Text(), QString::fromUtf8("控制灯光"));
  // Another program's word does the same.
  window->OnBusMessage(bus::Message::LightControl, 1, 0);
  EXPECT_FALSE(Mouse()->LightingControl());
  EXPECT_EQ(button->Text(), QString::fromUtf8("不控制灯光"));
  window->OnBusMessage(bus::Message::LightControl, 2, 1);
  EXPECT_FALSE(window->LightingControl()) << "a wParam other than 1 is ignored";
}

TEST_F(RoutingTest, TheSettingsButtonOpensTheSettingsWindow) {
  OpenWithMouse();
  ui::Control* button = Control("setbtn");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->IsVisible());
  bool opened = false;
  QTimer::singleShot(0, window.get(), [&] {
    ui::Window* settings = window->AuxWindow(app::CMainWnd::AuxSlot::Settings);
    opened = settings != nullptr && settings->isVisible();
    if (settings) settings->close();
  });
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_TRUE(opened);
  EXPECT_EQ(window->AuxWindow(app::CMainWnd::AuxSlot::Settings), nullptr);
}

TEST_F(RoutingTest, TheNoDeviceHintFollowsTheRememberedFlag) {
  OpenWithMouse();
  ui::Control* hint = Control("No_device_Link");
  ASSERT_TRUE(window->DeviceShown());
  hint->SetVisible(true);
  window->OnNoDeviceHint();
  EXPECT_FALSE(hint->IsVisible());
  // Unplugged, no device is shown: the hint comes up.
  mouse_->Unplug();
  ASSERT_TRUE(RunUntil([&] { return !window->DeviceShown(); }));
  hint->SetVisible(false);
  window->OnNoDeviceHint();
  EXPECT_TRUE(hint->IsVisible());
}

TEST_F(RoutingTest, ThePointerOverTheWindowOrItsActivationKeepsTheDevicesActive) {
  OpenWithMouse();
  window->OnActivation(false);
  EXPECT_FALSE(Mouse()->WindowActive());
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(window.get(), &enter);
  EXPECT_TRUE(Mouse()->WindowActive());
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(window.get(), &leave);
  EXPECT_FALSE(Mouse()->WindowActive());
  window->OnActivation(true);
  EXPECT_TRUE(Mouse()->WindowActive());
  EXPECT_TRUE(window->IsActiveFlag());
}

TEST_F(RoutingTest, TrayMenuCommandsAndExitWhileAnAuxiliaryWindowIsOpen) {
  OpenWithMouse();
  bool aboutOpen = false;
  QTimer::singleShot(0, window.get(), [&] {
    aboutOpen = window->AuxWindow(app::CMainWnd::AuxSlot::About) != nullptr;
    window->OnMenuCommand(QStringLiteral("exit"));
  });
  window->OnMenuCommand(QStringLiteral("about_menu"));
  EXPECT_TRUE(aboutOpen);
  EXPECT_EQ(window->AuxWindow(app::CMainWnd::AuxSlot::About), nullptr);
  EXPECT_TRUE(window->IsShutDown());
}

TEST_F(RoutingTest, TrayClicksShowAndHideTheWindowAndOpenTheMenu) {
  OpenWithMouse();
  ASSERT_TRUE(window->isVisible());
  window->OnTrayMouse(ui::TrayIcon::MouseMessage::LeftUp);
  EXPECT_FALSE(window->isVisible());
  window->OnTrayMouse(ui::TrayIcon::MouseMessage::LeftUp);
  EXPECT_TRUE(window->isVisible());

  window->OnTrayMouse(ui::TrayIcon::MouseMessage::RightUp);
  EXPECT_TRUE(window->Root()->IsTimerRunning(app::main_timer::kTrayMenu));
  ASSERT_TRUE(RunUntil([&] { return QApplication::activePopupWidget() != nullptr; }));
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QStringList items;
  for (QAction* action : menu->actions()) {
    if (!action->isSeparator()) items << action->objectName();
  }
  EXPECT_EQ(items, (QStringList{"setwnd_menu", "about_menu", "exit"}));
  menu->close();
}

}  // namespace
}  // namespace zintor::testing
