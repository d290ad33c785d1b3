#pragma once
// Device interface paths. Every path the system lists carries its identifiers
// as tags: "/dev/hidraw3#vid_1209&pid_0001&mi_01&col02" for hidraw,
// "sim:mouse#vid_1209&pid_0001&mi_01&col02" for the simulator.

#include <cstdint>
#include <string>
#include <string_view>

namespace zintor::hid {

// The longest path a channel keeps (259 characters plus terminator).
inline constexpr size_t kMaxPathLength = 259;

// The 16-bit number written in hexadecimal right after the first
// case-insensitive occurrence of `tag` in `path` ("%x": it stops at the first
// non-hex character), or 0 when `tag` does not occur.
uint16_t ParseIdFromPath(std::string_view path, std::string_view tag);

struct InterfaceTags {
  uint16_t vendorId = 0;
  uint16_t productId = 0;
  uint16_t interfaceNumber = 0;
  uint16_t collectionNumber = 0;  // counted from 1 in descriptor order
};

// "<node>#vid_XXXX&pid_XXXX&mi_XX&colXX".
std::string FormatInterfacePath(std::string_view node, const InterfaceTags& tags);

// The part of a path before its '#' (the node), or the whole path.
std::string_view PathNode(std::string_view path);

}  // namespace zintor::hid
