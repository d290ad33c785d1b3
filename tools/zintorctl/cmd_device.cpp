// zintorctl info and status: the mouse's information block and its status block.

#include <json/json.h>

#include <cstdio>
#include <iostream>

#include "commands.h"
#include "device_session.h"
#include "protocol/device_info.h"

namespace zintor::ctl {

int RunInfo(Context& context, const std::vector<std::string>& args) {
  if (!args.empty()) {
    std::fprintf(stderr, "zintorctl: info takes no arguments\n");
    return kExitUsage;
  }
  DeviceSession session(context);
  if (!session.Open("info")) return kExitFailure;
  protocol::DeviceInfoBytes bytes{};
  const ExchangeResult outcome = session.Exchange([&] { return session.Transport().CmdReadInfo(bytes); });
  if (!outcome.Ok()) return ReportFailure("info", outcome);

  const protocol::DeviceInformation info = protocol::DecodeDeviceInfo(bytes);
  if (context.json) {
    Json::Value root;
    root["hex"] = HexBytes(bytes);
    root["keyCount"] = info.keyCount;
    root["macroCapacity"] = info.MacroCapacityBytes();
    root["answering"] = info.answering;
    root["sensorId"] = info.sensorId;
    root["dpiStep"] = info.dpiStep;
    root["dpiBase"] = info.dpiBase;
    std::cout << root << '\n';
    return kExitOk;
  }
  std::printf("information:    %s\n", HexBytes(bytes).c_str());
  std::printf("key positions:  %u\n", info.keyCount);
  std::printf("macro capacity: %u bytes (%u x %u)\n", info.MacroCapacityBytes(), info.macroCapacityUnits,
              protocol::kMacroCapacityUnit);
  std::printf("device answers: %s\n", info.answering ? "yes" : "no");
  std::printf("sensor:         0x%04x\n", info.sensorId);
  std::printf("DPI step:       %u\n", info.dpiStep);
  std::printf("DPI base:       %u\n", info.dpiBase);
  return kExitOk;
}

int RunStatus(Context& context, const std::vector<std::string>& args) {
  if (!args.empty()) {
    std::fprintf(stderr, "zintorctl: status takes no arguments\n");
    return kExitUsage;
  }
  DeviceSession session(context);
  if (!session.Open("status")) return kExitFailure;
  std::array<uint8_t, 6> block{};
  const ExchangeResult outcome =
      session.Single([&] { return session.Transport().CmdReadStatus(block.size(), 0, block); });
  if (!outcome.Ok()) return ReportFailure("status", outcome);
  // Byte 3 says how the mouse is reached; the program knows that better than the block.
  block[3] = session.OnReceiver() ? 1 : 0;

  if (context.json) {
    Json::Value root;
    root["hex"] = HexBytes(block);
    root["battery"] = block[0];
    root["chargeState"] = block[1];
    root["receiver"] = block[3] != 0;
    std::cout << root << '\n';
    return kExitOk;
  }
  std::printf("status:       %s\n", HexBytes(block).c_str());
  std::printf("battery:      %u%%\n", block[0]);
  std::printf("charge state: %u\n", block[1]);
  std::printf("connection:   %s\n", block[3] ? "receiver" : "cable");
  return kExitOk;
}

const CommandRegistration kInfoCommand{{"info", "info                  the mouse's 34-byte information block and its fields", RunInfo}};

const CommandRegistration kStatusCommand{{"status", "status                the mouse's 6-byte status block (battery)", RunStatus}};

}  // namespace zintor::ctl
