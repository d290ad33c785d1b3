#pragma once
// A simulated USB HID device: its interfaces with real report descriptors,
// its attributes, plugging and unplugging at run time, the reports it
// receives (all logged) and the input reports it sends. The firmware of each
// model derives from it and answers in OnOutputReport.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "hid/hid_backend.h"
#include "hid/report_descriptor.h"

namespace zintor::sim {

// Simulated devices are listed under "sim:<name>#vid_…&pid_…&mi_…&col…".
inline constexpr const char* kSimPathPrefix = "sim:";

struct SimInterface {
  uint16_t number = 0;
  std::vector<uint8_t> descriptorBytes;
  hid::ReportDescriptor descriptor;
};

struct ReceivedReport {
  uint16_t interfaceNumber = 0;
  uint16_t collectionNumber = 0;
  std::vector<uint8_t> bytes;
};

// The host's side of one opened collection: the input reports queued for it.
class SimEndpoint {
 public:
  SimEndpoint(uint16_t interfaceNumber, uint16_t collectionNumber)
      : interfaceNumber_(interfaceNumber), collectionNumber_(collectionNumber) {}

  uint16_t InterfaceNumber() const { return interfaceNumber_; }
  uint16_t CollectionNumber() const { return collectionNumber_; }

  // Queues a report that a read can take once `due` has come.
  void Push(std::vector<uint8_t> report,
            std::chrono::steady_clock::time_point due = std::chrono::steady_clock::time_point{});
  // Waits for a report that is due; nothing on time-out, wake-up or unplug.
  std::optional<std::vector<uint8_t>> Pop(int timeoutMs);
  void Wake();
  bool Woken() const;

 private:
  const uint16_t interfaceNumber_;
  const uint16_t collectionNumber_;
  mutable std::mutex mutex_;
  std::condition_variable ready_;
  struct Pending {
    std::chrono::steady_clock::time_point due;
    std::vector<uint8_t> bytes;
  };
  std::deque<Pending> queue_;
  bool woken_ = false;
};

class SimDevice : public std::enable_shared_from_this<SimDevice> {
 public:
  SimDevice(std::string name, hid::HidAttributes attributes);
  virtual ~SimDevice() = default;
  SimDevice(const SimDevice&) = delete;
  SimDevice& operator=(const SimDevice&) = delete;

  const std::string& Name() const { return name_; }
  hid::HidAttributes Attributes() const { return attributes_; }
  const std::vector<SimInterface>& Interfaces() const { return interfaces_; }
  const hid::HidCollection* Collection(uint16_t interfaceNumber, uint16_t collectionNumber) const;

  void Plug();
  // Unplugging fails every transfer in flight and every later one.
  void Unplug();
  bool IsPlugged() const;
  // Called after each plug and unplug that changes the state, on the thread
  // that made it (the backend's hot-plug news).
  void SetPlugListener(std::function<void()> listener);

  // Sends an input report to every host endpoint opened on the collection,
  // readable there after `delay` (a slow device).
  void SendInput(uint16_t interfaceNumber, uint16_t collectionNumber, std::vector<uint8_t> report,
                 std::chrono::milliseconds delay = std::chrono::milliseconds{0});

  // The path under which the backend lists one of its collections.
  std::string PathOf(uint16_t interfaceNumber, uint16_t collectionNumber) const;

  std::vector<ReceivedReport> ReceivedLog() const;
  // The reports received on one collection, in order.
  std::vector<std::vector<uint8_t>> ReceivedOn(uint16_t interfaceNumber, uint16_t collectionNumber) const;
  void ClearReceivedLog();

  // Called by the backend.
  std::shared_ptr<SimEndpoint> Connect(uint16_t interfaceNumber, uint16_t collectionNumber);
  void Disconnect(const SimEndpoint* endpoint);
  // Receives an output report; false when the device refuses it (unplugged, fault).
  bool Receive(uint16_t interfaceNumber, uint16_t collectionNumber, std::span<const uint8_t> report);

 protected:
  // Adds an interface; the descriptor must parse (it is the device's own).
  void AddInterface(uint16_t number, std::vector<uint8_t> descriptor);
  // The firmware's answer to an output report. The default drops it.
  virtual bool OnOutputReport(uint16_t interfaceNumber, uint16_t collectionNumber, std::span<const uint8_t> report);

 private:
  const std::string name_;
  const hid::HidAttributes attributes_;
  std::vector<SimInterface> interfaces_;

  mutable std::mutex mutex_;
  bool plugged_ = true;
  std::function<void()> plugListener_;
  std::vector<std::shared_ptr<SimEndpoint>> endpoints_;
  std::vector<ReceivedReport> log_;
};

}  // namespace zintor::sim
