// The two controls the macro layouts may use: a list row built from its own
// layout, and a button with one more image.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "shell/panels/macro_custom_controls.h"
#include "shell/panels/panel_controls.h"
#include "shell/ui/custom_controls.h"
#include "shell/ui/edit.h"
#include "shell/ui/label.h"
#include "shell/ui/list.h"
#include "shell/ui/ui_context.h"
#include "shell/ui/window.h"

namespace zintor::panels {
namespace {

class MacroControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::RegisterCustomControls(context_.Factory());
    RegisterPanelControls(context_.Factory());
    context_.SetSkinFolder(ZINTOR_DATA_DIR "/skin");
    ASSERT_TRUE(dir_.isValid());
    const QString path = dir_.filePath("page.xml");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<Window size="300,200"><VerticalLayout>
        <List name="rows" itemheight="30">
          <ComboEditContainerElement name="row0" normalimage="nothing.png" hotimage="nothing.png" selectedimage="x.png"/>
          <ComboEditContainerElement name="row1"/>
        </List>
        <RedioMacroButton name="record" height="30" redioimage="images/mouse/check_on.png"/>
      </VerticalLayout></Window>)");
    file.close();
    window_ = std::make_unique<ui::Window>(context_);
    ASSERT_TRUE(window_->Build(path, "TestWnd"));
    for (const auto& d : window_->BuildDiagnostics()) ADD_FAILURE() << d.ToString().toStdString();
    window_->SetNotifyHandler([this](const ui::Notification& n) {
      if (n.type != "windowinit") raised_.push_back(n.type.toStdString() + " " + n.sender->Name().toStdString());
      return true;
    });
    window_->setAttribute(Qt::WA_DontShowOnScreen);
    window_->show();
  }

  ui::UiContext context_;
  QTemporaryDir dir_;
  std::unique_ptr<ui::Window> window_;
  std::vector<std::string> raised_;
};

TEST_F(MacroControlsTest, TheRowBuildsItsContentAndAnswersKeysAndPresses) {
  auto* row = window_->Find<CComboEditContainerElementUI>("row1");
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(row->Initialise());
  ASSERT_NE(row->Text1(), nullptr);
  ASSERT_NE(row->Text2(), nullptr);
  ASSERT_NE(row->DelayEdit(), nullptr);
  EXPECT_EQ(row->DelayEdit()->Maximum(), 65535);

  auto* list = window_->Find<ui::List>("rows");
  QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(list->CurrentRow(), 1);
  EXPECT_FALSE(row->IsMarked());
  // With Ctrl the press marks or unmarks the row and leaves the selection.
  auto* first = window_->Find<CComboEditContainerElementUI>("row0");
  QTest::mouseClick(first, Qt::LeftButton, Qt::ControlModifier, QPoint(2, 2));
  EXPECT_TRUE(first->IsMarked());
  EXPECT_EQ(list->CurrentRow(), 1);
  QTest::mouseClick(first, Qt::LeftButton, Qt::ControlModifier, QPoint(2, 2));
  EXPECT_FALSE(first->IsMarked());

  raised_.clear();
  QTest::keyClick(first, Qt::Key_Return);
  EXPECT_EQ(list->CurrentRow(), 0);
  EXPECT_EQ(raised_.back(), "return row0");
  first->SetEnabled(false);
  raised_.clear();
  QTest::keyClick(first, Qt::Key_Return);
  EXPECT_TRUE(raised_.empty());
}

TEST_F(MacroControlsTest, TheRecordButtonTakesItsImageAndClicks) {
  auto* button = window_->Find<CRedioMacroButtonUI>("record");
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_EQ(raised_, std::vector<std::string>{"click record"});
}

}  // namespace
}  // namespace zintor::panels
