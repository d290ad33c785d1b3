#include "macros/capture/x11_device_hook.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "keys/linux_key_codes.h"
#include "macros/mouse_event_table.h"

// Last: Xlib defines macros (None, Bool, Status) that clash with our names.
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

namespace zintor::macros {
namespace {

// X key codes are evdev codes moved up by 8.
constexpr int kEvdevOffset = 8;
constexpr int kGrabAttempts = 10;
constexpr auto kGrabRetryPause = std::chrono::milliseconds(20);

struct ButtonMessages {
  int xButton;  // the X server's button number
  uint32_t down;
  uint32_t up;
  uint16_t extraButton;  // which X button of the mouse messages, for back and forward
};

constexpr ButtonMessages kButtons[] = {
    {1, kMsgLeftDown, kMsgLeftUp, 0},
    {2, kMsgMiddleDown, kMsgMiddleUp, 0},
    {3, kMsgRightDown, kMsgRightUp, 0},
    {8, kMsgXDown, kMsgXUp, kXButtonBack},
    {9, kMsgXDown, kMsgXUp, kXButtonForward},
};

class X11DeviceHook final : public CDeviceHook {
 public:
  explicit X11DeviceHook(std::string display) : displayName_(std::move(display)) {}
  ~X11DeviceHook() override {
    Uninstall();
    if (display_ != nullptr) XCloseDisplay(display_);
  }

  bool Install(intptr_t value, int mode, HookTarget* target, bool keyboard, bool library) override {
    problem_.clear();
    if (keyboardInstalled_) ReleaseKeyboard();
    if (!Connect()) return false;
    if (keyboard) {
      const int status = GrabKeyboard();
      if (status != GrabSuccess) {
        problem_ = "Recording cannot start: another program holds the keyboard (X11 grab status " +
                   std::to_string(status) + ").";
        Select();
        return false;
      }
      keyboardInstalled_ = true;
    }
    mouseInstalled_ = library;
    value_ = value;
    mode_ = mode;
    target_ = target;
    Select();
    return true;
  }

  bool Uninstall() override {
    const bool hadKeyboard = keyboardInstalled_;
    if (keyboardInstalled_) ReleaseKeyboard();
    mouseInstalled_ = false;
    if (display_ != nullptr) Select();
    return hadKeyboard;
  }

  bool KeyboardInstalled() const override { return keyboardInstalled_; }
  bool MouseInstalled() const override { return mouseInstalled_; }
  int Mode() const override { return mode_; }
  intptr_t Value() const override { return value_; }
  const std::string& Problem() const override { return problem_; }

  int EventSource() const override { return display_ != nullptr ? ConnectionNumber(display_) : -1; }

  void Dispatch() override {
    if (display_ == nullptr) return;
    while (display_ != nullptr && XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      XGenericEventCookie* cookie = &event.xcookie;
      if (cookie->type != GenericEvent || cookie->extension != xiOpcode_ || !XGetEventData(display_, cookie)) {
        continue;  // the grab's own key events, among others
      }
      Deliver(cookie->evtype, static_cast<const XIRawEvent*>(cookie->data));
      XFreeEventData(display_, cookie);
    }
  }

 private:
  bool Connect() {
    if (display_ != nullptr) return true;
    const char* name = displayName_.empty() ? nullptr : displayName_.c_str();
    display_ = XOpenDisplay(name);
    if (display_ == nullptr) {
      const char* wayland = std::getenv("WAYLAND_DISPLAY");
      problem_ = "Recording is not available in this session: it needs an X11 display";
      problem_ += wayland != nullptr && *wayland != '\0' ? " (in a Wayland session, through XWayland)" : "";
      problem_ += ", and none could be opened.";
      return false;
    }
    int event = 0;
    int error = 0;
    int major = 2;
    int minor = 2;
    if (!XQueryExtension(display_, "XInputExtension", &xiOpcode_, &event, &error) ||
        XIQueryVersion(display_, &major, &minor) != Success || major < 2) {
      problem_ = "Recording is not available in this session: the X server lacks the XInput2 extension.";
      XCloseDisplay(display_);
      display_ = nullptr;
      return false;
    }
    root_ = DefaultRootWindow(display_);
    return true;
  }

  // A menu of our own window that just closed may still hold the keyboard
  // for a moment: a grab held elsewhere is asked for again a few times.
  int GrabKeyboard() {
    int status = GrabSuccess;
    for (int attempt = 0; attempt < kGrabAttempts; ++attempt) {
      if (attempt > 0) std::this_thread::sleep_for(kGrabRetryPause);
      status = XGrabKeyboard(display_, root_, False, GrabModeAsync, GrabModeAsync, CurrentTime);
      if (status != AlreadyGrabbed && status != GrabFrozen) break;
    }
    return status;
  }

  void ReleaseKeyboard() {
    keyboardInstalled_ = false;
    if (display_ == nullptr) return;
    XUngrabKeyboard(display_, CurrentTime);
    XSync(display_, False);
  }

  // Selects the raw events of the installed parts (none once both are gone).
  void Select() {
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    if (keyboardInstalled_) {
      XISetMask(bits, XI_RawKeyPress);
      XISetMask(bits, XI_RawKeyRelease);
    }
    if (mouseInstalled_) {
      XISetMask(bits, XI_RawButtonPress);
      XISetMask(bits, XI_RawButtonRelease);
    }
    // From every device: under the keyboard grab the master keyboard sends no
    // raw events, its slaves do. Dispatch keeps the slaves' events only, so
    // each press arrives once.
    XIEventMask mask{XIAllDevices, sizeof bits, bits};
    XISelectEvents(display_, root_, &mask, 1);
    XSync(display_, False);
  }

  void Deliver(int type, const XIRawEvent* raw) {
    if (target_ == nullptr || raw->deviceid != raw->sourceid) return;
    if ((type == XI_RawKeyPress || type == XI_RawKeyRelease) && keyboardInstalled_) {
      HookKeyEvent key;
      key.linuxCode = static_cast<uint16_t>(raw->detail - kEvdevOffset);
      if (const auto scan = keys::ScanCodeForLinuxKey(key.linuxCode)) {
        key.scanCode = scan->scanCode;
        key.extended = scan->extended;
      }
      key.down = type == XI_RawKeyPress;
      target_->OnHookKey(mode_, key);
    } else if ((type == XI_RawButtonPress || type == XI_RawButtonRelease) && mouseInstalled_) {
      for (const ButtonMessages& button : kButtons) {
        if (button.xButton != raw->detail) continue;
        HookMouseEvent mouse;
        mouse.message = type == XI_RawButtonPress ? button.down : button.up;
        mouse.xButton = button.extraButton;
        PointerPosition(mouse);
        target_->OnHookMouse(mode_, mouse);
      }
    }
  }

  void PointerPosition(HookMouseEvent& mouse) {
    Window rootReturn = 0;
    Window child = 0;
    int x = 0;
    int y = 0;
    int winX = 0;
    int winY = 0;
    unsigned int buttons = 0;
    if (XQueryPointer(display_, root_, &rootReturn, &child, &x, &y, &winX, &winY, &buttons)) {
      mouse.x = x;
      mouse.y = y;
    }
  }

  std::string displayName_;
  Display* display_ = nullptr;
  Window root_ = 0;
  int xiOpcode_ = 0;
  bool keyboardInstalled_ = false;
  bool mouseInstalled_ = false;
  HookTarget* target_ = nullptr;
  int mode_ = 0;
  intptr_t value_ = 0;
  std::string problem_;
};

}  // namespace

std::unique_ptr<CDeviceHook> MakeX11DeviceHook(std::string_view display) {
  return std::make_unique<X11DeviceHook>(std::string(display));
}

}  // namespace zintor::macros
