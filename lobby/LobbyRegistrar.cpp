#include "lobby/LobbyRegistrar.h"

#include "lobby/CButtonCfg.h"
#include "lobby/CCfgButton.h"
#include "lobby/SceneFactory.h"

#include "table/scene/SceneMainView.h"

#include "app/flow/SceneIds.h"
#include "config/GuiTypeTable.h"

bool RegisterLobbyTypes() {
  bool ok = RegisterGUICfgType<CButtonCfg>("Button");
  ok &= RegisterGuiBinderType<CCfgButton>("Button");
  SceneFactory::RegisterScene(sceneid::ONLINE_TABLE, &SceneMainView::scene);
  SceneFactory::RegisterScene(sceneid::CONSOLE_TABLE, &SceneMainView::scene);
  // A factory installed before (a test's) is kept.
  if (!ISceneFactory::Get()) ISceneFactory::Install(&SceneFactory::instance());
  return ok;
}

namespace {

// The shared library links this source whole, so the program's table is
// filled before anything loads a layout.
const bool registered = RegisterLobbyTypes();

}  // namespace
