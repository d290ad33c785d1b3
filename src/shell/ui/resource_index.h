#pragma once
// The resource index "res.xml" of a skin folder: identifiers such as
// "XML_MAIN" and "XML_MSG" mapped to layout files of that folder.
//
//   <Resources>
//     <Resource id="XML_MAIN" file="XML/main.xml"/>
//     <Element name="DeviceProfileUI" file="XML/CustomControlXML/DeviceProfile.xml"/>
//   </Resources>
// An <Element> declares a nested layout: layouts may then use the element
// name, and get a control built from that file.

#include <QHash>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "shell/ui/diagnostic.h"

namespace zintor::ui {

class ResourceIndex {
 public:
  // Replaces the entries with those of `path`; false (and no entries) when the
  // file cannot be read or parsed. Problems go to `diagnostics` under `shownName`.
  bool Load(const QString& path, const QString& shownName, Diagnostics& diagnostics);
  std::optional<QString> Find(const QString& id) const;
  // Nested layouts declared by element name, in file order.
  const std::vector<std::pair<QString, QString>>& Elements() const { return elements_; }
  void Clear() {
    files_.clear();
    elements_.clear();
  }

 private:
  QHash<QString, QString> files_;
  std::vector<std::pair<QString, QString>> elements_;
};

}  // namespace zintor::ui
