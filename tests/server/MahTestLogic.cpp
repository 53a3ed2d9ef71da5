/*
 * Passes table events on to CSMahLogicSwitch, running the CBaseLogic step first on creation and on
 * each timer call. When a hand reaches its result, the hand is counted and then ended with tallies
 * that carry only ids and a result code.
 */
#include "tests/server/MahTestLogic.h"

#include "server/CSMahLogic.h"

#include <cstring>
#include <vector>

int MahTestLogic::onCreate(ITable* table, const std::string& rule) {
  CBaseLogic::onCreate(table, rule);
  // Comes before the switch's onCreate takes the rule, because the options in the rule are for the
  // mahjong logic made here.
  CreateMahLogic();
  CSMahLogicSwitch::onCreate(rule);
  return 0;
}

int MahTestLogic::OnTimer() {
  CBaseLogic::OnTimer();
  CSMahLogicSwitch::OnTimer();
  return 0;
}

int MahTestLogic::OnGamePacket(RefPtr<IUser> user, unsigned short type, char* body, int length) {
  return OnGameLogicMsg(user, type, body, length);
}

int MahTestLogic::OnEnterGame(RefPtr<IUser> user, bool isLooker) {
  CSMahLogicSwitch::OnEnterGame(user, isLooker);
  return 0;
}

int MahTestLogic::OnPlayerStart(RefPtr<IUser> user) {
  CSMahLogicSwitch::OnPlayerStart(user);
  return 0;
}

int MahTestLogic::OnStartGame() {
  CSMahLogicSwitch::OnStartGame();
  return 0;
}

int MahTestLogic::OnEndGame() {
  CSMahLogicSwitch::OnEndGame();
  return 0;
}

int MahTestLogic::OnExitNormal(RefPtr<IUser> user) {
  CSMahLogicSwitch::OnExitNormal(user);
  return 0;
}

int MahTestLogic::OnExitForc(RefPtr<IUser> user) {
  CSMahLogicSwitch::OnExitForc(user);
  return 0;
}

int MahTestLogic::OnWinLostResult() {
  // Raised before EndGame, so anything EndGame sets off already sees the new count.
  ++hands;
  std::vector<TALLY> tallies;
  for (CLogicPlayer* player : m_listLogicPlayers) {
    TALLY tally;
    // TALLY tally alone leaves its bytes undefined; this makes every field not set below zero.
    std::memset(&tally, 0, sizeof tally);
    tally.BrandID = player->getBrandID();
    tally.NumberID = player->getNumberID();
    tally.Result = 3;
    tallies.push_back(tally);
  }
  EndGame(tallies.data(), static_cast<int>(tallies.size()));
  return 1;
}
