// The scrolling marquee: every message form, the move's frames and
// countdown, showings, hiding when exhausted, and templates from outside.

#include "table/widgets/uiCrop.h"
#include "table/widgets/uiZoumadeng.h"

#include "GUI/Source/uiBMText.h"

#include "TableWidgetTest.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace {

// A marquee strip 310 x 30 (a crop 300 wide) that hid itself on its first
// frame.
class ZoumadengTest : public TableWidgetTest {
 protected:
  void SetUp() override {
    TableWidgetTest::SetUp();
    marquee = new uiZoumadeng();
    ASSERT_TRUE(marquee->FromAnimate("marquee", "T.Strip", 310, 30, owner, nullptr));
    top->AppendChild(marquee, 20, 20);
    frame();
    ASSERT_FALSE(marquee->IsVisible());
  }
  uiBMText* Text() const { return marquee->GetScrollText(); }
  // The colours of the shown text's characters.
  std::vector<DWORD> Colours() const {
    std::vector<DWORD> colours;
    for (UINT i = 0; i < Text()->GetTextLength(); ++i) colours.push_back(Text()->GetCharColor(i));
    return colours;
  }
  uiZoumadeng* marquee = nullptr;
};

// Glyph colours as the bitmap text answers them, without alpha.
constexpr DWORD W = 0xFFFFFF;
constexpr DWORD G = 0x00FF00;
constexpr DWORD R = 0xFF0000;

struct FormCase {
  const char* message;
  const char* text;  // null: dropped
  std::vector<DWORD> colours;
  int timesLeft;  // showings still queued after the first
};
void PrintTo(const FormCase& c, std::ostream* os) { *os << "\"" << c.message << "\""; }

class ZoumadengFormTest : public ZoumadengTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(ZoumadengFormTest, ShowsTheComposedText) {
  const FormCase& c = GetParam();
  const BOOL queued = marquee->AddZoumadengMsg(c.message);
  if (!c.text) {
    EXPECT_FALSE(queued);
    EXPECT_TRUE(marquee->GetQueue().empty());
    EXPECT_FALSE(marquee->IsVisible());
    return;
  }
  ASSERT_TRUE(queued);
  EXPECT_TRUE(marquee->IsVisible());
  EXPECT_STREQ(Text()->GetText(), c.text);
  EXPECT_EQ(Colours(), c.colours);
  ASSERT_EQ(marquee->GetQueue().size(), 1u);
  EXPECT_EQ(marquee->GetQueue().front().nTimes, c.timesLeft);
}

INSTANTIATE_TEST_SUITE_P(Forms, ZoumadengFormTest,
                         ::testing::Values(
                             // plain
                             FormCase{"abc", "abc", {W, W, W}, 0}, FormCase{"abc|0xFFFF0000|3", "abc", {R, R, R}, 2},
                             FormCase{"abc|4294901760", "abc", {R, R, R}, 0},
                             // one placeholder
                             FormCase{"a%sb|xy", "axyb", {W, W, W, W}, 0},
                             FormCase{"a%sb|xy,0xFF00FF00", "axyb", {W, G, G, W}, 0},
                             FormCase{"a%sb|xy,0xFF00FF00|0xFFFF0000|2", "axyb", {R, G, G, R}, 1},
                             FormCase{"a%sb|xy,0xFF00FF00,1", "axyb", {W, W, W, W}, 0},
                             FormCase{"东%s|南西", "东南西", {W, W, W}, 0},
                             FormCase{"%s东%s|北,0xFF00FF00|a", "北东a", {G, W, W}, 0},
        FormCase{"a%sb|,0xFF00FF00", "ab", {W, W}, 0},
        FormCase{"a%%b|X", "aXb", {W, W, W}, 0},
                             // too few values, an empty value
                             FormCase{"%s and %s|one", nullptr, {}, 0},
                             FormCase{"%s and %s|one||0xFF00FF00", nullptr, {}, 0}, FormCase{"", nullptr, {}, 0},
                             // from outside: no printf-style reading of the template (the
                             // fixture font has no "%" glyph, which therefore has no colour)
                             FormCase{"a%nb%dc%|X|Y", "aXbYc%", {W, W, W, W, W, 0}, 0},
                             FormCase{"100%|50", "100%", {0x32, 0x32, 0x32, 0}, 0}));

TEST_F(ZoumadengTest, TimesZeroIsNeverShown) {
  marquee->AddZoumadengMsg("first|0xFFFFFFFF|1");
  marquee->AddZoumadengMsg("skipped|0xFFFFFFFF|0");
  marquee->AddZoumadengMsg("next|0xFFFFFFFF|x");
  marquee->AddZoumadengMsg("last");
  std::vector<std::string> shown{Text()->GetText()};
  for (int i = 0; i < 4000 && marquee->IsVisible(); ++i) {
    frame();
    if (shown.back() != Text()->GetText()) shown.emplace_back(Text()->GetText());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"first", "last"}));
  EXPECT_FALSE(marquee->IsVisible());
}

TEST_F(ZoumadengTest, ScrollsOverTheCropAndCountsDown) {
  marquee->SetMoveSpeed(2);
  // 8 x 16 + 8 x 9 = 200 units wide.
  marquee->AddZoumadengMsg("东东东东东东东东aaaaaaaa|0xFFFFFFFF|2");
  ASSERT_FLOAT_EQ(Text()->GetGuiW(), 200.0f);
  EXPECT_FLOAT_EQ(marquee->GetCrop()->GetGuiW(), 300.0f);
  EXPECT_EQ(marquee->GetCountdown(), 1010);
  EXPECT_FLOAT_EQ(Text()->GetStartPosX(), 300.0f);
  frames(500);
  EXPECT_EQ(marquee->GetCountdown(), 510);
  EXPECT_NEAR(Text()->GetStartPosX(), 50.0f, 1.0f);
  frames(501);
  // The second showing started when the first left the strip.
  EXPECT_TRUE(marquee->IsVisible());
  EXPECT_EQ(marquee->GetQueue().front().nTimes, 0);
  EXPECT_GT(Text()->GetStartPosX(), 290.0f);
  frames(1002);
  EXPECT_FALSE(marquee->IsVisible());
}

TEST_F(ZoumadengTest, AShownMarqueeQueuesBehindTheRunningShowing) {
  marquee->AddZoumadengMsg("one");
  marquee->AddZoumadengMsg("two");
  EXPECT_STREQ(Text()->GetText(), "one");
  EXPECT_EQ(marquee->GetQueue().size(), 2u);
}

TEST_F(ZoumadengTest, ChildrenAreMadeOnce) {
  marquee->AddZoumadengMsg("one");
  ASSERT_EQ(marquee->GetChildTotal(), 2);
  EXPECT_STREQ(marquee->GetChildByIndex(0)->GetCaption(), "Text_crop");
  EXPECT_STREQ(marquee->GetChildByIndex(1)->GetCaption(), "Text_Conceal");
  EXPECT_FALSE(marquee->GetChildByIndex(1)->IsVisible());
  EXPECT_EQ(Text()->GetParent(), marquee->GetCrop());
  EXPECT_EQ(Text()->GetOwner(), marquee);
  EXPECT_FLOAT_EQ(marquee->GetCrop()->GetStartPosX(), 5.0f);
  marquee->AddZoumadengMsg("two");
  EXPECT_EQ(marquee->GetChildTotal(), 2);
}

// A text cut by its line limit shows fewer glyphs than the run covers.
TEST_F(ZoumadengTest, ColourRunsStopAtTheEndOfTheShownText) {
  auto* limited = new uiZoumadeng();
  ASSERT_TRUE(limited->FromAnimate("limited", "T.Strip", 310, 30, owner, nullptr));
  top->AppendChild(limited, 20, 60);
  frame();
  ASSERT_TRUE(limited->OnCreatChild());
  limited->GetScrollText()->SetLineLimit(3);
  limited->AddZoumadengMsg("ab%s|cdef,0xFF00FF00");
  EXPECT_EQ(limited->GetScrollText()->GetCharColor(2), G);
  EXPECT_EQ(limited->GetScrollText()->GetCharColor(3), 0u);
}

}  // namespace
