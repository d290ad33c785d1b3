#include "shell/ui/control.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QCache>
#include <QPainterPath>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <tuple>

#include "shell/ui/ui_context.h"
#include "shell/ui/window.h"

namespace zintor::ui {
namespace {

// A paint region of more rectangles than this is painted as one.
constexpr int kMostRectanglesPaintedApart = 32;

// Calls `draw` for each band of at most `rows` rows of `area` inside the
// painter's clip, top to bottom: Qt fills or blends more than about a hundred
// rows on threads of its own, waking them at every such paint; a band of
// fewer rows it draws on this thread.
template <class Draw>
void ForEachBand(const QPainter& painter, QRect area, int rows, Draw draw) {
  if (painter.hasClipping()) area &= painter.clipBoundingRect().toAlignedRect();
  for (int top = area.top(); top <= area.bottom(); top += rows) {
    draw(QRect(area.left(), top, area.width(), std::min(rows, area.bottom() + 1 - top)));
  }
}

// Controls of at most this many pixels keep their rounded background as a
// picture (see RoundedBackground).
constexpr int kMostPixelsOfAKeptShape = 64 * 64;

// What a kept rounded background is kept for.
struct ShapeLook {
  QSize size;
  QRgb colour;
  QSize radii;
  bool antialiased;
  bool operator==(const ShapeLook&) const = default;
};

size_t qHash(const ShapeLook& look, size_t seed = 0) {
  return qHashMulti(seed, look.size.width(), look.size.height(), look.colour, look.radii.width(), look.radii.height(),
                    look.antialiased);
}

// The rounded background of a control of `size` in `colour`, with corners of
// `radii`, from a picture kept for every control of that look: a keyboard's
// hundred keys share a few, drawn once rather than their shape filled at
// every frame of the lighting under them. nullptr for a larger control.
// Interface thread only, as all painting.
const QImage* RoundedBackground(const QSize& size, QRgb colour, const QSize& radii, bool antialiased) {
  if (size.isEmpty() || size.width() * size.height() > kMostPixelsOfAKeptShape) return nullptr;
  static QCache<ShapeLook, QImage> kept(64);  // KiB: a few dozen looks
  const ShapeLook key{size, colour, radii, antialiased};
  if (const QImage* found = kept.object(key)) return found;
  auto shape = std::make_unique<QImage>(size, QImage::Format_ARGB32_Premultiplied);
  shape->fill(Qt::transparent);
  QPainter painter(shape.get());
  painter.setRenderHint(QPainter::Antialiasing, antialiased);
  QPainterPath path;
  path.addRoundedRect(QRectF(QRect(QPoint(), size)), radii.width(), radii.height());
  painter.fillPath(path, QColor::fromRgba(colour));
  painter.end();
  const qsizetype cost = std::max<qsizetype>(1, shape->sizeInBytes() / 1024);
  QImage* added = shape.get();
  if (!kept.insert(key, shape.release(), cost)) return nullptr;
  return added;
}

// Counts the changes of the tree of controls (a child gained or lost), so
// that the controls kept by FindControl are dropped after any of them.
// Interface thread only.
uint64_t& TreeGeneration() {
  static uint64_t generation = 0;
  return generation;
}

// The controls that paint what lies under them (see SetPaintsWhatLiesUnder):
// a handful at most. Interface thread only.
std::vector<Control*>& PaintersOfWhatLiesUnder() {
  static std::vector<Control*> painters;
  return painters;
}

}  // namespace

Control::Control(QWidget* parent) : QWidget(parent) {
  if (auto* control = dynamic_cast<Control*>(parent)) context_ = control->Context();
}

Control::~Control() { SetPaintsWhatLiesUnder(false); }

void Control::SetText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  TextChanged();
}

void Control::SetResourceText(bool resourceText) {
  resourceText_ = resourceText;
  TextChanged();
}

QString Control::ShownText() const {
  const QString raw = Text();
  return resourceText_ && context_ ? context_->Text(raw) : raw;
}

void Control::SetToolTip(const QString& text) {
  toolTip_ = text;
  ShowToolTip();
}

void Control::ShowToolTip() {
  // A tool tip that is a text key shows its text; any other is shown as it is.
  setToolTip(context_ ? context_->Text(toolTip_) : toolTip_);
}

void Control::SetVisible(bool visible) {
  ApplyVisible(visible);
  RequestParentRelayout();
}

void Control::ApplyVisible(bool visible) {
  visible_ = visible;
  // A control without a container yet would become a top-level window;
  // Container::Add applies the flag.
  if (parentWidget()) ApplyWidgetVisible();
}

void Control::ApplyWidgetVisible() {
  setVisible(visible_ && !drawnByContainer_);
  if (drawnByContainer_) Repaint();
  // A control shown or hidden under one that paints what lies under it.
  if (QWidget* container = parentWidget()) {
    for (Control* over : PaintersOfWhatLiesUnder()) {
      if (over != this && container->isAncestorOf(over)) over->update();
    }
  }
}

void Control::BackgroundChanged() {
  UpdateOpaquePaint();
  update();
  for (Control* over : PaintersOfWhatLiesUnder()) {
    if (isAncestorOf(over)) over->update();
  }
}

void Control::SetPaintsWhatLiesUnder(bool paints) {
  std::vector<Control*>& painters = PaintersOfWhatLiesUnder();
  const auto found = std::find(painters.begin(), painters.end(), this);
  if (paints == (found != painters.end())) return;
  if (paints) {
    painters.push_back(this);
  } else {
    painters.erase(found);
  }
  UpdateOpaquePaint();
}

void Control::UpdateOpaquePaint() {
  const std::vector<Control*>& painters = PaintersOfWhatLiesUnder();
  const bool paintsUnder = std::find(painters.begin(), painters.end(), this) != painters.end();
  setAttribute(Qt::WA_OpaquePaintEvent, paintsUnder || PaintsEveryPixel());
}

void Control::SetDrawnByContainer(bool drawn) {
  drawnByContainer_ = drawn;
  if (parentWidget()) ApplyWidgetVisible();
}

void Control::Repaint() {
  if (!drawnByContainer_) {
    update();
  } else if (QWidget* container = parentWidget()) {
    container->update(geometry());
  }
}

void Control::SetEnabled(bool enabled) {
  setEnabled(enabled);
  update();
}

void Control::SetMouseEnabled(bool enabled) {
  mouseEnabled_ = enabled;
  setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

void Control::SetBkImage(const QString& description) {
  TraceReporter reporter;
  Attribute("bkimage", description, reporter).TakeImage(bkImage_);
  BackgroundChanged();
}

void Control::SetFixedWidth(int width) {
  hints_.width = std::max(0, width);
  RequestParentRelayout();
}

void Control::SetFixedHeight(int height) {
  hints_.height = std::max(0, height);
  RequestParentRelayout();
}

void Control::SetPadding(const QMargins& padding) {
  hints_.padding = padding;
  RequestParentRelayout();
}

void Control::SetFloatPos(std::optional<QRect> pos) {
  hints_.floatPos = pos;
  RequestParentRelayout();
}

bool Control::SetAttribute(const QString& name, const QString& value) {
  TraceReporter reporter;
  const bool known = ApplyAttribute(Attribute(name, value, reporter));
  if (!known) reporter.Warning(QStringLiteral("%1 has no attribute \"%2\"").arg(ClassName(), name));
  FontChanged();
  BackgroundChanged();
  RequestParentRelayout();
  return known;
}

bool Control::ApplyAttribute(const Attribute& a) {
  if (a.Is("name")) { setObjectName(a.Value()); return true; }
  if (a.Is("text")) { text_ = a.Value(); TextChanged(); return true; }
  if (a.Is("resourcetext")) { a.TakeBool(resourceText_); TextChanged(); return true; }
  if (a.Is("tooltip")) { SetToolTip(a.Value()); return true; }
  if (a.Is("userdata")) return a.TakeText(userData_);
  if (a.Is("visible")) return a.WithBool([this](bool v) { SetVisible(v); });
  if (a.Is("enabled")) return a.WithBool([this](bool v) { setEnabled(v); });
  if (a.Is("mouse")) return a.WithBool([this](bool v) { SetMouseEnabled(v); });
  if (a.Is("width")) { a.TakeInt(hints_.width); return true; }
  if (a.Is("height")) { a.TakeInt(hints_.height); return true; }
  if (a.Is("size")) {
    QSize size(hints_.width, hints_.height);
    a.TakeSize(size);
    hints_.width = size.width();
    hints_.height = size.height();
    return true;
  }
  if (a.Is("minwidth")) return a.TakeInt(hints_.minWidth);
  if (a.Is("minheight")) return a.TakeInt(hints_.minHeight);
  if (a.Is("maxwidth")) return a.TakeInt(hints_.maxWidth);
  if (a.Is("maxheight")) return a.TakeInt(hints_.maxHeight);
  if (a.Is("padding")) return a.TakeMargins(hints_.padding);
  if (a.Is("pos")) {
    if (const auto pos = ParsePos(a.Value())) hints_.floatPos = *pos; else a.Malformed("x,y,width,height");
    return true;
  }
  if (a.Is("bkcolor")) {
    const bool taken = a.TakeColour(bkColour_);
    UpdateOpaquePaint();
    return taken;
  }
  if (a.Is("bordercolor")) return a.TakeColour(borderColour_);
  if (a.Is("bordersize")) return a.TakeInt(borderSize_);
  if (a.Is("borderround")) {
    const bool taken = a.TakeSize(borderRound_);
    UpdateOpaquePaint();
    return taken;
  }
  if (a.Is("bkimage")) return a.TakeImage(bkImage_);
  if (a.Is("textcolor")) return a.TakeColour(textColour_);
  if (a.Is("disabledtextcolor")) return a.TakeColour(disabledTextColour_);
  if (a.Is("textpadding")) return a.TakeMargins(textPadding_);
  if (a.Is("font")) return a.TakeInt(fontId_);
  return false;
}

bool Control::AddItemElement(const QString&, const ItemAttributes&, AttributeReporter&) { return false; }

Control* Control::FindControl(const QString& name) {
  if (foundInTree_ != TreeGeneration()) {
    found_.clear();
    foundInTree_ = TreeGeneration();
  }
  // A control renamed since is searched for again.
  if (const auto kept = found_.constFind(name); kept != found_.cend() && *kept && (*kept)->objectName() == name) {
    return *kept;
  }
  Control* found = SearchControl(name);
  if (found != nullptr) found_.insert(name, found);
  return found;
}

Control* Control::SearchControl(const QString& name) {
  if (objectName() == name) return this;
  for (QObject* child : children()) {
    if (auto* control = dynamic_cast<Control*>(child)) {
      if (Control* found = control->SearchControl(name)) return found;
    }
  }
  return nullptr;
}

void Control::childEvent(QChildEvent* event) {
  if (event->added() || event->removed()) ++TreeGeneration();
  QWidget::childEvent(event);
}

void Control::Notify(const QString& type, qintptr wParam, qintptr lParam) {
  Q_ASSERT(QThread::currentThread() == QCoreApplication::instance()->thread());
  const Notification notification{type, this, wParam, lParam};
  QPointer<Control> sender(this);
  // Collect the receivers first: a handler may reshape the tree.
  std::vector<QPointer<QWidget>> chain;
  for (QWidget* widget = this; widget; widget = widget->parentWidget()) {
    chain.emplace_back(widget);
    if (dynamic_cast<Window*>(widget)) break;
  }
  if (type != QStringLiteral("timer")) {
    if (auto* window = dynamic_cast<Window*>(chain.back().data()); window && window->Route(notification)) return;
  }
  for (const QPointer<QWidget>& widget : chain) {
    if (!sender) return;  // the sender was destroyed by an earlier handler
    if (!widget) continue;
    if (auto* control = dynamic_cast<Control*>(widget.data())) {
      if (control->handler_) {
        const NotifyHandler handler = control->handler_;  // the handler may replace itself
        if (handler(notification)) return;
      }
    } else if (auto* window = dynamic_cast<Window*>(widget.data())) {
      window->Dispatch(notification);
      return;
    }
  }
}

bool Control::HandleOwnNotification(const Notification& notification) {
  if (!handler_) return false;
  const NotifyHandler handler = handler_;  // the handler may replace itself
  return handler(notification);
}

void Control::StartTimer(int id, int periodMs) {
  QTimer*& timer = timers_[id];
  if (!timer) {
    timer = new QTimer(this);
    QObject::connect(timer, &QTimer::timeout, this, [this, id] { Notify(QStringLiteral("timer"), id); });
  }
  timer->start(std::max(0, periodMs));
}

void Control::StopTimer(int id) {
  const auto it = timers_.find(id);
  if (it != timers_.end()) it->second->stop();
}

bool Control::IsTimerRunning(int id) const {
  const auto it = timers_.find(id);
  return it != timers_.end() && it->second->isActive();
}

void Control::BindContext(UiContext* context) {
  context_ = context;
  ShowToolTip();
  for (QObject* child : children()) {
    if (auto* control = dynamic_cast<Control*>(child)) control->BindContext(context);
  }
}

Window* Control::OwnerWindow() const { return dynamic_cast<Window*>(window()); }

int Control::Scale() const {
  if (const Window* owner = OwnerWindow()) return owner->Scale();
  return context_ ? context_->Scale() : UiContext::kBaseScale;
}

int Control::Scaled(int value) const {
  const qint64 scaled = qint64(value) * Scale() / UiContext::kBaseScale;
  return int(std::clamp<qint64>(scaled, INT_MIN, INT_MAX));
}

QRect Control::Scaled(const QRect& rect) const {
  return QRect(Scaled(rect.x()), Scaled(rect.y()), Scaled(rect.width()), Scaled(rect.height()));
}

QMargins Control::Scaled(const QMargins& m) const {
  return QMargins(Scaled(m.left()), Scaled(m.top()), Scaled(m.right()), Scaled(m.bottom()));
}

void Control::ReapplyTexts() {
  TextChanged();
  ShowToolTip();
  for (QObject* child : children()) {
    if (auto* control = dynamic_cast<Control*>(child)) control->ReapplyTexts();
  }
}

void Control::RelayoutTree() {
  FontChanged();
  Relayout();
  for (QObject* child : children()) {
    if (auto* control = dynamic_cast<Control*>(child)) control->RelayoutTree();
  }
  update();
}

void Control::RequestParentRelayout() {
  if (auto* parent = dynamic_cast<Control*>(parentWidget())) parent->Relayout();
}

void Control::paintEvent(QPaintEvent* event) {
  if (!DrawsSomething()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  auto paint = [this, &painter] { PaintLook(painter); };
  // Through a region of several rectangles (the zones of a device picture
  // that changed colour) the painter fills span by span and hands long runs
  // of spans to Qt's thread pool, waking it at every frame; through one
  // rectangle at a time it draws directly, on this thread.
  const QRegion& region = event->region();
  if (region.rectCount() <= 1 || region.rectCount() > kMostRectanglesPaintedApart) {
    // Set as the painter's own clip too, so that an image drawn knows which
    // of its rows are needed.
    painter.setClipRect(region.boundingRect());
    paint();
    return;
  }
  for (const QRect& part : region) {
    painter.save();
    painter.setClipRect(part);
    paint();
    painter.restore();
  }
}

void Control::PaintLook(QPainter& painter) {
  PaintBackground(painter);
  PaintStatusImage(painter);
  PaintText(painter);
  PaintBorder(painter);
  PaintDrawnChildren(painter);
}

void Control::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) update();
  QWidget::changeEvent(event);
}

bool Control::HasBackgroundOrBorder() const {
  return qAlpha(bkColour_) != 0 || !bkImage_.IsEmpty() || HasBorder();
}

void Control::PaintBackground(QPainter& painter) {
  if (qAlpha(bkColour_) != 0) {
    const QColor colour = QColor::fromRgba(bkColour_);
    const QSize radii(Scaled(borderRound_.width()), Scaled(borderRound_.height()));
    // A kept picture is drawn pixel for pixel: not scaled, nor at another ratio.
    const bool onePixelEach =
        painter.device()->devicePixelRatio() == 1 && painter.transform().type() <= QTransform::TxTranslate;
    if (borderRound_.isEmpty()) {
      FillInBands(painter, rect(), colour);
    } else if (const QImage* kept = onePixelEach ? RoundedBackground(size(), bkColour_, radii,
                                                                      painter.testRenderHint(QPainter::Antialiasing))
                                                 : nullptr) {
      painter.drawImage(0, 0, *kept);
    } else {
      QPainterPath path;
      const int cornerRows = std::min(radii.height(), height() / 2);
      path.addRoundedRect(QRectF(rect()), radii.width(), radii.height());
      // Only the rows of the corners need the shape (every band of it is the
      // whole shape drawn again under a clip); the rows between them are
      // covered from edge to edge.
      const QRect top(0, 0, width(), cornerRows);
      const QRect bottom(0, height() - cornerRows, width(), cornerRows);
      FillInBands(painter, top, colour, &path);
      FillInBands(painter, QRect(0, cornerRows, width(), height() - 2 * cornerRows), colour);
      FillInBands(painter, bottom, colour, &path);
    }
  }
  if (!bkImage_.IsEmpty()) DrawImage(painter, bkImage_);
}

void Control::PaintBorder(QPainter& painter) {
  if (!HasBorder()) return;
  const int width = std::max(1, Scaled(borderSize_));
  QPen pen(QColor::fromRgba(borderColour_), width);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  const QRectF inner = QRectF(rect()).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0);
  if (borderRound_.isEmpty()) {
    painter.drawRect(inner);
  } else {
    painter.drawRoundedRect(inner, Scaled(borderRound_.width()), Scaled(borderRound_.height()));
  }
}

bool Control::DrawImage(QPainter& painter, const ImageDesc& image, const QRect& target,
                        std::optional<QColor> tint, qreal opacity) const {
  if (image.IsEmpty() || !context_) return false;
  const QImage* loaded = context_->Image(image.file);
  if (!loaded) return false;
  PaintImage(painter, *loaded, image, target, Scale(), tint, opacity);
  return true;
}

QFont Control::ControlFont() const {
  return context_ ? context_->Font(fontId_, Scale()) : QFont();
}

namespace {

// `source` of `image` at `size`, scaled smoothly once and kept (within a
// bound), so that a repaint draws it without scaling it again (Qt scales a
// large image on several threads, every time); nullptr when it is too large
// to keep. Interface thread only, as all painting.
const QImage* ScaledOnce(const QImage& image, const QRect& source, const QSize& size) {
  static QCache<QString, QImage> kept(16 * 1024);  // KiB
  const QString key = QStringLiteral("%1:%2,%3,%4,%5:%6x%7")
                          .arg(image.cacheKey())
                          .arg(source.x())
                          .arg(source.y())
                          .arg(source.width())
                          .arg(source.height())
                          .arg(size.width())
                          .arg(size.height());
  if (const QImage* found = kept.object(key)) return found;
  auto scaled = std::make_unique<QImage>(image.copy(source).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  const qsizetype cost = std::max<qsizetype>(1, scaled->sizeInBytes() / 1024);
  QImage* added = scaled.get();
  if (!kept.insert(key, scaled.release(), cost)) return nullptr;
  return added;
}

// `source` of `image` drawn unscaled at `at`, in bands (a device picture
// under its zones is drawn whenever a key over it repaints); only the rows
// inside the clip.
void DrawInBands(QPainter& painter, const QPoint& at, const QImage& image, const QRect& source) {
  const QPoint toSource = source.topLeft() - at;
  ForEachBand(painter, QRect(at, source.size()), 32,
              [&](const QRect& band) { painter.drawImage(band.topLeft(), image, band.translated(toSource)); });
}

// `source` of `image` in the shape of the image (its alpha) filled with
// `tint` at `opacity`: the image "source in" a plain colour, the opacity
// folded into its alpha so that it is drawn without one. Worked out pixel
// by pixel into a picture kept for the next one of its size: a painter on a
// copy cost more than the pixels, and the zones of a device picture are
// tinted anew every frame; zones lit alike (a breathing effect) are tinted
// once for all of them. Interface thread only, as all painting.
const QImage& Tinted(const QImage& image, const QRect& source, const QColor& tint, qreal opacity) {
  static QImage piece;
  static std::tuple<qint64, QRect, QRgb, int> last;
  const QRgb colour = tint.rgba();
  const int tintAlpha = qRound(qAlpha(colour) * std::clamp(opacity, 0.0, 1.0));
  const auto wanted = std::make_tuple(image.cacheKey(), source, colour, tintAlpha);
  if (!piece.isNull() && wanted == last) return piece;
  last = wanted;
  if (piece.size() != source.size()) piece = QImage(source.size(), QImage::Format_ARGB32_Premultiplied);
  const QImage shape = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < source.height(); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(shape.constScanLine(source.top() + y)) + source.left();
    auto* line = reinterpret_cast<QRgb*>(piece.scanLine(y));
    for (int x = 0; x < source.width(); ++x) {
      const int alpha = qAlpha(from[x]) * tintAlpha / 255;
      line[x] = qPremultiply(qRgba(qRed(colour), qGreen(colour), qBlue(colour), alpha));
    }
  }
  return piece;
}

}  // namespace

void Control::PrepareShownLooks() {
  QImage nothing(1, 1, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&nothing);
  painter.setClipRect(QRect(0, 0, 0, 0));
  PrepareShownLook(painter);
}

void Control::PrepareShownLook(QPainter& nothing) {
  if (!IsVisible()) return;
  DrawImage(nothing, bkImage_);
  PaintStatusImage(nothing);
  // The font is opened; laying the text out is left to the paint.
  if (!ShownText().isEmpty()) QFontMetricsF(ControlFont()).leading();
  for (QObject* child : children()) {
    if (auto* control = dynamic_cast<Control*>(child)) control->PrepareShownLook(nothing);
  }
}

void FillInBands(QPainter& painter, QRect area, const QBrush& brush, const QPainterPath* shape) {
  ForEachBand(painter, area, 64, [&](const QRect& band) {
    if (shape == nullptr) {
      painter.fillRect(band, brush);
      return;
    }
    painter.save();
    painter.setClipRect(band, Qt::IntersectClip);
    painter.fillPath(*shape, brush);
    painter.restore();
  });
}

void PaintImage(QPainter& painter, const QImage& image, const ImageDesc& desc, const QRect& target, int dpi,
                std::optional<QColor> tint, qreal opacity) {
  auto scaled = [dpi](int v) { return v * dpi / UiContext::kBaseScale; };
  QRect source = desc.source.isNull() ? image.rect() : desc.source.intersected(image.rect());
  if (source.isEmpty()) return;
  QRect dest = target;
  if (!desc.dest.isNull()) {
    dest = QRect(target.x() + scaled(desc.dest.x()), target.y() + scaled(desc.dest.y()), scaled(desc.dest.width()),
                 scaled(desc.dest.height()));
  }
  if (dest.isEmpty()) return;

  // Only a tinted image is copied, its opacity in it; the others are drawn
  // from where they are, at theirs.
  const qreal ownOpacity = opacity * desc.fade / 255.0;
  const QImage& piece = tint ? Tinted(image, source, *tint, ownOpacity) : image;
  const QRect from = tint ? piece.rect() : source;

  const bool withOpacity = !tint && ownOpacity < 1.0;
  if (withOpacity) {
    painter.save();
    painter.setOpacity(painter.opacity() * ownOpacity);
  }
  const QMargins c = desc.corner;
  const QImage* kept = nullptr;
  if (c.isNull() && !tint && from.size() != dest.size()) kept = ScaledOnce(image, from, dest.size());
  if (kept) {
    DrawInBands(painter, dest.topLeft(), *kept, kept->rect());
  } else if (c.isNull() && from.size() == dest.size()) {
    DrawInBands(painter, dest.topLeft(), piece, from);
  } else if (c.isNull()) {
    painter.drawImage(dest, piece, from);
  } else {
    // Nine parts: the corners keep their size, edges and middle stretch.
    const QMargins d(scaled(c.left()), scaled(c.top()), scaled(c.right()), scaled(c.bottom()));
    const int sx[4] = {from.left(), from.left() + c.left(), from.right() + 1 - c.right(), from.right() + 1};
    const int sy[4] = {from.top(), from.top() + c.top(), from.bottom() + 1 - c.bottom(), from.bottom() + 1};
    const int dx[4] = {dest.left(), dest.left() + d.left(), dest.right() + 1 - d.right(), dest.right() + 1};
    const int dy[4] = {dest.top(), dest.top() + d.top(), dest.bottom() + 1 - d.bottom(), dest.bottom() + 1};
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        const QRect s(QPoint(sx[col], sy[row]), QPoint(sx[col + 1] - 1, sy[row + 1] - 1));
        const QRect t(QPoint(dx[col], dy[row]), QPoint(dx[col + 1] - 1, dy[row + 1] - 1));
        if (s.isValid() && t.isValid()) painter.drawImage(t, piece, s);
      }
    }
  }
  if (withOpacity) painter.restore();
}

}  // namespace zintor::ui
