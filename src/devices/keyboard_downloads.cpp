// The keyboard's downloads: its key table and macro block, as every device
// with keys sends them (device_downloads.cpp). Only logical keys 0 to 125
// are sent; the others exist on the page and in the profile alone.

#include "devices/keyboard_device_logic.h"
#include "profiles/document_paths.h"

namespace zintor::devices {

KeyPlacement KeyboardDeviceLogic::Placement() const {
  return {std::span(keyPositions_).first(keys::kSentLogicalKeyCount), kKeyboardNoPosition};
}

std::string KeyboardDeviceLogic::GetUserFolder() const { return profiles::UserFolderOf(kKeyboardTypeWord); }

DeviceResult KeyboardDeviceLogic::SetKeyAssignment(size_t key, keys::KeyAssignment value) {
  keys::KeyList list = profileData_.GetKeyList();
  if (!ReplaceCurrentAssignment(list, key, value)) return Refused();
  profileData_.SetKeyList(list);
  if (!SaveProfile()) return NotSaved(SaveError());
  return Failed(protocol::kResultSuccess);
}

DeviceResult KeyboardDeviceLogic::WriteKeyTable(int page, const keys::KeyList& keyList) {
  return SendKeyTable(page, defaultKeyImage_, Placement(), keyList, GetUserFolder());
}

std::vector<int> KeyboardDeviceLogic::WriteMacroList() {
  return MacroNumbering(profileData_.GetKeyList(), Placement(), MacroCountIn(GetUserFolder()));
}

MacroDownload KeyboardDeviceLogic::WriteMacroData(const std::vector<int>& macroNumbers) {
  return SendMacroBlock(macroNumbers, GetUserFolder());
}

MacroDownload KeyboardDeviceLogic::WriteKeysAndMacros() {
  MacroDownload download = WriteMacroData(WriteMacroList());
  if (!download.Ok()) return download;
  download.exchange = WriteAux1();
  return download;
}

DeviceResult KeyboardDeviceLogic::ReadHeldKeys(std::vector<std::optional<keys::KeyAssignment>>& held) {
  held.assign(keys::kSentLogicalKeyCount, std::nullopt);
  if (const DeviceResult reachable = Reachable(); !reachable.Ok()) return reachable;
  std::vector<uint8_t> page(size_t{KeyCount()} * protocol::kKeyCodeSize, 0);
  if (page.empty() || page.size() > kKeyboardImageBufferSize) return Refused();
  if (const int read = commandTransport_.CmdReadKeyPage(0, page); read != protocol::kResultSuccess) return Failed(read);
  const keys::KeyList list = profileData_.GetKeyList();
  const std::vector<int> sentMacros = MacroNumbering(list, Placement(), MacroCountIn(GetUserFolder()));
  for (size_t j = 0; j < held.size(); ++j) {
    if (keyPositions_[j] == kKeyboardNoPosition) continue;
    const uint16_t keyIndex = j < list.size() ? list[j].current.keyIndex : 0;
    held[j] = HeldAssignment(page, keyPositions_[j], sentMacros, keyIndex);
  }
  return Failed(protocol::kResultSuccess);
}

}  // namespace zintor::devices
