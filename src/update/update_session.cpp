#include "update/update_session.h"

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <utility>

#include "update/download_file.h"
#include "update/installer_files.h"
#include "update/item_check.h"
#include "update/last_check_file.h"

namespace zintor::update {
namespace {

constexpr std::array<const char*, 9> kEntryTextKeys = {
    "LessUpdateText", "NeedUpdateText", "NeedUpdateText", "DownloadWaitText", "DownloadIngText",
    "DownloadOkText", "UpdateIngText",  "UpdateOkText",   "UpdateFailText",
};

constexpr std::array<const char*, 6> kPageTextKeys = {
    "GetUpdateInfoText", "HaveUpdateInfoText", "NoUpdateInfoText",
    "ISUpdateINGText",   "UpdateOkText",       "UpdateNotConfiguredText",
};

constexpr size_t kCheckStop = 0;
constexpr size_t kDownloadStop = 1;
constexpr size_t kInstallStop = 2;

// How often the install worker looks whether the program's installer, which
// it does not wait for, has ended.
constexpr std::chrono::milliseconds kReapInterval{250};
// How often a waited-for updater is looked at.
constexpr std::chrono::milliseconds kUpdaterPoll{100};

bool Offered(int status) { return status == kEntryOffered || status == kEntryOfferedToo; }

}  // namespace

const char* EntryStatusTextKey(int status) {
  return status >= 0 && static_cast<size_t>(status) < kEntryTextKeys.size() ? kEntryTextKeys[status] : "";
}

const char* PageStatusTextKey(int status) {
  return status >= 0 && static_cast<size_t>(status) < kPageTextKeys.size() ? kPageTextKeys[status] : "";
}

UpdateSession::UpdateSession(std::vector<UPDATE_ITEM> items, UpdateSessionSettings settings,
                             std::function<void()> changed, std::function<void()> allCurrent)
    : items_(std::move(items)),
      settings_(std::move(settings)),
      changed_(std::move(changed)),
      allCurrent_(std::move(allCurrent)) {}

UpdateSession::~UpdateSession() { Stop(); }

void UpdateSession::Start() {
  const std::string today = settings_.today ? settings_.today() : TodayText();
  std::optional<std::string> last = ReadLastCheckDate(settings_.dataFolder);
  if (!last) {
    WriteLastCheckDate(settings_.dataFolder, today);
    last = today;
  }
  {
    std::lock_guard lock(mutex_);
    state_.lastCheckDate = *last;
    stopping_ = false;
  }
  for (StopEvent& stop : stops_) stop.Reset();
  checkWorker_ = std::thread([this] { CheckWorker(); });
  downloadWorker_ = std::thread([this] { DownloadWorker(); });
  installWorker_ = std::thread([this] { InstallWorker(); });
}

void UpdateSession::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (StopEvent& stop : stops_) stop.Set();
  for (std::thread* worker : {&checkWorker_, &downloadWorker_, &installWorker_}) {
    if (worker->joinable()) worker->join();
  }
}

UpdatePageState UpdateSession::State() const {
  std::lock_guard lock(mutex_);
  return state_;
}

std::vector<std::string> UpdateSession::TakeMessages() {
  std::lock_guard lock(mutex_);
  return std::exchange(messages_, {});
}

void UpdateSession::Changed() {
  if (changed_) changed_();
}

void UpdateSession::AddMessage(std::string message) { messages_.push_back(std::move(message)); }

bool UpdateSession::WaitFor(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds timeout,
                            const std::function<bool()>& ready) {
  wake_.wait_for(lock, timeout, [&] { return stopping_ || (ready && ready()); });
  return !stopping_;
}

// ---- check ------------------------------------------------------------------

void UpdateSession::CheckWorker() {
  {
    std::lock_guard lock(mutex_);
    const bool configured = !settings_.serviceAddress.empty();
    state_.pageStatus = configured ? kPageAsking : kPageNotConfigured;
    for (const UPDATE_ITEM& item : items_) {
      UpdateEntry entry;
      entry.name = item.IsProgram() && configured ? kProgramEntryName : item.displayName;
      entry.oldRev = CurrentVersionText(item);
      // Nothing will be asked without a service: the entry is not "up to date".
      entry.status = configured ? kEntryUpToDate : kEntryNotApplicable;
      state_.entries.push_back(entry);
    }
  }
  Changed();
  if (settings_.serviceAddress.empty()) return;

  ClientSettings client = settings_.client;
  client.stop = &stops_[kCheckStop];
  const std::string today = settings_.today ? settings_.today() : TodayText();
  size_t failures = 0;
  for (size_t k = 0; k < items_.size(); ++k) {
    ItemCheck check = CheckItem(items_[k], settings_.serviceAddress, client);
    if (stops_[kCheckStop].IsSet()) return;  // a stopped query is no answer
    if (check.notReached) ++failures;
    {
      std::lock_guard lock(mutex_);
      UpdateEntry& entry = state_.entries[k];
      UPDATE_RESULT& result = check.result;
      result.reserved = InstallerPath(settings_.installerFolder, items_[k].displayName);
      entry.name = result.name;
      entry.updateRev = result.status == kResultUpToDate ? std::string() : result.newVersionText;
      entry.oldRev = result.currentVersionText;
      entry.status = result.status;
      entry.downloadAddress = result.downloadUrl;
      entry.checkEnabled = false;
      entry.result = result;
      state_.lastCheckDate = today;
    }
    WriteLastCheckDate(settings_.dataFolder, today);
    Changed();
  }

  bool offered = false;
  int pageStatus = kPageUpToDate;
  {
    std::lock_guard lock(mutex_);
    for (UpdateEntry& entry : state_.entries) {
      if (entry.status == kEntryNotApplicable || entry.status == kEntryUpToDate) {
        entry.checkEnabled = false;
        continue;
      }
      entry.checkEnabled = true;
      entry.checked = true;
      state_.updateButtonEnabled = true;
      state_.updateButtonShown = true;
      offered = true;
    }
    if (offered) {
      pageStatus = kPageOffered;
    } else if (!items_.empty() && failures == items_.size()) {
      pageStatus = kPageNotReached;
    }
    state_.pageStatus = pageStatus;
  }
  if (pageStatus == kPageUpToDate && allCurrent_) allCurrent_();
  Changed();
}

// ---- user actions and reports ----------------------------------------------------

void UpdateSession::SetChecked(size_t index, bool checked) {
  {
    std::lock_guard lock(mutex_);
    if (index >= state_.entries.size() || !state_.entries[index].checkEnabled) return;
    state_.entries[index].checked = checked;
    const bool any = std::any_of(state_.entries.begin(), state_.entries.end(),
                                 [](const UpdateEntry& entry) { return entry.checked; });
    state_.updateButtonEnabled = any;
    state_.updateButtonShown = any;
  }
  Changed();
}

void UpdateSession::Confirm() {
  {
    std::lock_guard lock(mutex_);
    for (UpdateEntry& entry : state_.entries) {
      if (!Offered(entry.status)) continue;
      if (entry.checked) {
        entry.status = kEntryWaiting;
      } else {
        entry.checkEnabled = false;
      }
    }
    state_.updateButtonEnabled = false;
    startFlag_ = true;
  }
  wake_.notify_all();
  Changed();
}

bool UpdateSession::CloseAllowed() const {
  std::lock_guard lock(mutex_);
  return std::all_of(state_.entries.begin(), state_.entries.end(), [](const UpdateEntry& entry) {
    return Offered(entry.status) || entry.status == kEntryUpToDate || entry.status == kEntryFailed ||
           entry.status == kEntryNotApplicable;
  });
}

pid_t UpdateSession::UpdaterPid() const {
  std::lock_guard lock(mutex_);
  return updaterPid_;
}

bool UpdateSession::OnUpdaterReport(int code, int value, pid_t sender) {
  {
    std::lock_guard lock(mutex_);
    if (sender <= 0 || sender != lastStartedPid_) return false;
    if (currentEntry_ < 0 || static_cast<size_t>(currentEntry_) >= state_.entries.size()) return false;
    UpdateEntry& current = state_.entries[currentEntry_];
    switch (code) {
      case kReportFinished: {
        current.oldRev = current.updateRev;
        current.updateRev.clear();
        current.status = kEntryUpToDate;
        current.checked = false;
        installerState_ = kInstallerIdle;
        const bool more = std::any_of(state_.entries.begin(), state_.entries.end(), [](const UpdateEntry& entry) {
          return entry.checked && entry.status != kEntryUpToDate;
        });
        if (more) break;
        bool left = false;
        for (UpdateEntry& entry : state_.entries) {
          if (entry.status == kEntryUpToDate) continue;
          entry.checkEnabled = true;
          left = true;
        }
        state_.pageStatus = left ? kPageOffered : kPageUpToDate;
        break;
      }
      case kReportError:
        if (installerState_ != kInstallerIdle && installerState_ != kInstallerRunning) current.status = kEntryFailed;
        break;
      case kReportFailed:
        installerState_ = kInstallerFailed;
        current.status = kEntryFailed;
        break;
      case kReportProgress:
        current.progress = std::clamp(value, 0, 100);
        break;
      default:
        return false;
    }
  }
  wake_.notify_all();
  Changed();
  return true;
}

// ---- download -----------------------------------------------------------------

void UpdateSession::DownloadWorker() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || startFlag_; });
    if (stopping_) return;
    for (size_t k = 0; k < state_.entries.size(); ++k) {
      UpdateEntry& entry = state_.entries[k];
      if (!entry.checked || (entry.status != kEntryWaiting && entry.status != kEntryFailed)) continue;
      entry.status = kEntryDownloading;
      entry.progress = 0;
      state_.pageStatus = kPageUpdating;
      lock.unlock();
      Changed();
      Download(k);
      lock.lock();
      if (!WaitFor(lock, settings_.pauseAfterDownload, {})) return;
    }
    startFlag_ = false;
  }
}

void UpdateSession::Download(size_t index) {
  std::string address;
  std::string path;
  {
    std::lock_guard lock(mutex_);
    address = state_.entries[index].downloadAddress;
    path = state_.entries[index].result.reserved;
  }
  ClientSettings client = settings_.client;
  client.stop = &stops_[kDownloadStop];
  std::string why;
  DownloadOutcome outcome;
  if (path.empty()) {
    outcome.errorText = "the installer has no file name";
  } else if (!PrepareInstallerFolder(settings_.installerFolder, &why)) {
    outcome.errorText = why;
  } else {
    outcome = DownloadFile(
        address, path,
        [&](double total, double received) {
          if (total <= 0) return;  // the failure is told below, once the partial file is gone
          {
            std::lock_guard lock(mutex_);
            state_.entries[index].progress = static_cast<int>(received * 100 / total);
          }
          Changed();
        },
        client);
  }
  {
    std::lock_guard lock(mutex_);
    UpdateEntry& entry = state_.entries[index];
    // Downloaded only once the whole file is in place under its name.
    entry.status = outcome.ok ? kEntryDownloaded : kEntryFailed;
    if (outcome.ok) entry.progress = 100;
    if (!outcome.ok && !stops_[kDownloadStop].IsSet()) AddMessage(entry.name + ": " + outcome.errorText);
  }
  wake_.notify_all();
  Changed();
}

// ---- install ------------------------------------------------------------------

void UpdateSession::InstallWorker() {
  std::unique_lock lock(mutex_);
  const auto work = [this] {
    return std::any_of(state_.entries.begin(), state_.entries.end(), [this](const UpdateEntry& entry) {
      return entry.checked &&
             (entry.status == kEntryDownloaded ||
              (entry.status == kEntryInstalling && installerState_ == kInstallerRunning));
    });
  };
  for (;;) {
    if (programInstallerPid_ != 0) {
      if (!WaitFor(lock, kReapInterval, work)) return;
    } else {
      wake_.wait(lock, [&] { return stopping_ || work(); });
      if (stopping_) return;
    }
    if (programInstallerPid_ != 0) {
      // The program's installer was not waited for; once it has ended, its
      // exit status says how the update went.
      int status = 0;
      if (waitpid(programInstallerPid_, &status, WNOHANG) == programInstallerPid_) {
        UpdateEntry& entry = state_.entries[programInstallerEntry_];
        const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (entry.status == kEntryInstalling) {
          entry.status = ok ? kEntryUpToDate : kEntryFailed;
          if (ok) entry.oldRev = std::exchange(entry.updateRev, {});
          entry.checked = false;
        }
        programInstallerPid_ = 0;
        lock.unlock();
        Changed();
        lock.lock();
      }
    }
    for (size_t k = 0; k < state_.entries.size(); ++k) {
      UpdateEntry& entry = state_.entries[k];
      if (!entry.checked) continue;
      if (entry.status == kEntryInstalling && installerState_ == kInstallerRunning) {
        // The updater ended without saying how it went: it is run again, a few times at most.
        if (updaterStarts_ >= settings_.maxUpdaterStarts) {
          entry.status = kEntryFailed;
          installerState_ = kInstallerIdle;
          AddMessage(entry.name + ": the updater ended " + std::to_string(updaterStarts_) +
                     " times without finishing");
          lock.unlock();
          Changed();
          lock.lock();
        } else {
          Install(k, lock);
        }
        break;
      }
      if (entry.status == kEntryDownloaded) {
        if (!WaitFor(lock, settings_.pauseBeforeInstall, {})) return;
        UpdateEntry& chosen = state_.entries[k];
        chosen.status = kEntryInstalling;
        chosen.progress = 0;
        state_.pageStatus = kPageUpdating;
        currentEntry_ = static_cast<int>(k);
        updaterStarts_ = 0;
        Install(k, lock);
        break;
      }
    }
  }
}

void UpdateSession::Install(size_t index, std::unique_lock<std::mutex>& lock) {
  const std::string path = state_.entries[index].result.reserved;
  const bool program = state_.entries[index].result.deviceId == kProgramInstallerId;
  if (!program) {
    installerState_ = kInstallerRunning;
    ++updaterStarts_;
  }
  lock.unlock();
  Changed();
  std::string why;
  const std::optional<pid_t> pid = StartInstaller(path, {}, &why);
  lock.lock();
  if (!pid) {
    // Nothing runs that could ever report: the entry failed.
    state_.entries[index].status = kEntryFailed;
    installerState_ = kInstallerIdle;
    AddMessage(why);
    lock.unlock();
    Changed();
    lock.lock();
    return;
  }
  lastStartedPid_ = *pid;
  if (program) {
    programInstallerPid_ = *pid;
    programInstallerEntry_ = static_cast<int>(index);
    return;
  }
  updaterPid_ = *pid;
  lock.unlock();
  Changed();
  lock.lock();
  for (;;) {
    const pid_t ended = waitpid(*pid, nullptr, WNOHANG);
    if (ended == *pid || ended < 0) break;
    // A stop leaves the updater running: it is never ended by force.
    if (!WaitFor(lock, kUpdaterPoll, {})) return;
  }
  updaterPid_ = 0;
}

}  // namespace zintor::update
