#include "profiles/settings_document_check.h"

#include <cstdint>
#include <span>
#include <vector>

#include "profiles/json_access.h"
#include "profiles/record_fields.h"

namespace zintor::profiles {
namespace {

enum KindBit : uint8_t {
  kMouseBit = 1,
  kKeyboardBit = 2,
  kMousePadBit = 4,
  kHeadsetBit = 8,
  kEveryKind = kMouseBit | kKeyboardBit | kMousePadBit | kHeadsetBit,
};

struct KindWord {
  std::string_view typeWord;
  uint8_t bit;
};

constexpr KindWord kKindWords[] = {
    {"mouse", kMouseBit},
    {"keyboard", kKeyboardBit},
    {"MousePad", kMousePadBit},
    {"HD", kHeadsetBit},
};

uint8_t KindBitOf(std::string_view typeWord) {
  for (const KindWord& kind : kKindWords) {
    if (kind.typeWord == typeWord) return kind.bit;
  }
  return 0;
}

std::string KindWordsOf(uint8_t bits) {
  std::string words;
  for (const KindWord& kind : kKindWords) {
    if ((bits & kind.bit) == 0) continue;
    if (!words.empty()) words += " and ";
    words += kind.typeWord;
  }
  return words;
}

const char* TypeName(const Json::Value& value) {
  switch (value.type()) {
    case Json::nullValue: return "null";
    case Json::intValue:
    case Json::uintValue:
    case Json::realValue: return "a number";
    case Json::stringValue: return "a text";
    case Json::booleanValue: return "a flag";
    case Json::arrayValue: return "an array";
    case Json::objectValue: return "an object";
  }
  return "a value";
}

// Walks a document and keeps the first problem found.
class Checker {
 public:
  // A lenient checker refuses only what cannot belong to the kind: a member
  // of the wrong type reads as absent, as the readers take it.
  Checker(uint8_t kind, bool lenient) : kind_(kind), lenient_(lenient) {}

  const std::optional<std::string>& Problem() const { return problem_; }
  bool Failed() const { return problem_.has_value(); }

  void Fail(const std::string& where, const std::string& what) {
    if (!problem_) problem_ = where.empty() ? what : where + " " + what;
  }

  // `value` must be of the type; null stands for absent and passes unless `required`.
  bool Expect(const Json::Value& value, Json::ValueType type, const std::string& where, bool required = false) {
    if (value.isNull()) {
      if (required) Fail(where, "is missing");
      return false;
    }
    if (value.type() == type) return true;
    if (lenient_) return false;
    static constexpr const char* kExpected[] = {"null", "a number", "a number", "a number",
                                                "a text", "a flag", "an array", "an object"};
    Fail(where, std::string("is ") + TypeName(value) + ", not " + kExpected[type]);
    return false;
  }

  void ExpectNumber(const Json::Value& value, const std::string& where) {
    if (lenient_ || value.isNull() || Int32Of(value).has_value()) return;
    if (value.isNumeric()) {
      Fail(where, "is a number out of range");
    } else {
      Fail(where, std::string("is ") + TypeName(value) + ", not a number");
    }
  }

  void ExpectNumbers(const Json::Value& object, std::span<const char* const> keys, const std::string& where) {
    for (const char* key : keys) ExpectNumber(Peek(object, key), where + ".\"" + key + "\"");
  }

  template <typename Record, typename Field, size_t N>
  void ExpectFields(const Json::Value& object, const FieldTable<Record, Field, N>& table, const std::string& where) {
    for (const RecordField<Record, Field>& field : table) {
      ExpectNumber(Peek(object, field.key), where + ".\"" + field.key + "\"");
    }
  }

  // An object group whose members are the fields of `table`.
  template <typename Record, typename Field, size_t N>
  void ExpectRecordGroup(const Json::Value& group, const FieldTable<Record, Field, N>& table,
                         const std::string& where) {
    if (Expect(group, Json::objectValue, where)) ExpectFields(group, table, where);
  }

  // An array whose elements are objects (or null) checked by `element`.
  template <typename CheckElement>
  void ExpectArrayOfObjects(const Json::Value& array, const std::string& where, CheckElement element) {
    if (!Expect(array, Json::arrayValue, where)) return;
    for (Json::ArrayIndex i = 0; i < array.size() && !Failed(); ++i) {
      const std::string at = where + "[" + std::to_string(i) + "]";
      if (Expect(array[i], Json::objectValue, at)) element(array[i], at);
    }
  }

  // Rows of band objects with "value" ("EQHzValueInfo", "CustomEQHzValueInfo").
  void ExpectBandRows(const Json::Value& rows, const std::string& where) {
    if (!Expect(rows, Json::arrayValue, where)) return;
    for (Json::ArrayIndex row = 0; row < rows.size() && !Failed(); ++row) {
      ExpectArrayOfObjects(rows[row], where + "[" + std::to_string(row) + "]",
                           [this](const Json::Value& band, const std::string& at) {
                             ExpectNumber(Peek(band, "value"), at + ".\"value\"");
                           });
    }
  }

  void CheckElement(const Json::Value& element, const std::string& where);

 private:
  uint8_t kind_;
  bool lenient_;
  std::optional<std::string> problem_;
};

// A group of a device element: which kinds carry it, and its form.
struct GroupRule {
  const char* key;
  uint8_t kinds;
  void (*check)(Checker& checker, const Json::Value& group, const std::string& where, uint8_t kind);
};

constexpr const char* kKeyboardSystemKeys[] = {"Repeat", "RepeatDelay", "Key6Flag", "PollingRate", "WFlag", "WinFlag"};

void CheckSystemStages(Checker& checker, const Json::Value& group, const std::string& where, uint8_t kind) {
  if (!checker.Expect(group, Json::objectValue, where)) return;
  bool hasKeyboardKeys = false;
  for (const RecordField<KEYBOARD_SYSTEM_STAGES, uint16_t>& field : kKeyboardSystemStageFields) {
    hasKeyboardKeys = hasKeyboardKeys || !Peek(group, field.key).isNull();
  }
  bool hasMouseKeys = false;
  for (const RecordField<MOUSE_SYSTEM_STAGES, uint16_t>& field : kMouseSystemStageFields) {
    hasMouseKeys = hasMouseKeys || !Peek(group, field.key).isNull();
  }
  if (kind == kMouseBit && hasKeyboardKeys) checker.Fail(where, "has the keyboard's settings");
  if (kind == kKeyboardBit && hasMouseKeys) checker.Fail(where, "has the mouse's settings");
  checker.ExpectFields(group, kMouseSystemStageFields, where);
  checker.ExpectFields(group, kKeyboardSystemStageFields, where);
}

constexpr GroupRule kGroupRules[] = {
    {"KeyList", kEveryKind,
     [](Checker& c, const Json::Value& group, const std::string& where, uint8_t) {
       c.ExpectArrayOfObjects(group, where, [&c](const Json::Value& key, const std::string& at) {
         constexpr const char* kKeys[] = {"Assignment", "DefaultAssignment"};
         c.ExpectNumbers(key, kKeys, at);
       });
     }},
    {"LightInfo", kEveryKind,
     [](Checker& c, const Json::Value& group, const std::string& where, uint8_t) {
       c.ExpectRecordGroup(group, kLightInfoFields, where);
     }},
    {"LightList", kEveryKind,
     [](Checker& c, const Json::Value& group, const std::string& where, uint8_t) {
       c.ExpectArrayOfObjects(group, where, [&c](const Json::Value& mode, const std::string& at) {
         c.ExpectFields(mode, kLightListFields, at);
       });
     }},
    {"AudioLightInfo", kKeyboardBit,
     [](Checker& c, const Json::Value& group, const std::string& where, uint8_t) {
       c.ExpectRecordGroup(group, kAudioLightInfoFields, where);
     }},
    {"DPIStages", kMouseBit,
     [](Checker& c, const Json::Value& group, const std::string& where, uint8_t) {
       if (!c.Expect(group, Json::objectValue, where)) return;
       c.ExpectNumber(Peek(group, "StageActive"), where + ".\"StageActive\"");
       c.ExpectArrayOfObjects(Peek(group, "StageDPIs"), where + ".\"StageDPIs\"",
                              [&c](const Json::Value& stage, const std::string& at) {
                                c.ExpectFields(stage, kDpiStageByteFields, at);
                                c.ExpectFields(stage, kDpiStageResolutionFields, at);
                              });
     }},
    {"SystemStages", kMouseBit | kKeyboardBit, CheckSystemStages},
    {"ReportStages", kMouseBit,
     [](Checker& c, const Json::Value& group, const std::string& where, uint8_t) {
       if (c.Expect(group, Json::objectValue, where)) {
         c.ExpectNumber(Peek(group, "StageActive"), where + ".\"StageActive\"");
       }
     }},
    {"CustomLightMode", kKeyboardBit,
     [](Checker& c, const Json::Value& group, const std::string& where, uint8_t) {
       if (!c.Expect(group, Json::objectValue, where)) return;
       c.ExpectNumber(Peek(group, "CustomLightModeGroupIndex"), where + ".\"CustomLightModeGroupIndex\"");
       const Json::Value& groups = Peek(group, "LightColorInfo");
       const std::string at = where + ".\"LightColorInfo\"";
       if (!c.Expect(groups, Json::arrayValue, at)) return;
       for (Json::ArrayIndex i = 0; i < groups.size() && !c.Failed(); ++i) {
         c.ExpectArrayOfObjects(groups[i], at + "[" + std::to_string(i) + "]",
                                [&c](const Json::Value& colour, const std::string& colourAt) {
                                  c.ExpectFields(colour, kLightColorFields, colourAt);
                                });
       }
     }},
    {"SystemSetStages", kHeadsetBit,
     [](Checker& c, const Json::Value& group, const std::string& where, uint8_t) {
       c.ExpectRecordGroup(group, kHeadsetSystemStageFields, where);
     }},
    {"EQHzValueInfo", kHeadsetBit,
     [](Checker& c, const Json::Value& group, const std::string& where, uint8_t) { c.ExpectBandRows(group, where); }},
    {"CustomEQNameInfo", kHeadsetBit,
     [](Checker& c, const Json::Value& group, const std::string& where, uint8_t) {
       c.ExpectArrayOfObjects(group, where, [&c](const Json::Value& name, const std::string& at) {
         c.Expect(Peek(name, "Name"), Json::stringValue, at + ".\"Name\"");
       });
     }},
    {"CustomEQHzValueInfo", kHeadsetBit,
     [](Checker& c, const Json::Value& group, const std::string& where, uint8_t) { c.ExpectBandRows(group, where); }},
};

void Checker::CheckElement(const Json::Value& element, const std::string& where) {
  // Every element is saved only with a "KeyList"; the program's own documents always carry one.
  Expect(Peek(element, "KeyList"), Json::arrayValue, where + ".\"KeyList\"", !lenient_);
  bool hasOwnGroup = false;
  for (const GroupRule& rule : kGroupRules) {
    if (Failed()) return;
    const Json::Value& group = Peek(element, rule.key);
    if (group.isNull()) continue;
    const std::string at = where + ".\"" + rule.key + "\"";
    if (kind_ != 0 && (rule.kinds & kind_) == 0) {
      Fail(where, std::string("has \"") + rule.key + "\", which only " + KindWordsOf(rule.kinds) + " documents have");
      return;
    }
    if (rule.kinds != kEveryKind) hasOwnGroup = true;
    rule.check(*this, group, at, kind_);
  }
  // A mouse, keyboard or headset document carries groups of its own; one
  // with only the common groups is a mouse pad's.
  if (!lenient_ && !Failed() && !hasOwnGroup && kind_ != 0 && kind_ != kMousePadBit) {
    Fail(where, "has none of the " + KindWordsOf(kind_) + " settings");
  }
}

}  // namespace

std::optional<std::string> SettingsDocumentProblem(const Json::Value& document, std::string_view typeWord) {
  const uint8_t kind = KindBitOf(typeWord);
  Checker checker(kind, false);
  const std::string kindText = kind != 0 ? std::string(typeWord) + " " : std::string();
  if (!document.isObject()) {
    checker.Fail("", std::string("the document is ") + TypeName(document) + ", not an object");
  } else {
    checker.Expect(Peek(document, "profilename"), Json::stringValue, "\"profilename\"", true);
    checker.Expect(Peek(document, "profileUUID"), Json::stringValue, "\"profileUUID\"", true);
    const Json::Value& devices = Peek(document, "Device");
    if (!checker.Failed() && checker.Expect(devices, Json::arrayValue, "\"Device\"", true)) {
      bool anyElement = false;
      if (devices.size() > static_cast<Json::ArrayIndex>(kMaxDocumentIndex)) {
        checker.Fail("\"Device\"", "has too many elements");
      }
      for (Json::ArrayIndex i = 0; i < devices.size() && !checker.Failed(); ++i) {
        const std::string at = "\"Device\"[" + std::to_string(i) + "]";
        if (!checker.Expect(devices[i], Json::objectValue, at)) continue;
        anyElement = true;
        checker.CheckElement(devices[i], at);
      }
      if (!checker.Failed() && !anyElement) checker.Fail("\"Device\"", "holds no device settings");
    }
  }
  if (!checker.Problem()) return std::nullopt;
  return "not a " + kindText + "settings document: " + *checker.Problem();
}

std::optional<std::string> ImportDocumentProblem(const Json::Value& document, std::string_view typeWord) {
  const uint8_t kind = KindBitOf(typeWord);
  Checker checker(kind, true);
  const std::string kindText = kind != 0 ? std::string(typeWord) + " " : std::string();
  if (!document.isObject()) {
    checker.Fail("", std::string("the document is ") + TypeName(document) + ", not an object");
  } else {
    for (const char* name : {"profilename", "profileUUID"}) {
      if (Peek(document, name).isNull()) checker.Fail(std::string("\"") + name + "\"", "is missing");
    }
    const Json::Value& devices = Peek(document, "Device");
    if (!checker.Failed() && !devices.isNull() && !devices.isArray()) {
      checker.Fail("\"Device\"", std::string("is ") + TypeName(devices) + ", not an array");
    }
    if (!checker.Failed() && devices.size() > static_cast<Json::ArrayIndex>(kMaxDocumentIndex)) {
      checker.Fail("\"Device\"", "has too many elements");
    }
    for (Json::ArrayIndex i = 0; devices.isArray() && i < devices.size() && !checker.Failed(); ++i) {
      const std::string at = "\"Device\"[" + std::to_string(i) + "]";
      if (!devices[i].isObject()) {
        checker.Fail(at, std::string("is ") + TypeName(devices[i]) + ", not an object");
        break;
      }
      checker.CheckElement(devices[i], at);
    }
  }
  if (!checker.Problem()) return std::nullopt;
  return "not a " + kindText + "settings document: " + *checker.Problem();
}

}  // namespace zintor::profiles
