#include "macros/recoil_tables.h"

#include <strings.h>

#include <algorithm>

#include "macros/macro_documents.h"
#include "platform/atomic_file.h"
#include "platform/bounded_file.h"
#include "profiles/json_access.h"
#include "profiles/json_document.h"

namespace zintor::macros {
namespace {

constexpr const char* kPrefix = "ShootData_";
constexpr const char* kExtension = ".Shoot";
constexpr const char* kEvents = "Events";

// The constant parts of a shot's events: the press and release of the left
// button and the pause of the horizontal move.
constexpr uint8_t kLeftButton = 1;
constexpr int kPressDelay = 10;
constexpr int kHorizontalDelay = 5;

Json::Value Element(bool down, int button, int delay, int type) {
  Json::Value element(Json::objectValue);
  element["Action"] = std::string(down ? kActionDown : kActionUp);
  element["Button"] = button;
  element["Delay"] = delay;
  element["Type"] = type;
  return element;
}

bool IsDown(const Json::Value& element) {
  const std::string action = profiles::TextOf(profiles::Peek(element, "Action"));
  return strcasecmp(action.c_str(), std::string(kActionDown).c_str()) == 0;
}

bool IsTable(const Json::Value& document) {
  if (!document.isObject()) return false;
  const Json::Value& events = profiles::Peek(document, kEvents);
  return events.isNull() || events.isArray();
}

RecoilResult Fail(RecoilStatus status, std::string detail) { return {status, std::move(detail)}; }

RecoilResult CopyFile(const std::string& from, const std::string& to, platform::WriteTarget target,
                      bool mustBeTable) {
  const profiles::LoadedDocument loaded =
      profiles::LoadJsonDocumentWithState(from, profiles::DocumentKind::RecoilTable, profiles::Links::Follow);
  if (loaded.state == profiles::DocumentState::Missing) return Fail(RecoilStatus::FileMissing, from);
  if (loaded.state == profiles::DocumentState::Unreadable) return Fail(RecoilStatus::FileMissing, loaded.detail);
  if (mustBeTable && (loaded.state != profiles::DocumentState::Loaded || !IsTable(loaded.root))) {
    return Fail(RecoilStatus::NotATable, from);
  }
  const std::string bytes = profiles::readjsonFile(from);
  std::string why;
  if (!platform::WriteFileAtomically(to, bytes, target, &why)) return Fail(RecoilStatus::WriteFailed, why);
  return {};
}

}  // namespace

int ClampGun(int gun) { return std::clamp(gun, 0, kGunCount - 1); }
int ClampShot(int shot) { return std::clamp(shot, 0, kShotCount - 1); }

std::string RecoilFileName(int gun) { return kPrefix + std::to_string(ClampGun(gun)) + kExtension; }

Shot ShotFromDocument(const Json::Value& document, int shot) {
  const Json::Value& events = profiles::Peek(document, kEvents);
  const int first = ClampShot(shot) * kEventsPerShot;
  const Json::Value& horizontal = profiles::PeekAt(events, first + 2);
  const Json::Value& vertical = profiles::PeekAt(events, first + 3);
  const MacroEvent x = EventFromJson(horizontal);
  const MacroEvent y = EventFromJson(vertical);
  return Shot{x.button, IsDown(horizontal), y.button, IsDown(vertical), y.delayMs};
}

void PutShot(Json::Value& document, int shot, const Shot& value) {
  if (!document.isObject()) document = Json::Value(Json::objectValue);
  Json::Value& events = document[kEvents];
  if (!events.isArray()) events = Json::Value(Json::arrayValue);
  const int first = ClampShot(shot) * kEventsPerShot;
  while (static_cast<int>(events.size()) < first + kEventsPerShot) {
    const auto at = static_cast<int>(events.size()) % kEventsPerShot;
    const int type = at % 2 == 0 ? kEventHorizontalMove : kEventVerticalMove;
    events.append(at < 2 ? Element(at == 0, kLeftButton, at == 0 ? kPressDelay : 0, kEventMouseButton)
                         : Element(false, 0, at == 2 ? kHorizontalDelay : 0, type));
  }
  const auto at = [&](int offset) -> Json::Value& { return events[static_cast<Json::ArrayIndex>(first + offset)]; };
  at(0) = Element(true, kLeftButton, kPressDelay, kEventMouseButton);
  at(1) = Element(false, kLeftButton, 0, kEventMouseButton);
  at(2) = Element(value.left, value.x, kHorizontalDelay, kEventHorizontalMove);
  at(3) = Element(value.up, value.y, value.pause, kEventVerticalMove);
  at(4) = Element(value.left, 0, 0, kEventHorizontalMove);
  at(5) = Element(value.up, 0, 0, kEventVerticalMove);
}

std::string RecoilResultText(const RecoilResult& result) {
  switch (result.status) {
    case RecoilStatus::Done: return "done";
    case RecoilStatus::NoDefault: return "there is no default recoil table " + result.detail;
    case RecoilStatus::FileMissing: return "cannot read " + result.detail;
    case RecoilStatus::NotATable: return result.detail + " is not a recoil table";
    case RecoilStatus::WriteFailed: return "cannot write the recoil table: " + result.detail;
  }
  return {};
}

RecoilStore::RecoilStore(std::string userFolder, std::string defaultFolder)
    : userFolder_(std::move(userFolder)), defaultFolder_(std::move(defaultFolder)) {}

std::string RecoilStore::UserPath(int gun) const { return userFolder_ + RecoilFileName(gun); }
std::string RecoilStore::DefaultPath(int gun) const { return defaultFolder_ + RecoilFileName(gun); }

Json::Value RecoilStore::Load(int gun) const {
  return profiles::LoadJsonDocument(UserPath(gun), profiles::DocumentKind::RecoilTable);
}

void RecoilStore::Init() {
  for (int gun = 0; gun < kGunCount; ++gun) {
    const profiles::LoadedDocument loaded =
        profiles::LoadJsonDocumentWithState(UserPath(gun), profiles::DocumentKind::RecoilTable);
    if (loaded.state != profiles::DocumentState::Loaded) {
      // A file that is there but unusable is kept aside, not destroyed.
      if (loaded.state != profiles::DocumentState::Missing) profiles::SetAsideBrokenDocument(UserPath(gun));
      (void)ResetGun(gun);
    }
  }
}

Shot RecoilStore::LoadShot(int gun, int shot) const { return ShotFromDocument(Load(gun), shot); }

RecoilResult RecoilStore::SaveShot(int gun, int shot, const Shot& value) {
  Json::Value document = Load(gun);
  PutShot(document, shot, value);
  std::string why;
  if (!profiles::WriteJsonDocument(UserPath(gun), document, &why)) return Fail(RecoilStatus::WriteFailed, why);
  return {};
}

RecoilResult RecoilStore::ResetGun(int gun) {
  const RecoilResult copied = CopyFile(DefaultPath(gun), UserPath(gun), platform::WriteTarget::OwnFile, false);
  if (copied.status == RecoilStatus::FileMissing) return Fail(RecoilStatus::NoDefault, DefaultPath(gun));
  return copied;
}

RecoilResult RecoilStore::ImportGun(int gun, const std::string& source) {
  return CopyFile(source, UserPath(gun), platform::WriteTarget::OwnFile, true);
}

RecoilResult RecoilStore::ExportGun(int gun, const std::string& destination) const {
  return CopyFile(UserPath(gun), destination, platform::WriteTarget::UserChosen, false);
}

std::vector<MacroEvent> RecoilStore::Events(int gun) const { return EventsFromDocument(Load(gun)); }

}  // namespace zintor::macros
