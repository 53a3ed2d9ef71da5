// The card faces file, the card widget (frames, layers, pool, queued moves,
// position marks, pointer commands) and the gliding layer.

#include "table/cards/CardCodes.h"
#include "table/cards/uiBaseLayer.h"
#include "table/cards/uiCard.h"
#include "table/cards/uiSlowLayer.h"

#include "CardsTest.h"

#include "tests/app/bridge/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Drives single cards and gliding layers through real frames and pointer input and compares
// positions, alphas and the commands logged by the owner. Cards come from the shared pool, are
// attached to the screen at a fixed place and given a face group, and queued moves then advance
// one path point per frame. The configuration cases put a folder of their own in front of the file
// search before loading, so they depend on nothing having loaded the groups earlier in the same
// case. Tables of parameters hold the expected values frame by frame.
class CardTest : public CardsTest {
 protected:
  // Places the card at (100, 100), the start that the expected paths and marks count from. Since
  // the function returns a value, it can use only the non-fatal checks. The group is applied at
  // once, so the card has its images and size on return.
  uiCard* MakeCard(BYTE group = 1) {
    uiCard* card = uiCard::GetOneCard();
    EXPECT_NE(card, nullptr);
    card->SetOwner(owner);
    EXPECT_TRUE(top->AppendChild(card, 100, 100));
    card->SetGroupID(group, TRUE);
    return card;
  }
  // The card's x after each of the next frames.
  std::vector<float> Path(uiCard* card, int count) {
    // Runs one frame at a time and reads the position after each, so entry 0 is the place after
    // the first step and not the starting place.
    std::vector<float> xs;
    for (int i = 0; i < count; ++i) {
      frames(1);
      xs.push_back(card->GetStartPosX());
    }
    return xs;
  }
};

// --- "CardConfig.xml" --------------------------------------------------------

struct LoadCase {
  const char* folder;
  // A failed load does not mean an empty map: the "missing_id" case answers false and still keeps
  // groups 1 and 2.
  bool loaded;
  std::vector<int> groups;     // the ids in the map, in order
  std::string surfaceOfFirst;  // ResSurface of the first group
  bool logged;                 // the missing-GroupID line
};

// Lets the test framework print a failing parameter by its folder and not as raw bytes.
std::ostream& operator<<(std::ostream& out, const LoadCase& c) { return out << c.folder; }

class CardConfigTest : public CardTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(CardConfigTest, ReadsTheGroups) {
  const LoadCase& c = GetParam();
  const std::string folder = std::string(kTable) + "cards/" + c.folder + "/";
  // Placed in front, the case's folder is searched before the others. It has to be there before
  // LoadCardProp runs, and the log capture has to be in place by then as well.
  engine::Files::instance().addSearchPathInFront(folder);
  LogCapture log;
  EXPECT_EQ(uiCard::LoadCardProp() != 0, c.loaded);
  std::vector<int> groups;
  // Tries every id a byte can hold. The counter is an int because a BYTE would wrap from 255 to 0
  // and the loop would never end.
  for (int id = 0; id < 256; ++id) {
    uiCardProperty property;
    if (uiCard::GetCardProperty(static_cast<BYTE>(id), property)) groups.push_back(id);
  }
  EXPECT_EQ(groups, c.groups);
  if (!groups.empty()) {
    uiCardProperty first;
    uiCard::GetCardProperty(static_cast<BYTE>(groups[0]), first);
    EXPECT_EQ(first.ResSurface, c.surfaceOfFirst);
  }
  const auto lines = log.texts();
  // Matches the whole logged line, including its trailing blank, so any change to the message's
  // text has to be made here too.
  const bool logged = std::count(lines.begin(), lines.end(), "[CARD_LOG]Load Card Prop Error : No GroupID ! ") > 0;
  EXPECT_EQ(logged, c.logged);
  // The search path belongs to a shared object, so it is taken out again to keep later cases from
  // finding this folder's file. The checks above are non-fatal, so a failed one does not skip this
  // step.
  engine::Files::instance().removeSearchPath(folder);
}

INSTANTIATE_TEST_SUITE_P(
    Files, CardConfigTest,
    ::testing::Values(
        // Two groups 3: the first one's images are used.
        LoadCase{"duplicate", true, {3}, "C.Faces", false},
        // 259 taken to 8 bits.
        LoadCase{"wrapped", true, {3}, "C.Mid", false},
        // Reading starts at the first CardGroup and takes any sibling after
        // it; the group without GroupID ends it, keeping what came before.
        LoadCase{"missing_id", false, {1, 2}, "C.Faces", true},
        // A comment between the groups is skipped.
        LoadCase{"comment", true, {1, 2}, "C.Faces", false},
        LoadCase{"no_root", false, {}, "", false},
        LoadCase{"broken", false, {}, "", false}));

TEST_F(CardTest, LoadsOnceAfterTheFirstLookup) {
  EXPECT_TRUE(uiCard::LoadCardProp());
  uiCardProperty property;
  EXPECT_TRUE(uiCard::GetCardProperty(2, property));
  EXPECT_EQ(property.ResSurface, "C.Wide");
  // Later loads answer at once and keep what a caller stored.
  uiCard::SetCardProperty(9, property);
  // Group 9 was stored by hand and is in no file. A second load that rebuilt the map would lose
  // it, so finding it afterwards shows that the map was left alone.
  EXPECT_TRUE(uiCard::LoadCardProp());
  EXPECT_TRUE(uiCard::GetCardProperty(9, property));
  FLOAT w = 0, h = 0;
  EXPECT_TRUE(uiCard::GetCardSize(2, w, h));
  EXPECT_EQ(w, 100);
  EXPECT_EQ(h, kCardH);
  EXPECT_FALSE(uiCard::GetCardSize(7, w, h));
  // A group can be known and still have no size: the lookup finds group 8, but its image name
  // leads to no picture.
  property.ResSurface = "C.Unknown";
  uiCard::SetCardProperty(8, property);
  EXPECT_FALSE(uiCard::GetCardSize(8, w, h));
}

// --- Faces and layers -------------------------------------------------------------

TEST_F(CardTest, EveryCardByteShowsItsFrame) {
  uiCard* card = MakeCard();
  for (int byte = 0; byte <= 55; ++byte) {
    SCOPED_TRACE(byte);
    ASSERT_TRUE(card->SetCard(static_cast<BYTE>(byte)));
    // Bytes 1 to 54 show the frame one below them, so 13 shows frame 12. Both ends, 0 and 55,
    // share frame 54.
    const int frame = byte == 0 || byte == 55 ? 54 : byte - 1;
    EXPECT_EQ(card->GetSurfaceLayer()->GetAniFrameFocus(), frame);
    EXPECT_EQ(card->GetCard(), byte);
    EXPECT_STREQ(card->GetCaption(), std::to_string(byte).c_str());
  }
}

TEST_F(CardTest, LayersStackInOrderAndTakeTheGroupsImages) {
  uiCard* card = MakeCard();
  // The list follows child order, so inserting or swapping a layer in the card breaks this
  // comparison even if the accessors for the layers still work.
  const std::vector<std::string> captions = {"牌面层", "纸牌层", "选中层", "覆盖层", "光晕层"};
  ASSERT_EQ(card->GetChildTotal(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(card->GetChildByIndex(i)->GetCaption(), captions[i]);
    EXPECT_FALSE(card->GetChildByIndex(i)->IsCapture());
  }
  EXPECT_STREQ(card->GetShadowLayer()->GetResName(), "C.Shadow");
  EXPECT_STREQ(card->GetGlowLayer()->GetResName(), "C.Glow");
  EXPECT_EQ(card->GetGuiW(), kCardW);
  EXPECT_EQ(card->GetGuiH(), kCardH);
  EXPECT_EQ(card->GetCheckedLayer()->GetAlphaMax(), 60);
  EXPECT_EQ(card->GetCheckedLayer()->GetUpStep(), 10);
  EXPECT_EQ(card->GetCheckedLayer()->GetDownStep(), -5);
  // Another group re-attaches the images and resizes the card; an unknown
  // one changes nothing.
  card->SetGroupID(2, TRUE);
  EXPECT_STREQ(card->GetSurfaceLayer()->GetResName(), "C.Wide");
  EXPECT_EQ(card->GetGuiW(), 100);
  // Setting an unknown group without updating is accepted. The failure shows only when UpdateCard
  // looks the group up, and the card then keeps the images and the width of 100 it had.
  EXPECT_FALSE(card->SetGroupID(77, FALSE) == FALSE);
  EXPECT_FALSE(card->UpdateCard(TRUE));
  EXPECT_EQ(card->GetGuiW(), 100);
}

TEST_F(CardTest, CheckingGlidesTheHighlight) {
  uiCard* card = MakeCard();
  VFX::uiSlowLayer* checked = card->GetCheckedLayer();
  EXPECT_EQ(checked->GetAlphaNow(), 0);
  // The returned value is the state before the call: FALSE here, and TRUE when the checked card is
  // unchecked below. The second argument chooses between a glide and a jump.
  EXPECT_FALSE(card->SetCheckedCard(TRUE, FALSE));
  // Three frames at 10 each give 30. Five more would make 80, but the glide stops at the layer's
  // maximum of 60.
  frames(3);
  EXPECT_EQ(checked->GetAlphaNow(), 30);
  frames(5);
  EXPECT_EQ(checked->GetAlphaNow(), 60);
  EXPECT_TRUE(card->SetCheckedCard(FALSE, TRUE));
  EXPECT_EQ(checked->GetAlphaNow(), 0);
  card->SetCheckedMark(TRUE);
  EXPECT_EQ(card->GetOverlayLayer()->GetAlphaNow(), 60);
}

TEST_F(CardTest, PoolHandsOutTheLastRecycledCard) {
  uiCard* a = MakeCard();
  uiCard* b = MakeCard();
  // The real face and the queued step are left on the card on purpose, so that the checks below
  // can see recycling clear them.
  a->SetRealCard(9);
  a->AppendPathPoint(1, 0);
  uiCard::RecycleOneCard(a);
  uiCard::RecycleOneCard(b);
  uiCard::RecycleOneCard(owner);  // not a card: ignored
  EXPECT_EQ(uiCard::CountListCards(), 2u);
  EXPECT_EQ(a->GetParent(), nullptr);
  EXPECT_FALSE(a->HaveRealCard());
  EXPECT_EQ(a->CountPathPoint(nullptr), 0u);
  frames(2);  // pooled cards survive the release pool
  // The pool works as a stack: b went in last and comes out first. Once both are taken, the next
  // request finds it empty and gets a newly made card.
  EXPECT_EQ(uiCard::GetOneCard(), b);
  EXPECT_EQ(uiCard::GetOneCard(), a);
  uiCard* fresh = uiCard::GetOneCard();
  ASSERT_NE(fresh, nullptr);
  EXPECT_STREQ(fresh->GetCaption(), "单牌");
  // Never attached, yet it outlives the release pool once pooled.
  uiCard::RecycleOneCard(fresh);
  uiCard::RecycleOneCard(fresh);  // twice: listed once
  EXPECT_EQ(uiCard::CountListCards(), 1u);
  frames(2);
  EXPECT_EQ(uiCard::GetOneCard(), fresh);
  // Attached like any other card, the reused one still has its five layers. None were lost or
  // added on its way through the pool.
  EXPECT_TRUE(top->AppendChild(fresh, 0, 0));
  EXPECT_EQ(fresh->GetChildTotal(), 5);
  top->AppendChild(a, 0, 0);
  top->AppendChild(b, 0, 0);
}

// --- Queued moves ---------------------------------------------------------------------

struct MoveCase {
  const char* curve;
  // The arguments are the target x and y, the number of frames and whether to append to the
  // pending path. All four curves share this signature, which is what lets one test run them.
  BOOL (uiCard::*move)(FLOAT, FLOAT, UINT, BOOL);
  std::vector<float> xs;  // from x 100 to 200 over 5 frames
};

std::ostream& operator<<(std::ostream& out, const MoveCase& c) { return out << c.curve; }

class MoveCurveTest : public CardTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveCurveTest, StepsFrameByFrame) {
  const MoveCase& c = GetParam();
  uiCard* card = MakeCard();
  ASSERT_TRUE((card->*c.move)(200, 100, 5, FALSE));
  EXPECT_EQ(card->CountPathPoint(nullptr), 5u);
  const std::vector<float> xs = Path(card, 5);
  // The steps in between are compared with a small tolerance because of float rounding, while the
  // last position must be exactly the target. The end of the move is reported once for the whole
  // path, not once per step.
  for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.xs[i], 1e-3) << i;
  EXPECT_EQ(card->GetStartPosX(), 200);
  EXPECT_EQ(owner->Of(CardCodes::kMoveEnd).size(), 1u);
}

// With t as the share of frames done, speeding up covers t squared of the way and slowing down 1 -
// (1 - t) squared. After one of five frames that is 0.04 and 0.36 of 100, giving 104 and 136. The
// smart move follows the slowing curve.
INSTANTIATE_TEST_SUITE_P(
    Curves, MoveCurveTest,
    ::testing::Values(MoveCase{"linear", &uiCard::AutoMoveToEx, {120, 140, 160, 180, 200}},
                      MoveCase{"speedUp", &uiCard::AutoSpeedUpMoveToEx, {104, 116, 136, 164, 200}},
                      MoveCase{"slowDown", &uiCard::AutoSlowDownMoveToEx, {136, 164, 184, 196, 200}},
                      MoveCase{"smart", &uiCard::SmartMoveTo, {136, 164, 184, 196, 200}}));

// The same curves over ten frames: the first slowing step covers 1 - 0.9 * 0.9 = 0.19 of the way
// and the first speeding step 0.1 * 0.1 = 0.01.
TEST_F(CardTest, TenFrameCurvesPassTheirFirstPoints) {
  uiCard* card = MakeCard();
  card->SetStartPos(0, 0);
  card->AutoSlowDownMoveToEx(100, 0, 10, FALSE);
  std::vector<float> xs = Path(card, 10);
  EXPECT_NEAR(xs.front(), 19, 1e-4);
  EXPECT_EQ(xs.back(), 100);
  card->SetStartPos(0, 0);
  card->AutoSpeedUpMoveToEx(100, 0, 10, FALSE);
  xs = Path(card, 10);
  EXPECT_NEAR(xs.front(), 1, 1e-4);
  EXPECT_EQ(xs.back(), 100);
}

// Zero frames are refused. A move to the place the card already has is accepted, but its eight
// frames shrink to one point, so the owner still gets its report after one frame.
TEST_F(CardTest, MoveToItsOwnPlaceIsOneZeroStep) {
  uiCard* card = MakeCard();
  EXPECT_FALSE(card->AutoMoveToEx(150, 100, 0, FALSE));
  EXPECT_TRUE(card->AutoMoveToEx(100, 100, 8, FALSE));
  EXPECT_EQ(card->CountPathPoint(nullptr), 1u);
  frames(1);
  EXPECT_EQ(card->GetStartPos(), (Point{100, 100}));
  EXPECT_EQ(owner->Of(CardCodes::kMoveEnd).size(), 1u);
}

TEST_F(CardTest, AppendedMovesContinueFromThePathsEnd) {
  uiCard* card = MakeCard();
  card->AutoMoveToEx(120, 100, 2, FALSE);
  // The appended move starts from (120, 100), where the queued path ends, and not from the card's
  // current (100, 100). The card therefore goes right first and then down.
  card->AutoMoveToEx(120, 140, 2, TRUE);
  EXPECT_EQ(card->CountPathPoint(nullptr), 4u);
  frames(4);
  EXPECT_EQ(card->GetStartPos(), (Point{120, 140}));
  // Without append the pending steps are dropped.
  card->AutoMoveToEx(200, 140, 4, FALSE);
  // The four steps queued just before are discarded unplayed, which leaves the single step of this
  // move.
  card->AutoMoveToEx(130, 140, 1, FALSE);
  EXPECT_EQ(card->CountPathPoint(nullptr), 1u);
}

TEST_F(CardTest, FlyDelayAndRealCardAtTheEnd) {
  uiCard* card = MakeCard();
  card->SetCard(4);
  card->SetRealCard(30);
  card->SetSlowRates(25);
  card->SetSlowScale(0.5f);
  card->AutoMoveToEx(110, 100, 2, FALSE);
  // The argument holds the queued path back for three frames, so the two-step move ends in the
  // fifth. During the flight the shadow sits 5 to the right and 5 down.
  card->SetFlyCard(3);
  EXPECT_EQ(card->GetShadowLayer()->GetStartPos(), (Point{5, 5}));
  frames(3);
  EXPECT_EQ(card->GetStartPosX(), 100);  // three frames of delay
  frames(2);
  EXPECT_EQ(card->GetStartPosX(), 110);
  // Landing swaps the shown face 4 for the real one, 30, and puts the rate, the scale and the
  // shadow back to their resting values, so the next flight does not inherit this one's settings.
  EXPECT_EQ(card->GetCard(), 30);
  EXPECT_FALSE(card->HaveRealCard());
  EXPECT_EQ(card->GetSlowRates(), 10u);
  EXPECT_EQ(card->GetSlowScale(), 1.0f);
  EXPECT_EQ(card->GetShadowLayer()->GetStartPos(), (Point{0, 0}));
}

TEST_F(CardTest, PositionMarkReturnsTheCardToItsWorldPlace) {
  uiCard* card = MakeCard();
  card->SavePositionMark();
  EXPECT_EQ(card->GetPositionMark(), (Point{100, 100}));
  card->SetStartPos(300, 20);
  // Going back to the mark also uses it up, which is why the second reset below leaves the card
  // where it is.
  card->ResetPositionMark();
  EXPECT_EQ(card->GetWorldPos(), (Point{100, 100}));
  EXPECT_FALSE(card->HasPositionMark());
  card->SetStartPos(300, 20);
  card->ResetPositionMark();  // no mark: stays
  EXPECT_EQ(card->GetStartPos(), (Point{300, 20}));
  const FLOAT x = 7;
  // Each coordinate can be given on its own. The null one is filled from the card's current place,
  // so the mark becomes (7, 20).
  card->SavePositionMark(&x, nullptr);
  EXPECT_EQ(card->GetPositionMark(), (Point{7, 20}));
  card->ClearPositionMark();
  EXPECT_EQ(card->GetPositionMark(), (Point{0, 0}));
}

TEST_F(CardTest, PointerGlowsAndReportsClicks) {
  uiCard* card = MakeCard();
  card->SetCard(12);
  // Pressing lights the glow to 255 at once, with no frames run, and reports the pointer entering.
  // Releasing on the same spot sends the click and starts the fade, 30 per frame.
  Down(110, 110);
  EXPECT_EQ(card->GetGlowLayer()->GetAlphaNow(), 255);
  EXPECT_EQ(owner->Of(CardCodes::kCardEnter).size(), 1u);
  Up(110, 110);
  EXPECT_EQ(owner->Of(CardCodes::kCardClick),
            (std::vector<Command>{{"12", CardCodes::kCardClick, BUTTON_CLICKED, 12}}));
  EXPECT_EQ(card->GetGlowLayer()->GetAlphaStep(), -30);  // fading out
  EXPECT_TRUE(card->SetSlowOwner(nullptr) == FALSE);
  EXPECT_FALSE(card->SetSlowOwner(owner));
}

// --- The gliding layer ---------------------------------------------------------------

struct GlideCase {
  const char* name;
  BYTE start;
  // Both steps are given as positive sizes, and hiding subtracts the second: 58 with a down step
  // of 5 goes to 53.
  int up, down;
  bool show;
  std::vector<int> alphas;  // after each frame
};

std::ostream& operator<<(std::ostream& out, const GlideCase& c) { return out << c.name; }

class SlowLayerTest : public CardTest, public ::testing::WithParamInterface<GlideCase> {};

TEST_P(SlowLayerTest, Glides) {
  const GlideCase& c = GetParam();
  auto* layer = MakeWidget<VFX::uiSlowLayer>("layer", 10, 10);
  top->AppendChild(layer, 0, 0);
  layer->SetAlphaSlowRange(60, 0);
  layer->SetAlphaStepValue(c.up, c.down);
  // The start alpha is set after the range and the steps and before the glide begins, so the first
  // recorded frame is one step away from it.
  layer->SetAlphaNow(c.start, FALSE);
  if (c.show) {
    layer->SlowShow(FALSE);
  } else {
    layer->SlowHide(FALSE);
  }
  std::vector<int> alphas;
  // The length of the expected list sets how many frames run. Repeated final values, such as 60,
  // 60, check that the layer stays at its bound.
  for (std::size_t i = 0; i < c.alphas.size(); ++i) {
    frames(1);
    alphas.push_back(layer->GetAlphaNow());
  }
  EXPECT_EQ(alphas, c.alphas);
  EXPECT_EQ(layer->GetAlpha(), c.alphas.back());
}

// The last step is cut to fit the range: from 3 a step of 5 down gives 0, and from 55 a step of 10
// up gives 60. A step of 100 crosses the whole range in one frame.
INSTANTIATE_TEST_SUITE_P(
    Steps, SlowLayerTest,
    ::testing::Values(GlideCase{"outFrom58", 58, 10, 5, false, {53, 48, 43, 38, 33, 28, 23, 18, 13, 8, 3, 0, 0}},
                      GlideCase{"upToMax", 35, 10, 5, true, {45, 55, 60, 60}},
                      // Steps are bounded by the range.
                      GlideCase{"boundedSteps", 0, 100, 100, true, {60}},
                      GlideCase{"boundedDown", 60, 100, 100, false, {0}}));

TEST_F(CardTest, SlowLayerInstantAndCreation) {
  auto* layer = MakeWidget<VFX::uiSlowLayer>("layer", 10, 10);
  top->AppendChild(layer, 0, 0);
  EXPECT_EQ(layer->GetAlpha(), 128);  // the start alpha forced at creation
  // The instant form needs no frame. It goes straight to the end of the range, 255 for a layer
  // whose range was never set, and leaves no step running.
  layer->SlowShow(TRUE);
  EXPECT_EQ(layer->GetAlphaNow(), 255);
  EXPECT_EQ(layer->GetAlphaStep(), 0);
  EXPECT_EQ(layer->SetAlphaStep(7), 0);
  layer->SlowHide(TRUE);
  EXPECT_EQ(layer->GetAlphaNow(), 0);
  // The two points are opposite corners in any order. Here the first is the lower right one, and
  // the result still runs from (1, 2) to (5, 9).
  EXPECT_EQ(VFX::RectangleByLineSegment({5, 9}, {1, 2}), (Rect{1, 2, 5, 9}));
}

}  // namespace
