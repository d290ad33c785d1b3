#pragma once
// Edit: one line of editable text (a QLineEdit inside the control, drawn over
// its background). Attributes: numberonly, maxchar, minvalue/maxvalue (the
// value range), readonly, password. Typing raises "textchanged"; losing the
// keyboard focus raises "killfocus" (taking it, "setfocus").
// The QLineEdit is made when the edit is first shown or asked for it: a page
// holds many edits on tabs that may never be opened.

#include "shell/ui/control.h"

class QLineEdit;

namespace zintor::ui {

class Edit : public Control {
 public:
  explicit Edit(QWidget* parent = nullptr);
  QString ClassName() const override { return QStringLiteral("Edit"); }
  bool ApplyAttribute(const Attribute& a) override;

  QString Text() const override;
  void SetText(const QString& text) override;  // raises nothing

  void SetNumberOnly(bool numberOnly);
  void SetMaxChar(int count);
  void SetRange(int minimum, int maximum);
  int Minimum() const { return minimum_; }
  int Maximum() const { return maximum_; }
  // The number in the edit limited to the range; an empty or unreadable
  // text counts as 0 before limiting.
  int ClampedValue() const;
  // Writes ClampedValue() back into the edit and returns it.
  int CommitClampedValue();
  void SetCaret(int position);
  void SelectAll();
  void SetReadOnly(bool readOnly);
  // Makes the line edit when it is not made yet.
  QLineEdit* LineEdit();

 protected:
  bool IsLineEdit(const QObject* object) const;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void FontChanged() override;
  void TextChanged() override;

 private:
  void ApplyColours();
  void ApplyNumberOnly();

  QLineEdit* edit_ = nullptr;
  // What the line edit takes when it is made.
  QString pendingText_;
  int maxLength_ = 32767;  // QLineEdit's own limit
  bool readOnly_ = false;
  bool password_ = false;
  bool numberOnly_ = false;
  int minimum_ = INT_MIN;
  int maximum_ = INT_MAX;
};

}  // namespace zintor::ui
