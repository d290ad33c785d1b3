#include "battery_report.h"

#include <json/json.h>

#include <cstdio>
#include <iostream>

#include "context.h"

namespace zintor::ctl {

int PrintBattery(const devices::BatteryBlock& block, bool json) {
  if (json) {
    Json::Value root;
    root["level"] = block.Level();
    root["chargeState"] = block.ChargeState();
    root["receiver"] = block.OnReceiver();
    std::cout << root << '\n';
    return kExitOk;
  }
  std::printf("battery:      %u%%\n", block.Level());
  std::printf("charge state: %u\n", block.ChargeState());
  return kExitOk;
}

}  // namespace zintor::ctl
