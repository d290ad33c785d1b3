#pragma once
// A skin folder of its own per test, a context with the program's controls,
// and a recorder of the notifications that reach a window.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPaintEvent>
#include <QRegion>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "shell/ui/control.h"
#include "shell/ui/ui_context.h"
#include "shell/ui/window.h"

namespace zintor::ui::test {

struct Event {
  QString type;
  QString sender;
  qintptr wParam = 0;
  bool operator==(const Event& other) const {
    return type == other.type && sender == other.sender && wParam == other.wParam;
  }
};

inline void PrintTo(const Event& e, std::ostream* os) {
  *os << "{" << e.type.toStdString() << ", " << e.sender.toStdString() << ", " << e.wParam << "}";
}

// Records the paints a widget is asked for and the area they cover.
class PaintSpy : public QObject {
 public:
  int paints = 0;
  QRegion painted;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
      painted += static_cast<QPaintEvent*>(event)->region();
    }
    return false;
  }
};

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    RegisterCustomControls(context_.Factory());
    context_.SetSkinFolder(dir_.path());
  }

  void Write(const QString& name, const QByteArray& text) {
    const QString path = dir_.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

  // A shown window built from `xml`, recording what reaches its handler.
  std::unique_ptr<Window> Open(const QByteArray& xml, const QString& file = "test.xml") {
    Write(file, xml);
    auto window = std::make_unique<Window>(context_);
    EXPECT_TRUE(window->Build(file, "TestWnd")) << Messages(window->BuildDiagnostics());
    window->SetNotifyHandler([this](const Notification& n) {
      events_.push_back({n.type, n.sender ? n.sender->Name() : QString(), n.wParam});
      return true;
    });
    window->show();
    return window;
  }

  // The recorded events other than "windowinit".
  std::vector<Event> Events() const {
    std::vector<Event> out;
    for (const Event& e : events_) {
      if (e.type != "windowinit") out.push_back(e);
    }
    return out;
  }

  static std::string Messages(const Diagnostics& diagnostics) {
    std::string out;
    for (const auto& d : diagnostics) out += d.ToString().toStdString() + "\n";
    return out;
  }

  QTemporaryDir dir_;
  UiContext context_;
  std::vector<Event> events_;
};

}  // namespace zintor::ui::test
