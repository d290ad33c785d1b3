// A layout becomes the expected tree: classes, names, attributes, nested
// layouts by element name, items, and the geometry of the containers.
#include "shell/ui/button.h"
#include "shell/ui/combo.h"
#include "shell/ui/container.h"
#include "shell/ui/custom_controls.h"
#include "shell/ui/label.h"
#include "shell/ui/layout_loader.h"
#include "shell/ui/list.h"
#include "ui_fixture.h"

#include <QFile>
#include <memory>

namespace zintor::ui::test {
namespace {

TEST_F(UiTest, LayoutLoadsIntoTheExpectedTree) {
  Write("XML/CustomControlXML/DeviceProfile.xml", R"(
    <VerticalLayout name="profile_root" bkcolor="#FF101010">
      <Label name="profile_title" text="Profiles"/>
    </VerticalLayout>)");
  context_.Factory().RegisterLayout("DeviceProfileUI", "XML\\CustomControlXML\\DeviceProfile.xml");
  auto window = Open(R"(<?xml version="1.0"?>
    <Window size="400,300" caption="30" title="t">
      <HorizontalLayout name="root" inset="10,10,10,10" childpadding="5">
        <Button name="ok_btn" text="OK" width="100" tooltip="tip" userdata="42"/>
        <deviceprofileui name="profile_panel" width="120"/>
        <VerticalLayout name="column">
          <Option name="a_option" group="g" selected="true"/>
          <CheckBox name="c_check" visible="false"/>
          <Combo name="combo" height="24"><Item text="one" userdata="1"/><Item text="two" userdata="2" height="30"/></Combo>
          <DeviceKeyButton name="key_3" enabled="false" gmnametextcolor="#FF000000"/>
        </VerticalLayout>
      </HorizontalLayout>
    </Window>)");

  Control* root = window->Root();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->ClassName(), "HorizontalLayout");
  EXPECT_EQ(window->size(), QSize(400, 300));

  auto* ok = window->Find<Button>("ok_btn");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->ClassName(), "Button");
  EXPECT_EQ(ok->parentWidget(), root);
  EXPECT_EQ(ok->Text(), "OK");
  EXPECT_EQ(ok->ToolTip(), "tip");
  EXPECT_EQ(ok->UserData(), "42");

  // The nested layout's root takes the including element's attributes.
  Control* profile = window->FindControl("profile_panel");
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->ClassName(), "VerticalLayout");
  EXPECT_EQ(profile->BkColour(), 0xFF101010u);
  EXPECT_EQ(window->FindControl("profile_root"), nullptr);
  ASSERT_NE(profile->FindControl("profile_title"), nullptr);
  EXPECT_EQ(profile->FindControl("profile_title")->parentWidget(), profile);

  auto* column = dynamic_cast<Container*>(window->FindControl("column"));
  ASSERT_NE(column, nullptr);
  ASSERT_EQ(column->Count(), 4);
  EXPECT_EQ(column->ItemAt(0)->ClassName(), "OptionUI");
  EXPECT_TRUE(dynamic_cast<Option*>(column->ItemAt(0))->IsSelected());
  EXPECT_EQ(dynamic_cast<Option*>(column->ItemAt(0))->Group(), "g");
  EXPECT_EQ(column->ItemAt(1)->ClassName(), "CheckBox");
  EXPECT_FALSE(column->ItemAt(1)->IsVisible());
  EXPECT_TRUE(column->ItemAt(1)->isHidden());
  auto* combo = dynamic_cast<Combo*>(column->ItemAt(2));
  ASSERT_NE(combo, nullptr);
  ASSERT_EQ(combo->Count(), 2);
  EXPECT_EQ(combo->ItemAt(1)->text, "two");
  EXPECT_EQ(combo->ItemAt(1)->userData, "2");
  EXPECT_EQ(combo->ItemAt(1)->height, 30);
  EXPECT_EQ(column->ItemAt(3)->ClassName(), "DeviceKeyButton");
  EXPECT_FALSE(column->ItemAt(3)->IsEnabled());

  // Fixed widths first, the rest to the child without a width.
  EXPECT_EQ(ok->geometry(), QRect(10, 10, 100, 280));
  EXPECT_EQ(profile->geometry(), QRect(115, 10, 120, 280));
  EXPECT_EQ(column->geometry(), QRect(240, 10, 150, 280));
  // In the vertical column the hidden check box takes no room.
  EXPECT_EQ(column->ItemAt(2)->geometry().top(), column->ItemAt(0)->geometry().bottom() + 1);
}

TEST_F(UiTest, FloatingChildrenKeepTheirPositionAndTabLayoutShowsOnePage) {
  auto window = Open(R"(<Window size="200,100">
      <Container name="root">
        <Label name="floating" pos="20,30,40,10"/>
        <TabLayout name="tabs" selectedid="1" padding="0,50,0,0">
          <Label name="page0"/><Label name="page1"/><Label name="page2"/>
        </TabLayout>
      </Container>
    </Window>)");
  EXPECT_EQ(window->FindControl("floating")->geometry(), QRect(20, 30, 40, 10));
  auto* tabs = window->Find<TabLayout>("tabs");
  ASSERT_NE(tabs, nullptr);
  EXPECT_FALSE(window->FindControl("page0")->IsVisible());
  EXPECT_TRUE(window->FindControl("page1")->IsVisible());
  EXPECT_TRUE(tabs->SelectItem(2));
  EXPECT_FALSE(window->FindControl("page1")->IsVisible());
  EXPECT_TRUE(window->FindControl("page2")->IsVisible());
  EXPECT_EQ(window->FindControl("page2")->geometry(), QRect(0, 0, 200, 50));
  EXPECT_FALSE(tabs->SelectItem(3));
  EXPECT_EQ(tabs->CurrentPage(), 2);
}

TEST_F(UiTest, ResourceIndexNamesLayoutsAndNestedElements) {
  Write("res.xml", R"(<Resources>
      <Resource id="XML_MSG" file="XML/msg.xml"/>
      <Element name="CardUI" file="XML/card.xml"/>
    </Resources>)");
  Write("XML/card.xml", R"(<VerticalLayout><Label name="card_label"/></VerticalLayout>)");
  Write("XML/msg.xml", R"(<Window size="300,200"><VerticalLayout><CardUI name="card"/></VerticalLayout></Window>)");
  context_.SetSkinFolder(dir_.path());
  Window window(context_);
  ASSERT_TRUE(window.Build("XML_MSG", "MsgWnd")) << Messages(window.BuildDiagnostics());
  EXPECT_EQ(window.ClassName(), "MsgWnd");
  ASSERT_NE(window.FindControl("card"), nullptr);
  EXPECT_NE(window.FindControl("card")->FindControl("card_label"), nullptr);
}

TEST_F(UiTest, ListAddsInsertsRemovesAndRevealsRows) {
  auto window = Open(R"(<Window size="200,100"><List name="list" itemheight="20"/></Window>)");
  auto* list = window->Find<List>("list");
  ASSERT_NE(list, nullptr);
  for (int i = 0; i < 10; ++i) {
    auto* row = new ListItem;
    row->SetName(QString("row_%1").arg(i));
    list->Add(row);
  }
  auto* inserted = new ListItem;
  inserted->SetName("inserted");
  list->Insert(1, inserted);
  EXPECT_EQ(list->ItemAt(1), inserted);
  EXPECT_EQ(list->Count(), 11);
  list->RemoveRow(0);
  EXPECT_EQ(list->Count(), 10);
  EXPECT_EQ(list->ItemAt(0), inserted);

  // Row 9 (the tenth, bottom 200) comes into the 100-pixel view.
  list->Reveal(9);
  EXPECT_EQ(list->ScrollOffset(), 100);
  EXPECT_EQ(list->ItemAt(9)->geometry().bottom(), 99);
  list->Reveal(0);
  EXPECT_EQ(list->ScrollOffset(), 0);

  QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(50, 25));
  EXPECT_EQ(list->CurrentRow(), 1);
  EXPECT_EQ(Events(), (std::vector<Event>{{"itemselect", "list", 1}}));
  EXPECT_TRUE(list->Select(3, false));
  EXPECT_EQ(Events().size(), 1u);
}

// A control found by name is kept, yet every change of the tree is seen: one
// of that name added ahead of it, deleted again, the control renamed, and
// moved out of the tree.
TEST_F(UiTest, FindingByNameSeesEveryChangeOfTheTree) {
  VerticalLayout root;
  auto* early = new VerticalLayout(&root);
  auto* first = new Control(&root);
  first->setObjectName("x");
  EXPECT_EQ(root.FindControl("x"), first);

  auto* ahead = new Control(early);
  ahead->setObjectName("x");
  EXPECT_EQ(root.FindControl("x"), ahead);
  delete ahead;
  EXPECT_EQ(root.FindControl("x"), first);

  first->setObjectName("y");
  EXPECT_EQ(root.FindControl("x"), nullptr);
  EXPECT_EQ(root.FindControl("y"), first);

  std::unique_ptr<Control> movedOut(first);
  first->setParent(nullptr);
  EXPECT_EQ(root.FindControl("y"), nullptr);
}

// A page built before it is shown has the pictures it shows first decoded
// ahead, backgrounds and a button's pictures of its state alike; those of a
// tab not shown, or of a state not shown, wait until they are drawn.
TEST_F(UiTest, ShownPicturesAreDecodedAheadAndHiddenOnesAreNot) {
  for (const char* name : {"shown.png", "hidden.png", "normal.png", "hot.png", "fore.png"}) {
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(dir_.filePath(name)));
  }
  QFile file(dir_.filePath("page.xml"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(R"(<TabLayout><VerticalLayout><Control bkimage="shown.png"/>
      <Button normalimage="normal.png" hotimage="hot.png" foreimage="fore.png"/></VerticalLayout>
      <Control bkimage="hidden.png"/></TabLayout>)");
  file.close();
  const LoadedLayout loaded = LoadLayout(context_, QStringLiteral("page.xml"));
  ASSERT_NE(loaded.root, nullptr);

  loaded.root->PrepareShownLooks();
  // Gone from the disk: only what was decoded can still be drawn.
  for (const char* name : {"shown.png", "hidden.png", "normal.png", "hot.png", "fore.png"}) {
    ASSERT_TRUE(QFile::remove(dir_.filePath(name)));
  }
  EXPECT_NE(context_.Image(QStringLiteral("shown.png")), nullptr);
  EXPECT_NE(context_.Image(QStringLiteral("normal.png")), nullptr);
  EXPECT_NE(context_.Image(QStringLiteral("fore.png")), nullptr);
  EXPECT_EQ(context_.Image(QStringLiteral("hidden.png")), nullptr);
  EXPECT_EQ(context_.Image(QStringLiteral("hot.png")), nullptr);
}

}  // namespace
}  // namespace zintor::ui::test
