// Recording from a real X server: the tests start their own Xvfb and type
// and click into it with XTest, as another program's user would.

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "macros/capture/x11_device_hook.h"
#include "macros/macro_recorder.h"
#include "macros/mouse_event_table.h"
#include "tests/support/xvfb_server.h"

// Last: Xlib's macros clash with our names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace zintor::macros {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kEvdevOffset = 8;
constexpr auto kEventLimit = std::chrono::seconds(5);

// One Xvfb for the whole program.
testing::XvfbServer& Server() {
  static testing::XvfbServer server;
  return server;
}

MacroEvent Key(uint8_t usage, bool down) { return {kEventKey, down, usage, 0}; }
MacroEvent Button(uint8_t bit, bool down) { return {kEventMouseButton, down, bit, 0}; }

// Delivers the capture's events until `done` holds or the limit passes.
bool PumpUntil(CDeviceHook& hook, const std::function<bool()>& done, Clock::duration limit = kEventLimit) {
  const auto deadline = Clock::now() + limit;
  while (!done()) {
    if (Clock::now() >= deadline) return false;
    pollfd wait{hook.EventSource(), POLLIN, 0};
    poll(&wait, 1, 20);
    hook.Dispatch();
  }
  return true;
}

// Delivers the capture's events for `time`.
void PumpFor(CDeviceHook& hook, Clock::duration time) {
  PumpUntil(hook, [] { return false; }, time);
}

// A client of its own: the user's hands (XTest) and another program's window.
class OtherClient {
 public:
  explicit OtherClient(const std::string& display) : display_(XOpenDisplay(display.c_str())) {}
  ~OtherClient() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  bool Ok() const { return display_ != nullptr; }
  ::Display* Get() const { return display_; }

  void KeyEvent(unsigned evdevCode, bool down) {
    XTestFakeKeyEvent(display_, evdevCode + kEvdevOffset, down ? True : False, CurrentTime);
    XSync(display_, False);
  }
  void Tap(unsigned evdevCode) {
    KeyEvent(evdevCode, true);
    KeyEvent(evdevCode, false);
  }
  void ClickAt(unsigned button, int x, int y) {
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display_, button, True, CurrentTime);
    XTestFakeButtonEvent(display_, button, False, CurrentTime);
    XSync(display_, False);
  }

  // A window with the input focus that wants key presses.
  void OpenFocusedWindow() {
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 100, 100, 0, 0, 0);
    XSelectInput(display_, window_, KeyPressMask | KeyReleaseMask | ExposureMask);
    XMapWindow(display_, window_);
    XSync(display_, False);
    XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
    XSync(display_, False);
  }
  // How many key presses the window has received by now.
  int KeyPressesReceived() {
    XSync(display_, False);
    int presses = 0;
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type == KeyPress) ++presses;
    }
    return presses;
  }

  bool CapsLocked() {
    XkbStateRec state{};
    XkbGetState(display_, XkbUseCoreKbd, &state);
    return (state.locked_mods & LockMask) != 0;
  }

  // Whether another client could take the keyboard now.
  bool KeyboardFree() {
    const int status =
        XGrabKeyboard(display_, DefaultRootWindow(display_), False, GrabModeAsync, GrabModeAsync, CurrentTime);
    if (status == GrabSuccess) XUngrabKeyboard(display_, CurrentTime);
    XSync(display_, False);
    return status == GrabSuccess;
  }

 private:
  ::Display* display_;
  Window window_ = 0;
};

class X11CaptureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Server().Ok()) << Server().Problem();
    ASSERT_TRUE(user.Ok()) << "cannot open " << Server().Display();
    hook = MakeX11DeviceHook(Server().Display());
    recorder = std::make_unique<MacroRecorder>(editor);
  }
  void TearDown() override {
    recorder.reset();
    hook.reset();
  }

  bool StartRecording(TimingMode timing = TimingMode::Ignored) {
    const bool started = recorder->Start(*hook, {kCaptureRecordAppend, timing}, 0);
    EXPECT_TRUE(started) << hook->Problem();
    return started;
  }
  bool Recorded(int count) {
    return PumpUntil(*hook, [&] { return editor.Size() >= count; });
  }

  OtherClient user{Server().Display()};
  MacroEditor editor;
  std::unique_ptr<CDeviceHook> hook;
  std::unique_ptr<MacroRecorder> recorder;
};

TEST_F(X11CaptureTest, AKeyHeldForASecondIsOnePressAndOneReleaseWithTheMeasuredPause) {
  ASSERT_TRUE(StartRecording(TimingMode::Measured));
  user.KeyEvent(KEY_A, true);
  ASSERT_TRUE(Recorded(1));
  PumpFor(*hook, std::chrono::seconds(1));  // held: the server repeats the key meanwhile
  user.KeyEvent(KEY_A, false);
  ASSERT_TRUE(Recorded(2));
  user.Tap(KEY_B);
  ASSERT_TRUE(Recorded(4));
  PumpFor(*hook, std::chrono::milliseconds(100));
  ASSERT_EQ(editor.Size(), 4);
  EXPECT_EQ(editor.Events()[0].isDown, true);
  EXPECT_EQ(editor.Events()[0].button, 0x04);
  EXPECT_EQ(editor.Events()[1], (MacroEvent{kEventKey, false, 0x04, editor.Events()[1].delayMs}));
  EXPECT_EQ(editor.Events()[2].button, 0x05);
  // The pause after the press is the time the key was held.
  EXPECT_GE(editor.Events()[0].delayMs, 1000);
  EXPECT_LT(editor.Events()[0].delayMs, 4000);
  EXPECT_LT(editor.Events()[1].delayMs, 1000);
}

TEST_F(X11CaptureTest, MouseButtonsAreRecordedButNotTheClickOnTheStopButton) {
  recorder->SetStopButtonArea([](int32_t x, int32_t y) { return x >= 200 && x < 260 && y >= 100 && y < 130; });
  ASSERT_TRUE(StartRecording());
  // Each click is handled before the pointer moves on, as a hand allows.
  const auto click = [&](unsigned button, int x, int y, int recorded) {
    user.ClickAt(button, x, y);
    if (recorded > editor.Size()) {
      ASSERT_TRUE(Recorded(recorded)) << "button " << button;
    } else {
      PumpFor(*hook, std::chrono::milliseconds(200));
    }
  };
  click(3, 20, 20, 2);
  click(8, 20, 20, 4);
  click(9, 20, 20, 6);
  click(2, 20, 20, 8);
  click(1, 210, 110, 8);  // on the stop button
  click(4, 20, 20, 8);    // the wheel
  click(1, 20, 20, 10);
  PumpFor(*hook, std::chrono::milliseconds(100));
  EXPECT_EQ(editor.Events(), (std::vector<MacroEvent>{Button(0x02, true), Button(0x02, false), Button(0x08, true),
                                                      Button(0x08, false), Button(0x10, true), Button(0x10, false),
                                                      Button(0x04, true), Button(0x04, false), Button(0x01, true),
                                                      Button(0x01, false)}));
}

TEST_F(X11CaptureTest, KeystrokesReachNoOtherWindowButCapsLockStillToggles) {
  user.OpenFocusedWindow();
  user.Tap(KEY_C);
  ASSERT_EQ(user.KeyPressesReceived(), 1) << "the window does not get keys even without a capture";
  const bool capsBefore = user.CapsLocked();

  ASSERT_TRUE(StartRecording());
  EXPECT_FALSE(user.KeyboardFree());
  user.Tap(KEY_A);
  user.Tap(KEY_CAPSLOCK);
  ASSERT_TRUE(Recorded(4));
  EXPECT_EQ(editor.Events()[2], Key(0x39, true));
  EXPECT_EQ(user.KeyPressesReceived(), 0);
  EXPECT_NE(user.CapsLocked(), capsBefore) << "Caps Lock did not toggle during the capture";

  recorder->Stop();
  EXPECT_TRUE(user.KeyboardFree());
  user.Tap(KEY_C);
  EXPECT_EQ(user.KeyPressesReceived(), 1);
  user.Tap(KEY_CAPSLOCK);  // as it was
}

TEST_F(X11CaptureTest, EveryWayOfEndingReleasesTheKeyboard) {
  // The stop button.
  ASSERT_TRUE(StartRecording());
  EXPECT_TRUE(hook->KeyboardInstalled());
  recorder->Stop();
  EXPECT_FALSE(hook->KeyboardInstalled());
  EXPECT_TRUE(user.KeyboardFree());

  // The page going away with its recorder.
  ASSERT_TRUE(StartRecording());
  recorder.reset();
  EXPECT_TRUE(user.KeyboardFree());

  // The capture going away while installed.
  recorder = std::make_unique<MacroRecorder>(editor);
  ASSERT_TRUE(StartRecording());
  recorder.reset();
  ASSERT_TRUE(hook->Install(0, kCaptureSingleKey, nullptr, true, false));
  hook.reset();
  EXPECT_TRUE(user.KeyboardFree());

  // A start that fails because another program holds the keyboard takes
  // nothing, and leaves nothing of an earlier capture behind.
  hook = MakeX11DeviceHook(Server().Display());
  recorder = std::make_unique<MacroRecorder>(editor);
  ASSERT_TRUE(hook->Install(0, kCaptureSingleKey, nullptr, true, true));
  OtherClient holder(Server().Display());
  hook->Uninstall();
  ASSERT_EQ(XGrabKeyboard(holder.Get(), DefaultRootWindow(holder.Get()), False, GrabModeAsync, GrabModeAsync,
                          CurrentTime),
            GrabSuccess);
  XSync(holder.Get(), False);
  EXPECT_FALSE(recorder->Start(*hook, {kCaptureRecordAppend, TimingMode::Ignored}, 0));
  EXPECT_NE(hook->Problem().find("holds the keyboard"), std::string::npos) << hook->Problem();
  EXPECT_FALSE(hook->KeyboardInstalled());
  EXPECT_FALSE(hook->MouseInstalled());
  EXPECT_FALSE(recorder->Recording());
  XUngrabKeyboard(holder.Get(), CurrentTime);
  XSync(holder.Get(), False);
  EXPECT_TRUE(user.KeyboardFree());
}

TEST_F(X11CaptureTest, AProgramEndedByASignalHoldsNoGrab) {
  for (const int signal : {SIGTERM, SIGKILL}) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
      auto capture = MakeX11DeviceHook(Server().Display());
      const char started = capture->Install(0, kCaptureRecordAppend, nullptr, true, true) ? 'y' : 'n';
      if (write(ready[1], &started, 1) != 1) _exit(1);
      for (;;) pause();
    }
    close(ready[1]);
    char started = 0;
    ASSERT_EQ(read(ready[0], &started, 1), 1);
    close(ready[0]);
    ASSERT_EQ(started, 'y');
    EXPECT_FALSE(user.KeyboardFree());
    kill(child, signal);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(PumpUntil(*hook, [&] { return user.KeyboardFree(); })) << "signal " << signal;
  }
}

TEST(X11CaptureUnavailable, SaysSoAndTakesNothing) {
  auto hook = MakeX11DeviceHook(":65000");
  setenv("WAYLAND_DISPLAY", "wayland-0", 1);
  EXPECT_FALSE(hook->Install(0, kCaptureRecordAppend, nullptr, true, true));
  unsetenv("WAYLAND_DISPLAY");
  EXPECT_NE(hook->Problem().find("Recording is not available in this session"), std::string::npos);
  EXPECT_NE(hook->Problem().find("Wayland"), std::string::npos);
  EXPECT_FALSE(hook->KeyboardInstalled());
  EXPECT_FALSE(hook->MouseInstalled());
  EXPECT_EQ(hook->EventSource(), -1);
  hook->Dispatch();
  EXPECT_FALSE(hook->Uninstall());
}

}  // namespace
}  // namespace zintor::macros
