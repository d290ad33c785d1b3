#pragma once
// A simulated mouse, the device logic attached to it, and a private user
// folder: the fixture of the device tests.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "devices/mouse_device_logic.h"
#include "hid/hid_path.h"
#include "protocol/report.h"
#include "sim/sim_backend.h"
#include "sim/sim_mouse.h"
#include "tests/support/temp_folder.h"
#include "tests/support/user_folder.h"

namespace zintor::testing {

// What the logic told the page.
struct RecordingListener : devices::MouseDeviceListener {
  void OnShowSettings() override { ++showSettings; }
  void OnStartDeferredTask1(std::chrono::milliseconds delay) override { deferred.push_back(delay); }
  void OnNoDeviceHint() override { ++noDeviceHints; }
  void OnUpdatePrompt(uint16_t product, uint16_t version) override { prompts.push_back({product, version}); }
  void OnKeyTablesRead() override { ++keyTablesRead; }
  void OnPowerBlock(const devices::BatteryBlock& block) override { power.push_back(block); }
  void OnRestartZoneAnimation() override { ++zoneRestarts; }

  int showSettings = 0;
  std::vector<std::chrono::milliseconds> deferred;
  int noDeviceHints = 0;
  std::vector<std::pair<uint16_t, uint16_t>> prompts;
  int keyTablesRead = 0;
  std::vector<devices::BatteryBlock> power;
  int zoneRestarts = 0;
};

// The request head a test states: command, length, address.
struct Sent {
  uint8_t command;
  uint8_t length;
  uint16_t address;
  bool operator==(const Sent&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Sent& s) {
  return out << "{0x" << std::hex << int{s.command} << ", " << std::dec << int{s.length} << ", " << s.address << "}";
}

class MouseFixture : public ::testing::Test {
 protected:
  explicit MouseFixture(sim::MouseModel model = sim::MouseModel::Cable, sim::MouseConfig config = {})
      : mouse(std::make_shared<sim::SimMouse>("mouse", model, config)), logic(backend) {
    backend.Add(mouse);
    logic.Transport().SetSleepFunction([](std::chrono::milliseconds) {});
    logic.SetListener(&listener);
  }

  std::string CommandPath() const { return mouse->CommandPath(); }
  std::string NotificationPath() const { return mouse->NotificationPath(); }
  int NotifyKind() const { return mouse->IsReceiver() ? devices::kNotifyReceiver : devices::kNotifyCable; }

  bool Attach() { return logic.AttachCommand(CommandPath(), mouse->IsReceiver()); }
  // Attached and read as after connecting; the log starts empty afterwards.
  void Connect() {
    ASSERT_TRUE(Attach());
    ASSERT_TRUE(logic.OnConnected().Ok());
    mouse->ClearReceivedLog();
  }

  std::vector<protocol::Report> Requests() const {
    std::vector<protocol::Report> reports;
    for (const auto& bytes : mouse->ReceivedCommands()) reports.push_back(protocol::ToReport(bytes));
    return reports;
  }
  std::vector<Sent> Heads() const {
    std::vector<Sent> heads;
    for (const protocol::Report& r : Requests()) heads.push_back({r[3], r[4], protocol::AddressOf(r)});
    return heads;
  }
  // The record of profile `p` in the mouse's memory.
  std::vector<uint8_t> MouseRecord(size_t p = 0) const {
    const std::vector<uint8_t> memory = mouse->MemorySnapshot().settings;
    return {memory.begin() + static_cast<long>(p * 96), memory.begin() + static_cast<long>(p * 96 + 91)};
  }
  std::string DocumentPath() const { return logic.CurrentDocumentPath(); }

  UserFolder folder;
  sim::SimBackend backend;
  std::shared_ptr<sim::SimMouse> mouse;
  RecordingListener listener;
  devices::MouseDeviceLogic logic;
};

}  // namespace zintor::testing
