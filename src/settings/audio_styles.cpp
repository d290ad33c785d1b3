#include "settings/audio_styles.h"

#include <cstring>

#include "platform/folders.h"
#include "profiles/document_paths.h"
#include "profiles/json_access.h"
#include "profiles/json_document.h"

namespace zintor::settings {
namespace {

constexpr const char* kDeviceKey = "Device";
constexpr const char* kInfoKey = "AudioLightInfo";
constexpr const char* kCurrentKey = "nAudioStyle";
// "nStyleName1" .. "nStyleName4".
std::string NameKey(int style) { return "nStyleName" + std::to_string(style + 1); }
// "nStyleR0", "nStyleG0", "nStyleB0", ... "nStyleB3".
std::string LevelKey(int style, int component) { return std::string("nStyle") + "RGB"[component] + std::to_string(style); }

}  // namespace

std::string AudioStylesPath() { return platform::ProductFolder() + std::string(kAudioStylesFile); }
std::string DefaultAudioStylesPath() { return profiles::DefaultDataFolderPath() + std::string(kAudioStylesFile); }

AUDIO_STYLES ReadAudioStyles(const Json::Value& device) {
  AUDIO_STYLES styles;
  const Json::Value& info = profiles::Peek(device, kInfoKey);
  if (!info.isObject()) return styles;
  styles.currentStyle = profiles::ByteOf(profiles::Peek(info, kCurrentKey));
  for (int s = 0; s < kAudioStyleCount; ++s) {
    styles.names[size_t(s)] = profiles::TextOf(profiles::Peek(info, NameKey(s).c_str()));
    for (int c = 0; c < 3; ++c) styles.colours[size_t(s)][size_t(c)] = profiles::ByteOf(profiles::Peek(info, LevelKey(s, c).c_str()));
  }
  return styles;
}

std::array<uint8_t, 40> StyleMessage(const AUDIO_STYLES& styles) {
  std::array<uint8_t, 40> body{};
  if (styles.currentStyle >= kAudioStyleCount) return body;
  const auto& colour = styles.colours[styles.currentStyle];
  const int32_t values[3] = {colour[0], colour[1] == 0 ? 1 : colour[1], colour[2]};
  std::memcpy(body.data(), values, sizeof values);
  return body;
}

AudioStyleStore::AudioStyleStore(std::string userPath, std::string defaultPath)
    : userPath_(userPath.empty() ? AudioStylesPath() : std::move(userPath)),
      defaultPath_(defaultPath.empty() ? DefaultAudioStylesPath() : std::move(defaultPath)) {}

void AudioStyleStore::TakeDefaultCopy() {
  const Json::Value document =
      profiles::LoadJsonDocument(defaultPath_, profiles::DocumentKind::Settings, profiles::Links::Follow);
  if (!document.isNull()) profiles::WriteJsonDocument(userPath_, document);
  device_ = profiles::Peek(document, kDeviceKey);
}

void AudioStyleStore::LoadAudioStyles() {
  device_ = profiles::Peek(profiles::LoadJsonDocument(userPath_), kDeviceKey);
  if (device_.isNull()) TakeDefaultCopy();
  styles_ = ReadAudioStyles(device_);
}

void AudioStyleStore::ResetAudioStyles() {
  TakeDefaultCopy();
  styles_ = ReadAudioStyles(device_);
}

void AudioStyleStore::StoreAudioStyles(const AUDIO_STYLES& styles) {
  styles_ = styles;
  Json::Value info(Json::objectValue);
  info[kCurrentKey] = styles.currentStyle;
  for (int s = 0; s < kAudioStyleCount; ++s) {
    info[NameKey(s)] = styles.names[size_t(s)];
    for (int c = 0; c < 3; ++c) info[LevelKey(s, c)] = styles.colours[size_t(s)][size_t(c)];
  }
  profiles::AsObject(device_)[kInfoKey] = info;
}

bool AudioStyleStore::SaveAudioStyles() {
  std::optional<Json::Value> document = profiles::LoadDocumentForUpdate(userPath_);
  if (!document) return false;
  profiles::AsObject(*document)[kDeviceKey] = device_;
  return profiles::WriteJsonDocument(userPath_, *document);
}

}  // namespace zintor::settings
