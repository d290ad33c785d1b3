#pragma once
// The audio lighting styles: four named colour styles (red, green and blue
// levels 0 to 9 each) and the current one, kept in "AudioFile.json" in the
// user's top-level folder, made from the program's default copy. The
// document's other members are kept when it is rewritten.

#include <json/value.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zintor::settings {

inline constexpr std::string_view kAudioStylesFile = "AudioFile.json";
inline constexpr int kAudioStyleCount = 4;
inline constexpr int kMaxStyleLevel = 9;

struct AUDIO_STYLES {
  uint8_t currentStyle = 0;
  std::array<std::string, kAudioStyleCount> names;
  std::array<std::array<uint8_t, 3>, kAudioStyleCount> colours{};  // red, green, blue of each style
  friend bool operator==(const AUDIO_STYLES&, const AUDIO_STYLES&) = default;
};

std::string AudioStylesPath();
std::string DefaultAudioStylesPath();

// The record held by a document's "Device" object (a null or foreign object
// gives style 0, empty names and zero levels); integers are cut to 8 bits.
AUDIO_STYLES ReadAudioStyles(const Json::Value& device);

// The copy-data body that hands the current style to the recorder: its
// red, green and blue levels as three 32-bit values (a green of 0 is sent
// as 1), then 28 zero bytes.
std::array<uint8_t, 40> StyleMessage(const AUDIO_STYLES& styles);

// The main window's copy of the document's "Device" object and the record.
class AudioStyleStore {
 public:
  // Paths empty: the user's and the program's.
  explicit AudioStyleStore(std::string userPath = {}, std::string defaultPath = {});

  // At start: the user's document; when its "Device" is null, the default
  // copy, written unchanged in its place.
  void LoadAudioStyles();
  // The profile reset: the default copy again, written in the user's place.
  void ResetAudioStyles();
  // Keeps `styles` and puts them into the kept "Device" object.
  void StoreAudioStyles(const AUDIO_STYLES& styles);
  // Writes the kept "Device" object into the user's document. False when it could not be written.
  bool SaveAudioStyles();

  const AUDIO_STYLES& Styles() const { return styles_; }
  const Json::Value& Device() const { return device_; }

 private:
  void TakeDefaultCopy();

  std::string userPath_;
  std::string defaultPath_;
  Json::Value device_;
  AUDIO_STYLES styles_;
};

}  // namespace zintor::settings
