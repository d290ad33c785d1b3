// The keyboard's page offscreen, built from its layout, on a simulated
// keyboard: the drawn keys on the effects' grid, the keyboard's record shown
// and changed from the page, a key painted in the custom mode down to the
// keyboard's paged memory, the effect painted on the page's clock, and key
// presses lighting the reactive mode.

#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <memory>
#include <set>

#include "hid/supported_interfaces.h"
#include "lighting/keyboard/keyboard_geometry.h"
#include "shell/pages/keyboard_device_page.h"
#include "shell/pages/mouse_device_page.h"
#include "shell/ui/button.h"
#include "shell/ui/combo.h"
#include "shell/ui/container.h"
#include "shell/ui/custom_controls.h"
#include "shell/ui/text_check.h"
#include "shell/ui/ui_context.h"
#include "shell/ui/window.h"
#include "sim/keyboard_memory.h"
#include "sim/sim_backend.h"
#include "sim/sim_keyboard.h"
#include "tests/support/user_folder.h"

namespace zintor::testing {
namespace {

namespace kb = lighting::keyboard;
constexpr int kKeys = 170;
constexpr size_t kRecordWinFlag = 21, kRecordKey6Flag = 20, kRecordWFlag = 19, kRecordPollingRate = 22;
constexpr uint8_t kCustomMode = 20;
const QString kLayout = QStringLiteral("XML/DeviceXml/keyboarddevice.xml");

// Shown on the picture: a zone is drawn by its container, not as a widget of its own.
bool Shown(const ui::CDeviceKeyButtonUI* button) { return button != nullptr && button->IsVisible(); }

class KeyboardPage : public ::testing::Test {
 protected:
  KeyboardPage() : keyboard(std::make_shared<sim::SimKeyboard>("keyboard", false)) {
    backend.Add(keyboard);
    ui::RegisterCustomControls(context.Factory());
    devices::RegisterDeviceControls(context.Factory());
    context.SetSkinFolder(QStringLiteral(ZINTOR_DATA_DIR "/skin"));
  }

  void SetUp() override {
    window = std::make_unique<ui::Window>(context);
    ASSERT_TRUE(window->Build(kLayout, QStringLiteral("KeyboardWnd")));
    device = dynamic_cast<devices::CTessarinKeyboardDevice*>(window->Root());
    ASSERT_NE(device, nullptr);
    // As the shell sets up a page from the keyboard's presentation row.
    const hid::DevicePageRow& row = hid::g_devicePageTable[2];
    device->UseBackend(backend);
    device->Logic().Transport().SetSleepFunction([](std::chrono::milliseconds) {});
    device->Logic().SetSleepFunction([](std::chrono::milliseconds) {});
    device->SetClock([this] { return now.load(); });
    device->SetPageLayoutFile(kLayout);
    device->SetZoneCount(row.lightingZones);
    device->SetKeyCount(row.keys);
    device->SetModelIndex(hid::g_deviceOptionTable[2].modelIndex);
    device->InitPage();
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->resize(1000, 560);
    window->show();
  }
  void TearDown() override { window.reset(); }

  // Profile 0's record as the keyboard holds it when the page reads it.
  void PutRecord(std::initializer_list<std::pair<size_t, uint8_t>> bytes) {
    std::vector<uint8_t> block = keyboard->Block(0);
    for (const auto& [at, value] : bytes) block[at] = value;
    keyboard->WriteSettingsMemory(0, block);
  }
  void Connect() {
    ASSERT_TRUE(device->AttachCommand(keyboard->CommandPath(), false));
    device->OnConnected();
    Settle();
    ASSERT_TRUE(device->LastResult().Ok()) << device->LastResult().Describe();
  }
  void Settle() { ASSERT_TRUE(device->SettleDeviceWork(std::chrono::seconds(10))); }
  void Click(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, 4));
    Settle();
  }
  template <class T>
  T* Find(const QString& name) {
    T* control = window->Find<T>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
  }
  ui::Combo* ModeCombo() { return Find<ui::Combo>(QStringLiteral("light_combo_modeSelect")); }
  size_t GroupBytes() const { return 3u * sim::KeyboardKeyPositionCount(); }

  UserFolder folder;
  sim::SimBackend backend;
  std::shared_ptr<sim::SimKeyboard> keyboard;
  ui::UiContext context;
  std::unique_ptr<ui::Window> window;
  devices::CTessarinKeyboardDevice* device = nullptr;
  std::atomic<uint64_t> now{1000};
};

TEST_F(KeyboardPage, EveryKeyOnTheGridIsDrawnInItsCellAndTheRestAreHidden) {
  const std::set<int> fillers = {18, 19, 20, 104, 126, 127, 128, 129, 130, 131};
  for (int k = 0; k < kKeys; ++k) {
    ASSERT_NE(device->KeyButton(k), nullptr) << k;
    ASSERT_NE(device->ZoneButton(k), nullptr) << k;
    const bool drawn = kb::CellOfKey(size_t(k)).has_value() && !fillers.contains(k);
    EXPECT_EQ(Shown(device->KeyButton(k)), drawn) << k;
    EXPECT_EQ(Shown(device->ZoneButton(k)), drawn) << k;
    // The keycap lies inside its lit rim.
    if (drawn) {
      EXPECT_TRUE(device->ZoneButton(k)->geometry().contains(device->KeyButton(k)->geometry())) << k;
    }
  }
  // Along a grid row the keys run left to right on one line, and each row
  // lies below the one before it.
  int rowTop = -1;
  for (size_t r = 0; r < kb::kGridRows; ++r) {
    int right = -1, top = -1;
    for (size_t c = 0; c < kb::kGridColumns; ++c) {
      const uint8_t key = kb::kKeyGrid[r][c];
      if (key == kb::kNoKey || fillers.contains(key)) continue;
      const QRect g = device->ZoneButton(key)->geometry();
      EXPECT_GE(g.left(), right) << "row " << r << " column " << c;
      if (top < 0) top = g.top();
      EXPECT_EQ(g.top(), top) << "row " << r << " column " << c;
      right = g.right();
    }
    EXPECT_GT(top, rowTop) << "row " << r;
    rowTop = top;
  }
}

TEST_F(KeyboardPage, ThePageShowsTheKeyboardsRecordOnceRead) {
  PutRecord({{1, 7}, {kRecordWinFlag, 1}, {kRecordKey6Flag, 1}, {kRecordWFlag, 0}});
  Connect();
  EXPECT_EQ(ModeCombo()->CurrentIndex(), 7);
  EXPECT_EQ(device->KeyPreview().Mode(), 7);
  EXPECT_TRUE(Find<ui::CheckBox>(QStringLiteral("winlockflag_option"))->IsSelected());
  EXPECT_TRUE(Find<ui::CheckBox>(QStringLiteral("6flag_option"))->IsSelected());
  EXPECT_FALSE(Find<ui::CheckBox>(QStringLiteral("wflag_option"))->IsSelected());
  // The keyboard's tables were read: the keys know their LEDs.
  EXPECT_NE(device->Logic().LedIndexes()[64], devices::kKeyboardNoLed);
}

TEST_F(KeyboardPage, AModeChosenOnThePanelReachesTheKeyboardsRecord) {
  Connect();
  ASSERT_TRUE(ModeCombo()->SelectItem(9, true));
  Settle();
  ASSERT_TRUE(device->LastResult().Ok()) << device->LastResult().Describe();
  const std::vector<uint8_t> block = keyboard->Block(0);
  EXPECT_EQ(block[0], 0) << "a write of profile 0 makes it the active one";
  EXPECT_EQ(block[1], 9);
  EXPECT_EQ(device->KeyPreview().Mode(), 9);
}

TEST_F(KeyboardPage, SettingsChangedOnThePageReachTheKeyboardsRecord) {
  Connect();
  device->SetFunctionPage(4);
  struct Case {
    const char* control;
    size_t byte;
    uint8_t expected;
  };
  for (const Case& c : {Case{"winlockflag_option", kRecordWinFlag, 1}, Case{"6flag_option", kRecordKey6Flag, 1},
                        Case{"wflag_option", kRecordWFlag, 1}, Case{"polling_rate_option_3", kRecordPollingRate, 3}}) {
    Click(Find<ui::Option>(QString::fromLatin1(c.control)));
    ASSERT_TRUE(device->LastResult().Ok()) << c.control << ": " << device->LastResult().Describe();
    EXPECT_EQ(keyboard->Block(0)[c.byte], c.expected) << c.control;
  }
  // The repeat delay is the computer's: kept in the profile, not sent.
  const std::vector<uint8_t> before = keyboard->Block(0);
  Click(Find<ui::Option>(QStringLiteral("repeat_delay_check_2")));
  EXPECT_EQ(keyboard->Block(0), before);
  EXPECT_EQ(device->Logic().ProfileData().GetKeyboardSystemStages().repeatDelay, 2);
  EXPECT_TRUE(Find<ui::Control>(QStringLiteral("repeat_delay_time_label1"))->Text().endsWith(QStringLiteral("750ms")));
}

TEST_F(KeyboardPage, AKeyClickedInTheCustomModeIsPaintedOnThePageAndInTheKeyboardsGroup) {
  constexpr uint8_t kGroup = 2;
  // The custom mode of group 2 with the colour 12 34 56.
  PutRecord({{1, kCustomMode}, {6, 0x12}, {7, 0x34}, {8, 0x56}, {25, kGroup}});
  std::vector<uint8_t> group(GroupBytes());
  for (size_t i = 0; i < group.size(); ++i) group[i] = uint8_t(i * 7);
  keyboard->WritePagedMemory(kGroup, group);
  Connect();
  ASSERT_EQ(device->KeyPreview().Mode(), kCustomMode);
  const std::vector<uint8_t> shown = keyboard->CustomGroup(kGroup, GroupBytes());

  constexpr int kKeyA = 64;
  Click(device->KeyButton(kKeyA));
  ASSERT_TRUE(device->LastResult().Ok()) << device->LastResult().Describe();
  const uint8_t led = device->Logic().LedIndexes()[kKeyA];
  ASSERT_NE(led, devices::kKeyboardNoLed);
  std::vector<uint8_t> expected = shown;
  expected[3 * led] = 0x12;
  expected[3 * led + 1] = 0x34;
  expected[3 * led + 2] = 0x56;
  EXPECT_EQ(keyboard->CustomGroup(kGroup, GroupBytes()), expected);
  // The preview thread draws the painted key at its next round.
  EXPECT_TRUE(QTest::qWaitFor([&] { return device->ZoneButton(kKeyA)->Preview().colour == qRgb(0x12, 0x34, 0x56); }, 5000));
  // The panel shows the keyboard's group, so the profile keeps the key too.
  const std::vector<profiles::LIGHT_COLOR> kept = device->Logic().ProfileData().GetCustomLightColors(kGroup, kKeys);
  EXPECT_EQ(kept[kKeyA].red, 0x12);
  EXPECT_EQ(kept[kKeyA].blue, 0x56);

  // Outside the custom mode a click paints nothing.
  ASSERT_TRUE(ModeCombo()->SelectItem(6, true));
  Settle();
  Click(device->KeyButton(kKeyA + 1));
  EXPECT_EQ(keyboard->CustomGroup(kGroup, GroupBytes()), expected);
}

TEST_F(KeyboardPage, TheEffectIsPaintedOnTheKeysFromThePagesClock) {
  // No keyboard: the page steps the effect itself on its clock.
  ASSERT_TRUE(ModeCombo()->SelectItem(1, true));  // the wave
  auto painted = [&] {
    std::vector<QRgb> colours;
    for (int k = 0; k < kKeys; ++k) {
      if (!Shown(device->ZoneButton(k))) continue;
      const lighting::ZoneColour c = device->KeyPreview().KeyColour(size_t(k));
      EXPECT_EQ(device->ZoneButton(k)->Preview().colour, qRgb(c.red, c.green, c.blue)) << k;
      colours.push_back(device->ZoneButton(k)->Preview().colour);
    }
    return colours;
  };
  const std::vector<QRgb> first = painted();
  EXPECT_GT(std::set<QRgb>(first.begin(), first.end()).size(), 3u) << "a wave is not one colour";
  device->KeyPreview().ResetTicks(now);
  now += 400;
  device->KeyPreview().Round(now);
  device->Refresh();
  EXPECT_NE(painted(), first) << "the wave moved on with the clock";
}

TEST_F(KeyboardPage, KeyPressesOnTheKeyboardLightTheirKeysInTheReactiveMode) {
  PutRecord({{1, 8}, {6, 0xFF}, {7, 0xFF}, {8, 0xFF}});
  // The preview thread steps the effect on the real clock.
  device->SetClock(lighting::SteadyMilliseconds);
  Connect();
  ASSERT_TRUE(device->LightingThreadRunning());
  ASSERT_TRUE(device->OpenNotification(keyboard->NotificationPath(), hid::kKindKeyboard));
  constexpr int kKeyA = 64;
  auto lit = [&] {
    const auto& p = device->ZoneButton(kKeyA)->Preview();
    return p.on && p.strength > 0 && p.colour != qRgb(0, 0, 0);
  };
  ASSERT_FALSE(lit()) << "the reactive mode starts dark";
  keyboard->PressKey(device->Logic().KeyPositions()[kKeyA]);
  EXPECT_TRUE(QTest::qWaitFor(lit, 5000));
}

TEST_F(KeyboardPage, InTheAudioModeTheRecordersLevelsGoToTheKeyboardAsAFrame) {
  Connect();
  ASSERT_TRUE(ModeCombo()->SelectItem(29, true));
  Settle();
  const std::vector<int32_t> loud(25, 2000);
  device->TakeAudioLevels(loud, 25);
  device->KeyPreview().StepEffect(now);
  device->Refresh();
  Settle();
  const std::vector<uint8_t> sent = keyboard->LightFrame();
  ASSERT_GE(sent.size(), GroupBytes());
  const std::vector<uint8_t> frame(sent.begin(), sent.begin() + static_cast<long>(GroupBytes()));
  EXPECT_EQ(frame, device->Logic().LightFrame());
  EXPECT_NE(frame, std::vector<uint8_t>(frame.size(), 0)) << "loud bands light the keys";
}

// With the preview's thread running, the frames follow its rounds as the
// colours change, whether or not the picture is painted at that moment.
TEST_F(KeyboardPage, InTheAudioModeTheThreadsRoundsSendTheFrames) {
  device->SetClock(lighting::SteadyMilliseconds);
  Connect();
  ASSERT_TRUE(ModeCombo()->SelectItem(29, true));
  Settle();
  ASSERT_TRUE(device->LightingThreadRunning());
  const std::vector<int32_t> loud(25, 2000);
  device->TakeAudioLevels(loud, 25);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        const std::vector<uint8_t> sent = keyboard->LightFrame();
        return sent.size() >= GroupBytes() &&
               std::any_of(sent.begin(), sent.begin() + static_cast<long>(GroupBytes()), [](uint8_t b) { return b != 0; });
      },
      5000));
}

TEST_F(KeyboardPage, NoTextKeyShowsRawAndALanguageSwitchRetextsWhatThePageMade) {
  ui::Diagnostics diagnostics;
  ASSERT_TRUE(context.LoadLanguage(QStringLiteral(":/lang/zintor_en.qm"), diagnostics));
  Connect();
  EXPECT_TRUE(device->KeyButton(34)->toolTip().startsWith(QStringLiteral("Backspace\n"))) << device->KeyButton(34)->toolTip().toStdString();
  auto* groups = Find<ui::Combo>(QStringLiteral("light_combo_custommodeSelect"));
  ASSERT_EQ(groups->Count(), devices::kCustomGroupCount);
  EXPECT_EQ(groups->ItemAt(7)->text, QStringLiteral("Custom group 8"));
  // Every tab the keyboard shows, written to $ZINTOR_RENDER_DIR when set.
  const QString folder = qEnvironmentVariable("ZINTOR_RENDER_DIR");
  const std::pair<int, const char*> pages[] = {{4, "settings"}, {2, "keys"}, {9, "about"}, {1, "lighting"}};
  for (const auto& [type, name] : pages) {
    device->SetFunctionPage(type);
    for (const ui::TextProblem& problem : ui::CheckShownTexts(*device, context)) {
      ADD_FAILURE() << name << ": " << problem.ToString().toStdString();
    }
    window->Relayout();
    if (!folder.isEmpty()) window->grab().toImage().save(QDir(folder).filePath(QStringLiteral("keyboard_page_%1.png").arg(name)));
  }

  ASSERT_TRUE(context.LoadLanguage(QStringLiteral(":/lang/zintor_de.qm"), diagnostics));
  EXPECT_TRUE(device->KeyButton(34)->toolTip().startsWith(QStringLiteral("Rücktaste\n"))) << device->KeyButton(34)->toolTip().toStdString();
  EXPECT_EQ(groups->ItemAt(0)->text, QStringLiteral("Eigene Gruppe 1"));
  EXPECT_TRUE(Find<ui::Control>(QStringLiteral("repeat_delay_time_label1"))->Text().startsWith(QStringLiteral("Verzögerung")));
}

}  // namespace
}  // namespace zintor::testing
