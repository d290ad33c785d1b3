#pragma once
// The mouse as the commands that change it reach it: its device logic
// attached to the first bound command interface and read as the page reads
// it when it connects, so that a change goes the page's way (profile data,
// the profile's document, the mouse).

#include "context.h"
#include "device_session.h"
#include "devices/mouse_device_logic.h"

namespace zintor::ctl {

class MouseSession {
 public:
  explicit MouseSession(Context& context);

  // False, with a message on standard error, when no mouse can be opened.
  bool Open(const char* commandName);
  // The mouse on the interface a search found.
  bool Open(const char* commandName, const MouseInterface& mouse);
  // Information, key tables, profile document and settings record.
  bool Read(const char* commandName);

  devices::MouseDeviceLogic& Logic() { return logic_; }

 private:
  Context& context_;
  devices::MouseDeviceLogic logic_;
};

// Prints "zintorctl: NAME: what went wrong" and returns the failure exit code.
int ReportDeviceFailure(const char* commandName, const devices::DeviceResult& result);

}  // namespace zintor::ctl
