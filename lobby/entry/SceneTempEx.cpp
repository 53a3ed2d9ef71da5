/*
 * Plays the logo pictures as a chain of engine actions and then leaves for the lobby. init loads
 * the pictures hidden, and the end of the enter transition starts showNext. Each call shows one
 * logo and queues a callback that either calls showNext again or changes the scene, with m_nNext
 * as the position in the chain.
 */
#include "lobby/entry/SceneTempEx.h"

#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"

#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/actions/FadeIn.h"
#include "platform/engine/actions/FadeOut.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/actions/Wait.h"
#include "platform/engine/core/Create.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/render/Sprite.h"

#include <algorithm>
#include <cstdio>
#include <vector>

engine::Scene* SceneTempEx::scene() {
  SceneTempEx* layer = create();
  if (!layer) return nullptr;
  auto* holder = engine::create<engine::Scene>();
  holder->addChild(layer);
  return holder;
}

SceneTempEx* SceneTempEx::create() { return engine::create<SceneTempEx>(); }

bool SceneTempEx::init() {
  if (!engine::Layer::init()) return false;
  loadLogos();
  return true;
}

float SceneTempEx::CoverScale(float width, float height, float w, float h) {
  // The sides are crossed because the logo is turned a quarter. A 640 x 960 logo in a 1280 x 720
  // window gives max(1.33, 1.125) = 1.33, so it covers 1280 x 853.
  return std::max(width / h, height / w);
}

void SceneTempEx::loadLogos() {
  const engine::Size window = engine::Director::getInstance().getWindowSize();
  // The numbers must run without a gap from 0, since the first file that fails to load ends the
  // search.
  for (int n = 0;; ++n) {
    char file[32];
    std::snprintf(file, sizeof file, "Logo@2x_%d.png", n);
    engine::Sprite* logo = engine::Sprite::create(file);
    if (!logo) break;
    const engine::Size size = logo->getContentSize();
    // A picture with no area would scale by infinity; it counts as missing.
    if (size.width <= 0 || size.height <= 0) break;
    logo->setPosition({window.width / 2, window.height / 2});
    logo->setScale(CoverScale(window.width, window.height, size.width, size.height));
    logo->setRotation(270);
    logo->setVisible(false);
    m_logos.push_back(logo);
    addChild(logo, 1);
  }
  m_nNext = 0;
}

void SceneTempEx::onEnterTransitionDidFinish() {
  engine::Layer::onEnterTransitionDidFinish();
  showNext();
}

void SceneTempEx::showNext() {
  // With no logo loaded this holds on the first call, and the splash is left at once.
  if (m_nNext < 0 || static_cast<std::size_t>(m_nNext) >= m_logos.size()) {
    changeScene();
    return;
  }
  engine::Sprite* logo = m_logos.at(static_cast<std::size_t>(m_nNext));
  // Taken before the increment, because it is about the logo shown now and not the next one.
  const bool last = static_cast<std::size_t>(m_nNext) + 1 == m_logos.size();
  ++m_nNext;
  logo->setVisible(true);
  std::vector<engine::Action*> steps{engine::FadeIn::create(kFadeIn), engine::Wait::create(kStay)};
  if (last) {
    // The last logo stays visible until the scene changes. Two logos take 0.5 + 1.5 + 0.5 and then
    // 0.5 + 1.5, 4.5 seconds in all.
    steps.push_back(engine::CallFunc::create([this] { changeScene(); }));
  } else {
    steps.push_back(engine::FadeOut::create(kFadeOut));
    steps.push_back(engine::CallFunc::create([this] { showNext(); }));
  }
  logo->runAction(engine::Sequence::create(steps));
}

void SceneTempEx::changeScene() {
  ISceneFlow::goScene(sceneid::SPLASH, ISceneFlow::isMainGroup() ? sceneid::MAIN_GROUP : sceneid::MAIN, 0);
}
