#include "lighting/same_mode.h"

#include "lighting/lighting_kind.h"

namespace zintor::lighting {
namespace {

std::optional<uint8_t> ModeIn(const SameModeRow& row, int lightingKind) {
  switch (FamilyOfKind(lightingKind)) {
    case LightingFamily::Keyboard: return row.keyboardMode;
    case LightingFamily::Mouse: return row.mouseMode;
    case LightingFamily::PadOrHeadset: return row.padOrHeadsetMode;
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<CommonEffect> CommonEffectOf(int lightingKind, int mode) {
  for (const SameModeRow& row : kSameModeTable) {
    const std::optional<uint8_t> own = ModeIn(row, lightingKind);
    if (own && *own == mode) return row.effect;
  }
  return std::nullopt;
}

std::optional<uint8_t> ModeOfCommonEffect(int lightingKind, CommonEffect effect) {
  for (const SameModeRow& row : kSameModeTable) {
    if (row.effect == effect) return ModeIn(row, lightingKind);
  }
  return std::nullopt;
}

}  // namespace zintor::lighting
