#pragma once
// What the profile panel asks the user: yes/no confirmations and messages
// by text key (resolved through the language tables by whoever shows them),
// and the file to import from or export to. The program's message window
// and file dialogs implement these; tests answer them directly.

#include <optional>
#include <string>
#include <string_view>

namespace zintor::profiles {

// Text keys of the profile panel's questions and messages.
inline constexpr std::string_view kAskAddProfile = "message_text_27";
inline constexpr std::string_view kAskCopyProfile = "message_text_26";
inline constexpr std::string_view kAskDeleteProfile = "message_text_29";
inline constexpr std::string_view kAskResetProfile = "message_text_22";
inline constexpr std::string_view kNameTakenMessage = "message_text_5";
inline constexpr std::string_view kBlankNameMessage = "message_text_25";
inline constexpr std::string_view kExportDoneMessage = "profile_export_done_text";

// The file dialogs' filter and pattern for profile files.
inline constexpr std::string_view kProfileFileFilter = "Profile Files(*.json)";
inline constexpr std::string_view kProfileFilePattern = "*.json;";

class ConfirmationService {
 public:
  virtual ~ConfirmationService() = default;
  // A yes/no question; true for yes.
  virtual bool Ask(std::string_view textKey) = 0;
  // A message the user acknowledges.
  virtual void Tell(std::string_view textKey) = 0;
  // A refusal the language tables have no text for (what is wrong with a
  // file), shown as it is.
  virtual void TellProblem(std::string_view text) = 0;
};

class ProfileFileDialogs {
 public:
  virtual ~ProfileFileDialogs() = default;
  // The file chosen, or nothing when the user cancelled.
  virtual std::optional<std::string> AskOpenPath(std::string_view filter, std::string_view pattern) = 0;
  virtual std::optional<std::string> AskSavePath(std::string_view filter, std::string_view pattern) = 0;
};

}  // namespace zintor::profiles
