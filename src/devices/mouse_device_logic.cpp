#include "devices/mouse_device_logic.h"

#include <algorithm>

#include "devices/device_profile.h"
#include "hid/device_models.h"
#include "platform/folders.h"
#include "platform/trace.h"
#include "profiles/document_paths.h"
#include "profiles/json_document.h"
#include "profiles/lighting_documents.h"
#include "profiles/profile_operations.h"
#include "protocol/notification.h"

namespace zintor::devices {

using profiles::DPI_STAGE;
using profiles::MOUSE_SYSTEM_STAGES;

const std::array<std::array<uint8_t, 3>, kLogicalKeyCount> kLogicalKeyDefaultCodes = {{
    {0x10, 0x01, 0x00},  // left
    {0x10, 0x04, 0x00},  // middle
    {0x10, 0x02, 0x00},  // right
    {0x10, 0x08, 0x00},  // back
    {0x10, 0x10, 0x00},  // forward
    {0x13, 0x03, 0x00},  // DPI loop
    {0x13, 0x01, 0x00},  // DPI up
    {0x13, 0x02, 0x00},  // DPI down
    {0xA0, 0x1B, 0x00},  // game mode
    {0x16, 0x90, 0x01},  // M8
    {0x14, 0x78, 0x02},  // fire
    {0x00, 0x00, 0x00},
}};

namespace {

constexpr uint16_t kRereadCode = 0x0401;
constexpr uint16_t kRereadCode2 = 0x0402;
constexpr uint16_t kZoneAnimationCode = 0x0403;
constexpr uint8_t kProfileCodeHigh = 0x10;
constexpr uint8_t kProfileStageCodeHigh = 0x11;

using StageMember = uint16_t MOUSE_SYSTEM_STAGES::*;
constexpr std::array<StageMember, entry::kCount> kEntries = {
    &MOUSE_SYSTEM_STAGES::doubleClickTime,   &MOUSE_SYSTEM_STAGES::pointerSpeed,
    &MOUSE_SYSTEM_STAGES::pointerPrecision,  &MOUSE_SYSTEM_STAGES::wheelPage,
    &MOUSE_SYSTEM_STAGES::wheelLines,        &MOUSE_SYSTEM_STAGES::reportRateStage,
    &MOUSE_SYSTEM_STAGES::dormancyTime,      &MOUSE_SYSTEM_STAGES::unused7,
    &MOUSE_SYSTEM_STAGES::antiShake,         &MOUSE_SYSTEM_STAGES::liftOff,
    &MOUSE_SYSTEM_STAGES::sensorLift,        &MOUSE_SYSTEM_STAGES::motionSync,
    &MOUSE_SYSTEM_STAGES::linearCalibration, &MOUSE_SYSTEM_STAGES::keyDelay,
    &MOUSE_SYSTEM_STAGES::deepSleepOff,      &MOUSE_SYSTEM_STAGES::sleepTime,
    &MOUSE_SYSTEM_STAGES::sleepTimeH,        &MOUSE_SYSTEM_STAGES::reportRateCable,
    &MOUSE_SYSTEM_STAGES::reportRateReceiver,
};

bool IsStage(int stage) { return stage >= 0 && stage < static_cast<int>(kStageCount); }

}  // namespace

std::string SelectedProfileUuid(std::string_view typeWord) {
  profiles::ProfileOperations operations(profiles::UserProfileFolder(typeWord));
  if (!operations.Open().Ok()) return {};
  return operations.CurrentUuid();
}

uint16_t& SystemStageEntry(MOUSE_SYSTEM_STAGES& stages, size_t index) { return stages.*kEntries.at(index); }
uint16_t SystemStageEntry(const MOUSE_SYSTEM_STAGES& stages, size_t index) { return stages.*kEntries.at(index); }

std::array<uint8_t, kLogicalKeyCount> LocateKeys(std::span<const uint8_t> defaultKeyImage, unsigned keyCount) {
  std::array<uint8_t, kLogicalKeyCount> positions;
  positions.fill(kNoKeyPosition);
  const size_t count = std::min<size_t>(keyCount, defaultKeyImage.size() / protocol::kKeyCodeSize);
  for (size_t j = 0; j < kLogicalKeyCount; ++j) {
    for (size_t k = 0; k < count; ++k) {
      if (std::equal(kLogicalKeyDefaultCodes[j].begin(), kLogicalKeyDefaultCodes[j].end(),
                     defaultKeyImage.begin() + static_cast<std::ptrdiff_t>(k * protocol::kKeyCodeSize))) {
        positions[j] = static_cast<uint8_t>(k);
        break;
      }
    }
  }
  return positions;
}

MouseDeviceLogic::MouseDeviceLogic(hid::HidBackend& backend) : DeviceLogicBase(backend, hid::DeviceFamily::Mouse) {
  keyPositions_.fill(kNoKeyPosition);
  stages_.resize(kStageCount);
  profileData_.SetDefaultPath(GetDefaultDocumentPath());
}

namespace {
// A mouse whose model the table lacks is taken as the mouse on its cable.
constexpr int kDefaultReportRateChoices = 4;
}  // namespace

int MouseDeviceLogic::ReportRateChoices() const {
  return Model() != nullptr ? Model()->reportRateChoices : kDefaultReportRateChoices;
}

size_t MouseDeviceLogic::ReportRateEntryIndex() const {
  const bool receiverEntry = Model() != nullptr && Model()->reportRateEntry == hid::ReportRateEntry::Receiver;
  return receiverEntry ? entry::kReportRateReceiver : entry::kReportRateCable;
}

// ---- parameters, folders and the profile ------------------------------------------

void MouseDeviceLogic::SetModelIndex(int modelIndex) {
  modelIndex_ = modelIndex;
  profileData_.SetDeviceIndex(modelIndex);
}

std::string MouseDeviceLogic::GetUserFolder() const { return profiles::UserFolderOf(kMouseTypeWord); }
std::string MouseDeviceLogic::GetDefaultFolder() const { return profiles::DefaultDataFolderPath(); }
std::string MouseDeviceLogic::GetDefaultDocumentPath() const { return profiles::DefaultDocumentPath(kMouseTypeWord); }
std::string MouseDeviceLogic::CurrentDocumentPath() const {
  return profileId_.empty() ? std::string() : profiles::SettingsDocumentPath(kMouseTypeWord, profileId_);
}

void MouseDeviceLogic::LoadProfileDocument() {
  const std::string id = profileIdSource_ ? profileIdSource_() : SelectedProfileUuid(kMouseTypeWord);
  if (!id.empty()) profileId_ = id;
  if (profileId_.empty()) return;
  profileData_.SetFilePath(CurrentDocumentPath());
  profileData_.SetConfigPath(profiles::LightingConfigPath(kMouseTypeWord));
  profileData_.LoadDevice(CurrentDocumentPath());
  stages_ = profileData_.GetDpiStages();
  stages_.resize(kStageCount);
  systemStages_ = profileData_.GetMouseSystemStages();
  profileData_.GetLightInfo();
  profileData_.GetKeyList();
  profileData_.LoadConfig(profileData_.GetConfigPath());
  profileData_.GetLightEffects();
}

bool MouseDeviceLogic::SaveProfile() {
  if (profileId_.empty()) return false;
  return profileData_.Save();
}

std::string MouseDeviceLogic::SaveError() const {
  return ProfileSaveError(kMouseTypeWord, profileId_, profileData_, CurrentDocumentPath());
}

void MouseDeviceLogic::LoadLighting() { modeCodes_ = BuiltInModeCodes(profiles::kMouseLightingIndex); }

// ---- exchanges --------------------------------------------------------------------

DeviceResult MouseDeviceLogic::ReadDeviceTables(int page) {
  MouseDeviceListener& listener = listener_ ? *listener_ : noListener_;
  LoadProfileDocument();
  CheckFirmware();
  if (const DeviceResult reachable = Reachable(); !reachable.Ok()) return reachable;

  commandTransport_.CmdOpen();
  protocol::DeviceInfoBytes info{};
  if (const int result = commandTransport_.CmdReadInfo(info); result != protocol::kResultSuccess) {
    return Failed(result);
  }
  KeepInfo(info);
  const protocol::DeviceInformation decoded = protocol::DecodeDeviceInfo(info);
  if (!commandTransport_.SetBlockSize(decoded.KeyTableSize())) return Failed(protocol::kResultNoReply);
  if (!decoded.answering) listener.OnNoDeviceHint();

  std::vector<uint8_t> defaults(commandTransport_.BlockSize(), 0);
  if (const int result = commandTransport_.CmdReadKeyTable(defaults); result != protocol::kResultSuccess) {
    return Failed(result);
  }
  defaultKeyImage_ = std::move(defaults);
  keyPositions_ = LocateKeys(defaultKeyImage_, decoded.keyCount);

  std::vector<uint8_t> current(commandTransport_.BlockSize(), 0);
  const int pageResult = commandTransport_.CmdReadKeyPage(page, current);
  if (pageResult == protocol::kResultSuccess) {
    keyPageImage_ = std::move(current);
    LoadKeyPageIntoProfile();
  }
  const int closeResult = commandTransport_.CmdClose();
  listener.OnKeyTablesRead();
  return Failed(pageResult != protocol::kResultSuccess ? pageResult : closeResult);
}

void MouseDeviceLogic::LoadKeyPageIntoProfile() {
  std::vector<keys::KeyRecord> list = profileData_.GetKeyList();
  const size_t count = std::min(list.size(), kLogicalKeyCount);
  // The mouse numbers macros by their place in the block it was sent, which
  // the same numbering of the profile's keys maps back to the macro list.
  const std::vector<int> sentMacros = MacroNumbering(list, Placement(), MacroCountIn(GetUserFolder()));
  bool changed = false;
  for (size_t j = 0; j < count; ++j) {
    const size_t position = keyPositions_[j];
    if (position == kNoKeyPosition) continue;
    // A macro the profile does not know of keeps the profile's assignment.
    const std::optional<keys::KeyAssignment> held =
        HeldAssignment(keyPageImage_, position, sentMacros, list[j].current.keyIndex);
    if (!held) continue;
    list[j].current = *held;
    changed = true;
  }
  if (changed) profileData_.SetKeyList(list);
}

DeviceResult MouseDeviceLogic::ReadSettings() {
  commandTransport_.SetThreadPaused(false);
  // Without a mouse there is nothing to read, and the profile keeps its values.
  if (const DeviceResult reachable = Reachable(); !reachable.Ok()) return reachable;
  std::array<uint8_t, 1> active{};
  if (const DeviceResult read = ReadRecord(kActiveProfileAddress, active); !read.Ok()) return read;
  SettingsRecord bytes{};
  const auto address = static_cast<uint16_t>(active[0] * kSettingsRecordStride);
  if (const DeviceResult read = ReadRecord(address, bytes); !read.Ok()) return read;
  activeProfile_ = active[0];
  settingsImage_ = KeptImage(bytes, modeCodes_);
  settingsRead_ = true;
  lastRead_ = DecodeSettingsRecord(bytes, modeCodes_);

  std::copy(lastRead_.stages.begin(), lastRead_.stages.end(), stages_.begin());
  SystemStageEntry(systemStages_, entry::kReportRate) = lastRead_.reportRate;
  SystemStageEntry(systemStages_, entry::kSleepTime) = lastRead_.sleepTime;
  SystemStageEntry(systemStages_, entry::kLiftOff) = lastRead_.liftOff;
  SystemStageEntry(systemStages_, entry::kAngleSnap) = lastRead_.angleSnap;
  SystemStageEntry(systemStages_, entry::kDeepSleep) = lastRead_.deepSleep;
  profileData_.SetDpiStages(stages_);
  profileData_.SetActiveDpiStage(lastRead_.activeStage);
  profileData_.SetMouseSystemStages(systemStages_);
  profiles::LIGHT_INFO light = TakeLighting(lastRead_, profileData_.GetLightInfo());
  // A mode shown for a game is not the user's choice.
  if (shownMode_) light.mode = profileData_.GetLightInfo().mode;
  profileData_.SetLightInfo(light);
  return Failed(protocol::kResultSuccess);
}

MouseSettings MouseDeviceLogic::SettingsFromProfile() {
  MouseSettings s;
  PutLighting(profileData_.GetLightInfo(), s);
  if (shownMode_) s.lightMode = *shownMode_;
  const std::vector<DPI_STAGE> stages = profileData_.GetDpiStages();
  std::copy_n(stages.begin(), std::min(stages.size(), kStageCount), s.stages.begin());
  s.activeStage = static_cast<uint8_t>(profileData_.GetActiveDpiStage());
  const MOUSE_SYSTEM_STAGES system = profileData_.GetMouseSystemStages();
  s.reportRate = SystemStageEntry(system, entry::kReportRateCable);
  s.sleepTime = SystemStageEntry(system, entry::kSleepTime);
  s.deepSleep = SystemStageEntry(system, entry::kDeepSleep);
  s.angleSnap = SystemStageEntry(system, entry::kAngleSnap);
  s.liftOff = SystemStageEntry(system, entry::kLiftOff);
  return s;
}

DeviceResult MouseDeviceLogic::WriteSettings(int profile, uint8_t firstByte) {
  if (!commandTransport_.IsConnected()) return NotConnected();
  // The bytes kept as read must come from the mouse: without a record read,
  // writing would put zeros into them.
  if (!settingsRead_) return Refused();
  const size_t stageCount = profileData_.GetDpiStages().size();
  const SettingsRecord out = EncodeSettingsRecord(settingsImage_, SettingsFromProfile(), modeCodes_, firstByte,
                                                  stageCount);
  const auto address = static_cast<uint16_t>(profile * static_cast<int>(kSettingsRecordStride));
  const DeviceResult written = WriteRecord(address, out);
  if (written.Ok() || written.linkLost || !commandTransport_.IsConnected()) return written;
  // A failure part-way leaves a torn record on the mouse: it is written once
  // more whole, and when that fails too, what the mouse holds is read back so
  // that nothing shows settings the mouse does not have.
  trace::Printf("settings record write failed (%s); writing it once more", written.Describe(Noun()).c_str());
  if (const DeviceResult again = WriteRecord(address, out); again.Ok()) return again;
  DeviceResult failed = written;
  failed.readBack = ReadSettings().Ok();
  return failed;
}

DeviceResult MouseDeviceLogic::OnConnected() {
  LoadLighting();
  const DeviceResult tables = ReadDeviceTables(0);
  const DeviceResult settings = ReadSettings();
  return tables.Ok() ? settings : tables;
}

DeviceResult MouseDeviceLogic::DeferredTask1() {
  LoadProfileDocument();
  return ReadSettings();
}

// ---- what was read ------------------------------------------------------------------

DpiSensor MouseDeviceLogic::Sensor() const { return infoKnown_ ? DpiSensor::FromInfo(deviceInfo_) : DpiSensor{}; }

int MouseDeviceLogic::StageDpi(int stage) const {
  if (!IsStage(stage)) return 0;
  return CodeToDpi(Sensor(), stages_[static_cast<size_t>(stage)].x);
}

uint16_t MouseDeviceLogic::ReportRateChoice() const {
  return SystemStageEntry(systemStages_, ReportRateEntryIndex());
}

// ---- changes ----------------------------------------------------------------------------

DeviceResult MouseDeviceLogic::CommitChange() {
  profileData_.SetDpiStages(stages_);
  profileData_.SetMouseSystemStages(systemStages_);
  lastSaveOk_ = SaveProfile();
  // The mouse never holds what the profile could not keep.
  if (!lastSaveOk_) {
    DeviceResult notSaved;
    notSaved.notSaved = SaveError();
    return notSaved;
  }
  return WriteSettings(0, 0);
}

DeviceResult MouseDeviceLogic::SetStageDpi(int stage, int dpi) {
  if (!IsStage(stage)) return Refused();
  const std::optional<uint16_t> code = DpiToCode(Sensor(), dpi);
  if (!code) return Refused();
  stages_[static_cast<size_t>(stage)].x = *code;
  return CommitChange();
}

DeviceResult MouseDeviceLogic::SetStageEnabled(int stage, bool enabled) {
  if (!IsStage(stage)) return Refused();
  stages_[static_cast<size_t>(stage)].enabled = enabled ? 1 : 0;
  return CommitChange();
}

DeviceResult MouseDeviceLogic::SetActiveStage(int stage) {
  if (!IsStage(stage)) return Refused();
  profileData_.SetActiveDpiStage(stage);
  return CommitChange();
}

DeviceResult MouseDeviceLogic::SetStageColour(int stage, uint8_t red, uint8_t green, uint8_t blue) {
  if (!IsStage(stage)) return Refused();
  DPI_STAGE& s = stages_[static_cast<size_t>(stage)];
  s.red = red;
  s.green = green;
  s.blue = blue;
  return CommitChange();
}

DeviceResult MouseDeviceLogic::SetStages(const std::vector<DPI_STAGE>& stages) {
  std::copy_n(stages.begin(), std::min(stages.size(), kStageCount), stages_.begin());
  return CommitChange();
}

DeviceResult MouseDeviceLogic::SetReportRate(uint16_t choice) {
  SystemStageEntry(systemStages_, ReportRateEntryIndex()) = choice;
  return CommitChange();
}

DeviceResult MouseDeviceLogic::SetSystemStage(size_t index, uint16_t value) {
  if (index >= entry::kCount) return Refused();
  SystemStageEntry(systemStages_, index) = value;
  return CommitChange();
}

DeviceResult MouseDeviceLogic::ShowLightingMode(uint8_t mode) {
  if (mode >= std::min<size_t>(kModeIndexLimit, modeCodes_.size())) return Refused();
  shownMode_ = mode;
  return WriteSettings(0, 0);
}

DeviceResult MouseDeviceLogic::EndShownMode() {
  if (!shownMode_) return Failed(protocol::kResultSuccess);
  shownMode_.reset();
  return WriteSettings(0, 0);
}

DeviceResult MouseDeviceLogic::SetLighting(const profiles::LIGHT_INFO& light) {
  profileData_.SetLightInfo(light);
  return CommitChange();
}

DeviceResult MouseDeviceLogic::SetSystemStages(const MOUSE_SYSTEM_STAGES& stages) {
  systemStages_ = stages;
  return CommitChange();
}

bool MouseDeviceLogic::StoreSystemStage(size_t index, uint16_t value) {
  if (index >= entry::kCount) return false;
  SystemStageEntry(systemStages_, index) = value;
  profileData_.SetMouseSystemStages(systemStages_);
  lastSaveOk_ = SaveProfile();
  return lastSaveOk_;
}

// ---- notifications ------------------------------------------------------------------------

void MouseDeviceLogic::OnNotification(uint16_t code, int kind) {
  MouseDeviceListener& listener = listener_ ? *listener_ : noListener_;
  if (code == kRereadCode || code == kRereadCode2) {
    listener.OnStartDeferredTask1(kDeferredRereadDelay);
    return;
  }
  if (code == kZoneAnimationCode && kind == kNotifyCable) {
    listener.OnRestartZoneAnimation();
    return;
  }
  const uint16_t above = kind == kNotifyCable ? kZoneAnimationCode : kRereadCode2;
  if (code <= above || !commandTransport_.IsConnected()) return;
  const uint8_t high = static_cast<uint8_t>(code >> 8);
  if (high != kProfileCodeHigh && high != kProfileStageCodeHigh) return;
  const protocol::NotificationEvent event = protocol::DecodeNotification(code);
  activeProfile_ = static_cast<uint8_t>(event.profile);
  // A stage number the mouse does not have is not taken.
  if (high == kProfileStageCodeHigh && IsStage(event.stage)) profileData_.SetActiveDpiStage(event.stage);
  listener.OnShowSettings();
}

}  // namespace zintor::devices
