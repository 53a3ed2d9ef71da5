/*
 * Turns a text .fnt file into a font with its page textures. load() first asks a cache keyed by
 * full path; otherwise parse() reads the file line by line, fieldsOf() splitting a line into keys
 * and values and Numbers checking the numbers among them. The first bad number leaves its key in a
 * pointer owned by parse(), which ends the reading. load() then checks the page names and fetches
 * the textures, and caches the font only when all of this succeeded.
 */
#include "platform/engine/render/BitmapFont.h"

#include "platform/engine/core/Files.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/NumberText.h"
#include "platform/engine/render/TextureCache.h"

#include <cmath>
#include <sstream>

namespace engine {
namespace {

// The key=value pairs of one line after its first word; values may be
// quoted (and then hold blanks).
std::map<std::string, std::string> fieldsOf(const std::string& line, std::string& word) {
  std::map<std::string, std::string> fields;
  std::size_t i = line.find_first_not_of(" \t");
  // A blank line leaves word empty, so parse() matches it with no kind of line and passes over it.
  if (i == std::string::npos) return fields;
  const std::size_t wordEnd = line.find_first_of(" \t\r", i);
  word = line.substr(i, wordEnd == std::string::npos ? std::string::npos : wordEnd - i);
  i = wordEnd;
  while (i != std::string::npos && i < line.size()) {
    i = line.find_first_not_of(" \t\r", i);
    if (i == std::string::npos) break;
    // For "char id=65 x=10" the word is "char", and the turns of this loop store id as "65" and x
    // as "10".
    const std::size_t equals = line.find('=', i);
    if (equals == std::string::npos) break;
    const std::string key = line.substr(i, equals - i);
    std::string value;
    i = equals + 1;
    if (i < line.size() && line[i] == '"') {
      const std::size_t close = line.find('"', i + 1);
      // A quote that is never closed takes the rest of the line and ends the loop.
      value = line.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
      i = close == std::string::npos ? std::string::npos : close + 1;
    } else {
      // The carriage return counts as a blank, so a line ending in CR LF does not carry it into
      // its last value.
      const std::size_t end = line.find_first_of(" \t\r", i);
      value = line.substr(i, end == std::string::npos ? std::string::npos : end - i);
      i = end;
    }
    fields[key] = value;
  }
  return fields;
}

constexpr double kMaxCoordinate = 16384;
constexpr long long kMaxCharacter = 0x10FFFF;

// The numbers of one line, each checked against its range before use; an
// absent key reads 0. The first bad one is remembered for the file's one
// log line.
class Numbers {
 public:
  // Each line gets its own Numbers, but bad refers to the one pointer in parse(), so a failure
  // outlasts the line. The fields are referred to as well and have to outlive this object.
  Numbers(const std::map<std::string, std::string>& fields, const char*& bad) : fields_(fields), bad_(bad) {}

  float get(const char* key, double low, double high) const {
    const auto found = fields_.find(key);
    if (found == fields_.end()) return 0;
    const auto value = numberIn(found->second, low, high);
    // A refused value reads 0 just like an absent one; only the bad pointer tells them apart, so
    // callers test it before they store under an id.
    if (!value) fail(key);
    return value ? static_cast<float>(*value) : 0;
  }
  float coordinate(const char* key) const { return get(key, 0, kMaxCoordinate); }
  float offset(const char* key) const { return get(key, -kMaxCoordinate, kMaxCoordinate); }
  long long whole(const char* key, long long low, long long high) const {
    const auto found = fields_.find(key);
    if (found == fields_.end()) return 0;
    const auto value = wholeNumberIn(found->second, low, high);
    if (!value) fail(key);
    return value.value_or(0);
  }

 private:
  void fail(const char* key) const {
    // Keeps the pointer and not a copy of the text, which works because parse() passes string
    // literals as keys.
    if (!bad_) bad_ = key;
  }
  const std::map<std::string, std::string>& fields_;
  const char*& bad_;
};

std::map<std::string, std::shared_ptr<const BitmapFont>>& cache() {
  static std::map<std::string, std::shared_ptr<const BitmapFont>> fonts;
  return fonts;
}

}  // namespace

bool BitmapFont::parse(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  bool common = false;
  const char* bad = nullptr;
  while (!bad && std::getline(lines, line)) {
    std::string word;
    const auto fields = fieldsOf(line, word);
    const Numbers numbers(fields, bad);
    if (word == "info") {
      // A negative size asks for the font's height rather than its em.
      size_ = static_cast<unsigned>(std::abs(numbers.offset("size")));
    } else if (word == "common") {
      lineHeight_ = numbers.coordinate("lineHeight");
      base_ = numbers.offset("base");
      common = true;
    } else if (word == "page") {
      const auto id = static_cast<std::size_t>(numbers.whole("id", 0, kMaxPages - 1));
      // A refused id reads 0 and would otherwise overwrite the file name of page 0.
      if (bad) break;
      // Pages may come in any order: id 2 first makes three names, two of them empty. load()
      // refuses the font if one is still empty at the end. The range check on id also bounds this
      // resize.
      if (id >= pageFiles_.size()) pageFiles_.resize(id + 1);
      const auto file = fields.find("file");
      if (file != fields.end()) pageFiles_[id] = file->second;
    } else if (word == "char") {
      const long long id = numbers.whole("id", 0, kMaxCharacter);
      Glyph glyph;
      glyph.rect = {numbers.coordinate("x"), numbers.coordinate("y"), numbers.coordinate("width"),
                    numbers.coordinate("height")};
      glyph.xOffset = numbers.offset("xoffset");
      glyph.yOffset = numbers.offset("yoffset");
      glyph.xAdvance = numbers.offset("xadvance");
      // Checked against kMaxPages only, as page lines may still follow; page() answers null for a
      // page the font does not have.
      glyph.page = static_cast<int>(numbers.whole("page", 0, kMaxPages - 1));
      // Characters beyond 16 bits have no place in the label's text.
      if (!bad && id <= 0xFFFF) glyphs_[static_cast<char16_t>(id)] = glyph;
    } else if (word == "kerning") {
      const long long first = numbers.whole("first", 0, kMaxCharacter);
      const long long second = numbers.whole("second", 0, kMaxCharacter);
      const float amount = numbers.offset("amount");
      if (!bad && first <= 0xFFFF && second <= 0xFFFF)
        kernings_[{static_cast<char16_t>(first), static_cast<char16_t>(second)}] = amount;
    }
  }
  if (bad) {
    Log::print("BitmapFont: a \"%s\" value is not a number in its range; font refused", bad);
    return false;
  }
  // Demands a common line and at least one page; a font without any char line passes.
  return common && !pageFiles_.empty();
}

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& file) {
  const std::string path = Files::instance().fullPathFor(file);
  // Keyed by the full path, so different names that lead to the same file share one font.
  if (const auto found = cache().find(path); found != cache().end()) return found->second;
  std::string text;
  if (!Files::instance().readFile(path, text)) return nullptr;
  auto font = std::make_shared<BitmapFont>();
  if (!font->parse(text)) {
    Log::print("BitmapFont: %s is no text .fnt file", path.c_str());
    return nullptr;
  }
  const std::size_t slash = path.rfind('/');
  // The slash is kept: "fonts/a.fnt" gives "fonts/", to which the page name is simply added. A
  // path without a slash gives an empty folder.
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  for (const std::string& name : font->pageFiles_) {
    // Fonts come with resource packs too: a page stays beside its font or
    // on the search paths, never elsewhere.
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) {
      Log::print("BitmapFont: %s names the page \"%s\", which is no plain file name", path.c_str(), name.c_str());
      return nullptr;
    }
    const std::string beside = folder + name;
    auto texture = TextureCache::instance().addImage(Files::exists(beside) ? beside : name);
    // One missing page fails the whole font. It is not cached then, so the next load() tries
    // again.
    if (!texture) return nullptr;
    // Added in the order of pageFiles_, so a page's index here equals the id in the file, which
    // glyphs refer to.
    font->pages_.push_back(std::move(texture));
  }
  cache()[path] = font;
  return font;
}

// Drops only the cache's references: fonts still held elsewhere live on, and the next load() reads
// the file anew.
void BitmapFont::purgeCache() { cache().clear(); }

std::shared_ptr<Texture2D> BitmapFont::page(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < pages_.size() ? pages_[static_cast<std::size_t>(index)]
                                                                        : nullptr;
}

const BitmapFont::Glyph* BitmapFont::glyph(char16_t code) const {
  const auto found = glyphs_.find(code);
  // Null for a character the font lacks, which callers have to test.
  return found == glyphs_.end() ? nullptr : &found->second;
}

float BitmapFont::kerning(char16_t first, char16_t second) const {
  // The order of the pair counts: an amount stored for "A" then "V" is not found for "V" then "A".
  // A pair without an entry gets no adjustment.
  const auto found = kernings_.find({first, second});
  return found == kernings_.end() ? 0.0f : found->second;
}

}  // namespace engine
