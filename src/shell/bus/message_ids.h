#pragma once
// The messages this program exchanges with other programs, and the private
// message numbers of the main window. The numbers stay as named constants:
// other programs and the code's documentation refer to them.

#include <array>
#include <cstddef>
#include <cstdint>

namespace zintor::bus {

enum class Message : uint8_t {
  Instance,
  ForwardSettings,
  LightOwner,
  LightControl,
  DeviceQuery,
  AudioRecorder,
  // A game's events: each shows a lighting mode on the current device for a while.
  GameStart,
  GameEnd,
  GameKill,
  GameDeath,
};

struct MessageSpec {
  Message id;
  const char* constant;        // also the last element of its object path
  const char* registeredName;  // the name other programs know it by
};

inline constexpr std::array<MessageSpec, 10> kMessages = {{
    {Message::Instance, "MSG_INSTANCE", "Pyrel Device"},
    {Message::ForwardSettings, "MSG_FORWARD_SETTINGS", "{4695579F-999A-41d4-9FAF-EFFCE93EBF15}"},
    {Message::LightOwner, "MSG_LIGHT_OWNER", "{4695579F-999A-41d4-9FAF-EFFCE93EBF16}"},
    {Message::LightControl, "MSG_LIGHT_CONTROL", "{4695579F-999A-41d4-9FAF-EFFCE93EBF17}"},
    {Message::DeviceQuery, "MSG_DEVICE_QUERY", "{4695579F-999A-41d4-9FAF-EFFCE93EBF18}"},
    // Its name ends in EBE19 where its siblings' pattern would give EBF19;
    // the audio recorder knows it by exactly this name.
    {Message::AudioRecorder, "MSG_AUDIO_RECORDER", "{4695579F-999A-41d4-9FAF-EFFCE93EBE19}"},
    {Message::GameStart, "MSG_GAME_START", "Game_Start"},
    {Message::GameEnd, "MSG_GAME_END", "Game_End"},
    {Message::GameKill, "MSG_GAME_KILL", "Game_Kill"},
    {Message::GameDeath, "MSG_GAME_DEATH", "Game_Death"},
}};

inline constexpr bool IsGameMessage(Message message) {
  return message == Message::GameStart || message == Message::GameEnd || message == Message::GameKill ||
         message == Message::GameDeath;
}

// Private messages of the main window (above the system's user base).
inline constexpr uint32_t kUserBase = 0x0400;
inline constexpr uint32_t WM_HOOK_CONTROL = 1054;
inline constexpr uint32_t WM_SHOW_SETTING_PROGRESS = 3072;
inline constexpr uint32_t WM_LANGUAGE_CHANGED = 3089;
inline constexpr uint32_t WM_DEVICE_BOUND = 3090;
inline constexpr uint32_t WM_DEVICE_LOST = 3091;
inline constexpr uint32_t WM_OPEN_SETTINGS = 3093;
inline constexpr uint32_t WM_CLEAR_UPDATE_BADGE = 3094;
inline constexpr uint32_t WM_ITEM_LINK = 3331;
inline constexpr uint32_t WM_UPDATE_PROMPT = 3332;
inline constexpr uint32_t WM_NO_DEVICE_HINT = 3334;
inline constexpr uint32_t WM_TRAY_CALLBACK = kUserBase + 1;
inline constexpr uint32_t WM_MENU_COMMAND = kUserBase + 121;

// The program's well-known name on the session bus: whoever owns it is the
// running instance.
inline constexpr const char* kServiceName = "io.zintor.PyrelDevice";
inline constexpr const char* kObjectPathPrefix = "/io/zintor/PyrelDevice/";
inline constexpr const char* kInterfaceName = "io.zintor.PyrelDevice.Message";
// The device-report peer (the tool whose window is titled "VuzaZova"): the
// answer to MSG_DEVICE_QUERY is a copy-data call on this name, made only
// while some program owns it.
inline constexpr const char* kDeviceReportPeerService = "io.zintor.PyrelDevice.VuzaZova";

const MessageSpec& SpecOf(Message message);

}  // namespace zintor::bus
