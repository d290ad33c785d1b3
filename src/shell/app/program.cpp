#include "shell/app/program.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "shell/pages/device_page.h"
#include "platform/atomic_file.h"
#include "platform/autostart.h"
#include "platform/folders.h"
#include "platform/memory_use.h"
#include "platform/trace.h"
#include "shell/app/control_registry.h"
#include "shell/app/main_window.h"
#include "shell/app/event_loop_turns.h"
#include "shell/app/private_fonts.h"
#include "shell/app/program_options.h"
#include "shell/bus/instance_socket.h"
#include "shell/bus/message_bus.h"
#include "shell/bus/single_instance.h"
#include "settings/language_list.h"
#include "shell/ui/ui_context.h"
#include "sim/sim_setup.h"
#include "zintor_version.h"

namespace zintor::app {
namespace {

// SIGINT and SIGTERM end the program the way the tray menu's "exit" does:
// the handler only writes a byte that the event loop reads.
int g_signalPipe[2] = {-1, -1};

void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
}

std::unique_ptr<QSocketNotifier> CatchSignals(const std::function<void()>& onSignal) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0) return nullptr;
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGINT, &action, nullptr);
  ::sigaction(SIGTERM, &action, nullptr);
  auto notifier = std::make_unique<QSocketNotifier>(g_signalPipe[0], QSocketNotifier::Read);
  QObject::connect(notifier.get(), &QSocketNotifier::activated, [onSignal] {
    char byte = 0;
    [[maybe_unused]] const ssize_t got = ::read(g_signalPipe[0], &byte, 1);
    onSignal();
  });
  return notifier;
}

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Brings the running instance's window to the front, making sure the
// message has left before this process does.
void AskRunningInstance(QDBusConnection session) {
  bus::MessageBus(session).Broadcast(bus::Message::Instance, 0, 1);
  // Messages leave a connection in order: a round trip after the signal
  // returns only once the signal is on its way.
  if (session.interface()) session.interface()->isServiceRegistered(QString::fromLatin1(bus::kServiceName));
}

}  // namespace

int RunProgram(int argc, char** argv) {
  const auto startedAt = std::chrono::steady_clock::now();
  platform::LimitAllocationArenas();
  const ParsedOptions parsed = ParseProgramOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) {
    std::fprintf(stderr, "zintor: %s\n%s", parsed.error.c_str(), ProgramUsage());
    return 2;
  }
  const ProgramOptions& options = *parsed.options;
  if (options.help) {
    std::fputs(ProgramUsage(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("zintor %s\n", kVersion);
    return 0;
  }
  if (options.autostart) {
    std::string error;
    if (!platform::SetAutostartForThisProgram(*options.autostart, &error)) {
      std::fprintf(stderr, "zintor: %s\n", error.c_str());
      return 1;
    }
    if (*options.autostart) {
      std::printf("zintor: starts in the tray with the session (%s)\n", platform::AutostartEntryPath().c_str());
    } else {
      std::printf("zintor: no longer starts with the session\n");
    }
    return 0;
  }
  if (options.trace) trace::SetEnabled(true);
  const bool screenshot = !options.screenshot.empty();
  if (screenshot) {
    // A picture needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  } else if (!HasDisplay(Env)) {
    std::fprintf(stderr,
                 "zintor: no display (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                 "Start it in a desktop session, under xvfb-run, or draw the window with --screenshot FILE.\n");
    return 1;
  }

  const platform::DataFolderSearch data = platform::FindProgramDataFolder();
  if (!data.found) {
    std::fprintf(stderr, "zintor: %s\n", platform::DataFolderMissingText(data).c_str());
    return 1;
  }

  std::string error;
  const auto backend = sim::MakeBackend(SimSpecsToUse(options), options.onlySim, &error);
  if (!backend) {
    std::fprintf(stderr, "zintor: %s\n", error.c_str());
    return 2;
  }
  hid::SetDefaultHidBackend(backend->backend);

  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zintor"));
  QApplication::setQuitOnLastWindowClosed(false);
  const QString dataFolder = QString::fromStdString(*data.found);

  int status = 0;
  {
    ui::UiContext context;
    LoadPrivateFonts(context, dataFolder + QStringLiteral("Font"));

    // One instance a session: a second start brings the first one's window
    // up and leaves. A screenshot is no instance.
    QDBusConnection session = QDBusConnection::sessionBus();
    std::optional<bus::SingleInstanceGuard> guard;
    std::unique_ptr<bus::MessageBus> messages;
    std::unique_ptr<bus::InstanceSocket> instanceSocket;
    std::unique_ptr<CMainWnd> window;
    if (!screenshot) {
      guard.emplace();
      if (guard->Acquire(session) == bus::SingleInstanceGuard::Result::AnotherRunning) {
        // Without a bus the running instance listens beside its lock file.
        if (session.isConnected()) {
          AskRunningInstance(session);
        } else if (!bus::InstanceSocket::Ask(bus::InstanceSocketPath())) {
          std::printf("zintor: already running, but the running instance cannot be reached (no session bus, "
                      "and no answer on %s); open its window from its tray icon\n",
                      qPrintable(bus::InstanceSocketPath()));
          return 1;
        }
        std::printf("zintor: already running; its window comes to the front\n");
        return 0;
      }
      // Writes killed before their rename leave temporary files behind;
      // the first instance clears them (a live writer's are kept).
      platform::RemoveStaleTemporaryFiles(platform::ProductFolder());
      if (guard->HoldsLockFile()) {
        // Listening from the start, so that a second start soon after this
        // one is answered; before the window exists it comes up anyway.
        instanceSocket = std::make_unique<bus::InstanceSocket>();
        instanceSocket->Listen(bus::InstanceSocketPath(), [&window] {
          if (window) window->OnBusMessage(bus::Message::Instance, 0, 1);
        });
      }
      if (session.isConnected()) {
        messages = std::make_unique<bus::MessageBus>(session);
        messages->Publish();
        messages->Listen();
      }
    }

    ui::Diagnostics diagnostics;
    RegisterControlClasses(context.Factory());
    context.SetSkinFolder(dataFolder + QStringLiteral("skin"), &diagnostics);
    for (const ui::Diagnostic& d : diagnostics) trace::Printf("skin: %s", qPrintable(d.ToString()));

    MainWindowOptions windowOptions;
    windowOptions.backend = backend->backend.get();
    windowOptions.stayInTray = options.tray;
    windowOptions.watchSleep = !screenshot;
    windowOptions.trayIcon = !screenshot;
    windowOptions.startedAt = startedAt;
    windowOptions.startPage = options.startPage;
    if (!options.language.empty()) {
      const settings::LanguageList languages = settings::ReadLanguageList(settings::DefaultLanguageListPath());
      const std::optional<int> index = languages.IndexOfCode(options.language);
      if (!index) {
        std::string known;
        for (const settings::LanguageEntry& entry : languages.entries) known += (known.empty() ? "" : ", ") + entry.name;
        std::fprintf(stderr, "zintor: no language '%s' (%s)\n", options.language.c_str(), known.c_str());
        return 2;
      }
      windowOptions.startLanguage = *index;
    }
    if (options.reportStartup) {
      windowOptions.firstPageShown = [](std::chrono::milliseconds since) {
        std::printf("zintor: first device page shown after %lld ms\n", static_cast<long long>(since.count()));
        std::fflush(stdout);
      };
      windowOptions.deviceValuesShown = [](std::chrono::milliseconds since) {
        std::printf("zintor: the device's own values shown after %lld ms\n", static_cast<long long>(since.count()));
        std::fflush(stdout);
      };
    }
    window = std::make_unique<CMainWnd>(context, windowOptions);
    if (!window->Create()) {
      std::fprintf(stderr, "zintor: the main window's layout XML_MAIN is missing from %s\n",
                   qPrintable(context.SkinFolder()));
      return 1;
    }
    window->SetMessageBus(messages.get());

    if (messages) {
      messages->SetMessageHandler([&window](bus::Message message, quint32 wParam, qint32 lParam) {
        if (window) window->OnBusMessage(message, wParam, lParam);
      });
      messages->SetCopyDataHandler([&window](bus::Message message, quint32 tag, const QByteArray& data) {
        if (window) window->OnBusCopyData(message, tag, data);
      });
    }
    const auto signalNotifier = CatchSignals([&window] { window->Exit(); });

    if (screenshot) {
      QTimer::singleShot(options.afterMs, window.get(), [&] {
        // A still picture shows the lighting effect where it is clearest.
        if (devices::CTessarinUSBDevice* device = window->CurrentDevice()) {
          device->StopLightingThread();
          device->ShowStillLighting();
        }
        const QImage image = window->grab().toImage();
        if (image.isNull() || !image.save(QString::fromStdString(options.screenshot), "PNG")) {
          std::fprintf(stderr, "zintor: cannot write %s\n", options.screenshot.c_str());
          status = 1;
        } else {
          std::printf("zintor: main window drawn into %s\n", options.screenshot.c_str());
        }
        window->Exit();
      });
    }
    std::optional<EventLoopTurns> turns;
    if (options.reportStartup) turns.emplace();
    if (options.tray) {
      window->Start();
    } else {
      window->ShowWindow(true);
    }
    QApplication::exec();
    if (turns) {
      const std::string& cause = turns->LongestBeganWith();
      std::printf("zintor: longest event-loop turn %lld ms (of %lld turns)%s%s\n",
                  static_cast<long long>(turns->Longest().count()), turns->Turns(),
                  cause.empty() ? "" : ", it began with ", cause.c_str());
      std::fflush(stdout);
    }

    window->Shutdown();
    if (messages) messages->SetMessageHandler(nullptr);
    window.reset();
  }
  hid::SetDefaultHidBackend(nullptr);
  return status;
}

}  // namespace zintor::app
