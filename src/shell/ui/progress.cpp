#include "shell/ui/progress.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zintor::ui {

bool Progress::ApplyAttribute(const Attribute& a) {
  // Taken as written: the attributes come in any order.
  if (a.Is("min")) return a.TakeInt(minimum_);
  if (a.Is("max")) return a.TakeInt(maximum_);
  if (a.Is("value")) return a.TakeInt(value_);
  if (a.Is("hor")) return a.TakeBool(horizontal_);
  if (a.Is("fgcolor")) return a.TakeColour(foreColour_);
  if (a.Is("fgimage") || a.Is("foreimage")) return a.TakeImage(foreImage_);
  return Control::ApplyAttribute(a);
}

void Progress::SetRange(int minimum, int maximum) {
  minimum_ = std::min(minimum, maximum);
  maximum_ = std::max(minimum, maximum);
  value_ = std::clamp(value_, minimum_, maximum_);
  update();
}

void Progress::SetValue(int value) {
  value_ = std::clamp(value, std::min(minimum_, maximum_), std::max(minimum_, maximum_));
  update();
}

double Progress::Fraction() const {
  if (maximum_ <= minimum_) return 0.0;
  return std::clamp((double(value_) - minimum_) / (double(maximum_) - minimum_), 0.0, 1.0);
}

double Progress::OriginFraction() const {
  // A range across zero (gains) fills from zero, so a cut shows as a cut.
  if (minimum_ >= 0 || maximum_ <= 0) return 0.0;
  return -double(minimum_) / (double(maximum_) - minimum_);
}

void Progress::PaintStatusImage(QPainter& painter) {
  const double from = std::min(OriginFraction(), Fraction());
  const double to = std::max(OriginFraction(), Fraction());
  QRect filled = rect();
  if (horizontal_) {
    filled.setLeft(int(rect().width() * from));
    filled.setRight(int(rect().width() * to) - 1);
  } else {
    filled.setTop(rect().bottom() + 1 - int(rect().height() * to));
    filled.setBottom(rect().bottom() - int(rect().height() * from));
  }
  if (filled.isEmpty()) return;
  painter.save();
  painter.setClipRect(filled);
  if (qAlpha(foreColour_)) painter.fillRect(filled, QColor::fromRgba(foreColour_));
  DrawImage(painter, foreImage_);
  painter.restore();
}

void Progress::PaintText(QPainter& painter) {
  const QString text = ShownText();
  if (text.isEmpty()) return;
  painter.setFont(ControlFont());
  painter.setPen(QColor::fromRgba(isEnabled() ? TextColour() : disabledTextColour_));
  painter.drawText(rect().marginsRemoved(Scaled(TextPadding())), Qt::AlignCenter, text);
}

Slider::Slider(QWidget* parent) : Progress(parent) { setMouseTracking(true); }

bool Slider::ApplyAttribute(const Attribute& a) {
  if (a.Is("thumbimage")) return a.TakeImage(thumbImage_);
  if (a.Is("thumbhotimage")) return a.TakeImage(thumbHotImage_);
  if (a.Is("thumbpushedimage")) return a.TakeImage(thumbPushedImage_);
  if (a.Is("thumbsize")) return a.TakeSize(thumbSize_);
  if (a.Is("step")) return a.WithInt([this](int v) { SetStep(v); });
  return Progress::ApplyAttribute(a);
}

QRect Slider::ThumbRect() const {
  const int w = Scaled(thumbSize_.width());
  const int h = Scaled(thumbSize_.height());
  if (horizontal_) {
    const int x = int((width() - w) * Fraction());
    return QRect(x, (height() - h) / 2, w, h);
  }
  const int y = height() - h - int((height() - h) * Fraction());
  return QRect((width() - w) / 2, y, w, h);
}

int Slider::ValueAt(const QPoint& pos) const {
  const int thumb = horizontal_ ? Scaled(thumbSize_.width()) : Scaled(thumbSize_.height());
  const int track = std::max(1, (horizontal_ ? width() : height()) - thumb);
  const int offset = horizontal_ ? pos.x() - thumb / 2 : height() - thumb / 2 - pos.y();
  const double fraction = std::clamp(double(offset) / track, 0.0, 1.0);
  const double raw = minimum_ + fraction * (double(maximum_) - minimum_);
  const long long steps = std::llround((raw - minimum_) / step_);
  return int(std::clamp<long long>(minimum_ + steps * step_, minimum_, std::max(minimum_, maximum_)));
}

void Slider::PaintStatusImage(QPainter& painter) {
  Progress::PaintStatusImage(painter);
  const ImageDesc* image = &thumbImage_;
  if (dragging_ && !thumbPushedImage_.IsEmpty()) image = &thumbPushedImage_;
  else if (hot_ && !thumbHotImage_.IsEmpty()) image = &thumbHotImage_;
  if (!DrawImage(painter, *image, ThumbRect())) {
    // Without an image the thumb is a plain disc, so the slider stays usable.
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.setBrush(Qt::white);
    painter.drawEllipse(ThumbRect().adjusted(1, 1, -1, -1));
  }
}

void Slider::MoveTo(const QPoint& pos) {
  const int value = ValueAt(pos);
  if (value == value_) return;
  SetValue(value);
  Notify(QStringLiteral("movevaluechanged"));
}

void Slider::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !isEnabled()) {
    event->ignore();
    return;
  }
  dragging_ = true;
  valueAtPress_ = value_;
  MoveTo(event->position().toPoint());
}

void Slider::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) MoveTo(event->position().toPoint());
}

void Slider::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !dragging_) {
    event->ignore();
    return;
  }
  dragging_ = false;
  update();
  if (value_ != valueAtPress_) Notify(QStringLiteral("valuechanged"));
}

void Slider::enterEvent(QEnterEvent* event) {
  hot_ = true;
  update();
  Progress::enterEvent(event);
}

void Slider::leaveEvent(QEvent* event) {
  hot_ = false;
  update();
  Progress::leaveEvent(event);
}

}  // namespace zintor::ui
