#pragma once
// Key functions in words, as a command line takes and shows them:
//   default | none | button left|middle|right|back|forward | dpi up|down|loop |
//   scroll up|down|left|right [COUNT [DELAY [SPEED]]] | fire INTERVAL SHOTS |
//   key [ctrl+|shift+|alt+|win+|rctrl+|...]KEY | media NAME | system NAME |
//   combo NAME | macro NAME [--once|--while-held|--until-pressed|--on-release|
//   --repeat N] | gun 0-3 | special off|fn|smart|game-mode | raw 0xTTPPQQ
// What a value is shown as reads back as the same value.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "keys/key_assignment.h"

namespace zintor::keys {

// The macro repeat modes of type 0x70 (param2).
enum class MacroRepeatMode : uint8_t { Once = 0, WhileHeld = 1, UntilPressedAgain = 2, OnRelease = 3 };

// The words of `value`; macros are named from `macroNames` (the macro list).
std::string FunctionWords(const KeyAssignment& value, std::span<const std::string> macroNames);

struct ParsedFunction {
  std::optional<KeyAssignment> value;  // nothing for "default"
  bool restoreDefault = false;
  std::string error;  // set when the words name no function
  bool Ok() const { return error.empty(); }
};

// The function `words` name; a macro is looked up by name (case aside) in
// `macroNames`, its value carrying its position.
ParsedFunction ParseFunctionWords(std::span<const std::string> words, std::span<const std::string> macroNames);

// One line per function form, for a usage message.
std::string FunctionWordsHelp();

}  // namespace zintor::keys
