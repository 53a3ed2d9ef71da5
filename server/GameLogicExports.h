#pragma once
// The three entry points through which a table host that loads the module
// makes and ends its game logics, exported under these plain names.
//
//   if (GetInterfaceVersion() == GAME_LOGIC_INTERFACE_VERSION) {
//     IGameLogic* logic = CreateGameLogicObject();
//     ...
//     DestoryGameLogicObject(logic);
//   }

#include "server/IGameLogic.h"

constexpr unsigned int GAME_LOGIC_INTERFACE_VERSION = 0x01110505;

extern "C" {
__attribute__((visibility("default"))) unsigned int GetInterfaceVersion();
// A new game logic of this table, owned by the caller until it is destroyed.
__attribute__((visibility("default"))) IGameLogic* CreateGameLogicObject();
// Deletes a logic made by CreateGameLogicObject; null is ignored.
__attribute__((visibility("default"))) void DestoryGameLogicObject(IGameLogic* logic);
}
