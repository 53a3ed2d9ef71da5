/*
 * Checks where widgets end up and how large they are: positions relative to the parent and to the
 * window, sizes, alignment to a reference widget, rectangles, scale, skew, rotation and colour.
 * Mover records the move and size hooks and can alter a move or accept a size, which shows what
 * the widget passes to its hooks and when it uses their answer. Coordinates are measured from the
 * top left with y growing downwards. Most calls that place a widget need it to have a parent, so
 * tests append it first.
 */
#include "GUI/Source/GUI.h"

#include "WidgetFixture.h"

#include "platform/engine/core/ColorNode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Records OnMoving, OnMove, OnSizing and OnSize, and can change their
// arguments.
class Mover : public GUI {
 public:
  // Shifts the position on every call, whatever it returns, so a test can tell whether the caller
  // uses the change only when the answer is TRUE.
  BOOL OnMoving(FLOAT& x, FLOAT& y) override {
    ++movings;
    x += shiftX;
    y += shiftY;
    return useMoving;
  }
  void OnMove(FLOAT x, FLOAT y) override { moves.push_back({x, y}); }
  // Stores the size as requested and never changes it. The return value alone decides what the
  // widget makes of it.
  BOOL OnSizing(LONG& w, LONG& h) override {
    sizings.push_back({w, h});
    return useSizing;
  }
  // Stores the size after the rules were applied, to compare with the request in sizings.
  void OnSize(LONG w, LONG h) override { sizes.push_back({w, h}); }

  int movings = 0;
  float shiftX = 0, shiftY = 0;
  BOOL useMoving = FALSE;
  BOOL useSizing = FALSE;
  std::vector<tagPoint> moves;
  std::vector<std::pair<LONG, LONG>> sizings;
  std::vector<std::pair<LONG, LONG>> sizes;
};

class GeometryTest : public WidgetTest {
 protected:
  // The widget has no parent yet. Tests append it themselves, or leave it loose to provoke a
  // refusal.
  Mover* MakeMover(LONG w, LONG h) { return MakeWidget<Mover>("m", w, h); }
};

TEST_F(GeometryTest, StartPositionAndOnMoving) {
  Mover* m = MakeMover(100, 40);
  EXPECT_FALSE(m->SetStartPos(5, 5));  // no parent node
  // The refusal comes before the hook, so OnMoving is not even asked.
  EXPECT_EQ(m->movings, 0);

  root->AppendChild(m, 0, 0);
  m->shiftX = 7;
  m->useMoving = FALSE;
  EXPECT_TRUE(m->SetStartPos(10, 20));
  EXPECT_EQ(m->GetStartPos(), tagPoint(10, 20));  // the change was not asked for
  m->useMoving = TRUE;
  EXPECT_TRUE(m->SetStartPos(10, 20));
  EXPECT_EQ(m->GetStartPos(), tagPoint(17, 20));
  EXPECT_EQ(m->moves.back(), tagPoint(17, 20));
  // useMoving is still TRUE, so the shift must go back to 0 or it would be added to each move
  // below. From (17, 20) the offset (3, -2) gives (20, 18).
  m->shiftX = 0;
  EXPECT_TRUE(m->SetOffset(3, -2));
  EXPECT_EQ(m->GetStartPos(), tagPoint(20, 18));
  m->SetOffsetHorz(1);
  m->SetOffsetVert(1);
  EXPECT_EQ(m->GetStartPos(), tagPoint(21, 19));
}

TEST_F(GeometryTest, WorldPosition) {
  GUI* panel = MakeWidget("panel", 400, 300);
  root->AppendChild(panel, 100, 50);
  Mover* m = MakeMover(20, 10);
  panel->AppendChild(m, 0, 0);
  // The panel starts at (100, 50), so window (130, 90) is (30, 40) inside it. OnMove reports that
  // inner position, not the one in the window.
  EXPECT_TRUE(m->SetWorldPos(130, 90));
  EXPECT_EQ(m->GetWorldPos(), tagPoint(130, 90));
  EXPECT_EQ(m->GetStartPos(), tagPoint(30, 40));
  EXPECT_EQ(m->moves.back(), tagPoint(30, 40));
  m->useMoving = TRUE;
  m->shiftY = 5;
  m->SetWorldPos(130, 90);
  // The hook's change applies to window positions too: 40 + 5 = 45.
  EXPECT_EQ(m->GetStartPos(), tagPoint(30, 45));

  Mover* loose = MakeMover(1, 1);
  EXPECT_FALSE(loose->SetWorldPos(0, 0));
}

// A width of 0 means "keep the current one": OnSizing still sees the 0, while OnSize gets the kept
// 100. If OnSizing answers TRUE its values are taken as they are, so the 0 stands and the width
// really becomes 0.
TEST_F(GeometryTest, SizeRules) {
  Mover* m = MakeMover(100, 40);
  root->AppendChild(m, 10, 10);
  EXPECT_TRUE(m->SetSize(0, 60));
  EXPECT_EQ(m->GetSize(), tagSize(100, 60));
  EXPECT_EQ(m->sizings.back(), std::make_pair(0, 60));
  EXPECT_EQ(m->sizes.back(), std::make_pair(100, 60));
  EXPECT_EQ(m->GetStartPos(), tagPoint(10, 10));  // the top-left stays

  m->useSizing = TRUE;  // OnSizing answers TRUE without changing anything
  m->SetSize(0, 40);
  EXPECT_EQ(m->GetSize(), tagSize(0, 40));

  m->useSizing = FALSE;
  m->SetSize(50, 40);
  const std::size_t moves = m->moves.size();
  m->SetSize(50, 40);  // the current size: OnSize, no move
  EXPECT_EQ(m->sizes.back(), std::make_pair(50, 40));
  EXPECT_EQ(m->moves.size(), moves);
}

// Converting a float outside the range of an integer type is undefined in C++, so sizes are
// limited before they reach the LONG hooks. 2^31 is one more than the largest LONG here and must
// become 2147483647; NaN becomes 0.
TEST_F(GeometryTest, SizesBeyondTheWholeNumbersStopAtTheirEnds) {
  Mover* m = MakeMover(100, 40);
  root->AppendChild(m, 0, 0);
  struct Case {
    const char* what;
    float w, h;
    LONG sizingW, sizingH;
  };
  const Case cases[] = {
      {"2^31", 2147483648.0f, 10, 2147483647, 10},
      {"far past it", 1e30f, 1e30f, 2147483647, 2147483647},
      {"infinite", INFINITY, 10, 2147483647, 10},
      {"not a number", NAN, 10, 0, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(m->SetSize(Size(c.w, c.h)));
    EXPECT_EQ(m->sizings.back(), std::make_pair(c.sizingW, c.sizingH));
    // Only the height is compared, because a width of 0, as NaN gives, means keeping the former
    // width.
    EXPECT_EQ(m->sizes.back().second, c.sizingH);
  }
  // The rectangle form is limited in the same way: its width is 3e9 - 0, beyond 2147483647.
  EXPECT_TRUE(m->SetStartRect(0, 0, 3e9f, 20));
  EXPECT_EQ(m->sizings.back(), std::make_pair(LONG{2147483647}, LONG{20}));
}

// Aligned children follow their reference when it is resized, others keep their start position.
// The corner widget sits at 200 - 20 - 2 = 178 and 100 - 20 - 3 = 77, and after the resize at 300
// - 22 = 278 and 150 - 23 = 127.
TEST_F(GeometryTest, ResizeKeepsUnalignedAndRealignsAligned) {
  GUI* panel = MakeWidget("panel", 200, 100);
  root->AppendChild(panel, 50, 50);
  GUI* plain = MakeWidget("plain", 20, 20);
  GUI* corner = MakeWidget("corner", 20, 20);
  panel->AppendChild(plain, 5, 5);
  panel->AppendChild(corner, 0, 0);
  ASSERT_TRUE(corner->SetReference(panel, HOR_ALIGN::RIGHT_RIGHT, VER_ALIGN::BOTTOM_BOTTOM, {-2, -3}));
  EXPECT_EQ(corner->GetStartPos(), tagPoint(178, 77));

  panel->SetSize(300, 150);
  EXPECT_EQ(panel->GetStartPos(), tagPoint(50, 50));
  EXPECT_EQ(plain->GetStartPos(), tagPoint(5, 5));
  EXPECT_EQ(corner->GetStartPos(), tagPoint(278, 127));

  // An aligned widget is aligned again against its parent.
  GUI* centred = MakeWidget("centred", 40, 40);
  panel->AppendChild(centred, 0, 0);
  // Centred in 300 x 150, a 40 x 40 widget starts at (130, 55). Its own resize to 60 x 20 aligns
  // it again: (300 - 60) / 2 = 120 and (150 - 20) / 2 = 65.
  centred->SetReference(panel, HOR_ALIGN::CENTER_CENTER, VER_ALIGN::CENTER_CENTER, {});
  EXPECT_EQ(centred->GetStartPos(), tagPoint(130, 55));
  centred->SetSize(60, 20);
  EXPECT_EQ(centred->GetStartPos(), tagPoint(120, 65));
}

TEST_F(GeometryTest, ReferenceRefusals) {
  GUI* loose = MakeWidget("loose", 10, 10);
  GUI* ref = MakeWidget("ref", 10, 10);
  root->AppendChild(ref, 0, 0);
  // A refused call must not store its alignment or offset, or a later SetReference(ref) would
  // apply them.
  EXPECT_FALSE(loose->SetReference(ref, HOR_ALIGN::RIGHT_LEFT, VER_ALIGN::TOP_TOP, {1, 1}));
  EXPECT_EQ(loose->GetHorAlign(), HOR_ALIGN::LEFT_LEFT);
  EXPECT_EQ(loose->GetOffset(), tagPoint());
  GUI* child = MakeWidget("child", 10, 10);
  root->AppendChild(child, 0, 0);
  EXPECT_FALSE(child->SetReference(nullptr, HOR_ALIGN::RIGHT_LEFT, VER_ALIGN::TOP_TOP, {}));
  GUI bare;
  EXPECT_FALSE(child->SetReference(&bare, HOR_ALIGN::RIGHT_LEFT, VER_ALIGN::TOP_TOP, {}));
  // RIGHT_LEFT puts the child's left edge at the reference's right edge: 0 + 10 + 1 = 11. TOP_TOP
  // with offset 2 gives y = 2.
  EXPECT_TRUE(child->SetReference(ref, HOR_ALIGN::RIGHT_LEFT, VER_ALIGN::TOP_TOP, {1, 2}));
  EXPECT_EQ(child->GetStartPos(), tagPoint(11, 2));
  EXPECT_TRUE(child->SetReference(ref));  // the stored alignment again
  EXPECT_EQ(child->GetStartPos(), tagPoint(11, 2));
}

// The size is the distance between two anchor points on the reference, each moved by its own
// offset. Only the size is set from them.
TEST_F(GeometryTest, TwoAnchorSizes) {
  GUI* ref = MakeWidget("ref", 300, 200);
  GUI* w = MakeWidget("w", 1, 1);
  root->AppendChild(ref, 40, 40);
  root->AppendChild(w, 0, 0);
  EXPECT_TRUE(w->SetSize(ref, SIZE_ALIGN::LEFT_TOP, SIZE_ALIGN::RIGHT_BOTTOM, {}, {}));
  EXPECT_EQ(w->GetSize(), tagSize(300, 200));
  // The centre is (150, 100), so the points are (160, 105) and (130, 135). The x difference is -30
  // but the width is 30: the order of the points does not matter.
  EXPECT_TRUE(w->SetSize(ref, SIZE_ALIGN::CENTER_CENTER, SIZE_ALIGN::CENTER_CENTER, {10, 5}, {-20, 35}));
  EXPECT_EQ(w->GetSize(), tagSize(30, 30));
  // From (150, 0) to (300, 100), which is 150 x 100.
  EXPECT_TRUE(w->SetSize(ref, SIZE_ALIGN::CENTER_TOP, SIZE_ALIGN::RIGHT_CENTER, {}, {}));
  EXPECT_EQ(w->GetSize(), tagSize(150, 100));
  EXPECT_FALSE(w->SetSize(nullptr, SIZE_ALIGN::LEFT_TOP, SIZE_ALIGN::RIGHT_BOTTOM, {}, {}));
}

TEST_F(GeometryTest, CentreOnAReference) {
  GUI* ref = MakeWidget("ref", 100, 100);
  GUI* panel = MakeWidget("panel", 400, 400);
  root->AppendChild(ref, 100, 100);
  root->AppendChild(panel, 300, 50);
  GUI* w = MakeWidget("w", 20, 10);
  panel->AppendChild(w, 0, 0);
  // The offset moves the centre to (160, 155); half of 20 x 10 taken off gives the top left (150,
  // 150).
  EXPECT_TRUE(w->SetCenter(ref, 10, 5));
  // ref's centre is window (150, 150); moved 10 right and 5 down.
  EXPECT_EQ(w->GetWorldPos(), tagPoint(150, 150));
  // This also centres vertically with no offset: y goes from 150 to 150 - 5 = 145, dropping the 5
  // set before.
  w->SetCenterHorz(ref, 0);
  EXPECT_EQ(w->GetWorldPos(), tagPoint(140, 145));

  GUI* loose = MakeWidget("loose", 10, 10);
  const engine::Vec2 before = loose->GetNode()->getPosition();
  // Without a parent the call still returns TRUE but leaves the node where it was, so the result
  // alone does not prove a move.
  EXPECT_TRUE(loose->SetCenter(ref, 0, 0));
  EXPECT_EQ(loose->GetNode()->getPosition(), before);
  EXPECT_FALSE(w->SetCenter(nullptr, 0, 0));
}

TEST_F(GeometryTest, Rectangles) {
  GUI* panel = MakeWidget("panel", 400, 400);
  root->AppendChild(panel, 100, 50);
  GUI* w = MakeWidget("w", 1, 1);
  panel->AppendChild(w, 0, 0);
  // The width 100.7 is cut to the whole number 100, so the right edge is read back as 110.
  EXPECT_TRUE(w->SetStartRect(10, 20, 110.7f, 70));
  Rect r;
  EXPECT_EQ(w->GetStartRect(r), tagRect(10, 20, 110, 70));
  EXPECT_EQ(r, tagRect(10, 20, 110, 70));
  // Less the panel's (100, 50), this is (20, 30) inside the panel, with size 50 x 20.
  EXPECT_TRUE(w->SetWorldRect(120, 80, 170, 100));
  EXPECT_EQ(w->GetWorldRect(r), tagRect(120, 80, 170, 100));
  EXPECT_EQ(w->GetStartRect(r), tagRect(20, 30, 70, 50));
  EXPECT_EQ(w->GetWorldRectInScale(r), tagRect(120, 80, 170, 100));  // all at scale 1

  panel->SetScale(0.5f);
  w->SetScaleX(2);
  w->GetWorldRectInScale(r);
  const float width = r.right - r.left, height = r.bottom - r.top;
  // The unscaled width is 50, and the widget's 2 and the panel's 0.5 cancel out. The height has
  // only the panel's scale: 20 x 0.5 = 10.
  EXPECT_FLOAT_EQ(width, 50);  // 2 x 0.5
  EXPECT_FLOAT_EQ(height, 10);
  // Setting the on-screen rectangle is read back as set (own scale only:
  // sizes change around a parent's unscaled top-left).
  panel->SetScale(1);
  // The widget still has its horizontal scale of 2, so 60 on screen has to come from an unscaled
  // width of 30.
  EXPECT_TRUE(w->SetWorldRectInScale(200, 200, 260, 230));
  EXPECT_EQ(w->GetWorldRectInScale(r), tagRect(200, 200, 260, 230));
}

TEST_F(GeometryTest, ScaleSkewRotation) {
  GUI* w = MakeWidget("w", 10, 10);
  root->AppendChild(w, 0, 0);
  EXPECT_TRUE(w->SetScaleX(2));
  EXPECT_TRUE(w->SetScaleY(3));
  EXPECT_EQ(w->GetScaleX(), 2);
  EXPECT_EQ(w->GetScaleY(), 3);
  // SetScale replaces the separate axis values, so the 3 set for y is gone.
  EXPECT_TRUE(w->SetScale(0.5f));
  EXPECT_EQ(w->GetScaleY(), 0.5f);
  EXPECT_TRUE(w->SetSkewX(10));
  EXPECT_TRUE(w->SetSkewY(20));
  EXPECT_EQ(w->GetSkewX(), 10);
  EXPECT_EQ(w->GetSkewY(), 20);
  EXPECT_TRUE(w->SetRotation(45));
  EXPECT_EQ(w->GetRotation(), 45);
}

TEST_F(GeometryTest, ColourOnNodesWithAndWithoutOne) {
  GUI* w = MakeWidget("w", 10, 10);
  root->AppendChild(w, 0, 0);
  // The top byte of the value is dropped: 0x7F102030 is read back as 0x00102030.
  EXPECT_TRUE(w->SetColor(0x7F102030));
  EXPECT_EQ(w->GetColor(), 0x00102030u);

  auto* plainWidget = new GUI();
  auto* plain = new engine::Node();
  plainWidget->GetAtr()->SetNode(plain);
  // A plain Node holds no colour, so setting fails and reading gives 0.
  EXPECT_FALSE(plainWidget->SetColor(0xFFFFFF));
  EXPECT_EQ(plainWidget->GetColor(), 0u);
  plainWidget->GetAtr()->SetNode(nullptr);
  delete plainWidget;
  plain->release();
}

}  // namespace
