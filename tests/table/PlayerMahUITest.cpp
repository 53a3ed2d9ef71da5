// The player area on the players' tile fixture (every seat's gathers of
// 30 x 40 tiles, step 28 across and 38 along, lift 18): the seat
// parameters, the layout per direction, every SetMahs mode, the deal and
// sort chains and what the area reports.

#include "tests/table/MahTest.h"

#include "table/tiles/MahCodes.h"
#include "table/tiles/PlayerMahUI.h"

#include <vector>

namespace {

// A row of n tiles is (n - 1) steps plus one full tile long: 7 tiles across take 6 * 28 + 30 =
// 198. In a column the step is 38, so 4 tiles take 3 * 38 + 40 = 154.
constexpr float kW = 30, kH = 40, kStep = 28, kColumnStep = 38, kLift = 18;

// All n tiles have the same value. The kind is not derived from n, so a caller that wants a pair
// or a kong must pass it; the short from is the direction the meld was taken from.
TCOMB_C Meld(std::size_t n, short from, unsigned char kind = MahCodes::kKindPung, int value = 17) {
  TCOMB_C meld;
  meld.mahs = Tiles(std::vector<int>(n, value));
  meld.mahsCopy = meld.mahs;
  meld.from = from;
  meld.kind = kind;
  return meld;
}

// Keeps only the tile numbers, so comparisons through it ignore the joker and disable marks.
std::vector<int> Values(const TMAHS_C& tiles) {
  std::vector<int> values;
  for (const TMAH_C& t : tiles) values.push_back(t.mah);
  return values;
}

class PlayerMahUITest : public MahTest {
 protected:
  // The order matters: the base class provides owner and top, and the faces are chosen before the
  // configuration is loaded and the area is created. A failed ASSERT here keeps the test body from
  // running with a half-built area.
  void SetUp() override {
    MahTest::SetUp();
    UseFaces("players");
    ASSERT_TRUE(MahUI::LoadMahjongConfig());
    area = new PlayerMahUI();
    ASSERT_TRUE(area->Create("玩家", 0, 0, owner, nullptr));
    ASSERT_TRUE(top->AppendChild(area, 100, 300));
    // Tests start with group 1 and the bottom direction unless they set something else.
    area->SetParam(1, MahCodes::kLocalBottom);
  }

  // SetMahs takes the hand and the set-aside tiles by reference and may change them. The copies
  // made here hide that, so tests that check the caller's vectors call SetMahs themselves.
  void Set(TCOMBS_C melds, std::vector<int> hand, std::vector<int> apart, int mode) {
    TMAHS_C h = Tiles(hand);
    TMAHS_C a = Tiles(apart);
    area->SetMahs(melds, h, a, mode);
  }
  // Lists all deal ends and then all sort ends, whatever order they arrived in. Comparing it with
  // a single command shows both that this end came once and that the other kind did not come.
  std::vector<Command> Ends() const {
    std::vector<Command> ends = owner->Of(MahCodes::kDealDone);
    for (const Command& c : owner->Of(MahCodes::kSortDone)) ends.push_back(c);
    return ends;
  }
  // The end command as the owner should log it: the area's caption, the command, the area's own
  // handle and 0.
  Command End(UINT command) const { return {"玩家", command, area->GetHandle(), 0}; }

  PlayerMahUI* area = nullptr;
};

TEST_F(PlayerMahUITest, CreationMakesTwoHiddenRowsOwnedByTheArea) {
  HandMahUI* hand = area->GetHandMahUI();
  HandMahUI* apart = area->GetDanFangUI();
  ASSERT_NE(hand, nullptr);
  ASSERT_NE(apart, nullptr);
  EXPECT_EQ(hand->GetCaption(), std::string("手牌"));
  EXPECT_EQ(apart->GetCaption(), std::string("单放"));
  EXPECT_FALSE(hand->IsVisible());
  EXPECT_FALSE(apart->IsVisible());
  EXPECT_EQ(hand->GetParent(), area);
  // Because the area owns its rows, their commands come to the area first, and it is the area that
  // passes them on to its owner.
  EXPECT_EQ(hand->GetOwner(), area);
  EXPECT_EQ(area->GetLyingID(), MahCodes::kGatherOwnLying);
  EXPECT_EQ(area->GetGroupSpace(), 6);
  EXPECT_EQ(area->GetFromStyle(), 1);
  EXPECT_EQ(area->GetShowMode(), 0);
}

// The first number is the group passed to SetParam. The second is the gather, and in each row the
// melds' gather is one above the hand's. The third is 1 for the two column seats, and the fourth
// is 1 for right and top, whose layouts run backwards.
TEST_F(PlayerMahUITest, EachDirectionHasItsSeatParameters) {
  struct Row {
    BYTE local;
    tagMahParam comb, stand;
  };
  const Row rows[] = {
      {MahCodes::kLocalLeft, {3, 6, 1, 0}, {3, 5, 1, 0}},
      {MahCodes::kLocalBottom, {3, 2, 0, 0}, {3, 1, 0, 0}},
      {MahCodes::kLocalRight, {3, 9, 1, 1}, {3, 8, 1, 1}},
      {MahCodes::kLocalTop, {3, 12, 0, 1}, {3, 11, 0, 1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(int(row.local));
    area->SetParam(3, row.local);
    EXPECT_EQ(area->GetLocal(), row.local);
    EXPECT_EQ(area->GetCombMahParam(), row.comb);
    EXPECT_EQ(area->GetStandMahParam(), row.stand);
    EXPECT_TRUE(area->IsDirty());
    // The hand row gets the new parameters only when the dirty area is laid out, which happens on
    // the next frame.
    frames(1);
    EXPECT_EQ(area->GetHandMahUI()->GetMahParam(), row.stand);
    // The same group and direction again change nothing.
    area->SetCombMahGatherID(7);
    // This frame clears the mark left by the gather change, so a dirty area after the next call
    // could only come from SetParam. The gather still being 7 shows that the repeated call returns
    // early and does not write the seat's defaults again.
    frames(1);
    area->SetParam(3, row.local);
    EXPECT_FALSE(area->IsDirty());
    EXPECT_EQ(area->GetCombMahGatherID(), 7);
  }
}

TEST_F(PlayerMahUITest, ASetterMarksDirtyOnlyForItsOwnChangedField) {
  // SetUp leaves the area dirty; one frame clears that, so the checks below start from a clean
  // state.
  frames(1);
  ASSERT_EQ(area->GetStandMahGroupID(), 1);
  area->SetStandMahGroupID(1);
  EXPECT_FALSE(area->IsDirty());
  area->SetStandMahGroupID(3);
  EXPECT_TRUE(area->IsDirty());
  frames(1);
  // 3 is the stand group already, yet the meld group is still 1.
  area->SetCombMahGroupID(3);
  // A setter that compared with the other part's field would see 3 there already and skip the
  // change.
  EXPECT_TRUE(area->IsDirty());
  frames(1);
  // Setter and getter pairs, so that one loop can treat the remaining six fields alike.
  const struct {
    void (PlayerMahUI::*set)(BYTE);
    BYTE (PlayerMahUI::*get)() const;
  } fields[] = {
      {&PlayerMahUI::SetCombMahGatherID, &PlayerMahUI::GetCombMahGatherID},
      {&PlayerMahUI::SetCombMahMahArr, &PlayerMahUI::GetCombMahMahArr},
      {&PlayerMahUI::SetCombMahMahOrder, &PlayerMahUI::GetCombMahMahOrder},
      {&PlayerMahUI::SetStandMahGatherID, &PlayerMahUI::GetStandMahGatherID},
      {&PlayerMahUI::SetStandMahMahArr, &PlayerMahUI::GetStandMahMahArr},
      {&PlayerMahUI::SetStandMahMahOrder, &PlayerMahUI::GetStandMahMahOrder},
  };
  // Each field is first set to its present value, which must not mark the area, and then to one
  // more, which must. The frame at the end clears the mark for the next field.
  for (const auto& field : fields) {
    (area->*field.set)((area->*field.get)());
    EXPECT_FALSE(area->IsDirty());
    (area->*field.set)(static_cast<BYTE>((area->*field.get)() + 1));
    EXPECT_TRUE(area->IsDirty());
    frames(1);
  }
}

// Where the layout puts the parts, from the parts' own sizes.
struct Placed {
  // Start positions by meld index, not by place on the screen: in the right and top layouts index
  // 0 lies furthest along.
  std::vector<Point> melds;
  Point hand;
  Point apart;
  Size area;
};

class PlayerMahLayoutTest : public PlayerMahUITest {
 protected:
  // Equals the area's default group space, the gap that follows each part.
  static constexpr float kG = 6;
  // The two offsets differ from each other and in both coordinates, so a swapped axis or the wrong
  // offset on a part changes the result.
  const Point kS{3, 4};
  const Point kC{1, 2};

  // The offsets are set before the tiles because kShowNow lays out within the call, with no frame
  // in between. There are always two melds, one of three and one of four tiles.
  void Lay(BYTE local, std::size_t hand, std::size_t apart) {
    area->SetParam(1, local);
    area->SetStandOffset(kS);
    area->SetCombOffset(kC);
    Set({Meld(3, local), Meld(4, local, MahCodes::kKindKong)}, std::vector<int>(hand, 17),
        std::vector<int>(apart, 18), PlayerMahUI::kShowNow);
  }
  Placed Actual() const {
    Placed p;
    for (const CombMahUI* meld : area->GetCombMahUIs()) p.melds.push_back(meld->GetStartPos());
    p.hand = area->GetHandMahUI()->GetStartPos();
    p.apart = area->GetDanFangUI()->GetStartPos();
    p.area = area->GetSize();
    return p;
  }
  // The expected positions are built from these measured sizes, so the layout tests check where
  // parts go and not how large a meld is.
  float MeldW(UINT i) const { return area->GetCombMahUI(i)->GetGuiW(); }
  float MeldH(UINT i) const { return area->GetCombMahUI(i)->GetGuiH(); }
  float HandW() const { return area->GetHandMahUI()->GetGuiW(); }
  float HandH() const { return area->GetHandMahUI()->GetGuiH(); }
  float ApartW() const { return area->GetDanFangUI()->GetGuiW(); }
  float ApartH() const { return area->GetDanFangUI()->GetGuiH(); }
};

// The melds come first, each followed by a gap of 6, so the hand starts at both widths plus 12.
// Seven tiles make it 198 wide and 40 + 18 = 58 high, the lift being room for a raised tile.
TEST_F(PlayerMahLayoutTest, TheBottomRowRunsMeldsHandAndTheSetAsideTile) {
  Lay(MahCodes::kLocalBottom, 7, 1);
  EXPECT_EQ(HandW(), 6 * kStep + kW);
  EXPECT_EQ(HandH(), kH + kLift);
  const float m0 = MeldW(0), m1 = MeldW(1);
  const float hand = m0 + m1 + 2 * kG;
  const Placed p = Actual();
  EXPECT_EQ(p.melds, (std::vector<Point>{{kC.x, kC.y}, {m0 + kG + kC.x, kC.y}}));
  EXPECT_EQ(p.hand, Point(hand + kS.x, kS.y));
  EXPECT_EQ(p.apart, Point(hand + HandW() + kG + kS.x, kS.y));
  // The offsets move the parts but are not counted in the area's size.
  EXPECT_EQ(p.area, Size(static_cast<LONG>(hand + HandW() + kG + ApartW()), static_cast<LONG>(HandH())));

  // Without the set-aside tile its room is still kept.
  Lay(MahCodes::kLocalBottom, 7, 0);
  // The width is the same with and without the tile, so the area does not change size when a tile
  // is drawn.
  EXPECT_EQ(Actual().area.cx, static_cast<LONG>(hand + HandW() + kG + ApartW()));
}

// The same order as the bottom row, but along y: the heights add up while x is just the part's own
// offset. Four tiles give a hand 154 high.
TEST_F(PlayerMahLayoutTest, TheLeftColumnRunsDownwards) {
  Lay(MahCodes::kLocalLeft, 4, 1);
  EXPECT_EQ(HandH(), 3 * kColumnStep + kH);
  const float h0 = MeldH(0), h1 = MeldH(1);
  const float hand = h0 + h1 + 2 * kG;
  const Placed p = Actual();
  EXPECT_EQ(p.melds, (std::vector<Point>{{kC.x, kC.y}, {kC.x, h0 + kG + kC.y}}));
  EXPECT_EQ(p.hand, Point(kS.x, hand + kS.y));
  EXPECT_EQ(p.apart, Point(kS.x, hand + HandH() + kG + kS.y));
  EXPECT_EQ(p.area, Size(static_cast<LONG>(HandW()), static_cast<LONG>(hand + HandH() + kG + ApartH())));
}

// The mirror image of the left column: from the top come the set-aside room, the hand, the last
// meld and the first meld. As the room comes first, it must be kept even when empty, or the hand
// would jump when a tile is drawn.
TEST_F(PlayerMahLayoutTest, TheRightColumnKeepsTheSetAsideRoomFirstAndTheLastMeldNext) {
  Lay(MahCodes::kLocalRight, 4, 0);
  const float room = ApartH() + kG;
  const float melds = room + HandH() + kG;
  const Placed p = Actual();
  EXPECT_EQ(p.hand, Point(kS.x, room + kS.y));
  // The last meld first.
  EXPECT_EQ(p.melds, (std::vector<Point>{{kC.x, melds + MeldH(1) + kG + kC.y}, {kC.x, melds + kC.y}}));
  // The gap after the first meld counts too although nothing follows it, hence two gaps for two
  // melds.
  EXPECT_EQ(p.area.cy, static_cast<LONG>(melds + MeldH(1) + MeldH(0) + 2 * kG));

  Lay(MahCodes::kLocalRight, 4, 1);
  const Placed q = Actual();
  EXPECT_EQ(q.apart, Point(kS.x, kS.y));
  // The same place as in the layout without the tile above.
  EXPECT_EQ(q.hand, Point(kS.x, ApartH() + kG + kS.y));
}

// The right column's order turned along x. The melds start behind the set-aside room and the hand,
// with meld 1 nearest to the hand and meld 0 at the far end.
TEST_F(PlayerMahLayoutTest, TheTopRowRunsReversedAlongX) {
  Lay(MahCodes::kLocalTop, 5, 1);
  const float melds = ApartW() + kG + HandW() + kG;
  const Placed p = Actual();
  EXPECT_EQ(p.apart, Point(kS.x, kS.y));
  EXPECT_EQ(p.hand, Point(ApartW() + kG + kS.x, kS.y));
  EXPECT_EQ(p.melds, (std::vector<Point>{{melds + MeldW(1) + kG + kC.x, kC.y}, {melds + kC.x, kC.y}}));
  EXPECT_EQ(p.area, Size(static_cast<LONG>(melds + MeldW(1) + MeldW(0) + 2 * kG), static_cast<LONG>(HandH())));
}

// Here the whole hand is shown as groups, with the hand and set-aside lists empty. The room is
// dropped when the tile total leaves 2 on division by 3: 2 + 3 = 5 does, while 2 + 2 = 4 and a
// single tile leave 1 and keep it.
TEST_F(PlayerMahLayoutTest, AShownHandOfGroupsKeepsTheDrawnTilesRoomByItsTileCount) {
  struct Row {
    std::vector<std::size_t> groups;  // tiles of each pair or single group
    bool room;
  };
  const Row rows[] = {
      {{2, 3}, false},  // 5 % 3 == 2: complete
      {{2, 2}, true},
      {{1}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.groups.size());
    TCOMBS_C melds;
    for (std::size_t n : row.groups) {
      melds.push_back(Meld(n, MahCodes::kLocalBottom, n == 1 ? MahCodes::kKindSingle : MahCodes::kKindPair));
    }
    // Refresh only marks the area dirty, so its width is right only after the next frame.
    Set(melds, {}, {}, PlayerMahUI::kShowRefresh);
    frames(1);
    float widths = 0;
    // Every group brings its own gap, the last one included.
    for (UINT i = 0; i < melds.size(); ++i) widths += MeldW(i) + kG;
    const float room = row.room ? ApartW() : 0;
    EXPECT_EQ(area->GetGuiW(), widths + room);
  }
}

TEST_F(PlayerMahUITest, MeldsOfTwoTilesComeLastAndMeldsFromOthersShowTheirSign) {
  // The pair is given first but must come out last, while the two melds of three keep their order.
  // Only the second of these was taken from another direction, so it alone shows the sign.
  Set({Meld(2, 0, MahCodes::kKindPair), Meld(3, MahCodes::kLocalBottom), Meld(3, MahCodes::kLocalTop, MahCodes::kKindPung, 18)},
      {17}, {}, PlayerMahUI::kShowNow);
  ASSERT_EQ(area->GetCombMahUIs().size(), 3u);
  std::vector<std::size_t> sizes;
  std::vector<bool> signs;
  for (const CombMahUI* meld : area->GetCombMahUIs()) {
    TCOMB_C comb;
    meld->GetComb(comb);
    sizes.push_back(comb.mahs.size());
    // A meld may have no sign object at all or a hidden one; both count as showing no sign.
    signs.push_back(meld->GetFromSign() && meld->GetFromSign()->IsVisible());
    EXPECT_EQ(meld->GetCaption(), std::string("麻将"));
    EXPECT_EQ(meld->GetMahParam(), area->GetCombMahParam());
  }
  EXPECT_EQ(sizes, (std::vector<std::size_t>{3, 3, 2}));
  EXPECT_EQ(signs, (std::vector<bool>{false, true, false}));  // a pair shows no sign
}

// Later children are drawn over earlier ones, so only the end of the child list matters. At the
// right seat it must read hand, meld 1, meld 0, which puts the first meld on top of its neighbour.
TEST_F(PlayerMahUITest, TheRightSeatDrawsTheFirstMeldOnTopAndTheHandBeneath) {
  area->SetParam(1, MahCodes::kLocalRight);
  Set({Meld(3, 2), Meld(3, 2)}, {17, 17}, {18}, PlayerMahUI::kShowNow);
  std::vector<GUI*> order;
  for (GUI* child = area->GetNextChild(nullptr); child; child = area->GetNextChild(child)) order.push_back(child);
  const std::vector<GUI*> tail(order.end() - 3, order.end());
  EXPECT_EQ(tail, (std::vector<GUI*>{area->GetHandMahUI(), area->GetCombMahUI(1), area->GetCombMahUI(0)}));

  area->SetParam(1, MahCodes::kLocalBottom);
  Set({Meld(3, 1)}, {17, 17}, {18}, PlayerMahUI::kShowNow);
  order.clear();
  for (GUI* child = area->GetNextChild(nullptr); child; child = area->GetNextChild(child)) order.push_back(child);
  // Back at the bottom seat the order is restored: the hand and the set-aside row are last again,
  // behind the meld.
  EXPECT_EQ(std::vector<GUI*>(order.end() - 2, order.end()),
            (std::vector<GUI*>{area->GetHandMahUI(), area->GetDanFangUI()}));
}

// Deleted melds are detached from the area but stay alive for reuse, which is why the old pointers
// can still be read here. The next melds must be the same objects in the same order.
TEST_F(PlayerMahUITest, MeldWidgetsComeBackFromThePool) {
  Set({Meld(3, 1), Meld(3, 1)}, {17}, {}, PlayerMahUI::kShowNow);
  const std::vector<CombMahUI*> first = area->GetCombMahUIs();
  area->DeleteCombMahs();
  EXPECT_TRUE(area->GetCombMahUIs().empty());
  EXPECT_EQ(first[0]->GetParent(), nullptr);
  area->SetPutDownEffect("Game.Put");
  Set({Meld(3, 1), Meld(3, 1)}, {17}, {}, PlayerMahUI::kShowNow);
  EXPECT_EQ(area->GetCombMahUIs(), first);
  EXPECT_EQ(area->GetLastCombMah(), first[1]);
  // An index past the last meld gives null.
  EXPECT_EQ(area->GetCombMahUI(2), nullptr);
  area->DeleteAllMahjongs();
  EXPECT_EQ(area->GetLastCombMah(), nullptr);
  EXPECT_EQ(area->GetHandMahCount(), 0);
  EXPECT_FALSE(area->GetHandMahUI()->IsVisible());
}

TEST_F(PlayerMahUITest, ModesThatReplaceTheTiles) {
  // The hand and apart lists are what goes in, the shown lists are what each row must hold
  // afterwards.
  struct Row {
    int mode;
    std::vector<int> hand, apart;
    std::vector<int> shownHand, shownApart;
    bool dirtyAfter;  // laid out only on the next frame
  };
  // In the kShowDrawnApart mode the last hand tile is split off only if no set-aside tile is
  // given: 17, 17, 18 becomes 17, 17 and 18, while a hand that comes with its own set-aside tile
  // stays as it is.
  const Row rows[] = {
      {PlayerMahUI::kShowReset, {17, 18}, {18}, {17, 18}, {18}, true},
      {PlayerMahUI::kShowRefresh, {17, 18}, {}, {17, 18}, {}, true},
      {PlayerMahUI::kShowNow, {17, 18}, {18}, {17, 18}, {18}, false},
      {PlayerMahUI::kShowDrawnApart, {17, 17, 18}, {}, {17, 17}, {18}, false},
      {PlayerMahUI::kShowDrawnApart, {17, 17}, {18}, {17, 17}, {18}, false},
      {PlayerMahUI::kShowDraw, {17, 17}, {}, {17, 17}, {}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "mode " << row.mode << " hand " << row.hand.size());
    // Each row starts from a hand of four equal tiles, which none of the expected hands matches,
    // so a mode that failed to replace the tiles would be noticed.
    Set({}, {17, 17, 17, 17}, {}, PlayerMahUI::kShowNow);
    TMAHS_C hand = Tiles(row.hand);
    TMAHS_C apart = Tiles(row.apart);
    area->SetMahs({Meld(3, 1)}, hand, apart, row.mode);
    EXPECT_EQ(area->GetShowMode(), row.mode);
    EXPECT_EQ(area->IsDirty(), row.dirtyAfter);
    TMAHS_C shown;
    area->GetHandMahs(shown);
    EXPECT_EQ(Values(shown), row.shownHand);
    area->GetDanFangUI()->GetMahs(shown);
    EXPECT_EQ(Values(shown), row.shownApart);
    EXPECT_EQ(Values(hand), row.shownHand);  // the caller's vectors moved too
    // The set-aside row is visible only when it holds exactly one tile.
    EXPECT_EQ(area->GetDanFangUI()->IsVisible(), row.shownApart.size() == 1);
    EXPECT_EQ(area->GetCombMahUIs().size(), 1u);
    // Lets a layout left pending by reset or refresh run before the next row.
    frames(1);
  }
}

TEST_F(PlayerMahUITest, ClearEmptiesEveryPart) {
  Set({Meld(3, 1)}, {17, 17}, {18}, PlayerMahUI::kShowNow);
  // The melds and the hand tile passed with kShowClear are ignored; the area ends up empty all the
  // same.
  Set({Meld(3, 1)}, {17}, {}, PlayerMahUI::kShowClear);
  EXPECT_TRUE(area->GetCombMahUIs().empty());
  EXPECT_EQ(area->GetStandMahCount(), 0);
  // Modes above 9 are stored and do nothing.
  Set({}, {17}, {}, 10);
  EXPECT_EQ(area->GetShowMode(), 10);
  EXPECT_EQ(area->GetStandMahCount(), 0);
}

// This mode updates marks on the tiles already shown, so the list has to match them one to one.
// The new hand of four is one longer than the three shown, so its last tile goes to the set-aside
// list first.
TEST_F(PlayerMahUITest, DisableMarksMoveTheDrawnTileApartFirst) {
  Set({}, {17, 17, 18}, {}, PlayerMahUI::kShowNow);
  // The logic now sends the hand with the drawn tile at its end.
  TMAHS_C hand = Tiles({17, 17, 18, 17});
  hand[1].disable = 1;
  hand[3].disable = 1;
  TMAHS_C apart;
  area->SetMahs({}, hand, apart, PlayerMahUI::kShowDisable);
  ASSERT_EQ(apart.size(), 1u);
  EXPECT_EQ(hand.size(), 3u);
  std::vector<bool> marks;
  for (UINT i = 0; i < 3; ++i) marks.push_back(area->GetHandMahUI()->GetMahUI(i)->IsDisable());
  // Only the mark at index 1 reaches the hand; the one at index 3 left together with the moved
  // tile.
  EXPECT_EQ(marks, (std::vector<bool>{false, true, false}));
  // The set-aside row held no tile, so it refuses the one-entry list.
  EXPECT_EQ(area->GetDanFangCount(), 0);

  // A hand of as many tiles as shown stays whole.
  hand = Tiles({17, 17, 18});
  apart.clear();
  // Three tiles come in and three are shown, so nothing is split off even though the set-aside
  // list is empty.
  area->SetMahs({}, hand, apart, PlayerMahUI::kShowDisable);
  EXPECT_TRUE(apart.empty());
  area->ClearDisabledMahs();
  EXPECT_FALSE(area->GetHandMahUI()->GetMahUI(1)->IsDisable());
}

// The marks are given in the caller's order, pair first, but the area shows the pair last. The
// list must be ordered in the same way before the marks are handed out, or the joker of the triple
// would land on the pair.
TEST_F(PlayerMahUITest, JokerMarksGoToTheMeldsInTheirShownOrder) {
  Set({Meld(2, 1, MahCodes::kKindPair), Meld(3, 1)}, {17, 18}, {}, PlayerMahUI::kShowNow);
  TCOMBS_C melds = {Meld(2, 1, MahCodes::kKindPair), Meld(3, 1)};
  melds[1].mahs[0].joker = 1;
  melds[0].mahs[1].joker = 1;
  TMAHS_C hand = Tiles({17, 18});
  hand[1].joker = 1;
  TMAHS_C apart;
  area->SetMahs(melds, hand, apart, PlayerMahUI::kShowJokers);
  // The three-tile meld stands first.
  EXPECT_TRUE(area->GetCombMahUI(0)->GetMahUIs()[0]->IsJoker());
  EXPECT_TRUE(area->GetCombMahUI(1)->GetMahUIs()[1]->IsJoker());
  EXPECT_FALSE(area->GetCombMahUI(1)->GetMahUIs()[0]->IsJoker());
  // The joker tile moves to the front of the hand.
  EXPECT_EQ(area->GetHandMahUI()->GetMahUI(0)->GetMah().mah, 18);
  EXPECT_TRUE(area->GetHandMahUI()->GetMahUI(0)->IsJoker());
}

TEST_F(PlayerMahUITest, TheDrawnTileFliesIntoTheSetAsideRow) {
  // The hand is shown first without a set-aside tile, so the second call is a true draw.
  Set({}, {17, 17}, {}, PlayerMahUI::kShowNow);
  Set({}, {17, 17}, {18}, PlayerMahUI::kShowDraw);
  MahUI* drawn = area->GetDanFangUI()->GetMahUI(0);
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(area->GetHandMahCount(), 2);
  frames(1);
  EXPECT_LT(drawn->GetStartPosY(), kLift);  // dropping in from above
  frames(60);
  EXPECT_TRUE(drawn->IsVisible());
  // Since y grows downwards, resting at the lift of 18 leaves free space above the tile for
  // raising it.
  EXPECT_EQ(drawn->GetStartPosY(), kLift);
  // The set-aside row's chain end reaches the owner unchanged, and ends no show.
  ASSERT_EQ(owner->Of(MahCodes::kRowDone).size(), 1u);
  EXPECT_EQ(owner->Of(MahCodes::kRowDone)[0],
            (Command{"玩家", MahCodes::kRowDone, area->GetDanFangUI()->GetHandle(), MahCodes::kChainFlight}));
  // A flight in the set-aside row must not be mistaken for the end of a deal or a sort.
  EXPECT_TRUE(Ends().empty());
}

// The owner must get exactly one deal end for any size, even for an empty hand with no tile to
// fly.
TEST_F(PlayerMahUITest, TheDealEndsWith1549OnceWhateverTheHandsSize) {
  for (std::size_t n : {13u, 3u, 1u, 0u}) {
    SCOPED_TRACE(n);
    owner->log.clear();
    // Capture is switched on first so that its loss is seen to come from the deal.
    area->SetCapture(TRUE);
    Set({}, std::vector<int>(n, 17), {18}, PlayerMahUI::kShowDeal);
    EXPECT_FALSE(area->IsCapture());
    EXPECT_FALSE(area->GetDanFangUI()->IsVisible());
    // An empty hand is left out of these checks, which need a deal still under way.
    if (n > 0) {
      EXPECT_EQ(area->GetShowMode(), PlayerMahUI::kShowDeal);
      // A refresh during the deal changes nothing, not even the mode.
      Set({}, {18}, {}, PlayerMahUI::kShowRefresh);
      EXPECT_EQ(area->GetShowMode(), PlayerMahUI::kShowDeal);
      EXPECT_EQ(area->GetHandMahCount(), n);
    }
    seconds(3);
    // After the deal the mode falls back to reset, and refreshes are accepted again.
    EXPECT_EQ(area->GetShowMode(), PlayerMahUI::kShowReset);
    EXPECT_EQ(Ends(), (std::vector<Command>{End(MahCodes::kDealDone)}));
    // The row's own end goes on after the area's.
    ASSERT_FALSE(owner->Of(MahCodes::kRowDone).empty());
    // Element 2 of a command is the handle of its sender, here the hand row and not the area.
    EXPECT_EQ(std::get<2>(owner->Of(MahCodes::kRowDone).back()), area->GetHandMahUI()->GetHandle());
  }
}

// The sort has two phases: first the hand lies face down as tiles of value 100, then the real
// tiles stand up. The end command follows the second phase.
TEST_F(PlayerMahUITest, TheSortShowsBacksLyingThenTheRealTilesAndEndsWith1550Once) {
  area->SetCapture(TRUE);
  TMAHS_C hand = Tiles({18, 17, 17});
  TMAHS_C apart = Tiles({18});
  area->SetMahs({}, hand, apart, PlayerMahUI::kShowSort);
  EXPECT_EQ(Values(hand), (std::vector<int>{100, 100, 100}));  // the caller's vector turned
  // The lying gather is only borrowed for the first phase; the second puts the standing one back.
  EXPECT_EQ(area->GetStandMahGatherID(), MahCodes::kGatherOwnLying);
  EXPECT_FALSE(area->IsCapture());
  EXPECT_FALSE(area->GetDanFangUI()->IsVisible());
  TMAHS_C shown;
  area->GetHandMahUI()->GetMahs(shown);
  EXPECT_EQ(Values(shown), (std::vector<int>{100, 100, 100}));
  TCOMBS_C melds;
  TMAHS_C reported, reportedApart;
  area->GetMahs(melds, reported, reportedApart);
  // While the row shows backs, GetMahs still reports the real tiles, so callers do not see the
  // 100s.
  EXPECT_EQ(Values(reported), (std::vector<int>{18, 17, 17}));

  Set({}, {17}, {}, PlayerMahUI::kShowRefresh);  // refused during the sort
  EXPECT_EQ(area->GetHandMahCount(), 3);

  // Checked between the two phases: the real tiles and the set-aside tile are back, but the mode
  // is still kShowSort because the second phase is running.
  frames(35);  // the first phase waits 500 ms
  EXPECT_EQ(area->GetStandMahGatherID(), MahCodes::kGatherOwnStanding);
  area->GetHandMahUI()->GetMahs(shown);
  EXPECT_EQ(Values(shown), (std::vector<int>{18, 17, 17}));
  EXPECT_TRUE(area->GetDanFangUI()->IsVisible());
  EXPECT_EQ(area->GetShowMode(), PlayerMahUI::kShowSort);
  seconds(1);
  EXPECT_EQ(area->GetShowMode(), PlayerMahUI::kShowReset);
  // Capture returns only with the end of the sort, so the player cannot pick tiles during it.
  EXPECT_TRUE(area->IsCapture());
  EXPECT_EQ(Ends(), (std::vector<Command>{End(MahCodes::kSortDone)}));
}

// With no tiles to turn, the sort must still restore capture, leave its mode and report its end,
// or an owner waiting for it would be stuck.
TEST_F(PlayerMahUITest, ASortOfAnEmptyHandStillEnds) {
  Set({}, {}, {}, PlayerMahUI::kShowSort);
  seconds(2);
  EXPECT_EQ(area->GetShowMode(), PlayerMahUI::kShowReset);
  EXPECT_TRUE(area->IsCapture());
  EXPECT_EQ(Ends(), (std::vector<Command>{End(MahCodes::kSortDone)}));
}

TEST_F(PlayerMahUITest, ReportsTheCurrentTilesAndChoices) {
  Set({Meld(3, 1), Meld(2, 1, MahCodes::kKindPair)}, {17, 18, 17}, {18}, PlayerMahUI::kShowNow);
  TCOMBS_C melds;
  TMAHS_C hand, apart;
  area->GetMahs(melds, hand, apart);
  ASSERT_EQ(melds.size(), 2u);
  EXPECT_EQ(melds[0].mahs.size(), 3u);
  // The hand is reported in the order it was given, not sorted.
  EXPECT_EQ(Values(hand), (std::vector<int>{17, 18, 17}));
  EXPECT_EQ(Values(apart), (std::vector<int>{18}));
  // The count covers both rows: three in the hand and one set aside.
  EXPECT_EQ(area->GetStandMahCount(), 4);
  TMAH_C tile;
  ASSERT_TRUE(area->GetDanFang(tile));
  EXPECT_EQ(tile.mah, 18);

  frames(1);
  area->GetHandMahUI()->SetChooseMahUI(area->GetHandMahUI()->GetMahUI(1), 1);
  area->GetDanFangUI()->SetChooseMahUI(area->GetDanFangUI()->GetMahUI(0), 1);
  TMAHS_C chosen;
  area->GetChosenMahs(chosen);
  // Chosen tiles are listed hand first and set-aside row second; here both happen to be 18.
  EXPECT_EQ(Values(chosen), (std::vector<int>{18, 18}));

  // The array forms copy no more than they are given room for.
  TMAH_C out[3];
  // Four tiles stand but only three fit, so the result is the number copied, and the last one
  // copied is still a hand tile.
  EXPECT_EQ(area->GetStandMahs(out, 3), 3);
  EXPECT_EQ(out[2].mah, 17);
  EXPECT_EQ(area->GetHandMahs(out, 2), 2);
  EXPECT_EQ(area->GetChosenMahs(out, 1), 1);
  // With a null array nothing is copied and the result is the number of chosen tiles, 2, so a
  // caller can ask for the size first.
  EXPECT_EQ(area->GetChosenMahs(nullptr, 3), 2);

  area->ClearChosenMah();
  area->GetChosenMahs(chosen);
  EXPECT_TRUE(chosen.empty());
  // Two set-aside tiles are no set-aside tile.
  Set({}, {17}, {17, 18}, PlayerMahUI::kShowNow);
  EXPECT_FALSE(area->GetDanFang(tile));
  // The list of standing tiles also leaves out a set-aside row that does not hold exactly one
  // tile.
  area->GetStandMahs(hand);
  EXPECT_EQ(Values(hand), (std::vector<int>{17}));
}

TEST_F(PlayerMahUITest, PartsCommandsReachTheOwnerUnchanged) {
  Set({}, {17, 18}, {}, PlayerMahUI::kShowNow);
  frames(1);
  area->GetHandMahUI()->SetChooseMahUI(area->GetHandMahUI()->GetMahUI(1), 1);
  // The two arguments are the tile's index in the row and its number; the area adds nothing of its
  // own.
  EXPECT_EQ(owner->Of(MahCodes::kChosen), (std::vector<Command>{{"玩家", MahCodes::kChosen, 1, 18}}));
  // A call without a child gives 0 and sends nothing on, so the owner's log still holds just the
  // one command.
  EXPECT_EQ(area->OnChildCommand(nullptr, MahCodes::kChosen, 1, 18), 0u);
  EXPECT_EQ(owner->Of(MahCodes::kChosen).size(), 1u);
}

TEST_F(PlayerMahUITest, EffectsGoToBothRowsAndHintsToTheMelds) {
  auto* hand = area->GetHandMahUI();
  area->SetSelectEffect("Game.Sel");
  area->SetPutDownEffect("Game.Put");
  EXPECT_EQ(area->GetSelectEffect(), "Game.Sel");
  EXPECT_EQ(area->GetPutDownEffect(), "Game.Put");
  Set({Meld(3, 1), Meld(3, 1, MahCodes::kKindPung, 18)}, {17}, {}, PlayerMahUI::kShowNow);
  frames(1);
  // The result is the first tile of the first meld that holds the number, or null if no meld has
  // it.
  EXPECT_EQ(area->GetOneExist(18), area->GetCombMahUI(1)->GetMahUIs()[0]);
  EXPECT_EQ(area->GetOneExist(19), nullptr);
  area->ShowAlready4(1, 0, 18, true);
  // The first argument picks the meld by index and the other two go to that meld unchanged; an
  // index past the last meld gives null.
  EXPECT_EQ(area->GetAlready4(1, 0, 18), area->GetCombMahUI(1)->GetAlready4(0, 18));
  EXPECT_EQ(area->GetAlready4(5, 0, 18), nullptr);
  area->ShowAlready4(5, 0, 18, true);  // no such meld: nothing
  area->SetSubUICapture(FALSE);
  // The switch reaches down to the single tiles, not just to the rows.
  EXPECT_FALSE(hand->GetMahUI(0)->IsCapture());
}

}  // namespace
