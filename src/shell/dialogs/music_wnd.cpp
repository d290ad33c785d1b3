#include "shell/dialogs/music_wnd.h"

#include <array>

#include "platform/trace.h"
#include "shell/dialogs/color_select_wnd.h"
#include "shell/ui/button.h"
#include "shell/ui/indexed_name.h"
#include "shell/ui/progress.h"
#include "shell/ui/ui_context.h"

namespace zintor::dialogs {
namespace {

constexpr const char* kTabPrefix = "audio_select_tab";
constexpr const char* kNamePrefix = "audio_edit_name";
constexpr std::array<const char*, 3> kSliders = {"audio_r_slider", "audio_g_slider", "audio_b_slider"};
// What an emptied name becomes.
constexpr std::array<const char*, settings::kAudioStyleCount> kDefaultNames = {"第一组", "第二组", "第三组", "第四组"};

QString Numbered(const char* prefix, int k) { return QString::fromLatin1(prefix) + QString::number(k); }

// "audio_select_tab3" is tab 3: the names carry no underscore before the number.
std::optional<int> NumberAfter(const QString& name, const char* prefix) {
  const QString wanted = QString::fromLatin1(prefix);
  if (!name.startsWith(wanted, Qt::CaseInsensitive)) return std::nullopt;
  bool ok = false;
  const int k = name.mid(wanted.size()).toInt(&ok);
  return ok && k >= 1 && k <= settings::kAudioStyleCount ? std::optional<int>(k) : std::nullopt;
}

}  // namespace

MusicWnd::MusicWnd(ui::UiContext& context, QWidget* owner) : ui::Window(context, owner) {
  setWindowFlag(Qt::Tool, true);
  setWindowTitle(QStringLiteral("  "));
  SetNotifyHandler([this](const ui::Notification& n) { return OnNotify(n); });
}

bool MusicWnd::Create() {
  Build(QString::fromLatin1(kMusicLayout), QString::fromLatin1(kMusicClassName));
  for (const ui::Diagnostic& d : BuildDiagnostics()) trace::Printf("audio styles window: %s", qPrintable(d.ToString()));
  return Root() != nullptr;
}

void MusicWnd::SetScale(int dpi) {
  if (dpi == Scale()) return;
  if (!ui::UiContext::IsKnownScale(dpi)) {
    trace::Line(kPaletteScaleError);
    dpi = ui::UiContext::kBaseScale;
  }
  ui::Window::SetScale(dpi);
}

void MusicWnd::Initialise() {
  if (initialised_) return;
  initialised_ = true;
  for (const char* name : kSliders) {
    if (auto* slider = Find<ui::Slider>(QString::fromLatin1(name))) slider->SetRange(0, settings::kMaxStyleLevel);
  }
  for (int k = 1; k <= settings::kAudioStyleCount; ++k) {
    if (ui::Control* edit = FindControl(Numbered(kNamePrefix, k))) {
      edit->SetText(QString::fromStdString(styles_.names[size_t(k - 1)]));
    }
  }
  if (styles_.currentStyle < settings::kAudioStyleCount) {
    if (auto* tab = Find<ui::Option>(Numbered(kTabPrefix, styles_.currentStyle + 1))) tab->SetSelected(true, true);
    ShowLevels(styles_.currentStyle);
  }
}

void MusicWnd::ShowLevels(int style) {
  for (size_t c = 0; c < kSliders.size(); ++c) {
    if (auto* slider = Find<ui::Slider>(QString::fromLatin1(kSliders[c]))) {
      slider->SetValue(styles_.colours[size_t(style)][c]);
    }
  }
}

int MusicWnd::SelectedStyle() const {
  for (int k = 1; k <= settings::kAudioStyleCount; ++k) {
    if (auto* tab = Find<ui::Option>(Numbered(kTabPrefix, k)); tab && tab->IsSelected()) return k - 1;
  }
  return 0;
}

bool MusicWnd::OnNotify(const ui::Notification& n) {
  if (n.type == QLatin1String("windowinit")) {
    Initialise();
    return true;
  }
  if (n.sender == nullptr) return false;
  const QString name = n.sender->Name();
  if (n.type == QLatin1String("selectchanged")) {
    const auto k = NumberAfter(name, kTabPrefix);
    auto* tab = dynamic_cast<ui::Option*>(n.sender);
    if (!k || tab == nullptr || !tab->IsSelected()) return false;
    styles_.currentStyle = uint8_t(*k - 1);
    ShowLevels(*k - 1);
    return true;
  }
  if (n.type == QLatin1String("valuechanged")) {
    for (size_t c = 0; c < kSliders.size(); ++c) {
      if (!ui::SameName(name.toStdString(), kSliders[c])) continue;
      auto* slider = dynamic_cast<ui::Slider*>(n.sender);
      if (slider == nullptr) return false;
      styles_.colours[size_t(SelectedStyle())][c] = uint8_t(std::clamp(slider->Value(), 0, settings::kMaxStyleLevel));
      return true;
    }
    return false;
  }
  if (n.type == QLatin1String("killfocus")) {
    const auto k = NumberAfter(name, kNamePrefix);
    if (!k) return false;
    QString text = n.sender->Text();
    if (text.isEmpty()) {
      text = QString::fromUtf8(kDefaultNames[size_t(*k - 1)]);
      n.sender->SetText(text);
    }
    styles_.names[size_t(*k - 1)] = text.toStdString();
    return true;
  }
  if (n.type != QLatin1String("click")) return false;
  if (ui::SameName(name.toStdString(), "okbtn")) {
    Close(1);
  } else if (ui::SameName(name.toStdString(), "closebtn")) {
    Close(0);
  } else {
    return false;
  }
  return true;
}

}  // namespace zintor::dialogs
