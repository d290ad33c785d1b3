// The audio recorder runs while a device uses an audio-reactive lighting
// mode, and only then; the audio lighting styles window keeps its styles in
// "AudioFile.json"; a profile reset restores the styles and forgets the
// palette's colours.

#include <QApplication>
#include <QDBusConnection>
#include <QTimer>

#include "main_window_fixture.h"
#include "platform/folders.h"
#include "profiles/json_document.h"
#include "settings/audio_styles.h"
#include "settings/colour_option_document.h"
#include "shell/bus/message_bus.h"
#include "shell/dialogs/music_wnd.h"
#include "shell/ui/combo.h"
#include "tests/dialogs/message_answer.h"

namespace zintor::testing {
namespace {

TEST_F(MainWindowTest, ChoosingTheAudioReactiveModeStartsTheRecorderAndLeavingItEndsIt) {
  int launches = 0;
  Plug(sim::MouseModel::Cable);
  Open();
  ASSERT_TRUE(RunUntil([&] { return Ready(Mouse()); }));
  // A bus that reaches nobody: the link's commands go nowhere, its state shows.
  bus::MessageBus nowhere(QDBusConnection(QStringLiteral("not connected")));
  window->SetMessageBus(&nowhere);
  ASSERT_NE(window->RecorderLink(), nullptr);
  // The window made its link before; the test's launcher takes its place.
  *window->RecorderLink() = app::AudioRecorderLink(&nowhere, [&] { return ++launches > 0; }, [] { return false; });

  auto* modes = window->Find<ui::Combo>(QStringLiteral("light_combo_modeSelect"));
  ASSERT_NE(modes, nullptr);
  modes->SelectItem(11);  // "Audio reactive"
  EXPECT_EQ(launches, 1);
  EXPECT_TRUE(window->RecorderLink()->IsRunning());
  modes->SelectItem(1);
  EXPECT_FALSE(window->RecorderLink()->IsRunning());
  modes->SelectItem(11);
  EXPECT_EQ(launches, 2);
  window->Shutdown();
  EXPECT_FALSE(window->RecorderLink()->IsRunning());
}

// Runs `answer` on the styles window once it shows and has read its record.
void AnswerStyles(app::CMainWnd& main, std::function<void(dialogs::MusicWnd&)> answer) {
  auto* poll = new QTimer(&main);
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, &main, answer = std::move(answer)] {
    auto* styles = dynamic_cast<dialogs::MusicWnd*>(main.AuxWindow(app::CMainWnd::AuxSlot::AudioStyles));
    if (styles == nullptr || !styles->IsInitialised()) return;
    poll->stop();
    poll->deleteLater();
    answer(*styles);
  });
  poll->start();
}

TEST_F(MainWindowTest, ConfirmedStylesAreSavedAndAProfileResetRestoresThemAndForgetsThePalette) {
  Plug(sim::MouseModel::Cable);
  Open();
  ASSERT_TRUE(RunUntil([&] { return Ready(Mouse()); }));
  const std::string stylesPath = settings::AudioStylesPath();
  // Made from the default copy at start.
  EXPECT_EQ(profiles::LoadJsonDocument(stylesPath), profiles::LoadJsonDocument(settings::DefaultAudioStylesPath()));

  AnswerStyles(*window, [](dialogs::MusicWnd& styles) {
    dialogs::test::ClickControl(styles, "audio_select_tab3");
    dialogs::test::ClickControl(styles, "okbtn");
  });
  Mouse()->FindControl(QStringLiteral("music_setting_btn"))->Notify(QStringLiteral("click"));
  EXPECT_EQ(window->AuxWindow(app::CMainWnd::AuxSlot::AudioStyles), nullptr);
  EXPECT_EQ(window->AudioStyles().Styles().currentStyle, 2);
  EXPECT_EQ(settings::ReadAudioStyles(profiles::LoadJsonDocument(stylesPath)["Device"]).currentStyle, 2);

  const std::string palettePath = settings::ColourOptionDocumentPath();
  ASSERT_TRUE(settings::SaveColourPresets(palettePath, {}, 7));
  dialogs::test::ClickNextMessage("confirm_btn");
  dialogs::test::ClickControl(*window, "device_reset_btn");
  EXPECT_FALSE(Exists(palettePath));
  EXPECT_EQ(profiles::LoadJsonDocument(stylesPath), profiles::LoadJsonDocument(settings::DefaultAudioStylesPath()));
  EXPECT_EQ(window->AudioStyles().Styles().currentStyle, 0);
}

}  // namespace
}  // namespace zintor::testing
