// The main window's life: system sleep and wake-up, synchronised lighting
// across the shown devices, and shutdown with a device attached.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <thread>

#include "main_window_fixture.h"
#include "shell/app/device_monitor.h"
#include "shell/monitor/sync_effect.h"
#include "lighting/lighting_kind.h"
#include "lighting/same_mode.h"
#include "platform/thread_name.h"
#include "shell/ui/button.h"
#include <tuple>
#include <atomic>

namespace zintor::testing {
namespace {

using app::Family;
using sim::MouseModel;

// The program's own threads; the libraries' (Qt's, the sanitizers') come and go as they please.
int ThreadCount() {
  int count = 0;
  const QDir tasks(QStringLiteral("/proc/self/task"));
  for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
    if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith(platform::kThreadNamePrefix.data())) ++count;
  }
  return count;
}

// Asleep and parked: the scan has seen nothing since the pause, and the
// reports queued before it wait for wake-up.
bool ScanParked(const app::CMainWnd& window) { return window.Monitor()->Scan().Parked(); }

TEST_F(MainWindowTest, WhileAsleepNothingIsAttachedOrDetachedUntilWakeUp) {
  auto mouse = Plug(MouseModel::Cable);
  Open();
  ASSERT_TRUE(RunUntil([&] { return Ready(Mouse()); }));

  window->OnSystemSleep(true);
  EXPECT_FALSE(window->Awake());
  EXPECT_FALSE(Mouse()->LightingControl()) << "nobody drives the lighting while asleep";
  mouse->Unplug();
  ASSERT_TRUE(RunUntil([&] { return ScanParked(*window); }));
  QCoreApplication::processEvents();
  EXPECT_TRUE(Mouse()->IsConnected()) << "nothing is scanned while asleep";

  window->OnSystemSleep(false);
  EXPECT_TRUE(Mouse()->LightingControl());
  ASSERT_TRUE(RunUntil([&] { return !Mouse()->IsConnected() && !Item(0)->IsShown(); }))
      << "the device that went meanwhile is detached on wake-up";

  window->OnSystemSleep(true);
  mouse->Plug();
  ASSERT_TRUE(RunUntil([&] { return ScanParked(*window); }));
  QCoreApplication::processEvents();
  EXPECT_FALSE(Mouse()->IsConnected());
  window->OnSystemSleep(false);
  ASSERT_TRUE(RunUntil([&] { return Ready(Mouse()); })) << "and one that came meanwhile is attached";
}

TEST_F(MainWindowTest, LightingControlTakenAwayBeforeSleepStaysAwayAfterIt) {
  Plug(MouseModel::Cable);
  Open();
  ASSERT_TRUE(RunUntil([&] { return Ready(Mouse()); }));
  window->SetLightingControl(false);
  window->OnSystemSleep(true);
  window->OnSystemSleep(false);
  EXPECT_FALSE(Mouse()->LightingControl());
  window->OnBusMessage(bus::Message::LightControl, 1, 1);
  EXPECT_TRUE(Mouse()->LightingControl());
  window->OnBusMessage(bus::Message::LightControl, 2, 0);  // only wParam 1 counts
  EXPECT_TRUE(Mouse()->LightingControl());
}

TEST_F(MainWindowTest, SynchronisedLightingReachesEveryTakingPartDeviceUntilFewerThanTwoShow) {
  auto cable = Plug(MouseModel::Cable, "cable");
  Plug(MouseModel::SecondReceiver, "second");
  Open();
  ASSERT_TRUE(RunUntil([&] { return Item(0)->IsShown() && Item(1)->IsShown(); }));
  devices::CTessarinUSBDevice* first = window->Devices(Family::Mice)[0];
  devices::CTessarinUSBDevice* second = window->Devices(Family::Mice)[1];

  // Steady green at full brightness, for both.
  monitor::SyncSettings settings;
  settings.effect = static_cast<uint8_t>(monitor::SyncEffect::Steady);
  settings.brightness = 4;
  settings.speed = 4;
  settings.green = 0xFF;
  window->Monitor()->SyncWorker().SetSettings(settings);
  window->SyncList().AllConnectedTakePart();
  const devices::ZoneColour green = {0, 0xFF, 0, 0xFF};
  ASSERT_TRUE(RunUntil([&] { return first->GetZoneColour(0) == green && second->GetZoneColour(14) == green; }));

  // One device left: nothing to synchronise with.
  cable->Unplug();
  ASSERT_TRUE(RunUntil([&] { return !Item(0)->IsShown(); }));
  EXPECT_FALSE(window->SyncList().TakesPart(first));
  EXPECT_FALSE(window->SyncList().TakesPart(second));
}

TEST_F(MainWindowTest, SameModeOnAllDevicesTakesTheCurrentDevicesLighting) {
  Plug(MouseModel::Cable, "cable");
  Plug(MouseModel::SecondReceiver, "second");
  Open();
  ASSERT_TRUE(RunUntil([&] { return Ready(Mouse()) && Item(1)->IsShown(); }));
  auto* sameMode = Mouse()->Find<ui::Button>(QStringLiteral("deng_same_mode"));
  ASSERT_NE(sameMode, nullptr);
  profiles::LIGHT_INFO light = Mouse()->Logic().ProfileData().GetLightInfo();
  ASSERT_TRUE(lighting::CommonEffectOf(lighting::kMouseLightingKind, light.mode).has_value());

  // The mouse's lighting rules keep the button hidden; its event is what counts here.
  sameMode->Notify(QStringLiteral("click"));
  EXPECT_TRUE(window->SyncList().TakesPart(window->Devices(Family::Mice)[0]));
  EXPECT_TRUE(window->SyncList().TakesPart(window->Devices(Family::Mice)[1]));
  const monitor::SyncSettings settings = window->Monitor()->SyncWorker().Settings();
  EXPECT_EQ(settings.effect, static_cast<uint8_t>(*lighting::CommonEffectOf(lighting::kMouseLightingKind, light.mode)));
  EXPECT_EQ(settings.brightness, light.brightness);
  EXPECT_EQ(std::tie(settings.red, settings.green, settings.blue), std::tie(light.red, light.green, light.blue));

  // Values from a record are clamped before they index the effect's tables.
  light.brightness = 200;
  light.speed = 99;
  ASSERT_TRUE(window->ApplySameMode(light, lighting::kMouseLightingKind));
  EXPECT_LE(window->Monitor()->SyncWorker().Settings().brightness, 4);
  EXPECT_LE(window->Monitor()->SyncWorker().Settings().speed, monitor::kMaxSyncSpeed);

  // A mode without a common effect is not passed on.
  light.mode = 0xEE;
  window->SyncList().ClearTakingPart();
  EXPECT_FALSE(window->ApplySameMode(light, lighting::kMouseLightingKind));
  EXPECT_FALSE(window->SyncList().TakesPart(window->Devices(Family::Mice)[0]));
}

TEST_F(MainWindowTest, DetachingClosesTheCommandChannelOnlyOnceTheIoLockIsFree) {
  auto mouse = Plug(MouseModel::Cable);
  Open();
  ASSERT_TRUE(RunUntil([&] { return Ready(Mouse()); }));
  // A transaction of another thread holds the channel.
  std::atomic<bool> holding{false}, released{false};
  std::thread transaction([&] {
    std::lock_guard lock(Mouse()->Logic().Transport().IoLock());
    holding = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    released = true;
  });
  while (!holding) std::this_thread::yield();
  mouse->Unplug();
  ASSERT_TRUE(RunUntil([&] { return !Mouse()->IsConnected(); }));
  EXPECT_TRUE(released) << "the channel was closed under a running transaction";
  transaction.join();
}

TEST_F(MainWindowTest, TheLightingPreviewIsStillWhileTheWindowIsHidden) {
  Plug(MouseModel::Cable);
  Open();
  ASSERT_TRUE(RunUntil([&] { return Ready(Mouse()) && Mouse()->LightingThreadRunning(); }));
  window->HideToTray();
  EXPECT_FALSE(Mouse()->LightingThreadRunning());
  window->BringToFront();
  EXPECT_TRUE(Mouse()->LightingThreadRunning());

  // A device read while the window is hidden does not start it either.
  window->HideToTray();
  Item(0)->StartItemTimer(app::item_timer::kFirstContact, 1);
  ASSERT_TRUE(RunUntil([&] { return !Item(0)->IsTimerRunning(app::item_timer::kFirstContact); }));
  QCoreApplication::processEvents();
  EXPECT_FALSE(Mouse()->LightingThreadRunning());
}

TEST_F(MainWindowTest, EscapeLeavesTheMainWindowAlone) {
  Open();
  ASSERT_TRUE(RunUntil([&] { return window->isVisible(); }));
  // Without a tray, closing would end the program: Escape must not close.
  QTest::keyClick(window.get(), Qt::Key_Escape);
  RunFor(20);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->IsShutDown());
}

TEST_F(MainWindowTest, ShutdownWithADeviceAttachedEndsEveryThread) {
  auto mouse = Plug(MouseModel::Cable);
  const int before = ThreadCount();
  Open();
  ASSERT_TRUE(RunUntil([&] {
    return Ready(Mouse()) && Mouse()->Logic().NotificationThreadRunning(devices::kNotifyCable);
  }));
  EXPECT_GT(ThreadCount(), before) << "scan, sync and notification threads";

  window->Shutdown();
  EXPECT_EQ(ThreadCount(), before);
  EXPECT_FALSE(Mouse()->IsConnected());
  EXPECT_FALSE(window->isVisible());
  // A device plugged in now is not seen any more.
  mouse->Unplug();
  mouse->Plug();
  QCoreApplication::processEvents();  // no worker is left to report it
  EXPECT_FALSE(Mouse()->IsConnected());
  window.reset();
  EXPECT_EQ(ThreadCount(), before);
}

TEST_F(MainWindowTest, ShutdownWhileTheScanWaitsForTheInterfaceThreadDoesNotHang) {
  Plug(MouseModel::Cable);
  const int before = ThreadCount();
  Open();
  // Without running the event loop, the first binding waits for the
  // interface thread, which stops the monitor instead of handling it.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!window->Monitor()->Scan().WaitsForInterface() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(window->Monitor()->Scan().WaitsForInterface());
  window->Shutdown();
  EXPECT_EQ(ThreadCount(), before);
  EXPECT_EQ(Mouse(), nullptr) << "the binding was never handled: no page was built, nothing attached";
}

}  // namespace
}  // namespace zintor::testing
