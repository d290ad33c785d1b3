// The message window offscreen: each button set, each way of closing it,
// its texts, and the scale it hands every window.

#include <gtest/gtest.h>

#include <QTest>

#include "message_answer.h"
#include "shell/ui/ui_context.h"
#include "shell/ui/window.h"

namespace zintor::dialogs::test {
namespace {

class MsgWndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::RegisterCustomControls(context_.Factory());
    context_.SetSkinFolder(QString::fromUtf8(ZINTOR_DATA_DIR) + "/skin");
    ui::TextTable table;
    table.Set("message_text_27", "Add a profile?");
    table.Set("confirm_text", "OK");
    table.Set("cancel_text", "Cancel");
    table.Set("message_title_text", "Pyrel Device");
    context_.SetTextTable(table);
  }
  ui::UiContext context_;
};

struct CloseCase {
  const char* name;
  int buttons;
  std::function<void(CMsgWnd&)> close;
  int expected;
  bool cancelShown;
};

void Press(CMsgWnd& window, Qt::Key key) { QTest::keyClick(&window, key); }

TEST_F(MsgWndTest, EachButtonSetAndEachWayOfClosingGivesItsAnswer) {
  const CloseCase cases[] = {
      {"confirm of a question", 1, [](CMsgWnd& w) { ClickControl(w, "confirm_btn"); }, 1, true},
      {"cancel of a question", 1, [](CMsgWnd& w) { ClickControl(w, "cancel_btn"); }, 0, true},
      {"close button of a question", 1, [](CMsgWnd& w) { ClickControl(w, "closebtn"); }, 0, true},
      {"Escape", 1, [](CMsgWnd& w) { Press(w, Qt::Key_Escape); }, 0, true},
      {"system close", 1, [](CMsgWnd& w) { w.close(); }, 0, true},
      {"confirm of a report", 0, [](CMsgWnd& w) { ClickControl(w, "confirm_btn"); }, 1, false},
      {"close button of a report", 0, [](CMsgWnd& w) { ClickControl(w, "closebtn"); }, 0, false},
      // Another value leaves the buttons as the layout has them.
      {"unknown button set", 5, [](CMsgWnd& w) { ClickControl(w, "confirm_btn"); }, 1, true},
  };
  for (const CloseCase& c : cases) {
    bool cancelShown = !c.cancelShown;
    AnswerNextMessage([&](CMsgWnd& window) {
      cancelShown = window.FindControl("cancel_btn")->IsVisible();
      EXPECT_TRUE(window.FindControl("confirm_btn")->IsVisible()) << c.name;
      c.close(window);
    });
    EXPECT_EQ(ShowMessage(context_, nullptr, {}, "message_text_27", 96, true, c.buttons), c.expected) << c.name;
    EXPECT_EQ(cancelShown, c.cancelShown) << c.name;
    EXPECT_EQ(ShownMessageWindow(), nullptr) << c.name;
  }
}

TEST_F(MsgWndTest, TextsAreKeysOrFinishedTextsAndEmptyOnesKeepTheLayouts) {
  QString title, text, confirm;
  auto look = [&](CMsgWnd& window) {
    title = window.FindControl("MessageTitle")->ShownText();
    text = window.FindControl("MessageText")->ShownText();
    confirm = window.FindControl("confirm_btn")->ShownText();
    window.Close(0);
  };
  AnswerNextMessage(look);
  ShowMessage(context_, nullptr, {}, "message_text_27", 96, true, 1);
  EXPECT_EQ(title, "Pyrel Device");
  EXPECT_EQ(text, "Add a profile?");
  EXPECT_EQ(confirm, "OK");

  // A finished text is shown as it is, even when it looks like a key.
  AnswerNextMessage(look);
  ShowMessage(context_, nullptr, "Import", "message_text_27", 96, false, 0);
  EXPECT_EQ(title, "Import");
  EXPECT_EQ(text, "message_text_27");

  AnswerNextMessage(look);
  ShowMessage(context_, nullptr, {}, {}, 96, true, 0);
  EXPECT_EQ(title, "Pyrel Device");
  EXPECT_EQ(text, "");
}

TEST_F(MsgWndTest, TheCallersScaleReachesEveryWindowAndAnUnknownOneFallsBackTo96) {
  ui::Window other(context_);
  ASSERT_TRUE(other.Build("XML_MSG", "Other"));
  const QSize base = other.size();

  int seen = 0;
  AnswerNextMessage([&](CMsgWnd& window) { seen = window.Scale(); window.Close(1); });
  EXPECT_EQ(ShowMessage(context_, nullptr, {}, "message_text_27", 144, true, 1), 1);
  EXPECT_EQ(seen, 144);
  EXPECT_EQ(other.Scale(), 144);
  EXPECT_EQ(other.size(), base * 3 / 2);

  // An unknown scale never leaves the windows as they were: they go back to 96.
  AnswerNextMessage([&](CMsgWnd& window) { seen = window.Scale(); window.Close(1); });
  ShowMessage(context_, nullptr, {}, "message_text_27", 100, true, 1);
  EXPECT_EQ(seen, 96);
  EXPECT_EQ(other.Scale(), 96);
  EXPECT_EQ(other.size(), base);
}

TEST_F(MsgWndTest, ItCentresOnItsOwner) {
  ui::Window owner(context_);
  ASSERT_TRUE(owner.Build("XML_MSG", "Owner"));
  owner.SetBaseSize(QSize(800, 572));
  owner.move(100, 50);
  owner.show();
  QPoint centre;
  AnswerNextMessage([&](CMsgWnd& window) { centre = window.frameGeometry().center(); window.Close(0); });
  ShowMessage(context_, &owner, {}, "message_text_27", 96, true, 1);
  EXPECT_LE((centre - owner.frameGeometry().center()).manhattanLength(), 2);
}

}  // namespace
}  // namespace zintor::dialogs::test
