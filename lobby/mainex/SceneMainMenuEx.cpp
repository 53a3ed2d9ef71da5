/*
 * Builds the lobby scene on a uiMainEx root and lets the back key close that root's rooms view
 * before it leaves the scene.
 */
#include "lobby/mainex/SceneMainMenuEx.h"

#include "lobby/mainex/uiMainEx.h"

#include "platform/engine/core/Create.h"

SceneMainMenuEx* SceneMainMenuEx::create() { return engine::create<SceneMainMenuEx>(); }

SceneMainMenuEx::~SceneMainMenuEx() = default;

HGUI SceneMainMenuEx::CreateRootGui() { return new uiMainEx(); }

void SceneMainMenuEx::keyBackClicked() {
  auto* root = dynamic_cast<uiMainEx*>(GetFlowRoot());
  if (!root) {
    SceneCommon::keyBackClicked();
    return;
  }
  GUI* close = root->GetCfgGui("KW_BTN_ROOM_CLOSE");
  GUI* closeMatch = root->GetCfgGui("KW_BTN_ROOM_CLOSE02");
  // A shown close button stands for an open rooms view. Either widget may be absent from the
  // layout, hence the null checks.
  if ((close && close->IsRender()) || (closeMatch && closeMatch->IsRender())) {
    root->OnSiteCloseKeyClicked();
  } else {
    SceneCommon::keyBackClicked();
  }
}
