#include "shell/bus/device_report.h"

#include <algorithm>

#include "hid/supported_interfaces.h"

namespace zintor::bus {
namespace {

void Put32(DeviceReport& block, size_t offset, uint32_t value) {
  for (size_t i = 0; i < 4; ++i) block[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t Get32(std::span<const uint8_t> block, size_t offset) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value |= static_cast<uint32_t>(block[offset + i]) << (8 * i);
  return value;
}

}  // namespace

DeviceReport EncodeDeviceReport(std::span<const DeviceReportRow> rows) {
  using namespace device_report;
  DeviceReport block{};
  for (size_t i = 0; i < kIdentificationValues.size(); ++i) {
    Put32(block, kIdentification + 4 * i, kIdentificationValues[i]);
  }
  const size_t count = std::min(rows.size(), kMaxRows);
  Put32(block, kRowCount, static_cast<uint32_t>(count));
  for (size_t i = 0; i < count; ++i) {
    const size_t row = kRows + kRowStride * i;
    Put32(block, row + kRowVendorId, rows[i].vendorId);
    Put32(block, row + kRowProductId, rows[i].productId);
    Put32(block, row + kRowKind, rows[i].kind);
  }
  return block;
}

DeviceReport BuildDeviceReport() {
  std::vector<DeviceReportRow> rows;
  for (const hid::DeviceOptionRow& row : hid::g_deviceOptionTable) rows.push_back({row.vendorId, row.productId, row.kind});
  return EncodeDeviceReport(rows);
}

std::optional<std::vector<DeviceReportRow>> DecodeDeviceReport(std::span<const uint8_t> block) {
  using namespace device_report;
  if (block.size() < kDeviceReportSize) return std::nullopt;
  for (size_t i = 0; i < kIdentificationValues.size(); ++i) {
    if (Get32(block, kIdentification + 4 * i) != kIdentificationValues[i]) return std::nullopt;
  }
  const uint32_t count = Get32(block, kRowCount);
  if (count > kMaxRows) return std::nullopt;
  std::vector<DeviceReportRow> rows;
  for (size_t i = 0; i < count; ++i) {
    const size_t row = kRows + kRowStride * i;
    rows.push_back({Get32(block, row + kRowVendorId), Get32(block, row + kRowProductId), Get32(block, row + kRowKind)});
  }
  return rows;
}

}  // namespace zintor::bus
