#pragma once
// A capture that tests drive by hand: it records what was installed and
// delivers the events a test hands it, as the X11 capture would.

#include <string>

#include "macros/device_hook.h"

namespace zintor::macros::testing {

class FakeHook : public CDeviceHook {
 public:
  bool Install(intptr_t value, int mode, HookTarget* target, bool keyboard, bool library) override {
    ++installs;
    keyboard_ = false;
    if (refuse) {
      problem_ = "refused";
      return false;
    }
    value_ = value;
    mode_ = mode;
    target_ = target;
    keyboard_ = keyboard;
    mouse_ = library;
    return true;
  }
  bool Uninstall() override {
    ++uninstalls;
    const bool had = keyboard_;
    keyboard_ = mouse_ = false;
    return had;
  }
  bool KeyboardInstalled() const override { return keyboard_; }
  bool MouseInstalled() const override { return mouse_; }
  int Mode() const override { return mode_; }
  intptr_t Value() const override { return value_; }
  const std::string& Problem() const override { return problem_; }
  int EventSource() const override { return -1; }
  void Dispatch() override {}

  void Key(uint8_t scanCode, bool down, bool extended = false) {
    if (keyboard_ && target_ != nullptr) target_->OnHookKey(mode_, {0, scanCode, extended, down});
  }
  void Mouse(uint32_t message, int32_t x = 0, int32_t y = 0, uint16_t xButton = 0) {
    if (mouse_ && target_ != nullptr) target_->OnHookMouse(mode_, {message, xButton, x, y});
  }

  bool refuse = false;
  int installs = 0;
  int uninstalls = 0;
  int destroyed = 0;  // for wrappers that hand their calls here

 private:
  bool keyboard_ = false;
  bool mouse_ = false;
  intptr_t value_ = 0;
  int mode_ = 0;
  HookTarget* target_ = nullptr;
  std::string problem_;
};

// The panel owns its capture; this one hands everything to a capture the
// test keeps, so that what happened stays visible after the panel is gone.
class ForwardingHook : public CDeviceHook {
 public:
  explicit ForwardingHook(FakeHook& real) : real_(real) {}
  ~ForwardingHook() override { ++real_.destroyed; }
  bool Install(intptr_t value, int mode, HookTarget* target, bool keyboard, bool library) override {
    return real_.Install(value, mode, target, keyboard, library);
  }
  bool Uninstall() override { return real_.Uninstall(); }
  bool KeyboardInstalled() const override { return real_.KeyboardInstalled(); }
  bool MouseInstalled() const override { return real_.MouseInstalled(); }
  int Mode() const override { return real_.Mode(); }
  intptr_t Value() const override { return real_.Value(); }
  const std::string& Problem() const override { return real_.Problem(); }
  int EventSource() const override { return -1; }
  void Dispatch() override {}

 private:
  FakeHook& real_;
};

}  // namespace zintor::macros::testing
