#pragma once
// The process's textures by file path. A texture is loaded once and shared:
// the cache holds one reference, every sprite that shows it another, and
// removeUnusedTextures() drops those that only the cache still holds.
// Paths are resolved through Files (search paths) and stored by the full
// path found.
//
//   engine::TextureCache& cache = engine::TextureCache::instance();
//   std::shared_ptr<engine::Texture2D> table = cache.addImage("table.png");  // null when missing
//   cache.addImageAsync("tiles.png", [](std::shared_ptr<engine::Texture2D> t) { ready(t); });
//   ...                                   // the callback runs inside a later Director::step
//   cache.removeUnusedTextures();         // after a scene change
//
// Asynchronous loads: one loader thread reads and decodes the files in the
// order they were asked for; each finished image is made into a texture
// (uploaded when a back end exists) and handed to its callback on the main
// thread, at the start of a frame (the scheduler's main-thread queue), in
// request order. A file that cannot be read or decoded gives a null
// texture, to the caller or the callback, and one log line. Everything but
// the loader runs on the main thread.

#include "platform/engine/media/Image.h"
#include "platform/engine/core/SerialWorker.h"
#include "platform/engine/render/Texture2D.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class TextureCache {
 public:
  using Callback = std::function<void(std::shared_ptr<Texture2D> texture)>;

  static TextureCache& instance();

  // The texture of the file, loaded now when the cache has none; null, with
  // one log line (the missing-file notice of Files, or the decoder's), when
  // the file cannot be read or decoded.
  std::shared_ptr<Texture2D> addImage(const std::string& path);

  // Adds an image that is already in memory under a key of the caller's.
  std::shared_ptr<Texture2D> addImage(const Image& image, const std::string& key);

  // Loads the file on the loader thread; the callback (may be empty) gets
  // the texture on the main thread at a later frame start, in request
  // order, also when the cache had it already.
  void addImageAsync(const std::string& path, Callback callback);

  // The cached texture of the path, or null; never loads.
  std::shared_ptr<Texture2D> textureForKey(const std::string& path) const;

  // Drops every texture that nothing but the cache holds.
  void removeUnusedTextures();
  // Drops one texture, or all; holders keep theirs alive.
  void removeTextureForKey(const std::string& path);
  void removeAllTextures();

  // Blocks until the loader has decoded every file asked for so far; their
  // callbacks then wait in the main-thread queue for the next frame start.
  void waitForPendingLoads();

  // Drops the loads not yet started and waits for the one running, so that
  // the loader touches none of the engine's services after this; their
  // callbacks never run. A later addImageAsync starts the loader again.
  // The launcher calls it when the director has ended, and the process's
  // exit (the library's static destructors) runs it before the services
  // the loader reads go.
  void stopLoader();

  // The number of textures cached.
  std::size_t size() const { return textures_.size(); }

 private:
  TextureCache() = default;
  std::string keyFor(const std::string& path) const;

  std::map<std::string, std::shared_ptr<Texture2D>> textures_;
  SerialWorker loader_;
};

}  // namespace engine
