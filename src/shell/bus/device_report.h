#pragma once
// The device report a peer asks for with MSG_DEVICE_QUERY: a copy-data block
// of 1024 bytes, zero-filled, with 32-bit little-endian fields: four
// identification values, the number of rows of the device selector table,
// then per row its vendor identifier, product identifier and kind.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zintor::bus {

inline constexpr uint32_t kDeviceReportTag = 5;
inline constexpr size_t kDeviceReportSize = 1024;

namespace device_report {
inline constexpr size_t kIdentification = 0;  // four values
inline constexpr std::array<uint32_t, 4> kIdentificationValues = {2, 3, 0, 2};
inline constexpr size_t kRowCount = 16;
inline constexpr size_t kRows = 20;
inline constexpr size_t kRowStride = 12;
inline constexpr size_t kRowVendorId = 0;
inline constexpr size_t kRowProductId = 4;
inline constexpr size_t kRowKind = 8;
// As many rows as fit in the block.
inline constexpr size_t kMaxRows = (kDeviceReportSize - kRows) / kRowStride;
}  // namespace device_report

struct DeviceReportRow {
  uint32_t vendorId = 0;
  uint32_t productId = 0;
  uint32_t kind = 0;
  bool operator==(const DeviceReportRow&) const = default;
};

using DeviceReport = std::array<uint8_t, kDeviceReportSize>;

// The report of `rows` (those beyond kMaxRows are left out).
DeviceReport EncodeDeviceReport(std::span<const DeviceReportRow> rows);
// The report of this build's device selector table.
DeviceReport BuildDeviceReport();

// The rows of a report as a peer receives it; nothing when the block is not
// one: shorter than the report, other identification values, or a row
// count that does not fit.
std::optional<std::vector<DeviceReportRow>> DecodeDeviceReport(std::span<const uint8_t> block);

}  // namespace zintor::bus
