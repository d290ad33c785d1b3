#include <QPainter>
#include <algorithm>
#include <vector>

#include "shell/ui/custom_controls.h"

namespace zintor::ui {

CAudioRecordUI::CAudioRecordUI(QWidget* parent) : Label(parent) {
  for (int i = 0; i < 256; ++i) levels_[size_t(i)] = i;
}

bool CAudioRecordUI::ApplyAttribute(const Attribute& a) {
  if (!a.Is("levels")) return Label::ApplyAttribute(a);
  std::vector<int> levels;
  for (const QString& part : a.Value().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    const auto level = ParseInt(part);
    if (!level) {
      a.Malformed("levels 0..8192 separated by commas");
      return true;
    }
    levels.push_back(*level);
  }
  SetLevels(levels);
  return true;
}

void CAudioRecordUI::SetLevels(std::span<const int> levels) {
  const size_t count = std::min(levels.size(), levels_.size());
  for (size_t i = 0; i < count; ++i) levels_[i] = std::clamp(levels[i], 0, kFullLevel);
  update();
}

void CAudioRecordUI::PaintStatusImage(QPainter& painter) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  const int h = height();
  for (int i = 0; i < kLevels && 2 * i < width(); ++i) {
    const int top = h - int(qint64(levels_[size_t(i)]) * h / kFullLevel);
    const int bottom = h - 1;  // the bottom edge less one pixel
    if (top < bottom) painter.fillRect(QRect(2 * i, top, 1, bottom - top), Qt::black);
  }
  painter.restore();
}

}  // namespace zintor::ui
