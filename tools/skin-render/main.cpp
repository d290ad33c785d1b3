// zintor-skin-render LAYOUT OUT.png [--scale DPI] [--lang CODE|FILE.qm] [--skin DIR] [--data-home DIR]
//                    [--check-texts]
//
// Renders a layout offscreen into a PNG, so that a layout can be looked at
// without a display. The skin folder (images, "res.xml", nested layouts) is
// --skin, or else the nearest folder above LAYOUT that holds "res.xml", or
// else LAYOUT's own folder. Problems of the layout are printed with file and
// line; the picture is still written. A <Menu> layout is drawn as it pops up.
//
// A device page (a layout of the device page table) is set up as the program
// sets it up, so that it shows the current profile, its lighting among it.
// The profiles are those of --data-home (the folder that holds "Pyrel
// Device"); without it, of a throwaway folder, so that rendering never
// writes into the user's own: the page then shows the default profile.
// --lang draws in a language of "Language.config" ("de", "zh_CN": its texts
// and fonts) or with the texts of a compiled table. --check-texts prints
// every text the picture shows and fails (status 1) on a text key shown
// without its text or a character no font can draw.
// Exit status: 0 clean, 1 the layout had errors, 2 usage, 3 nothing to write.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

#include "shell/app/control_registry.h"
#include "shell/pages/mouse_device_page.h"
#include "hid/supported_interfaces.h"
#include "settings/language_list.h"
#include "shell/language/interface_language.h"
#include "shell/ui/text_check.h"
#include "shell/ui/render.h"
#include "shell/ui/ui_context.h"
#include "shell/ui/window.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: zintor-skin-render LAYOUT OUT.png [--scale 96|144] [--lang CODE|FILE.qm] [--skin DIR] "
               "[--data-home DIR] [--check-texts]\n");
  return 2;
}

constexpr QRgb kMainBackground = 0xFF16181D;  // the root of XML_MAIN

// The row of the device page table whose layout file is `layout`, or -1.
int PageRowOf(const QString& layout) {
  const QString name = QFileInfo(layout).fileName();
  for (size_t row = 0; row < zintor::hid::g_devicePageTable.size(); ++row) {
    const QString file = QString::fromLatin1(zintor::hid::g_devicePageTable[row].pageLayout).replace('\\', '/');
    if (QFileInfo(file).fileName().compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(row);
  }
  return -1;
}

// The parameters the program gives a device page from its table row, then
// the page's initialisation.
void PrepareDevicePage(zintor::ui::Window& window, int row) {
  auto* device = dynamic_cast<zintor::devices::CTessarinUSBDevice*>(window.Root());
  if (device == nullptr || row < 0) return;
  const zintor::hid::DevicePageRow& page = zintor::hid::g_devicePageTable[static_cast<size_t>(row)];
  const zintor::hid::DeviceOptionRow& option = zintor::hid::g_deviceOptionTable[static_cast<size_t>(row)];
  device->SetPageLayoutFile(QString::fromLatin1(page.pageLayout).replace('\\', '/'));
  device->SetKeyCount(page.keys);
  device->SetZoneCount(page.lightingZones);
  device->SetRowIndex(row);
  if (auto* mouse = dynamic_cast<zintor::devices::CTessarinMouseDevice*>(device)) mouse->SetLogoZone(page.logoZone);
  device->SetTypeWord(option.typeWord);
  device->SetModelIndex(option.modelIndex);
  device->SetLightingFileName(page.lightingSettingsFile);
  device->InitPage();
  // A page lies on the main window's background, which it lets through.
  if (device->BkColour() == 0 && device->BkImage().file.isEmpty()) device->SetBkColour(kMainBackground);
}

// Prints what the window shows and what is wrong with it; the number of problems.
int CheckTexts(const zintor::ui::Control& root, const zintor::ui::UiContext& context) {
  int shown = 0;
  std::function<void(const zintor::ui::Control&)> print = [&](const zintor::ui::Control& control) {
    if (const QString text = control.ShownText(); !text.isEmpty()) {
      std::printf("%s: %s\n", qPrintable(control.Name()), qPrintable(QString(text).replace('\n', " / ")));
      ++shown;
    }
    for (const QObject* child : control.children()) {
      if (const auto* inner = dynamic_cast<const zintor::ui::Control*>(child)) print(*inner);
    }
  };
  print(root);
  const auto problems = zintor::ui::CheckShownTexts(root, context);
  for (const auto& problem : problems) std::fprintf(stderr, "%s\n", qPrintable(problem.ToString()));
  std::printf("%d texts checked, %zu problems\n", shown, problems.size());
  return static_cast<int>(problems.size());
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
  QString langFile, skinFolder, dataHome;
  int dpi = 96;
  bool checkTexts = false;
  const QStringList args = app.arguments();
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString& arg = args[i];
    if ((arg == "--scale" || arg == "--lang" || arg == "--skin" || arg == "--data-home") && i + 1 < args.size()) {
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
      } else if (arg == "--data-home") {
        dataHome = value;
      } else {
        skinFolder = value;
      }
    } else if (arg == "--check-texts") {
      checkTexts = true;
    } else if (arg.startsWith("--")) {
      return Usage();
    } else {
      positional << arg;
    }
  }
  if (positional.size() != 2) return Usage();
  const QString layout = QFileInfo(positional[0]).absoluteFilePath();
  const QString out = positional[1];

  QTemporaryDir throwaway;
  if (dataHome.isEmpty()) {
    if (!throwaway.isValid()) {
      std::fprintf(stderr, "zintor-skin-render: cannot make a temporary folder\n");
      return 3;
    }
    dataHome = throwaway.path();
  }
  setenv("XDG_DATA_HOME", qPrintable(QFileInfo(dataHome).absoluteFilePath()), 1);

  zintor::ui::UiContext context;
  // The program's own control classes, as the program registers them.
  zintor::app::RegisterControlClasses(context.Factory());
  zintor::ui::Diagnostics diagnostics;
  context.SetSkinFolder(skinFolder.isEmpty() ? FindSkinFolder(layout) : skinFolder, &diagnostics);
  std::optional<zintor::settings::LanguageEntry> language;
  if (langFile.endsWith(".qm") || QFileInfo(langFile).isFile()) {
    if (!context.LoadLanguage(langFile, diagnostics)) {
      std::fprintf(stderr, "zintor-skin-render: %s is no compiled text table\n", qPrintable(langFile));
      return 2;
    }
  } else if (!langFile.isEmpty()) {
    const auto languages = zintor::settings::ReadLanguageList(zintor::settings::DefaultLanguageListPath());
    const auto index = languages.IndexOfCode(langFile.toStdString());
    if (!index) {
      std::fprintf(stderr, "zintor-skin-render: no language %s in %s\n", qPrintable(langFile),
                   zintor::settings::DefaultLanguageListPath().c_str());
      return 2;
    }
    language = languages.At(*index);
    // The fonts of the main window, which every page is shown in, come before the language's.
    zintor::ui::Window main(context);
    main.Build(QStringLiteral("XML_MAIN"), QStringLiteral("MainWnd"));
  }

  const int pageRow = PageRowOf(layout);
  int textProblems = 0;
  zintor::ui::RenderResult result = zintor::ui::RenderLayout(
      context, layout, dpi, [&](zintor::ui::Window& window) {
        if (language) zintor::language::PutLanguage(context, *language, diagnostics);
        PrepareDevicePage(window, pageRow);
        if (checkTexts && window.Root()) textProblems = CheckTexts(*window.Root(), context);
      });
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
  return zintor::ui::HasErrors(diagnostics) || textProblems > 0 ? 1 : 0;
}
