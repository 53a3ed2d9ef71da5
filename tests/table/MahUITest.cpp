// The tile widget: layer frames per state, the joker rule, hint tints and
// the recorded moves, on the tile fixture (mah/tiles).

#include "tests/table/MahTest.h"

#include "table/tiles/MahCodes.h"

#include "GUI/Source/GuiCommand.h"

namespace {

// Serves both as the mask that drops the alpha byte and as plain white, the colour expected of a
// layer without a tint.
constexpr DWORD kRgb = 0x00FFFFFF;

class MahUITest : public MahTest {
 protected:
  void SetUp() override {
    MahTest::SetUp();
    // The face folder has to be on the search path before the load, and the load has to follow the
    // base SetUp, which empties the face tables.
    UseFaces("tiles");
    ASSERT_TRUE(MahUI::LoadMahjongConfig());
  }

  static TMAH_C Tile(int value, int disable = 0, int joker = 0) {
    TMAH_C tile;
    tile.mah = static_cast<signed char>(value);
    tile.disable = static_cast<signed char>(disable);
    tile.joker = static_cast<signed char>(joker);
    return tile;
  }

  // A tile of group 1 at (100, 200), shown and updated once.
  MahUI* MakeTile(BYTE gather, const TMAH_C& tile) {
    auto* mah = new MahUI();
    EXPECT_TRUE(mah->Create("tile", 0, 0, owner, nullptr));
    EXPECT_TRUE(top->AppendChild(mah, 100, 200));
    mah->SetGroupID(1);
    mah->SetGatherID(gather);
    mah->SetMah(tile);
    // One frame lets the widget take in the state set above, so a case starts with a tile that is
    // no longer dirty.
    frames(1);
    return mah;
  }

  static DWORD Rgb(DWORD color) { return color & kRgb; }
};

struct LayerCase {
  const char* what;
  BYTE gather;
  int value;
  int disable;
  int body;       // body frame
  int face;       // face frame, -1 hidden
  bool mark;      // not-selectable mark shown
  DWORD tint;     // colour of the body layer
};

TEST_F(MahUITest, LayersFollowTheState) {
  const tagMahGroupConfig* group = MahUI::GetmahGroupConfig(1);
  ASSERT_NE(group, nullptr);
  const DWORD grey = Rgb(group->ColorDisable);
  // In gathers 1 and 2 a disabled tile moves to a second set of frames: body 0 becomes 2 and 1
  // becomes 3, face 0 (value 17) becomes 4 and 1 (value 18) becomes 5. Gather 3 has one set, so
  // the frames stay. The grey tint is expected just where a disabled face has no mark to show its
  // state; a disabled back stays white.
  const LayerCase cases[] = {
      {"face", 1, 17, 0, 0, 0, false, kRgb},
      {"disabled face with the mark", 1, 17, 1, 2, 4, true, kRgb},
      {"a back in the own hand shows the fixed face", 1, 100, 0, 0, 3, false, kRgb},
      {"back", 2, 100, 0, 1, -1, false, kRgb},
      {"disabled back, darkened set", 2, 100, 1, 3, -1, false, kRgb},
      {"disabled face without mark is tinted", 2, 18, 1, 2, 5, false, grey},
      {"disabled back, one set", 3, 100, 1, 1, -1, false, kRgb},
      {"disabled face, one set", 3, 18, 1, 0, 1, false, grey},
  };
  for (const LayerCase& c : cases) {
    SCOPED_TRACE(c.what);
    MahUI* tile = MakeTile(c.gather, Tile(c.value, c.disable));
    EXPECT_TRUE(tile->GetBodyLayer()->IsVisible());
    EXPECT_EQ(tile->GetBodyLayer()->GetAniFrameFocus(), c.body);
    EXPECT_EQ(tile->GetFaceLayer()->IsVisible() != 0, c.face >= 0);
    if (c.face >= 0) {
      EXPECT_EQ(tile->GetFaceLayer()->GetAniFrameFocus(), c.face);
    }
    // A gather without a mark may have no such layer at all, so a null layer counts as hidden.
    const GUI* mark = tile->GetMarkLayer();
    EXPECT_EQ(mark != nullptr && mark->IsVisible(), c.mark);
    EXPECT_EQ(Rgb(tile->GetBodyLayer()->GetColor()), c.tint);
    EXPECT_EQ(tile->GetGuiW(), 30);
    EXPECT_EQ(tile->GetGuiH(), 40);
    // Only a selectable face takes touches.
    EXPECT_EQ(tile->IsCapture() != 0, c.face >= 0 && !c.disable);
    // The next case puts its tile at the same place, so this one leaves the tree first.
    tile->RemoveSelf(TRUE);
  }
}

TEST_F(MahUITest, LayoutOfTheLayersAndTheCaption) {
  MahUI* tile = MakeTile(1, Tile(18));
  EXPECT_STREQ(tile->GetCaption(), "二万");
  EXPECT_EQ(tile->GetFaceLayer()->GetStartPos(), Point(5, 6));
  EXPECT_EQ(tile->GetJokerLayer()->GetStartPos(), Point(1, 2));
  EXPECT_EQ(tile->GetMarkLayer()->GetStartPos(), Point(7, 8));
  // This size is apart from the widget's own, which the layer cases read as 30 x 40 for the same
  // gather.
  EXPECT_EQ(tile->GetDisWidth(), 28);
  EXPECT_EQ(tile->GetDisHeight(), 38);
  EXPECT_FALSE(tile->IsDirty());
  // The setter reports a change, not success: setting gather 1 again returns false, while gather 2
  // returns true and leaves the tile dirty until its next update.
  EXPECT_FALSE(tile->SetGatherID(1));
  EXPECT_TRUE(tile->SetGatherID(2));
  EXPECT_TRUE(tile->IsDirty());
}

TEST_F(MahUITest, UnknownGatherOrFaceChangesNothing) {
  MahUI* tile = MakeTile(1, Tile(17));
  // Setting an unknown gather is itself accepted; the calls that need its configuration are the
  // ones that refuse.
  tile->SetGatherID(9);
  EXPECT_FALSE(tile->SetMah(Tile(18)));
  EXPECT_FALSE(tile->SetJoker(3));
  EXPECT_FALSE(tile->UpdateMahUI());
  tile->SetGatherID(1);
  // Value 5 has no face here, yet the call succeeds and the face layer stays on frame 0, the frame
  // of value 17.
  EXPECT_TRUE(tile->SetMah(Tile(5)));
  EXPECT_EQ(tile->GetFaceLayer()->GetAniFrameFocus(), 0);
  // Both the hint and the disable call need the group's configuration, and group 7 has none.
  tile->SetGroupID(7);
  EXPECT_FALSE(tile->SetHintExist(true));
  EXPECT_FALSE(tile->SetDisable(true));
}

struct JokerCase {
  int value;
  bool shown;
  int frame;     // -1: not checked
  bool playing;
};

TEST_F(MahUITest, JokerMarkRule) {
  // A small value picks frame value - 1, so 3 gives frame 2, and 5 falls back to frame 0. The
  // value 100 plays the mark as an animation, while 50 shows it standing still.
  const JokerCase cases[] = {
      {0, false, -1, false},
      {3, true, 2, false},
      {5, true, 0, false},  // past the three frames of the mark
      {100, true, -1, true},
      {50, true, -1, false},
  };
  for (const JokerCase& c : cases) {
    SCOPED_TRACE(c.value);
    MahUI* tile = MakeTile(2, Tile(17, 0, c.value));
    GUI* joker = tile->GetJokerLayer();
    EXPECT_EQ(joker->IsVisible() != 0, c.shown);
    if (c.frame >= 0) {
      EXPECT_EQ(joker->GetAniFrameFocus(), c.frame);
    }
    EXPECT_EQ(joker->IsAniPlaying() != 0, c.playing);
    // Being a joker depends on a value other than zero, even when the mark has no frame for that
    // value.
    EXPECT_EQ(tile->IsJoker(), c.value != 0);
    tile->RemoveSelf(TRUE);
  }
}

TEST_F(MahUITest, HintTintsKeepTheDisableTint) {
  const tagMahGroupConfig* group = MahUI::GetmahGroupConfig(1);
  ASSERT_NE(group, nullptr);
  MahUI* plain = MakeTile(2, Tile(17));
  // Gather 2 tints a disabled face instead of marking it, so this tile carries ColorDisable before
  // any hint arrives.
  MahUI* disabled = MakeTile(2, Tile(17, 1));
  for (MahUI* tile : {plain, disabled}) EXPECT_TRUE(tile->SetHintExist(true));
  EXPECT_EQ(Rgb(plain->GetFaceLayer()->GetColor()), Rgb(group->ColorExist));
  EXPECT_EQ(Rgb(disabled->GetFaceLayer()->GetColor()), Rgb(group->ColorDisable));
  // Taking the hint away must bring back the colour of the tile's state, which is white for one
  // and the disable tint for the other.
  for (MahUI* tile : {plain, disabled}) EXPECT_TRUE(tile->SetHintExist(false));
  EXPECT_EQ(Rgb(plain->GetFaceLayer()->GetColor()), kRgb);
  EXPECT_EQ(Rgb(disabled->GetFaceLayer()->GetColor()), Rgb(group->ColorDisable));

  EXPECT_TRUE(plain->SetHintAlready4(true));
  for (GUI* layer : {plain->GetBodyLayer(), plain->GetFaceLayer(), plain->GetJokerLayer()})
    EXPECT_EQ(Rgb(layer->GetColor()), Rgb(group->ColorAlready4));
  EXPECT_TRUE(plain->SetHintAlready4(false));
  EXPECT_EQ(Rgb(plain->GetBodyLayer()->GetColor()), kRgb);
}

TEST_F(MahUITest, StopMovingWithoutAMoveKeepsThePlace) {
  MahUI* tile = MakeTile(2, Tile(17));
  EXPECT_FALSE(tile->StopMoving());
  EXPECT_EQ(tile->GetStartPos(), Point(100, 200));
}

TEST_F(MahUITest, DropInFadesAndLands) {
  MahUI* tile = MakeTile(2, Tile(17));
  // Drops whatever the setup reported, so the counts below belong to this move alone.
  owner->log.clear();
  // The tile jumps at once to its start, 200 - 100 = 100, and takes 12 frames to come down; the 13
  // frames below run one past the end.
  tile->FlyMah(12, 100, MahCodes::kFadeIn, 0);
  EXPECT_EQ(tile->GetStartPos(), Point(100, 100));
  EXPECT_EQ(tile->GetBodyLayer()->GetAlpha(), MahCodes::kTransparent);
  frames(13);
  EXPECT_EQ(tile->GetStartPos(), Point(100, 200));
  EXPECT_EQ(tile->GetBodyLayer()->GetAlpha(), MahCodes::kOpaque);
  EXPECT_EQ(owner->Of(GUICMD_MOVE_END).size(), 1u);
  EXPECT_EQ(owner->Of(GUICMD_FADE_END).size(), 1u);  // the body's only
  EXPECT_FALSE(tile->StopMoving());
}

TEST_F(MahUITest, StoppedMoveJumpsToItsTargetAndStillEnds) {
  MahUI* tile = MakeTile(2, Tile(17));
  owner->log.clear();
  tile->AutoMoveTo(300, 250, 30, 0);
  frames(2);
  EXPECT_TRUE(tile->StopMoving());
  EXPECT_EQ(tile->GetStartPos(), Point(300, 250));
  // These frames pass the end of the original 30-frame move, so a move still running would show as
  // a shifted tile or a second end command.
  frames(30);
  EXPECT_EQ(tile->GetStartPos(), Point(300, 250));
  EXPECT_EQ(owner->Of(GUICMD_MOVE_END).size(), 1u);
}

TEST_F(MahUITest, FlightToAWorldPoint) {
  MahUI* tile = MakeTile(2, Tile(17));
  // The distances add to the starting place: 100 + 400 = 500 and 200 + 300 = 500.
  tile->FlyMah(10, Point(400, 300), 0);
  frames(11);
  // top's origin is the window's: the tile moves by the point's offset.
  EXPECT_EQ(tile->GetStartPos(), Point(500, 500));
}

TEST_F(MahUITest, FadeOutHidesTheLayers) {
  // Joker 3 makes the joker layer visible first; with no joker it would be hidden already and its
  // check would prove nothing.
  MahUI* tile = MakeTile(2, Tile(17, 0, 3));
  tile->FadeMah(6, MahCodes::kFadeOut, 0);
  frames(8);
  for (GUI* layer : {tile->GetBodyLayer(), tile->GetFaceLayer(), tile->GetJokerLayer()})
    EXPECT_FALSE(layer->IsVisible());
  EXPECT_TRUE(tile->IsVisible());
}

}  // namespace
