#include "platform/engine/render/BitmapFont.h"

#include "platform/engine/core/Files.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/render/TextureCache.h"

#include <cstdlib>
#include <sstream>

namespace engine {
namespace {

// The key=value pairs of one line after its first word; values may be
// quoted (and then hold blanks).
std::map<std::string, std::string> fieldsOf(const std::string& line, std::string& word) {
  std::map<std::string, std::string> fields;
  std::size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos) return fields;
  const std::size_t wordEnd = line.find_first_of(" \t\r", i);
  word = line.substr(i, wordEnd == std::string::npos ? std::string::npos : wordEnd - i);
  i = wordEnd;
  while (i != std::string::npos && i < line.size()) {
    i = line.find_first_not_of(" \t\r", i);
    if (i == std::string::npos) break;
    const std::size_t equals = line.find('=', i);
    if (equals == std::string::npos) break;
    const std::string key = line.substr(i, equals - i);
    std::string value;
    i = equals + 1;
    if (i < line.size() && line[i] == '"') {
      const std::size_t close = line.find('"', i + 1);
      value = line.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
      i = close == std::string::npos ? std::string::npos : close + 1;
    } else {
      const std::size_t end = line.find_first_of(" \t\r", i);
      value = line.substr(i, end == std::string::npos ? std::string::npos : end - i);
      i = end;
    }
    fields[key] = value;
  }
  return fields;
}

float number(const std::map<std::string, std::string>& fields, const char* key) {
  const auto found = fields.find(key);
  return found == fields.end() ? 0.0f : std::strtof(found->second.c_str(), nullptr);
}

std::map<std::string, std::shared_ptr<const BitmapFont>>& cache() {
  static std::map<std::string, std::shared_ptr<const BitmapFont>> fonts;
  return fonts;
}

}  // namespace

bool BitmapFont::parse(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  bool common = false;
  while (std::getline(lines, line)) {
    std::string word;
    const auto fields = fieldsOf(line, word);
    if (word == "info") {
      size_ = static_cast<unsigned>(std::abs(number(fields, "size")));
    } else if (word == "common") {
      lineHeight_ = number(fields, "lineHeight");
      base_ = number(fields, "base");
      common = true;
    } else if (word == "page") {
      const float id = number(fields, "id");
      if (id < 0 || id >= kMaxPages) {
        Log::print("BitmapFont: page %g is out of range", static_cast<double>(id));
        return false;
      }
      if (static_cast<std::size_t>(id) >= pageFiles_.size()) pageFiles_.resize(static_cast<std::size_t>(id) + 1);
      const auto file = fields.find("file");
      if (file != fields.end()) pageFiles_[static_cast<std::size_t>(id)] = file->second;
    } else if (word == "char") {
      const float id = number(fields, "id");
      if (id < 0 || id > 0xFFFF) continue;
      Glyph glyph;
      glyph.rect = {number(fields, "x"), number(fields, "y"), number(fields, "width"), number(fields, "height")};
      glyph.xOffset = number(fields, "xoffset");
      glyph.yOffset = number(fields, "yoffset");
      glyph.xAdvance = number(fields, "xadvance");
      glyph.page = static_cast<int>(number(fields, "page"));
      glyphs_[static_cast<char16_t>(id)] = glyph;
    } else if (word == "kerning") {
      kernings_[{static_cast<char16_t>(number(fields, "first")), static_cast<char16_t>(number(fields, "second"))}] =
          number(fields, "amount");
    }
  }
  return common && !pageFiles_.empty();
}

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& file) {
  const std::string path = Files::instance().fullPathFor(file);
  if (const auto found = cache().find(path); found != cache().end()) return found->second;
  std::string text;
  if (!Files::instance().readFile(path, text)) return nullptr;
  auto font = std::make_shared<BitmapFont>();
  if (!font->parse(text)) {
    Log::print("BitmapFont: %s is no text .fnt file", path.c_str());
    return nullptr;
  }
  const std::size_t slash = path.rfind('/');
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
    if (!texture) return nullptr;
    font->pages_.push_back(std::move(texture));
  }
  cache()[path] = font;
  return font;
}

void BitmapFont::purgeCache() { cache().clear(); }

std::shared_ptr<Texture2D> BitmapFont::page(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < pages_.size() ? pages_[static_cast<std::size_t>(index)]
                                                                        : nullptr;
}

const BitmapFont::Glyph* BitmapFont::glyph(char16_t code) const {
  const auto found = glyphs_.find(code);
  return found == glyphs_.end() ? nullptr : &found->second;
}

float BitmapFont::kerning(char16_t first, char16_t second) const {
  const auto found = kernings_.find({first, second});
  return found == kernings_.end() ? 0.0f : found->second;
}

}  // namespace engine
