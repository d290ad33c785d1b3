#pragma once
// Recording captured input into the macro being edited: which recording a
// control starts, the three timing modes, and where each captured event
// goes (at the end, before or after the selected event, or over it).
// Auto-repeated presses and the click that ends the recording are dropped.
//
// The recorder is the capture's target: it installs the hook when a
// recording starts and removes it when the recording stops, and every way
// out of a recording goes through Stop().

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "macros/device_hook.h"
#include "macros/macro_editor.h"

namespace zintor::macros {

enum class RecordVariant { Append, Before, After, Replace };
enum class TimingMode { Measured = 1, Constant = 2, Ignored = 3 };

struct RecordingChoice {
  int captureMode;
  TimingMode timing;
};

// The recording the start button or a context-menu item starts; nullopt for
// any other control. `fixedPause` is whether "macro_check_time" is selected.
std::optional<RecordingChoice> RecordingChoiceFor(std::string_view controlName, bool fixedPause);

// The variant of a recording capture mode; nullopt for the other modes.
std::optional<RecordVariant> VariantOfMode(int captureMode);

// Milliseconds of a steady clock.
using MillisecondClock = std::function<int64_t()>;
MillisecondClock SteadyMilliseconds();

class MacroRecorder : public HookTarget {
 public:
  explicit MacroRecorder(MacroEditor& editor, MillisecondClock clock = SteadyMilliseconds());
  ~MacroRecorder() override;

  MacroRecorder(const MacroRecorder&) = delete;
  MacroRecorder& operator=(const MacroRecorder&) = delete;

  // Whether a screen position lies on the button that stops the recording.
  void SetStopButtonArea(std::function<bool(int32_t x, int32_t y)> onStopButton);

  // Starts recording with `choice` through `hook` (keyboard and mouse parts).
  // False, with nothing installed and no recording, when the hook cannot be
  // installed; the hook's Problem() says why.
  bool Start(CDeviceHook& hook, RecordingChoice choice, uint16_t constantPauseMs);
  // Removes the hook; nothing when not recording.
  void Stop();
  bool Recording() const { return hook_ != nullptr; }
  int CaptureMode() const { return captureMode_; }

  // The handlers; they return the row that changed, or -1 when the event
  // was dropped.
  int OnKey(RecordVariant variant, const HookKeyEvent& key);
  int OnMouse(RecordVariant variant, const HookMouseEvent& mouse);

  // Whether any event was ever recorded (the first one sets no pause).
  bool HasRecorded() const { return hasRecorded_; }

  void OnHookKey(int mode, const HookKeyEvent& event) override;
  void OnHookMouse(int mode, const HookMouseEvent& event) override;

  // Called after each recorded event with its row.
  void SetOnRecorded(std::function<void(int row)> onRecorded) { onRecorded_ = std::move(onRecorded); }

 private:
  int Place(RecordVariant variant, MacroEvent event);
  uint16_t PauseBeforeNow();

  MacroEditor& editor_;
  MillisecondClock clock_;
  std::function<bool(int32_t, int32_t)> onStopButton_;
  std::function<void(int)> onRecorded_;
  CDeviceHook* hook_ = nullptr;
  int captureMode_ = 0;
  TimingMode timing_ = TimingMode::Measured;
  uint16_t constantPause_ = kDefaultInsertPauseMs;
  int64_t lastTime_ = 0;
  bool hasRecorded_ = false;
  std::optional<std::pair<uint8_t, bool>> lastPressedKey_;
  std::optional<int> lastMouseRow_;
};

}  // namespace zintor::macros
