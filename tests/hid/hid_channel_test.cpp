// The channel over the simulator: transfers, close and wake-up, unpacking.

#include "hid/hid_channel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "sim/descriptors.h"
#include "sim/sim_backend.h"
#include "sim/sim_mouse.h"

namespace zintor::hid {
namespace {

constexpr const char* kCommandPath = "sim:mouse#vid_1209&pid_0001&mi_01&col02";
constexpr const char* kNotificationPath = "sim:mouse#vid_1209&pid_0001&mi_00&col03";

class SimChannel : public ::testing::Test {
 protected:
  void SetUp() override {
    mouse_ = std::make_shared<sim::SimMouse>("mouse", sim::MouseModel::Cable, 0x0103);
    backend_.Add(mouse_);
  }
  sim::SimBackend backend_;
  std::shared_ptr<sim::SimMouse> mouse_;
};

TEST_F(SimChannel, WriteThenReadTheEcho) {
  mouse_->SetEcho(true);
  CHidChannel channel(backend_);
  ASSERT_TRUE(channel.Open(kCommandPath, hid::kOpenReadWrite));
  uint8_t request[64] = {0x04, 0x01, 0x00, 0x01};
  size_t written = 0;
  ASSERT_TRUE(channel.WriteReport(request, &written, 1000));
  EXPECT_EQ(written, 64u);
  uint8_t reply[64] = {};
  size_t read = 0;
  ASSERT_TRUE(channel.ReadReport(reply, &read, 1000));
  EXPECT_EQ(read, 64u);
  EXPECT_EQ(0, std::memcmp(request, reply, 64));
  ASSERT_EQ(mouse_->ReceivedLog().size(), 1u);
  EXPECT_EQ(mouse_->ReceivedLog()[0].collectionNumber, 2);
}

TEST_F(SimChannel, ADeviceThatNeverAnswersTimesOutAndTheNextReadWorks) {
  CHidChannel channel(backend_);
  ASSERT_TRUE(channel.Open(kCommandPath, hid::kOpenReadWrite));
  uint8_t reply[64];
  EXPECT_FALSE(channel.ReadReport(reply, nullptr, 20));
  mouse_->SetEcho(true);
  const uint8_t request[64] = {0x04};
  ASSERT_TRUE(channel.WriteReport(request, nullptr, 1000));
  EXPECT_TRUE(channel.ReadReport(reply, nullptr, 1000));
}

TEST_F(SimChannel, OpeningASecondPathClosesTheFirst) {
  CHidChannel channel(backend_);
  ASSERT_TRUE(channel.Open(kCommandPath, hid::kOpenReadWrite));
  ASSERT_TRUE(channel.Open(kNotificationPath, hid::kOpenReadOnly));
  EXPECT_EQ(channel.DevicePath(), kNotificationPath);
  EXPECT_EQ(channel.Capabilities().usagePage, 0x0C);
  mouse_->SetEcho(true);
  const uint8_t request[64] = {0x04};
  channel.WriteReport(request, nullptr, 100);  // goes to the consumer collection: no echo
  uint8_t reply[64];
  EXPECT_FALSE(channel.ReadReport(reply, nullptr, 20));
}

TEST_F(SimChannel, CloseFromAnotherThreadWakesAnEndlessRead) {
  CHidChannel channel(backend_);
  ASSERT_TRUE(channel.Open(kNotificationPath, hid::kOpenReadOnly));
  std::thread reader([&] {
    uint8_t buffer[3];
    EXPECT_FALSE(channel.ReadReport(buffer, nullptr, kInfinite));
  });
  while (!channel.IsReading()) std::this_thread::yield();
  channel.Close();
  reader.join();
}

TEST_F(SimChannel, UnplugFailsTheWaitingReadAndLaterOpens) {
  CHidChannel channel(backend_);
  ASSERT_TRUE(channel.Open(kNotificationPath, hid::kOpenReadOnly));
  std::thread reader([&] {
    uint8_t buffer[3];
    EXPECT_FALSE(channel.ReadReport(buffer, nullptr, kInfinite));
  });
  while (!channel.IsReading()) std::this_thread::yield();
  mouse_->Unplug();
  reader.join();
  EXPECT_FALSE(backend_.Exists(kNotificationPath));
  CHidChannel other(backend_);
  EXPECT_FALSE(other.Open(kNotificationPath, hid::kOpenReadOnly));
}

TEST_F(SimChannel, ANotificationCodeIsTheFirstUsageOfTheButtonItem) {
  CHidChannel channel(backend_);
  ASSERT_TRUE(channel.Open(kNotificationPath, hid::kOpenReadOnly));
  EXPECT_EQ(channel.Capabilities().inputReportLength, 3);
  mouse_->Notify(0x1125);
  uint8_t report[3];
  size_t read = 0;
  ASSERT_TRUE(channel.ReadReport(report, &read, 1000));
  EXPECT_EQ(read, 3u);
  EXPECT_EQ(report[1] | report[2] << 8, 0x1125);
  ASSERT_TRUE(channel.UnpackInputReport(report));
  const HID_DATA_ITEM* item = channel.FirstInputDataItem();
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isButtonData);
  EXPECT_TRUE(item->isDataSet);
  EXPECT_EQ(item->usages[0], 0x1125);
}

TEST_F(SimChannel, AReportOfAnotherIdLeavesTheItemsUntouched) {
  CHidChannel channel(backend_);
  ASSERT_TRUE(channel.Open(kNotificationPath, hid::kOpenReadOnly));
  const uint8_t foreign[] = {0x09, 0x01, 0x04};
  EXPECT_TRUE(channel.UnpackInputReport(foreign));
  EXPECT_FALSE(channel.FirstInputDataItem()->isDataSet);
}

TEST_F(SimChannel, UnpackingAShortReportFailsOnItsValues) {
  CHidChannel channel(backend_);
  ASSERT_TRUE(channel.Open("sim:mouse#vid_1209&pid_0001&mi_00&col01", hid::kOpenReadOnly));
  const uint8_t complete[] = {sim::kMouseReportId, 0x05, 0xFE, 0xFF, 0x03, 0x00, 0x01};
  ASSERT_TRUE(channel.UnpackInputReport(complete));
  const auto& items = channel.InputDataItems();
  ASSERT_EQ(items.size(), 4u);  // buttons, X, Y, wheel
  EXPECT_EQ(items[0].usages[0], 1);
  EXPECT_EQ(items[0].usages[1], 3);
  EXPECT_EQ(items[0].usages[2], 0);
  EXPECT_EQ(items[1].scaledValue, 0);  // no physical range: not scaled
  EXPECT_EQ(static_cast<int16_t>(items[1].value), -2);
  EXPECT_EQ(items[2].value, 3u);
  const uint8_t truncated[] = {sim::kMouseReportId, 0x05, 0xFE};
  EXPECT_FALSE(channel.UnpackInputReport(truncated));
}

TEST_F(SimChannel, APathLongerThanTheLimitIsRefused) {
  CHidChannel channel(backend_);
  EXPECT_FALSE(channel.Open(std::string(kCommandPath) + std::string(300, 'x'), hid::kOpenReadWrite));
}

}  // namespace
}  // namespace zintor::hid
