// zintorctl describe-key VALUE: the display text of a stored key assignment.

#include <json/json.h>

#include <charconv>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "commands.h"
#include "keys/display_text.h"
#include "keys/key_assignment.h"

namespace zintor::ctl {
namespace {

constexpr uint32_t kMaxStoredAssignment = 0xFFFFFF;

// A stored integer in hexadecimal with 0x, or in decimal as documents hold it.
std::optional<uint32_t> ParseStoredAssignment(const std::string& text) {
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const char* first = text.data() + (hex ? 2 : 0);
  const char* last = text.data() + text.size();
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(first, last, value, hex ? 16 : 10);
  if (first == last || error != std::errc() || end != last || value > kMaxStoredAssignment) return std::nullopt;
  return value;
}

}  // namespace

int RunDescribeKey(Context& context, const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: zintorctl describe-key 0xTTPPQQ\n");
    return kExitUsage;
  }
  const auto stored = ParseStoredAssignment(args[0]);
  if (!stored) {
    std::fprintf(stderr,
                 "zintorctl: '%s' is not a stored key assignment: give a number from 0 to 0xFFFFFF "
                 "(type, first and second parameter, e.g. 0x200104)\n",
                 args[0].c_str());
    return kExitUsage;
  }
  const keys::KeyAssignment value = keys::KeyAssignment::FromStoredInteger(*stored, 0);
  // No macro list is loaded here, so macro values show no text.
  const keys::AssignmentDescription description = keys::DescribeAssignment(value, {});
  const std::string text = keys::JoinDescription(description);
  if (context.json) {
    Json::Value row;
    row["stored"] = *stored;
    row["type"] = value.type;
    row["param1"] = value.param1;
    row["param2"] = value.param2;
    row["text"] = description.empty() ? Json::Value(Json::nullValue) : Json::Value(text);
    std::cout << row << '\n';
  } else {
    std::printf("%02x %02x %02x  %s\n", value.type, value.param1, value.param2,
                description.empty() ? "(no text)" : text.c_str());
  }
  return kExitOk;
}

const CommandRegistration kDescribeKeyCommand{{"describe-key", "describe-key 0xTTPPQQ  the text of a stored key assignment", RunDescribeKey}};

}  // namespace zintor::ctl
