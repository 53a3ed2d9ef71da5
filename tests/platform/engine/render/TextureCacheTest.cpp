/*
 * Checks the cache that shares textures by file path: direct loads, queued loads answered by
 * callbacks, and the removal of textures nobody else holds. Callbacks of queued loads arrive only
 * while a frame runs, so the tests wait for the loads and then step one frame. The cache is a
 * single instance, and the tests that compare its size expect it to be empty when they start. The
 * last test ends a child process while loads are still queued.
 */
#include "platform/engine/render/TextureCache.h"

#include "platform/engine/core/Files.h"
#include "platform/engine/render/Sprite.h"
#include "tests/app/bridge/LogCapture.h"
#include "tests/platform/engine/render/RenderFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace engine {
namespace {

using test::RenderTest;

TEST_F(RenderTest, SyncLoadsAreCachedByPathAndUploaded) {
  TextureCache& cache = TextureCache::instance();
  const std::string file = test::quadrantPng("a.png", 6, 4);
  // Looking up a key does not load the file; only addImage() does.
  EXPECT_EQ(cache.textureForKey(file), nullptr);
  auto texture = cache.addImage(file);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->pixelsWide(), 6);
  EXPECT_TRUE(texture->isUploaded());
  EXPECT_EQ(cache.addImage(file), texture);
  EXPECT_EQ(cache.textureForKey(file), texture);
}

TEST_F(RenderTest, AMissingFileGivesNullAndOneLogLine) {
  LogCapture log;
  EXPECT_EQ(TextureCache::instance().addImage(test::scratchPath("missing.png")), nullptr);
  const std::vector<std::string> lines = log.texts();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("missing.png"), std::string::npos);
  // A failed load leaves no entry behind, not even an empty one.
  EXPECT_EQ(TextureCache::instance().size(), 0u);
}

TEST_F(RenderTest, AsyncLoadsFinishInRequestOrderInsideAStep) {
  TextureCache& cache = TextureCache::instance();
  // The largest file comes first and a tiny one second, so answering in order of completion could
  // show up as a wrong order. The absent file must take its turn too, with a null texture.
  const std::vector<std::string> files = {test::quadrantPng("big.png", 512, 512),
                                          test::quadrantPng("small.png", 2, 2),
                                          test::scratchPath("absent.png"),
                                          test::quadrantPng("mid.png", 64, 64)};
  std::vector<int> order;
  std::vector<std::shared_ptr<Texture2D>> got(files.size());
  // The index is captured by value because the loop is over before the callbacks run; order and
  // got are captured by reference and must live until the frame below.
  for (std::size_t i = 0; i < files.size(); ++i)
    cache.addImageAsync(files[i], [&, i](std::shared_ptr<Texture2D> texture) {
      order.push_back(static_cast<int>(i));
      got[i] = texture;
    });
  cache.waitForPendingLoads();
  EXPECT_TRUE(order.empty());  // nothing outside a frame
  frame();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
  ASSERT_NE(got[0], nullptr);
  EXPECT_EQ(got[0]->pixelsWide(), 512);
  EXPECT_TRUE(got[0]->isUploaded());
  EXPECT_EQ(got[2], nullptr);
  EXPECT_EQ(cache.textureForKey(files[3]), got[3]);

  // Asking again for a cached file still answers through a frame.
  std::shared_ptr<Texture2D> again;
  cache.addImageAsync(files[1], [&](std::shared_ptr<Texture2D> texture) { again = texture; });
  cache.waitForPendingLoads();
  frame();
  EXPECT_EQ(again, got[1]);
}

TEST_F(RenderTest, OnlyTexturesNothingHoldsAreDropped) {
  TextureCache& cache = TextureCache::instance();
  const std::string kept = test::quadrantPng("kept.png", 4, 4);
  const std::string loose = test::quadrantPng("loose.png", 4, 4);
  // The texture of the first file is held by this variable. That of the second is held by the
  // cache alone until the sprite takes it.
  auto held = cache.addImage(kept);
  cache.addImage(loose);
  Sprite* sprite = Sprite::create(loose);
  scene->addChild(sprite);
  frame();
  cache.removeUnusedTextures();
  EXPECT_EQ(cache.size(), 2u);
  sprite->removeFromParent();
  // After this frame the sprite no longer holds its texture, so the next sweep drops it, while
  // held still protects the other.
  frame();
  cache.removeUnusedTextures();
  EXPECT_EQ(cache.textureForKey(loose), nullptr);
  EXPECT_EQ(cache.textureForKey(kept), held);
}

// The process ends (as the launcher's System.exit ends it) with loads still
// queued: the loader must not read the search paths after the exit has
// freed them. The sanitizer build sees such a read as a use after free.
TEST(TextureLoaderExitTest, AnExitWithLoadsQueuedEndsCleanly) {
  // This style runs the test program afresh for the child instead of going on after a bare fork,
  // which matters when other threads may exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Many missing files and 64 search paths keep the loader busy when std::exit() begins, and that
  // call runs the destructors of static objects while the queue is still long.
  EXPECT_EXIT(
      {
        Files& files = Files::instance();
        files.setMissingFileNotice(false);
        std::vector<std::string> paths;
        for (int i = 0; i < 64; ++i) paths.push_back("/nonexistent/search-" + std::to_string(i));
        files.setSearchPaths(paths);
        for (int i = 0; i < 5000; ++i) TextureCache::instance().addImageAsync("missing-" + std::to_string(i), nullptr);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine
