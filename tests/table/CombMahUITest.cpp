// The meld view on the meld fixture (mah/melds): the taken tile's gather,
// index, slot and shift per meld gather and seat, its place in the row,
// stacked kongs, the from sign and the reversed hint index.

#include "tests/table/MahTest.h"

#include "table/tiles/CombMahUI.h"
#include "table/tiles/MahCodes.h"

#include <vector>

namespace {

// Upright tiles stand 28 apart though 30 wide, so neighbours overlap by 2 and a plain row of three
// is 2 * 28 + 30 = 86 wide.
constexpr float kW = 30, kH = 40, kStep = 28, kOverlap = 10;

class CombMahUITest : public MahTest {
 protected:
  // ASSERT_TRUE ends SetUp on a failed config load, and the test body is then skipped instead of
  // measuring melds without their settings.
  void SetUp() override {
    MahTest::SetUp();
    UseFaces("melds");
    ASSERT_TRUE(MahUI::LoadMahjongConfig());
  }

  // The checks are EXPECT because ASSERT needs a void function. The style and parameters are set
  // here, before any test hands over tiles with SetComb.
  CombMahUI* MakeMeld(BYTE gather, BYTE arr = 0, BYTE order = 0, signed char style = MahCodes::kFromLying) {
    auto* meld = new CombMahUI();
    EXPECT_TRUE(meld->Create("comb", 0, 0, owner, nullptr));
    EXPECT_TRUE(top->AppendChild(meld, 100, 100));
    meld->SetFromStyle(style);
    meld->SetMahParam({1, gather, arr, order});
    return meld;
  }

  // A pung given by seat 2 with its sign, laid out.
  CombMahUI* SignedPung() {
    CombMahUI* meld = MakeMeld(2, 0, 0, MahCodes::kFromSign);
    meld->SetComb(Meld({17, 18, 17}, MahCodes::kKindPung, 2, 18));
    frames(1);
    return meld;
  }

  // A taken value of 0 means no taken tile and leaves outMahs empty. The copy is made before
  // returning, so a mark a test sets later in mahs is not in mahsCopy.
  static TCOMB_C Meld(const std::vector<int>& values, unsigned char kind, short from, int taken = 0) {
    TCOMB_C meld;
    for (int v : values) {
      TMAH_C t;
      t.mah = static_cast<signed char>(v);
      meld.mahs.push_back(t);
    }
    meld.mahsCopy = meld.mahs;
    if (taken) {
      TMAH_C t;
      t.mah = static_cast<signed char>(taken);
      meld.outMahs.push_back(t);
    }
    meld.kind = kind;
    meld.from = from;
    return meld;
  }

  static std::vector<int> Gathers(const CombMahUI* meld) {
    std::vector<int> gathers;
    for (const MahUI* tile : meld->GetMahUIs()) gathers.push_back(tile->GetGatherID());
    return gathers;
  }
};

// An index or slot of -1 means that no tile lies. The index counts in the meld's own order and the
// slot in display order.
struct FromCase {
  BYTE gather;
  short from;
  std::vector<int> gathers;  // of the three tiles, display order (the slot)
  int index;
  int slot;
};

TEST_F(CombMahUITest, TheTakenTileLiesPerGatherAndSeat) {
  // Index and slot agree for gathers 6 and 2 but part for 9 and 12, where the row is shown
  // reversed: index 0 of three tiles lands in slot 2.
  const FromCase cases[] = {
      {6, 1, {6, 6, 3}, 2, 2},   {6, 0, {6, 6, 6}, -1, -1}, {6, 3, {3, 6, 6}, 0, 0},
      {2, 0, {16, 2, 2}, 0, 0},  {2, 2, {2, 2, 15}, 2, 2},  {2, 1, {2, 2, 2}, -1, -1},
      {9, 1, {9, 9, 3}, 0, 2},   {12, 2, {12, 12, 6}, 0, 2}, {12, 3, {12, 12, 12}, -1, -1},
      {5, 1, {5, 5, 5}, -1, -1},  // a gather without lying tiles
      {6, 4, {6, 6, 6}, -1, -1},  // no such seat
  };
  for (const FromCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "gather " << int(c.gather) << " from " << c.from);
    CombMahUI* meld = MakeMeld(c.gather);
    // All three tiles are 17, so only the gathers, index and slot can tell which one lies.
    meld->SetComb(Meld({17, 17, 17}, MahCodes::kKindPung, c.from, 17));
    frames(1);
    EXPECT_EQ(Gathers(meld), c.gathers);
    EXPECT_EQ(meld->GetFromIndex(), c.index);
    EXPECT_EQ(meld->GetLyingSlot(), c.slot);
    // Each case removes its meld, so the next one is laid out without leftovers under the same
    // parent.
    meld->RemoveSelf(TRUE);
  }
}

TEST_F(CombMahUITest, LyingTileShiftsAndRowSize) {
  // Gather 2 from seat 0: the lying tile (30 high) moves down by 40 - 30.
  CombMahUI* meld = MakeMeld(2);
  // The taken 18 differs from the 17s, so the check on the first tile's value proves which tile
  // lies.
  meld->SetComb(Meld({18, 17, 17}, MahCodes::kKindPung, 0, 18));
  frames(1);
  const auto& tiles = meld->GetMahUIs();
  ASSERT_EQ(tiles.size(), 3u);
  EXPECT_EQ(tiles[0]->GetStartPos(), Point(0, kH - 30));
  EXPECT_EQ(tiles[0]->GetMah().mah, 18);
  // Lying tile 38 across, then 28, then the last tile's full 30.
  EXPECT_EQ(tiles[1]->GetStartPos(), Point(38, 0));
  // 38 + 28 + 30 = 96, which is 10 more than three upright tiles.
  EXPECT_EQ(meld->GetGuiW(), 38 + kStep + kW);
  EXPECT_EQ(meld->GetGuiH(), kH);
}

TEST_F(CombMahUITest, TakenTileMovesToTheFromIndex) {
  CombMahUI* meld = MakeMeld(6);
  // Seat 3 on gather 6 gives index 0, so the 18 has to leave the end: {17, 17, 18} reads back as
  // {18, 17, 17}.
  meld->SetComb(Meld({17, 17, 18}, MahCodes::kKindChow, 3, 18));
  TCOMB_C shown;
  // No frame runs before this read, so the new order cannot depend on a drawn frame.
  meld->GetComb(shown);
  EXPECT_EQ(shown.mahs[0].mah, 18);
  EXPECT_EQ(shown.mahs[2].mah, 17);
}

TEST_F(CombMahUITest, KongStacksItsFourthTile) {
  // Both orders must give the same layout.
  for (BYTE order : {0, 1}) {
    SCOPED_TRACE(int(order));
    CombMahUI* meld = MakeMeld(5, 0, order);
    meld->SetComb(Meld({17, 17, 17, 18}, MahCodes::kKindConcealedKong, 1));
    frames(1);
    const auto& tiles = meld->GetMahUIs();
    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_EQ(tiles[3]->GetMah().mah, 18);
    // The fourth tile sits one step in and 10 up, over the middle of the three. The negative y
    // adds nothing to the height checked below.
    EXPECT_EQ(tiles[3]->GetStartPos(), Point(kStep, -kOverlap));
    EXPECT_EQ(meld->GetGuiW(), 2 * kStep + kW);
    EXPECT_EQ(meld->GetGuiH(), kH);
    meld->RemoveSelf(TRUE);
  }
}

TEST_F(CombMahUITest, LongerStacksRiseByLayer) {
  CombMahUI* column = MakeMeld(5, 1);
  // Seven tiles make layers of three, three and one, so tiles 3 and 6 open the second and third
  // layers.
  column->SetComb(Meld({17, 17, 17, 18, 18, 18, 17}, MahCodes::kKindStacked, 1));
  CombMahUI* row = MakeMeld(5, 0);
  row->SetComb(Meld({17, 17, 17, 18, 18, 18, 17}, MahCodes::kKindStacked, 1));
  frames(1);
  EXPECT_EQ(column->GetMahUIs()[3]->GetStartPos(), Point(0, -kOverlap));
  EXPECT_EQ(column->GetMahUIs()[6]->GetStartPos(), Point(0, -2 * kOverlap));
  // Two steps of 38, a full tile of 40 and two rises of 10 make 136.
  EXPECT_EQ(column->GetGuiH(), 38 + 38 + kH + 2 * kOverlap);
  // Tile 4 is the second of its layer: one step across, one rise up.
  EXPECT_EQ(row->GetMahUIs()[4]->GetStartPos(), Point(kStep, -kOverlap));
  EXPECT_EQ(row->GetMahUIs()[6]->GetStartPos(), Point(0, -2 * kOverlap));
  EXPECT_EQ(row->GetGuiH(), 38 * 1 + kH);
}

TEST_F(CombMahUITest, FromSignShowsTheGiver) {
  CombMahUI* meld = SignedPung();
  GUI* sign = meld->GetFromSign();
  ASSERT_NE(sign, nullptr);
  EXPECT_STREQ(sign->GetCaption(), "From");
  // The sign's animation frame is the giver's seat, here 2.
  EXPECT_EQ(sign->GetAniFrameFocus(), 2);
  EXPECT_EQ(sign->GetStartPos(), Point(kStep + 2, -6));
  // With the lying style, gather 2 from seat 2 would turn the last tile to 15; with the sign all
  // three stay upright.
  EXPECT_EQ(Gathers(meld), (std::vector<int>{2, 2, 2}));
  struct ShowCase {
    unsigned char kind;
    bool shown;
  };
  const ShowCase cases[] = {{MahCodes::kKindChow, true},
                            {MahCodes::kKindAddedKong, true},
                            {MahCodes::kKindConcealedKong, false}};
  // The tiles and the giver stay the same, so the kind alone decides. A concealed kong keeps its
  // sign hidden even when asked to show it. The sign pointer is used again after each SetComb.
  for (const ShowCase& c : cases) {
    meld->SetComb(Meld({17, 18, 17}, c.kind, 2, 18));
    meld->ShowFrom(true);
    EXPECT_EQ(sign->IsVisible() != 0, c.shown) << int(c.kind);
  }
}

// A meld flies in from above, fading in: its sign and its tiles' layers
// are clear before the first frame draws them, and whole when it lands.
TEST_F(CombMahUITest, AFlyingMeldStartsClearAndLandsWhole) {
  CombMahUI* meld = SignedPung();
  GUI* sign = meld->GetFromSign();
  ASSERT_NE(sign, nullptr);
  // The layers are gathered anew on each call, so both checks look at the tiles the meld holds at
  // that moment.
  const auto layers = [&] {
    std::vector<GUI*> all{sign};
    for (MahUI* tile : meld->GetMahUIs()) all.insert(all.end(), {tile->GetFaceLayer(), tile->GetBodyLayer()});
    return all;
  };
  meld->FlyMahs();
  // No frame has run since FlyMahs, so the call itself must have made the layers clear.
  for (GUI* layer : layers()) {
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->GetAlpha(), MahCodes::kTransparent) << layer->GetCaption();
  }
  frames(static_cast<int>(MahCodes::kFromFrames) + 2);
  for (GUI* layer : layers()) EXPECT_EQ(layer->GetAlpha(), MahCodes::kOpaque) << layer->GetCaption();
}

TEST_F(CombMahUITest, HintIndexRunsAgainstARowThatIsReversed) {
  struct HintCase {
    BYTE gather;
    short from;
    UINT index;
    int display;  // the tile that takes the hint, -1 none
  };
  // In the reversed row the display place is 3 - 1 - index, so index 0 gives 2. Index 5 is beyond
  // the three tiles and gives null.
  const HintCase cases[] = {
      {2, 0, 0, 0},   // index and slot agree
      {9, 1, 0, 2},   // index 0, slot 2: counted from the end
      {9, 1, 5, -1},  // out of range
  };
  for (const HintCase& c : cases) {
    CombMahUI* meld = MakeMeld(c.gather);
    meld->SetComb(Meld({17, 17, 17}, MahCodes::kKindPung, c.from, 17));
    frames(1);
    MahUI* hinted = meld->GetAlready4(c.index, 17);
    EXPECT_EQ(hinted, c.display < 0 ? nullptr : meld->GetMahUIs()[static_cast<std::size_t>(c.display)]);
    // The value has to match as well: a valid index with 18 finds nothing in a row of 17s.
    EXPECT_EQ(meld->GetAlready4(c.index, 18), nullptr);
    meld->RemoveSelf(TRUE);
  }
}

TEST_F(CombMahUITest, JokerMarksNeedTheSameCount) {
  CombMahUI* meld = MakeMeld(5);
  meld->SetComb(Meld({17, 17, 17}, MahCodes::kKindPung, 1));
  TCOMB_C jokers = Meld({17, 17, 17}, MahCodes::kKindPung, 1);
  jokers.mahs[1].joker = 1;
  EXPECT_TRUE(meld->SetJoker(jokers));
  EXPECT_TRUE(meld->GetMahUIs()[1]->IsJoker());
  // One tile against three is refused.
  EXPECT_FALSE(meld->SetJoker(Meld({17}, MahCodes::kKindPung, 1)));
  meld->ShowExist(17, true);
  // All three tiles match 17, and the first one is returned.
  EXPECT_EQ(meld->GetOneExist(17), meld->GetMahUIs()[0]);
  EXPECT_EQ(meld->GetOneExist(18), nullptr);
}

}  // namespace
