// The waiting-tile hints: the walk of the still-in-play marks, the
// all-four-visible test and marks, and the ruleset's guide arrow placed,
// flipped, gliding and missing (without a settings store, whose counters
// are tested with the Java side).

#include "client/IMahViews.h"
#include "tests/client/TableFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class HintsTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    view().clear();
  }
  // The arrow (40 x 30) and the bubble (100 x 20) of a guide.
  void Guide(const char* arrow, const char* bubble) {
    this->arrow = frame->add(arrow, 40, 30);
    this->bubble = frame->add(bubble, 100, 20);
  }
  GUI* arrow = nullptr;
  GUI* bubble = nullptr;
};

TEST_F(HintsTest, ChoosingAndPuttingBackWalkDiscardsThenPlayerViews) {
  logic.OnHintMahExist(1, 0x15);
  logic.OnHintMahExist(1, 0x27);
  auto expected = [](int old, int mah) {
    std::vector<std::string> out;
    for (const auto& [show, tile] : {std::pair{0, old}, std::pair{1, mah}})
      for (const char* view : {"KW_OUT_MAH_", "KW_PLAYER_MAH_"})
        for (int local = 0; local < 4; ++local)
          out.push_back("exist " + std::string(view) + std::to_string(local) + " " +
                        std::to_string(tile) + " " + std::to_string(show));
    return out;
  };
  std::vector<std::string> both = expected(0, 0x15);
  const std::vector<std::string> second = expected(0x15, 0x27);
  both.insert(both.end(), second.begin(), second.end());
  EXPECT_EQ(view().lines("exist"), both);
  view().clear();
  logic.OnHintMahExist(0, 0x15);
  EXPECT_THAT(view().lines("exist"), IsEmpty());
  EXPECT_EQ(logic.getgld()->m_byHintMahExist, 0x27);
  logic.OnHintMahExist(0, 0x27);
  EXPECT_EQ(view().lines("exist").size(), 8u);
  EXPECT_EQ(view().lines("exist").front(), "exist KW_OUT_MAH_0 39 0");
  EXPECT_EQ(logic.getgld()->m_byHintMahExist, 0);
  EXPECT_EQ(at("KW_PLAYER_MAH_3").exist[0x27], 0);
}

TEST_F(HintsTest, AFaceDownHintSendsNothing) {
  logic.getgld()->m_byHintMahExist = 0x72;
  logic.ShowHintMahsExist(4, 1, 0);
  logic.ShowHintMahsExist(1, 1, 1);
  EXPECT_THAT(view().lines("exist"), IsEmpty());
  // An area of neither view has no key.
  logic.getgld()->m_byHintMahExist = 0x11;
  logic.ShowHintMahsExist(1, 1, 2);
  EXPECT_THAT(view().lines("exist"), ElementsAre("exist  17 1"));
}

TEST_F(HintsTest, FourVisibleTilesCountMeldsAndDiscardsOnly) {
  TCOMB pung;
  pung.kind = 2;
  pung.mahs = pung.valmahs = {0x23, 0x23, 0x23};
  struct Case {
    const char* where;
    std::function<void()> place;
    bool four;
  } cases[] = {
      {"pung and a discard", [&] { md()->setouts(3, {0x23}); }, true},
      {"pung and a hand tile", [&] { md()->sethands(3, {0x23}); }, false},
      {"pung and a set-aside tile", [&] { md()->setdanfang(3, {0x23}); }, false},
      {"pung and a flower list", [&] { md()->setflowers(3, {0x23}); }, false},
  };
  for (const Case& c : cases) {
    for (short s = 0; s < 4; ++s) md()->resetplayer(s);
    md()->setcombs(1, {pung});
    c.place();
    EXPECT_EQ(logic.CheckAlready4(0x23), c.four) << c.where;
  }
}

TEST_F(HintsTest, AllFourVisibleMarksGoToTheirViewInListOrder) {
  std::vector<ALREADY4DATA>& list = logic.getgld()->m_vctAlready4;
  list = {{1, 1, 4, 0, 0x11}, {1, 0, 2, 1, 0x12}, {2, 1, 0, 0, 0x13}, {1, 1, 7, 0, 0x14}};
  logic.ShowHintMahsAlready4(1, 1, 1);
  EXPECT_THAT(view().lines("already4"),
              ElementsAre("already4 KW_OUT_MAH_1 17 4 0", "already4 KW_OUT_MAH_1 20 7 0"));
  view().clear();
  logic.ShowHintMahsAlready4(4, 1, 0);
  EXPECT_THAT(view().lines("already4"), ElementsAre("already4 KW_PLAYER_MAH_1 18 2 1"));
}

TEST_F(HintsTest, TheGuidePointsDownAtATileOrUpNearTheTop) {
  Guide("GuiderArrowExist", "GuiderHintMahExist");
  struct Case {
    int x, y;
    Point arrow, bubble;
    float rotation;
    int flipped;
  } cases[] = {
      // Above the tile, the tip 20 over its centre, the bubble on the
      // arrow's top edge.
      {300, 200, {280, 150}, {250, 140}, 0, 0},
      // The bubble would start above the window: the arrow stands below.
      {300, 40, {280, 60}, {250, 80}, 180, 1},
      {300, 300, {280, 250}, {250, 240}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    logic.ShowHintExist(1, c.x, c.y);
    EXPECT_TRUE(arrow->IsRender());
    EXPECT_TRUE(bubble->IsRender());
    EXPECT_EQ(arrow->GetWorldPos(), c.arrow);
    EXPECT_EQ(bubble->GetWorldPos(), c.bubble);
    EXPECT_EQ(arrow->GetRotation(), c.rotation);
    EXPECT_EQ(logic.m_bHintExistFlipped, c.flipped);
    EXPECT_NE(logic.m_nHintExistMove, -1);
  }
  // It glides 20 toward the tile over 80 frames.
  const Point start = arrow->GetWorldPos();
  for (int i = 0; i < 90; ++i) frame_step();
  EXPECT_EQ(arrow->GetWorldPos(), (Point{start.x, start.y + 20}));
  logic.ShowHintExist(0, 0, 0);
  EXPECT_FALSE(arrow->IsRender());
  EXPECT_FALSE(bubble->IsRender());
  EXPECT_EQ(logic.m_nHintExistMove, -1);
}

TEST_F(HintsTest, TheBubbleIsKeptInsideTheWindow) {
  Guide("GuiderArrowAlready4", "GuiderHintMahAlready4");
  logic.ShowHintAlready4(1, 10, 300);
  EXPECT_EQ(bubble->GetWorldPos(), (Point{0, 240}));
  logic.ShowHintAlready4(1, 950, 300);
  EXPECT_EQ(bubble->GetWorldPos(), (Point{860, 240}));
  EXPECT_NE(logic.m_nHintAlready4Move, -1);
  EXPECT_EQ(logic.m_nHintExistMove, -1);
  EXPECT_FALSE(logic.CheckGUIInScene(nullptr));
  // A widget wider than the window is placed at a negative x.
  GUI* wide = frame->add("wide", 1000, 10, 50, 50);
  EXPECT_TRUE(logic.CheckGUIInScene(wide));
  EXPECT_EQ(wide->GetWorldPos(), (Point{-40, 50}));
}

TEST_F(HintsTest, AGlideEndSendsTheArrowBackToGlideAgain) {
  Guide("GuiderArrowExist", "GuiderHintMahExist");
  logic.ShowHintExist(1, 300, 200);
  for (int i = 0; i < 90; ++i) frame_step();
  const Point end = arrow->GetWorldPos();
  logic.OnHintGlideEnd("GuiderArrowExist");
  // No settings store here: the counter reads 0 and the arrow glides on.
  EXPECT_EQ(arrow->GetWorldPos(), (Point{end.x, end.y - 20}));
  EXPECT_TRUE(arrow->IsRender());
  for (int i = 0; i < 90; ++i) frame_step();
  EXPECT_EQ(arrow->GetWorldPos(), end);
}

TEST_F(HintsTest, AMissingArrowOrBubbleLeavesTheGuideAlone) {
  for (const char* missing : {"GuiderArrowExist", "GuiderHintMahExist"}) {
    Guide("GuiderArrowExist", "GuiderHintMahExist");
    arrow->SetRender(0);
    bubble->SetRender(0);
    frame->widgets.erase(missing);
    logic.ShowHintExist(1, 300, 200);
    EXPECT_FALSE(arrow->IsRender()) << missing;
    EXPECT_FALSE(bubble->IsRender()) << missing;
    EXPECT_EQ(logic.m_nHintExistMove, -1);
  }
  // The marks are still sent.
  logic.getgld()->m_byHintMahExist = 0x15;
  logic.ShowHintMahsExist(1, 0, 1);
  EXPECT_THAT(view().lines("exist"), ElementsAre("exist KW_OUT_MAH_1 21 0"));
}

// Views that answer every look-up with one tile and keep the view asked.
class OneTileViews : public IMahViews {
 public:
  bool ShowWallStrip(GUI*, const TMAHS_C&) override { return false; }
  bool SetNumber(GUI*, int, bool) override { return false; }
  GUI* GetOneExist(GUI* view, unsigned char) override { return Asked(view); }
  GUI* GetAlready4(GUI* view, const ALREADY4DATA&) override { return Asked(view); }
  GUI* GetRowMah(GUI*, Row, unsigned) override { return nullptr; }
  int GetMahWidth(GUI*) override { return 0; }

  GUI* tile = nullptr;
  std::vector<GUI*> asked;

 private:
  GUI* Asked(GUI* view) {
    asked.push_back(view);
    return view != nullptr ? tile : nullptr;
  }
};

// The view under the key is the frame window's own widget: the screen's
// widget look-up is not asked.
TEST_F(HintsTest, TheGuidesFindTheirViewThroughTheFrameWindow) {
  Guide("GuiderArrowExist", "GuiderHintMahExist");
  frame->add("GuiderArrowAlready4", 40, 30);
  frame->add("GuiderHintMahAlready4", 100, 20);
  GUI* discards = frame->add("KW_OUT_MAH_1", 300, 60, 100, 300);
  OneTileViews views;
  views.tile = frame->add("tile", 20, 30, 200, 300);
  IMahViews::Install(&views);
  view().widgets = nullptr;  // the screen's look-up would find nothing
  logic.SetHintMahExist("KW_OUT_MAH_1", 0x15, 1, 1);
  logic.SetHintMahAlready4("KW_OUT_MAH_1", ALREADY4DATA{}, 1);
  IMahViews::Install(nullptr);
  EXPECT_THAT(views.asked, ElementsAre(discards, discards));
  EXPECT_TRUE(arrow->IsRender());
  EXPECT_TRUE(frame->widgets["GuiderArrowAlready4"]->IsRender());
  EXPECT_THAT(view().lines("get"), IsEmpty());
}

}  // namespace
