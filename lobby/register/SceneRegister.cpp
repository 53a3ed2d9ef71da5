/*
 * Ties the registration screen to scene navigation: it supplies uiRegister as the root, and both
 * ways out, the back key and the exit itself, cancel an open web page.
 */
#include "lobby/register/SceneRegister.h"

#include "lobby/entry/CFlowStep.h"
#include "lobby/register/uiRegister.h"

#include "app/bridge/SysFunc.h"
#include "app/bridge/WebInvoke.h"
#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"

#include "platform/engine/core/Create.h"
#include "platform/engine/render/EditBoxEditor.h"

namespace {

constexpr int REGISTER_WEB_PAGE = 1;

}  // namespace

SceneRegister* SceneRegister::create() { return engine::create<SceneRegister>(); }

int SceneRegister::GetSceneID() { return sceneid::REGISTER; }

HGUI SceneRegister::CreateRootGui() { return new uiRegister(); }

void SceneRegister::onExit() {
  WebInvoke::cancelWebPage();
  SceneCommon::onExit();
}

void SceneRegister::keyBackClicked() {
  SysFunc::RemoveLoadingView();
  // A root of another class casts to null and counts as no web page; the change to the main scene
  // still happens.
  const auto* root = dynamic_cast<uiRegister*>(GetRootGui());
  const bool webPage =
      root && !CFlowStep::sharedFlowStep()->IsFillUp() && root->GetRegisterType() == REGISTER_WEB_PAGE;
  if (webPage) {
    WebInvoke::cancelWebPage();
    if (engine::EditBoxEditor* editor = engine::EditBoxEditor::current()) editor->close();
  }
  ISceneFlow::goScene(sceneid::REGISTER, sceneid::MAIN, 0);
}
