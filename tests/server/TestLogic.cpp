/*
 * Keeps a log of what the framework asks of a game. The callbacks append one line to the shared
 * list, made of the method's name and its arguments, so the list also shows the order of the
 * calls. Nothing here clears it; a test that wants just a later phase empties it first.
 */
#include "tests/server/TestLogic.h"

namespace {

// Spells a user as "brand-number", or "null" for an empty reference, so a callback without a user
// is recorded too.
std::string NameOf(const RefPtr<IUser>& user) {
  if (!user) return "null";
  return std::to_string(user->getBrandID()) + "-" + std::to_string(user->getNumberID());
}

}  // namespace

int TestLogic::onCreate(ITable* table, const std::string& rule) {
  // Has to come first, or the base's own reading of the rule would replace the value set below.
  CBaseLogic::onCreate(table, rule);
  int wait = 0;
  GetLuaValue(rule, "WaitLastReadyType", wait, 0);
  // A value outside 0 to 3 leaves what the base logic chose.
  if (wait >= 0 && wait <= 3) m_nWaitLastReadyType = static_cast<signed char>(wait);
  return 0;
}

int TestLogic::OnGamePacket(RefPtr<IUser> user, unsigned short type, char*, int length) {
  calls.push_back("OnGamePacket " + NameOf(user) + " " + std::to_string(type) + " " +
                  std::to_string(length));
  return gamePacketResult;
}

int TestLogic::OnEnterGame(RefPtr<IUser> user, bool isLooker) {
  calls.push_back("OnEnterGame " + NameOf(user) + " " + (isLooker ? "1" : "0"));
  return 0;
}

int TestLogic::OnPlayerStart(RefPtr<IUser> user) {
  calls.push_back("OnPlayerStart " + NameOf(user));
  return 0;
}

int TestLogic::OnStartGame() {
  calls.push_back("OnStartGame");
  return 0;
}

int TestLogic::OnEndGame() {
  calls.push_back("OnEndGame");
  return 0;
}

int TestLogic::OnLookerExit(RefPtr<IUser> user) {
  calls.push_back("OnLookerExit " + NameOf(user));
  return 0;
}

int TestLogic::OnExitNormal(RefPtr<IUser> user) {
  calls.push_back("OnExitNormal " + NameOf(user));
  return 0;
}

int TestLogic::OnExitForc(RefPtr<IUser> user) {
  calls.push_back("OnExitForc " + NameOf(user));
  // Recorded before the base logic runs, so this line precedes whatever the base call leads to.
  return CBaseLogic::OnExitForc(user);
}

void TestLogic::OnExitEarly(RefPtr<IUser> user) { calls.push_back("OnExitEarly " + NameOf(user)); }

int TestLogic::OnLookerWatchAllowTypeChange(RefPtr<IUser> looker, signed char allowed) {
  calls.push_back("OnLookerWatchAllowTypeChange " + NameOf(looker) + " " + std::to_string(allowed));
  return 0;
}

int TestLogic::OnPlayerWatchAllowTypeChange(RefPtr<IUser> player, unsigned char type) {
  calls.push_back("OnPlayerWatchAllowTypeChange " + NameOf(player) + " " + std::to_string(type));
  return 0;
}

void TestLogic::GetPlayerShowItems(unsigned char* kinds, unsigned char* values,
                                   unsigned char& count) {
  kinds[0] = 1;
  kinds[1] = 2;
  values[0] = 3;
  values[1] = 4;
  count = 2;
}

std::vector<std::string> TestLogic::Calls(const std::string& prefix) const {
  std::vector<std::string> found;
  for (const std::string& call : calls) {
    // Matches at the start of the line, so "OnExit" finds the normal, forced and early exits
    // alike.
    if (call.rfind(prefix, 0) == 0) found.push_back(call);
  }
  return found;
}
