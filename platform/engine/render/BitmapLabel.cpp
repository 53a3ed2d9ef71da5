/*
 * Lays out a UTF-8 string in two passes. The first copies the characters into the shown text and
 * inserts a line break where a glyph would pass the width; the second measures the lines of that
 * text and places a sprite for each glyph with a visible rectangle. Changing the text, width or
 * alignment runs both passes again and replaces the sprites, so a glyph pointer or its own colour
 * lasts for one layout only. Without a font the setters just store their values.
 */
#include "platform/engine/render/BitmapLabel.h"

#include "platform/engine/core/CreateWith.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/core/Utf16.h"

#include <algorithm>

namespace engine {
namespace {

bool isSpace(char16_t c) { return c == u' ' || c == u'\t'; }

}  // namespace

BitmapLabel* BitmapLabel::create(const std::string& text, const std::string& fontFile, float width,
                                 Alignment alignment, Vec2 imageOffset) {
  return createWith<BitmapLabel>(
      [&](BitmapLabel& label) { return label.initWithString(text, fontFile, width, alignment, imageOffset); });
}

BitmapLabel::BitmapLabel() {
  setAnchorPoint({0.5f, 0.5f});
  setCascadeOpacityEnabled(true);
}

// Recolours the present sprites in place without a new layout; sprites made by a later layout
// start from getColor().
void BitmapLabel::setColor(const Color3B& color) {
  ColorNode::setColor(color);
  for (Node* child : getChildren())
    if (auto* glyph = dynamic_cast<Sprite*>(child)) glyph->setColor(color);
}

bool BitmapLabel::initWithString(const std::string& text, const std::string& fontFile, float width,
                                 Alignment alignment, Vec2 imageOffset) {
  font_ = BitmapFont::load(fontFile);
  if (!font_) return false;
  fontFile_ = fontFile;
  width_ = width;
  alignment_ = alignment;
  imageOffset_ = imageOffset;
  // Must come last: it lays out at once with the font, width, alignment and offset stored above.
  setString(text);
  return true;
}

void BitmapLabel::setString(const std::string& text) {
  text_ = text;
  updateLabel();
}

void BitmapLabel::setWidth(float width) {
  width_ = width;
  updateLabel();
}

void BitmapLabel::setAlignment(Alignment alignment) {
  alignment_ = alignment;
  updateLabel();
}

bool BitmapLabel::endEllipsis(std::u16string&) { return false; }

void BitmapLabel::updateLabel() {
  if (!font_) return;
  // The endEllipsis() hook runs inside wrap(), while shown_ and the child sprites still belong to
  // the previous layout.
  shown_ = wrap(utf8ToUtf16(text_));
  buildGlyphs();
}

// Greedy wrapping in one pass over the text. With a width of 40 and glyphs 10 wide and 10 in
// advance, "ab cd" overflows at d (pen 40, right edge 50): the break goes in at index 3, after the
// space, c moves to the new line with the pen at 10, and d follows it.
std::u16string BitmapLabel::wrap(const std::u16string& text) {
  std::u16string out;
  std::size_t lineStart = 0;   // index in out of the current line's first character
  std::size_t afterSpace = 0;  // index in out just after the line's last white space (0: none)
  float pen = 0;
  char16_t previous = 0;
  // The pen position at the end of out, from lineStart.
  const auto penOf = [&](std::size_t from) {
    float x = 0;
    char16_t before = 0;
    for (std::size_t i = from; i < out.size(); ++i) {
      if (const BitmapFont::Glyph* g = font_->glyph(out[i])) x += font_->kerning(before, out[i]) + g->xAdvance;
      before = out[i];
    }
    return x;
  };
  for (const char16_t c : text) {
    if (c == u'\n') {
      out.push_back(c);
      lineStart = out.size();
      afterSpace = 0;
      pen = 0;
      previous = 0;
      continue;
    }
    const BitmapFont::Glyph* glyph = font_->glyph(c);
    // A line's first character is not tested, so a glyph wider than the whole width still gets
    // placed instead of leaving an empty line before it.
    if (glyph && width_ > 0 && out.size() > lineStart) {
      const float kerning = font_->kerning(previous, c);
      // The test uses the glyph's visible right edge, not its advance, so blank space after the
      // last glyph does not force a break.
      const float right = pen + kerning + glyph->xOffset + glyph->rect.size.width;
      if (right > width_) {
        const std::size_t pieceStart = afterSpace > lineStart ? afterSpace : lineStart;
        std::u16string piece = out.substr(pieceStart);
        while (!piece.empty() && isSpace(piece.back())) piece.pop_back();
        if (endEllipsis(piece)) {
          out.resize(pieceStart);
          out += piece;
          return out;
        }
        const std::size_t breakAt = !breakAnywhere_ && afterSpace > lineStart ? afterSpace : out.size();
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(breakAt), u'\n');
        lineStart = breakAt + 1;
        afterSpace = 0;
        // Characters after the break have moved to the new line, so the pen is measured again from
        // there; it is 0 when the break fell at the end of out.
        pen = penOf(lineStart);
        previous = out.size() > lineStart ? out.back() : 0;
      }
    }
    if (glyph) pen += font_->kerning(previous, c) + glyph->xAdvance;
    out.push_back(c);
    previous = c;
    // Taken after the push, so it is at least 1 and 0 can stand for no white space.
    if (isSpace(c)) afterSpace = out.size();
  }
  return out;
}

void BitmapLabel::buildGlyphs() {
  // Removes every child, including any that is not a glyph.
  removeAllChildren();
  // Line widths by pen advance, for the block size and the alignment.
  std::vector<float> widths(1, 0.0f);
  char16_t previous = 0;
  for (const char16_t c : shown_) {
    if (c == u'\n') {
      widths.push_back(0);
      previous = 0;
      continue;
    }
    if (const BitmapFont::Glyph* g = font_->glyph(c)) widths.back() += font_->kerning(previous, c) + g->xAdvance;
    previous = c;
  }
  const float blockWidth = *std::max_element(widths.begin(), widths.end());
  const float lineHeight = font_->lineHeight();
  // An empty text still has one entry in widths, which keeps max_element and widths[0] valid, but
  // its block gets no height.
  const float blockHeight = shown_.empty() ? 0 : lineHeight * static_cast<float>(widths.size());
  setContentSize({blockWidth, blockHeight});

  // The part of a line's spare width that goes to its left: in a block 100 wide, a line of 60
  // starts at 20 when centred and at 40 when right-aligned.
  const float share = alignment_ == Alignment::Center ? 0.5f : alignment_ == Alignment::Right ? 1.0f : 0.0f;
  std::size_t line = 0;
  float pen = (blockWidth - widths[0]) * share;
  previous = 0;
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    const char16_t c = shown_[i];
    if (c == u'\n') {
      ++line;
      pen = (blockWidth - widths[line]) * share;
      previous = 0;
      continue;
    }
    const BitmapFont::Glyph* g = font_->glyph(c);
    if (!g) continue;
    pen += font_->kerning(previous, c);
    previous = c;
    if (g->rect.size.width > 0 && g->rect.size.height > 0) {
      Rect rect = g->rect;
      rect.origin += imageOffset_;
      Sprite* sprite = Sprite::createWithTexture(font_->page(g->page), rect);
      // The y axis points up while lines and yOffset count down from the block's top. With two
      // lines of height 20, a glyph on the second with yOffset 3 has its top at 40 - 20 - 3 = 17.
      const float top = blockHeight - static_cast<float>(line) * lineHeight - g->yOffset;
      sprite->setPosition({pen + g->xOffset + rect.size.width / 2, top - rect.size.height / 2});
      sprite->setColor(getColor());
      // The tag is the index in shown_, line breaks included, which is what getGlyph() looks up:
      // in "a\nb" the b has tag 2.
      addChild(sprite, 0, static_cast<int>(i));
    }
    pen += g->xAdvance;
  }
}

Sprite* BitmapLabel::getGlyph(int index) const { return dynamic_cast<Sprite*>(getChildByTag(index)); }

}  // namespace engine
