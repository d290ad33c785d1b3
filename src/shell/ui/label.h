#pragma once
// Label: one line of text in the control's font and text colour, aligned by
// "align" (left|center|right) and "valign" (top|vcenter|bottom), cut with an
// ellipsis when "endellipsis" is true. TextLabel (element "Text", class
// "Text") wraps its text over several lines.

#include "shell/ui/control.h"

namespace zintor::ui {

class Label : public Control {
 public:
  explicit Label(QWidget* parent = nullptr) : Control(parent) {}
  QString ClassName() const override { return QStringLiteral("Label"); }
  bool ApplyAttribute(const Attribute& a) override;
  void SetAlignment(Qt::Alignment alignment) { alignment_ = alignment; update(); }

 protected:
  void PaintText(QPainter& painter) override;
  // The text colour for the current state (buttons override it).
  virtual QRgb CurrentTextColour() const;
  void DrawTextIn(QPainter& painter, const QRect& area, QRgb colour) const;

  Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
  bool wordWrap_ = false;
  bool endEllipsis_ = false;
};

class TextLabel : public Label {
 public:
  explicit TextLabel(QWidget* parent = nullptr) : Label(parent) {
    wordWrap_ = true;
    alignment_ = Qt::AlignLeft | Qt::AlignTop;
  }
  QString ClassName() const override { return QStringLiteral("Text"); }
};

// Parses "left"/"center"/"right" or "top"/"vcenter"/"bottom" into `alignment`.
bool TakeAlignment(const Attribute& a, Qt::Alignment& alignment);

}  // namespace zintor::ui
