#include "settings/colour_option_document.h"

#include <cstdio>
#include <filesystem>

#include "platform/folders.h"
#include "profiles/document_paths.h"
#include "profiles/json_access.h"
#include "profiles/json_document.h"

namespace zintor::settings {
namespace {

constexpr const char* kRootKey = "coloroptioninfo";
constexpr const char* kPresetsKey = "palletDialogcoloroption";
constexpr const char* kPresetIndexKey = "palletDialogcoloroption_selectitem";
constexpr const char* kCollectedKey = "palletDialogcollectcoloroption";
constexpr const char* kCollectedIndexKey = "palletDialogcollectcoloroption_selectitem";
constexpr const char* kColourKey = "color";
constexpr const char* kUserDataKey = "UserData";

using profiles::Peek;
using profiles::PeekAt;

std::optional<uint32_t> ColourOf(const Json::Value& element) {
  const Json::Value& colour = Peek(element, kColourKey);
  return colour.isString() ? ParseArgbHex(colour.asString()) : std::nullopt;
}

// The document's group object, made an object when it is anything else.
Json::Value& GroupOf(Json::Value& document) {
  return profiles::AsObject(profiles::Member(profiles::AsObject(document), kRootKey, Json::objectValue));
}

}  // namespace

std::string ColourOptionDocumentPath() { return platform::ProductFolder() + std::string(kColourOptionFile); }

std::string DefaultColourOptionDocumentPath() {
  return profiles::DefaultDataFolderPath() + std::string(kColourOptionFile);
}

std::string ArgbHex(uint32_t argb) {
  char text[9];
  std::snprintf(text, sizeof text, "%08X", argb);
  return text;
}

std::optional<uint32_t> ParseArgbHex(std::string_view text) {
  if (text.empty() || text.size() > 8) return std::nullopt;
  uint32_t value = 0;
  for (const char c : text) {
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else return std::nullopt;
    value = value * 16 + static_cast<uint32_t>(digit);
  }
  return value;
}

ColourOptions ReadColourOptions(const Json::Value& document) {
  ColourOptions options;
  const Json::Value& group = Peek(document, kRootKey);
  const Json::Value& presets = Peek(group, kPresetsKey);
  const Json::Value& collected = Peek(group, kCollectedKey);
  for (int i = 0; i < kColourSwatchCount; ++i) {
    options.presets[size_t(i)] = ColourOf(PeekAt(presets, i));
    const Json::Value& slot = PeekAt(collected, i);
    if (const auto colour = ColourOf(slot)) {
      options.collected[size_t(i)] = CollectedSlot{*colour, profiles::TextOf(Peek(slot, kUserDataKey))};
    }
  }
  if (const auto index = profiles::Int32Of(Peek(group, kPresetIndexKey))) options.presetIndex = *index;
  if (const auto index = profiles::Int32Of(Peek(group, kCollectedIndexKey))) options.collectedIndex = *index;
  return options;
}

Json::Value EnsureColourOptionDocument(const std::string& userPath, const std::string& defaultPath) {
  Json::Value document = profiles::LoadJsonDocument(userPath);
  if (!document.isNull()) return document;
  document = profiles::LoadJsonDocument(defaultPath, profiles::DocumentKind::Settings, profiles::Links::Follow);
  profiles::WriteJsonDocument(userPath, document);
  return document;
}

bool SaveColourPresets(const std::string& path, const std::array<std::optional<uint32_t>, kColourSwatchCount>& presets,
                       int presetIndex) {
  std::optional<Json::Value> document = profiles::LoadDocumentForUpdate(path);
  if (!document) return false;
  Json::Value& group = GroupOf(*document);
  for (int i = 0; i < kColourSwatchCount; ++i) {
    if (!presets[size_t(i)]) continue;
    Json::Value* element = profiles::Element(profiles::Member(group, kPresetsKey, Json::arrayValue), i,
                                             Json::objectValue);
    if (element == nullptr) continue;
    profiles::AsObject(*element)[kColourKey] = ArgbHex(*presets[size_t(i)]);
  }
  group[kPresetIndexKey] = presetIndex;
  return profiles::WriteJsonDocument(path, *document);
}

bool SaveCollectedColours(const std::string& path,
                          const std::array<std::optional<CollectedSlot>, kColourSwatchCount>& collected,
                          int collectedIndex) {
  std::optional<Json::Value> document = profiles::LoadDocumentForUpdate(path);
  if (!document) return false;
  Json::Value& group = GroupOf(*document);
  for (int i = 0; i < kColourSwatchCount; ++i) {
    if (!collected[size_t(i)]) continue;
    Json::Value* element = profiles::Element(profiles::Member(group, kCollectedKey, Json::arrayValue), i,
                                             Json::objectValue);
    if (element == nullptr) continue;
    Json::Value& object = profiles::AsObject(*element);
    object[kColourKey] = ArgbHex(collected[size_t(i)]->colour);
    object[kUserDataKey] = collected[size_t(i)]->userData;
  }
  group[kCollectedIndexKey] = collectedIndex;
  return profiles::WriteJsonDocument(path, *document);
}

void DeleteColourOptionDocument(const std::string& path) {
  std::error_code error;
  std::filesystem::remove(path, error);
}

}  // namespace zintor::settings
