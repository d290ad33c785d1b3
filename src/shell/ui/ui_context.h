#pragma once
// What every window of the process shares: the skin folder with its resource
// index and images, the control factory, the fonts by id, the text table and
// the interface scale. The program makes one at start-up and hands it to its
// windows; everything here runs on the interface thread.

#include <QByteArray>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QString>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "shell/ui/control_factory.h"
#include "shell/ui/diagnostic.h"
#include "shell/ui/resource_index.h"
#include "shell/ui/text_table.h"

namespace zintor::ui {

class Window;

struct FontSpec {
  QString family;  // empty: the system's default face; "A,B": A, then B for what A cannot draw
  int size = 12;   // pixels at 96 dpi
  bool bold = false;
  bool underline = false;
  bool italic = false;
};

class UiContext {
 public:
  static constexpr int kDefaultFont = -1;
  static constexpr int kBaseScale = 96;

  UiContext();   // with the standard controls registered
  ~UiContext();  // removes the fonts it registered from memory, last first
  UiContext(const UiContext&) = delete;
  UiContext& operator=(const UiContext&) = delete;

  // --- Skin folder: layouts, images and the resource index "res.xml".
  // A folder without "res.xml" is accepted with an empty index. The nested
  // layouts that the index declares are registered with the factory.
  void SetSkinFolder(const QString& folder, Diagnostics* diagnostics = nullptr);
  const QString& SkinFolder() const { return skinFolder_; }
  // A file of the skin folder as a full path; absolute paths stay, and
  // backslashes become slashes.
  QString ResolvePath(const QString& file) const;
  // A resource identifier of the index, or else a file of the skin folder.
  QString ResolveLayout(const QString& idOrFile) const;
  // A full path as messages show it: relative to the skin folder when inside it.
  QString ShownPath(const QString& fullPath) const;

  ControlFactory& Factory() { return factory_; }

  // A cached image of the skin folder; nullptr when it cannot be loaded.
  const QImage* Image(const QString& file);
  // Whether the image file can be loaded, by its header only: a layout names
  // many images that are never drawn. A file found readable is not probed again.
  bool ImageReadable(const QString& file);

  // --- Fonts. Font data registered from memory or a file gives an id of the
  // font database (-1 when refused); interface fonts are referred to by our ids.
  int AddFontData(const QByteArray& data);
  // By path: the font database maps the file rather than holding a copy.
  int AddFontFile(const QString& path);
  // A font file registered only once a language asks for it (LoadDeferredFonts).
  void DeferFontFile(const QString& path);
  // Registers the deferred files, once; the ids of those registered.
  std::vector<int> LoadDeferredFonts();
  bool HasDeferredFonts() const { return !deferredFonts_.empty(); }
  QStringList FontFamilies(int fontDataId) const;
  void SetFont(int id, const FontSpec& spec);  // id kDefaultFont: the default font
  void RemoveAllFonts();                       // the interface fonts, not the font data
  bool HasFont(int id) const { return fonts_.count(id) != 0; }
  // Gives every interface font (and fonts registered later without a face)
  // the faces of a language; empty keeps each font's own.
  void SetFontFaces(const QString& families);
  // The font `id` (the default font when unknown) at `dpi`.
  QFont Font(int id, int dpi) const;
  // Opens the default font at `dpi` for drawing. The first text laid out
  // waits for the font database to be read and the font files opened; a
  // caller that builds a window over several turns of the event loop gives
  // this one of its own.
  void PrepareDefaultFont(int dpi) const;

  // --- Texts.
  void SetTextTable(TextTable table);
  // Loads a compiled text table (".qm"; ":/lang/<name>.qm" are built in) and
  // shows every window's texts again; false (the table in force stays) when
  // the file cannot be read.
  bool LoadLanguage(const QString& path, Diagnostics& diagnostics);
  QString Text(const QString& key) const { return texts_.Lookup(key); }
  bool HasText(const QString& key) const { return texts_.Find(key).has_value(); }
  // Every control of every window shows its texts again (after a language change).
  void ReapplyTexts();

  // --- Scale in dots per inch, for new windows and, by SetScaleAll, for all.
  static bool IsKnownScale(int dpi);  // 48, 72, 96, 120, 144, 168, 192
  int Scale() const { return scale_; }
  bool SetScaleAll(int dpi);  // false (nothing changed) for an unknown scale

  const std::vector<Window*>& Windows() const { return windows_; }

 private:
  friend class Window;
  void AddWindow(Window* window);
  void RemoveWindow(Window* window);

  QString skinFolder_;
  ResourceIndex index_;
  ControlFactory factory_;
  // By full path; null images remember files that failed. The nodes stay
  // where they are, so the pointers handed out (and those kept by the name
  // a layout gave, which spares a repaint the path work) stay valid until
  // the skin folder changes.
  std::unordered_map<QString, QImage> images_;
  std::unordered_map<QString, const QImage*> imagesByName_;
  std::unordered_set<QString> readableImages_;  // full paths
  std::vector<int> fontData_;
  std::vector<QString> deferredFonts_;
  std::map<int, FontSpec> fonts_;
  QString faces_;
  TextTable texts_;
  int scale_ = kBaseScale;
  std::vector<Window*> windows_;
};

// Reads a picture file; by its name's suffix first, so that Qt's image
// plugins load only for a picture that needs one.
QImage ReadImageFile(const QString& path);

}  // namespace zintor::ui
