#include "shell/ui/edit.h"

#include <QEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <algorithm>

namespace zintor::ui {

Edit::Edit(QWidget* parent) : Control(parent), edit_(new QLineEdit(this)) {
  edit_->setFrame(false);
  edit_->setAttribute(Qt::WA_MacShowFocusRect, false);
  edit_->installEventFilter(this);
  QObject::connect(edit_, &QLineEdit::textEdited, this, [this] { Notify(QStringLiteral("textchanged")); });
  ApplyColours();
}

bool Edit::ApplyAttribute(const Attribute& a) {
  if (a.Is("text")) { edit_->setText(a.Value()); return true; }
  if (a.Is("numberonly")) return a.WithBool([this](bool v) { SetNumberOnly(v); });
  if (a.Is("maxchar")) return a.WithInt([this](int v) { SetMaxChar(v); });
  if (a.Is("minvalue")) return a.TakeInt(minimum_);
  if (a.Is("maxvalue")) return a.TakeInt(maximum_);
  if (a.Is("readonly")) return a.WithBool([this](bool v) { SetReadOnly(v); });
  if (a.Is("password"))
    return a.WithBool([this](bool v) { edit_->setEchoMode(v ? QLineEdit::Password : QLineEdit::Normal); });
  const bool known = Control::ApplyAttribute(a);
  if (a.Is("textcolor") || a.Is("bkcolor")) ApplyColours();
  return known;
}

QString Edit::Text() const { return edit_->text(); }

void Edit::SetText(const QString& text) { edit_->setText(text); }

void Edit::SetNumberOnly(bool numberOnly) {
  numberOnly_ = numberOnly;
  if (numberOnly) {
    edit_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit_));
  } else {
    edit_->setValidator(nullptr);
  }
}

void Edit::SetMaxChar(int count) { edit_->setMaxLength(count > 0 ? count : 32767); }

void Edit::SetRange(int minimum, int maximum) {
  minimum_ = std::min(minimum, maximum);
  maximum_ = std::max(minimum, maximum);
}

int Edit::ClampedValue() const {
  bool ok = false;
  const qlonglong value = edit_->text().trimmed().toLongLong(&ok);
  return int(std::clamp<qlonglong>(ok ? value : 0, minimum_, maximum_));
}

int Edit::CommitClampedValue() {
  const int value = ClampedValue();
  edit_->setText(QString::number(value));
  return value;
}

void Edit::SetCaret(int position) { edit_->setCursorPosition(position); }

void Edit::SelectAll() { edit_->selectAll(); }

void Edit::SetReadOnly(bool readOnly) { edit_->setReadOnly(readOnly); }

void Edit::resizeEvent(QResizeEvent* event) {
  Control::resizeEvent(event);
  edit_->setGeometry(rect().marginsRemoved(Scaled(TextPadding())));
}

bool Edit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_ && event->type() == QEvent::FocusIn) Notify(QStringLiteral("setfocus"));
  if (watched == edit_ && event->type() == QEvent::FocusOut) {
    QPointer<Edit> self(this);
    Notify(QStringLiteral("killfocus"));
    if (!self) return false;
  }
  return Control::eventFilter(watched, event);
}

void Edit::FontChanged() {
  edit_->setFont(ControlFont());
  edit_->setGeometry(rect().marginsRemoved(Scaled(TextPadding())));
  ApplyColours();
}

void Edit::TextChanged() { update(); }

void Edit::ApplyColours() {
  QPalette palette = edit_->palette();
  palette.setColor(QPalette::Base, Qt::transparent);
  palette.setColor(QPalette::Text, QColor::fromRgba(TextColour()));
  edit_->setPalette(palette);
  edit_->setAutoFillBackground(false);
}

}  // namespace zintor::ui
