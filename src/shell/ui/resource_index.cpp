#include "shell/ui/resource_index.h"

#include <QFile>
#include <QXmlStreamReader>

namespace zintor::ui {

bool ResourceIndex::Load(const QString& path, const QString& shownName, Diagnostics& diagnostics) {
  Clear();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    diagnostics.push_back({Diagnostic::Severity::Error, shownName, 0, QStringLiteral("cannot read the resource index")});
    return false;
  }
  QXmlStreamReader xml(&file);
  auto report = [&](Diagnostic::Severity severity, const QString& message) {
    diagnostics.push_back({severity, shownName, xml.lineNumber(), message});
  };
  if (!xml.readNextStartElement() || xml.name() != QLatin1String("Resources")) {
    report(Diagnostic::Severity::Error, QStringLiteral("expected <Resources>"));
    return false;
  }
  while (xml.readNextStartElement()) {
    if (xml.name() == QLatin1String("Element")) {
      const QString name = xml.attributes().value(QLatin1String("name")).toString();
      const QString target = xml.attributes().value(QLatin1String("file")).toString();
      if (name.isEmpty() || target.isEmpty()) {
        report(Diagnostic::Severity::Error, QStringLiteral("<Element> needs both \"name\" and \"file\""));
      } else {
        elements_.emplace_back(name, target);
      }
    } else if (xml.name() != QLatin1String("Resource")) {
      report(Diagnostic::Severity::Error, QStringLiteral("unknown element <%1> in the resource index").arg(xml.name()));
    } else {
      const QString id = xml.attributes().value(QLatin1String("id")).toString();
      const QString target = xml.attributes().value(QLatin1String("file")).toString();
      if (id.isEmpty() || target.isEmpty()) {
        report(Diagnostic::Severity::Error, QStringLiteral("<Resource> needs both \"id\" and \"file\""));
      } else {
        files_.insert(id, target);
      }
    }
    xml.skipCurrentElement();
  }
  if (xml.hasError()) {
    report(Diagnostic::Severity::Error, xml.errorString());
    Clear();
    return false;
  }
  return true;
}

std::optional<QString> ResourceIndex::Find(const QString& id) const {
  const auto it = files_.constFind(id);
  if (it == files_.constEnd()) return std::nullopt;
  return *it;
}

}  // namespace zintor::ui
