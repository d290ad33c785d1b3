#pragma once
// The program's private fonts, registered by path for the life of the
// process (the font database maps the files; no copy is held). The eight
// files are looked for in the data folder's "Font" folder; a file that is
// not there is replaced by a font of a free licence that the system's font
// packages install in its place, and a font found nowhere is skipped. The
// large CJK fonts wait until a language that shows CJK text is put.

#include <QString>
#include <array>
#include <vector>

namespace zintor::ui {
class UiContext;
}

namespace zintor::app {

struct PrivateFontFile {
  const char* file;                     // in the "Font" folder
  std::array<const char*, 2> standIns;  // full paths, tried in order
  bool cjk = false;                     // needed only by a language of CJK faces
};

extern const std::array<PrivateFontFile, 8> kPrivateFonts;

struct LoadedFont {
  QString path;     // the file found; empty when none was found
  int fontId = -1;  // of the font database; -1 when nothing was registered yet
  bool deferred = false;  // handed to the context to register with a CJK language
};

// Registers the eight fonts in order with `context` (which removes them
// again, last first, when it goes); the CJK ones are deferred to the
// context instead. A stand-in already loaded for an earlier font is not
// loaded twice.
std::vector<LoadedFont> LoadPrivateFonts(ui::UiContext& context, const QString& fontFolder);

}  // namespace zintor::app
