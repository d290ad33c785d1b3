#include "shell/ui/text_check.h"

#include <QRegularExpression>
#include <QTextLayout>

#include "shell/ui/combo.h"
#include "shell/ui/control.h"
#include "shell/ui/ui_context.h"

namespace zintor::ui {
namespace {

// A glyph index of 0 is the font's "missing" box, after Qt's font fallback.
bool HasMissingGlyph(const QString& text, const QFont& font) {
  QString drawn = text;
  drawn.remove(QRegularExpression(QStringLiteral("\\s")));
  if (drawn.isEmpty()) return false;
  QTextLayout layout(drawn, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  for (const QGlyphRun& run : layout.glyphRuns()) {
    for (quint32 glyph : run.glyphIndexes()) {
      if (glyph == 0) return true;
    }
  }
  return false;
}

class Checker {
 public:
  explicit Checker(const UiContext& context) : context_(context) {}

  // Hidden controls too: a tab page or a part shown later shows these texts then.
  void Walk(const Control& control) {
    const QString name = control.Name().isEmpty() ? control.ClassName() : control.Name();
    const QFont font = context_.Font(control.FontId(), control.Scale());
    if (control.IsResourceText() && !control.Text().isEmpty() && !context_.HasText(control.Text())) {
      Add(TextProblem::Kind::RawKey, name, control.Text());
    }
    Look(name, control.ShownText(), font);
    Look(name, control.toolTip(), font);
    if (const auto* combo = dynamic_cast<const Combo*>(&control)) {
      for (int i = 0; i < combo->Count(); ++i) {
        const Combo::Item* item = combo->ItemAt(i);
        if (item->resourceText && !context_.HasText(item->text)) Add(TextProblem::Kind::RawKey, name, item->text);
        Look(name, item->resourceText ? context_.Text(item->text) : item->text, font);
      }
    }
    for (const QObject* child : control.children()) {
      if (const auto* inner = dynamic_cast<const Control*>(child)) Walk(*inner);
    }
  }

  std::vector<TextProblem> Take() { return std::move(problems_); }

 private:
  void Look(const QString& name, const QString& text, const QFont& font) {
    if (text.isEmpty()) return;
    // A text made in code from keys is checked line by line and piece by piece.
    for (const QString& line : text.split(QLatin1Char('\n'))) {
      for (const QString& piece : line.split(QLatin1Char('+'))) {
        if (LooksLikeTextKey(piece.trimmed())) Add(TextProblem::Kind::RawKey, name, piece.trimmed());
      }
    }
    if (HasMissingGlyph(text, font)) Add(TextProblem::Kind::MissingGlyph, name, text);
  }

  void Add(TextProblem::Kind kind, const QString& name, const QString& text) {
    for (const TextProblem& p : problems_) {
      if (p.kind == kind && p.control == name && p.text == text) return;
    }
    problems_.push_back({kind, name, text});
  }

  const UiContext& context_;
  std::vector<TextProblem> problems_;
};

}  // namespace

QString TextProblem::ToString() const {
  return QStringLiteral("%1: %2 \"%3\"")
      .arg(control, kind == Kind::RawKey ? QStringLiteral("shows a text key without a text")
                                         : QStringLiteral("has characters no font can draw"),
           text);
}

bool LooksLikeTextKey(const QString& text) {
  static const QRegularExpression kKey(QStringLiteral("^[A-Za-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+$"));
  return kKey.match(text).hasMatch();
}

std::vector<TextProblem> CheckShownTexts(const Control& root, const UiContext& context) {
  Checker checker(context);
  checker.Walk(root);
  return checker.Take();
}

}  // namespace zintor::ui
