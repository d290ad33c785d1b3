#include "profiles/json_access.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace zintor::profiles {

bool IsDocumentIndex(int64_t index) { return index >= 0 && index < kMaxDocumentIndex; }

std::optional<int32_t> Int32Of(const Json::Value& value) {
  switch (value.type()) {
    case Json::booleanValue:
      return value.asBool() ? 1 : 0;
    case Json::intValue:
    case Json::uintValue:
      if (value.isInt()) return value.asInt();
      return std::nullopt;
    case Json::realValue: {
      const double number = value.asDouble();
      if (!std::isfinite(number) || number < std::numeric_limits<int32_t>::min() ||
          number > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
      }
      return static_cast<int32_t>(number);
    }
    default:
      return std::nullopt;
  }
}

uint8_t ByteOf(const Json::Value& value) { return static_cast<uint8_t>(Int32Of(value).value_or(0)); }

uint16_t U16Of(const Json::Value& value) { return static_cast<uint16_t>(Int32Of(value).value_or(0)); }

int32_t IntOf(const Json::Value& value) { return Int32Of(value).value_or(0); }

uint8_t FlagOf(const Json::Value& value) {
  switch (value.type()) {
    case Json::booleanValue:
      return value.asBool() ? 1 : 0;
    case Json::intValue:
      return value.asLargestInt() != 0 ? 1 : 0;
    case Json::uintValue:
      return value.asLargestUInt() != 0 ? 1 : 0;
    case Json::realValue:
      return value.asDouble() != 0.0 ? 1 : 0;
    default:
      return 0;
  }
}

std::string TextOf(const Json::Value& value) { return value.isString() ? value.asString() : std::string(); }

const Json::Value& Peek(const Json::Value& parent, const char* key) {
  if (!parent.isObject()) return Json::Value::nullSingleton();
  const Json::Value* member = parent.find(key, key + std::strlen(key));
  return member != nullptr ? *member : Json::Value::nullSingleton();
}

const Json::Value& PeekAt(const Json::Value& parent, int64_t index) {
  if (!parent.isArray() || index < 0 || index >= static_cast<int64_t>(parent.size())) {
    return Json::Value::nullSingleton();
  }
  return parent[static_cast<Json::ArrayIndex>(index)];
}

Json::Value& Member(Json::Value& parent, const char* key, Json::ValueType type) {
  if (!parent.isObject() && !parent.isNull()) parent = Json::Value();
  Json::Value& member = parent[key];
  if (!member.isNull() && member.type() != type) member = Json::Value();
  return member;
}

Json::Value* Element(Json::Value& parent, int64_t index, Json::ValueType type) {
  if (!IsDocumentIndex(index)) return nullptr;
  if (!parent.isArray() && !parent.isNull()) parent = Json::Value();
  Json::Value& element = parent[static_cast<Json::ArrayIndex>(index)];
  if (!element.isNull() && element.type() != type) element = Json::Value();
  return &element;
}

const Json::Value& Touch(Json::Value& parent, const char* key) {
  if (!parent.isObject()) return Json::Value::nullSingleton();
  return parent[key];
}

Json::Value& AsObject(Json::Value& value) {
  if (!value.isObject()) value = Json::Value(Json::objectValue);
  return value;
}

}  // namespace zintor::profiles
