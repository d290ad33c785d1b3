// Indexed control names and attribute values.
#include <gtest/gtest.h>

#include "shell/ui/attribute.h"
#include "shell/ui/indexed_name.h"

namespace zintor::ui {
namespace {

TEST(IndexedName, SplitsAtTheLastUnderscore) {
  struct Case {
    const char* name;
    std::optional<std::pair<std::string, int>> split;
  } const cases[] = {
      {"DPI_slider_2", std::pair<std::string, int>{"DPI_slider_", 2}},
      {"key_12", std::pair<std::string, int>{"key_", 12}},
      {"key_", std::pair<std::string, int>{"key_", 0}},
      {"color_option_007", std::pair<std::string, int>{"color_option_", 7}},
      {"closebtn", std::nullopt},
      {"bullet_x_check", std::nullopt},
      {"key_-1", std::nullopt},
      {"key_+1", std::nullopt},
      {"key_1a", std::nullopt},
      {"key_99999999999", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto split = SplitIndexedName(c.name);
    ASSERT_EQ(split.has_value(), c.split.has_value()) << c.name;
    if (split) {
      EXPECT_EQ(split->prefix, c.split->first) << c.name;
      EXPECT_EQ(split->index, c.split->second) << c.name;
    }
  }
}

TEST(IndexedName, PrefixIsComparedWithoutCase) {
  EXPECT_EQ(MatchIndexed("dpi_SLIDER_3", "DPI_slider_"), 3);
  EXPECT_EQ(MatchIndexed("DPI_slider_3", "DPI_edit_"), std::nullopt);
  EXPECT_EQ(MatchIndexed("DPI_select_check_3", "DPI_slider_"), std::nullopt);
  EXPECT_TRUE(SameName("CloseBtn", "closebtn"));
  EXPECT_FALSE(SameName("closebtn", "closebtn2"));
}

TEST(AttributeValues, ParseOrRefuse) {
  EXPECT_EQ(ParseColour("#FF2080C0"), 0xFF2080C0u);
  EXPECT_EQ(ParseColour("#2080C0"), 0xFF2080C0u);
  EXPECT_EQ(ParseColour("0x802080C0"), 0x802080C0u);
  EXPECT_EQ(ParseColour("2080C0"), std::nullopt);
  EXPECT_EQ(ParseColour("#2080C"), std::nullopt);
  EXPECT_EQ(ParseColour("#GG80C0"), std::nullopt);
  EXPECT_EQ(ParseBool("TRUE"), true);
  EXPECT_EQ(ParseBool("0"), false);
  EXPECT_EQ(ParseBool("yes"), std::nullopt);
  EXPECT_EQ(ParseSize("10,20"), QSize(10, 20));
  EXPECT_EQ(ParseSize("10,-2"), std::nullopt);
  EXPECT_EQ(ParseMargins("1,2,3,4"), QMargins(1, 2, 3, 4));
  EXPECT_EQ(ParseMargins("1,2,3"), std::nullopt);
  EXPECT_EQ(ParsePos("5,6,7,8"), QRect(5, 6, 7, 8));

  const auto bare = ParseImageDesc("common/a.png");
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->file, "common/a.png");
  const auto full = ParseImageDesc("file='b.png' source='0,0,20,10' dest='2,2,12,12' corner='3,3,3,3' fade='128'");
  ASSERT_TRUE(full);
  EXPECT_EQ(full->file, "b.png");
  EXPECT_EQ(full->source, QRect(0, 0, 20, 10));
  EXPECT_EQ(full->dest, QRect(2, 2, 10, 10));
  EXPECT_EQ(full->corner, QMargins(3, 3, 3, 3));
  EXPECT_EQ(full->fade, 128);
  EXPECT_EQ(ParseImageDesc("file='b.png' fade='300'"), std::nullopt);
  EXPECT_EQ(ParseImageDesc("file='b.png"), std::nullopt);
  EXPECT_EQ(ParseImageDesc("source='0,0,1,1'"), std::nullopt);
  EXPECT_EQ(ParseImageDesc("file='b.png' colour='red'"), std::nullopt);
}

}  // namespace
}  // namespace zintor::ui
