#pragma once
// CHidChannel: one opened HID interface (one top-level collection) with timed
// report transfers that another thread can cut short by closing the channel.
// It carries opaque reports whose first byte is the report identifier.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "hid/hid_backend.h"

namespace zintor::hid {

// One element of the input data items, filled by UnpackInputReport.
struct HID_DATA_ITEM {
  bool isButtonData = false;
  uint16_t usagePage = 0;
  int status = 0;  // 0 after a good parse, -1 after a failed read or scaling
  uint8_t reportId = 0;
  bool isDataSet = false;
  // Button item: pressed usages between usageMin and usageMax, at most
  // maxUsageLength of them, followed by a 0 when fewer.
  uint16_t usageMin = 0;
  uint16_t usageMax = 0;
  uint16_t maxUsageLength = 0;
  std::vector<uint16_t> usages;
  // Value item.
  uint16_t usage = 0;
  uint32_t value = 0;
  int32_t scaledValue = 0;
};

struct HidCapabilities {
  uint16_t usagePage = 0;
  uint16_t usage = 0;
  uint16_t inputReportLength = 0;
  uint16_t outputReportLength = 0;
  uint16_t featureReportLength = 0;
  uint16_t inputButtonCaps = 0, inputValueCaps = 0;
  uint16_t outputButtonCaps = 0, outputValueCaps = 0;
  uint16_t featureButtonCaps = 0, featureValueCaps = 0;
};

class CHidChannel {
 public:
  explicit CHidChannel(HidBackend& backend = DefaultHidBackend());
  ~CHidChannel();
  CHidChannel(const CHidChannel&) = delete;
  CHidChannel& operator=(const CHidChannel&) = delete;

  // Path listing: every interface, or those whose identifiers `wanted` accepts.
  bool EnumerateHidPaths(const HidBackend::IdFilter& wanted = {});
  std::optional<std::string> NextPath();
  void FreePaths();

  // Closes what was open, then opens `path`; false leaves the channel closed.
  [[nodiscard]] bool Open(const std::string& path, const HidOpenMode& mode);
  // Wakes a waiting read or write, then closes. Any thread may call it.
  void Close();
  bool IsOpen() const;

  bool ReadReport(std::span<uint8_t> buffer, size_t* bytesRead, int timeoutMs);
  bool WriteReport(std::span<const uint8_t> report, size_t* bytesWritten, int timeoutMs);

  // Parses an input report into the input data items.
  bool UnpackInputReport(std::span<const uint8_t> report);

  const std::string& DevicePath() const { return devicePath_; }
  const HidCapabilities& Capabilities() const { return caps_; }
  const HidAttributes& Attributes() const { return attributes_; }
  std::span<uint8_t> InputReportBuffer() { return inputReport_; }
  const std::vector<HID_DATA_ITEM>& InputDataItems() const { return inputItems_; }
  const HID_DATA_ITEM* FirstInputDataItem() const { return inputItems_.empty() ? nullptr : &inputItems_.front(); }

  bool IsReading() const { return reading_; }
  bool IsWriting() const { return writing_; }

 private:
  std::shared_ptr<HidDevice> Device() const;
  void BuildItems();

  HidBackend& backend_;
  std::vector<std::string> paths_;
  size_t nextPath_ = 0;

  bool openedForRead_ = false, openedForWrite_ = false, openedOverlapped_ = false, openedExclusive_ = false;
  // The device is shared with transfers in flight, so that a Close on another
  // thread can wake them and the last one out frees it.
  mutable std::mutex deviceMutex_;
  std::shared_ptr<HidDevice> device_;
  std::string devicePath_;
  HidCapabilities caps_;
  HidAttributes attributes_;
  HidCollection collection_;
  std::vector<uint8_t> inputReport_;
  std::vector<HID_DATA_ITEM> inputItems_;
  std::atomic<bool> reading_{false};
  std::atomic<bool> writing_{false};
};

}  // namespace zintor::hid
