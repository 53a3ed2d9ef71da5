/*
 * Checks that measuring and rendering text agree with each other and follow the font size, line
 * breaking, box and alignment. Requests are built by one helper with a fixed font and size, so a
 * test states only what it varies. Rendered images are judged by the bounding rectangle of their
 * covered pixels, not by stored pictures. Expected line heights and widths are mostly measured
 * from short strings first, so they follow the installed fonts instead of fixed pixel counts.
 */
#include "platform/engine/render/TextRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace engine {

// gtest finds this through the namespace of Size, so it has to stand in engine itself; inside the
// unnamed namespace below it would not be found. A failed comparison then reads "100 x 60" instead
// of raw bytes.
void PrintTo(const TextRenderer::Size& s, std::ostream* os) { *os << s.width << " x " << s.height; }

namespace {

using Request = TextRenderer::Request;
using Size = TextRenderer::Size;

// A box side of 0 leaves that side to the text's natural size. The alignments count 0, 1, 2 for
// left, centre, right and for top, centre, bottom, so the defaults are centred and at the top.
Request request(const std::string& text, int boxWidth = 0, int boxHeight = 0, int horizontal = 1,
                int vertical = 0) {
  Request r;
  r.text = text;
  r.fontName = "Thonburi";
  r.fontSize = 20;
  r.boxWidth = boxWidth;
  r.boxHeight = boxHeight;
  r.horizontalAlignment = horizontal;
  r.verticalAlignment = vertical;
  return r;
}

// The smallest rectangle holding every pixel with some coverage.
struct Ink {
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; right < left when none
  bool any() const { return right >= left; }
};

// Looks at rows top to bottom inclusive, a negative bottom meaning the last row; other bounds are
// not clipped, so the caller keeps them inside the image. The result is in coordinates of the
// whole image, even for a part of the rows.
Ink inkOf(const Image& image, int top = 0, int bottom = -1) {
  if (bottom < 0) bottom = image.height() - 1;
  // Starting from reversed extremes lets the first covered pixel set all four edges. A blank 30 x
  // 20 image keeps left 30 and right -1, which any() reports as no ink.
  Ink ink{image.width(), image.height(), -1, -1};
  for (int y = top; y <= bottom; ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y).a != 0) {
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
  return ink;
}

// The height of one line of letters that stay between ascender and descender.
int lineHeight() { return TextRenderer::measure(request("A")).height; }
// Measured without a box, so nothing wraps. It is a yardstick only for requests that keep the
// helper's font and size.
int widthOf(const std::string& text) { return TextRenderer::measure(request(text)).width; }

TEST(TextRendererTest, FontNamesMapToInstalledFilesOrWenQuanYi) {
  const std::string dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  // Both files must be installed; otherwise the test stops here instead of failing on rows of the
  // table.
  ASSERT_TRUE(std::filesystem::exists(dejavu));
  ASSERT_TRUE(std::filesystem::exists(TextRenderer::kFallbackFont));
  // A name is matched to a file regardless of case, and an existing path stands for itself.
  // Unknown names, an empty name and a path to no file end at the fallback font.
  const struct {
    const char* name;
    std::string file;
  } cases[] = {
      {"Thonburi", TextRenderer::kFallbackFont},
      {"Arial", TextRenderer::kFallbackFont},
      {"宋体", TextRenderer::kFallbackFont},
      {"", TextRenderer::kFallbackFont},
      {"/no/such/font.ttf", TextRenderer::kFallbackFont},
      {"DejaVuSans", dejavu},
      {"dejavusans", dejavu},
      {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", dejavu},
  };
  for (const auto& c : cases) EXPECT_EQ(TextRenderer::fontFile(c.name), c.file) << c.name;
}

TEST(TextRendererTest, MeasureIsExactlyTheRenderedImage) {
  // The last request holds a three-byte UTF-8 sequence cut after two bytes, and 0xFF, which no
  // UTF-8 text contains. Broken text must still render, at the size that was measured.
  const Request requests[] = {
      request("Hello"),
      request("东南西北中发白"),
      request("Mixed 麻将 text, 123!"),
      request("two\nlines"),
      request("a long sentence that has to break inside the box", 90),
      request("麻将麻将麻将麻将", 50, 0, 0, 2),
      request("boxed", 100, 60, 2, 1),
      request("", 30, 20),
      request("bad \xE4\xB8 utf \xFF"),
  };
  for (const Request& r : requests) {
    Image image;
    ASSERT_TRUE(TextRenderer::render(r, image)) << r.text;
    EXPECT_EQ(TextRenderer::measure(r), (Size{image.width(), image.height()})) << r.text;
    EXPECT_FALSE(image.premultiplied());
  }
}

TEST(TextRendererTest, ATextDrawsTheSameWhateverWasDrawnBefore) {
  // Glyphs made once are kept per face and size: a text drawn again after
  // others in other sizes and fonts comes out pixel for pixel the same.
  Request sample = request("Mixed 麻将 text, 123!", 120, 0, 0, 1);
  Image first;
  ASSERT_TRUE(TextRenderer::render(sample, first));
  // The pass at 20 shares font and size with the sample and so may reuse its glyphs; 33 and 12.5
  // must not replace them. Only 33 is above 30 and so uses DejaVuSans, with the Chinese characters
  // coming from the fallback font.
  for (const float size : {33.0f, 20.0f, 12.5f}) {
    Request other = request("text 麻将 other", 0, 0, 2);
    other.fontSize = size;
    other.fontName = size > 30 ? "DejaVuSans" : "Thonburi";
    Image drawn;
    ASSERT_TRUE(TextRenderer::render(other, drawn));
    EXPECT_GT(TextRenderer::measure(other).width, 0);
    Image again;
    ASSERT_TRUE(TextRenderer::render(sample, again));
    EXPECT_EQ(again.width(), first.width());
    EXPECT_EQ(again.height(), first.height());
    EXPECT_TRUE(again.pixels() == first.pixels()) << "after size " << size;
  }
}

TEST(TextRendererTest, NaturalSizeFollowsTheTextAndTheFontSize) {
  const int line = lineHeight();
  EXPECT_GT(line, 20);
  EXPECT_LT(line, 40);
  EXPECT_GT(widthOf("AB"), widthOf("A"));
  // Lines are stacked without extra space between them, so three lines are exactly three times
  // one.
  EXPECT_EQ(TextRenderer::measure(request("one\ntwo\nthree")).height, 3 * line);
  Request big = request("A");
  big.fontSize = 40;
  // Twice the font size need not give exactly twice the height because of rounding, so one and a
  // half times is the bound: a line of 25 would ask for more than 37.
  EXPECT_GT(TextRenderer::measure(big).height, line * 3 / 2);
  // Characters the named font lacks come from WenQuanYi: Chinese in a Latin font.
  Request dejavu = request("麻");
  dejavu.fontName = "DejaVuSans";
  EXPECT_GT(TextRenderer::measure(dejavu).width, widthOf("i"));
}

TEST(TextRendererTest, NothingToDrawGivesNoImage) {
  Request noSize = request("text");
  noSize.fontSize = 0;
  // No text, line breaks alone and a font size of 0 all count as nothing to draw when no box is
  // given.
  const Request cases[] = {request(""), request("\n\n"), noSize};
  for (const Request& r : cases) {
    EXPECT_EQ(TextRenderer::measure(r), (Size{0, 0})) << r.text;
    // Starts with pixels so that the check below proves a refused render empties the image instead
    // of leaving the old content.
    Image image(2, 2);
    EXPECT_FALSE(TextRenderer::render(r, image)) << r.text;
    EXPECT_TRUE(image.empty()) << r.text;
  }
  // An empty text in a box is a blank box.
  Image blank;
  ASSERT_TRUE(TextRenderer::render(request("", 30, 20), blank));
  EXPECT_FALSE(inkOf(blank).any());
}

TEST(TextRendererTest, InkStaysInsideTheMeasuredImage) {
  // Letters that reach above, below and beyond their advance, and Chinese,
  // drawn at their natural size and again in a box with room to spare: a
  // glyph cut by the natural image would show more ink in the box.
  for (const char* text : {"Ågjy|麻将", "f", "jjj", "将W"}) {
    Image natural;
    ASSERT_TRUE(TextRenderer::render(request(text), natural)) << text;
    Image roomy;
    // Left and top alignment puts the text at the same origin as in the natural image, so the ink
    // edges can be compared directly. The 20 spare pixels lie to the right and below.
    ASSERT_TRUE(TextRenderer::render(request(text, natural.width() + 20, natural.height() + 20, 0, 0), roomy));
    const Ink inside = inkOf(natural);
    const Ink spare = inkOf(roomy);
    ASSERT_TRUE(inside.any()) << text;
    EXPECT_EQ(inside.left, spare.left) << text;
    EXPECT_EQ(inside.right, spare.right) << text;
    EXPECT_EQ(inside.top, spare.top) << text;
    EXPECT_EQ(inside.bottom, spare.bottom) << text;
    // The middle of the ink may be on a stroke or in a gap between strokes; red has to be 255
    // either way.
    const Image::Color solid = natural.pixel((inside.left + inside.right) / 2, (inside.top + inside.bottom) / 2);
    EXPECT_EQ(solid.r, 255) << text;
  }
}

TEST(TextRendererTest, LinesBreakAtSpacesInsideTheBox) {
  const int line = lineHeight();
  // Two pixels more than "one two" needs, which leaves no room for "three" on the first line.
  const int box = widthOf("one two") + 2;
  Request r = request("one two three", box, 0, 0);
  ASSERT_EQ(TextRenderer::measure(r), (Size{box, 2 * line}));
  Image image;
  ASSERT_TRUE(TextRenderer::render(r, image));
  // The second line holds the whole word "three", left aligned.
  const Ink second = inkOf(image, line, 2 * line - 1);
  ASSERT_TRUE(second.any());
  // The right edge is inclusive, so adding 1 turns it into a width counted from the left border.
  // Ink and measured width may differ by a pixel or two.
  EXPECT_NEAR(second.right + 1, widthOf("three"), 2);
}

TEST(TextRendererTest, WordsWiderThanTheBoxAndChineseBreakAnywhere) {
  const int line = lineHeight();
  // Boxes are cut to fit the first few characters: six Chinese characters at two a line give 3
  // lines. An empty line between two breaks counts too, so "a\n\nb" has 3. The width stays that of
  // the box, even when the text is shorter.
  const struct {
    const char* text;
    int box;
    int lines;
  } cases[] = {
      {"abcdefhikl", widthOf("abcde") + 1, 2},
      {"麻将麻将麻将", widthOf("麻将") + 1, 3},
      {"麻将 ok", widthOf("麻将") + 1, 2},
      {"a\n\nb", 200, 3},
      {"fits", 200, 1},
  };
  for (const auto& c : cases) {
    const Size size = TextRenderer::measure(request(c.text, c.box));
    EXPECT_EQ(size.height, c.lines * line) << c.text;
    EXPECT_EQ(size.width, c.box) << c.text;
  }
}

TEST(TextRendererTest, AlignmentPlacesTheTextInTheBox) {
  const int width = 200;
  const int height = 100;
  // Each flag is checked both when true and when false, so the ink must be near the named edges
  // and away from the others. The last row shows that alignments out of range go to the nearest
  // end: -5 acts as 0 and 9 as 2.
  const struct {
    int horizontal;
    int vertical;
    bool left, centreX, right, top, centreY, bottom;
  } cases[] = {
      {0, 0, true, false, false, true, false, false},
      {1, 1, false, true, false, false, true, false},
      {2, 2, false, false, true, false, false, true},
      {-5, 9, true, false, false, false, false, true},
  };
  for (const auto& c : cases) {
    Image image;
    ASSERT_TRUE(TextRenderer::render(request("Mid", width, height, c.horizontal, c.vertical), image));
    ASSERT_EQ(image.width(), width);
    ASSERT_EQ(image.height(), height);
    const Ink ink = inkOf(image);
    ASSERT_TRUE(ink.any());
    // Ink from 80 to 119 gives 99, within 5 of the centre at 100. The vertical limit is wider
    // because "Mid" has no descender and its ink sits above the middle of the line.
    const int middleX = (ink.left + ink.right) / 2;
    const int middleY = (ink.top + ink.bottom) / 2;
    EXPECT_EQ(ink.left < 10, c.left) << c.horizontal;
    EXPECT_EQ(std::abs(middleX - width / 2) < 5, c.centreX) << c.horizontal;
    EXPECT_EQ(ink.right > width - 10, c.right) << c.horizontal;
    EXPECT_EQ(ink.top < 12, c.top) << c.vertical;
    EXPECT_EQ(std::abs(middleY - height / 2) < 8, c.centreY) << c.vertical;
    EXPECT_EQ(ink.bottom > height - 12, c.bottom) << c.vertical;
  }
}

TEST(TextRendererTest, TextTallerThanTheBoxIsCut) {
  Image image;
  // Four lines go into a box one line high: the box decides the image height, and the overflow
  // neither enlarges it nor makes the render fail.
  ASSERT_TRUE(TextRenderer::render(request("one\ntwo\nthree\nfour", 100, lineHeight()), image));
  EXPECT_EQ(image.height(), lineHeight());
  EXPECT_TRUE(inkOf(image).any());
}

}  // namespace
}  // namespace engine
