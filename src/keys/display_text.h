#pragma once
// The text shown for an assignment. It is made of pieces joined by "+": text
// identifiers, which the language layer turns into words, and literal texts
// (macro names, the word for an unknown type) shown as they are.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "keys/key_assignment.h"

namespace zintor::keys {

struct TextPiece {
  enum class Kind : uint8_t { Identifier, Literal };
  Kind kind = Kind::Identifier;
  std::string text;

  friend bool operator==(const TextPiece&, const TextPiece&) = default;
};

// Empty when the value has no text.
using AssignmentDescription = std::vector<TextPiece>;

inline constexpr std::string_view kTextJoiner = "+";
// Shown, untranslated, for a type outside the catalogue.
inline constexpr std::string_view kUnknownTypeText = "关闭";

// The pieces of a value's text. `macroNames` is the macro list in order;
// macro values name their macro by position in it.
AssignmentDescription DescribeAssignment(const KeyAssignment& value, std::span<const std::string> macroNames);

// Turns a text identifier into the words shown; the language files provide
// the real one.
using TextLookup = std::function<std::string(std::string_view identifier)>;

// The lookup used until a language is loaded: the identifier itself.
std::string IdentifierAsText(std::string_view identifier);

// The pieces looked up and joined; empty when there are none.
std::string JoinDescription(const AssignmentDescription& description, const TextLookup& lookup = IdentifierAsText);

std::string AssignmentDisplayText(const KeyAssignment& value, std::span<const std::string> macroNames,
                                  const TextLookup& lookup = IdentifierAsText);

}  // namespace zintor::keys
