// The lobby's site panel on the site layout: rooms and their dressing,
// extra buttons of rooms past 9, dividing lines, page signs, clearing and
// refilling, a window of no width, and the binder's attributes and
// templates at creation and by overlay.
#include "tests/lobby/SitesFixture.h"

#include "lobby/CCfgButton.h"
#include "lobby/sites/CCfgRoomGroupPanel.h"
#include "lobby/sites/CCfgSitePanel.h"

#include "config/CCfgBMText.h"
#include "config/CCfgGUI.h"

#include "GUI/Source/WidgetCodes.h"
#include "table/widgets/uiButton.h"
#include "table/widgets/uiLoadBar.h"
#include "table/widgets/uiNumber.h"

#include "GUI/Source/uiBMText.h"

#include <set>
#include <vector>

namespace {

// Builds rooms from the layout's hidden templates and checks the widgets, their parents and the
// clicks they report. SetRoomCount does the building, so a page sign template has to be handed
// over before it, and a new count takes effect only after ClearSiteUI. Items are numbered rooms
// first, then extra 1 room by room, then extra 3 room by room: with 12 rooms, extra 3 of room 10
// is item 12 + 12 + 10 = 34. Names, captions, logos and load bars are looked up by room, extra
// texts and numbers by item.
class SitePanelTest : public SitesTest {
 protected:
  void SetUp() override {
    SitesTest::SetUp();
    sites = Get<CCfgSitePanel>("KW_SITE");
    ASSERT_NE(sites, nullptr);
    sites->SetOwner(owner);
  }
  CCfgSitePanel* sites = nullptr;
};

TEST_F(SitePanelTest, TheBinderTakesItsAttributesAtCreationAndByOverlay) {
  auto* groups = Get<CCfgRoomGroupPanel>("KW_GROUPS");
  EXPECT_EQ(sites->GetScrollSizeStyle(), uiPanel::SIZE_PAGED);
  EXPECT_FALSE(sites->IsScrollVer());
  EXPECT_FLOAT_EQ(sites->GetDisX(), 100);
  EXPECT_FLOAT_EQ(sites->GetDisY(), 70);
  EXPECT_FLOAT_EQ(sites->GetStartXHor(), 10);
  EXPECT_FALSE(sites->IsVertical());
  EXPECT_EQ(sites->GetGameKey(), "mj");
  EXPECT_EQ(groups->GetGameKey(), "groups");
  EXPECT_FLOAT_EQ(groups->GetDisX(), 90);
  // One call on KW_SITES reaches both panels. Unlike the ruleset's panel, which keeps its step
  // through the same overlay, these two take the new one.
  ASSERT_TRUE(ui->UpdateCfgUI(file, "KW_SITES", "960-640"));
  EXPECT_FLOAT_EQ(sites->GetDisX(), 120);
  EXPECT_TRUE(sites->IsVertical());
  EXPECT_EQ(sites->GetScrollSizeStyle(), uiPanel::SIZE_BOUNDED);
  EXPECT_EQ(sites->GetGameKey(), "mj2");
  EXPECT_FLOAT_EQ(groups->GetDisX(), 80);
  EXPECT_FLOAT_EQ(groups->GetStartYVer(), 4);
  EXPECT_EQ(groups->GetGameKey(), "groups") << "an overlay never changes a room group's game key";
}

TEST_F(SitePanelTest, TheTemplatesAreHandedOverHidden) {
  uiButton* room = sites->GetLPPanelBtn();
  ASSERT_NE(room, nullptr);
  EXPECT_FALSE(room->IsVisible());
  for (const char* key : {"KW_SITE_MAX_LOGO", "KW_SITE_DIS_LINE", "KW_SITE_LOAD_BAR",
                          "KW_SITE_BTN_EX_1", "KW_SITE_BTN_EX_3", "KW_SITE_GUI_EX_3", "KW_SITE_NUM_EX_1"}) {
    EXPECT_FALSE(ui->FindGui(key)->IsVisible()) << key;
  }
  // Text templates hide when the rooms are built.
  EXPECT_TRUE(ui->FindGui("KW_SITE_NAME_TEXT")->IsVisible());
  // One room is enough: the text templates go out of sight as part of the build, so they stay
  // visible until the first SetRoomCount that makes rooms.
  sites->SetRoomCount(1);
  EXPECT_FALSE(ui->FindGui("KW_SITE_NAME_TEXT")->IsVisible());
  EXPECT_FALSE(ui->FindGui("KW_SITE_CAPTION_TEXT")->IsRender());
  EXPECT_FALSE(ui->FindGui("KW_SITE_TEXT_EX_2")->IsVisible());
}

TEST_F(SitePanelTest, TwelveRoomsAreDressedAndTheExtrasFollowAsItems) {
  sites->SetRoomCount(12);
  EXPECT_EQ(sites->GetRoomCount(), 12);
  // 12 rooms, then the extra buttons of ids 1 and 3, room by room.
  ASSERT_EQ(sites->GetButtonCount(), 36u);
  EXPECT_STREQ(sites->GetButton(11)->GetCaption(), "BrowseBtn");
  EXPECT_STREQ(sites->GetButton(12)->GetCaption(), "BtnEx10");
  // The caption is BtnEx, the id and the room run together: 311 is id 3, room 11, the item at 12 +
  // 12 + 11 = 35.
  EXPECT_STREQ(sites->GetButton(35)->GetCaption(), "BtnEx311");
  EXPECT_EQ(sites->GetButton(35), sites->GetBtnEx(3, 11));
  // Lines stand between rooms, so there is one fewer than rooms.
  EXPECT_EQ(sites->GetDisLines().size(), 11u);
  struct Row {
    const char* what;
    GUI* widget;
    const char* caption;
    GUI* parent;
  };
  // The table holds widget pointers, so it can only be filled after the build. The extra text and
  // number rows pass item indexes 35 and 12, which is why their parents are extra buttons rather
  // than rooms.
  const Row rows[] = {
      {"name of room 11", sites->GetTextName(11), "SiteName", sites->GetButton(11)},
      {"caption of room 0", sites->GetTextCaption(0), "SiteCaption", sites->GetButton(0)},
      {"logo of room 4", sites->GetMaxLogo(4), "MaxLogo", sites->GetButton(4)},
      {"load bar of room 2", sites->GetLoadBar(2), "LoadBar", sites->GetButton(2)},
      {"picture 3 of room 5", sites->GetGuiEx(3, 5), "GuiEx", sites->GetButton(5)},
      {"extra button 1 of room 7", sites->GetBtnEx(1, 7), "BtnEx17", sites->GetButton(7)},
      {"extra text 2 of the last extra button", sites->GetTextEx(2, 35), "TextEx", sites->GetButton(35)},
      {"number 1 of the first extra button", sites->GetNumEx(1, 12), "NumEx", sites->GetButton(12)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ASSERT_NE(row.widget, nullptr);
    EXPECT_STREQ(row.widget->GetCaption(), row.caption);
    EXPECT_EQ(row.widget->GetParent(), row.parent);
  }
  // A new room has its logo and load bar but does not show them; the bar holds its 40 percent even
  // while hidden.
  EXPECT_FALSE(sites->GetMaxLogo(0)->IsVisible());
  EXPECT_FALSE(sites->GetLoadBar(0)->IsVisible());
  EXPECT_FLOAT_EQ(sites->GetLoadBar(0)->GetLoadPercent(), 40);
  EXPECT_FALSE(sites->GetBtnEx(1, 0)->IsEnabled()) << "the template's Enable";
  EXPECT_EQ(sites->GetBtnEx(1, 0)->GetClickSound(), "T.Click");
  // Nothing for an id without template, a room or item past the end.
  EXPECT_EQ(sites->GetBtnEx(2, 0), nullptr);
  // Ids are kept apart by kind: there is an extra button and a number of id 1, but no extra text
  // of that id.
  EXPECT_EQ(sites->GetTextEx(1, 0), nullptr);
  EXPECT_EQ(sites->GetTextName(12), nullptr);
  // Item 36 is one past the last, as 12 rooms and 24 extra buttons end at 35.
  EXPECT_EQ(sites->GetTextEx(2, 36), nullptr);
  EXPECT_EQ(sites->GetTextInfo(0), nullptr);
}

TEST_F(SitePanelTest, ASecondBuildOrNoRoomsChangeNothing) {
  // A count of 0 does not use up the build: the 3 that follows still makes rooms. The 5 after it
  // finds the panel built and is ignored, leaving 3 rooms and 6 extra buttons.
  sites->SetRoomCount(0);
  EXPECT_EQ(sites->GetButtonCount(), 0u);
  sites->SetRoomCount(3);
  sites->SetRoomCount(5);
  EXPECT_EQ(sites->GetRoomCount(), 3);
  EXPECT_EQ(sites->GetButtonCount(), 9u);
  EXPECT_EQ(sites->GetDisLines().size(), 2u) << "three rooms, two lines";
}

TEST_F(SitePanelTest, RoomsFlowDownColumnsWithALineAfterEach) {
  sites->SetRoomCount(5);
  // Columns of two (a room is 40 high, the window 150), 100 apart.
  const Point expected[] = {{10, 10}, {10, 80}, {110, 10}, {110, 80}, {210, 10}};
  // Room i is in column i / 2, row i % 2, at x = 10 + 100 * column and y = 10 + 70 * row. The
  // second row ends at 80 + 40 = 120; a third would start at 150, the window's very bottom.
  for (unsigned i = 0; i < 5; ++i) EXPECT_EQ(sites->GetButton(i)->GetStartPos(), expected[i]) << i;
  const float w = sites->GetButton(0)->GetGuiW();
  EXPECT_EQ(sites->GetDisLines()[2]->GetStartPos(), (Point{110 + w, 10}));
  EXPECT_FLOAT_EQ(sites->GetGuiW(), 400) << "one page";
}

// What a tap on one item has to report: first is the extra's id, or 0 for the room itself, and
// second is the room.
struct TapCase {
  const char* what;
  unsigned item;
  UINT first;
  DWORD second;
};

TEST_F(SitePanelTest, TapsReportTheRoomOrTheExtraAndItsRoomPastNine) {
  sites->SetRoomCount(12);
  const TapCase rows[] = {
      {"room 3", 3, 0, 3},
      {"room 11", 11, 0, 11},
      {"extra 1 of room 2", 14, 1, 2},
      {"extra 3 of room 10", 34, 3, 10},
      {"extra 3 of room 11", 35, 3, 11},
  };
  for (const TapCase& row : rows) {
    SCOPED_TRACE(row.what);
    owner->log.clear();
    GUI* item = sites->GetButton(row.item);
    // The page of the item's room in the window.
    const float column = item->GetParent() == sites ? item->GetStartPosX() : item->GetParent()->GetStartPosX();
    // An extra button's x is relative to its room, hence the parent's x above. The inner cast cuts
    // the quotient to whole pages: an x of 510 gives 1, so the panel moves to -400 and the item
    // lies inside the window for the tap.
    sites->SetStartPos(-400 * static_cast<float>(static_cast<int>(column / 400)), 0);
    TapItem(item);
    EXPECT_EQ(owner->Of(WidgetCodes::kClick), (std::vector<Command>{{"", 544, row.first, row.second}}));
  }
}

TEST_F(SitePanelTest, OnePageSignRowFollowsTheRooms) {
  // The sign template has to be in place before the rooms are built, since the signs are made
  // along with them, one for each page.
  sites->SetLPPanelSign(ui->FindGui("KW_SITE_SIGN"));
  sites->SetRoomCount(12);
  // Six columns of 100 on pages of 400: two pages.
  EXPECT_FLOAT_EQ(sites->GetGuiW(), 800);
  ASSERT_EQ(sites->GetSigns().size(), 2u);
  sites->ShowSignGuis(false);
  for (GUI* sign : sites->GetSigns()) EXPECT_FALSE(sign->IsRender());
  sites->ShowSignGuis(true);
  for (GUI* sign : sites->GetSigns()) EXPECT_TRUE(sign->IsRender());
}

TEST_F(SitePanelTest, TenClearsReleaseEverythingAndTheRoomsBuildAgain) {
  sites->SetLPPanelSign(ui->FindGui("KW_SITE_SIGN"));
  // Counted after the sign is handed over and before any build, so the templates are in the figure
  // that each clear has to return to.
  const int before = Widgets(sites);
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE(round);
    sites->SetRoomCount(12);
    // Without this the equality after the clear would also hold for a build that added nothing.
    EXPECT_GT(Widgets(sites), before);
    // Scrolled to the second page, so that the clear has a position to reset.
    sites->SetStartPos(-400, 0);
    sites->ClearSiteUI();
    EXPECT_EQ(Widgets(sites), before) << "only the templates stay";
    EXPECT_EQ(sites->GetRoomCount(), 0);
    EXPECT_EQ(sites->GetButtonCount(), 0u);
    EXPECT_EQ(sites->GetTextName(0), nullptr);
    EXPECT_EQ(sites->GetBtnEx(1, 0), nullptr);
    EXPECT_TRUE(sites->GetDisLines().empty());
    EXPECT_EQ(sites->GetStartPos(), (Point{0, 0}));
    frames(1);  // the release pool drains; the sanitizer build finds a leak
  }
  sites->SetRoomCount(2);
  EXPECT_EQ(sites->GetButtonCount(), 6u);
}

TEST_F(SitePanelTest, ArrangeButtonPutsTheTextsBackOnTheirRoom) {
  sites->SetRoomCount(2);
  uiBMText* name = sites->GetTextName(1);
  const Point placed = name->GetStartPos();
  // Far from its place, so that an ArrangeButton that did nothing would show.
  name->SetStartPos(300, 300);
  sites->ArrangeButton(1);
  EXPECT_EQ(name->GetStartPos(), placed);
  sites->ArrangeButton(7);  // no such room: nothing
}

// The bare site panels of the remote-control layout, one of them in a
// window of no width.
class BareSitePanelTest : public SitesTest {
 protected:
  const char* Root() const override { return "KW_TV"; }
};

TEST_F(BareSitePanelTest, AWindowOfNoWidthHasNoPagesOrSigns) {
  auto* sites = Get<CCfgSitePanel>("KW_ZERO_SITE");
  // The whole case rests on this width; a layout that gave the window one would test ordinary
  // paging instead.
  ASSERT_EQ(ui->FindGui("KW_ZERO_WINDOW")->GetGuiW(), 0);
  // A sign template is given, so the empty sign list below comes from the missing pages and not
  // from a missing template.
  sites->SetLPPanelSign(ui->FindGui("KW_ZERO_SIGN"));
  sites->SetRoomCount(5);
  // Columns of two down the window's 150, no page rule across.
  EXPECT_EQ(sites->GetButton(4)->GetStartPos(), (Point{210, 10}));
  // The width ends at the right edge of the last column instead of being rounded up to a page.
  EXPECT_FLOAT_EQ(sites->GetGuiW(), 210 + sites->GetButton(4)->GetGuiW()) << "no whole pages";
  EXPECT_TRUE(sites->GetSigns().empty());
  sites->ClearSiteUI();
  sites->SetRoomCount(1);
  // This panel's layout adds no extra buttons, so one room is one item.
  EXPECT_EQ(sites->GetButtonCount(), 1u);
}

}  // namespace
