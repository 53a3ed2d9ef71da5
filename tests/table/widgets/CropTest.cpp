// The clipping container and the load bar: clip rectangles under scale,
// sizes with one side 0, percents.

#include "table/widgets/uiCrop.h"
#include "table/widgets/uiLoadBar.h"

#include "TableWidgetTest.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Checks the clip rectangle and size rules of uiCrop and the way uiLoadBar turns a percent into a
// size. The fixture adds nothing to TableWidgetTest; the parameterised suites derive from it, and
// each takes its inputs and expected result from one case struct. Widgets go into the tree under
// top before their sizes or clips are measured.
class CropTest : public TableWidgetTest {};

struct ClipCase {
  float parentScale;
  float ownScale;
  Rect clip;
};
// GoogleTest finds this by argument-dependent lookup to name a failing case, so it must stay in
// the namespace of ClipCase.
void PrintTo(const ClipCase& c, std::ostream* os) {
  *os << "parent scale " << c.parentScale << " own scale " << c.ownScale;
}

class CropClipTest : public CropTest, public ::testing::WithParamInterface<ClipCase> {};

// The world rectangle (100, 50, 200, 40) scaled about its centre.
TEST_P(CropClipTest, ClipsToTheScaledRectangle) {
  GUI* parent = MakeWidget("parent", 400, 300);
  top->AppendChild(parent, 0, 0);
  auto* crop = MakeWidget<uiCrop>("crop", 200, 40);
  parent->AppendChild(crop, 100, 50);
  parent->SetScale(GetParam().parentScale);
  crop->SetScale(GetParam().ownScale);
  const Rect clip = crop->GetClipRect(100, 50, 200, 40);
  EXPECT_FLOAT_EQ(clip.left, GetParam().clip.left);
  EXPECT_FLOAT_EQ(clip.top, GetParam().clip.top);
  EXPECT_FLOAT_EQ(clip.right, GetParam().clip.right);
  EXPECT_FLOAT_EQ(clip.bottom, GetParam().clip.bottom);
}

// The scales multiply: 0.5 under 0.5 leaves a quarter, so the half sizes 100 and 20 around the
// centre (200, 70) become 25 and 5, giving 175 to 225 and 65 to 75.
INSTANTIATE_TEST_SUITE_P(Scales, CropClipTest,
                         ::testing::Values(ClipCase{1, 1, {100, 50, 300, 90}}, ClipCase{0.5f, 1, {150, 60, 250, 80}},
                                           ClipCase{0.5f, 0.5f, {175, 65, 225, 75}},
                                           ClipCase{2, 1, {0, 30, 400, 110}}));

struct SizeCase {
  LONG w, h;
  Size want;
};
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.w << " x " << c.h; }

class CropSizeTest : public CropTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(CropSizeTest, OneSideZeroIsTaken) {
  auto* crop = MakeWidget<uiCrop>("crop", 200, 40);
  top->AppendChild(crop, 0, 0);
  crop->SetSize(GetParam().w, GetParam().h);
  EXPECT_EQ(crop->GetSize(), GetParam().want);
}

// A single 0 is a real size, but 0 x 0 leaves the old 200 x 40. A negative side is ignored on its
// own: -5 x 30 keeps the width 200 and takes the height 30.
INSTANTIATE_TEST_SUITE_P(Sizes, CropSizeTest,
                         ::testing::Values(SizeCase{0, 30, {0, 30}}, SizeCase{50, 0, {50, 0}},
                                           SizeCase{0, 0, {200, 40}}, SizeCase{-5, 30, {200, 30}},
                                           SizeCase{70, 30, {70, 30}}));

struct PercentCase {
  BOOL vertical;
  float percent;
  Size want;
};
void PrintTo(const PercentCase& c, std::ostream* os) {
  *os << (c.vertical ? "vertical " : "horizontal ") << c.percent << "%";
}

class LoadBarTest : public CropTest, public ::testing::WithParamInterface<PercentCase> {};

// The bar picture is 200 x 20.
TEST_P(LoadBarTest, ShowsTheShareOfTheBar) {
  auto* bar = new uiLoadBar();
  ASSERT_TRUE(bar->FromAnimate("load", "T.Bar", GetParam().vertical, owner));
  top->AppendChild(bar, 10, 10);
  // Before a percent is set, one side is 0: the height of a horizontal bar, the width of a
  // vertical one. The parentheses keep the commas in the braces from splitting the macro's
  // arguments.
  EXPECT_EQ(bar->GetSize(), GetParam().vertical ? (Size{0, 20}) : (Size{200, 0}));
  bar->SetLoadPercent(GetParam().percent);
  EXPECT_EQ(bar->GetSize(), GetParam().want);
  EXPECT_STREQ(bar->GetLoadResName(), "T.Bar");
  EXPECT_FALSE(bar->GetBar()->IsCapture());
}

// Percents stop at 100, and fractions of a unit are dropped: 33.3% of 200 is 66.6, shown as 66. At
// -20 the vertical bar keeps its starting 0 x 20.
INSTANTIATE_TEST_SUITE_P(Percents, LoadBarTest,
                         ::testing::Values(PercentCase{FALSE, 25, {50, 20}}, PercentCase{FALSE, 100, {200, 20}},
                                           PercentCase{FALSE, 150, {200, 20}}, PercentCase{FALSE, 33.3f, {66, 20}},
                                           PercentCase{TRUE, 50, {200, 10}}, PercentCase{TRUE, -20, {0, 20}}));

TEST_F(CropTest, ARepeatedPercentChangesNothingAndZeroCloses) {
  auto* bar = new uiLoadBar();
  ASSERT_TRUE(bar->FromAnimate("load", "T.Bar", FALSE, owner));
  top->AppendChild(bar, 10, 10);
  bar->SetLoadPercent(25);
  // A size set by hand exposes a recalculation: applying 25% again would bring the width back to
  // 50.
  bar->SetSize(120, 20);
  bar->SetLoadPercent(25);
  EXPECT_EQ(bar->GetSize(), (Size{120, 20}));
  bar->SetLoadPercent(0);
  EXPECT_EQ(bar->GetSize(), (Size{0, 20}));
  EXPECT_FLOAT_EQ(bar->GetLoadPercent(), 0.0f);
}

TEST_F(CropTest, LoadBarNeedsCaptionAndResource) {
  uiLoadBar bar;
  EXPECT_FALSE(bar.FromAnimate(nullptr, "T.Bar", FALSE, owner));
  EXPECT_FALSE(bar.FromAnimate("load", nullptr, FALSE, owner));
  auto* missing = new uiLoadBar();
  EXPECT_FALSE(missing->FromAnimate("load", "T.Missing", FALSE, owner));
  top->AppendChild(missing, 0, 0);
  EXPECT_EQ(missing->GetBar(), nullptr);
}

}  // namespace
