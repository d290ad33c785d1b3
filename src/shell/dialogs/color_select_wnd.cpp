#include "shell/dialogs/color_select_wnd.h"

#include <QEvent>
#include <array>
#include <optional>

#include "lighting/light_info_rules.h"
#include "platform/trace.h"
#include "settings/colour_option_document.h"
#include "shell/ui/button.h"
#include "shell/ui/colour_palette.h"
#include "shell/ui/edit.h"
#include "shell/ui/indexed_name.h"
#include "shell/ui/ui_context.h"

namespace zintor::dialogs {
namespace {

constexpr const char* kPresetPrefix = "color_option_";
constexpr const char* kSlotPrefix = "collect_color_option_";
constexpr const char* kPalette = "Pallet";
constexpr const char* kPreview = "color_show_btn";
constexpr const char* kSevenColour = "7color";
constexpr const char* kSevenColourLayout = "7color_layout";
constexpr std::array<const char*, 3> kComponentEdits = {"color_edit_r", "color_edit_g", "color_edit_b"};
constexpr QRgb kEmptySlot = 0xFFFFFFFF;
// A collected slot holds a colour when its user data is this.
const QString kSlotFilled = QStringLiteral("1");

bool Is(const QString& name, const char* wanted) { return ui::SameName(name.toStdString(), wanted); }

QString Name(const char* prefix, int i) { return QString::fromLatin1(prefix) + QString::number(i); }

}  // namespace

CColorSelectWnd::CColorSelectWnd(ui::UiContext& context, QWidget* owner, std::string documentPath,
                                 std::string defaultDocumentPath)
    : ui::Window(context, owner),
      documentPath_(documentPath.empty() ? settings::ColourOptionDocumentPath() : std::move(documentPath)),
      defaultDocumentPath_(defaultDocumentPath.empty() ? settings::DefaultColourOptionDocumentPath()
                                                       : std::move(defaultDocumentPath)) {
  setWindowFlag(Qt::Tool, true);
  setWindowTitle(QString::fromLatin1(kPaletteTitle));
  SetNotifyHandler([this](const ui::Notification& n) { return OnNotify(n); });
}

bool CColorSelectWnd::Create() {
  Build(QString::fromLatin1(kPaletteLayout), QString::fromLatin1(kPaletteClassName));
  for (const ui::Diagnostic& d : BuildDiagnostics()) trace::Printf("palette window: %s", qPrintable(d.ToString()));
  if (Root() == nullptr) return false;
  ShowMaximiseButtons();
  return true;
}

void CColorSelectWnd::SetScale(int dpi) {
  if (dpi == Scale()) return;
  if (!ui::UiContext::IsKnownScale(dpi)) {
    trace::Line(kPaletteScaleError);
    dpi = ui::UiContext::kBaseScale;
  }
  ui::Window::SetScale(dpi);
}

void CColorSelectWnd::SetColour(QRgb colour) {
  if (ui::Control* preview = FindControl(QString::fromLatin1(kPreview))) {
    preview->SetBkImage(QString());
    preview->SetBkColour(colour);
  }
  SelectInPalette(colour);
  currentColour_ = colour;
  ShowComponents(colour);
}

void CColorSelectWnd::EnableSevenColour(bool enable) {
  if (auto* option = Find<ui::Option>(QString::fromLatin1(kSevenColour))) {
    option->SetEnabled(enable);
    if (!enable) option->SetSelected(false, false);
  }
  if (ui::Control* layout = FindControl(QString::fromLatin1(kSevenColourLayout))) layout->SetVisible(enable);
}

void CColorSelectWnd::SetSevenColour(bool on) {
  sevenColour_ = on;
  if (auto* option = Find<ui::Option>(QString::fromLatin1(kSevenColour))) option->SetSelected(on, false);
  if (ui::Control* preview = FindControl(QString::fromLatin1(kPreview))) {
    preview->SetBkImage(on ? QString::fromLatin1(kSevenColourImage) : QString());
  }
}

void CColorSelectWnd::ShowComponents(QRgb colour) {
  const std::array<int, 3> components = {qRed(colour), qGreen(colour), qBlue(colour)};
  for (size_t i = 0; i < kComponentEdits.size(); ++i) {
    if (ui::Control* edit = FindControl(QString::fromLatin1(kComponentEdits[i]))) {
      edit->SetText(QString::number(components[i]));
    }
  }
}

void CColorSelectWnd::SelectInPalette(QRgb colour) {
  if (auto* palette = Find<ui::ColourPalette>(QString::fromLatin1(kPalette))) palette->SetSelectedColour(colour);
}

ui::Option* CColorSelectWnd::Preset(int i) const { return Find<ui::Option>(Name(kPresetPrefix, i)); }
ui::Option* CColorSelectWnd::Slot(int i) const { return Find<ui::Option>(Name(kSlotPrefix, i)); }

void CColorSelectWnd::Initialise() {
  if (initialised_) return;
  initialised_ = true;
  const Json::Value document = settings::EnsureColourOptionDocument(documentPath_, defaultDocumentPath_);
  SetColour(currentColour_);
  SetSevenColour(sevenColour_);
  if (document.isNull()) return;
  const settings::ColourOptions options = settings::ReadColourOptions(document);
  // The presets keep the layout's colours; only the index is restored.
  if (options.presetIndex) presetIndex_ = *options.presetIndex;
  for (int i = 0; i < settings::kColourSwatchCount; ++i) {
    const auto& stored = options.collected[size_t(i)];
    ui::Option* slot = Slot(i);
    if (!stored || slot == nullptr) continue;
    slot->SetBkColour(kEmptySlot);
    slot->SetSelectedBkColour(kEmptySlot);
    slot->SetUserData(QString::fromStdString(stored->userData));
    if (slot->UserData() == kSlotFilled) {
      slot->SetBkColour(stored->colour);
      slot->SetSelectedBkColour(stored->colour);
      slot->SetBorderSize(0);
    }
  }
  // Each opening starts with no slot chosen.
  if (options.collectedIndex) collectedIndex_ = -1;
}

void CColorSelectWnd::FollowCurrentColour() {
  ui::Option* slot = collectedIndex_ >= 0 ? Slot(collectedIndex_) : nullptr;
  if (slot != nullptr && slot->IsSelected()) {
    slot->SetBkColour(currentColour_);
    slot->SetSelectedBkColour(currentColour_);
    slot->SetUserData(kSlotFilled);
    slot->SetBorderSize(0);
    SaveCollected();
  }
  if (ui::Control* preview = FindControl(QString::fromLatin1(kPreview))) preview->SetBkColour(currentColour_);
  SetSevenColour(false);
}

void CColorSelectWnd::CommitEdits() {
  std::array<uint8_t, 3> components = {0, 0, 0};
  for (size_t i = 0; i < kComponentEdits.size(); ++i) {
    ui::Control* edit = FindControl(QString::fromLatin1(kComponentEdits[i]));
    if (edit == nullptr) continue;
    const lighting::ColourEditValue value = lighting::ReadColourEdit(edit->Text().toStdString());
    edit->SetText(QString::fromStdString(value.shown));
    components[i] = value.value;
  }
  currentColour_ = qRgb(components[0], components[1], components[2]);
  SelectInPalette(currentColour_);
  FollowCurrentColour();
}

void CColorSelectWnd::SavePresets() {
  std::array<std::optional<uint32_t>, settings::kColourSwatchCount> presets;
  for (int i = 0; i < settings::kColourSwatchCount; ++i) {
    if (ui::Option* preset = Preset(i)) presets[size_t(i)] = preset->BkColour();
  }
  settings::SaveColourPresets(documentPath_, presets, presetIndex_);
}

void CColorSelectWnd::SaveCollected() {
  std::array<std::optional<settings::CollectedSlot>, settings::kColourSwatchCount> collected;
  for (int i = 0; i < settings::kColourSwatchCount; ++i) {
    if (ui::Option* slot = Slot(i)) {
      collected[size_t(i)] = settings::CollectedSlot{slot->BkColour(), slot->UserData().toStdString()};
    }
  }
  settings::SaveCollectedColours(documentPath_, collected, collectedIndex_);
}

void CColorSelectWnd::ShowMaximiseButtons() {
  const bool maximised = isMaximized();
  if (ui::Control* max = FindControl(QStringLiteral("maxbtn"))) max->SetVisible(!maximised);
  if (ui::Control* restore = FindControl(QStringLiteral("restorebtn"))) restore->SetVisible(maximised);
}

void CColorSelectWnd::changeEvent(QEvent* event) {
  ui::Window::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) ShowMaximiseButtons();
}

bool CColorSelectWnd::OnNotify(const ui::Notification& n) {
  if (n.type == QLatin1String("windowinit")) {
    Initialise();
    return true;
  }
  if (n.sender == nullptr) return false;
  const QString name = n.sender->Name();
  const std::string plainName = name.toStdString();

  if (n.type == QLatin1String("selectchanged")) {
    if (const auto i = ui::MatchIndexed(plainName, kPresetPrefix); i && Preset(*i)) {
      presetIndex_ = *i;
      SavePresets();
      currentColour_ = Preset(*i)->BkColour();
      SelectInPalette(currentColour_);
      FollowCurrentColour();
      ShowComponents(currentColour_);
      return true;
    }
    if (const auto i = ui::MatchIndexed(plainName, kSlotPrefix); i && Slot(*i)) {
      collectedIndex_ = *i;
      ui::Option* slot = Slot(*i);
      if (slot->UserData() != kSlotFilled) return true;  // the next colour chosen goes here
      SaveCollected();
      if (ui::Control* preview = FindControl(QString::fromLatin1(kPreview))) preview->SetBkColour(slot->BkColour());
      SetSevenColour(false);
      SelectInPalette(slot->BkColour());
      ShowComponents(slot->BkColour());
      return true;
    }
    if (Is(name, kSevenColour)) {
      auto* option = dynamic_cast<ui::Option*>(n.sender);
      SetSevenColour(option != nullptr && option->IsSelected());
      return true;
    }
    return false;
  }
  if (n.type == QLatin1String("colorchanged") && Is(name, kPalette)) {
    if (auto* palette = dynamic_cast<ui::ColourPalette*>(n.sender)) currentColour_ = palette->SelectedColour();
    FollowCurrentColour();
    ShowComponents(currentColour_);
    return true;
  }
  if (n.type == QLatin1String("killfocus")) {
    for (const char* edit : kComponentEdits) {
      if (!Is(name, edit)) continue;
      CommitEdits();
      return true;
    }
    return false;
  }
  if (n.type != QLatin1String("click")) return false;
  if (Is(name, "okbtn")) {
    if (FindControl(QString::fromLatin1(kPalette)) == nullptr) {
      Close(2);
      return true;
    }
    const ui::Control* preview = FindControl(QString::fromLatin1(kPreview));
    currentColour_ = preview != nullptr ? preview->BkColour() : 0;
    Close(1);
  } else if (Is(name, "closebtn") || Is(name, "laterbtn")) {
    Close(0);
  } else if (Is(name, "minbtn")) {
    showMinimized();
  } else if (Is(name, "maxbtn")) {
    showMaximized();
  } else if (Is(name, "restorebtn")) {
    showNormal();
  } else {
    return false;
  }
  return true;
}

}  // namespace zintor::dialogs
