/*
 * Supplies CGameLogic as the table's logic and overwrites the caller's string with fixed
 * key='value'; pairs.
 */
#include "server/IConsoleServer.h"

#include "server/CGameLogic.h"

IGameLogic* IConsoleServer::CreateGameLogic() { return new CGameLogic(); }

void IConsoleServer::GetGameRule(std::string& rule) {
  rule = "WaitLastReadyType='0';FalseName='0';CanChat='1';BasePlayTypeScore='1';IsSysTrust='0';"
         "IsVideoGame='0';";
}
