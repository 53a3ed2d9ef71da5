// The buffer container: row, column, diagonal and last-shown layouts.

#include "table/widgets/uiBuffer.h"

#include "GUI/Source/uiStyleCtrl.h"

#include "TableWidgetTest.h"

#include <gtest/gtest.h>

#include <ostream>

#include <vector>

namespace {

// Fills a uiBuffer with children of chosen sizes and checks where it puts them and how large it
// becomes. Horizontal spacing makes a row, vertical spacing a column, both together a diagonal,
// and with neither the buffer keeps just the child shown last. Layout happens when a frame runs,
// so the tests set the spacing, call Fill, step a frame and then read places and size.
class BufferTest : public TableWidgetTest {
 protected:
  void SetUp() override {
    TableWidgetTest::SetUp();
    buffer = MakeWidget<uiBuffer>("buffer", 1, 1);
    top->AppendChild(buffer, 10, 10);
  }
  // Children of the given sizes, each shown.
  void Fill(const std::vector<Size>& sizes) {
    for (const Size& size : sizes) {
      GUI* child = MakeWidget("child", static_cast<LONG>(size.cx), static_cast<LONG>(size.cy));
      // No expected layout uses 300, 300, so a child still there has not been moved.
      buffer->AppendChild(child, 300, 300);
      child->SetVisible(TRUE);
      children.push_back(child);
    }
  }
  std::vector<Point> Places() const {
    std::vector<Point> places;
    for (GUI* child : children) places.push_back(child->GetStartPos());
    return places;
  }
  uiBuffer* buffer = nullptr;
  std::vector<GUI*> children;
};

struct LayoutCase {
  FLOAT disX, disY;
  std::vector<Size> sizes;
  std::vector<Point> places;
  Size size;
};
// Without this, gtest would print the parameter of a failing case as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
  *os << "DisX " << c.disX << " DisY " << c.disY << ", " << c.sizes.size() << " children";
}

class BufferLayoutTest : public BufferTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(BufferLayoutTest, LinesUpTheShownChildren) {
  buffer->SetDisX(GetParam().disX);
  buffer->SetDisY(GetParam().disY);
  Fill(GetParam().sizes);
  frame();
  EXPECT_EQ(Places(), GetParam().places);
  EXPECT_EQ(buffer->GetSize(), GetParam().size);
}

// In the first row the children start at 0, 40 + 5 = 45 and 45 + 60 + 5 = 110, and the width is
// 110 + 20 = 130. The height is that of the first child, 10, not the largest; a column likewise
// takes its width from the first. Spacing of 2.5 gives the place 12.5 as it is, while the width
// 22.5 is cut to 22.
INSTANTIATE_TEST_SUITE_P(
    Layouts, BufferLayoutTest,
    ::testing::Values(LayoutCase{5, 0, {{40, 10}, {60, 20}, {20, 30}}, {{0, 0}, {45, 0}, {110, 0}}, {130, 10}},
                      LayoutCase{0, 4, {{40, 10}, {60, 20}, {20, 30}}, {{0, 0}, {0, 14}, {0, 38}}, {40, 68}},
                      LayoutCase{5, 4, {{40, 10}, {60, 20}}, {{0, 0}, {45, 14}}, {105, 34}},
                      LayoutCase{5, 0, {{0, 10}, {40, 12}}, {{0, 0}, {5, 0}}, {40, 10}},
                      LayoutCase{2.5f, 0, {{10, 10}, {10, 10}}, {{0, 0}, {12.5f, 0}}, {22, 10}}));

// A layout's spacing far past the 32-bit range holds the size at its end.
TEST_F(BufferTest, ARowBeyondTheWholeNumbersStopsAtTheirEnd) {
  buffer->SetDisX(3e9f);
  Fill({{40, 10}, {60, 10}});
  frame();
  // The largest 32-bit int, 2147483647, has no exact float; the nearest one is 2147483648.
  EXPECT_EQ(buffer->GetSize(), (Size{2147483648.0f, 10}));
}

TEST_F(BufferTest, HidingAChildClosesTheGapInTheNextFrame) {
  buffer->SetDisX(5);
  Fill({{40, 10}, {60, 10}, {20, 10}});
  frame();
  children[1]->SetVisible(FALSE);
  // Hiding alone changes nothing yet: the width stays 130 until the next frame makes it 40 + 5 +
  // 20 = 65.
  EXPECT_EQ(buffer->GetSize(), (Size{130, 10}));
  frame();
  EXPECT_EQ(children[0]->GetStartPos(), (Point{0, 0}));
  EXPECT_EQ(children[2]->GetStartPos(), (Point{45, 0}));
  EXPECT_EQ(buffer->GetSize(), (Size{65, 10}));
}

TEST_F(BufferTest, NineSliceChildrenStayWhereTheyAre) {
  buffer->SetDisX(5);
  // A uiStyleCtrl child is left out of the layout and of the size, so the plain child still starts
  // at 0 and the buffer does not grow to 100 by 30.
  auto* back = new uiStyleCtrl();
  ASSERT_TRUE(back->FromAnimate("back", "T.Strip", 100, 30, nullptr, nullptr));
  buffer->AppendChild(back, 7, 8);
  Fill({{40, 10}});
  frame();
  EXPECT_EQ(back->GetStartPos(), (Point{7, 8}));
  EXPECT_EQ(buffer->GetSize(), (Size{40, 10}));
}

TEST_F(BufferTest, NoShownChildMakesItOneByOne) {
  buffer->SetDisX(5);
  Fill({{40, 10}});
  frame();
  children[0]->SetVisible(FALSE);
  frame();
  // With nothing shown the size falls to 1 by 1 instead of keeping the 40 by 10 of the frame
  // before.
  EXPECT_EQ(buffer->GetSize(), (Size{1, 1}));
}

TEST_F(BufferTest, WithoutSpacingOnlyTheLastShownStays) {
  Fill({{40, 10}, {60, 10}, {20, 10}});
  frame();
  std::vector<BOOL> shown;
  for (GUI* child : children) shown.push_back(child->IsVisible());
  EXPECT_EQ(shown, (std::vector<BOOL>{FALSE, FALSE, TRUE}));
  // Showing the first child again makes it the latest, so the third is hidden in the next frame
  // although it comes later in the list. Arrange returns false in this mode and the children keep
  // their places.
  children[0]->SetVisible(TRUE);
  frame();
  shown.clear();
  for (GUI* child : children) shown.push_back(child->IsVisible());
  EXPECT_EQ(shown, (std::vector<BOOL>{TRUE, FALSE, FALSE}));
  EXPECT_FALSE(buffer->Arrange());
  EXPECT_EQ(children[0]->GetStartPos(), (Point{300, 300}));
}

}  // namespace
