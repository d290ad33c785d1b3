#pragma once
// Answers the next message window the way a user would: waits (bounded)
// for it to show, looks at it, then closes it by the given action.

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "shell/dialogs/msg_wnd.h"

namespace zintor::dialogs::test {

inline CMsgWnd* ShownMessageWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = dynamic_cast<CMsgWnd*>(widget); window && window->isVisible()) return window;
  }
  return nullptr;
}

inline void ClickControl(ui::Window& window, const char* name) {
  ui::Control* control = window.FindControl(QString::fromLatin1(name));
  if (control == nullptr || !control->isVisible()) {
    ADD_FAILURE() << name << " is not shown";
    window.Close(-1);
    return;
  }
  QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(control->width() / 2, control->height() / 2));
}

// Runs `answer` on the message window once it shows; fails the test when
// none shows within five seconds.
inline void AnswerNextMessage(std::function<void(CMsgWnd&)> answer) {
  auto* poll = new QTimer;
  auto* clock = new QElapsedTimer;
  clock->start();
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, clock, answer = std::move(answer)] {
    CMsgWnd* window = ShownMessageWindow();
    if (window == nullptr && clock->elapsed() < 5000) return;
    poll->stop();
    poll->deleteLater();
    delete clock;
    if (window == nullptr) {
      ADD_FAILURE() << "no message window showed";
      return;
    }
    answer(*window);
  });
  poll->start();
}

inline void ClickNextMessage(const char* button) {
  AnswerNextMessage([button](CMsgWnd& window) { ClickControl(window, button); });
}

}  // namespace zintor::dialogs::test
