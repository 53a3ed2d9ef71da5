/*
 * Checks an offscreen GL ES surface: the life of its context, reading pixels back, writing a PNG
 * and rebinding its framebuffer. The HeadlessSurfaceTest cases create their own surface, and the
 * HeadlessSurfaceDrawing cases get one of 64 x 32 from the fixture. Only one surface can hold a
 * context at a time, so a second one must wait until the first is destroyed.
 */
#include "platform/engine/backend/HeadlessSurface.h"

#include "platform/engine/render/GLContext.h"
#include "tests/platform/engine/backend/HeadlessFixture.h"
#include "tests/platform/engine/media/MediaTestFiles.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using Color = Image::Color;
using HeadlessSurfaceDrawing = test::HeadlessFixture;

// Paints a rectangle without any shader: glClear ignores the viewport but obeys the scissor box.
// Nothing is blended, so the four values, alpha included, replace what was there.
void fill(int x, int y, int width, int height, float r, float g, float b, float a) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(x, y, width, height);
  glClearColor(r, g, b, a);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

TEST(HeadlessSurfaceTest, MesaGivesAHeadlessContext) {
  ASSERT_TRUE(HeadlessSurface::isAvailable());
  HeadlessSurface surface;
  EXPECT_FALSE(GLContext::isCurrent());
  ASSERT_TRUE(surface.create(8, 4));
  EXPECT_TRUE(GLContext::isCurrent());
  EXPECT_NE(glGetString(GL_VERSION), nullptr);
  const unsigned first = GLContext::generation();
  EXPECT_NE(first, 0u);

  // Creating again on a live surface is allowed and replaces the context, which shows in a new
  // generation number. Zero is kept for having no context.
  ASSERT_TRUE(surface.create(8, 4));
  EXPECT_NE(GLContext::generation(), first);
  surface.destroy();
  EXPECT_FALSE(GLContext::isCurrent());
  EXPECT_EQ(GLContext::generation(), 0u);
}

TEST(HeadlessSurfaceTest, SizesBelowOnePixelAreRefused) {
  HeadlessSurface surface;
  EXPECT_FALSE(surface.create(0, 10));
  EXPECT_FALSE(surface.create(10, -1));
  EXPECT_FALSE(surface.isCreated());
  EXPECT_FALSE(GLContext::isCurrent());
  // Without a context, reading gives an empty image and a snapshot reports failure.
  EXPECT_TRUE(surface.readPixels().empty());
  EXPECT_FALSE(surface.snapshot(test::scratchPath("none.png")));
}

TEST_F(HeadlessSurfaceDrawing, ASecondSurfaceWaitsForTheFirst) {
  HeadlessSurface second;
  EXPECT_FALSE(second.create(8, 8));
  EXPECT_FALSE(second.isCreated());
  // Destroying a surface that was never created must not take away the other one's context.
  second.destroy();
  // The first still draws.
  fill(0, 0, kWidth, kHeight, 0, 1, 0, 1);
  EXPECT_EQ(surface.readPixels().pixel(1, 1), (Color{0, 255, 0, 255}));
  surface.destroy();
  EXPECT_TRUE(second.create(8, 8));
}

TEST_F(HeadlessSurfaceDrawing, StartsTransparentAndReadsBackTopRowFirst) {
  EXPECT_EQ(surface.readPixels().pixel(5, 5), (Color{0, 0, 0, 0}));
  // GL counts rows from the bottom: this is the image's bottom-left corner.
  fill(0, 0, 4, 2, 1, 0, 0, 1);
  const Image image = surface.readPixels();
  ASSERT_EQ(image.width(), kWidth);
  ASSERT_EQ(image.height(), kHeight);
  EXPECT_TRUE(image.premultiplied());
  EXPECT_EQ(image.pixel(0, kHeight - 1), (Color{255, 0, 0, 255}));
  EXPECT_EQ(image.pixel(3, kHeight - 2), (Color{255, 0, 0, 255}));
  EXPECT_EQ(image.pixel(4, kHeight - 1), (Color{0, 0, 0, 0}));
  EXPECT_EQ(image.pixel(0, 0), (Color{0, 0, 0, 0}));
}

TEST_F(HeadlessSurfaceDrawing, SnapshotWritesAStraightAlphaPng) {
  fill(0, 0, kWidth, kHeight, 0, 0, 1, 1);
  // Half-covered premultiplied green in the top-right corner.
  fill(kWidth - 2, kHeight - 2, 2, 2, 0, 0.5f, 0, 0.5f);
  const std::string path = test::scratchPath("snapshot.png");
  ASSERT_TRUE(surface.snapshot(path));

  Image file;
  ASSERT_TRUE(file.loadFromFile(path));
  EXPECT_EQ(file.width(), kWidth);
  EXPECT_EQ(file.pixel(10, 10), (Color{0, 0, 255, 255}));
  const Color corner = file.pixel(kWidth - 1, 0);
  EXPECT_EQ(corner.r, 0);
  // The file holds straight alpha, so green 0.5 is divided by alpha 0.5 and comes out full. 0.5 *
  // 255 = 127.5 may round either way, hence the tolerance of 1.
  EXPECT_NEAR(corner.g, 255, 1);
  EXPECT_NEAR(corner.a, 128, 1);
}

TEST_F(HeadlessSurfaceDrawing, BindRestoresTheSurfaceAfterAnotherFramebuffer) {
  GLuint texture = 0;
  GLuint other = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glGenFramebuffers(1, &other);
  glBindFramebuffer(GL_FRAMEBUFFER, other);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  glViewport(0, 0, 4, 4);
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // The white 4 x 4 framebuffer is still bound, yet the surface must read its own, untouched
  // pixels.
  EXPECT_EQ(surface.readPixels().pixel(0, 0), (Color{0, 0, 0, 0}));

  surface.bind();
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], kWidth);
  EXPECT_EQ(viewport[3], kHeight);
  glDeleteFramebuffers(1, &other);
  glDeleteTextures(1, &texture);
}

}  // namespace
}  // namespace engine
