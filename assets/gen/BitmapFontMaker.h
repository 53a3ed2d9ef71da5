#pragma once
// The bitmap font "Fonts/font.fnt" with its page "Fonts/font.png": white
// glyphs of every printable ASCII character and of the whole GB2312 set
// (the code set the program's text conversions use), so that any text the
// program shows has its glyphs. One page, fixed cells, the text .fnt format.

#include <string>
#include <vector>

#include "assets/gen/FontFace.h"
#include "assets/gen/Output.h"

namespace assetgen {

class BitmapFontMaker {
 public:
  static constexpr int kPixelSize = 20;

  // The characters of the font: ASCII 32-126, then GB2312 in code order.
  static std::vector<char32_t> characters();

  explicit BitmapFontMaker(FontFace& font) : font_(font) {}
  void write(Output& output) const;

 private:
  FontFace& font_;
};

}  // namespace assetgen
