#pragma once
// Recoil tables: for each of the mouse's four guns, 30 shots, each a small
// pointer correction and a pause, kept as "ShootData_N.Shoot" in the mouse's
// user folder (the shipped copy of the same name in the default data folder).
// A table is a macro-style "Events" list, six events per shot:
//   6s      "down" 1 10 1       left button pressed
//   6s + 1  "up"   1  0 1       left button released
//   6s + 2  xdir   x  5 4       horizontal move ("down": left, "up": right)
//   6s + 3  ydir   y  pause 5   vertical move ("down": up, "up": down)
//   6s + 4  xdir   0  0 4       horizontal end marker
//   6s + 5  ydir   0  0 5       vertical end marker
// Other members of the file are kept as read.

#include <json/value.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "macros/macro_event.h"

namespace zintor::macros {

inline constexpr int kGunCount = 4;
inline constexpr int kShotCount = 30;
inline constexpr int kEventsPerShot = 6;
inline constexpr std::string_view kRecoilFileFilter = "Shoot Files(*.shoot)";
inline constexpr std::string_view kRecoilFilePattern = "*.shoot;";

// Numbers from a document or a user are held to their ranges before they
// index anything.
int ClampGun(int gun);
int ClampShot(int shot);

// "ShootData_" + gun + ".Shoot", the gun held to its range.
std::string RecoilFileName(int gun);

struct Shot {
  uint8_t x = 0;
  bool left = false;  // x direction
  uint8_t y = 0;
  bool up = false;  // y direction
  uint16_t pause = 0;

  friend bool operator==(const Shot&, const Shot&) = default;
};

// Shot `shot` of a table document; elements the document lacks read as zeros.
Shot ShotFromDocument(const Json::Value& document, int shot);
// Rewrites elements 6s to 6s + 5 of the document's "Events" (a missing or
// short list is first filled with empty shots); nothing else changes.
void PutShot(Json::Value& document, int shot, const Shot& value);

enum class RecoilStatus { Done, NoDefault, FileMissing, NotATable, WriteFailed };

struct RecoilResult {
  RecoilStatus status = RecoilStatus::Done;
  std::string detail;  // the file concerned, or why the write failed
  bool Ok() const { return status == RecoilStatus::Done; }
};
std::string RecoilResultText(const RecoilResult& result);

class RecoilStore {
 public:
  // Both folders end with '/'.
  RecoilStore(std::string userFolder, std::string defaultFolder);

  std::string UserPath(int gun) const;
  std::string DefaultPath(int gun) const;

  // Each gun whose file cannot be read as JSON gets the default copy.
  void Init();
  Shot LoadShot(int gun, int shot) const;
  RecoilResult SaveShot(int gun, int shot, const Shot& value);
  // The default copy, byte for byte, over the user's file.
  RecoilResult ResetGun(int gun);
  // A chosen file, byte for byte, over the gun's file: it must be a table.
  RecoilResult ImportGun(int gun, const std::string& source);
  // The gun's file, byte for byte, to a chosen path.
  RecoilResult ExportGun(int gun, const std::string& destination) const;
  // The gun's events as the mouse takes them; none when the file is unusable.
  std::vector<MacroEvent> Events(int gun) const;

 private:
  Json::Value Load(int gun) const;

  std::string userFolder_;
  std::string defaultFolder_;
};

}  // namespace zintor::macros
