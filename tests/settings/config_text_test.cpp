// Texts in the config store beside the numbers.

#include <gtest/gtest.h>

#include "settings/config_store.h"
#include "tests/support/temp_folder.h"

namespace zintor::settings {
namespace {

TEST(ConfigStoreText, TextsAndNumbersKeepEachOther) {
  zintor::testing::TempFolder folder;
  ConfigStore store(folder.Path());
  EXPECT_FALSE(store.ReadText(kUpdateServiceKey).has_value()) << "no update service until one is set";
  ASSERT_TRUE(store.WriteInt("language", 1031));
  ASSERT_TRUE(store.WriteText(kUpdateServiceKey, "https://updates.example/api/"));
  EXPECT_EQ(store.ReadText(kUpdateServiceKey), "https://updates.example/api/");
  EXPECT_EQ(store.ReadInt("language"), 1031);
  // A number is no text, and a text no number.
  EXPECT_FALSE(store.ReadText("language").has_value());
  EXPECT_FALSE(store.ReadInt(kUpdateServiceKey).has_value());
}

}  // namespace
}  // namespace zintor::settings
