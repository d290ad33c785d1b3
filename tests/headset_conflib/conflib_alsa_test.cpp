// libosConfLib.so against real alsa-lib: the headset card is the test
// control plugin, named through a test ALSA configuration, so the library's
// own mixer code sets and reads real control elements.

#include <alsa/asoundlib.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "headset/headset_audio.h"
#include "headset_mixer.h"

namespace zintor::headset {
namespace {

using profiles::HEADSET_SYSTEM_STAGES;

// A control element of the test card, read and written through alsa-lib's
// control interface, beside the library.
long CardValue(const char* ctlName, const char* element, unsigned channel = 0) {
  snd_ctl_t* ctl = nullptr;
  if (snd_ctl_open(&ctl, ctlName, 0) < 0) {
    ADD_FAILURE() << "cannot open " << ctlName;
    return -1000;
  }
  snd_ctl_elem_value_t* value = nullptr;
  snd_ctl_elem_value_alloca(&value);
  snd_ctl_elem_value_set_interface(value, SND_CTL_ELEM_IFACE_MIXER);
  snd_ctl_elem_value_set_name(value, element);
  const int rc = snd_ctl_elem_read(ctl, value);
  snd_ctl_close(ctl);
  if (rc < 0) {
    ADD_FAILURE() << "cannot read " << element;
    return -1000;
  }
  return snd_ctl_elem_value_get_integer(value, channel);
}

class ConfLibAlsa : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("ALSA_CONFIG_PATH", ZINTOR_TEST_ASOUND_CONF, 1);
    // No sound server, not even the session's: the equaliser is only stored
    // here (its own tests start a server).
    setenv("PIPEWIRE_RUNTIME_DIR", "/nonexistent/zintor-test", 1);
    // The plugin is the one alsa-lib loads: the same file, the same values.
    plugin_ = dlopen(ZINTOR_TEST_CARD_PLUGIN, RTLD_NOW);
    ASSERT_NE(plugin_, nullptr) << dlerror();
    auto reset = reinterpret_cast<void (*)()>(dlsym(plugin_, "zintor_test_card_reset"));
    ASSERT_NE(reset, nullptr);
    reset();
  }
  void TearDown() override {
    audio_.reset();
    if (plugin_ != nullptr) dlclose(plugin_);
    unsetenv("ZINTOR_HEADSET_ALSA_CTL");
  }

  // The library started on card `ctlName`; stages and flags as read.
  void Start(const char* ctlName) {
    setenv("ZINTOR_HEADSET_ALSA_CTL", ctlName, 1);
    ConfLibrary::LoadResult loaded = ConfLibrary::Load(ZINTOR_TEST_CONFLIB);
    ASSERT_NE(loaded.library, nullptr) << loaded.error;
    // A fresh library state for each test: the process keeps the library loaded.
    auto unInit = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "ConfLibUnInit"));
    if (unInit != nullptr) unInit();
    audio_ = std::make_unique<HeadsetAudio>(std::move(loaded.library), "");
    audio_->InitAudio(stages_, flags_);
  }

  void* plugin_ = nullptr;
  std::unique_ptr<HeadsetAudio> audio_;
  HEADSET_SYSTEM_STAGES stages_{.magicType = 2, .micMonitorSelect = 7, .micMonitorValue = 77};
  MuteFlags flags_;
};

TEST_F(ConfLibAlsa, StartReadsTheCardsMixerAndLeavesItsLevels) {
  Start("zintor_headset");
  ASSERT_TRUE(audio_->HeadsetFound()) << audio_->Problem();
  EXPECT_EQ(audio_->Problem(), "");
  EXPECT_EQ(audio_->EndpointRecord(Endpoint::Playback).type, kTypeHeadsetOutput);
  EXPECT_EQ(audio_->EndpointRecord(Endpoint::Capture).type, kTypeMicrophone);
  // Microphone at 8 of 16 and on; monitoring at 0 and switched off.
  EXPECT_EQ(stages_.micInValue, 50);
  EXPECT_EQ(stages_.micInSelect, 1);
  EXPECT_FALSE(flags_.micMuted);
  EXPECT_EQ(stages_.micMonitorValue, 0);
  EXPECT_EQ(stages_.micMonitorSelect, 0);
  EXPECT_TRUE(flags_.monitorMuted);
  // The stored properties start at 0 through the reset pass; the voice
  // changer's effect 0 is type 1.
  EXPECT_EQ(stages_.magicEnable, 0);
  EXPECT_EQ(stages_.magicType, 1);
  // The reset pass found the mixer's levels readable and wrote none of them.
  EXPECT_EQ(CardValue("zintor_headset", "Mic Capture Volume", 0), 8);
  EXPECT_EQ(CardValue("zintor_headset", "Mic Capture Switch"), 1);
  EXPECT_EQ(CardValue("zintor_headset", "PCM Playback Volume"), 100);
}

TEST_F(ConfLibAlsa, FeatureReportTellsWhatReachesTheCard) {
  Start("zintor_headset");
  EXPECT_TRUE(audio_->Applied(Endpoint::Capture, kFeatureMicVolume));
  EXPECT_TRUE(audio_->Applied(Endpoint::Capture, kFeatureMicMute));
  EXPECT_TRUE(audio_->Applied(Endpoint::Capture, kFeatureMonitor));
  EXPECT_FALSE(audio_->Applied(Endpoint::Capture, kFeatureVoiceChanger));
  EXPECT_NE(audio_->Features(Endpoint::Capture).offered & kFeatureVoiceChanger, 0U);
  EXPECT_FALSE(audio_->Applied(Endpoint::Playback, kFeatureEqualiser));
  EXPECT_EQ(audio_->Features(Endpoint::Playback).version, 1);
}

struct MixerWrite {
  const wchar_t* property;
  bool scalar;
  float value;
  int32_t channel;
  const char* element;
  long expectedLeft;
  long expectedRight;  // -1: a one-channel element
};

TEST_F(ConfLibAlsa, WritesReachTheMixerElements) {
  const MixerWrite kWrites[] = {
      {L"VolumeScalarControl", true, 0.25F, kAllChannels, "Mic Capture Volume", 4, 4},
      {L"VolumeScalarControl", true, 1.5F, kAllChannels, "Mic Capture Volume", 16, 16},  // held to the range
      {L"VolumeControl", false, 3, kAllChannels, "Mic Capture Volume", 3, 3},
      {L"MuteControl", false, 1, 0, "Mic Capture Switch", 0, -1},
      {L"MuteControl", false, 0, 0, "Mic Capture Switch", 1, -1},
      {L"AAVolumeScalarControl", true, 1.0F, 0, "Mic Playback Volume", 31, -1},
      {L"AAVolumeScalarControl", true, 0.5F, 0, "Mic Playback Volume", 16, -1},
      {L"AAMuteControl", false, 0, 0, "Mic Playback Switch", 1, -1},
  };
  Start("zintor_headset");
  for (const MixerWrite& write : kWrites) {
    SCOPED_TRACE(write.element);
    const bool ok = write.scalar
                        ? audio_->SetAudioProperty(Endpoint::Capture, write.property, write.value, write.channel)
                        : audio_->SetAudioProperty(Endpoint::Capture, write.property,
                                                   static_cast<int32_t>(write.value), write.channel);
    EXPECT_TRUE(ok);
    EXPECT_EQ(CardValue("zintor_headset", write.element, 0), write.expectedLeft);
    if (write.expectedRight >= 0) {
      EXPECT_EQ(CardValue("zintor_headset", write.element, 1), write.expectedRight);
    }
  }
  // Read back through the library, the way the page's state is read.
  audio_->ReadAudioState(stages_, flags_);
  EXPECT_EQ(stages_.micInValue, 18);  // 3 of 16, truncated
  EXPECT_EQ(stages_.micMonitorValue, 51);
  EXPECT_EQ(stages_.micMonitorSelect, 1);
}

TEST_F(ConfLibAlsa, NotANumberIsRefusedAndChangesNothing) {
  Start("zintor_headset");
  EXPECT_FALSE(audio_->SetAudioProperty(Endpoint::Capture, L"VolumeScalarControl", std::nanf(""), kAllChannels));
  EXPECT_EQ(CardValue("zintor_headset", "Mic Capture Volume"), 8);
}

TEST_F(ConfLibAlsa, AFailedMuteWriteIsReportedAsFailure) {
  Start("zintor_headset_failing_mute");
  ASSERT_TRUE(audio_->HeadsetFound());
  EXPECT_FALSE(audio_->SetAudioProperty(Endpoint::Capture, L"MuteControl", 1));
  EXPECT_EQ(CardValue("zintor_headset", "Mic Capture Switch"), 1);
}

TEST_F(ConfLibAlsa, ACardWithoutMonitoringLeavesTheMonitoringFields) {
  Start("zintor_headset_without_monitor");
  ASSERT_TRUE(audio_->HeadsetFound());
  EXPECT_EQ(stages_.micInValue, 50);
  EXPECT_EQ(stages_.micMonitorSelect, 7);
  EXPECT_EQ(stages_.micMonitorValue, 77);
  EXPECT_FALSE(audio_->Applied(Endpoint::Capture, kFeatureMonitor));
  EXPECT_FALSE(audio_->SetAudioProperty(Endpoint::Capture, L"AAMuteControl", 0));
}

TEST_F(ConfLibAlsa, StoredPropertiesAreKeptPerEndpoint) {
  Start("zintor_headset");
  EXPECT_TRUE(audio_->SetAudioProperty(Endpoint::Playback, L"EQ_Slider3", -7));
  EXPECT_TRUE(audio_->SetAudioProperty(Endpoint::Capture, L"MagicVoice_Selection", 2));
  audio_->ReadAudioState(stages_, flags_);
  EXPECT_EQ(stages_.magicType, 3);
  // A playback property is not one of the capture endpoint.
  EXPECT_FALSE(audio_->SetAudioProperty(Endpoint::Capture, L"EQ_Slider3", 1));
  EXPECT_FALSE(audio_->SetAudioProperty(Endpoint::Playback, L"NoSuchProperty", 1));
}

TEST_F(ConfLibAlsa, WithoutTheHeadsetsCardStartStopsAndSaysWhy) {
  Start("zintor_no_such_card");
  EXPECT_FALSE(audio_->HeadsetFound());
  EXPECT_EQ(audio_->Problem(), "the headset's sound card was not found");
  EXPECT_FALSE(audio_->SetAudioProperty(Endpoint::Capture, L"MuteControl", 1));
  EXPECT_EQ(stages_.micMonitorValue, 77);
}

TEST(HeadsetCardLookup, UsbIdentifierText) {
  struct Case {
    const char* text;
    bool matches;
  };
  const Case kCases[] = {
      {"1209:0005\n", true}, {"1209:0005", true}, {"1209:0004\n", false},
      {"0005:1209\n", false}, {"", false},        {"1209", false},
      {"zz:0005", false},
  };
  for (const Case& c : kCases) EXPECT_EQ(conflib::UsbIdMatches(c.text, 0x1209, 0x0005), c.matches) << c.text;
}

}  // namespace
}  // namespace zintor::headset
