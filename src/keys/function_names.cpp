#include "keys/function_names.h"

#include <strings.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>

#include "keys/function_tables.h"
#include "keys/keyboard_keys.h"
#include "keys/scroll_codes.h"

namespace zintor::keys {
namespace {

using enum AssignmentType;

struct Named {
  const char* word;
  KeyAssignment value;
};

// The words of the table rows, in the rows' order.
constexpr std::array<const char*, 5> kButtonWords = {"left", "middle", "right", "forward", "back"};
constexpr std::array<const char*, 3> kDpiWords = {"up", "down", "loop"};
constexpr std::array<const char*, 18> kMediaWords = {
    "player",      "play",        "stop",       "previous", "next",   "volume-down", "volume-up",
    "mute",        "home",        "refresh",    "web-stop", "web-back", "web-forward", "favourites",
    "search",      "computer",    "calculator", "mail"};
constexpr std::array<const char*, 3> kSystemWords = {"power", "sleep", "wake"};
constexpr std::array<const char*, 11> kComboWords = {"open", "new",   "undo",       "save",    "copy",   "cut",
                                                     "paste", "find", "select-all", "zoom-out", "zoom-in"};
static_assert(kButtonWords.size() == kMouseButtons.size() && kDpiWords.size() == kDpiFunctions.size() &&
              kMediaWords.size() == kMediaFunctions.size() && kSystemWords.size() == kSystemFunctions.size() &&
              kComboWords.size() == kComboKeys.size());

// The special keys (type 0xA0) by param1.
struct SpecialWord {
  const char* word;
  uint8_t param1;
};
constexpr std::array<SpecialWord, 4> kSpecialWords = {{{"off", 0x00}, {"fn", 0x01}, {"smart", 0x02}, {"game-mode", 0x1B}}};

// Modifier bits 0-7 of a keyboard value.
constexpr std::array<const char*, 8> kModifierWords = {"ctrl", "shift", "alt", "win", "rctrl", "rshift", "ralt", "rwin"};

struct RepeatWord {
  const char* option;
  MacroRepeatMode mode;
};
constexpr std::array<RepeatWord, 4> kRepeatWords = {{
    {"--once", MacroRepeatMode::Once},
    {"--while-held", MacroRepeatMode::WhileHeld},
    {"--until-pressed", MacroRepeatMode::UntilPressedAgain},
    {"--on-release", MacroRepeatMode::OnRelease},
}};

bool Same(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// A key row's word: its text without the prefix, in lower case, blanks as '-'.
std::string KeyWord(int row) {
  constexpr std::string_view kPrefix = "keyboard_key_";
  std::string_view id = kKeyboardKeys[static_cast<size_t>(row)].textId;
  if (id == "keyboard_key_xiegang") return "backslash";
  if (id.starts_with(kPrefix)) id.remove_prefix(kPrefix.size());
  std::string word;
  for (const char c : id) word += c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return word;
}

std::optional<int> Number(std::string_view text, int low, int high) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

template <size_t N, size_t M>
std::optional<KeyAssignment> FromTable(std::string_view word, const std::array<const char*, N>& words,
                                       const std::array<FunctionRow, M>& rows) {
  for (size_t i = 0; i < N; ++i) {
    if (Same(word, words[i])) return rows[i].Pattern();
  }
  return std::nullopt;
}

template <size_t N, size_t M>
const char* WordOf(const KeyAssignment& value, const std::array<const char*, N>& words,
                   const std::array<FunctionRow, M>& rows) {
  for (size_t i = 0; i < N; ++i) {
    if (rows[i].Pattern() == value) return words[i];
  }
  return nullptr;
}

template <size_t N>
std::string Choices(const std::array<const char*, N>& words) {
  std::string text;
  for (const char* w : words) text += (text.empty() ? "" : "|") + std::string(w);
  return text;
}

std::string Raw(const KeyAssignment& value) {
  char text[16];
  std::snprintf(text, sizeof text, "raw 0x%02x%02x%02x", value.type, value.param1, value.param2);
  return text;
}

std::string KeyboardWords(const KeyAssignment& value) {
  std::string text;
  for (size_t bit = 0; bit < kModifierWords.size(); ++bit) {
    if ((value.param1 >> bit) & 1) text += (text.empty() ? "" : "+") + std::string(kModifierWords[bit]);
  }
  if (value.param2 != 0) {
    const int row = FindKeyboardRow(0, value.param2);
    if (row < kModifierRowCount) return Raw(value);
    text += (text.empty() ? "" : "+") + KeyWord(row);
  }
  return text.empty() ? "key none" : "key " + text;
}

ParsedFunction Error(std::string text) { return ParsedFunction{std::nullopt, false, std::move(text)}; }
ParsedFunction Value(KeyAssignment value) { return ParsedFunction{value, false, {}}; }

ParsedFunction ParseKey(std::string_view text) {
  uint8_t modifiers = 0;
  // Modifiers first, each followed by '+'; the rest names the key (which may
  // itself hold a '+', as "num-+").
  for (bool found = true; found;) {
    found = false;
    for (size_t bit = 0; bit < kModifierWords.size(); ++bit) {
      const std::string_view word = kModifierWords[bit];
      if (text.size() > word.size() && Same(text.substr(0, word.size()), word) && text[word.size()] == '+') {
        modifiers |= static_cast<uint8_t>(1u << bit);
        text.remove_prefix(word.size() + 1);
        found = true;
      }
    }
  }
  for (size_t bit = 0; bit < kModifierWords.size(); ++bit) {
    if (Same(text, kModifierWords[bit])) return Value(MakeAssignment(Keyboard, modifiers | (1u << bit), 0));
  }
  if (Same(text, "none") && modifiers == 0) return Value(MakeAssignment(Keyboard, 0, 0));
  for (int row = kModifierRowCount; row < static_cast<int>(kKeyboardKeys.size()); ++row) {
    const KeyboardKeyRow& key = kKeyboardKeys[static_cast<size_t>(row)];
    if (key.type == TypeByte(Keyboard) && key.param1 == 0 && Same(text, KeyWord(row))) {
      return Value(MakeAssignment(Keyboard, modifiers, key.param2));
    }
  }
  return Error("'" + std::string(text) + "' is not a key name (e.g. a, f5, enter, page-up, num-1)");
}

ParsedFunction ParseMacro(std::span<const std::string> args, std::span<const std::string> macroNames) {
  if (args.empty()) return Error("macro needs a macro's name");
  const auto found = std::find_if(macroNames.begin(), macroNames.end(), [&](const std::string& n) { return Same(n, args[0]); });
  if (found == macroNames.end()) return Error("there is no macro named '" + args[0] + "'");
  const auto position = static_cast<uint8_t>(found - macroNames.begin());
  if (args.size() == 1) return Value(MakeAssignment(Macro, position, 0));
  if (args.size() == 3 && args[1] == "--repeat") {
    const auto count = Number(args[2], 1, 255);
    if (!count) return Error("--repeat takes a count from 1 to 255");
    return Value(MakeAssignment(MacroRepeat, position, static_cast<uint8_t>(*count)));
  }
  if (args.size() == 2) {
    for (const RepeatWord& r : kRepeatWords) {
      if (args[1] == r.option) return Value(MakeAssignment(Macro, position, static_cast<uint8_t>(r.mode)));
    }
  }
  return Error("macro NAME takes one of --once, --while-held, --until-pressed, --on-release, --repeat N");
}

ParsedFunction ParseScroll(std::span<const std::string> args) {
  if (args.empty() || args.size() > 4) return Error("scroll takes a direction and up to three numbers");
  ScrollSettings settings;
  AssignmentType type = WheelScroll;
  if (Same(args[0], "up") || Same(args[0], "left")) settings.direction = ScrollDirection::LeftOrUp;
  else if (Same(args[0], "down") || Same(args[0], "right")) settings.direction = ScrollDirection::RightOrDown;
  else return Error("scroll goes up, down, left or right");
  if (Same(args[0], "left") || Same(args[0], "right")) type = SwingScroll;
  const int maxCount = type == SwingScroll ? kMaxSwingCount
                       : settings.direction == ScrollDirection::RightOrDown ? kMaxWheelDownCount
                                                                            : kMaxWheelUpCount;
  settings.count = 1;
  const struct {
    int* field;
    int high;
    const char* name;
  } numbers[] = {{&settings.count, maxCount, "count"}, {&settings.delay, kMaxScrollDelay, "delay"},
                 {&settings.speed, kMaxScrollSpeed, "speed"}};
  for (size_t i = 1; i < args.size(); ++i) {
    const auto n = Number(args[i], 0, numbers[i - 1].high);
    if (!n) return Error(std::string("scroll ") + numbers[i - 1].name + " is a number from 0 to " + std::to_string(numbers[i - 1].high));
    *numbers[i - 1].field = *n;
  }
  return Value(*EncodeScroll(type, settings));
}

}  // namespace

std::string FunctionWords(const KeyAssignment& value, std::span<const std::string> macroNames) {
  const KeyAssignment v = MakeAssignment(value.type, value.param1, value.param2);
  if (const char* w = WordOf(v, kButtonWords, kMouseButtons)) return std::string("button ") + w;
  if (const char* w = WordOf(v, kDpiWords, kDpiFunctions)) return std::string("dpi ") + w;
  if (const char* w = WordOf(v, kMediaWords, kMediaFunctions)) return std::string("media ") + w;
  if (const char* w = WordOf(v, kSystemWords, kSystemFunctions)) return std::string("system ") + w;
  if (const char* w = WordOf(v, kComboWords, kComboKeys)) return std::string("combo ") + w;
  switch (static_cast<AssignmentType>(v.type)) {
    case None:
      if (v.param1 == 0 && v.param2 == 0) return "none";
      return Raw(v);
    case SpecialKey:
      for (const SpecialWord& w : kSpecialWords) {
        if (w.param1 == v.param1 && v.param2 == 0) return std::string("special ") + w.word;
      }
      return Raw(v);
    case SwingScroll:
    case WheelScroll: {
      const ScrollSettings s = *DecodeScroll(v);
      const bool wheel = v.type == TypeByte(WheelScroll);
      const bool first = s.direction == ScrollDirection::LeftOrUp;
      return std::string("scroll ") + (wheel ? (first ? "up" : "down") : (first ? "left" : "right")) + " " +
             std::to_string(s.count) + " " + std::to_string(s.delay) + " " + std::to_string(s.speed);
    }
    case FireKey: return "fire " + std::to_string(v.param1) + " " + std::to_string(v.param2);
    case Keyboard: return KeyboardWords(v);
    case Macro:
    case MacroRepeat: {
      if (v.param1 >= macroNames.size()) return "macro #" + std::to_string(v.param1) + " (missing)";
      std::string text = "macro " + macroNames[v.param1];
      if (v.type == TypeByte(MacroRepeat)) return text + " --repeat " + std::to_string(v.param2);
      for (const RepeatWord& r : kRepeatWords) {
        if (static_cast<uint8_t>(r.mode) == v.param2) return text + " " + r.option;
      }
      return Raw(v);
    }
    case GunKey:
      if (v.param1 < 4 && v.param2 == 0) return "gun " + std::to_string(v.param1);
      return Raw(v);
    default: return Raw(v);
  }
}

ParsedFunction ParseFunctionWords(std::span<const std::string> words, std::span<const std::string> macroNames) {
  if (words.empty()) return Error("a function is needed");
  const std::string& kind = words[0];
  const std::span<const std::string> args = words.subspan(1);
  const auto one = [&](const char* what) -> std::optional<std::string_view> {
    if (args.size() != 1) return std::nullopt;
    (void)what;
    return args[0];
  };
  const auto fromTable = [&](auto& table, auto& rows, const char* name) {
    const auto word = one(name);
    if (word) {
      if (const auto value = FromTable(*word, table, rows)) return Value(*value);
    }
    return Error(std::string(name) + " takes one of " + Choices(table));
  };
  if (kind == "default" && args.empty()) return ParsedFunction{std::nullopt, true, {}};
  if (kind == "none" && args.empty()) return Value(MakeAssignment(None, 0, 0));
  if (kind == "special") {
    for (const SpecialWord& w : kSpecialWords) {
      if (args.size() == 1 && Same(args[0], w.word)) return Value(MakeAssignment(SpecialKey, w.param1, 0));
    }
    return Error("special takes one of off|fn|smart|game-mode");
  }
  if (kind == "button") return fromTable(kButtonWords, kMouseButtons, "button");
  if (kind == "dpi") return fromTable(kDpiWords, kDpiFunctions, "dpi");
  if (kind == "media") return fromTable(kMediaWords, kMediaFunctions, "media");
  if (kind == "system") return fromTable(kSystemWords, kSystemFunctions, "system");
  if (kind == "combo") return fromTable(kComboWords, kComboKeys, "combo");
  if (kind == "scroll") return ParseScroll(args);
  if (kind == "key") {
    if (args.size() != 1) return Error("key takes one key, with modifiers joined by '+' (e.g. ctrl+c)");
    return ParseKey(args[0]);
  }
  if (kind == "macro") return ParseMacro(args, macroNames);
  if (kind == "fire") {
    const auto interval = args.size() == 2 ? Number(args[0], 0, 255) : std::nullopt;
    const auto shots = args.size() == 2 ? Number(args[1], 0, 255) : std::nullopt;
    if (!interval || !shots) return Error("fire takes an interval and a number of shots, each from 0 to 255");
    return Value(MakeAssignment(FireKey, static_cast<uint8_t>(*interval), static_cast<uint8_t>(*shots)));
  }
  if (kind == "gun") {
    const auto gun = args.size() == 1 ? Number(args[0], 0, 3) : std::nullopt;
    if (!gun) return Error("gun takes a gun number from 0 to 3");
    return Value(MakeAssignment(GunKey, static_cast<uint8_t>(*gun), 0));
  }
  if (kind == "raw") {
    const std::string_view text = args.size() == 1 ? std::string_view(args[0]) : std::string_view();
    unsigned value = 0;
    const bool hex = text.size() == 8 && text.starts_with("0x");
    const auto [end, error] = hex ? std::from_chars(text.data() + 2, text.data() + 8, value, 16)
                                  : std::from_chars_result{nullptr, std::errc::invalid_argument};
    if (!hex || error != std::errc() || end != text.data() + 8) return Error("raw takes a value 0xTTPPQQ");
    return Value(KeyAssignment::FromStoredInteger(value, 0));
  }
  return Error("unknown function '" + kind + "'");
}

std::string FunctionWordsHelp() {
  return "default | none\n"
         "button " + Choices(kButtonWords) + "\n"
         "dpi " + Choices(kDpiWords) + "\n"
         "scroll up|down|left|right [COUNT [DELAY 0-15 [SPEED 0-15]]]\n"
         "fire INTERVAL SHOTS\n"
         "key [ctrl+][shift+][alt+][win+]KEY   (also rctrl, rshift, ralt, rwin; KEY e.g. a, f5, enter, page-up)\n"
         "media " + Choices(kMediaWords) + "\n"
         "system " + Choices(kSystemWords) + "\n"
         "combo " + Choices(kComboWords) + "\n"
         "macro NAME [--once|--while-held|--until-pressed|--on-release|--repeat N]\n"
         "gun 0-3\n"
         "special off|fn|smart|game-mode\n"
         "raw 0xTTPPQQ\n";
}

}  // namespace zintor::keys
