#include "shell/ui/edit.h"

#include <QEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <algorithm>

namespace zintor::ui {

Edit::Edit(QWidget* parent) : Control(parent) {}

QLineEdit* Edit::LineEdit() {
  if (edit_) return edit_;
  edit_ = new QLineEdit(this);
  edit_->setFrame(false);
  edit_->setAttribute(Qt::WA_MacShowFocusRect, false);
  edit_->setMaxLength(maxLength_);
  edit_->setReadOnly(readOnly_);
  edit_->setEchoMode(password_ ? QLineEdit::Password : QLineEdit::Normal);
  ApplyNumberOnly();
  edit_->setText(pendingText_);
  pendingText_.clear();
  edit_->setFont(ControlFont());
  edit_->setGeometry(rect().marginsRemoved(Scaled(TextPadding())));
  ApplyColours();
  edit_->installEventFilter(this);
  QObject::connect(edit_, &QLineEdit::textEdited, this, [this] { Notify(QStringLiteral("textchanged")); });
  // A child made after its parent was shown is not shown with it.
  if (isVisible()) edit_->show();
  return edit_;
}

bool Edit::IsLineEdit(const QObject* object) const { return object != nullptr && object == edit_; }

bool Edit::ApplyAttribute(const Attribute& a) {
  if (a.Is("text")) { SetText(a.Value()); return true; }
  if (a.Is("numberonly")) return a.WithBool([this](bool v) { SetNumberOnly(v); });
  if (a.Is("maxchar")) return a.WithInt([this](int v) { SetMaxChar(v); });
  if (a.Is("minvalue")) return a.TakeInt(minimum_);
  if (a.Is("maxvalue")) return a.TakeInt(maximum_);
  if (a.Is("readonly")) return a.WithBool([this](bool v) { SetReadOnly(v); });
  if (a.Is("password")) {
    return a.WithBool([this](bool v) {
      password_ = v;
      if (edit_) edit_->setEchoMode(v ? QLineEdit::Password : QLineEdit::Normal);
    });
  }
  const bool known = Control::ApplyAttribute(a);
  if (a.Is("textcolor") || a.Is("bkcolor")) ApplyColours();
  return known;
}

QString Edit::Text() const { return edit_ ? edit_->text() : pendingText_; }

// Like QLineEdit::setText, the text is cut to the longest allowed.
void Edit::SetText(const QString& text) {
  if (edit_) edit_->setText(text);
  else pendingText_ = text.left(maxLength_);
}

void Edit::SetNumberOnly(bool numberOnly) {
  numberOnly_ = numberOnly;
  ApplyNumberOnly();
}

void Edit::ApplyNumberOnly() {
  if (!edit_) return;
  if (numberOnly_) {
    edit_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit_));
  } else {
    edit_->setValidator(nullptr);
  }
}

void Edit::SetMaxChar(int count) {
  maxLength_ = count > 0 ? count : 32767;
  if (edit_) edit_->setMaxLength(maxLength_);
  else pendingText_.truncate(maxLength_);
}

void Edit::SetRange(int minimum, int maximum) {
  minimum_ = std::min(minimum, maximum);
  maximum_ = std::max(minimum, maximum);
}

int Edit::ClampedValue() const {
  bool ok = false;
  const qlonglong value = Text().trimmed().toLongLong(&ok);
  return int(std::clamp<qlonglong>(ok ? value : 0, minimum_, maximum_));
}

int Edit::CommitClampedValue() {
  const int value = ClampedValue();
  SetText(QString::number(value));
  return value;
}

void Edit::SetCaret(int position) { LineEdit()->setCursorPosition(position); }

void Edit::SelectAll() { LineEdit()->selectAll(); }

void Edit::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  if (edit_) edit_->setReadOnly(readOnly);
}

void Edit::showEvent(QShowEvent* event) {
  Control::showEvent(event);
  LineEdit();
}

void Edit::resizeEvent(QResizeEvent* event) {
  Control::resizeEvent(event);
  if (edit_) edit_->setGeometry(rect().marginsRemoved(Scaled(TextPadding())));
}

bool Edit::eventFilter(QObject* watched, QEvent* event) {
  if (IsLineEdit(watched) && event->type() == QEvent::FocusIn) Notify(QStringLiteral("setfocus"));
  if (IsLineEdit(watched) && event->type() == QEvent::FocusOut) {
    QPointer<Edit> self(this);
    Notify(QStringLiteral("killfocus"));
    if (!self) return false;
  }
  return Control::eventFilter(watched, event);
}

void Edit::FontChanged() {
  if (!edit_) return;
  edit_->setFont(ControlFont());
  edit_->setGeometry(rect().marginsRemoved(Scaled(TextPadding())));
  ApplyColours();
}

void Edit::TextChanged() { update(); }

void Edit::ApplyColours() {
  if (!edit_) return;
  QPalette palette = edit_->palette();
  palette.setColor(QPalette::Base, Qt::transparent);
  palette.setColor(QPalette::Text, QColor::fromRgba(TextColour()));
  edit_->setPalette(palette);
  edit_->setAutoFillBackground(false);
}

}  // namespace zintor::ui
