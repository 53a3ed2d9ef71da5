// The scroll bar: range rules, thumb placement, line and page codes at both
// ends, a drag clamped under a scaled parent, and the release.

#include "GUI/Source/WidgetCodes.h"
#include "table/widgets/uiButton.h"
#include "table/widgets/uiScrollBar.h"

#include "TableWidgetTest.h"

#include <gtest/gtest.h>

#include <ostream>

#include <vector>

namespace {

// A bar 150 x 20 at (100, 100) of its holder: a 20-unit last button at 0,
// a 10-unit thumb and a 20-unit next button at 130, so the travel is 100.
class ScrollBarTest : public TableWidgetTest {
 protected:
  // The parts are sized and placed before SetParts, and the range comes last. The thumb travels
  // from x 20, the end of the last button, to 130 - 10 = 120. With a range of 100 one position is
  // therefore one unit, which lets most expected places be read straight off the position.
  void SetUp() override {
    TableWidgetTest::SetUp();
    holder = MakeWidget("holder", 400, 200);
    top->AppendChild(holder, 0, 0);
    bar = new uiScrollBar();
    ASSERT_TRUE(bar->Create("bar", 150, 20, owner, nullptr));
    holder->AppendChild(bar, 100, 100);
    last = Part("last", 20, 0);
    thumb = Part("thumb", 10, 20);
    next = Part("next", 20, 130);
    bar->SetParts(last, thumb, next);
    bar->SetScrollRange(100, 10, 10);
  }
  uiButton* Part(const char* caption, LONG width, float x) {
    auto* button = new uiButton();
    // Non-fatal, since the function must return the button.
    EXPECT_TRUE(button->FromAnimate(caption, "T.Button1", nullptr));
    bar->AppendChild(button, x, 0);
    // After the picture is loaded, so that this size replaces the one the picture brought.
    button->SetSize(width, 20);
    return button;
  }
  std::vector<Command> Scrolls() const { return owner->Of(WidgetCodes::kHorzScroll); }
  // The order is the sender's caption, the widget code, the position and then the scroll code that
  // tells what caused it.
  static Command Scroll(UINT position, DWORD code) { return {"bar", WidgetCodes::kHorzScroll, position, code}; }

  GUI* holder = nullptr;
  uiScrollBar* bar = nullptr;
  uiButton* last = nullptr;
  uiButton* thumb = nullptr;
  uiButton* next = nullptr;
};

struct PlaceCase {
  int range;
  int position;
  float thumbX;
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << "range " << c.range << " position " << c.position; }

class ScrollPlaceTest : public ScrollBarTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(ScrollPlaceTest, PlacesTheThumbAlongTheTravel) {
  bar->SetScrollRange(GetParam().range, 10, 1);
  bar->SetScrollPos(GetParam().position);
  EXPECT_FLOAT_EQ(bar->GetTrackLengthX(), 100.0f);
  EXPECT_FLOAT_EQ(thumb->GetStartPosX(), GetParam().thumbX);
  EXPECT_FLOAT_EQ(thumb->GetStartPosY(), 0.0f);
  // Moving the thumb from code is silent; the commands are for what the user does.
  EXPECT_TRUE(Scrolls().empty());
}

// The place is 20 + position * 100 / range, in whole units: position 1 of 3 gives 20 + 33 = 53.
// Positions outside the range stop at its ends, so 500 lands at 120 and -5 at 20.
INSTANTIATE_TEST_SUITE_P(Places, ScrollPlaceTest,
                         ::testing::Values(PlaceCase{100, 30, 50}, PlaceCase{100, 0, 20}, PlaceCase{100, 100, 120},
                                           PlaceCase{100, 500, 120}, PlaceCase{100, -5, 20}, PlaceCase{50, 25, 70},
                                           PlaceCase{3, 1, 53}));

TEST_F(ScrollBarTest, VerticalBarPlacesAlongY) {
  // The whole layout is turned first, with the same lengths now along y, so the travel is again
  // 130 - 20 - 10 = 100 and position 30 lies at y 50.
  bar->SetSize(20, 150);
  last->SetStartPos(0, 0);
  next->SetStartPos(0, 130);
  last->SetSize(20, 20);
  thumb->SetSize(20, 10);
  next->SetSize(20, 20);
  // A nonzero value other than 1, to show that the flag is stored as 1.
  bar->SetVertical(7);
  EXPECT_EQ(bar->IsVertical(), 1);
  bar->SetScrollPos(30);
  EXPECT_FLOAT_EQ(bar->GetTrackLengthY(), 100.0f);
  EXPECT_FLOAT_EQ(thumb->GetStartPosY(), 50.0f);
  // Sends the current position under the vertical code and does not change it.
  bar->PostScrollCommand(ScrollCodes::kLineOn);
  EXPECT_EQ(owner->Of(WidgetCodes::kVertScroll),
            (std::vector<Command>{{"bar", WidgetCodes::kVertScroll, 30, ScrollCodes::kLineOn}}));
}

struct RangeCase {
  int range, page, line;
  int wantRange, wantPage, wantLine;
};
void PrintTo(const RangeCase& c, std::ostream* os) {
  *os << "range " << c.range << " page " << c.page << " line " << c.line;
}

class ScrollRangeTest : public ScrollBarTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(ScrollRangeTest, KeepsPageAndLineInsideTheRange) {
  const RangeCase& c = GetParam();
  bar->SetScrollRange(100, 20, 5);
  bar->SetScrollRange(c.range, c.page, c.line);
  EXPECT_EQ(bar->GetScrollRange(), c.wantRange);
  EXPECT_EQ(bar->GetScrollPage(), c.wantPage);
  EXPECT_EQ(bar->GetScrollLine(), c.wantLine);
}

INSTANTIATE_TEST_SUITE_P(Ranges, ScrollRangeTest,
                         ::testing::Values(RangeCase{50, 0, 80, 50, 10, 50}, RangeCase{50, 30, 0, 50, 30, 1},
                                           RangeCase{8, 30, -3, 8, 8, 1}, RangeCase{0, 3, 3, 0, 20, 5},
                                           RangeCase{-4, 3, 3, 0, 20, 5}));

TEST_F(ScrollBarTest, RangeZeroSwitchesEverythingOff) {
  bar->SetScrollPos(40);
  // With no range there is nothing to scroll: the buttons are disabled and hidden, the thumb can
  // no longer be dragged and the position falls back to 0. The later call must bring the bar and
  // the dragging back.
  bar->SetScrollRange(0, 10, 1);
  for (uiButton* part : {last, thumb, next}) {
    EXPECT_FALSE(part->IsEnabled());
    EXPECT_FALSE(part->IsRender());
  }
  EXPECT_FALSE(thumb->IsDragDrop());
  EXPECT_FALSE(bar->IsRender());
  EXPECT_EQ(bar->GetScrollPos(), 0);
  bar->SetScrollRange(100, 10, 1);
  EXPECT_TRUE(bar->IsRender());
  EXPECT_TRUE(thumb->IsDragDrop());
}

struct LineCase {
  int position;
  float tapX;  // window x of the tap
  UINT position2;
  DWORD code;
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << "position " << c.position << " tap at x " << c.tapX; }

class ScrollLineTest : public ScrollBarTest, public ::testing::WithParamInterface<LineCase> {};

// Line buttons post even at an end; a press beside the thumb moves a page.
TEST_P(ScrollLineTest, PostsOneCommandPerTap) {
  bar->SetScrollPos(GetParam().position);
  Tap(GetParam().tapX, 110);
  EXPECT_EQ(Scrolls(), (std::vector<Command>{Scroll(GetParam().position2, GetParam().code)}));
  EXPECT_EQ(bar->GetScrollPos(), static_cast<int>(GetParam().position2));
}

// In the window the last button covers x 100 to 120 and the next one 230 to 250. At position 5 the
// thumb covers 125 to 135, so a tap at 122 goes a page back and stops at 0, while one at 200 goes
// forward to 15. At 95 a page would reach 105 and stops at 100.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScrollLineTest,
    ::testing::Values(LineCase{100, 240, 100, ScrollCodes::kLineOn}, LineCase{50, 240, 60, ScrollCodes::kLineOn},
                      LineCase{0, 110, 0, ScrollCodes::kLineBack}, LineCase{50, 110, 40, ScrollCodes::kLineBack},
                      LineCase{5, 122, 0, ScrollCodes::kPageOrDrag}, LineCase{5, 200, 15, ScrollCodes::kPageOrDrag},
                      LineCase{95, 228, 100, ScrollCodes::kPageOrDrag}));

TEST_F(ScrollBarTest, DraggingPastTheEndStopsAtTheRangeAndReleasePosts) {
  bar->SetScrollPos(0);
  Down(125, 110);
  Move(160, 110);
  Move(400, 180);
  // The next button starts at 230 in the window, less the thumb's 10. The pointer's drift down to
  // y 180 has no effect on a horizontal bar.
  EXPECT_FLOAT_EQ(thumb->GetWorldPosX(), 220.0f);
  EXPECT_FLOAT_EQ(thumb->GetWorldPosY(), 100.0f);
  Up(400, 180);
  // Moves on the way may post commands of their own, so just the last two are compared. The fatal
  // check keeps size() - 2 from wrapping around below zero.
  ASSERT_GE(Scrolls().size(), 2u);
  EXPECT_EQ(Scrolls().back(), Scroll(100, ScrollCodes::kThumbReleased));
  EXPECT_EQ(Scrolls()[Scrolls().size() - 2], Scroll(100, ScrollCodes::kPageOrDrag));
}

struct DragCase {
  float proposedX;
  float clampedX;
  int position;
};
void PrintTo(const DragCase& c, std::ostream* os) { *os << "proposed x " << c.proposedX; }

class ScrollDragTest : public ScrollBarTest, public ::testing::WithParamInterface<DragCase> {};

// Under a holder scaled 0.5 about its centre (200, 100) the last button
// ends at world x 165 and the next button starts at 210, so the track runs
// from 165 to 200; scaled about its centre it becomes 173.75 to 190.75, and
// a position is the distance from its start over half the 100-unit travel.
TEST_P(ScrollDragTest, ClampsUnderTheAccumulatedScale) {
  holder->SetScale(0.5f);
  bar->SetScrollPos(50);
  Point proposed{GetParam().proposedX, 300};
  // The bar corrects the proposed point in place. The y of 300 comes back as 100, so the thumb
  // cannot leave its row.
  bar->OnChildDragTest(thumb, &proposed, Point{150, 100});
  EXPECT_FLOAT_EQ(proposed.x, GetParam().clampedX);
  EXPECT_FLOAT_EQ(proposed.y, 100.0f);
  EXPECT_EQ(bar->GetScrollPos(), GetParam().position);
}

// At the right end (190.75 - 173.75) / 50 = 0.34 gives position 34. For 180 it is 6.25 / 50 =
// 0.125, and 12.5 is cut to 12.
INSTANTIATE_TEST_SUITE_P(Drags, ScrollDragTest,
                         ::testing::Values(DragCase{500, 190.75f, 34}, DragCase{0, 173.75f, 0},
                                           DragCase{180, 180, 12}));

TEST_F(ScrollBarTest, AnUnchangedDragPositionPostsNothing) {
  bar->SetScrollPos(50);
  // The thumb at position 50 already stands at 100 + 20 + 50 = 170, so the drag yields the same
  // position and there is no change to report.
  Point proposed{170, 100};
  bar->OnChildDragTest(thumb, &proposed, Point{170, 100});
  EXPECT_TRUE(Scrolls().empty());
}

TEST_F(ScrollBarTest, WithoutTrackADragKeepsThePosition) {
  // The thumb now fills the whole 110 between the buttons. That leaves a travel of 0, from which
  // no position can be worked out, so the thumb is hidden and a drag leaves the 30 alone.
  thumb->SetSize(110, 20);
  bar->SetScrollPos(30);
  EXPECT_FLOAT_EQ(bar->GetTrackLengthX(), 0.0f);
  EXPECT_FALSE(thumb->IsRender());
  Point proposed{400, 100};
  bar->OnChildDragTest(thumb, &proposed, Point{120, 100});
  EXPECT_EQ(bar->GetScrollPos(), 30);
  EXPECT_TRUE(Scrolls().empty());
}

}  // namespace
