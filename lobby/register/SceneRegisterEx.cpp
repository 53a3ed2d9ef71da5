/*
 * Puts uiRegisterEx in as the root and cancels the web page whatever the register type, before the
 * inherited back handling runs.
 */
#include "lobby/register/SceneRegisterEx.h"

#include "lobby/register/uiRegisterEx.h"

#include "app/bridge/WebInvoke.h"

#include "platform/engine/core/Create.h"

SceneRegisterEx* SceneRegisterEx::create() { return engine::create<SceneRegisterEx>(); }

HGUI SceneRegisterEx::CreateRootGui() { return new uiRegisterEx(); }

void SceneRegisterEx::keyBackClicked() {
  WebInvoke::cancelWebPage();
  SceneRegister::keyBackClicked();
}
