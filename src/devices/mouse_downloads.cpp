// The mouse's downloads: the key table (command 0x09) and the macro block
// (0x15) as every device with keys sends them (device_downloads.cpp), and
// its own recoil block (0x17), each built from the profile and the files of
// the user folder.

#include "devices/event_block.h"
#include "devices/key_table.h"
#include "devices/mouse_device_logic.h"
#include "macros/recoil_tables.h"

namespace zintor::devices {

DeviceResult MouseDeviceLogic::SetKeyAssignment(size_t key, keys::KeyAssignment value) {
  keys::KeyList list = profileData_.GetKeyList();
  if (key >= kLogicalKeyCount || !ReplaceCurrentAssignment(list, key, value)) return Refused();
  profileData_.SetKeyList(list);
  lastSaveOk_ = SaveProfile();
  if (!lastSaveOk_) return NotSaved(SaveError());
  return Failed(protocol::kResultSuccess);
}

DeviceResult MouseDeviceLogic::WriteKeyTable(int page, const keys::KeyList& keyList) {
  // The mouse has one key page: another is refused before anything is sent.
  if (page != 0) return Failed(protocol::kResultBadPage);
  return SendKeyTable(page, defaultKeyImage_, Placement(), keyList, GetUserFolder(), &keyPageImage_);
}

DeviceResult MouseDeviceLogic::WriteKeyTableCurrent(int page) { return WriteKeyTable(page, profileData_.GetKeyList()); }

std::vector<int> MouseDeviceLogic::WriteMacroList() {
  return MacroNumbering(profileData_.GetKeyList(), Placement(), MacroCountIn(GetUserFolder()));
}

MacroDownload MouseDeviceLogic::WriteMacroData(const std::vector<int>& macroNumbers) {
  return SendMacroBlock(macroNumbers, GetUserFolder());
}

DeviceResult MouseDeviceLogic::WriteRecoilData() {
  if (const DeviceResult info = RefreshInfo(); !info.Ok()) return info;
  const macros::RecoilStore store(GetUserFolder(), GetDefaultFolder());
  std::vector<std::vector<macros::MacroEvent>> tables;
  for (int gun = 0; gun < macros::kGunCount; ++gun) tables.push_back(store.Events(gun));
  const std::vector<uint8_t> block = BuildEventBlock(tables);
  if (block.empty()) return Refused();
  return Session([&] { return commandTransport_.CmdWriteRecoilData(block); });
}

MacroDownload MouseDeviceLogic::WriteKeysAndMacros() {
  MacroDownload download = WriteMacroData(WriteMacroList());
  if (!download.Ok()) return download;
  download.exchange = WriteKeyTableCurrent(0);
  return download;
}

}  // namespace zintor::devices
