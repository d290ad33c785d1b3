// Windows: texts after a language switch, the interface scale, modal runs,
// menus and their placement.
#include <QAction>
#include <QComboBox>
#include <QTimer>

#include "shell/ui/combo.h"
#include "shell/ui/label.h"
#include "shell/ui/menu.h"
#include "shell/ui/tray_icon.h"
#include "ui_fixture.h"

namespace zintor::ui::test {
namespace {

TEST_F(UiTest, LanguageSwitchReappliesResourceTextsAndToolTipsInEveryWindow) {
  Diagnostics diagnostics;
  ASSERT_TRUE(context_.LoadLanguage(":/lang/zintor_en.qm", diagnostics)) << Messages(diagnostics);
  auto window = Open(R"(<Window size="200,60"><VerticalLayout>
      <Label name="text_test" text="about_text" resourcetext="true" tooltip="minimise_text"/>
      <Label name="plain" text="about_text" tooltip="Logo"/>
      <Combo name="combo"><Item text="Wave" resourcetext="true"/><Item text="Wave"/><Item text="no_such_key" resourcetext="true"/></Combo>
    </VerticalLayout></Window>)");
  auto* label = window->FindControl("text_test");
  auto* combo = window->Find<Combo>("combo");
  EXPECT_EQ(label->ShownText(), "About");
  EXPECT_EQ(label->toolTip(), "Minimise");
  EXPECT_EQ(window->FindControl("plain")->ShownText(), "about_text");
  EXPECT_EQ(combo->Box()->itemText(0), "Wave");

  ASSERT_TRUE(context_.LoadLanguage(":/lang/zintor_zh_CN.qm", diagnostics));
  EXPECT_EQ(label->ShownText(), QString::fromUtf8("关于"));
  EXPECT_EQ(label->toolTip(), QString::fromUtf8("最小化"));
  EXPECT_EQ(combo->Box()->itemText(0), QString::fromUtf8("波浪"));
  EXPECT_EQ(combo->Box()->itemText(1), "Wave");
  // A key no table has shows the key.
  EXPECT_EQ(combo->Box()->itemText(2), "no_such_key");
  EXPECT_EQ(window->FindControl("plain")->toolTip(), QString::fromUtf8("标志"));
  EXPECT_TRUE(diagnostics.empty()) << Messages(diagnostics);
}

TEST_F(UiTest, ScaleChangeLaysEveryWindowOutAgain) {
  auto first = Open(R"(<Window size="200,100"><HorizontalLayout inset="10,0,0,0">
      <Button name="fixed_btn" width="60" height="20" padding="4,0,0,0"/><Label name="rest"/></HorizontalLayout></Window>)");
  auto second = Open(R"(<Window size="100,50"><Label name="other"/></Window>)", "second.xml");
  context_.SetFont(UiContext::kDefaultFont, FontSpec{"", 12});

  ASSERT_TRUE(context_.SetScaleAll(144));
  EXPECT_EQ(first->size(), QSize(300, 150));
  EXPECT_EQ(second->size(), QSize(150, 75));
  EXPECT_EQ(first->FindControl("fixed_btn")->geometry(), QRect(21, 0, 90, 30));
  EXPECT_EQ(first->FindControl("rest")->geometry(), QRect(111, 0, 189, 150));
  EXPECT_EQ(context_.Font(UiContext::kDefaultFont, 144).pixelSize(), 18);

  EXPECT_FALSE(context_.SetScaleAll(100));
  EXPECT_EQ(first->Scale(), 144);
  ASSERT_TRUE(context_.SetScaleAll(96));
  EXPECT_EQ(first->FindControl("fixed_btn")->geometry(), QRect(14, 0, 60, 20));
}

TEST_F(UiTest, ModalWindowReturnsTheCodeItWasClosedWith) {
  Write("msg.xml", R"(<Window size="200,100"><HorizontalLayout>
      <Button name="confirm_btn"/><Button name="cancel_btn"/></HorizontalLayout></Window>)");
  Window window(context_);
  ASSERT_TRUE(window.Build("msg.xml", "MsgWnd"));
  window.SetNotifyHandler([&](const Notification& n) {
    if (n.type == "click") window.Close(n.sender->Name() == "confirm_btn" ? 1 : 0);
    return true;
  });
  QTimer::singleShot(0, &window, [&] {
    QTest::mouseClick(window.FindControl("confirm_btn"), Qt::LeftButton, {}, QPoint(5, 5));
  });
  window.CenterWindow();
  EXPECT_EQ(window.ShowModal(), 1);
  QTimer::singleShot(0, &window, [&] {
    QTest::mouseClick(window.FindControl("cancel_btn"), Qt::LeftButton, {}, QPoint(5, 5));
  });
  EXPECT_EQ(window.ShowModal(), 0);
}

TEST_F(UiTest, MenuIsBuiltFromItsLayoutWithTranslatedItems) {
  Diagnostics diagnostics;
  ui::TextTable table;
  table.Set("menu_about", "About");
  context_.SetTextTable(table);
  Write("menu.xml", R"(<Menu>
      <MenuItem name="about_menu" text="menu_about" resourcetext="true"/>
      <Separator/>
      <Menu name="more" text="More"><MenuItem name="exit" text="Exit" enabled="false"/></Menu>
      <Bogus/>
    </Menu>)");
  auto menu = BuildMenu(context_, "menu.xml", diagnostics);
  ASSERT_NE(menu, nullptr);
  const auto actions = menu->actions();
  ASSERT_EQ(actions.size(), 3);
  EXPECT_EQ(actions[0]->objectName(), "about_menu");
  EXPECT_EQ(actions[0]->text(), "About");
  EXPECT_TRUE(actions[1]->isSeparator());
  ASSERT_NE(actions[2]->menu(), nullptr);
  EXPECT_EQ(actions[2]->menu()->actions()[0]->objectName(), "exit");
  EXPECT_FALSE(actions[2]->menu()->actions()[0]->isEnabled());
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_EQ(diagnostics[0].line, 5);

  QString chosen;
  QPointer<QMenu> popup = PopupMenu(context_, "menu.xml", QPoint(100, 100), kMenuAlignLeft | kMenuAlignTop,
                                    [&](const QString& name) { chosen = name; });
  ASSERT_TRUE(popup);
  popup->actions()[0]->trigger();
  EXPECT_EQ(chosen, "about_menu");
  popup->close();
}

TEST_F(UiTest, AMenuTakesTheSkinsColoursAndTheInterfaceScale) {
  context_.SetFont(7, FontSpec{"", 12});
  Write("menu.xml", R"(<Menu bkcolor="#FF204060" textcolor="#FFE0E0E0" font="7" bogus="1">
      <MenuItem name="exit" text="Exit"/>
      <Menu name="more" text="More"><MenuItem name="a" text="A"/></Menu>
    </Menu>)");
  auto pixelAt = [](QMenu& menu, const QPoint& point) {
    menu.ensurePolished();
    menu.adjustSize();
    return menu.grab().toImage().pixel(point);
  };
  Diagnostics diagnostics;
  auto small = BuildMenu(context_, "menu.xml", diagnostics);
  ASSERT_NE(small, nullptr);
  ASSERT_EQ(diagnostics.size(), 1u) << "the unknown attribute";
  EXPECT_EQ(small->font().pixelSize(), 12);
  // Inside the border, right of the text: the skin's background, not the desktop's.
  const QPoint inside(small->sizeHint().width() - 4, small->sizeHint().height() / 2);
  EXPECT_EQ(pixelAt(*small, inside) & 0xFFFFFF, 0x204060u);

  ASSERT_TRUE(context_.SetScaleAll(144));
  auto large = BuildMenu(context_, "menu.xml", diagnostics);
  EXPECT_EQ(large->font().pixelSize(), 18);
  EXPECT_EQ(large->actions()[1]->menu()->font().pixelSize(), 18);
  EXPECT_GT(large->sizeHint().height(), small->sizeHint().height() * 4 / 3);
}

TEST_F(UiTest, FontsFromMemoryAreRegisteredAndReferredToById) {
  EXPECT_EQ(context_.AddFontData(QByteArray("not a font")), -1);
  QFile file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  if (!file.open(QIODevice::ReadOnly)) GTEST_SKIP() << "no DejaVu Sans on this machine";
  const int id = context_.AddFontData(file.readAll());
  ASSERT_GE(id, 0);
  const QStringList families = context_.FontFamilies(id);
  ASSERT_FALSE(families.isEmpty());
  context_.SetFont(50, FontSpec{families[0], 14, true});
  const QFont font = context_.Font(50, 144);
  EXPECT_EQ(font.family(), families[0]);
  EXPECT_EQ(font.pixelSize(), 21);
  EXPECT_TRUE(font.bold());
  // An unknown id falls back to the default font.
  context_.SetFont(UiContext::kDefaultFont, FontSpec{"", 11});
  EXPECT_EQ(context_.Font(99, 96).pixelSize(), 11);
  context_.RemoveAllFonts();
  EXPECT_FALSE(context_.HasFont(50));
}

TEST(MenuOrigin, AlignmentPutsTheNamedEdgesOnThePoint) {
  const QSize size(100, 50);
  const QPoint at(500, 400);
  EXPECT_EQ(MenuOrigin(at, size, kMenuAlignLeft | kMenuAlignTop), QPoint(500, 400));      // 6
  EXPECT_EQ(MenuOrigin(at, size, kMenuAlignRight | kMenuAlignBottom), QPoint(400, 350));  // 24
  EXPECT_EQ(MenuOrigin(at, size, kMenuAlignRight | kMenuAlignTop), QPoint(400, 400));     // 12
  EXPECT_EQ(MenuOrigin(at, size, kMenuAlignLeft | kMenuAlignBottom), QPoint(500, 350));   // 18
}

TEST(TrayIcon, MouseMessagesFollowTheActivation) {
  EXPECT_EQ(TrayIcon::FromReason(QSystemTrayIcon::Trigger), TrayIcon::MouseMessage::LeftUp);
  EXPECT_EQ(TrayIcon::FromReason(QSystemTrayIcon::Context), TrayIcon::MouseMessage::RightUp);
  EXPECT_EQ(TrayIcon::FromReason(QSystemTrayIcon::DoubleClick), TrayIcon::MouseMessage::DoubleClick);
  EXPECT_EQ(TrayIcon::FromReason(QSystemTrayIcon::Unknown), std::nullopt);
}

}  // namespace
}  // namespace zintor::ui::test
