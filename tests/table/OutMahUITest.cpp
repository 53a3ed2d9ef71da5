// The discard area on the discard fixture (mah/discards): lines per limit,
// the layout per direction, the last tile, modes, appends and hints.

#include "tests/table/MahTest.h"

#include "table/tiles/MahCodes.h"
#include "table/tiles/OutMahUI.h"

#include "tests/app/bridge/LogCapture.h"

#include <vector>

namespace {

// Fills a discard area with mostly identical tiles and reads back how it broke them into lines,
// where the lines stand and which tile counts as the last. A test gets its area from MakeArea,
// sets tiles with SetMahs and looks at the line widgets through Rows or LineCounts. SetUp selects
// the fixture's faces before loading the configuration, and a failed load ends the test before its
// body runs.
class OutMahUITest : public MahTest {
 protected:
  void SetUp() override {
    MahTest::SetUp();
    UseFaces("discards");
    ASSERT_TRUE(MahUI::LoadMahjongConfig());
  }

  // Uses EXPECT because ASSERT needs a void function, so a failed Create still returns the area.
  // The line limit is set before tiles arrive.
  OutMahUI* MakeArea(short local, int limit = 8) {
    auto* out = new OutMahUI();
    EXPECT_TRUE(out->Create("出牌", 0, 0, owner, nullptr));
    EXPECT_TRUE(top->AppendChild(out, 400, 400));
    out->SetGroupID(1);
    out->SetLocal(local);
    out->SetLineLimit(limit);
    return out;
  }

  static TMAHS_C Tiles(std::size_t n, int value = 17) {
    TMAH_C t;
    t.mah = static_cast<signed char>(value);
    return TMAHS_C(n, t);
  }
  static std::vector<HandMahUI*> Rows(const OutMahUI* out) {
    std::vector<HandMahUI*> rows;
    out->GetMahUIs(rows);
    return rows;
  }
};

TEST_F(OutMahUITest, LinesHoldTheLimit) {
  struct LineCase {
    std::size_t tiles;
    int limit;
    std::vector<int> lines;
  };
  // No tiles means no line at all, not one empty line; 21 by 8 leaves 5 for the last line.
  const LineCase cases[] = {{21, 8, {8, 8, 5}}, {8, 8, {8}}, {0, 8, {}}, {3, 1, {1, 1, 1}}};
  for (const LineCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tiles << " by " << c.limit);
    OutMahUI* out = MakeArea(MahCodes::kLocalBottom, c.limit);
    out->SetMahs(Tiles(c.tiles), MahCodes::kSetMahsResetNow);
    EXPECT_EQ(LineCounts(out), c.lines);
    EXPECT_EQ(out->GetMahCount(), c.tiles);
    out->RemoveSelf(TRUE);
  }
}

TEST_F(OutMahUITest, ALimitBelowOneIsRefused) {
  OutMahUI* bare = new OutMahUI();
  EXPECT_EQ(bare->GetLineLimit(), MahCodes::kBareLineLimit);
  LogCapture log;
  EXPECT_FALSE(bare->SetLineLimit(0));
  EXPECT_EQ(bare->GetLineLimit(), MahCodes::kBareLineLimit);
  EXPECT_FALSE(log.lines().empty());
  delete bare;
}

TEST_F(OutMahUITest, OwnSeatGrowsUpwardsFirstLineLowest) {
  OutMahUI* out = MakeArea(MahCodes::kLocalBottom);
  out->SetMahs(Tiles(21), MahCodes::kSetMahsResetNow);
  const auto rows = Rows(out);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2]->GetStartPosY(), -18);
  EXPECT_EQ(rows[1]->GetStartPosY(), 22);
  EXPECT_EQ(rows[0]->GetStartPosY(), 62);
  // Two line steps of 40 plus 48, less the 18 by which the top line starts above the area: 110, so
  // the area starts at y 290.
  const float height = 80 + 48 - 18;
  EXPECT_EQ(out->GetGuiH(), height);
  EXPECT_EQ(out->GetGuiW(), 38 * 7 + 40);
  // The bottom edge stayed where it was.
  EXPECT_EQ(out->GetStartPosY() + height, 400);
}

TEST_F(OutMahUITest, DirectionsPlaceTheLines) {
  struct DirCase {
    short local;
    Point second;  // start of line 1
    bool lastIsFirstOfLine;
  };
  const DirCase cases[] = {
      {MahCodes::kLocalLeft, {28, 0}, false},
      {MahCodes::kLocalRight, {0, 38 * 7 + 40 - (38 * 4 + 40)}, true},
      {MahCodes::kLocalTop, {28 * 7 + 30 - (28 * 4 + 30), -18 + 38}, true},
  };
  for (const DirCase& c : cases) {
    SCOPED_TRACE(c.local);
    OutMahUI* out = MakeArea(c.local);
    out->SetMahs(Tiles(13), MahCodes::kSetMahsResetNow);
    const auto rows = Rows(out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->GetStartPos(), c.second);
    MahUI* last = out->GetLastMah();
    EXPECT_EQ(last, c.lastIsFirstOfLine ? rows[1]->GetMahUI(0) : rows[1]->GetMahUI(4));
    out->RemoveSelf(TRUE);
  }
}

TEST_F(OutMahUITest, ModesAndAppends) {
  OutMahUI* out = MakeArea(MahCodes::kLocalBottom);
  EXPECT_FALSE(out->AddOneMah(Tiles(1)[0]));
  EXPECT_EQ(out->GetMahCount(), 0u);
  out->SetMahs(Tiles(1), MahCodes::kSetMahsReset);
  const TMAHS_C more = Tiles(8, 18);
  EXPECT_TRUE(out->AddMahs(&more));
  EXPECT_FALSE(out->AddMahs(nullptr));
  // Unlike kSetMahsResetNow in the other tests, this path is given a frame before the lines are
  // read.
  frames(1);
  EXPECT_EQ(LineCounts(out), (std::vector<int>{8, 1}));
  EXPECT_EQ(out->GetLastMah()->GetMah().mah, 18);
  out->SetMahs(Tiles(3), 7);  // an unknown mode changes nothing
  EXPECT_EQ(out->GetMahCount(), 9u);
  // The clear mode ignores the three tiles passed with it.
  out->SetMahs(Tiles(3), MahCodes::kSetMahsClear);
  EXPECT_EQ(out->GetMahCount(), 0u);
  EXPECT_TRUE(LineCounts(out).empty());
}

TEST_F(OutMahUITest, HintsAddressLinePositions) {
  OutMahUI* out = MakeArea(MahCodes::kLocalTop, 4);
  TMAHS_C tiles = Tiles(6);
  tiles[5].mah = 18;  // second line, position 1, drawn first from the right
  out->SetMahs(tiles, MahCodes::kSetMahsResetNow);
  const auto rows = Rows(out);
  EXPECT_EQ(out->GetAlready4(1, 18), rows[1]->GetMahUI(0));
  // Five of the six tiles are 17, so a matching face alone is not enough for a hit.
  EXPECT_EQ(out->GetAlready4(1, 17), nullptr);
  EXPECT_EQ(out->GetAlready4(9, 18), nullptr);
  out->ShowExist(18, true);
  EXPECT_EQ(out->GetOneExist(18), rows[1]->GetMahUI(0));
  EXPECT_EQ(out->GetOneExist(19), nullptr);
}

}  // namespace
