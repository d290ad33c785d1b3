// zintorctl recoil: the four recoil tables of the mouse's user folder, one
// shot edited at a time as the recoil panel edits it, a gun reset from the
// default data, and the tables sent to the mouse.

#include <json/json.h>

#include <charconv>
#include <cstdlib>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "macros/recoil_tables.h"
#include "mouse_session.h"
#include "profiles/document_paths.h"

namespace zintor::ctl {
namespace {

using macros::RecoilStore;
using macros::Shot;

constexpr int kMaxDistance = 255;
constexpr int kMaxPause = 65535;

constexpr const char* kUsage =
    "usage: recoil show GUN                  the 30 shots of gun 0-3\n"
    "       recoil set GUN SHOT X Y PAUSE    shot 0-29: X -255 (left) to 255 (right), Y -255 (up) to 255 (down),\n"
    "                                        PAUSE 0-65535 ms after it\n"
    "       recoil reset GUN                 the gun's table from the default data\n"
    "       recoil import GUN FILE | recoil export GUN FILE\n"
    "       recoil write                     send the four tables to the mouse\n";

int Usage(const std::string& problem) {
  if (!problem.empty()) std::fprintf(stderr, "zintorctl: recoil: %s\n", problem.c_str());
  std::fputs(kUsage, stderr);
  return kExitUsage;
}

std::optional<int> Number(const std::string& text, int low, int high) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

RecoilStore UserRecoilStore() {
  RecoilStore store(profiles::UserFolderOf(devices::kMouseTypeWord), profiles::DefaultDataFolderPath());
  store.Init();
  return store;
}

int Refused(const char* what, const macros::RecoilResult& result) {
  std::fprintf(stderr, "zintorctl: recoil %s: %s\n", what, macros::RecoilResultText(result).c_str());
  return kExitFailure;
}

int Show(int gun, bool json) {
  const RecoilStore store = UserRecoilStore();
  Json::Value rows(Json::arrayValue);
  for (int s = 0; s < macros::kShotCount; ++s) {
    const Shot shot = store.LoadShot(gun, s);
    const int x = shot.left ? -shot.x : shot.x;
    const int y = shot.up ? -shot.y : shot.y;
    if (json) {
      Json::Value row;
      row["shot"] = s;
      row["x"] = x;
      row["y"] = y;
      row["pause"] = shot.pause;
      rows.append(row);
    } else {
      std::printf("shot %2d  x %4d  y %4d  pause %5u ms\n", s, x, y, shot.pause);
    }
  }
  if (json) std::cout << rows << '\n';
  return kExitOk;
}

int Write(Context& context) {
  MouseSession session(context);
  if (!session.Open("recoil write")) return kExitFailure;
  UserRecoilStore();  // a table that is missing or broken goes as the default one
  if (const devices::DeviceResult sent = session.Logic().WriteRecoilData(); !sent.Ok()) {
    return ReportDeviceFailure("recoil write", sent);
  }
  std::printf("the four recoil tables were sent to the mouse\n");
  return kExitOk;
}

int RunRecoil(Context& context, const std::vector<std::string>& args) {
  if (args.empty()) return Usage("");
  const std::string& what = args[0];
  const auto gun = [&]() { return args.size() > 1 ? Number(args[1], 0, macros::kGunCount - 1) : std::nullopt; };
  if (what == "write") return args.size() == 1 ? Write(context) : Usage("recoil write takes no arguments");
  if (what != "show" && what != "set" && what != "reset" && what != "import" && what != "export") {
    return Usage("unknown sub-command '" + what + "'");
  }
  const std::optional<int> g = gun();
  if (!g) return Usage(args.size() > 1 ? "gun '" + args[1] + "' is not a gun from 0 to 3" : what + " needs a gun");

  if (what == "show") return args.size() == 2 ? Show(*g, context.json) : Usage("recoil show takes a gun");
  if (what == "reset") {
    if (args.size() != 2) return Usage("recoil reset takes a gun");
    RecoilStore store = UserRecoilStore();
    if (const auto result = store.ResetGun(*g); !result.Ok()) return Refused("reset", result);
    std::printf("gun %d: the default table\n", *g);
    return kExitOk;
  }
  if (what == "import" || what == "export") {
    if (args.size() != 3) return Usage("recoil " + what + " takes a gun and a file");
    RecoilStore store = UserRecoilStore();
    const auto result = what == "import" ? store.ImportGun(*g, args[2]) : store.ExportGun(*g, args[2]);
    if (!result.Ok()) return Refused(what.c_str(), result);
    std::printf("gun %d: %s %s\n", *g, what == "import" ? "imported from" : "exported to", args[2].c_str());
    return kExitOk;
  }
  // set GUN SHOT X Y PAUSE
  if (args.size() != 6) return Usage("recoil set takes a gun, a shot, X, Y and a pause");
  const auto shot = Number(args[2], 0, macros::kShotCount - 1);
  const auto x = Number(args[3], -kMaxDistance, kMaxDistance);
  const auto y = Number(args[4], -kMaxDistance, kMaxDistance);
  const auto pause = Number(args[5], 0, kMaxPause);
  if (!shot) return Usage("shot '" + args[2] + "' is not a shot from 0 to 29");
  if (!x || !y) return Usage("X and Y are distances from -255 to 255");
  if (!pause) return Usage("the pause is a number of milliseconds from 0 to 65535");
  const Shot value{static_cast<uint8_t>(std::abs(*x)), *x < 0, static_cast<uint8_t>(std::abs(*y)), *y < 0,
                   static_cast<uint16_t>(*pause)};
  RecoilStore store = UserRecoilStore();
  if (const auto result = store.SaveShot(*g, *shot, value); !result.Ok()) return Refused("set", result);
  std::printf("gun %d shot %d: x %d y %d pause %d ms\n", *g, *shot, *x, *y, *pause);
  return kExitOk;
}

}  // namespace

const CommandRegistration kRecoilCommand{
    {"recoil",
     "recoil show GUN  the 30 shots of the recoil table of gun 0-3\n"
     "recoil set GUN SHOT X Y PAUSE  one shot (0-29): X < 0 left, Y < 0 up, the pause in ms\n"
     "recoil reset GUN  the gun's table from the default data\n"
     "recoil import GUN FILE  a .shoot file as the gun's table\n"
     "recoil export GUN FILE  the gun's table to a file\n"
     "recoil write  send the four tables to the mouse",
     RunRecoil}};

}  // namespace zintor::ctl
