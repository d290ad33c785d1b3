#pragma once
// Tells once when a widget is first painted: the moment its content can be
// seen, which is what the program's --report-startup measures.

#include <QObject>
#include <functional>

class QWidget;

namespace zintor::app {

class FirstPaintWatch : public QObject {
 public:
  // `painted` runs on the first paint of `widget` that `counts` accepts (an
  // empty `counts` accepts every paint); then the watch stops.
  FirstPaintWatch(QWidget* widget, std::function<bool()> counts, std::function<void()> painted);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<bool()> counts_;
  std::function<void()> painted_;
  bool done_ = false;
};

}  // namespace zintor::app
