#pragma once
// Which document key holds each field of a record, as tables, and the two
// loops that read and write a record through a table. Keys are the stored
// names, misspellings included ("ScorllPage", "Cyle").

#include <json/value.h>

#include <array>
#include <cstdint>

#include "profiles/json_access.h"
#include "profiles/profile_records.h"

namespace zintor::profiles {

enum class FieldForm : uint8_t {
  Integer,  // an integer truncated to the field's width
  Flag,     // written 0 or 1; true, false or any number read as a flag
};

template <typename Record, typename Field>
struct RecordField {
  const char* key;
  Field Record::*member;
  FieldForm form;
};

template <typename Record, typename Field, size_t N>
using FieldTable = std::array<RecordField<Record, Field>, N>;

// "LightInfo": fields 0-7 and 11-13 (8-10 are not stored).
extern const FieldTable<LIGHT_INFO, uint8_t, 11> kLightInfoFields;
// A "LightList" element: fields 0-7.
extern const FieldTable<LIGHT_INFO, uint8_t, 8> kLightListFields;
extern const FieldTable<AUDIO_LIGHT_INFO, uint8_t, 9> kAudioLightInfoFields;
// An element of a downloaded effect's "LEDEffectList": every field is a plain integer there.
extern const FieldTable<LIGHT_EFFECT_STEP, uint8_t, 8> kLightEffectStepFields;
extern const FieldTable<LIGHT_EFFECT_STEP, int32_t, 2> kLightEffectStepTimingFields;
// An element of "DPIStages"."StageDPIs".
extern const FieldTable<DPI_STAGE, uint8_t, 5> kDpiStageByteFields;
extern const FieldTable<DPI_STAGE, uint16_t, 2> kDpiStageResolutionFields;
// "SystemStages" of the mouse: every entry but the report-rate stage (in
// "ReportStages") and the unused entry 7.
extern const FieldTable<MOUSE_SYSTEM_STAGES, uint16_t, 17> kMouseSystemStageFields;
extern const FieldTable<KEYBOARD_SYSTEM_STAGES, uint16_t, 6> kKeyboardSystemStageFields;
extern const FieldTable<HEADSET_SYSTEM_STAGES, int32_t, 8> kHeadsetSystemStageFields;
// An element of "CustomLightMode"."LightColorInfo"[group].
extern const FieldTable<LIGHT_COLOR, uint8_t, 4> kLightColorFields;

template <typename Field>
Field FieldValue(const Json::Value& value, FieldForm form) {
  return form == FieldForm::Flag ? static_cast<Field>(FlagOf(value)) : static_cast<Field>(IntOf(value));
}

// Reads every field of the table from `group`, touching each member as the
// index operator does (see json_access.h).
template <typename Record, typename Field, size_t N>
void ReadFields(Json::Value& group, const FieldTable<Record, Field, N>& table, Record& record) {
  for (const RecordField<Record, Field>& field : table) {
    record.*field.member = FieldValue<Field>(Touch(group, field.key), field.form);
  }
}

// Reads every field without changing `group` (for read-only documents).
template <typename Record, typename Field, size_t N>
void PeekFields(const Json::Value& group, const FieldTable<Record, Field, N>& table, Record& record) {
  for (const RecordField<Record, Field>& field : table) {
    record.*field.member = FieldValue<Field>(Peek(group, field.key), field.form);
  }
}

// Writes every field of the table into `group` (made an object) as JSON integers.
template <typename Record, typename Field, size_t N>
void WriteFields(Json::Value& group, const FieldTable<Record, Field, N>& table, const Record& record) {
  AsObject(group);
  for (const RecordField<Record, Field>& field : table) {
    const Field value = record.*field.member;
    group[field.key] = field.form == FieldForm::Flag ? Json::Value(value != 0 ? 1 : 0)
                                                     : Json::Value(static_cast<Json::Int>(value));
  }
}

// A record stored as one group of `parent` (such as "LightInfo" of a device
// element): its fields, or a default record when the group is null, absent or
// not an object.
template <typename Record, typename Field, size_t N>
Record ReadGroup(Json::Value& parent, const char* key, const FieldTable<Record, Field, N>& table) {
  Record record{};
  Json::Value& group = Member(parent, key, Json::objectValue);
  if (!group.isNull()) ReadFields(group, table, record);
  return record;
}

// Writes every field of `record` into the group, creating it when needed.
template <typename Record, typename Field, size_t N>
void WriteGroup(Json::Value& parent, const char* key, const FieldTable<Record, Field, N>& table,
                const Record& record) {
  WriteFields(Member(parent, key, Json::objectValue), table, record);
}

}  // namespace zintor::profiles
