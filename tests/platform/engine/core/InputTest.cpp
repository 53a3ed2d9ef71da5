/*
 * Feeds touches, keys and accelerometer samples into the static input entry points and compares
 * the lines that listening layers append to the shared heard list. A layer is set up with three
 * switches, in the order touch, keypad and accelerometer, and an optional z order. Lines are
 * compared in sequence, so the tests fix the order of delivery as well as its content.
 */
#include "platform/engine/core/Input.h"

#include "tests/platform/engine/core/InputFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::test::heard;
using engine::test::InputTest;
using engine::test::Listener;

TEST_F(InputTest, TouchesAreMappedFromFramePixelsThroughTheLetterbox) {
  layer("board", true, false, false);
  // The picture starts 100 pixels in and is scaled by 1.125: (640 - 100) / 1.125 = 480 and 360 /
  // 1.125 = 320. The gl point counts y from the bottom of a 640 high view, so view y 0 becomes gl
  // y 640.
  engine::Input::touchBegan(3, 640, 360);
  engine::Input::touchMoved(3, 100, 0);
  engine::Input::touchEnded(3, 100 + 1080, 720);
  engine::Input::touchBegan(4, 100, 720);
  engine::Input::touchCancelled(4, 100, 720);
  EXPECT_EQ(heard, (std::vector<std::string>{
                       "board: began 3 view(480,320) was(480,320) gl(480,320)",
                       "board: moved 3 view(0,0) was(480,320) gl(0,640)",
                       "board: ended 3 view(960,640) was(0,0) gl(960,0)",
                       "board: began 4 view(0,640) was(0,640) gl(0,0)",
                       "board: cancelled 4 view(0,640) was(0,640) gl(0,0)",
                   }));
}

TEST_F(InputTest, KeysGoToKeypadLayersAndBackAndMenuToTheirOwnHooks) {
  layer("keys", false, true, false);
  layer("deaf", true, false, true);
  engine::Input::keyDown(19, 0);
  engine::Input::keyUp(19, 1);
  engine::Input::keyChar(65, 0);
  // A press and release of back, or of menu, gives one hook call for the pair and no plain down or
  // up line.
  engine::Input::keyDown(engine::Layer::kKeyBack, 0);
  engine::Input::keyUp(engine::Layer::kKeyBack, 0);
  engine::Input::keyDown(engine::Layer::kKeyMenu, 0);
  engine::Input::keyUp(engine::Layer::kKeyMenu, 0);
  EXPECT_EQ(heard, (std::vector<std::string>{"keys: down 19,0", "keys: up 19,1", "keys: char 65",
                                             "keys: back", "keys: menu"}));
}

TEST_F(InputTest, AccelerometerSamplesGoToEnabledLayersOnly) {
  layer("still", true, true, false);
  layer("tilt", false, false, true);
  engine::Input::accelerated(1, 2, 3, 4);
  EXPECT_EQ(heard, (std::vector<std::string>{"tilt: shake 123@4"}));
}

TEST_F(InputTest, TopmostLayersHearFirstAndLayersOutsideTheSceneNever) {
  layer("bottom", true, false, false, 0);
  layer("top", true, false, false, 5);
  auto* outside = engine::create<Listener>("outside");
  outside->setTouchEnabled(true);
  // The layer is never added to the scene, so this reference keeps it alive until the release
  // below.
  outside->retain();
  engine::Input::touchBegan(0, 640, 360);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].substr(0, 4), "top:");
  EXPECT_EQ(heard[1].substr(0, 7), "bottom:");
  outside->release();
}

TEST_F(InputTest, NothingHappensWithoutARunningScene) {
  layer("board", true, true, true);
  director().end();
  frame();
  engine::Input::touchBegan(0, 1, 1);
  engine::Input::keyDown(4, 0);
  EXPECT_TRUE(heard.empty());
}

}  // namespace
