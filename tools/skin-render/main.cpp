// zintor-skin-render LAYOUT OUT.png [--scale DPI] [--lang FILE] [--skin DIR]
//
// Renders a layout offscreen into a PNG, so that a layout can be looked at
// without a display. The skin folder (images, "res.xml", nested layouts) is
// --skin, or else the nearest folder above LAYOUT that holds "res.xml", or
// else LAYOUT's own folder. Problems of the layout are printed with file and
// line; the picture is still written.
// Exit status: 0 clean, 1 the layout had errors, 2 usage, 3 nothing to write.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "devices/page/mouse_device_page.h"
#include "shell/ui/render.h"
#include "shell/ui/ui_context.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: zintor-skin-render LAYOUT OUT.png [--scale 96|144] [--lang FILE] [--skin DIR]\n");
  return 2;
}

QString FindSkinFolder(const QString& layout) {
  QDir dir = QFileInfo(layout).absoluteDir();
  for (QDir up = dir;; ) {
    if (up.exists(QStringLiteral("res.xml"))) return up.absolutePath();
    if (!up.cdUp()) break;
  }
  return dir.absolutePath();
}

}  // namespace

int main(int argc, char** argv) {
  // Always offscreen: the point is to need no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);

  QStringList positional;
  QString langFile, skinFolder;
  int dpi = 96;
  const QStringList args = app.arguments();
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString& arg = args[i];
    if ((arg == "--scale" || arg == "--lang" || arg == "--skin") && i + 1 < args.size()) {
      const QString value = args[++i];
      if (arg == "--scale") {
        bool ok = false;
        dpi = value.toInt(&ok);
        if (!ok || !zintor::ui::UiContext::IsKnownScale(dpi)) {
          std::fprintf(stderr, "zintor-skin-render: unknown scale %s (48, 72, 96, 120, 144, 168 or 192)\n",
                       qPrintable(value));
          return 2;
        }
      } else if (arg == "--lang") {
        langFile = value;
      } else {
        skinFolder = value;
      }
    } else if (arg.startsWith("--")) {
      return Usage();
    } else {
      positional << arg;
    }
  }
  if (positional.size() != 2) return Usage();
  const QString layout = QFileInfo(positional[0]).absoluteFilePath();
  const QString out = positional[1];

  zintor::ui::UiContext context;
  zintor::ui::RegisterCustomControls(context.Factory());
  zintor::devices::RegisterDeviceControls(context.Factory());
  zintor::ui::Diagnostics diagnostics;
  context.SetSkinFolder(skinFolder.isEmpty() ? FindSkinFolder(layout) : skinFolder, &diagnostics);
  if (!langFile.isEmpty()) context.LoadLanguage(langFile, diagnostics);

  zintor::ui::RenderResult result = zintor::ui::RenderLayout(context, layout, dpi);
  diagnostics.insert(diagnostics.end(), result.diagnostics.begin(), result.diagnostics.end());
  for (const auto& d : diagnostics) std::fprintf(stderr, "%s\n", qPrintable(d.ToString()));
  if (result.image.isNull()) {
    std::fprintf(stderr, "zintor-skin-render: nothing to render\n");
    return 3;
  }
  if (!result.image.save(out, "PNG")) {
    std::fprintf(stderr, "zintor-skin-render: cannot write %s\n", qPrintable(out));
    return 3;
  }
  return zintor::ui::HasErrors(diagnostics) ? 1 : 0;
}
