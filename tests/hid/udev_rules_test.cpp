#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "hid/supported_interfaces.h"

namespace zintor::hid {
namespace {

// The udev rule must give access to every product the table can bind.
TEST(UdevRules, CoverEverySupportedProduct) {
  std::ifstream in(std::string(ZINTOR_DATA_DIR) + "/udev/70-zintor.rules");
  ASSERT_TRUE(in);
  std::stringstream text;
  text << in.rdbuf();
  for (const DEVICE_IDENTITY& row : g_supportedInterfaces) {
    if (row.vendorId == 0) continue;
    char match[96];
    std::snprintf(match, sizeof match, "ATTRS{idVendor}==\"%04x\", ATTRS{idProduct}==\"%04x\"", row.vendorId,
                  row.productId);
    EXPECT_NE(text.str().find(match), std::string::npos) << match;
  }
}

}  // namespace
}  // namespace zintor::hid
