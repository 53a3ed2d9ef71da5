/*
 * Renders the font's characters into one texture page and writes it with its text description.
 * Glyph masks, places and codes are parallel lists in the same order, so one index ties a
 * character to its picture and its position. Layout runs first because the page height depends on
 * where the last row ends; only then are pixels copied and the character lines written. Failures
 * to convert or to write throw.
 */
#include "assets/gen/BitmapFontMaker.h"

#include <iconv.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace assetgen {

namespace {

constexpr int kPageWidth = 2048;

// One GB2312 code (two bytes in EUC-CN) as a code point; 0 for a code the
// set leaves unassigned.
char32_t fromGb2312(iconv_t converter, unsigned char high, unsigned char low) {
  char in[2] = {static_cast<char>(high), static_cast<char>(low)};
  char32_t out = 0;
  char* inPtr = in;
  char* outPtr = reinterpret_cast<char*>(&out);
  std::size_t inLeft = sizeof in, outLeft = sizeof out;
  // Puts the converter back into its initial state, so that a code rejected earlier cannot affect
  // this one.
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) return 0;
  // The code counts only when all four bytes of the code point were written.
  return outLeft == 0 ? out : 0;
}

}  // namespace

std::vector<char32_t> BitmapFontMaker::characters() {
  std::vector<char32_t> codes;
  for (char32_t c = 32; c < 127; ++c) codes.push_back(c);
  // Naming the byte order keeps iconv from writing a byte order mark first; the bytes land
  // directly in a char32_t, which suits a little-endian machine.
  iconv_t converter = iconv_open("UTF-32LE", "GB2312");
  if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no GB2312 conversion");
  // Tries 87 lead bytes with 94 trail bytes each, 8178 pairs; the unassigned ones come back as 0
  // and are skipped.
  for (int high = 0xA1; high <= 0xF7; ++high)
    for (int low = 0xA1; low <= 0xFE; ++low)
      if (const char32_t code =
              fromGb2312(converter, static_cast<unsigned char>(high), static_cast<unsigned char>(low)))
        codes.push_back(code);
  iconv_close(converter);
  return codes;
}

void BitmapFontMaker::write(Output& output) const {
  const std::vector<char32_t> codes = characters();
  // The size must be set before the metrics and glyphs below are read.
  font_.setPixelSize(kPixelSize);
  const int base = font_.ascender();
  const int lineHeight = base + font_.descender();
  std::vector<GlyphMask> glyphs;
  glyphs.reserve(codes.size());
  int cellH = 1;
  for (const char32_t code : codes) {
    glyphs.push_back(font_.glyph(code));
    // Two pixels more than the tallest glyph, so that rows never touch.
    cellH = std::max(cellH, glyphs.back().height + 2);
  }
  // Glyphs stand side by side in rows of one height, each row filled to
  // the page width.
  std::vector<std::pair<int, int>> places;
  int penX = 1, penY = 1;
  for (const GlyphMask& g : glyphs) {
    // Keeps one free pixel at the right edge: a glyph 20 wide still fits at 2027 (2027 + 20 + 1 =
    // 2048), while at 2028 it moves to the next row.
    if (penX + g.width + 1 > kPageWidth) penX = 1, penY += cellH;
    places.emplace_back(penX, penY);
    penX += g.width + 2;
  }
  int pageHeight = 1;
  while (pageHeight < penY + cellH) pageHeight *= 2;
  // White even where transparent, so that filtering at a glyph's edge blends in no dark colour.
  Canvas page(kPageWidth, pageHeight, Color::rgb(0xFFFFFF, 0));

  std::ostringstream fnt;
  fnt << "info face=\"WenQuanYi Micro Hei\" size=" << kPixelSize
      << " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=2,2\n"
      << "common lineHeight=" << lineHeight << " base=" << base << " scaleW=" << kPageWidth << " scaleH=" << pageHeight
      << " pages=1 packed=0\n"
      << "page id=0 file=\"font.png\"\n"
      << "chars count=" << codes.size() << "\n";
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const GlyphMask& g = glyphs[i];
    const auto [x, y] = places[i];
    for (int row = 0; row < g.height; ++row)
      for (int column = 0; column < g.width; ++column)
        page.set(x + column, y + row,
                 Color::rgb(0xFFFFFF, g.coverage[static_cast<std::size_t>(row) * g.width + column]));
    fnt << "char id=" << static_cast<unsigned>(codes[i]) << " x=" << x << " y=" << y << " width=" << g.width
        << " height=" << g.height << " xoffset=" << g.left << " yoffset=" << base - g.top << " xadvance=" << g.advance
        << " page=0 chnl=15\n";
  }
  std::filesystem::create_directories(output.path("Fonts"));
  if (!page.writePng(output.path("Fonts/font.png"), true)) throw std::runtime_error("cannot write Fonts/font.png");
  std::ofstream file(output.path("Fonts/font.fnt"), std::ios::binary);
  file << fnt.str();
  if (!file) throw std::runtime_error("cannot write Fonts/font.fnt");
}

}  // namespace assetgen
