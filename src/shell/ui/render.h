#pragma once
// Draws a layout offscreen into an image, so that a layout can be checked by
// eye without a display (zintor-skin-render, and later the program's
// screenshot option).

#include <QImage>

#include "shell/ui/diagnostic.h"

namespace zintor::ui {

class UiContext;

struct RenderResult {
  QImage image;  // null when nothing could be built
  Diagnostics diagnostics;
};

// `layout`: a "res.xml" identifier or a file of the skin folder; `dpi`: the
// interface scale to draw at.
RenderResult RenderLayout(UiContext& context, const QString& layout, int dpi);

}  // namespace zintor::ui
