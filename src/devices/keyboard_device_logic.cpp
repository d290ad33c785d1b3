#include "devices/keyboard_device_logic.h"

#include <algorithm>
#include <thread>

#include "devices/device_profile.h"
#include "devices/mouse_device_logic.h"
#include "hid/supported_interfaces.h"
#include "platform/trace.h"
#include "profiles/document_paths.h"

namespace zintor::devices {
namespace {

constexpr uint16_t kRereadCode = 0x0401;
constexpr uint16_t kResetRereadCode = 0x0402;
constexpr uint16_t kProfileButtonCode = 0x0404;
constexpr int kProfileButtonCycle = 4;
constexpr uint16_t kKeyDownFirst = 0x0500, kKeyDownLast = 0x05FF;
constexpr uint16_t kKeyUpFirst = 0x0600, kKeyUpLast = 0x06FF;
constexpr uint16_t kProfileFirst = 0x1000, kProfileLast = 0x11FF;
constexpr uint16_t kProfileValueFirst = 0x1100;
constexpr uint8_t kKeyDown = 1, kKeyUp = 2;
constexpr size_t kBytesPerLed = 3;
// The keyboard's settings element is the first of a settings document's "Device".
constexpr int kKeyboardDeviceIndex = 0;

}  // namespace

int KeyboardModelIndex() {
  for (const hid::DeviceModel& model : hid::DeviceModels()) {
    if (model.family == hid::DeviceFamily::Keyboard) {
      return hid::g_deviceOptionTable.at(static_cast<size_t>(model.presentationRow)).modelIndex;
    }
  }
  return 0;
}

namespace {

bool HasLed(uint8_t led) { return led != kKeyboardNoLed && led < keys::kLogicalKeyCount; }

// The high byte of the 16-bit product: what the LED shows at that intensity.
uint8_t Scaled(uint8_t component, uint8_t intensity) { return static_cast<uint8_t>(component * intensity >> 8); }

}  // namespace

KeyboardDeviceLogic::KeyboardDeviceLogic(hid::HidBackend& backend)
    : DeviceLogicBase(backend, hid::DeviceFamily::Keyboard),
      sleep_([](std::chrono::milliseconds pause) { std::this_thread::sleep_for(pause); }) {
  profileData_.SetDefaultPath(profiles::DefaultDocumentPath(kKeyboardTypeWord));
  profileData_.SetDeviceIndex(kKeyboardDeviceIndex);
  keyPositions_.fill(kKeyboardNoPosition);
  ledIndexes_.fill(kKeyboardNoLed);
}

// ---- the profile ---------------------------------------------------------------------

std::string KeyboardDeviceLogic::CurrentDocumentPath() const {
  return profileId_.empty() ? std::string() : profiles::SettingsDocumentPath(kKeyboardTypeWord, profileId_);
}

void KeyboardDeviceLogic::LoadProfileDocument() {
  const std::string id = profileIdSource_ ? profileIdSource_() : SelectedProfileUuid(kKeyboardTypeWord);
  if (!id.empty()) profileId_ = id;
  if (profileId_.empty()) return;
  profileData_.SetFilePath(CurrentDocumentPath());
  profileData_.SetConfigPath(profiles::LightingConfigPath(kKeyboardTypeWord));
  profileData_.LoadDevice(CurrentDocumentPath());
  profileData_.GetLightInfo();
  profileData_.GetLightList();
  profileData_.GetKeyList();
  profileData_.LoadConfig(profileData_.GetConfigPath());
  profileData_.GetLightEffects();
}

bool KeyboardDeviceLogic::SaveProfile() {
  if (profileId_.empty()) return false;
  return profileData_.Save();
}

std::string KeyboardDeviceLogic::SaveError() const {
  return ProfileSaveError(kKeyboardTypeWord, profileId_, profileData_, CurrentDocumentPath());
}

void KeyboardDeviceLogic::LoadLighting() { modeCodes_ = BuiltInModeCodes(KeyboardModelIndex()); }

void KeyboardDeviceLogic::ApplyLighting() {
  lighting_ = profileData_.GetLightInfo();
  systemStages_ = profileData_.GetKeyboardSystemStages();
  PutKeyboardLighting(lighting_, modeCodes_, settingsImage_);
  // The custom mode shows the group the keyboard holds, whether the mode
  // is new or chosen again.
  if (lighting_.mode == kCustomLightMode && IsConnected()) ReadCustomLighting();
}

// ---- exchanges -----------------------------------------------------------------------

DeviceResult KeyboardDeviceLogic::ReadDeviceTables() {
  if (!IsConnected()) return NotConnected();
  commandTransport_.CmdOpen();
  protocol::DeviceInfoBytes info{};
  const int read = commandTransport_.CmdReadInfo(info);
  if (read != protocol::kResultSuccess) {
    commandTransport_.CmdClose();
    return Failed(read);
  }
  KeepInfo(info);
  const unsigned blockSize = kBytesPerLed * KeyCount();
  if (blockSize == 0 || blockSize > kKeyboardImageBufferSize || !commandTransport_.SetBlockSize(blockSize)) {
    // A table that does not fit the buffers is not read; the exchange is
    // closed all the same, so the keyboard is not left waiting.
    trace::Printf("keyboard reports %u key positions: key table not read", KeyCount());
    commandTransport_.CmdClose();
    return Refused();
  }
  defaultKeyImage_.fill(0);
  ledIndexImage_.fill(0);
  int result = commandTransport_.CmdReadKeyTable(defaultKeyImage_);
  const int leds = commandTransport_.CmdReadKeyAttributes(ledIndexImage_);
  if (result == protocol::kResultSuccess) result = leds;
  const int closed = commandTransport_.CmdClose();
  LocateKeys();
  return Failed(result != protocol::kResultSuccess ? result : closed);
}

void KeyboardDeviceLogic::LocateKeys() {
  keyPositions_.fill(kKeyboardNoPosition);
  ledIndexes_.fill(kKeyboardNoLed);
  const size_t count = std::min<size_t>(KeyCount(), kKeyboardImageBufferSize / kBytesPerLed);
  const auto& codes = keys::LogicalKeyCodes();
  for (size_t j = 0; j < keys::kLogicalKeyCount; ++j) {
    for (size_t k = 0; k < count; ++k) {
      if (std::equal(codes[j].begin(), codes[j].end(), defaultKeyImage_.begin() + static_cast<std::ptrdiff_t>(3 * k))) {
        keyPositions_[j] = static_cast<uint8_t>(k);
        ledIndexes_[j] = ledIndexImage_[k];
        break;
      }
    }
  }
}

DeviceResult KeyboardDeviceLogic::OnConnected() {
  LoadLighting();
  const DeviceResult tables = ReadDeviceTables();
  LoadProfileDocument();
  ApplyLighting();
  const DeviceResult settings = ReadSettings();
  return tables.Ok() ? settings : tables;
}

DeviceResult KeyboardDeviceLogic::ReadSettings() {
  commandTransport_.SetThreadPaused(false);
  const uint8_t shownMode = lighting_.mode;
  if (!IsConnected()) return NotConnected();
  std::array<uint8_t, 1> active{};
  if (const DeviceResult read = ReadRecord(kKeyboardActiveProfileAddress, active); !read.Ok()) return read;
  std::array<uint8_t, kKeyboardBlockSize> block{};
  if (const DeviceResult read = ReadRecord(KeyboardBlockAddress(active[0]), block); !read.Ok()) return read;
  activeProfile_ = active[0];
  lastBlock_ = block;
  settingsImage_ = KeyboardImageOfBlock(block, activeProfile_, modeCodes_);
  lighting_ = KeyboardLightingOf(settingsImage_, profileData_.GetLightInfo(), shownMode);
  if (lighting_.mode == kCustomLightMode) ReadCustomLighting();
  TakeKeyboardSystemStages(settingsImage_, systemStages_);
  profileData_.SetKeyboardSystemStages(systemStages_);
  profileData_.SetLightInfo(lighting_);
  if (!profileId_.empty() && !SaveProfile()) trace::Printf("keyboard profile not saved: %s", SaveError().c_str());
  return Failed(protocol::kResultSuccess);
}

DeviceResult KeyboardDeviceLogic::WriteSettings(int profile, uint8_t firstByte) {
  if (!IsConnected()) return NotConnected();
  KeyboardImage out = settingsImage_;
  PutKeyboardSystemStages(profileData_.GetKeyboardSystemStages(), out);
  PutKeyboardLighting(profileData_.GetLightInfo(), modeCodes_, out);
  out[keyboard_image::kActiveProfile] = firstByte;
  if (profile > 0) {
    // A later profile's block begins with the last byte of the record before
    // it: send back what the keyboard holds there.
    std::array<uint8_t, 1> before{};
    if (const DeviceResult read = ReadRecord(KeyboardBlockAddress(profile), before); !read.Ok()) return read;
    out[keyboard_image::kActiveProfile] = before[0];
  }
  const DeviceResult written = WriteRecord(KeyboardBlockAddress(profile), out);
  if (!written.Ok()) trace::Printf("keyboard block write failed (%s)", written.Describe(Noun()).c_str());
  return written;
}

DeviceResult KeyboardDeviceLogic::DeferredTask1() {
  if (resetRequested_) {
    // The mark belongs to this keyboard's request and is spent here, so a
    // later plain re-read keeps the profile.
    resetRequested_ = false;
    Listener().OnResetProfile();
    LoadProfileDocument();
    ApplyLighting();
  }
  return ReadSettings();
}

// ---- changes ---------------------------------------------------------------------------

DeviceResult KeyboardDeviceLogic::SetLighting(const profiles::LIGHT_INFO& light) {
  profileData_.SetLightInfo(light);
  if (!SaveProfile()) {
    DeviceResult notSaved;
    notSaved.notSaved = SaveError();
    return notSaved;
  }
  ApplyLighting();
  return WriteSettings(0, 0);
}

DeviceResult KeyboardDeviceLogic::SetSystemStages(const profiles::KEYBOARD_SYSTEM_STAGES& stages) {
  profileData_.SetKeyboardSystemStages(stages);
  if (!SaveProfile()) {
    DeviceResult notSaved;
    notSaved.notSaved = SaveError();
    return notSaved;
  }
  systemStages_ = stages;
  return WriteSettings(0, 0);
}

// ---- per-key light ---------------------------------------------------------------------

void KeyboardDeviceLogic::SetZoneColours(std::span<const lighting::ZoneColour> colours) {
  std::copy_n(colours.begin(), std::min(colours.size(), zones_.size()), zones_.begin());
}

std::vector<uint8_t> KeyboardDeviceLogic::ColourImage(bool scaled) const {
  std::vector<uint8_t> image(kKeyboardImageBufferSize, 0);
  for (size_t j = 0; j < zones_.size(); ++j) {
    const uint8_t led = ledIndexes_[j];
    if (!HasLed(led)) continue;
    const lighting::ZoneColour& zone = zones_[j];
    const uint8_t intensity = scaled ? zone.intensity : 0;
    image[kBytesPerLed * led] = scaled ? Scaled(zone.red, intensity) : zone.red;
    image[kBytesPerLed * led + 1] = scaled ? Scaled(zone.green, intensity) : zone.green;
    image[kBytesPerLed * led + 2] = scaled ? Scaled(zone.blue, intensity) : zone.blue;
  }
  image.resize(kBytesPerLed * KeyCount());
  return image;
}

std::vector<uint8_t> KeyboardDeviceLogic::LightFrame() const { return ColourImage(true); }

void KeyboardDeviceLogic::PauseAfterFailure() const {
  if (sleep_) sleep_(kFailedLightWritePause);
}

DeviceResult KeyboardDeviceLogic::SendLightFrame() {
  if (lighting_.mode != kFrameModeA && lighting_.mode != kFrameModeB) return Refused();
  if (!IsConnected()) return NotConnected();
  const int sent = commandTransport_.CmdWriteLightFrame(LightFrame());
  if (sent != protocol::kResultSuccess) PauseAfterFailure();
  return Failed(sent);
}

DeviceResult KeyboardDeviceLogic::ReadGroup(int group) {
  if (!IsConnected()) return NotConnected();
  std::vector<uint8_t> image(kBytesPerLed * KeyCount(), 0);
  const int read = commandTransport_.CmdReadPagedMemory(group, image);
  if (read != protocol::kResultSuccess) return Failed(read);
  for (size_t j = 0; j < zones_.size(); ++j) {
    const uint8_t led = ledIndexes_[j];
    if (!HasLed(led) || kBytesPerLed * led + 2 >= image.size()) continue;
    zones_[j].red = image[kBytesPerLed * led];
    zones_[j].green = image[kBytesPerLed * led + 1];
    zones_[j].blue = image[kBytesPerLed * led + 2];
  }
  return Failed(protocol::kResultSuccess);
}

void KeyboardDeviceLogic::KeepGroup(int group) {
  std::vector<profiles::LIGHT_COLOR> colours;
  for (const lighting::ZoneColour& zone : zones_) colours.push_back({zone.red, zone.green, zone.blue, 0});
  profileData_.SetCustomLightColors(colours, group);
}

DeviceResult KeyboardDeviceLogic::ReadCustomLighting() {
  if (const DeviceResult read = ReadGroup(CustomGroup()); !read.Ok()) return read;
  KeepGroup(CustomGroup());
  return WriteCustomLighting();
}

DeviceResult KeyboardDeviceLogic::WriteGroup(int group, const std::vector<uint8_t>& image) {
  if (!IsConnected()) return NotConnected();
  const int written = commandTransport_.CmdWritePagedMemory(group, image);
  if (written != protocol::kResultSuccess) PauseAfterFailure();
  return Failed(written);
}

DeviceResult KeyboardDeviceLogic::WriteCustomLighting() {
  if (lighting_.mode != kCustomLightMode) return Refused();
  return WriteGroup(CustomGroup(), ColourImage(false));
}

DeviceResult KeyboardDeviceLogic::WriteCustomLightingScaled() {
  const std::vector<profiles::LIGHT_COLOR> colours =
      profileData_.GetCustomLightColors(CustomGroup(), static_cast<int32_t>(zones_.size()));
  for (size_t j = 0; j < std::min(colours.size(), zones_.size()); ++j) {
    zones_[j].red = colours[j].red;
    zones_[j].green = colours[j].green;
    zones_[j].blue = colours[j].blue;
  }
  return WriteGroup(CustomGroup(), ColourImage(true));
}

DeviceResult KeyboardDeviceLogic::SetKeyCustomColour(size_t logicalKey, int selectedGroup) {
  if (lighting_.mode != kCustomLightMode || logicalKey >= zones_.size()) return Refused();
  zones_[logicalKey].red = lighting_.red;
  zones_[logicalKey].green = lighting_.green;
  zones_[logicalKey].blue = lighting_.blue;
  if (selectedGroup != kNoCustomGroup) {
    KeepGroup(selectedGroup);
    if (!SaveProfile()) trace::Printf("keyboard profile not saved: %s", SaveError().c_str());
  }
  return WriteGroup(CustomGroup(), ColourImage(false));
}

DeviceResult KeyboardDeviceLogic::PaintCustomKey(int group, size_t logicalKey, const lighting::ZoneColour& colour) {
  if (group < 0 || group >= kCustomGroupCount || logicalKey >= zones_.size()) return Refused();
  if (const DeviceResult read = ReadGroup(group); !read.Ok()) return read;
  zones_[logicalKey].red = colour.red;
  zones_[logicalKey].green = colour.green;
  zones_[logicalKey].blue = colour.blue;
  KeepGroup(group);
  if (!SaveProfile()) {
    DeviceResult notSaved;
    notSaved.notSaved = SaveError();
    return notSaved;
  }
  return WriteGroup(group, ColourImage(false));
}

DeviceResult KeyboardDeviceLogic::FillCustomColours(bool bright, int selectedGroup) {
  for (lighting::ZoneColour& zone : zones_) {
    zone.red = bright ? lighting_.red : 0;
    zone.green = bright ? lighting_.green : 0;
    zone.blue = bright ? lighting_.blue : 0;
  }
  const DeviceResult written = WriteCustomLighting();
  if (selectedGroup != kNoCustomGroup) {
    KeepGroup(selectedGroup);
    if (!SaveProfile()) trace::Printf("keyboard profile not saved: %s", SaveError().c_str());
  }
  return written;
}

// ---- notifications ---------------------------------------------------------------------

void KeyboardDeviceLogic::OnNotification(uint16_t code, int kind) {
  const bool cable = kind == kNotifyCable;
  if (code == kRereadCode || code == kResetRereadCode) {
    if (code == kResetRereadCode) resetRequested_ = true;
    Listener().OnStartDeferredTask1(kKeyboardRereadDelay);
  } else if (code == kProfileButtonCode) {
    if (cable) profileButtonCount_ = (profileButtonCount_ + 1) % kProfileButtonCycle;
  } else if (code >= kKeyDownFirst && code <= kKeyDownLast) {
    if (cable) OnDeviceKeyEvent(static_cast<uint8_t>(code & 0xFF), kKeyDown);
  } else if (code >= kKeyUpFirst && code <= kKeyUpLast) {
    if (cable) OnDeviceKeyEvent(static_cast<uint8_t>(code & 0xFF), kKeyUp);
  } else if (code >= kProfileFirst && code <= kProfileLast) {
    if (!IsConnected()) return;
    activeProfile_ = static_cast<uint8_t>(code & 0x0F);
    if (code >= kProfileValueFirst) settingsImage_[keyboard_image::kProfileValue] = static_cast<uint8_t>(code >> 4 & 0x0F);
    Listener().OnSettingsChanged();
  }
}

void KeyboardDeviceLogic::OnDeviceKeyEvent(uint8_t position, uint8_t type) {
  const auto found = std::find(keyPositions_.begin(), keyPositions_.end(), position);
  if (found == keyPositions_.end()) return;
  if (type != kKeyDown && type != kKeyUp) return;
  Listener().OnKeyEffect(static_cast<size_t>(found - keyPositions_.begin()), type);
}

}  // namespace zintor::devices

namespace zintor::devices {

void KeyboardDeviceLogic::OnAudioLevels(std::span<const int32_t> levels, int audioMode) {
  constexpr int kBeatAudioMode = 2;
  if (lighting_.mode != kFrameModeA || audioMode != kBeatAudioMode) return;
  if (audioBeat_.Add(levels)) Listener().OnKeyEffect(kAudioBeatKey, kKeyDown);
}

}  // namespace zintor::devices
