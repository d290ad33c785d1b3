// The program's messages from other programs, on a private session bus: the
// main window offscreen on the simulated mouse is the running program, and
// zintorctl is the other program. A game's event shows its lighting mode on
// the mouse and the restore takes it back, with the profile document
// untouched; the device query is answered to the peer; the introspection
// file says what the program exports.

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <fstream>
#include <sstream>

#include "hid/supported_interfaces.h"
#include "shell/bus/message_bus.h"
#include "tests/program/main_window_fixture.h"
#include "tests/support/dbus_daemon.h"

namespace zintor::testing {
namespace {

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct CtlRun {
  int status = -1;
  QString out, err;
};

class ProgramBus : public MainWindowTest {
 protected:
  void SetUp() override {
    ASSERT_FALSE(daemon_.Address().empty()) << "dbus-daemon could not be started (is it installed?)";
    address_ = QString::fromStdString(daemon_.Address());
    connection_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address_, kConnection));
    ASSERT_TRUE(connection_->isConnected()) << qPrintable(connection_->lastError().message());
  }
  void TearDown() override {
    window.reset();
    messages_.reset();
    connection_.reset();
    QDBusConnection::disconnectFromBus(kConnection);
  }

  // The window on the mouse, published on the bus as the running program.
  void OpenProgram() {
    ASSERT_TRUE(connection_->registerService(QString::fromLatin1(bus::kServiceName)));
    messages_ = std::make_unique<bus::MessageBus>(*connection_);
    ASSERT_TRUE(messages_->Publish());
    mouse_ = Plug(sim::MouseModel::Cable);
    Open();
    window->SetMessageBus(messages_.get());
    messages_->SetMessageHandler([this](bus::Message message, quint32 wParam, qint32 lParam) {
      window->OnBusMessage(message, wParam, lParam);
    });
    ASSERT_TRUE(RunUntil([&] { return Ready(Mouse()); }));
  }

  // zintorctl on the private bus; the event loop runs meanwhile, so that
  // the window answers what it asks.
  CtlRun Zintorctl(const QStringList& args) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(ZINTORCTL_PATH), args);
    CtlRun run;
    if (!process.waitForStarted(5000)) return run;
    RunUntil([&] { return process.state() == QProcess::NotRunning; }, 15000);
    if (process.state() != QProcess::NotRunning) return run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
  }

  uint8_t MouseModeByte() const { return mouse_->MemorySnapshot().settings.at(devices::record::kLightMode); }
  uint8_t CodeOf(int mode) { return Mouse()->Logic().ModeCodes().at(static_cast<size_t>(mode)); }
  bool Settled() { return Mouse()->SettleDeviceWork(std::chrono::milliseconds(5000)); }

  static constexpr const char* kConnection = "program";
  DbusDaemon daemon_;
  QString address_;
  std::unique_ptr<QDBusConnection> connection_;
  std::unique_ptr<bus::MessageBus> messages_;
  std::shared_ptr<sim::SimMouse> mouse_;
};

TEST_F(ProgramBus, WithoutTheProgramZintorctlSaysItIsNotRunning) {
  const CtlRun run = Zintorctl({"bus", "game", "start", "0", "3"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.contains("not running")) << qPrintable(run.err);
}

TEST_F(ProgramBus, AGameStartShowsTheModeOnTheMouseAndTheRestoreTakesItBack) {
  // Long enough that zintorctl has ended and the mode is seen on the mouse
  // before the show ends, on a loaded machine too.
  gameShowPeriod = std::chrono::milliseconds(3000);
  OpenProgram();
  const uint8_t userMode = Mouse()->Logic().ProfileData().GetLightInfo().mode;
  ASSERT_NE(userMode, 3) << "the test needs a profile whose mode is not the one shown";
  ASSERT_EQ(MouseModeByte(), CodeOf(userMode));
  const std::string documentPath = Mouse()->Logic().CurrentDocumentPath();
  const std::string document = FileText(documentPath);
  ASSERT_FALSE(document.empty());

  const CtlRun run = Zintorctl({"bus", "game", "start", "0", "3"});
  ASSERT_EQ(run.status, 0) << qPrintable(run.err);
  ASSERT_TRUE(RunUntil([&] { return MouseModeByte() == CodeOf(3); })) << "the mouse shows mode 3";
  EXPECT_EQ(window->GameShowDevice(), Mouse());
  EXPECT_EQ(Mouse()->Logic().ProfileData().GetLightInfo().mode, userMode);
  EXPECT_EQ(FileText(documentPath), document);

  ASSERT_TRUE(RunUntil([&] { return window->GameShowDevice() == nullptr && Settled(); }));
  EXPECT_EQ(MouseModeByte(), CodeOf(userMode)) << "the user's own lighting is back";
  EXPECT_EQ(FileText(documentPath), document) << "the show saved nothing";
}

// Game messages straight to the window: which variants and modes show anything.
TEST_F(ProgramBus, OnlyVariantsZeroToTwoWithAModeOfTheMouseShowAnything) {
  OpenProgram();
  const uint8_t userMode = Mouse()->Logic().ProfileData().GetLightInfo().mode;
  const int shown = userMode == 2 ? 5 : 2;
  struct Case {
    bus::Message message;
    quint32 variant;
    qint32 mode;
    bool shows;
  };
  const Case cases[] = {
      {bus::Message::GameStart, 3, shown, false},
      {bus::Message::GameKill, 0xFFFFFFFF, shown, false},
      {bus::Message::GameEnd, 0, -1, false},
      {bus::Message::GameDeath, 1, devices::kModeIndexLimit, false},
      {bus::Message::GameKill, 1, shown, true},
      {bus::Message::GameDeath, 2, shown, true},
      {bus::Message::GameEnd, 0, shown, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << bus::SpecOf(c.message).constant << " (" << c.variant << ", " << c.mode << ")");
    window->OnBusMessage(c.message, c.variant, c.mode);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(MouseModeByte(), CodeOf(c.shows ? shown : userMode));
    EXPECT_EQ(window->Root()->IsTimerRunning(app::main_timer::kGameShow), c.shows);
    window->EndGameShow();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(MouseModeByte(), CodeOf(userMode));
  }
}

TEST_F(ProgramBus, AShowUnderWayIsNotStretchedByAnIgnoredVariantAndEndsWithTheProgram) {
  OpenProgram();
  const uint8_t userMode = Mouse()->Logic().ProfileData().GetLightInfo().mode;
  const int shown = userMode == 4 ? 6 : 4;
  window->OnBusMessage(bus::Message::GameStart, 0, shown);
  ASSERT_TRUE(Settled());
  ASSERT_EQ(MouseModeByte(), CodeOf(shown));
  // Variant 3 leaves the show as it is (it neither ends nor changes it).
  window->OnBusMessage(bus::Message::GameStart, 3, userMode);
  ASSERT_TRUE(Settled());
  EXPECT_EQ(MouseModeByte(), CodeOf(shown));
  EXPECT_EQ(window->GameShowDevice(), Mouse());

  // Ending within the five seconds leaves the mouse with the user's own
  // lighting, which it would otherwise hand back as the user's at the next start.
  window->Shutdown();
  EXPECT_EQ(MouseModeByte(), CodeOf(userMode));
}

TEST_F(ProgramBus, LightControlAndTheDeviceQueryFromZintorctl) {
  OpenProgram();
  ASSERT_TRUE(window->LightingControl());
  CtlRun run = Zintorctl({"bus", "light-control", "off"});
  ASSERT_EQ(run.status, 0) << qPrintable(run.err);
  EXPECT_TRUE(RunUntil([&] { return !window->LightingControl() && !Mouse()->LightingControl(); }));
  run = Zintorctl({"bus", "light-control", "on"});
  ASSERT_EQ(run.status, 0) << qPrintable(run.err);
  EXPECT_TRUE(RunUntil([&] { return window->LightingControl() && Mouse()->LightingControl(); }));

  run = Zintorctl({"bus", "query-devices", "--json"});
  ASSERT_EQ(run.status, 0) << qPrintable(run.err);
  QString expected = "[";
  for (const hid::DeviceOptionRow& row : hid::g_deviceOptionTable) {
    expected += QString("{\"kind\":%1,\"productId\":%2,\"vendorId\":%3},").arg(row.kind).arg(row.productId).arg(row.vendorId);
  }
  expected.chop(1);
  expected += "]";
  QString printed = run.out;
  printed.remove(QRegularExpression("\\s"));
  EXPECT_EQ(printed, expected);
}

TEST_F(ProgramBus, AsleepTheDevicesStayLetGoWhateverLightControlSaysAndWakeToItsLastWord) {
  OpenProgram();
  window->OnSystemSleep(true);
  ASSERT_FALSE(Mouse()->LightingControl());
  window->OnBusMessage(bus::Message::LightControl, 1, 0);
  window->OnBusMessage(bus::Message::LightControl, 1, 1);
  EXPECT_FALSE(Mouse()->LightingControl()) << "nothing drives the lighting while the system sleeps";
  EXPECT_TRUE(window->LightingControl());
  // Nor does a game's event show anything.
  const uint8_t userMode = Mouse()->Logic().ProfileData().GetLightInfo().mode;
  window->OnBusMessage(bus::Message::GameStart, 0, userMode == 3 ? 4 : 3);
  ASSERT_TRUE(Settled());
  EXPECT_EQ(MouseModeByte(), CodeOf(userMode));
  EXPECT_EQ(window->GameShowDevice(), nullptr);

  window->OnSystemSleep(false);
  EXPECT_TRUE(Mouse()->LightingControl());
}

// What the introspection file describes, one line per member, argument and
// annotation, in a form that ignores spacing and comments.
std::string InterfaceLines(const QString& xml, const QString& interfaceName) {
  QStringList lines;
  QXmlStreamReader reader(xml);
  bool inside = false;
  QString member;
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isEndElement() && reader.name() == QStringLiteral("interface")) inside = false;
    if (!reader.isStartElement()) continue;
    const auto attr = reader.attributes();
    if (reader.name() == QStringLiteral("interface")) {
      inside = attr.value("name") == interfaceName;
      continue;
    }
    if (!inside) continue;
    if (reader.name() == QStringLiteral("method") || reader.name() == QStringLiteral("signal") ||
        reader.name() == QStringLiteral("property")) {
      member = reader.name().toString() + " " + attr.value("name").toString();
      lines << member + " " + attr.value("type").toString() + " " + attr.value("access").toString();
    } else if (reader.name() == QStringLiteral("arg")) {
      const QString direction = attr.hasAttribute("direction") ? attr.value("direction").toString()
                                : member.startsWith("signal") ? QStringLiteral("out")
                                                               : QStringLiteral("in");
      lines << member + " arg " + attr.value("name").toString() + " " + attr.value("type").toString() + " " +
                   direction;
    } else if (reader.name() == QStringLiteral("annotation")) {
      lines << member + " annotation " + attr.value("name").toString() + " " + attr.value("value").toString();
    }
  }
  return lines.join('\n').toStdString();
}

TEST_F(ProgramBus, TheIntrospectionFileIsWhatEveryMessageObjectExports) {
  OpenProgram();
  QFile file(QStringLiteral(ZINTOR_DATA_DIR "/dbus/io.zintor.PyrelDevice.Message.xml"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString interfaceName = QString::fromLatin1(bus::kInterfaceName);
  const std::string described = InterfaceLines(QString::fromUtf8(file.readAll()), interfaceName);
  ASSERT_FALSE(described.empty());

  QDBusConnection other = QDBusConnection::connectToBus(address_, QStringLiteral("other"));
  for (const bus::MessageSpec& message : bus::kMessages) {
    SCOPED_TRACE(message.constant);
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(bus::kServiceName),
                                                       QString(bus::kObjectPathPrefix) + message.constant,
                                                       QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                                       QStringLiteral("Introspect"));
    // The program answers on this thread: the loop runs while it does.
    QDBusPendingCall pending = other.asyncCall(call, 5000);
    ASSERT_TRUE(RunUntil([&] { return pending.isFinished(); }));
    const QDBusMessage reply = pending.reply();
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << qPrintable(reply.errorMessage());
    EXPECT_EQ(InterfaceLines(reply.arguments().value(0).toString(), interfaceName), described);
  }
  QDBusConnection::disconnectFromBus(QStringLiteral("other"));
}

}  // namespace
}  // namespace zintor::testing
