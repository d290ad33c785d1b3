#include "shell/ui/menu.h"

#include <QAction>
#include <algorithm>
#include <QFile>
#include <QXmlStreamReader>

#include "shell/ui/attribute.h"
#include "shell/ui/ui_context.h"

namespace zintor::ui {

namespace {

QString Css(QRgb colour) {
  return QStringLiteral("rgba(%1,%2,%3,%4)").arg(qRed(colour)).arg(qGreen(colour)).arg(qBlue(colour)).arg(qAlpha(colour));
}

}  // namespace

void StyleMenu(QMenu& menu, const MenuStyle& style, const UiContext& context) {
  const int dpi = context.Scale();
  auto px = [dpi](int units) { return std::max(1, units * dpi / UiContext::kBaseScale); };
  const QFont font = context.Font(style.font, dpi);
  menu.setFont(font);
  for (QMenu* sub : menu.findChildren<QMenu*>()) sub->setFont(font);
  // One sheet for the menu and its submenus, which are its children.
  menu.setStyleSheet(QStringLiteral("QMenu { background: %1; color: %2; border: %3px solid %4; padding: %5px 0px; }"
                                    "QMenu::item { padding: %6px %7px; background: transparent; }"
                                    "QMenu::item:selected { background: %8; color: %9; }"
                                    "QMenu::item:disabled { color: %10; }"
                                    "QMenu::separator { height: %3px; background: %4; margin: %5px %6px; }")
                         .arg(Css(style.background), Css(style.text))
                         .arg(px(1))
                         .arg(Css(style.border))
                         .arg(px(4))
                         .arg(px(6))
                         .arg(px(24))
                         .arg(Css(style.hotBackground), Css(style.hotText), Css(style.disabledText)));
}

QPoint MenuOrigin(const QPoint& point, const QSize& size, int alignment) {
  QPoint origin = point;
  if (alignment & kMenuAlignRight) origin.setX(point.x() - size.width());
  if (alignment & kMenuAlignBottom) origin.setY(point.y() - size.height());
  return origin;
}

namespace {

class MenuReader {
 public:
  MenuReader(UiContext& context, Diagnostics& diagnostics, QString shown)
      : context_(context), diagnostics_(diagnostics), shown_(std::move(shown)) {}

  // The look the root <Menu> gives: colours as the windows of the skin
  // have them, sizes at the interface scale.
  void ApplyStyle(QXmlStreamReader& xml, QMenu& menu) {
    struct Reporter : AttributeReporter {
      Reporter(Diagnostics& d, QString f, qint64 l) : diagnostics(d), file(std::move(f)), line(l) {}
      void Error(const QString& m) override { diagnostics.push_back({Diagnostic::Severity::Error, file, line, m}); }
      void Warning(const QString& m) override { diagnostics.push_back({Diagnostic::Severity::Warning, file, line, m}); }
      bool ImageExists(const QString&) override { return true; }
      Diagnostics& diagnostics;
      QString file;
      qint64 line;
    } reporter(diagnostics_, shown_, xml.lineNumber());
    MenuStyle style;
    for (const QXmlStreamAttribute& attribute : xml.attributes()) {
      const Attribute a(attribute.name().toString(), attribute.value().toString(), reporter);
      if (a.Is("bkcolor")) a.TakeColour(style.background);
      else if (a.Is("textcolor")) a.TakeColour(style.text);
      else if (a.Is("hotbkcolor")) a.TakeColour(style.hotBackground);
      else if (a.Is("hottextcolor")) a.TakeColour(style.hotText);
      else if (a.Is("disabledtextcolor")) a.TakeColour(style.disabledText);
      else if (a.Is("bordercolor")) a.TakeColour(style.border);
      else if (a.Is("font")) a.TakeInt(style.font);
      else reporter.Warning(QStringLiteral("menu has no attribute \"%1\"").arg(a.Name()));
    }
    StyleMenu(menu, style, context_);
  }

  // Fills `menu` with the elements inside the current <Menu>.
  void ReadItems(QXmlStreamReader& xml, QMenu& menu) {
    while (xml.readNextStartElement()) {
      const QString element = xml.name().toString();
      const qint64 line = xml.lineNumber();
      if (element.compare(QLatin1String("Separator"), Qt::CaseInsensitive) == 0) {
        menu.addSeparator();
        xml.skipCurrentElement();
      } else if (element.compare(QLatin1String("MenuItem"), Qt::CaseInsensitive) == 0) {
        QAction* action = menu.addAction(QString());
        ApplyItem(xml, *action, line);
        xml.skipCurrentElement();
      } else if (element.compare(QLatin1String("Menu"), Qt::CaseInsensitive) == 0) {
        QMenu* sub = menu.addMenu(QString());
        ApplyItem(xml, *sub->menuAction(), line);
        ReadItems(xml, *sub);
      } else {
        diagnostics_.push_back({Diagnostic::Severity::Error, shown_, line,
                                QStringLiteral("unknown element <%1> in a menu; left out").arg(element)});
        xml.skipCurrentElement();
      }
    }
  }

 private:
  void ApplyItem(QXmlStreamReader& xml, QAction& action, qint64 line) {
    Diagnostics& d = diagnostics_;
    struct Reporter : AttributeReporter {
      Reporter(Diagnostics& d, QString f, qint64 l) : diagnostics(d), file(std::move(f)), line(l) {}
      void Error(const QString& m) override { diagnostics.push_back({Diagnostic::Severity::Error, file, line, m}); }
      void Warning(const QString& m) override { diagnostics.push_back({Diagnostic::Severity::Warning, file, line, m}); }
      bool ImageExists(const QString&) override { return true; }
      Diagnostics& diagnostics;
      QString file;
      qint64 line;
    } reporter(d, shown_, line);
    QString text;
    bool resourceText = false, enabled = true, visible = true, checkable = false, checked = false;
    for (const QXmlStreamAttribute& attribute : xml.attributes()) {
      const Attribute a(attribute.name().toString(), attribute.value().toString(), reporter);
      if (a.Is("name")) action.setObjectName(a.Value());
      else if (a.Is("text")) a.TakeText(text);
      else if (a.Is("resourcetext")) a.TakeBool(resourceText);
      else if (a.Is("enabled")) a.TakeBool(enabled);
      else if (a.Is("visible")) a.TakeBool(visible);
      else if (a.Is("checkable")) a.TakeBool(checkable);
      else if (a.Is("checked")) a.TakeBool(checked);
      else reporter.Warning(QStringLiteral("menu item has no attribute \"%1\"").arg(a.Name()));
    }
    action.setText(resourceText ? context_.Text(text) : text);
    action.setEnabled(enabled);
    action.setVisible(visible);
    action.setCheckable(checkable || checked);
    action.setChecked(checked);
  }

  UiContext& context_;
  Diagnostics& diagnostics_;
  QString shown_;
};

}  // namespace

std::unique_ptr<QMenu> BuildMenu(UiContext& context, const QString& layout, Diagnostics& diagnostics) {
  const QString path = context.ResolveLayout(layout);
  const QString shown = context.ShownPath(path);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    diagnostics.push_back({Diagnostic::Severity::Error, shown, 0, QStringLiteral("cannot read the menu layout")});
    return nullptr;
  }
  QXmlStreamReader xml(&file);
  if (!xml.readNextStartElement() || xml.name().compare(QLatin1String("Menu"), Qt::CaseInsensitive) != 0) {
    diagnostics.push_back({Diagnostic::Severity::Error, shown, xml.lineNumber(), QStringLiteral("expected <Menu>")});
    return nullptr;
  }
  auto menu = std::make_unique<QMenu>();
  MenuReader reader(context, diagnostics, shown);
  reader.ApplyStyle(xml, *menu);
  reader.ReadItems(xml, *menu);
  // Submenus made while reading take the font too.
  for (QMenu* sub : menu->findChildren<QMenu*>()) sub->setFont(menu->font());
  if (xml.hasError()) {
    diagnostics.push_back({Diagnostic::Severity::Error, shown, xml.lineNumber(),
                           QStringLiteral("not well-formed XML: %1").arg(xml.errorString())});
  }
  return menu;
}

QPointer<QMenu> PopupMenu(UiContext& context, const QString& layout, const QPoint& point, int alignment,
                          std::function<void(const QString& name)> chosen, Diagnostics* diagnostics) {
  Diagnostics local;
  std::unique_ptr<QMenu> built = BuildMenu(context, layout, diagnostics ? *diagnostics : local);
  if (!built) return nullptr;
  QMenu* menu = built.release();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(menu, &QMenu::triggered, menu, [chosen = std::move(chosen)](QAction* action) {
    if (chosen) chosen(action->objectName());
  });
  menu->popup(MenuOrigin(point, menu->sizeHint(), alignment));
  return menu;
}

}  // namespace zintor::ui
