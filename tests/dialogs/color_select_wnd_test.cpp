// The colour palette window: colours from the field, the presets, the
// collected slots and the typed components; the slots and the chosen preset
// kept in "color_option_info.config" from one opening to the next.

#include <gtest/gtest.h>

#include <QTest>
#include <string>

#include "message_answer.h"
#include "profiles/json_document.h"
#include "settings/colour_option_document.h"
#include "shell/dialogs/color_select_wnd.h"
#include "shell/ui/button.h"
#include "shell/ui/colour_palette.h"
#include "shell/ui/edit.h"
#include "shell/ui/text_check.h"
#include "shell/ui/ui_context.h"
#include "tests/support/temp_folder.h"

namespace zintor::dialogs::test {
namespace {

using zintor::testing::Exists;
using zintor::testing::TempFolder;

const std::string kDefaultCopy = std::string(ZINTOR_DATA_DIR) + "/DefaultData/color_option_info.config";

class PaletteWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::RegisterCustomControls(context_.Factory());
    context_.SetSkinFolder(QString::fromUtf8(ZINTOR_DATA_DIR) + "/skin");
    ui::Diagnostics diagnostics;
    ASSERT_TRUE(context_.LoadLanguage(":/lang/zintor_en.qm", diagnostics));
  }

  // A palette window as the main window opens it, shown and initialised.
  std::unique_ptr<CColorSelectWnd> Open(QRgb colour, const std::string& defaultCopy = kDefaultCopy) {
    auto window = std::make_unique<CColorSelectWnd>(context_, nullptr, documentPath_, defaultCopy);
    EXPECT_TRUE(window->Create());
    EXPECT_TRUE(window->BuildDiagnostics().empty());
    window->SetScale(96);
    window->SetColour(colour);
    window->EnableSevenColour(false);
    window->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->IsInitialised(); }, 5000));
    return window;
  }

  static QString EditText(CColorSelectWnd& window, const char* name) {
    return window.FindControl(QString::fromLatin1(name))->Text();
  }
  static void Type(CColorSelectWnd& window, const char* name, const QString& text) {
    ui::Control* edit = window.FindControl(QString::fromLatin1(name));
    edit->SetText(text);
    edit->Notify(QStringLiteral("killfocus"));
  }
  static ui::Option* OptionOf(CColorSelectWnd& window, const QString& name) { return window.Find<ui::Option>(name); }
  static QRgb PreviewColour(CColorSelectWnd& window) {
    return window.FindControl(QStringLiteral("color_show_btn"))->BkColour();
  }
  static bool PreviewHasSevenColourImage(CColorSelectWnd& window) {
    return !window.FindControl(QStringLiteral("color_show_btn"))->BkImage().file.isEmpty();
  }
  // Clicks inside the colour field, which picks the colour under the pointer.
  static void DragInField(CColorSelectWnd& window) {
    auto* palette = window.Find<ui::ColourPalette>(QStringLiteral("Pallet"));
    QTest::mouseClick(palette, Qt::LeftButton, {}, QPoint(palette->width() / 3, palette->height() / 4));
  }
  static int ShowModalAndClick(CColorSelectWnd& window, const char* button) {
    QTimer::singleShot(0, &window, [&window, button] { ClickControl(window, button); });
    return window.ShowModal();
  }

  TempFolder folder_;
  std::string documentPath_ = folder_ / "color_option_info.config";
  ui::UiContext context_;
};

TEST_F(PaletteWindowTest, ShowsTheOpenersColourAndHandsBackTheConfirmedOne) {
  auto window = Open(qRgb(0x12, 0x34, 0x56));
  EXPECT_EQ(EditText(*window, "color_edit_r"), "18");
  EXPECT_EQ(EditText(*window, "color_edit_g"), "52");
  EXPECT_EQ(EditText(*window, "color_edit_b"), "86");
  EXPECT_EQ(PreviewColour(*window), qRgb(0x12, 0x34, 0x56));
  EXPECT_FALSE(window->FindControl("7color_layout")->IsVisible());
  EXPECT_TRUE(ui::CheckShownTexts(*window->Root(), context_).empty());
  // The first opening made the user's document from the default copy.
  EXPECT_EQ(profiles::LoadJsonDocument(documentPath_), profiles::LoadJsonDocument(kDefaultCopy));

  Type(*window, "color_edit_g", "300");
  Type(*window, "color_edit_b", "");
  EXPECT_EQ(EditText(*window, "color_edit_g"), "255");
  EXPECT_EQ(EditText(*window, "color_edit_b"), "0");
  EXPECT_EQ(ShowModalAndClick(*window, "okbtn"), 1);
  EXPECT_EQ(window->GetColour(), qRgb(0x12, 0xFF, 0x00));
}

TEST_F(PaletteWindowTest, CancelReturnsZero) {
  for (const char* button : {"laterbtn", "closebtn"}) {
    auto window = Open(qRgb(1, 2, 3));
    EXPECT_EQ(ShowModalAndClick(*window, button), 0) << button;
  }
}

TEST_F(PaletteWindowTest, AnEmptySlotTakesTheNextColourAndKeepsItForTheNextOpening) {
  QRgb dragged = 0;
  {
    auto window = Open(qRgb(200, 200, 200));
    ui::Option* slot = OptionOf(*window, "collect_color_option_3");
    ClickControl(*window, "collect_color_option_3");
    ASSERT_TRUE(slot->IsSelected());
    EXPECT_EQ(window->CollectedIndex(), 3);
    DragInField(*window);
    dragged = window->GetColour();
    EXPECT_NE(dragged, qRgb(200, 200, 200));
    EXPECT_EQ(slot->BkColour(), dragged);
    EXPECT_EQ(slot->UserData(), "1");
    // Written at once, not when the window closes.
    const settings::ColourOptions stored = settings::ReadColourOptions(profiles::LoadJsonDocument(documentPath_));
    ASSERT_TRUE(stored.collected[3]);
    EXPECT_EQ(stored.collected[3]->colour, dragged);
    EXPECT_EQ(stored.collected[3]->userData, "1");
    EXPECT_EQ(stored.collectedIndex, 3);
    ASSERT_TRUE(stored.presets[0]);  // the presets are kept
    EXPECT_EQ(*stored.presets[0], 0xFFFF0000u);
  }
  auto again = Open(qRgb(0, 0, 0));
  ui::Option* slot = OptionOf(*again, "collect_color_option_3");
  EXPECT_EQ(slot->BkColour(), dragged);
  EXPECT_EQ(slot->UserData(), "1");
  // The saved index is not restored: no slot is chosen.
  EXPECT_EQ(again->CollectedIndex(), -1);
  EXPECT_FALSE(slot->IsSelected());
  // Choosing the filled slot shows its colour, and confirming returns it.
  ClickControl(*again, "collect_color_option_3");
  EXPECT_EQ(PreviewColour(*again), dragged);
  EXPECT_EQ(EditText(*again, "color_edit_r"), QString::number(qRed(dragged)));
  EXPECT_EQ(ShowModalAndClick(*again, "okbtn"), 1);
  EXPECT_EQ(again->GetColour(), dragged);
}

TEST_F(PaletteWindowTest, APresetTurnsTheSevenColourOptionOffAndIsRemembered) {
  auto window = Open(qRgb(0, 0, 0));
  window->EnableSevenColour(true);
  ClickControl(*window, "7color");
  EXPECT_TRUE(window->SevenColour());
  EXPECT_TRUE(PreviewHasSevenColourImage(*window));

  ClickControl(*window, "color_option_10");  // opaque blue in the layout
  EXPECT_FALSE(window->SevenColour());
  EXPECT_FALSE(OptionOf(*window, "7color")->IsSelected());
  EXPECT_FALSE(PreviewHasSevenColourImage(*window));
  EXPECT_EQ(window->GetColour(), qRgb(0, 0, 0xFF));
  EXPECT_EQ(EditText(*window, "color_edit_b"), "255");
  EXPECT_EQ(window->PresetIndex(), 10);

  const Json::Value document = profiles::LoadJsonDocument(documentPath_);
  EXPECT_EQ(document["coloroptioninfo"]["palletDialogcoloroption"][10]["color"].asString(), "FF0000FF");
  EXPECT_EQ(document["coloroptioninfo"]["palletDialogcoloroption_selectitem"].asInt(), 10);
}

TEST_F(PaletteWindowTest, WithoutAnyDocumentTheLayoutsSwatchesStay) {
  auto window = Open(qRgb(0, 0, 0), folder_ / "no-default-copy.config");
  EXPECT_EQ(OptionOf(*window, "collect_color_option_0")->BkColour(), 0xFFFFFFFFu);
  EXPECT_EQ(OptionOf(*window, "color_option_0")->BkColour(), 0xFFFF0000u);
  EXPECT_EQ(window->PresetIndex(), 4);
}

TEST_F(PaletteWindowTest, AnUnknownScaleFallsBackTo96) {
  CColorSelectWnd window(context_, nullptr, documentPath_, kDefaultCopy);
  ASSERT_TRUE(window.Create());
  window.SetScale(144);
  EXPECT_EQ(window.Scale(), 144);
  window.SetScale(100);
  EXPECT_EQ(window.Scale(), 96);
}

}  // namespace
}  // namespace zintor::dialogs::test
