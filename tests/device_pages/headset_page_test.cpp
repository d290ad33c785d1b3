// The headset's page offscreen, built from its layout, on a simulated
// headset and the stand-in audio library: the library started when the page
// is first shown, a curve chosen on the page reaching the library (negative
// gains too) and the profile document, the microphone's mute, the user
// curves' limits with what the page says, the note when the library is
// missing, and the lighting reports the refresh sends.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "hid/supported_interfaces.h"
#include "profiles/document_paths.h"
#include "profiles/hs6533_profiledata.h"
#include "profiles/profile_prompts.h"
#include "shell/pages/headset_device_page.h"
#include "shell/pages/mouse_device_page.h"
#include "shell/ui/button.h"
#include "shell/ui/combo.h"
#include "shell/ui/container.h"
#include "shell/ui/custom_controls.h"
#include "shell/ui/edit.h"
#include "shell/ui/progress.h"
#include "shell/ui/ui_context.h"
#include "shell/ui/window.h"
#include "sim/sim_backend.h"
#include "sim/sim_headset.h"
#include "tests/headset_audio/fake_controls.h"
#include "tests/support/user_folder.h"

namespace zintor::testing {
namespace {

using headset::FakeControls;

constexpr int kZones = 13;
constexpr int32_t kPlaybackId = 12;
constexpr int32_t kCaptureId = 21;
const QString kLayout = QStringLiteral("XML/DeviceXml/hs6533device.xml");

// What the page told the user.
struct Told : profiles::ConfirmationService {
  bool Ask(std::string_view) override { return true; }
  void Tell(std::string_view key) override { keys.emplace_back(key); }
  void TellProblem(std::string_view text) override { problems.emplace_back(text); }
  std::vector<std::string> keys;
  std::vector<std::string> problems;
};

std::vector<std::string> BandWrites(const std::vector<int>& gains) {
  std::vector<std::string> lines = {"write 12 Enable_EQ_GFX 1"};
  for (size_t b = 0; b < gains.size(); ++b) {
    lines.push_back("write 12 EQ_Slider" + std::to_string(b + 1) + " " + std::to_string(gains[b]));
  }
  return lines;
}

class HeadsetPage : public ::testing::Test {
 protected:
  explicit HeadsetPage(const char* library = ZINTOR_TEST_FAKE_CONFLIB)
      : headset(std::make_shared<sim::SimHeadset>("headset")) {
    setenv("ZINTOR_CONFLIB", library, 1);
    backend.Add(headset);
    ui::RegisterCustomControls(context.Factory());
    devices::RegisterDeviceControls(context.Factory());
    context.SetSkinFolder(QStringLiteral(ZINTOR_DATA_DIR "/skin"));
    fake.Reset();
    fake.AddEndpoint(headset::kDirectionPlayback, {kPlaybackId, headset::kTypeSpeakers, 0, headset::kStateActive});
    fake.AddEndpoint(headset::kDirectionCapture, {kCaptureId, headset::kTypeMicrophone, 0, headset::kStateActive});
    // The microphone's features all reach the sound; the equaliser is only kept.
    fake.SetValue(kCaptureId, L"GetSupportFeature", L"131079,0,0,0,7,0,1");
    fake.SetValue(kPlaybackId, L"GetSupportFeature", L"16,0,0,0,0,0,1");
  }
  ~HeadsetPage() override { unsetenv("ZINTOR_CONFLIB"); }

  void SetUp() override {
    window = std::make_unique<ui::Window>(context);
    ASSERT_TRUE(window->Build(kLayout, QStringLiteral("HeadsetWnd")));
    device = dynamic_cast<devices::CTessarinHS6533Device*>(window->Root());
    ASSERT_NE(device, nullptr);
    // As the shell sets up a page from the headset's presentation row.
    device->UseBackend(backend);
    device->SetPrompts(&told);
    device->SetPageLayoutFile(kLayout);
    device->SetZoneCount(kZones);
    device->SetKeyCount(0);
    device->SetModelIndex(hid::g_deviceOptionTable[4].modelIndex);
    device->InitPage();
    device->SetFunctionPage(6);
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->show();
    Settle();
    fake.ClearLog();
  }
  void TearDown() override { window.reset(); }

  void Settle() { ASSERT_TRUE(device->SettleDeviceWork(std::chrono::seconds(10))); }
  template <class T>
  T* Find(const QString& name) {
    T* control = window->Find<T>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
  }
  template <class T>
  T* Find(const char* prefix, int n) {
    return Find<T>(QString::fromLatin1(prefix) + QString::number(n));
  }
  void Select(const QString& name, bool selected = true) {
    if (auto* option = Find<ui::Option>(name)) option->SetSelected(selected, true);
    Settle();
  }
  void Slide(const QString& name, int value) {
    auto* slider = Find<ui::Slider>(name);
    if (slider == nullptr) return;
    slider->SetValue(value);
    slider->Notify(QStringLiteral("valuechanged"));
    Settle();
  }
  void Press(const char* name) {
    if (auto* button = Find<ui::Button>(QString::fromLatin1(name))) button->Notify(QStringLiteral("click"));
    Settle();
  }
  void SaveCurveAs(const char* name) {
    if (auto* edit = Find<ui::Edit>(QStringLiteral("custom_eq_name_edit"))) edit->SetText(QString::fromUtf8(name));
    Press("hs_EQ_btn_save");
  }
  // The document as another reader sees it.
  std::unique_ptr<profiles::CHs6533Profiledata> Stored() {
    const std::string path = profiles::SettingsDocumentPath("HD", device->ProfileId());
    auto data = std::make_unique<profiles::CHs6533Profiledata>();
    data->SetFilePath(path);
    data->LoadDevice(path);
    return data;
  }
  bool CustomAreaShown() {
    auto* area = Find<ui::Control>(QStringLiteral("custom_eq_option_layout"));
    return area != nullptr && area->IsVisible();
  }

  UserFolder folder;
  FakeControls fake{ZINTOR_TEST_FAKE_CONFLIB};
  sim::SimBackend backend;
  std::shared_ptr<sim::SimHeadset> headset;
  ui::UiContext context;
  Told told;
  std::unique_ptr<ui::Window> window;
  devices::CTessarinHS6533Device* device = nullptr;
};

TEST_F(HeadsetPage, ShowingThePageStartsTheLibraryAndShowsWhatIsOnlyKept) {
  EXPECT_TRUE(device->AudioStarted());
  EXPECT_TRUE(device->Audio().HeadsetFound());
  // The equaliser does not reach this system's sound: the page says so.
  EXPECT_EQ(device->SoundNote(), context.Text(QStringLiteral("hs_eq_stored_only_text")));
  // The voice changer never does here.
  auto* voiceNote = Find<ui::Control>(QStringLiteral("hs_magic_status_label"));
  ASSERT_NE(voiceNote, nullptr);
  EXPECT_TRUE(voiceNote->IsVisible());
  // Shown once: a second show starts nothing again.
  window->hide();
  window->show();
  Settle();
  EXPECT_TRUE(fake.Log().empty());
}

TEST_F(HeadsetPage, ABuiltInCurveReachesTheLibraryTheSlidersAndTheDocument) {
  Select(QStringLiteral("6533_eq_option_3"));
  EXPECT_EQ(fake.Log(), BandWrites({10, 4, 0, -3, -4, -3, -2, -1, 0, 0}));
  const int shown[] = {10, 4, 0, -3, -4, -3, -2, -1, 0, 0};
  for (int b = 0; b < 10; ++b) {
    auto* slider = Find<ui::Slider>("6533_eq_hz_slider_", b);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->Value(), shown[b]) << "band " << b;
  }
  auto* chart = Find<ui::CChartViewUI>(QStringLiteral("hs_eq_chart"));
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->ValueAt(4), -4);
  EXPECT_GT(chart->CurveDepth(-4), chart->CurveDepth(0)) << "a cut is drawn below the zero line";
  EXPECT_FALSE(CustomAreaShown());
  const auto stored = Stored();
  EXPECT_EQ(stored->GetHeadsetSystemStages().eqType, 3);
  EXPECT_EQ(stored->GetEqValues(3), (std::vector<int32_t>{10, 4, 0, -3, -4, -3, -2, -1, 0, 0}));
}

TEST_F(HeadsetPage, MovingABandTurnsToTheUserCurvesAndWritesOnlyThatBand) {
  Slide(QStringLiteral("6533_eq_hz_slider_9"), -17);
  EXPECT_EQ(fake.Log(), std::vector<std::string>{"write 12 EQ_Slider10 -17"});
  auto* own = Find<ui::Option>(QStringLiteral("6533_eq_option_13"));
  ASSERT_NE(own, nullptr);
  EXPECT_TRUE(own->IsSelected());
  EXPECT_TRUE(CustomAreaShown());
}

TEST_F(HeadsetPage, MicrophoneMuteIsStoredOnlyWhenTheLibraryTakesIt) {
  auto* mic = Find<ui::Option>(QStringLiteral("6533_MicIn_option"));
  ASSERT_NE(mic, nullptr);
  ASSERT_TRUE(mic->IsSelected()) << "the fake's microphone starts unmuted";
  Select(QStringLiteral("6533_MicIn_option"), false);
  EXPECT_EQ(fake.Log(), std::vector<std::string>{"write 21 MuteControl 1"});
  EXPECT_EQ(Stored()->GetHeadsetSystemStages().micInSelect, 0);

  fake.FailWrites(L"MuteControl");
  Select(QStringLiteral("6533_MicIn_option"), true);
  EXPECT_EQ(Stored()->GetHeadsetSystemStages().micInSelect, 0) << "a refused unmute keeps the document";
  EXPECT_TRUE(mic->IsSelected()) << "the option shows what the user chose";
}

TEST_F(HeadsetPage, MicrophoneLevelGoesToTheLibraryAsAFraction) {
  Slide(QStringLiteral("6533_MicIn_slider"), 40);
  ASSERT_FALSE(fake.Log().empty());
  EXPECT_EQ(fake.Log().front(), "write 21 VolumeScalarControl 0.40 ch -1");
  EXPECT_EQ(Stored()->GetHeadsetSystemStages().micInValue, 40);
}

TEST_F(HeadsetPage, UserCurvesAreSavedRefusedAndDeleted) {
  Slide(QStringLiteral("6533_eq_hz_slider_0"), -12);
  Slide(QStringLiteral("6533_eq_hz_slider_5"), 9);
  SaveCurveAs("Night");
  auto* combo = Find<ui::Combo>(QStringLiteral("custom_eq_name_combo"));
  ASSERT_NE(combo, nullptr);
  ASSERT_EQ(combo->Count(), 1);
  EXPECT_EQ(combo->CurrentIndex(), 0);
  auto* edit = Find<ui::Edit>(QStringLiteral("custom_eq_name_edit"));
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(edit->Text().isEmpty()) << "the name field is ready for the next curve";
  const auto stored = Stored();
  EXPECT_EQ(stored->GetCustomEqNames(), std::vector<std::string>{"Night"});
  EXPECT_EQ(stored->GetCustomEqValues(0), (std::vector<int32_t>{-12, 0, 0, 0, 0, 9, 0, 0, 0, 0}));
  EXPECT_TRUE(told.keys.empty());

  // The same name in other letters is refused, and said.
  SaveCurveAs("NIGHT");
  EXPECT_EQ(told.keys, std::vector<std::string>{"hs_eq_name_taken_text"});
  EXPECT_EQ(combo->Count(), 1);

  // Deleting the only curve goes back to the first built-in curve.
  fake.ClearLog();
  Press("hs_EQ_btn_delete");
  EXPECT_EQ(combo->Count(), 0);
  EXPECT_FALSE(CustomAreaShown());
  auto* first = Find<ui::Option>(QStringLiteral("6533_eq_option_1"));
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->IsSelected());
  EXPECT_EQ(Stored()->GetHeadsetSystemStages().eqType, 1);
  EXPECT_TRUE(Stored()->GetCustomEqNames().empty());
  EXPECT_TRUE(fake.Log().empty()) << "deleting writes nothing to the library";
}

TEST_F(HeadsetPage, ATwentyFirstCurveOrANamelessNewOneIsRefusedAndSaid) {
  Select(QStringLiteral("6533_eq_option_13"));
  SaveCurveAs("");
  EXPECT_EQ(told.keys, std::vector<std::string>{"hs_eq_name_needed_text"});
  for (int i = 0; i < 20; ++i) SaveCurveAs(("curve " + std::to_string(i)).c_str());
  EXPECT_EQ(Stored()->GetCustomEqNames().size(), 20u);
  SaveCurveAs("one more");
  EXPECT_EQ(told.keys.back(), "hs_eq_full_text");
  EXPECT_EQ(Stored()->GetCustomEqNames().size(), 20u);
}

TEST_F(HeadsetPage, VoiceEffectThreeIsSelectionTwo) {
  Select(QStringLiteral("magic_enable_option"));
  Select(QStringLiteral("magic_option_3"));
  EXPECT_EQ(fake.Log(), (std::vector<std::string>{"write 21 Enable_MAGICVOICE 1", "write 21 Enable_MICECHO 0",
                                                  "write 21 MagicVoice_Selection 2"}));
  EXPECT_EQ(Stored()->GetHeadsetSystemStages().magicType, 3);
  EXPECT_EQ(Stored()->GetHeadsetSystemStages().magicEnable, 1);
}

TEST_F(HeadsetPage, TheRefreshSendsTheLightingToTheHeadset) {
  ASSERT_TRUE(device->AttachCommand(headset->CommandPath(), false));
  device->OnConnected();
  device->Refresh();
  Settle();
  EXPECT_EQ(headset->LightingReports().size(), headset::kZoneReportCount);
  EXPECT_NE(headset->LightingRecord(), std::vector<uint8_t>(sim::kHeadsetLightingRecordSize, 0))
      << "the profile's lighting is not dark";
  device->DetachCommand();
}

TEST_F(HeadsetPage, TheShellsOtherPagesSayWhatTheHeadsetHas) {
  auto* tabs = Find<ui::TabLayout>(QStringLiteral("device_function_switch"));
  ASSERT_NE(tabs, nullptr);
  const std::pair<int, int> pages[] = {{1, 0}, {6, 1}, {7, 2}, {2, 3}, {8, 3}, {9, 4}};
  for (const auto& [page, tab] : pages) {
    device->SetFunctionPage(page);
    EXPECT_EQ(tabs->CurrentPage(), tab) << "page " << page;
  }
}

class HeadsetPageWithoutLibrary : public HeadsetPage {
 protected:
  HeadsetPageWithoutLibrary() : HeadsetPage("/nonexistent/libosConfLib.so") {}
};

TEST_F(HeadsetPageWithoutLibrary, ThePageSaysWhyAndStillKeepsTheSettings) {
  EXPECT_FALSE(device->Audio().LibraryLoaded());
  const QString note = device->SoundNote();
  EXPECT_TRUE(note.startsWith(context.Text(QStringLiteral("hs_audio_unavailable_text")))) << note.toStdString();
  EXPECT_GT(note.size(), context.Text(QStringLiteral("hs_audio_unavailable_text")).size()) << "with the reason";
  Select(QStringLiteral("6533_eq_option_7"));
  EXPECT_TRUE(fake.Log().empty());
  EXPECT_EQ(Stored()->GetHeadsetSystemStages().eqType, 7);
}

}  // namespace
}  // namespace zintor::testing
