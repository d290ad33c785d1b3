// CreateSimDevice: the "--sim NAME[:key=value,...]" texts turned into devices.

#include <array>
#include <string_view>

#include "sim/sim_headset.h"
#include "sim/sim_keyboard.h"
#include "sim/sim_mouse.h"
#include "sim/sim_mouse_pad.h"

namespace zintor::sim {
namespace {

constexpr const char* kPadModel = "mouse-pad";
// What a pad's information block and status block are made of, and the
// options every simulated device takes.
constexpr std::array<std::string_view, 5> kPadOptions = {"firmware", "battery", "charging", "state", "fault"};

bool PadOption(const std::string& key) {
  for (std::string_view option : kPadOptions) {
    if (key == option) return true;
  }
  return false;
}

constexpr const char* kHeadsetModel = "headset";
constexpr const char* kKeyboardModel = "keyboard";
constexpr const char* kKeyboardReceiverModel = "keyboard-receiver";

}  // namespace

std::shared_ptr<SimDevice> CreateSimDevice(const SimRequest& request, const std::string& name, std::string* error) {
  auto fail = [&](const std::string& reason) -> std::shared_ptr<SimDevice> {
    if (error) *error = reason;
    return nullptr;
  };
  const bool pad = request.model == kPadModel;
  const bool headset = request.model == kHeadsetModel;
  const bool keyboard = request.model == kKeyboardModel || request.model == kKeyboardReceiverModel;
  const bool keyboardReceiver = request.model == kKeyboardReceiverModel;
  MouseModel model = MouseModel::Cable;
  if (request.model == "mouse") model = MouseModel::Cable;
  else if (request.model == "mouse-receiver") model = MouseModel::Receiver;
  else if (request.model == "second-receiver") model = MouseModel::SecondReceiver;
  else if (!pad && !keyboard && !headset) {
    return fail("unknown simulated device '" + request.model +
                "' (mouse, mouse-receiver, second-receiver, mouse-pad, keyboard, keyboard-receiver, headset)");
  }
  if (keyboard) {
    for (const auto& [key, value] : request.options) {
      if (!PadOption(key) && !(keyboardReceiver && key == "linked")) {
        return fail("unknown option '" + key + "' for " + request.model + " (firmware, battery, charging, state, fault" +
                    (keyboardReceiver ? ", linked)" : ")"));
      }
    }
  }
  if (pad || headset) {
    for (const auto& [key, value] : request.options) {
      if (!PadOption(key)) {
        return fail("unknown option '" + key + "' for " + request.model +
                    " (firmware, battery, charging, state, fault)");
      }
    }
  }

  std::string reason;
  auto config = ParseMouseConfig(
      request, keyboardReceiver || (!pad && !keyboard && !headset && model != MouseModel::Cable), &reason);
  if (!config) return fail(reason);
  if (pad || headset) {
    // Only the options both take; the rest of the information block is the model's.
    MouseConfig own = pad ? SimMousePad::PadConfig() : SimHeadset::HeadsetConfig();
    own.firmware = config->firmware;
    own.battery = config->battery;
    own.charging = config->charging;
    own.stateFile = config->stateFile;
    own.faults = config->faults;
    config = own;
  }
  std::shared_ptr<SimCommandDevice> device;
  if (pad) {
    device = std::make_shared<SimMousePad>(name, *config);
  } else if (headset) {
    device = std::make_shared<SimHeadset>(name, *config);
  } else if (keyboard) {
    device = std::make_shared<SimKeyboard>(name, keyboardReceiver, *config);
  } else {
    device = std::make_shared<SimMouse>(name, model, *config);
  }
  if (!config->stateFile.empty() && !device->AttachStateFile(config->stateFile, &reason)) return fail(reason);
  for (const FaultStep& step : config->faults) device->QueueFault(step.fault, step.delay);
  return device;
}

}  // namespace zintor::sim
