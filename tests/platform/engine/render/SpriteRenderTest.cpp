#include "platform/engine/render/Sprite.h"

#include "platform/engine/render/GLProgram.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/render/ProgramCache.h"
#include "platform/engine/render/SpriteBatchNode.h"
#include "platform/engine/render/Texture2D.h"
#include "tests/platform/engine/render/RenderFixture.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

using Color = Image::Color;
using test::RenderTest;

constexpr Color kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

Sprite* placed(Sprite* sprite, Node* parent, Vec2 position) {
  sprite->setAnchorPoint({0, 0});
  sprite->setPosition(position);
  parent->addChild(sprite);
  return sprite;
}

TEST_F(RenderTest, SpriteFromFileDrawsItsPixelsInPlace) {
  const std::string file = test::quadrantPng("quadrants.png", 40, 20);
  Sprite* sprite = Sprite::create(file);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getContentSize(), Size(40, 20));
  placed(sprite, scene, {100, 200});
  frame();
  const std::string snapshot = test::scratchPath("sprite.png");
  ASSERT_TRUE(view->snapshot(snapshot));
  Image shot;
  ASSERT_TRUE(shot.loadFromFile(snapshot));
  const struct {
    int x, y;
    Color expected;
  } probes[] = {
      {105, 215, kRed}, {135, 215, kGreen}, {105, 205, kBlue}, {135, 205, kWhite},
      {99, 205, kBlack}, {141, 205, kBlack}, {120, 199, kBlack}, {120, 221, kBlack},
  };
  for (const auto& probe : probes) {
    const Color c = shot.pixel(probe.x, kHeight - 1 - probe.y);
    EXPECT_EQ(c, probe.expected) << probe.x << "," << probe.y << " = " << int(c.r) << " " << int(c.g) << " "
                                 << int(c.b) << " " << int(c.a);
  }
}

TEST_F(RenderTest, RectangleFlipOpacityAndColourChangeWhatIsDrawn) {
  const std::string file = test::quadrantPng("quadrants.png", 40, 20);
  // The top-right quadrant alone, then flipped; the right half tinted.
  Sprite* green = placed(Sprite::create(file, {20, 0, 20, 10}), scene, {10, 10});
  EXPECT_EQ(green->getContentSize(), Size(20, 10));
  Sprite* flipped = placed(Sprite::create(file), scene, {100, 10});
  flipped->setFlipX(true);
  flipped->setFlipY(true);
  Sprite* half = placed(Sprite::create(file), scene, {200, 10});
  half->setOpacity(128);
  Sprite* tinted = placed(Sprite::create(file, {20, 10, 20, 10}), scene, {300, 10});
  tinted->setColor({255, 0, 0});
  frame();
  const Image shot = view->readPixels();
  EXPECT_EQ(at(shot, 15, 15), kGreen);
  EXPECT_EQ(at(shot, 105, 25), kWhite);  // bottom-right shown top-left
  EXPECT_EQ(at(shot, 135, 15), kRed);
  const Color faded = at(shot, 205, 25);
  EXPECT_NEAR(faded.r, 128, 2);
  EXPECT_EQ(faded.g, 0);
  EXPECT_EQ(at(shot, 305, 15), kRed);  // white tinted red
}

TEST_F(RenderTest, SpritesSharingATextureDrawInOneCall) {
  const std::string file = test::quadrantPng("quadrants.png", 8, 8);
  for (int i = 0; i < 50; ++i) placed(Sprite::create(file), scene, {float(i * 10), 0});
  frame();
  EXPECT_EQ(Renderer::instance().lastFrameStats().drawCalls, 1u);
  EXPECT_EQ(Renderer::instance().lastFrameStats().quads, 50u);

  // Another texture under later quads splits the batch; a batch node keeps
  // its own.
  placed(Sprite::create(test::plainPng("plain.png", 4, 4, kRed)), scene, {0, 200});
  SpriteBatchNode* batch = SpriteBatchNode::create(file, 4);
  ASSERT_NE(batch, nullptr);
  scene->addChild(batch);
  for (int i = 0; i < 4; ++i) placed(Sprite::createWithTexture(batch->getTexture()), batch, {float(i * 10), 200});
  // Whole, as a frame after changes is drawn only where it changed.
  Renderer::instance().repaintAll();
  frame();
  EXPECT_EQ(Renderer::instance().lastFrameStats().drawCalls, 3u);
  EXPECT_EQ(Renderer::instance().lastFrameStats().quads, 55u);
}

// A quad joins an earlier batch of its texture only when nothing drawn
// since lies under it, so each pixel still shows what came last there.
TEST_F(RenderTest, QuadsJoinAnEarlierBatchOnlyOverNothingDrawnSince) {
  const std::string quadrants = test::quadrantPng("quadrants.png", 8, 8);
  const std::string red = test::plainPng("red.png", 4, 4, kRed);
  const struct {
    const char* what;
    Vec2 later;           // the second quadrant sprite, after the red one at (0, 100)
    unsigned drawCalls;
    Vec2 probe;
    Color expected;
  } cases[] = {
      {"apart", {0, 200}, 2, {1, 101}, kRed},
      {"over the red sprite", {0, 100}, 3, {1, 101}, kBlue},
      {"over a corner of it", {2, 102}, 3, {3, 103}, kBlue},
      {"touching its right edge", {4, 100}, 2, {3, 101}, kRed},
      {"touching its top edge", {0, 104}, 2, {1, 103}, kRed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Sprite* first = placed(Sprite::create(quadrants), scene, {0, 0});
    Sprite* middle = placed(Sprite::create(red), scene, {0, 100});
    Sprite* later = placed(Sprite::create(quadrants), scene, c.later);
    Renderer::instance().repaintAll();
    frame();
    EXPECT_EQ(Renderer::instance().lastFrameStats().drawCalls, c.drawCalls);
    const Image shot = view->readPixels();
    EXPECT_EQ(at(shot, static_cast<int>(c.probe.x), static_cast<int>(c.probe.y)), c.expected);
    EXPECT_EQ(at(shot, static_cast<int>(c.later.x) + 6, static_cast<int>(c.later.y) + 1), kWhite);
    EXPECT_EQ(at(shot, 1, 1), kBlue);
    for (Sprite* sprite : {first, middle, later}) sprite->removeFromParent();
  }
}

// One flush draws batches of different blending one after another; each
// batch gets its own.
TEST_F(RenderTest, EachBatchOfAFlushDrawsWithItsOwnBlending) {
  const std::string green = test::plainPng("green.png", 8, 8, kGreen);
  const std::string blue = test::plainPng("blue.png", 8, 8, kBlue);
  const std::string red = test::plainPng("red.png", 8, 8, kRed);
  const struct {
    const char* what;
    BlendFunc second, third;
    std::uint8_t secondOpacity;
    Color expected;  // green, then blue, then red, each over the one before
  } cases[] = {
      {"opaque throughout", BlendFunc::premultiplied(), BlendFunc::premultiplied(), 255, kRed},
      {"additive, then opaque", {GL_ONE, GL_ONE}, BlendFunc::premultiplied(), 255, kRed},
      {"faded, then additive", BlendFunc::premultiplied(), {GL_ONE, GL_ONE}, 128, {255, 127, 128, 255}},
      {"additive twice", {GL_ONE, GL_ONE}, {GL_ONE, GL_ONE}, 255, {255, 255, 255, 255}},
      {"additive, then multiplying", {GL_ONE, GL_ONE}, {GL_DST_COLOR, GL_ZERO}, 255, {0, 0, 0, 255}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Sprite* bottom = placed(Sprite::create(green), scene, {0, 0});
    Sprite* second = placed(Sprite::create(blue), scene, {0, 0});
    second->setBlendFunc(c.second);
    second->setOpacity(c.secondOpacity);
    Sprite* third = placed(Sprite::create(red), scene, {0, 0});
    third->setBlendFunc(c.third);
    frame();
    EXPECT_EQ(Renderer::instance().lastFrameStats().drawCalls, 3u);
    const Color got = at(view->readPixels(), 4, 4);
    EXPECT_NEAR(got.r, c.expected.r, 1);
    EXPECT_NEAR(got.g, c.expected.g, 1);
    EXPECT_NEAR(got.b, c.expected.b, 1);
    EXPECT_EQ(got.a, c.expected.a);
    for (Sprite* sprite : {bottom, second, third}) sprite->removeFromParent();
  }
}

// An opaque texture's quads are drawn with blending off only where that
// gives what blending would: the quad itself fully opaque and a blend pair
// that keeps an opaque source as it is.
TEST_F(RenderTest, OpaqueQuadsCoverWhatLiesBelowAsBlendingWould) {
  Image holed(8, 8, kGreen);
  holed.setPixel(1, 1, {0, 0, 0, 0});
  holed.saveToFile(test::scratchPath("holed.png"));
  const struct {
    const char* what;
    const char* file;
    std::uint8_t opacity;
    BlendFunc blend;
    Color expected;  // at the probe, over red
    bool blendOff;   // GL's blending after the sprite's batch
  } cases[] = {
      {"opaque", "green.png", 255, BlendFunc::premultiplied(), kGreen, true},
      {"opaque, straight alpha pair", "green.png", 255, {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}, kGreen, true},
      {"faded", "green.png", 128, BlendFunc::premultiplied(), {127, 128, 0, 255}, false},
      {"additive", "green.png", 255, {GL_ONE, GL_ONE}, {255, 255, 0, 255}, false},
      {"a transparent pixel in the texture", "holed.png", 255, BlendFunc::premultiplied(), kRed, false},
  };
  test::plainPng("green.png", 8, 8, kGreen);
  placed(Sprite::create(test::plainPng("red.png", 8, 8, kRed)), scene, {0, 0});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Sprite* sprite = placed(Sprite::create(test::scratchPath(c.file)), scene, {0, 0});
    ASSERT_NE(sprite, nullptr);
    sprite->setOpacity(c.opacity);
    sprite->setBlendFunc(c.blend);
    frame();
    EXPECT_EQ(Renderer::glState().blend, !c.blendOff);
    const Color got = at(view->readPixels(), 1, 6);
    EXPECT_NEAR(got.r, c.expected.r, 1);
    EXPECT_NEAR(got.g, c.expected.g, 1);
    EXPECT_EQ(got.b, c.expected.b);
    EXPECT_EQ(got.a, c.expected.a);
    sprite->removeFromParent();
  }
}

// A batch takes its program's white vertex form only while every vertex
// colour in it is opaque white: one tinted or faded quad keeps the tinted
// program for the whole batch, or its tint would be lost.
TEST_F(RenderTest, OnlyBatchesOfOpaqueWhiteQuadsDrawWithTheWhiteVertexForm) {
  const auto tinted = ProgramCache::instance().program(ProgramCache::kPositionTextureColor);
  ASSERT_NE(tinted, nullptr);
  ASSERT_NE(tinted->whiteVertexForm(), nullptr);
  const std::string file = test::plainPng("white.png", 8, 8, kWhite);
  const struct {
    const char* what;
    Color3B colour;        // of the second sprite
    std::uint8_t opacity;  // of the second sprite
    Color expected;        // the second sprite's pixels over black
    bool whiteForm;
  } cases[] = {
      {"both white", {255, 255, 255}, 255, kWhite, true},
      {"second tinted", {0, 0, 255}, 255, kBlue, false},
      {"second faded", {255, 255, 255}, 128, {128, 128, 128, 255}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Sprite* first = placed(Sprite::create(file), scene, {0, 0});
    Sprite* second = placed(Sprite::create(file), scene, {20, 0});
    second->setColor(c.colour);
    second->setOpacity(c.opacity);
    frame();
    EXPECT_EQ(Renderer::instance().lastFrameStats().drawCalls, 1u);
    EXPECT_EQ(Renderer::glState().program, c.whiteForm ? tinted->whiteVertexForm()->id() : tinted->id());
    const Image shot = view->readPixels();
    EXPECT_EQ(at(shot, 4, 4), kWhite);
    const Color got = at(shot, 24, 4);
    EXPECT_NEAR(got.r, c.expected.r, 1);
    EXPECT_NEAR(got.g, c.expected.g, 1);
    EXPECT_NEAR(got.b, c.expected.b, 1);
    EXPECT_EQ(got.a, c.expected.a);
    first->removeFromParent();
    second->removeFromParent();
  }
}

// A batch samples the nearest texel only where each of its pixels sits on a
// texel's centre; anything scaled, rotated or off the pixel grid keeps
// linear filtering, which blends where quadrants meet.
TEST_F(RenderTest, OnlyQuadsOnTexelCentresSampleTheNearestTexel) {
  const std::string file = test::quadrantPng("quadrants.png", 8, 8);
  const struct {
    const char* what;
    Vec2 position;
    float scale;
    float rotation;
    GLint filter;     // GL's minifying filter after the frame
    bool blendsEdge;  // the first pixel right of the middle is not pure green
  } cases[] = {
      {"whole pixels, one texel each", {100, 100}, 1, 0, GL_NEAREST, false},
      {"half a pixel off", {100.5f, 100}, 1, 0, GL_LINEAR, true},
      {"scaled", {100, 100}, 4, 0, GL_LINEAR, true},
      {"rotated", {100, 100}, 1, 90, GL_LINEAR, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Sprite* sprite = placed(Sprite::create(file), scene, c.position);
    sprite->setScale(c.scale);
    sprite->setRotation(c.rotation);
    frame();
    glBindTexture(GL_TEXTURE_2D, sprite->getTexture()->name());
    GLint filter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
    EXPECT_EQ(filter, c.filter);
    if (c.rotation == 0) {
      // In the top row, red on the left, green on the right.
      const Image shot = view->readPixels();
      const int x = static_cast<int>(c.position.x + 4 * c.scale);
      const int y = static_cast<int>(c.position.y + 8 * c.scale) - 1;
      const Color right = at(shot, x, y);
      EXPECT_EQ(right != kGreen, c.blendsEdge) << int(right.r) << " " << int(right.g);
    }
    sprite->removeFromParent();
  }
}

TEST_F(RenderTest, TheDesignAreaIsScaledAndCentredInTheFrame) {
  // 480 x 480 points shown all in 960 x 640 pixels: 4/3 a point, bars of
  // 160 pixels left and right.
  view->setDesignResolutionSize(480, 480, View::Policy::ShowAll);
  placed(Sprite::create(test::plainPng("white.png", 30, 30, kWhite)), scene, {0, 0});
  placed(Sprite::create(test::plainPng("red.png", 30, 30, kRed)), scene, {450, 450});
  frame();
  const Image shot = view->readPixels();
  EXPECT_EQ(at(shot, 165, 5), kWhite);
  EXPECT_EQ(at(shot, 195, 35), kWhite);
  EXPECT_EQ(at(shot, 155, 5), kBlack);
  EXPECT_EQ(at(shot, 205, 45), kBlack);
  EXPECT_EQ(at(shot, 795, 635), kRed);
  EXPECT_EQ(at(shot, 805, 635), kBlack);
}

TEST_F(RenderTest, ScissorBoxesAreDesignPointsScaledByTheView) {
  // A frame of 480 x 320 for a design of 960 x 640: half scale.
  view->setFrameSize(480, 320);
  view->setDesignResolutionSize(960, 640, View::Policy::ShowAll);
  EXPECT_EQ(Renderer::scissorPixels({100, 50, 200, 100}), Rect(50, 25, 100, 50));

  struct Clipped : Node {
    void visit() override {
      Renderer::instance().enableScissor({0, 0, 100, 100});
      // Drawing now (as a node drawing with GL itself makes it) leaves GL
      // in the clip's scissor state.
      Renderer::instance().flush();
      state = Renderer::glState();
      Node::visit();
      Renderer::instance().disableScissor();
    }
    Renderer::GLState state;
  };
  auto* clip = create<Clipped>();
  scene->addChild(clip);
  Sprite* big = placed(Sprite::create(test::plainPng("white.png", 300, 300, kWhite)), clip, {0, 0});
  ASSERT_NE(big, nullptr);
  frame();
  EXPECT_TRUE(clip->state.scissorTest);
  EXPECT_EQ(clip->state.scissorBox[2], 50);
  EXPECT_EQ(clip->state.scissorBox[3], 50);
  EXPECT_FALSE(Renderer::glState().scissorTest);
  const Image shot = view->readPixels();
  // Pixels of the 480 x 320 frame at the bottom-left of the surface.
  const auto pixel = [&](int x, int y) { return shot.pixel(x, kHeight - 1 - y); };
  EXPECT_EQ(pixel(10, 10), kWhite);
  EXPECT_EQ(pixel(49, 49), kWhite);
  EXPECT_EQ(pixel(51, 10), kBlack);
  EXPECT_EQ(pixel(10, 51), kBlack);
}

TEST_F(RenderTest, ABadShaderIsLoggedAndItsSpriteDrawsNothing) {
  auto program = std::make_shared<GLProgram>();
  EXPECT_FALSE(program->initWithSources(ProgramCache::vertexSource(), "void main() { gl_FragColor = oops; }"));
  Sprite* sprite = placed(Sprite::create(test::plainPng("white.png", 10, 10, kWhite)), scene, {0, 0});
  sprite->setProgram(program);
  frame();
  EXPECT_EQ(Renderer::instance().lastFrameStats().drawCalls, 0u);
  EXPECT_EQ(at(view->readPixels(), 5, 5), kBlack);
}

TEST_F(RenderTest, ReInitialisingResetsTextureRectangleAndProgram) {
  const std::string file = test::quadrantPng("quadrants.png", 8, 8);
  Sprite* sprite = Sprite::create(file, {0, 0, 4, 4});
  sprite->setFlipX(true);
  sprite->setProgram(std::make_shared<GLProgram>());
  sprite->init();
  EXPECT_EQ(sprite->getTexture(), nullptr);
  EXPECT_EQ(sprite->getTextureRect(), Rect());
  EXPECT_EQ(sprite->getContentSize(), Size());
  EXPECT_FALSE(sprite->isFlipX());
  EXPECT_EQ(sprite->getProgram(), ProgramCache::instance().program(ProgramCache::kPositionTextureColor));
  // An empty sprite given a texture shows all of it.
  sprite->setTexture(TextureCache::instance().addImage(file));
  EXPECT_EQ(sprite->getContentSize(), Size(8, 8));
}

TEST(SpriteWithoutBackEnd, NodeWalksRunWithoutAnyGL) {
  Director& director = Director::getInstance();
  auto* view = new View();
  view->setFrameSize(960, 640);
  director.setView(view);
  view->release();
  Scene* scene = create<Scene>();
  director.runWithScene(scene);
  // A texture without a context: sized at once, never uploaded.
  auto texture = TextureCache::instance().addImage(test::quadrantPng("quadrants.png", 16, 8));
  ASSERT_NE(texture, nullptr);
  Sprite* sprite = Sprite::createWithTexture(texture);
  EXPECT_EQ(sprite->getContentSize(), Size(16, 8));
  struct Counter : Node {
    void draw() override { ++draws; }
    int draws = 0;
  };
  auto* counter = create<Counter>();
  sprite->addChild(counter);
  scene->addChild(sprite);
  director.step(1.0f / 60);
  EXPECT_EQ(counter->draws, 1);
  EXPECT_FALSE(texture->isUploaded());
  EXPECT_EQ(Renderer::instance().lastFrameStats().quads, 0u);
  director.end();
  director.step(0);
  TextureCache::instance().removeAllTextures();
}

}  // namespace
}  // namespace engine
