#include "shell/ui/layout_loader.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <algorithm>

#include "shell/ui/container.h"
#include "shell/ui/ui_context.h"

namespace zintor::ui {
namespace {

constexpr int kMaxNesting = 32;

// Attribute problems of one element, reported at its file and line.
class ElementReporter : public AttributeReporter {
 public:
  ElementReporter(UiContext& context, Diagnostics& diagnostics, QString file, qint64 line)
      : context_(context), diagnostics_(diagnostics), file_(std::move(file)), line_(line) {}
  void Error(const QString& message) override { Add(Diagnostic::Severity::Error, message); }
  void Warning(const QString& message) override { Add(Diagnostic::Severity::Warning, message); }
  bool ImageExists(const QString& file) override { return context_.ImageReadable(file); }

 private:
  void Add(Diagnostic::Severity severity, const QString& message) {
    diagnostics_.push_back({severity, file_, line_, message});
  }
  UiContext& context_;
  Diagnostics& diagnostics_;
  QString file_;
  qint64 line_;
};

class LayoutReader {
 public:
  LayoutReader(UiContext& context, Diagnostics& diagnostics) : context_(context), diagnostics_(diagnostics) {}

  // Reads the file `path`; `window` receives a <Window>'s attributes (the top
  // file only). `from`/`fromLine` name the element that asked for it; its
  // control is made inside `parent`.
  std::unique_ptr<Control> ReadFile(const QString& path, std::optional<WindowSpec>* window, const QString& from,
                                    qint64 fromLine, QWidget* parent = nullptr) {
    const QString shown = context_.ShownPath(path);
    const QString canonical = QFileInfo(path).canonicalFilePath();
    QFile file(path);
    if (canonical.isEmpty() || !file.open(QIODevice::ReadOnly)) {
      if (from.isEmpty()) Report(Diagnostic::Severity::Error, shown, 0, QStringLiteral("cannot read the layout"));
      else Report(Diagnostic::Severity::Error, from, fromLine, QStringLiteral("cannot read the nested layout \"%1\"").arg(shown));
      return nullptr;
    }
    if (std::find(stack_.begin(), stack_.end(), canonical) != stack_.end()) {
      QStringList chain;
      for (const QString& entry : stack_) chain << context_.ShownPath(entry);
      chain << shown;
      Report(Diagnostic::Severity::Error, from, fromLine,
             QStringLiteral("nested layout includes itself (%1); left out").arg(chain.join(QStringLiteral(" -> "))));
      return nullptr;
    }
    if (stack_.size() >= kMaxNesting) {
      Report(Diagnostic::Severity::Error, from, fromLine, QStringLiteral("nested layouts deeper than %1; left out").arg(kMaxNesting));
      return nullptr;
    }
    stack_.push_back(canonical);
    QXmlStreamReader xml(&file);
    std::unique_ptr<Control> root;
    if (xml.readNextStartElement()) {
      if (xml.name().compare(QLatin1String("Window"), Qt::CaseInsensitive) == 0) {
        root = ReadWindow(xml, shown, window);
      } else {
        root = ReadElement(xml, shown, parent);
      }
    }
    if (xml.hasError()) {
      Report(Diagnostic::Severity::Error, shown, xml.lineNumber(), QStringLiteral("not well-formed XML: %1").arg(xml.errorString()));
    } else if (!root && !HasProblemsIn(shown)) {
      Report(Diagnostic::Severity::Error, shown, xml.lineNumber(), QStringLiteral("the layout holds no control"));
    }
    stack_.pop_back();
    return root;
  }

 private:
  void Report(Diagnostic::Severity severity, const QString& file, qint64 line, const QString& message) {
    diagnostics_.push_back({severity, file, line, message});
  }

  bool HasProblemsIn(const QString& file) const {
    return std::any_of(diagnostics_.begin(), diagnostics_.end(), [&](const Diagnostic& d) { return d.file == file; });
  }

  std::unique_ptr<Control> ReadWindow(QXmlStreamReader& xml, const QString& shown, std::optional<WindowSpec>* window) {
    WindowSpec spec;
    ElementReporter reporter(context_, diagnostics_, shown, xml.lineNumber());
    for (const QXmlStreamAttribute& attribute : xml.attributes()) {
      const Attribute a(attribute.name().toString(), attribute.value().toString(), reporter);
      if (a.Is("size")) a.TakeSize(spec.size);
      else if (a.Is("caption")) a.TakeInt(spec.captionHeight);
      else if (a.Is("title")) a.TakeText(spec.title);
      else if (a.Is("frameless")) a.TakeBool(spec.frameless);
      else reporter.Warning(QStringLiteral("<Window> has no attribute \"%1\"").arg(a.Name()));
    }
    if (window) *window = spec;
    std::unique_ptr<Control> root;
    while (xml.readNextStartElement()) {
      if (xml.name().compare(QLatin1String("Font"), Qt::CaseInsensitive) == 0) {
        ReadFont(xml, shown);
        xml.skipCurrentElement();
        continue;
      }
      const qint64 line = xml.lineNumber();
      auto control = ReadElement(xml, shown);
      if (control && root) {
        Report(Diagnostic::Severity::Error, shown, line, QStringLiteral("a window holds one root control; this one is left out"));
      } else if (control) {
        root = std::move(control);
      }
    }
    return root;
  }

  void ReadFont(QXmlStreamReader& xml, const QString& shown) {
    ElementReporter reporter(context_, diagnostics_, shown, xml.lineNumber());
    int id = UiContext::kDefaultFont;
    bool hasId = false;
    FontSpec spec;
    for (const QXmlStreamAttribute& attribute : xml.attributes()) {
      const Attribute a(attribute.name().toString(), attribute.value().toString(), reporter);
      if (a.Is("id")) { a.TakeInt(id); hasId = true; }
      else if (a.Is("name")) a.TakeText(spec.family);
      else if (a.Is("size")) a.TakeInt(spec.size);
      else if (a.Is("bold")) a.TakeBool(spec.bold);
      else if (a.Is("underline")) a.TakeBool(spec.underline);
      else if (a.Is("italic")) a.TakeBool(spec.italic);
      else if (a.Is("default")) { bool isDefault = false; a.TakeBool(isDefault); if (isDefault) { id = UiContext::kDefaultFont; hasId = true; } }
      else reporter.Warning(QStringLiteral("<Font> has no attribute \"%1\"").arg(a.Name()));
    }
    if (!hasId) {
      reporter.Error(QStringLiteral("<Font> needs an \"id\" (or default=\"true\")"));
      return;
    }
    // Fonts the program registered win over the layout's.
    if (!context_.HasFont(id)) context_.SetFont(id, spec);
  }

  // Reads the element at the reader's position and everything inside it;
  // its control is made inside `parent`.
  std::unique_ptr<Control> ReadElement(QXmlStreamReader& xml, const QString& shown, QWidget* parent = nullptr) {
    const QString element = xml.name().toString();
    const qint64 line = xml.lineNumber();
    const QXmlStreamAttributes attributes = xml.attributes();
    const ControlFactory::Entry* entry = context_.Factory().Find(element);
    std::unique_ptr<Control> control;
    if (!entry) {
      Report(Diagnostic::Severity::Error, shown, line, QStringLiteral("unknown element <%1>; left out").arg(element));
    } else if (entry->create) {
      control.reset(entry->create(parent));
      if (control) control->BindContext(&context_);
    } else {
      control = ReadFile(context_.ResolvePath(entry->layoutFile), nullptr, shown, line, parent);
    }
    if (!control) {
      xml.skipCurrentElement();
      return nullptr;
    }

    ElementReporter reporter(context_, diagnostics_, shown, line);
    for (const QXmlStreamAttribute& attribute : attributes) {
      const Attribute a(attribute.name().toString(), attribute.value().toString(), reporter);
      if (!control->ApplyAttribute(a))
        reporter.Warning(QStringLiteral("<%1> has no attribute \"%2\"; ignored").arg(element, a.Name()));
    }

    auto* container = dynamic_cast<Container*>(control.get());
    std::vector<std::unique_ptr<Control>> children;
    while (xml.readNextStartElement()) {
      const QString childElement = xml.name().toString();
      const qint64 childLine = xml.lineNumber();
      if (container) {
        if (auto child = ReadElement(xml, shown, container)) children.push_back(std::move(child));
        continue;
      }
      ItemAttributes items;
      for (const QXmlStreamAttribute& attribute : xml.attributes())
        items.emplace_back(attribute.name().toString(), attribute.value().toString());
      ElementReporter itemReporter(context_, diagnostics_, shown, childLine);
      if (!control->AddItemElement(childElement, items, itemReporter)) {
        Report(Diagnostic::Severity::Error, shown, childLine,
               QStringLiteral("<%1> cannot hold <%2>; left out").arg(element, childElement));
      }
      xml.skipCurrentElement();
    }
    if (container && !children.empty()) container->AddAll(std::move(children));
    return control;
  }

  UiContext& context_;
  Diagnostics& diagnostics_;
  std::vector<QString> stack_;  // canonical paths of the files being read
};

}  // namespace

LoadedLayout LoadLayout(UiContext& context, const QString& layout) {
  LoadedLayout result;
  const QString path = context.ResolveLayout(layout);
  result.file = context.ShownPath(path);
  LayoutReader reader(context, result.diagnostics);
  result.root = reader.ReadFile(path, &result.window, QString(), 0);
  return result;
}

}  // namespace zintor::ui
