#include "profiles/profile_names.h"

#include <cstdint>
#include <optional>

namespace zintor::profiles {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes the sequence at `pos`; nullopt (and `pos` moved by one byte) when
// it is not valid UTF-8.
std::optional<char32_t> DecodeAt(std::string_view text, size_t& pos) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(pos);
  size_t length = 0;
  char32_t code = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07, minimum = 0x10000;
  } else {
    ++pos;
    return std::nullopt;
  }
  if (pos + length > text.size()) {
    ++pos;
    return std::nullopt;
  }
  for (size_t i = 1; i < length; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) {
      ++pos;
      return std::nullopt;
    }
    code = (code << 6) | (byte(pos + i) & 0x3F);
  }
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    ++pos;
    return std::nullopt;
  }
  pos += length;
  return code;
}

void Encode(char32_t code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Upper-case ranges that fold by a fixed offset.
struct FoldRange {
  char32_t first;
  char32_t last;
  char32_t offset;
};

constexpr FoldRange kFoldRanges[] = {
    {U'A', U'Z', 0x20},        // Basic Latin
    {0x00C0, 0x00D6, 0x20},    // Latin-1: À-Ö
    {0x00D8, 0x00DE, 0x20},    // Latin-1: Ø-Þ
    {0x0391, 0x03A1, 0x20},    // Greek Α-Ρ
    {0x03A3, 0x03AB, 0x20},    // Greek Σ-Ϋ
    {0x0400, 0x040F, 0x50},    // Cyrillic Ѐ-Џ
    {0x0410, 0x042F, 0x20},    // Cyrillic А-Я
};

char32_t Fold(char32_t code) {
  for (const FoldRange& range : kFoldRanges) {
    if (code >= range.first && code <= range.last) return code + range.offset;
  }
  // Latin Extended-A pairs upper and lower case as even and odd neighbours
  // (Ā ā …; the dotless ı has no pair here).
  if (code >= 0x0100 && code <= 0x0137 && code % 2 == 0) return code + 1;
  if (code >= 0x0139 && code <= 0x0148 && code % 2 == 1) return code + 1;
  if (code >= 0x014A && code <= 0x0177 && code % 2 == 0) return code + 1;
  if (code == 0x0178) return 0x00FF;  // Ÿ
  if (code >= 0x0179 && code <= 0x017E && code % 2 == 1) return code + 1;
  return code;
}

bool IsSpace(char32_t code) {
  return code == U' ' || (code >= 0x09 && code <= 0x0D) || code == 0x00A0 || code == 0x1680 ||
         (code >= 0x2000 && code <= 0x200A) || code == 0x2028 || code == 0x2029 || code == 0x202F ||
         code == 0x205F || code == 0x3000;
}

// The next character of `text`, an undecodable byte as its own value above
// the Unicode range so that it only matches the same byte.
char32_t NextCharacter(std::string_view text, size_t& pos) {
  const size_t start = pos;
  const std::optional<char32_t> code = DecodeAt(text, pos);
  return code ? *code : 0x110000 + static_cast<uint8_t>(text[start]);
}

}  // namespace

bool SameProfileName(std::string_view a, std::string_view b) {
  size_t i = 0;
  size_t j = 0;
  while (i < a.size() && j < b.size()) {
    if (Fold(NextCharacter(a, i)) != Fold(NextCharacter(b, j))) return false;
  }
  return i == a.size() && j == b.size();
}

bool IsBlankProfileName(std::string_view name) {
  size_t pos = 0;
  while (pos < name.size()) {
    if (!IsSpace(NextCharacter(name, pos))) return false;
  }
  return true;
}

std::string ValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    const std::optional<char32_t> code = DecodeAt(text, pos);
    Encode(code.value_or(kReplacement), out);
  }
  return out;
}

}  // namespace zintor::profiles
