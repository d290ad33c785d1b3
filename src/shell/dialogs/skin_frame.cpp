#include "shell/dialogs/skin_frame.h"

#include <QEvent>
#include <QFileDialog>

#include "platform/trace.h"
#include "settings/skin_change.h"
#include "shell/ui/container.h"
#include "shell/ui/indexed_name.h"
#include "shell/ui/ui_context.h"

namespace zintor::dialogs {
namespace {

bool Is(const QString& name, const char* wanted) { return ui::SameName(name.toStdString(), wanted); }

}  // namespace

CSkinFrame::CSkinFrame(ui::UiContext& context, std::string recordPath, FilePicker picker)
    : ui::Window(context), recordPath_(std::move(recordPath)), picker_(std::move(picker)) {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setWindowTitle(QString::fromLatin1(kSkinTitle));
  SetNotifyHandler([this](const ui::Notification& n) { return OnNotify(n); });
}

bool CSkinFrame::Open(const QWidget* anchor) {
  Build(QString::fromLatin1(kSkinLayout), QString::fromLatin1(kSkinClassName));
  for (const ui::Diagnostic& d : BuildDiagnostics()) trace::Printf("skin window: %s", qPrintable(d.ToString()));
  if (Root() == nullptr) return false;
  if (anchor != nullptr) {
    const QPoint corner = anchor->mapToGlobal(anchor->rect().bottomRight() + QPoint(1, 1));
    move(corner.x() - width(), corner.y());
  }
  show();
  // Focus it so that losing the focus (a click elsewhere) closes it.
  activateWindow();
  return true;
}

void CSkinFrame::changeEvent(QEvent* event) {
  ui::Window::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && !isActiveWindow() && !picking_ && isVisible()) close();
}

std::optional<QString> CSkinFrame::AskForImage(QWidget* owner) {
  QFileDialog dialog(owner);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters({QStringLiteral("(*.png) (*.png)"), QStringLiteral("(*.*) (*)")});
  dialog.setDefaultSuffix(QStringLiteral("png"));
  dialog.selectFile(QStringLiteral("*.png"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

void CSkinFrame::Choose(bool useColour, uint32_t colour, const QString& image) {
  settings::ObserverImpl::Instance().Broadcast({useColour, colour, image.toStdString()});
}

bool CSkinFrame::OnNotify(const ui::Notification& n) {
  if (n.sender == nullptr || n.type != QLatin1String("click")) return false;
  const QString name = n.sender->Name();
  const std::string record = recordPath_.empty() ? settings::SkinRecordPath() : recordPath_;
  auto* tabs = Find<ui::TabLayout>(QStringLiteral("skin_tab"));
  if (Is(name, "skin_image_btn")) {
    const QString image = n.sender->UserData();
    Choose(false, 0, image);
    settings::WriteSkinRecord(record, 1, image.toStdString());
  } else if (Is(name, "skin_color_btn")) {
    Choose(true, n.sender->BkColour(), QString());
  } else if (Is(name, "skin_color")) {
    if (tabs) tabs->SelectItem(1);
  } else if (Is(name, "skin_image")) {
    if (tabs) tabs->SelectItem(0);
  } else if (Is(name, "skin_reset")) {
    const QString image = QString::fromUtf8(settings::kDefaultBackground.data(),
                                            static_cast<qsizetype>(settings::kDefaultBackground.size()));
    Choose(false, 0, image);
    settings::WriteSkinRecord(record, 0, image.toStdString());
  } else if (Is(name, "skin_Custom")) {
    picking_ = true;
    const std::optional<QString> file = picker_ ? picker_(this) : std::nullopt;
    picking_ = false;
    if (file && !file->isEmpty()) Choose(false, 0, *file);
  } else {
    return false;
  }
  return true;
}

}  // namespace zintor::dialogs
