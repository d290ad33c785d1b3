// What lies under a container that draws its children: painted by the
// container itself, and kept as one picture under those children.
#include <QPainter>

#include "shell/ui/container.h"

namespace zintor::ui {
namespace {

// True when a shown widget lower in the stack of `widget`'s container covers
// part of `area` (in the container's coordinates): Qt would paint it under
// `widget`.
bool LowerSiblingOverlaps(const QWidget& widget, const QRect& area) {
  for (const QObject* child : widget.parentWidget()->children()) {
    if (child == &widget) return false;
    const auto* sibling = qobject_cast<const QWidget*>(child);
    if (sibling && !sibling->isWindow() && sibling->isVisible() && sibling->geometry().intersects(area)) return true;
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
    if (LowerSiblingOverlaps(*layer, QRect(mapTo(next, QPoint()), size()))) return false;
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

QRect Container::DrawnChildrenArea() const {
  QRect area;
  for (const QPointer<Control>& item : items_) {
    if (item && item->IsDrawnByContainer() && item->IsVisible()) area |= item->geometry();
  }
  return area & rect();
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
  const QRect area = DrawnChildrenArea();
  // Kept in device pixels one to one only; anything else is painted afresh.
  const bool keep = covered && area.contains(clip) && painter.device()->devicePixelRatio() == 1;
  if (!keep) {
    PaintBackdropLayers(painter, layers);
    return;
  }
  if (layers != backdropLayers_ || area != backdropArea_) {
    backdrop_ = QImage(area.size(), QImage::Format_RGB32);
    QPainter onto(&backdrop_);
    onto.setRenderHints(painter.renderHints());
    onto.translate(-area.topLeft());
    PaintBackdropLayers(onto, layers);
    backdropLayers_ = std::move(layers);
    backdropArea_ = area;
  }
  // A plain copy: Qt does it on this thread, however many rows.
  painter.drawImage(clip.topLeft(), backdrop_, clip.translated(-area.topLeft()));
}

}  // namespace zintor::ui
