// The ruleset's site panel ("SitePanelEx") on the site layout: its record,
// the centring offset, paged rows, prize texts, its own building order,
// extra-button taps, clearing.
#include "tests/lobby/SitesFixture.h"

#include "lobby/sites/CCfgSitePanelEx.h"
#include "lobby/sites/CSitePanelExCfg.h"

#include "GUI/Source/WidgetCodes.h"
#include "table/widgets/uiButton.h"

#include "GUI/Source/uiBMText.h"

#include <vector>

namespace {

// Builds the ruleset's site panel from the layout and reads back positions, captions, parents and
// reported clicks. The window, step, scrolling and reference are set first and SetRoomCount last,
// because the rooms are laid out with the values in force at that moment; ClearSiteUI empties the
// panel for another build. Results are addressed by item index: the rooms, then extra 1 room by
// room, then extra 3 room by room, so with 4 rooms extra 3 of room 1 is item 4 + 4 + 1 = 9.
class SitePanelExTest : public SitesTest {
 protected:
  void SetUp() override {
    SitesTest::SetUp();
    sites = Get<CCfgSitePanelEx>("KW_SITE_EX");
    ASSERT_NE(sites, nullptr);
    sites->SetOwner(owner);
    window = ui->FindGui("KW_EX_WINDOW");
  }
  CCfgSitePanelEx* sites = nullptr;
  GUI* window = nullptr;
};

TEST_F(SitePanelExTest, TheRecordKeepsItsEffectAndTheBinderItsAttributes) {
  auto* cfg = dynamic_cast<CSitePanelExCfg*>(sites->GetCfg());
  ASSERT_NE(cfg, nullptr);
  EXPECT_EQ(cfg->m_strEffect, "T.Beep");
  EXPECT_FALSE(sites->IsScrollHor());
  EXPECT_FLOAT_EQ(sites->GetDisX(), 100);
  // The overlay changes the record in place: cfg, taken before it, reads the new values
  // afterwards.
  ASSERT_TRUE(ui->UpdateCfgUI(file, "KW_SITES", "960-640"));
  EXPECT_EQ(cfg->m_strEffect, "T.Click");
  EXPECT_FLOAT_EQ(cfg->m_fDisX, 10);
  EXPECT_FLOAT_EQ(sites->GetDisX(), 100) << "an overlay re-applies only the common attributes";
  CSitePanelExCfg fresh;
  EXPECT_FLOAT_EQ(fresh.m_fDisX, 200);
  EXPECT_FLOAT_EQ(fresh.m_fStartYVer, 30);
  EXPECT_TRUE(fresh.m_strEffect.empty());
}

// One row of the centring table; offset is what room 0 is expected to gain on top of the panel's
// own horizontal start.
struct CentreCase {
  const char* what;
  float parentW;
  float disX;
  bool horScroll;
  unsigned rooms;
  bool centred;
  int offset;
};

TEST_F(SitePanelExTest, CentredRoomsMoveRightByTheRestOfTheWindow) {
  // The room template 180 wide, as the ruleset's.
  sites->GetLPPanelBtn()->SetSize(180, 20);
  // The rest is what the window has beyond the whole steps that fit, not beyond the rooms present,
  // so three rooms in 1024 still move by 2. With scrolling on, the offset goes once the rooms fill
  // those steps: five rooms meet the five steps of 200 that fit, three do not.
  const CentreCase rows[] = {
      // rest = 1024 - 5 x 200 = 24, gap 200 - 180 = 20: (24 - 20) / 2.
      {"scrolling off", 1024, 200, false, 3, true, 2},
      {"scrolling on, five rooms", 1024, 200, true, 5, true, 0},
      {"scrolling on, three rooms", 1024, 200, true, 3, true, 2},
      {"scrolling on, rooms wider than the window", 500, 200, true, 3, true, 0},
      {"not centred", 1024, 200, false, 3, false, 0},
      {"a step of 0", 1024, 0, false, 3, true, 0},
      {"a negative step", 1024, -50, false, 3, true, 0},
      // rest = 420 - 2 x 180 = 60, no gap: 30.
      {"a step below the template", 420, 180, false, 2, true, 30},
  };
  for (const CentreCase& row : rows) {
    SCOPED_TRACE(row.what);
    // The previous row's rooms go first, so that the count below builds anew with this row's
    // window, step and reference.
    sites->ClearSiteUI();
    window->SetSize(static_cast<LONG>(row.parentW), 100);
    sites->SetDisX(row.disX);
    sites->EnableScrollHor(row.horScroll);
    sites->SetReference(window, row.centred ? HOR_ALIGN::CENTER_CENTER : HOR_ALIGN::LEFT_LEFT, VER_ALIGN::TOP_TOP,
                        {0, 0});
    sites->SetRoomCount(row.rooms);
    // The offset is taken when the rooms are laid out, before the extra
    // buttons join the items.
    EXPECT_FLOAT_EQ(sites->GetButton(0)->GetStartPosX(), static_cast<float>(row.offset) + sites->GetStartXHor());
  }
}

TEST_F(SitePanelExTest, PagedRowsStartAPageWhenTheyWouldCrossItsEdge) {
  window->SetSize(420, 600);
  sites->SetReference(window, HOR_ALIGN::LEFT_LEFT, VER_ALIGN::TOP_TOP, {0, 0});
  sites->SetVertical(1);
  sites->SetScrollSizeStyle(uiPanel::SIZE_PAGED);
  sites->SetDisY(300);
  sites->SetRoomCount(12);
  // Four rooms a row (100 apart in 420); rows at 0, 300 and, past the
  // page edge at 600, 600 on the second page.
  const float rowsAt[] = {0, 300, 600};
  for (unsigned r = 0; r < 3; ++r) {
    for (unsigned i = 0; i < 4; ++i) {
      // For example item 5 is row 1, column 1, expected at (100, 300).
      EXPECT_EQ(sites->GetButton(r * 4 + i)->GetStartPos(), (Point{100.0f * static_cast<float>(i), rowsAt[r]}))
          << r * 4 + i;
    }
  }
  EXPECT_FLOAT_EQ(sites->GetGuiH(), 1200) << "two whole pages";
  EXPECT_FLOAT_EQ(sites->GetGuiW(), 420);
}

TEST_F(SitePanelExTest, EveryRoomGetsAPrizeTextAndExtrasOnTheRoomsOnly) {
  sites->SetRoomCount(4);
  // 4 rooms and the extra buttons of ids 1 and 3.
  ASSERT_EQ(sites->GetButtonCount(), 12u);
  EXPECT_FALSE(ui->FindGui("PRISE_INFO")->IsVisible());
  for (unsigned i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    uiBMText* prize = sites->GetPriseInfo(i);
    ASSERT_NE(prize, nullptr);
    EXPECT_STREQ(prize->GetCaption(), "PriseInfo");
    EXPECT_EQ(prize->GetParent(), sites->GetButton(i));
    EXPECT_EQ(sites->GetTextEx(1, i)->GetParent(), sites->GetButton(i));
  }
  EXPECT_EQ(sites->GetPriseInfo(4), nullptr);
  // GetTextEx counts items, so 4 is the first extra button here, while GetPriseInfo counts rooms
  // and 4 is one past the last.
  EXPECT_EQ(sites->GetTextEx(1, 4), nullptr) << "no extra text on an extra button";
  EXPECT_STREQ(sites->GetButton(4)->GetCaption(), "BtnEx10");
  EXPECT_STREQ(sites->GetButton(11)->GetCaption(), "BtnEx33");
  EXPECT_EQ(sites->GetLoadBar(0), nullptr);

  uiBMText* prize = sites->GetPriseInfo(2);
  const Point placed = prize->GetStartPos();
  // Moved away first, so that finding it back in place can only be the work of ArrangeButton.
  prize->SetStartPos(1, 1);
  sites->ArrangeButton(2);
  EXPECT_EQ(prize->GetStartPos(), placed);

  sites->ClearSiteUI();
  EXPECT_EQ(sites->GetPriseInfo(0), nullptr);
  EXPECT_EQ(sites->GetButtonCount(), 0u);
  frames(1);
  sites->SetRoomCount(2);
  EXPECT_NE(sites->GetPriseInfo(1), nullptr);
}

TEST_F(SitePanelExTest, TapsOnRoomsAndExtraButtonsReportThem) {
  // Wide enough for four rooms 100 apart, so the taps need no scrolling.
  window->SetSize(420, 100);
  sites->SetRoomCount(4);
  // The two numbers after 544 are the extra's id, 0 for the room itself, and the room. Item 7 is 4
  // rooms + 3, extra 1 of room 3.
  const std::pair<unsigned, Command> rows[] = {
      {2, {"", 544, 0, 2}},   // room 2
      {9, {"", 544, 3, 1}},   // extra 3 of room 1
      {7, {"", 544, 1, 3}},   // extra 1 of room 3
  };
  for (const auto& [item, expected] : rows) {
    SCOPED_TRACE(item);
    owner->log.clear();
    TapItem(sites->GetButton(item));
    EXPECT_EQ(owner->Of(WidgetCodes::kClick), (std::vector<Command>{expected}));
  }
}

}  // namespace
