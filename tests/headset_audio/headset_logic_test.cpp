// The headset page's operations below the interface: what each writes to
// the audio library (through the stand-in library) and what it keeps in
// the profile document.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "headset/headset_device_logic.h"
#include "tests/headset_audio/fake_controls.h"
#include "tests/support/temp_folder.h"

namespace zintor::headset {
namespace {

using profiles::CHs6533Profiledata;

constexpr int32_t kPlaybackId = 12;
constexpr int32_t kCaptureId = 21;

class HeadsetLogic : public ::testing::Test {
 protected:
  void SetUp() override {
    fake_.Reset();
    fake_.AddEndpoint(kDirectionPlayback, {kPlaybackId, kTypeSpeakers, 0, kStateActive});
    fake_.AddEndpoint(kDirectionCapture, {kCaptureId, kTypeMicrophone, 0, kStateActive});
    fake_.SetValue(kCaptureId, L"GetSupportFeature", L"131079,0,0,0,7,0,1");
    fake_.SetValue(kPlaybackId, L"GetSupportFeature", L"16,0,0,0,0,0,1");
    ASSERT_FALSE(folder_.Path().empty());
    std::filesystem::copy_file(std::string(ZINTOR_DATA_DIR) + "/DefaultData/HD.Json", document_);
  }

  void Start(bool withLibrary = true) {
    if (withLibrary) {
      ConfLibrary::LoadResult loaded = ConfLibrary::Load(ZINTOR_TEST_FAKE_CONFLIB);
      ASSERT_NE(loaded.library, nullptr) << loaded.error;
      audio_ = std::make_unique<HeadsetAudio>(std::move(loaded.library), "");
    } else {
      audio_ = std::make_unique<HeadsetAudio>(nullptr, "no library");
    }
    logic_ = std::make_unique<HeadsetDeviceLogic>(*audio_);
    logic_->LoadProfile(document_, folder_ / "config.json");
    logic_->StartAudio();
    fake_.ClearLog();
  }

  // The document as another reader sees it.
  struct Stored {
    CHs6533Profiledata data;
    explicit Stored(const std::string& path) {
      data.SetFilePath(path);
      data.LoadDevice(path);
    }
  };

  FakeControls fake_{ZINTOR_TEST_FAKE_CONFLIB};
  zintor::testing::TempFolder folder_;
  std::string document_ = folder_ / "headset.Json";
  std::unique_ptr<HeadsetAudio> audio_;
  std::unique_ptr<HeadsetDeviceLogic> logic_;
};

std::vector<std::string> BandWrites(const std::vector<int>& gains) {
  std::vector<std::string> lines = {"write 12 Enable_EQ_GFX 1"};
  for (size_t b = 0; b < gains.size(); ++b) {
    lines.push_back("write 12 EQ_Slider" + std::to_string(b + 1) + " " + std::to_string(gains[b]));
  }
  return lines;
}

TEST_F(HeadsetLogic, ABuiltInCurveIsWrittenAndStoredAsItsTypesCurve) {
  Start();
  logic_->SelectEq(3);
  EXPECT_EQ(fake_.Log(), BandWrites({10, 4, 0, -3, -4, -3, -2, -1, 0, 0}));
  EXPECT_EQ(logic_->View().eqOption, 3);
  EXPECT_FALSE(logic_->View().customAreaShown);
  Stored stored(document_);
  EXPECT_EQ(stored.data.GetHeadsetSystemStages().eqType, 3);
  EXPECT_EQ(stored.data.GetEqValues(3), (std::vector<int32_t>{10, 4, 0, -3, -4, -3, -2, -1, 0, 0}));

  fake_.ClearLog();
  logic_->SelectEq(0);
  logic_->SelectEq(14);
  EXPECT_TRUE(fake_.Log().empty());
}

TEST_F(HeadsetLogic, SavingUnderANameOnlyDifferingInCaseIsRefused) {
  Start();
  ASSERT_EQ(logic_->SaveCustomEq("Bass"), SaveCurveResult::Saved);
  EXPECT_EQ(logic_->SaveCustomEq("bASS"), SaveCurveResult::DuplicateName);
  EXPECT_EQ(Stored(document_).data.GetCustomEqNames(), std::vector<std::string>{"Bass"});
  EXPECT_EQ(logic_->View().curveNames, std::vector<std::string>{"Bass"});
}

TEST_F(HeadsetLogic, SavingWithoutANameOverwritesTheSelectedCurve) {
  Start();
  for (const char* name : {"one", "two", "three"}) ASSERT_EQ(logic_->SaveCustomEq(name), SaveCurveResult::Saved);
  logic_->SelectCurveItem(1);
  logic_->SelectEq(kCustomCurveType);  // a slider moved on a built-in curve would clear the selection
  logic_->ApplyBandGain(0, 6);
  logic_->ApplyBandGain(9, -99);  // held to the range
  EXPECT_EQ(fake_.Log().back(), "write 12 EQ_Slider10 " + std::to_string(kMinBandGain));
  ASSERT_EQ(logic_->SaveCustomEq(""), SaveCurveResult::Saved);
  Stored stored(document_);
  EXPECT_EQ(stored.data.GetCustomEqValues(1), (std::vector<int32_t>{6, 0, 0, 0, 0, 0, 0, 0, 0, kMinBandGain}));
  EXPECT_EQ(stored.data.GetCustomEqValues(0), std::vector<int32_t>(10, 0));
  EXPECT_EQ(stored.data.GetHeadsetSystemStages().customEqSelectIndex, 1);

  logic_->SelectCurveItem(-1);
  EXPECT_EQ(logic_->SaveCustomEq(""), SaveCurveResult::Refused);
}

TEST_F(HeadsetLogic, TwentyCurvesAtMost) {
  Start();
  for (int i = 0; i < kMaxCustomCurves; ++i) {
    ASSERT_EQ(logic_->SaveCustomEq("curve " + std::to_string(i)), SaveCurveResult::Saved);
  }
  EXPECT_EQ(logic_->SaveCustomEq("one more"), SaveCurveResult::Refused);
  EXPECT_EQ(Stored(document_).data.GetCustomEqNames().size(), static_cast<size_t>(kMaxCustomCurves));
}

TEST_F(HeadsetLogic, DeletingTheOnlyCurveFallsBackToTheFirstBuiltInOne) {
  Start();
  ASSERT_EQ(logic_->SaveCustomEq("mine"), SaveCurveResult::Saved);
  logic_->SelectEq(kCustomCurveType);
  ASSERT_TRUE(logic_->View().customAreaShown);
  fake_.ClearLog();
  logic_->DeleteCustomEq();
  EXPECT_TRUE(fake_.Log().empty());  // deleting writes nothing to the library
  EXPECT_EQ(logic_->View().eqOption, 1);
  EXPECT_FALSE(logic_->View().customAreaShown);
  Stored stored(document_);
  EXPECT_EQ(stored.data.GetHeadsetSystemStages().eqType, 1);
  EXPECT_TRUE(stored.data.GetCustomEqNames().empty());
}

TEST_F(HeadsetLogic, DeletingACurveKeepsEachRemainingNameWithItsOwnGains) {
  Start();
  const char* names[] = {"first", "second", "third"};
  for (int i = 0; i < 3; ++i) {
    logic_->ApplyBandGain(0, i + 1);
    ASSERT_EQ(logic_->SaveCustomEq(names[i]), SaveCurveResult::Saved);
  }
  logic_->SelectCurveItem(0);
  logic_->DeleteCustomEq();
  EXPECT_EQ(logic_->View().curveSelection, 0);
  EXPECT_EQ(logic_->View().sliders[0], 2);  // "second" is shown with its gains
  Stored stored(document_);
  EXPECT_EQ(stored.data.GetCustomEqNames(), (std::vector<std::string>{"second", "third"}));
  EXPECT_EQ(stored.data.GetCustomEqValues(0)[0], 2);
  EXPECT_EQ(stored.data.GetCustomEqValues(1)[0], 3);
  EXPECT_EQ(stored.data.GetCustomEqValues(2), std::vector<int32_t>(10, 0));
}

TEST_F(HeadsetLogic, VoiceChangerWritesAndStores) {
  Start();
  logic_->ToggleVoiceChanger(true);
  logic_->SelectVoiceEffect(3);
  logic_->SelectVoiceEffect(0);
  EXPECT_EQ(fake_.Log(), (std::vector<std::string>{"write 21 Enable_MAGICVOICE 1", "write 21 Enable_MICECHO 0",
                                                   "write 21 MagicVoice_Selection 2"}));
  const profiles::HEADSET_SYSTEM_STAGES stages = Stored(document_).data.GetHeadsetSystemStages();
  EXPECT_EQ(stages.magicEnable, 1);
  EXPECT_EQ(stages.magicType, 3);
}

TEST_F(HeadsetLogic, LevelsAreHeldToTheirRangeAndStoredAfterASuccessfulWrite) {
  Start();
  logic_->ApplyMicLevel(250);
  logic_->ApplyMonitorLevel(-4);
  EXPECT_EQ(fake_.Log(), (std::vector<std::string>{"write 21 VolumeScalarControl 1.00 ch -1",
                                                   "read 21 VolumeControl ch -1",
                                                   "write 21 AAVolumeScalarControl 0.00 ch 0",
                                                   "read 21 AAVolumeControl ch 0"}));
  const profiles::HEADSET_SYSTEM_STAGES stages = Stored(document_).data.GetHeadsetSystemStages();
  EXPECT_EQ(stages.micInValue, 100);
  EXPECT_EQ(stages.micMonitorValue, 0);
}

TEST_F(HeadsetLogic, AFailedMuteWriteLeavesTheDocument) {
  fake_.FailWrites(L"MuteControl");
  Start();
  const int32_t before = Stored(document_).data.GetHeadsetSystemStages().micInSelect;
  logic_->ToggleMicMute();
  EXPECT_EQ(fake_.Log(), std::vector<std::string>{"write 21 MuteControl 1"});
  EXPECT_FALSE(logic_->View().micOn);  // the option already shows it
  EXPECT_EQ(Stored(document_).data.GetHeadsetSystemStages().micInSelect, before);
}

TEST_F(HeadsetLogic, WithoutALibraryMuteAndLevelsAreNotStored) {
  Start(false);
  const profiles::HEADSET_SYSTEM_STAGES before = Stored(document_).data.GetHeadsetSystemStages();
  logic_->ToggleMicMute();
  logic_->ApplyMicLevel(10);
  EXPECT_EQ(Stored(document_).data.GetHeadsetSystemStages(), before);
  EXPECT_TRUE(fake_.Log().empty());
}

}  // namespace
}  // namespace zintor::headset
