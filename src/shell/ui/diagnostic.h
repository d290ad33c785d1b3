#pragma once
// A message about a layout, a resource index or a language file, naming the
// file and line it concerns. Loading never stops at the first problem: the
// loader collects these and builds what it can.

#include <QString>
#include <vector>

namespace zintor::ui {

struct Diagnostic {
  enum class Severity { Warning, Error };
  Severity severity = Severity::Error;
  QString file;   // as the user named it (relative to the skin folder when inside it)
  qint64 line = 0;  // 1-based; 0 when the problem is the file as a whole
  QString message;

  // "file:line: error: message"
  QString ToString() const;
};

using Diagnostics = std::vector<Diagnostic>;

bool HasErrors(const Diagnostics& diagnostics);

}  // namespace zintor::ui
