/*
 * Swaps in the uiPrizesEx root and cancels the web page before each inherited exit step. The
 * return scene still comes from ScenePrizes and uiPrizes::ms_nFromScene.
 */
#include "lobby/screens/ScenePrizesEx.h"

#include "lobby/screens/uiPrizesEx.h"

#include "app/bridge/WebInvoke.h"

#include "platform/engine/core/Create.h"

ScenePrizesEx* ScenePrizesEx::create() { return engine::create<ScenePrizesEx>(); }

HGUI ScenePrizesEx::CreateRootGui() { return new uiPrizesEx(); }

void ScenePrizesEx::onExit() {
  WebInvoke::cancelWebPage();
  ScenePrizes::onExit();
}

void ScenePrizesEx::keyBackClicked() {
  WebInvoke::cancelWebPage();
  ScenePrizes::keyBackClicked();
}
