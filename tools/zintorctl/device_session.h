#pragma once
// The bound mouse as the device commands of zintorctl reach it: found by a
// discovery pass, its command channel opened and handed to a transport in
// cable or receiver mode, and the exchange rules applied around each command.

#include <functional>
#include <optional>
#include <string>

#include "context.h"
#include "hid/device_models.h"
#include "protocol/device_transport.h"

namespace zintor::ctl {

// The outcome of an exchange: a result code of the protocol, or a link check
// that found no mouse behind the receiver.
struct ExchangeResult {
  int result = protocol::kResultSuccess;
  bool linkLost = false;

  bool Ok() const { return !linkLost && result == protocol::kResultSuccess; }
  std::string Describe() const;
};

// The device commands act on the mouse or the mouse pad: the one --device
// names ("mouse", "mouse-pad"), or else the first bound, the mouse first.
bool IsDeviceName(const std::string& name);
const char* DeviceNames();

// The first bound command interface of the device: its path, whether it is a
// receiver's, and the device's family. Nothing, with a message on standard
// error, when there is none.
struct MouseInterface {
  std::string path;
  bool receiver = false;
  hid::DeviceFamily family = hid::DeviceFamily::Mouse;
};
// The mouse's or the mouse pad's.
std::optional<MouseInterface> FindCommandInterface(Context& context, const char* commandName);
// The mouse's only, for the commands that only the mouse takes.
std::optional<MouseInterface> FindMouseCommandInterface(Context& context, const char* commandName);

class DeviceSession {
 public:
  explicit DeviceSession(Context& context);
  ~DeviceSession();

  // Finds the first bound command interface of the mouse or the pad and opens
  // it; false with a message on standard error when there is none or it
  // cannot be opened.
  bool Open(const char* commandName);

  protocol::CDeviceTransport& Transport() { return transport_; }
  bool OnReceiver() const { return transport_.IsReceiverMode(); }

  // Runs `body` between CmdOpen and CmdClose; through a receiver each of the
  // three steps runs only after a successful link check, and the exchange
  // stops at the first one that fails. CmdClose is still sent after a failed body.
  ExchangeResult Exchange(const std::function<int()>& body);
  // Runs `command` alone, after a link check through a receiver.
  ExchangeResult Single(const std::function<int()>& command);

 private:
  Context& context_;
  protocol::CDeviceTransport transport_;
};

// Prints "zintorctl: NAME: what went wrong" and returns the failure exit code.
int ReportFailure(const char* commandName, const ExchangeResult& outcome);

// Hex text of bytes, separated by single spaces.
std::string HexBytes(std::span<const uint8_t> bytes);

}  // namespace zintor::ctl
