#include "sim/sim_device.h"

#include "hid/hid_path.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace zintor::sim {

void SimEndpoint::Push(std::vector<uint8_t> report, std::chrono::steady_clock::time_point due) {
  {
    std::lock_guard lock(mutex_);
    if (woken_) return;
    queue_.push_back(Pending{due, std::move(report)});
  }
  ready_.notify_all();
}

std::optional<std::vector<uint8_t>> SimEndpoint::Pop(int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  const bool forever = timeoutMs < 0;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(forever ? 0 : timeoutMs);
  std::unique_lock lock(mutex_);
  for (;;) {
    if (woken_) return std::nullopt;
    const Clock::time_point now = Clock::now();
    if (!queue_.empty() && queue_.front().due <= now) {
      auto report = std::move(queue_.front().bytes);
      queue_.pop_front();
      return report;
    }
    if (!forever && now >= deadline) return std::nullopt;
    // Reports leave in order: a later one waits behind a slow one.
    if (!queue_.empty() && (forever || queue_.front().due < deadline)) {
      const Clock::time_point due = queue_.front().due;
      ready_.wait_until(lock, due);
    } else if (forever) {
      ready_.wait(lock);
    } else {
      ready_.wait_until(lock, deadline);
    }
  }
}

void SimEndpoint::Wake() {
  {
    std::lock_guard lock(mutex_);
    woken_ = true;
    queue_.clear();
  }
  ready_.notify_all();
}

bool SimEndpoint::Woken() const {
  std::lock_guard lock(mutex_);
  return woken_;
}

SimDevice::SimDevice(std::string name, hid::HidAttributes attributes)
    : name_(std::move(name)), attributes_(attributes) {}

void SimDevice::AddInterface(uint16_t number, std::vector<uint8_t> descriptor) {
  std::string error;
  auto parsed = hid::ParseReportDescriptor(descriptor, &error);
  if (!parsed) {  // the model's own descriptor: a fault in the simulator itself
    std::fprintf(stderr, "simulated device %s: %s\n", name_.c_str(), error.c_str());
    std::abort();
  }
  interfaces_.push_back(SimInterface{number, std::move(descriptor), std::move(*parsed)});
}

const hid::HidCollection* SimDevice::Collection(uint16_t interfaceNumber, uint16_t collectionNumber) const {
  for (const SimInterface& interface : interfaces_) {
    if (interface.number != interfaceNumber) continue;
    const auto& collections = interface.descriptor.collections;
    if (collectionNumber == 0 || collectionNumber > collections.size()) return nullptr;
    return &collections[collectionNumber - 1];
  }
  return nullptr;
}

void SimDevice::Plug() {
  std::function<void()> listener;
  {
    std::lock_guard lock(mutex_);
    if (plugged_) return;
    plugged_ = true;
    listener = plugListener_;
  }
  if (listener) listener();
}

void SimDevice::Unplug() {
  std::vector<std::shared_ptr<SimEndpoint>> endpoints;
  std::function<void()> listener;
  {
    std::lock_guard lock(mutex_);
    if (plugged_) listener = plugListener_;
    plugged_ = false;
    endpoints.swap(endpoints_);
  }
  for (const auto& endpoint : endpoints) endpoint->Wake();
  if (listener) listener();
}

void SimDevice::SetPlugListener(std::function<void()> listener) {
  std::lock_guard lock(mutex_);
  plugListener_ = std::move(listener);
}

bool SimDevice::IsPlugged() const {
  std::lock_guard lock(mutex_);
  return plugged_;
}

void SimDevice::SendInput(uint16_t interfaceNumber, uint16_t collectionNumber, std::vector<uint8_t> report,
                          std::chrono::milliseconds delay) {
  const auto due = delay.count() > 0 ? std::chrono::steady_clock::now() + delay : std::chrono::steady_clock::time_point{};
  std::vector<std::shared_ptr<SimEndpoint>> targets;
  {
    std::lock_guard lock(mutex_);
    if (!plugged_) return;
    for (const auto& endpoint : endpoints_) {
      if (endpoint->InterfaceNumber() == interfaceNumber && endpoint->CollectionNumber() == collectionNumber) {
        targets.push_back(endpoint);
      }
    }
  }
  for (const auto& endpoint : targets) endpoint->Push(report, due);
}

std::vector<ReceivedReport> SimDevice::ReceivedLog() const {
  std::lock_guard lock(mutex_);
  return log_;
}

std::string SimDevice::PathOf(uint16_t interfaceNumber, uint16_t collectionNumber) const {
  return hid::FormatInterfacePath(kSimPathPrefix + name_,
                                  {attributes_.vendorId, attributes_.productId, interfaceNumber, collectionNumber});
}

std::vector<std::vector<uint8_t>> SimDevice::ReceivedOn(uint16_t interfaceNumber, uint16_t collectionNumber) const {
  std::lock_guard lock(mutex_);
  std::vector<std::vector<uint8_t>> reports;
  for (const ReceivedReport& r : log_) {
    if (r.interfaceNumber == interfaceNumber && r.collectionNumber == collectionNumber) reports.push_back(r.bytes);
  }
  return reports;
}

void SimDevice::ClearReceivedLog() {
  std::lock_guard lock(mutex_);
  log_.clear();
}

std::shared_ptr<SimEndpoint> SimDevice::Connect(uint16_t interfaceNumber, uint16_t collectionNumber) {
  if (Collection(interfaceNumber, collectionNumber) == nullptr) return nullptr;
  std::lock_guard lock(mutex_);
  if (!plugged_) return nullptr;
  auto endpoint = std::make_shared<SimEndpoint>(interfaceNumber, collectionNumber);
  endpoints_.push_back(endpoint);
  return endpoint;
}

void SimDevice::Disconnect(const SimEndpoint* endpoint) {
  std::lock_guard lock(mutex_);
  std::erase_if(endpoints_, [&](const auto& e) { return e.get() == endpoint; });
}

bool SimDevice::Receive(uint16_t interfaceNumber, uint16_t collectionNumber, std::span<const uint8_t> report) {
  {
    std::lock_guard lock(mutex_);
    if (!plugged_) return false;
    log_.push_back(ReceivedReport{interfaceNumber, collectionNumber, {report.begin(), report.end()}});
  }
  return OnOutputReport(interfaceNumber, collectionNumber, report);
}

bool SimDevice::OnOutputReport(uint16_t, uint16_t, std::span<const uint8_t>) { return true; }

}  // namespace zintor::sim
