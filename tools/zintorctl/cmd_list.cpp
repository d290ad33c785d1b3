// zintorctl list: one discovery pass, one line per bound slot.

#include <json/json.h>

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "commands.h"
#include "hid/discovery.h"

namespace zintor::ctl {

int RunList(Context& context, const std::vector<std::string>& args) {
  if (!args.empty()) {
    std::fprintf(stderr, "zintorctl: list takes no arguments\n");
    return kExitUsage;
  }
  hid::DeviceDiscovery discovery(*context.backend);
  std::vector<int> bound;
  if (!discovery.DiscoverOnce([&](int slot) { bound.push_back(slot); })) {
    std::fprintf(stderr, "zintorctl: the HID interfaces could not be listed\n");
    return kExitFailure;
  }
  std::sort(bound.begin(), bound.end());
  Json::Value rows(Json::arrayValue);
  for (const int index : bound) {
    const hid::DEVICE_IDENTITY& slot = discovery.Slots()[index];
    const char* role = slot.role == hid::kRoleNotification ? "notification" : "command";
    if (context.json) {
      Json::Value row;
      row["slot"] = index;
      row["kind"] = hid::KindName(slot.kind);
      row["role"] = role;
      row["vendorId"] = slot.vendorId;
      row["productId"] = slot.productId;
      row["path"] = slot.path;
      rows.append(row);
    } else {
      std::printf("%2d  %-14s  %-12s  %04x:%04x  %s\n", index, hid::KindName(slot.kind), role, slot.vendorId,
                  slot.productId, slot.path.c_str());
    }
  }
  if (context.json) std::cout << rows << '\n';
  return kExitOk;
}

const CommandRegistration kListCommand{{"list", "list                  bind the supported devices present and list their slots", RunList}};

}  // namespace zintor::ctl
