#include "devices/mouse_pad_device_logic.h"

#include "devices/device_profile.h"
#include "devices/mouse_device_logic.h"
#include "hid/supported_interfaces.h"
#include "platform/trace.h"
#include "profiles/document_paths.h"

namespace zintor::devices {
namespace {

constexpr uint16_t kRereadCode = 0x0401;
constexpr uint16_t kButtonCode = 0x0404;
constexpr int kButtonCycle = 4;
// The pad's settings element is the first of a settings document's "Device".
constexpr int kPadDeviceIndex = 0;

// The model index of the pad's row of the presentation table.
int TableModelIndex() {
  for (const hid::DeviceModel& model : hid::DeviceModels()) {
    if (model.family == hid::DeviceFamily::MousePad) {
      return hid::g_deviceOptionTable.at(static_cast<size_t>(model.presentationRow)).modelIndex;
    }
  }
  return 0;
}

}  // namespace

MousePadDeviceLogic::MousePadDeviceLogic(hid::HidBackend& backend)
    : DeviceLogicBase(backend, hid::DeviceFamily::MousePad), modelIndex_(TableModelIndex()) {
  profileData_.SetDefaultPath(profiles::DefaultDocumentPath(kMousePadTypeWord));
  profileData_.SetDeviceIndex(kPadDeviceIndex);
}

// ---- parameters, folders and the profile ------------------------------------------

void MousePadDeviceLogic::SetModelIndex(int modelIndex) {
  modelIndex_ = modelIndex;
  profileData_.SetDeviceIndex(kPadDeviceIndex);
}

std::string MousePadDeviceLogic::CurrentDocumentPath() const {
  return profileId_.empty() ? std::string() : profiles::SettingsDocumentPath(kMousePadTypeWord, profileId_);
}

void MousePadDeviceLogic::LoadProfileDocument() {
  const std::string id = profileIdSource_ ? profileIdSource_() : SelectedProfileUuid(kMousePadTypeWord);
  if (!id.empty()) profileId_ = id;
  if (profileId_.empty()) return;
  profileData_.SetFilePath(CurrentDocumentPath());
  profileData_.SetConfigPath(profiles::LightingConfigPath(kMousePadTypeWord));
  profileData_.LoadDevice(CurrentDocumentPath());
  profileData_.GetLightInfo();
  profileData_.GetLightList();
  profileData_.GetKeyList();
  profileData_.LoadConfig(profileData_.GetConfigPath());
  profileData_.GetLightEffects();
}

bool MousePadDeviceLogic::SaveProfile() {
  if (profileId_.empty()) return false;
  return profileData_.Save();
}

std::string MousePadDeviceLogic::SaveError() const {
  return ProfileSaveError(kMousePadTypeWord, profileId_, profileData_, CurrentDocumentPath());
}

void MousePadDeviceLogic::LoadLighting() { modeCodes_ = BuiltInModeCodes(modelIndex_); }

void MousePadDeviceLogic::ApplyLighting() { PutPadLighting(profileData_.GetLightInfo(), settingsImage_); }

// ---- exchanges --------------------------------------------------------------------

DeviceResult MousePadDeviceLogic::OnConnected() {
  LoadLighting();
  DeviceResult result = IsConnected() ? DeviceResult{} : NotConnected();
  if (IsConnected()) {
    commandTransport_.CmdOpen();
    protocol::DeviceInfoBytes info{};
    const int read = commandTransport_.CmdReadInfo(info);
    if (read == protocol::kResultSuccess) KeepInfo(info);
    const int closed = commandTransport_.CmdClose();
    result = Failed(read != protocol::kResultSuccess ? read : closed);
  }
  LoadProfileDocument();
  ApplyLighting();
  return result;
}

DeviceResult MousePadDeviceLogic::ReadSettings() {
  commandTransport_.SetThreadPaused(false);
  if (!IsConnected()) return NotConnected();
  std::array<uint8_t, 1> active{};
  if (const DeviceResult read = ReadRecord(kPadActiveProfileAddress, active); !read.Ok()) return read;
  std::array<uint8_t, kPadReadSize> block{};
  if (const DeviceResult read = ReadRecord(PadRecordAddress(active[0]), block); !read.Ok()) return read;
  activeProfile_ = active[0];
  settingsImage_ = PadImageOfBlock(block, activeProfile_, modeCodes_);
  settingsRead_ = true;
  return Failed(protocol::kResultSuccess);
}

DeviceResult MousePadDeviceLogic::WriteSettings(int profile) {
  if (!IsConnected()) return NotConnected();
  if (!settingsRead_) {
    // Without the pad's own bytes and its active profile the record would
    // carry zeros in their place: read them, and keep the lighting to send.
    const PadRecord lighting = settingsImage_;
    if (const DeviceResult read = ReadSettings(); !read.Ok()) return read;
    for (size_t at : {pad_record::kLightMode, pad_record::kBrightness, pad_record::kSpeed, pad_record::kMultiColour,
                      pad_record::kRed, pad_record::kGreen, pad_record::kBlue}) {
      settingsImage_[at] = lighting[at];
    }
  }
  const PadRecord out = PadRecordOfImage(settingsImage_, modeCodes_);
  const DeviceResult written = WriteRecord(PadRecordAddress(profile), out);
  if (!written.Ok()) trace::Printf("pad record write failed (%s)", written.Describe(Noun()).c_str());
  return written;
}

DeviceResult MousePadDeviceLogic::SetLighting(const profiles::LIGHT_INFO& light) {
  profileData_.SetLightInfo(light);
  lastSaveOk_ = SaveProfile();
  if (!lastSaveOk_) {
    DeviceResult notSaved;
    notSaved.notSaved = SaveError();
    return notSaved;
  }
  ApplyLighting();
  return WriteSettings(0);
}

// ---- notifications ------------------------------------------------------------------

void MousePadDeviceLogic::OnNotification(uint16_t code, int kind) {
  if (kind != kNotifyCable) return;
  MousePadDeviceListener& listener = listener_ ? *listener_ : noListener_;
  if (code == kRereadCode) {
    trace::Printf("the pad asks for its settings to be read again");
    listener.OnStartDeferredTask1(kPadRereadDelay);
  } else if (code == kButtonCode) {
    buttonCount_ = (buttonCount_ + 1) % kButtonCycle;
  }
}

}  // namespace zintor::devices
