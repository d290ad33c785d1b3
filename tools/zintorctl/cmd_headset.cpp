// zintorctl headset: the headset's audio settings in its selected profile,
// applied through the audio library like the page does.

#include <json/json.h>

#include <charconv>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "commands.h"
#include "headset/headset_device_logic.h"
#include "hid/device_identity.h"
#include "profiles/document_paths.h"
#include "profiles/profile_operations.h"

namespace zintor::ctl {
namespace {

using headset::Endpoint;
using headset::HeadsetDeviceLogic;
using Words = std::vector<std::string>;

// The word naming the headset's user folder and default document.
const char* const kTypeWord = hid::TypeWordForKind(hid::kKindHeadset);
constexpr const char* kSynopsis =
    "headset status|mic LEVEL|mute|unmute|monitor LEVEL|mute|unmute|eq TYPE|eq custom NAME|eq save NAME GAIN x10";

int Usage(const std::string& why) {
  std::fprintf(stderr, "zintorctl: %s\nusage: zintorctl %s\n", why.c_str(), kSynopsis);
  return kExitUsage;
}

std::optional<int> ParseNumber(const std::string& word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

// The headset's selected profile and the audio library, started as the page
// starts them.
struct HeadsetSession {
  headset::HeadsetAudio audio = headset::HeadsetAudio::LoadInstalled();
  HeadsetDeviceLogic logic{audio};

  bool Open() {
    profiles::ProfileOperations operations(profiles::UserProfileFolder(kTypeWord));
    const profiles::ProfileResult opened = operations.Open();
    if (!opened.Ok()) {
      std::fprintf(stderr, "zintorctl: %s: %s\n", operations.ListPath().c_str(),
                   profiles::ProfileResultText(opened).c_str());
      return false;
    }
    logic.LoadProfile(operations.SelectedDocumentPath(), profiles::LightingConfigPath(kTypeWord));
    // The equaliser's chain lives in the program, which runs on; this short
    // run only changes it, and must neither start one that ends with it nor
    // write the stored curve over the one in use.
    audio.SetEqualiserHost(false);
    logic.StartAudio();
    return true;
  }

  // Reports a save that did not happen; the exit status.
  int Saved() const {
    if (logic.SaveError().empty()) return kExitOk;
    std::fprintf(stderr, "zintorctl: the profile was not saved: %s\n", logic.SaveError().c_str());
    return kExitFailure;
  }

  void NoteEqualiserNotApplied() {
    const headset::EqualiserReport equaliser = audio.Equaliser();
    if (!equaliser.applied) std::fprintf(stderr, "zintorctl: stored; not applied: %s\n", equaliser.why.c_str());
  }
};

std::string GainsText(const headset::BandGains& gains) {
  std::string text;
  for (int32_t gain : gains) text += (text.empty() ? "" : " ") + std::to_string(gain);
  return text;
}

int Status(Context& context, HeadsetSession& session) {
  const HeadsetDeviceLogic& logic = session.logic;
  const headset::HeadsetView& view = logic.View();
  const std::string curveName = view.eqOption == headset::kCustomCurveType && view.curveSelection >= 0
                                    ? view.curveNames[static_cast<size_t>(view.curveSelection)]
                                    : std::string();
  headset::HeadsetAudio& audio = session.audio;
  const headset::EqualiserReport equaliser = audio.Equaliser();
  if (context.json) {
    Json::Value root;
    root["audio"] = audio.Problem().empty() ? "ready" : audio.Problem();
    root["playbackEndpoint"] = audio.EndpointRecord(Endpoint::Playback).id;
    root["captureEndpoint"] = audio.EndpointRecord(Endpoint::Capture).id;
    root["micLevel"] = view.micLevel;
    root["micMuted"] = !view.micOn;
    root["monitorLevel"] = view.monitorLevel;
    root["monitorMuted"] = !view.monitorOn;
    root["eqType"] = view.eqOption;
    root["curve"] = curveName;
    for (int32_t gain : view.sliders) root["gains"].append(gain);
    root["equaliserApplied"] = equaliser.applied;
    root["equaliserNotAppliedBecause"] = equaliser.why;
    root["voiceChanger"] = view.voiceChangerOn;
    root["voiceEffect"] = view.voiceEffect;
    std::cout << root << '\n';
    return kExitOk;
  }
  std::printf("audio:          %s\n", audio.Problem().empty() ? "ready" : audio.Problem().c_str());
  std::printf("endpoints:      playback %d, capture %d\n", audio.EndpointRecord(Endpoint::Playback).id,
              audio.EndpointRecord(Endpoint::Capture).id);
  std::printf("microphone:     %d%s\n", view.micLevel, view.micOn ? "" : " (muted)");
  std::printf("monitoring:     %d%s\n", view.monitorLevel, view.monitorOn ? "" : " (muted)");
  std::printf("equaliser:      type %d%s%s\n", view.eqOption, curveName.empty() ? "" : ", curve ",
              curveName.c_str());
  std::printf("band gains:     %s%s\n", GainsText(view.sliders).c_str(),
              equaliser.applied ? " (applied)" : (" (stored, not applied: " + equaliser.why + ")").c_str());
  std::printf("voice changer:  %s, effect %d (stored, not applied)\n", view.voiceChangerOn ? "on" : "off",
              view.voiceEffect);
  return kExitOk;
}

// mic|monitor LEVEL|mute|unmute.
int Level(HeadsetSession& session, bool mic, const std::string& word) {
  HeadsetDeviceLogic& logic = session.logic;
  const char* what = mic ? "microphone" : "monitoring";
  bool ok = true;
  if (word == "mute" || word == "unmute") {
    const bool wantMuted = word == "mute";
    const bool muted = mic ? logic.MicMuted() : logic.MonitorMuted();
    if (muted != wantMuted) ok = mic ? logic.ToggleMicMute() : logic.ToggleMonitorMute();
  } else {
    const std::optional<int> level = ParseNumber(word);
    if (!level) return Usage(std::string(what) + " level must be a number from 0 to 100, or mute or unmute");
    const int held = headset::ClampLevel(*level);
    if (held != *level) std::fprintf(stderr, "zintorctl: %s level held to %d\n", what, held);
    ok = mic ? logic.ApplyMicLevel(held) : logic.ApplyMonitorLevel(held);
  }
  if (!ok) {
    const std::string problem = session.audio.Problem();
    std::fprintf(stderr, "zintorctl: the %s was not changed: %s\n", what,
                 problem.empty() ? "the audio library refused it" : problem.c_str());
    return kExitFailure;
  }
  return session.Saved();
}

int FindCurve(const headset::HeadsetView& view, const std::string& name) {
  for (size_t i = 0; i < view.curveNames.size(); ++i) {
    const std::string& candidate = view.curveNames[i];
    if (candidate.size() == name.size() &&
        std::equal(candidate.begin(), candidate.end(), name.begin(),
                   [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); })) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int Eq(HeadsetSession& session, const Words& words) {
  HeadsetDeviceLogic& logic = session.logic;
  if (words.size() == 2 && words[0] == "custom") {
    const int index = FindCurve(logic.View(), words[1]);
    if (index < 0) {
      std::fprintf(stderr, "zintorctl: no user curve named '%s'\n", words[1].c_str());
      return kExitFailure;
    }
    logic.SelectCurveItem(index);
    logic.SelectEq(headset::kCustomCurveType);
  } else if (!words.empty() && words[0] == "save") {
    if (words.size() != 2 + headset::kBandCount) return Usage("eq save takes a name and ten gains");
    for (int band = 0; band < headset::kBandCount; ++band) {
      const std::optional<int> gain = ParseNumber(words[2 + static_cast<size_t>(band)]);
      if (!gain) return Usage("a gain must be a whole number");
      if (headset::ClampBandGain(*gain) != *gain) {
        std::fprintf(stderr, "zintorctl: gain %d held to %d\n", *gain, headset::ClampBandGain(*gain));
      }
      logic.ApplyBandGain(band, *gain);
    }
    switch (logic.SaveCustomEq(words[1])) {
      case headset::SaveCurveResult::DuplicateName:
        std::fprintf(stderr, "zintorctl: a curve named '%s' already exists\n", words[1].c_str());
        return kExitFailure;
      case headset::SaveCurveResult::Refused:
        std::fprintf(stderr, "zintorctl: no room for another curve (%d at most)\n", headset::kMaxCustomCurves);
        return kExitFailure;
      case headset::SaveCurveResult::Saved:
        break;
    }
  } else if (words.size() == 1) {
    const std::optional<int> type = ParseNumber(words[0]);
    if (!type || *type < 1 || *type > headset::kBuiltInCurveCount) {
      return Usage("eq TYPE takes a built-in curve from 1 to 12 (eq custom NAME for a user curve)");
    }
    logic.SelectEq(*type);
  } else {
    return Usage("eq takes TYPE, custom NAME or save NAME and ten gains");
  }
  session.NoteEqualiserNotApplied();
  return session.Saved();
}

int RunHeadset(Context& context, const Words& args) {
  if (args.empty()) return Usage("headset needs a sub-command");
  const std::string& sub = args[0];
  const Words rest(args.begin() + 1, args.end());
  const bool known = (sub == "status" && rest.empty()) || ((sub == "mic" || sub == "monitor") && rest.size() == 1) ||
                     (sub == "eq" && !rest.empty());
  if (!known) return Usage("unknown or incomplete headset sub-command '" + sub + "'");
  HeadsetSession session;
  if (!session.Open()) return kExitFailure;
  if (sub == "status") return Status(context, session);
  if (sub == "mic" || sub == "monitor") return Level(session, sub == "mic", rest[0]);
  return Eq(session, rest);
}

}  // namespace

const CommandRegistration kHeadsetCommand{
    {"headset",
     "headset status         the headset's audio settings and whether they reach the sound card\n"
     "  headset mic|monitor LEVEL|mute|unmute\n"
     "                        the microphone or its monitoring: level 0 to 100, or mute\n"
     "  headset eq TYPE|custom NAME|save NAME GAIN x10\n"
     "                        a built-in curve 1 to 12, a user curve, or a new user curve (gains -20 to 20)",
     RunHeadset}};

}  // namespace zintor::ctl
