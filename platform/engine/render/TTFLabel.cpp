/*
 * Shows text as a sprite whose texture is a picture of it. The setters store their value and call
 * render(), which returns early when the request equals the one last shown, then looks among the
 * recent pictures, and only then renders and uploads a new one. Labels with equal requests can
 * share a texture, so it must not be changed through one of them.
 */
#include "platform/engine/render/TTFLabel.h"

#include "platform/engine/core/CreateWith.h"
#include "platform/engine/render/Texture2D.h"

#include <cmath>
#include <list>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

namespace engine {
namespace {

// The pictures rendered lately, by request: labels that show the same text
// in the same font, size, box and alignments share one texture, which
// nothing changes once it is made. Bounded by the pixels held; the least
// recently used goes first.
class RecentPictures {
 public:
  // Never destroyed: textures outlive no GL context at exit.
  static RecentPictures& instance() {
    static auto* pictures = new RecentPictures();
    return *pictures;
  }

  // Null for a request not kept (nor keepable: a size that is no number
  // cannot be ordered, and renders nothing anyway).
  std::shared_ptr<Texture2D> find(const TextRenderer::Request& request) {
    if (!(request.fontSize > 0)) return nullptr;
    const auto found = index_.find(request);
    if (found == index_.end()) return nullptr;
    // Moves the entry to the front as the most recently used. splice() relinks the list node
    // without copying it, so the iterators in index_ stay valid.
    order_.splice(order_.begin(), order_, found->second);
    return found->second->second;
  }

  // Expects a request that find() has just missed: a second entry under the same key would enter
  // order_ but not index_. A picture over the limit by itself is not kept, as it would push out
  // all the others.
  void keep(const TextRenderer::Request& request, const std::shared_ptr<Texture2D>& texture) {
    const std::size_t bytes = pixelsOf(*texture);
    if (!(request.fontSize > 0) || bytes > kMaxBytes) return;
    order_.emplace_front(request, texture);
    index_.emplace(request, order_.begin());
    bytes_ += bytes;
    // Drops from the old end until both limits hold; the new entry fits alone, so it stays. The
    // index entry goes before the list node because its key is read from that node.
    while (bytes_ > kMaxBytes || order_.size() > kMaxPictures) {
      bytes_ -= pixelsOf(*order_.back().second);
      index_.erase(order_.back().first);
      order_.pop_back();
    }
  }

 private:
  // 4194304 bytes, which at the 4 bytes a pixel counted below is one picture of 1024 x 1024.
  static constexpr std::size_t kMaxBytes = 4 << 20;
  static constexpr std::size_t kMaxPictures = 512;

  struct Before {
    bool operator()(const TextRenderer::Request& a, const TextRenderer::Request& b) const {
      return std::tie(a.text, a.fontName, a.fontSize, a.horizontalAlignment, a.verticalAlignment, a.boxWidth,
                      a.boxHeight) < std::tie(b.text, b.fontName, b.fontSize, b.horizontalAlignment,
                                              b.verticalAlignment, b.boxWidth, b.boxHeight);
    }
  };

  static std::size_t pixelsOf(const Texture2D& texture) {
    return static_cast<std::size_t>(texture.pixelsWide()) * static_cast<std::size_t>(texture.pixelsHigh()) * 4;
  }

  using Entry = std::pair<TextRenderer::Request, std::shared_ptr<Texture2D>>;
  std::list<Entry> order_;  // most recently used first
  std::map<TextRenderer::Request, std::list<Entry>::iterator, Before> index_;
  std::size_t bytes_ = 0;
};

}  // namespace

TTFLabel* TTFLabel::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, int horizontalAlignment, int verticalAlignment) {
  return createWith<TTFLabel>([&](TTFLabel& label) {
    return label.initWithString(text, fontName, fontSize, dimensions, horizontalAlignment,
                                verticalAlignment);
  });
}

bool TTFLabel::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, int horizontalAlignment, int verticalAlignment) {
  if (!Sprite::init()) return false;
  // Sprite::init() has just dropped the texture, so a repeated init with equal values must not
  // count as shown, or render() would return early and leave the label empty.
  hasShown_ = false;
  request_.fontName = fontName;
  request_.fontSize = fontSize;
  request_.boxWidth = static_cast<int>(std::lround(dimensions.width));
  request_.boxHeight = static_cast<int>(std::lround(dimensions.height));
  request_.horizontalAlignment = horizontalAlignment;
  request_.verticalAlignment = verticalAlignment;
  setString(text);
  return true;
}

// Takes the source's texture instead of rendering. shown_ comes with it and still tells what the
// picture holds, so if shownText differs from that text, the old picture stays until a setter
// calls render().
bool TTFLabel::initWithLabel(const TTFLabel& source, const std::string& shownText) {
  if (!Sprite::init()) return false;
  request_ = source.request_;
  text_ = shownText;
  request_.text = shownText;
  shown_ = source.shown_;
  hasShown_ = source.hasShown_;
  setProgram(source.getProgram());
  const auto& texture = source.getTexture();
  setTexture(texture);
  if (texture)
    setTextureRect({0, 0, static_cast<float>(texture->pixelsWide()), static_cast<float>(texture->pixelsHigh())});
  return true;
}

void TTFLabel::setString(const std::string& text) {
  text_ = text;
  render();
}

void TTFLabel::setFontName(const std::string& name) {
  request_.fontName = name;
  render();
}

void TTFLabel::setFontSize(float size) {
  request_.fontSize = size;
  render();
}

void TTFLabel::setDimensions(const Size& dimensions) {
  request_.boxWidth = static_cast<int>(std::lround(dimensions.width));
  request_.boxHeight = static_cast<int>(std::lround(dimensions.height));
  render();
}

Size TTFLabel::getDimensions() const {
  return {static_cast<float>(request_.boxWidth), static_cast<float>(request_.boxHeight)};
}

void TTFLabel::setHorizontalAlignment(int alignment) {
  request_.horizontalAlignment = alignment;
  render();
}

void TTFLabel::setVerticalAlignment(int alignment) {
  request_.verticalAlignment = alignment;
  render();
}

void TTFLabel::render() {
  request_.text = text_;
  if (hasShown_ && request_ == shown_) return;
  // Recorded before rendering, so a request that fails is not tried again until some part of it
  // changes.
  shown_ = request_;
  hasShown_ = true;
  RecentPictures& recent = RecentPictures::instance();
  auto texture = recent.find(request_);
  if (!texture) {
    Image image;
    texture = std::make_shared<Texture2D>();
    if (!TextRenderer::render(request_, image) || !texture->initWithImage(std::move(image))) {
      setTexture(nullptr);
      setTextureRect({});
      return;
    }
    recent.keep(request_, texture);
  }
  setTexture(texture);
  // Each picture has its own size, and setTexture() takes the whole texture only for a sprite
  // without texture and rectangle, so the rectangle is set here too.
  setTextureRect({0, 0, static_cast<float>(texture->pixelsWide()), static_cast<float>(texture->pixelsHigh())});
}

}  // namespace engine
