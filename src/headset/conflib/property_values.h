#pragma once
// The value forms of a property exchange: a written value is a 32-bit
// integer (or float) at the start of the data buffer; a read value is
// returned there as wide text.

#include <cstdint>
#include <cstring>
#include <cwchar>

#include "headset/conflib_abi.h"

namespace zintor::headset::conflib {

inline constexpr size_t kTextCapacity = kPropertyBufferBytes / sizeof(wchar_t);

inline int32_t ReadInt(const void* buffer) {
  int32_t value = 0;
  std::memcpy(&value, buffer, sizeof value);
  return value;
}

inline float ReadFloat(const void* buffer) {
  float value = 0;
  std::memcpy(&value, buffer, sizeof value);
  return value;
}

// 0, the exchange's success.
inline int WriteText(void* data, const wchar_t* format, auto value) {
  std::swprintf(static_cast<wchar_t*>(data), kTextCapacity, format, value);
  return 0;
}

}  // namespace zintor::headset::conflib
