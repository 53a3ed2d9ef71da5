// The shown tile on the shown fixture (mah/shown): its update, the blink
// cycle, the flights into each seat's discards, into melds and into a
// player area, and flights whose target goes away.

#include "tests/table/ShownMahTest.h"

#include "table/tiles/PlayerMahUI.h"
#include "table/tiles/ShowingMahjong.h"

#include "client/TableCodes.h"

#include "GUI/Source/GuiCommand.h"

#include <cmath>

namespace {

// An angle as drawn, in [0, 360).
float Drawn(float degrees) { return std::fmod(std::fmod(degrees, 360.f) + 360.f, 360.f); }

using Shown = WithSounds<ShowingMahjong>;

// Suite of the shown tile flying off to its target. Widgets made here hang under the fixture's
// `top` and are returned as plain pointers. A test that builds several in a loop takes each out
// with `RemoveSelf(TRUE)` before the next round. The tile is wrapped in `WithSounds`, so the
// sounds it plays can be read from `shown->sounds`.
class ShowingMahjongTest : public ShownMahTest {
 protected:
  // A shown tile of group 1 at (450, 100) showing the value, laid out.
  Shown* MakeShown(int value = 17, BYTE gather = MahCodes::kGatherOwnLying) {
    auto* shown = new Shown();
    EXPECT_TRUE(shown->Create("showing", 0, 0, owner, nullptr));
    EXPECT_TRUE(top->AppendChild(shown, 450, 100));
    shown->SetGroupID(1);
    shown->SetGatherID(gather);
    shown->SetMahjong(Tile(value));
    // Called by hand so that size, inner tile and shadow are laid out before the caller's first
    // frame. Group, gather and tile value have to be set before this, as the layout is worked out
    // from them.
    shown->UpdateMahUI();
    return shown;
  }
  // A player area of group 1 for the direction at (100, 500) holding the
  // melds, laid out.
  PlayerMahUI* MakeArea(short local, const TCOMBS_C& melds) {
    auto* area = new PlayerMahUI();
    EXPECT_TRUE(area->Create("玩家", 0, 0, owner, nullptr));
    EXPECT_TRUE(top->AppendChild(area, 100, 500));
    area->SetParam(1, static_cast<BYTE>(local));
    TMAHS_C hand;
    TMAHS_C apart;
    // Hand and apart tiles stay empty, so the melds are the whole content of the area. With no
    // melds either, the area has nothing for a claim flight to aim at.
    area->SetMahs(melds, hand, apart, PlayerMahUI::kShowNow);
    return area;
  }
  // A blink back under the shown tile, as the binder finds it.
  GUI* AddBlink(Shown* shown) {
    // The back has the tile's own 60 x 80. `MakeShown` set its tile before any back existed, so
    // tests call `SetMahjong` again after this to get the blink going.
    GUI* blink = MakeWidget("blink", 60, 80);
    EXPECT_TRUE(shown->AppendChild(blink, 0, 0));
    shown->SetBlinkBack(blink);
    return blink;
  }
};

TEST_F(ShowingMahjongTest, UpdateSizesTheTileAndPlacesTheShadow) {
  Shown* shown = MakeShown();
  EXPECT_EQ(shown->GetSize(), (Size{60, 80}));
  EXPECT_EQ(shown->GetInnerMah()->GetStartPos(), (Point{0, 0}));
  EXPECT_EQ(shown->GetInnerMah()->GetMah().mah, 17);
  EXPECT_EQ(shown->GetShadow()->GetStartPos(), (Point{4, 6}));
  EXPECT_TRUE(shown->GetShadow()->IsVisible());
  EXPECT_EQ(shown->GetShadow()->GetSize(), (Size{64, 20}));

  // No tile: false, and the flag is cleared all the same.
  shown->SetMahjong(Tile(0));
  // Setting a tile marks the widget dirty even when the value is 0.
  EXPECT_TRUE(shown->IsDirty());
  EXPECT_FALSE(shown->UpdateMahUI());
  EXPECT_FALSE(shown->IsDirty());
  // An unknown group has no shadow.
  shown->SetMahjong(Tile(18));
  shown->SetGroupID(9);
  EXPECT_FALSE(shown->UpdateShadow());
}

TEST_F(ShowingMahjongTest, WithoutBlinkBackTheTileShowsWithoutBlinking) {
  Shown* shown = MakeShown();
  // Long enough for two whole blink cycles, had one been started; -2 is what `GetBlinkAction`
  // gives while no blink runs.
  frames(100);
  EXPECT_EQ(shown->GetBlinkAction(), -2);
  EXPECT_TRUE(shown->IsVisible());
}

TEST_F(ShowingMahjongTest, TheBackFlashesAndFadesEvery45Frames) {
  Shown* shown = MakeShown();
  GUI* blink = AddBlink(shown);
  shown->SetMahjong(Tile(18));
  EXPECT_TRUE(blink->IsVisible());
  EXPECT_EQ(shown->GetBlinkAction(), GUICMD_FADE_END);
  // Each cycle fades the back out over 45 frames; the next starts opaque.
  std::vector<int> flashes;
  // Starting at opaque keeps the first frame from counting as a flash, since a flash is a frame
  // whose alpha rises above the one before.
  BYTE previous = MahCodes::kOpaque;
  for (int i = 1; i <= 100; ++i) {
    frames(1);
    const BYTE alpha = blink->GetAlpha();
    if (alpha > previous) flashes.push_back(i);
    previous = alpha;
    EXPECT_EQ(shown->GetBlinkAction(), GUICMD_FADE_END);
  }
  ASSERT_EQ(flashes.size(), 2u);
  // Between two flashes lie 45 frames in which alpha does not rise, so the flashes themselves are
  // 46 apart.
  EXPECT_EQ(flashes[1] - flashes[0], 46);
}

// One seat's expected flight. The shift makes the centres meet although the tile keeps its full
// size in the sum: for the bottom seat it is (-10, -25), so the 60 x 80 tile's centre falls at
// (-10 + 30, -25 + 40) = (20, 15) from the discard's corner, the middle of a 40 x 30 tile.
struct DiscardFlight {
  short local;
  float angle;
  float scale;     // the discard's side that meets the shown tile's width, over 60
  Point shift;     // target minus the discard tile's world position
};

TEST_F(ShowingMahjongTest, FlightsIntoEachSeatsDiscardsTurnScaleAndLand) {
  // The shown tile is 60 x 80; own discards lie 40 x 30, the others stand 30 x 40.
  const DiscardFlight rows[] = {
      {MahCodes::kLocalBottom, 0, 40.f / 60, {-(60 - 40) / 2.f, -(80 - 30) / 2.f}},
      {MahCodes::kLocalLeft, 90, 40.f / 60, {-(60 - 40) / 2.f, -(80 - 30) / 2.f}},
      {MahCodes::kLocalRight, 270, 40.f / 60, {-(60 - 40) / 2.f, -(80 - 30) / 2.f}},
      {MahCodes::kLocalTop, 0, 30.f / 60, {-(60 - 30) / 2.f, -(80 - 40) / 2.f}},
  };
  for (const DiscardFlight& row : rows) {
    SCOPED_TRACE(row.local);
    Shown* shown = MakeShown();
    OutMahUI* out = MakeDiscards(row.local, Tiles({17, 18, 17}));
    out->SetPutEffect("T.Beep");
    MahUI* last = out->GetLastMah();
    ASSERT_NE(last, nullptr);
    // Read before the flight starts, as the landing is measured against where the discard lay at
    // that moment.
    const Point at = last->GetWorldPos();
    // The real discard is hidden for the length of the flight, so the tile is not seen twice;
    // landing shows it again and plays the put effect.
    shown->FlyMahjong(out, tablecode::SHOWING_TO_DISCARDS);
    EXPECT_FALSE(last->IsVisible());
    MahUI* inner = shown->GetInnerMah();
    frames(57);  // turned and scaled after 40 + 15 frames; still flying
    EXPECT_FLOAT_EQ(Drawn(inner->GetRotation()), row.angle);
    EXPECT_NEAR(inner->GetScaleX(), row.scale, 1e-4);
    EXPECT_FALSE(last->IsVisible());
    EXPECT_TRUE(shown->sounds.empty());
    frames(6);  // the move ends after 60 frames
    EXPECT_TRUE(last->IsVisible());
    EXPECT_EQ(shown->sounds, (std::vector<std::string>{"T.Beep"}));
    EXPECT_FALSE(shown->IsVisible());
    // Landing puts turn and scale back on the inner tile while the widget is hidden, so the
    // position read below is that of an upright, full-size tile.
    EXPECT_FLOAT_EQ(inner->GetRotation(), 0);
    EXPECT_FLOAT_EQ(inner->GetScaleX(), 1);
    EXPECT_TRUE(shown->GetShadow()->IsVisible());
    const Point landed = inner->GetWorldPos();
    EXPECT_NEAR(landed.x, at.x + row.shift.x, 0.5);
    EXPECT_NEAR(landed.y, at.y + row.shift.y, 0.5);
    // Both widgets leave the tree before the next row places its own pair at the same coordinates.
    out->RemoveSelf(TRUE);
    shown->RemoveSelf(TRUE);
    frames(1);
  }
}

TEST_F(ShowingMahjongTest, AShownTileOfUnknownSizeFliesWithoutScaling) {
  // Gather 99 has no known tile size, so no ratio to the discard can be formed. The turn to 270
  // degrees and the landing go on as usual; the scale alone stays at 1.
  Shown* shown = MakeShown(17, 99);
  OutMahUI* out = MakeDiscards(MahCodes::kLocalRight, Tiles({17}));
  shown->FlyMahjong(out, tablecode::SHOWING_TO_DISCARDS);
  frames(57);
  EXPECT_FLOAT_EQ(shown->GetInnerMah()->GetScaleX(), 1);
  EXPECT_FLOAT_EQ(Drawn(shown->GetInnerMah()->GetRotation()), 270);
  frames(6);
  EXPECT_TRUE(out->GetLastMah()->IsVisible());
}

TEST_F(ShowingMahjongTest, TheBlinkStopsOnceTheDiscardFlightHasRun667Ms) {
  Shown* shown = MakeShown();
  GUI* blink = AddBlink(shown);
  shown->SetMahjong(Tile(17));
  OutMahUI* out = MakeDiscards(MahCodes::kLocalBottom, Tiles({17, 18}));
  shown->FlyMahjong(out, tablecode::SHOWING_TO_DISCARDS);
  // At 60 frames a second 667 ms are 40 frames, so the checks bracket that moment: after 38 frames
  // the blink still runs, after 42 it has stopped.
  frames(38);
  EXPECT_NE(shown->GetBlinkAction(), -2);
  frames(4);
  EXPECT_EQ(shown->GetBlinkAction(), -2);
  EXPECT_FALSE(blink->IsVisible());
  EXPECT_FALSE(shown->GetShadow()->IsVisible());
  // More than two blink cycles pass without the back returning, so the stop holds after the
  // landing as well.
  frames(100);
  EXPECT_EQ(shown->GetBlinkAction(), -2);
  EXPECT_FALSE(blink->IsVisible());
}

TEST_F(ShowingMahjongTest, ModesOtherThanTheFlightsOnlyHideOrDoNothing) {
  Shown* shown = MakeShown();
  OutMahUI* out = MakeDiscards(MahCodes::kLocalBottom, Tiles({17}));
  for (const int mode : {int{tablecode::SHOWING_TO_CLAIMER}, int{tablecode::SHOWING_TO_WINNER}, 7}) {
    shown->FlyMahjong(out, mode);
    // Outlasts the 60 frames of a discard flight, so one started by mistake would have hidden the
    // tile by now.
    frames(70);
    EXPECT_TRUE(shown->IsVisible());
    EXPECT_TRUE(out->GetLastMah()->IsVisible());
  }
  // The cast picks the overload for discards; a bare `nullptr` would fit the one for player areas
  // equally well.
  shown->FlyMahjong(static_cast<OutMahUI*>(nullptr), tablecode::SHOWING_TO_DISCARDS);
  frames(70);
  EXPECT_TRUE(shown->IsVisible());
  // Kept for last because this mode hides the tile at once, which would spoil the visibility
  // checks above.
  shown->FlyMahjong(out, tablecode::SHOWING_STAYS);
  EXPECT_FALSE(shown->IsVisible());
}

// One seat's expected scale for a claimed tile: the side of the meld's tile that meets the shown
// width, over 60. The left seat gives 40 / 60, about 0.667.
struct MeldFlight {
  short local;
  float scale;
};

TEST_F(ShowingMahjongTest, FlightsIntoTheNewestMeldScaleAndHandOverToItsFlyIn) {
  // Own melds (60 wide) meet the shown width with their width, side melds
  // (30 x 40) with their height.
  const MeldFlight rows[] = {{MahCodes::kLocalBottom, 60.f / 60}, {MahCodes::kLocalLeft, 40.f / 60}};
  for (const MeldFlight& row : rows) {
    SCOPED_TRACE(row.local);
    Shown* shown = MakeShown();
    GUI* blink = AddBlink(shown);
    shown->SetMahjong(Tile(17));
    PlayerMahUI* area = MakeArea(row.local, {Pung(18, 2), Pung(17, 2)});
    CombMahUI* meld = area->GetLastCombMah();
    ASSERT_NE(meld, nullptr);
    TCOMB_C newest;
    meld->GetComb(newest);
    // Makes sure the flight's target is the meld listed last, the pung of 17, and not the older
    // pung of 18.
    ASSERT_EQ(newest.mahs.front().mah, 17);
    const Point centre{meld->GetWorldPosX() + meld->GetGuiW() / 2, meld->GetWorldPosY() + meld->GetGuiH() / 2};
    // Shadow and blink go as soon as this flight starts, unlike a flight into the discards, where
    // they last about 40 frames more.
    shown->FlyMahjong(area, tablecode::SHOWING_TO_CLAIMER);
    EXPECT_FALSE(meld->IsVisible());
    EXPECT_FALSE(shown->GetShadow()->IsVisible());
    EXPECT_FALSE(blink->IsVisible());
    EXPECT_EQ(shown->GetBlinkAction(), -2);
    frames(12);
    EXPECT_NEAR(shown->GetInnerMah()->GetScaleX(), row.scale, 1e-4);
    frames(12);
    EXPECT_TRUE(meld->IsVisible());
    EXPECT_FALSE(shown->IsVisible());
    // The meld's tiles drop in.
    EXPECT_TRUE(meld->GetMahUIs().front()->IsAutoMoving());
    // The tile ended centred on the meld.
    const Point landed = shown->GetInnerMah()->GetWorldPos();
    // Half of the 60 x 80 tile is added to its corner, giving the centre to compare with the
    // meld's.
    EXPECT_NEAR(landed.x + 30, centre.x, 0.5);
    EXPECT_NEAR(landed.y + 40, centre.y, 0.5);
    shown->RemoveSelf(TRUE);
    area->RemoveSelf(TRUE);
    frames(1);
  }
}

TEST_F(ShowingMahjongTest, AnAreaWithoutMeldStopsTheBlinkButNothingFlies) {
  Shown* shown = MakeShown();
  GUI* blink = AddBlink(shown);
  shown->SetMahjong(Tile(17));
  PlayerMahUI* area = MakeArea(MahCodes::kLocalBottom, {});
  // The clean-up of shadow and blink comes before the search for a meld, so it happens even though
  // there is no target; the tile then stays where it is.
  shown->FlyMahjong(area, tablecode::SHOWING_TO_CLAIMER);
  EXPECT_FALSE(shown->GetShadow()->IsVisible());
  EXPECT_FALSE(blink->IsVisible());
  EXPECT_EQ(shown->GetBlinkAction(), -2);
  EXPECT_FALSE(shown->GetInnerMah()->IsAutoMoving());
  frames(30);
  EXPECT_TRUE(shown->IsVisible());
  // Nor does a missing area change anything.
  shown->SetMahjong(Tile(17));
  frames(1);
  shown->FlyMahjong(static_cast<PlayerMahUI*>(nullptr), tablecode::SHOWING_TO_CLAIMER);
  EXPECT_TRUE(shown->GetShadow()->IsVisible());
  EXPECT_EQ(shown->GetBlinkAction(), GUICMD_FADE_END);
}

TEST_F(ShowingMahjongTest, AFlightIntoTheAreaCentresTheTileOnIt) {
  Shown* shown = MakeShown();
  PlayerMahUI* area = MakeArea(MahCodes::kLocalBottom, {Pung(17, 0)});
  Rect rect;
  area->GetWorldRect(rect);
  // This mode aims at the middle of the whole area rather than at its last meld. It is also short:
  // still flying after 8 frames, landed and hidden after 12.
  shown->FlyMahjong(area, tablecode::SHOWING_TO_WINNER);
  frames(8);
  EXPECT_TRUE(shown->IsVisible());
  frames(4);
  EXPECT_FALSE(shown->IsVisible());
  const Point landed = shown->GetInnerMah()->GetWorldPos();
  EXPECT_NEAR(landed.x, (rect.left + rect.right - 60) / 2, 0.5);
  EXPECT_NEAR(landed.y, (rect.top + rect.bottom - 80) / 2, 0.5);
  // Mode 0 hides at once.
  shown->SetVisible(TRUE);
  shown->FlyMahjong(area, tablecode::SHOWING_STAYS);
  EXPECT_FALSE(shown->IsVisible());
}

TEST_F(ShowingMahjongTest, ATileShownAgainAfterAFlightIsOpaque) {
  Shown* shown = MakeShown();
  OutMahUI* out = MakeDiscards(MahCodes::kLocalBottom, Tiles({17}));
  shown->FlyMahjong(out, tablecode::SHOWING_TO_DISCARDS);
  frames(65);
  // The flight is over and has moved and hidden the tile. A new value and one frame must bring the
  // inner tile back to (0, 0) with body and face fully opaque.
  shown->SetMahjong(Tile(18));
  shown->SetVisible(TRUE);
  frames(1);
  MahUI* inner = shown->GetInnerMah();
  EXPECT_EQ(inner->GetStartPos(), (Point{0, 0}));
  ASSERT_NE(inner->GetBodyLayer(), nullptr);
  EXPECT_TRUE(inner->GetBodyLayer()->IsVisible());
  EXPECT_EQ(inner->GetBodyLayer()->GetAlpha(), MahCodes::kOpaque);
  EXPECT_TRUE(inner->GetFaceLayer()->IsVisible());
  EXPECT_EQ(inner->GetFaceLayer()->GetAlpha(), MahCodes::kOpaque);
}

TEST_F(ShowingMahjongTest, ATargetThatGoesAwayDuringTheFlightIsLeftAlone) {
  Shown* shown = MakeShown();
  OutMahUI* out = MakeDiscards(MahCodes::kLocalBottom, Tiles({17}));
  out->SetPutEffect("T.Beep");
  shown->FlyMahjong(out, tablecode::SHOWING_TO_DISCARDS);
  // The target leaves while the tile is in the air. The flight must still end by hiding the shown
  // tile, without touching the removed area or playing its put effect.
  out->RemoveSelf(TRUE);
  Shown* second = MakeShown();
  PlayerMahUI* area = MakeArea(MahCodes::kLocalBottom, {Pung(18, 0)});
  second->FlyMahjong(area, tablecode::SHOWING_TO_CLAIMER);
  area->RemoveSelf(TRUE);
  // Covers both flights, the 60 frames into the discards and the shorter one into the meld.
  frames(70);
  EXPECT_TRUE(shown->sounds.empty());
  EXPECT_FALSE(shown->IsVisible());
  EXPECT_FALSE(second->IsVisible());
}

}  // namespace
