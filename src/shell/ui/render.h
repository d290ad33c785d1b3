#pragma once
// Draws a layout offscreen into an image, so that a layout can be checked by
// eye without a display (zintor-skin-render, and later the program's
// screenshot option).

#include <QImage>
#include <functional>

#include "shell/ui/diagnostic.h"

namespace zintor::ui {

class UiContext;
class Window;

struct RenderResult {
  QImage image;  // null when nothing could be built
  Diagnostics diagnostics;
};

// `layout`: a "res.xml" identifier or a file of the skin folder; `dpi`: the
// interface scale to draw at; `prepare`, when given, runs on the built
// window before it is drawn (to set up what the program would set up).
RenderResult RenderLayout(UiContext& context, const QString& layout, int dpi,
                          const std::function<void(Window&)>& prepare = {});

}  // namespace zintor::ui
