#include "platform/engine/render/TextureCache.h"

#include "platform/engine/core/Director.h"
#include "platform/engine/core/Files.h"

#include <cstdlib>

namespace engine {
namespace {

// A decoded image, or none when the file could not be read or decoded (the
// reader or the decoder has logged why).
std::shared_ptr<Image> decode(const std::string& path) {
  std::string bytes;
  if (!Files::instance().readFile(path, bytes)) return nullptr;
  auto image = std::make_shared<Image>();
  if (!image->loadFromMemory(bytes.data(), bytes.size())) return nullptr;
  return image;
}

}  // namespace

TextureCache& TextureCache::instance() {
  // Never destroyed: its textures outlive the GL context at exit.
  static TextureCache* cache = [] {
    // Exit handlers run in the reverse order of their registration: the
    // file utilities the loader reads, made first, go after the loader has
    // stopped. std::atexit in a shared library also runs when the library
    // is unloaded.
    Files::instance();
    auto* made = new TextureCache();
    std::atexit([] { instance().stopLoader(); });
    return made;
  }();
  return *cache;
}

std::string TextureCache::keyFor(const std::string& path) const { return Files::instance().fullPathFor(path); }

std::shared_ptr<Texture2D> TextureCache::addImage(const std::string& path) {
  const std::string key = keyFor(path);
  if (auto found = textureForKey(key)) return found;
  const std::shared_ptr<Image> image = decode(key);
  return image ? addImage(*image, key) : nullptr;
}

std::shared_ptr<Texture2D> TextureCache::addImage(const Image& image, const std::string& key) {
  auto texture = std::make_shared<Texture2D>();
  if (!texture->initWithImage(image)) return nullptr;
  textures_[key] = texture;
  return texture;
}

void TextureCache::addImageAsync(const std::string& path, Callback callback) {
  loader_.post([this, key = keyFor(path), callback = std::move(callback)] {
    // Decoding is the slow part; the cache itself is touched only on the
    // main thread, which also finds a texture another load made meanwhile.
    std::shared_ptr<Image> image = decode(key);
    Director::getInstance().getScheduler().performInMainThread([this, key, image, callback] {
      std::shared_ptr<Texture2D> texture = textureForKey(key);
      if (!texture && image) texture = addImage(*image, key);
      if (callback) callback(texture);
    });
  });
}

void TextureCache::waitForPendingLoads() { loader_.waitForIdle(); }

void TextureCache::stopLoader() { loader_.stop(); }

std::shared_ptr<Texture2D> TextureCache::textureForKey(const std::string& path) const {
  auto found = textures_.find(path);
  if (found == textures_.end()) found = textures_.find(keyFor(path));
  return found == textures_.end() ? nullptr : found->second;
}

void TextureCache::removeUnusedTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.use_count() == 1)
      it = textures_.erase(it);
    else
      ++it;
  }
}

void TextureCache::removeTextureForKey(const std::string& path) {
  if (textures_.erase(path) == 0) textures_.erase(keyFor(path));
}

void TextureCache::removeAllTextures() { textures_.clear(); }

}  // namespace engine
