#include "mouse_session.h"

#include <cstdio>
#include <optional>

#include "device_session.h"

namespace zintor::ctl {

MouseSession::MouseSession(Context& context) : context_(context), logic_(*context.backend) {}

bool MouseSession::Open(const char* commandName) {
  const std::optional<MouseInterface> mouse = FindMouseCommandInterface(context_, commandName);
  return mouse && Open(commandName, *mouse);
}

bool MouseSession::Open(const char* commandName, const MouseInterface& mouse) {
  if (!logic_.AttachCommand(mouse.path, mouse.receiver)) {
    std::fprintf(stderr, "zintorctl: %s: cannot open %s\n", commandName, mouse.path.c_str());
    return false;
  }
  return true;
}

bool MouseSession::Read(const char* commandName) {
  const devices::DeviceResult result = logic_.OnConnected();
  if (!result.Ok()) {
    ReportDeviceFailure(commandName, result);
    return false;
  }
  return true;
}

int ReportDeviceFailure(const char* commandName, const devices::DeviceResult& result) {
  std::fprintf(stderr, "zintorctl: %s: %s\n", commandName, result.Describe(hid::FamilyNoun(hid::DeviceFamily::Mouse)).c_str());
  return kExitFailure;
}

}  // namespace zintor::ctl
