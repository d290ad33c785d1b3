#pragma once
// Records and colours for the preview tests.

#include <gtest/gtest.h>

#include <ostream>

#include "lighting/lighting_tables.h"
#include "lighting/zone_colour.h"
#include "profiles/profile_records.h"

namespace zintor::lighting {

inline void PrintTo(const Rgb& c, std::ostream* out) {
  *out << "(" << int(c.red) << "," << int(c.green) << "," << int(c.blue) << ")";
}

inline void PrintTo(const ZoneColour& c, std::ostream* out) {
  *out << "(" << int(c.red) << "," << int(c.green) << "," << int(c.blue) << " @" << int(c.intensity) << ")";
}

namespace test {

struct Effect {
  uint8_t mode = 0;
  uint8_t brightness = 4;
  uint8_t speed = 4;
  uint8_t direction = 0;
  uint8_t multiColour = 0;
  Rgb colour{};
};

inline profiles::LIGHT_INFO Info(const Effect& e) {
  profiles::LIGHT_INFO info;
  info.mode = e.mode;
  info.brightness = e.brightness;
  info.speed = e.speed;
  info.effectOption = e.direction;
  info.multiColor = e.multiColour;
  info.red = e.colour.red;
  info.green = e.colour.green;
  info.blue = e.colour.blue;
  return info;
}

inline profiles::LIGHT_EFFECT_STEP Entry(uint8_t subEffect, Rgb colour, int32_t durationMs, uint8_t brightness = 4, uint8_t speed = 4,
                        uint8_t direction = 1) {
  profiles::LIGHT_EFFECT_STEP e;
  e.mode = subEffect;
  e.brightness = brightness;
  e.speed = speed;
  e.direction = direction;
  e.red = colour.red;
  e.green = colour.green;
  e.blue = colour.blue;
  e.duration = durationMs;
  return e;
}

inline profiles::LIGHT_INFO ZoneRecord(uint8_t mode, Rgb colour, uint8_t brightness = 4, uint8_t speed = 4) {
  profiles::LIGHT_INFO r = Info({.mode = mode, .brightness = brightness, .speed = speed, .colour = colour});
  r.present = 1;
  return r;
}

inline ZoneColour At(const Rgb& c, uint8_t intensity) { return {c.red, c.green, c.blue, intensity}; }

}  // namespace test
}  // namespace zintor::lighting
