#pragma once
// "color_option_info.config": what the colour palette window remembers
// between openings, in the user's top-level folder. It holds the preset
// swatches' colours with the index of the last preset chosen, and the
// collected slots (a colour and a user data text each, "1" when the slot
// holds its colour) with the index of the slot last chosen. Colours are
// written as eight upper-case hexadecimal digits of the ARGB value.
//
// Each save rewrites one group and keeps the other, so the window never
// loses the presets by saving a slot or the reverse.

#include <json/value.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zintor::settings {

inline constexpr std::string_view kColourOptionFile = "color_option_info.config";
inline constexpr int kColourSwatchCount = 20;

// The user's document and the program's default copy.
std::string ColourOptionDocumentPath();
std::string DefaultColourOptionDocumentPath();

// "FFFF0000" for opaque red.
std::string ArgbHex(uint32_t argb);
// The colour of an ArgbHex text; nullopt for anything else.
std::optional<uint32_t> ParseArgbHex(std::string_view text);

struct CollectedSlot {
  uint32_t colour = 0;
  std::string userData;
};

// What a document holds; a member the document lacks (or holds in another
// form) is nullopt.
struct ColourOptions {
  std::array<std::optional<uint32_t>, kColourSwatchCount> presets;
  std::optional<int> presetIndex;
  std::array<std::optional<CollectedSlot>, kColourSwatchCount> collected;
  std::optional<int> collectedIndex;
};

ColourOptions ReadColourOptions(const Json::Value& document);

// The user's document; when it reads as null, the default copy is read and
// written, as read, in its place (a missing default copy leaves null).
Json::Value EnsureColourOptionDocument(const std::string& userPath, const std::string& defaultPath);

// Rewrites one group of the document at `path`, keeping the rest; a swatch
// or slot that is nullopt is left as the document had it. False when the
// document could not be written.
bool SaveColourPresets(const std::string& path, const std::array<std::optional<uint32_t>, kColourSwatchCount>& presets,
                       int presetIndex);
bool SaveCollectedColours(const std::string& path,
                          const std::array<std::optional<CollectedSlot>, kColourSwatchCount>& collected,
                          int collectedIndex);

// The profile reset forgets the palette's choices.
void DeleteColourOptionDocument(const std::string& path);

}  // namespace zintor::settings
