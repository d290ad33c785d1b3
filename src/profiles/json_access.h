#pragma once
// Lenient access to documents that may hold anything. jsoncpp throws (or
// asserts) when a value is used as a type it is not: asInt() of an object,
// operator[] of a number. These helpers check the type first, so a member of
// the wrong type reads as absent and is replaced, never trusted, when the
// program writes there.
//
// The settings readers reproduce jsoncpp's index operator on purpose: reading
// an absent member of an object leaves a null member of that name behind,
// which the next save writes as null. Readers treat null and absent alike.

#include <json/value.h>

#include <cstdint>
#include <optional>
#include <string>

namespace zintor::profiles {

// Array indexes from 0 to this bound (exclusive) are accepted; any other index
// into a document array (a group of -1, an equaliser row of 1,000,000) is
// refused instead of growing the array.
inline constexpr int64_t kMaxDocumentIndex = 1024;

bool IsDocumentIndex(int64_t index);

// ---- reading values --------------------------------------------------------

// A JSON integer, or a finite number truncated towards zero, within 32 bits
// signed; true and false read as 1 and 0. Anything else is absent.
std::optional<int32_t> Int32Of(const Json::Value& value);

// The integer truncated to 8 or 16 bits as the records store it (300 reads as 44).
uint8_t ByteOf(const Json::Value& value);
uint16_t U16Of(const Json::Value& value);
int32_t IntOf(const Json::Value& value);

// A flag: true, or any non-zero number, reads as 1; false, zero and anything
// else as 0.
uint8_t FlagOf(const Json::Value& value);

// A text member; anything but a string reads as empty.
std::string TextOf(const Json::Value& value);

// ---- reading without changing the document ---------------------------------

// The member, or null when `parent` is not an object or lacks it.
const Json::Value& Peek(const Json::Value& parent, const char* key);
// The element, or null when `parent` is not an array or is too short.
const Json::Value& PeekAt(const Json::Value& parent, int64_t index);

// ---- reading and writing through the index operator -------------------------

// parent[key] as jsoncpp's index operator gives it (a null member is inserted
// when absent). `parent` must be an object or null; any other type is first
// replaced by null. A member that is neither null nor of `type` is reset to
// null: the caller then treats it as absent and may fill it.
Json::Value& Member(Json::Value& parent, const char* key, Json::ValueType type);

// parent[index] likewise, growing the array as the index operator does; null
// pointer when the index is refused (see kMaxDocumentIndex). `parent` must be
// an array or null; any other type is first replaced by null.
Json::Value* Element(Json::Value& parent, int64_t index, Json::ValueType type);

// parent[key] for reading a scalar: inserts a null member into an object, as
// the index operator does; yields null without any change for a non-object.
const Json::Value& Touch(Json::Value& parent, const char* key);

// Makes `value` an empty object unless it already is one.
Json::Value& AsObject(Json::Value& value);

}  // namespace zintor::profiles
