#include "profiles/json_document.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/trace.h"
#include "profiles/mouse_profiledata.h"
#include "tests/profiles/profile_helpers.h"
#include "tests/support/temp_folder.h"

namespace zintor::profiles {
namespace {

using zintor::testing::ReadFile;
using zintor::testing::TempFolder;
using zintor::testing::WriteFile;

TEST(JsonDocumentTest, ASavedProfileIsWrittenInStyledFormByteForByte) {
  TempFolder folder;
  const std::string path = folder / "2024_01_02_03_04_05_006.Json";
  WriteFile(path,
            R"({"profilename":"Work","profileUUID":"2024_01_02_03_04_05_006",)"
            R"("Device":[{"KeyList":[{"Assignment":0,"DefaultAssignment":1048832}]}]})");
  CMouseProfiledata mouse;
  mouse.SetFilePath(path);
  mouse.LoadDevice(path);
  std::vector<keys::KeyRecord> keys = mouse.GetKeyList();
  keys[0].current = keys::KeyAssignment::FromStoredInteger(0x130300, 0);
  mouse.SetKeyList(keys);
  mouse.SetActiveDpiStage(1);
  ASSERT_TRUE(mouse.Save());

  EXPECT_EQ(ReadFile(path),
            "{\n"
            "   \"Device\" : [\n"
            "      {\n"
            "         \"DPIStages\" : {\n"
            "            \"StageActive\" : 1\n"
            "         },\n"
            "         \"KeyList\" : [\n"
            "            {\n"
            "               \"Assignment\" : 1245952,\n"
            "               \"DefaultAssignment\" : 1048832\n"
            "            }\n"
            "         ]\n"
            "      }\n"
            "   ],\n"
            "   \"profileUUID\" : \"2024_01_02_03_04_05_006\",\n"
            "   \"profilename\" : \"Work\"\n"
            "}\n");
}

TEST(JsonDocumentTest, ShortArraysOfNumbersStayOnOneLine) {
  EXPECT_EQ(StyledDocumentText(testing::Parse(R"({"b":[1,2,3],"a":[]})")),
            "{\n   \"a\" : [],\n   \"b\" : [ 1, 2, 3 ]\n}\n");
}

TEST(JsonDocumentTest, WhatCannotBeReadOrParsedReadsAsNull) {
  TempFolder folder;
  WriteFile(folder / "empty", "");
  WriteFile(folder / "truncated", R"({"Device":[{"KeyList":[)");
  WriteFile(folder / "not-json", "Device=1\n");
  WriteFile(folder / "nul-bytes", std::string("\0\0\0\0", 4));
  std::filesystem::create_directory(folder / "folder");
  ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
  WriteFile(folder / "good", "{}");

  const struct {
    const char* name;
    DocumentState state;
  } cases[] = {
      {"missing", DocumentState::Missing},      {"empty", DocumentState::Invalid},
      {"truncated", DocumentState::Invalid},    {"not-json", DocumentState::Invalid},
      {"nul-bytes", DocumentState::Invalid},    {"folder", DocumentState::Unreadable},
      {"fifo", DocumentState::Unreadable},      {"good", DocumentState::Loaded},
  };
  for (const auto& c : cases) {
    const LoadedDocument document = LoadJsonDocumentWithState(folder / c.name);
    EXPECT_EQ(document.state, c.state) << c.name;
    if (c.state != DocumentState::Loaded) {
      EXPECT_TRUE(LoadJsonDocument(folder / c.name).isNull()) << c.name;
    }
  }
  EXPECT_EQ(readjsonFile(folder / "missing"), "");
  EXPECT_EQ(readjsonFile(folder / "nul-bytes"), std::string("\0\0\0\0", 4));
}

TEST(JsonDocumentTest, ReadingNotesTheOpenErrorInTheTrace) {
  std::vector<std::string> lines;
  trace::SetEnabled(true);
  trace::SetSink([&](std::string_view line) { lines.emplace_back(line); });
  readjsonFile("/nonexistent/zintor/document.Json");
  trace::SetSink({});
  trace::SetEnabled(false);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "readjsonFile 错误吗：：2");
}

TEST(JsonDocumentTest, NestingIsBoundedInsteadOfExhaustingTheStack) {
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(ParseJsonDocument(nested(200)).has_value());
  EXPECT_FALSE(ParseJsonDocument(nested(kMaxDocumentDepth + 10)).has_value());
  EXPECT_FALSE(ParseJsonDocument(std::string(100000, '[')).has_value());
}

TEST(JsonDocumentTest, SettingAsideNeverReplacesAnEarlierBrokenCopy) {
  TempFolder folder;
  const std::string path = folder / "p.Json";
  WriteFile(path, "first");
  EXPECT_EQ(SetAsideBrokenDocument(path), path + ".broken");
  WriteFile(path, "second");
  EXPECT_EQ(SetAsideBrokenDocument(path), path + ".broken.1");
  EXPECT_EQ(ReadFile(path + ".broken"), "first");
  EXPECT_EQ(ReadFile(path + ".broken.1"), "second");
  EXPECT_FALSE(SetAsideBrokenDocument(folder / "missing").has_value());
}

}  // namespace
}  // namespace zintor::profiles
