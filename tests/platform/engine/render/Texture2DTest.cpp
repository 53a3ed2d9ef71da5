/*
 * Checks a texture that holds its own copy of the pixels and puts them into GL once a context is
 * there. Because the pixels stay in memory, it can be filled before any context exists and
 * uploaded again after the context is replaced. The first tests work without the fixture; those on
 * Texture2DDrawing use its surface and create it anew to get a fresh context. Results are read
 * back from GL, as parameters of the bound texture or as pixels of the frame.
 */
#include "platform/engine/render/Texture2D.h"

#include "platform/engine/render/GLContext.h"
#include "platform/engine/render/ProgramCache.h"
#include "tests/platform/engine/backend/HeadlessFixture.h"
#include "tests/platform/engine/render/QuadDrawing.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using Color = Image::Color;

// Left half opaque red, right half half-transparent green (straight alpha).
Image twoColours() {
  Image image(4, 2, Color{255, 0, 0, 255});
  for (int y = 0; y < 2; ++y)
    for (int x = 2; x < 4; ++x) image.setPixel(x, y, {0, 255, 0, 128});
  return image;
}

// Asks GL about whichever texture is bound to GL_TEXTURE_2D, so the texture in question must be
// bound first.
GLint parameter(GLenum which) {
  GLint value = 0;
  glGetTexParameteriv(GL_TEXTURE_2D, which, &value);
  return value;
}

TEST(Texture2DTest, KnowsItsSizeBeforeAnyContext) {
  // The test is about the time before a context, so it stops here if an earlier test left one
  // current.
  ASSERT_FALSE(GLContext::isCurrent());
  Texture2D texture;
  ASSERT_TRUE(texture.initWithImage(twoColours()));
  EXPECT_EQ(texture.pixelsWide(), 4);
  EXPECT_EQ(texture.pixelsHigh(), 2);
  EXPECT_TRUE(texture.image().premultiplied());
  EXPECT_EQ(texture.image().pixel(3, 0), (Color{0, 128, 0, 128}));
  // Without a context the upload fails and the name is 0, but the pixels are kept for a later try.
  EXPECT_FALSE(texture.upload());
  EXPECT_EQ(texture.name(), 0u);

  // The back end starts later: the first use uploads.
  HeadlessSurface surface;
  ASSERT_TRUE(surface.create(8, 8));
  EXPECT_FALSE(texture.isUploaded());
  // Asking for the name is what uploads here, so isUploaded() has to be checked before this line
  // to see the state without it.
  EXPECT_NE(texture.name(), 0u);
  EXPECT_TRUE(texture.isUploaded());
}

TEST(Texture2DTest, EmptyImagesAreRefused) {
  Texture2D texture;
  EXPECT_FALSE(texture.initWithImage(Image()));
  ASSERT_TRUE(texture.initWithImage(twoColours()));
  // A refused image leaves the earlier one in place, which the width of 4 confirms.
  EXPECT_FALSE(texture.initWithImage(Image()));
  EXPECT_EQ(texture.pixelsWide(), 4);
}

TEST(Texture2DTest, IsOpaqueOnlyWhenEveryPixelIsFullyOpaque) {
  Image lastPixelAlmost(3, 3, Color{10, 20, 30, 255});
  // One pixel, one step below opaque, at the very end: a scan that stops early or rounds alpha
  // would miss it.
  lastPixelAlmost.setPixel(2, 2, {10, 20, 30, 254});
  const struct {
    const char* what;
    Image image;
    bool opaque;
  } cases[] = {
      {"all alpha 255", Image(3, 3, Color{10, 20, 30, 255}), true},
      {"the last pixel 254", lastPixelAlmost, false},
      {"half transparent", twoColours(), false},
  };
  for (const auto& c : cases) {
    Texture2D texture;
    ASSERT_TRUE(texture.initWithImage(c.image));
    EXPECT_EQ(texture.isOpaque(), c.opaque) << c.what;
  }
  // Taking new pixels takes their opacity.
  Texture2D texture;
  ASSERT_TRUE(texture.initWithImage(Image(2, 2, Color{1, 2, 3, 255})));
  ASSERT_TRUE(texture.initWithImage(twoColours()));
  EXPECT_FALSE(texture.isOpaque());
}

using Texture2DDrawing = test::HeadlessFixture;

TEST_F(Texture2DDrawing, DrawsItsPixelsPremultiplied) {
  Texture2D texture;
  ASSERT_TRUE(texture.initWithImage(twoColours()));
  EXPECT_TRUE(texture.isUploaded());
  // Nearest filtering keeps red and green from mixing where the halves meet.
  texture.setTexParameters({GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE});
  texture.bind();
  const auto program = ProgramCache::instance().program(ProgramCache::kPositionTextureColor);
  ASSERT_NE(program, nullptr);
  // Opaque white as the quad's colour leaves the texels unchanged.
  test::drawFullQuad(*program, 255, 255, 255, 255, 0, 0, 1, 1);

  const Image frame = surface.readPixels();
  EXPECT_EQ(frame.pixel(5, 10), (Color{255, 0, 0, 255}));
  // Green arrives as 128, so the frame holds the premultiplied value and alpha has been applied
  // just once.
  EXPECT_EQ(frame.pixel(kWidth - 5, 10), (Color{0, 128, 0, 128}));
}

TEST_F(Texture2DDrawing, ParametersApplyAtUploadAndLater) {
  Texture2D texture;
  // Set while there is neither an image nor a GL texture, so the values have to be remembered
  // until the upload.
  texture.setTexParameters({GL_NEAREST, GL_NEAREST, GL_REPEAT, GL_MIRRORED_REPEAT});
  ASSERT_TRUE(texture.initWithImage(twoColours()));
  texture.bind();
  EXPECT_EQ(parameter(GL_TEXTURE_MIN_FILTER), GL_NEAREST);
  EXPECT_EQ(parameter(GL_TEXTURE_WRAP_S), GL_REPEAT);
  EXPECT_EQ(parameter(GL_TEXTURE_WRAP_T), GL_MIRRORED_REPEAT);

  texture.setTexParameters({GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_REPEAT});
  // Binds through GL directly, so bind() cannot be what brings in the new parameters;
  // setTexParameters() must have passed them on already.
  glBindTexture(GL_TEXTURE_2D, texture.name());
  EXPECT_EQ(parameter(GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_LINEAR);
  EXPECT_EQ(parameter(GL_TEXTURE_MAG_FILTER), GL_LINEAR);
  EXPECT_EQ(parameter(GL_TEXTURE_WRAP_S), GL_CLAMP_TO_EDGE);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Sampling on texel centres may take the nearest texel, but only in place
// of linear filtering, and binding as set puts the filters back.
TEST_F(Texture2DDrawing, BindingOnTexelCentresSwitchesOnlyLinearFiltersToNearest) {
  const struct {
    const char* what;
    GLenum minFilter, magFilter;
    GLint onCentres;  // GL's minifying filter while bound on texel centres
  } cases[] = {
      {"linear", GL_LINEAR, GL_LINEAR, GL_NEAREST},
      {"nearest", GL_NEAREST, GL_NEAREST, GL_NEAREST},
      {"mipmaps", GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR},
      {"linear magnifying only", GL_NEAREST, GL_LINEAR, GL_NEAREST},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Texture2D texture;
    texture.setTexParameters({c.minFilter, c.magFilter, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE});
    ASSERT_TRUE(texture.initWithImage(twoColours()));
    texture.bind(true);
    EXPECT_EQ(parameter(GL_TEXTURE_MIN_FILTER), c.onCentres);
    // The magnifying filter changes only together with a linear minifying one. In the last row the
    // minifying filter is nearest from the start, so linear magnifying stays although onCentres is
    // GL_NEAREST.
    EXPECT_EQ(parameter(GL_TEXTURE_MAG_FILTER), c.onCentres == GL_NEAREST && c.minFilter == GL_LINEAR
                                                    ? GL_NEAREST
                                                    : static_cast<GLint>(c.magFilter));
    texture.bind();
    EXPECT_EQ(parameter(GL_TEXTURE_MIN_FILTER), static_cast<GLint>(c.minFilter));
    EXPECT_EQ(parameter(GL_TEXTURE_MAG_FILTER), static_cast<GLint>(c.magFilter));
    // New parameters while switched are GL's at once.
    texture.bind(true);
    // The linear minifying filter must reach GL as given, although the texture is still bound on
    // texel centres, where linear had been switched to nearest.
    texture.setTexParameters({GL_LINEAR, GL_NEAREST, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE});
    EXPECT_EQ(parameter(GL_TEXTURE_MIN_FILTER), GL_LINEAR);
    EXPECT_EQ(parameter(GL_TEXTURE_MAG_FILTER), GL_NEAREST);
  }
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Texture2DDrawing, ANewContextGetsItUploadedAgain) {
  Texture2D texture;
  ASSERT_TRUE(texture.initWithImage(twoColours()));
  ASSERT_TRUE(texture.isUploaded());
  // Creating the surface again replaces the context, and the texture has to notice without any
  // call made on it in between.
  ASSERT_TRUE(surface.create(kWidth, kHeight));
  EXPECT_FALSE(texture.isUploaded());
  EXPECT_TRUE(texture.upload());
  EXPECT_TRUE(glIsTexture(texture.name()));
}

TEST_F(Texture2DDrawing, ForgettingAnOldContextsTextureSparesTheNewOnes) {
  auto old = std::make_unique<Texture2D>();
  ASSERT_TRUE(old->initWithImage(twoColours()));
  const unsigned oldName = old->name();
  ASSERT_TRUE(surface.create(kWidth, kHeight));
  Texture2D fresh;
  ASSERT_TRUE(fresh.initWithImage(twoColours()));
  // The new context hands out the same first name again.
  ASSERT_EQ(fresh.name(), oldName);
  // Destroying the old texture must not delete its name in the current context, where that name
  // now belongs to fresh.
  old.reset();
  EXPECT_TRUE(glIsTexture(fresh.name()));
}

}  // namespace
}  // namespace engine
