// The recoil tables in their files: one shot edited at a time, a gun reset
// from the default data, imported and exported byte for byte.

#include "macros/recoil_tables.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include "profiles/json_document.h"
#include "tests/support/temp_folder.h"

namespace zintor::testing {
namespace {

using macros::RecoilStore;
using macros::Shot;

class RecoilTables : public ::testing::Test {
 protected:
  RecoilTables() : store(user.Path(), defaults.Path()) {
    for (int gun = 0; gun < macros::kGunCount; ++gun) {
      Json::Value document(Json::objectValue);
      document["Name"] = "gun " + std::to_string(gun);
      document["Events"] = Json::Value(Json::arrayValue);
      for (int shot = 0; shot < macros::kShotCount; ++shot) {
        macros::PutShot(document, shot, {static_cast<uint8_t>(shot), shot % 2 == 0, 5, false, 90});
      }
      WriteFile(store.DefaultPath(gun), profiles::StyledDocumentText(document));
    }
    store.Init();
  }

  Json::Value Events(int gun) const {
    return profiles::LoadJsonDocument(store.UserPath(gun), profiles::DocumentKind::RecoilTable)["Events"];
  }

  TempFolder user, defaults;
  RecoilStore store;
};

TEST_F(RecoilTables, SavingAShotRewritesItsSixElementsOnly) {
  const Json::Value before = Events(1);
  ASSERT_TRUE(store.SaveShot(1, 2, {3, true, 7, false, 20}).Ok());
  const Json::Value after = Events(1);
  ASSERT_EQ(after.size(), 180u);
  for (Json::ArrayIndex i = 0; i < 180; ++i) {
    if (i < 12 || i > 17) {
      EXPECT_EQ(after[i], before[i]) << i;
    }
  }
  const char* expected[] = {
      R"({"Action":"down","Button":1,"Delay":10,"Type":1})", R"({"Action":"up","Button":1,"Delay":0,"Type":1})",
      R"({"Action":"down","Button":3,"Delay":5,"Type":4})", R"({"Action":"up","Button":7,"Delay":20,"Type":5})",
      R"({"Action":"down","Button":0,"Delay":0,"Type":4})", R"({"Action":"up","Button":0,"Delay":0,"Type":5})",
  };
  for (Json::ArrayIndex i = 0; i < 6; ++i) EXPECT_EQ(after[12 + i], *profiles::ParseJsonDocument(expected[i])) << i;
  EXPECT_EQ(store.LoadShot(1, 2), (Shot{3, true, 7, false, 20}));
  EXPECT_EQ(Events(0), Events(2)) << "the other guns are untouched";
}

TEST_F(RecoilTables, ResetRestoresTheDefaultFileExactly) {
  ASSERT_TRUE(store.SaveShot(3, 0, {9, false, 9, true, 9}).Ok());
  ASSERT_TRUE(store.ResetGun(3).Ok());
  EXPECT_EQ(ReadFile(store.UserPath(3)), ReadFile(store.DefaultPath(3)));
}

TEST_F(RecoilTables, AShortOrWrongDocumentReadsAsWhatItHolds) {
  // Direction case aside, numbers out of range held, missing shots zero.
  WriteFile(store.UserPath(0), R"({"Events":[{},{},{"Action":"DOWN","Button":400,"Type":4},)"
                               R"({"Action":"up","Button":-3,"Delay":"99999","Type":5}]})");
  EXPECT_EQ(store.LoadShot(0, 0), (Shot{255, true, 0, false, 65535}));
  EXPECT_EQ(store.LoadShot(0, 1), Shot{});
  // Shot and gun numbers are held to their ranges.
  EXPECT_EQ(store.LoadShot(0, 1000), Shot{});
  EXPECT_EQ(store.LoadShot(-5, -1), store.LoadShot(0, 0));
  EXPECT_EQ(store.LoadShot(99, 99), store.LoadShot(3, 29));
  // Saving a later shot fills the missing ones with empty shots.
  ASSERT_TRUE(store.SaveShot(0, 3, {1, false, 2, true, 30}).Ok());
  EXPECT_EQ(Events(0).size(), 24u);
  EXPECT_EQ(store.LoadShot(0, 1), Shot{});
  EXPECT_EQ(store.LoadShot(0, 3), (Shot{1, false, 2, true, 30}));
}

TEST_F(RecoilTables, InitReplacesAnUnreadableFileAndKeepsItAside) {
  WriteFile(store.UserPath(2), "{ not json");
  store.Init();
  EXPECT_EQ(ReadFile(store.UserPath(2)), ReadFile(store.DefaultPath(2)));
  EXPECT_EQ(ReadFile(store.UserPath(2) + ".broken"), "{ not json");
}

TEST_F(RecoilTables, ImportAndExportCopyBytes) {
  const std::string exported = user / "out.shoot";
  ASSERT_TRUE(store.ExportGun(1, exported).Ok());
  EXPECT_EQ(ReadFile(exported), ReadFile(store.UserPath(1)));

  const std::string table = "{\"Events\": [], \"Mine\": 1}\n";
  WriteFile(user / "in.shoot", table);
  ASSERT_TRUE(store.ImportGun(0, user / "in.shoot").Ok());
  EXPECT_EQ(ReadFile(store.UserPath(0)), table);

  const std::string before = ReadFile(store.UserPath(0));
  WriteFile(user / "bad.shoot", "[1, 2]");
  EXPECT_EQ(store.ImportGun(0, user / "bad.shoot").status, macros::RecoilStatus::NotATable);
  EXPECT_EQ(store.ImportGun(0, user / "missing.shoot").status, macros::RecoilStatus::FileMissing);
  EXPECT_EQ(ReadFile(store.UserPath(0)), before);
}

}  // namespace
}  // namespace zintor::testing
