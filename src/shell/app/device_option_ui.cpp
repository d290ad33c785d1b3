#include "shell/app/device_option_ui.h"

#include <QPointer>

#include "shell/ui/ui_context.h"

#include "shell/pages/device_page.h"
#include "platform/trace.h"
#include "shell/app/slot_rules.h"
#include "shell/ui/button.h"
#include "shell/ui/label.h"

namespace zintor::app {
namespace {

const QString kSelect = QStringLiteral("device_select");
const QString kSync = QStringLiteral("synchro_device_select");
const QString kName = QStringLiteral("device_select_name");
constexpr size_t kNormal = 0, kSelected = 1, kSyncNormal = 2, kSyncSelected = 3;

}  // namespace

CDeviceOptionUI::CDeviceOptionUI(QWidget* parent) : ui::HorizontalLayout(parent) {
  // A new item shows the unknown device until its family is known.
  for (size_t i = 0; i < images_.size(); ++i) {
    images_[i] = QString::fromLatin1(kIconFolder) + QStringLiteral("unknow_device") + kIconSuffixes[i];
  }
  SetNotifyHandler([this](const ui::Notification& n) { return OnNotify(n); });
}

bool CDeviceOptionUI::ApplyAttribute(const ui::Attribute& a) {
  if (a.Is("icondest")) {
    if (!ui::ParseLtrb(a.Value())) {
      a.Malformed("l,t,r,b");
      return true;
    }
    iconDest_ = a.Value();
    ApplyIcons();
    return true;
  }
  return ui::HorizontalLayout::ApplyAttribute(a);
}

void CDeviceOptionUI::SetFamily(int familyCode, int subKind) {
  familyCode_ = familyCode;
  subKind_ = subKind;
  const auto look = ItemLookOf(familyCode, subKind);
  if (!look) return;
  for (size_t i = 0; i < images_.size(); ++i) {
    images_[i] = QString::fromLatin1(kIconFolder) + QString::fromLatin1(look->iconPrefix) + kIconSuffixes[i];
  }
  ApplyIcons();
}

void CDeviceOptionUI::ApplyIcons() {
  ui::Option* option = SelectOption();
  if (option == nullptr) return;
  const bool sync = IsSyncChecked();
  const QString dest = iconDest_.isEmpty() ? QString() : QStringLiteral(" dest='%1'").arg(iconDest_);
  option->SetAttribute(QStringLiteral("normalimage"),
                       QStringLiteral("file='%1'").arg(images_[sync ? kSyncNormal : kNormal]) + dest);
  option->SetAttribute(QStringLiteral("selectedimage"),
                       QStringLiteral("file='%1'").arg(images_[sync ? kSyncSelected : kSelected]) + dest);
}

void CDeviceOptionUI::SetShown(bool shown) {
  shown_ = shown;
  SetVisible(shown);
}

ui::Option* CDeviceOptionUI::SelectOption() const {
  return const_cast<CDeviceOptionUI*>(this)->Find<ui::Option>(kSelect);
}

ui::CheckBox* CDeviceOptionUI::SyncCheck() const {
  return const_cast<CDeviceOptionUI*>(this)->Find<ui::CheckBox>(kSync);
}

bool CDeviceOptionUI::IsSelected() const {
  const ui::Option* option = SelectOption();
  return option != nullptr && option->IsSelected();
}

void CDeviceOptionUI::SetSelected(bool selected) {
  if (ui::Option* option = SelectOption()) option->SetSelected(selected, false);
}

void CDeviceOptionUI::SetGroup(const QString& group) {
  if (ui::Option* option = SelectOption()) option->SetGroup(group);
}

bool CDeviceOptionUI::IsSyncChecked() const {
  const ui::CheckBox* check = SyncCheck();
  return check != nullptr && check->IsSelected();
}

void CDeviceOptionUI::SetSyncChecked(bool checked) {
  if (ui::CheckBox* check = SyncCheck(); check && check->IsSelected() != checked) {
    check->SetSelected(checked, false);
    ApplyIcons();
  }
}

void CDeviceOptionUI::SetDisplayName(const QString& textKey) {
  nameKey_ = textKey;
  ApplyDisplayName();
}

void CDeviceOptionUI::SetNameOrdinal(int ordinal) {
  if (ordinal == nameOrdinal_) return;
  nameOrdinal_ = ordinal;
  ApplyDisplayName();
}

void CDeviceOptionUI::ApplyDisplayName() {
  auto* name = Find<ui::Control>(kName);
  if (name == nullptr || nameKey_.isEmpty()) return;
  if (nameOrdinal_ <= 1) {
    name->SetResourceText(true);
    name->SetText(nameKey_);
    return;
  }
  const QString translated = Context() ? Context()->Text(nameKey_) : nameKey_;
  name->SetResourceText(false);
  name->SetText(translated + QLatin1Char(' ') + QString::number(nameOrdinal_));
}

void CDeviceOptionUI::ReapplyTexts() {
  ApplyDisplayName();
  ui::HorizontalLayout::ReapplyTexts();
}

void CDeviceOptionUI::StopAllTimers() {
  for (const int id : {item_timer::kRefresh, item_timer::kFirstContact, item_timer::kDeferredTask1,
                       item_timer::kDeferredTask2, item_timer::kDeferredTask3, item_timer::kBattery,
                       item_timer::kLinkCheck}) {
    StopTimer(id);
  }
}

bool CDeviceOptionUI::OnNotify(const ui::Notification& n) {
  if (n.type == QStringLiteral("timer") && n.sender == this) {
    OnTimer(static_cast<int>(n.wParam));
    return true;
  }
  // The synchronisation box changes the icons; the main window hears of it too.
  if (n.type == QStringLiteral("selectchanged") && n.sender == SyncCheck()) ApplyIcons();
  return false;
}

void CDeviceOptionUI::OnTimer(int id) {
  StopTimer(id);
  if (device_ == nullptr) return;
  switch (id) {
    case item_timer::kFirstContact: FirstContact(); break;
    case item_timer::kRefresh: RefreshDevice(); break;
    case item_timer::kBattery: ReadBattery(); break;
    case item_timer::kLinkCheck: CheckLink(); break;
    case item_timer::kDeferredTask1: device_->DeferredTask1(); break;
    case item_timer::kDeferredTask2: device_->DeferredTask2(); break;
    case item_timer::kDeferredTask3: device_->DeferredTask3(); break;
    default: break;
  }
}

void CDeviceOptionUI::SendLink(int online) {
  if (host_ == nullptr) return;
  const int index = host_->IndexOfItem(this);
  if (index >= 0) host_->ItemLinkChanged(index, online);
}

void CDeviceOptionUI::FirstContact() {
  // A device detached meanwhile has nothing to answer.
  if (!device_->IsConnected()) return;
  if (!device_->ViaReceiver()) {
    Contacted(false);
    return;
  }
  device_->CheckLinkThen([item = QPointer<CDeviceOptionUI>(this)](bool linked) {
    if (item && item->device_ && item->device_->IsConnected()) item->LinkAnswered(linked);
  });
}

void CDeviceOptionUI::LinkAnswered(bool linked) {
  if (!linked) {
    // The receiver is there, the mouse behind it is not (switched off, out
    // of range): keep the item out of the row and ask again later.
    if (shown_) SendLink(0);
    StartTimer(item_timer::kFirstContact, item_period::kLinkRetry);
    return;
  }
  Contacted(true);
}

void CDeviceOptionUI::Contacted(bool viaReceiver) {
  SendLink(1);
  trace::Line("selector item: device answers, reading it");
  device_->OnConnected();
  device_->AfterDeviceWork([item = QPointer<CDeviceOptionUI>(this)] {
    if (item && item->host_) item->host_->NoteDeviceRead(item->host_->IndexOfItem(item));
  });
  StartTimer(item_timer::kRefresh, item_period::kFirstRefresh);
  if (device_->BatteryShown() && device_->IsConnected()) StartTimer(item_timer::kBattery, item_period::kFirstBattery);
  if (viaReceiver) StartTimer(item_timer::kLinkCheck, item_period::kFirstLinkCheck);
}

void CDeviceOptionUI::RefreshDevice() {
  if (!device_->IsConnected()) return;
  // Once: from then on the page repaints when its preview's colours change.
  device_->Refresh();
}

void CDeviceOptionUI::ReadBattery() {
  if (!device_->IsConnected() || !device_->BatteryShown()) return;
  device_->ReadBattery();
  StartTimer(item_timer::kBattery, item_period::kBattery);
}

void CDeviceOptionUI::CheckLink() {
  if (!device_->IsConnected() || !device_->ViaReceiver()) return;
  device_->CheckLinkThen([item = QPointer<CDeviceOptionUI>(this)](bool linked) {
    if (item && item->device_) item->LinkChecked(linked);
  });
  StartTimer(item_timer::kLinkCheck, item_period::kLinkCheck);
}

void CDeviceOptionUI::LinkChecked(bool linked) {
  if (linked && !shown_) {
    SendLink(1);
    if (device_->BatteryShown()) device_->ReadBattery();
  } else if (!linked && shown_) {
    SendLink(0);
  }
}

}  // namespace zintor::app
