#include "shell/app/private_fonts.h"

#include <QFile>

#include "platform/trace.h"
#include "shell/ui/ui_context.h"

namespace zintor::app {
// Stand-ins from fonts-noto-core, fonts-droid-fallback and fonts-dejavu-core.
const std::array<PrivateFontFile, 8> kPrivateFonts = {{
    {"Simplified_Chinese.ttf",
     {"/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
     true},
    {"Vantorel-Regular.otf",
     {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"}},
    {"NotoSansThai-Regular.ttf", {"/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf", nullptr}},
    {"NotoSansCJKtc-Regular.otf",
     {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
      "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"},
     true},
    {"MiSans-Normal.ttf",
     {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}},
    {"MiSans-Demibold.ttf",
     {"/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}},
    {"MiSans-Semibold.ttf",
     {"/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}},
    {"MiSans-Light.ttf", {"/usr/share/fonts/truetype/dejavu/DejaVuSans-ExtraLight.ttf", nullptr}},
}};

std::vector<LoadedFont> LoadPrivateFonts(ui::UiContext& context, const QString& fontFolder) {
  std::vector<LoadedFont> loaded;
  for (const PrivateFontFile& font : kPrivateFonts) {
    LoadedFont record;
    QStringList candidates{fontFolder + QLatin1Char('/') + QString::fromLatin1(font.file)};
    for (const char* standIn : font.standIns) {
      if (standIn) candidates << QString::fromLatin1(standIn);
    }
    for (const QString& path : candidates) {
      if (!QFile::exists(path)) continue;
      record.path = path;
      break;
    }
    // The same file for two fonts is one font.
    for (const LoadedFont& earlier : loaded) {
      if (!record.path.isEmpty() && earlier.path == record.path) record.fontId = earlier.fontId;
    }
    if (!record.path.isEmpty() && record.fontId < 0) {
      if (font.cjk) {
        context.DeferFontFile(record.path);
        record.deferred = true;
      } else {
        record.fontId = context.AddFontFile(record.path);
      }
    }
    trace::Printf("fonts: %s from %s (%s)", font.file, record.path.isEmpty() ? "nowhere" : qPrintable(record.path),
                  record.fontId >= 0 ? "loaded" : record.deferred ? "deferred" : "skipped");
    loaded.push_back(record);
  }
  return loaded;
}

}  // namespace zintor::app
