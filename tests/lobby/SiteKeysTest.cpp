// The remote control inside the site, room-group and ruleset site panels
// on the real TV tool: column moves, wraps, hand-backs at the top and
// bottom of a column, the focus command both ways and on an empty panel,
// OK taps, and a panel of 300 rooms.
#include "tests/lobby/SitesFixture.h"

#include "lobby/sites/CCfgRoomGroupPanel.h"
#include "lobby/sites/CCfgSitePanel.h"
#include "lobby/sites/CCfgSitePanelEx.h"

#include "config/TVKeys.h"

#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/WidgetCodes.h"
#include "table/widgets/uiButton.h"

#include <string>
#include <vector>

namespace {

// Given the keys from the focus command on: where the frame is and who
// takes the keys.
struct KeyCase {
  std::vector<UINT> keys;
  unsigned focus;
  bool panelKeeps;
};

// Runs each row from a fresh focus command and checks the walk.
template <class Binder>
void Walk(Binder* panel, uiTVTool* tool, const std::vector<KeyCase>& rows) {
  for (const KeyCase& row : rows) {
    SCOPED_TRACE(::testing::PrintToString(row.keys));
    panel->OnCommand(nullptr, TVKeys::kFocusCommand, 0, TVKeys::kFocusGiven);
    ASSERT_TRUE(panel->IsKeyEnable());
    ASSERT_FALSE(tool->IsKeyEnable());
    for (UINT key : row.keys) panel->OnKeyDown(key, 0);
    EXPECT_EQ(panel->GetTVFocusIndex(), row.focus);
    EXPECT_EQ(tool->GetCircleFocusGui(), panel->GetButton(row.focus));
    EXPECT_EQ(static_cast<bool>(panel->IsKeyEnable()), row.panelKeeps);
    EXPECT_EQ(static_cast<bool>(tool->IsKeyEnable()), !row.panelKeeps);
  }
}

class SiteKeysTest : public SitesTest {
 protected:
  const char* Root() const override { return "KW_TV"; }
  void SetUp() override {
    SitesTest::SetUp();
    sites = Get<CCfgSitePanel>("KW_TV_SITE");
    ASSERT_NE(sites, nullptr);
    sites->SetOwner(owner);
    sites->SetTVTool(tool);
  }
  void Keys(std::initializer_list<UINT> keys) {
    for (UINT key : keys) sites->OnKeyDown(key, 0);
  }
  CCfgSitePanel* sites = nullptr;
};

constexpr UINT kUp = TVKeys::kUp;
constexpr UINT kDown = TVKeys::kDown;
constexpr UINT kLeft = TVKeys::kLeft;
constexpr UINT kRight = TVKeys::kRight;

TEST_F(SiteKeysTest, EightRoomsInColumnsOfFourAreWalkedAndLeftAtTheirEnds) {
  sites->SetRoomCount(8);
  ASSERT_EQ(sites->GetColCount(), 4u);
  Walk(sites, tool,
       {
           {{}, 0, true},
           {{kDown, kDown, kDown}, 3, true},
           {{kDown, kDown, kDown, kDown}, 3, false},  // past the column's bottom
           {{kDown, kRight}, 5, true},
           {{kDown, kRight, kRight}, 1, true},  // (4 + 5) mod 8
           {{kDown, kLeft}, 5, true},           // (8 + 1 - 4) mod 8
           {{kLeft}, 4, true},
           {{kRight, kUp}, 4, false},  // the top of the second column
           {{kUp}, 0, false},
           {{kRight, kDown, kDown, kDown, kDown}, 7, false},  // the last item
           {{kDown, kUp, kUp}, 0, false},
       });
}

TEST_F(SiteKeysTest, KeysAreIgnoredWhileThePanelHasNotGotThemOrIsHidden) {
  sites->SetRoomCount(8);
  sites->OnCommand(nullptr, TVKeys::kFocusCommand, 0, TVKeys::kFocusGiven);
  Keys({kDown});
  sites->OnCommand(nullptr, TVKeys::kFocusCommand, 0, TVKeys::kFocusTaken);
  EXPECT_FALSE(sites->IsKeyEnable());
  EXPECT_TRUE(tool->IsKeyEnable());
  Keys({kDown});
  EXPECT_EQ(sites->GetTVFocusIndex(), 1u);
  sites->OnCommand(nullptr, TVKeys::kFocusCommand, 0, TVKeys::kFocusGiven);
  sites->SetRender(FALSE);
  Keys({kDown});
  EXPECT_EQ(sites->GetTVFocusIndex(), 0u) << "the focus restarts at 0; hidden, no move";
  // Other commands go to the widget's own handling.
  EXPECT_EQ(sites->OnCommand(nullptr, GUICMD_BUTTON, 0, 0), 0u);
}

TEST_F(SiteKeysTest, AnEmptyPanelLeavesTheKeysWithTheTool) {
  tool->EnableTVKey(1, TVKeys::kKeysBack);
  sites->OnCommand(nullptr, TVKeys::kFocusCommand, 0, TVKeys::kFocusGiven);
  EXPECT_FALSE(sites->IsKeyEnable());
  EXPECT_TRUE(tool->IsKeyEnable());
  EXPECT_EQ(sites->GetFocusGui(), nullptr);
  sites->OnCommand(nullptr, TVKeys::kFocusCommand, 0, TVKeys::kFocusTaken);
  EXPECT_TRUE(tool->IsKeyEnable());
  for (UINT key : {kUp, kDown, kLeft, kRight, TVKeys::kCenter}) sites->OnKeyDown(key, 0);  // nothing to walk
}

TEST_F(SiteKeysTest, OkTapsTheFramedRoomAndReportsIt) {
  sites->SetRoomCount(8);
  for (UINT ok : {TVKeys::kCenter, TVKeys::kEnter}) {
    SCOPED_TRACE(ok);
    owner->log.clear();
    sites->OnCommand(nullptr, TVKeys::kFocusCommand, 0, TVKeys::kFocusGiven);
    Keys({kRight, kDown, ok});
    EXPECT_EQ(owner->Of(WidgetCodes::kClick), (std::vector<Command>{{"", 544, 0, 5}}));
    EXPECT_TRUE(owner->Of(GUICMD_BUTTON).empty()) << "the item's own commands stop at the binder";
  }
  // Without the frame on an item, OK does nothing.
  owner->log.clear();
  tool->SetCircleFocusGui(nullptr);
  tool->SetStartPos(-50, -50);
  Keys({TVKeys::kCenter});
  EXPECT_TRUE(owner->Of(WidgetCodes::kClick).empty());
}

TEST_F(SiteKeysTest, ThreeHundredRoomsAreWalkedBothWays) {
  sites->SetRoomCount(300);
  ASSERT_EQ(sites->GetColCount(), 4u);
  Walk(sites, tool,
       {
           {{kLeft}, 296, true},  // (300 + 0 - 4) mod 300
           {{kLeft, kLeft}, 292, true},
           {{kLeft, kDown, kDown, kDown}, 299, true},
           {{kLeft, kDown, kDown, kDown, kDown}, 299, false},  // the last item
           {{kLeft, kRight}, 0, true},
       });
  sites->OnCommand(nullptr, TVKeys::kFocusCommand, 0, TVKeys::kFocusGiven);
  Keys({kLeft, kDown});
  owner->log.clear();
  Keys({TVKeys::kEnter});
  EXPECT_EQ(owner->Of(WidgetCodes::kClick), (std::vector<Command>{{"", 544, 0, 297}}));
}

// The dressed site panel, room groups and the ruleset's panel of the site
// layout.
class ListKeysTest : public SitesTest {};

TEST_F(ListKeysTest, OkOnAnExtraButtonReportsItsIdAndRoomPastNine) {
  auto* sites = Get<CCfgSitePanel>("KW_SITE");
  sites->SetOwner(owner);
  sites->SetTVTool(tool);
  sites->SetRoomCount(12);
  sites->OnCommand(nullptr, TVKeys::kFocusCommand, 0, TVKeys::kFocusGiven);
  // The frame put on extra 3 of room 11 (the last item).
  tool->SetCircleFocusGui(sites->GetBtnEx(3, 11));
  sites->OnKeyDown(TVKeys::kCenter, 0);
  EXPECT_EQ(owner->Of(WidgetCodes::kClick), (std::vector<Command>{{"", 544, 3, 11}}));
}

TEST_F(ListKeysTest, RoomGroupsAreWalkedAndOkReportsTheFocusIndex) {
  auto* groups = Get<CCfgRoomGroupPanel>("KW_GROUPS");
  groups->SetOwner(owner);
  groups->SetTVTool(tool);
  for (unsigned type : {0u, 1u, 0u, 2u}) groups->AddRoomGroup(type);
  // One group a column (100 apart in a window 60 high).
  ASSERT_EQ(groups->GetColCount(), 1u);
  Walk(groups, tool,
       {
           {{kRight, kRight, kRight}, 3, true},
           {{kRight, kRight, kRight, kRight}, 0, true},
           {{kLeft}, 3, true},
           {{kDown}, 0, false},
           {{kRight, kUp}, 1, false},
       });
  groups->OnCommand(nullptr, TVKeys::kFocusCommand, 0, TVKeys::kFocusGiven);
  groups->OnKeyDown(kRight, 0);
  groups->OnKeyDown(kRight, 0);
  groups->OnKeyDown(kRight, 0);
  owner->log.clear();
  groups->OnKeyDown(TVKeys::kEnter, 0);
  EXPECT_EQ(owner->Of(WidgetCodes::kClick), (std::vector<Command>{{"", 544, 2, 3}}));
}

TEST_F(ListKeysTest, TheRulesetPanelFramesAQuarterOfTheItemsIn) {
  auto* sites = Get<CCfgSitePanelEx>("KW_SITE_EX");
  sites->SetOwner(owner);
  sites->SetTVTool(tool);
  sites->SetRoomCount(4);
  // 4 rooms and 8 extra buttons: the frame starts on item 12 / 4 = 3.
  ASSERT_EQ(sites->GetButtonCount(), 12u);
  sites->OnCommand(nullptr, TVKeys::kFocusCommand, 0, TVKeys::kFocusGiven);
  EXPECT_EQ(sites->GetTVFocusIndex(), 3u);
  EXPECT_EQ(tool->GetCircleFocusGui(), sites->GetButton(3));
  // The frame on extra 3 of room 1 (item 9): OK reports it.
  tool->SetCircleFocusGui(sites->GetButton(9));
  sites->OnKeyDown(TVKeys::kCenter, 0);
  EXPECT_EQ(owner->Of(WidgetCodes::kClick), (std::vector<Command>{{"", 544, 3, 1}}));
  // Rows first, no quarter rule.
  sites->SetVertical(1);
  sites->OnCommand(nullptr, TVKeys::kFocusCommand, 0, TVKeys::kFocusGiven);
  EXPECT_EQ(sites->GetTVFocusIndex(), 0u);
}

}  // namespace
