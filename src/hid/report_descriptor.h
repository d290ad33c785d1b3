#pragma once
// Parser of HID report descriptors (the bytes under
// /sys/class/hidraw/*/device/report_descriptor). It yields what the rest of
// the system needs of an interface: its top-level collections with their
// usages, report identifiers, report lengths and data fields.
//
// Report lengths follow the convention used everywhere in the system: a
// report always carries its report-identifier byte (0 when the device
// declares no report IDs), so a length is the longest report of that type
// plus one, or 0 when the collection has no report of that type.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zintor::hid {

enum class ReportType : uint8_t { Input = 0, Output = 1, Feature = 2 };

// One non-constant main item: `count` fields of `bitSize` bits each.
struct HidField {
  ReportType type = ReportType::Input;
  uint8_t reportId = 0;
  uint32_t bitOffset = 0;  // from the first bit after the report-identifier byte
  uint16_t bitSize = 0;
  uint16_t count = 0;
  bool isArray = false;
  // Arrays and one-bit variables are reported as pressed usages (buttons);
  // every other field as values.
  bool isButton = false;
  uint16_t usagePage = 0;
  // Usages either as a range or as an explicit list (the last one repeats
  // for the remaining fields of a variable item).
  bool isRange = false;
  uint32_t usageMin = 0;
  uint32_t usageMax = 0;
  std::vector<uint32_t> usages;
  int32_t logicalMin = 0;
  int32_t logicalMax = 0;
  int32_t physicalMin = 0;
  int32_t physicalMax = 0;
  uint32_t unit = 0;
  int8_t unitExponent = 0;

  // The usage of the field at `index` (0-based) of a variable item.
  uint32_t UsageAt(uint32_t index) const;
};

struct HidCollection {
  uint16_t usagePage = 0;
  uint16_t usage = 0;
  std::vector<uint8_t> reportIds;  // in order of first use; empty without report IDs
  uint16_t inputLength = 0;
  uint16_t outputLength = 0;
  uint16_t featureLength = 0;
  std::vector<HidField> fields;

  bool OwnsReportId(uint8_t id) const;
  uint16_t ButtonCapCount(ReportType type) const;
  uint16_t ValueCapCount(ReportType type) const;
};

struct ReportDescriptor {
  bool usesReportIds = false;
  std::vector<HidCollection> collections;  // top-level collections, in descriptor order
};

// Limits beyond which a descriptor is refused rather than trusted.
inline constexpr size_t kMaxDescriptorBytes = 4096;
inline constexpr int kMaxCollectionDepth = 16;
inline constexpr int kMaxGlobalStackDepth = 16;
inline constexpr uint32_t kMaxReportSizeBits = 256;
inline constexpr uint32_t kMaxReportCount = 12288;
inline constexpr uint32_t kMaxReportBytes = 16384;
inline constexpr size_t kMaxLocalUsages = 12288;

// Parses `bytes`; on refusal returns nothing and, when `error` is given,
// stores a one-line reason naming the offending byte offset.
std::optional<ReportDescriptor> ParseReportDescriptor(std::span<const uint8_t> bytes,
                                                      std::string* error = nullptr);

}  // namespace zintor::hid
