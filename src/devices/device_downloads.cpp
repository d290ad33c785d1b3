// The downloads the mouse and the keyboard share: the key table (command
// 0x09) and the macro block (0x15), each sent after the information block
// is read again. Through a receiver every step runs only after a link
// check, and a download stops at the step whose check fails; what was
// already sent stays applied on the device.

#include "devices/device_logic_base.h"
#include "devices/event_block.h"
#include "macros/macro_store.h"

namespace zintor::devices {

int MacroCountIn(const std::string& userFolder) {
  macros::MacroStore store(userFolder);
  store.LoadList();
  return store.Size();
}

DeviceResult DeviceLogicBase::RefreshInfo() {
  if (const DeviceResult reachable = Reachable(); !reachable.Ok()) return reachable;
  protocol::DeviceInfoBytes info{};
  if (const int result = commandTransport_.CmdReadInfo(info); result != protocol::kResultSuccess) {
    return Failed(result);
  }
  KeepInfo(info);
  if (!commandTransport_.SetBlockSize(protocol::DecodeDeviceInfo(info).KeyTableSize())) return Refused();
  return Failed(protocol::kResultSuccess);
}

DeviceResult DeviceLogicBase::SendKeyTable(int page, std::span<const uint8_t> defaultKeyImage, KeyPlacement placement,
                                           const keys::KeyList& keyList, const std::string& userFolder,
                                           std::vector<uint8_t>* sent) {
  if (const DeviceResult info = RefreshInfo(); !info.Ok()) return info;
  const unsigned keyCount = protocol::DecodeDeviceInfo(deviceInfo_).keyCount;
  const std::vector<uint8_t> image =
      BuildKeyTableImage(defaultKeyImage, keyCount, placement, keyList, MacroCountIn(userFolder));
  const DeviceResult written = Session([&] { return commandTransport_.CmdWriteKeyPage(page, image); });
  if (written.Ok() && sent != nullptr) *sent = image;
  return written;
}

MacroDownload DeviceLogicBase::SendMacroBlock(std::span<const int> macroNumbers, const std::string& userFolder) {
  MacroDownload download;
  download.exchange = RefreshInfo();
  if (!download.exchange.Ok()) return download;

  macros::MacroStore store(userFolder);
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

}  // namespace zintor::devices
