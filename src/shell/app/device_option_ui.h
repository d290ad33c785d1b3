#pragma once
// CDeviceOptionUI: the selector item of one device in the main window's row
// "device_select_layout", built from "XML\CustomControlXML\DeviceOption.xml".
// Its parts: the option "device_select" (carrying the icons; selecting it
// shows the device's page), the check box "synchro_device_select" (take part
// in synchronised lighting) and the label "device_select_name".
//
// The item's timers drive the periodic work of its device while connected:
//   1001 first contact  right after an attach: waits for the device behind
//                       a receiver to answer, then the after-connect reading
//                       (the device's link checks and reads run on its own
//                       worker; the answers come back here)
//   1000 refresh        once, soon after the first reading; later repaints
//                       follow the preview's colour changes
//   1005 battery        every 3000 ms when the device reports a battery
//   1007 link check     every 3000 ms through a receiver: shows or drops the item
//   1002, 1003, 1004    the device's deferred tasks, once
// Everything here runs on the interface thread.

#include <QString>
#include <array>

#include "shell/ui/container.h"

namespace zintor::devices {
class CTessarinUSBDevice;
}
namespace zintor::ui {
class CheckBox;
class Option;
}  // namespace zintor::ui

namespace zintor::app {

class CDeviceOptionUI;

// What an item tells the main window.
class ItemHost {
 public:
  virtual ~ItemHost() = default;
  // The device behind a receiver came online (1) or went offline (0).
  virtual void ItemLinkChanged(int itemIndex, int online) = 0;
  virtual int IndexOfItem(const CDeviceOptionUI* item) const = 0;
  // The device answered and its settings were read into its page.
  virtual void NoteDeviceRead(int itemIndex) { (void)itemIndex; }
};

namespace item_timer {
inline constexpr int kRefresh = 1000;
inline constexpr int kFirstContact = 1001;
inline constexpr int kDeferredTask1 = 1002;
inline constexpr int kDeferredTask2 = 1003;
inline constexpr int kDeferredTask3 = 1004;
inline constexpr int kBattery = 1005;
inline constexpr int kLinkCheck = 1007;
}  // namespace item_timer

namespace item_period {
// The next turn of the event loop: the reading itself runs on the device's worker.
inline constexpr int kFirstContact = 0;
inline constexpr int kLinkRetry = 2000;
inline constexpr int kFirstRefresh = 5;
inline constexpr int kFirstBattery = 50;
inline constexpr int kBattery = 3000;
inline constexpr int kFirstLinkCheck = 2000;
inline constexpr int kLinkCheck = 3000;
}  // namespace item_period

class CDeviceOptionUI : public ui::HorizontalLayout {
 public:
  explicit CDeviceOptionUI(QWidget* parent = nullptr);
  QString ClassName() const override { return QStringLiteral("DeviceOption"); }
  // "icondest" (l,t,r,b): where the icons lie on the option "device_select".
  bool ApplyAttribute(const ui::Attribute& a) override;

  void SetHost(ItemHost* host) { host_ = host; }
  void SetDevice(devices::CTessarinUSBDevice* device) { device_ = device; }
  devices::CTessarinUSBDevice* Device() const { return device_; }

  // Picks the icons and the name text of the family (slot_rules.h).
  void SetFamily(int familyCode, int subKind);
  int FamilyCode() const { return familyCode_; }
  int SubKind() const { return subKind_; }
  // The four icons: normal, selected, synchronised normal, synchronised selected.
  const std::array<QString, 4>& Images() const { return images_; }

  bool IsShown() const { return shown_; }
  void SetShown(bool shown);

  // The page stack and page the option shows, and the battery display
  // (index -1: none).
  void BindPage(const QString& stack, int index) {
    pageStack_ = stack;
    pageIndex_ = index;
  }
  const QString& PageStack() const { return pageStack_; }
  int PageIndex() const { return pageIndex_; }
  void BindBattery(const QString& stack, int index) {
    batteryStack_ = stack;
    batteryIndex_ = index;
  }
  const QString& BatteryStack() const { return batteryStack_; }
  int BatteryIndex() const { return batteryIndex_; }

  ui::Option* SelectOption() const;
  ui::CheckBox* SyncCheck() const;
  bool IsSelected() const;
  // Selects or clears the option without raising an event.
  void SetSelected(bool selected);
  void SetGroup(const QString& group);
  bool IsSyncChecked() const;
  void SetSyncChecked(bool checked);
  // The family's name text, and the item's number among the shown items of
  // its kind: from 2 on it follows the name ("Mouse 2"), through a language
  // change too.
  void SetDisplayName(const QString& textKey);
  void SetNameOrdinal(int ordinal);
  void ReapplyTexts() override;

  // The timers (ids above).
  void StartItemTimer(int id, int periodMs) { StartTimer(id, periodMs); }
  void StopAllTimers();

 private:
  bool OnNotify(const ui::Notification& n);
  void OnTimer(int id);
  void FirstContact();
  // The first contact, after the link check through a receiver.
  void LinkAnswered(bool linked);
  void Contacted(bool viaReceiver);
  void LinkChecked(bool linked);
  void RefreshDevice();
  void ReadBattery();
  void CheckLink();
  void SendLink(int online);
  void ApplyIcons();
  void ApplyDisplayName();

  ItemHost* host_ = nullptr;
  devices::CTessarinUSBDevice* device_ = nullptr;
  int familyCode_ = 0;
  int subKind_ = 0;
  bool shown_ = true;
  QString pageStack_;
  int pageIndex_ = -1;
  QString batteryStack_;
  int batteryIndex_ = -1;
  std::array<QString, 4> images_;
  QString iconDest_;
  QString nameKey_;
  int nameOrdinal_ = 1;
};

}  // namespace zintor::app
