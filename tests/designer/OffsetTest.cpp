// The Offset a dragged widget is saved with, for every alignment.
#include "designer/uiPretty.h"

#include "tests/GUI/Source/WidgetFixture.h"

namespace {

using designer::uiPretty;

// Fixture that puts one widget of known size and place under a parent of known size, so that each
// expected offset can be worked out by hand from the three numbers of its axis.
class OffsetTest : public WidgetTest {
 protected:
  // A 100 x 40 widget at (50, 30) of a 300 x 200 parent.
  GUI* Placed() {
    GUI* parent = MakeWidget("parent", 300, 200);
    root->AppendChild(parent, 0, 0);
    GUI* widget = MakeWidget("widget", 100, 40);
    parent->AppendChild(widget, 50, 30);
    widget->SetStartPos(50, 30);
    return widget;
  }
};

struct AlignCase {
  int align;
  float x;  // sx 50, w 100, pw 300
  float y;  // sy 30, h 40, ph 200
};

TEST_F(OffsetTest, EachAlignmentMeasuresAgainstTheParent) {
  // The code splits in two: align % 3 picks the widget's near edge, middle or far edge, and align
  // / 3 the parent's near edge, middle or far edge it is measured from. For 5 that gives x = 50 +
  // 100 - 300 / 2 = 0 and y = 30 + 40 - 200 / 2 = -30.
  const AlignCase cases[] = {
      {0, 50, 30},   {1, 100, 50},   {2, 150, 70},    {3, -100, -70},  {4, -50, -50},
      {5, 0, -30},   {6, -250, -170}, {7, -200, -150}, {8, -150, -130},
  };
  GUI* widget = Placed();
  for (const AlignCase& c : cases) {
    widget->GetAtr()->SetHorAlign(static_cast<HOR_ALIGN>(c.align));
    widget->GetAtr()->SetVerAlign(static_cast<VER_ALIGN>(c.align));
    tagPoint offset{};
    ASSERT_TRUE(uiPretty::GetAttOffset(widget, offset)) << c.align;
    EXPECT_FLOAT_EQ(offset.x, c.x) << "horizontal " << c.align;
    EXPECT_FLOAT_EQ(offset.y, c.y) << "vertical " << c.align;
  }
}

// The horizontal alignment is judged before the vertical one and each result is stored at once, so
// a refused call can leave the point half written. Callers must look at the return value before
// they use it.
TEST_F(OffsetTest, AlignmentOutOfRangeStopsWhereItIsRead) {
  GUI* widget = Placed();
  widget->GetAtr()->SetHorAlign(static_cast<HOR_ALIGN>(9));
  // Starting at 7 tells an untouched coordinate from one that was computed.
  tagPoint offset{7, 7};
  EXPECT_FALSE(uiPretty::GetAttOffset(widget, offset));
  EXPECT_FLOAT_EQ(offset.x, 7);
  EXPECT_FLOAT_EQ(offset.y, 7);

  widget->GetAtr()->SetHorAlign(HOR_ALIGN::LEFT_RIGHT);
  widget->GetAtr()->SetVerAlign(static_cast<VER_ALIGN>(-1));
  EXPECT_FALSE(uiPretty::GetAttOffset(widget, offset));
  // LEFT_RIGHT was good, so x is already 50 + 100 = 150 when the vertical value -1 stops the call;
  // y keeps its 7.
  EXPECT_FLOAT_EQ(offset.x, 150);
  EXPECT_FLOAT_EQ(offset.y, 7);

  EXPECT_FALSE(uiPretty::GetAttOffset(nullptr, offset));
}

}  // namespace
