#pragma once
// What the profile panel's buttons do, without the panel: each user action
// asks its confirmation, runs the profile operation and tells the device
// page what changed. The panel binds its controls to these and mirrors the
// list in its combo box afterwards.

#include <string>
#include <string_view>

#include "profiles/profile_operations.h"
#include "profiles/profile_prompts.h"

namespace zintor::profiles {

// A profile as the panel hands it to the page: its identifier and its
// settings document.
struct ProfileChoice {
  std::string uuid;
  std::string documentPath;
};

// The device page behind the panel: the one way the panel speaks to it. The
// events carry all the page needs, so that it never has to ask the panel
// back while one is under way.
class ProfilePanelHost {
 public:
  virtual ~ProfilePanelHost() = default;
  // The device must take `profile` as its settings document, load it and
  // write it to the device: after a selection, and after a delete (the
  // deleted profile's document is gone).
  virtual void SwitchToProfile(const ProfileChoice& profile) = 0;
  // The selected profile was reset to the defaults: the device reloads it
  // and writes it, and restores what else a reset restores (the colour
  // palette, the audio lighting styles).
  virtual void ProfileWasReset(const ProfileChoice& profile) = 0;
  // The kind's list gained a profile (the panel shows it already); other
  // views of the kind's list read it again.
  virtual void ProfileListChanged() = 0;
  // Import and export need a device behind the page.
  virtual bool HasDevice() const = 0;
};

// What a user action came to.
enum class ActionOutcome {
  Declined,   // the user said no or cancelled; nothing ran
  Ignored,    // nothing to act on (no selection, empty name)
  Done,
  Refused,    // the operation refused; the user was told when there is a message for it
};

class ProfilePanelActions {
 public:
  ProfilePanelActions(ProfileOperations& operations, ConfirmationService& confirmations, ProfileFileDialogs& dialogs,
                      ProfilePanelHost& host);

  // The selection timer fired for combo item `index`.
  ActionOutcome Select(int index);
  ActionOutcome Add();
  ActionOutcome Copy(int selected);
  ActionOutcome Delete(int selected);
  // The save button of the name edit; an empty text does nothing.
  ActionOutcome Rename(int selected, std::string_view editedName);
  ActionOutcome Reset(int selected);
  ActionOutcome Import(int selected);
  ActionOutcome Export(int selected);

  // The last operation's result (Done when none ran).
  const ProfileResult& LastResult() const { return last_; }

 private:
  ActionOutcome Finish(ProfileResult result);

  ProfileOperations& operations_;
  ConfirmationService& confirmations_;
  ProfileFileDialogs& dialogs_;
  ProfilePanelHost& host_;
  ProfileResult last_;
};

}  // namespace zintor::profiles
