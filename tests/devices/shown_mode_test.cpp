// A lighting mode shown for a game's event: on the mouse for the show only,
// never in the profile data or its document, whatever else happens meanwhile.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "mouse_fixture.h"

namespace zintor::testing {
namespace {

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class ShownMode : public MouseFixture {
 protected:
  uint8_t MouseModeByte() { return MouseRecord(0)[devices::record::kLightMode]; }
  uint8_t CodeOf(uint8_t mode) const { return logic.ModeCodes().at(mode); }
};

TEST_F(ShownMode, TheMouseShowsTheModeUntilTheShowEndsAndTheProfileNeverHoldsIt) {
  Connect();
  const uint8_t userMode = logic.ProfileData().GetLightInfo().mode;
  const uint8_t shown = userMode == 3 ? 4 : 3;
  ASSERT_TRUE(logic.SaveProfile());
  const std::string document = FileText(DocumentPath());

  ASSERT_TRUE(logic.ShowLightingMode(shown).Ok());
  EXPECT_EQ(MouseModeByte(), CodeOf(shown));

  // Changes during the show keep it on the mouse and the user's mode in the profile.
  ASSERT_TRUE(logic.SetStageDpi(1, 2400).Ok());
  EXPECT_EQ(MouseModeByte(), CodeOf(shown));
  // The mouse's record read back (a notification asks for that) brings the
  // other settings but not the shown mode.
  ASSERT_TRUE(logic.ReadSettings().Ok());
  EXPECT_EQ(logic.ProfileData().GetLightInfo().mode, userMode);
  const std::string changed = FileText(DocumentPath());
  EXPECT_NE(changed, document) << "the DPI change is saved";

  ASSERT_TRUE(logic.EndShownMode().Ok());
  EXPECT_EQ(MouseModeByte(), CodeOf(userMode));
  EXPECT_FALSE(logic.ShownMode());
  EXPECT_EQ(FileText(DocumentPath()), changed) << "ending the show saves nothing";
}

TEST_F(ShownMode, AModeTheRecordCannotCarryIsRefusedAndNothingIsSent) {
  Connect();
  const auto refused = logic.ShowLightingMode(devices::kModeIndexLimit);
  EXPECT_TRUE(refused.refused);
  EXPECT_FALSE(logic.ShownMode());
  EXPECT_TRUE(Requests().empty());
}

TEST_F(ShownMode, TheShowEndsEvenWhenTheMouseIsGone) {
  Connect();
  ASSERT_TRUE(logic.ShowLightingMode(2).Ok());
  logic.DetachCommand();
  EXPECT_FALSE(logic.EndShownMode().Ok());
  EXPECT_FALSE(logic.ShownMode()) << "the next connection writes the user's own lighting";
}

}  // namespace
}  // namespace zintor::testing
