#pragma once
// Indexed control names: "DPI_slider_2" is the control "DPI_slider_" number 2.
// A name splits at its last underscore into a prefix that keeps the
// underscore and a number read from the rest in decimal; an empty rest reads
// as 0 ("key_" is key 0). A name without an underscore, or whose rest is not
// a plain decimal number that fits an int ("bullet_x_check"), does not split.
// Qt-free, so the routing tables can be tested anywhere.

#include <optional>
#include <string>
#include <string_view>

namespace zintor::ui {

struct IndexedName {
  std::string prefix;  // with its underscore
  int index = 0;
};

std::optional<IndexedName> SplitIndexedName(std::string_view name);

// The number of `name` when it splits and its prefix equals `prefix` without
// regard to case: MatchIndexed("dpi_SLIDER_3", "DPI_slider_") == 3.
std::optional<int> MatchIndexed(std::string_view name, std::string_view prefix);

// Whole-name comparison without regard to case (ASCII), as the routing does.
bool SameName(std::string_view a, std::string_view b);

}  // namespace zintor::ui
