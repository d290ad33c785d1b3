#include "profiles/json_access.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/profiles/profile_helpers.h"

namespace zintor::profiles {
namespace {

using testing::Parse;

TEST(JsonAccessTest, ValuesReadAsTheRecordsStoreThemAndForeignTypesAsAbsent) {
  const struct {
    const char* json;
    std::optional<int32_t> integer;
    uint8_t byte;
    uint8_t flag;
  } cases[] = {
      {"300", 300, 44, 1},
      {"-1", -1, 255, 1},
      {"0", 0, 0, 0},
      {"true", 1, 1, 1},
      {"false", 0, 0, 0},
      {"3.9", 3, 3, 1},
      {"-2147483648", INT32_MIN, 0, 1},
      {"4294967296", std::nullopt, 0, 1},
      {"1e10", std::nullopt, 0, 1},
      {"\"5\"", std::nullopt, 0, 0},
      {"{}", std::nullopt, 0, 0},
      {"[1]", std::nullopt, 0, 0},
      {"null", std::nullopt, 0, 0},
  };
  for (const auto& c : cases) {
    const Json::Value value = Parse(std::string("[") + c.json + "]")[0];
    EXPECT_EQ(Int32Of(value), c.integer) << c.json;
    EXPECT_EQ(ByteOf(value), c.byte) << c.json;
    EXPECT_EQ(FlagOf(value), c.flag) << c.json;
  }
  EXPECT_EQ(U16Of(Parse("[65537]")[0]), 1);
  EXPECT_EQ(TextOf(Parse("[\"name\"]")[0]), "name");
  EXPECT_EQ(TextOf(Parse("[7]")[0]), "");
}

TEST(JsonAccessTest, PeekNeverChangesOrThrowsOnAnyType) {
  const Json::Value document = Parse(R"({"a":5,"b":[1,2],"c":{"d":1}})");
  const Json::Value before = document;
  EXPECT_TRUE(Peek(document["a"], "x").isNull());
  EXPECT_TRUE(Peek(document["b"], "x").isNull());
  EXPECT_TRUE(PeekAt(document["c"], 0).isNull());
  EXPECT_TRUE(PeekAt(document["b"], -1).isNull());
  EXPECT_TRUE(PeekAt(document["b"], 2).isNull());
  EXPECT_EQ(PeekAt(document["b"], 1).asInt(), 2);
  EXPECT_TRUE(Peek(document, "missing").isNull());
  EXPECT_EQ(document, before);
}

TEST(JsonAccessTest, MemberAndElementReplaceWrongTypesAndRefuseFarIndexes) {
  Json::Value document = Parse(R"({"group":5,"list":[1,2]})");
  Member(document, "group", Json::objectValue)["x"] = 1;
  EXPECT_EQ(document["group"], Parse(R"({"x":1})"));
  Member(document, "absent", Json::objectValue);
  EXPECT_TRUE(document.isMember("absent")) << "reading inserts a null member, as the index operator does";

  Json::Value& list = document["list"];
  for (const int64_t index : {int64_t{-1}, kMaxDocumentIndex, int64_t{1000000}}) {
    EXPECT_EQ(Element(list, index, Json::objectValue), nullptr) << index;
  }
  EXPECT_EQ(list.size(), 2u);
  Json::Value* element = Element(list, 1, Json::objectValue);
  ASSERT_NE(element, nullptr);
  EXPECT_TRUE(element->isNull()) << "the number 2 is not an object";
  ASSERT_NE(Element(list, kMaxDocumentIndex - 1, Json::objectValue), nullptr);
  EXPECT_EQ(list.size(), static_cast<Json::ArrayIndex>(kMaxDocumentIndex));

  Json::Value scalar = 7;
  Json::Value* first = Element(scalar, 0, Json::arrayValue);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(scalar.isArray());
}

}  // namespace
}  // namespace zintor::profiles
