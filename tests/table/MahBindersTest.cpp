// The tile binders on the tile screen (mah_screen.xml) built through the
// pools: the seat presets and the element's overrides, the live updates of
// the overlay, and the remote control's focus over the own hand.

#include "tests/table/MahScreenTest.h"

#include "table/tiles/CCfgCombMahUI.h"
#include "table/tiles/CCfgHandMahUI.h"
#include "table/tiles/CCfgMahUI.h"
#include "table/tiles/CCfgPlayerMahUI.h"
#include "table/tiles/CCfgWallMahUI.h"
#include "table/tiles/CPlayerMahUICfg.h"
#include "table/tiles/MahCodes.h"

#include "config/TVKeys.h"
#include "config/uiTVTool.h"

#include <string>
#include <vector>

namespace {

class MahBindersTest : public MahScreenTest {};

struct AreaParams {
  const char* key;
  tagMahParam comb, stand;
};

TEST_F(MahBindersTest, PlayerAreasTakeTheirSeatPresetsAndTheirOwnValues) {
  const AreaParams rows[] = {
      {"KW_PLAYER_RIGHT", {3, 9, 1, 1}, {3, 8, 1, 1}},
      {"KW_PLAYER_RIGHT_G4", {1, 4, 1, 1}, {1, 8, 1, 1}},
      // No preset: what the element gives over the new record's own seat.
      {"KW_PLAYER_NONE", {1, 2, 0, 0}, {1, 7, 0, 0}},
      {"KW_PLAYER_OWN", {3, 9, 1, 1}, {1, 1, 0, 0}},
  };
  for (const AreaParams& row : rows) {
    SCOPED_TRACE(row.key);
    auto* area = Get<CCfgPlayerMahUI>(row.key);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->GetCombMahParam(), row.comb);
    EXPECT_EQ(area->GetStandMahParam(), row.stand);
  }
  auto* own = Get<CCfgPlayerMahUI>("KW_PLAYER_OWN");
  EXPECT_EQ(own->GetLocal(), MahCodes::kLocalBottom);
  EXPECT_EQ(own->GetGroupSpace(), 10);
  EXPECT_EQ(own->GetCombOffset(), Point(1, 2));
  EXPECT_EQ(own->GetStandOffset(), Point(3, 4));
  EXPECT_EQ(own->GetSelectEffect(), "Game.Sel");
  EXPECT_EQ(own->GetPutDownEffect(), "Game.Put");
  EXPECT_EQ(own->GetFromStyle(), 0);
  EXPECT_EQ(own->GetFromOffset(), Point(5, 6));
  EXPECT_EQ(own->GetLyingID(), 3);
  EXPECT_EQ(own->GetCaption(), std::string("own"));
  // Placed by its layout.
  EXPECT_EQ(own->GetStartPos(), Point(100, 400));

  auto* right = Get<CCfgPlayerMahUI>("KW_PLAYER_RIGHT");
  EXPECT_EQ(right->GetGroupSpace(), 6);
  EXPECT_EQ(right->GetLyingID(), MahCodes::kGatherOwnLying);
  EXPECT_EQ(right->GetFromStyle(), 1);
  EXPECT_TRUE(right->GetSelectEffect().empty());
}

TEST_F(MahBindersTest, ARecordResetKeepsThePresetFields) {
  CPlayerMahUICfg cfg;
  cfg.InitParam(3, MahCodes::kLocalTop);
  cfg.m_nGroupSpace = 1;
  cfg.Reset();
  EXPECT_EQ(cfg.m_nGroupSpace, 6);
  EXPECT_EQ(cfg.m_nCGroupID, 3);
  EXPECT_EQ(cfg.m_nCGatherID, 12);
  EXPECT_EQ(cfg.m_nSGatherID, 11);
  EXPECT_TRUE(cfg.m_bSBackOrder);
  cfg.InitParam(1, 7);  // no such seat
  EXPECT_EQ(cfg.m_nCGatherID, 12);
}

TEST_F(MahBindersTest, TilesWallsRowsAndMeldsTakeTheirAttributes) {
  auto* tile = Get<CCfgMahUI>("KW_MAH");
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->GetGroupID(), 1);
  EXPECT_EQ(tile->GetGatherID(), 2);
  EXPECT_EQ(tile->GetResName(), std::string());  // made with Create
  auto* wall = Get<CCfgWallMahUI>("KW_WALL");
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(wall->GetMahParam().GroupID, 1);
  EXPECT_EQ(wall->GetLocal(), MahCodes::kLocalTop);

  struct Row {
    const char* key;
    tagMahParam param;
  };
  // Any non-zero "VerArr" is a column.
  for (const Row& row : {Row{"KW_HAND", {1, 1, 0, 0}}, Row{"KW_HAND_COLUMN", {1, 5, 1, 1}}}) {
    SCOPED_TRACE(row.key);
    auto* hand = Get<CCfgHandMahUI>(row.key);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->GetMahParam(), row.param);
  }
  auto* meld = Get<CCfgCombMahUI>("KW_COMB");
  ASSERT_NE(meld, nullptr);
  EXPECT_EQ(meld->GetMahParam(), (tagMahParam{1, 2, 0, 0}));
  EXPECT_EQ(meld->GetFromOffset(), Point(2, 3));

  // A bare row lays its tiles out in a row, in order.
  auto* hand = Get<CCfgHandMahUI>("KW_HAND");
  TMAHS_C tiles(3);
  tiles[0].mah = 17;
  tiles[1].mah = 18;
  tiles[2].mah = 17;
  hand->SetMahs(tiles);
  frames(1);
  EXPECT_EQ(hand->GetMahUI(1)->GetStartPos(), Point(28, 18));
  EXPECT_EQ(hand->GetMahUI(1)->GetMah().mah, 18);
}

TEST_F(MahBindersTest, OverlaysChangeEveryBinderLive) {
  ASSERT_TRUE(Update("live"));
  auto* tile = Get<CCfgMahUI>("KW_MAH");
  EXPECT_EQ(tile->GetGroupID(), 3);
  EXPECT_EQ(tile->GetGatherID(), 8);
  auto* wall = Get<CCfgWallMahUI>("KW_WALL");
  EXPECT_EQ(wall->GetMahParam().GroupID, 3);
  EXPECT_EQ(wall->GetLocal(), MahCodes::kLocalLeft);

  // A new seat replaces the element's own meld gather in the area.
  EXPECT_EQ(Get<CCfgPlayerMahUI>("KW_PLAYER_RIGHT_G4")->GetCombMahParam(), (tagMahParam{1, 12, 0, 1}));

  auto* own = Get<CCfgPlayerMahUI>("KW_PLAYER_OWN");
  EXPECT_EQ(own->GetCombMahParam(), (tagMahParam{3, 12, 1, 1}));
  EXPECT_EQ(own->GetStandMahParam(), (tagMahParam{1, 5, 1, 0}));
  EXPECT_EQ(own->GetGroupSpace(), 8);
  EXPECT_EQ(own->GetCombOffset(), Point(7, 8));
  EXPECT_EQ(own->GetStandOffset(), Point(9, 10));
  EXPECT_EQ(own->GetFromStyle(), 1);
  EXPECT_EQ(own->GetFromOffset(), Point(11, 12));
  EXPECT_EQ(own->GetLyingID(), MahCodes::kGatherOwnLying);
  EXPECT_EQ(own->GetSelectEffect(), "Game.Other");
  EXPECT_EQ(own->GetPutDownEffect(), "Game.Down");

  EXPECT_EQ(Get<CCfgHandMahUI>("KW_HAND")->GetMahParam(), (tagMahParam{1, 2, 1, 0}));
  auto* meld = Get<CCfgCombMahUI>("KW_COMB");
  EXPECT_EQ(meld->GetMahParam(), (tagMahParam{3, 2, 0, 1}));
  EXPECT_EQ(meld->GetFromOffset(), Point(7, 8));
}

TEST_F(MahBindersTest, AreaCommandsReachTheScreenUnderTheAreasKey) {
  auto* own = Get<CCfgPlayerMahUI>("KW_PLAYER_OWN");
  TMAHS_C hand(2);
  hand[0].mah = 17;
  hand[1].mah = 18;
  TMAHS_C apart;
  own->SetMahs({}, hand, apart, PlayerMahUI::kShowNow);
  own->GetHandMahUI()->SetEnableOut(1);
  // The area's own owner sees the command; the screen gets it as the
  // area's child-command record on the way.
  own->SetOwner(owner);
  own->GetHandMahUI()->OutMah(own->GetHandMahUI()->GetMahUI(1), MahCodes::kOutBySecondPress);
  EXPECT_EQ(owner->Of(MahCodes::kDiscard),
            (std::vector<Command>{{"own", MahCodes::kDiscard, MahCodes::kOutBySecondPress, 18}}));
}

// A TV tool that keeps its focus over the frames: its own refocusing each
// frame is the tool's suite's concern, and the area here hangs under no
// screen root the tool would find.
class StillTool : public uiTVTool {
 public:
  BOOL OnUpdate(FLOAT dt) override { return GUI::OnUpdate(dt); }
};

// The remote control on the own area, given the keys by the TV tool.
class AreaKeysTest : public MahBindersTest {
 protected:
  void SetUp() override {
    MahBindersTest::SetUp();
    area = Get<CCfgPlayerMahUI>("KW_PLAYER_OWN");
    ASSERT_NE(area, nullptr);
    tool = MakeWidget<StillTool>("tv", 1, 1);
    top->AppendChild(tool, 0, 0);
    area->SetTVTool(tool);
    area->SetOwner(owner);
  }

  void Deal(std::size_t hand, std::size_t apart, const std::vector<UINT>& disabled = {}, int mode = PlayerMahUI::kShowNow) {
    TMAHS_C h(hand);
    for (TMAH_C& t : h) t.mah = 17;
    TMAHS_C a(apart);
    for (TMAH_C& t : a) t.mah = 18;
    for (UINT i : disabled) (i < hand ? h[i] : a[i - hand]).disable = 1;
    area->SetMahs({}, h, a, mode);
  }
  void Give() { area->OnCommand(nullptr, TVKeys::kFocusCommand, 0, TVKeys::kFocusGiven); }
  void Keys(const std::vector<UINT>& keys) {
    for (UINT key : keys) area->OnKeyDown(key, 0);
  }
  // The focus positions whose tiles stand chosen.
  std::vector<UINT> Chosen() const {
    std::vector<UINT> up;
    const UINT h = area->GetHandMahCount();
    for (UINT i = 0; i < h; ++i) {
      if (area->GetHandMahUI()->GetMahUI(i)->IsChoose()) up.push_back(i);
    }
    for (UINT i = 0; i < area->GetDanFangCount(); ++i) {
      if (area->GetDanFangUI()->GetMahUI(i)->IsChoose()) up.push_back(h + i);
    }
    return up;
  }

  CCfgPlayerMahUI* area = nullptr;
  uiTVTool* tool = nullptr;
};

TEST_F(AreaKeysTest, GivenTheFocusTheTileAtTheIndexPopsUnderTheFrame) {
  Deal(13, 1);
  Give();
  // No frame before the first tiles arrive while the area has the keys.
  EXPECT_TRUE(area->IsTVFocusHidden());
  EXPECT_EQ(tool->GetCircleFocusGui(), nullptr);
  EXPECT_TRUE(Chosen().empty());
  Deal(13, 1);
  area->OnCommand(nullptr, TVKeys::kFocusCommand, 0, TVKeys::kFocusTaken);
  ASSERT_TRUE(Chosen().empty());
  Give();
  EXPECT_TRUE(area->IsKeyEnable());
  EXPECT_FALSE(tool->IsKeyEnable());
  EXPECT_EQ(area->GetTVFocusIndex(), 0);
  EXPECT_EQ(Chosen(), (std::vector<UINT>{0}));
  EXPECT_EQ(tool->GetCircleFocusGui(), area->GetHandMahUI()->GetMahUI(0));
  EXPECT_EQ(owner->Of(MahCodes::kChosen).back(), (Command{"own", MahCodes::kChosen, 1, 17}));

  // Taken away: the keys go first, so every tile goes down, the focused one too.
  area->OnCommand(nullptr, TVKeys::kFocusCommand, 0, TVKeys::kFocusTaken);
  EXPECT_FALSE(area->IsKeyEnable());
  EXPECT_TRUE(tool->IsKeyEnable());
  EXPECT_TRUE(Chosen().empty());
}

struct Walk {
  std::size_t hand, apart;
  std::vector<UINT> disabled;
  std::vector<UINT> keys;
  BYTE focus;
};

TEST_F(AreaKeysTest, LeftAndRightWalkTheHandAndTheSetAsideTile) {
  constexpr UINT L = TVKeys::kLeft, R = TVKeys::kRight;
  const Walk rows[] = {
      {13, 1, {}, {L}, 13},  // left from 0 to the set-aside tile
      {13, 1, {}, {L, L}, 12},
      {13, 1, {}, {L, L, R}, 13},  // right from 12 to the set-aside tile
      {13, 1, {}, {L, L, R, R}, 0},  // and on round to the first tile
      {13, 0, {}, {L}, 12},
      {13, 0, {}, {R, R}, 2},
      {4, 0, {1, 2}, {R}, 3},  // disabled tiles are skipped
      {4, 0, {1, 2}, {R, R}, 0},
      {4, 1, {4}, {L}, 3},
      {4, 1, {1, 2, 3, 4}, {R}, 0},  // nothing else to take: back where it was
  };
  for (const Walk& row : rows) {
    SCOPED_TRACE(testing::Message() << row.hand << "+" << row.apart << " keys " << testing::PrintToString(row.keys));
    Give();
    Deal(row.hand, row.apart, row.disabled);
    // From the first tile.
    while (area->GetTVFocusIndex() != 0) Keys({R});
    Keys(row.keys);
    EXPECT_EQ(area->GetTVFocusIndex(), row.focus);
    EXPECT_EQ(Chosen(), (std::vector<UINT>{row.focus}));
    EXPECT_EQ(tool->GetCircleFocusGui(), area->GetTVFocusMahUI());
    EXPECT_NE(area->GetTVFocusMahUI(), nullptr);
  }
}

TEST_F(AreaKeysTest, OkPopsTheFocusedTileAndOkAgainDiscardsIt) {
  for (UINT ok : {TVKeys::kCenter, TVKeys::kEnter}) {
    SCOPED_TRACE(ok);
    Give();
    Deal(3, 1);
    area->GetHandMahUI()->SetEnableOut(1);
    area->GetDanFangUI()->SetEnableOut(1);
    while (area->GetTVFocusIndex() != 3) Keys({TVKeys::kRight});  // the set-aside tile
    area->GetDanFangUI()->ClearChosenMah();
    owner->log.clear();
    Keys({ok});
    EXPECT_EQ(Chosen(), (std::vector<UINT>{3}));
    Keys({ok});
    EXPECT_EQ(owner->log, (std::vector<Command>{{"own", MahCodes::kChosen, 1, 18},
                                                {"own", MahCodes::kDiscard, MahCodes::kOutByKey, 18}}));
  }
}

TEST_F(AreaKeysTest, UpAndDownHandTheKeysBackWithEveryTileDown) {
  const std::pair<UINT, long> rows[] = {{TVKeys::kUp, TVKeys::kGoUp}, {TVKeys::kDown, TVKeys::kGoDown}};
  for (const auto& [key, mode] : rows) {
    SCOPED_TRACE(key);
    Give();
    Deal(3, 0);
    ASSERT_FALSE(Chosen().empty());
    Keys({key});
    EXPECT_FALSE(area->IsKeyEnable());
    EXPECT_TRUE(tool->IsKeyEnable());
    EXPECT_TRUE(Chosen().empty());
    Keys({TVKeys::kRight});  // no longer the area's
    EXPECT_EQ(area->GetTVFocusIndex(), 0);
  }
}

TEST_F(AreaKeysTest, NewTilesArriveWithTheFocusedOneChosenAndAShrunkHandPullsTheFocusBack) {
  Give();
  Deal(5, 0);
  Keys({TVKeys::kLeft});
  ASSERT_EQ(area->GetTVFocusIndex(), 4);
  Deal(3, 1);  // the index 4 is past the 3 + 1 tiles: the hand's last
  EXPECT_EQ(area->GetTVFocusIndex(), 2);
  EXPECT_EQ(Chosen(), (std::vector<UINT>{2}));
  // The chosen mark came with the tile record.
  EXPECT_TRUE(area->GetHandMahUI()->GetMahUI(2)->GetMah().choose);
  Keys({TVKeys::kRight});
  Deal(3, 1);
  EXPECT_EQ(Chosen(), (std::vector<UINT>{3}));
}

TEST_F(AreaKeysTest, ABackShowsNoFrame) {
  area->SetStandMahGatherID(MahCodes::kGatherOwnLying);
  TMAHS_C hand(3);
  for (TMAH_C& t : hand) t.mah = 100;
  TMAHS_C apart;
  Give();
  area->SetMahs({}, hand, apart, PlayerMahUI::kShowNow);
  EXPECT_EQ(tool->GetCircleFocusGui(), nullptr);
  EXPECT_TRUE(Chosen().empty());
}

TEST_F(AreaKeysTest, DealingHidesTheFrameAndTheSortsRealTilesShowItAgain) {
  Give();
  Deal(5, 0, {}, PlayerMahUI::kShowDeal);
  EXPECT_TRUE(area->IsTVFocusHidden());
  EXPECT_EQ(tool->GetCircleFocusGui(), nullptr);
  seconds(2);
  ASSERT_FALSE(owner->Of(MahCodes::kDealDone).empty());
  // The deal's end came with the kind already back to 0: still hidden.
  EXPECT_TRUE(area->IsTVFocusHidden());
  EXPECT_EQ(tool->GetCircleFocusGui(), nullptr);

  Deal(5, 0, {}, PlayerMahUI::kShowSort);
  EXPECT_TRUE(area->IsTVFocusHidden());
  frames(35);  // the backs turn to the real tiles
  EXPECT_FALSE(area->IsTVFocusHidden());
  EXPECT_EQ(area->GetTVFocusIndex(), 4);
  EXPECT_EQ(tool->GetCircleFocusGui(), area->GetHandMahUI()->GetMahUI(4));
  seconds(1);
  EXPECT_EQ(owner->Of(MahCodes::kSortDone).size(), 1u);

  // Another set of tiles while keyed shows the frame as well.
  Deal(5, 0, {}, PlayerMahUI::kShowDeal);
  seconds(2);
  Deal(5, 0);
  EXPECT_FALSE(area->IsTVFocusHidden());
  EXPECT_EQ(tool->GetCircleFocusGui(), area->GetTVFocusMahUI());
}

TEST_F(AreaKeysTest, NoTilesNoFrameAndKeysAreOnlyTakenWhileKeyed) {
  Give();
  EXPECT_EQ(tool->GetCircleFocusGui(), nullptr);
  EXPECT_EQ(area->GetTVFocusMahUI(), nullptr);
  EXPECT_EQ(area->GetTVFoucusHandMahUI(), nullptr);
  Keys({TVKeys::kRight, TVKeys::kLeft, TVKeys::kCenter});
  EXPECT_EQ(area->GetTVFocusIndex(), 0);
  area->SetKeyEnable(FALSE);
  Deal(3, 0);
  Keys({TVKeys::kRight});
  EXPECT_EQ(area->GetTVFocusIndex(), 0);
  EXPECT_TRUE(Chosen().empty());
}

}  // namespace
