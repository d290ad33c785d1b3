#pragma once
// CDPIEditUI: the edit box of a DPI stage. It stays disabled until the user
// clicks it; while disabled it raises "click" itself, so that the page can
// open it for typing.

#include "shell/ui/edit.h"

namespace zintor::ui {

class CDPIEditUI : public Edit {
 public:
  explicit CDPIEditUI(QWidget* parent = nullptr);
  QString ClassName() const override { return QStringLiteral("CDPIEditUI"); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  bool ForwardClick(QEvent* event);
};

}  // namespace zintor::ui
