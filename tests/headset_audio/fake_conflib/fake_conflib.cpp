// A stand-in for libosConfLib.so with the same entry points: it answers
// from a table of values the test sets, keeps what is written, and logs
// every call, so a test states the calls it expects in order. Built once
// complete and once without PropertyControl.

#include <cstdint>
#include <cstring>
#include <cwchar>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "headset/conflib_abi.h"

using zintor::headset::AudioEndpoint;

namespace {

struct Fake {
  std::vector<AudioEndpoint> endpoints[2];
  std::map<std::pair<int32_t, std::wstring>, std::wstring> values;
  std::vector<std::wstring> failingWrites;
  int initResult = 0;
  std::string log;
};

Fake& TheFake() {
  static Fake fake;
  return fake;
}

#ifndef FAKE_WITHOUT_PROPERTY_CONTROL
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

bool IsFraction(const std::wstring& name) { return name == L"VolumeScalarControl" || name == L"AAVolumeScalarControl"; }
#endif

void Log(const std::string& line) { TheFake().log += line + "\n"; }

}  // namespace

extern "C" {

void FakeReset() { TheFake() = Fake{}; }
const char* FakeLog() { return TheFake().log.c_str(); }
void FakeClearLog() { TheFake().log.clear(); }
void FakeSetInitResult(int result) { TheFake().initResult = result; }
void FakeAddEndpoint(int32_t direction, AudioEndpoint endpoint) { TheFake().endpoints[direction & 1].push_back(endpoint); }
void FakeSetValue(int32_t endpointId, const wchar_t* name, const wchar_t* text) {
  TheFake().values[{endpointId, name}] = text;
}
void FakeFailWrites(const wchar_t* name) { TheFake().failingWrites.emplace_back(name); }

int ConfLibInit() {
  Log("ConfLibInit");
  return TheFake().initResult;
}

int CreateDeviceList() {
  Log("CreateDeviceList");
  return 0;
}

int GetDeviceCount(int32_t direction, int32_t* count) {
  Log("GetDeviceCount " + std::to_string(direction));
  *count = static_cast<int32_t>(TheFake().endpoints[direction & 1].size());
  return 0;
}

int GetDeviceById(int32_t direction, int32_t index, AudioEndpoint* endpoint) {
  Log("GetDeviceById " + std::to_string(direction) + " " + std::to_string(index));
  const std::vector<AudioEndpoint>& list = TheFake().endpoints[direction & 1];
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return -1;
  *endpoint = list[index];
  return 0;
}

#ifndef FAKE_WITHOUT_PROPERTY_CONTROL
int PropertyControl(AudioEndpoint endpoint, const wchar_t* property, void** data, void** extra, int32_t set) {
  Fake& fake = TheFake();
  const std::wstring name(property);
  std::string line = std::string(set ? "write " : "read ") + std::to_string(endpoint.id) + " " + Narrow(name);
  std::wstring written;
  if (set) {
    if (IsFraction(name)) {
      float value = 0;
      std::memcpy(&value, *data, sizeof value);
      written = std::to_wstring(value);
      line += " " + std::to_string(value).substr(0, 4);
    } else {
      int32_t value = 0;
      std::memcpy(&value, *data, sizeof value);
      written = std::to_wstring(value);
      line += " " + std::to_string(value);
    }
  }
  if (extra != nullptr) {
    int32_t words[3] = {};
    std::memcpy(words, *extra, sizeof words);
    line += " ch " + std::to_string(words[0]);
    if (name == L"VirtualSurroundEffectControl") line += "," + std::to_string(words[1]) + "," + std::to_string(words[2]);
  }
  Log(line);
  const auto key = std::make_pair(endpoint.id, name);
  if (set) {
    for (const std::wstring& failing : fake.failingWrites) {
      if (failing == name) return 5;
    }
    fake.values[key] = written;
    return 0;
  }
  const auto found = fake.values.find(key);
  if (found == fake.values.end()) return 1;
  std::wcsncpy(static_cast<wchar_t*>(*data), found->second.c_str(),
               zintor::headset::kPropertyBufferBytes / sizeof(wchar_t) - 1);
  return 0;
}
#endif

}  // extern "C"
