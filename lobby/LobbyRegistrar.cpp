#include "lobby/LobbyRegistrar.h"

#include "lobby/CButtonCfg.h"
#include "lobby/CCfgButton.h"

#include "config/GuiTypeTable.h"

bool RegisterLobbyTypes() {
  bool ok = RegisterGUICfgType<CButtonCfg>("Button");
  ok &= RegisterGuiBinderType<CCfgButton>("Button");
  return ok;
}

namespace {

// The shared library links this source whole, so the program's table is
// filled before anything loads a layout.
const bool registered = RegisterLobbyTypes();

}  // namespace
