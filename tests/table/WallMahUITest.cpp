// The wall side on the wall fixture (mah/walls: step a = 28, c = 38, lower
// layer d = 10 down): the split into leads, runs and gaps, and the places
// of the runs per direction.

#include "tests/table/MahTest.h"

#include "table/tiles/MahCodes.h"
#include "table/tiles/WallMahUI.h"

#include <vector>

namespace {

// Builds wall sides from flat lists of places and checks how WallMahUI splits them, where it puts
// the rows and in what order it draws them. Places turns plain numbers into tiles, MakeWall
// creates a side under the top widget, and SetMahs does the split that the getters then report.
// The expected positions are written in the tile steps defined here, so a change to the wall
// fixture has to be repeated in these constants.
constexpr float kA = 28, kC = 38, kD = 10, kLift = 18;
constexpr int T = 100;  // a tile back

class WallMahUITest : public MahTest {
 protected:
  void SetUp() override {
    MahTest::SetUp();
    UseFaces("walls");
    ASSERT_TRUE(MahUI::LoadMahjongConfig());
  }

  // The side is added to the top widget, so the tests that build several take each one out again
  // with RemoveSelf before making the next.
  WallMahUI* MakeWall() {
    auto* wall = new WallMahUI();
    EXPECT_TRUE(wall->Create("牌墙", 0, 0, owner, nullptr));
    EXPECT_TRUE(top->AppendChild(wall, 100, 100));
    return wall;
  }

  // The values are narrowed to signed char, so they must stay at or below 127; 0 stands for an
  // empty place.
  static TMAHS_C Places(const std::vector<int>& values) {
    TMAHS_C places;
    for (int v : values) {
      TMAH_C t;
      t.mah = static_cast<signed char>(v);
      places.push_back(t);
    }
    return places;
  }
};

struct SplitCase {
  const char* what;
  std::vector<int> places;  // lower, upper, lower, upper ...
  int lowerLead, lowerGap, upperLead, upperGap;
  int runs[WallMahUI::kRuns];  // upper 1, lower 1, upper 2, lower 2
};

// The list is read in pairs of lower and upper. In the first case both layers hold tile, tile,
// empty, tile: lead 0, a run of 2, a gap of 1, a run of 1. In the second the upper tile over an
// empty place drops, so the lower layer has a run of 2 and the upper one a lead of 1. An upper
// layer without tiles counts its full length as lead, 5 in the fourth case.
TEST_F(WallMahUITest, SplitsIntoLeadsRunsAndGaps) {
  const SplitCase cases[] = {
      {"two runs a stack apart", {T, T, T, T, 0, 0, T, T}, 0, 1, 0, 1, {2, 2, 1, 1}},
      {"a lone upper tile drops", {0, T, T, T}, 0, 0, 1, 0, {1, 2, 0, 0}},
      {"a lead before the first run", {0, 0, T, 0, T, T}, 1, 0, 2, 0, {1, 2, 0, 0}},
      {"a third run is not shown", {T, 0, 0, 0, T, 0, 0, 0, T, 0}, 0, 1, 5, 0, {0, 1, 0, 1}},
      {"an odd place is left unused", {T, T, T}, 0, 0, 0, 0, {1, 1, 0, 0}},
      {"an empty side", {}, 0, 0, 0, 0, {0, 0, 0, 0}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.what);
    WallMahUI* wall = MakeWall();
    EXPECT_TRUE(wall->SetMahs(Places(c.places), 1, MahCodes::kLocalBottom));
    EXPECT_EQ(wall->GetLead(false), c.lowerLead);
    EXPECT_EQ(wall->GetGap(false), c.lowerGap);
    EXPECT_EQ(wall->GetLead(true), c.upperLead);
    EXPECT_EQ(wall->GetGap(true), c.upperGap);
    for (std::size_t r = 0; r < WallMahUI::kRuns; ++r) {
      const auto run = static_cast<WallMahUI::Run>(r);
      EXPECT_EQ(wall->GetRunCount(run), c.runs[r]) << r;
      EXPECT_EQ(wall->GetRow(run)->GetMahCount(), c.runs[r]) << r;
      // A row without tiles must be hidden, not merely empty.
      EXPECT_EQ(wall->GetRow(run)->IsVisible() != 0, c.runs[r] > 0) << r;
    }
    wall->RemoveSelf(TRUE);
  }
}

struct PlaceCase {
  BYTE local;
  Point upper2;
  Point lower1;
  float w, h;
};

// At the bottom the second run starts after two tiles and a gap, at 3 * 28 = 84. The top runs the
// other way: the second run is at 0 and the first begins after one tile and the gap, at 56. Left
// and right do the same downwards in steps of 38, without the lift. The unknown direction 255 is
// laid out like the bottom.
TEST_F(WallMahUITest, RunsArePlacedPerDirection) {
  // Four stacks: runs of two, a gap of one, runs of one.
  const float n = 4;
  const PlaceCase cases[] = {
      {MahCodes::kLocalBottom, {3 * kA, -kLift}, {0, kD - kLift}, kA * n, kD + kC},
      {255, {3 * kA, -kLift}, {0, kD - kLift}, kA * n, kD + kC},
      {MahCodes::kLocalTop, {0, -kLift}, {2 * kA, kD - kLift}, kA * n, kD + kC},
      {MahCodes::kLocalLeft, {0, 3 * kC}, {0, kD}, kA, kD + n * kC},
      {MahCodes::kLocalRight, {0, 0}, {0, kD + 2 * kC}, kA, kD + n * kC},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(int(c.local));
    WallMahUI* wall = MakeWall();
    wall->SetMahs(Places({T, T, T, T, 0, 0, T, T}), 1, c.local);
    frames(1);
    EXPECT_EQ(wall->GetRow(WallMahUI::kUpper2)->GetStartPos(), c.upper2);
    EXPECT_EQ(wall->GetRow(WallMahUI::kLower1)->GetStartPos(), c.lower1);
    EXPECT_EQ(wall->GetGuiW(), c.w);
    EXPECT_EQ(wall->GetGuiH(), c.h);
    wall->RemoveSelf(TRUE);
  }
}

TEST_F(WallMahUITest, UpperRowsAreDrawnOverTheLower) {
  WallMahUI* wall = MakeWall();
  wall->SetMahs(Places({T, T, T, T}), 1, MahCodes::kLocalBottom);
  // Both indices start at 0, so the comparison also fails when neither row is among the children.
  UINT upper = 0, lower = 0;
  for (UINT i = 0; wall->GetChildByIndex(i); ++i) {
    if (wall->GetChildByIndex(i) == wall->GetRow(WallMahUI::kUpper1)) upper = i;
    if (wall->GetChildByIndex(i) == wall->GetRow(WallMahUI::kLower1)) lower = i;
  }
  EXPECT_GT(upper, lower);
}

}  // namespace
