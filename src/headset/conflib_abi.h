#pragma once
// The binary interface of the headset's audio configuration library
// (libosConfLib.so): the entry points the program resolves by name, the
// endpoint record they exchange and the buffers of a property exchange.
// Both the library and the program include this file, so the formats are
// written down once.

#include <cstdint>

namespace zintor::headset {

// Filled by GetDeviceById, passed by value to PropertyControl.
struct AudioEndpoint {
  int32_t id = 0;
  int32_t type = 0;
  int32_t reserved = 0;
  int32_t state = 0;
};
static_assert(sizeof(AudioEndpoint) == 16);

inline constexpr int32_t kDirectionPlayback = 0;
inline constexpr int32_t kDirectionCapture = 1;

// Endpoint types and states the library reports and the program chooses by.
inline constexpr int32_t kTypeSpeakers = 1;
inline constexpr int32_t kTypeMicrophone = 2;
inline constexpr int32_t kTypeHeadphones = 4;
inline constexpr int32_t kTypeDigitalOutput = 7;
inline constexpr int32_t kTypeHeadsetOutput = 12;
inline constexpr int32_t kStateActive = 1;

// Each of the two buffers of a property exchange; the feature report is
// read into one twice as large.
inline constexpr int kPropertyBufferBytes = 1024;
inline constexpr int kFeatureBufferBytes = 2048;
// The channel selector in the extra buffer: every channel.
inline constexpr int32_t kAllChannels = -1;

// Fields of the comma-separated "GetSupportFeature" report.
inline constexpr int kFeatureMaskField = 0;
inline constexpr int kAppliedMaskField = 4;
inline constexpr int kInterfaceVersionField = 6;
inline constexpr int kFeatureFieldCount = 7;
// Bits of the feature mask (what the endpoint offers) and of the applied
// mask (what reaches the sound hardware, as against being only stored).
inline constexpr uint32_t kFeatureMicVolume = 0x1;
inline constexpr uint32_t kFeatureMicMute = 0x2;
inline constexpr uint32_t kFeatureMonitor = 0x4;
inline constexpr uint32_t kFeatureEqualiser = 0x10;
inline constexpr uint32_t kFeatureSurround = 0x20;
inline constexpr uint32_t kFeatureNoiseReduction = 0x40;
inline constexpr uint32_t kFeatureVoiceChanger = 0x20000;

// Equaliser band gains in dB; both sides hold gains to this range.
inline constexpr int kMinBandGain = -20;
inline constexpr int kMaxBandGain = 20;

// The equaliser runs as a filter chain of the sound server in front of the
// headset's output. Playback properties beyond the equaliser's sliders:
// "EQ_ChainHost" (write 0: this process only changes a chain that another
// process runs and never starts one; 1, the default: it starts the chain
// and keeps it while the library stays initialised) and "EQ_ChainState"
// (read: one of the states below).
inline constexpr const wchar_t* kEqChainHostProperty = L"EQ_ChainHost";
inline constexpr const wchar_t* kEqChainStateProperty = L"EQ_ChainState";
inline constexpr int32_t kEqApplied = 0;          // the chain runs with the gains
inline constexpr int32_t kEqSwitchedOff = 1;      // the chain runs flat: the equaliser is off
inline constexpr int32_t kEqNoSoundServer = 2;    // no PipeWire to connect to
inline constexpr int32_t kEqNoHeadsetOutput = 3;  // PipeWire has no output of the headset
inline constexpr int32_t kEqNotRunning = 4;       // no chain runs and this process starts none
inline constexpr int32_t kEqChainFailed = 5;      // the sound server refused the chain
inline constexpr int32_t kEqServerStuck = 6;      // PipeWire let a request go unanswered

extern "C" {
using ConfLibInitFn = int (*)();
using CreateDeviceListFn = int (*)();
using GetDeviceCountFn = int (*)(int32_t direction, int32_t* count);
using GetDeviceByIdFn = int (*)(int32_t direction, int32_t index, AudioEndpoint* endpoint);
// data and extra are the addresses of pointers to kPropertyBufferBytes
// buffers (extra may be null); set is 1 to write, 0 to read. 0 is success.
using PropertyControlFn = int (*)(AudioEndpoint endpoint, const wchar_t* property, void** data, void** extra,
                                  int32_t set);
}

inline constexpr const char* kConfLibInit = "ConfLibInit";
inline constexpr const char* kCreateDeviceList = "CreateDeviceList";
inline constexpr const char* kGetDeviceCount = "GetDeviceCount";
inline constexpr const char* kGetDeviceById = "GetDeviceById";
inline constexpr const char* kPropertyControl = "PropertyControl";

}  // namespace zintor::headset
