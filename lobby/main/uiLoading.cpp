/*
 * Leaves the loading screen once two independent events have happened: this root has shown the
 * native view, and the scene has set ms_bGoScene. OnUpdate checks for both in each frame, so
 * either may come first. The target and the flag are static because they are set from outside the
 * root.
 */
#include "lobby/main/uiLoading.h"

#include "app/bridge/SysFunc.h"
#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"

#include "platform/engine/core/Director.h"
#include "platform/engine/core/View.h"

int uiLoading::ms_nGoScene = -1;
bool uiLoading::ms_bGoScene = false;

namespace {

// The native view's style.
constexpr int PLAIN_VIEW = 0;

}  // namespace

void uiLoading::getSceneNode(std::string& file, std::string& node, std::string& resolution) {
  ISceneFlow::getSceneNode(sceneid::LOADING, file, node, resolution);
}

BOOL uiLoading::OnCreate(LONG w, LONG h) {
  if (!uiRoot::OnCreate(w, h)) return FALSE;
  m_nUpdates = 1;
  m_bViewShown = false;
  return TRUE;
}

BOOL uiLoading::OnUpdate(FLOAT dt) {
  // The count starts at 1 and is raised before the test: it reads 2, 3, 4 and then 5, which passes
  // the limit of 4.
  if (!m_bViewShown && ++m_nUpdates > VIEW_AFTER_UPDATES) {
    const engine::View* view = engine::Director::getInstance().getView();
    const engine::Size size = view ? view->getFrameSize() : engine::Size{};
    SysFunc::AddLoadingView(static_cast<int>(size.width / 2), static_cast<int>(size.height / 2),
                            PLAIN_VIEW);
    m_bViewShown = true;
  }
  if (ms_bGoScene && m_bViewShown) {
    ISceneFlow::goScene(sceneid::LOADING, ms_nGoScene, 0);
    // The flag outlives this root, so clearing it keeps later updates, and a later loading screen,
    // from asking again on the old transition.
    ms_bGoScene = false;
  }
  return uiRoot::OnUpdate(dt);
}

int uiLoading::OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size) {
  return uiRoot::OnEventChildCommand(caller, record, size);
}
