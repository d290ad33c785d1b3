#include "devices/key_table.h"

#include <algorithm>

#include "protocol/device_info.h"

namespace zintor::devices {
namespace {

constexpr size_t kCodeSize = protocol::kKeyCodeSize;

// The record of logical key j, when the key has a position and a record.
const keys::KeyRecord* PlacedRecord(const keys::KeyList& keyList, KeyPlacement placement, size_t j) {
  if (placement.positions[j] == placement.noPosition || j >= keyList.size()) return nullptr;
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

bool ReplaceCurrentAssignment(keys::KeyList& keyList, size_t key, keys::KeyAssignment value) {
  if (key >= keyList.size()) return false;
  value.keyIndex = keyList[key].current.keyIndex;
  value.reserved = keyList[key].current.reserved;
  keyList[key].current = value;
  return true;
}

std::vector<int> MacroNumbering(const keys::KeyList& keyList, KeyPlacement placement, int macroCount) {
  std::vector<int> numbers;
  for (size_t j = 0; j < placement.positions.size(); ++j) {
    const keys::KeyRecord* record = PlacedRecord(keyList, placement, j);
    if (record == nullptr || !UsesListedMacro(record->current, macroCount)) continue;
    const int macro = record->current.param1;
    if (std::find(numbers.begin(), numbers.end(), macro) == numbers.end()) numbers.push_back(macro);
  }
  return numbers;
}

std::vector<uint8_t> BuildKeyTableImage(std::span<const uint8_t> defaultKeyImage, unsigned keyCount,
                                        KeyPlacement placement, const keys::KeyList& keyList, int macroCount) {
  std::vector<uint8_t> image(size_t{keyCount} * kCodeSize, 0);
  std::copy_n(defaultKeyImage.begin(), std::min(image.size(), defaultKeyImage.size()), image.begin());
  const std::vector<int> numbering = MacroNumbering(keyList, placement, macroCount);
  for (size_t j = 0; j < placement.positions.size(); ++j) {
    const keys::KeyRecord* record = PlacedRecord(keyList, placement, j);
    if (record == nullptr) continue;
    const size_t at = size_t{placement.positions[j]} * kCodeSize;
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

std::optional<keys::KeyAssignment> HeldAssignment(std::span<const uint8_t> keyPage, size_t position,
                                                  std::span<const int> sentMacros, uint16_t keyIndex) {
  const size_t offset = position * kCodeSize;
  if (offset + kCodeSize > keyPage.size()) return std::nullopt;
  keys::KeyAssignment held = keys::KeyAssignment::FromDeviceBytes(&keyPage[offset], keyIndex);
  if (AssignsMacro(held)) {
    if (held.param1 >= sentMacros.size()) return std::nullopt;
    held.param1 = static_cast<uint8_t>(sentMacros[held.param1]);
  }
  return held;
}

}  // namespace zintor::devices
