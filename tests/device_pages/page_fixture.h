#pragma once
// The mouse page built from its layout, its device object on a simulated
// mouse, and a private user folder.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QTest>
#include <memory>

#include "shell/pages/mouse_device_page.h"
#include "hid/hid_path.h"
#include "sim/sim_backend.h"
#include "sim/sim_mouse.h"
#include "shell/ui/button.h"
#include "shell/ui/custom_controls.h"
#include "shell/ui/edit.h"
#include "shell/ui/progress.h"
#include "shell/ui/ui_context.h"
#include "shell/ui/window.h"
#include "tests/support/temp_folder.h"
#include "tests/support/user_folder.h"

namespace zintor::testing {

using PageUserFolder = UserFolder;

class MousePage : public ::testing::Test {
 protected:
  explicit MousePage(sim::MouseModel model = sim::MouseModel::Cable, sim::MouseConfig config = {},
                     const char* layout = "XML/DeviceXml/mousedevice.xml")
      : mouse(std::make_shared<sim::SimMouse>("mouse", model, config)), layout_(layout) {
    backend.Add(mouse);
    ui::RegisterCustomControls(context.Factory());
    devices::RegisterDeviceControls(context.Factory());
    context.SetSkinFolder(QStringLiteral(ZINTOR_DATA_DIR "/skin"));
  }

  void SetUp() override {
    window = std::make_unique<ui::Window>(context);
    ASSERT_TRUE(window->Build(layout_, QStringLiteral("MouseWnd")));
    device = dynamic_cast<devices::CTessarinMouseDevice*>(window->Root());
    ASSERT_NE(device, nullptr);
    // As the shell sets up a page.
    device->UseBackend(backend);
    device->Logic().Transport().SetSleepFunction([](std::chrono::milliseconds) {});
    device->SetPageLayoutFile(layout_);
    device->SetKeyCount(11);
    device->SetZoneCount(15);
    device->SetRowIndex(0);
    device->InitPage();
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->show();
  }

  void TearDown() override { window.reset(); }

  void Connect() {
    ASSERT_TRUE(device->AttachCommand(mouse->CommandPath(), mouse->IsReceiver()));
    device->OnConnected();
    Settle();
    ASSERT_TRUE(device->Logic().SettingsRead());
  }
  bool OpenNotifications() {
    return device->OpenNotification(mouse->NotificationPath(), mouse->IsReceiver() ? devices::kNotifyReceiver : devices::kNotifyCable);
  }

  template <class T>
  T* Find(const QString& name) {
    T* control = window->Find<T>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
  }
  template <class T>
  T* Find(const char* prefix, int number) {
    return Find<T>(QString::fromLatin1(prefix) + QString::number(number));
  }
  // The exchanges run on the page's worker: waits until they and what the
  // page makes of their results are done.
  void Settle() { ASSERT_TRUE(device->SettleDeviceWork(std::chrono::seconds(10))); }
  void Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, 4));
    Settle();
  }

  std::vector<uint8_t> MouseRecord() const {
    const std::vector<uint8_t> memory = mouse->MemorySnapshot().settings;
    return {memory.begin(), memory.begin() + 91};
  }

  PageUserFolder folder;
  sim::SimBackend backend;
  std::shared_ptr<sim::SimMouse> mouse;
  ui::UiContext context;
  std::unique_ptr<ui::Window> window;
  devices::CTessarinMouseDevice* device = nullptr;

 private:
  QString layout_;
};

}  // namespace zintor::testing
