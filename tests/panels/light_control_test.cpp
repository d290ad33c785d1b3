// The lighting panel on the shipped layout, offscreen: showing a record
// raises nothing, each user edit reaches the listener as one changed record,
// and the mode decides which parts are shown or enabled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "lighting/light_modes.h"
#include "lighting/lighting_kind.h"
#include "profiles/json_document.h"
#include "shell/panels/light_control_ui.h"
#include "shell/panels/panel_controls.h"
#include "shell/ui/button.h"
#include "shell/ui/colour_palette.h"
#include "shell/ui/combo.h"
#include "shell/ui/container.h"
#include "shell/ui/control_factory.h"
#include "shell/ui/edit.h"
#include "shell/ui/progress.h"
#include "shell/ui/ui_context.h"
#include "shell/ui/window.h"

namespace zintor::panels {
namespace {

using profiles::LIGHT_INFO;

// Stands for the device: keeps the record and notes what it was told.
class RecordingDevice : public LightPanelListener {
 public:
  LIGHT_INFO GetLightingEffect() override { return record; }
  void SetLightingEffect(const LIGHT_INFO& info) override {
    record = info;
    calls.push_back("set");
  }
  void SetCustomGroup(int group) override { calls.push_back("group " + std::to_string(group)); }
  void FillCustomColours(bool bright) override { calls.push_back(bright ? "fill bright" : "fill off"); }
  void ApplySameMode() override { calls.push_back("same mode"); }
  void SetAudioLightInfo(const profiles::AUDIO_LIGHT_INFO& info) override {
    audio = info;
    calls.push_back("audio");
  }

  LIGHT_INFO record;
  profiles::AUDIO_LIGHT_INFO audio;
  std::vector<std::string> calls;
};

LIGHT_INFO Record(uint8_t mode) {
  LIGHT_INFO r;
  r.mode = mode;
  r.brightness = 3;
  r.speed = 2;
  r.effectOption = 1;
  r.multiColor = 1;
  r.red = 10;
  r.green = 20;
  r.blue = 30;
  r.zzccLedMode = 1;
  r.previousMode = 4;
  return r;
}

class LightControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::RegisterCustomControls(context_.Factory());
    RegisterPanelControls(context_.Factory());
    context_.SetSkinFolder(ZINTOR_DATA_DIR "/skin");
    window_ = Open(R"(<Window size="420,660"><VerticalLayout>
        <LightControl name="LightControlItem"><LightSetControlUI/></LightControl>
      </VerticalLayout></Window>)");
    panel_ = window_->Find<CLightControlUI>("LightControlItem");
    ASSERT_NE(panel_, nullptr);
    panel_->SetListener(&device_);
  }

  std::unique_ptr<ui::Window> Open(const QByteArray& xml) {
    EXPECT_TRUE(dir_.isValid());
    const QString path = dir_.filePath("page.xml");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(xml);
    file.close();
    auto window = std::make_unique<ui::Window>(context_);
    EXPECT_TRUE(window->Build(path, "TestWnd")) << Messages(window->BuildDiagnostics());
    window->SetNotifyHandler([this](const ui::Notification& n) {
      if (n.type != "windowinit") passedOn_.push_back(n.type.toStdString() + " " + n.sender->Name().toStdString());
      return true;
    });
    window->show();
    return window;
  }

  static std::string Messages(const ui::Diagnostics& diagnostics) {
    std::string out;
    for (const auto& d : diagnostics) out += d.ToString().toStdString() + "\n";
    return out;
  }

  // The mouse's modes from the shipped names, and one downloaded effect when asked.
  static lighting::LightModeList MouseModes(bool withEffect) {
    const Json::Value names = profiles::LoadJsonDocument(ZINTOR_DATA_DIR "/DefaultData/default_light.json");
    Json::Value config;
    if (withEffect) config = *profiles::ParseJsonDocument(R"({"LightInfo": [[], [{"LightName": "Aurora", "Guid": "a"}]]})");
    return lighting::MakeLightModeList(names, config, 1);
  }

  template <class T>
  T* Get(const char* name) {
    T* control = window_->Find<T>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  bool Shown(const char* name) { return Get<ui::Control>(name)->IsVisible(); }
  bool Enabled(const char* name) { return Get<ui::Control>(name)->IsEnabled(); }
  QString TextOf(const char* name) { return Get<ui::Edit>(name)->Text(); }

  QTemporaryDir dir_;
  ui::UiContext context_;
  std::unique_ptr<ui::Window> window_;
  CLightControlUI* panel_ = nullptr;
  RecordingDevice device_;
  std::vector<std::string> passedOn_;
};

TEST_F(LightControlTest, ShowingARecordRaisesNothingAndShowsEveryField) {
  panel_->SetLightingKind(lighting::kMouseLightingKind);
  panel_->FillModes(MouseModes(false));
  auto* modes = Get<ui::Combo>("light_combo_modeSelect");
  ASSERT_EQ(modes->Count(), 12);
  EXPECT_EQ(modes->ItemAt(3)->userData, modes->ItemAt(3)->text);
  EXPECT_FALSE(modes->ItemAt(7)->visible);  // not offered
  EXPECT_EQ(Get<ui::Slider>("deng_light_slider")->Maximum(), 4);

  device_.record = Record(11);
  panel_->ShowLightInfo(device_.record);
  EXPECT_EQ(device_.calls, std::vector<std::string>{});
  EXPECT_EQ(passedOn_, std::vector<std::string>{});

  EXPECT_EQ(modes->CurrentIndex(), 11);
  EXPECT_EQ(Get<ui::Slider>("deng_light_slider")->Value(), 3);
  EXPECT_EQ(Get<ui::Slider>("deng_speed_slider")->Value(), 2);
  EXPECT_EQ(TextOf("deng_edit_R"), "10");
  EXPECT_EQ(TextOf("deng_edit_G"), "20");
  EXPECT_EQ(TextOf("deng_edit_B"), "30");
  EXPECT_EQ(Get<ui::Control>("deng_colordp_btn")->BkColour(), 0xFF0A141Eu);
  EXPECT_EQ(panel_->Colour(), 0xFF0A141Eu);
  EXPECT_TRUE(Get<ui::Option>("deng_7color_check")->IsSelected());
  EXPECT_TRUE(Get<ui::Option>("deng_FXL_check")->IsSelected());
  EXPECT_FALSE(Get<ui::Option>("deng_FXR_check")->IsSelected());
  // Mode 11 on a mouse: the audio combo, no speed, the audio colour page.
  EXPECT_TRUE(Shown("light_combo_AudiomodeSelectLayout"));
  EXPECT_FALSE(Shown("deng_speed_layout"));
  EXPECT_EQ(Get<ui::TabLayout>("light_color_tablayout")->CurrentPage(), 1);

  // Direction 0 selects the second option.
  LIGHT_INFO second = Record(0);
  second.effectOption = 0;
  panel_->ShowLightInfo(second);
  EXPECT_FALSE(panel_->FirstDirection());
  EXPECT_TRUE(Get<ui::Option>("deng_FXR_check")->IsSelected());
  EXPECT_EQ(Get<ui::TabLayout>("light_color_tablayout")->CurrentPage(), 0);
  EXPECT_EQ(device_.calls, std::vector<std::string>{});
  EXPECT_EQ(passedOn_, std::vector<std::string>{});
}

TEST_F(LightControlTest, ADownloadedModeIsSelectedOnlyWhenItExists) {
  panel_->SetLightingKind(lighting::kMouseLightingKind);
  panel_->FillModes(MouseModes(true));
  panel_->ShowLightInfo(Record(12));
  EXPECT_EQ(panel_->ModeIndex(), 12);

  panel_->FillModes(MouseModes(false));
  panel_->ShowLightInfo(Record(12));
  EXPECT_EQ(panel_->ModeIndex(), -1);
  for (const char* part : {"deng_color_layout", "colorpallet_layout", "deng_light_layout", "deng_speed_layout"}) {
    EXPECT_FALSE(Shown(part)) << part;
  }
  // A brightness out of range shows the top of the slider; the record stays.
  LIGHT_INFO foreign = Record(0);
  foreign.brightness = 200;
  panel_->ShowLightInfo(foreign);
  EXPECT_EQ(panel_->Brightness(), 4);
  EXPECT_EQ(device_.calls, std::vector<std::string>{});
}

TEST_F(LightControlTest, EachUserEditReachesTheDeviceAsOneChangedRecord) {
  panel_->SetLightingKind(lighting::kMouseLightingKind);
  panel_->FillModes(MouseModes(false));
  device_.record = Record(1);
  panel_->ShowLightInfo(device_.record);

  // The mode, then the rules of the new mode.
  Get<ui::Combo>("light_combo_modeSelect")->SelectItem(2, true);
  EXPECT_EQ(device_.record.mode, 2);
  EXPECT_FALSE(Shown("deng_color_layout"));
  EXPECT_TRUE(Shown("deng_speed_layout"));

  // The brightness slider, dragged to its end.
  auto* brightness = Get<ui::Slider>("deng_light_slider");
  QTest::mouseClick(brightness, Qt::LeftButton, {}, QPoint(brightness->width() - 1, brightness->height() / 2));
  EXPECT_EQ(device_.record.brightness, 4);
  auto* speed = Get<ui::Slider>("deng_speed_slider");
  QTest::mouseClick(speed, Qt::LeftButton, {}, QPoint(0, speed->height() / 2));
  EXPECT_EQ(device_.record.speed, 0);

  // The direction options.
  QTest::mouseClick(Get<ui::Option>("deng_FXR_check"), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(device_.record.effectOption, 0);
  QTest::mouseClick(Get<ui::Option>("deng_FXL_check"), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(device_.record.effectOption, 1);

  // Seven colours off and on again.
  auto* seven = Get<ui::Option>("deng_7color_check");
  QTest::mouseClick(seven, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(device_.record.multiColor, 0);
  QTest::mouseClick(seven, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(device_.record.multiColor, 1);

  EXPECT_EQ(device_.calls.size(), 7u);
  EXPECT_EQ(device_.record.previousMode, 4);  // carried unchanged
  // The events the panel handled go no further than the panel.
  for (const std::string& e : passedOn_) {
    for (const char* handled : {"itemselect ", "valuechanged ", "selectchanged "}) EXPECT_NE(e.rfind(handled, 0), 0u) << e;
  }
}

TEST_F(LightControlTest, APalettePickTurnsSevenColourOff) {
  panel_->SetLightingKind(lighting::kMouseLightingKind);
  device_.record = Record(0);
  panel_->ShowLightInfo(device_.record);
  ASSERT_TRUE(Get<ui::Option>("deng_7color_check")->IsSelected());
  auto* palette = Get<ui::ColourPalette>("deng_Color_Pallet");
  QTest::mouseClick(palette, Qt::LeftButton, {}, QPoint(palette->width() / 3, 10));
  const QRgb picked = palette->SelectedColour();
  EXPECT_EQ(device_.record.multiColor, 0);
  EXPECT_EQ(device_.record.red, qRed(picked));
  EXPECT_EQ(device_.record.green, qGreen(picked));
  EXPECT_EQ(device_.record.blue, qBlue(picked));
  EXPECT_FALSE(Get<ui::Option>("deng_7color_check")->IsSelected());
  EXPECT_EQ(TextOf("deng_edit_G"), QString::number(qGreen(picked)));
  EXPECT_EQ(panel_->Colour(), picked);
}

TEST_F(LightControlTest, APresetSwatchSetsItsColourAndTurnsSevenColourOff) {
  panel_->SetLightingKind(lighting::kMouseLightingKind);
  device_.record = Record(0);
  panel_->ShowLightInfo(device_.record);
  ASSERT_TRUE(Get<ui::Option>("deng_7color_check")->IsSelected());
  auto* swatch = Get<ui::Control>("color_option_5");
  QTest::mouseClick(swatch, Qt::LeftButton, {}, QPoint(swatch->width() / 2, swatch->height() / 2));
  const QRgb colour = swatch->BkColour();
  EXPECT_EQ(device_.calls, std::vector<std::string>{"set"});
  EXPECT_EQ(device_.record.multiColor, 0);
  EXPECT_EQ((std::array{device_.record.red, device_.record.green, device_.record.blue}),
            (std::array{uint8_t(qRed(colour)), uint8_t(qGreen(colour)), uint8_t(qBlue(colour))}));
  EXPECT_EQ(device_.record.mode, 0);  // the rest of the record is the device's
  EXPECT_EQ(device_.record.brightness, 3);
  EXPECT_FALSE(Get<ui::Option>("deng_7color_check")->IsSelected());
  EXPECT_EQ(TextOf("deng_edit_B"), QString::number(qBlue(colour)));
  EXPECT_EQ(panel_->Colour(), colour);
}

TEST_F(LightControlTest, AColourEditIsCorrectedWhenItLosesTheFocus) {
  panel_->SetLightingKind(lighting::kMouseLightingKind);
  device_.record = Record(0);
  panel_->ShowLightInfo(device_.record);
  window_->activateWindow();
  QApplication::setActiveWindow(window_.get());
  const struct {
    const char* edit;
    const char* typed;
    const char* shown;
    uint8_t LIGHT_INFO::*field;
    uint8_t value;
  } cases[] = {{"deng_edit_G", "300", "255", &LIGHT_INFO::green, 255},
               {"deng_edit_R", "", "0", &LIGHT_INFO::red, 0},
               {"deng_edit_B", "77", "77", &LIGHT_INFO::blue, 77}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edit);
    device_.record.multiColor = 1;
    panel_->SetMultiColour(true);
    auto* edit = Get<ui::Edit>(c.edit);
    edit->LineEdit()->setFocus();
    edit->LineEdit()->setText(c.typed);
    Get<ui::Combo>("light_combo_modeSelect")->setFocus();  // the edit loses the focus
    QApplication::processEvents();
    EXPECT_EQ(edit->Text(), c.shown);
    EXPECT_EQ(device_.record.*c.field, c.value);
    EXPECT_EQ(device_.record.multiColor, 0);
    EXPECT_FALSE(panel_->MultiColour());
    EXPECT_EQ(panel_->Colour(), 0xFF000000u | device_.record.red << 16 | device_.record.green << 8 | device_.record.blue);
  }
}

TEST_F(LightControlTest, KeyboardControlsAndTheRulesOfItsModes) {
  panel_->SetLightingKind(lighting::kKeyboardLightingKind);
  panel_->ShowLightInfo(Record(17));
  EXPECT_TRUE(Shown("light_combo_ZZCCmodeSelectLayout"));
  EXPECT_FALSE(Shown("deng_speed_layout"));
  EXPECT_TRUE(Enabled("deng_speed_layout"));
  EXPECT_FALSE(Enabled("light_color_layout"));
  EXPECT_FALSE(Enabled("deng_7color_check"));

  panel_->ShowLightInfo(Record(3));
  EXPECT_EQ(Get<ui::Control>("deng_FXL_check")->Text(), "light_set_clockwise_text");
  EXPECT_EQ(Get<ui::Control>("deng_FXR_check")->Text(), "light_set_anticlockwise_text");
  EXPECT_TRUE(Enabled("light_color_layout"));
  panel_->ShowLightInfo(Record(1));
  EXPECT_EQ(Get<ui::Control>("deng_FXL_check")->Text(), "light_set_right_to_left_text");

  // The sub-mode and the custom group; the group is told before the record.
  auto* sub = Get<ui::Combo>("light_combo_ZZCCmodeSelect");
  sub->Add({"a", "a"});
  sub->Add({"b", "b"});
  auto* groups = Get<ui::Combo>("light_combo_custommodeSelect");
  for (const char* g : {"1", "2", "3"}) groups->Add({g, g});
  device_.record = Record(20);
  panel_->ShowLightInfo(device_.record);
  EXPECT_TRUE(Shown("lightcustom_layout"));
  sub->SelectItem(0, true);
  EXPECT_EQ(device_.record.zzccLedMode, 0);
  device_.calls.clear();
  groups->SelectItem(2, true);
  EXPECT_EQ(device_.calls, (std::vector<std::string>{"group 2", "set"}));
  EXPECT_EQ(device_.record.customGroup, 2);

  // The custom area's buttons change no record.
  device_.calls.clear();
  QTest::mouseClick(Get<ui::Button>("custom_bright_color_btn"), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseClick(Get<ui::Button>("custom_off_color_btn"), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(device_.calls, (std::vector<std::string>{"fill bright", "fill off"}));
}

TEST_F(LightControlTest, SameModeIsShownOnlyWhereAvailableAndAskedFor) {
  panel_->SetLightingKind(lighting::kKeyboardLightingKind);
  panel_->ShowLightInfo(Record(6));
  EXPECT_FALSE(Shown("deng_same_mode"));
  panel_->SetSameModeAvailable(true);
  EXPECT_TRUE(Shown("deng_same_mode"));
  QTest::mouseClick(Get<ui::Button>("deng_same_mode"), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(device_.calls, std::vector<std::string>{"same mode"});
  panel_->ShowLightInfo(Record(7));  // no common effect
  EXPECT_FALSE(Shown("deng_same_mode"));
  panel_->ShowLightInfo(Record(6));
  panel_->SetSameModeAvailable(false);
  EXPECT_FALSE(Shown("deng_same_mode"));
}

// A device that shows the record again whenever it is changed, as a page
// refresh would: no edit loops back.
TEST_F(LightControlTest, ADeviceThatShowsTheRecordAgainCausesNoLoop) {
  class EchoingDevice : public RecordingDevice {
   public:
    CLightControlUI* panel = nullptr;
    void SetLightingEffect(const LIGHT_INFO& info) override {
      RecordingDevice::SetLightingEffect(info);
      panel->ShowLightInfo(info);
    }
  } echoing;
  echoing.panel = panel_;
  echoing.record = Record(0);
  panel_->SetListener(&echoing);
  panel_->SetLightingKind(lighting::kMouseLightingKind);
  panel_->FillModes(MouseModes(false));
  panel_->ShowLightInfo(echoing.record);
  Get<ui::Combo>("light_combo_modeSelect")->SelectItem(8, true);
  auto* palette = Get<ui::ColourPalette>("deng_Color_Pallet");
  QTest::mouseClick(palette, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(echoing.calls.size(), 2u);
  EXPECT_EQ(echoing.record.mode, 8);
  panel_->SetListener(nullptr);
}

TEST_F(LightControlTest, APanelWithoutItsControlsOrListenerDoesNothing) {
  auto window = Open(R"(<Window size="200,100"><LightControl name="LightControlItem"/></Window>)");
  auto* bare = window->Find<CLightControlUI>("LightControlItem");
  ASSERT_NE(bare, nullptr);
  bare->SetLightingKind(lighting::kMouseLightingKind);
  bare->FillModes(MouseModes(true));
  bare->ShowLightInfo(Record(11));
  bare->SetSameModeAvailable(true);
  EXPECT_EQ(bare->ModeIndex(), -1);
  EXPECT_EQ(bare->Brightness(), 0);
  EXPECT_EQ(bare->Colour(), 0u);
  EXPECT_FALSE(bare->MultiColour());

  // Without a listener the panel still follows its own edits.
  panel_->SetListener(nullptr);
  panel_->SetLightingKind(lighting::kMouseLightingKind);
  panel_->FillModes(MouseModes(false));
  panel_->ShowLightInfo(Record(0));
  Get<ui::Combo>("light_combo_modeSelect")->SelectItem(6, true);
  EXPECT_FALSE(Shown("deng_light_layout"));
  EXPECT_EQ(device_.calls, std::vector<std::string>{});
}

}  // namespace
}  // namespace zintor::panels

namespace zintor::panels {
namespace {

using profiles::AUDIO_LIGHT_INFO;

// Background (1, 2, 3), foreground (200, 100, 50) with seven colours, the foreground edited.
constexpr AUDIO_LIGHT_INFO kAudio{0, 1, 2, 3, 200, 100, 50, 1, 1};

class AudioColourPageTest : public LightControlTest {
 protected:
  void SetUp() override {
    LightControlTest::SetUp();
    panel_->SetLightingKind(lighting::kMouseLightingKind);
    ASSERT_TRUE(panel_->ShowAudioLightInfo(kAudio));
  }
  void Type(const char* edit, const char* text) {
    Get<ui::Edit>(edit)->SetText(text);
    Get<ui::Edit>(edit)->Notify("killfocus");
  }
  void ClickOn(const char* name) {
    auto* control = Get<ui::Control>(name);
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(control->width() / 2, control->height() / 2));
  }
};

TEST_F(AudioColourPageTest, ShowsTheTargetColourAndOffersSevenColoursOnlyForTheForeground) {
  EXPECT_TRUE(Get<ui::Option>("audio_FgColor_check")->IsSelected());
  EXPECT_FALSE(Get<ui::Option>("audio_BkColor_check")->IsSelected());
  EXPECT_TRUE(Get<ui::Option>("deng_7audiocolor_check")->IsSelected());
  EXPECT_TRUE(Enabled("deng_7audiocolor_check"));
  EXPECT_EQ(TextOf("deng_audioedit_R"), "200");
  EXPECT_EQ(Get<ui::Control>("deng_audiocolordp_btn")->BkColour(), qRgb(200, 100, 50));
  EXPECT_TRUE(device_.calls.empty());

  // Switching to the background shows its colour; the flag stays as stored.
  ClickOn("audio_BkColor_check");
  EXPECT_EQ(device_.audio.colorType, 0);
  EXPECT_EQ(device_.audio.sevenColor, 1);
  EXPECT_EQ(TextOf("deng_audioedit_B"), "3");
  EXPECT_FALSE(Enabled("deng_7audiocolor_check"));
  EXPECT_EQ(device_.audio.foregroundRed, 200);  // the switch takes no colour from the preview
}

TEST_F(AudioColourPageTest, ATypedForegroundComponentIsHeldTo255AndClearsSevenColours) {
  Type("deng_audioedit_G", "300");
  EXPECT_EQ(device_.audio.foregroundGreen, 255);
  EXPECT_EQ(device_.audio.foregroundRed, 200);
  EXPECT_EQ(device_.audio.sevenColor, 0);
  EXPECT_EQ(TextOf("deng_audioedit_G"), "255");
  EXPECT_FALSE(Get<ui::Option>("deng_7audiocolor_check")->IsSelected());
  Type("deng_audioedit_B", "");
  EXPECT_EQ(device_.audio.foregroundBlue, 0);
  EXPECT_EQ(TextOf("deng_audioedit_B"), "0");
}

TEST_F(AudioColourPageTest, APalettePickForTheBackgroundKeepsSevenColours) {
  ClickOn("audio_BkColor_check");
  auto* palette = Get<ui::ColourPalette>("deng_audioColor_Pallet");
  QTest::mouseClick(palette, Qt::LeftButton, {}, QPoint(palette->width() / 3, 10));
  const QRgb picked = palette->SelectedColour();
  EXPECT_EQ(device_.audio.backgroundRed, qRed(picked));
  EXPECT_EQ(device_.audio.backgroundGreen, qGreen(picked));
  EXPECT_EQ(device_.audio.sevenColor, 1);
  EXPECT_EQ(device_.audio.foregroundRed, 200);
}

TEST_F(AudioColourPageTest, NoBackgroundBlackensTheBackgroundWhateverIsEdited) {
  ClickOn("Close_bkColor_btn");
  EXPECT_EQ((std::array{device_.audio.backgroundRed, device_.audio.backgroundGreen, device_.audio.backgroundBlue}),
            (std::array<uint8_t, 3>{0, 0, 0}));
  EXPECT_EQ((std::array{device_.audio.foregroundRed, device_.audio.foregroundGreen, device_.audio.foregroundBlue}),
            (std::array<uint8_t, 3>{200, 100, 50}));
  EXPECT_EQ(device_.audio.colorType, 1);
}

TEST_F(AudioColourPageTest, ASwatchSetsTheTargetColourAndModeThreeDisablesTheColourAreas) {
  ClickOn("audiocolor_option_3");
  const QRgb swatch = panel_->GetAudioSwatchColour(3);
  EXPECT_EQ(device_.audio.foregroundGreen, qGreen(swatch));
  EXPECT_EQ(device_.audio.sevenColor, 0);
  EXPECT_EQ(panel_->GetAudioSwatchColour(99), 0u);

  auto* modes = Get<ui::Combo>("light_combo_audiomodeSelect");
  modes->SelectItem(3);
  EXPECT_EQ(device_.audio.mode, 3);
  EXPECT_FALSE(Enabled("light_audiocolor_layout"));
  EXPECT_FALSE(Enabled("audiocolorpallet_layout"));
  modes->SelectItem(1);
  EXPECT_TRUE(Enabled("light_audiocolor_layout"));
  EXPECT_TRUE(Enabled("audiocolorpallet_layout"));
}

TEST_F(LightControlTest, APageWithoutItsAudioControlsSaysSo) {
  auto window = Open(R"(<Window size="420,300"><VerticalLayout>
      <LightControl name="bare"><Combo name="light_combo_audiomodeSelect"/></LightControl>
    </VerticalLayout></Window>)");
  auto* bare = window->Find<CLightControlUI>("bare");
  ASSERT_NE(bare, nullptr);
  EXPECT_FALSE(bare->ShowAudioLightInfo(kAudio));
  EXPECT_FALSE(bare->ReadAudioLightInfo(true));
}

}  // namespace
}  // namespace zintor::panels
