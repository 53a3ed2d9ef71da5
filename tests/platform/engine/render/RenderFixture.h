#pragma once
// The headless back end on the director for each drawing test: a 960 x 640
// view with a running scene, torn down afterwards (scene, view and GL
// context, cached textures, autoreleased objects), plus pixel probes and
// small picture files made for the test.

#include "platform/engine/core/Director.h"
#include "platform/engine/backend/HeadlessView.h"
#include "platform/engine/media/Image.h"
#include "platform/engine/core/ReleasePool.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/render/TextureCache.h"
#include "platform/engine/core/Create.h"
#include "tests/platform/engine/media/MediaTestFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::test {

class RenderTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 960;
  static constexpr int kHeight = 640;

  void SetUp() override {
    view = HeadlessView::create(kWidth, kHeight);
    ASSERT_NE(view, nullptr);
    director().setView(view);
    scene = create<Scene>();
    director().runWithScene(scene);
  }

  void TearDown() override {
    director().end();
    director().step(0);
    ReleasePool::instance().drain();
    TextureCache::instance().waitForPendingLoads();
    TextureCache::instance().removeAllTextures();
  }

  static Director& director() { return Director::getInstance(); }
  static void frame() { director().step(1.0f / 60); }

  // The pixel at (x, y) of the last frame, in scene points (origin
  // bottom-left, y up), premultiplied.
  Image::Color at(const Image& image, int x, int y) const { return image.pixel(x, kHeight - 1 - y); }

  HeadlessView* view = nullptr;
  Scene* scene = nullptr;
};

// Writes a PNG of width x height pixels whose four quadrants are red
// (top-left), green (top-right), blue (bottom-left) and white
// (bottom-right); answers its path.
inline std::string quadrantPng(const std::string& name, int width, int height) {
  Image image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool right = x >= width / 2, bottom = y >= height / 2;
      Image::Color c{255, 255, 255, 255};
      if (!right && !bottom) c = {255, 0, 0, 255};
      if (right && !bottom) c = {0, 255, 0, 255};
      if (!right && bottom) c = {0, 0, 255, 255};
      image.setPixel(x, y, c);
    }
  const std::string path = scratchPath(name);
  image.saveToFile(path);
  return path;
}

// A PNG of one colour.
inline std::string plainPng(const std::string& name, int width, int height, Image::Color color) {
  const std::string path = scratchPath(name);
  Image(width, height, color).saveToFile(path);
  return path;
}

}  // namespace engine::test
