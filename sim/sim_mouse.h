#pragma once
// The tri-mode mouse on its cable, its 2.4 GHz receiver and the second
// receiver model, each with the interfaces and collections of its rows in the
// supported-interface table. Its firmware answers every command report on the
// command collection and sends notification codes on the consumer collection.

#include <memory>
#include <string>

#include "sim/mouse_config.h"
#include "sim/sim_command_device.h"
#include "sim/sim_options.h"

namespace zintor::sim {

enum class MouseModel { Cable, Receiver, SecondReceiver };

class SimMouse : public SimCommandDevice {
 public:
  SimMouse(std::string name, MouseModel model, const MouseConfig& config = {});
  SimMouse(std::string name, MouseModel model, uint16_t firmwareVersion);

  MouseModel Model() const { return model_; }
  bool IsReceiver() const { return model_ != MouseModel::Cable; }
  uint16_t CommandInterface() const override;
  uint16_t CommandCollection() const override;
  uint16_t NotificationInterface() const override;
  uint16_t NotificationCollection() const override;

  // Receiver models: whether the mouse behind the receiver answers.
  void SetLinked(bool linked);
  bool IsLinked() const;

  // The mouse's own buttons: each changes its memory and tells the host.
  void SwitchProfile(int profile);  // 0x10xx
  void SwitchStage(int stage);      // 0x11xx, in the active profile

 private:
  MouseModel model_;
};

// The simulated device that `request` names, called `name` in its paths; nothing,
// with a reason in `error`, for an unknown model or option.
std::shared_ptr<SimDevice> CreateSimDevice(const SimRequest& request, const std::string& name, std::string* error);

}  // namespace zintor::sim
