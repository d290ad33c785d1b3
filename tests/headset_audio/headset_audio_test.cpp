// The program's side of the audio library against a stand-in with the same
// entry points: the calls made at start-up, in order, what is read into the
// headset's record, and a library lacking an entry point.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "headset/headset_audio.h"
#include "tests/headset_audio/fake_controls.h"

namespace zintor::headset {
namespace {

using profiles::HEADSET_SYSTEM_STAGES;

constexpr int32_t kPlaybackId = 12;
constexpr int32_t kCaptureId = 21;

class HeadsetAudioCalls : public ::testing::Test {
 protected:
  void SetUp() override {
    fake_.Reset();
    // Playback: an inactive speaker, a digital output and an active
    // headset output; the headset output wins over the digital one.
    fake_.AddEndpoint(kDirectionPlayback, {10, kTypeSpeakers, 0, 0});
    fake_.AddEndpoint(kDirectionPlayback, {11, kTypeDigitalOutput, 0, kStateActive});
    fake_.AddEndpoint(kDirectionPlayback, {kPlaybackId, kTypeHeadsetOutput, 0, kStateActive});
    // Capture: the first microphone, its state not considered.
    fake_.AddEndpoint(kDirectionCapture, {20, 3, 0, kStateActive});
    fake_.AddEndpoint(kDirectionCapture, {kCaptureId, kTypeMicrophone, 0, 0});
    fake_.AddEndpoint(kDirectionCapture, {22, kTypeMicrophone, 0, kStateActive});
    fake_.SetValue(kPlaybackId, L"GetSupportFeature", L"16,0,0,0,0,0,1");
    fake_.SetValue(kCaptureId, L"GetSupportFeature", L"131079,0,0,0,7,0,1");
  }

  HeadsetAudio Loaded() {
    ConfLibrary::LoadResult loaded = ConfLibrary::Load(ZINTOR_TEST_FAKE_CONFLIB);
    EXPECT_NE(loaded.library, nullptr) << loaded.error;
    return HeadsetAudio(std::move(loaded.library), loaded.error);
  }

  FakeControls fake_{ZINTOR_TEST_FAKE_CONFLIB};
  HEADSET_SYSTEM_STAGES stages_{.magicEnable = 9, .magicType = 9, .micInSelect = 9, .micInValue = 9,
                                .micMonitorSelect = 9, .micMonitorValue = 9};
  MuteFlags flags_;
};

TEST_F(HeadsetAudioCalls, StartUpChoosesEndpointsReadsFeaturesAndResetsWhatCannotBeRead) {
  // The library knows the microphone volume and mute; everything else
  // fails to read and is written its start value.
  fake_.SetValue(kCaptureId, L"VolumeControl", L"12");
  fake_.SetValue(kCaptureId, L"MuteControl", L"1");
  HeadsetAudio audio = Loaded();
  audio.InitAudio(stages_, flags_);

  const std::vector<std::string> expected = {
      "ConfLibInit", "CreateDeviceList", "GetDeviceCount 0",
      // Speakers first, then the headset output (found on this pass).
      "GetDeviceCount 0", "GetDeviceById 0 0", "GetDeviceById 0 1", "GetDeviceById 0 2",
      "GetDeviceCount 0", "GetDeviceById 0 0", "GetDeviceById 0 1", "GetDeviceById 0 2",
      "GetDeviceCount 1", "GetDeviceById 1 0", "GetDeviceById 1 1",
      "read 12 GetSupportFeature", "read 21 GetSupportFeature",
      // The reset pass: surround and noise reduction first.
      "read 12 VirtualSurroundEffectControl ch 4,-1,0", "write 12 VirtualSurroundEffectControl 0 ch 4,-1,0",
      "read 21 Enable_ENC_LFX", "write 21 Enable_ENC_LFX 0",
      "read 21 ENC_SELFCALIB", "write 21 ENC_SELFCALIB 0",
      "read 21 VolumeControl ch -1",
      "read 12 Enable_EQ_GFX", "write 12 Enable_EQ_GFX 0",
      "read 12 EQ_Slider1", "write 12 EQ_Slider1 0", "read 12 EQ_Slider2", "write 12 EQ_Slider2 0",
      "read 12 EQ_Slider3", "write 12 EQ_Slider3 0", "read 12 EQ_Slider4", "write 12 EQ_Slider4 0",
      "read 12 EQ_Slider5", "write 12 EQ_Slider5 0", "read 12 EQ_Slider6", "write 12 EQ_Slider6 0",
      "read 12 EQ_Slider7", "write 12 EQ_Slider7 0", "read 12 EQ_Slider8", "write 12 EQ_Slider8 0",
      "read 12 EQ_Slider9", "write 12 EQ_Slider9 0", "read 12 EQ_Slider10", "write 12 EQ_Slider10 0",
      "read 12 Enable_RFX_GFX", "write 12 Enable_RFX_GFX 0",
      "read 12 RFX_ENVIRONMENT", "write 12 RFX_ENVIRONMENT 0",
      "read 12 RFX_ROOMSIZE", "write 12 RFX_ROOMSIZE 0",
      "read 21 MuteControl",
      "read 21 VolumeScalarControl ch -1", "write 21 VolumeScalarControl 0.00 ch -1",
      "read 21 AAVolumeControl ch 0", "write 21 AAVolumeControl 0 ch 0",
      "read 21 AAMuteControl", "write 21 AAMuteControl 0",
      "read 21 AAVolumeScalarControl ch 0", "write 21 AAVolumeScalarControl 0.00 ch 0",
      "read 21 Enable_MAGICVOICE", "write 21 Enable_MAGICVOICE 0",
      "read 21 MagicVoice_Selection", "write 21 MagicVoice_Selection 0",
      // Then the state is read.
      "read 21 GetMaxVol", "read 21 GetMinVol", "read 21 GetVolStep", "read 21 VolumeControl ch -1",
      "read 21 MuteControl", "read 21 VolumeScalarControl ch -1", "read 21 GetAAMaxVol"};
  EXPECT_EQ(fake_.Log(), expected);
  EXPECT_EQ(audio.EndpointRecord(Endpoint::Playback).id, kPlaybackId);
  EXPECT_EQ(audio.EndpointRecord(Endpoint::Capture).id, kCaptureId);
  EXPECT_EQ(audio.Features(Endpoint::Capture).offered, 131079U);
  EXPECT_EQ(audio.Features(Endpoint::Capture).applied, 7U);
  EXPECT_TRUE(flags_.micMuted);
  EXPECT_EQ(stages_.micInSelect, 0);
  EXPECT_EQ(stages_.micInValue, 0);
  // No monitoring (GetAAMaxVol failed): the rest of the record is left.
  EXPECT_EQ(stages_.micMonitorSelect, 9);
  EXPECT_EQ(stages_.magicEnable, 9);
}

TEST_F(HeadsetAudioCalls, ReadingTheStateFillsTheRecord) {
  struct Value {
    const wchar_t* name;
    const wchar_t* text;
  };
  const Value kValues[] = {
      {L"MuteControl", L"0"},         {L"VolumeScalarControl", L"0.739"}, {L"GetAAMaxVol", L"31.0"},
      {L"AAMuteControl", L"1"},       {L"AAVolumeScalarControl", L"0.5"}, {L"Enable_MAGICVOICE", L"1"},
      {L"MagicVoice_Selection", L"2"},
  };
  for (const Value& value : kValues) fake_.SetValue(kCaptureId, value.name, value.text);
  HeadsetAudio audio = Loaded();
  audio.InitAudio(stages_, flags_);
  EXPECT_FALSE(flags_.micMuted);
  EXPECT_EQ(stages_.micInSelect, 1);
  EXPECT_EQ(stages_.micInValue, 73);  // truncated
  EXPECT_TRUE(flags_.monitorMuted);
  EXPECT_EQ(stages_.micMonitorSelect, 0);
  EXPECT_EQ(stages_.micMonitorValue, 50);
  EXPECT_EQ(stages_.magicEnable, 1);
  EXPECT_EQ(stages_.magicType, 3);
}

TEST_F(HeadsetAudioCalls, ValuesOutsideTheirRangesAreNotTaken) {
  fake_.SetValue(kCaptureId, L"GetSupportFeature", L"7,0,0,0,7,0,1");  // no voice changer
  fake_.SetValue(kCaptureId, L"VolumeScalarControl", L"4.0");
  fake_.SetValue(kCaptureId, L"GetAAMaxVol", L"31.0");
  fake_.SetValue(kCaptureId, L"AAVolumeScalarControl", L"-0.5");
  fake_.SetValue(kCaptureId, L"Enable_MAGICVOICE", L"1");
  fake_.SetValue(kCaptureId, L"MagicVoice_Selection", L"7");
  HeadsetAudio audio = Loaded();
  audio.InitAudio(stages_, flags_);
  EXPECT_EQ(stages_.micInValue, 100);
  EXPECT_EQ(stages_.micMonitorValue, 0);
  EXPECT_EQ(stages_.magicEnable, 9);  // the voice changer is not there
  EXPECT_EQ(stages_.magicType, 9);
}

TEST_F(HeadsetAudioCalls, AShortFeatureReportKeepsNoFeatures) {
  fake_.SetValue(kCaptureId, L"GetSupportFeature", L"131079,0,0,0,7,0");
  HeadsetAudio audio = Loaded();
  audio.InitAudio(stages_, flags_);
  EXPECT_EQ(audio.Features(Endpoint::Capture).offered, 0U);
  EXPECT_EQ(audio.Features(Endpoint::Playback).offered, 16U);
}

TEST_F(HeadsetAudioCalls, WithoutEndpointsStartUpStopsAfterCounting) {
  fake_.Reset();
  HeadsetAudio audio = Loaded();
  audio.InitAudio(stages_, flags_);
  EXPECT_EQ(fake_.Log(), (std::vector<std::string>{"ConfLibInit", "CreateDeviceList", "GetDeviceCount 0"}));
  EXPECT_FALSE(audio.HeadsetFound());
  EXPECT_EQ(stages_.micInValue, 9);
}

TEST_F(HeadsetAudioCalls, WritesCarryTheirValueAndChannelAndReportFailure) {
  fake_.FailWrites(L"MuteControl");
  HeadsetAudio audio = Loaded();
  audio.InitAudio(stages_, flags_);
  fake_.ClearLog();
  EXPECT_TRUE(audio.SetAudioProperty(Endpoint::Capture, L"VolumeScalarControl", 0.25F, kAllChannels));
  EXPECT_TRUE(audio.SetAudioProperty(Endpoint::Playback, L"EQ_Slider4", -3));
  EXPECT_FALSE(audio.SetAudioProperty(Endpoint::Capture, L"MuteControl", 1));
  EXPECT_EQ(fake_.Log(), (std::vector<std::string>{"write 21 VolumeScalarControl 0.25 ch -1",
                                                   "write 12 EQ_Slider4 -3", "write 21 MuteControl 1"}));
}

TEST(HeadsetAudioLibrary, ALibraryLackingAnEntryPointIsNeverCalled) {
  FakeControls fake(ZINTOR_TEST_FAKE_CONFLIB_INCOMPLETE);
  fake.Reset();
  ConfLibrary::LoadResult loaded = ConfLibrary::Load(ZINTOR_TEST_FAKE_CONFLIB_INCOMPLETE);
  ASSERT_EQ(loaded.library, nullptr);
  EXPECT_NE(loaded.error.find("lacks PropertyControl"), std::string::npos) << loaded.error;

  HeadsetAudio audio(nullptr, loaded.error);
  HEADSET_SYSTEM_STAGES stages{.micInValue = 40};
  MuteFlags flags;
  audio.InitAudio(stages, flags);
  EXPECT_FALSE(audio.SetAudioProperty(Endpoint::Capture, L"MuteControl", 1));
  EXPECT_TRUE(fake.Log().empty());  // not even ConfLibInit
  EXPECT_EQ(stages.micInValue, 40);
  EXPECT_EQ(audio.Problem(), loaded.error);
}

TEST(HeadsetAudioLibrary, SearchOrderAndAMissingLibrary) {
  setenv("ZINTOR_CONFLIB", "/nonexistent/libosConfLib.so", 1);
  EXPECT_EQ(ConfLibrarySearchPaths(), std::vector<std::string>{"/nonexistent/libosConfLib.so"});
  const ConfLibrary::LoadResult loaded = ConfLibrary::LoadFirst(ConfLibrarySearchPaths());
  unsetenv("ZINTOR_CONFLIB");
  EXPECT_EQ(loaded.library, nullptr);
  EXPECT_NE(loaded.error.find("/nonexistent/libosConfLib.so"), std::string::npos);

  const std::vector<std::string> paths = ConfLibrarySearchPaths();
  ASSERT_GE(paths.size(), 2U);
  EXPECT_TRUE(paths[0].ends_with("/SDK/libosConfLib.so")) << paths[0];
}

TEST(HeadsetAudioRanges, LevelsAndGainsAreHeldToTheirRanges) {
  EXPECT_EQ(ClampLevel(-5), 0);
  EXPECT_EQ(ClampLevel(55), 55);
  EXPECT_EQ(ClampLevel(1000), 100);
  EXPECT_EQ(ClampBandGain(-99), kMinBandGain);
  EXPECT_EQ(ClampBandGain(18), 18);
  EXPECT_EQ(ClampBandGain(99), kMaxBandGain);
}

}  // namespace
}  // namespace zintor::headset
