/*
 * Opens real SDL windows with a GLES context, offscreen when there is no display, and drives them
 * through the Director. Input is pushed into SDL's event queue and comes out as touches, keys or
 * editor text; drawing is judged by reading pixels back. One test covers the plain frame path and
 * input, one the kept target that skips unchanged frames, and one the key table. Director,
 * renderer, pool and texture cache are shared singletons, so the window tests end the director and
 * empty the pool and cache before they finish.
 */
#include "platform/engine/backend/WindowView.h"

#include "platform/engine/core/Create.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/render/EditBox.h"
#include "platform/engine/render/NineSlice.h"
#include "platform/engine/core/Layer.h"
#include "platform/engine/core/ReleasePool.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/TextureCache.h"
#include "tests/platform/engine/render/RenderFixture.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace engine {
namespace {

// Records what reaches a layer. Locations come from getLocation(), so they are design points with
// y pointing up.
struct TouchLog : Layer {
  std::vector<Vec2> began, ended;
  std::vector<int> keys;
  int backs = 0;
  void touchesBegan(const Touches& touches) override { began.push_back(touches.front().getLocation()); }
  void touchesEnded(const Touches& touches) override { ended.push_back(touches.front().getLocation()); }
  void keyDown(int key, int) override { keys.push_back(key); }
  void keyBackClicked() override { ++backs; }
};

// SDL_PushEvent() copies the event into the queue, so the address of the by-value parameter is
// enough.
void push(SDL_Event event) { SDL_PushEvent(&event); }

SDL_Event mouse(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = x;
  event.button.y = y;
  return event;
}

SDL_Event key(SDL_Keycode code) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = code;
  return event;
}

TEST(WindowViewTest, OpensWithoutADisplayDrawsTurnsClicksIntoTouchesAndCloses) {
  // SDL reads the driver when its video starts, so this must come before create(). The final 0
  // keeps a driver that is already set in the environment.
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Director& director = Director::getInstance();
  WindowView* window = WindowView::create("test", 320, 200);
  ASSERT_NE(window, nullptr);
  // Both axes give the same factor, 320 / 640 = 200 / 400 = 0.5, so there are no bars.
  window->setDesignResolutionSize(640, 400, View::Policy::ShowAll);  // half scale
  director.setView(window);
  Scene* scene = create<Scene>();
  auto* layer = create<TouchLog>();
  layer->setTouchEnabled(true);
  layer->setKeypadEnabled(true);
  scene->addChild(layer);
  Sprite* sprite = Sprite::create(test::plainPng("red.png", 40, 40, {255, 0, 0, 255}));
  sprite->setAnchorPoint({0, 0});
  sprite->setPosition({100, 100});
  scene->addChild(sprite);
  director.runWithScene(scene);
  // The frame's pixels, read before they are presented.
  Image shot;
  director.setFrameHooks([] { Renderer::instance().beginFrame(); },
                         [&] {
                           // Flushing first puts the batched draws into the frame; reading must
                           // then happen before endFrame() presents it.
                           Renderer::instance().flush();
                           shot = window->readPixels();
                           Renderer::instance().endFrame();
                         });
  director.step(1.0f / 60);
  EXPECT_EQ(Renderer::instance().lastFrameStats().drawCalls, 1u);
  ASSERT_EQ(shot.width(), 320);
  // The sprite covers design 100 to 140, which is 50 to 70 in frame pixels. Image rows count from
  // the top, so 60 up from the bottom is row 140. Pixel 40 is design 80, outside the sprite, and
  // stays black.
  EXPECT_EQ(shot.pixel(60, 200 - 60), (Image::Color{255, 0, 0, 255}));  // design (120, 120)
  EXPECT_EQ(shot.pixel(40, 200 - 40), (Image::Color{0, 0, 0, 255}));

  // A click at frame pixel (60, 140): design point (120, 280) down, (120, 120) up.
  push(mouse(SDL_MOUSEBUTTONDOWN, 60, 140));
  push(mouse(SDL_MOUSEBUTTONUP, 60, 140));
  // Escape arrives as a back click and not as a key, so `keys` ends up holding just 21, the code
  // for Left.
  push(key(SDLK_ESCAPE));
  push(key(SDLK_LEFT));
  EXPECT_TRUE(window->pollEvents());
  ASSERT_EQ(layer->began.size(), 1u);
  EXPECT_EQ(layer->began[0], Vec2(120, 120));
  EXPECT_EQ(layer->ended.size(), 1u);
  EXPECT_EQ(layer->backs, 1);
  EXPECT_EQ(layer->keys, (std::vector<int>{21}));

  // Typing goes into the open editor, Return ends its editing.
  EditBox* box = EditBox::create({100, 30}, create<NineSlice>());
  // Opens the box's editor, which from here on receives text and keys ahead of the layer.
  box->touchDownAction();
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  // The first character takes several bytes in UTF-8, so this also checks that multi-byte input
  // arrives unbroken.
  std::strcpy(typed.text.text, "东a");
  push(typed);
  push(key(SDLK_RETURN));
  window->pollEvents();
  EXPECT_EQ(box->getText(), "东a");
  EXPECT_FALSE(box->getEditor()->isEditing());
  EXPECT_EQ(layer->keys, (std::vector<int>{21}));  // keys to the editor reach no layer

  // A close ends the director: the next frame releases the window.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  EXPECT_FALSE(window->pollEvents());
  // Ask the window now: the mainLoop() call below makes the director let go of it.
  EXPECT_FALSE(window->isOpen());
  EXPECT_FALSE(director.mainLoop());
  EXPECT_TRUE(director.isEnded());
  // Draining releases the autoreleased nodes before the textures they used are dropped from the
  // cache.
  ReleasePool::instance().drain();
  TextureCache::instance().removeAllTextures();
}

// The kept frame's window presents a frame only when it changed, and draws
// it whole after the window was exposed or restored; a minimised window
// whose frames stopped still hears that it was restored, and closes.
TEST(WindowViewTest, AnUnchangedFrameIsNotPresentedAndAnExposedWindowIsDrawnWhole) {
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Director& director = Director::getInstance();
  WindowView* window = WindowView::create("kept", 320, 200, WindowView::FramePath::KeptTarget);
  ASSERT_NE(window, nullptr);
  // The repaint counts below apply to the kept target, so the test stops here if the window uses
  // another path.
  ASSERT_EQ(window->framePath(), WindowView::FramePath::KeptTarget);
  director.setView(window);
  Scene* scene = create<Scene>();
  Sprite* sprite = Sprite::create(test::plainPng("red.png", 40, 40, {255, 0, 0, 255}));
  sprite->setAnchorPoint({0, 0});
  sprite->setPosition({100, 100});
  scene->addChild(sprite);
  director.runWithScene(scene);
  Renderer& renderer = Renderer::instance();
  // 64000 pixels, the whole frame. No design size is set, so design points and frame pixels match
  // one to one.
  constexpr std::uint64_t kWhole = 320 * 200;
  director.mainLoop();
  EXPECT_EQ(renderer.lastFrameStats().repaintedPixels, kWhole);
  EXPECT_EQ(window->readBackBuffer().pixel(110, 200 - 110), (Image::Color{255, 0, 0, 255}));
  // A display's window is exposed once it is mapped, a little later.
  for (int frame = 0; frame < 50; ++frame) {
    // Gives late expose events time to arrive, for at most 50 rounds of 5 ms. It leaves after at
    // least five frames, once one repaints nothing.
    SDL_Delay(5);
    director.mainLoop();
    if (frame > 3 && renderer.lastFrameStats().repaintedPixels == 0) break;
  }

  // A mark on the back buffer stays while nothing changes: no copy, no swap.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Blue appears nowhere in the scene, so finding it after the next frame proves that the back
  // buffer was left alone.
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  director.mainLoop();
  EXPECT_EQ(renderer.lastFrameStats().repaintedPixels, 0u);
  EXPECT_EQ(window->readBackBuffer().pixel(10, 10), (Image::Color{0, 0, 255, 255}));

  // A change is copied whole from the kept target.
  sprite->setPosition({120, 100});
  director.mainLoop();
  const std::uint64_t moved = renderer.lastFrameStats().repaintedPixels;
  EXPECT_GT(moved, 0u);
  // Old and new places of the sprite together span x 120 less 20 to 160, that is 60 x 40 = 2400
  // pixels, far below the limit of 16000.
  EXPECT_LT(moved, kWhole / 4);
  // Only part of the kept target was repainted, yet the whole of it was copied: both images match
  // and the blue mark is gone.
  EXPECT_EQ(window->readBackBuffer().pixels(), window->readPixels().pixels());
  EXPECT_EQ(window->readBackBuffer().pixel(10, 10), (Image::Color{0, 0, 0, 255}));

  for (const Uint8 kind : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_RESTORED}) {
    SCOPED_TRACE(static_cast<int>(kind));
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    push(event);
    director.mainLoop();
    // Nothing in the scene changed, so the event alone forces the full repaint.
    EXPECT_EQ(renderer.lastFrameStats().repaintedPixels, kWhole);
  }

  // The launcher's frames handle the events themselves, stopped or not.
  director.stopAnimation();
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // Queued while animation is stopped: mainLoop() must still poll events, or a minimised window
  // could not be closed.
  push(quit);
  EXPECT_FALSE(director.mainLoop());
  EXPECT_TRUE(director.isEnded());
  // The stopped state belongs to the shared director, so it is undone for later tests.
  director.startAnimation();
  ReleasePool::instance().drain();
  TextureCache::instance().removeAllTextures();
}

TEST(WindowViewTest, KeysMapToAndroidCodes) {
  const struct {
    SDL_Keycode sdl;
    int android;
  } keys[] = {{SDLK_ESCAPE, 4}, {SDLK_UP, 19}, {SDLK_DOWN, 20}, {SDLK_RIGHT, 22}, {SDLK_RETURN, 66},
              {SDLK_0, 7},      {SDLK_9, 16},  {SDLK_a, 29},    {SDLK_z, 54},     {SDLK_F12, 0}};
  // Digits and letters run in sequence: 0 is 7 and 9 is 7 + 9 = 16, a is 29 and z is 29 + 25 = 54.
  // F12 stands for keys without a mapping, which give 0.
  for (const auto& k : keys) EXPECT_EQ(WindowView::androidKeyCode(k.sdl), k.android) << k.sdl;
}

}  // namespace
}  // namespace engine
