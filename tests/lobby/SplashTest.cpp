// The splash on a headless 1280 x 720 frame: the logos of a scratch folder
// (drawn by the test at the sizes each case needs) fade in, stay, fade out
// and lead to the main lobby; none leads there at once; each logo is
// turned back and scaled to cover the window; the plain start image the
// same, with or without its picture.
#include "lobby/entry/SceneTempEx.h"
#include "lobby/main/SceneTemp.h"

#include "app/flow/CSceneFlow.h"
#include "app/flow/ISceneFactory.h"

#include "tests/app/bridge/LogCapture.h"

#include "platform/engine/backend/HeadlessView.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/core/ReleasePool.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/media/Image.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The lobby's scenes are not under test: the flow finds none and stays.
class NoScenes : public ISceneFactory {
 public:
  engine::Scene* getScenePtr(int) override { return nullptr; }
  bool getSceneNode(int, std::string&, std::string&, std::string&) override { return true; }
};

class SplashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("lobby_splash_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::Files::instance().addSearchPathInFront(folder.string() + "/");
    headless = engine::HeadlessView::create(kWidth, kHeight);
    ASSERT_NE(headless, nullptr);
    director().setView(headless);
    previousFactory = ISceneFactory::Get();
    ISceneFactory::Install(&noScenes);
    CSceneFlow::ms_nLastTarget = 0;
  }
  void TearDown() override {
    director().end();
    director().step(0);
    engine::ReleasePool::instance().drain();
    engine::TextureCache::instance().removeAllTextures();
    ISceneFactory::Install(previousFactory);
    engine::Files::instance().removeSearchPath(folder.string() + "/");
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    CSceneFlow::ms_nLastTarget = 0;
  }
  static engine::Director& director() { return engine::Director::getInstance(); }

  void drawLogos(const std::vector<std::pair<int, int>>& sizes) {
    for (std::size_t n = 0; n < sizes.size(); ++n) {
      const engine::Image image(sizes[n].first, sizes[n].second, {200, 40, 40, 255});
      ASSERT_TRUE(image.saveToFile((folder / ("Logo@2x_" + std::to_string(n) + ".png")).string()));
    }
  }
  SceneTempEx* start() {
    engine::Scene* scene = SceneTempEx::scene();
    if (!scene) return nullptr;
    director().runWithScene(scene);
    director().step(0);
    return dynamic_cast<SceneTempEx*>(scene->getChildren().front());
  }
  // Runs the frames of `seconds` at 20 frames a second.
  static void run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) director().step(0.05f);
  }

  std::filesystem::path folder;
  engine::View* headless = nullptr;
  NoScenes noScenes;
  ISceneFactory* previousFactory = nullptr;
};

TEST_F(SplashTest, TwoLogosFadeInStayAndTheLastLeadsToTheLobbyWithoutFadingOut) {
  drawLogos({{64, 113}, {64, 113}});
  SceneTempEx* splash = start();
  ASSERT_NE(splash, nullptr);
  ASSERT_EQ(splash->logos().size(), 2u);
  engine::Sprite* first = splash->logos().at(0);
  engine::Sprite* second = splash->logos().at(1);
  EXPECT_TRUE(first->isVisible());
  EXPECT_FALSE(second->isVisible());

  // Opacity bounds of each logo at each moment; a frame's lag on each
  // change is allowed for by sampling inside the phases.
  struct Row {
    float at;  // seconds since the splash came on screen
    bool secondVisible;
    int firstLow, firstHigh, secondLow, secondHigh;  // -1: not started, not checked
    int target;
  };
  const Row rows[] = {
      {0.25f, false, 1, 254, -1, -1, 0},    // the first fades in
      {1.0f, false, 255, 255, -1, -1, 0},   // and stays
      {2.3f, false, 1, 254, -1, -1, 0},     // and fades out
      {2.8f, true, 0, 0, 1, 254, 0},        // the second fades in
      {4.2f, true, 0, 0, 255, 255, 0},      // and stays, without fading out
      {4.7f, true, 0, 0, 255, 255, 2},      // then the lobby of the plain group
  };
  float now = 0;
  for (const Row& row : rows) {
    run(row.at - now);
    now = row.at;
    EXPECT_EQ(second->isVisible(), row.secondVisible) << row.at;
    EXPECT_GE(first->getOpacity(), row.firstLow) << row.at;
    EXPECT_LE(first->getOpacity(), row.firstHigh) << row.at;
    if (row.secondLow >= 0) {
      EXPECT_GE(second->getOpacity(), row.secondLow) << row.at;
      EXPECT_LE(second->getOpacity(), row.secondHigh) << row.at;
    }
    EXPECT_EQ(CSceneFlow::ms_nLastTarget, row.target) << row.at;
  }
}

TEST_F(SplashTest, WithoutLogosTheLobbyOfTheGroupFollowsAsSoonAsTheSplashIsOnScreen) {
  struct Row {
    bool mainGroup;
    int lobby;
  };
  for (const Row row : {Row{false, 2}, Row{true, 1}}) {
    CSceneFlow::ms_sceneData.mainGroup = row.mainGroup;
    CSceneFlow::ms_nLastTarget = 0;
    engine::Scene* scene = SceneTempEx::scene();
    ASSERT_NE(scene, nullptr);
    auto* splash = dynamic_cast<SceneTempEx*>(scene->getChildren().front());
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->logos().size(), 0u);
    splash->onEnterTransitionDidFinish();  // on screen
    EXPECT_EQ(CSceneFlow::ms_nLastTarget, row.lobby) << row.mainGroup;
  }
  CSceneFlow::ms_sceneData.mainGroup = false;
}

TEST_F(SplashTest, EachLogoIsTurnedBackCentredAndCoversTheWindow) {
  struct Row {
    float width, height, w, h, scale;
  };
  const Row rows[] = {
      {1280, 720, 640, 1136, 1280.0f / 1136},  // the turned width bounds it
      {1280, 720, 640, 1200, 1.125f},          // the turned height bounds it
      {960, 640, 640, 960, 1.0f},           // an exact fit
  };
  for (const Row& row : rows)
    EXPECT_FLOAT_EQ(SceneTempEx::CoverScale(row.width, row.height, row.w, row.h), row.scale) << row.w;

  drawLogos({{80, 142}});
  SceneTempEx* splash = start();
  ASSERT_NE(splash, nullptr);
  ASSERT_EQ(splash->logos().size(), 1u);
  engine::Sprite* logo = splash->logos().at(0);
  EXPECT_FLOAT_EQ(logo->getScaleX(), SceneTempEx::CoverScale(kWidth, kHeight, 80, 142));
  EXPECT_FLOAT_EQ(logo->getRotation(), 270);
  EXPECT_FLOAT_EQ(logo->getPosition().x, kWidth / 2.0f);
  EXPECT_FLOAT_EQ(logo->getPosition().y, kHeight / 2.0f);
  EXPECT_EQ(logo->getLocalZOrder(), 1);
}

TEST_F(SplashTest, TheStartImageIsTurnedBackCentredAndCoversTheWindowThenTheLobbyFollows) {
  struct Row {
    bool picture;
    bool mainGroup;
    int lobby;
  };
  for (const Row row : {Row{true, false, 2}, Row{true, true, 1}, Row{false, false, 2}}) {
    SCOPED_TRACE(std::to_string(row.picture) + " " + std::to_string(row.mainGroup));
    const std::filesystem::path image = folder / "Default@2x.png";
    engine::TextureCache::instance().removeAllTextures();
    std::filesystem::remove(image);
    if (row.picture) {
      ASSERT_TRUE(engine::Image(64, 113, {40, 40, 200, 255}).saveToFile(image.string()));
    }
    CSceneFlow::ms_sceneData.mainGroup = row.mainGroup;
    CSceneFlow::ms_nLastTarget = 0;
    engine::Scene* scene = SceneTemp::scene();
    ASSERT_NE(scene, nullptr);
    auto* start = dynamic_cast<SceneTemp*>(scene->getChildren().front());
    ASSERT_NE(start, nullptr);
    ASSERT_EQ(start->image() != nullptr, row.picture);
    EXPECT_EQ(start->getChildren().size(), row.picture ? 1u : 0u);
    if (engine::Sprite* picture = start->image()) {
      EXPECT_FLOAT_EQ(picture->getPosition().x, kWidth / 2.0f);
      EXPECT_FLOAT_EQ(picture->getPosition().y, kHeight / 2.0f);
      EXPECT_FLOAT_EQ(picture->getScaleX(), 1280.0f / 113);
      EXPECT_FLOAT_EQ(picture->getRotation(), 270);
      EXPECT_EQ(picture->getLocalZOrder(), 1);
    }
    EXPECT_EQ(CSceneFlow::ms_nLastTarget, 0);
    start->onEnterTransitionDidFinish();
    EXPECT_EQ(CSceneFlow::ms_nLastTarget, row.lobby);
  }
  CSceneFlow::ms_sceneData.mainGroup = false;
}

}  // namespace
