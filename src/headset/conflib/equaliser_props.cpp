#include "equaliser_props.h"

#include <spa/param/param.h>
#include <spa/param/props.h>
#include <spa/pod/builder.h>
#include <spa/pod/iter.h>

#include <cmath>
#include <string>

#include "equaliser_graph.h"

namespace zintor::headset::conflib {

const spa_pod* BuildGainProps(const BandGains& gains, std::span<uint8_t> buffer) {
  spa_pod_builder builder{};
  spa_pod_builder_init(&builder, buffer.data(), static_cast<uint32_t>(buffer.size()));
  spa_pod_frame object{};
  spa_pod_frame pairs{};
  spa_pod_builder_push_object(&builder, &object, SPA_TYPE_OBJECT_Props, SPA_PARAM_Props);
  spa_pod_builder_prop(&builder, SPA_PROP_params, 0);
  spa_pod_builder_push_struct(&builder, &pairs);
  for (int band = 0; band < kBandCount; ++band) {
    const std::string name = GainControlName(band);
    spa_pod_builder_string(&builder, name.c_str());
    spa_pod_builder_float(&builder, static_cast<float>(gains[static_cast<size_t>(band)]));
  }
  spa_pod_builder_pop(&builder, &pairs);
  auto* pod = static_cast<const spa_pod*>(spa_pod_builder_pop(&builder, &object));
  // The builder reports running out of room by leaving the pod unfinished.
  return builder.state.offset > buffer.size() ? nullptr : pod;
}

namespace {

std::optional<double> NumberOf(const spa_pod* value) {
  float f = 0;
  double d = 0;
  int32_t i = 0;
  if (spa_pod_get_float(value, &f) == 0) return f;
  if (spa_pod_get_double(value, &d) == 0) return d;
  if (spa_pod_get_int(value, &i) == 0) return i;
  return std::nullopt;
}

}  // namespace

void ReadGainProps(const spa_pod* param, FoundGains& gains) {
  if (param == nullptr || !spa_pod_is_object_type(param, SPA_TYPE_OBJECT_Props)) return;
  const spa_pod_prop* prop = spa_pod_find_prop(param, nullptr, SPA_PROP_params);
  if (prop == nullptr || !spa_pod_is_struct(&prop->value)) return;
  // Name and value pairs, in any order, perhaps with controls of other kinds.
  const auto* body = reinterpret_cast<const uint8_t*>(&prop->value) + sizeof(spa_pod);
  const uint32_t size = prop->value.size;
  const char* name = nullptr;
  for (auto* item = reinterpret_cast<const spa_pod*>(body); spa_pod_is_inside(body, size, item);
       item = static_cast<const spa_pod*>(spa_pod_next(item))) {
    if (name == nullptr) {
      if (spa_pod_get_string(item, &name) < 0) name = nullptr;
      continue;
    }
    const std::optional<int> band = BandOfGainControl(name);
    const std::optional<double> value = NumberOf(item);
    if (band && value && std::isfinite(*value)) {
      gains[static_cast<size_t>(*band)] = static_cast<int32_t>(std::lround(*value));
    }
    name = nullptr;
  }
}

}  // namespace zintor::headset::conflib
