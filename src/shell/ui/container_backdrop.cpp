// What lies under a container that draws its children: painted by the
// container itself, and kept as a picture under each of those children.
#include <QPainter>

#include "shell/ui/container.h"

namespace zintor::ui {
namespace {

// True when a shown widget of `parent` lies in `area` (in `parent`'s
// coordinates): Qt paints `parent` under it. With `above`, only the widgets
// lower in the stack than that one count: Qt paints them under it.
bool ShownChildIn(const QWidget& parent, const QRect& area, const QWidget* above = nullptr) {
  for (const QObject* child : parent.children()) {
    if (child == above) return false;
    const auto* widget = qobject_cast<const QWidget*>(child);
    if (widget && !widget->isWindow() && widget->isVisible() && widget->geometry().intersects(area)) return true;
  }
  return false;
}

}  // namespace

Container* Container::LayerContainer(QWidget* widget, size_t depth) const {
  // Looked up at every frame: the same containers as at the last one need
  // no cast.
  if (depth < backdropLayers_.size() && widget != nullptr && backdropLayers_[depth].container == widget) {
    return backdropLayers_[depth].container;
  }
  return dynamic_cast<Container*>(widget);
}

bool Container::CollectBackdrop(std::vector<BackdropLayer>& layers) {
  layers.clear();
  for (Container* layer = this;;) {
    layers.push_back({layer, mapTo(layer, QPoint()), layer->size(), layer->BkColour(), layer->BorderRound(),
                      layer->BkImage()});
    if (layer->PaintsOpaqueBackground()) return true;
    Container* next = LayerContainer(layer->parentWidget(), layers.size());
    if (next == nullptr || !next->LooksOnlyByBackground()) return false;
    if (ShownChildIn(*next, QRect(mapTo(next, QPoint()), size()), layer)) return false;
    layer = next;
  }
}

void Container::PaintBackdropLayers(QPainter& painter, const std::vector<BackdropLayer>& layers) {
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    painter.save();
    painter.translate(-layer->offset);
    painter.setClipRect(QRect(QPoint(), layer->size), Qt::IntersectClip);
    if (layer->container == this) {
      Control::PaintBackground(painter);
    } else {
      layer->container->PaintBackground(painter);
    }
    painter.restore();
  }
}

std::vector<QRect> Container::DrawnChildrenPlaces() const {
  std::vector<QRect> places;
  for (const QPointer<Control>& item : items_) {
    if (item && item->IsDrawnByContainer()) places.push_back(item->geometry());
  }
  return places;
}

void Container::RepaintDrawnChildren(const QRect& area) {
  frameArea_ = area;
  repaint(area);
  frameArea_ = QRect();
}

void Container::PaintBackground(QPainter& painter) {
  if (!drawsChildren_) {
    Control::PaintBackground(painter);
    return;
  }
  const bool qtPaintedUnder = !testAttribute(Qt::WA_OpaquePaintEvent);
  std::vector<BackdropLayer> layers;
  const bool covered = CollectBackdrop(layers);
  if (covered == qtPaintedUnder) {
    // From the next paint on. Qt has not painted under this one, so a
    // container no longer covered is painted whole again, as Qt paints it.
    SetPaintsWhatLiesUnder(covered);
    if (!covered) update();
  }
  if (qtPaintedUnder) {
    Control::PaintBackground(painter);
    return;
  }
  const QRect clip = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() & rect() : rect();
  // A frame of the drawn children alone, and nothing else in its area: the
  // window shows what lies under this container there but under them.
  // Kept in device pixels one to one only.
  const bool frame = covered && !frameArea_.isEmpty() && clip == frameArea_ && !ShownChildIn(*this, clip) &&
                     painter.device()->devicePixelRatio() == 1;
  if (!frame) {
    PaintBackdropLayers(painter, layers);
    return;
  }
  std::vector<QRect> places = DrawnChildrenPlaces();
  if (places != backdropPlaces_ && !backdropPlaces_.empty()) {
    // A drawn child moved: where it was is painted again too.
    update();
  }
  if (layers != backdropLayers_ || places != backdropPlaces_) {
    backdropPieces_.clear();
    for (const QRect& place : places) {
      QImage piece(place.size(), QImage::Format_RGB32);
      QPainter onto(&piece);
      onto.setRenderHints(painter.renderHints());
      onto.translate(-place.topLeft());
      PaintBackdropLayers(onto, layers);
      backdropPieces_.push_back(std::move(piece));
    }
    backdropLayers_ = std::move(layers);
    backdropPlaces_ = std::move(places);
  }
  for (size_t i = 0; i < backdropPlaces_.size(); ++i) {
    if (backdropPlaces_[i].intersects(clip)) painter.drawImage(backdropPlaces_[i].topLeft(), backdropPieces_[i]);
  }
}

}  // namespace zintor::ui
