/*
 * Checks the bitmap text widget against a fixture font with known glyph widths, so that sizes,
 * line breaks and positions can be worked out by hand. The tests compare two views of a text: the
 * one the widget stores and returns, and the one its label shows after the limit, the wrapping and
 * the ellipsis. They also look at the border copies beside the label, which have to follow some
 * changes and ignore others. The last test covers failed creation, creating a widget again, and
 * deferred deletion.
 */
#include "GUI/Source/uiBMText.h"

#include "GUI/Source/CBMTextSprite.h"

#include "WidgetFiles.h"
#include "WidgetFixture.h"

#include "platform/engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The fixture font: '.' 4 wide, Latin 8 wide with advance 9, Chinese 16
// wide with advance 16, lines 18 high, nominal size 16.
class BMTextTest : public WidgetTest {
 protected:
  // A width or height of 0 lets the box follow the text in that direction. The root is passed as
  // owner, and a null font selects the default one. The cast is there because Create takes a
  // non-const string.
  uiBMText* MakeText(LONG w, LONG h, const char* font = nullptr) {
    auto* text = new uiBMText();
    EXPECT_TRUE(text->Create("text", w, h, root, const_cast<char*>(font)));
    root->AppendChild(text, 100, 50);
    return text;
  }
  static CBMTextSprite* Box(GUI* widget) { return dynamic_cast<CBMTextSprite*>(widget->GetNode()); }
  static BitmapFontLabel* Label(GUI* widget) { return Box(widget)->getBMFont(); }
  // The text after cutting and wrapping, which can differ from what GetText returns.
  static std::u16string Shown(GUI* widget) { return Label(widget)->getShownText(); }
  static std::u16string U16(const char16_t* text) { return text; }
  WidgetFiles files;
};

TEST_F(BMTextTest, TheBoxFollowsTheTextWhereItsDimensionIsZero) {
  struct Case {
    LONG w, h;
    const char* text;
    Size size;
  };
  // Three Latin letters advance 9 each, so "abc" is 27 wide and one line is 18 high. A dimension
  // that is given wins over the text, and empty text in a free box measures nothing in either
  // direction.
  for (const Case& c : {Case{0, 0, "abc", {27, 18}}, Case{0, 30, "abc", {27, 30}},
                        Case{50, 0, "东南", {50, 18}}, Case{80, 40, "abc", {80, 40}},
                        Case{0, 0, "", {0, 0}}}) {
    SCOPED_TRACE(c.text);
    uiBMText* text = MakeText(c.w, c.h);
    text->SetText(c.text, 0);
    EXPECT_EQ(text->GetSize(), c.size);
    EXPECT_EQ(text->GetDimensions(), c.size);
    // Without alignment the top-left stays.
    EXPECT_EQ(text->GetStartPos(), (Point{100, 50}));
  }
  uiBMText* text = MakeText(0, 0);
  text->SetText("ab", 0);
  EXPECT_EQ(text->GetSize(), (Size{18, 18}));
  // The same widget has to grow with its second text, from 2 * 9 = 18 to 4 * 9 = 36.
  text->SetText("abcd", 0);
  EXPECT_EQ(text->GetSize(), (Size{36, 18}));
  EXPECT_STREQ(text->GetRuntimeClassInfo()->GetClassName(), "uiBMText");
  // The default is -1, left; 0 centres and 1 goes to the right, as the layout test shows.
  EXPECT_EQ(text->GetHorzLayout(), -1);
  EXPECT_EQ(text->GetOwner(), root);
}

TEST_F(BMTextTest, AnAlignedWidgetStaysAligned) {
  uiBMText* text = MakeText(0, 0);
  text->SetText("ab", 0);
  ASSERT_TRUE(text->SetReference(root, HOR_ALIGN::RIGHT_RIGHT, VER_ALIGN::BOTTOM_BOTTOM, {-10, -20}));
  // Six letters are 54 wide. To stay 10 from the right and 20 from the bottom, the top-left corner
  // has to move as the text grows.
  text->SetText("abcdef", 0);
  EXPECT_EQ(text->GetSize(), (Size{54, 18}));
  EXPECT_EQ(text->GetStartPos(), (Point{kWidth - 10 - 54, kHeight - 20 - 18}));
}

TEST_F(BMTextTest, TheLimitCutsCharactersNotBytes) {
  struct Case {
    UINT limit;
    const char* text;
    const char16_t* shown;
    UINT length;
  };
  // Each Chinese character takes three bytes in UTF-8, so a limit counted in bytes would cut
  // inside the second one at 5. The limit affects only what is shown: the returned length and the
  // stored text stay whole.
  for (const Case& c : {Case{5, "abcdefgh", u"abcde", 8}, Case{5, "东南西北风东南", u"东南西北风", 7},
                        Case{2, "a东b", u"a东", 3}, Case{9, "abc", u"abc", 3}}) {
    SCOPED_TRACE(c.text);
    uiBMText* text = MakeText(0, 0);
    EXPECT_EQ(text->SetLineLimit(c.limit), c.limit);
    EXPECT_EQ(text->SetText(c.text, 0), c.length);
    EXPECT_EQ(Shown(text), U16(c.shown));
    EXPECT_STREQ(text->GetText(), c.text);
    EXPECT_EQ(text->GetTextLength(), c.length);
    EXPECT_EQ(text->GetLineLimit(), c.limit);
  }
}

TEST_F(BMTextTest, TheEllipsisEndsTheFirstOverflowingLine) {
  struct Case {
    const char* font;
    LONG width;
    BOOL ellipsis;
    const char* text;
    const char16_t* shown;
  };
  // Six Chinese characters fill 96 of 100. Three dots need 12, and giving up one character frees
  // 16, so five remain. At 40, four letters fill 36; one frees only 9, so two go. At 20, the
  // single character and the dots take 28, wider than the box, because the first character is
  // never given up.
  for (const Case& c : {
           // 16-wide characters at a width of 100: the seventh overflows.
           Case{nullptr, 100, TRUE, "东南西北风东南西北风", u"东南西北风..."},
           Case{nullptr, 100, FALSE, "东南西北风东南西北风", u"东南西北风东\n南西北风"},
           // The first character handed over stays.
           Case{nullptr, 20, TRUE, "东南西", u"东..."},
           // Narrow characters: 4 + 4 + 4 of room takes back two letters.
           Case{nullptr, 40, TRUE, "abcdefghij", u"ab..."},
           Case{nullptr, 100, TRUE, "abc", u"abc"},
           // Without a '.' glyph the text wraps.
           Case{"Fonts/nodot.fnt", 100, TRUE, "东南西北风东南", u"东南西北风东\n南"},
       }) {
    SCOPED_TRACE(c.text);
    uiBMText* text = MakeText(c.width, 0, c.font);
    EXPECT_TRUE(text->SetEndEllipsis(c.ellipsis));
    EXPECT_EQ(text->HasEndEllipsis(), c.ellipsis);
    text->SetText(c.text, 0);
    EXPECT_EQ(Shown(text), U16(c.shown));
    // The ellipsis exists only in the label; the stored text keeps its full length.
    EXPECT_STREQ(text->GetText(), c.text);
  }
}

TEST_F(BMTextTest, BorderCopiesAreOnlyAdded) {
  uiBMText* text = MakeText(0, 0);
  text->SetText("ab", 0);
  text->SetBorderColor(0xFF112233);
  // The style is the number of copies drawn behind the text, so 1 gives a single shadow.
  text->SetBorderStyle(1);
  ASSERT_NE(Box(text)->getBorders(), nullptr);
  ASSERT_EQ(Box(text)->getBorders()->size(), 1u);
  BitmapFontLabel* shadow = (*Box(text)->getBorders())[0];
  const engine::Vec2 at = Label(text)->getPosition();
  // The offset is one right and one down; y grows upwards in the node, hence the minus.
  EXPECT_EQ(shadow->getPosition(), engine::Vec2(at.x + 1, at.y - 1));
  EXPECT_EQ(shadow->getLocalZOrder(), -10);
  EXPECT_EQ(shadow->getColor(), engine::Color3B(0x11, 0x22, 0x33));
  EXPECT_EQ(shadow->getString(), "ab");
  text->SetBorderStyle(8);
  // Going back from 8 to 2 changes the reported style but takes no copy away: all eight remain and
  // are still kept up to date.
  text->SetBorderStyle(2);
  EXPECT_EQ(text->GetBorderStyle(), 2);
  const auto& copies = *Box(text)->getBorders();
  ASSERT_EQ(copies.size(), 8u);
  const float offsets[8][2] = {{1, 1}, {0, 1}, {1, 0}, {-1, 1}, {1, -1}, {-1, 0}, {0, -1}, {-1, -1}};
  // The copies exist already, so this text must reach each of them, and their places must follow
  // the label's.
  text->SetText("东南", 0);
  for (std::size_t k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(copies[k]->getString(), "东南");
    EXPECT_EQ(copies[k]->getLocalZOrder(), -10 - static_cast<int>(k));
    EXPECT_EQ(copies[k]->getPosition(),
              engine::Vec2(Label(text)->getPosition().x + offsets[k][0],
                           Label(text)->getPosition().y - offsets[k][1]));
  }
  // Text colour stays off the copies, border colour reaches them all.
  text->SetTextColor(0xFFFF0000);
  // The top byte is 0 here, yet the copies turn fully blue: the colour comes from the lower three
  // bytes, while the getter returns the value as it was set.
  text->SetBorderColor(0x000000FF);
  for (BitmapFontLabel* copy : copies) EXPECT_EQ(copy->getColor(), engine::Color3B(0, 0, 255));
  EXPECT_EQ(text->GetBorderColor(), 0xFFu);
  // A style above 8 acts as 8.
  uiBMText* outline = MakeText(0, 0);
  outline->SetBorderStyle(12);
  EXPECT_EQ(outline->GetBorderStyle(), 8);
  EXPECT_EQ(Box(outline)->getBorders()->size(), 8u);
  // Copies made after the limit and ellipsis show what the label shows.
  uiBMText* late = MakeText(100, 0);
  late->SetLineLimit(3);
  late->SetText("abcdef", 0);
  // The copy is made after the text was cut to three characters, so it has to take over the
  // label's limit as well as its string.
  late->SetBorderStyle(1);
  EXPECT_EQ((*Box(late)->getBorders())[0]->getShownText(), u"abc");
}

TEST_F(BMTextTest, ColoursAndGrey) {
  uiBMText* text = MakeText(0, 0);
  text->SetText("ab", 0);
  EXPECT_EQ(text->SetTextColor(0xFFFF0000), 0xFFFF0000u);
  // The setter returns the value as given, while the getter reads the shown colour without the top
  // byte.
  EXPECT_EQ(text->GetTextColor(), 0xFF0000u);
  EXPECT_TRUE(text->SetGray(TRUE));
  // Pure red becomes 76 and pure green 149, which fits the usual brightness weights 0.299 and
  // 0.587 of 255 with the fraction cut off.
  EXPECT_EQ(Label(text)->getColor(), engine::Color3B(76, 76, 76));
  // While grey is on, the getter gives the grey on screen (76 is 0x4C) and not the stored red.
  EXPECT_EQ(text->GetTextColor(), 0x4C4C4Cu);
  text->SetTextColor(0xFF00FF00);  // stored, shown grey
  EXPECT_EQ(Label(text)->getColor(), engine::Color3B(149, 149, 149));
  EXPECT_TRUE(text->SetGray(FALSE));
  // Leaving grey brings back the colour stored last, the green set while grey was on.
  EXPECT_EQ(text->GetTextColor(), 0x00FF00u);
  // A colour never set shows black after grey.
  uiBMText* plain = MakeText(0, 0);
  EXPECT_EQ(Label(plain)->getColor(), engine::Color3B(255, 255, 255));
  // The label starts out white, but that white was never stored, so leaving grey applies a stored
  // colour of 0.
  plain->SetGray(TRUE);
  plain->SetGray(FALSE);
  EXPECT_EQ(plain->GetTextColor(), 0u);
}

TEST_F(BMTextTest, GlyphColoursScalesAndFontSize) {
  uiBMText* text = MakeText(0, 0);
  text->SetBorderStyle(1);
  text->SetText("abc", 0);
  text->SetCharColor(1, 0xFF00FF00);
  EXPECT_EQ(text->GetCharColor(1), 0x00FF00u);
  EXPECT_EQ(text->GetCharColor(0), 0xFFFFFFu);
  // An index past the text reads as 0, for the colour here and for the scale below.
  EXPECT_EQ(text->GetCharColor(9), 0u);
  const BitmapFontLabel* copy = (*Box(text)->getBorders())[0];
  // A glyph's colour stays off the border copy, but its scale has to reach it, or the outline
  // would no longer fit the letter.
  EXPECT_NE(copy->getGlyph(1)->getColor(), engine::Color3B(0, 255, 0));
  text->SetCharScale(2, 1.5f);
  EXPECT_FLOAT_EQ(text->GetCharScale(2), 1.5f);
  EXPECT_FLOAT_EQ(copy->getGlyph(2)->getScale(), 1.5f);
  EXPECT_EQ(text->GetCharScale(9), 0.0f);
  text->SetCharScale(9, 3);  // nothing
  EXPECT_EQ(text->GetFontSize(), 16);
  // The size works by scaling: 32 over the nominal 16 gives 2, for the label and its copy alike.
  text->SetFontSize(32);
  EXPECT_FLOAT_EQ(Label(text)->getScaleX(), 2);
  EXPECT_FLOAT_EQ(copy->getScaleX(), 2);
  EXPECT_EQ(text->GetFontSize(), 32);
  text->SetFontSize(12);
  EXPECT_EQ(text->GetFontSize(), 12);
}

TEST_F(BMTextTest, InsertCountsBytes) {
  struct Case {
    const char* start;
    UINT pos;
    const char* insert;
    const char* result;
  };
  // The position is in bytes. In the Chinese text byte 3 is the border between the characters, and
  // byte 1 lies inside the first, so the insertion moves back to its start. A position past the
  // end appends, and null inserts nothing.
  for (const Case& c : {Case{"abcdef", 3, "x", "abcxdef"}, Case{"东南", 3, "x", "东x南"},
                        Case{"东南", 1, "x", "x东南"}, Case{"ab", 50, "东", "ab东"},
                        Case{"ab", 1, nullptr, "ab"}}) {
    SCOPED_TRACE(c.start);
    uiBMText* text = MakeText(0, 0);
    text->SetText(c.start, 0);
    text->InsertText(c.pos, c.insert, 0);
    EXPECT_STREQ(text->GetText(), c.result);
  }
  uiBMText* text = MakeText(0, 0);
  // The result counts characters: "12:东" is four, although it takes six bytes.
  EXPECT_EQ(text->Format("%d:%s", 12, "东"), 4u);
  EXPECT_STREQ(text->GetText(), "12:东");
  text->ClearText();
  EXPECT_STREQ(text->GetText(), "");
}

TEST_F(BMTextTest, LayoutAppliesAtTheNextArrangement) {
  uiBMText* text = MakeText(100, 30);
  text->SetText("abc", 0);
  EXPECT_FLOAT_EQ(Label(text)->getPosition().x, 0);
  // The label hangs from the top of the box: with y growing upwards, that is at 30, the height of
  // the box.
  EXPECT_FLOAT_EQ(Label(text)->getPosition().y, 30);
  text->SetHorzLayout(0);
  EXPECT_FLOAT_EQ(Label(text)->getPosition().x, 0);
  // Setting the same text again still arranges it, and only now does the centring show: 50 - 27 /
  // 2 = 36.5.
  text->SetText("abc", 0);
  EXPECT_FLOAT_EQ(Label(text)->getPosition().x, 50 - 13.5f);
  text->SetHorzLayout(1);
  // New dimensions arrange the text too. Right-aligned in 120, the 27 wide text starts at 93, and
  // the wrap width follows the box.
  text->SetDimensions({120, 30});
  EXPECT_FLOAT_EQ(Label(text)->getPosition().x, 120 - 27);
  EXPECT_EQ(text->GetStartPos(), (Point{100, 50}));
  EXPECT_EQ(text->GetSize(), (Size{120, 30}));
  EXPECT_FLOAT_EQ(Label(text)->getWrapWidth(), 120);
}

TEST_F(BMTextTest, OpacityStaysOnTheTextNode) {
  uiBMText* text = MakeText(0, 0);
  text->SetBorderStyle(2);
  text->SetText("ab", 0);
  GUI* child = MakeWidget("child", 5, 5);
  text->AppendChild(child, 0, 0);
  // Even with TRUE for the children, the opacity goes to the label and its border copies only; the
  // child widget keeps 255.
  EXPECT_TRUE(text->SetAlpha(100, TRUE));
  EXPECT_EQ(text->GetAlpha(), 100);
  EXPECT_EQ(Label(text)->getOpacity(), 100);
  for (BitmapFontLabel* copy : *Box(text)->getBorders()) EXPECT_EQ(copy->getOpacity(), 100);
  EXPECT_EQ(child->GetAlpha(), 255);
}

TEST_F(BMTextTest, CreationFailuresAndRecreation) {
  auto* missing = new uiBMText();
  EXPECT_FALSE(missing->Create("bad", 0, 0, nullptr, const_cast<char*>("Fonts/none.fnt")));
  EXPECT_EQ(missing->GetNode(), nullptr);
  // After a failed Create the widget has no node, and its text calls must cope with that: the
  // length is 0 and the text null.
  EXPECT_EQ(missing->SetText("x", 0), 0u);
  EXPECT_EQ(missing->GetText(), nullptr);
  // It was never attached to a parent, so the test deletes it itself.
  delete missing;
  auto* sprite = new uiBMText();
  // The base Create gives the widget a node of another kind. The text Create must then refuse and
  // leave that node and the dimensions as they were.
  ASSERT_TRUE(sprite->GUI::Create("sprite", 10, 10, nullptr, nullptr));
  root->AppendChild(sprite, 0, 0);
  engine::Node* kept = sprite->GetNode();
  EXPECT_FALSE(sprite->Create("text", 0, 0, nullptr, nullptr));
  EXPECT_EQ(sprite->GetNode(), kept);
  EXPECT_EQ(sprite->GetDimensions(), tagSize());
  uiBMText* text = MakeText(0, 0);
  text->SetText("old", 0);
  const UINT handle = text->GetHandle();
  // Creating a live text again takes it out of its parent, gives it a new handle and empties it,
  // so it has to be appended once more and old handles no longer fit.
  ASSERT_TRUE(text->Create("new", 0, 0, nullptr, nullptr));
  EXPECT_EQ(text->GetParent(), nullptr);
  EXPECT_FALSE(root->FindChild(text, FALSE));
  EXPECT_NE(text->GetHandle(), handle);
  EXPECT_STREQ(text->GetText(), "");
  root->AppendChild(text, 0, 0);
  frame();
  // The handle is saved first, because the widget must not be touched once it has been removed.
  const UINT last = text->GetHandle();
  text->RemoveSelf(TRUE);
  // Removal only marks the widget for deletion. Releasing the marked ones and draining the pool
  // carries it out, after which the handle leads nowhere.
  CGAtr::ReleaseWillDeletes();
  engine::ReleasePool::instance().drain();
  EXPECT_EQ(GUI::FromHandle(last), nullptr);
}

}  // namespace
