#pragma once
// The stand-in audio library's own controls, reached through the handle
// that the program's load of the same file shares.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "headset/conflib_abi.h"

namespace zintor::headset {

struct FakeControls {
  explicit FakeControls(const char* path) : handle(dlopen(path, RTLD_NOW)) {
    EXPECT_NE(handle, nullptr) << dlerror();
  }
  ~FakeControls() {
    if (handle != nullptr) dlclose(handle);
  }
  template <typename Fn>
  Fn Get(const char* name) const {
    return reinterpret_cast<Fn>(dlsym(handle, name));
  }
  void Reset() const { Get<void (*)()>("FakeReset")(); }
  void ClearLog() const { Get<void (*)()>("FakeClearLog")(); }
  void AddEndpoint(int32_t direction, AudioEndpoint endpoint) const {
    Get<void (*)(int32_t, AudioEndpoint)>("FakeAddEndpoint")(direction, endpoint);
  }
  void SetValue(int32_t id, const wchar_t* name, const wchar_t* text) const {
    Get<void (*)(int32_t, const wchar_t*, const wchar_t*)>("FakeSetValue")(id, name, text);
  }
  void FailWrites(const wchar_t* name) const { Get<void (*)(const wchar_t*)>("FakeFailWrites")(name); }
  std::vector<std::string> Log() const {
    std::vector<std::string> lines;
    std::istringstream in(Get<const char* (*)()>("FakeLog")());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  void* handle;
};

}  // namespace zintor::headset
