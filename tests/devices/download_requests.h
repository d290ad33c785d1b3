#pragma once
// What a download looks like on the wire, for the mouse and the keyboard
// alike: the macro events of a test and the bytes they become, and the
// request heads of one download through the cable or the receiver.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "macros/macro_event.h"
#include "macros/macro_store.h"
#include "mouse_fixture.h"

namespace zintor::testing {

// `count` key events, down and up in turn, from usage `first` on.
inline std::vector<macros::MacroEvent> KeyEvents(size_t count, uint8_t first) {
  std::vector<macros::MacroEvent> events;
  for (size_t i = 0; i < count; ++i) {
    events.push_back({macros::kEventKey, i % 2 == 0, static_cast<uint8_t>(first + i / 2), static_cast<uint16_t>(20 + i)});
  }
  return events;
}

// The bytes one event becomes: delay low, delay high, kind with the down bit, key.
inline void AppendEvents(std::vector<uint8_t>& block, const std::vector<macros::MacroEvent>& events) {
  for (const macros::MacroEvent& e : events) {
    block.insert(block.end(), {static_cast<uint8_t>(e.delayMs & 0xFF), static_cast<uint8_t>(e.delayMs >> 8),
                               static_cast<uint8_t>(e.type | (e.isDown ? 0x80 : 0)), e.button});
  }
}

// `count` macros in the macro list of `folder`, macro m holding `events[m]` when given.
inline void MakeMacros(const std::string& folder, int count, const std::map<int, std::vector<macros::MacroEvent>>& events) {
  macros::MacroStore store(folder);
  for (int m = 0; m < count; ++m) ASSERT_TRUE(store.CreateMacro().Ok());
  for (const auto& [m, list] : events) ASSERT_TRUE(store.SaveEvents(m, list).Ok());
}

inline size_t DownloadChunk(bool receiver) { return receiver ? 24 : 56; }

// The request heads of one download: the information block read again,
// then `length` bytes of `command` between CmdOpen and CmdClose, each step
// after a link check through the receiver.
inline std::vector<Sent> DownloadHeads(uint8_t command, size_t length, bool receiver) {
  std::vector<Sent> heads;
  const auto check = [&] {
    if (receiver) heads.push_back({0xAA, 0, 0});
  };
  check();
  if (receiver) {
    heads.push_back({0x03, 24, 0});
    heads.push_back({0x03, 10, 24});
  } else {
    heads.push_back({0x03, 34, 0});
  }
  check();
  heads.push_back({0x01, 0, 0});
  check();
  const size_t chunk = DownloadChunk(receiver);
  for (size_t at = 0; at < length; at += chunk) {
    heads.push_back({command, static_cast<uint8_t>(std::min(chunk, length - at)), static_cast<uint16_t>(at)});
  }
  check();
  heads.push_back({0x02, 0, 0});
  return heads;
}

// The heads of the information block's read alone.
inline std::vector<Sent> InfoReadHeads(bool receiver) {
  const std::vector<Sent> heads = DownloadHeads(0, 0, receiver);
  return {heads.begin(), heads.begin() + (receiver ? 3 : 1)};
}

}  // namespace zintor::testing
