// The mouse page's lighting offscreen: the zone buttons show the effect of
// the profile and of every panel change, with and without a mouse; a change
// reaches bytes 1 to 8 of the mouse's record; the preview thread runs while
// the mouse is connected; foreign values never index past a table.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <algorithm>
#include <chrono>
#include <numeric>
#include <filesystem>

#include "lighting/lighting_tables.h"
#include "page_fixture.h"
#include "profiles/json_document.h"
#include "shell/panels/light_control_ui.h"
#include "shell/ui/combo.h"
#include "shell/ui/container.h"

namespace zintor::lighting {
inline void PrintTo(const ZoneColour& c, std::ostream* out) {
  *out << "(" << int(c.red) << "," << int(c.green) << "," << int(c.blue) << " @" << int(c.intensity) << ")";
}
}  // namespace zintor::lighting

namespace zintor::testing {
namespace {

using lighting::ZoneColour;

constexpr int kZones = 15;

Json::Value Light(int mode, int brightness, int speed, int red, int green, int blue, int multi = 0) {
  Json::Value light;
  light["SelectItem"] = mode;
  light["Light"] = brightness;
  light["Speed"] = speed;
  light["Fx"] = 1;
  light["MultiColor"] = multi;
  light["Red"] = red;
  light["Green"] = green;
  light["Blue"] = blue;
  return light;
}

class MouseLighting : public MousePage {
 protected:
  using MousePage::MousePage;

  // The current profile's lighting replaced on disk, then the page reloaded
  // from the profile as the main window does after a selection.
  void UseProfileLighting(const Json::Value& light) {
    const std::string path = device->Logic().CurrentDocumentPath();
    ASSERT_FALSE(path.empty());
    Json::Value document = profiles::LoadJsonDocument(path);
    document["Device"][0]["LightInfo"] = light;
    ASSERT_TRUE(profiles::WriteJsonDocument(path, document));
    device->LoadSettingsToPage();
    device->ApplyLighting();
  }

  std::vector<ZoneColour> Zones() const {
    std::vector<ZoneColour> zones;
    for (int z = 0; z < kZones; ++z) zones.push_back(device->GetZoneColour(z));
    return zones;
  }
  // What the zone buttons show.
  std::vector<ZoneColour> Painted() const {
    std::vector<ZoneColour> painted;
    for (int z = 0; z < kZones; ++z) {
      const auto& p = device->ZoneButton(z)->Preview();
      painted.push_back(p.on ? ZoneColour{uint8_t(qRed(p.colour)), uint8_t(qGreen(p.colour)),
                                          uint8_t(qBlue(p.colour)), uint8_t(p.strength)}
                             : ZoneColour{});
    }
    return painted;
  }
  // The buttons show the preview's colours, all of them `expected`.
  void ExpectAllZones(const ZoneColour& expected) {
    EXPECT_EQ(Painted(), Zones());
    EXPECT_EQ(Zones(), std::vector<ZoneColour>(kZones, expected));
  }

  std::vector<uint8_t> LightingBytes() const {
    const std::vector<uint8_t> record = MouseRecord();
    return {record.begin() + 1, record.begin() + 9};
  }

  void SelectMode(int index) {
    Find<ui::Combo>(QStringLiteral("light_combo_modeSelect"))->SelectItem(index, true);
    Settle();
  }
  void TypeColour(const char* edit, const char* text) {
    auto* e = Find<ui::Edit>(QString::fromLatin1(edit));
    e->SetText(QString::fromLatin1(text));
    e->Notify(QStringLiteral("killfocus"));
    Settle();
  }
  void Slide(const char* slider, int value) {
    auto* s = Find<ui::Slider>(QString::fromLatin1(slider));
    s->SetValue(value);
    s->Notify(QStringLiteral("valuechanged"));
    Settle();
  }
};

bool InRainbow(const ZoneColour& c) {
  return std::find(lighting::kRainbow.begin(), lighting::kRainbow.end(), lighting::Rgb{c.red, c.green, c.blue}) !=
         lighting::kRainbow.end();
}

TEST_F(MouseLighting, ABuiltPageShowsTheProfilesEffect) {
  // The default profile: colour spectrum at full brightness, every zone alike.
  EXPECT_FALSE(device->LightingThreadRunning());
  const std::vector<ZoneColour> zones = Zones();
  EXPECT_EQ(Painted(), zones);
  for (const ZoneColour& zone : zones) {
    EXPECT_EQ(zone, zones[0]);
    EXPECT_TRUE(InRainbow(zone)) << ::testing::PrintToString(zone);
    EXPECT_EQ(zone.intensity, 255);
  }
  EXPECT_EQ(Find<panels::CLightControlUI>(QStringLiteral("LightControlItem"))->ModeIndex(), 3);
}

TEST_F(MouseLighting, PanelChangesShowOnTheZoneButtonsWithoutAMouse) {
  // Steady, the profile's red at brightness 4.
  SelectMode(0);
  ExpectAllZones({255, 0, 0, 255});
  TypeColour("deng_edit_G", "128");
  ExpectAllZones({255, 128, 0, 255});
  Slide("deng_light_slider", 1);
  ExpectAllZones({255, 128, 0, 80});
  // The frame: each zone's colour as lit, 3 bytes a zone.
  const std::vector<uint8_t> lit = {255 * 80 / 256, 128 * 80 / 256, 0};
  EXPECT_TRUE(std::equal(lit.begin(), lit.end(), device->ZoneFrame().begin() + 3 * 14));

  // While another program controls the lighting nothing is painted or framed.
  device->SetLightingControl(false);
  TypeColour("deng_edit_R", "0");
  EXPECT_EQ(Painted(), std::vector<ZoneColour>(kZones, {255, 128, 0, 80}));
  EXPECT_TRUE(std::equal(lit.begin(), lit.end(), device->ZoneFrame().begin()));
  device->SetLightingControl(true);
  device->Refresh();
  ExpectAllZones({0, 128, 0, 80});

  SelectMode(6);  // off
  ExpectAllZones({0, 0, 0, 0});

  // The wave colours the mouse's seven groups apart, each from the rainbow.
  SelectMode(2);
  const std::vector<ZoneColour> zones = Zones();
  EXPECT_EQ(Painted(), zones);
  for (const auto& group : lighting::kMouseZoneGroups) {
    for (size_t i = 0; i < group.count; ++i) EXPECT_EQ(zones[group.zones[i]], zones[group.zones[0]]);
  }
  EXPECT_NE(zones[0], zones[1]);
  EXPECT_NE(zones[0], zones[6]);
  for (const ZoneColour& zone : zones) {
    EXPECT_TRUE(InRainbow(zone));
    EXPECT_EQ(zone.intensity, 80);
  }
  // Stored in the profile's document as well.
  const Json::Value document = profiles::LoadJsonDocument(device->Logic().CurrentDocumentPath());
  EXPECT_EQ(document["Device"][0]["LightInfo"]["SelectItem"].asInt(), 2);
  EXPECT_EQ(document["Device"][0]["LightInfo"]["Green"].asInt(), 128);
}

TEST_F(MouseLighting, ThePanelWritesBytesOneToEight) {
  Connect();
  const std::vector<uint8_t> before = MouseRecord();
  // As read: mode code 1, brightness 4, speed 2, red; the direction is the profile's.
  struct Edit {
    const char* what;
    std::function<void()> edit;
    std::vector<uint8_t> bytes;  // 1 to 8: mode code, brightness, 4 - speed, direction, multicolour, colour
  };
  const Edit edits[] = {
      {"wave", [&] { SelectMode(2); }, {2, 4, 2, 1, 0, 0xFF, 0, 0}},
      {"brightness 1", [&] { Slide("deng_light_slider", 1); }, {2, 1, 2, 1, 0, 0xFF, 0, 0}},
      {"speed 4", [&] { Slide("deng_speed_slider", 4); }, {2, 1, 0, 1, 0, 0xFF, 0, 0}},
      {"second direction", [&] { Click(Find<ui::Option>(QStringLiteral("deng_FXR_check"))); },
       {2, 1, 0, 0, 0, 0xFF, 0, 0}},
      {"seven colours", [&] { Click(Find<ui::Option>(QStringLiteral("deng_7color_check"))); },
       {2, 1, 0, 0, 1, 0xFF, 0, 0}},
      {"blue 300", [&] { TypeColour("deng_edit_B", "300"); }, {2, 1, 0, 0, 0, 0xFF, 0, 0xFF}},
      {"reactive", [&] { SelectMode(9); }, {9, 1, 0, 0, 0, 0xFF, 0, 0xFF}},
  };
  for (const Edit& e : edits) {
    e.edit();
    EXPECT_TRUE(device->LastResult().Ok()) << e.what;
    EXPECT_EQ(LightingBytes(), e.bytes) << e.what;
  }
  // Nothing else of the record moved.
  std::vector<uint8_t> expected = before;
  std::copy(edits[std::size(edits) - 1].bytes.begin(), edits[std::size(edits) - 1].bytes.end(), expected.begin() + 1);
  EXPECT_EQ(MouseRecord(), expected);
}

TEST_F(MouseLighting, TheZoneButtonsFollowTheRunningPreview) {
  Connect();
  ASSERT_TRUE(device->LightingThreadRunning());
  SelectMode(0);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        device->Refresh();
        return Painted() == std::vector<ZoneColour>(kZones, {255, 0, 0, 255});
      },
      5000));
}

TEST_F(MouseLighting, ThePreviewThreadStepsOnlyWhileTheMouseCanBeReached) {
  // The mouse's own lighting: breathing red.
  Connect();
  ASSERT_TRUE(device->LightingThreadRunning());
  EXPECT_EQ(device->Preview().Settings().mode, 1);
  const ZoneColour first = device->GetZoneColour(0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return device->GetZoneColour(0) != first; }, 5000)) << "breathing";

  // Rounds go on but change nothing: once a round that began after the
  // change has ended, two more leave the zones as they are.
  auto frozen = [&] {
    const lighting::LightingPreviewThread& thread = device->LightingThread();
    const uint64_t start = thread.Rounds();
    EXPECT_TRUE(QTest::qWaitFor([&] { return thread.Rounds() >= start + 2; }, 5000));
    const std::vector<ZoneColour> now = Zones();
    EXPECT_TRUE(QTest::qWaitFor([&] { return thread.Rounds() >= start + 4; }, 5000));
    return Zones() == now;
  };
  device->Logic().Transport().SetThreadPaused(true);
  EXPECT_TRUE(frozen()) << "paused";
  device->Logic().Transport().SetThreadPaused(false);
  device->DetachCommand();
  EXPECT_TRUE(device->LightingThreadRunning());
  EXPECT_TRUE(frozen()) << "detached";

  // Attached again, the same thread goes on.
  ASSERT_TRUE(device->AttachCommand(mouse->CommandPath(), false));
  const ZoneColour resumed = device->GetZoneColour(0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return device->GetZoneColour(0) != resumed; }, 5000));
  // A new zone count makes a new preview and keeps the thread.
  device->SetZoneCount(kZones);
  EXPECT_TRUE(device->LightingThreadRunning());
  // The page goes with the thread running (TearDown): it is stopped first.
}

TEST_F(MouseLighting, APressOnTheMouseLightsTheReactiveZones) {
  std::vector<uint8_t> record = MouseRecord();
  record[1] = 9;  // reactive
  record[5] = 0;  // the fixed colour, red
  mouse->WriteSettingsMemory(0, record);
  Connect();
  ASSERT_TRUE(OpenNotifications());
  // Held still so that each step below is the only one.
  device->PauseLighting();
  device->StepLighting();
  EXPECT_EQ(device->GetZoneColour(0).intensity, 0);
  mouse->Notify(0x0403);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        device->StepLighting();
        return device->GetZoneColour(0).intensity > 0;
      },
      5000));
  const ZoneColour lit = device->GetZoneColour(14);
  EXPECT_EQ((lighting::Rgb{lit.red, lit.green, lit.blue}), (lighting::Rgb{0xFF, 0, 0}));
  device->CloseNotification(devices::kNotifyCable);
}

TEST_F(MouseLighting, ForeignValuesFromTheMouseAreHeldToTheirTables) {
  std::vector<uint8_t> record = MouseRecord();
  record[1] = 0x77;  // no mode has this code
  record[2] = 0xC8;
  record[3] = 0xFF;
  mouse->WriteSettingsMemory(0, record);
  Connect();
  const profiles::LIGHT_INFO light = device->Logic().ProfileData().GetLightInfo();
  EXPECT_EQ(light.mode, 0x77);
  EXPECT_EQ(light.brightness, 4);
  EXPECT_EQ(light.speed, 0);
  EXPECT_EQ(device->Preview().Settings().brightness, 4);
  EXPECT_EQ(Find<panels::CLightControlUI>(QStringLiteral("LightControlItem"))->ModeIndex(), -1);
  // A mode with no drawing of its own plays the (empty) sequence: dark.
  ExpectAllZones({0, 0, 0, 0});
  // Written back: mode index 0x77 counts as 0, the levels stay in range.
  Slide("deng_light_slider", 3);
  EXPECT_EQ(LightingBytes(), (std::vector<uint8_t>{0, 3, 4, 1, 0, 0xFF, 0, 0}));
}

TEST_F(MouseLighting, ForeignValuesFromTheDocumentAreHeldToTheirTables) {
  Connect();
  // Held still: the page shows the still picture of each change.
  device->PauseLighting();
  // A hand-written profile: a mode index past every list, levels past 4.
  UseProfileLighting(Light(200, 9, 77, 1, 2, 3));
  const lighting::PreviewSettings shown = device->Preview().Settings();
  EXPECT_EQ(shown.mode, 200);
  EXPECT_EQ(shown.brightness, 4);
  EXPECT_EQ(shown.speed, 4);
  ExpectAllZones({0, 0, 0, 0});
  TypeColour("deng_edit_R", "10");
  EXPECT_EQ(LightingBytes(), (std::vector<uint8_t>{0, 4, 0, 1, 0, 10, 2, 3}));
}

TEST_F(MouseLighting, TheFourLightingParametersAreClampedIntoThePreview) {
  UseProfileLighting(Light(0, 2, 2, 9, 8, 7, 1));
  device->SetLightingEffect(8, 9, -3, 0);
  const lighting::PreviewSettings s = device->Preview().Settings();
  EXPECT_EQ(s.mode, 8);
  EXPECT_EQ(s.brightness, 4);
  EXPECT_EQ(s.speed, 0);
  EXPECT_FALSE(s.direction);
  EXPECT_TRUE(s.multiColour);  // colour and multicolour stay
  EXPECT_EQ(s.colour, (lighting::Rgb{9, 8, 7}));
}

TEST_F(MouseLighting, TheLogoMirrorsTheLogoZone) {
  auto* logo = new ui::CDeviceKeyButtonUI;
  logo->SetName(QString::fromLatin1(devices::kLogoPictureName));
  Find<ui::Container>(QStringLiteral("SelectPanel"))->Add(logo);
  logo->show();
  device->SetLogoZone(3);
  UseProfileLighting(Light(2, 4, 2, 0, 0, 0));  // wave: the zones differ
  const auto& p = logo->Preview();
  const ZoneColour zone = device->GetZoneColour(3);
  EXPECT_TRUE(p.on);
  EXPECT_EQ(p.colour, qRgb(zone.red, zone.green, zone.blue));
  EXPECT_EQ(p.strength, zone.intensity);
  EXPECT_TRUE(logo->ToolTip().startsWith(QStringLiteral("Logo\n")));
  EXPECT_TRUE(logo->ToolTip().endsWith(QStringLiteral("Wave")));
  // A mode index that names no mode leaves the name out.
  UseProfileLighting(Light(250, 4, 2, 0, 0, 0));
  EXPECT_TRUE(logo->ToolTip().endsWith(QStringLiteral("Overall_Light_Set")));
}

TEST_F(MouseLighting, ADownloadedEffectPlaysTheStepsOfTheEffectOffered) {
  // One downloaded effect in the lighting file, listed for the mouse; its
  // steps: steady blue.
  const std::string effect = folder.home.Path() + "/pulse";
  Json::Value step;
  step["LEDREGMode"] = 1;
  step["LEDBrightness"] = 4;
  step["LEDSpeed"] = 2;
  step["blue"] = 255;
  step["Time"] = 60000;
  Json::Value steps;
  steps["LEDEffectList"].append(step);
  ASSERT_TRUE(profiles::WriteJsonDocument(effect + ".light", steps));
  Json::Value entry;
  entry["LightName"] = "Pulse";
  entry["Guid"] = effect;
  Json::Value config;
  config["LightInfo"][0] = Json::Value(Json::arrayValue);
  config["LightInfo"][1].append(entry);
  ASSERT_TRUE(profiles::WriteJsonDocument(device->LightingSettingsPath(), config));
  device->LoadLighting();
  ASSERT_EQ(device->LightModes().Count(), 13u);
  EXPECT_EQ(Find<ui::Combo>(QStringLiteral("light_combo_modeSelect"))->Count(), 13);

  SelectMode(12);
  ExpectAllZones({0, 0, 255, 255});
}

// Counts the paint events of the page's zone buttons.
// Counts, for each zone, the paints that reach it: a zone is drawn by its
// container, so a paint of the container over the zone's place.
class ZonePaints : public QObject {
 public:
  explicit ZonePaints(devices::CTessarinUSBDevice& device) : counts_(kZones, 0) {
    for (int z = 0; z < kZones; ++z) zones_.push_back(device.ZoneButton(z)->geometry());
    container_ = device.ZoneButton(0)->parentWidget();
    container_->installEventFilter(this);
  }
  ~ZonePaints() override { container_->removeEventFilter(this); }
  int Of(int zone) const { return counts_[size_t(zone)]; }
  int Total() const { return std::accumulate(counts_.begin(), counts_.end(), 0); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    const QRegion& painted = static_cast<QPaintEvent*>(event)->region();
    for (size_t z = 0; z < zones_.size(); ++z) {
      if (painted.intersects(zones_[z])) ++counts_[z];
    }
    return false;
  }

 private:
  QWidget* container_ = nullptr;
  std::vector<QRect> zones_;
  std::vector<int> counts_;
};

// The page as a user sees it: painted on a screen (offscreen), not only
// kept in its controls.
class PaintedMouseLighting : public MouseLighting {
 protected:
  void SetUp() override {
    MouseLighting::SetUp();
    window->hide();
    window->setAttribute(Qt::WA_DontShowOnScreen, false);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
};

TEST_F(PaintedMouseLighting, AStillEffectIsPaintedOnceThenNothingWakes) {
  Connect();
  ASSERT_TRUE(device->LightingThreadRunning());
  SelectMode(0);  // steady, the mouse's red
  ASSERT_TRUE(QTest::qWaitFor([&] { return Painted() == std::vector<ZoneColour>(kZones, {255, 0, 0, 255}); }, 5000));
  // The preview asks for no round until something is handed in.
  EXPECT_EQ(device->Preview().NextRoundDue(lighting::SteadyMilliseconds()), std::nullopt);

  // The page's own start (the mouse's values arriving, the window's first
  // paints) repaints everything once or twice: let it settle first.
  auto settled = std::make_unique<ZonePaints>(*device);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const int before = settled->Total();
        QTest::qWait(100);
        return settled->Total() == before;
      },
      5000));
  settled.reset();

  ZonePaints paints(*device);
  const uint64_t rounds = device->LightingThread().Rounds();
  // Long enough for the slowest effect to step a dozen times.
  QTest::qWait(250);
  EXPECT_EQ(device->LightingThread().Rounds(), rounds);
  EXPECT_EQ(paints.Total(), 0);
}

TEST_F(PaintedMouseLighting, OnlyZonesWhoseColourChangesAreRepaintedAtMostOnceAFrame) {
  Connect();
  // Fast breathing (a step every 2 ms) on zone 1 alone: the others are held
  // steady by their records.
  std::vector<profiles::LIGHT_INFO> records(kZones);
  for (int zone = 0; zone < kZones; ++zone) {
    if (zone == 1) continue;
    profiles::LIGHT_INFO& record = records[size_t(zone)];
    record.present = 1;
    record.mode = 1;  // steady
    record.brightness = 4;
    record.blue = 255;
  }
  device->Preview().SetZoneRecords(records);
  device->SetLightingEffect(1, 4, 4, 1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return device->ZoneButton(0)->Preview().colour == qRgb(0, 0, 255); }, 5000));

  ZonePaints paints(*device);
  const uint64_t rounds = device->LightingThread().Rounds();
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(QTest::qWaitFor([&] { return paints.Of(1) >= 10; }, 5000)) << "the breathing zone is repainted";
  const double frames = double(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count()) /
                        double(devices::CTessarinUSBDevice::kFrameInterval.count());
  // A repaint of the whole window (the mouse's values arriving) may touch
  // the steady zone once; the effect never does.
  EXPECT_LE(paints.Of(0), 1) << "the steady zone";
  // 20 steps a frame; rounds and repaints come once a frame (one more for
  // the frame under way at each end).
  EXPECT_LE(paints.Of(1), frames + 2);
  EXPECT_LE(double(device->LightingThread().Rounds() - rounds), frames + 2);
}

// The render tool sets the page up as the program does: its zone buttons
// show the effect of the profile it finds.
TEST_F(MouseLighting, TheRenderToolShowsTheProfilesEffect) {
  TempFolder home;
  const QString layout = QStringLiteral(ZINTOR_DATA_DIR "/skin/XML/DeviceXml/mousedevice.xml");
  auto render = [&](const char* name) {
    const QString out = QString::fromStdString(home.Path()) + QString::fromLatin1(name);
    QProcess tool;
    tool.start(QStringLiteral(ZINTOR_SKIN_RENDER),
               {layout, out, QStringLiteral("--data-home"), QString::fromStdString(home.Path())});
    EXPECT_TRUE(tool.waitForFinished(120000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    return QImage(out);
  };
  // The first run makes the profile; then it is made steady blue.
  ASSERT_FALSE(render("first.png").isNull());
  const std::filesystem::path profiles = home.Path() + "Pyrel Device/mouse";
  std::string document;
  for (const auto& entry : std::filesystem::directory_iterator(profiles)) {
    if (entry.path().extension() == ".Json") document = entry.path().string();
  }
  ASSERT_FALSE(document.empty());
  Json::Value root = profiles::LoadJsonDocument(document);
  root["Device"][0]["LightInfo"] = Light(0, 4, 2, 0, 0, 255);
  ASSERT_TRUE(profiles::WriteJsonDocument(document, root));

  const QImage image = render("blue.png");
  ASSERT_FALSE(image.isNull());
  ASSERT_EQ(image.size(), window->grab().size());
  for (int z = 0; z < kZones; ++z) {
    const ui::CDeviceKeyButtonUI* button = device->ZoneButton(z);
    const QRgb pixel = image.pixel(button->mapTo(window.get(), button->rect().center()));
    EXPECT_GT(qBlue(pixel), 2 * qRed(pixel) + 40) << z;
    EXPECT_GT(qBlue(pixel), 2 * qGreen(pixel) + 40) << z;
  }
}

}  // namespace
}  // namespace zintor::testing
