// The profile panel's user actions without the panel: what each asks, what
// it runs, and what it tells the device page.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "profiles/json_document.h"
#include "profiles/profile_panel_actions.h"
#include "tests/profiles/panel_fakes.h"
#include "tests/support/temp_folder.h"

namespace zintor::profiles {
namespace {

using testing::RecordingHost;
using testing::ScriptedUser;
using zintor::testing::ListFolder;
using zintor::testing::TempFolder;
using zintor::testing::WriteFile;

class ProfilePanelActionsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(operations_.Open().Ok()); }

  TempFolder folder_;
  TempFolder elsewhere_;
  ProfileOperations operations_{{folder_.Path(), std::string(ZINTOR_DATA_DIR) + "/DefaultData/mouse.Json", "mouse"}};
  ScriptedUser user_;
  RecordingHost host_;
  ProfilePanelActions actions_{operations_, user_, user_, host_};
};

TEST_F(ProfilePanelActionsTest, EachConfirmationIsAskedAndNoEndsTheAction) {
  const struct {
    const char* what;
    ActionOutcome (*run)(ProfilePanelActions&);
    const char* key;
  } cases[] = {
      {"add", [](ProfilePanelActions& a) { return a.Add(); }, "message_text_27"},
      {"copy", [](ProfilePanelActions& a) { return a.Copy(0); }, "message_text_26"},
      {"delete", [](ProfilePanelActions& a) { return a.Delete(0); }, "message_text_29"},
      {"reset", [](ProfilePanelActions& a) { return a.Reset(0); }, "message_text_22"},
  };
  ASSERT_TRUE(operations_.Add().Ok());  // something to delete
  user_.answer = false;
  const auto before = ListFolder(folder_.Path());
  for (const auto& c : cases) {
    user_.asked.clear();
    EXPECT_EQ(c.run(actions_), ActionOutcome::Declined) << c.what;
    EXPECT_EQ(user_.asked, std::vector<std::string>{c.key}) << c.what;
  }
  EXPECT_EQ(ListFolder(folder_.Path()), before);
  EXPECT_TRUE(host_.calls.empty());

  user_.answer = true;
  for (const auto& c : cases) EXPECT_EQ(c.run(actions_), ActionOutcome::Done) << c.what;
}

TEST_F(ProfilePanelActionsTest, TheDevicePageHearsWhatChanged) {
  ASSERT_EQ(actions_.Add(), ActionOutcome::Done);
  ASSERT_EQ(actions_.Select(1), ActionOutcome::Done);
  const std::string second = operations_.DocumentPath(1);
  const std::string secondUuid = operations_.List().At(1).uuid;
  ASSERT_EQ(actions_.Reset(1), ActionOutcome::Done);
  ASSERT_EQ(actions_.Delete(1), ActionOutcome::Done);
  EXPECT_EQ(host_.calls, (std::vector<std::string>{"list changed", "switch " + second, "reset " + second,
                                                    "switch " + operations_.DocumentPath(0)}));
  // Each event names the profile, so the page never asks the panel back.
  EXPECT_EQ(host_.uuids, (std::vector<std::string>{secondUuid, secondUuid, operations_.List().At(0).uuid}));
  // Nothing selected, or an index outside the list: nothing happens.
  host_.calls.clear();
  EXPECT_EQ(actions_.Select(3), ActionOutcome::Refused);
  EXPECT_EQ(actions_.Delete(-1), ActionOutcome::Ignored);
  EXPECT_TRUE(host_.calls.empty());
}

TEST_F(ProfilePanelActionsTest, RefusedRenamesShowTheirMessages) {
  ASSERT_TRUE(operations_.Add("Other").Ok());
  EXPECT_EQ(actions_.Rename(0, "OTHER"), ActionOutcome::Refused);
  EXPECT_EQ(actions_.Rename(0, "  "), ActionOutcome::Refused);
  EXPECT_EQ(actions_.Rename(0, ""), ActionOutcome::Ignored);
  EXPECT_EQ(actions_.Rename(0, "Mine"), ActionOutcome::Done);
  EXPECT_EQ(user_.told, (std::vector<std::string>{"message_text_5", "message_text_25"}));
}

TEST_F(ProfilePanelActionsTest, ImportAndExportAskForAFileAndSayWhatIsWrongWithIt) {
  user_.file = elsewhere_ / "Shared.json";
  ASSERT_EQ(actions_.Export(0), ActionOutcome::Done);
  EXPECT_EQ(user_.told, (std::vector<std::string>{"profile_export_done_text"}));
  ASSERT_EQ(actions_.Import(0), ActionOutcome::Done);
  EXPECT_EQ(operations_.List().At(1).name, "Shared");
  EXPECT_EQ(user_.dialogs, (std::vector<std::string>{"Profile Files(*.json) *.json;", "Profile Files(*.json) *.json;"}));

  WriteFile(elsewhere_ / "foreign.json", R"({"profilename":"a","profileUUID":"b","Device":[5]})");
  user_.file = elsewhere_ / "foreign.json";
  EXPECT_EQ(actions_.Import(0), ActionOutcome::Refused);
  ASSERT_EQ(user_.problems.size(), 1u);
  EXPECT_NE(user_.problems[0].find("\"Device\"[0] is a number, not an object"), std::string::npos) << user_.problems[0];

  user_.file.reset();
  EXPECT_EQ(actions_.Import(0), ActionOutcome::Declined);
  EXPECT_EQ(actions_.Export(0), ActionOutcome::Declined);
  host_.hasDevice = false;
  user_.dialogs.clear();
  EXPECT_EQ(actions_.Import(0), ActionOutcome::Ignored);
  EXPECT_EQ(actions_.Export(0), ActionOutcome::Ignored);
  EXPECT_TRUE(user_.dialogs.empty());
  EXPECT_EQ(operations_.List().Size(), 2);
}

}  // namespace
}  // namespace zintor::profiles
