#include "hid/report_descriptor.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <utility>

namespace zintor::hid {

uint32_t HidField::UsageAt(uint32_t index) const {
  if (isRange) {
    const uint64_t usage = uint64_t{usageMin} + index;
    return usage > usageMax ? usageMax : static_cast<uint32_t>(usage);
  }
  if (usages.empty()) return 0;
  return usages[std::min<size_t>(index, usages.size() - 1)];
}

bool HidCollection::OwnsReportId(uint8_t id) const {
  if (reportIds.empty()) return id == 0;
  return std::find(reportIds.begin(), reportIds.end(), id) != reportIds.end();
}

uint16_t HidCollection::ButtonCapCount(ReportType type) const {
  return static_cast<uint16_t>(std::count_if(fields.begin(), fields.end(), [&](const HidField& f) {
    return f.type == type && f.isButton;
  }));
}

uint16_t HidCollection::ValueCapCount(ReportType type) const {
  return static_cast<uint16_t>(std::count_if(fields.begin(), fields.end(), [&](const HidField& f) {
    return f.type == type && !f.isButton;
  }));
}

namespace {

// Item tags (HID 1.11, section 6.2.2).
enum ItemType : uint8_t { kMain = 0, kGlobal = 1, kLocal = 2, kReserved = 3 };
enum MainTag : uint8_t { kInput = 0x8, kOutput = 0x9, kCollection = 0xA, kFeature = 0xB, kEndCollection = 0xC };
enum GlobalTag : uint8_t {
  kUsagePage = 0x0, kLogicalMin = 0x1, kLogicalMax = 0x2, kPhysicalMin = 0x3, kPhysicalMax = 0x4,
  kUnitExponent = 0x5, kUnit = 0x6, kReportSize = 0x7, kReportId = 0x8, kReportCount = 0x9,
  kPush = 0xA, kPop = 0xB,
};
enum LocalTag : uint8_t { kUsage = 0x0, kUsageMinimum = 0x1, kUsageMaximum = 0x2 };

constexpr uint8_t kLongItemPrefix = 0xFE;
constexpr uint32_t kMainConstant = 0x01;
constexpr uint32_t kMainVariable = 0x02;

struct GlobalState {
  uint16_t usagePage = 0;
  int32_t logicalMin = 0;
  uint32_t logicalMaxRaw = 0;
  uint8_t logicalMaxSize = 0;
  int32_t physicalMin = 0;
  int32_t physicalMax = 0;
  int8_t unitExponent = 0;
  uint32_t unit = 0;
  uint32_t reportSize = 0;
  uint8_t reportId = 0;
  uint32_t reportCount = 0;
};

struct LocalState {
  std::vector<uint32_t> usages;
  std::optional<uint32_t> usageMin;
  std::optional<uint32_t> usageMax;

  void Clear() { *this = LocalState{}; }
};

int32_t SignExtend(uint32_t value, uint8_t size) {
  switch (size) {
    case 1: return static_cast<int8_t>(value);
    case 2: return static_cast<int16_t>(value);
    default: return static_cast<int32_t>(value);
  }
}

// A usage of 1 or 2 bytes lives on the current usage page; one of 4 bytes
// carries its own page in its upper half.
uint32_t ExtendUsage(uint32_t value, uint8_t size, uint16_t usagePage) {
  return size == 4 ? value : (uint32_t{usagePage} << 16) | (value & 0xFFFF);
}

class Parser {
 public:
  explicit Parser(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  std::optional<ReportDescriptor> Run(std::string* error) {
    if (bytes_.empty()) return Fail(error, 0, "the descriptor is empty");
    if (bytes_.size() > kMaxDescriptorBytes) return Fail(error, 0, "the descriptor is longer than 4096 bytes");
    size_t pos = 0;
    while (pos < bytes_.size()) {
      const size_t itemStart = pos;
      const uint8_t prefix = bytes_[pos++];
      if (prefix == kLongItemPrefix) {
        if (pos + 2 > bytes_.size()) return Fail(error, itemStart, "truncated long item");
        const size_t dataSize = bytes_[pos];
        pos += 2 + dataSize;
        if (pos > bytes_.size()) return Fail(error, itemStart, "truncated long item");
        continue;
      }
      static constexpr std::array<uint8_t, 4> kDataSizes{0, 1, 2, 4};
      const uint8_t size = kDataSizes[prefix & 0x3];
      const auto type = static_cast<ItemType>((prefix >> 2) & 0x3);
      const uint8_t tag = prefix >> 4;
      if (pos + size > bytes_.size()) return Fail(error, itemStart, "truncated item");
      uint32_t value = 0;
      for (uint8_t i = 0; i < size; ++i) value |= uint32_t{bytes_[pos + i]} << (8 * i);
      pos += size;

      const char* problem = nullptr;
      switch (type) {
        case kMain: problem = Main(tag, value); break;
        case kGlobal: problem = Global(tag, value, size); break;
        case kLocal: problem = Local(tag, value, size); break;
        case kReserved: problem = "reserved item type"; break;
      }
      if (problem != nullptr) return Fail(error, itemStart, problem);
    }
    if (depth_ != 0) return Fail(error, bytes_.size(), "a collection is not closed");
    if (result_.collections.empty()) return Fail(error, bytes_.size(), "no top-level collection");
    FinishLengths();
    return std::move(result_);
  }

 private:
  std::optional<ReportDescriptor> Fail(std::string* error, size_t offset, const char* reason) {
    if (error != nullptr) {
      char text[160];
      std::snprintf(text, sizeof text, "report descriptor refused at byte %zu: %s", offset, reason);
      *error = text;
    }
    return std::nullopt;
  }

  const char* Main(uint8_t tag, uint32_t value) {
    const char* problem = nullptr;
    switch (tag) {
      case kCollection:
        if (depth_ == kMaxCollectionDepth) return "collections nest too deep";
        if (depth_ == 0) {
          HidCollection collection;
          const uint32_t usage = local_.usages.empty() ? ExtendUsage(local_.usageMin.value_or(0), 2, global_.usagePage)
                                                       : local_.usages.front();
          collection.usagePage = static_cast<uint16_t>(usage >> 16);
          collection.usage = static_cast<uint16_t>(usage & 0xFFFF);
          result_.collections.push_back(std::move(collection));
        }
        ++depth_;
        break;
      case kEndCollection:
        if (depth_ == 0) return "end of a collection that was never opened";
        --depth_;
        break;
      case kInput: problem = DataItem(ReportType::Input, value); break;
      case kOutput: problem = DataItem(ReportType::Output, value); break;
      case kFeature: problem = DataItem(ReportType::Feature, value); break;
      default: return "unknown main item";
    }
    local_.Clear();
    return problem;
  }

  const char* DataItem(ReportType type, uint32_t flags) {
    if (global_.reportSize > kMaxReportSizeBits) return "report size above 256 bits";
    if (global_.reportCount > kMaxReportCount) return "report count above 12288";
    if (result_.usesReportIds && global_.reportId == 0) return "data item without a report ID";
    const uint32_t bits = global_.reportSize * global_.reportCount;
    uint32_t& reportBits = reportBits_[{type, global_.reportId}];
    const uint32_t offset = reportBits;
    reportBits += bits;
    if ((reportBits + 7) / 8 + 1 > kMaxReportBytes) return "report longer than 16384 bytes";
    if (depth_ == 0) return nullptr;  // outside every collection: counted, never reported

    HidCollection& collection = result_.collections.back();
    if (result_.usesReportIds &&
        std::find(collection.reportIds.begin(), collection.reportIds.end(), global_.reportId) ==
            collection.reportIds.end()) {
      collection.reportIds.push_back(global_.reportId);
    }
    collectionReports_.insert({result_.collections.size() - 1, ReportKey{type, global_.reportId}});
    if ((flags & kMainConstant) != 0 || bits == 0) return nullptr;  // padding

    HidField field;
    field.type = type;
    field.reportId = global_.reportId;
    field.bitOffset = offset;
    field.bitSize = static_cast<uint16_t>(global_.reportSize);
    field.count = static_cast<uint16_t>(global_.reportCount);
    field.isArray = (flags & kMainVariable) == 0;
    field.isButton = field.isArray || global_.reportSize == 1;
    field.logicalMin = global_.logicalMin;
    // A maximum is read unsigned when the minimum is not negative: devices
    // often write 255 as the one byte 0xFF.
    field.logicalMax = global_.logicalMin >= 0 ? static_cast<int32_t>(global_.logicalMaxRaw)
                                               : SignExtend(global_.logicalMaxRaw, global_.logicalMaxSize);
    field.physicalMin = global_.physicalMin;
    field.physicalMax = global_.physicalMax;
    field.unit = global_.unit;
    field.unitExponent = global_.unitExponent;
    if (local_.usageMin || local_.usageMax) {
      field.isRange = true;
      field.usageMin = local_.usageMin.value_or(0);
      field.usageMax = local_.usageMax.value_or(field.usageMin);
      if (field.usageMax < field.usageMin) std::swap(field.usageMin, field.usageMax);
      field.usagePage = static_cast<uint16_t>(field.usageMin >> 16);
    } else {
      field.usages = local_.usages;
      field.usagePage = field.usages.empty() ? global_.usagePage : static_cast<uint16_t>(field.usages.front() >> 16);
    }
    collection.fields.push_back(std::move(field));
    return nullptr;
  }

  const char* Global(uint8_t tag, uint32_t value, uint8_t size) {
    switch (tag) {
      case kUsagePage: global_.usagePage = static_cast<uint16_t>(value); break;
      case kLogicalMin: global_.logicalMin = SignExtend(value, size); break;
      case kLogicalMax: global_.logicalMaxRaw = value; global_.logicalMaxSize = size; break;
      case kPhysicalMin: global_.physicalMin = SignExtend(value, size); break;
      case kPhysicalMax: global_.physicalMax = SignExtend(value, size); break;
      case kUnitExponent: global_.unitExponent = static_cast<int8_t>((value & 0x8) ? int(value & 0xF) - 16 : int(value & 0xF)); break;
      case kUnit: global_.unit = value; break;
      case kReportSize: global_.reportSize = value; break;
      case kReportCount: global_.reportCount = value; break;
      case kReportId:
        if (value == 0 || value > 0xFF) return "report ID outside 1 to 255";
        global_.reportId = static_cast<uint8_t>(value);
        result_.usesReportIds = true;
        break;
      case kPush:
        if (stack_.size() == kMaxGlobalStackDepth) return "push stack too deep";
        stack_.push_back(global_);
        break;
      case kPop:
        if (stack_.empty()) return "pop without push";
        global_ = stack_.back();
        stack_.pop_back();
        break;
      default: return "unknown global item";
    }
    return nullptr;
  }

  const char* Local(uint8_t tag, uint32_t value, uint8_t size) {
    switch (tag) {
      case kUsage:
        if (local_.usages.size() == kMaxLocalUsages) return "too many usages";
        local_.usages.push_back(ExtendUsage(value, size, global_.usagePage));
        break;
      case kUsageMinimum: local_.usageMin = ExtendUsage(value, size, global_.usagePage); break;
      case kUsageMaximum: local_.usageMax = ExtendUsage(value, size, global_.usagePage); break;
      default: break;  // designators, strings and delimiters carry nothing we use
    }
    return nullptr;
  }

  void FinishLengths() {
    for (const auto& [index, report] : collectionReports_) {
      const auto [type, id] = report;
      const auto length = static_cast<uint16_t>((reportBits_[report] + 7) / 8 + 1);
      HidCollection& collection = result_.collections[index];
      uint16_t& slot = type == ReportType::Input    ? collection.inputLength
                       : type == ReportType::Output ? collection.outputLength
                                                    : collection.featureLength;
      slot = std::max(slot, length);
    }
  }

  using ReportKey = std::pair<ReportType, uint8_t>;

  std::span<const uint8_t> bytes_;
  ReportDescriptor result_;
  GlobalState global_;
  std::vector<GlobalState> stack_;
  LocalState local_;
  int depth_ = 0;
  std::map<ReportKey, uint32_t> reportBits_;
  std::set<std::pair<size_t, ReportKey>> collectionReports_;
};

}  // namespace

std::optional<ReportDescriptor> ParseReportDescriptor(std::span<const uint8_t> bytes, std::string* error) {
  return Parser(bytes).Run(error);
}

}  // namespace zintor::hid
