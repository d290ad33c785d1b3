// zintorctl hid describe FILE: the top-level collections of a raw report
// descriptor, as discovery sees them.

#include <json/json.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>

#include "commands.h"
#include "hid/report_descriptor.h"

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

}  // namespace

int RunHid(Context& context, const std::vector<std::string>& args) {
  if (args.size() == 2 && args[0] == "describe") return Describe(context, args[1]);
  std::fprintf(stderr, "usage: zintorctl hid describe FILE\n");
  return kExitUsage;
}

}  // namespace zintor::ctl
