#include "shell/ui/file_dialog.h"

#include <QFileDialog>

namespace zintor::ui {
namespace {

QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

std::optional<std::string> AskFilePath(QWidget* owner, FileDialogMode mode, std::string_view filter,
                                       std::string_view defaultSuffix) {
  QFileDialog dialog(owner);
  const bool open = mode == FileDialogMode::Open;
  dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setNameFilter(FromView(filter));
  dialog.setDefaultSuffix(FromView(defaultSuffix));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

}  // namespace zintor::ui
