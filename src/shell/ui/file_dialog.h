#pragma once
// The system's file dialog, asked for one file.

#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace zintor::ui {

enum class FileDialogMode {
  Open,  // an existing file
  Save,  // any name; `defaultSuffix` is added to a name without one
};

// Runs the dialog over `owner` with the name filter `filter` (as "Profiles
// (*.json)"); nothing when the user cancels.
std::optional<std::string> AskFilePath(QWidget* owner, FileDialogMode mode, std::string_view filter,
                                       std::string_view defaultSuffix);

}  // namespace zintor::ui
