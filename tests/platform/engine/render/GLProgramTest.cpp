/*
 * Makes shader programs, directly or through ProgramCache, and checks their attribute and uniform
 * locations, their refusal of bad sources and the pixels they draw. Most tests run on
 * HeadlessFixture, which supplies a current context and a surface: they draw a quad over it and
 * read it back. Cached programs belong to one context, so a test that recreates the surface must
 * ask the cache again. One test goes without the fixture because it needs no context to be
 * current.
 */
#include "platform/engine/render/GLProgram.h"

#include "platform/engine/render/GLContext.h"
#include "platform/engine/render/ProgramCache.h"
#include "tests/platform/engine/backend/HeadlessFixture.h"
#include "tests/platform/engine/render/QuadDrawing.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

using Color = Image::Color;
using GLProgramDrawing = test::HeadlessFixture;

// A side x side texture of premultiplied RGBA texels, bound, clamped at
// its edges and sampled with the filter.
GLuint boundTexture(int side, const std::uint8_t* texels, GLint filter) {
  // The caller owns the returned name and deletes it when done.
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Rows of four-byte texels always meet the default unpack alignment of 4, so even a 1 x 1
  // texture needs no glPixelStorei.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
  // The default minifying filter expects mipmaps. With only level 0 loaded, the texture would be
  // incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

TEST_F(GLProgramDrawing, BuiltInsBindTheStandardAttributesAndUniforms) {
  for (const char* key : {ProgramCache::kPositionTextureColor, ProgramCache::kDrawNode}) {
    const auto program = ProgramCache::instance().program(key);
    ASSERT_NE(program, nullptr) << key;
    EXPECT_TRUE(program->isLinked()) << key;
    // Fixed locations let the same vertex layout serve either program without asking for locations
    // again.
    EXPECT_EQ(glGetAttribLocation(program->id(), "a_position"), 0) << key;
    EXPECT_EQ(glGetAttribLocation(program->id(), "a_color"), 1) << key;
    EXPECT_EQ(glGetAttribLocation(program->id(), "a_texCoord"), 2) << key;
    EXPECT_GE(program->uniformLocation("u_MVPMatrix"), 0) << key;
    // A name the program lacks gives -1, as in OpenGL itself, where setting a uniform at -1 does
    // nothing.
    EXPECT_EQ(program->uniformLocation("u_missing"), -1) << key;
  }
  // Asked of the texturing program alone; the draw node's program is not required to have a
  // texture.
  EXPECT_GE(ProgramCache::instance().program(ProgramCache::kPositionTextureColor)->uniformLocation("u_texture"), 0);
}

TEST_F(GLProgramDrawing, CacheSharesProgramsWithinOneContext) {
  ProgramCache& cache = ProgramCache::instance();
  const auto first = cache.program(ProgramCache::kPositionTextureColor);
  EXPECT_EQ(cache.program(ProgramCache::kPositionTextureColor), first);
  // An unknown key gives null rather than a program made on demand.
  EXPECT_EQ(cache.program("NoSuchProgram"), nullptr);

  auto custom = std::make_shared<GLProgram>();
  ASSERT_TRUE(custom->initWithSources(ProgramCache::vertexSource(), ProgramCache::drawNodeFragmentSource()));
  ASSERT_TRUE(custom->link());
  cache.add("Custom", custom);
  EXPECT_EQ(cache.program("Custom"), custom);

  // A new context makes the built-ins anew and forgets the others.
  ASSERT_TRUE(surface.create(kWidth, kHeight));
  const auto second = cache.program(ProgramCache::kPositionTextureColor);
  ASSERT_NE(second, nullptr);
  // The variable first still holds the old program, so its address cannot have been used again and
  // the comparison means something.
  EXPECT_NE(second, first);
  EXPECT_EQ(second->generation(), GLContext::generation());
  EXPECT_EQ(cache.program("Custom"), nullptr);

  // Without a context even a built-in program that was just served is no longer handed out.
  surface.destroy();
  EXPECT_EQ(cache.program(ProgramCache::kPositionTextureColor), nullptr);
}

TEST_F(GLProgramDrawing, BadShadersAreLoggedInOneLineAndRefused) {
  const std::string vertex = ProgramCache::vertexSource();
  const std::string fragment = ProgramCache::positionTextureColorFragmentSource();
  const struct {
    const char* what;
    std::string vertex;
    std::string fragment;
    // The text that must appear in the log, which tells the stages apart. In the last case both
    // shaders compile alone, and only linking finds v to be a vec2 on one side and a vec3 on the
    // other.
    const char* logged;
  } cases[] = {
      {"vertex syntax", "void main() { gl_Position = ; }", fragment, "vertex shader does not compile"},
      {"fragment syntax", vertex, "void main() { undefined_call(); }", "fragment shader does not compile"},
      {"varying types differ", "varying vec2 v; void main() { v = vec2(0.0); gl_Position = vec4(0.0); }",
       "precision mediump float; varying vec3 v; void main() { gl_FragColor = vec4(v, 1.0); }",
       "does not link"},
  };
  for (const auto& c : cases) {
    GLProgram program;
    testing::internal::CaptureStderr();
    // Linking is tried only after both sources compile, so the first two cases fail before it.
    const bool made = program.initWithSources(c.vertex, c.fragment) && program.link();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(made) << c.what;
    EXPECT_FALSE(program.isLinked()) << c.what;
    // A refused program must not keep a GL name, whichever stage failed.
    EXPECT_EQ(program.id(), 0u) << c.what;
    EXPECT_NE(log.find(c.logged), std::string::npos) << c.what << ": " << log;
    // A driver's own message may run over several lines, so it has to be joined into one, with a
    // single newline at the end.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << c.what << ": " << log;
  }
}

TEST(GLProgramTest, NothingWithoutAContext) {
  // A context left current by another test would make the checks below meaningless, so this stops
  // the test.
  ASSERT_FALSE(GLContext::isCurrent());
  GLProgram program;
  EXPECT_FALSE(program.initWithSources(ProgramCache::vertexSource(), ProgramCache::drawNodeFragmentSource()));
  EXPECT_FALSE(program.link());
  EXPECT_EQ(program.uniformLocation(GLProgram::kUniformMVPMatrix), -1);
  EXPECT_EQ(ProgramCache::instance().program(ProgramCache::kDrawNode), nullptr);
}

TEST_F(GLProgramDrawing, PositionTextureColorTintsTheTexture) {
  // A 1 x 1 premultiplied texture, half-transparent white.
  const std::uint8_t texel[4] = {128, 128, 128, 128};
  const GLuint texture = boundTexture(1, texel, GL_NEAREST);

  const auto program = ProgramCache::instance().program(ProgramCache::kPositionTextureColor);
  ASSERT_NE(program, nullptr);
  // Opaque red times the texel: red is 255 x 128 / 255 = 128, green and blue are 0, and alpha
  // stays 128. One step of rounding is allowed.
  test::drawFullQuad(*program, 255, 0, 0, 255, 0, 0, 1, 1);
  const Color c = surface.readPixels().pixel(kWidth / 2, kHeight / 2);
  EXPECT_NEAR(c.r, 128, 1);
  EXPECT_EQ(c.g, 0);
  EXPECT_EQ(c.b, 0);
  EXPECT_NEAR(c.a, 128, 1);
  glDeleteTextures(1, &texture);
}

// The white vertex form must give exactly what the tinted program gives
// under opaque white, or frames would change with how quads are batched.
TEST_F(GLProgramDrawing, TheWhiteVertexFormDrawsWhatTheTintedProgramDrawsUnderWhite) {
  const auto tinted = ProgramCache::instance().program(ProgramCache::kPositionTextureColor);
  ASSERT_NE(tinted, nullptr);
  const auto white = tinted->whiteVertexForm();
  ASSERT_NE(white, nullptr);
  EXPECT_EQ(white, ProgramCache::instance().program(ProgramCache::kPositionTexture));
  // The white form is the end of the chain, and a program that does not tint a texture has none
  // either. Callers must expect null.
  EXPECT_EQ(white->whiteVertexForm(), nullptr);
  EXPECT_EQ(ProgramCache::instance().program(ProgramCache::kDrawNode)->whiteVertexForm(), nullptr);

  // Premultiplied 2 x 2 texels, sampled between them so filtering counts.
  const std::uint8_t texels[16] = {250, 10, 3, 255, 0, 0, 0, 0, 64, 32, 16, 128, 1, 200, 99, 201};
  const GLuint texture = boundTexture(2, texels, GL_LINEAR);
  const auto drawn = [&](GLProgram& program) {
    // Both runs start from the same colour, so nothing of the first picture can carry over into
    // the second.
    glClearColor(0.2f, 0.4f, 0.6f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The coordinates run unevenly between the texels, so filtering gives many in-between values,
    // and a difference in precision would show.
    test::drawFullQuad(program, 255, 255, 255, 255, 0.1f, 0.2f, 0.9f, 0.7f);
    return surface.readPixels();
  };
  const Image byTinted = drawn(*tinted);
  const Image byWhite = drawn(*white);
  ASSERT_EQ(byTinted.pixels().size(), byWhite.pixels().size());
  EXPECT_TRUE(byTinted.pixels() == byWhite.pixels());
  // Two blank or single-coloured pictures would also be equal; differing corners show that the
  // texture was really drawn.
  EXPECT_NE(byTinted.pixel(0, 0), byTinted.pixel(kWidth - 1, kHeight - 1));
  glDeleteTextures(1, &texture);
}

TEST_F(GLProgramDrawing, DrawNodeDrawsDiscsWithPremultipliedColours) {
  const auto program = ProgramCache::instance().program(ProgramCache::kDrawNode);
  ASSERT_NE(program, nullptr);
  const struct {
    std::uint8_t alpha;
    // Red is already multiplied by alpha: 255 at alpha 128 becomes 128, and at alpha 0 nothing is
    // left.
    Color centre;
  } cases[] = {
      {255, {255, 0, 0, 255}},
      {128, {128, 0, 0, 128}},
      {0, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    // Transparent black, so that corner pixels the disc does not reach can be told from drawn
    // ones.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // The texture coordinates run from -1 to 1 across the surface: a disc
    // touching the edges' midpoints.
    test::drawFullQuad(*program, 255, 0, 0, c.alpha, -1, -1, 1, 1);
    const Image image = surface.readPixels();
    const Color centre = image.pixel(kWidth / 2, kHeight / 2);
    EXPECT_NEAR(centre.r, c.centre.r, 1) << int(c.alpha);
    EXPECT_NEAR(centre.a, c.centre.a, 1) << int(c.alpha);
    // The corners lie at about (-1, -1) and (1, 1), some 1.41 from the centre and so outside a
    // disc of radius 1.
    EXPECT_EQ(image.pixel(0, 0), (Color{0, 0, 0, 0})) << int(c.alpha);
    EXPECT_EQ(image.pixel(kWidth - 1, kHeight - 1), (Color{0, 0, 0, 0})) << int(c.alpha);
  }
  // A texture coordinate of (0, 0) everywhere: the plain colour.
  test::drawFullQuad(*program, 0, 0, 255, 255, 0, 0, 0, 0);
  // Every pixel now counts as the disc's centre, so even the corner that stayed empty above is
  // filled.
  EXPECT_EQ(surface.readPixels().pixel(0, 0), (Color{0, 0, 255, 255}));
}

}  // namespace
}  // namespace engine
