// The image-digit number: ranges, styles, padding and leftover positions.

#include "table/widgets/uiNumber.h"

#include "TableWidgetTest.h"

#include <gtest/gtest.h>

#include <ostream>

#include <vector>

namespace {

// Checks how uiNumber turns an integer into a row of picture digits. SetUp builds the number from
// a digit strip, a test sets a value, and Shown reads back the animation frames of the rendered
// positions, which is what the cases compare. The positions outlast a value: a shorter number
// hides those it does not need, so a test must look at rendering and not at existence.
class NumberTest : public TableWidgetTest {
 protected:
  void SetUp() override {
    TableWidgetTest::SetUp();
    number = new uiNumber();
    ASSERT_TRUE(number->FromAnimate("number", "T.Digits", 0, 0, owner, nullptr));
    top->AppendChild(number, 50, 50);
  }
  // The frames of the shown positions, left to right.
  std::vector<int> Shown() const {
    std::vector<int> frames;
    for (int i = 0; i < uiNumber::kPositions; ++i) {
      HGUI position = number->GetPosition(i);
      // A position may be missing, when no number has needed it yet, or hidden, when a longer
      // number left it behind; both are skipped.
      if (position && position->IsRender()) frames.push_back(position->GetAniFrameFocus());
    }
    return frames;
  }
  uiNumber* number = nullptr;
};

struct NumberCase {
  int number;
  // A negative count selects SetNumber, which does not pad; from 0 up it is the width passed to
  // SetNumberWithBits.
  int digits;  // < 0: SetNumber
  BOOL sign;
  BYTE style;
  std::vector<int> frames;
};
void PrintTo(const NumberCase& c, std::ostream* os) {
  *os << c.number << " digits " << c.digits << " sign " << int(c.sign) << " style " << int(c.style);
}

class NumberFaceTest : public NumberTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberFaceTest, ShowsTheDigitFrames) {
  const NumberCase& c = GetParam();
  number->SetStyle(c.style);
  const BOOL done =
      c.digits < 0 ? number->SetNumber(c.number, c.sign) : number->SetNumberWithBits(c.number, c.digits, c.sign);
  EXPECT_TRUE(done);
  EXPECT_EQ(Shown(), c.frames);
  // A digit is 10 wide and 16 high, and the widget grows with the digits shown: 305 makes it 30
  // wide. The loop below checks that the digits stand side by side without gaps.
  EXPECT_FLOAT_EQ(number->GetGuiW(), 10.0f * static_cast<float>(c.frames.size()));
  EXPECT_FLOAT_EQ(number->GetGuiH(), 16.0f);
  for (std::size_t i = 0; i < c.frames.size(); ++i) {
    EXPECT_FLOAT_EQ(number->GetPosition(static_cast<int>(i))->GetStartPosX(), 10.0f * static_cast<float>(i));
  }
}

// In style 0 the frames 0 to 9 are the digits, 10 is plus and 11 is minus; style 1 adds 12, so -7
// becomes 11 + 12 = 23 and 7 + 12 = 19. Zero gets no sign. Padding fills up to the width but cuts
// no longer number, and a signed number is not padded: 5 with 3 digits shows as plus and 5.
INSTANTIATE_TEST_SUITE_P(Faces, NumberFaceTest,
                         ::testing::Values(NumberCase{305, -1, FALSE, 0, {3, 0, 5}},
                                           NumberCase{-7, -1, TRUE, 1, {23, 19}}, NumberCase{7, -1, TRUE, 0, {10, 7}},
                                           NumberCase{0, -1, TRUE, 1, {12}}, NumberCase{0, -1, FALSE, 0, {0}},
                                           NumberCase{99999999, -1, TRUE, 0, {10, 9, 9, 9, 9, 9, 9, 9, 9}},
                                           NumberCase{-99999999, -1, TRUE, 0, {11, 9, 9, 9, 9, 9, 9, 9, 9}},
                                           NumberCase{999999999, -1, FALSE, 0, {9, 9, 9, 9, 9, 9, 9, 9, 9}},
                                           NumberCase{5, 3, FALSE, 0, {0, 0, 5}}, NumberCase{0, 2, FALSE, 1, {12, 12}},
                                           NumberCase{1234, 2, FALSE, 0, {1, 2, 3, 4}},
                                           NumberCase{5, 3, TRUE, 0, {10, 5}},
                                           NumberCase{42, 12, FALSE, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}));

struct RangeCase {
  int number;
  BOOL sign;
};
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.number << " sign " << int(c.sign); }

class NumberRangeTest : public NumberTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(NumberRangeTest, OutOfRangeLeavesTheDisplay) {
  // A known number comes first, so that a refused call can be seen to leave the 4 and the 2 in
  // place.
  ASSERT_TRUE(number->SetNumber(42, FALSE));
  EXPECT_FALSE(number->SetNumber(GetParam().number, GetParam().sign));
  EXPECT_EQ(Shown(), (std::vector<int>{4, 2}));
}

// Unsigned numbers run from 0 to 999999999. With a sign the limit is one digit less, 99999999
// either way, and the cases lie just outside those ends.
INSTANTIATE_TEST_SUITE_P(Ranges, NumberRangeTest,
                         ::testing::Values(RangeCase{-1, FALSE}, RangeCase{1000000000, FALSE},
                                           RangeCase{100000000, TRUE}, RangeCase{-100000000, TRUE}));

TEST_F(NumberTest, FewerDigitsHideTheLeftoverPositions) {
  ASSERT_TRUE(number->SetNumber(12345, FALSE));
  ASSERT_TRUE(number->SetNumber(7, FALSE));
  EXPECT_EQ(Shown(), (std::vector<int>{7}));
  EXPECT_FLOAT_EQ(number->GetGuiW(), 10.0f);
  // The fifth position, made for 12345, is hidden and kept, not deleted.
  EXPECT_NE(number->GetPosition(4), nullptr);
}

TEST_F(NumberTest, PositionsExistOnlyOnce) {
  // Position 0 is already taken and 10 is out of range. A failed attempt with an unknown resource
  // must leave position 1 free, since the next call still has to create it.
  EXPECT_FALSE(number->CreateNumberGui(0, "T.Digits"));
  EXPECT_FALSE(number->CreateNumberGui(10, "T.Digits"));
  EXPECT_FALSE(number->CreateNumberGui(1, "T.Missing"));
  EXPECT_TRUE(number->CreateNumberGui(1, "T.Digits"));
  EXPECT_STREQ(number->GetNumResName(), "T.Digits");
}

TEST_F(NumberTest, CreationFailsForAnUnknownResource) {
  auto* other = new uiNumber();
  EXPECT_FALSE(other->FromAnimate("other", "T.Missing", 0, 0, owner, nullptr));
  top->AppendChild(other, 0, 0);
  // Without its digit pictures the number has no way to show a value, so setting one fails as
  // well.
  EXPECT_FALSE(other->SetNumber(1, FALSE));
}

}  // namespace
