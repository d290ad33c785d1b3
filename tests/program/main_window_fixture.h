#pragma once
// The main window offscreen on simulated devices, with a private user
// folder and a fast scan, and helpers to wait for what the workers do.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <memory>

#include "shell/pages/mouse_device_page.h"
#include "shell/app/control_registry.h"
#include "shell/app/device_power_ui.h"
#include "shell/app/main_window.h"
#include "shell/ui/label.h"
#include "shell/ui/ui_context.h"
#include "sim/sim_backend.h"
#include "sim/sim_mouse.h"
#include "tests/support/temp_folder.h"
#include "tests/support/user_folder.h"

namespace zintor::testing {

// Runs the event loop until `done` or a bounded wait runs out. The bound is
// generous because a loaded test machine reads a device slowly (a sanitized
// build, other test programs beside it); a wait that succeeds ends at once.
template <typename Done>
bool RunUntil(Done done, int limitMs = 30000) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < limitMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return done();
}

// Runs the event loop for a while.
inline void RunFor(int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() {
    app::RegisterControlClasses(context.Factory());
    context.SetSkinFolder(QStringLiteral(ZINTOR_DATA_DIR "/skin"));
  }

  void TearDown() override { window.reset(); }

  // The user's config store and "main.ini", private to the test.
  TempFolder configFolder;

  std::shared_ptr<sim::SimMouse> Plug(sim::MouseModel model, const char* name = "mouse",
                                      uint16_t firmware = sim::MouseConfig{}.firmware) {
    auto mouse = std::make_shared<sim::SimMouse>(name, model, firmware);
    backend.Add(mouse);
    return mouse;
  }

  // Builds and shows the window; "windowinit" starts the device list and the workers.
  void Open(hid::HidBackend* on = nullptr, const std::string& updaterFolder = {}) {
    app::MainWindowOptions options;
    options.updaterFolder = updaterFolder;
    options.backend = on ? on : &backend;
    options.scanPeriod = std::chrono::milliseconds(10);
    options.watchSleep = false;
    options.trayIcon = false;
    options.configFolder = configFolder.Path();
    options.skinRecordPath = configFolder / "main.ini";
    options.gameShowPeriod = gameShowPeriod;
    window = std::make_unique<app::CMainWnd>(context, options);
    ASSERT_TRUE(window->Create());
    window->setAttribute(Qt::WA_DontShowOnScreen);
    // Nothing is painted: these tests look at the controls' state, and Qt's
    // painting hands images to its own worker threads, which
    // ThreadSanitizer cannot follow into the uninstrumented Qt libraries.
    window->setUpdatesEnabled(false);
    window->ShowWindow(true);
    ASSERT_TRUE(RunUntil([&] { return window->Monitor() != nullptr; }));
  }

  // The object of the first mouse row, whose item is made at start-up (its
  // page when the mouse first binds).
  devices::CTessarinMouseDevice* Mouse() const {
    const app::CDeviceOptionUI* item = Item(0);
    return item ? dynamic_cast<devices::CTessarinMouseDevice*>(item->Device()) : nullptr;
  }
  app::CDeviceOptionUI* Item(int index = 0) const {
    return index < static_cast<int>(window->Items().size()) ? window->Items()[static_cast<size_t>(index)] : nullptr;
  }
  // Attached, shown, and its settings read into the page.
  bool Ready(devices::CTessarinMouseDevice* device) const {
    const app::CDeviceOptionUI* item = window->ItemOf(device);
    return device && item && device->IsConnected() && item->IsShown() && !device->DeviceWorkPending() &&
           device->Logic().SettingsRead();
  }
  QString PowerText(int display = 0) const {
    auto* label = window->PowerDisplays()[static_cast<size_t>(display)]->Find<ui::Label>(
        QStringLiteral("device_power_value"));
    return label ? label->Text() : QString();
  }
  bool PartVisible(const QString& name, int display = 0) const {
    auto* part = window->PowerDisplays()[static_cast<size_t>(display)]->FindControl(name);
    return part && part->IsVisible();
  }
  ui::Control* Control(const char* name) const { return window->FindControl(QString::fromLatin1(name)); }

  // How long a game's event shows its mode (the program's is five seconds).
  std::chrono::milliseconds gameShowPeriod{5000};
  UserFolder folder;
  sim::SimBackend backend;
  ui::UiContext context;
  std::unique_ptr<app::CMainWnd> window;
};

}  // namespace zintor::testing
