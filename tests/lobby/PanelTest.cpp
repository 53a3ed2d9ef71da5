// The scroll panel: swipe speed, resting finger, fling and its threshold,
// the excursion past an end and the return, clamps, paged snaps and the
// rubber band, driven by injected touches and 1/60 s frames.
#include "lobby/panels/uiPanel.h"

#include "PanelFixture.h"

#include "GUI/Source/GuiCommand.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// How many frames until the panel's automatic motion is over (at most max).
int settle(uiPanel* panel, const std::function<void()>& frame, int max = 400) {
  int n = 0;
  while ((panel->GetMoveID() != -1 || panel->IsAutoMoving() || panel->IsBouncePending()) && n < max) {
    frame();
    ++n;
  }
  return n;
}

}  // namespace

class ScrollPanelTest : public PanelTest {
 protected:
  // A panel three windows wide that scrolls sideways only.
  uiPanel* Wide(UINT style = uiPanel::SIZE_BOUNDED) {
    uiPanel* panel = Attach<uiPanel>(2400, 400);
    panel->SetScrollSizeStyle(style);
    panel->EnableScrollVer(0);
    return panel;
  }
  int Settle(uiPanel* panel) {
    return settle(panel, [this] { frame(); });
  }
};

TEST_F(ScrollPanelTest, CreationSwitchesDraggingAndCaptureOn) {
  uiPanel* panel = Wide();
  EXPECT_TRUE(panel->IsDragDrop());
  EXPECT_TRUE(panel->IsCapture());
  EXPECT_TRUE(panel->TestKindOf(uiPanel::GetThisClassInfo()));
}

TEST_F(ScrollPanelTest, SwipeSpeedKeepsTheLargestStepOfTheCurrentDirection) {
  struct Case {
    const char* what;
    std::vector<float> steps;
    float speed;
  };
  const Case cases[] = {
      {"largest leftward step", {-5, -8, -3}, -8},
      {"reversal starts anew", {-5, 3}, 3},
      {"no movement during a leftward swipe resets", {-5, 0}, 0},
      {"no movement during a rightward swipe keeps", {5, 0}, 5},
      {"a smaller step keeps the larger", {9, 2}, 9},
  };
  uiPanel* panel = Wide();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    panel->OnMouseLButton(0, 0, BUTTON_PRESSED);
    Point at{100, 100};
    for (float d : c.steps) {
      const Point next{at.x + d, at.y};
      panel->OnToucheMove(at, next);
      at = next;
    }
    EXPECT_FLOAT_EQ(panel->GetSwipeSpeedX(), c.speed);
    EXPECT_FLOAT_EQ(panel->GetSwipeSpeedY(), 0);
  }
}

TEST_F(ScrollPanelTest, FlingStartsAboveTenPixelsAStep) {
  struct Case {
    float step;
    bool flings;
    float target;
  };
  // From -400: a step of 11 aims 11 x (11 x 0.16 + 4) further on.
  for (const Case c : {Case{10, false, -410}, Case{11, true, -411 - 11 * (11 * 0.16f + 4)}}) {
    SCOPED_TRACE(c.step);
    uiPanel* panel = Wide();
    panel->SetStartPos(-400, 0);
    Drag({{400, 200}, {400 - c.step, 200}});
    EXPECT_EQ(panel->GetMoveID() != -1, c.flings);
    // A fling spends the speed; a release without one leaves it.
    EXPECT_FLOAT_EQ(panel->GetSwipeSpeedX(), c.flings ? 0 : -c.step);
    Settle(panel);
    EXPECT_NEAR(panel->GetStartPosX(), c.target, 0.01);
    panel->RemoveSelf(TRUE);
  }
}

TEST_F(ScrollPanelTest, AFingerRestingBeforeTheLiftDoesNotFling) {
  uiPanel* panel = Wide();
  panel->SetStartPos(-400, 0);
  Down(400, 200);
  Move(370, 200);
  frames(2);  // the touch stays where it was for a whole frame
  Up(370, 200);
  EXPECT_EQ(panel->GetMoveID(), -1);
  frames(10);
  EXPECT_FLOAT_EQ(panel->GetStartPosX(), -430);
}

TEST_F(ScrollPanelTest, FlingPastTheEndMakesTheExcursionAndComesBack) {
  uiPanel* panel = Wide();
  panel->SetStartPos(-1500, 0);
  // Speed 20 aims 20 x (20 x 0.16 + 4) = 144 pixels on, past the end at -1600.
  Drag({{400, 200}, {380, 200}});
  ASSERT_NE(panel->GetMoveID(), -1);
  ASSERT_TRUE(panel->IsBouncePending());
  int reached = 0;
  while (panel->GetMoveID() != -1 && reached < 60) {
    frame();
    ++reached;
  }
  ASSERT_LT(reached, 60) << "the fling never reached the end";
  // Put on the end, the first of the six steps taken in the same frame.
  Point end;
  EXPECT_EQ(panel->CountPathPoint(&end), 5u);
  EXPECT_LT(panel->GetStartPosX(), -1600);
  std::vector<float> trace;
  for (int i = 0; i < 5; ++i) {
    frame();
    trace.push_back(panel->GetStartPosX());
  }
  EXPECT_FLOAT_EQ(trace[3], trace[4]) << "the last step is 0";
  EXPECT_LT(trace[4], -1600);
  EXPECT_FALSE(panel->IsBouncePending());
  ASSERT_NE(panel->GetMoveID(), -1) << "the return move";
  EXPECT_NEAR(Settle(panel), 60, 1);
  EXPECT_FLOAT_EQ(panel->GetStartPosX(), -1600);
  EXPECT_NEAR(panel->GetScrollPosX(), 1, 1e-4);
  EXPECT_GE(owner->Of(GUICMD_MOVE_END).size(), 2u);
}

TEST_F(ScrollPanelTest, APanelScrollingBothWaysMakesNoExcursion) {
  uiPanel* panel = Attach<uiPanel>(2400, 800);
  panel->SetStartPos(-1500, -300);
  Drag({{400, 200}, {380, 200}});
  ASSERT_TRUE(panel->IsBouncePending());
  float furthest = 0;
  bool ended = false;
  for (int i = 0; i < 300 && (panel->GetMoveID() != -1 || panel->IsAutoMoving() || panel->IsBouncePending()); ++i) {
    frame();
    ended = ended || panel->GetMoveID() == -1;
    if (ended) furthest = std::min(furthest, panel->GetStartPosX());
  }
  EXPECT_FLOAT_EQ(furthest, -1600);
  EXPECT_FLOAT_EQ(panel->GetStartPosX(), -1600);
  EXPECT_FLOAT_EQ(panel->GetStartPosY(), -300);
}

TEST_F(ScrollPanelTest, APressStopsARunningFling) {
  uiPanel* panel = Wide();
  panel->SetStartPos(-1500, 0);
  Drag({{400, 200}, {380, 200}});
  frames(3);
  const float at = panel->GetStartPosX();
  Down(400, 200);
  EXPECT_EQ(panel->GetMoveID(), -1);
  EXPECT_FALSE(panel->IsBouncePending());
  frames(5);
  EXPECT_FLOAT_EQ(panel->GetStartPosX(), at);
  Up(400, 200);
}

TEST_F(ScrollPanelTest, BoundedClampKeepsTheContentInTheWindow) {
  struct Case {
    LONG width;
    float x, clamped;
    bool changed;
  };
  const Case cases[] = {
      {2400, 10, 0, true},
      {2400, -100, -100, false},
      {2400, -1700, -1600, true},
      // A narrower panel rests with its far edge on the window's far edge.
      {600, -50, 200, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    uiPanel* panel = Attach<uiPanel>(c.width, 400);
    float x = c.x;
    EXPECT_EQ(panel->AdjustParentX(x), c.changed);
    EXPECT_FLOAT_EQ(x, c.clamped);
    panel->RemoveSelf(TRUE);
  }
}

TEST_F(ScrollPanelTest, ANarrowPanelComesToRestOnTheFarEdge) {
  uiPanel* panel = Attach<uiPanel>(600, 400);
  panel->EnableScrollVer(0);
  Drag({{100, 200}, {103, 200}});
  Settle(panel);
  EXPECT_FLOAT_EQ(panel->GetStartPosX(), 200);
}

TEST_F(ScrollPanelTest, PagedRestFollowsSpeedNearnessAndTheLastPage) {
  struct Case {
    const char* what;
    float x, step, rest;
  };
  const Case cases[] = {
      {"at rest nearer the start", -300, 0, 0},
      {"at rest nearer the next page", -500, 0, -800},
      {"a leftward swipe goes on however little it moved", -100, -3, -800},
      {"a rightward swipe goes back", -900, 2, -800},
      {"past the last page's start", -1700, 0, -1600},
      {"the last page never starts at the end", -1650, -1, -1600},
      {"at or before the start", 20, -5, 0},
  };
  uiPanel* panel = Wide(uiPanel::SIZE_PAGED);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    panel->OnMouseLButton(0, 0, BUTTON_PRESSED);
    panel->OnToucheMove({100, 100}, {100 + c.step, 100});
    panel->SetStartPos(c.x, 0);
    tagPoint p{123, 45};
    EXPECT_TRUE(panel->AdjustSize(p));
    EXPECT_FLOAT_EQ(p.x, c.rest);
    EXPECT_FLOAT_EQ(p.y, 0) << "y at 0 rests at 0";
  }
}

TEST_F(ScrollPanelTest, PagedSnapsAtTheEndOfEveryDrag) {
  uiPanel* panel = Wide(uiPanel::SIZE_PAGED);
  Drag({{400, 200}, {400, 200}});
  EXPECT_NE(panel->GetMoveID(), -1) << "a paged panel at 0 still moves to 0";
  EXPECT_NEAR(Settle(panel), 60, 1);
  EXPECT_FLOAT_EQ(panel->GetStartPosX(), 0);
  // A quick swipe snaps one page on; it never flings.
  Drag({{400, 200}, {370, 200}});
  EXPECT_FALSE(panel->IsBouncePending());
  Settle(panel);
  EXPECT_FLOAT_EQ(panel->GetStartPosX(), -800);
  // Read in the move's last frame.
  EXPECT_NEAR(panel->GetScrollPosX(), 0.5f, 0.01);
}

TEST_F(ScrollPanelTest, RubberBandFollowsBeyondTheEndAtAReducedRate) {
  struct Case {
    const char* what;
    bool both;
    float x, y;
  };
  // Two moves of 30: the second starts beyond the start and loses half of
  // the excess; a panel that scrolls both ways follows the finger.
  const Case cases[] = {{"one axis", false, 45, 0}, {"both axes", true, 60, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    uiPanel* panel = c.both ? Attach<uiPanel>(2400, 800) : Wide();
    panel->SetAutoScroll(0);
    Down(400, 200);
    Move(430, 210);
    Move(460, 220);
    EXPECT_FLOAT_EQ(panel->GetStartPosX(), c.x);
    EXPECT_FLOAT_EQ(panel->GetStartPosY(), c.y);
    Up(460, 220);
    // Without auto scroll the lift puts the panel back at once.
    EXPECT_FLOAT_EQ(panel->GetStartPosX(), 0);
    EXPECT_EQ(panel->GetMoveID(), -1);
    panel->RemoveSelf(TRUE);
  }
}

TEST_F(ScrollPanelTest, WithoutAutoScrollNoSpeedIsRecorded) {
  uiPanel* panel = Wide();
  panel->SetAutoScroll(0);
  panel->OnToucheMove({100, 100}, {60, 100});
  EXPECT_FLOAT_EQ(panel->GetSwipeSpeedX(), 0);
}

TEST_F(ScrollPanelTest, WithoutParentNothingApplies) {
  auto* panel = MakeWidget<uiPanel>("loose", 2400, 400);
  tagPoint p{50, 50};
  float x = 50;
  EXPECT_FALSE(panel->AdjustSize(p));
  EXPECT_FALSE(panel->AdjustParentX(x));
  EXPECT_FALSE(panel->CalScrollPosX());
  EXPECT_FLOAT_EQ(x, 50);
  top->AppendChild(panel, 0, 0);  // the tree releases it
}
