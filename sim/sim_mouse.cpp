#include "sim/sim_mouse.h"

#include "hid/device_ids.h"
#include "sim/descriptors.h"

namespace zintor::sim {
namespace {

uint16_t ProductIdOf(MouseModel model) {
  switch (model) {
    case MouseModel::Cable: return hid::kMouseProductId;
    case MouseModel::Receiver: return hid::kMouseReceiverProductId;
    case MouseModel::SecondReceiver: return hid::kSecondReceiverProductId;
  }
  return 0;
}

}  // namespace

SimMouse::SimMouse(std::string name, MouseModel model, uint16_t firmwareVersion)
    : SimDevice(std::move(name), hid::HidAttributes{hid::kVendorOpenSource, ProductIdOf(model), firmwareVersion}),
      model_(model) {
  if (model == MouseModel::SecondReceiver) {
    AddInterface(0, CombinedReceiverDescriptor());
  } else {
    AddInterface(0, InputInterfaceDescriptor());
    AddInterface(1, CommandInterfaceDescriptor());
  }
}

uint16_t SimMouse::CommandInterface() const { return model_ == MouseModel::SecondReceiver ? 0 : 1; }
uint16_t SimMouse::CommandCollection() const { return model_ == MouseModel::SecondReceiver ? 5 : 2; }
uint16_t SimMouse::NotificationInterface() const { return 0; }
uint16_t SimMouse::NotificationCollection() const { return model_ == MouseModel::SecondReceiver ? 4 : 3; }

void SimMouse::Notify(uint16_t code) {
  SendInput(NotificationInterface(), NotificationCollection(),
            {kConsumerReportId, static_cast<uint8_t>(code & 0xFF), static_cast<uint8_t>(code >> 8)});
}

bool SimMouse::OnOutputReport(uint16_t interfaceNumber, uint16_t collectionNumber, std::span<const uint8_t> report) {
  if (echo_ && interfaceNumber == CommandInterface() && collectionNumber == CommandCollection()) {
    SendInput(interfaceNumber, collectionNumber, {report.begin(), report.end()});
  }
  return true;
}

std::shared_ptr<SimDevice> CreateSimDevice(const SimSpec& spec, const std::string& name, std::string* error) {
  auto fail = [&](const std::string& reason) -> std::shared_ptr<SimDevice> {
    if (error) *error = reason;
    return nullptr;
  };
  MouseModel model;
  if (spec.model == "mouse") model = MouseModel::Cable;
  else if (spec.model == "mouse-receiver") model = MouseModel::Receiver;
  else if (spec.model == "second-receiver") model = MouseModel::SecondReceiver;
  else return fail("unknown simulated device '" + spec.model + "' (mouse, mouse-receiver, second-receiver)");

  for (const auto& [key, value] : spec.options) {
    if (key != "firmware") return fail("unknown option '" + key + "' for " + spec.model);
  }
  const auto firmware = NumberOption(spec, "firmware", 0x0103, 0xFFFF);
  if (!firmware) return fail("firmware must be a number from 0 to 0xFFFF");
  return std::make_shared<SimMouse>(name, model, static_cast<uint16_t>(*firmware));
}

}  // namespace zintor::sim
