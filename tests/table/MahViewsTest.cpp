// The client logic's waiting steps on the table's own views (mah/views:
// standing and meld tiles 28 wide, discards lying 38 wide): the wall strip
// and its count, the hint arrows over the tiles the views find, and the
// discard hint's point over the chosen tile.

#include "tests/table/MahTest.h"

#include "client/CCMahLogicEx.h"
#include "client/IMahViews.h"
#include "rules/CMahData.h"
#include "rules/MahChance.h"
#include "rules/TurnState.h"
#include "table/tiles/MahCodes.h"
#include "table/tiles/OutMahUI.h"
#include "table/tiles/PlayerMahUI.h"
#include "table/TableRegistrar.h"
#include "table/tiles/WallMahUI.h"
#include "table/widgets/uiNumber.h"
#include "tests/app/bridge/LogCapture.h"
#include "tests/client/FakeFrameWindow.h"

#include <string>
#include <vector>

namespace {

// Always the first of the candidates.
class FirstChoice : public MahChance::Source {
 public:
  // The result is an index into the candidates, so repeated searches over the same tiles agree.
  long draw() override { return 0; }
  void seed(long) override {}
};

TCOMB_C Pung(int value) {
  TCOMB_C meld;
  meld.mahs = Tiles({value, value, value});
  meld.mahsCopy = meld.mahs;
  meld.from = 0;
  meld.kind = MahCodes::kKindPung;
  return meld;
}

class MahViewsTest : public MahTest {
 protected:
  void SetUp() override {
    MahTest::SetUp();
    UseFaces("views");
    ASSERT_TRUE(MahUI::LoadMahjongConfig());
    // Registration also installs the table's views behind IMahViews, which the last test takes
    // away; doing it for each case keeps the cases independent of their order.
    ASSERT_TRUE(RegisterTableTypes());
    // The source is a member of the fixture, so the previous one is kept and put back in TearDown,
    // before this object goes away.
    before = MahChance::install(&first);
    frame = new FakeFrameWindow();
    frame->Create("frame", 960, 640, nullptr, nullptr);
    top->AppendChild(frame, 0, 0);
    for (short s = 0; s < 4; ++s) frame->seat(s);
    // The logic plays seat 2, which is why the hint cases give their hands to seat 2, while the
    // view of that seat is the bottom one with key suffix 1.
    frame->self_at(2);
    logic.oncreate(frame);
    logic.set_max_player(4);
    logic.init();
  }
  void TearDown() override {
    MahChance::install(before);
    MahTest::TearDown();
  }

  PlayerMahUI* AddPlayerView(const std::string& key, TCOMBS_C melds, std::vector<int> hand,
                             std::vector<int> apart) {
    auto* view = frame->add<PlayerMahUI>(key, 0, 0, 100, 500);
    view->SetParam(1, MahCodes::kLocalBottom);
    TMAHS_C h = Tiles(hand);
    TMAHS_C a = Tiles(apart);
    view->SetMahs(melds, h, a, MahCodes::kSetMahsResetNow);
    // The tiles get their places during this frame; the cases read world positions right after.
    frames(1);
    return view;
  }
  OutMahUI* AddDiscardView(const std::string& key, std::vector<int> discards) {
    auto* view = frame->add<OutMahUI>(key, 0, 0, 300, 300);
    view->SetGroupID(1);
    view->SetLocal(MahCodes::kLocalBottom);
    view->SetMahs(Tiles(discards), MahCodes::kSetMahsResetNow);
    frames(1);
    return view;
  }
  // The arrow and bubble of a guide, each 20 x 10.
  GUI* AddGuide(const char* arrow, const char* bubble) {
    // Both widgets start hidden, so an arrow found rendered was shown by the logic. The arrow
    // alone is returned because the cases check its place.
    frame->add(bubble, 20, 10)->SetRender(0);
    GUI* widget = frame->add(arrow, 20, 10);
    widget->SetRender(0);
    return widget;
  }
  // The world centre of a tile, cut toward zero.
  static Point Centre(const GUI& tile) {
    // The positions are compared as exact pixels, so the half pixel has to go: a tile 28 wide at
    // 10.5 has its centre at 24.5, which becomes 24.
    return {static_cast<float>(static_cast<int>(tile.GetWorldPosX() + tile.GetGuiW() * 0.5F)),
            static_cast<float>(static_cast<int>(tile.GetWorldPosY() + tile.GetGuiH() * 0.5F))};
  }
  // Where the arrow stands when it points at (x, y) from above.
  static Point ArrowAt(Point centre) { return {centre.x - 10, centre.y - 10 - 20}; }

  FirstChoice first;
  MahChance::Source* before = nullptr;
  FakeFrameWindow* frame = nullptr;
  CCMahLogicEx logic;
};

TEST_F(MahViewsTest, TheWallStripAndTheCountAreDrawnByTheirViews) {
  struct Row {
    const char* sentence;
    MAHS jokers;
    std::vector<TWALLMAH> opens;
    int shown;  // the fourth place of the strip
  };
  // The rows give the order of precedence: the first joker wins even when a place is opened, then
  // comes the first opened place, here 0x15 and not 0x12, and last a back.
  const Row rows[] = {
      {"the first joker", {0x19, 0x11}, {{4, 0x15}}, 0x19},
      {"no joker: the first opened place", {}, {{4, 0x15}, {9, 0x12}}, 0x15},
      {"neither: a back", {}, {}, 0x72},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.sentence);
    auto* wall = frame->add<WallMahUI>("GAME_WALL_MAH", 0, 0, 10, 10);
    auto* number = new uiNumber();
    ASSERT_TRUE(number->FromAnimate("WALL_MAH_NUM", "T.Digits", 0, 0, nullptr, nullptr));
    frame->AppendChild(number, 10, 60);
    // The number is built from an animation and not through the frame's add, so it is entered by
    // hand under the key the logic looks up.
    frame->widgets["WALL_MAH_NUM"] = number;
    logic.getmd()->set_game_step_id(6);
    logic.getmd()->setjokers(row.jokers);
    logic.getmd()->setopens(row.opens);
    logic.getmd()->setwalls(MAHS(83, 0x72));
    // Leaves just the render calls that ShowWall makes for the comparison at the end of the row.
    frame->view.log.clear();

    logic.ShowWall(static_cast<signed char>(1));

    // The row gave the wall neither a place nor a group, so both are expected from ShowWall.
    EXPECT_EQ(wall->GetLocal(), MahCodes::kLocalBottom);
    EXPECT_EQ(wall->GetMahParam().GroupID, 1);
    EXPECT_TRUE(wall->IsRender());
    // Places alternate lower, upper: backs below, a back and the shown
    // tile above, the sixth place empty.
    TMAHS_C lower, upper;
    wall->GetRow(WallMahUI::kLower1)->GetMahs(lower);
    wall->GetRow(WallMahUI::kUpper1)->GetMahs(upper);
    ASSERT_EQ(lower.size(), 3u);
    ASSERT_EQ(upper.size(), 2u);
    // Of the places 0 to 5 the lower row holds 0, 2 and 4 and the upper 1 and 3, so upper[1] is
    // the fourth place.
    EXPECT_EQ(static_cast<unsigned char>(upper[1].mah), row.shown);
    EXPECT_EQ(upper[1].joker != 0, !row.jokers.empty());
    // The wall holds 83 tiles, drawn as the digits 8 and 3.
    EXPECT_EQ(number->GetPosition(0)->GetAniFrameFocus(), 8);
    EXPECT_EQ(number->GetPosition(1)->GetAniFrameFocus(), 3);
    EXPECT_TRUE(number->IsRender());
    const std::vector<std::string> shown = frame->view.lines("render");
    EXPECT_EQ(shown, (std::vector<std::string>{"render GAME_WALL_X 1", "render GAME_WALL_MAH_NUM 1"}));
    // The map entries go before the widgets do, so that no lookup meets a removed widget and the
    // next row can use the same keys.
    frame->widgets.erase("WALL_MAH_NUM");
    frame->widgets.erase("GAME_WALL_MAH");
    wall->RemoveSelf(TRUE);
    number->RemoveSelf(TRUE);
  }
}

TEST_F(MahViewsTest, TheStillInPlayArrowGoesToTheFirstTileTheViewFinds) {
  PlayerMahUI* player = AddPlayerView("KW_PLAYER_MAH_1", {Pung(0x12)}, {0x13, 0x19}, {});
  OutMahUI* out = AddDiscardView("KW_OUT_MAH_1", {0x11, 0x13, 0x13});
  frame->add("KW_PLAIN", 30, 30);
  GUI* arrow = AddGuide("GuiderArrowExist", "GuiderHintMahExist");
  struct Row {
    const char* sentence;
    const char* key;
    int mah;
    const GUI* tile;  // null: the arrow stays hidden
  };
  const Row rows[] = {
      {"a meld of the player view", "KW_PLAYER_MAH_1", 0x12, player->GetCombMahUI(0)->GetMahUIs()[0]},
      {"the player view's hand is not searched", "KW_PLAYER_MAH_1", 0x19, nullptr},
      {"the first discard of the value", "KW_OUT_MAH_1", 0x13, out->GetOneExist(0x13)},
      {"no discard of the value", "KW_OUT_MAH_1", 0x12, nullptr},
      {"a widget that is no tile view", "KW_PLAIN", 0x12, nullptr},
      {"no widget under the key", "", 0x12, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.sentence);
    // Hidden and moved to the origin for every row, so that a result left by an earlier row cannot
    // pass for this one.
    arrow->SetRender(0);
    arrow->SetWorldPos(0, 0);
    logic.SetHintMahExist(row.key, static_cast<unsigned char>(row.mah), 1, 0);
    EXPECT_EQ(arrow->IsRender() != 0, row.tile != nullptr);
    if (row.tile == nullptr) continue;
    // The arrow is 20 x 10, so its left edge is 10 left of the centre and its top is its own
    // height plus 20 above it: a centre of (100, 200) puts it at (90, 170).
    const Point at = ArrowAt(Centre(*row.tile));
    EXPECT_FLOAT_EQ(arrow->GetWorldPosX(), at.x);
    EXPECT_FLOAT_EQ(arrow->GetWorldPosY(), at.y);
  }
  // The expected tile came from the same lookup. Had it found nothing, the row would have expected
  // a hidden arrow and passed, so the find is checked by itself.
  ASSERT_NE(out->GetOneExist(0x13), nullptr);
  EXPECT_EQ(out->GetOneExist(0x13)->GetMah().mah, 0x13);
}

TEST_F(MahViewsTest, TheAllFourArrowGoesToTheTileTheRecordNames) {
  PlayerMahUI* player = AddPlayerView("KW_PLAYER_MAH_1", {Pung(0x11), Pung(0x12)}, {0x19}, {});
  OutMahUI* out = AddDiscardView("KW_OUT_MAH_1", {0x11, 0x13, 0x15});
  GUI* arrow = AddGuide("GuiderArrowAlready4", "GuiderHintMahAlready4");
  struct Row {
    const char* sentence;
    const char* key;
    ALREADY4DATA record;
    const GUI* tile;
  };
  // In the meld rows the third number is the tile within the meld and the fourth the meld, so {1,
  // 0, 2, 1, 0x12} is tile 2 of meld 1. In the discard rows the third is the position among the
  // discards. The last is the value the tile must have: meld 0 holds 0x11, so a record naming 0x12
  // there finds nothing.
  const Row rows[] = {
      {"the second meld's third tile", "KW_PLAYER_MAH_1", {1, 0, 2, 1, 0x12},
       player->GetCombMahUI(1)->GetMahUIs()[2]},
      {"a meld past the last", "KW_PLAYER_MAH_1", {1, 0, 0, 2, 0x12}, nullptr},
      {"a meld index below 0", "KW_PLAYER_MAH_1", {1, 0, 0, -1, 0x12}, nullptr},
      {"the value must match", "KW_PLAYER_MAH_1", {1, 0, 0, 0, 0x12}, nullptr},
      {"the third discard", "KW_OUT_MAH_1", {1, 1, 2, 0, 0x15}, out->GetAlready4(2, 0x15)},
      {"a discard position below 0", "KW_OUT_MAH_1", {1, 1, -1, 0, 0x15}, nullptr},
      {"a discard position past the last", "KW_OUT_MAH_1", {1, 1, 3, 0, 0x15}, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.sentence);
    arrow->SetRender(0);
    logic.SetHintMahAlready4(row.key, row.record, 1);
    EXPECT_EQ(arrow->IsRender() != 0, row.tile != nullptr);
    if (row.tile == nullptr) continue;
    const Point at = ArrowAt(Centre(*row.tile));
    EXPECT_FLOAT_EQ(arrow->GetWorldPosX(), at.x);
    EXPECT_FLOAT_EQ(arrow->GetWorldPosY(), at.y);
  }
  // Guards the discard row above, which would expect a hidden arrow if this lookup returned null.
  ASSERT_NE(out->GetAlready4(2, 0x15), nullptr);
}

TEST_F(MahViewsTest, TheDiscardHintPointsOverTheChosenTile) {
  struct Row {
    const char* sentence;
    MAHS hand;
    MAHS apart;
    bool took;  // a taken tile is set aside: the search weighs it too
    bool pointed;
  };
  // The search chooses the lone east wind, or the first lone character.
  const Row rows[] = {
      {"chosen tile in the hand, after the one set aside", {0x11, 0x12, 0x13, 0x41}, {0x15}, false, true},
      {"chosen tile in the hand, before the one set aside", {0x11, 0x15, 0x16, 0x17}, {0x29}, false, true},
      {"chosen tile set aside", {0x11, 0x12, 0x13}, {0x41}, true, true},
      {"nothing set aside", {0x11, 0x12, 0x13, 0x41}, {}, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.sentence);
    logic.getmd()->sethands(2, row.hand);
    logic.getmd()->setdanfang(2, row.apart);
    // Clears the states first, or STATE_TOOK from one row would make the next search weigh the
    // tile set aside.
    logic.getmd()->setstates({});
    if (row.took) logic.getmd()->addstate(STATE_TOOK);
    unsigned char chosen = 0;
    // The choice is made here to know which tile to expect. With the draw fixed on the first
    // candidate, the position asked for below can be held against it.
    ASSERT_TRUE(logic.FindAIPlayMah(chosen));
    std::vector<int> hand(row.hand.begin(), row.hand.end());
    std::vector<int> apart(row.apart.begin(), row.apart.end());
    PlayerMahUI* view = AddPlayerView("KW_PLAYER_MAH_1", {}, hand, apart);
    const Point point = logic.findAIPlayMahPos();
    if (!row.pointed) {
      // A tile was chosen in this row too, but with nothing set aside the answer is (-1, -1), the
      // sign for no point.
      EXPECT_EQ(point.x, -1.0F);
      EXPECT_EQ(point.y, -1.0F);
    } else {
      // In the third row 0x41 is the tile set aside, so it is looked for there; in the first two
      // the chosen tile is in the hand.
      const bool isApart = !row.apart.empty() && row.apart.front() == chosen;
      HandMahUI* tiles = isApart ? view->GetDanFangUI() : view->GetHandMahUI();
      const MahUI* tile = nullptr;
      for (UINT i = 0; i < tiles->GetMahCount(); ++i) {
        if (static_cast<unsigned char>(tiles->GetMahUI(i)->GetMah().mah) == chosen) tile = tiles->GetMahUI(i);
      }
      ASSERT_NE(tile, nullptr);
      const int width = MahUI::MahUIWidth(tile->GetGroupID(), tile->GetGatherID());
      ASSERT_GT(width, 0);
      // Half the width is a whole number: for a tile 28 wide the point lies 14 - 10 = 4 right of
      // its left edge, level with its top.
      EXPECT_FLOAT_EQ(point.x, tile->GetWorldPosX() + static_cast<float>(width / 2) - 10);
      EXPECT_FLOAT_EQ(point.y, tile->GetWorldPosY());
    }
    // The next row adds a view under the same key, so the entry and the widget both go.
    frame->widgets.erase("KW_PLAYER_MAH_1");
    view->RemoveSelf(TRUE);
  }
}

TEST_F(MahViewsTest, WithoutTheTableViewsNothingIsDrawnOrFoundAndTheLogSaysSo) {
  // Get still returns an object after this; it draws nothing and answers each lookup below with
  // null or 0.
  IMahViews::Install(nullptr);
  GUI* plain = frame->add("KW_PLAIN", 30, 30);
  IMahViews& none = IMahViews::Get();
  LogCapture log;
  EXPECT_FALSE(none.ShowWallStrip(plain, Tiles({0x72})));
  EXPECT_FALSE(none.SetNumber(plain, 3, false));
  // Compared before the lookups that follow, so these two lines belong to the two drawing calls.
  EXPECT_EQ(log.texts(), (std::vector<std::string>{
                             "[MAH_LOG] no tile views installed: the wall strip is not drawn",
                             "[MAH_LOG] no tile views installed: the wall count is not drawn"}));
  EXPECT_EQ(none.GetOneExist(plain, 0x11), nullptr);
  EXPECT_EQ(none.GetRowMah(plain, IMahViews::ROW_HAND, 0), nullptr);
  EXPECT_EQ(none.GetMahWidth(plain), 0);
  // Registering again puts the table's own views back, seen by Get now returning another object.
  ASSERT_TRUE(RegisterTableTypes());
  EXPECT_NE(&IMahViews::Get(), &none);
}

}  // namespace
