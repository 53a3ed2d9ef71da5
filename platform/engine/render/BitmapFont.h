#pragma once
// A bitmap font read from a text ".fnt" file: its nominal size (the info
// line's "size"), the line height and base of the common line, the page
// images, the glyphs by character code (rectangle on a page in texture
// pixels, origin top-left; offsets; advance) and the kerning pairs. Fonts
// are cached by full path and shared; their pages load through the
// texture cache.
//
//   std::shared_ptr<const engine::BitmapFont> font = engine::BitmapFont::load("Fonts/font.fnt");
//   if (!font) return;                                   // logged
//   unsigned nominal = font->size();                     // "size=16"
//   if (const engine::BitmapFont::Glyph* dot = font->glyph(u'.')) budget = 3 * dot->rect.size.width;
//
// A page file name is taken relative to the .fnt file's folder, else
// through the search paths. Main thread only (the cache is not guarded).

#include "platform/engine/core/Rect.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

class BitmapFont {
 public:
  // Page numbers a file may use (0 to kMaxPages - 1).
  static constexpr int kMaxPages = 64;

  struct Glyph {
    Rect rect;            // on the page, texture pixels, origin top-left
    float xOffset = 0;    // from the pen to the rectangle's left edge
    float yOffset = 0;    // from the line's top to the rectangle's top edge
    float xAdvance = 0;   // pen move after the glyph
    int page = 0;
  };

  // The font of the file, parsed on first use and kept; null, with one log
  // line, when the file cannot be read, has no common line or page, names a
  // page that is not a plain relative file name (absolute, or with ".."),
  // or a page image cannot be loaded.
  static std::shared_ptr<const BitmapFont> load(const std::string& file);
  // Forgets every cached font.
  static void purgeCache();

  // Parses the text of a .fnt file; pages are named, not loaded. False when
  // the text has no "common" line or no page, or a page number is out of
  // range (logged).
  [[nodiscard]] bool parse(const std::string& text);

  unsigned size() const { return size_; }
  float lineHeight() const { return lineHeight_; }
  float base() const { return base_; }
  const std::vector<std::string>& pageFiles() const { return pageFiles_; }
  // The page's texture (after load); null for an unknown page.
  std::shared_ptr<Texture2D> page(int index) const;

  // The glyph of the character code, or null.
  const Glyph* glyph(char16_t code) const;
  // The kerning between two characters (0 when none).
  float kerning(char16_t first, char16_t second) const;

 private:
  unsigned size_ = 0;
  float lineHeight_ = 0;
  float base_ = 0;
  std::vector<std::string> pageFiles_;
  std::vector<std::shared_ptr<Texture2D>> pages_;
  std::map<char16_t, Glyph> glyphs_;
  std::map<std::pair<char16_t, char16_t>, float> kernings_;
};

}  // namespace engine
