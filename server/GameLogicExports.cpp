/*
 * Gets each logic from IConsoleServer's factory and frees it with this module's own delete.
 */
#include "server/GameLogicExports.h"

#include "server/IConsoleServer.h"

unsigned int GetInterfaceVersion() { return GAME_LOGIC_INTERFACE_VERSION; }

IGameLogic* CreateGameLogicObject() { return IConsoleServer::CreateGameLogic(); }

void DestoryGameLogicObject(IGameLogic* logic) { delete logic; }
