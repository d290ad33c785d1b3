#include "hid/hid_path.h"

#include <cctype>
#include <cstdio>

namespace zintor::hid {

uint16_t ParseIdFromPath(std::string_view path, std::string_view tag) {
  if (tag.empty() || tag.size() > path.size()) return 0;
  for (size_t start = 0; start + tag.size() <= path.size(); ++start) {
    bool same = true;
    for (size_t i = 0; i < tag.size() && same; ++i) {
      same = std::tolower(static_cast<unsigned char>(path[start + i])) ==
             std::tolower(static_cast<unsigned char>(tag[i]));
    }
    if (!same) continue;
    uint32_t value = 0;
    for (size_t i = start + tag.size(); i < path.size(); ++i) {
      const int c = std::tolower(static_cast<unsigned char>(path[i]));
      int digit;
      if (c >= '0' && c <= '9') digit = c - '0';
      else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
      else break;
      value = (value << 4) | static_cast<uint32_t>(digit);  // wraps like "%x"; only 16 bits are kept
    }
    return static_cast<uint16_t>(value);
  }
  return 0;
}

std::string FormatInterfacePath(std::string_view node, const InterfaceTags& tags) {
  char suffix[48];
  std::snprintf(suffix, sizeof suffix, "#vid_%04x&pid_%04x&mi_%02x&col%02x", tags.vendorId, tags.productId,
                tags.interfaceNumber, tags.collectionNumber);
  return std::string(node) + suffix;
}

std::string_view PathNode(std::string_view path) { return path.substr(0, path.find('#')); }

}  // namespace zintor::hid
