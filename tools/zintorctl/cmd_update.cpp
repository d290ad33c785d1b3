// zintorctl update: the update service's address, and asking it about the
// program and the connected mouse as the settings window's update page does.

#include <json/json.h>

#include <cstdio>
#include <iostream>
#include <string_view>

#include "commands.h"
#include "device_session.h"
#include "settings/config_store.h"
#include "update/installed_version.h"
#include "update/item_check.h"
#include "update/update_items.h"
#include "zintor_version.h"

namespace zintor::ctl {
namespace {

// The mouse, when one is bound, as the device list would report it for the
// first update item: its cable firmware, or its receiver's when it answers
// through a receiver.
update::SelectorDevice MouseForUpdates(Context& context) {
  update::SelectorDevice device;
  const std::optional<MouseInterface> mouse = FindMouseCommandInterface(context, nullptr);
  if (!mouse) return device;
  DeviceSession session(context);
  if (!session.Open("update")) return device;
  device.present = true;
  device.connected = true;
  device.shown = true;
  if (mouse->receiver) {
    device.onLinkedReceiver = session.Transport().CmdLinkCheck();
    device.receiverFirmwareVersion = session.Transport().ReceiverChannel().Attributes().versionNumber;
  } else {
    device.firmwareVersion = session.Transport().CableChannel().Attributes().versionNumber;
  }
  return device;
}

const char* StatusWord(const update::ItemCheck& check) {
  if (check.notReached) return "not-reached";
  return check.result.status == update::kResultOffered ? "offered" : "up-to-date";
}

int Check(Context& context, const std::vector<std::string>& args) {
  if (!args.empty()) {
    std::fprintf(stderr, "zintorctl: update check takes no arguments\n");
    return kExitUsage;
  }
  const settings::ConfigStore store;
  const std::string base = store.ReadText(settings::kUpdateServiceKey).value_or("");
  if (base.empty()) {
    std::fprintf(stderr,
                 "zintorctl: update check: updates are not configured (zintorctl update service URL sets the "
                 "service's address)\n");
    return kExitFailure;
  }
  update::ClientSettings client;
  client.authorityFile = store.ReadText(settings::kUpdateServiceAuthorityKey).value_or("");

  const std::vector<update::UPDATE_ITEM> items = update::ItemsToCheck(update::BuildUpdateItems(
      {MouseForUpdates(context)}, update::ReadInstalledVersion(), std::string("V") + kVersion));
  Json::Value rows(Json::arrayValue);
  bool allReached = true;
  for (const update::UPDATE_ITEM& item : items) {
    const update::ItemCheck check = update::CheckItem(item, base, client);
    const update::UPDATE_RESULT& result = check.result;
    allReached = allReached && !check.notReached;
    if (context.json) {
      Json::Value row;
      row["name"] = result.name;
      row["productKey"] = update::ProductKey(item);
      row["installedVersion"] = item.currentVersion;
      row["installed"] = result.currentVersionText;
      row["offered"] = result.newVersionText;
      row["status"] = StatusWord(check);
      row["download"] = result.downloadUrl;
      row["deviceId"] = result.deviceId;
      if (check.notReached) row["error"] = result.failure;
      rows.append(row);
      continue;
    }
    std::printf("%-10s  installed %-8s  ", result.name.c_str(), result.currentVersionText.c_str());
    if (check.notReached) {
      std::printf("not reached: %s\n", result.failure.c_str());
    } else if (result.status == update::kResultOffered) {
      std::printf("offered %s  %s\n", result.newVersionText.c_str(), result.downloadUrl.c_str());
    } else {
      std::printf("up to date\n");
    }
  }
  if (context.json) std::cout << rows << '\n';
  return allReached ? kExitOk : kExitFailure;
}

int Service(Context& context, const std::vector<std::string>& args) {
  settings::ConfigStore store;
  if (args.empty()) {
    const std::string base = store.ReadText(settings::kUpdateServiceKey).value_or("");
    if (context.json) {
      Json::Value root;
      root["service"] = base;
      std::cout << root << '\n';
    } else {
      std::printf("%s\n", base.empty() ? "(not configured)" : base.c_str());
    }
    return kExitOk;
  }
  if (args.size() != 1) {
    std::fprintf(stderr, "zintorctl: update service takes one address, or \"\" to forget it\n");
    return kExitUsage;
  }
  std::string base = args[0];
  if (!base.empty()) {
    if (base.rfind("https://", 0) != 0) {
      std::fprintf(stderr, "zintorctl: update service: the address must begin with https://\n");
      return kExitUsage;
    }
    if (base.back() != '/') base += '/';
  }
  if (!store.WriteText(settings::kUpdateServiceKey, base)) {
    std::fprintf(stderr, "zintorctl: update service: %s could not be written\n", store.Path().c_str());
    return kExitFailure;
  }
  return kExitOk;
}

int RunUpdate(Context& context, const std::vector<std::string>& args) {
  const std::vector<std::string> rest(args.empty() ? args.end() : args.begin() + 1, args.end());
  if (!args.empty() && args[0] == "check") return Check(context, rest);
  if (!args.empty() && args[0] == "service") return Service(context, rest);
  std::fprintf(stderr, "usage:\n  zintorctl update check [--json]\n  zintorctl update service [URL]\n");
  return kExitUsage;
}

}  // namespace

const CommandRegistration kUpdateCommand{
    {"update",
     "update check          ask the update service about the program and the connected mouse\n"
     "  update service [URL]  show or set the update service's address (https only; \"\" forgets it)",
     RunUpdate}};

}  // namespace zintor::ctl
