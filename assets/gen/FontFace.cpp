/*
 * Decodes UTF-8 into code points, has FreeType render each one to a coverage mask and blends the
 * masks onto a Canvas. The face holds one current pixel size that every call shares: set it before
 * asking for metrics or single glyphs, while the text calls set it themselves and leave it
 * changed. Drawing takes two passes, because the ink extent of the whole text must be known before
 * the first pixel is placed.
 */
#include "assets/gen/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace assetgen {

FontFace::FontFace(const std::string& path) {
  if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType does not start");
  // A constructor that throws gets no destructor call, so the library is released here by hand.
  if (FT_New_Face(library_, path.c_str(), 0, &face_) != 0) {
    FT_Done_FreeType(library_);
    throw std::runtime_error("cannot open the font " + path);
  }
}

FontFace::~FontFace() {
  // The face belongs to the library, so it has to go first.
  FT_Done_Face(face_);
  FT_Done_FreeType(library_);
}

void FontFace::setPixelSize(int pixels) { FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixels)); }

int FontFace::ascender() const { return static_cast<int>(face_->size->metrics.ascender >> 6); }
// FreeType metrics are in 1/64 pixel with the descender negative: -200 shifts down to -4 and is
// returned as 4.
int FontFace::descender() const { return static_cast<int>(-(face_->size->metrics.descender >> 6)); }

GlyphMask FontFace::glyph(char32_t code, bool bold) const {
  GlyphMask mask;
  if (FT_Load_Char(face_, code, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return mask;
  FT_GlyphSlot slot = face_->glyph;
  // The strength is in 1/64 pixel, so it is a sixteenth of the size: 1.75 pixels at size 28. Only
  // the outline grows; the advance stays that of the plain glyph.
  if (bold && slot->format == FT_GLYPH_FORMAT_OUTLINE)
    FT_Outline_Embolden(&slot->outline, face_->size->metrics.y_ppem * 4);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return mask;
  const FT_Bitmap& bitmap = slot->bitmap;
  mask.width = static_cast<int>(bitmap.width);
  mask.height = static_cast<int>(bitmap.rows);
  mask.left = slot->bitmap_left;
  mask.top = slot->bitmap_top;
  // Rounds 1/64 pixels to the nearest whole one: 600 (9.375 pixels) gives 9.
  mask.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  mask.coverage.resize(static_cast<std::size_t>(mask.width) * mask.height);
  // The next load reuses FreeType's slot, so the pixels are copied out, row by row because a
  // bitmap row may be padded beyond its width.
  for (int y = 0; y < mask.height; ++y)
    std::copy_n(bitmap.buffer + y * bitmap.pitch, mask.width, mask.coverage.begin() + y * mask.width);
  return mask;
}

int FontFace::textWidth(const std::string& utf8, int pixels) {
  setPixelSize(pixels);
  int width = 0;
  for (const char32_t c : decodeUtf8(utf8)) width += glyph(c).advance;
  return width;
}

void FontFace::drawCentred(Canvas& canvas, const std::string& utf8, float cx, float cy, int pixels, Color color,
                           bool bold) {
  setPixelSize(pixels);
  std::vector<GlyphMask> masks;
  int width = 0, inkTop = INT_MIN, inkBottom = INT_MAX;
  for (const char32_t c : decodeUtf8(utf8)) {
    masks.push_back(glyph(c, bold));
    const GlyphMask& m = masks.back();
    width += m.advance;
    // Blank glyphs such as spaces move the pen but have no ink to centre by.
    if (m.height > 0) {
      inkTop = std::max(inkTop, m.top);
      inkBottom = std::min(inkBottom, m.top - m.height);
    }
  }
  if (masks.empty() || inkTop == INT_MIN) return;
  // With ink from 20 above to 4 below the baseline and cy 30, the baseline lands on 38 and the ink
  // spans 18 to 42, centred on 30.
  const int baseline = static_cast<int>(std::lround(cy + (inkTop + inkBottom) / 2.0f));
  int pen = static_cast<int>(std::lround(cx - width / 2.0f));
  for (const GlyphMask& m : masks) {
    for (int y = 0; y < m.height; ++y)
      for (int x = 0; x < m.width; ++x) {
        const std::uint8_t value = m.coverage[static_cast<std::size_t>(y) * m.width + x];
        if (value) canvas.blend(pen + m.left + x, baseline - m.top + y, color, value / 255.0f);
      }
    pen += m.advance;
  }
}

std::u32string decodeUtf8(const std::string& text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
    // Skips a stray continuation byte, or a lead byte whose sequence would run past the end of the
    // text, and tries again at the next byte.
    if (extra < 0 || i + extra >= text.size() + (extra == 0 ? 1 : 0)) {
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload bits. E4 B8 AD has two extra bytes: E4 & 0F is 4,
    // then adding six bits twice gives 138 and 4E2D.
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(code);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

}  // namespace assetgen
