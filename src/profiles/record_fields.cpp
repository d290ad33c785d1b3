#include "profiles/record_fields.h"

namespace zintor::profiles {

using enum FieldForm;

const FieldTable<LIGHT_INFO, uint8_t, 11> kLightInfoFields = {{
    {"SelectItem", &LIGHT_INFO::mode, Integer},
    {"Light", &LIGHT_INFO::brightness, Integer},
    {"Speed", &LIGHT_INFO::speed, Integer},
    {"Fx", &LIGHT_INFO::effectOption, Integer},
    {"MultiColor", &LIGHT_INFO::multiColor, Flag},
    {"Red", &LIGHT_INFO::red, Integer},
    {"Green", &LIGHT_INFO::green, Integer},
    {"Blue", &LIGHT_INFO::blue, Integer},
    {"ZZCCLedMode", &LIGHT_INFO::zzccLedMode, Integer},
    {"CustomGroup", &LIGHT_INFO::customGroup, Integer},
    {"OldLedmode", &LIGHT_INFO::previousMode, Integer},
}};

const FieldTable<LIGHT_INFO, uint8_t, 8> kLightListFields = {{
    {"LEDREGMode", &LIGHT_INFO::mode, Integer},
    {"LEDBrightness", &LIGHT_INFO::brightness, Integer},
    {"LEDSpeed", &LIGHT_INFO::speed, Integer},
    {"LEDDirection", &LIGHT_INFO::effectOption, Flag},
    {"LEDMultiColor", &LIGHT_INFO::multiColor, Flag},
    {"red", &LIGHT_INFO::red, Integer},
    {"green", &LIGHT_INFO::green, Integer},
    {"blue", &LIGHT_INFO::blue, Integer},
}};

const FieldTable<AUDIO_LIGHT_INFO, uint8_t, 9> kAudioLightInfoFields = {{
    {"AudioMode", &AUDIO_LIGHT_INFO::mode, Integer},
    {"BkColorR", &AUDIO_LIGHT_INFO::backgroundRed, Integer},
    {"BkColorG", &AUDIO_LIGHT_INFO::backgroundGreen, Integer},
    {"BkColorB", &AUDIO_LIGHT_INFO::backgroundBlue, Integer},
    {"FgColorR", &AUDIO_LIGHT_INFO::foregroundRed, Integer},
    {"FgColorG", &AUDIO_LIGHT_INFO::foregroundGreen, Integer},
    {"FgColorB", &AUDIO_LIGHT_INFO::foregroundBlue, Integer},
    {"7ColorFlags", &AUDIO_LIGHT_INFO::sevenColor, Flag},
    {"ColorTypeFlags", &AUDIO_LIGHT_INFO::colorType, Flag},
}};

const FieldTable<LIGHT_EFFECT_STEP, uint8_t, 8> kLightEffectStepFields = {{
    {"LEDREGMode", &LIGHT_EFFECT_STEP::mode, Integer},
    {"LEDBrightness", &LIGHT_EFFECT_STEP::brightness, Integer},
    {"LEDSpeed", &LIGHT_EFFECT_STEP::speed, Integer},
    {"LEDDirection", &LIGHT_EFFECT_STEP::direction, Integer},
    {"LEDMultiColor", &LIGHT_EFFECT_STEP::multiColor, Integer},
    {"red", &LIGHT_EFFECT_STEP::red, Integer},
    {"green", &LIGHT_EFFECT_STEP::green, Integer},
    {"blue", &LIGHT_EFFECT_STEP::blue, Integer},
}};

const FieldTable<LIGHT_EFFECT_STEP, int32_t, 2> kLightEffectStepTimingFields = {{
    {"Time", &LIGHT_EFFECT_STEP::duration, Integer},
    {"Cyle", &LIGHT_EFFECT_STEP::cycle, Integer},
}};

const FieldTable<DPI_STAGE, uint8_t, 5> kDpiStageByteFields = {{
    {"StageActive", &DPI_STAGE::enabled, Integer},
    {"StageXY", &DPI_STAGE::separateXY, Integer},
    {"StageColorR", &DPI_STAGE::red, Integer},
    {"StageColorG", &DPI_STAGE::green, Integer},
    {"StageColorB", &DPI_STAGE::blue, Integer},
}};

const FieldTable<DPI_STAGE, uint16_t, 2> kDpiStageResolutionFields = {{
    {"StageDPIX", &DPI_STAGE::x, Integer},
    {"StageDPIY", &DPI_STAGE::y, Integer},
}};

const FieldTable<MOUSE_SYSTEM_STAGES, uint16_t, 17> kMouseSystemStageFields = {{
    {"DoubleClickTime", &MOUSE_SYSTEM_STAGES::doubleClickTime, Integer},
    {"MouseSpeed", &MOUSE_SYSTEM_STAGES::pointerSpeed, Integer},
    {"PointerPrecision", &MOUSE_SYSTEM_STAGES::pointerPrecision, Integer},
    {"ScorllPage", &MOUSE_SYSTEM_STAGES::wheelPage, Integer},
    {"WheelScorlllinse", &MOUSE_SYSTEM_STAGES::wheelLines, Integer},
    {"DormancyTime", &MOUSE_SYSTEM_STAGES::dormancyTime, Integer},
    {"AntiShake", &MOUSE_SYSTEM_STAGES::antiShake, Integer},
    {"SilentAltitudeItem", &MOUSE_SYSTEM_STAGES::liftOff, Integer},
    {"SensorLif", &MOUSE_SYSTEM_STAGES::sensorLift, Flag},
    {"MotionSync", &MOUSE_SYSTEM_STAGES::motionSync, Flag},
    {"LinearCalibration", &MOUSE_SYSTEM_STAGES::linearCalibration, Integer},
    {"KeyDelay", &MOUSE_SYSTEM_STAGES::keyDelay, Integer},
    {"DeepSleepOff", &MOUSE_SYSTEM_STAGES::deepSleepOff, Integer},
    {"sleeptime", &MOUSE_SYSTEM_STAGES::sleepTime, Integer},
    {"sleeptimeH", &MOUSE_SYSTEM_STAGES::sleepTimeH, Integer},
    {"ReportSelectItemUSB", &MOUSE_SYSTEM_STAGES::reportRateCable, Integer},
    {"ReportSelectItem24K", &MOUSE_SYSTEM_STAGES::reportRateReceiver, Integer},
}};

const FieldTable<KEYBOARD_SYSTEM_STAGES, uint16_t, 6> kKeyboardSystemStageFields = {{
    {"Repeat", &KEYBOARD_SYSTEM_STAGES::repeat, Integer},
    {"RepeatDelay", &KEYBOARD_SYSTEM_STAGES::repeatDelay, Integer},
    {"Key6Flag", &KEYBOARD_SYSTEM_STAGES::key6Flag, Integer},
    {"PollingRate", &KEYBOARD_SYSTEM_STAGES::pollingRate, Integer},
    {"WFlag", &KEYBOARD_SYSTEM_STAGES::wFlag, Integer},
    {"WinFlag", &KEYBOARD_SYSTEM_STAGES::winFlag, Integer},
}};

const FieldTable<HEADSET_SYSTEM_STAGES, int32_t, 8> kHeadsetSystemStageFields = {{
    {"MagicEnable", &HEADSET_SYSTEM_STAGES::magicEnable, Integer},
    {"MagicType", &HEADSET_SYSTEM_STAGES::magicType, Integer},
    {"EqType", &HEADSET_SYSTEM_STAGES::eqType, Integer},
    {"CustomEqSeletIndex", &HEADSET_SYSTEM_STAGES::customEqSelectIndex, Integer},
    {"MicInSelect", &HEADSET_SYSTEM_STAGES::micInSelect, Integer},
    {"MicInValue", &HEADSET_SYSTEM_STAGES::micInValue, Integer},
    {"MicMoniterSelect", &HEADSET_SYSTEM_STAGES::micMonitorSelect, Integer},
    {"MicMoniterValue", &HEADSET_SYSTEM_STAGES::micMonitorValue, Integer},
}};

const FieldTable<LIGHT_COLOR, uint8_t, 4> kLightColorFields = {{
    {"Red", &LIGHT_COLOR::red, Integer},
    {"Green", &LIGHT_COLOR::green, Integer},
    {"Blue", &LIGHT_COLOR::blue, Integer},
    {"Alpha", &LIGHT_COLOR::alpha, Integer},
}};

}  // namespace zintor::profiles
