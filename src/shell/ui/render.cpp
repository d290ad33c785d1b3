#include "shell/ui/render.h"

#include <QCoreApplication>

#include "shell/ui/ui_context.h"
#include "shell/ui/window.h"

namespace zintor::ui {

RenderResult RenderLayout(UiContext& context, const QString& layout, int dpi,
                          const std::function<void(Window&)>& prepare) {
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
