#include "shell/ui/ui_context.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>
#include <utility>

#include "shell/ui/window.h"

namespace zintor::ui {
namespace {

// Reads by the name's suffix first: finding the format from the contents
// loads every image plugin Qt has (the JPEG, GIF and icon readers, some
// hundred kilobytes), which a skin of PNG files never needs. A picture whose
// suffix does not tell its format is still read by its contents.
void ReadBySuffix(QImageReader& reader, const QString& path) {
  reader.setFileName(path);
  reader.setFormat(QFileInfo(path).suffix().toLatin1());
  reader.setAutoDetectImageFormat(false);
}

bool CanReadImage(const QString& path) {
  QImageReader bySuffix;
  ReadBySuffix(bySuffix, path);
  return bySuffix.canRead() || QImageReader(path).canRead();
}

}  // namespace

QImage ReadImageFile(const QString& path) {
  QImageReader bySuffix;
  ReadBySuffix(bySuffix, path);
  QImage image = bySuffix.read();
  return image.isNull() ? QImageReader(path).read() : image;
}

UiContext::UiContext() { RegisterStandardControls(factory_); }

UiContext::~UiContext() {
  for (auto it = fontData_.rbegin(); it != fontData_.rend(); ++it) QFontDatabase::removeApplicationFont(*it);
}

void UiContext::SetSkinFolder(const QString& folder, Diagnostics* diagnostics) {
  skinFolder_ = QDir(folder).absolutePath();
  imagesByName_.clear();
  images_.clear();
  readableImages_.clear();
  index_.Clear();
  const QString indexPath = ResolvePath(QStringLiteral("res.xml"));
  if (!QFileInfo::exists(indexPath)) return;
  Diagnostics local;
  index_.Load(indexPath, ShownPath(indexPath), diagnostics ? *diagnostics : local);
  for (const auto& [element, file] : index_.Elements()) factory_.RegisterLayout(element, file);
}

QString UiContext::ResolvePath(const QString& file) const {
  QString path = file;
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (QDir::isAbsolutePath(path) || skinFolder_.isEmpty()) return QDir::cleanPath(path);
  return QDir::cleanPath(skinFolder_ + QLatin1Char('/') + path);
}

QString UiContext::ResolveLayout(const QString& idOrFile) const {
  if (const auto file = index_.Find(idOrFile)) return ResolvePath(*file);
  return ResolvePath(idOrFile);
}

QString UiContext::ShownPath(const QString& fullPath) const {
  if (!skinFolder_.isEmpty() && fullPath.startsWith(skinFolder_ + QLatin1Char('/')))
    return fullPath.mid(skinFolder_.size() + 1);
  return fullPath;
}

const QImage* UiContext::Image(const QString& file) {
  if (file.isEmpty()) return nullptr;
  if (const auto named = imagesByName_.find(file); named != imagesByName_.end()) return named->second;
  const QString path = ResolvePath(file);
  auto it = images_.find(path);
  if (it == images_.end()) {
    // Only a regular file: a FIFO or device named as an image would block
    // the reader. Kept in the format the painter draws with, so that no
    // paint converts it again (Qt converts a large image on several
    // threads, every time).
    QImage loaded = QFileInfo(path).isFile() ? ReadImageFile(path) : QImage();
    if (!loaded.isNull() && loaded.format() != QImage::Format_ARGB32_Premultiplied) {
      loaded.convertTo(QImage::Format_ARGB32_Premultiplied);
    }
    it = images_.emplace(path, std::move(loaded)).first;
  }
  const QImage* image = it->second.isNull() ? nullptr : &it->second;
  imagesByName_.emplace(file, image);
  return image;
}

bool UiContext::ImageReadable(const QString& file) {
  if (file.isEmpty()) return false;
  const QString path = ResolvePath(file);
  if (readableImages_.count(path) != 0) return true;
  // Only a regular file: a FIFO or device would block the reader.
  const bool readable = QFileInfo(path).isFile() && CanReadImage(path);
  if (readable) readableImages_.insert(path);
  return readable;
}

int UiContext::AddFontData(const QByteArray& data) {
  const int id = QFontDatabase::addApplicationFontFromData(data);
  if (id >= 0) fontData_.push_back(id);
  return id;
}

int UiContext::AddFontFile(const QString& path) {
  const int id = QFontDatabase::addApplicationFont(path);
  if (id >= 0) fontData_.push_back(id);
  return id;
}

void UiContext::DeferFontFile(const QString& path) {
  if (std::find(deferredFonts_.begin(), deferredFonts_.end(), path) == deferredFonts_.end()) {
    deferredFonts_.push_back(path);
  }
}

std::vector<int> UiContext::LoadDeferredFonts() {
  std::vector<int> ids;
  for (const QString& path : std::exchange(deferredFonts_, {})) {
    if (const int id = AddFontFile(path); id >= 0) ids.push_back(id);
  }
  return ids;
}

QStringList UiContext::FontFamilies(int fontDataId) const {
  return QFontDatabase::applicationFontFamilies(fontDataId);
}

void UiContext::SetFont(int id, const FontSpec& spec) {
  fonts_[id] = spec;
  if (!faces_.isEmpty()) fonts_[id].family = faces_;
}

void UiContext::SetFontFaces(const QString& families) {
  faces_ = families;
  if (faces_.isEmpty()) return;
  for (auto& [id, spec] : fonts_) spec.family = faces_;
}

void UiContext::RemoveAllFonts() { fonts_.clear(); }

QFont UiContext::Font(int id, int dpi) const {
  auto it = fonts_.find(id);
  if (it == fonts_.end()) it = fonts_.find(kDefaultFont);
  const FontSpec spec = it == fonts_.end() ? FontSpec{} : it->second;
  QFont font;
  if (!spec.family.isEmpty()) {
    QStringList families = spec.family.split(QLatin1Char(','));
    for (QString& family : families) family = family.trimmed();
    font.setFamilies(families);
  }
  font.setPixelSize(std::max(1, spec.size * dpi / kBaseScale));
  font.setBold(spec.bold);
  font.setUnderline(spec.underline);
  font.setItalic(spec.italic);
  return font;
}

void UiContext::PrepareDefaultFont(int dpi) const {
  QFontMetrics(Font(kDefaultFont, dpi)).horizontalAdvance(QLatin1Char('0'));
}

void UiContext::SetTextTable(TextTable table) { texts_ = std::move(table); }

bool UiContext::LoadLanguage(const QString& path, Diagnostics& diagnostics) {
  auto table = TextTable::LoadCompiled(path, diagnostics);
  if (!table) return false;
  texts_ = std::move(*table);
  ReapplyTexts();
  return true;
}

void UiContext::ReapplyTexts() {
  for (Window* window : windows_) window->ReapplyTexts();
}

bool UiContext::IsKnownScale(int dpi) {
  static constexpr int kScales[] = {48, 72, 96, 120, 144, 168, 192};
  return std::find(std::begin(kScales), std::end(kScales), dpi) != std::end(kScales);
}

bool UiContext::SetScaleAll(int dpi) {
  if (!IsKnownScale(dpi)) return false;
  scale_ = dpi;
  for (Window* window : windows_) window->SetScale(dpi);
  return true;
}

void UiContext::AddWindow(Window* window) { windows_.push_back(window); }

void UiContext::RemoveWindow(Window* window) {
  windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
}

}  // namespace zintor::ui
