/*
 * Keeps the whole string apart from the displayed one: setString stores the text, then gives the
 * engine label only the part within the character limit. When a line overflows during layout,
 * endEllipsis can shorten it and add three dots.
 */
#include "GUI/Source/BitmapFontLabel.h"

#include "GUI/Source/TextLayout.h"

BitmapFontLabel* BitmapFontLabel::create(const std::string& text, const std::string& fontFile,
                                         float width, Alignment alignment,
                                         engine::Vec2 imageOffset) {
  auto* label = new BitmapFontLabel();
  if (!label->initWithString(text, fontFile, width, alignment, imageOffset)) {
    delete label;
    return nullptr;
  }
  label->autorelease();
  return label;
}

void BitmapFontLabel::setString(const std::string& text) {
  m_strFullText = text;
  if (utf8CharCount(text) <= m_nLineLimit) {
    engine::BitmapLabel::setString(text);
    return;
  }
  engine::BitmapLabel::setString(text.substr(0, utf8PrefixBytes(text, m_nLineLimit)));
}

void BitmapFontLabel::initText() {
  m_bEndEllipsis = false;
  setBreakAnywhere(true);
  if (getAlignment() != Alignment::Left) setAlignment(Alignment::Left);
  setAnchorPoint({0, 1});
}

bool BitmapFontLabel::endEllipsis(std::u16string& line) {
  if (!m_bEndEllipsis) return false;
  if (line.empty()) return true;
  const engine::BitmapFont* font = getFont().get();
  const engine::BitmapFont::Glyph* dot = font ? font->glyph(u'.') : nullptr;
  if (!dot) return false;
  // With a '.' 4 wide the budget is 12. Trailing glyphs 10 wide bring it to 2, then -8, so two
  // characters go and the dots fit in their room.
  float budget = 3 * dot->rect.size.width;
  std::size_t remove = 0;
  for (std::size_t i = line.size() - 1; i >= 1; --i) {
    if (const engine::BitmapFont::Glyph* glyph = font->glyph(line[i]))
      budget -= glyph->rect.size.width;
    if (budget < 0) {
      remove = line.size() - i;
      break;
    }
  }
  line.resize(line.size() - remove);
  line += u"...";
  return true;
}
