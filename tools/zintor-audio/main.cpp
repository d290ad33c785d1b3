// zintor-audio: the audio recorder behind the audio-reactive lighting. It
// records what the computer plays and sends the main program a frame of 500
// sound levels about 30 times a second (audio/level_analyser.h says what a
// level means). zintor starts it while an audio-reactive lighting mode is in
// use and ends it with its commands; it also ends when zintor leaves the bus.
//
// --print is a diagnostic: no bus, each frame printed as one line of 500
// levels.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <cstring>
#include <optional>
#include <string>

#include "audio/recorder.h"
#include "shell/bus/recorder_commands.h"
#include "shell/bus/message_bus.h"

namespace {

using namespace zintor;

constexpr const char* kUsage =
    "usage: zintor-audio [--print [--frames N]]\n"
    "  Records what the computer plays (the monitor of the sound server's default\n"
    "  output) and sends zintor 500 sound levels 30 times a second.\n"
    "  --print      print each frame as a line of 500 levels instead (band i covers\n"
    "               20 Hz * 1000^(i/500) upwards; 0 is -80 dB or less, 8192 is a\n"
    "               full-scale sine)\n"
    "  --frames N   with --print: stop after N frames\n";

struct Options {
  bool print = false;
  std::optional<long> frames;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--print") {
      options.print = true;
    } else if (arg == "--frames" && i + 1 < argc) {
      char* end = nullptr;
      const long count = std::strtol(argv[++i], &end, 10);
      if (end == argv[i] || *end != '\0' || count <= 0) return std::nullopt;
      options.frames = count;
    } else {
      return std::nullopt;
    }
  }
  if (options.frames && !options.print) return std::nullopt;
  return options;
}

int RunPrinting(const Options& options) {
  std::mutex lock;
  std::condition_variable done;
  long printed = 0;
  std::string problem;
  audio::Recorder recorder(
      [&](const audio::LevelFrame& frame) {
        std::string line;
        line.reserve(frame.size() * 5);
        for (const int32_t level : frame) {
          if (!line.empty()) line += ' ';
          line += std::to_string(level);
        }
        std::lock_guard guard(lock);
        if (options.frames && printed >= *options.frames) return;
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
        ++printed;
        if (options.frames && printed >= *options.frames) done.notify_all();
      },
      [&](const std::string& text) {
        std::lock_guard guard(lock);
        problem = text;
        done.notify_all();
      });
  recorder.Start();
  std::unique_lock guard(lock);
  done.wait(guard, [&] { return !problem.empty() || (options.frames && printed >= *options.frames); });
  guard.unlock();
  recorder.Stop();
  if (!problem.empty()) {
    std::fprintf(stderr, "zintor-audio: %s\n", problem.c_str());
    return 1;
  }
  return 0;
}

QByteArray FrameBytes(const audio::LevelFrame& frame) {
  return QByteArray(reinterpret_cast<const char*>(frame.data()), qsizetype(frame.size() * sizeof(int32_t)));
}

int RunOnBus(QCoreApplication& app) {
  QDBusConnection connection = QDBusConnection::sessionBus();
  if (!connection.isConnected()) {
    std::fprintf(stderr, "zintor-audio: no session bus: %s\n", qPrintable(connection.lastError().message()));
    return 1;
  }
  // Without zintor nobody needs the levels: the recorder ends when it leaves.
  QDBusServiceWatcher watcher(QString::fromLatin1(bus::kServiceName), connection,
                              QDBusServiceWatcher::WatchForUnregistration);
  QObject::connect(&watcher, &QDBusServiceWatcher::serviceUnregistered, &app, [&app] { app.quit(); });
  if (!connection.interface()->isServiceRegistered(QString::fromLatin1(bus::kServiceName))) {
    std::fprintf(stderr, "zintor-audio: zintor is not running\n");
    return 1;
  }
  if (!connection.registerService(QString::fromLatin1(audio::kRecorderService))) {
    std::fprintf(stderr, "zintor-audio: another recorder is running\n");
    return 1;
  }
  bus::MessageBus messages(connection);
  if (!messages.Publish()) {
    std::fprintf(stderr, "zintor-audio: cannot publish on the session bus\n");
    return 1;
  }
  audio::Recorder recorder(
      [&app, &messages](const audio::LevelFrame& frame) {
        const QByteArray bytes = FrameBytes(frame);
        QMetaObject::invokeMethod(&app, [&messages, bytes] {
          messages.CopyData(bus::Message::AudioRecorder, audio::kLevelFrameTag, bytes);
        }, Qt::QueuedConnection);
      },
      [](const std::string& text) { std::fprintf(stderr, "zintor-audio: %s\n", text.c_str()); });

  messages.SetMessageHandler([&](bus::Message message, quint32 command, qint32) {
    if (message != bus::Message::AudioRecorder) return;
    switch (command) {
      case audio::kRecorderStart: recorder.SetCapturing(true); break;
      case audio::kRecorderPause: recorder.SetCapturing(false); break;
      case audio::kRecorderQuit: app.quit(); break;
      default: break;  // the style and the slider levels do not change the levels measured
    }
  });
  recorder.Start();
  const int code = app.exec();
  recorder.Stop();
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (options->print) return RunPrinting(*options);
  QCoreApplication app(argc, argv);
  return RunOnBus(app);
}
