#pragma once
// What the main window and the audio recorder say to each other over the
// message MSG_AUDIO_RECORDER: the recorder's bus name, the commands it takes
// (wParam of a post; lParam is the command's value) and the copy-data tags.

#include <cstdint>

namespace zintor::audio {

// The recorder's own name on the session bus.
inline constexpr const char* kRecorderService = "io.zintor.PyrelDevice.AudioRecord";

enum RecorderCommand : uint32_t {
  kRecorderStart = 1,        // capture (again) after a pause
  kRecorderPause = 2,        // stop capturing; the sound server is let go
  kRecorderForgetStyle = 4,  // back to the default style
  kRecorderQuit = 5,
  kRecorderRed = 6,  // the lighting sliders' levels, lParam 0-255
  kRecorderGreen = 7,
  kRecorderBlue = 8,
};

// Copy-data tags: the recorder's level frames to the main window, and the
// style from the main window (three 32-bit levels, red, green, blue, 0-9,
// then 28 zero bytes).
inline constexpr uint32_t kLevelFrameTag = 1;
// Six 32-bit values for the first keyboard's audio input.
inline constexpr uint32_t kKeyboardLevelsTag = 2;
inline constexpr int kKeyboardLevelValues = 6;
inline constexpr uint32_t kStyleTag = 10;
inline constexpr uint32_t kStyleBytes = 40;

}  // namespace zintor::audio
