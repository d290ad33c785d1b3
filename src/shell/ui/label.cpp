#include "shell/ui/label.h"

#include <QFontMetrics>
#include <QPainter>

namespace zintor::ui {

bool TakeAlignment(const Attribute& a, Qt::Alignment& alignment) {
  const QString v = a.Value().trimmed().toLower();
  Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
  Qt::Alignment vertical = alignment & Qt::AlignVertical_Mask;
  if (a.Is("align")) {
    if (v == "left") horizontal = Qt::AlignLeft;
    else if (v == "center") horizontal = Qt::AlignHCenter;
    else if (v == "right") horizontal = Qt::AlignRight;
    else a.Malformed("left, center or right");
  } else {
    if (v == "top") vertical = Qt::AlignTop;
    else if (v == "vcenter") vertical = Qt::AlignVCenter;
    else if (v == "bottom") vertical = Qt::AlignBottom;
    else a.Malformed("top, vcenter or bottom");
  }
  alignment = horizontal | vertical;
  return true;
}

bool Label::ApplyAttribute(const Attribute& a) {
  if (a.Is("align") || a.Is("valign")) return TakeAlignment(a, alignment_);
  if (a.Is("wordwrap")) return a.TakeBool(wordWrap_);
  if (a.Is("endellipsis")) return a.TakeBool(endEllipsis_);
  return Control::ApplyAttribute(a);
}

QRgb Label::CurrentTextColour() const { return isEnabled() ? TextColour() : disabledTextColour_; }

void Label::PaintText(QPainter& painter) { DrawTextIn(painter, rect(), CurrentTextColour()); }

void Label::DrawTextIn(QPainter& painter, const QRect& area, QRgb colour) const {
  const QString text = ShownText();
  if (text.isEmpty()) return;
  const QRect box = area.marginsRemoved(Scaled(TextPadding()));
  painter.setFont(ControlFont());
  painter.setPen(QColor::fromRgba(colour));
  int flags = int(alignment_);
  if (wordWrap_) {
    painter.drawText(box, flags | Qt::TextWordWrap, text);
  } else if (endEllipsis_) {
    painter.drawText(box, flags | Qt::TextSingleLine,
                     QFontMetrics(painter.font()).elidedText(text, Qt::ElideRight, box.width()));
  } else {
    painter.drawText(box, flags | Qt::TextSingleLine, text);
  }
}

}  // namespace zintor::ui
