#pragma once
// A user who answers the profile panel's questions as the test says, and a
// device page that records what the panel tells it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "profiles/profile_panel_actions.h"
#include "profiles/profile_prompts.h"

namespace zintor::profiles::testing {

class ScriptedUser : public ConfirmationService, public ProfileFileDialogs {
 public:
  bool Ask(std::string_view textKey) override {
    asked.emplace_back(textKey);
    return answer;
  }
  void Tell(std::string_view textKey) override { told.emplace_back(textKey); }
  void TellProblem(std::string_view text) override { problems.emplace_back(text); }
  std::optional<std::string> AskOpenPath(std::string_view filter, std::string_view pattern) override {
    dialogs.push_back(std::string(filter) + " " + std::string(pattern));
    return file;
  }
  std::optional<std::string> AskSavePath(std::string_view filter, std::string_view pattern) override {
    return AskOpenPath(filter, pattern);
  }

  bool answer = true;                // to every question
  std::optional<std::string> file;   // chosen in every file dialog; nothing cancels
  std::vector<std::string> asked, told, problems, dialogs;
};

class RecordingHost : public ProfilePanelHost {
 public:
  void SwitchToProfile(const ProfileChoice& profile) override {
    calls.push_back("switch " + profile.documentPath);
    uuids.push_back(profile.uuid);
  }
  void ProfileWasReset(const ProfileChoice& profile) override {
    calls.push_back("reset " + profile.documentPath);
    uuids.push_back(profile.uuid);
  }
  void ProfileListChanged() override { calls.emplace_back("list changed"); }
  bool HasDevice() const override { return hasDevice; }

  bool hasDevice = true;
  std::vector<std::string> calls;
  std::vector<std::string> uuids;  // of each switch and reset
};

}  // namespace zintor::profiles::testing
