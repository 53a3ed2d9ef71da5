#pragma once
// The main lobby drawn headless at 960 x 640 on the shipped layout and
// pictures: the suites' roots read "KW_MAINMENU" of the shipped
// "FrameworkConfig.xml", and the fixture puts the asset folders ahead in
// the search paths, loads the lobby's pictures and draws into a headless
// view.

#include "tests/lobby/MainFixture.h"

#include "GUI/Source/CResMgr.h"

#include "platform/engine/backend/HeadlessView.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/media/Image.h"
#include "platform/engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include <string>

// A recording root of that class that builds the shipped lobby.
template <class Root>
class ShippedLayout : public Root {
 public:
  void getSceneNode(std::string& file, std::string& node, std::string& resolution) override {
    file = "FrameworkConfig.xml";
    node = "KW_MAINMENU";
    resolution = "960-640";
  }
};

// The colour at the middle of the widget as drawn.
inline engine::Image::Color MiddleOf(const engine::Image& image, GUI* widget) {
  Rect r;
  widget->GetWorldRectInScale(r);
  return image.pixel(static_cast<int>((r.left + r.right) / 2), static_cast<int>((r.top + r.bottom) / 2));
}

template <class Base>
class ShippedMainOn : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    engine::Files::instance().addSearchPathInFront(ASSETS_SOURCE_DIR);
    engine::Files::instance().addSearchPathInFront(ASSETS_BUILD_DIR);
    for (const char* res : {"Res/Game.xml", "Res/Common.xml", "Res/MainMenu.xml", "Res/Sound.xml"})
      ASSERT_TRUE(CResMgr::instance()->parseXML(res)) << res;
    headless = engine::HeadlessView::create(960, 640);
    ASSERT_NE(headless, nullptr);
    Base::director().setView(headless);
  }
  void TearDown() override {
    Base::TearDown();
    engine::TextureCache::instance().removeAllTextures();
    engine::Files::instance().removeSearchPath(ASSETS_BUILD_DIR);
    engine::Files::instance().removeSearchPath(ASSETS_SOURCE_DIR);
  }

  engine::HeadlessView* headless = nullptr;
};
