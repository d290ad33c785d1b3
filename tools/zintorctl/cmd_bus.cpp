// zintorctl bus: the messages other programs send the running program over
// the session bus, for scripts and tests: a game's events, lighting control,
// and the device query with the report it answers.

#include <json/json.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <array>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <optional>

#include "commands.h"
#include "hid/device_identity.h"
#include "shell/bus/device_report.h"
#include "shell/bus/message_bus.h"

namespace zintor::ctl {
namespace {

constexpr int kReportWaitMs = 3000;

struct GameEvent {
  const char* word;
  bus::Message message;
};
constexpr std::array<GameEvent, 4> kGameEvents = {{
    {"start", bus::Message::GameStart},
    {"end", bus::Message::GameEnd},
    {"kill", bus::Message::GameKill},
    {"death", bus::Message::GameDeath},
}};

const char* kUsage =
    "usage:\n"
    "  zintorctl bus game start|end|kill|death VARIANT MODE\n"
    "  zintorctl bus light-control on|off\n"
    "  zintorctl bus query-devices [--json]\n";

int Usage() {
  std::fputs(kUsage, stderr);
  return kExitUsage;
}

template <typename T>
std::optional<T> Number(const std::string& text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// QtDBus wants an application object; zintorctl makes one only here.
QCoreApplication& Application() {
  static int argc = 1;
  static char name[] = "zintorctl";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}

// The session bus with the program on it; nothing, with the reason on
// standard error, otherwise.
std::optional<QDBusConnection> ProgramBus() {
  Application();
  QDBusConnection connection = QDBusConnection::sessionBus();
  if (!connection.isConnected() || connection.interface() == nullptr) {
    std::fprintf(stderr, "zintorctl: bus: no session bus (%s)\n", qPrintable(connection.lastError().message()));
    return std::nullopt;
  }
  const QDBusReply<bool> running = connection.interface()->isServiceRegistered(QString::fromLatin1(bus::kServiceName));
  if (!running.isValid() || !running.value()) {
    std::fprintf(stderr, "zintorctl: bus: zintor is not running on this session bus (no owner of %s)\n",
                 bus::kServiceName);
    return std::nullopt;
  }
  return connection;
}

// Sends one message to the running program and sees it leave.
int PostToProgram(bus::Message message, quint32 wParam, qint32 lParam) {
  const std::optional<QDBusConnection> connection = ProgramBus();
  if (!connection) return kExitFailure;
  if (!bus::MessageBus(*connection).Post(message, wParam, lParam)) {
    std::fprintf(stderr, "zintorctl: bus: %s could not be sent: %s\n", bus::SpecOf(message).constant,
                 qPrintable(connection->lastError().message()));
    return kExitFailure;
  }
  // Messages leave a connection in order: once a round trip after the post
  // returns, the post is with the bus.
  connection->interface()->isServiceRegistered(QString::fromLatin1(bus::kServiceName));
  return kExitOk;
}

int Game(const std::vector<std::string>& args) {
  if (args.size() != 3) return Usage();
  const auto event = std::find_if(kGameEvents.begin(), kGameEvents.end(),
                                  [&](const GameEvent& e) { return args[0] == e.word; });
  const std::optional<quint32> variant = Number<quint32>(args[1]);
  const std::optional<qint32> mode = Number<qint32>(args[2]);
  if (event == kGameEvents.end()) {
    std::fprintf(stderr, "zintorctl: bus game: '%s' is not start, end, kill or death\n", args[0].c_str());
    return kExitUsage;
  }
  if (!variant || !mode) {
    std::fprintf(stderr, "zintorctl: bus game: VARIANT and MODE are whole numbers (VARIANT 0, 1 or 2)\n");
    return kExitUsage;
  }
  return PostToProgram(event->message, *variant, *mode);
}

int LightControl(const std::vector<std::string>& args) {
  if (args.size() != 1 || (args[0] != "on" && args[0] != "off")) return Usage();
  return PostToProgram(bus::Message::LightControl, 1, args[0] == "on" ? 1 : 0);
}

void PrintReport(const std::vector<bus::DeviceReportRow>& rows, bool json) {
  if (json) {
    Json::Value list(Json::arrayValue);
    for (const bus::DeviceReportRow& row : rows) {
      Json::Value entry;
      entry["vendorId"] = row.vendorId;
      entry["productId"] = row.productId;
      entry["kind"] = row.kind;
      list.append(entry);
    }
    std::cout << list << '\n';
    return;
  }
  std::printf("%zu devices\n", rows.size());
  for (const bus::DeviceReportRow& row : rows) {
    std::printf("%04x:%04x  kind %u (%s)\n", row.vendorId, row.productId, row.kind,
                hid::KindName(static_cast<uint16_t>(row.kind)));
  }
}

// zintorctl stands in for the peer the report is for: it holds the peer's
// name while it asks.
int QueryDevices(Context& context, const std::vector<std::string>& args) {
  bool json = context.json;
  for (const std::string& arg : args) {
    if (arg != "--json") return Usage();
    json = true;
  }
  std::optional<QDBusConnection> connection = ProgramBus();
  if (!connection) return kExitFailure;
  const QString peer = QString::fromLatin1(bus::kDeviceReportPeerService);
  const auto claimed = connection->interface()->registerService(peer, QDBusConnectionInterface::DontQueueService,
                                                                QDBusConnectionInterface::DontAllowReplacement);
  if (!claimed.isValid() || claimed.value() != QDBusConnectionInterface::ServiceRegistered) {
    std::fprintf(stderr, "zintorctl: bus: another program holds %s; the report goes to it\n",
                 bus::kDeviceReportPeerService);
    return kExitFailure;
  }
  bus::MessageBus messages(*connection);
  if (!messages.Publish()) {
    std::fprintf(stderr, "zintorctl: bus: cannot take the report on the session bus\n");
    return kExitFailure;
  }
  std::optional<QByteArray> report;
  messages.SetCopyDataHandler([&](bus::Message message, quint32 tag, const QByteArray& data) {
    if (message == bus::Message::DeviceQuery && tag == bus::kDeviceReportTag) report = data;
  });
  messages.Post(bus::Message::DeviceQuery, 0, 0);
  QElapsedTimer waited;
  waited.start();
  while (!report && waited.elapsed() < kReportWaitMs) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
  connection->interface()->unregisterService(peer);
  if (!report) {
    std::fprintf(stderr, "zintorctl: bus: no device report from zintor within %d ms\n", kReportWaitMs);
    return kExitFailure;
  }
  const auto rows = bus::DecodeDeviceReport(
      std::span(reinterpret_cast<const uint8_t*>(report->constData()), static_cast<size_t>(report->size())));
  if (!rows) {
    std::fprintf(stderr, "zintorctl: bus: the device report of %lld bytes is not one\n",
                 static_cast<long long>(report->size()));
    return kExitFailure;
  }
  PrintReport(*rows, json);
  return kExitOk;
}

int RunBus(Context& context, const std::vector<std::string>& args) {
  const std::vector<std::string> rest(args.empty() ? args.end() : args.begin() + 1, args.end());
  if (args.empty()) return Usage();
  if (args[0] == "game") return Game(rest);
  if (args[0] == "light-control") return LightControl(rest);
  if (args[0] == "query-devices") return QueryDevices(context, rest);
  return Usage();
}

}  // namespace

const CommandRegistration kBusCommand{
    {"bus",
     "bus game start|end|kill|death VARIANT MODE  a game's event to the running zintor: variant 0, 1 or 2\n"
     "  shows lighting mode MODE on the current device for five seconds\n"
     "  bus light-control on|off  let zintor drive the devices' lighting, or stop it\n"
     "  bus query-devices     ask the running zintor for its device report and print it",
     RunBus}};

}  // namespace zintor::ctl
