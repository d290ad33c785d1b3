#include "shell/dialogs/about_wnd.h"

#include <QEvent>
#include <QProcess>

#include "platform/trace.h"
#include "shell/ui/indexed_name.h"
#include "shell/ui/ui_context.h"

namespace zintor::dialogs {
namespace {

bool Is(const QString& name, const char* wanted) { return ui::SameName(name.toStdString(), wanted); }

constexpr const char* kVersionKey = "software_rev_text";

}  // namespace

CAboutWnd::CAboutWnd(ui::UiContext& context, QWidget* owner, QString version, QString homePage, UrlOpener opener)
    : ui::Window(context, owner), version_(std::move(version)), homePage_(std::move(homePage)),
      opener_(std::move(opener)) {
  setWindowFlag(Qt::Tool, true);
  setWindowTitle(QStringLiteral("  "));
  SetNotifyHandler([this](const ui::Notification& n) { return OnNotify(n); });
}

bool CAboutWnd::Create() {
  Build(QString::fromLatin1(kAboutLayout), QString::fromLatin1(kAboutClassName));
  for (const ui::Diagnostic& d : BuildDiagnostics()) trace::Printf("about window: %s", qPrintable(d.ToString()));
  if (Root() == nullptr) return false;
  if (ui::Control* link = FindControl(QStringLiteral("homepage_btn"))) {
    link->SetVisible(!homePage_.isEmpty());
    link->SetToolTip(homePage_);
  }
  ShowVersion();
  ShowMaximiseButtons();
  return true;
}

void CAboutWnd::ShowVersion() {
  // The version line is the current language's text of the key, with the number in it.
  ui::Control* probe = FindControl(QStringLiteral("text_test"));
  ui::Control* label = FindControl(QStringLiteral("software_ver_label"));
  if (probe == nullptr || label == nullptr) return;
  probe->SetResourceText(true);
  probe->SetText(QString::fromLatin1(kVersionKey));
  QString line = probe->ShownText();
  if (line.contains(QLatin1String("%1"))) line = line.arg(version_);
  label->SetText(line);
}

void CAboutWnd::LanguageChanged() {
  ShowVersion();
  update();
  Relayout();
}

void CAboutWnd::ShowMaximiseButtons() {
  const bool maximised = isMaximized();
  if (ui::Control* max = FindControl(QStringLiteral("maxbtn"))) max->SetVisible(!maximised);
  if (ui::Control* restore = FindControl(QStringLiteral("restorebtn"))) restore->SetVisible(maximised);
}

void CAboutWnd::changeEvent(QEvent* event) {
  ui::Window::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) ShowMaximiseButtons();
}

bool CAboutWnd::OpenWithDesktop(const QString& url) {
  return QProcess::startDetached(QStringLiteral("xdg-open"), {url});
}

bool CAboutWnd::OnNotify(const ui::Notification& n) {
  if (n.sender == nullptr || n.type != QLatin1String("click")) return false;
  const QString name = n.sender->Name();
  if (Is(name, "closebtn")) {
    Close(0);
  } else if (Is(name, "minbtn")) {
    showMinimized();
  } else if (Is(name, "maxbtn")) {
    showMaximized();
  } else if (Is(name, "restorebtn")) {
    showNormal();
  } else if (Is(name, "homepage_btn")) {
    if (!homePage_.isEmpty() && !(opener_ && opener_(homePage_))) {
      trace::Printf("about window: cannot open %s", qPrintable(homePage_));
    }
  } else {
    return false;
  }
  return true;
}

}  // namespace zintor::dialogs
