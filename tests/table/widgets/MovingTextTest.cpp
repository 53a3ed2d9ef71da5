// Moving texts: starts, the overlap tests of both gap types, release after
// the move, a held-back last text that still starts.

#include "table/widgets/uiMovingText.h"

#include "GUI/Source/uiBMText.h"

#include "TableWidgetTest.h"

#include <gtest/gtest.h>

#include <ostream>

#include <vector>

namespace {

// Drives uiMovingText frame by frame, from queued strings to text widgets that rise, fade and are
// removed. PushOneText only queues; a later frame starts the text, after which GetMovingText
// returns it until its move ends. Whether a further text may start depends on its distance from
// the moving one, which the overlap cases ask of CheckMovePos directly with both texts placed by
// hand.
class MovingTextTest : public TableWidgetTest {
 protected:
  uiMovingText* Make(LONG w, LONG h) {
    auto* texts = MakeWidget<uiMovingText>("texts", w, h);
    top->AppendChild(texts, 330, 200);
    return texts;
  }
  // Frames until a new text starts moving; the frames stepped.
  static int UntilNextStart(uiMovingText* texts, int most) {
    const uiBMText* before = texts->GetMovingText();
    for (int i = 1; i <= most; ++i) {
      frame();
      // A move that merely ends leaves a null pointer, which does not count as a start. The result
      // is -1 when nothing starts within the given number of frames.
      if (texts->GetMovingText() && texts->GetMovingText() != before) return i;
    }
    return -1;
  }
};

TEST_F(MovingTextTest, ATextRisesFadesAndIsReleased) {
  uiMovingText* texts = Make(300, 200);
  texts->PushOneText("abc");
  frame();
  uiBMText* text = texts->GetMovingText();
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text->GetText(), "abc");
  EXPECT_EQ(text->GetSize(), (Size{300, 18}));
  // The text spans the holder's 300 and is centred in its height: (200 - 18) / 2 = 91.
  EXPECT_EQ(text->GetStartPos(), (Point{0, 91}));
  EXPECT_TRUE(text->IsVisible());
  frames(250);
  // It rises one unit a frame and is still opaque here. A hundred frames later it is at about half
  // alpha, which fits a move of 400 frames fading over its last 100.
  EXPECT_NEAR(text->GetStartPosY(), 91 - 250, 2);
  EXPECT_EQ(text->GetAlpha(), 255);
  frames(100);
  EXPECT_NEAR(text->GetAlpha(), 127, 6);
  frames(52);
  EXPECT_EQ(texts->GetMovingText(), nullptr);
  // The move ends one step before the widget goes: GetMovingText is already null, and one more
  // frame removes the child from the holder.
  frame();
  EXPECT_EQ(texts->GetChildTotal(), 0);
}

TEST_F(MovingTextTest, TextsStartADelayApart) {
  uiMovingText* texts = Make(300, 200);
  texts->SetDisType(0);
  for (const char* text : {"a", "b", "c"}) texts->PushOneText(text);
  EXPECT_EQ(UntilNextStart(texts, 5), 1);
  // Braced initialisers are evaluated left to right, so the two gaps are measured in order. With
  // the gap type 0 the three texts start about 30 frames apart.
  std::vector<int> gaps{UntilNextStart(texts, 40), UntilNextStart(texts, 40)};
  for (int gap : gaps) EXPECT_NEAR(gap, 30, 1);
  EXPECT_EQ(texts->GetQueueSize(), 0u);
}

// The moving text is 18 high, so with gap y 40 the next one starts once the
// moving one has risen 58: at the third try, 60 frames after the first
// start, though nothing else is queued by then.
TEST_F(MovingTextTest, AHeldBackLastTextStillStarts) {
  uiMovingText* texts = Make(300, 200);
  texts->SetDis(0, 40);
  texts->PushOneText("first");
  texts->PushOneText("second");
  ASSERT_EQ(UntilNextStart(texts, 5), 1);
  const int started = UntilNextStart(texts, 100);
  EXPECT_NEAR(started, 60, 2);
  ASSERT_NE(texts->GetMovingText(), nullptr);
  EXPECT_STREQ(texts->GetMovingText()->GetText(), "second");
  // Once the held-back text has started it must leave the waiting slot, or it could be taken for
  // one still to come.
  EXPECT_EQ(texts->GetWaitingText(), nullptr);
}

TEST_F(MovingTextTest, ShortMovesAreRaisedToTenFrames) {
  uiMovingText* texts = Make(300, 200);
  texts->SetMoveFrame(5);
  texts->SetFadeOutFrame(100);
  texts->PushOneText("quick");
  frame();
  // The 5 frames asked for have become 10 by the time the text moves, so the 12 frames stepped
  // below are enough to finish it.
  EXPECT_EQ(texts->GetMoveFrame(), 10);
  uiBMText* text = texts->GetMovingText();
  ASSERT_NE(text, nullptr);
  // The fade is longer than the move: it fades from the start.
  frames(5);
  EXPECT_LT(text->GetAlpha(), 255);
  frames(7);
  EXPECT_EQ(texts->GetMovingText(), nullptr);
}

struct OverlapCase {
  BYTE type;
  Point move;
  Point gap;
  Point next;  // the new text's top-left; the moving one is at (100, 100)
  BOOL allowed;
};
void PrintTo(const OverlapCase& c, std::ostream* os) {
  *os << "type " << int(c.type) << " move (" << c.move.x << ", " << c.move.y << ") gap (" << c.gap.x << ", " << c.gap.y
      << ") next at (" << c.next.x << ", " << c.next.y << ")";
}

class MovingTextOverlapTest : public MovingTextTest, public ::testing::WithParamInterface<OverlapCase> {};

// Both texts read "aaaa": 36 x 18.
TEST_P(MovingTextOverlapTest, MeasuresAgainstTheMovingText) {
  const OverlapCase& c = GetParam();
  // The holder is narrower than the text, so the text's own 36 x 18 counts here and not the width
  // of the holder, as it does in a 300 wide one.
  uiMovingText* texts = Make(10, 10);
  texts->SetDisType(c.type);
  texts->SetMoveSize(c.move.x, c.move.y);
  texts->SetDis(c.gap.x, c.gap.y);
  texts->PushOneText("aaaa");
  frame();
  uiBMText* moving = texts->GetMovingText();
  ASSERT_NE(moving, nullptr);
  // Ends the running move, so that later updates do not carry the text away from the (100, 100)
  // set next.
  moving->StopAction(240);
  moving->SetStartPos(100, 100);
  uiBMText* next = texts->GetOneTextUI();
  ASSERT_NE(next, nullptr);
  next->SetText("aaaa", 0);
  ASSERT_EQ(next->GetSize(), (Size{36, 18}));
  next->SetStartPos(c.next);
  EXPECT_EQ(texts->CheckMovePos(next), c.allowed);
}

// Type 1 wants the gap between facing edges, behind the moving text: rising needs 100 + 18 + 40 =
// 158, and moving right needs 59 + 36 + 5 = 100. On a diagonal move both axes must pass, so y 157
// fails although x 59 fits. Type 0 compares the start points, in either direction: 70 and 130 are
// both 30 away from 100. The unknown type 7 lets even a full overlap through.
INSTANTIATE_TEST_SUITE_P(
    Gaps, MovingTextOverlapTest,
    ::testing::Values(
        OverlapCase{1, {0, -400}, {0, 40}, {100, 158}, TRUE}, OverlapCase{1, {0, -400}, {0, 40}, {100, 157}, FALSE},
        OverlapCase{1, {0, 400}, {0, 10}, {100, 72}, TRUE}, OverlapCase{1, {0, 400}, {0, 10}, {100, 73}, FALSE},
        OverlapCase{1, {300, 0}, {5, 0}, {59, 100}, TRUE}, OverlapCase{1, {300, 0}, {5, 0}, {60, 100}, FALSE},
        OverlapCase{1, {-300, 0}, {5, 0}, {141, 100}, TRUE}, OverlapCase{1, {-300, 0}, {5, 0}, {140, 100}, FALSE},
        OverlapCase{1, {300, -400}, {5, 40}, {59, 157}, FALSE}, OverlapCase{0, {0, -400}, {0, 30}, {100, 130}, TRUE},
        OverlapCase{0, {0, -400}, {0, 30}, {100, 129}, FALSE}, OverlapCase{0, {0, -400}, {0, 30}, {100, 70}, TRUE},
        OverlapCase{0, {10, 0}, {20, 0}, {120, 100}, TRUE}, OverlapCase{0, {10, 0}, {20, 0}, {119, 100}, FALSE},
        OverlapCase{7, {0, -400}, {50, 50}, {100, 100}, TRUE}));

// With nothing moving there is nothing to keep clear of, but a null text is still refused.
// StartToMoveOneTextUI returns false because no string was pushed, even though a text widget was
// fetched.
TEST_F(MovingTextTest, WithoutAMovingTextAnyTextMayStart) {
  uiMovingText* texts = Make(300, 200);
  uiBMText* text = texts->GetOneTextUI();
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(texts->CheckMovePos(text));
  EXPECT_FALSE(texts->CheckMovePos(nullptr));
  EXPECT_FALSE(texts->StartToMoveOneTextUI());
}

}  // namespace
