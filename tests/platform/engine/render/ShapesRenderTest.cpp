// Nine-slice pictures, the draw node and render textures on the headless
// back end.

#include "platform/engine/render/DrawNode.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/render/NineSlice.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteBatchNode.h"
#include "platform/engine/render/Texture2D.h"
#include "tests/platform/engine/render/RenderFixture.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

using Color = Image::Color;
using test::RenderTest;

// A 3 x 3 picture, one colour a pixel, row by row from the top.
const Color kCells[9] = {{255, 0, 0, 255},   {0, 255, 0, 255},   {0, 0, 255, 255},
                         {255, 255, 0, 255}, {0, 255, 255, 255}, {255, 0, 255, 255},
                         {128, 0, 0, 255},   {0, 128, 0, 255},   {0, 0, 128, 255}};

// Pixel i lands in column i % 3 and row i / 3 from the top: i = 5 gives column 2, row 1, the
// magenta cell.
std::string ninePng() {
  Image image(3, 3);
  for (int i = 0; i < 9; ++i) image.setPixel(i % 3, i / 3, kCells[i]);
  const std::string path = test::scratchPath("nine.png");
  image.saveToFile(path);
  return path;
}

TEST_F(RenderTest, ANineSliceKeepsItsCornersAndStretchesTheRest) {
  SpriteBatchNode* batch = SpriteBatchNode::create(ninePng(), 9);
  ASSERT_NE(batch, nullptr);
  // Nearest texels, so that the middle of a stretched piece is its pixel's
  // colour exactly.
  batch->getTexture()->setTexParameters({GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE});
  auto* panel = create<NineSlice>();
  // Cutting one pixel in from each side of a 3 x 3 picture makes all nine pieces one pixel in
  // size, so each piece has a single colour to probe for.
  ASSERT_TRUE(panel->initWithBatchNode(batch, {0, 0, 3, 3}, {1, 1, 1, 1}));
  EXPECT_TRUE(panel->arePiecesMade());
  EXPECT_EQ(panel->getNaturalSize(), Size(3, 3));
  EXPECT_EQ(panel->getContentSize(), Size(3, 3));
  panel->setAnchorPoint({0, 0});
  panel->setPosition({100, 100});
  // A new size moves no piece yet; it only marks the positions dirty, and the next frame lays the
  // pieces out and clears the mark. At 60 x 30 from (100, 100) the panel covers x 100 to 159 and y
  // 100 to 129, so the centre stretches to 58 x 28.
  panel->setContentSize({60, 30});
  EXPECT_TRUE(panel->isPositionsDirty());
  scene->addChild(panel);
  frame();
  EXPECT_FALSE(panel->isPositionsDirty());
  EXPECT_EQ(Renderer::instance().lastFrameStats().drawCalls, 1u);
  const Image shot = view->readPixels();
  // Corners one pixel each; edges and centre probed at their middles.
  const struct {
    // Cells count from the top row while y points up, so cell 0 is found at y = 129 and cell 6 at
    // y = 100.
    int x, y, cell;
  } probes[] = {{100, 129, 0}, {159, 129, 2}, {100, 100, 6}, {159, 100, 8},
                {130, 129, 1}, {100, 115, 3}, {130, 115, 4}, {159, 115, 5}, {130, 100, 7}};
  for (const auto& p : probes) EXPECT_EQ(at(shot, p.x, p.y), kCells[p.cell]) << p.x << "," << p.y;
  // The first columns outside the panel on either side stay background.
  EXPECT_EQ(at(shot, 99, 115), (Color{0, 0, 0, 255}));
  EXPECT_EQ(at(shot, 160, 115), (Color{0, 0, 0, 255}));

  // The panel's opacity has to reach its pieces, which are what is really drawn.
  panel->setOpacity(0);
  frame();
  EXPECT_EQ(at(view->readPixels(), 130, 115), (Color{0, 0, 0, 255}));
}

// A nine-slice that cuts its own pieces: two halves side by side.
class TwoPieces : public NineSlice {
 public:
  // Reached through initWithBatchNode, which makes the pieces by this virtual call. Old children
  // go from both the panel and the batch first, so that a second rebuild would not leave earlier
  // pieces beside the new ones.
  bool updateWithBatchNode(SpriteBatchNode* batch, const Rect& rect, const Rect&) override {
    ++rebuilds;
    removeAllChildren();
    setBatchNode(batch);
    batch->removeAllChildren();
    setNaturalSize(rect.size);
    setPreferredSize(rect.size);
    // The left and right pixel columns of the picture; the middle column is not used.
    left = Sprite::createWithTexture(batch->getTexture(), {0, 0, 1, 3});
    right = Sprite::createWithTexture(batch->getTexture(), {2, 0, 1, 3});
    for (Sprite* piece : {left, right}) {
      piece->setAnchorPoint({0, 0});
      batch->addChild(piece);
    }
    // The pieces hang under the batch, so the batch must be a child of this node for Node::visit
    // to reach them.
    addChild(batch);
    setPiecesMade(true);
    return true;
  }
  // Lays out only when marked dirty, then goes on to Node::visit rather than NineSlice::visit, so
  // the base class's own layout step does not run.
  void visit() override {
    if (isPositionsDirty()) {
      // The piece is one point wide, so its left edge belongs one point before the right end: 20 -
      // 1 = 19 in the test below.
      right->setPosition({getContentSize().width - 1, 0});
      ++layouts;
      setPositionsDirty(false);
    }
    Node::visit();
  }
  // Null until updateWithBatchNode has run. This class neither retains nor releases the pieces, so
  // the pointers hold only as long as something else keeps them.
  Sprite* left = nullptr;
  Sprite* right = nullptr;
  int rebuilds = 0, layouts = 0;
};

TEST_F(RenderTest, ASubclassRebuildsAndLaysOutItsOwnPieces) {
  auto* bar = create<TwoPieces>();
  ASSERT_TRUE(bar->initWithBatchNode(SpriteBatchNode::create(ninePng()), {0, 0, 3, 3}, {}));
  EXPECT_EQ(bar->rebuilds, 1);
  bar->setContentSize({20, 3});
  scene->addChild(bar);
  // Two frames but one expected layout: the first clears the dirty mark and the second finds
  // nothing to do.
  frame();
  frame();
  EXPECT_EQ(bar->layouts, 1);
  EXPECT_FLOAT_EQ(bar->right->getPosition().x, 19);
}

TEST_F(RenderTest, DrawNodeShapesBecomeTrianglesOfTwentyByteVertices) {
  auto* pen = create<DrawNode>();
  EXPECT_EQ(pen->getBlendFunc(), BlendFunc::premultiplied());
  EXPECT_EQ(pen->getAnchorPoint(), Vec2(0.5f, 0.5f));
  pen->drawDot({10, 20}, 5, {1, 0, 0, 0.5f});
  // A reference to the node's live list, so the later size checks see each new shape without
  // asking again.
  const std::vector<Vertex>& v = pen->getVertices();
  ASSERT_EQ(v.size(), 6u);
  // The dot is a square of two triangles around (10, 20), from (5, 15) to (15, 25), with u and v
  // running from -1 to 1 across it.
  EXPECT_EQ(v[0].x, 5);
  EXPECT_EQ(v[0].y, 15);
  EXPECT_EQ(v[0].u, -1);
  EXPECT_EQ(v[5].x, 15);
  EXPECT_EQ(v[5].v, 1);
  EXPECT_EQ(v[0].r, 255);
  EXPECT_EQ(v[0].g, 0);
  // 0.5 * 255 = 127.5, rounded up.
  EXPECT_EQ(v[0].a, 128);  // straight: the shader premultiplies

  // Three quads of 6 vertices each: 18.
  pen->drawSegment({0, 0}, {100, 0}, 2, {0, 0, 1, 1});
  EXPECT_EQ(v.size(), 6u + 18u);  // body and two caps
  const Vec2 square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  pen->drawPolygon(square, 4, {1, 1, 1, 1}, 0, {0, 0, 0, 1});
  EXPECT_EQ(v.size(), 24u + 6u);  // a fan of two triangles, no border
  // The border adds one 18-vertex segment for each of the four edges, so 30 + 6 + 72 = 108.
  pen->drawPolygon(square, 4, {1, 1, 1, 1}, 1, {0, 0, 0, 1});
  EXPECT_EQ(v.size(), 30u + 6u + 4 * 18u);
  // With no points there is neither fill nor border, although a border width is given.
  pen->drawPolygon(square, 0, {1, 1, 1, 1}, 1, {0, 0, 0, 1});
  EXPECT_EQ(v.size(), 108u);
  pen->clear();
  EXPECT_TRUE(v.empty());
}

TEST_F(RenderTest, DrawNodeDrawsDiscsSegmentsAndTransparency) {
  auto* pen = create<DrawNode>();
  pen->setAnchorPoint({0, 0});
  scene->addChild(pen);
  pen->drawDot({100, 100}, 10, {1, 0, 0, 1});
  pen->drawDot({200, 100}, 10, {1, 0, 0, 128 / 255.0f});
  pen->drawDot({300, 100}, 10, {1, 0, 0, 0});
  pen->drawSegment({400, 100}, {500, 100}, 3, {0, 1, 0, 1});
  const Vec2 box[] = {{600, 50}, {700, 50}, {700, 150}, {600, 150}};
  pen->drawPolygon(box, 4, {0, 0, 1, 1}, 2, {1, 1, 1, 1});
  frame();
  EXPECT_EQ(Renderer::instance().lastFrameStats().drawCalls, 1u);
  const Image shot = view->readPixels();
  EXPECT_EQ(at(shot, 100, 100), (Color{255, 0, 0, 255}));
  // 8 across and 8 up is about 11.3 from the centre, beyond the radius of 10, while the quad
  // reaches 10 each way.
  EXPECT_EQ(at(shot, 108, 108), (Color{0, 0, 0, 255}));  // outside the disc, inside its quad
  EXPECT_NEAR(at(shot, 200, 100).r, 128, 2);
  EXPECT_EQ(at(shot, 300, 100), (Color{0, 0, 0, 255}));
  EXPECT_EQ(at(shot, 450, 100), (Color{0, 255, 0, 255}));
  // Two points before the segment's start, within its radius of 3; the probe 4 points above the
  // line is outside it.
  EXPECT_EQ(at(shot, 398, 100), (Color{0, 255, 0, 255}));  // the round end
  EXPECT_EQ(at(shot, 450, 104), (Color{0, 0, 0, 255}));
  EXPECT_EQ(at(shot, 650, 100), (Color{0, 0, 255, 255}));
  // On the polygon's left edge, where the border covers the fill.
  EXPECT_EQ(at(shot, 600, 100), (Color{255, 255, 255, 255}));
  pen->clear();
  frame();
  EXPECT_EQ(at(view->readPixels(), 100, 100), (Color{0, 0, 0, 255}));
}

// Sprites before and after a draw node: each flush sets again what the draw
// node changed (program, buffers, attributes, blending), and the renderer
// leaves no buffer bound for those who draw from client memory.
TEST_F(RenderTest, SpritesAroundADrawNodeDrawOverAndUnderIt) {
  const std::string file = test::quadrantPng("quadrants.png", 8, 8);
  Sprite* under = Sprite::create(file);
  under->setAnchorPoint({0, 0});
  scene->addChild(under);
  auto* pen = create<DrawNode>();
  pen->setAnchorPoint({0, 0});
  scene->addChild(pen);
  // The box spans x 2 to 6, between the sprite at 0 to 8 and the later one at 4 to 12, so each
  // overlap shows which was drawn last. Both sprites share a texture, yet the node between them
  // keeps them in separate draw calls.
  const Vec2 box[] = {{2, 0}, {6, 0}, {6, 8}, {2, 8}};
  pen->drawPolygon(box, 4, {1, 0, 1, 1}, 0, {0, 0, 0, 0});
  Sprite* over = Sprite::create(file);
  over->setAnchorPoint({0, 0});
  over->setPosition({4, 0});
  scene->addChild(over);
  frame();
  EXPECT_EQ(Renderer::instance().lastFrameStats().drawCalls, 3u);
  const Image shot = view->readPixels();
  EXPECT_EQ(at(shot, 1, 1), (Color{0, 0, 255, 255}));    // under: bottom-left blue
  EXPECT_EQ(at(shot, 3, 1), (Color{255, 0, 255, 255}));  // the draw node over it
  EXPECT_EQ(at(shot, 5, 1), (Color{0, 0, 255, 255}));    // over: its bottom-left blue
  EXPECT_EQ(at(shot, 9, 6), (Color{0, 255, 0, 255}));    // over: its top-right green
  // Starting from -1 keeps a query that writes nothing from passing as 0.
  GLint arrayBuffer = -1, elementBuffer = -1;
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
  glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &elementBuffer);
  EXPECT_EQ(arrayBuffer, 0);
  EXPECT_EQ(elementBuffer, 0);
}

// A draw node whose init runs the steps itself, as a widget node does.
class StepwiseDrawNode : public DrawNode {
 public:
  // DrawNode::init is not called, so blending, program and buffer must each be set up here before
  // the node can draw.
  bool init() override {
    initBlend();
    initProgram();
    initBuffer();
    setAnchorPoint({0.5f, 0.5f});
    return true;
  }
};

TEST_F(RenderTest, ASubclassInitCallsTheDrawNodeSteps) {
  auto* pen = create<StepwiseDrawNode>();
  pen->drawDot({5, 5}, 5, {1, 1, 1, 1});
  pen->setPosition({480, 320});
  scene->addChild(pen);
  frame();
  // The dot's centre (5, 5) is relative to the node at (480, 320).
  EXPECT_EQ(at(view->readPixels(), 485, 325), (Color{255, 255, 255, 255}));
}

TEST_F(RenderTest, RenderTexturesSavePngAndJpegInTheWritableDirectory) {
  Files::instance().setWritableDirectory(test::scratchPath("writable"));
  RenderTexture* target = RenderTexture::create(40, 20);
  ASSERT_NE(target, nullptr);
  ASSERT_TRUE(target->isReady());
  target->retain();  // past the frame below
  Sprite* sprite = Sprite::create(test::quadrantPng("quadrants.png", 40, 20));
  // Placed at its centre, as a snapshot places a widget.
  sprite->setPosition({20, 10});
  sprite->setOpacity(255);
  // Between begin and end the sprite is visited by hand and lands in the texture; it never joins
  // the scene, so the frame after it stays black.
  target->begin();
  sprite->visit();
  target->end();
  frame();  // the frame's own drawing is untouched
  EXPECT_EQ(at(view->readPixels(), 20, 10), (Color{0, 0, 0, 255}));

  ASSERT_TRUE(target->saveToFile("shot.png"));
  ASSERT_TRUE(target->saveToFile("shot.jpg"));
  // Balances the retain above, once both files are written.
  target->release();
  Image png, jpeg;
  ASSERT_TRUE(png.loadFromFile(test::scratchPath("writable/shot.png")));
  ASSERT_TRUE(jpeg.loadFromFile(test::scratchPath("writable/shot.jpg")));
  EXPECT_EQ(png.width(), 40);
  // Image rows count from the top, so red here shows that the picture was not saved upside down.
  EXPECT_EQ(png.pixel(5, 5), (Color{255, 0, 0, 255}));
  EXPECT_EQ(png.pixel(35, 15), (Color{255, 255, 255, 255}));
  EXPECT_EQ(png.pixel(5, 15), (Color{0, 0, 255, 255}));
  // JPEG is lossy, so green is checked within bounds rather than exactly.
  const Color green = jpeg.pixel(30, 5);
  EXPECT_LT(green.r, 40);
  EXPECT_GT(green.g, 215);
  EXPECT_LT(green.b, 40);
}

// No fixture and so no view: the target is still created but never becomes ready, begin and end
// can be called all the same, and reading or saving reports that there is no picture. A width of
// zero gives no object at all.
TEST(RenderTextureWithoutBackEnd, SavingAnswersFalse) {
  RenderTexture* target = RenderTexture::create(8, 8);
  ASSERT_NE(target, nullptr);
  EXPECT_FALSE(target->isReady());
  target->begin();
  target->end();
  EXPECT_TRUE(target->newImage().empty());
  EXPECT_FALSE(target->saveToFile("none.png"));
  EXPECT_EQ(RenderTexture::create(0, 8), nullptr);
  ReleasePool::instance().drain();
}

}  // namespace
}  // namespace engine
