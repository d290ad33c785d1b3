#pragma once
// The tri-mode mouse on its cable, its 2.4 GHz receiver and the second
// receiver model, each with the interfaces and collections of its rows in the
// supported-interface table.

#include <atomic>
#include <memory>
#include <string>

#include "sim/sim_device.h"
#include "sim/sim_options.h"

namespace zintor::sim {

enum class MouseModel { Cable, Receiver, SecondReceiver };

class SimMouse : public SimDevice {
 public:
  SimMouse(std::string name, MouseModel model, uint16_t firmwareVersion);

  MouseModel Model() const { return model_; }
  uint16_t CommandInterface() const;
  uint16_t CommandCollection() const;
  uint16_t NotificationInterface() const;
  uint16_t NotificationCollection() const;

  // Sends a notification code on the consumer collection.
  void Notify(uint16_t code);

  // Echoes every command report back as its reply (for transport tests).
  void SetEcho(bool echo) { echo_ = echo; }

 protected:
  bool OnOutputReport(uint16_t interfaceNumber, uint16_t collectionNumber, std::span<const uint8_t> report) override;

 private:
  MouseModel model_;
  std::atomic<bool> echo_{false};
};

// The simulated device that `spec` names, called `name` in its paths; nothing,
// with a reason in `error`, for an unknown model or option.
std::shared_ptr<SimDevice> CreateSimDevice(const SimSpec& spec, const std::string& name, std::string* error);

}  // namespace zintor::sim
