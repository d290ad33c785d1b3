// The mouse's downloads: the key table (command 0x09), the macro block
// (0x15) and the recoil block (0x17), each built from the profile and the
// files of the user folder. Through a receiver every step runs only after a
// link check, and a download stops at the step whose check fails; what was
// already sent stays applied on the mouse.

#include <algorithm>

#include "devices/event_block.h"
#include "devices/key_table.h"
#include "devices/mouse_device_logic.h"
#include "macros/macro_store.h"
#include "macros/recoil_tables.h"
#include "platform/trace.h"

namespace zintor::devices {

DeviceResult MouseDeviceLogic::RefreshInfo() {
  if (const DeviceResult reachable = Reachable(); !reachable.Ok()) return reachable;
  protocol::DeviceInfoBytes info{};
  if (const int result = commandTransport_.CmdReadInfo(info); result != protocol::kResultSuccess) {
    return Failed(result);
  }
  deviceInfo_ = info;
  infoKnown_ = true;
  if (!commandTransport_.SetBlockSize(protocol::DecodeDeviceInfo(info).KeyTableSize())) return Refused();
  return Failed(protocol::kResultSuccess);
}

int MouseDeviceLogic::MacroCount() const {
  macros::MacroStore store(GetUserFolder());
  store.LoadList();
  return store.Size();
}

DeviceResult MouseDeviceLogic::SetKeyAssignment(size_t key, keys::KeyAssignment value) {
  keys::KeyList list = profileData_.GetKeyList();
  if (key >= list.size() || key >= kLogicalKeyCount) return Refused();
  value.keyIndex = list[key].current.keyIndex;
  value.reserved = list[key].current.reserved;
  list[key].current = value;
  profileData_.SetKeyList(list);
  lastSaveOk_ = SaveProfile();
  if (!lastSaveOk_) {
    DeviceResult notSaved;
    notSaved.notSaved = SaveError();
    return notSaved;
  }
  return Failed(protocol::kResultSuccess);
}

DeviceResult MouseDeviceLogic::WriteKeyTable(int page, const keys::KeyList& keyList) {
  // The mouse has one key page: another is refused before anything is sent.
  if (page != 0) return Failed(protocol::kResultBadPage);
  if (const DeviceResult info = RefreshInfo(); !info.Ok()) return info;
  const unsigned keyCount = protocol::DecodeDeviceInfo(deviceInfo_).keyCount;
  const std::vector<uint8_t> image =
      BuildKeyTableImage(defaultKeyImage_, keyCount, keyPositions_, keyList, MacroCount());
  const DeviceResult sent = Session([&] { return commandTransport_.CmdWriteKeyPage(page, image); });
  if (sent.Ok()) keyPageImage_ = image;
  return sent;
}

DeviceResult MouseDeviceLogic::WriteKeyTableCurrent(int page) { return WriteKeyTable(page, profileData_.GetKeyList()); }

std::vector<int> MouseDeviceLogic::WriteMacroList() {
  return MacroNumbering(profileData_.GetKeyList(), keyPositions_, MacroCount());
}

MacroDownload MouseDeviceLogic::WriteMacroData(const std::vector<int>& macroNumbers) {
  MacroDownload download;
  download.exchange = RefreshInfo();
  if (!download.exchange.Ok()) return download;

  macros::MacroStore store(GetUserFolder());
  store.LoadList();
  std::vector<std::vector<macros::MacroEvent>> tables;
  for (const int number : macroNumbers) {
    tables.push_back(store.IsPosition(number) ? store.LoadEvents(number) : std::vector<macros::MacroEvent>{});
  }

  std::vector<size_t> counts;
  for (const auto& table : tables) counts.push_back(table.size());
  const size_t length = EventBlockLength(counts);
  const size_t capacity = protocol::DecodeDeviceInfo(deviceInfo_).MacroCapacityBytes();
  if (length > capacity) {
    download.eventsOver = static_cast<int>((length - capacity) / kDeviceEventSize + 1);
    return download;
  }
  const std::vector<uint8_t> block = BuildEventBlock(tables);
  if (block.empty()) {
    download.exchange = Refused();
    return download;
  }
  download.exchange = Session([&] { return commandTransport_.CmdWriteMacroData(block); });
  return download;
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
