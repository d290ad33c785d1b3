// The headset's equaliser as a filter chain of a real PipeWire, started by
// each test with null sinks standing for the outputs: the audio library
// starts the chain in front of the headset's output, changes its gains in
// place, lets a second process (zintorctl) change them, and says why when
// the curve does not reach the sound. The chain is looked at with pw-dump,
// from outside the library.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <json/json.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "headset/eq_curves.h"
#include "headset/headset_device_logic.h"
#include "tests/support/pipewire_server.h"
#include "tests/support/temp_folder.h"

namespace zintor::headset {
namespace {

using zintor::testing::PrivatePipeWire;
using zintor::testing::TempFolder;

constexpr const char* kChainInput = "zintor.headset.equaliser";
constexpr const char* kChainOutput = "zintor.headset.equaliser.output";
const PrivatePipeWire::Sink kHeadsetOutput{"headset_output", "0x1209", "0x0005"};
const PrivatePipeWire::Sink kSpeakers{"speakers", "0x046d", "0x0a44"};

BandGains Curve(int eqType) { return BuiltInCurve(eqType).value(); }

// The chain as the server shows it to any client.
struct DumpedChain {
  std::optional<int> inputId;
  std::string target;  // where its output plays
  std::optional<BandGains> gains;
};

std::string RunCommand(const std::string& command, int* status = nullptr) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  size_t got = 0;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
  const int result = pclose(pipe);
  if (status != nullptr) *status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
  return out;
}

DumpedChain DumpChain() {
  DumpedChain chain;
  int status = 0;
  const std::string text = RunCommand("timeout 10 pw-dump 2>/dev/null", &status);
  Json::Value root;
  std::string errors;
  const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
  if (status != 0 || !reader->parse(text.data(), text.data() + text.size(), &root, &errors) || !root.isArray()) {
    ADD_FAILURE() << "pw-dump failed (" << status << "): " << errors;
    return chain;
  }
  for (const Json::Value& object : root) {
    const Json::Value& info = object["info"];
    const std::string name = info["props"]["node.name"].asString();
    if (name == kChainOutput) chain.target = info["props"]["target.object"].asString();
    if (name != kChainInput) continue;
    chain.inputId = object["id"].asInt();
    BandGains gains{};
    int found = 0;
    for (const Json::Value& props : info["params"]["Props"]) {
      const Json::Value& pairs = props["params"];
      for (Json::ArrayIndex i = 0; i + 1 < pairs.size(); i += 2) {
        const std::string control = pairs[i].asString();
        for (int band = 0; band < kBandCount; ++band) {
          if (control == "eq_band_" + std::to_string(band + 1) + ":Gain") {
            gains[static_cast<size_t>(band)] = static_cast<int32_t>(std::lround(pairs[i + 1].asDouble()));
            ++found;
          }
        }
      }
    }
    if (found == kBandCount) chain.gains = gains;
  }
  return chain;
}

// A change made through another process reaches the server's copy of the
// gains once the chain's owner has taken it: waited for, bounded.
DumpedChain WaitForGains(const BandGains& expected) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  DumpedChain chain = DumpChain();
  while (chain.gains != expected && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    chain = DumpChain();
  }
  return chain;
}

class HeadsetEqualiser : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("ALSA_CONFIG_PATH", ZINTOR_TEST_ASOUND_CONF, 1);
    setenv("ZINTOR_HEADSET_ALSA_CTL", "zintor_headset", 1);
    setenv("ZINTOR_TEST_CARD_STATE", (folder_ / "card").c_str(), 1);
    setenv("ZINTOR_CONFLIB", ZINTOR_TEST_CONFLIB, 1);
    setenv("XDG_DATA_HOME", (folder_ / "data").c_str(), 1);
    // Until a test starts its server, none is reachable.
    std::filesystem::create_directories(folder_ / "no-server");
    setenv("PIPEWIRE_RUNTIME_DIR", (folder_ / "no-server").c_str(), 1);
    unsetenv("ZINTOR_HEADSET_SINK");
    ASSERT_FALSE(folder_.Path().empty());
    std::filesystem::copy_file(std::string(ZINTOR_DATA_DIR) + "/DefaultData/HD.Json", document_);
  }
  void TearDown() override {
    StopProgram();
    server_.reset();
    unsetenv("PIPEWIRE_RUNTIME_DIR");
  }

  void StartServer(const std::vector<PrivatePipeWire::Sink>& sinks) {
    server_ = std::make_unique<PrivatePipeWire>(sinks);
    ASSERT_EQ(server_->Problem(), "");
    setenv("PIPEWIRE_RUNTIME_DIR", server_->RuntimeDir().c_str(), 1);
  }

  // The library and the headset's logic as the program starts them (it
  // keeps the chain), on a profile document of the test's own.
  void StartProgram() {
    ConfLibrary::LoadResult loaded = ConfLibrary::Load(ZINTOR_TEST_CONFLIB);
    ASSERT_NE(loaded.library, nullptr) << loaded.error;
    UnInit();
    audio_ = std::make_unique<HeadsetAudio>(std::move(loaded.library), "");
    logic_ = std::make_unique<HeadsetDeviceLogic>(*audio_);
    logic_->LoadProfile(document_, folder_ / "config.json");
    logic_->StartAudio();
    ASSERT_TRUE(audio_->HeadsetFound()) << audio_->Problem();
  }

  // As when the program ends: the library lets its chain go.
  void StopProgram() {
    logic_.reset();
    if (audio_) UnInit();
    audio_.reset();
  }

  static void UnInit() {
    // The library stays loaded in the process; its state is reset by hand.
    void* library = dlopen(ZINTOR_TEST_CONFLIB, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr);
    auto unInit = reinterpret_cast<int (*)()>(dlsym(library, "ConfLibUnInit"));
    ASSERT_NE(unInit, nullptr);
    unInit();
    dlclose(library);
  }

  // zintorctl with the test's folders, library, card and server.
  std::string Zintorctl(const std::string& arguments, int* status) {
    return RunCommand(std::string(ZINTOR_TEST_ZINTORCTL) + " --only-sim " + arguments + " 2>&1", status);
  }

  TempFolder folder_;
  std::string document_ = folder_ / "headset.Json";
  std::unique_ptr<PrivatePipeWire> server_;
  std::unique_ptr<HeadsetAudio> audio_;
  std::unique_ptr<HeadsetDeviceLogic> logic_;
};

TEST_F(HeadsetEqualiser, ACurveStartsTheChainInFrontOfTheHeadsetsOutput) {
  StartServer({kSpeakers, kHeadsetOutput});
  StartProgram();
  logic_->SelectEq(3);

  const DumpedChain chain = DumpChain();
  ASSERT_TRUE(chain.inputId) << server_->Log();
  EXPECT_EQ(chain.target, kHeadsetOutput.name);
  EXPECT_EQ(chain.gains, Curve(3));
  const EqualiserReport report = audio_->Equaliser();
  EXPECT_TRUE(report.applied) << report.why;
  EXPECT_TRUE(audio_->Applied(Endpoint::Playback, kFeatureEqualiser));
}

TEST_F(HeadsetEqualiser, ChangesReachTheSameChainInPlace) {
  StartServer({kHeadsetOutput});
  StartProgram();
  logic_->SelectEq(3);
  const std::optional<int> first = DumpChain().inputId;
  ASSERT_TRUE(first);

  logic_->SelectEq(11);
  DumpedChain chain = DumpChain();
  EXPECT_EQ(chain.inputId, first);
  EXPECT_EQ(chain.gains, Curve(11));

  // One slider moved: that band alone changes, held to the gain range.
  logic_->ApplyBandGain(4, 35);
  BandGains expected = Curve(11);
  expected[4] = kMaxBandGain;
  chain = DumpChain();
  EXPECT_EQ(chain.inputId, first);
  EXPECT_EQ(chain.gains, expected);
}

TEST_F(HeadsetEqualiser, TheChainEndsWithTheProgramAndReturnsWithTheStoredCurve) {
  StartServer({kHeadsetOutput});
  StartProgram();
  logic_->SelectEq(9);
  ASSERT_TRUE(DumpChain().inputId);

  StopProgram();
  EXPECT_FALSE(DumpChain().inputId);

  // The chain knows nothing of the last run: the profile's curve is written.
  StartProgram();
  EXPECT_EQ(DumpChain().gains, Curve(9));
  EXPECT_EQ(logic_->View().eqOption, 9);
}

TEST_F(HeadsetEqualiser, ZintorctlChangesTheGainsOfTheProgramsChain) {
  StartServer({kHeadsetOutput});
  StartProgram();
  logic_->SelectEq(3);
  ASSERT_EQ(DumpChain().gains, Curve(3));

  int status = -1;
  std::string out = Zintorctl("headset eq 11", &status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(out.find("not applied"), std::string::npos) << out;
  EXPECT_EQ(WaitForGains(Curve(11)).gains, Curve(11));

  out = Zintorctl("headset status", &status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("type 11"), std::string::npos) << out;
  EXPECT_NE(out.find("(applied)"), std::string::npos) << out;
  // Asking for the status changed nothing, and the chain outlived zintorctl.
  EXPECT_EQ(DumpChain().gains, Curve(11));
}

TEST_F(HeadsetEqualiser, ZintorctlAloneStoresTheCurveAndStartsNoChain) {
  StartServer({kHeadsetOutput});
  int status = -1;
  const std::string out = Zintorctl("headset eq 3", &status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("not applied: no equaliser is running"), std::string::npos) << out;
  EXPECT_FALSE(DumpChain().inputId);
  EXPECT_NE(Zintorctl("headset status", &status).find("type 3"), std::string::npos);
}

TEST_F(HeadsetEqualiser, WhereTheCurveCannotReachTheSoundItIsKeptAndTheReasonGiven) {
  struct Case {
    const char* name;
    std::vector<PrivatePipeWire::Sink> sinks;  // no server at all when empty
    const char* why;
  };
  const Case cases[] = {
      {"no server", {}, "PipeWire is not running"},
      {"no headset output", {kSpeakers}, "PipeWire has no output of the headset"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.sinks.empty()) StartServer(c.sinks);
    StartProgram();
    logic_->SelectEq(3);
    const EqualiserReport report = audio_->Equaliser();
    EXPECT_FALSE(report.applied);
    EXPECT_EQ(report.why, c.why);
    EXPECT_FALSE(audio_->Applied(Endpoint::Playback, kFeatureEqualiser));
    EXPECT_EQ(audio_->ReadAudioProperty(Endpoint::Playback, L"EQ_Slider1"), L"10");
    if (server_) {
      EXPECT_FALSE(DumpChain().inputId);
    }
    StopProgram();
    server_.reset();
  }
}

TEST_F(HeadsetEqualiser, AServerThatGoesAwayIsReportedAndComesBackToAChain) {
  StartServer({kHeadsetOutput});
  StartProgram();
  logic_->SelectEq(3);
  ASSERT_TRUE(DumpChain().inputId);

  server_->Stop();
  logic_->SelectEq(11);
  EXPECT_EQ(audio_->Equaliser().why, "PipeWire is not running");

  // A new server: the next change starts the chain there, with that curve.
  StartServer({kHeadsetOutput});
  logic_->SelectEq(7);
  EXPECT_EQ(DumpChain().gains, Curve(7));
  EXPECT_TRUE(audio_->Equaliser().applied);
}

TEST_F(HeadsetEqualiser, AServerThatDoesNotAnswerCostsOneWaitAndIsReported) {
  StartServer({kHeadsetOutput});
  StartProgram();
  logic_->SelectEq(3);
  ASSERT_TRUE(DumpChain().inputId);

  server_->Pause();
  // Eleven writes: the first waits for its answer in vain, the others are
  // not sent to a server that lately did not answer.
  logic_->SelectEq(11);
  const EqualiserReport report = audio_->Equaliser();
  server_->Resume();
  EXPECT_FALSE(report.applied);
  EXPECT_EQ(report.why, "PipeWire does not answer");
  EXPECT_EQ(audio_->ReadAudioProperty(Endpoint::Playback, L"EQ_Slider1"), L"18");
}

}  // namespace
}  // namespace zintor::headset
