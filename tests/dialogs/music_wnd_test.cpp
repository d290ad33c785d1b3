// The audio lighting styles window: tabs choose the style, sliders set its
// levels, emptied names come back as the style's default name.

#include <gtest/gtest.h>

#include <QTest>

#include "message_answer.h"
#include "shell/dialogs/music_wnd.h"
#include "shell/ui/button.h"
#include "shell/ui/progress.h"
#include "shell/ui/text_check.h"
#include "shell/ui/ui_context.h"

namespace zintor::dialogs::test {
namespace {

settings::AUDIO_STYLES Styles(uint8_t current) {
  settings::AUDIO_STYLES styles;
  styles.currentStyle = current;
  styles.names = {"One", "Two", "Three", "Four"};
  styles.colours = {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {9, 0, 5}}};
  return styles;
}

class MusicWndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::RegisterCustomControls(context_.Factory());
    context_.SetSkinFolder(QString::fromUtf8(ZINTOR_DATA_DIR) + "/skin");
    ui::Diagnostics diagnostics;
    ASSERT_TRUE(context_.LoadLanguage(":/lang/zintor_en.qm", diagnostics));
  }
  std::unique_ptr<MusicWnd> Open(const settings::AUDIO_STYLES& styles) {
    auto window = std::make_unique<MusicWnd>(context_, nullptr);
    EXPECT_TRUE(window->Create());
    EXPECT_TRUE(window->BuildDiagnostics().empty());
    window->SetStyles(styles);
    window->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->IsInitialised(); }, 5000));
    return window;
  }
  static int Level(MusicWnd& window, const char* slider) { return window.Find<ui::Slider>(slider)->Value(); }
  static bool TabSelected(MusicWnd& window, int k) {
    return window.Find<ui::Option>(QStringLiteral("audio_select_tab%1").arg(k))->IsSelected();
  }
  ui::UiContext context_;
};

TEST_F(MusicWndTest, ShowsTheCurrentStyleAndEachTabShowsItsOwnLevels) {
  auto window = Open(Styles(1));
  EXPECT_TRUE(TabSelected(*window, 2));
  EXPECT_EQ(Level(*window, "audio_g_slider"), 5);
  EXPECT_EQ(window->FindControl("audio_edit_name3")->Text(), "Three");
  EXPECT_TRUE(ui::CheckShownTexts(*window->Root(), context_).empty());

  ClickControl(*window, "audio_select_tab4");
  EXPECT_EQ(window->GetStyles().currentStyle, 3);
  EXPECT_EQ((std::array{Level(*window, "audio_r_slider"), Level(*window, "audio_g_slider"),
                        Level(*window, "audio_b_slider")}),
            (std::array{9, 0, 5}));

  // A slider sets the selected style's level.
  auto* blue = window->Find<ui::Slider>("audio_b_slider");
  blue->SetValue(2);
  blue->Notify("valuechanged");
  EXPECT_EQ(window->GetStyles().colours[3][2], 2);
  EXPECT_EQ(window->GetStyles().colours[1][2], 6);

  QTimer::singleShot(0, window.get(), [&] { ClickControl(*window, "okbtn"); });
  EXPECT_EQ(window->ShowModal(), 1);
}

TEST_F(MusicWndTest, AnEmptiedNameComesBackAsTheStylesDefaultName) {
  auto window = Open(Styles(0));
  ui::Control* name = window->FindControl("audio_edit_name3");
  name->SetText("");
  name->Notify("killfocus");
  EXPECT_EQ(name->Text(), QString::fromUtf8("第三组"));
  EXPECT_EQ(window->GetStyles().names[2], "第三组");
  name->SetText("Bass");
  name->Notify("killfocus");
  EXPECT_EQ(window->GetStyles().names[2], "Bass");
  QTimer::singleShot(0, window.get(), [&] { ClickControl(*window, "closebtn"); });
  EXPECT_EQ(window->ShowModal(), 0);
}

TEST_F(MusicWndTest, AStyleBeyondTheFourSelectsNoTab) {
  auto window = Open(Styles(7));
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(TabSelected(*window, k)) << k;
  // The sliders then edit style 0.
  auto* red = window->Find<ui::Slider>("audio_r_slider");
  red->SetValue(8);
  red->Notify("valuechanged");
  EXPECT_EQ(window->GetStyles().colours[0][0], 8);
}

}  // namespace
}  // namespace zintor::dialogs::test
