// A view that keeps its frame is drawn again only where the frame changed:
// every frame must show the pixels that drawing it whole shows, and a
// frame that changed a little must repaint a little. Each test runs on the
// headless view and on the window, whose frame shown is its back buffer
// (kept there by a preserved swap, or copied from its kept target).

#include "platform/engine/render/Renderer.h"

#include "platform/engine/backend/WindowView.h"
#include "platform/engine/render/DrawNode.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Texture2D.h"
#include "tests/platform/engine/render/RenderFixture.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <vector>

namespace engine {
namespace {

using Color = Image::Color;
using test::RenderTest;

// The repaintedPixels of a frame drawn whole, 614400.
constexpr std::uint64_t kWhole = 960 * 640;

// Draws its children inside a scissor box.
struct Clip : Node {
  // A hidden clip returns before it turns the scissor on, so enabling and disabling stay paired.
  void visit() override {
    if (!isVisible()) return;
    Renderer::instance().enableScissor(box);
    Node::visit();
    Renderer::instance().disableScissor();
  }
  // Covers x 300-500 and y 300-420. It is handed to the renderer as it stands, so moving the node
  // does not move it.
  Rect box{300, 300, 200, 120};
};

// The two window cases differ only in the frame path asked for. SetUp accepts whichever path the
// window reports, as long as it keeps its frame.
enum class BackEnd { kHeadless, kWindowKeptTarget, kWindowBestPath };

// Runs each test once for each back end. A null window means the headless view, and Shown() picks
// its source by that.
class FrameRepaintTest : public RenderTest, public ::testing::WithParamInterface<BackEnd> {
 public:
  // The window branch sets up the view and the scene itself instead of calling RenderTest::SetUp.
  void SetUp() override {
    if (GetParam() == BackEnd::kHeadless) {
      RenderTest::SetUp();
      return;
    }
    // SDL reads this when its video starts, so it has to be set before the window is made. The
    // final 0 keeps a driver already chosen in the environment.
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    window = WindowView::create("repaint", kWidth, kHeight,
                                GetParam() == BackEnd::kWindowKeptTarget ? WindowView::FramePath::KeptTarget
                                                                         : WindowView::FramePath::PreservedSwap);
    ASSERT_NE(window, nullptr);
    // A window that does not keep its frame would have nothing to repaint in part, and the pixel
    // counts below would mean nothing.
    ASSERT_TRUE(window->keepsFrame()) << WindowView::nameOf(window->framePath());
    director().setView(window);
    scene = create<Scene>();
    director().runWithScene(scene);
  }

  // The frame as it is shown.
  Image Shown() const { return window ? window->readBackBuffer() : view->readPixels(); }

  // A table of overlapping pictures: a stretched background, opaque and
  // half-transparent sprites, a rotated one and two inside a clip.
  void Build() {
    // Empties the scene but not the tiles and inside vectors. A test that builds again clears them
    // first, or tiles[2] would still name a sprite of the earlier table.
    scene->removeAllChildren();
    quadrants = test::quadrantPng("quadrants.png", 16, 16);
    const std::string plain = test::plainPng("plain.png", 8, 8, {40, 120, 60, 255});
    const std::string glass = test::plainPng("glass.png", 8, 8, {200, 30, 30, 128});
    background = Add(Sprite::create(plain), scene, {0, 0});
    // 8 x 8 pixels stretched 120 and 80 times make 960 x 640, the whole frame, so any move of the
    // background touches every part of it.
    background->setScaleX(120);
    background->setScaleY(80);
    for (int i = 0; i < 6; ++i) tiles.push_back(Add(Sprite::create(quadrants), scene, {60.0f + 40 * i, 100}));
    for (Sprite* tile : tiles) tile->setScale(2);
    // Becomes 80 x 48 from (90, 90), so it lies over the tile that starts at (100, 100) and blends
    // with it.
    shade = Add(Sprite::create(glass), scene, {90, 90});
    shade->setScaleX(10);
    shade->setScaleY(6);
    turned = Add(Sprite::create(quadrants), scene, {600, 200});
    turned->setRotation(30);
    turned->setScale(3);
    clip = create<Clip>();
    scene->addChild(clip);
    inside.push_back(Add(Sprite::create(quadrants), clip, {310, 310}));
    // Scaled to 48 x 48 it reaches x 528 and y 448, so the clip cuts it at the right and at the
    // top.
    inside.push_back(Add(Sprite::create(glass), clip, {480, 400}));
    inside[1]->setScale(6);
  }

  Scene* stage() const { return scene; }

  // Anchors the sprite at its lower left corner, so the position given is where the picture
  // starts, and hands it back to be stored.
  Sprite* Add(Sprite* sprite, Node* parent, Vec2 position) {
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(position);
    parent->addChild(sprite);
    return sprite;
  }

  // The frame as drawn where it changed, against the same frame drawn whole;
  // the pixels repainted the first time.
  std::uint64_t FrameMatchesWholeFrame() {
    frame();
    // Read before the second frame, which replaces the figures.
    const std::uint64_t repainted = Renderer::instance().lastFrameStats().repaintedPixels;
    const Image changed = Shown();
    Renderer::instance().repaintAll();
    frame();
    // Makes sure that the picture compared against really was drawn whole. The call leaves a
    // complete frame behind, so the next change is measured from there.
    EXPECT_EQ(Renderer::instance().lastFrameStats().repaintedPixels, kWhole);
    const Image whole = Shown();
    EXPECT_TRUE(changed.pixels() == whole.pixels()) << FirstDifference(changed, whole);
    return repainted;
  }

  // Searches row by row over the size of a, so b must be at least as large.
  static std::string FirstDifference(const Image& a, const Image& b) {
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (!(a.pixel(x, y) == b.pixel(x, y))) return "first at " + std::to_string(x) + ", " + std::to_string(y);
    return "none";
  }

  std::string quadrants;
  Sprite* background = nullptr;
  std::vector<Sprite*> tiles;
  Sprite* shade = nullptr;
  Sprite* turned = nullptr;
  Clip* clip = nullptr;
  std::vector<Sprite*> inside;
  WindowView* window = nullptr;
};

TEST_P(FrameRepaintTest, AFrameLikeTheLastRepaintsNothing) {
  Build();
  frame();
  // The first frame has no earlier one to compare with, so all of it is painted.
  EXPECT_EQ(Renderer::instance().lastFrameStats().repaintedPixels, kWhole);
  frame();
  EXPECT_EQ(Renderer::instance().lastFrameStats().repaintedPixels, 0u);
  EXPECT_EQ(Renderer::instance().lastFrameStats().drawCalls, 0u);
  // The quads are still gathered, since they are what is compared with the last frame; only the
  // drawing is left out.
  EXPECT_GT(Renderer::instance().lastFrameStats().quads, 0u);
}

TEST_P(FrameRepaintTest, EachChangeRepaintsWhereItWasAndIsWithTheWholeFramesPixels) {
  enum Extent { kPart, kWholeFrame };
  const struct {
    const char* what;
    // Takes the fixture as an argument and looks up its sprites when called, because each case
    // builds new ones after this table is made.
    std::function<void(FrameRepaintTest&)> change;
    Extent extent;
  } cases[] = {
      {"a tile moves", [](FrameRepaintTest& t) { t.tiles[2]->setPosition({75, 130}); }, kPart},
      {"a tile under the shade hides", [](FrameRepaintTest& t) { t.tiles[1]->setVisible(false); }, kPart},
      {"the shade fades", [](FrameRepaintTest& t) { t.shade->setOpacity(60); }, kPart},
      {"a tile turns red", [](FrameRepaintTest& t) { t.tiles[0]->setColor({255, 0, 0}); }, kPart},
      {"a tile comes above the shade", [](FrameRepaintTest& t) { t.tiles[1]->setLocalZOrder(5); }, kPart},
      {"a tile goes", [](FrameRepaintTest& t) { t.tiles[4]->removeFromParent(); }, kPart},
      {"a tile comes",
       [](FrameRepaintTest& t) { t.Add(Sprite::create(t.quadrants), t.stage(), {700, 500}); }, kPart},
      {"the turned tile turns on",
       [](FrameRepaintTest& t) { t.turned->setRotation(75); }, kPart},
      {"a tile in the clip moves half out of it",
       [](FrameRepaintTest& t) { t.inside[0]->setPosition({290, 290}); }, kPart},
      {"the clip's box moves", [](FrameRepaintTest& t) { t.clip->box = {320, 300, 200, 120}; }, kPart},
      {"the clip hides", [](FrameRepaintTest& t) { t.clip->setVisible(false); }, kPart},
      {"a texture takes new pixels",
       [](FrameRepaintTest& t) {
         // The sprites keep their settings and only the texture's pixels differ, so comparing
         // quads alone would miss this change. One sprite in the clip is made from the same
         // picture.
         ASSERT_TRUE(t.shade->getTexture()->initWithImage(Image(8, 8, {0, 0, 200, 255})));
       },
       kPart},
      {"a texture's filters change",
       [](FrameRepaintTest& t) {
         t.turned->getTexture()->setTexParameters({0x2600, 0x2600, 0x812F, 0x812F});  // nearest
       },
       kPart},
      {"the background moves", [](FrameRepaintTest& t) { t.background->setPosition({4, 0}); }, kWholeFrame},
      {"the clear colour changes",
       [](FrameRepaintTest&) { Renderer::instance().setClearColor(0.5f, 0, 0, 1); }, kWholeFrame},
      {"a draw node draws itself",
       [](FrameRepaintTest& t) {
         auto* pen = create<DrawNode>();
         // The dot is small, yet the whole frame is expected: a node that draws by itself leaves
         // no quads to compare.
         pen->drawDot({800, 100}, 20, {1, 1, 0, 1});
         t.stage()->addChild(pen);
       },
       kWholeFrame},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    tiles.clear();
    inside.clear();
    // The renderer is shared by all cases, and one of them changes this colour.
    Renderer::instance().setClearColor(0, 0, 0, 1);
    Build();
    // Settles the new table first, so that the change below is the only difference the next frame
    // sees.
    frame();
    c.change(*this);
    const std::uint64_t repainted = FrameMatchesWholeFrame();
    if (c.extent == kPart) {
      EXPECT_GT(repainted, 0u);
      // A quarter of the frame is 153600 pixels, loose enough for the old and new places of any
      // sprite here but far from a full repaint.
      EXPECT_LT(repainted, kWhole / 4);
    } else {
      EXPECT_EQ(repainted, kWhole);
    }
  }
}

TEST_P(FrameRepaintTest, AFrameAfterADrawNodesIsDrawnWhole) {
  Build();
  auto* pen = create<DrawNode>();
  pen->drawDot({800, 100}, 20, {1, 1, 0, 1});
  scene->addChild(pen);
  frame();
  pen->removeFromParent();
  // The last frame's record stopped where the draw node drew.
  EXPECT_EQ(FrameMatchesWholeFrame(), kWhole);
  // The call before ended with a whole frame without the pen, so nothing is left to repaint.
  EXPECT_EQ(FrameMatchesWholeFrame(), 0u);
}

// Seeded runs of small changes of every kind, each frame compared with the
// same frame drawn whole.
TEST_P(FrameRepaintTest, RandomChangesShowTheWholeFramesPixels) {
  Build();
  for (int i = 0; i < 12; ++i) {
    // Tiles 0, 3, 6 and 9 go into the clip, so some random changes are cut by its box. With the
    // six from Build there are 18 tiles to choose from.
    Sprite* tile = Add(Sprite::create(quadrants), i % 3 == 0 ? static_cast<Node*>(clip) : scene,
                       {static_cast<float>(40 + 70 * i), static_cast<float>(250 + 17 * i)});
    tiles.push_back(tile);
  }
  frame();
  // A fixed seed makes a failing step come back on the next run.
  std::mt19937 chance(7);
  // Gives 0 to n - 1, for n above 0. The plain modulo yields the same sequence with every standard
  // library, which the standard distributions do not promise.
  const auto below = [&](int n) { return static_cast<int>(chance() % static_cast<unsigned>(n)); };
  std::uint64_t repainted = 0;
  constexpr int kFrames = 120;
  for (int step = 0; step < kFrames; ++step) {
    SCOPED_TRACE(step);
    // One to three changes fall into a single frame, and they may hit the same tile.
    for (int changes = 1 + below(3); changes > 0; --changes) {
      Sprite* tile = tiles[static_cast<std::size_t>(below(static_cast<int>(tiles.size())))];
      switch (below(7)) {
        case 0:
          tile->setPosition(tile->getPosition() + Vec2(static_cast<float>(below(21) - 10), static_cast<float>(below(21) - 10)));
          break;
        case 1:
          tile->setVisible(!tile->isVisible());
          break;
        case 2:
          tile->setOpacity(static_cast<std::uint8_t>(below(256)));
          break;
        case 3:
          tile->setLocalZOrder(below(5) - 2);
          break;
        case 4:
          tile->setRotation(static_cast<float>(below(360)));
          break;
        case 5:
          // From 0.5 to 4 in steps of a half.
          tile->setScale(0.5f + static_cast<float>(below(8)) / 2);
          break;
        default:
          // Moves the clip's corner to somewhere from 250 to 349 on both axes, whichever tile was
          // picked.
          clip->box = {static_cast<float>(250 + below(100)), static_cast<float>(250 + below(100)), 250, 150};
      }
    }
    repainted += FrameMatchesWholeFrame();
    // Stops at the first frame that differs, whose step the trace names.
    if (HasFailure()) return;
  }
  // On average a step must repaint less than half the frame, or the pixels could match merely
  // because everything was drawn again.
  EXPECT_LT(repainted, kWhole * kFrames / 2);
}

// Frames that each repaint a little, for long: the driver is handed each
// frame's drawing, so it lets go of the vertex stores and textures that the
// frames replaced, and memory stays flat.
TEST_P(FrameRepaintTest, ManySmallFramesKeepMemoryFlat) {
  if (GetParam() != BackEnd::kHeadless) GTEST_SKIP() << "a window's swap hands its frame over";
  Build();
  // The bytes that malloc has handed out and not got back. Signed, because the difference below
  // may be negative.
  const auto inUse = [] { return static_cast<long long>(mallinfo2().uordblks); };
  long long settled = 0;
  constexpr int kFrames = 4000;
  for (int i = 0; i < kFrames; ++i) {
    // Moves one tile a frame. Its next turn comes six frames later, when i % 7 has another value,
    // so from the second frame on there is always something to repaint.
    tiles[static_cast<std::size_t>(i % 6)]->setPosition({60.0f + 40 * static_cast<float>(i % 6), 100.0f + static_cast<float>(i % 7)});
    frame();
    // Measured after frame 1000, when caches and pools have had time to fill. The 2999 frames that
    // follow may add less than 1 MiB, about 350 bytes each.
    if (i == kFrames / 4) settled = inUse();
  }
  EXPECT_LT(inUse() - settled, 1 << 20);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, FrameRepaintTest,
                         ::testing::Values(BackEnd::kHeadless, BackEnd::kWindowKeptTarget, BackEnd::kWindowBestPath),
                         [](const ::testing::TestParamInfo<BackEnd>& info) {
                           // The result ends the test's name, where GoogleTest accepts only
                           // letters, digits and underscores and wants each name to be different.
                           switch (info.param) {
                             case BackEnd::kHeadless: return "Headless";
                             case BackEnd::kWindowKeptTarget: return "WindowKeptTarget";
                             case BackEnd::kWindowBestPath: return "WindowBestPath";
                           }
                           // Not reached for the three values above; it gives the lambda a result
                           // on every path.
                           return "";
                         });

}  // namespace
}  // namespace engine
