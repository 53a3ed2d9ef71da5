/*
 * Checks text layout with bitmap fonts: glyph placing, wrapping, alignment, drawing and the
 * refusal of bad font files. A label loads its font, wraps the text by glyph advances and makes a
 * child for a glyph that has a picture, tagged by its index in the shown text. The tests read the
 * result from the shown text, the tags and the positions, and in one case from drawn pixels. The
 * expected numbers follow from the fixture font's sizes, so changing that font changes them.
 */
#include "platform/engine/render/BitmapLabel.h"

#include "platform/engine/core/Files.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/core/Utf16.h"
#include "tests/platform/engine/render/RenderFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// tests/fixtures/engine/fixture.fnt: nominal size 16, line height 20,
// letters a-z 10 points wide (advance 10), '.' and '!' 4 wide, a space of
// advance 5, 中 and 文 20 wide, kerning a-v of -2. Its page picture is made
// here (all white) and found through the search paths.
constexpr const char* kFont = "../../fixtures/engine/fixture.fnt";

class BitmapLabelTest : public test::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // White lets a tint show as the exact colour that the pixel checks expect.
    test::plainPng("fixture_font.png", 256, 64, {255, 255, 255, 255});
    Files::instance().addSearchPathInFront(test::scratchFolder().string());
  }
  void TearDown() override {
    Files::instance().removeSearchPath(test::scratchFolder().string());
    // Loaded fonts stay cached beyond their label, so the cache is emptied before the next test
    // makes its own page picture.
    BitmapFont::purgeCache();
    RenderTest::TearDown();
  }
};

// Records what the wrap loop hands to the hook; rewrites the piece as told.
class HookedLabel : public BitmapLabel {
 public:
  std::vector<std::u16string> seen;
  std::u16string replacement;
  bool stop = false;

 protected:
  // Returning true ends the whole text at this piece, false lets wrapping go on. The piece is
  // recorded before it is replaced, so seen holds what the loop passed in.
  bool endEllipsis(std::u16string& line) override {
    seen.push_back(line);
    if (stop) line = replacement;
    return stop;
  }
};

std::vector<int> glyphTags(const BitmapLabel& label) {
  std::vector<int> tags;
  for (const Node* child : label.getChildren()) tags.push_back(child->getTag());
  return tags;
}

TEST_F(BitmapLabelTest, GlyphsAreTaggedByTheirIndexInTheShownText) {
  BitmapLabel* label = BitmapLabel::create("ab\nc d中", kFont);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getNominalSize(), 16u);
  // The space has no picture, the break no glyph.
  EXPECT_EQ(glyphTags(*label), (std::vector<int>{0, 1, 3, 5, 6}));
  EXPECT_EQ(label->getGlyph(2), nullptr);
  EXPECT_EQ(label->getGlyph(6)->getContentSize(), Size(20, 16));
  // Widest line: c, space, d, 中 = 10 + 5 + 10 + 20; two lines of 20.
  EXPECT_EQ(label->getContentSize(), Size(45, 40));
  EXPECT_EQ(label->getFont()->glyph(u'中')->rect, Rect(0, 48, 20, 16));
  EXPECT_EQ(label->getFont()->glyph(u'Z'), nullptr);
  EXPECT_EQ(BitmapFont::load(kFont), label->getFont());  // cached
}

TEST_F(BitmapLabelTest, WrappingBreaksAtSpacesOrAnywhere) {
  // Width 0 turns wrapping off, and a line may fill its width exactly. In "ab cdefg" at 45, e
  // would reach 55: breaking anywhere gives "ab cd" (45), while breaking at spaces goes back to
  // the space, which stays on its line. Then cdef takes 40 and g would make 50, so the word itself
  // breaks.
  const struct {
    const char* text;
    float width;
    bool anywhere;
    const char16_t* shown;
  } cases[] = {
      {"abcdef", 0, false, u"abcdef"},
      {"abcdef", 35, true, u"abc\ndef"},
      {"abcdef", 35, false, u"abc\ndef"},  // no space: before the overflowing character
      {"ab cdefg", 45, false, u"ab \ncdef\ng"},  // a word wider than the line breaks again
      {"ab cdefg", 45, true, u"ab cd\nefg"},
      {"中文中文", 45, true, u"中文\n中文"},
      {"a\nbcdef", 30, true, u"a\nbcd\nef"},
  };
  for (const auto& c : cases) {
    BitmapLabel* label = BitmapLabel::create(c.text, kFont, c.width);
    label->setBreakAnywhere(c.anywhere);
    // create laid the text out before the flag was set; this wraps it again under the flag.
    label->updateLabel();
    EXPECT_EQ(label->getShownText(), c.shown) << c.text << " in " << c.width;
  }
  BitmapLabel* label = BitmapLabel::create("abcdef", kFont);
  label->setBreakAnywhere(true);
  label->setWidth(25);
  EXPECT_EQ(label->getShownText(), u"ab\ncd\nef");
  EXPECT_EQ(glyphTags(*label), (std::vector<int>{0, 1, 3, 4, 6, 7}));
  // The block is as wide as its widest line, 20, not as the wrap width of 25.
  EXPECT_EQ(label->getContentSize(), Size(20, 60));
}

TEST_F(BitmapLabelTest, TheHookSeesThePieceBeforeTheOverflowAndMayEndTheText) {
  auto* label = create<HookedLabel>();
  // Starts empty, so that the width and the flag are in place before any text is wrapped.
  ASSERT_TRUE(label->initWithString("", kFont, 45));
  label->setBreakAnywhere(true);
  label->setString("ab cdefgh");
  // d ends at 45 exactly; e overflows: the piece since the space, without e.
  ASSERT_FALSE(label->seen.empty());
  EXPECT_EQ(label->seen[0], u"cd");
  EXPECT_EQ(label->getShownText(), u"ab cd\nefgh");

  label->seen.clear();
  label->stop = true;
  label->replacement = u"c...";
  label->setString("ab cdefgh\nmore");
  // After the stop the hook is not asked again and the rest is dropped, even the line after the
  // break. getString still returns the full text.
  EXPECT_EQ(label->seen, (std::vector<std::u16string>{u"cd"}));
  EXPECT_EQ(label->getShownText(), u"ab c...");
  EXPECT_EQ(label->getString(), "ab cdefgh\nmore");
  EXPECT_EQ(glyphTags(*label), (std::vector<int>{0, 1, 3, 4, 5, 6}));
}

TEST_F(BitmapLabelTest, LinesAlignInsideTheBlockAndDraw) {
  BitmapLabel* label = BitmapLabel::create("ab\nabcd", kFont, 0, BitmapLabel::Alignment::Center);
  EXPECT_FLOAT_EQ(label->getGlyph(0)->getPosition().x, 15);  // 10 of room in front, then half a glyph
  label->setAlignment(BitmapLabel::Alignment::Right);
  // The block is 40 wide and ab 20, so a has 20 of room in front plus half a glyph.
  EXPECT_FLOAT_EQ(label->getGlyph(0)->getPosition().x, 25);
  EXPECT_FLOAT_EQ(label->getGlyph(0)->getPosition().y, 40 - 2 - 8);  // line top, y offset, half height

  label->setAnchorPoint({0, 0});
  label->setPosition({100, 100});
  label->setColor({0, 255, 0});
  label->getGlyph(1)->setColor({0, 0, 255});  // one character of its own colour
  EXPECT_EQ(label->getGlyph(0)->getColor(), Color3B(0, 255, 0));
  scene->addChild(label);
  frame();
  const Image shot = view->readPixels();
  // The label's corner is at (100, 100) and this glyph's centre at (25, 30) inside it, so the
  // glyph covers x 120 to 130 and y 122 to 138.
  EXPECT_EQ(at(shot, 125, 125), (Image::Color{0, 255, 0, 255}));  // the first line's a
  EXPECT_EQ(at(shot, 135, 125), (Image::Color{0, 0, 255, 255}));  // its b
  EXPECT_EQ(at(shot, 105, 125), (Image::Color{0, 0, 0, 255}));    // left of it, nothing
  // The glyphs share one page picture, so differing colours still fit one draw call.
  EXPECT_EQ(Renderer::instance().lastFrameStats().drawCalls, 1u);
}

TEST_F(BitmapLabelTest, MissingOrUnsafeFontsGiveNoLabel) {
  EXPECT_EQ(BitmapLabel::create("abc", "no/such.fnt"), nullptr);
  // Each text carries one fault. Page ids have to be whole, not negative and within a bound, other
  // numbers finite and in range, and a page picture may not be named by an absolute path or one
  // that goes up.
  const struct {
    const char* name;
    const char* text;
  } fonts[] = {
      {"no_common.fnt", "info size=16\npage id=0 file=\"fixture_font.png\"\n"},
      {"up.fnt", "common lineHeight=20\npage id=0 file=\"../fixture_font.png\"\n"},
      {"absolute.fnt", "common lineHeight=20\npage id=0 file=\"/etc/fixture_font.png\"\n"},
      {"far_page.fnt", "common lineHeight=20\npage id=900000000 file=\"fixture_font.png\"\n"},
      {"nan_page.fnt", "common lineHeight=20\npage id=nan file=\"fixture_font.png\"\n"},
      {"inf_page.fnt", "common lineHeight=20\npage id=inf file=\"fixture_font.png\"\n"},
      {"negative_page.fnt", "common lineHeight=20\npage id=-1 file=\"fixture_font.png\"\n"},
      {"fraction_page.fnt", "common lineHeight=20\npage id=0.5 file=\"fixture_font.png\"\n"},
      {"nan_height.fnt", "common lineHeight=nan\npage id=0 file=\"fixture_font.png\"\n"},
      {"huge_width.fnt",
       "common lineHeight=20\npage id=0 file=\"fixture_font.png\"\nchar id=65 width=1e30\n"},
      {"inf_advance.fnt",
       "common lineHeight=20\npage id=0 file=\"fixture_font.png\"\nchar id=65 xadvance=-inf\n"},
      {"glyph_page.fnt",
       "common lineHeight=20\npage id=0 file=\"fixture_font.png\"\nchar id=65 page=-3\n"},
      {"negative_char.fnt",
       "common lineHeight=20\npage id=0 file=\"fixture_font.png\"\nchar id=-65\n"},
      {"nan_kerning.fnt",
       "common lineHeight=20\npage id=0 file=\"fixture_font.png\"\nkerning first=97 second=118 amount=nan\n"},
      {"cut.fnt", "common lineHeight=20\npage id="},
  };
  for (const auto& font : fonts) {
    const std::string text = font.text;
    test::writeBytes(test::scratchPath(font.name), {text.begin(), text.end()});
    EXPECT_EQ(BitmapFont::load(test::scratchPath(font.name)), nullptr) << font.name;
  }
  // The counterpart: these shared lines load when nothing is wrong with them, so the refusals
  // above come from the fault and not from a missing picture.
  const std::string plain = "common lineHeight=20\npage id=0 file=\"fixture_font.png\"\n";
  test::writeBytes(test::scratchPath("plain.fnt"), {plain.begin(), plain.end()});
  EXPECT_NE(BitmapFont::load(test::scratchPath("plain.fnt")), nullptr);
}

}  // namespace
}  // namespace engine
