// zintorctl hid describe FILE: the top-level collections of a raw report
// descriptor, as discovery sees them.

#include <json/json.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>

#include "commands.h"
#include "hid/hid_path.h"
#include "hid/discovery.h"
#include "hid/report_descriptor.h"
#include "hid/supported_interfaces.h"

namespace zintor::ctl {
namespace {

int Describe(Context& context, const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "zintorctl: cannot read %s\n", file.c_str());
    return kExitFailure;
  }
  std::vector<uint8_t> bytes;
  char c;
  while (bytes.size() <= hid::kMaxDescriptorBytes && in.get(c)) bytes.push_back(static_cast<uint8_t>(c));
  std::string error;
  const auto descriptor = hid::ParseReportDescriptor(bytes, &error);
  if (!descriptor) {
    std::fprintf(stderr, "zintorctl: %s: %s\n", file.c_str(), error.c_str());
    return kExitFailure;
  }
  Json::Value rows(Json::arrayValue);
  int number = 0;
  for (const hid::HidCollection& collection : descriptor->collections) {
    ++number;
    if (context.json) {
      Json::Value row;
      row["usagePage"] = collection.usagePage;
      row["usage"] = collection.usage;
      row["reportIds"] = Json::Value(Json::arrayValue);
      for (const uint8_t id : collection.reportIds) row["reportIds"].append(id);
      row["inputLength"] = collection.inputLength;
      row["outputLength"] = collection.outputLength;
      row["featureLength"] = collection.featureLength;
      rows.append(row);
      continue;
    }
    std::string ids;
    for (const uint8_t id : collection.reportIds) {
      char text[8];
      std::snprintf(text, sizeof text, "%s0x%02x", ids.empty() ? "" : ",", id);
      ids += text;
    }
    std::printf("col%02d  usage %04x:%04x  report ids %-14s  input %3u  output %3u  feature %3u\n", number,
                collection.usagePage, collection.usage, ids.empty() ? "none" : ids.c_str(), collection.inputLength,
                collection.outputLength, collection.featureLength);
  }
  if (context.json) std::cout << rows << '\n';
  return kExitOk;
}

// Every HID interface of the computer, one line per top-level collection,
// with what discovery makes of it.
int ListAll(Context& context) {
  hid::DeviceDiscovery discovery(*context.backend);
  if (!discovery.DiscoverOnce(nullptr)) {
    std::fprintf(stderr, "zintorctl: the HID interfaces could not be listed\n");
    return kExitFailure;
  }
  const auto paths = context.backend->EnumeratePaths();
  if (!paths) {
    std::fprintf(stderr, "zintorctl: the HID interfaces could not be listed\n");
    return kExitFailure;
  }
  Json::Value rows(Json::arrayValue);
  for (const std::string& path : *paths) {
    const auto info = context.backend->Inspect(path);
    const bool opens = context.backend->Open(path, hid::kOpenReadOnly) != nullptr;
    const hid::BindExplanation why = discovery.ExplainBinding(path, info, opens);
    const hid::HidAttributes attributes = info ? info->attributes : hid::HidAttributes{};
    const hid::HidCollection collection = info ? info->collection : hid::HidCollection{};
    std::string binding;
    if (why.verdict == hid::BindVerdict::Bound) {
      const hid::DEVICE_IDENTITY& slot = discovery.Slots()[why.slot];
      binding = "bound to row " + std::to_string(why.slot) + " (" + hid::KindName(slot.kind) +
                (slot.role == hid::kRoleNotification ? ", notification)" : ", command)");
    } else {
      binding = std::string("not bound: ") + hid::BindVerdictText(why.verdict);
      if (why.row >= 0) binding += " (row " + std::to_string(why.row) + ")";
    }
    if (context.json) {
      Json::Value row;
      row["path"] = path;
      row["vendorId"] = attributes.vendorId;
      row["productId"] = attributes.productId;
      row["interface"] = hid::ParseIdFromPath(path, "&mi_");
      row["collection"] = hid::ParseIdFromPath(path, "&col");
      row["usagePage"] = collection.usagePage;
      row["usage"] = collection.usage;
      row["inputLength"] = collection.inputLength;
      row["outputLength"] = collection.outputLength;
      row["featureLength"] = collection.featureLength;
      row["bound"] = why.verdict == hid::BindVerdict::Bound;
      row["row"] = why.verdict == hid::BindVerdict::Bound ? why.slot : why.row;
      row["reason"] = hid::BindVerdictText(why.verdict);
      rows.append(row);
      continue;
    }
    std::printf("%s\n    %04x:%04x  mi %02x  col %02x  usage %04x:%04x  in %u  out %u  feature %u  %s\n",
                path.c_str(), attributes.vendorId, attributes.productId, hid::ParseIdFromPath(path, "&mi_"),
                hid::ParseIdFromPath(path, "&col"), collection.usagePage, collection.usage, collection.inputLength,
                collection.outputLength, collection.featureLength, binding.c_str());
  }
  if (context.json) std::cout << rows << '\n';
  return kExitOk;
}

}  // namespace

int RunHid(Context& context, const std::vector<std::string>& args) {
  if (args.size() == 2 && args[0] == "describe") return Describe(context, args[1]);
  if (args.size() == 2 && args[0] == "list" && args[1] == "--all") return ListAll(context);
  std::fprintf(stderr, "usage: zintorctl hid describe FILE\n       zintorctl hid list --all\n");
  return kExitUsage;
}

const CommandRegistration kHidCommand{{"hid", "hid describe FILE     the top-level collections of a raw report descriptor\n"
                                              "  hid list --all        every HID interface, and whether and why it binds", RunHid}};

}  // namespace zintor::ctl
