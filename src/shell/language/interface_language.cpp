#include "shell/language/interface_language.h"

#include <QFileInfo>

#include "platform/folders.h"
#include "shell/ui/ui_context.h"
#include "shell/ui/window.h"

namespace zintor::language {

QString TextTableFile(const std::string& file) {
  const QString name = QString::fromStdString(file);
  const QString own = QString::fromStdString(platform::ProgramDataFolder()) + QStringLiteral("lang/") + name;
  if (!name.isEmpty() && QFileInfo(own).isFile()) return own;
  return QStringLiteral(":/lang/") + name;
}

bool NamesCjkFaces(const std::string& faces) {
  // The first face is the language's own; the others are fallbacks.
  return faces.substr(0, faces.find(',')).find("CJK") != std::string::npos;
}

bool PutLanguage(ui::UiContext& context, const settings::LanguageEntry& entry, ui::Diagnostics& diagnostics) {
  // The layouts' own fonts keep their sizes; the table fills the ids they leave.
  for (const InterfaceFont& font : kInterfaceFonts) {
    if (!context.HasFont(font.id)) context.SetFont(font.id, {QString(), font.size, font.bold, font.underline});
  }
  // The CJK fonts are large: registered only once a language asks for them.
  if (NamesCjkFaces(entry.fonts) && context.HasDeferredFonts()) context.LoadDeferredFonts();
  context.SetFontFaces(QString::fromStdString(entry.fonts));
  const bool loaded = context.LoadLanguage(TextTableFile(entry.file), diagnostics);
  for (ui::Window* window : context.Windows()) window->Relayout();
  return loaded;
}

}  // namespace zintor::language
