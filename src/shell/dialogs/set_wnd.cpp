#include "shell/dialogs/set_wnd.h"

#include <QCloseEvent>
#include <QTimer>

#include "platform/trace.h"
#include "shell/dialogs/msg_wnd.h"
#include "shell/dialogs/update_list_item.h"
#include "shell/ui/container.h"
#include "shell/ui/indexed_name.h"
#include "shell/ui/layout_loader.h"
#include "shell/ui/list.h"
#include "shell/ui/thread_wake.h"
#include "shell/ui/ui_context.h"

namespace zintor::dialogs {
namespace {

bool Is(const QString& name, const char* wanted) { return ui::SameName(name.toStdString(), wanted); }

constexpr int kListPage = 0;
constexpr int kConfirmPage = 1;

}  // namespace

CSetWnd::CSetWnd(ui::UiContext& context, QWidget* owner, std::vector<update::UPDATE_ITEM> items,
                 update::UpdateSessionSettings settings, std::function<void()> clearBadge)
    : ui::Window(context, owner),
      items_(std::move(items)),
      settings_(std::move(settings)),
      clearBadge_(std::move(clearBadge)) {
  setWindowFlag(Qt::Tool, true);
  setWindowTitle(QString::fromLatin1(kSetClassName));
  SetNotifyHandler([this](const ui::Notification& n) { return OnNotify(n); });
}

CSetWnd::~CSetWnd() {
  if (session_) session_->Stop();
}

bool CSetWnd::Create() {
  RegisterUpdateListItem(Context().Factory());
  Build(QString::fromLatin1(kSetLayout), QString::fromLatin1(kSetClassName));
  for (const ui::Diagnostic& d : BuildDiagnostics()) trace::Printf("settings window: %s", qPrintable(d.ToString()));
  if (Root() == nullptr || FindControl(QStringLiteral("device_update_list_info")) == nullptr) return false;
  wake_ = std::make_unique<ui::ThreadWake>([this] { Render(); });
  session_ = std::make_unique<update::UpdateSession>(
      items_, settings_, [this] { wake_->Post(); },
      [this] {
        badgeToClear_ = true;
        wake_->Post();
      });
  session_->Start();
  Render();
  return true;
}

void CSetWnd::SetPageStatus(int code, const QString& lastCheckDate) {
  ui::Control* text = FindControl(QStringLiteral("Update_Status_text"));
  if (text != nullptr) {
    if (code == update::kPageUpToDate) {
      text->SetResourceText(false);
      text->SetText(Context().Text(QString::fromLatin1(update::PageStatusTextKey(code))) + QStringLiteral("  ") +
                    lastCheckDate);
    } else {
      text->SetResourceText(true);
      text->SetText(QString::fromLatin1(update::PageStatusTextKey(code)));
    }
  }
  const bool asking = code == update::kPageAsking;
  if (ui::Control* ring = FindControl(QStringLiteral("update_status_ring"))) ring->SetVisible(asking);
  if (ui::Control* image = FindControl(QStringLiteral("update_status_image"))) image->SetVisible(!asking);
}

void CSetWnd::Render() {
  const update::UpdatePageState state = session_->State();
  auto* list = Find<ui::List>(QStringLiteral("device_update_list_info"));
  while (list != nullptr && entries_.size() < state.entries.size()) {
    ui::LoadedLayout loaded = ui::LoadLayout(Context(), QString::fromLatin1(kUpdateListItemLayout));
    for (const ui::Diagnostic& d : loaded.diagnostics) trace::Printf("settings window: %s", qPrintable(d.ToString()));
    auto* entry = dynamic_cast<CUpdateInfoListItemUI*>(loaded.root.get());
    if (entry == nullptr) break;
    loaded.root.release();
    list->Add(entry);
    entries_.push_back(entry);
  }
  for (size_t k = 0; k < entries_.size() && k < state.entries.size(); ++k) {
    const update::UpdateEntry& from = state.entries[k];
    CUpdateInfoListItemUI* entry = entries_[k];
    entry->SetVersions(QString::fromStdString(from.name), QString::fromStdString(from.oldRev),
                       QString::fromStdString(from.updateRev));
    entry->SetStatus(from.status);
    entry->SetProgress(from.progress);
    entry->SetChecked(from.checked);
    entry->SetCheckEnabled(from.checkEnabled);
    entry->SetUserData(QString::fromStdString(from.downloadAddress));
  }
  SetPageStatus(state.pageStatus, QString::fromStdString(state.lastCheckDate));
  if (ui::Control* button = FindControl(QStringLiteral("update_fw_and_ap"))) {
    button->SetVisible(state.updateButtonShown);
    button->SetEnabled(state.updateButtonEnabled);
  }
  if (badgeToClear_.exchange(false) && clearBadge_) clearBadge_();
  Relayout();

  // What went wrong is told once, after the page shows it.
  if (showingMessage_) return;
  const std::vector<std::string> messages = session_->TakeMessages();
  if (messages.empty()) return;
  QString text = Context().Text(QStringLiteral("update_failed_text"));
  for (const std::string& message : messages) text += QStringLiteral("\n") + QString::fromStdString(message);
  showingMessage_ = true;
  QTimer::singleShot(0, this, [this, text] {
    ShowMessage(Context(), this, QString(), text, Scale(), false, static_cast<int>(MessageButtons::ConfirmOnly));
    showingMessage_ = false;
  });
}

int CSetWnd::EntryIndexOf(const ui::Control* control) const {
  for (const QObject* at = control; at != nullptr; at = at->parent()) {
    for (size_t k = 0; k < entries_.size(); ++k) {
      if (entries_[k] == at) return static_cast<int>(k);
    }
  }
  return -1;
}

void CSetWnd::OnUpdaterReport(int code, int value, pid_t sender) {
  if (!session_ || !session_->OnUpdaterReport(code, value, sender)) return;
  Render();
  RequestClose();
}

bool CSetWnd::RequestClose() {
  if (session_ && !session_->CloseAllowed()) return false;
  if (session_) session_->Stop();
  Close(0);
  return true;
}

void CSetWnd::closeEvent(QCloseEvent* event) {
  if (session_ && !session_->CloseAllowed()) {
    event->ignore();
    return;
  }
  if (session_) session_->Stop();
  ui::Window::closeEvent(event);
}

bool CSetWnd::OnNotify(const ui::Notification& n) {
  if (n.sender == nullptr) return false;
  const QString name = n.sender->Name();
  auto* tabs = Find<ui::TabLayout>(QStringLiteral("get_update_tab_layout"));
  if (n.type == QLatin1String("selectchanged") && Is(name, "check_name_select")) {
    const int index = EntryIndexOf(n.sender);
    if (index >= 0) session_->SetChecked(static_cast<size_t>(index), entries_[static_cast<size_t>(index)]->IsChecked());
    Render();
    return true;
  }
  if (n.type != QLatin1String("click")) return false;
  if (Is(name, "closebtn")) {
    RequestClose();
  } else if (Is(name, "minbtn")) {
    showMinimized();
  } else if (Is(name, "update_fw_and_ap")) {
    if (tabs != nullptr) tabs->SelectItem(kConfirmPage);
  } else if (Is(name, "update_OK_btn")) {
    session_->Confirm();
    if (tabs != nullptr) tabs->SelectItem(kListPage);
    Render();
  } else if (Is(name, "update_back_btn")) {
    if (tabs != nullptr) tabs->SelectItem(kListPage);
  } else {
    return false;
  }
  return true;
}

}  // namespace zintor::dialogs
