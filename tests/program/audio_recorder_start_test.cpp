// The audio recorder runs while a device uses an audio-reactive lighting
// mode, and only then.

#include <QDBusConnection>

#include "main_window_fixture.h"
#include "shell/bus/message_bus.h"
#include "shell/ui/combo.h"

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

}  // namespace
}  // namespace zintor::testing
