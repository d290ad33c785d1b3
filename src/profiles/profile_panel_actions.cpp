#include "profiles/profile_panel_actions.h"

#include <optional>

#include "platform/trace.h"

namespace zintor::profiles {

ProfilePanelActions::ProfilePanelActions(ProfileOperations& operations, ConfirmationService& confirmations,
                                         ProfileFileDialogs& dialogs, ProfilePanelHost& host)
    : operations_(operations), confirmations_(confirmations), dialogs_(dialogs), host_(host) {}

ActionOutcome ProfilePanelActions::Finish(ProfileResult result) {
  last_ = std::move(result);
  // A list rebuilt on the way is told whatever the operation came to.
  if (const std::string note = operations_.TakeListRebuiltNote(); !note.empty()) confirmations_.TellProblem(note);
  if (last_.Ok()) return ActionOutcome::Done;
  trace::Printf("profile operation refused: %s", ProfileResultText(last_).c_str());
  return ActionOutcome::Refused;
}

ActionOutcome ProfilePanelActions::Select(int index) {
  const ActionOutcome outcome = Finish(operations_.Select(index));
  if (outcome == ActionOutcome::Done) host_.SwitchToProfile({operations_.CurrentUuid(), operations_.SelectedDocumentPath()});
  return outcome;
}

ActionOutcome ProfilePanelActions::Add() {
  if (!confirmations_.Ask(kAskAddProfile)) return ActionOutcome::Declined;
  const ActionOutcome outcome = Finish(operations_.Add());
  if (outcome == ActionOutcome::Done) host_.ProfileListChanged();
  return outcome;
}

ActionOutcome ProfilePanelActions::Copy(int selected) {
  if (selected < 0) return ActionOutcome::Ignored;
  if (!confirmations_.Ask(kAskCopyProfile)) return ActionOutcome::Declined;
  return Finish(operations_.Copy(selected));
}

ActionOutcome ProfilePanelActions::Delete(int selected) {
  if (selected < 0) return ActionOutcome::Ignored;
  if (!confirmations_.Ask(kAskDeleteProfile)) return ActionOutcome::Declined;
  const ActionOutcome outcome = Finish(operations_.Delete(selected));
  // The device must stop using the deleted profile's document at once.
  if (outcome == ActionOutcome::Done) host_.SwitchToProfile({operations_.CurrentUuid(), operations_.SelectedDocumentPath()});
  return outcome;
}

ActionOutcome ProfilePanelActions::Rename(int selected, std::string_view editedName) {
  if (editedName.empty()) return ActionOutcome::Ignored;
  const ActionOutcome outcome = Finish(operations_.Rename(selected, editedName));
  if (last_.status == ProfileStatus::NameTaken) confirmations_.Tell(kNameTakenMessage);
  if (last_.status == ProfileStatus::BlankName) confirmations_.Tell(kBlankNameMessage);
  return outcome;
}

ActionOutcome ProfilePanelActions::Reset(int selected) {
  if (selected < 0) return ActionOutcome::Ignored;
  if (!confirmations_.Ask(kAskResetProfile)) return ActionOutcome::Declined;
  const ActionOutcome outcome = Finish(operations_.Reset(selected));
  if (outcome == ActionOutcome::Done) host_.ProfileWasReset({operations_.List().At(selected).uuid, operations_.DocumentPath(selected)});
  return outcome;
}

ActionOutcome ProfilePanelActions::Import(int selected) {
  if (!host_.HasDevice() || selected < 0) return ActionOutcome::Ignored;
  const std::optional<std::string> path = dialogs_.AskOpenPath(kProfileFileFilter, kProfileFilePattern);
  if (!path || path->empty()) return ActionOutcome::Declined;
  const ActionOutcome outcome = Finish(operations_.Import(*path));
  if (last_.status == ProfileStatus::NotASettingsDocument || last_.status == ProfileStatus::FileUnreadable ||
      last_.status == ProfileStatus::FileMissing) {
    confirmations_.TellProblem(ProfileResultText(last_));
  }
  return outcome;
}

ActionOutcome ProfilePanelActions::Export(int selected) {
  if (!host_.HasDevice() || selected < 0) return ActionOutcome::Ignored;
  const std::optional<std::string> path = dialogs_.AskSavePath(kProfileFileFilter, kProfileFilePattern);
  if (!path || path->empty()) return ActionOutcome::Declined;
  const ActionOutcome outcome = Finish(operations_.Export(selected, *path));
  if (outcome == ActionOutcome::Refused) confirmations_.TellProblem(ProfileResultText(last_));
  if (outcome == ActionOutcome::Done) confirmations_.Tell(kExportDoneMessage);
  return outcome;
}

}  // namespace zintor::profiles
