// The hardware the package announces and opens up agrees with the devices the
// program binds: the metadata's modalias lines (what software centres match
// plugged-in hardware against), the udev rule's entries (who may open the
// hidraw nodes) and the supported-interface table hold the same USB
// identifiers.

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <set>
#include <string>
#include <utility>

#include "hid/supported_interfaces.h"
#include "tests/support/temp_folder.h"

namespace zintor {
namespace {

using Ids = std::set<std::pair<unsigned, unsigned>>;

Ids Matches(const std::string& text, const std::regex& pattern) {
  Ids ids;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
    ids.emplace(std::stoul((*it)[1].str(), nullptr, 16), std::stoul((*it)[2].str(), nullptr, 16));
  }
  return ids;
}

Ids TableIds() {
  Ids ids;
  for (const hid::DEVICE_IDENTITY& row : hid::g_supportedInterfaces) {
    if (row.vendorId != 0) ids.emplace(row.vendorId, row.productId);
  }
  return ids;
}

std::string Describe(const Ids& ids) {
  std::string out;
  for (const auto& [vendor, product] : ids) {
    char text[16];
    std::snprintf(text, sizeof text, "%04x:%04x ", vendor, product);
    out += text;
  }
  return out;
}

TEST(HardwareList, MetadataModaliasesAreTheTableIdentifiers) {
  const std::string metainfo = testing::ReadFile(ZINTOR_METAINFO);
  ASSERT_FALSE(metainfo.empty()) << ZINTOR_METAINFO;
  // The kernel writes modalias hex digits in capitals; a lower-case line would never match.
  const Ids written = Matches(metainfo, std::regex(R"(<modalias>usb:v([0-9A-F]{4})p([0-9A-F]{4})d\*</modalias>)"));
  const Ids any = Matches(metainfo, std::regex(R"(<modalias>usb:v([0-9A-Fa-f]{4})p([0-9A-Fa-f]{4}))"));
  EXPECT_EQ(written, any) << "modalias lines must be usb:vXXXXpYYYYd* in capitals";
  EXPECT_EQ(written, TableIds()) << "metadata: " << Describe(written) << "\ntable: " << Describe(TableIds());
}

TEST(HardwareList, UdevRuleOpensExactlyTheTableIdentifiers) {
  const std::string rule = testing::ReadFile(std::string(ZINTOR_SOURCE_DIR) + "/data/udev/70-zintor.rules");
  ASSERT_FALSE(rule.empty());
  // sysfs writes idVendor and idProduct in lower case.
  const Ids opened = Matches(
      rule, std::regex(R"re(ATTRS\{idVendor\}=="([0-9a-f]{4})", ATTRS\{idProduct\}=="([0-9a-f]{4})", TAG\+="uaccess")re"));
  EXPECT_EQ(opened, TableIds()) << "udev rule: " << Describe(opened) << "\ntable: " << Describe(TableIds());
}

}  // namespace
}  // namespace zintor
