#include "hid/hid_channel.h"

#include <algorithm>

#include "hid/hid_path.h"
#include "platform/trace.h"

namespace zintor::hid {
namespace {

// Reads `size` bits at `bitOffset` of the report data (after the identifier
// byte), least significant bit first; nothing when the report is too short.
std::optional<uint32_t> ExtractBits(std::span<const uint8_t> report, uint32_t bitOffset, uint16_t size) {
  if (size == 0 || size > 32) return std::nullopt;
  const uint64_t endBit = uint64_t{bitOffset} + size;
  if (1 + (endBit + 7) / 8 > report.size()) return std::nullopt;
  uint32_t value = 0;
  for (uint16_t i = 0; i < size; ++i) {
    const uint32_t bit = bitOffset + i;
    if ((report[1 + bit / 8] >> (bit % 8)) & 1) value |= uint32_t{1} << i;
  }
  return value;
}

int32_t SignedValue(uint32_t raw, uint16_t size, bool isSigned) {
  if (!isSigned || size == 0 || size >= 32) return static_cast<int32_t>(raw);
  const uint32_t sign = uint32_t{1} << (size - 1);
  return static_cast<int32_t>((raw ^ sign) - sign);
}

// A value field gives one item per usage (a range one per usage in it), at
// most one per report field.
uint32_t ValueItemCount(const HidField& field) {
  const uint32_t usages = field.isRange ? field.usageMax - field.usageMin + 1
                                        : static_cast<uint32_t>(std::max<size_t>(field.usages.size(), 1));
  return std::min<uint32_t>(usages, field.count);
}

}  // namespace

CHidChannel::CHidChannel(HidBackend& backend) : backend_(backend) {}

CHidChannel::~CHidChannel() { Close(); }

bool CHidChannel::EnumerateHidPaths(const HidBackend::IdFilter& wanted) {
  FreePaths();
  auto paths = wanted ? backend_.EnumeratePathsOf(wanted) : backend_.EnumeratePaths();
  if (!paths) return false;
  paths_ = std::move(*paths);
  return true;
}

std::optional<std::string> CHidChannel::NextPath() {
  if (nextPath_ >= paths_.size()) return std::nullopt;
  return paths_[nextPath_++];
}

void CHidChannel::FreePaths() {
  paths_.clear();
  nextPath_ = 0;
}

bool CHidChannel::Open(const std::string& path, const HidOpenMode& mode) {
  Close();
  if (path.size() > kMaxPathLength) {
    trace::Printf("hid: path longer than %zu characters refused", kMaxPathLength);
    return false;
  }
  std::shared_ptr<HidDevice> device = backend_.Open(path, mode);
  if (!device) return false;

  openedForRead_ = mode.read;
  openedForWrite_ = mode.write;
  openedOverlapped_ = mode.overlapped;
  openedExclusive_ = mode.exclusive;
  devicePath_ = path;
  attributes_ = device->Attributes();
  collection_ = device->Collection();
  caps_ = HidCapabilities{};
  caps_.usagePage = collection_.usagePage;
  caps_.usage = collection_.usage;
  caps_.inputReportLength = collection_.inputLength;
  caps_.outputReportLength = collection_.outputLength;
  caps_.featureReportLength = collection_.featureLength;
  caps_.inputButtonCaps = collection_.ButtonCapCount(ReportType::Input);
  caps_.inputValueCaps = collection_.ValueCapCount(ReportType::Input);
  caps_.outputButtonCaps = collection_.ButtonCapCount(ReportType::Output);
  caps_.outputValueCaps = collection_.ValueCapCount(ReportType::Output);
  caps_.featureButtonCaps = collection_.ButtonCapCount(ReportType::Feature);
  caps_.featureValueCaps = collection_.ValueCapCount(ReportType::Feature);
  inputReport_.assign(caps_.inputReportLength, 0);
  BuildItems();

  std::lock_guard lock(deviceMutex_);
  device_ = std::move(device);
  return true;
}

void CHidChannel::Close() {
  std::shared_ptr<HidDevice> device;
  {
    std::lock_guard lock(deviceMutex_);
    device = std::move(device_);
  }
  // Transfers in flight hold their own reference: they wake, fail and let go.
  if (device) device->Wake();
}

bool CHidChannel::IsOpen() const { return Device() != nullptr; }

std::shared_ptr<HidDevice> CHidChannel::Device() const {
  std::lock_guard lock(deviceMutex_);
  return device_;
}

bool CHidChannel::ReadReport(std::span<uint8_t> buffer, size_t* bytesRead, int timeoutMs) {
  if (bytesRead) *bytesRead = 0;
  const auto device = Device();
  if (!device) return false;
  reading_ = true;
  const auto n = device->Read(buffer, timeoutMs);
  reading_ = false;
  if (!n) return false;
  if (bytesRead) *bytesRead = *n;
  return true;
}

bool CHidChannel::WriteReport(std::span<const uint8_t> report, size_t* bytesWritten, int timeoutMs) {
  if (bytesWritten) *bytesWritten = 0;
  const auto device = Device();
  if (!device) return false;
  writing_ = true;
  const auto n = device->Write(report, timeoutMs);
  writing_ = false;
  if (!n) return false;
  if (bytesWritten) *bytesWritten = *n;
  return true;
}

void CHidChannel::BuildItems() {
  inputItems_.clear();
  for (const HidField& field : collection_.fields) {
    if (field.type != ReportType::Input) continue;
    if (field.isButton) {
      HID_DATA_ITEM item;
      item.isButtonData = true;
      item.usagePage = field.usagePage;
      item.reportId = field.reportId;
      item.usageMin = static_cast<uint16_t>(field.isRange ? field.usageMin : field.UsageAt(0));
      item.usageMax = static_cast<uint16_t>(field.isRange ? field.usageMax : field.UsageAt(field.count - 1));
      if (item.usageMax < item.usageMin) std::swap(item.usageMin, item.usageMax);
      item.maxUsageLength = field.count;
      item.usages.assign(field.count, 0);
      inputItems_.push_back(std::move(item));
      continue;
    }
    for (uint32_t i = 0; i < ValueItemCount(field); ++i) {
      HID_DATA_ITEM item;
      item.usagePage = field.usagePage;
      item.reportId = field.reportId;
      item.usage = static_cast<uint16_t>(field.UsageAt(i));
      inputItems_.push_back(std::move(item));
    }
  }
}

bool CHidChannel::UnpackInputReport(std::span<const uint8_t> report) {
  if (report.empty()) return true;
  size_t itemIndex = 0;
  for (const HidField& field : collection_.fields) {
    if (field.type != ReportType::Input) continue;
    if (field.isButton) {
      HID_DATA_ITEM& item = inputItems_[itemIndex++];
      if (item.reportId != report[0]) continue;
      std::vector<uint16_t> pressed;
      for (uint16_t i = 0; i < field.count; ++i) {
        const auto raw = ExtractBits(report, field.bitOffset + uint32_t{i} * field.bitSize, field.bitSize);
        if (!raw) break;
        if (field.isArray) {
          const int64_t value = SignedValue(*raw, field.bitSize, field.logicalMin < 0);
          if (value < field.logicalMin || value > field.logicalMax) continue;  // "no key"
          const uint32_t usage = field.UsageAt(static_cast<uint32_t>(value - field.logicalMin)) & 0xFFFF;
          if (usage != 0) pressed.push_back(static_cast<uint16_t>(usage));
        } else if (*raw != 0) {
          pressed.push_back(static_cast<uint16_t>(field.UsageAt(i)));
        }
      }
      // Keep the usages of the item's range, moved to the front, then a 0.
      std::fill(item.usages.begin(), item.usages.end(), 0);
      size_t kept = 0;
      for (uint16_t usage : pressed) {
        if (usage >= item.usageMin && usage <= item.usageMax && kept < item.usages.size()) item.usages[kept++] = usage;
      }
      item.status = 0;
      item.isDataSet = true;
      continue;
    }
    for (uint32_t i = 0; i < ValueItemCount(field); ++i) {
      HID_DATA_ITEM& item = inputItems_[itemIndex++];
      if (item.reportId != report[0]) continue;
      const auto raw = ExtractBits(report, field.bitOffset + i * field.bitSize, field.bitSize);
      if (!raw) {
        item.status = -1;
        return false;
      }
      item.value = *raw;
      const int64_t logical = SignedValue(*raw, field.bitSize, field.logicalMin < 0);
      const int64_t logicalSpan = int64_t{field.logicalMax} - field.logicalMin;
      const int64_t physicalSpan = int64_t{field.physicalMax} - field.physicalMin;
      if (logicalSpan <= 0 || physicalSpan <= 0 || logical < field.logicalMin || logical > field.logicalMax) {
        item.status = -1;  // no scaling possible; the raw value stands
      } else {
        item.scaledValue = static_cast<int32_t>((logical - field.logicalMin) * physicalSpan / logicalSpan + field.physicalMin);
        item.status = 0;
      }
      item.isDataSet = true;
    }
  }
  return true;
}

}  // namespace zintor::hid
