#pragma once
// Puts one entry of the language list into the interface: its fonts (the
// interface font table in that language's faces) and its compiled text
// table, then shows every open window's texts again.

#include <QString>

#include "settings/language_list.h"
#include "shell/ui/diagnostic.h"

namespace zintor::ui {
class UiContext;
}

namespace zintor::language {

// The interface fonts by id (-1 the default): size in pixels at 96 dpi and style.
struct InterfaceFont {
  int id;
  int size;
  bool bold;
  bool underline;
};
inline constexpr InterfaceFont kInterfaceFonts[] = {
    {-1, 11, false, false}, {0, 15, false, false}, {1, 14, false, true},  {2, 18, false, false},
    {3, 30, false, false},  {4, 16, false, false}, {5, 20, false, false}, {6, 22, false, false},
    {7, 14, false, false},  {8, 12, false, false}, {9, 10, false, false}, {10, 8, false, false},
    {11, 28, false, false}, {50, 14, true, false}, {51, 16, true, false},
};

// The compiled table of `file`: "lang/<file>" of the program's data folder
// when there is one (a translator's newer file), else the built-in one.
QString TextTableFile(const std::string& file);

// Whether a language's faces ("Language_font") lead with a CJK face: the
// deferred CJK fonts are registered when such a language is put.
bool NamesCjkFaces(const std::string& faces);

// Fonts first, then the texts; false when the text table could not be
// loaded (the fonts are set all the same, the texts in force stay).
bool PutLanguage(ui::UiContext& context, const settings::LanguageEntry& entry, ui::Diagnostics& diagnostics);

}  // namespace zintor::language
