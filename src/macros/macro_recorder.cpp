#include "macros/macro_recorder.h"

#include <chrono>

#include "macros/event_text.h"
#include "macros/macro_documents.h"
#include "macros/mouse_event_table.h"

namespace zintor::macros {
namespace {

struct ChoiceRow {
  std::string_view control;
  int captureMode;
  TimingMode timing;
  bool fixedPauseApplies;  // measured timing turns into the constant pause when chosen
};

constexpr ChoiceRow kChoices[] = {
    {"macro_btn_starredio", kCaptureRecordAppend, TimingMode::Measured, true},
    {"redio_previous_record_time", kCaptureRecordBefore, TimingMode::Measured, true},
    {"redio_previous_constant_time", kCaptureRecordBefore, TimingMode::Constant, false},
    {"redio_previous_ignore_time", kCaptureRecordBefore, TimingMode::Ignored, false},
    {"redio_later_record_time", kCaptureRecordAfter, TimingMode::Measured, true},
    {"redio_later_constant_time", kCaptureRecordAfter, TimingMode::Constant, false},
    {"redio_later_ignore_time", kCaptureRecordAfter, TimingMode::Ignored, false},
    {"macro_action_edit", kCaptureReplace, TimingMode::Ignored, false},
};

// The longest pause an event keeps; a longer measured one is stored as this.
constexpr int64_t kLongestPause = kMaxDelayMs;

}  // namespace

std::optional<RecordingChoice> RecordingChoiceFor(std::string_view controlName, bool fixedPause) {
  for (const ChoiceRow& row : kChoices) {
    if (row.control != controlName) continue;
    return RecordingChoice{row.captureMode,
                           row.fixedPauseApplies && fixedPause ? TimingMode::Constant : row.timing};
  }
  return std::nullopt;
}

std::optional<RecordVariant> VariantOfMode(int captureMode) {
  switch (captureMode) {
    case kCaptureRecordAppend: return RecordVariant::Append;
    case kCaptureRecordBefore: return RecordVariant::Before;
    case kCaptureRecordAfter: return RecordVariant::After;
    case kCaptureReplace: return RecordVariant::Replace;
    default: return std::nullopt;
  }
}

MillisecondClock SteadyMilliseconds() {
  return [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  };
}

MacroRecorder::MacroRecorder(MacroEditor& editor, MillisecondClock clock)
    : editor_(editor), clock_(std::move(clock)) {}

MacroRecorder::~MacroRecorder() { Stop(); }

void MacroRecorder::SetStopButtonArea(std::function<bool(int32_t, int32_t)> onStopButton) {
  onStopButton_ = std::move(onStopButton);
}

bool MacroRecorder::Start(CDeviceHook& hook, RecordingChoice choice, uint16_t constantPauseMs) {
  Stop();
  captureMode_ = choice.captureMode;
  timing_ = choice.timing;
  constantPause_ = constantPauseMs;
  lastTime_ = clock_();
  // A key held when the last recording stopped has no release to clear it.
  lastPressedKey_.reset();
  lastMouseRow_.reset();
  if (!hook.Install(0, choice.captureMode, this, true, true)) return false;
  hook_ = &hook;
  return true;
}

void MacroRecorder::Stop() {
  if (hook_ == nullptr) return;
  CDeviceHook* hook = hook_;
  hook_ = nullptr;
  hook->Uninstall();
}

void MacroRecorder::OnHookKey(int mode, const HookKeyEvent& event) {
  if (hook_ == nullptr) return;
  if (const auto variant = VariantOfMode(mode)) OnKey(*variant, event);
}

void MacroRecorder::OnHookMouse(int mode, const HookMouseEvent& event) {
  if (hook_ == nullptr) return;
  if (const auto variant = VariantOfMode(mode)) OnMouse(*variant, event);
}

int MacroRecorder::OnKey(RecordVariant variant, const HookKeyEvent& key) {
  const std::pair<uint8_t, bool> which{key.scanCode, key.extended};
  if (key.down) {
    if (lastPressedKey_ == which) return -1;  // auto-repeat
    lastPressedKey_ = which;
  } else if (lastPressedKey_ == which) {
    lastPressedKey_.reset();
  }
  const std::optional<MacroEvent> event = EventOfKeystroke(key.scanCode, key.extended, key.down);
  if (!event) return -1;
  return Place(variant, *event);
}

int MacroRecorder::OnMouse(RecordVariant variant, const HookMouseEvent& mouse) {
  const std::optional<int> row = MouseEventRowFor(mouse.message, mouse.xButton);
  if (!row) return -1;
  const bool leftButton = mouse.message == kMsgLeftDown || mouse.message == kMsgLeftUp;
  if (leftButton && onStopButton_ && onStopButton_(mouse.x, mouse.y)) return -1;
  if (lastMouseRow_ == row) return -1;
  lastMouseRow_ = row;
  return Place(variant, EventOfMouseRow(*row));
}

uint16_t MacroRecorder::PauseBeforeNow() {
  switch (timing_) {
    case TimingMode::Measured: {
      const int64_t now = clock_();
      const int64_t pause = now - lastTime_;
      lastTime_ = now;
      return static_cast<uint16_t>(pause < 0 ? 0 : pause >= kLongestPause ? kLongestPause : pause);
    }
    case TimingMode::Constant: return constantPause_;
    case TimingMode::Ignored: return 0;
  }
  return 0;
}

int MacroRecorder::Place(RecordVariant variant, MacroEvent event) {
  const int selected = editor_.Selected();
  if (variant == RecordVariant::Replace) {
    if (!editor_.IsRow(selected)) return -1;
    MacroEvent& row = editor_.At(selected);
    event.delayMs = row.delayMs;
    row = event;
    if (onRecorded_) onRecorded_(selected);
    return selected;
  }
  if (editor_.Size() >= kMaxRecordedEvents) return -1;
  if (variant != RecordVariant::Append && !editor_.IsRow(selected)) return -1;

  int row = editor_.Size();
  int before = row - 1;  // the row whose pause leads to the new event
  if (variant == RecordVariant::Before) {
    row = selected;
    before = selected - 1;
  } else if (variant == RecordVariant::After) {
    row = selected + 1;
    before = selected;
  }
  const uint16_t pause = PauseBeforeNow();
  event.delayMs = timing_ == TimingMode::Constant ? constantPause_ : 0;
  if (editor_.Size() == 0) event.delayMs = 0;
  editor_.InsertAt(row, event);
  if (hasRecorded_ && before >= 0) editor_.At(before).delayMs = pause;
  hasRecorded_ = true;
  editor_.Select(variant == RecordVariant::Before ? row + 1 : row);
  if (onRecorded_) onRecorded_(row);
  return row;
}

}  // namespace zintor::macros
