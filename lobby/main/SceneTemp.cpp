/*
 * Shows a start image on a layer and, when the enter transition is over, asks the flow to go from
 * the splash id to the main lobby. create() runs init(), and scene() wraps the finished layer in
 * an engine scene.
 */
#include "lobby/main/SceneTemp.h"

#include "lobby/entry/SceneTempEx.h"

#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"

#include "platform/engine/core/Create.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/View.h"
#include "platform/engine/render/Sprite.h"

engine::Scene* SceneTemp::scene() {
  SceneTemp* layer = create();
  // No holder scene is made when the layer fails, so nothing has to be undone.
  if (!layer) return nullptr;
  auto* holder = engine::create<engine::Scene>();
  holder->addChild(layer);
  return holder;
}

SceneTemp* SceneTemp::create() { return engine::create<SceneTemp>(); }

bool SceneTemp::init() {
  if (!engine::Layer::init()) return false;
  scheduleUpdate(UPDATE_PRIORITY);
  engine::Sprite* image = engine::Sprite::create("Default@2x.png");
  // A missing image still counts as success, because the transition hook must run to reach the
  // lobby.
  if (!image) return true;
  const engine::View* view = engine::Director::getInstance().getView();
  // Without a view the size is the default one, so the centre is computed from that.
  const engine::Size window = view ? view->getFrameSize() : engine::Size{};
  const engine::Size size = image->getContentSize();
  image->setPosition({window.width / 2, window.height / 2});
  image->setScale(SceneTempEx::CoverScale(window.width, window.height, size.width, size.height));
  image->setRotation(270);
  addChild(image, 1);
  m_pImage = image;
  return true;
}

void SceneTemp::update(float /*dt*/) {}

void SceneTemp::onEnterTransitionDidFinish() {
  engine::Layer::onEnterTransitionDidFinish();
  ISceneFlow::goScene(sceneid::SPLASH,
                      ISceneFlow::isMainGroup() ? sceneid::MAIN_GROUP : sceneid::MAIN, 0);
}

void SceneTemp::menuCloseCallback(engine::Ref* /*sender*/) {
  engine::Director::getInstance().end();
}
