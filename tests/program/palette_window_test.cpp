// A DPI stage's colour dot opens the colour palette; the confirmed colour
// reaches the page, the profile and the mouse.

#include <QTimer>

#include "devices/settings_record.h"
#include "main_window_fixture.h"
#include "profiles/profile_records.h"
#include "shell/dialogs/color_select_wnd.h"
#include "tests/dialogs/message_answer.h"

namespace zintor::testing {
namespace {

// Once the palette window shows and has read its document, `answer` runs on
// it; the window must be gone again within the bound.
void AnswerPalette(app::CMainWnd& main, std::function<void(dialogs::CColorSelectWnd&)> answer) {
  auto* poll = new QTimer(&main);
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, &main, answer = std::move(answer)] {
    auto* palette = dynamic_cast<dialogs::CColorSelectWnd*>(main.AuxWindow(app::CMainWnd::AuxSlot::Palette));
    if (palette == nullptr || !palette->IsInitialised()) return;
    poll->stop();
    poll->deleteLater();
    answer(*palette);
  });
  poll->start();
}

profiles::DPI_STAGE StageOnMouse(const sim::SimMouse& mouse, int stage) {
  const std::vector<uint8_t> settings = mouse.MemorySnapshot().settings;
  const size_t at = devices::record::kStages + static_cast<size_t>(stage) * profiles::kDpiStageSize;
  return profiles::DecodeDpiStage(std::span<const uint8_t, profiles::kDpiStageSize>(settings.data() + at,
                                                                                   profiles::kDpiStageSize));
}

TEST_F(MainWindowTest, AStageColourDotOpensThePaletteAndTheChosenColourReachesTheMouse) {
  auto simMouse = Plug(sim::MouseModel::Cable);
  Open();
  ASSERT_TRUE(RunUntil([&] { return Ready(Mouse()); }));
  ASSERT_EQ(window->CurrentDevice(), Mouse());
  ui::Control* dot = Mouse()->FindControl(QStringLiteral("DPI_color_option_2"));
  ASSERT_NE(dot, nullptr);

  QRgb shownAtOpening = 0;
  bool sevenColourOffered = true;
  AnswerPalette(*window, [&](dialogs::CColorSelectWnd& palette) {
    shownAtOpening = palette.GetColour();
    sevenColourOffered = palette.FindControl(QStringLiteral("7color_layout"))->IsVisible();
    dialogs::test::ClickControl(palette, "color_option_6");  // green in the layout
    dialogs::test::ClickControl(palette, "okbtn");
  });
  dot->Notify(QStringLiteral("click"));

  EXPECT_EQ(shownAtOpening, 0xFF0000FFu);  // the stage's colour as read from the mouse
  EXPECT_FALSE(sevenColourOffered);
  EXPECT_EQ(window->AuxWindow(app::CMainWnd::AuxSlot::Palette), nullptr);
  EXPECT_EQ(dot->BkColour(), 0xFF00FF00u);
  // The mouse's worker writes the colour; the logic is looked at once it is done.
  ASSERT_TRUE(RunUntil([&] { return StageOnMouse(*simMouse, 2).green == 0xFF && Ready(Mouse()); }));
  const profiles::DPI_STAGE& inProfile = Mouse()->Logic().Stages()[2];
  EXPECT_EQ((std::array{inProfile.red, inProfile.green, inProfile.blue}), (std::array<uint8_t, 3>{0, 0xFF, 0}));
  const profiles::DPI_STAGE onMouse = StageOnMouse(*simMouse, 2);
  EXPECT_EQ((std::array{onMouse.red, onMouse.green, onMouse.blue}), (std::array<uint8_t, 3>{0, 0xFF, 0}));
}

TEST_F(MainWindowTest, ACancelledPaletteChangesNothing) {
  auto simMouse = Plug(sim::MouseModel::Cable);
  Open();
  ASSERT_TRUE(RunUntil([&] { return Ready(Mouse()); }));
  const std::vector<uint8_t> before = simMouse->MemorySnapshot().settings;
  AnswerPalette(*window, [&](dialogs::CColorSelectWnd& palette) {
    dialogs::test::ClickControl(palette, "color_option_6");
    dialogs::test::ClickControl(palette, "laterbtn");
  });
  Mouse()->FindControl(QStringLiteral("DPI_color_option_2"))->Notify(QStringLiteral("click"));
  EXPECT_EQ(Mouse()->FindControl(QStringLiteral("DPI_color_option_2"))->BkColour(), 0xFF0000FFu);
  EXPECT_EQ(simMouse->MemorySnapshot().settings, before);
}

}  // namespace
}  // namespace zintor::testing
