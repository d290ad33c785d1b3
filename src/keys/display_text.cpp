#include "keys/display_text.h"

#include <algorithm>

#include "keys/function_tables.h"
#include "keys/function_types.h"
#include "keys/keyboard_keys.h"
#include "keys/scroll_codes.h"

namespace zintor::keys {
namespace {

constexpr uint8_t kReportRateCycleParam = 3;

AssignmentDescription Identifier(const char* textId) {
  if (textId == nullptr) return {};
  return {TextPiece{TextPiece::Kind::Identifier, textId}};
}

// The text of the first row that `matches`, or none.
template <typename Table, typename Match>
AssignmentDescription FirstRowText(const Table& table, Match matches) {
  const auto row = std::find_if(table.begin(), table.end(), matches);
  return Identifier(row == table.end() ? nullptr : row->textId);
}

auto SameTypeAndParam1(const KeyAssignment& value) {
  return [&value](const auto& row) { return row.type == value.type && row.param1 == value.param1; };
}
auto SameValue(const KeyAssignment& value) {
  return [&value](const auto& row) {
    return row.type == value.type && row.param1 == value.param1 && row.param2 == value.param2;
  };
}

AssignmentDescription DescribeKeyboardValue(const KeyAssignment& value) {
  const int exact = FindKeyboardRow(value.param1, value.param2);
  if (exact >= 0) return Identifier(kKeyboardKeys[exact].textId);
  if (value.param1 == 0 && value.param2 == 0) return Identifier("close_text");
  // Modifiers and key named apart. Only the parameters that are set take
  // part: a zero would match every key row (param1) or every modifier row
  // (param2) and list dozens of names for one unknown key.
  AssignmentDescription pieces;
  for (const KeyboardKeyRow& row : kKeyboardKeys) {
    if (row.type != value.type) continue;
    const bool modifierMatches = value.param1 != 0 && row.param1 == value.param1;
    const bool keyMatches = value.param2 != 0 && row.param2 == value.param2;
    if (modifierMatches || keyMatches) pieces.push_back({TextPiece::Kind::Identifier, row.textId});
  }
  return pieces;
}

AssignmentDescription DescribeSpecialKey(const KeyAssignment& value) {
  AssignmentDescription pieces = FirstRowText(kMouseFunctions, SameTypeAndParam1(value));
  return pieces.empty() ? FirstRowText(kKeyboardKeys, SameValue(value)) : pieces;
}

}  // namespace

AssignmentDescription DescribeAssignment(const KeyAssignment& value, std::span<const std::string> macroNames) {
  const FunctionTypeRow* function = FindFunctionType(value.type);
  if (function == nullptr) return {TextPiece{TextPiece::Kind::Literal, std::string(kUnknownTypeText)}};
  const auto scroll = DecodeScroll(value);
  const bool rightOrDown = scroll && scroll->direction == ScrollDirection::RightOrDown;
  switch (function->display) {
    case DisplayRule::KeyboardTable:
      return DescribeKeyboardValue(value);
    case DisplayRule::MouseButtonTable:
      return FirstRowText(kMouseButtons, SameTypeAndParam1(value));
    case DisplayRule::SwingDirection:
      return Identifier(rightOrDown ? "mouse_key_right_Swing" : "mouse_key_left_Swing");
    case DisplayRule::WheelDirection:
      return Identifier(rightOrDown ? "mouse_key_down_Swing" : "mouse_key_up_Swing");
    case DisplayRule::DpiTable:
      return FirstRowText(kDpiFunctions, SameTypeAndParam1(value));
    case DisplayRule::FireKeyText:
      return Identifier("mouse_key_fire_key");
    case DisplayRule::ReportRateText:
      return Identifier(value.param1 == kReportRateCycleParam ? "mouse_key_report_loop" : nullptr);
    case DisplayRule::DpiShiftRow:
      return FirstRowText(kMouseFunctions, [&value](const FunctionRow& row) { return row.type == value.type; });
    case DisplayRule::ShortcutTable:
      return FirstRowText(kShortcuts, SameValue(value));
    case DisplayRule::MouseFunctionRow:
      return FirstRowText(kMouseFunctions, SameValue(value));
    case DisplayRule::MediaTable:
      return FirstRowText(kMediaFunctions, SameValue(value));
    case DisplayRule::SystemTable:
      return FirstRowText(kSystemFunctions, SameValue(value));
    case DisplayRule::MacroName:
      if (value.param1 >= macroNames.size()) return {};
      return {TextPiece{TextPiece::Kind::Literal, macroNames[value.param1]}};
    case DisplayRule::GunText:
      return Identifier(value.param1 < kGunKeyTexts.size() ? kGunKeyTexts[value.param1] : nullptr);
    case DisplayRule::SpecialKeyRows:
      return DescribeSpecialKey(value);
    case DisplayRule::NoText:
      return {};
  }
  return {};
}

std::string IdentifierAsText(std::string_view identifier) { return std::string(identifier); }

std::string JoinDescription(const AssignmentDescription& description, const TextLookup& lookup) {
  std::string text;
  for (const TextPiece& piece : description) {
    if (&piece != &description.front()) text += kTextJoiner;
    text += piece.kind == TextPiece::Kind::Identifier && lookup ? lookup(piece.text) : piece.text;
  }
  return text;
}

std::string AssignmentDisplayText(const KeyAssignment& value, std::span<const std::string> macroNames,
                                  const TextLookup& lookup) {
  return JoinDescription(DescribeAssignment(value, macroNames), lookup);
}

}  // namespace zintor::keys
