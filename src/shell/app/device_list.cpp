// The main window's device list: selector items, pages and battery displays
// built once per device; attaching and detaching bound and lost slots; the
// hand-over of a mouse between its cable and its receiver; which item is
// shown and selected.

#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <typeinfo>

#include "shell/pages/device_page.h"
#include "shell/pages/headset_device_page.h"
#include "shell/pages/keyboard_device_page.h"
#include "shell/pages/mouse_device_page.h"
#include "shell/pages/mouse_pad_device_page.h"
#include "hid/supported_interfaces.h"
#include "lighting/lighting_kind.h"
#include "platform/memory_use.h"
#include "platform/trace.h"
#include "shell/app/autostart_check.h"
#include "shell/app/device_power_ui.h"
#include "shell/app/first_paint_watch.h"
#include "shell/app/main_window.h"
#include "shell/panels/light_control_ui.h"
#include "shell/ui/button.h"
#include "shell/ui/container.h"
#include "shell/ui/layout_loader.h"
#include "shell/ui/ui_context.h"

namespace zintor::app {
namespace {

const QString kItemRow = QStringLiteral("device_select_layout");
const QString kPageStack = QStringLiteral("device_switch");
const QString kPowerStack = QStringLiteral("device_power_switch");
const QString kNoDeviceHint = QStringLiteral("No_device_Link");
constexpr const char* kPowerLayout = "XML\\CustomControlXML\\MpDevicePower.xml";

// Items that exist before anything is connected: the first rows of the
// presentation table.
constexpr size_t kStartupItemRows = 2;

// Through a receiver, the mouse needs a moment after a hand-over before it answers.
constexpr int kHandOverLinkChecks = 26;
constexpr auto kHandOverLinkInterval = std::chrono::milliseconds(50);

// Builds one control tree of the skin, of class T; nothing (and a trace)
// when the layout is missing or its root is of another class.
template <class T>
std::unique_ptr<T> BuildControl(ui::UiContext& context, const QString& layout) {
  ui::LoadedLayout loaded = ui::LoadLayout(context, layout);
  for (const ui::Diagnostic& d : loaded.diagnostics) trace::Printf("device list: %s", qPrintable(d.ToString()));
  auto* typed = dynamic_cast<T*>(loaded.root.get());
  if (typed == nullptr) {
    trace::Printf("device list: %s gives no %s", qPrintable(layout), typeid(T).name());
    return nullptr;
  }
  loaded.root.release();
  return std::unique_ptr<T>(typed);
}

}  // namespace

CDeviceOptionUI* CMainWnd::ItemAt(int index) const {
  return index >= 0 && static_cast<size_t>(index) < items_.size() ? items_[static_cast<size_t>(index)] : nullptr;
}

int CMainWnd::IndexOfItem(const CDeviceOptionUI* item) const {
  const auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

CDeviceOptionUI* CMainWnd::ItemOf(const devices::CTessarinUSBDevice* device) const {
  for (CDeviceOptionUI* item : items_) {
    if (item->Device() == device) return item;
  }
  return nullptr;
}

devices::CTessarinUSBDevice* CMainWnd::DeviceOfIdentity(Family family, const hid::DEVICE_IDENTITY& identity) const {
  for (devices::CTessarinUSBDevice* device : Devices(family)) {
    if (SameDevice(device->Identity(), identity)) return device;
  }
  return nullptr;
}

// ---- building ---------------------------------------------------------------------------

// The same for every page, whatever its kind.
devices::ShellEvents CMainWnd::ShellEventsForPages() {
  devices::ShellEvents events;
  events.noDeviceHint = [this] { OnNoDeviceHint(); };
  events.openStageColour = [this](int stage) { OpenPalette(stage); };
  events.lightingApplied = [this] { UpdateAudioRecorder(); };
  events.profileReset = [this] { ResetColourDocuments(); };
  events.updatePrompt = [this](uint16_t productId, uint16_t version) {
    // Asked after the device's own handling has finished.
    QTimer::singleShot(0, this, [this, productId, version] { OnUpdatePrompt(productId, version); });
  };
  events.applySameMode = [this](const profiles::LIGHT_INFO& light, int lightingKind) {
    ApplySameMode(light, lightingKind);
  };
  return events;
}

void CMainWnd::AddStartupItems() {
  SelectPage(options_.startPage);
  for (size_t r = 0; r < kStartupItemRows && r < hid::g_deviceOptionTable.size(); ++r) {
    const hid::DeviceOptionRow& row = hid::g_deviceOptionTable[r];
    const int slot = hid::FindRowByKind(row.vendorId, row.productId, row.kind, row.role);
    const auto family = FamilyOfKind(row.kind);
    // The item is there from the start (hidden); its page is built when the
    // device first binds.
    if (slot >= 0 && family) AddSelectorItem(*family, slot, row.role);
  }
}

bool CMainWnd::AddSelectorItem(Family family, int slotIndex, uint16_t role) {
  if (slotIndex < 0 || static_cast<size_t>(slotIndex) >= slots_.size()) return false;
  const hid::DEVICE_IDENTITY& slot = slots_[static_cast<size_t>(slotIndex)];
  uint16_t kind = slot.kind;
  uint16_t vendorId = slot.vendorId, productId = slot.productId;
  // A mouse or keyboard through its receiver is presented as on its cable.
  if (const FamilyRow& rows = RowOf(family); rows.receiverKind != 0 && kind == rows.receiverKind) {
    kind = rows.wiredKind;
    if (slot.hasPartner != 0 && slot.partnerIndex < slots_.size()) {
      vendorId = slots_[slot.partnerIndex].vendorId;
      productId = slots_[slot.partnerIndex].productId;
    }
  }
  const int rowIndex = hid::FindPresentationRow(vendorId, productId, kind, role);
  if (rowIndex < 0) return false;
  const hid::DeviceOptionRow& row = hid::g_deviceOptionTable[static_cast<size_t>(rowIndex)];

  auto* itemRow = Find<ui::Container>(kItemRow);
  auto* powerStack = Find<ui::TabLayout>(kPowerStack);
  if (!itemRow || !powerStack || !Find<ui::TabLayout>(kPageStack)) return false;

  auto display = BuildControl<CMpDevicePowerUI>(Context(), QString::fromLatin1(kPowerLayout));
  if (!display) return false;
  auto item = BuildControl<CDeviceOptionUI>(Context(), QString::fromLatin1(row.selectorLayout));
  if (!item) return false;
  PagePlan plan{.item = item.get(), .power = display.get(), .family = family, .slotIndex = slotIndex,
                .rowIndex = rowIndex, .role = role};

  const int familyCode = RowOf(family).familyCode;
  CMpDevicePowerUI* power = display.release();
  powerStack->Add(power);
  power->SetFamily(familyCode, role);
  powerDisplays_.push_back(power);

  CDeviceOptionUI* option = item.release();
  itemRow->Add(option);
  option->SetHost(this);
  option->SetSyncChecked(false);
  option->SetGroup(QString::fromLatin1(row.tabHeaderName));
  option->BindBattery(kPowerStack, powerStack->Count() - 1);
  option->SetFamily(familyCode, role);
  option->SetShown(false);
  if (const auto look = ItemLookOf(familyCode, role)) option->SetDisplayName(QString::fromLatin1(look->nameText));
  items_.push_back(option);
  unbuiltPages_.push_back(plan);
  trace::Printf("device list: item %zu for %s (row %d), its page when the device binds", items_.size() - 1,
                row.typeWord, rowIndex);
  return true;
}

std::unique_ptr<devices::CTessarinUSBDevice> CMainWnd::BuildPage(const PagePlan& plan) {
  const hid::DeviceOptionRow& row = hid::g_deviceOptionTable[static_cast<size_t>(plan.rowIndex)];
  const hid::DevicePageRow& pageRow = hid::g_devicePageTable[static_cast<size_t>(plan.rowIndex)];
  auto page = BuildControl<devices::CTessarinUSBDevice>(Context(), QString::fromLatin1(pageRow.pageLayout));
  if (!page) return nullptr;
  page->BindContext(&Context());
  page->UseBackend(Backend());
  page->SetShellEvents(ShellEventsForPages());
  if (auto* mouse = dynamic_cast<devices::CTessarinMouseDevice*>(page.get())) mouse->SetLogoZone(pageRow.logoZone);
  page->SetPageLayoutFile(QString::fromLatin1(pageRow.pageLayout));
  page->SetMainWindow(this);
  BindAutostartCheck(*page);
  page->SetZoneCount(pageRow.lightingZones);
  page->SetKeyCount(pageRow.keys);
  // The display first, so that the battery flag shows or hides its group.
  page->SetPowerDisplay(plan.power);
  page->SetBatteryShown(pageRow.batteryShown);
  page->SetRowIndex(plan.rowIndex);
  page->SetProfileId(std::string());
  page->SetTypeWord(row.typeWord);
  if (const auto owner = OwnerIdentity(slots_, plan.slotIndex)) page->SetIdentity(*owner);
  page->SetModelIndex(row.modelIndex);
  page->SetLightingFileName(pageRow.lightingSettingsFile);
  page->SetLightingControl(awake_ && lightingControl_);
  return page;
}

void CMainWnd::AddPage(const PagePlan& plan, std::unique_ptr<devices::CTessarinUSBDevice> built) {
  auto* pageStack = Find<ui::TabLayout>(kPageStack);
  devices::CTessarinUSBDevice* page = built.release();
  pageStack->Add(page);
  families_[static_cast<size_t>(plan.family)].push_back(page);
  syncList_.Add(page, plan.family);
  plan.item->BindPage(kPageStack, pageStack->Count() - 1);
  plan.item->SetDevice(page);
  // A page built later shows the function page the window shows.
  page->SetFunctionPage(page_);
  WatchFirstPaint(page);
}

void CMainWnd::WatchFirstPaint(devices::CTessarinUSBDevice* page) {
  if (firstPaintWatched_ || !options_.firstPageShown) return;
  firstPaintWatched_ = true;
  // A paint of the page while its item is the selected one in a shown
  // window: what the user sees first, with the profile's values.
  new FirstPaintWatch(
      page,
      [this, page] {
        const CDeviceOptionUI* item = ItemOf(page);
        return isVisible() && item != nullptr && item->IsShown() && item->IsSelected();
      },
      [this] { NoteFirstPageShown(); });
}

CMainWnd::PageStep CMainWnd::BuildPageStep(const hid::DEVICE_IDENTITY& owner) {
  if (building_) {
    const auto planned = OwnerIdentity(slots_, building_->plan.slotIndex);
    if (!planned || !SameDevice(*planned, owner)) {
      // Another device's page was left half built (its report was dropped):
      // it is built again from the start when that device binds.
      unbuiltPages_.push_back(building_->plan);
      building_.reset();
    }
  }
  if (!building_) {
    const auto plan = std::find_if(unbuiltPages_.begin(), unbuiltPages_.end(), [&](const PagePlan& p) {
      const auto planned = OwnerIdentity(slots_, p.slotIndex);
      return planned && SameDevice(*planned, owner);
    });
    if (plan == unbuiltPages_.end()) return PageStep::NoneWaiting;
    const PagePlan found = *plan;
    unbuiltPages_.erase(plan);
    auto page = BuildPage(found);
    if (!page) {
      trace::Printf("device list: the page of slot %d cannot be built", found.slotIndex);
      return PageStep::Built;  // the item stays, without a page, hidden
    }
    building_ = PageUnderConstruction{found, std::move(page)};
    return PageStep::Unfinished;
  }
  const int step = building_->stepsDone++;
  if (step == 0) {
    Context().PrepareDefaultFont(building_->page->Scale());
    return PageStep::Unfinished;
  }
  if (step <= building_->page->InitPageParts()) {
    building_->page->InitPagePart(step - 1);
    return PageStep::Unfinished;
  }
  if (step == building_->page->InitPageParts() + 1) {
    // In the tray the pictures wait for the window's first showing.
    if (!stayInTray_) building_->page->PrepareShownLooks();
    return PageStep::Unfinished;
  }
  PageUnderConstruction built = std::move(*building_);
  building_.reset();
  AddPage(built.plan, std::move(built.page));
  return PageStep::Built;
}

// ---- bound and lost slots ---------------------------------------------------------------------

DeviceMonitor::Binding CMainWnd::OnSlotBound(int slot, const Slots& slotList) {
  using Binding = DeviceMonitor::Binding;
  if (!building_) trace::Printf("main window: WM_DEVICE_BOUND (%u) slot %d", bus::WM_DEVICE_BOUND, slot);
  slots_ = slotList;
  if (shutDown_ || slot < 0 || static_cast<size_t>(slot) >= slots_.size()) return Binding::Attached;
  const hid::DEVICE_IDENTITY& bound = slots_[static_cast<size_t>(slot)];
  const auto family = FamilyOfKind(bound.kind);
  if (!family) return Binding::Attached;
  const auto owner = OwnerIdentity(slots_, slot);
  const bool hasPage = std::any_of(items_.begin(), items_.end(), [&](const CDeviceOptionUI* item) {
    return owner && item->Device() && SameDevice(item->Device()->Identity(), *owner);
  });
  if (!hasPage && owner) {
    PageStep step = BuildPageStep(*owner);
    if (step == PageStep::NoneWaiting) {
      const int row = hid::FindRowByKind(bound.vendorId, bound.productId, bound.kind, hid::kRoleCommand);
      if (row >= 0 && AddSelectorItem(*family, row, hid::kRoleCommand)) step = BuildPageStep(*owner);
    }
    if (step == PageStep::Unfinished) return Binding::Unfinished;
  }
  if (AttachSlot(slot) == AttachResult::Failed) return Binding::NotAttached;
  BringToFront();
  return Binding::Attached;
}

void CMainWnd::OnSlotLost(int slot, const Slots& slotList) {
  trace::Printf("main window: WM_DEVICE_LOST (%u) slot %d", bus::WM_DEVICE_LOST, slot);
  slots_ = slotList;
  if (shutDown_ || slot < 0 || static_cast<size_t>(slot) >= slots_.size()) return;
  if (FamilyOfKind(slots_[static_cast<size_t>(slot)].kind)) DetachSlot(slot);
  UpdateAudioRecorder();
}

CMainWnd::AttachResult CMainWnd::AttachSlot(int slot) {
  const hid::DEVICE_IDENTITY& bound = slots_[static_cast<size_t>(slot)];
  const Family family = *FamilyOfKind(bound.kind);
  const auto owner = OwnerIdentity(slots_, slot);
  devices::CTessarinUSBDevice* device = owner ? DeviceOfIdentity(family, *owner) : nullptr;

  if (bound.role == hid::kRoleNotification) {
    // The notification interface belongs to a device whose command channel
    // is open; until it is, the slot is tried again at the next scan.
    if (device == nullptr) return AttachResult::NothingToDo;
    if (!device->IsConnected()) return AttachResult::Failed;
    return device->OpenNotification(bound.path, bound.kind) ? AttachResult::Attached : AttachResult::Failed;
  }
  if (PartnerBound(slots_, slot)) {
    // Both ways of connection are there: the cable keeps the device.
    return IsReceiverKind(bound.kind) ? AttachResult::NothingToDo : HandOver(slot);
  }
  if (device == nullptr || device->IsConnected()) return AttachResult::NothingToDo;

  const bool viaReceiver = IsReceiverKind(bound.kind);
  if (!device->AttachCommand(bound.path, viaReceiver)) {
    trace::Printf("device list: cannot open %s", bound.path.c_str());
    return AttachResult::Failed;
  }
  device->SetIdentity(*owner);
  syncList_.SetConnected(device, true);
  if (CDeviceOptionUI* item = ItemOf(device)) {
    // Through a receiver the item waits until the device behind it answers.
    if (!viaReceiver) ShowItem(IndexOfItem(item), true, CountShownItems().first == 0);
    item->StartItemTimer(item_timer::kFirstContact, item_period::kFirstContact);
  }
  return AttachResult::Attached;
}

void CMainWnd::DetachSlot(int slot) {
  const hid::DEVICE_IDENTITY& lost = slots_[static_cast<size_t>(slot)];
  const Family family = *FamilyOfKind(lost.kind);
  const auto owner = OwnerIdentity(slots_, slot);
  devices::CTessarinUSBDevice* device = owner ? DeviceOfIdentity(family, *owner) : nullptr;

  if (lost.role == hid::kRoleNotification) {
    // Closed whether or not the command channel is still open: the
    // interface is gone either way.
    if (device) device->CloseNotification(lost.kind);
    return;
  }
  if (PartnerBound(slots_, slot)) {
    if (!IsReceiverKind(lost.kind)) HandOver(slot);
    return;
  }
  if (device == nullptr) return;
  syncList_.SetConnected(device, false);
  device->DetachCommand();
  if (CDeviceOptionUI* item = ItemOf(device)) {
    item->StopAllTimers();
    DropItem(IndexOfItem(item));
  }
}

CMainWnd::AttachResult CMainWnd::HandOver(int slot) {
  const hid::DEVICE_IDENTITY& own = slots_[static_cast<size_t>(slot)];
  if (own.partnerIndex >= slots_.size()) return AttachResult::NothingToDo;
  const hid::DEVICE_IDENTITY& partner = slots_[own.partnerIndex];
  CDeviceOptionUI* item = nullptr;
  for (CDeviceOptionUI* candidate : items_) {
    const devices::CTessarinUSBDevice* d = candidate->Device();
    if (d && (SameDevice(d->Identity(), own) || SameDevice(d->Identity(), partner))) {
      item = candidate;
      break;
    }
  }
  if (item == nullptr) return AttachResult::NothingToDo;
  devices::CTessarinUSBDevice* device = item->Device();
  const bool toReceiver = !device->ViaReceiver();
  const std::string& target = toReceiver ? partner.path : own.path;

  syncList_.SetConnected(device, false);
  device->DetachCommand();
  if (!device->AttachCommand(target, toReceiver)) {
    trace::Printf("device list: hand-over to %s failed", target.c_str());
    item->StopAllTimers();
    DropItem(IndexOfItem(item));
    return AttachResult::Failed;
  }
  syncList_.SetConnected(device, true);
  trace::Printf("device list: handed over to the %s", toReceiver ? "receiver" : "cable");
  const int index = IndexOfItem(item);
  if (toReceiver) {
    // The device's worker waits for the link and reads the battery; the
    // after-connect reading queues behind it.
    if (device->BatteryShown()) device->AwaitLinkThenReadBattery(kHandOverLinkChecks, kHandOverLinkInterval);
    item->StartItemTimer(item_timer::kLinkCheck, item_period::kFirstLinkCheck);
    device->OnConnected();
    // The reading runs on the device's worker and starts the preview when done.
    device->AfterDeviceWork([this, page = QPointer<devices::CTessarinUSBDevice>(device)] {
      if (page) HoldPreviewIfHidden(page);
    });
  } else {
    item->StartItemTimer(item_timer::kFirstContact, item_period::kFirstContact);
    ItemLinkChanged(index, 1);
    if (device->BatteryShown()) device->ReadBattery();
  }
  UpdateConnectionParts();
  return AttachResult::Attached;
}

// ---- shown items and the selection -------------------------------------------------------------

std::pair<int, int> CMainWnd::CountShownItems() const {
  int count = 0, first = -1;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (!items_[i]->IsShown()) continue;
    if (first < 0) first = static_cast<int>(i);
    ++count;
  }
  return {count, first};
}

devices::CTessarinUSBDevice* CMainWnd::CurrentDevice() const {
  for (CDeviceOptionUI* item : items_) {
    if (item->IsSelected()) return item->Device();
  }
  return nullptr;
}

void CMainWnd::UpdateNoDeviceHint() {
  deviceShown_ = CountShownItems().first > 0;
  if (auto* hint = FindControl(kNoDeviceHint)) hint->SetVisible(!deviceShown_);
  // No battery to show without a device.
  if (!deviceShown_) {
    if (auto* power = FindControl(kPowerStack)) power->SetVisible(false);
  }
}

void CMainWnd::UpdateConnectionParts() {
  // Settings that exist only through the receiver, for example.
  if (auto* mouse = dynamic_cast<devices::CTessarinMouseDevice*>(CurrentDevice())) mouse->UpdateSleepOptions();
}

void CMainWnd::ShowItem(int itemIndex, bool visible, bool select) {
  CDeviceOptionUI* item = ItemAt(itemIndex);
  if (item == nullptr) return;
  item->SetShown(visible);
  NumberShownNames();
  if (select) {
    item->SetSelected(true);
    OnItemSelected();
  }

  const int shown = CountShownItems().first;
  int synchronised = 0;
  for (const CDeviceOptionUI* i : items_) synchronised += i->IsShown() && i->IsSyncChecked() ? 1 : 0;
  UpdateConnectionParts();

  UpdateNoDeviceHint();
  if (!deviceShown_) {
    if (auto* pages = Find<ui::TabLayout>(kPageStack)) pages->SelectItem(0);
    if (auto* power = Find<ui::TabLayout>(kPowerStack)) power->SelectItem(0);
  }

  // One lighting for all devices needs two devices to show.
  const bool sameModeAvailable = shown >= 2;
  for (const auto& family : families_) {
    for (devices::CTessarinUSBDevice* device : family) {
      if (auto* panel = device->Find<panels::CLightControlUI>(QStringLiteral("LightControlItem"))) {
        panel->SetSameModeAvailable(sameModeAvailable);
      }
    }
  }
  if (!sameModeAvailable) syncList_.ClearTakingPart();
  // The synchronisation box means something only then.
  for (CDeviceOptionUI* i : items_) {
    if (ui::CheckBox* check = i->SyncCheck()) check->SetVisible(sameModeAvailable);
  }
  if (synchronised < 2) {
    for (CDeviceOptionUI* i : items_) i->SetSyncChecked(false);
  }
}

void CMainWnd::NumberShownNames() {
  // Two shown devices of one kind are told apart: "Mouse", "Mouse 2".
  for (size_t i = 0; i < items_.size(); ++i) {
    CDeviceOptionUI* item = items_[i];
    const auto before = std::count_if(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(i),
                                      [item](const CDeviceOptionUI* other) {
                                        return other->IsShown() && other->FamilyCode() == item->FamilyCode() &&
                                               other->SubKind() == item->SubKind();
                                      });
    item->SetNameOrdinal(item->IsShown() ? static_cast<int>(before) + 1 : 1);
  }
}

void CMainWnd::DropItem(int itemIndex) {
  CDeviceOptionUI* item = ItemAt(itemIndex);
  if (item == nullptr) return;
  int other = -1;
  if (item->IsShown() && item->IsSelected()) {
    for (size_t i = 0; i < items_.size(); ++i) {
      if (static_cast<int>(i) != itemIndex && items_[i]->IsShown()) {
        other = static_cast<int>(i);
        break;
      }
    }
  }
  ShowItem(itemIndex, false, false);
  if (other >= 0) ShowItem(other, true, true);
}

void CMainWnd::OnItemSelected() {
  selectedItem_ = -1;
  CDeviceOptionUI* item = nullptr;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i]->IsSelected()) {
      selectedItem_ = static_cast<int>(i);
      item = items_[i];
      break;
    }
  }
  if (item == nullptr) return;
  if (auto* pages = Find<ui::TabLayout>(item->PageStack())) pages->SelectItem(item->PageIndex());
  if (auto* power = Find<ui::TabLayout>(kPowerStack)) {
    power->SetVisible(item->BatteryIndex() >= 0);
    if (item->BatteryIndex() >= 0) power->SelectItem(item->BatteryIndex());
  }
  // The newly selected device shows the page the tabs show.
  ShowFunctionTabsOf(item->Device());
  if (item->Device()) item->Device()->SetFunctionPage(page_);
}

void CMainWnd::SelectPrevious() {
  int previous = -1;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i]->IsSelected()) {
      if (previous >= 0) ShowItem(previous, true, true);
      return;
    }
    if (items_[i]->IsShown()) previous = static_cast<int>(i);
  }
}

void CMainWnd::SelectNext() {
  bool afterSelected = false;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (afterSelected && items_[i]->IsShown()) {
      ShowItem(static_cast<int>(i), true, true);
      return;
    }
    if (items_[i]->IsSelected()) afterSelected = true;
  }
}

void CMainWnd::ItemLinkChanged(int itemIndex, int online) {
  trace::Printf("main window: WM_ITEM_LINK (%u) item %d, %s", bus::WM_ITEM_LINK, itemIndex, online ? "online" : "offline");
  CDeviceOptionUI* item = ItemAt(itemIndex);
  if (item == nullptr) return;
  if (online == 0) {
    DropItem(itemIndex);
  } else if (!item->IsShown()) {
    ShowItem(itemIndex, true, CountShownItems().first == 0);
  }
}

void CMainWnd::NoteDeviceRead(int itemIndex) {
  const CDeviceOptionUI* item = ItemAt(itemIndex);
  if (item && item->Device()) HoldPreviewIfHidden(item->Device());
  if (deviceValuesNoted_ || item == nullptr || !item->IsShown() || !item->IsSelected()) return;
  deviceValuesNoted_ = true;
  // Start-up is over: its layouts, documents and tables are parsed and their
  // temporaries freed.
  QTimer::singleShot(0, this, [] { platform::ReturnFreedMemory(); });
  const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                            options_.startedAt);
  trace::Printf("main window: the device's values shown %lld ms after start", static_cast<long long>(since.count()));
  if (options_.deviceValuesShown) options_.deviceValuesShown(since);
  // Nothing is painted in the tray: the page is there once the device is read.
  if (!isVisible()) NoteFirstPageShown();
}

void CMainWnd::NoteFirstPageShown() {
  if (firstPageNoted_) return;
  firstPageNoted_ = true;
  const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                            options_.startedAt);
  trace::Printf("main window: first device page shown %lld ms after start", static_cast<long long>(since.count()));
  if (options_.firstPageShown) options_.firstPageShown(since);
}

}  // namespace zintor::app
