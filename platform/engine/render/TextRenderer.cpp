#include "platform/engine/render/TextRenderer.h"

#include "platform/engine/core/Log.h"

#include "app/bridge/UtfText.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Ideographs, kana, hangul and full-width forms: a line may break on either
// side of them.
bool breaksAround(char32_t c) { return c >= 0x2E80 && !(c >= 0xFE00 && c <= 0xFE0F); }

// The installed fonts by lower-case file name.
const std::map<std::string, std::string>& installedFonts() {
  static const std::map<std::string, std::string> fonts = [] {
    std::map<std::string, std::string> found;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator("/usr/share/fonts", error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      const std::string extension = lower(it->path().extension().string());
      if (extension == ".ttf" || extension == ".ttc" || extension == ".otf")
        found.emplace(lower(it->path().filename().string()), it->path().string());
    }
    return found;
  }();
  return fonts;
}

// A glyph as the rasteriser makes it at one size: its metrics and its
// coverage. Loading a glyph runs the font's hinting program, which costs
// far more than copying what it made, so each is made once per size.
struct GlyphShape {
  int advance = 0;
  // The ink's columns relative to the pen and its rows above and below the
  // baseline, as the rasteriser fills them.
  int inkLeft = 0;
  int inkRight = 0;
  int inkAbove = 0;
  int inkBelow = 0;
  // The coverage, rows of `width` bytes, placed at (left, -top) from the
  // pen on the baseline; none when the glyph could not be drawn.
  bool drawn = false;
  int left = 0;
  int top = 0;
  unsigned width = 0;
  unsigned rows = 0;
  std::vector<std::uint8_t> coverage;
};

// A face at one size: its line metrics and the glyphs made at that size.
struct SizedFace {
  FT_Face face = nullptr;
  FT_F26Dot6 size = 0;
  int lineHeight = 0;
  int ascender = 0;
  std::unordered_map<FT_UInt, GlyphShape> glyphs;
};

// FreeType's library, the faces opened so far (one per file) and the
// glyphs made from them, kept for the process's life (the glyphs up to a
// bound). FreeType objects are not thread-safe: every use goes through
// the lock.
class Fonts {
 public:
  static Fonts& instance() {
    static Fonts fonts;
    return fonts;
  }

  std::mutex& lock() { return lock_; }

  // The face of the file, opened once; null (logged once) when it cannot be.
  FT_Face face(const std::string& file) {
    const auto found = faces_.find(file);
    if (found != faces_.end()) return found->second;
    FT_Face face = nullptr;
    if (library_ == nullptr || FT_New_Face(library_, file.c_str(), 0, &face) != 0) {
      Log::print("text: cannot load the font \"%s\"", file.c_str());
      face = nullptr;
    }
    faces_.emplace(file, face);
    return face;
  }

  // The face at a size in pixels per em; null when the face is null or
  // cannot take the size.
  SizedFace* sized(FT_Face face, float pixels) {
    if (face == nullptr) return nullptr;
    const FT_F26Dot6 size = static_cast<FT_F26Dot6>(std::lround(pixels * 64));
    const auto found = sizes_.find({face, size});
    if (found != sizes_.end()) return found->second ? &*found->second : nullptr;
    std::optional<SizedFace>& entry = sizes_[{face, size}];
    if (select(face, size)) {
      entry.emplace();
      entry->face = face;
      entry->size = size;
      entry->lineHeight = static_cast<int>((face->size->metrics.height + 63) >> 6);
      entry->ascender = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    }
    return entry ? &*entry : nullptr;
  }

  // The glyph of the index at the sized face, made on first use. The
  // reference stays valid until the next forgetGlyphsIfMany().
  const GlyphShape& glyph(SizedFace& sized, FT_UInt index) {
    const auto found = sized.glyphs.find(index);
    if (found != sized.glyphs.end()) return found->second;
    ++glyphCount_;
    GlyphShape& shape = sized.glyphs[index];
    if (select(sized.face, sized.size)) make(sized.face, index, shape);
    return shape;
  }

  // Keeps the glyph store bounded; call before a layout, never during one.
  void forgetGlyphsIfMany() {
    if (glyphCount_ <= kMaxGlyphs) return;
    for (auto& [key, entry] : sizes_)
      if (entry) entry->glyphs.clear();
    glyphCount_ = 0;
  }

  ~Fonts() {
    for (const auto& [file, face] : faces_)
      if (face != nullptr) FT_Done_Face(face);
    if (library_ != nullptr) FT_Done_FreeType(library_);
  }

 private:
  static constexpr std::size_t kMaxGlyphs = 8192;

  Fonts() {
    if (FT_Init_FreeType(&library_) != 0) {
      Log::print("text: FreeType does not start");
      library_ = nullptr;
    }
  }

  // Gives the face the size unless it has it already (setting a size
  // makes FreeType run the font's size program again).
  bool select(FT_Face face, FT_F26Dot6 size) {
    const auto active = active_.find(face);
    if (active != active_.end() && active->second == size) return true;
    active_.erase(face);
    if (FT_Set_Char_Size(face, 0, size, 72, 72) != 0) return false;
    active_.emplace(face, size);
    return true;
  }

  static void make(FT_Face face, FT_UInt index, GlyphShape& shape) {
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return;
    const FT_GlyphSlot slot = face->glyph;
    shape.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE && slot->outline.n_points > 0) {
      FT_BBox box;
      FT_Outline_Get_CBox(&slot->outline, &box);
      shape.inkLeft = static_cast<int>(std::floor(box.xMin / 64.0));
      shape.inkRight = static_cast<int>(std::ceil(box.xMax / 64.0));
      shape.inkAbove = static_cast<int>(std::ceil(box.yMax / 64.0));
      shape.inkBelow = -static_cast<int>(std::floor(box.yMin / 64.0));
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return;
    const FT_Bitmap& bitmap = slot->bitmap;
    shape.drawn = true;
    shape.left = slot->bitmap_left;
    shape.top = slot->bitmap_top;
    shape.width = bitmap.width;
    shape.rows = bitmap.rows;
    shape.coverage.resize(static_cast<std::size_t>(bitmap.width) * bitmap.rows);
    for (unsigned row = 0; row < bitmap.rows; ++row)
      std::copy_n(bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch, bitmap.width,
                  shape.coverage.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.width);
  }

  std::mutex lock_;
  FT_Library library_ = nullptr;
  std::map<std::string, FT_Face> faces_;
  // The size each face has now.
  std::map<FT_Face, FT_F26Dot6> active_;
  // Per face and size: its metrics and glyphs, or nothing when the face
  // cannot take the size.
  std::map<std::pair<FT_Face, FT_F26Dot6>, std::optional<SizedFace>> sizes_;
  std::size_t glyphCount_ = 0;
};

struct Glyph {
  char32_t code;
  const GlyphShape* shape;
  int advance;
  int inkLeft;
  int inkRight;
  int inkAbove;
  int inkBelow;
};

struct Line {
  std::vector<Glyph> glyphs;
  // Each glyph's pen position; filled by measureLine.
  std::vector<int> pens;
  int width = 0;
};

// Pen positions and width of a line: from its leftmost ink (or 0) to the
// end of its last advance or its rightmost ink, whichever is further.
void measureLine(Line& line) {
  line.pens.clear();
  int pen = 0;
  int left = 0;
  int right = 0;
  for (const Glyph& glyph : line.glyphs) {
    line.pens.push_back(pen);
    left = std::min(left, pen + glyph.inkLeft);
    right = std::max({right, pen + glyph.advance, pen + glyph.inkRight});
    pen += glyph.advance;
  }
  for (int& p : line.pens) p -= left;
  line.width = right - left;
}

// Spaces at a line break belong to neither line.
void trimSpaces(std::vector<Glyph>& before, std::vector<Glyph>& after) {
  while (!before.empty() && isSpace(before.back().code)) before.pop_back();
  const auto first = std::find_if(after.begin(), after.end(), [](const Glyph& g) { return !isSpace(g.code); });
  after.erase(after.begin(), first);
}

// The laid-out text: lines and the metrics of the primary face. The first
// line's baseline sits `above` below the top, the last one's `below` above
// the bottom: the face's ascender and descender, or more where ink reaches
// further.
struct Layout {
  std::vector<Line> lines;
  int lineHeight = 0;
  int above = 0;
  int below = 0;
  int width = 0;  // the widest line

  int height() const {
    return lines.empty() ? 0 : above + below + lineHeight * (static_cast<int>(lines.size()) - 1);
  }
};

class LayoutBuilder {
 public:
  LayoutBuilder(SizedFace& primary, SizedFace* fallback) : primary_(primary), fallback_(fallback) {}

  Glyph glyph(char32_t code) const {
    SizedFace* sized = &primary_;
    FT_UInt index = FT_Get_Char_Index(primary_.face, code);
    if (index == 0 && fallback_ != nullptr && fallback_ != &primary_) {
      const FT_UInt other = FT_Get_Char_Index(fallback_->face, code);
      if (other != 0) sized = fallback_, index = other;
    }
    const GlyphShape& shape = Fonts::instance().glyph(*sized, index);
    return Glyph{code, &shape, shape.advance, shape.inkLeft, shape.inkRight, shape.inkAbove, shape.inkBelow};
  }

  // Breaks the paragraph into lines no wider than the width (0: no limit).
  void addParagraph(const std::u32string& codes, int width, std::vector<Line>& lines) const {
    std::deque<Glyph> pending;
    for (const char32_t code : codes) pending.push_back(glyph(code));
    Line line;
    while (!pending.empty()) {
      const Glyph next = pending.front();
      pending.pop_front();
      line.glyphs.push_back(next);
      measureLine(line);
      if (width <= 0 || line.width <= width || line.glyphs.size() == 1) continue;
      line.glyphs.pop_back();
      // The glyphs after the break start the next line and are laid out
      // again, so that they break once more if they still do not fit.
      std::vector<Glyph> carried;
      if (!isSpace(next.code)) {
        const std::size_t at = breakPoint(line.glyphs, next);
        carried.assign(line.glyphs.begin() + static_cast<long>(at), line.glyphs.end());
        line.glyphs.resize(at);
        carried.push_back(next);
      }
      trimSpaces(line.glyphs, carried);
      finish(line, lines);
      pending.insert(pending.begin(), carried.begin(), carried.end());
      while (!pending.empty() && isSpace(pending.front().code)) pending.pop_front();
    }
    finish(line, lines);
  }

 private:
  // Where to end the line when `next` does not fit: after the last space
  // or beside the last CJK character; at its end when the line has no such
  // place (a word wider than the box breaks anywhere).
  static std::size_t breakPoint(const std::vector<Glyph>& glyphs, const Glyph& next) {
    if (breaksAround(next.code)) return glyphs.size();
    for (std::size_t at = glyphs.size(); at > 0; --at) {
      const char32_t before = glyphs[at - 1].code;
      const char32_t after = at < glyphs.size() ? glyphs[at].code : next.code;
      if (isSpace(before) || breaksAround(before) || breaksAround(after)) return at;
    }
    return glyphs.size();
  }

  static void finish(Line& line, std::vector<Line>& lines) {
    measureLine(line);
    lines.push_back(std::move(line));
    line = Line();
  }

  SizedFace& primary_;
  SizedFace* fallback_;
};

// Lays the text out; false when there is no font or no size. Call under
// the fonts' lock.
bool layOut(const TextRenderer::Request& request, Layout& layout) {
  if (!(request.fontSize > 0)) return false;
  Fonts& fonts = Fonts::instance();
  fonts.forgetGlyphsIfMany();
  FT_Face fallbackFace = fonts.face(TextRenderer::kFallbackFont);
  FT_Face primaryFace = fonts.face(TextRenderer::fontFile(request.fontName));
  if (primaryFace == nullptr) primaryFace = fallbackFace;
  SizedFace* primary = fonts.sized(primaryFace, request.fontSize);
  if (primary == nullptr) return false;
  SizedFace* fallback = fallbackFace == primaryFace ? primary : fonts.sized(fallbackFace, request.fontSize);
  layout.lineHeight = primary->lineHeight;
  layout.above = primary->ascender;
  layout.below = layout.lineHeight - layout.above;

  const LayoutBuilder builder(*primary, fallback);
  std::u32string paragraph;
  for (const char32_t code : UtfText::toCodePoints(request.text) + U'\n') {
    if (code == '\r') continue;
    if (code != '\n') {
      paragraph.push_back(code);
      continue;
    }
    builder.addParagraph(paragraph, request.boxWidth, layout.lines);
    paragraph.clear();
  }
  for (const Line& line : layout.lines) {
    layout.width = std::max(layout.width, line.width);
    for (const Glyph& glyph : line.glyphs) {
      layout.above = std::max(layout.above, glyph.inkAbove);
      layout.below = std::max(layout.below, glyph.inkBelow);
    }
  }
  return true;
}

TextRenderer::Size imageSize(const TextRenderer::Request& request, const Layout& layout) {
  TextRenderer::Size size;
  size.width = request.boxWidth > 0 ? request.boxWidth : layout.width;
  size.height = request.boxHeight > 0 ? request.boxHeight : layout.height();
  if (size.width <= 0 || size.height <= 0) return {};
  return size;
}

int offset(int alignment, int room) {
  const int clamped = std::clamp(alignment, 0, 2);
  return clamped == 0 ? 0 : clamped == 1 ? room / 2 : room;
}

// Coverage of one glyph into the image, the stronger value winning where
// glyphs overlap; what falls outside the image is cut.
void drawGlyph(const GlyphShape& shape, int penX, int baseline, Image& image) {
  if (!shape.drawn) return;
  for (unsigned row = 0; row < shape.rows; ++row) {
    const int y = baseline - shape.top + static_cast<int>(row);
    if (y < 0 || y >= image.height()) continue;
    for (unsigned column = 0; column < shape.width; ++column) {
      const int x = penX + shape.left + static_cast<int>(column);
      if (x < 0 || x >= image.width()) continue;
      const std::uint8_t coverage = shape.coverage[row * shape.width + column];
      if (coverage > image.pixel(x, y).a) image.setPixel(x, y, {255, 255, 255, coverage});
    }
  }
}

}  // namespace

std::string TextRenderer::fontFile(const std::string& fontName) {
  std::error_code error;
  if (!fontName.empty() && std::filesystem::is_regular_file(fontName, error)) return fontName;
  const auto& fonts = installedFonts();
  for (const char* extension : {".ttf", ".ttc", ".otf"}) {
    const auto found = fonts.find(lower(fontName) + extension);
    if (found != fonts.end()) return found->second;
  }
  return kFallbackFont;
}

TextRenderer::Size TextRenderer::measure(const Request& request) {
  const std::lock_guard<std::mutex> hold(Fonts::instance().lock());
  Layout layout;
  return layOut(request, layout) ? imageSize(request, layout) : Size{};
}

bool TextRenderer::render(const Request& request, Image& out) {
  out = Image();
  const std::lock_guard<std::mutex> hold(Fonts::instance().lock());
  Layout layout;
  if (!layOut(request, layout)) return false;
  const Size size = imageSize(request, layout);
  if (size.width == 0) return false;
  Image image(size.width, size.height, Image::Color{255, 255, 255, 0});
  int baseline = offset(request.verticalAlignment, size.height - layout.height()) + layout.above;
  for (const Line& line : layout.lines) {
    const int left = offset(request.horizontalAlignment, size.width - line.width);
    for (std::size_t i = 0; i < line.glyphs.size(); ++i)
      drawGlyph(*line.glyphs[i].shape, left + line.pens[i], baseline, image);
    baseline += layout.lineHeight;
  }
  out = std::move(image);
  return true;
}

}  // namespace engine
