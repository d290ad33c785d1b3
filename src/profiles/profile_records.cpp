#include "profiles/profile_records.h"

#include <variant>

namespace zintor::profiles {
namespace {

// One field of a fixed-width record: where its bytes lie and which member
// holds them. A record's fields are listed once; encoding and decoding both
// walk that list. Words are little-endian.
template <typename Record>
struct Field {
  size_t offset;
  std::variant<uint8_t Record::*, uint16_t Record::*> member;
};

template <typename Record, size_t Size, size_t Count>
std::array<uint8_t, Size> Encode(const Record& record, const std::array<Field<Record>, Count>& fields) {
  std::array<uint8_t, Size> bytes{};
  for (const Field<Record>& field : fields) {
    if (const auto* byte = std::get_if<uint8_t Record::*>(&field.member)) {
      bytes[field.offset] = record.**byte;
    } else {
      const uint16_t word = record.*std::get<uint16_t Record::*>(field.member);
      bytes[field.offset] = static_cast<uint8_t>(word);
      bytes[field.offset + 1] = static_cast<uint8_t>(word >> 8);
    }
  }
  return bytes;
}

template <typename Record, size_t Size, size_t Count>
Record Decode(std::span<const uint8_t, Size> bytes, const std::array<Field<Record>, Count>& fields) {
  Record record;
  for (const Field<Record>& field : fields) {
    if (const auto* byte = std::get_if<uint8_t Record::*>(&field.member)) {
      record.**byte = bytes[field.offset];
    } else {
      record.*std::get<uint16_t Record::*>(field.member) =
          static_cast<uint16_t>(bytes[field.offset] | bytes[field.offset + 1] << 8);
    }
  }
  return record;
}

using L = LIGHT_INFO;
constexpr std::array<Field<L>, 14> kLightInfoFields = {{
    {0, &L::mode},
    {1, &L::brightness},
    {2, &L::speed},
    {3, &L::effectOption},
    {4, &L::multiColor},
    {5, &L::red},
    {6, &L::green},
    {7, &L::blue},
    {8, &L::unused8},
    {9, &L::unused9},
    {10, &L::present},
    {11, &L::zzccLedMode},
    {12, &L::customGroup},
    {13, &L::previousMode},
}};

using A = AUDIO_LIGHT_INFO;
constexpr std::array<Field<A>, 9> kAudioLightFields = {{
    {0, &A::mode},
    {1, &A::backgroundRed},
    {2, &A::backgroundGreen},
    {3, &A::backgroundBlue},
    {4, &A::foregroundRed},
    {5, &A::foregroundGreen},
    {6, &A::foregroundBlue},
    {7, &A::sevenColor},
    {8, &A::colorType},
}};

using D = DPI_STAGE;
constexpr std::array<Field<D>, 7> kDpiStageFields = {{
    {0, &D::enabled},
    {1, &D::separateXY},
    {2, &D::x},  // 16-bit
    {4, &D::y},  // 16-bit
    {6, &D::red},
    {7, &D::green},
    {8, &D::blue},
}};

}  // namespace

std::array<uint8_t, kLightInfoSize> EncodeLightInfo(const LIGHT_INFO& info) {
  return Encode<L, kLightInfoSize>(info, kLightInfoFields);
}

LIGHT_INFO DecodeLightInfo(std::span<const uint8_t, kLightInfoSize> bytes) { return Decode(bytes, kLightInfoFields); }

std::array<uint8_t, kAudioLightInfoSize> EncodeAudioLightInfo(const AUDIO_LIGHT_INFO& info) {
  return Encode<A, kAudioLightInfoSize>(info, kAudioLightFields);
}

AUDIO_LIGHT_INFO DecodeAudioLightInfo(std::span<const uint8_t, kAudioLightInfoSize> bytes) {
  return Decode(bytes, kAudioLightFields);
}

std::array<uint8_t, kDpiStageSize> EncodeDpiStage(const DPI_STAGE& stage) {
  return Encode<D, kDpiStageSize>(stage, kDpiStageFields);
}

DPI_STAGE DecodeDpiStage(std::span<const uint8_t, kDpiStageSize> bytes) { return Decode(bytes, kDpiStageFields); }

}  // namespace zintor::profiles
