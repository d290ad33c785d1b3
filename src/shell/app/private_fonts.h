#pragma once
// The program's private fonts, registered from memory for the life of the
// process. The eight files are looked for in the data folder's "Font"
// folder; a file that is not there is replaced by a font of a free licence
// that the system's font packages install in its place, and a font found
// nowhere is skipped.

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
};

extern const std::array<PrivateFontFile, 8> kPrivateFonts;

struct LoadedFont {
  QString path;     // the file that was read; empty when none was found
  int fontId = -1;  // of the font database; -1 when nothing was registered
};

// Loads the eight fonts in order into `context` (which removes them again,
// last first, when it goes). A stand-in already loaded for an earlier font
// is not loaded twice.
std::vector<LoadedFont> LoadPrivateFonts(ui::UiContext& context, const QString& fontFolder);

}  // namespace zintor::app
