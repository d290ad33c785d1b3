#include "shell/ui/diagnostic.h"

#include <algorithm>

namespace zintor::ui {

QString Diagnostic::ToString() const {
  const char* kind = severity == Severity::Error ? "error" : "warning";
  if (line > 0) return QStringLiteral("%1:%2: %3: %4").arg(file).arg(line).arg(kind, message);
  return QStringLiteral("%1: %2: %3").arg(file, kind, message);
}

bool HasErrors(const Diagnostics& diagnostics) {
  return std::any_of(diagnostics.begin(), diagnostics.end(),
                     [](const Diagnostic& d) { return d.severity == Diagnostic::Severity::Error; });
}

}  // namespace zintor::ui
