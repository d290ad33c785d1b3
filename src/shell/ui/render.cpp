#include "shell/ui/render.h"

#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QXmlStreamReader>
#include <memory>

#include "shell/ui/menu.h"
#include "shell/ui/ui_context.h"
#include "shell/ui/window.h"

namespace zintor::ui {

namespace {

// Whether the layout's root element is a <Menu>.
bool IsMenuLayout(const UiContext& context, const QString& layout) {
  QFile file(context.ResolveLayout(layout));
  if (!file.open(QIODevice::ReadOnly)) return false;
  QXmlStreamReader xml(&file);
  return xml.readNextStartElement() && xml.name().compare(QLatin1String("Menu"), Qt::CaseInsensitive) == 0;
}

// A menu as it pops up, at `dpi`.
RenderResult RenderMenu(UiContext& context, const QString& layout, int dpi) {
  RenderResult result;
  const int scale = context.Scale();
  context.SetScaleAll(dpi);
  std::unique_ptr<QMenu> menu = BuildMenu(context, layout, result.diagnostics);
  context.SetScaleAll(scale);
  if (!menu) return result;
  // Drawn without popping up: a popup would take the keyboard and mouse.
  menu->ensurePolished();
  menu->adjustSize();
  result.image = menu->grab().toImage();
  return result;
}

}  // namespace

RenderResult RenderLayout(UiContext& context, const QString& layout, int dpi,
                          const std::function<void(Window&)>& prepare) {
  if (IsMenuLayout(context, layout)) return RenderMenu(context, layout, dpi);
  RenderResult result;
  Window window(context);
  window.SetScale(dpi);
  window.Build(layout, QStringLiteral("RenderWnd"));
  result.diagnostics = window.BuildDiagnostics();
  if (!window.Root()) return result;
  if (prepare) prepare(window);
  window.setAttribute(Qt::WA_DontShowOnScreen);
  window.show();
  window.Relayout();
  QCoreApplication::processEvents();
  result.image = window.grab().toImage();
  window.hide();
  return result;
}

}  // namespace zintor::ui
