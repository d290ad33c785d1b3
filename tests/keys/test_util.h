#pragma once
// Small helpers shared by the key tests.

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "keys/display_text.h"
#include "keys/key_assignment.h"

namespace zintor::keys {

inline void PrintTo(const KeyAssignment& value, std::ostream* out) {
  char text[32];
  std::snprintf(text, sizeof text, "(%02X, %02X, %02X)", value.type, value.param1, value.param2);
  *out << text;
}

inline void PrintTo(const TextPiece& piece, std::ostream* out) {
  *out << (piece.kind == TextPiece::Kind::Identifier ? "id:" : "literal:") << piece.text;
}

inline TextPiece Id(const std::string& identifier) { return {TextPiece::Kind::Identifier, identifier}; }
inline TextPiece Literal(const std::string& text) { return {TextPiece::Kind::Literal, text}; }

}  // namespace zintor::keys
