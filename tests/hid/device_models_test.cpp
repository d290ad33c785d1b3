#include "hid/device_models.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "hid/supported_interfaces.h"

namespace zintor::hid {
namespace {

const char* TypeWordOf(DeviceFamily family) {
  switch (family) {
    case DeviceFamily::Mouse: return "mouse";
    case DeviceFamily::Keyboard: return "keyboard";
    case DeviceFamily::MousePad: return "MousePad";
    case DeviceFamily::Headset: return "HD";
  }
  return "";
}

TEST(DeviceModels, EveryInterfaceWithIdentifiersIsAModelOfItsKind) {
  for (const DEVICE_IDENTITY& row : g_supportedInterfaces) {
    if (row.vendorId == 0 && row.productId == 0) continue;
    const DeviceModel* model = FindDeviceModel(row.vendorId, row.productId);
    ASSERT_NE(model, nullptr) << std::hex << row.vendorId << ":" << row.productId;
    EXPECT_EQ(model->kind, row.kind) << model->name;
  }
}

TEST(DeviceModels, EachModelIsFoundByItsOwnIdentifiersAndShownOnARowOfItsFamily) {
  std::set<std::pair<uint16_t, uint16_t>> identifiers;
  for (const DeviceModel& model : DeviceModels()) {
    ASSERT_GE(model.presentationRow, 0) << model.name;
    ASSERT_LT(static_cast<size_t>(model.presentationRow), g_deviceOptionTable.size()) << model.name;
    EXPECT_STREQ(g_deviceOptionTable[static_cast<size_t>(model.presentationRow)].typeWord, TypeWordOf(model.family))
        << model.name;
    if (model.vendorId == 0 && model.productId == 0) {
      EXPECT_EQ(FindDeviceModel(0, 0), nullptr) << "identifiers 0 name no model";
      continue;
    }
    EXPECT_TRUE(identifiers.insert({model.vendorId, model.productId}).second) << model.name << " twice";
    EXPECT_EQ(FindDeviceModel(model.vendorId, model.productId), &model) << model.name;
  }
  EXPECT_EQ(FindDeviceModel(kVendorOpenSource, 0x7FFF), nullptr);
}

}  // namespace
}  // namespace zintor::hid
