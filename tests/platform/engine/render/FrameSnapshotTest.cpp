// One frame at 960 x 640 on the headless back end with a sprite from a
// fixture picture, a TrueType label in Chinese and a nine-slice stretched
// from a 3 x 3 fixture, written as a PNG into the build folder and probed.

#include "platform/engine/render/NineSlice.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteBatchNode.h"
#include "platform/engine/render/TTFLabel.h"
#include "platform/engine/render/Texture2D.h"
#include "tests/platform/engine/render/RenderFixture.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using Color = Image::Color;
using test::RenderTest;

constexpr Color kBlack{0, 0, 0, 255};

TEST_F(RenderTest, ASnapshotShowsSpriteTextAndNineSliceInPlace) {
  // quadrants.png, 8 x 4, scaled 10 times: 80 x 40 at (40, 560).
  Sprite* sprite = Sprite::create("../../fixtures/engine/quadrants.png");
  ASSERT_NE(sprite, nullptr);
  sprite->getTexture()->setTexParameters({GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE});
  sprite->setAnchorPoint({0, 0});
  sprite->setScale(10);
  sprite->setPosition({40, 560});
  scene->addChild(sprite);

  TTFLabel* label = TTFLabel::create("东南西北中发白", "Thonburi", 32);
  label->setAnchorPoint({0, 0});
  label->setPosition({300, 300});
  scene->addChild(label);
  TextRenderer::Request request = label->getRequest();
  const TextRenderer::Size measured = TextRenderer::measure(request);
  ASSERT_GT(measured.width, 100);
  EXPECT_EQ(label->getContentSize(), Size(float(measured.width), float(measured.height)));

  SpriteBatchNode* batch = SpriteBatchNode::create("../../fixtures/engine/nine.png", 9);
  ASSERT_NE(batch, nullptr);
  batch->getTexture()->setTexParameters({GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE});
  auto* panel = create<NineSlice>();
  ASSERT_TRUE(panel->initWithBatchNode(batch, {0, 0, 3, 3}, {1, 1, 1, 1}));
  panel->setAnchorPoint({0, 0});
  panel->setPosition({600, 40});
  panel->setContentSize({200, 100});
  scene->addChild(panel);

  frame();
  const std::string path = std::string(ENGINE_TEST_OUTPUT) + "/frame_snapshot.png";
  ASSERT_TRUE(view->snapshot(path));
  Image shot;
  ASSERT_TRUE(shot.loadFromFile(path));
  ASSERT_EQ(shot.width(), kWidth);
  ASSERT_EQ(shot.height(), kHeight);
  const auto pixel = [&](int x, int y) { return shot.pixel(x, kHeight - 1 - y); };

  // The sprite's quadrants.
  EXPECT_EQ(pixel(60, 590), (Color{255, 0, 0, 255}));
  EXPECT_EQ(pixel(100, 590), (Color{0, 255, 0, 255}));
  EXPECT_EQ(pixel(60, 570), (Color{0, 0, 255, 255}));
  EXPECT_EQ(pixel(100, 570), (Color{255, 255, 255, 255}));
  EXPECT_EQ(pixel(121, 570), kBlack);

  // Text: lit pixels, all inside the measured box.
  int inside = 0, outside = 0;
  for (int y = 200; y < 450; ++y)
    for (int x = 200; x < 580; ++x) {
      if (pixel(x, y) == kBlack) continue;
      const bool in = x >= 300 && x < 300 + measured.width && y >= 300 && y < 300 + measured.height;
      (in ? inside : outside)++;
    }
  EXPECT_GT(inside, 200);
  EXPECT_EQ(outside, 0);

  // Nine-slice: one-pixel corners, stretched edges and middle.
  const Color nine[9] = {{255, 0, 0, 255},   {0, 255, 0, 255},   {0, 0, 255, 255},
                         {255, 255, 0, 255}, {0, 255, 255, 255}, {255, 0, 255, 255},
                         {128, 0, 0, 255},   {0, 128, 0, 255},   {0, 0, 128, 255}};
  EXPECT_EQ(pixel(600, 139), nine[0]);
  EXPECT_EQ(pixel(799, 139), nine[2]);
  EXPECT_EQ(pixel(600, 40), nine[6]);
  EXPECT_EQ(pixel(799, 40), nine[8]);
  EXPECT_EQ(pixel(601, 138), nine[4]);  // the middle starts one pixel in
  EXPECT_EQ(pixel(700, 139), nine[1]);
  EXPECT_EQ(pixel(700, 90), nine[4]);
  EXPECT_EQ(pixel(798, 41), nine[4]);
  EXPECT_EQ(pixel(799, 90), nine[5]);
  EXPECT_EQ(pixel(700, 40), nine[7]);
  EXPECT_EQ(pixel(800, 90), kBlack);
}

TEST_F(RenderTest, TrueTypeLabelsRenderAgainOnEveryChange) {
  TTFLabel* label = TTFLabel::create("", "Arial", 20);
  EXPECT_EQ(label->getTexture(), nullptr);
  EXPECT_EQ(label->getContentSize(), Size());
  label->setString("麻将 mahjong");
  const Size natural = label->getContentSize();
  EXPECT_GT(natural.width, 60);
  const auto first = label->getTexture();
  label->setFontSize(40);
  EXPECT_GT(label->getContentSize().width, natural.width * 1.8f);
  EXPECT_NE(label->getTexture(), first);
  label->setDimensions({100, 200});
  EXPECT_EQ(label->getContentSize(), Size(100, 200));
  EXPECT_EQ(label->getDimensions(), Size(100, 200));
  label->setHorizontalAlignment(TextRenderer::kAlignRight);
  label->setVerticalAlignment(TextRenderer::kAlignBottom);
  EXPECT_EQ(label->getRequest().horizontalAlignment, 2);
  EXPECT_EQ(label->getRequest().text, "麻将 mahjong");

  // A copy shows the same texture at once, with its own text.
  auto* copy = new TTFLabel();
  copy->initWithLabel(*label, "麻将 mahjong");
  EXPECT_EQ(copy->getTexture(), label->getTexture());
  EXPECT_EQ(copy->getContentSize(), Size(100, 200));
  EXPECT_EQ(copy->getFontSize(), 40);
  copy->release();

  // Tinted by the colour: a right- and bottom-aligned text in red.
  label->setAnchorPoint({0, 0});
  label->setColor({255, 0, 0});
  scene->addChild(label);
  frame();
  const Image shot = view->readPixels();
  int red = 0, other = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 100; ++x) {
      const Color c = at(shot, x, y);
      if (c == Color{0, 0, 0, 255}) continue;
      (c.g == 0 && c.b == 0 ? red : other)++;
    }
  EXPECT_GT(red, 50);
  EXPECT_EQ(other, 0);
}

TEST_F(RenderTest, ATrueTypeLabelKeepsItsPictureWhenASetterChangesNothing) {
  TTFLabel* label = TTFLabel::create("东风 east", "Arial", 20, {120, 40});
  const auto first = label->getTexture();
  ASSERT_NE(first, nullptr);
  label->setString("东风 east");
  label->setFontName("Arial");
  label->setFontSize(20);
  label->setDimensions({120, 40});
  label->setHorizontalAlignment(TextRenderer::kAlignCenter);
  label->setVerticalAlignment(TextRenderer::kAlignTop);
  EXPECT_EQ(label->getTexture(), first);

  // Another text draws anew; labels showing the same request share its
  // picture.
  label->setString("西风");
  const auto second = label->getTexture();
  EXPECT_NE(second, first);
  TTFLabel* twin = TTFLabel::create("西风", "Arial", 20, {120, 40});
  EXPECT_EQ(twin->getTexture(), second);
  twin->setHorizontalAlignment(TextRenderer::kAlignLeft);
  EXPECT_NE(twin->getTexture(), second);
  label->setString("东风 east");
  EXPECT_EQ(label->getContentSize(), Size(120, 40));

  // A copy showing another text than its source's picture draws on the
  // next setter, even one that changes nothing of its own request.
  auto* copy = new TTFLabel();
  copy->initWithLabel(*label, "南风");
  EXPECT_EQ(copy->getTexture(), label->getTexture());
  copy->setFontSize(20);
  EXPECT_NE(copy->getTexture(), label->getTexture());
  copy->release();
}

}  // namespace
}  // namespace engine
