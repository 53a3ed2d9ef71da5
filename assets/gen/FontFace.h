#pragma once
// One face of a font file through FreeType: glyph coverage masks and
// text drawn into a Canvas. Owns the FreeType library and face; not
// copyable. Throws std::runtime_error when the file cannot be opened.

#include <cstdint>
#include <string>
#include <vector>

#include "assets/gen/Canvas.h"

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace assetgen {

struct GlyphMask {
  int width = 0, height = 0;
  int left = 0;     // pen to the mask's left edge
  int top = 0;      // baseline to the mask's top edge (up is positive)
  int advance = 0;  // whole pixels
  std::vector<std::uint8_t> coverage;
};

class FontFace {
 public:
  explicit FontFace(const std::string& path);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  void setPixelSize(int pixels);
  // The ascender and descender (positive down) of the current size.
  int ascender() const;
  int descender() const;
  // The mask of the character at the current size; `bold` thickens it.
  GlyphMask glyph(char32_t code, bool bold = false) const;

  // The text's advance width at the size.
  int textWidth(const std::string& utf8, int pixels);
  // Draws the text centred on (cx, cy): horizontally by its advance,
  // vertically by the ink of its glyphs.
  void drawCentred(Canvas& canvas, const std::string& utf8, float cx, float cy, int pixels, Color color,
                   bool bold = false);

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

// The code points of a UTF-8 text (invalid bytes are skipped).
std::u32string decodeUtf8(const std::string& text);

}  // namespace assetgen
