#include "shell/ui/indexed_name.h"

#include <charconv>

namespace zintor::ui {

std::optional<IndexedName> SplitIndexedName(std::string_view name) {
  const size_t underscore = name.rfind('_');
  if (underscore == std::string_view::npos) return std::nullopt;
  const std::string_view rest = name.substr(underscore + 1);
  int index = 0;
  if (!rest.empty()) {
    if (rest.front() < '0' || rest.front() > '9') return std::nullopt;  // no sign, no blank
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), index);
    if (ec != std::errc() || end != rest.data() + rest.size()) return std::nullopt;
  }
  return IndexedName{std::string(name.substr(0, underscore + 1)), index};
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::optional<int> MatchIndexed(std::string_view name, std::string_view prefix) {
  const auto split = SplitIndexedName(name);
  if (!split || !SameName(split->prefix, prefix)) return std::nullopt;
  return split->index;
}

}  // namespace zintor::ui
