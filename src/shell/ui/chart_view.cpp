#include <QPainter>
#include <QPolygonF>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "shell/ui/custom_controls.h"

namespace zintor::ui {
namespace {

QColor SeriesColour(int index) { return QColor::fromHsv((index * 67) % 360, 160, 220); }

}  // namespace

bool CChartViewUI::ApplyAttribute(const Attribute& a) {
  if (a.Is("view")) {
    const QString v = a.Value().trimmed().toLower();
    if (v == "pie") view_ = View::Pie;
    else if (v == "histogram" || v == "bar") view_ = View::Histogram;
    else if (v == "curve") view_ = View::Curve;
    else a.Malformed("pie, histogram or curve");
    return true;
  }
  if (a.Is("min")) return a.WithInt([this](int v) { SetScale(v, std::max<double>(v, maximum_)); });
  if (a.Is("max")) return a.WithInt([this](int v) { SetScale(std::min<double>(v, minimum_), v); });
  if (a.Is("shadowimage")) return a.TakeImage(shadowImage_);
  if (a.Is("shadowimageheight")) return a.TakeInt(shadowImageHeight_);
  if (a.Is("pillarimage")) return a.TakeImage(pillarImage_);
  if (a.Is("pillarimagewidth")) return a.TakeInt(pillarImageWidth_);
  if (a.Is("showhtml")) return a.TakeBool(showHtml_);
  if (a.Is("showtext")) return a.TakeBool(showText_);
  if (a.Is("data")) {
    RemoveAll();
    for (const QString& entry : a.Value().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      const qsizetype colon = entry.lastIndexOf(QLatin1Char(':'));
      bool ok = false;
      const double value = colon < 0 ? 0 : entry.mid(colon + 1).toDouble(&ok);
      if (!ok || (value < 0 && view_ != View::Curve)) {
        a.Malformed(view_ == View::Curve ? "name:value;name:value" : "name:value;name:value with values of 0 or more");
        RemoveAll();
        break;
      }
      Add(entry.left(colon).trimmed(), value);
    }
    return true;
  }
  return Control::ApplyAttribute(a);
}

void CChartViewUI::Add(const QString& name, double value) {
  items_.emplace_back(name, view_ == View::Curve ? value : std::max(0.0, value));
  update();
}

void CChartViewUI::SetScale(double minimum, double maximum) {
  minimum_ = std::min(minimum, maximum);
  maximum_ = std::max(minimum, maximum);
  update();
}

double CChartViewUI::CurveDepth(double value) const {
  if (maximum_ <= minimum_) return 0.5;
  return std::clamp((maximum_ - value) / (maximum_ - minimum_), 0.0, 1.0);
}

void CChartViewUI::RemoveAll() {
  items_.clear();
  update();
}

void CChartViewUI::PaintStatusImage(QPainter& painter) {
  const QRect area = rect().marginsRemoved(Scaled(TextPadding()));
  if (area.isEmpty()) return;
  painter.setFont(ControlFont());
  switch (view_) {
    case View::Pie: PaintPie(painter, area); break;
    case View::Histogram: PaintBars(painter, area); break;
    case View::Curve: PaintCurve(painter, area); break;
  }
}

void CChartViewUI::PaintPie(QPainter& painter, const QRect& area) {
  int legend = 0;
  if (showText_ && !items_.empty()) {
    for (const auto& item : items_) legend = std::max(legend, painter.fontMetrics().horizontalAdvance(item.first));
    legend = std::min(area.width() / 2, legend + painter.fontMetrics().height() + Scaled(12));
  }
  const int side = std::min(area.width() - legend, area.height());
  const QRect disc(area.left(), area.top() + (area.height() - side) / 2, side, side);
  double total = 0;
  for (const auto& item : items_) total += item.second;
  painter.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 1));
  if (total <= 0) {
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(disc);
    return;
  }
  double start = 90.0;
  const int lineHeight = painter.fontMetrics().height();
  for (size_t i = 0; i < items_.size(); ++i) {
    const double span = items_[i].second / total * 360.0;
    painter.setBrush(SeriesColour(int(i)));
    painter.drawPie(disc, int(start * 16), -int(span * 16));
    start -= span;
    if (legend) {
      const QRect swatch(disc.right() + Scaled(8), area.top() + int(i) * lineHeight + 2, lineHeight - 4, lineHeight - 4);
      painter.fillRect(swatch, SeriesColour(int(i)));
      painter.setPen(QColor::fromRgba(TextColour()));
      painter.drawText(QRect(swatch.right() + 4, swatch.top() - 2, area.right() - swatch.right(), lineHeight),
                       Qt::AlignLeft | Qt::AlignVCenter, items_[i].first);
      painter.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 1));
    }
  }
}

void CChartViewUI::PaintBars(QPainter& painter, const QRect& area) {
  const int textHeight = showText_ ? painter.fontMetrics().height() : 0;
  const QRect plot = area.adjusted(0, 0, 0, -textHeight);
  painter.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 1));
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
  if (items_.empty()) return;
  if (!shadowImage_.IsEmpty()) {
    const int h = Scaled(shadowImageHeight_ > 0 ? shadowImageHeight_ : 6);
    DrawImage(painter, shadowImage_, QRect(plot.left(), plot.bottom() - h, plot.width(), h));
  }
  double top = 0;
  for (const auto& item : items_) top = std::max(top, item.second);
  const int slot = plot.width() / int(items_.size());
  const int barWidth = pillarImageWidth_ > 0 ? std::min(slot, Scaled(pillarImageWidth_)) : slot * 3 / 5;
  for (size_t i = 0; i < items_.size(); ++i) {
    const int h = top > 0 ? int(items_[i].second / top * (plot.height() - 1)) : 0;
    const QRect bar(plot.left() + int(i) * slot + (slot - barWidth) / 2, plot.bottom() - h, barWidth, h);
    if (!DrawImage(painter, pillarImage_, bar)) painter.fillRect(bar, SeriesColour(int(i)));
    if (showText_) {
      painter.setPen(QColor::fromRgba(TextColour()));
      painter.drawText(QRect(plot.left() + int(i) * slot, plot.bottom() + 1, slot, textHeight), Qt::AlignCenter,
                       items_[i].first);
    }
  }
}

void CChartViewUI::PaintCurve(QPainter& painter, const QRect& area) {
  const int textHeight = showText_ ? painter.fontMetrics().height() : 0;
  const QRect plot = area.adjusted(0, 0, 0, -textHeight);
  auto yOf = [&](double value) { return plot.top() + int(std::lround(CurveDepth(value) * (plot.height() - 1))); };
  painter.setPen(QPen(QColor(0x50, 0x56, 0x60), 1, Qt::DashLine));
  const int zero = yOf(0);
  painter.drawLine(plot.left(), zero, plot.right(), zero);
  if (items_.empty()) return;
  // Each point stands in the middle of its share of the width.
  const double slot = double(plot.width()) / double(items_.size());
  QPolygonF points;
  for (size_t i = 0; i < items_.size(); ++i) points << QPointF(plot.left() + slot * (double(i) + 0.5), yOf(items_[i].second));
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(QColor(0x00, 0x99, 0xFF), Scaled(2)));
  painter.drawPolyline(points);
  painter.setBrush(QColor(0x00, 0x99, 0xFF));
  const double r = Scaled(3);
  for (const QPointF& p : points) painter.drawEllipse(p, r, r);
  if (showText_) {
    painter.setPen(QColor::fromRgba(TextColour()));
    for (size_t i = 0; i < items_.size(); ++i) {
      painter.drawText(QRect(plot.left() + int(slot * double(i)), plot.bottom() + 1, int(slot), textHeight),
                       Qt::AlignCenter, items_[i].first);
    }
  }
}

}  // namespace zintor::ui
