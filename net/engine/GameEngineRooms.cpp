// Rooms and tables, matches and the bank. So far only the prepared room
// entry and quick start are carried; the requests and the answers are
// logged and nothing is sent or applied.
#include "net/engine/GameEngine.h"

#include "net/LobbyCommands.h"
#include "net/engine/EngineLog.h"

#include <cstring>

namespace {

// A request that is not carried yet.
int notCarried(const char* what) {
  EngineLog("[Room] << %s (not carried)", what);
  return 1;
}

}  // namespace

bool GameEngine::prepareEnterRoom(const char* roomId) {
  const std::size_t length = roomId ? std::strlen(roomId) : 0;
  if (length >= ROOM_ID_SIZE) {
    EngineLog("[Room] room id of %u bytes refused", static_cast<unsigned>(length));
    return false;
  }
  std::memset(m_roomId, 0, sizeof m_roomId);
  if (length > 0) std::memcpy(m_roomId, roomId, length);
  m_enterRoomPrepared = true;
  return true;
}

void GameEngine::prepareStart(const std::string& text) {
  m_startText = text;
  m_quickStartPrepared = true;
}

int GameEngine::enterRoom(const std::string&) { return notCarried("enterRoom"); }
int GameEngine::quickStart(std::string) { return notCarried("quickStart"); }
int GameEngine::SitDown() { return notCarried("SitDown"); }
int GameEngine::StandUp() { return notCarried("StandUp"); }
int GameEngine::changeSeat() { return notCarried("changeSeat"); }
int GameEngine::StartGame() { return notCarried("StartGame"); }
int GameEngine::LeaveGame(int) { return notCarried("LeaveGame"); }
int GameEngine::LeaveRoom(int) { return notCarried("LeaveRoom"); }
int GameEngine::loadUserInfo() { return notCarried("loadUserInfo"); }
int GameEngine::LoadSession() { return notCarried("LoadSession"); }
int GameEngine::LoadRoomPlayerCnt(int, int*) { return notCarried("LoadRoomPlayerCnt"); }
int GameEngine::SignupZQMatch(int) { return notCarried("SignupZQMatch"); }
int GameEngine::CancleSignupZQMatch(int) { return notCarried("CancleSignupZQMatch"); }
int GameEngine::setZqMatchInfo(const std::vector<int>&) { return notCarried("setZqMatchInfo"); }
int GameEngine::ReqZQMatchInfo() { return notCarried("ReqZQMatchInfo"); }
void GameEngine::CalibrationZQMatchSvrTime() { notCarried("CalibrationZQMatchSvrTime"); }
int GameEngine::CalibrationMatchTime(int, int) { return notCarried("CalibrationMatchTime"); }
int GameEngine::ReqBankInfo() { return notCarried("ReqBankInfo"); }
void GameEngine::ReqHuaZhang(unsigned char, int, const std::string&) { notCarried("ReqHuaZhang"); }
void GameEngine::ReqRemit(int, int, int, const std::string&) { notCarried("ReqRemit"); }
void GameEngine::ReqSetBankPwd(const std::string&, const std::string&) { notCarried("ReqSetBankPwd"); }

void GameEngine::onRoomAnswer(unsigned short command) {
  EngineLog("[Room] >> %s (not carried)", LobbyCommands::LogName(command));
}
