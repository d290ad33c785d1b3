#include "devices/key_table.h"

#include <algorithm>

#include "protocol/device_info.h"

namespace zintor::devices {
namespace {

constexpr size_t kCodeSize = protocol::kKeyCodeSize;

// The record of logical key j, when the key has a position and a record.
const keys::KeyRecord* PlacedRecord(const keys::KeyList& keyList, const KeyPositionTable& positions, size_t j) {
  if (positions[j] == kNoKeyPosition || j >= keyList.size()) return nullptr;
  return &keyList[j];
}

bool UsesListedMacro(const keys::KeyAssignment& code, int macroCount) {
  return AssignsMacro(code) && code.param1 < macroCount;
}

}  // namespace

bool AssignsMacro(const keys::KeyAssignment& code) {
  return code.type == keys::TypeByte(keys::AssignmentType::Macro) ||
         code.type == keys::TypeByte(keys::AssignmentType::MacroRepeat);
}

std::vector<int> MacroNumbering(const keys::KeyList& keyList, const KeyPositionTable& positions, int macroCount) {
  std::vector<int> numbers;
  for (size_t j = 0; j < kLogicalKeyCount; ++j) {
    const keys::KeyRecord* record = PlacedRecord(keyList, positions, j);
    if (record == nullptr || !UsesListedMacro(record->current, macroCount)) continue;
    const int macro = record->current.param1;
    if (std::find(numbers.begin(), numbers.end(), macro) == numbers.end()) numbers.push_back(macro);
  }
  return numbers;
}

std::vector<uint8_t> BuildKeyTableImage(std::span<const uint8_t> defaultKeyImage, unsigned keyCount,
                                        const KeyPositionTable& positions, const keys::KeyList& keyList,
                                        int macroCount) {
  std::vector<uint8_t> image(size_t{keyCount} * kCodeSize, 0);
  std::copy_n(defaultKeyImage.begin(), std::min(image.size(), defaultKeyImage.size()), image.begin());
  const std::vector<int> numbering = MacroNumbering(keyList, positions, macroCount);
  for (size_t j = 0; j < kLogicalKeyCount; ++j) {
    const keys::KeyRecord* record = PlacedRecord(keyList, positions, j);
    if (record == nullptr) continue;
    const size_t at = size_t{positions[j]} * kCodeSize;
    if (at + kCodeSize > image.size()) continue;
    keys::KeyAssignment code = record->current;
    if (AssignsMacro(code)) {
      if (code.param1 < macroCount) {
        const auto index = std::find(numbering.begin(), numbering.end(), code.param1) - numbering.begin();
        code.param1 = static_cast<uint8_t>(index);
      } else {
        code = record->defaultValue;
      }
    }
    const std::array<uint8_t, 3> bytes = code.ToDeviceBytes();
    std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return image;
}

}  // namespace zintor::devices
