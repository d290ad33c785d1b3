#pragma once
// Builds a control tree from a layout file (format: data/skin/README.md).
//
// A layout is either a window, <Window size="w,h" …> with <Font> elements and
// one root control, or a bare control tree (the nested layouts). Each element
// names a control class of the factory; its attributes are the control's.
// An element registered as a nested layout is built from that file, then
// takes its own attributes and children on top.
//
// Loading never stops at the first problem and never throws: unknown
// elements and nested layouts that include themselves are left out,
// malformed attribute values are ignored, missing images draw nothing, and
// each of these leaves a Diagnostic naming the file and line.

#include <QMargins>
#include <QSize>
#include <memory>
#include <optional>

#include "shell/ui/control.h"
#include "shell/ui/diagnostic.h"

namespace zintor::ui {

class UiContext;

// The attributes of a <Window> element (sizes in 96-dpi units).
struct WindowSpec {
  QSize size{800, 572};
  int captionHeight = 0;  // the strip at the top that moves a frameless window
  QString title;
  bool frameless = false;
};

struct LoadedLayout {
  std::unique_ptr<Control> root;
  std::optional<WindowSpec> window;  // set when the file is a <Window>
  QString file;                      // the file as messages name it
  Diagnostics diagnostics;
  bool Ok() const { return root && !HasErrors(diagnostics); }
};

// `layout`: a resource identifier of "res.xml" or a file of the skin folder.
LoadedLayout LoadLayout(UiContext& context, const QString& layout);

}  // namespace zintor::ui
