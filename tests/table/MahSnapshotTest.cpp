// The table screen of the shipped asset set drawn at 960 x 640 in the middle
// of a hand: four player areas with melds, discards in lines of six, four
// walls with gaps, a shown tile flying into the own discards and the claim
// list open. The picture goes to the build folder; probes find each view's
// tiles inside the rectangle the layout gives it and drawn over the cloth.

#include "table/tiles/CombMahListUI.h"
#include "table/tiles/CombMahUI.h"
#include "table/tiles/HandMahUI.h"
#include "table/tiles/MahCodes.h"
#include "table/tiles/MahUI.h"
#include "table/tiles/OutMahUI.h"
#include "table/tiles/PlayerMahUI.h"
#include "table/tiles/ShowingMahjong.h"
#include "table/TableRegistrar.h"
#include "table/tiles/WallMahUI.h"

#include "tests/table/MidHandTiles.h"
#include "tests/table/ShippedTableTest.h"

#include "client/TCOMB_C.h"
#include "client/TableCodes.h"
#include "config/CCfgUIEvent.h"
#include "config/CLCFG.h"
#include "config/ConfigRegistrar.h"
#include "config/GUIConfig.h"

#include "rules/TCOMB.h"

#include "platform/engine/backend/HeadlessView.h"
#include "platform/engine/media/Image.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using midhand::Backs;
using midhand::Meld;
using midhand::Tiles;
using midhand::WallWithGaps;

struct Area {
  const char* key;
  float x, y, w, h;  // as "FrameworkConfig.xml" places it
};

// Where the test opens the claim list, and the room its two melds stay in.
constexpr Area kClaimList = {"KW_COMB_LIST", 250, 440, 320, 116};

class MahSnapshotTest : public ShippedTableTest {
 protected:
  void SetUp() override {
    ShippedTableTest::SetUp();
    parent = MakeWidget("parent", 960, 640);
    top->AppendChild(parent, 0, 0);
    ui = std::make_unique<CCfgUIEx>();
    ASSERT_TRUE(ui->CreateCfgUI("FrameworkConfig.xml", "KW_FRAMEWORK", parent));
  }
  void TearDown() override {
    ui.reset();
    ShippedTableTest::TearDown();
  }

  template <class Kind>
  Kind* Get(const std::string& key) {
    auto* found = dynamic_cast<Kind*>(ui->FindGui(key));
    EXPECT_NE(found, nullptr) << key;
    return found;
  }
  static std::string Seat(const char* prefix, int local) { return prefix + std::to_string(local); }

  static bool Inside(const GUI* tile, const Area& area) {
    const Point m = Middle(tile);
    return m.x >= area.x && m.x <= area.x + area.w && m.y >= area.y && m.y <= area.y + area.h;
  }
  // The tile's diagonal shows something other than the bare cloth in more
  // than one place: its body, back or face (a face may be green in places,
  // and the cloth's drawn border crosses a diagonal in one place at most).
  bool OverCloth(const GUI* tile) const {
    Rect drawn;
    tile->GetWorldRectInScale(drawn);
    int covered = 0;
    for (int step = 2; step <= 8; ++step) {
      const float t = step / 10.f;
      const engine::Image::Color c = window.pixel(static_cast<int>(drawn.left + t * drawn.width()),
                                                  static_cast<int>(drawn.top + t * drawn.height()));
      if (std::abs(c.r - cloth.r) + std::abs(c.g - cloth.g) + std::abs(c.b - cloth.b) > 60) ++covered;
    }
    return covered >= 2;
  }

  GUI* parent = nullptr;
  std::unique_ptr<CCfgUIEx> ui;
  engine::Image window;
  engine::Image::Color cloth{};
};

TEST_F(MahSnapshotTest, AHandInTheMiddleOfTheGame) {
  // Melds, then the hand: the own seat's faces and one drawn tile apart,
  // the others' backs.
  const TCOMBS_C melds[] = {
      {Meld(TCOMB::KIND_PUNG, {65, 65, 65}, 65, 1)},
      {Meld(TCOMB::KIND_PUNG, {49, 49, 49}, 49, 2), Meld(TCOMB::KIND_CHOW, {18, 19, 20}, 19, 0)},
      {Meld(TCOMB::KIND_CHOW, {33, 34, 35}, 34, 1), Meld(TCOMB::KIND_PUNG, {81, 81, 81}, 81, 3)},
      {Meld(TCOMB::KIND_MKONG, {25, 25, 25, 25}, 25, 2)},
  };
  for (int local = 0; local < MahCodes::kSeats; ++local) {
    PlayerMahUI* area = Get<PlayerMahUI>(Seat("KW_PLAYER_MAH_", local));
    ASSERT_NE(area, nullptr);
    const TCOMBS_C& own = melds[local];
    TMAHS_C hand = local == MahCodes::kLocalBottom ? Tiles({33, 36, 37, 38, 53, 54, 55}) : Backs(13 - 3 * own.size());
    TMAHS_C apart = local == MahCodes::kLocalBottom ? Tiles({66}) : TMAHS_C{};
    area->SetMahs(own, hand, apart, tablecode::PLAYER_KONG);
  }
  // Discards in lines of six; the last of the own seat's is in flight.
  const TMAHS_C discards = Tiles({17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52});
  for (int local = 0; local < MahCodes::kSeats; ++local) {
    OutMahUI* out = Get<OutMahUI>(Seat("KW_OUT_MAH_", local));
    ASSERT_NE(out, nullptr);
    ASSERT_TRUE(out->SetLineLimit(6));
    out->SetMahs(discards, tablecode::OUTS_REFRESH);
    WallMahUI* wall = Get<WallMahUI>(Seat("KW_WALL_MAH_", local));
    ASSERT_NE(wall, nullptr);
    ASSERT_TRUE(wall->SetMahs(WallWithGaps()));
  }
  auto* shown = Get<ShowingMahjong>("KW_SHOWING_MAH_1");
  ASSERT_NE(shown, nullptr);
  shown->SetMahjong(Tiles({52})[0]);
  shown->SetVisible(TRUE);
  frames(1);
  shown->FlyMahjong(Get<OutMahUI>("KW_OUT_MAH_1"), tablecode::SHOWING_TO_DISCARDS);

  auto* list = Get<CombMahListUI>("KW_COMB_LIST");
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->AddListItem(Meld(TCOMB::KIND_CHOW, {34, 35, 36}, 34, 0), 0));
  ASSERT_TRUE(list->AddListItem(Meld(TCOMB::KIND_CHOW, {33, 34, 35}, 34, 0), 1));
  ASSERT_TRUE(list->ShowList(kClaimList.x, kClaimList.y, parent));
  frames(50);

  window = headless->readPixels();
  ASSERT_EQ(window.width(), 960);
  ASSERT_EQ(window.height(), 640);
  const std::string file = std::string(TABLE_SNAPSHOT_DIR) + "mah_table.png";
  EXPECT_TRUE(headless->snapshot(file));
  std::printf("table snapshot: %s\n", file.c_str());
  cloth = window.pixel(400, 310);  // bare, between the discards and the clock

  // Every tile of a player area, melds, hand and set-aside, stands inside
  // the area's rectangle and is drawn.
  const Area players[] = {{"KW_PLAYER_MAH_0", 70, 120, 44, 420},
                          {"KW_PLAYER_MAH_1", 130, 548, 700, 86},
                          {"KW_PLAYER_MAH_2", 800, 120, 44, 420},
                          {"KW_PLAYER_MAH_3", 380, 28, 440, 64}};
  for (const Area& a : players) {
    SCOPED_TRACE(a.key);
    const PlayerMahUI* area = Get<PlayerMahUI>(a.key);
    std::vector<MahUI*> tiles;
    for (const CombMahUI* meld : area->GetCombMahUIs()) tiles.insert(tiles.end(), meld->GetMahUIs().begin(), meld->GetMahUIs().end());
    const std::size_t meldTiles = tiles.size();
    for (const HandMahUI* row : {area->GetHandMahUI(), area->GetDanFangUI()}) {
      std::vector<MahUI*> part;
      row->GetMahUIs(part);
      tiles.insert(tiles.end(), part.begin(), part.end());
    }
    EXPECT_GT(meldTiles, 0u);
    EXPECT_EQ(tiles.size() - meldTiles + 3 * area->GetCombMahUIs().size(), a.key == std::string("KW_PLAYER_MAH_1") ? 14u : 13u);
    for (const MahUI* tile : tiles) {
      EXPECT_TRUE(Inside(tile, a)) << Middle(tile).x << ", " << Middle(tile).y;
      EXPECT_TRUE(OverCloth(tile)) << Middle(tile).x << ", " << Middle(tile).y;
    }
  }

  // Discards: lines of six, six and four inside the area, each tile drawn but
  // the last one, which the shown tile hides while it flies in.
  const Area discardAreas[] = {{"KW_OUT_MAH_0", 210, 178, 120, 268},
                           {"KW_OUT_MAH_1", 330, 376, 300, 96},
                           {"KW_OUT_MAH_2", 630, 178, 120, 268},
                           {"KW_OUT_MAH_3", 330, 170, 300, 96}};
  for (const Area& a : discardAreas) {
    SCOPED_TRACE(a.key);
    const OutMahUI* out = Get<OutMahUI>(a.key);
    std::vector<HandMahUI*> lines;
    out->GetMahUIs(lines);
    std::vector<std::size_t> counts;
    for (const HandMahUI* line : lines) {
      counts.push_back(line->GetMahCount());
      std::vector<MahUI*> tiles;
      line->GetMahUIs(tiles);
      for (const MahUI* tile : tiles) {
        EXPECT_TRUE(Inside(tile, a)) << Middle(tile).x << ", " << Middle(tile).y;
        // The own line under the open claim list is covered.
        if (tile->IsVisible() && !Inside(tile, kClaimList)) {
          EXPECT_TRUE(OverCloth(tile));
        }
      }
    }
    EXPECT_EQ(counts, (std::vector<std::size_t>{6, 6, 4}));
    EXPECT_EQ(out->GetLastMah()->IsVisible(), a.key != std::string("KW_OUT_MAH_1"));
  }

  // Walls: two runs a layer around the one-stack gap.
  for (int local = 0; local < MahCodes::kSeats; ++local) {
    SCOPED_TRACE(local);
    const WallMahUI* wall = Get<WallMahUI>(Seat("KW_WALL_MAH_", local));
    EXPECT_EQ(wall->GetLead(false), 2);
    EXPECT_EQ(wall->GetGap(false), 1);
    EXPECT_EQ(wall->GetRunCount(WallMahUI::kLower1), 6);
    EXPECT_EQ(wall->GetRunCount(WallMahUI::kLower2), 8);
    EXPECT_EQ(wall->GetRunCount(WallMahUI::kUpper2), 7);
    // The tiles either side of the gap are the closest pair of the two runs.
    std::vector<MahUI*> first, second;
    wall->GetRow(WallMahUI::kLower1)->GetMahUIs(first);
    wall->GetRow(WallMahUI::kLower2)->GetMahUIs(second);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    const MahUI* before = first.front();
    const MahUI* after = second.front();
    const auto distance = [](const GUI* a, const GUI* b) {
      return std::abs(Middle(a).x - Middle(b).x) + std::abs(Middle(a).y - Middle(b).y);
    };
    for (const MahUI* x : first) {
      for (const MahUI* y : second) {
        if (distance(x, y) < distance(before, after)) {
          before = x;
          after = y;
        }
      }
    }
    // One stack is missing between them: twice the step of a run.
    ASSERT_GE(first.size(), 2u);
    EXPECT_FLOAT_EQ(distance(before, after), 2 * distance(first[0], first[1]));
    EXPECT_TRUE(OverCloth(before));
    EXPECT_TRUE(OverCloth(after));
  }

  // The shown tile is on its way from its place to the own discards'
  // last place, between the two and drawn.
  const Point from = Middle(Get<GUI>("KW_SHOWING_MAH_1"));
  const Point to = Middle(Get<OutMahUI>("KW_OUT_MAH_1")->GetLastMah());
  const Point flying = Middle(shown->GetInnerMah());
  EXPECT_LT(flying.x, from.x);
  EXPECT_GT(flying.x, to.x);
  EXPECT_TRUE(OverCloth(shown->GetInnerMah()));

  // The claim list shows its two chows where it was opened.
  EXPECT_EQ(list->GetWorldPos(), (Point{kClaimList.x, kClaimList.y}));
  ASSERT_EQ(list->GetCombMahUIs().size(), 2u);
  for (const CombMahUI* item : list->GetCombMahUIs()) {
    for (const MahUI* tile : item->GetMahUIs()) {
      EXPECT_TRUE(Inside(tile, kClaimList)) << Middle(tile).x << ", " << Middle(tile).y;
    }
  }
}

}  // namespace
