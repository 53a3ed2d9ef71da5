/*
 * Checks the text control at two levels: the text it stores and returns, and the text its
 * TrueTypeLabel is given to draw. The line limit and the end ellipsis shorten only the drawn text,
 * so the cases compare GetText with Shown. Lengths and the limit count characters, while insert
 * positions and the format buffer count bytes, which is why many cases use Chinese characters of
 * three bytes each. The last cases cover copying from another control, creating a control twice
 * and deleting it through its node.
 */
#include "GUI/Source/uiTextCtrl.h"

#include "GUI/Source/TrueTypeLabel.h"

#include "WidgetFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TextCtrlTest : public WidgetTest {
 protected:
  // The fourth argument of Create becomes the owner, here the root. The label's node deletes the
  // widget later, so callers never do.
  uiTextCtrl* MakeText(LONG w, LONG h) {
    auto* text = new uiTextCtrl();
    EXPECT_TRUE(text->Create("text", w, h, root, nullptr));
    root->AppendChild(text, 0, 0);
    return text;
  }
  // Null for a widget whose node is no label; Shown and Width use the result unchecked.
  static TrueTypeLabel* Label(GUI* widget) { return dynamic_cast<TrueTypeLabel*>(widget->GetNode()); }
  // What the engine label was given to draw.
  static std::string Shown(GUI* widget) { return Label(widget)->getRequest().text; }
  // Measured by the widget's own label, so it follows the font that label has now.
  static float Width(GUI* widget, const std::string& text) {
    return Label(widget)->getStringSize(text).width;
  }
};

TEST_F(TextCtrlTest, NewControlsHaveTheDefaults) {
  uiTextCtrl* text = MakeText(120, 20);
  ASSERT_NE(Label(text), nullptr);
  EXPECT_STREQ(text->GetFontName(), "Thonburi");
  EXPECT_EQ(text->GetFontSize(), 16);
  EXPECT_EQ(text->GetDimensions(), (tagSize{120, 20}));
  EXPECT_EQ(text->GetHorzLayout(), 0);
  EXPECT_EQ(text->GetVertLayout(), -1);
  EXPECT_STREQ(text->GetText(), "");
  EXPECT_EQ(text->GetLineLimit(), 512u);
  EXPECT_FALSE(text->HasEndEllipsis());
  EXPECT_EQ(text->GetOwner(), root);
  EXPECT_EQ(Label(text)->GetWidget(), text);
  EXPECT_STREQ(text->GetRuntimeClassInfo()->GetClassName(), "uiTextCtrl");
  EXPECT_FALSE(text->SetGray(TRUE));
  EXPECT_TRUE(text->SetTextColor(0x80102030));
  // The top byte of the colour is dropped: 0x80102030 comes back as 0x102030.
  EXPECT_EQ(text->GetTextColor(), 0x102030u);
  text->SetFontName("Arial");
  EXPECT_STREQ(text->GetFontName(), "Arial");
}

// The limit counts characters, not bytes: a limit of 2 shows two of the four Chinese characters,
// which is six bytes. SetText, GetText and GetTextLength still deal with the whole text, and a
// limit of 0 shows nothing.
TEST_F(TextCtrlTest, TheLimitCutsOnCharacterBoundaries) {
  struct Case {
    UINT limit;
    const char* text;
    const char* shown;
    UINT length;
  };
  for (const Case& c : {Case{4, "abcdef", "abcd", 6}, Case{2, "东南西北", "东南", 4},
                        Case{3, "a东b南", "a东b", 4}, Case{10, "short", "short", 5},
                        Case{0, "gone", "", 4}}) {
    SCOPED_TRACE(c.text);
    uiTextCtrl* text = MakeText(0, 0);
    // Set before the text, so that SetText already cuts with it.
    EXPECT_EQ(text->SetLineLimit(c.limit), c.limit);
    EXPECT_EQ(text->SetText(c.text, 0), c.length);
    EXPECT_EQ(Shown(text), c.shown);
    EXPECT_STREQ(text->GetText(), c.text);
    EXPECT_EQ(text->GetTextLength(), c.length);
  }
}

TEST_F(TextCtrlTest, TheEllipsisFitsTheWidth) {
  uiTextCtrl* text = MakeText(100, 20);
  const std::string longText = "abcdefghijklmnopqrstuvwxyz0123456789";
  // Without this the text would fit and the checks for the ellipsis below would mean nothing.
  ASSERT_GT(Width(text, longText), 100);
  text->SetText(longText.c_str(), 0);
  EXPECT_EQ(Shown(text), longText);  // the flag applies from the next text
  EXPECT_TRUE(text->SetEndEllipsis(TRUE));
  EXPECT_EQ(Shown(text), longText);
  text->SetText(longText.c_str(), 0);
  const std::string shown = Shown(text);
  ASSERT_GE(shown.size(), 3u);
  ASSERT_EQ(shown.substr(shown.size() - 3), "...");
  const std::string kept = shown.substr(0, shown.size() - 3);
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(longText.compare(0, kept.size(), kept), 0);
  // The room for the text itself is the control's width less the width of the dots.
  const float room = 100 - Width(text, "...");
  EXPECT_LE(Width(text, kept), room);
  // One more character would not fit, so the kept part is the longest possible prefix. Adding one
  // byte is adding one character here because the text is plain ASCII.
  EXPECT_GT(Width(text, longText.substr(0, kept.size() + 1)), room);
  EXPECT_STREQ(text->GetText(), longText.c_str());
  // A text that fits stays whole.
  text->SetText("abc", 0);
  EXPECT_EQ(Shown(text), "abc");
  // Width 0: every non-empty text is "...".
  text->SetDimensions({0, 20});
  text->SetText("东", 0);
  EXPECT_EQ(Shown(text), "...");
  text->SetText("", 0);
  EXPECT_EQ(Shown(text), "");
}

TEST_F(TextCtrlTest, LayoutsAndFontSizes) {
  uiTextCtrl* text = MakeText(100, 20);
  struct Case {
    TextLayout layout;
    int engine;
  };
  // The engine's alignment is the layout plus one: -1, 0 and 1 become 0, 1 and 2, the same way for
  // both directions.
  for (const Case& c : {Case{-1, 0}, Case{0, 1}, Case{1, 2}}) {
    text->SetHorzLayout(c.layout);
    text->SetVertLayout(c.layout);
    EXPECT_EQ(Label(text)->getHorizontalAlignment(), c.engine);
    EXPECT_EQ(Label(text)->getVerticalAlignment(), c.engine);
    EXPECT_EQ(text->GetHorzLayout(), c.layout);
    EXPECT_EQ(text->GetVertLayout(), c.layout);
  }
  // Set on the label directly to get a fractional size; the widget reports it cut to a whole
  // number, not rounded to 16.
  Label(text)->setFontSize(15.7f);
  EXPECT_EQ(text->GetFontSize(), 15);
  text->SetFontSize(24);
  EXPECT_EQ(text->GetFontSize(), 24);
  text->SetDimensions({80, 30});
  EXPECT_EQ(text->GetDimensions(), (tagSize{80, 30}));
}

// The position is a byte offset. In the two-character Chinese text, 3 lies between the characters,
// while 4 lies inside the second one and moves back to 3. A position past the end appends, and a
// null insert changes nothing.
TEST_F(TextCtrlTest, InsertAndFormat) {
  struct Case {
    const char* start;
    UINT pos;
    const char* insert;
    const char* result;
  };
  for (const Case& c : {Case{"abcdef", 3, "x", "abcxdef"}, Case{"abc", 99, "x", "abcx"},
                        Case{"东南", 3, "x", "东x南"}, Case{"东南", 4, "x", "东x南"},
                        Case{"abc", 1, nullptr, "abc"}, Case{"", 0, "东", "东"}}) {
    SCOPED_TRACE(c.start);
    uiTextCtrl* text = MakeText(0, 0);
    text->SetText(c.start, 0);
    text->InsertText(c.pos, c.insert, 0);
    EXPECT_STREQ(text->GetText(), c.result);
  }
  uiTextCtrl* text = MakeText(0, 0);
  // Returns the number of characters, like SetText.
  EXPECT_EQ(text->Format("%s %d", "seat", 3), 6u);
  EXPECT_STREQ(text->GetText(), "seat 3");
  // A long formatted text is cut at 1023 bytes, back to a whole character.
  const std::string wide(400, 'x');
  std::string chinese;
  for (int i = 0; i < 300; ++i) chinese += "东";
  text->Format("%s%s", wide.c_str(), chinese.c_str());
  const std::string cut = text->GetText();
  // After 400 ASCII bytes there are 1023 - 400 = 623 left, enough for 207 whole characters (621
  // bytes); the two spare bytes stay unused.
  EXPECT_EQ(cut.size(), 400u + 3 * 207);
  // 607 characters, more than the default line limit of 512, since that limit does not touch the
  // stored text.
  EXPECT_EQ(text->GetTextLength(), 400u + 207);
  text->ClearText();
  EXPECT_STREQ(text->GetText(), "");
}

TEST_F(TextCtrlTest, CopiesShowTheSourceAndStartEmpty) {
  uiTextCtrl* source = MakeText(100, 20);
  source->SetTextColor(0xFF0000);
  source->SetText("hello", 0);
  auto* copy = new uiTextCtrl();
  // The last argument is the control to copy. Its 100 x 20 replaces the requested 5 x 5, and the
  // label takes over its texture and drawn text. The stored text and the text colour are not taken
  // over.
  ASSERT_TRUE(copy->Create("copy", 5, 5, nullptr, source));
  root->AppendChild(copy, 0, 0);
  EXPECT_EQ(Label(copy)->getTexture(), Label(source)->getTexture());
  EXPECT_EQ(Shown(copy), "hello");
  EXPECT_STREQ(copy->GetText(), "");
  EXPECT_EQ(copy->GetDimensions(), (tagSize{100, 20}));
  EXPECT_EQ(copy->GetLineLimit(), 512u);
  EXPECT_NE(copy->GetTextColor(), 0xFF0000u);
  // A source that is no text control is not copied.
  auto* plain = new uiTextCtrl();
  // The root is a plain GUI, so the requested size stands.
  ASSERT_TRUE(plain->Create("plain", 30, 10, nullptr, root));
  root->AppendChild(plain, 0, 0);
  EXPECT_EQ(plain->GetDimensions(), (tagSize{30, 10}));
}

TEST_F(TextCtrlTest, RecreationStartsAfreshAndOtherNodesRefuse) {
  uiTextCtrl* text = MakeText(50, 20);
  text->SetText("old", 0);
  const UINT handle = text->GetHandle();
  // A second Create on a label node takes the widget out of its parent, clears the text and gives
  // it a new handle; a handle kept from before no longer matches.
  ASSERT_TRUE(text->Create("new", 60, 20, nullptr, nullptr));
  EXPECT_EQ(root->GetChildTotal(), 0);
  EXPECT_EQ(text->GetParent(), nullptr);
  EXPECT_STREQ(text->GetText(), "");
  EXPECT_STREQ(text->GetCaption(), "new");
  EXPECT_NE(text->GetHandle(), handle);
  // Needed before the next frame, because Create has just detached the widget from the root.
  root->AppendChild(text, 0, 0);
  frame();
  auto* sprite = new uiTextCtrl();
  // Gives the widget a plain node instead of a label. Create then refuses and leaves that node,
  // and the text methods answer with 0, null or an empty size.
  ASSERT_TRUE(sprite->GUI::Create("sprite", 10, 10, nullptr, nullptr));
  root->AppendChild(sprite, 0, 0);
  engine::Node* kept = sprite->GetNode();
  EXPECT_FALSE(sprite->Create("text", 10, 10, nullptr, nullptr));
  EXPECT_EQ(sprite->GetNode(), kept);
  EXPECT_EQ(sprite->SetText("x", 0), 0u);
  EXPECT_EQ(sprite->GetText(), nullptr);
  EXPECT_EQ(sprite->GetDimensions(), tagSize());
}

TEST_F(TextCtrlTest, TheLabelDeletesItsWidget) {
  uiTextCtrl* text = MakeText(50, 20);
  // Taken before the removal, as the widget may not be touched after the drain below.
  const UINT handle = text->GetHandle();
  text->RemoveSelf(TRUE);
  CGAtr::ReleaseWillDeletes();
  engine::ReleasePool::instance().drain();
  EXPECT_EQ(GUI::FromHandle(handle), nullptr);
}

}  // namespace
