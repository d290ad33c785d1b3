#include "update/installed_version.h"

#include <gtest/gtest.h>

namespace zintor::update {
namespace {

TEST(VersionNumber, FullStopsAreRemovedAndLeadingDigitsRead) {
  EXPECT_EQ(VersionNumber("1.0.5"), 105);
  EXPECT_EQ(VersionNumber("0.1.0"), 10);
  EXPECT_EQ(VersionNumber("2.3.1-rc1"), 231);
  EXPECT_EQ(VersionNumber(""), 0);
  EXPECT_EQ(VersionNumber("x1"), 0);
  EXPECT_GT(VersionNumber("99999999999999"), 0) << "an overlong version must not wrap around";
}

}  // namespace
}  // namespace zintor::update
