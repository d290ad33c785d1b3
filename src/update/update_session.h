#pragma once
// The update page's model and its three workers, without Qt. The check
// worker asks the service about every listed item once; the download
// worker fetches the installers the user chose; the install worker runs
// them one at a time. Each worker waits on its own stop event and ends at
// once when the session stops: nothing is ended by force, and an installer
// already running is left to finish on its own.
//
// The page reads the state with State() whenever `changed` says it moved
// (`changed` runs on the worker's thread; the page carries it over to its
// own thread). The user's actions and the updater's reports come from the
// page's thread.

#include <sys/types.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "update/http_client.h"
#include "update/stop_event.h"
#include "update/update_items.h"
#include "update/update_query.h"

namespace zintor::update {

// An entry's status.
inline constexpr int kEntryNotApplicable = 0;
inline constexpr int kEntryOffered = 1;
inline constexpr int kEntryOfferedToo = 2;
inline constexpr int kEntryWaiting = 3;
inline constexpr int kEntryDownloading = 4;
inline constexpr int kEntryDownloaded = 5;
inline constexpr int kEntryInstalling = 6;
inline constexpr int kEntryUpToDate = 7;
inline constexpr int kEntryFailed = 8;
const char* EntryStatusTextKey(int status);

// The page's status.
inline constexpr int kPageAsking = 0;
inline constexpr int kPageOffered = 1;
inline constexpr int kPageNotReached = 2;
inline constexpr int kPageUpdating = 3;
inline constexpr int kPageUpToDate = 4;     // shown with the last check's date
inline constexpr int kPageNotConfigured = 5;  // no service address is set: nothing is asked
const char* PageStatusTextKey(int status);

// What an updater program reports about the installation it runs.
inline constexpr int kReportFinished = 1;
inline constexpr int kReportError = 2;
inline constexpr int kReportFailed = 3;
inline constexpr int kReportProgress = 4;

// The installer state: idle, a firmware updater running, or it reported failure.
inline constexpr int kInstallerIdle = 0;
inline constexpr int kInstallerRunning = 1;
inline constexpr int kInstallerFailed = -1;

// The result's "device_id" for the program's own installer, which is shown
// to the user and not waited for.
inline constexpr int kProgramInstallerId = 1;

struct UpdateEntry {
  std::string name;
  std::string oldRev;     // installed version
  std::string updateRev;  // offered version; empty when none
  int status = kEntryUpToDate;
  int progress = 0;  // percent, while downloading or installing
  bool checked = false;
  bool checkEnabled = false;
  std::string downloadAddress;
  UPDATE_RESULT result;  // `reserved` holds the installer's path
};

struct UpdatePageState {
  int pageStatus = kPageAsking;
  std::string lastCheckDate;
  bool updateButtonShown = false;
  bool updateButtonEnabled = false;
  std::vector<UpdateEntry> entries;
};

struct UpdateSessionSettings {
  std::string serviceAddress;  // empty: updates are not configured
  ClientSettings client;       // its stop event is the worker's own
  std::string dataFolder;      // where "updatetime.config" lives, ending with '/'
  std::string installerFolder; // private, ending with '/'
  std::chrono::milliseconds pauseAfterDownload{4000};
  std::chrono::milliseconds pauseBeforeInstall{1000};
  // A firmware updater that ends without reporting is started again, at most this often in all.
  int maxUpdaterStarts = 3;
  std::function<std::string()> today{};  // the date text; TodayText() when empty
};

class UpdateSession {
 public:
  // `changed` runs after every change of the state; `allCurrent` once when
  // the check found everything up to date. Both may run on any thread.
  UpdateSession(std::vector<UPDATE_ITEM> items, UpdateSessionSettings settings, std::function<void()> changed,
                std::function<void()> allCurrent);
  ~UpdateSession();
  UpdateSession(const UpdateSession&) = delete;
  UpdateSession& operator=(const UpdateSession&) = delete;

  // Reads the last check's date (writing today's when there is none) and
  // starts the three workers.
  void Start();
  // Signals the workers and waits for them; each ends at once.
  void Stop();

  UpdatePageState State() const;
  // Messages for the user since the last call ("Update failed!" and why).
  std::vector<std::string> TakeMessages();

  // The user ticked or cleared an entry's check box.
  void SetChecked(size_t index, bool checked);
  // The user confirmed the update: the chosen entries wait for their download.
  void Confirm();
  // Whether the window may close now: not while a download or an installation runs.
  bool CloseAllowed() const;
  // An updater's report; ignored (false) unless `sender` is the updater
  // this session started. 0 stands for a sender the bus could not name.
  bool OnUpdaterReport(int code, int value, pid_t sender);
  // The firmware updater running now; 0 when none.
  pid_t UpdaterPid() const;

 private:
  void CheckWorker();
  void DownloadWorker();
  void InstallWorker();
  void Download(size_t index);
  void Install(size_t index, std::unique_lock<std::mutex>& lock);
  // Waits up to `timeout` for `ready` or the stop; false when stopping.
  bool WaitFor(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds timeout,
               const std::function<bool()>& ready);
  void Changed();
  void AddMessage(std::string message);

  const std::vector<UPDATE_ITEM> items_;
  const UpdateSessionSettings settings_;
  const std::function<void()> changed_;
  const std::function<void()> allCurrent_;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  UpdatePageState state_;
  std::vector<std::string> messages_;
  bool startFlag_ = false;
  int installerState_ = kInstallerIdle;
  int currentEntry_ = -1;
  pid_t updaterPid_ = 0;
  pid_t lastStartedPid_ = 0;  // the installer whose reports are heard
  int updaterStarts_ = 0;
  pid_t programInstallerPid_ = 0;
  int programInstallerEntry_ = -1;

  std::array<StopEvent, 3> stops_;  // check, download, install
  std::thread checkWorker_;
  std::thread downloadWorker_;
  std::thread installWorker_;
};

}  // namespace zintor::update
