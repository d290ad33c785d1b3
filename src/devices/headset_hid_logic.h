#pragma once
// The headset's HID side, on top of what every device's logic shares
// (DeviceLogicBase): its command channel, which also carries the lighting
// output reports, and its notification channel. The headset's sound is not
// here: it goes through the audio library (headset/headset_audio.h).
//
// Threads: SendZones runs on whichever thread drives the logic (the page's
// device worker); the notification thread only queues codes, dispatched by
// PumpNotifications on the owner's thread. The headset has one way of
// connection: its notification channel is the cable's.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "devices/device_logic_base.h"
#include "headset/headset_zone_reports.h"

namespace zintor::devices {

inline constexpr const char* kHeadsetTypeWord = "HD";

class HeadsetHidListener : public DeviceListener {
 public:
  // The headset asks for its settings to be shown again (0x0401, 0x0402).
  virtual void OnRereadRequested() {}
};

class HeadsetHidLogic : public DeviceLogicBase {
 public:
  explicit HeadsetHidLogic(hid::HidBackend& backend = hid::DefaultHidBackend());

  void SetListener(HeadsetHidListener* listener) {
    listener_ = listener;
    SetBaseListener(listener);
  }

  // The zones' colours (red | green << 8 | blue << 16 | intensity << 24) as
  // the twelve lighting reports, under the lighting lock. Colours equal to
  // those the headset holds already are not sent again; a failed report
  // stops the refresh and makes the next one send everything.
  DeviceResult SendZones(std::span<const uint32_t> zones);
  // How many refreshes reached the headset, for the page and its tests.
  size_t RefreshesSent() const { return refreshesSent_; }

  void OnNotification(uint16_t code, int kind) override;

 private:
  using Reports = std::array<headset::ZoneReport, headset::kZoneReportCount>;

  HeadsetHidListener* listener_ = nullptr;
  HeadsetHidListener noListener_;
  std::optional<Reports> held_;  // what the headset holds, as far as known
  size_t refreshesSent_ = 0;
};

}  // namespace zintor::devices
