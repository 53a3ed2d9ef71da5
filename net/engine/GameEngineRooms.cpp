// Rooms and tables: entering (chosen or dispatched by quick start), the
// room's players, seat actions, the game start on the game server, leaving,
// the own game data, the temporary session and the rooms' player counts.
#include "net/engine/GameEngine.h"

#include "app/caches/LobbyCodes.h"
#include "app/caches/LobbyDataCache.h"
#include "app/start/ILobbyListener.h"
#include "net/engine/EngineLog.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

namespace {

using namespace AGProtocol::V10;
using namespace AGProtocol::V10::Game;
using namespace AGProtocol::V20::Tool;

// Takes a player from choosing a room to sitting, playing and leaving: public calls send requests,
// and the answers drive the rest. enterRoom asks for the room's info and then joins; during a
// quick start, a refused join moves on through up to three dispatched rooms by way of enterRoom
// again. Seat answers set m_stoodUp, which LeaveGame depends on, and the game start runs from the
// version check to the game server's connect. The cached room mode decides when match code is
// called. onRespLeaveRoom resets the room flags shared with that code.
LobbyDataCache& cache() { return *LobbyDataCache::sharedCache(); }

constexpr const char* NO_ROOM = "没有满足要求的房间";
constexpr int OWN_STATE_NO_AUTO_SIT = 4;

enum SeatAction : unsigned char { SIT_DOWN = 1, STAND_UP = 2, CHANGE_TABLE = 5 };

unsigned int number(const char* text) { return static_cast<unsigned int>(std::strtoul(text, nullptr, 10)); }

// Zeroes the whole buffer and copies at most its size minus one, so the id stays terminated and no
// tail of a longer earlier id remains.
void copyRoomId(char (&to)[GameEngine::ROOM_ID_SIZE], const std::string& from) {
  std::memset(to, 0, sizeof to);
  std::memcpy(to, from.data(), std::min(from.size(), sizeof to - 1));
}

}  // namespace

bool GameEngine::prepareEnterRoom(const char* roomId) {
  // A null id counts as an empty one. The length is checked before m_roomId is touched, so a
  // refused id leaves the previous one in place.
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

// While this flag is set, a refused join goes to nextDispatchedRoom instead of showing the
// refusal. A successful join or noRoomLeft clears it.
void GameEngine::prepareStart(const std::string& text) {
  m_startText = text;
  m_quickStartPrepared = true;
}

int GameEngine::enterRoom(const std::string& roomId) {
  // Each return below calls leave() after this increment; a new early return has to do the same.
  ++m_depth;
  // Refused rather than cut, since a shortened id would be the number of a different room.
  if (roomId.size() >= ROOM_ID_SIZE) {
    EngineLog("[Room] room id of %u bytes refused", static_cast<unsigned>(roomId.size()));
    leave();
    return 1;
  }
  // A repeated request for the room already being joined sends nothing; a different room goes out
  // even while a join is pending.
  if (m_joinPending && roomId == m_lastRoomId) {
    leave();
    return 1;
  }
  copyRoomId(m_roomId, roomId);
  std::map<std::string, std::string> kinds;
  std::map<std::string, std::string> versions;
  cache().getComRooms(kinds);
  cache().getRoomClientVersions(versions);
  // Two lookups: room id to kind, then kind to client version. If either is missing the cached
  // version stays as it was. This must be settled before the join below reads it.
  if (const auto kind = kinds.find(roomId); kind != kinds.end()) {
    if (const auto version = versions.find(kind->second); version != versions.end()) {
      cache().setRoomClientVersion(version->second);
    }
  }
  // An empty id leaves the cached room number alone, where number() would have made it 0.
  if (!roomId.empty()) cache().setRoomAppID(static_cast<int>(number(roomId.c_str())));

  EngineLog("[Room] << 请求房间信息");
  // Asked before the join, because onRespJoinRoom decides by the cached room mode, which this
  // request's answer sets.
  RoomClient::ReqRoomInfo info;
  info.RoomAppID = number(m_roomId);
  info.Second = 1;
  Send(info);

  EngineLog("[Room] << 请求加入房间");
  RoomClient::ReqJoinRoom join;
  join.RoomAppID = number(m_roomId);
  join.Second = 2;
  join.RoomClientVersion = number(cache().getRoomClientVersion().c_str());
  Send(join);

  // Stays set until onRespJoinRoom or onRespLeaveRoom; together with m_lastRoomId it forms the
  // repeat check above.
  m_joinPending = true;
  m_inRoom = false;
  std::memcpy(m_lastRoomId, m_roomId, sizeof m_lastRoomId);
  leave();
  return 1;
}

int GameEngine::quickStart(std::string text) {
  EngineLog("[Room] << 快速开始");
  prepareStart("");
  // A cut selection would ask for rooms the player never chose.
  if (text.size() > AGProtocol::BLOCK_LIMIT) {
    EngineLog("[Room] quick start text of %u bytes refused", static_cast<unsigned>(text.size()));
    return 1;
  }
  RoomDispatch::ReqDispatchRoom request;
  request.BlockLength = static_cast<unsigned short>(text.size());
  // A text of exactly BLOCK_LIMIT bytes still passes the check above and is copied whole; an empty
  // one goes out with length 0.
  std::memcpy(request.Block, text.data(), text.size());
  Send(request);
  return 1;
}

// Sends the action in both fields. No seat state changes here; m_stoodUp waits for onRespPlayerAct
// to report success.
int GameEngine::sendSeatAction(unsigned char action, const char* line) {
  EngineLog(line);
  RoomClient::ReqPlayerAct request;
  request.Action = action;
  request.ActionAgain = action;
  Send(request);
  return 1;
}

int GameEngine::SitDown() { return sendSeatAction(SIT_DOWN, "[Room] << 用户坐下动作"); }
int GameEngine::StandUp() { return sendSeatAction(STAND_UP, "[Room] << 用户站起动作"); }
int GameEngine::changeSeat() { return sendSeatAction(CHANGE_TABLE, "[Room] << 用户换桌动作"); }

// The cache gives longs while packets carry unsigned ints; both sides are brought to unsigned int,
// so ids above the signed range still compare equal.
bool GameEngine::isOwnUser(unsigned int brandId, unsigned int numericId) {
  long brand = 0;
  long numeric = 0;
  cache().getUserID(brand, numeric);
  return brandId == static_cast<unsigned int>(brand) && numericId == static_cast<unsigned int>(numeric);
}

// First step of a game start: the answer reaches onRespClientVer, which goes on to connect to the
// game server.
int GameEngine::StartGame() {
  EngineLog("[Game] << 游戏版本");
  ReqCheckClientVer request;
  request.ClientVersion = static_cast<unsigned int>(cache().getDefGameVersion());
  Send(request);
  return 1;
}

// Code 0 takes two calls: the first asks to stand up, and once that answer has set m_stoodUp,
// another call leaves the room. Code -1 sends PlayerLeave and leaves at once. Other codes send
// nothing and still return 1.
int GameEngine::LeaveGame(int code) {
  if (code == 0) {
    if (!m_stoodUp) return StandUp();
    return LeaveRoom(0);
  }
  if (code == -1) {
    Send(GameClient::PlayerLeave{});
    return LeaveRoom(0);
  }
  return 1;
}

// Ignores its argument and changes no flags; the room counts as left when onRespLeaveRoom arrives.
int GameEngine::LeaveRoom(int) {
  EngineLog("[Room] << 请求离开房间");
  Send(RoomClient::ReqLeaveRoom{});
  return 1;
}

int GameEngine::loadUserInfo() {
  EngineLog("[Room] >> 请求大厅玩家信息");
  ReqPlayerGameData request;
  request.NumericID = static_cast<int>(cache().getNumericID());
  request.GameID = std::atoi(cache().getGameID().c_str());
  request.BrandID = static_cast<int>(cache().getBrandID());
  Send(request);
  return 1;
}

int GameEngine::LoadSession() {
  EngineLog("[Room] << 请求零时SessionID");
  ReqTempSessionID request;
  request.BrandID = static_cast<int>(cache().getBrandID());
  request.NumericID = static_cast<int>(cache().getNumericID());
  unsigned length = 0;
  cache().getSession(request.Session, length);
  request.UserID.assign(cache().getUserID());
  Send(request);
  return 1;
}

int GameEngine::LoadRoomPlayerCnt(int count, int* roomIds) {
  EngineLog("[Room] << 请求房间人数");
  // A null array is accepted with a count of 0 alone, and MAX_ROOMS bounds the copy into
  // request.RoomIDs.
  if (count < 0 || count > ReqPlayerCnt::MAX_ROOMS || (count > 0 && !roomIds)) {
    EngineLog("[Room] %d room ids refused", count);
    return 1;
  }
  ReqPlayerCnt request;
  request.Count = count;
  std::copy(roomIds, roomIds + count, request.RoomIDs);
  Send(request);
  return 1;
}

bool GameEngine::onRoomPacket(unsigned short command, const char* body, int length) {
  switch (command) {
    case 114: onRespClientVer(body, length); return true;
    case 11004: onRespRoomInfo(body, length); return true;
    case 11008: onRespJoinRoom(body, length); return true;
    case 11009: onPlayerInfo(body, length); return true;
    case 11013: onStartGame(); return true;
    case 11017: onRespPlayerAct(body, length); return true;
    case 11038: onUserLeaveRoom(body, length); return true;
    case 11041: onEnterRoomFinish(body, length); return true;
    case 11074: onRespLeaveRoom(body, length); return true;
    case 11103: onRespPlayerConnect(body, length); return true;
    case 12006: onRespPlayerGameData(body, length); return true;
    case 12008: onRespTempSession(body, length); return true;
    case 12045: onRespPlayerCnt(body, length); return true;
    case 13502: onRespDispatchRoom(body, length); return true;
    default: return false;
  }
}

void GameEngine::onRespRoomInfo(const char* body, int length) {
  RoomClient::RespRoomInfo answer;
  ReadRecord(body, length, answer);
  cache().setRoomMode(answer.RoomMode);
  EngineLog("RespRoomInfo.flag : %d", static_cast<int>(answer.Flag));
}

void GameEngine::onRespJoinRoom(const char* body, int length) {
  RoomClient::RespJoinRoom answer;
  ReadRecord(body, length, answer);
  EngineLog("RespJoinRoom.flag : %d", static_cast<int>(answer.Flag));
  // Cleared before the branches, since a retry through enterRoom sets it again and clearing it
  // afterwards would undo that.
  m_joinPending = false;
  if (answer.Flag == 0) {
    m_inRoom = true;
    // Reset for the new room, so the next LeaveGame(0) asks to stand up first.
    m_stoodUp = false;
    m_quickStartPrepared = false;
    cache().setRoomAppID(static_cast<int>(answer.RoomAppID));
    // A periodic match needs a second join, for the match itself, once the room has accepted the
    // user.
    if (cache().getRoomMode() == ROOM_MODE_PERIODIC_MATCH) joinMatchRoom();
    return;
  }
  // Flag 24 asks for a new dispatch with an empty selection, ahead of trying rooms left from an
  // earlier one.
  if (answer.Flag == 24) {
    quickStart("");
    return;
  }
  if (m_quickStartPrepared) {
    nextDispatchedRoom();
    return;
  }
  // The info answer may already have set the mode of a room that was then not joined, so it is
  // taken back.
  cache().setRoomMode(0);
  if ((answer.Box.Last != 0 && answer.Box.Last != 2) || answer.Box.Content.c_str()[0] == '\0') return;
  const std::string text = utf8(answer.Box.Content.c_str());
  // parseHints gets the text first; the listener sees it when that returns false.
  if (!parseHints(text)) {
    if (ILobbyListener* listener = screen()) listener->OnRespRoom(1, text);
  }
}

void GameEngine::noRoomLeft() {
  m_quickStartPrepared = false;
  if (ILobbyListener* listener = screen()) listener->OnRespRoom(1, NO_ROOM);
}

void GameEngine::onRespDispatchRoom(const char* body, int length) {
  RoomDispatch::RespDispatchRoom answer;
  ReadRecord(body, length, answer);
  // All three are stored before joining, because the loop below ends at the first usable room and
  // nextDispatchedRoom needs the others.
  for (int i = 0; i < 3; ++i) m_dispatchedRooms[i] = answer.RoomIDs[i];
  for (int i = 0; i < 3; ++i) {
    if (m_dispatchedRooms[i] == 0) continue;
    s_nRoomIndex = i;
    enterRoom(std::to_string(m_dispatchedRooms[i]));
    return;
  }
  noRoomLeft();
}

// Goes on from the last slot, passing over empty slots and the room just refused, which m_roomId
// still names. With {0, 512, 640} the first try is 512 in slot 1; its refusal leads to 640 in slot
// 2, and the refusal of 640 leaves nothing, so noRoomLeft reports it.
void GameEngine::nextDispatchedRoom() {
  for (int i = s_nRoomIndex; i <= 2; ++i) {
    const std::string id = std::to_string(m_dispatchedRooms[i]);
    if (id != "0" && id != m_roomId) {
      s_nRoomIndex = i;
      enterRoom(id);
      return;
    }
    // Reached for slot 2 when that one was passed over too, as a usable room returns above.
    if (i == 2) noRoomLeft();
  }
}

void GameEngine::onPlayerInfo(const char* body, int length) {
  RoomClient::PlayerInfo push;
  ReadRecord(body, length, push);
  PlayerInfoX player;
  player.brandId = push.BrandID;
  player.numericId = push.NumericID;
  player.wins = push.Numbers[0];
  player.losses = push.Numbers[1];
  player.draws = push.Numbers[2];
  player.escapes = push.Numbers[3];
  player.nickname = push.Nickname.c_str();
  player.sex = static_cast<char>(push.Sex);
  const int playType = cache().getPlayType();
  // Play types 2 and 4 take Score1 and the others Score2; onRespPlayerGameData has a different
  // rule for its own record.
  player.score = (playType == 2 || playType == 4) ? push.Score1 : push.Score2;
  // Kept for onEnterRoomFinish, which decides by it whether to sit down.
  if (isOwnUser(push.BrandID, push.NumericID)) m_ownState = push.OwnValue;
  cache().addPlayer(player);
}

void GameEngine::onUserLeaveRoom(const char* body, int length) {
  RoomClient::UserLeaveRoom push;
  ReadRecord(body, length, push);
  cache().deletePlayer(push.BrandID, push.NumericID);
  // Match ranks are kept apart from the player list, so a periodic match is told of the leaving
  // separately.
  if (cache().getRoomMode() == ROOM_MODE_PERIODIC_MATCH) {
    matchPlayerLeft(static_cast<int>(push.BrandID), static_cast<int>(push.NumericID));
  }
}

void GameEngine::onEnterRoomFinish(const char* body, int length) {
  RoomClient::EnterRoomFinish push;
  ReadRecord(body, length, push);
  // A continuous match seats the user without being asked, unless a game has started or the own
  // state is 4. That state comes from the own onPlayerInfo push, which therefore has to arrive
  // first.
  if (cache().getRoomMode() == ROOM_MODE_CONTINUOUS_MATCH && !m_gameStarted && m_ownState != OWN_STATE_NO_AUTO_SIT) SitDown();
}

void GameEngine::onRespPlayerAct(const char* body, int length) {
  RoomClient::RespPlayerAct answer;
  ReadRecord(body, length, answer);
  EngineLog("RespPlayerAct.flag : %d", static_cast<int>(answer.Flag));
  if (answer.Flag != 0) {
    if (ILobbyListener* listener = screen()) listener->OnRespRoom(8, utf8(answer.Box.Content.c_str()));
    // A failed sit-down, or a failure with value 0, gives up the room; a failed stand-up or table
    // change keeps the user in it.
    if (answer.Value == 0 || answer.Value == SIT_DOWN) LeaveRoom(0);
    return;
  }
  if (answer.Value == STAND_UP) {
    // From now on LeaveGame(0) leaves the room instead of asking to stand up again.
    m_stoodUp = true;
    if (ILobbyListener* listener = screen()) listener->OnRespRoom(9, "");
  } else if (answer.Value == SIT_DOWN) {
    m_stoodUp = false;
  }
}

void GameEngine::onRespClientVer(const char* body, int length) {
  RespCheckClientVer answer;
  ReadRecord(body, length, answer);
  EngineLog("[Room] >> 客户端版本认证结果");
  EngineLog("RespCheckClientVer.flag : %d", static_cast<int>(answer.Flag));
  if (answer.Flag == 0 || answer.Flag == 1) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%lu", static_cast<unsigned long>(answer.Value));
    // The first decimal digit picks the next step: 1203 begins with 1 and goes on to the game
    // server's connect, while 2001 leads to sendLogin.
    if (digits[0] != '1') {
      EngineLog("[Room] >> 客户端版本");
      sendLogin();
      return;
    }
    EngineLog("[Game] >> 客户端版本");
    EngineLog("[Game] << 认证GS");
    GameClient::PlayerConnect connect;
    unsigned sessionLength = 0;
    cache().getSession(connect.Session, sessionLength);
    connect.BrandID = static_cast<unsigned int>(cache().getBrandID());
    connect.NumericID = static_cast<unsigned int>(cache().getNumericID());
    // m_roomId is the room set by the last enterRoom or prepareEnterRoom, so it must still name
    // the joined room here.
    connect.RoomAppID = number(m_roomId);
    Send(connect);
  } else if (answer.Flag == 2 || answer.Flag == 3) {
    if (ILobbyListener* listener = screen()) listener->OnRespRoom(1, "游戏服务ClientVer不匹配");
  }
}

void GameEngine::onRespPlayerConnect(const char* body, int length) {
  GameClient::RespPlayerConnect answer;
  ReadRecord(body, length, answer);
  EngineLog("RespPlayerConnect.flag : %d", static_cast<int>(answer.Flag));
}

void GameEngine::onStartGame() {
  // Keeps onEnterRoomFinish from sitting down again until onRespLeaveRoom clears it.
  m_gameStarted = true;
  if (ILobbyListener* listener = screen()) listener->OnRespRoom(0, "");
}

void GameEngine::onRespLeaveRoom(const char* body, int length) {
  RoomClient::RespLeaveRoom answer;
  ReadRecord(body, length, answer);
  // Read before the reset to 0 below, as the clean-up depends on the kind of room being left.
  const int mode = cache().getRoomMode();
  // The listener is told while the cache still has the old room's mode, number and match records.
  if (ILobbyListener* listener = screen()) listener->OnRespRoom(10, "");
  if (mode == ROOM_MODE_PERIODIC_MATCH || mode == ROOM_MODE_CONTINUOUS_MATCH) {
    cache().cleanMatchUserInfo();
    m_matchOver = false;
  }
  cache().setRoomAppID(0);
  cache().setRoomMode(0);
  // m_stoodUp is not reset along with these; the next successful join does that.
  m_inRoom = false;
  m_gameStarted = false;
  m_joinPending = false;
}

void GameEngine::onRespPlayerGameData(const char* body, int length) {
  RespPlayerGameData answer;
  ReadRecord(body, length, answer);
  EngineLog("RespPlayerGameData.flag : %d", static_cast<int>(answer.Flag));
  if (answer.Flag != 0) return;
  PlayerInfoX player;
  // Name and sex are the cached ones of the own user; the ids and counts come from the answer.
  player.nickname = cache().getName();
  player.brandId = static_cast<unsigned int>(answer.ID1);
  player.numericId = static_cast<unsigned int>(answer.ID2);
  player.wins = answer.Numbers[0];
  player.losses = answer.Numbers[1];
  player.draws = answer.Numbers[2];
  player.escapes = answer.Numbers[3];
  player.sex = static_cast<char>(cache().getSex());
  const int playType = cache().getPlayType();
  long long score = answer.Score1;
  long long scoreII = answer.Score2;
  // With Score1 50 and Score2 80, play type 2 stores 80 and the other types 50. scoreII goes to
  // the log alone.
  if (playType == 2) {
    score = answer.Score2;
    scoreII = answer.Score1;
  } else if (playType != 1 && playType != 4) {
    scoreII = 0;
  }
  player.score = score;
  EngineLog("测试:score:%ld scoreII:%ld", static_cast<long>(score), static_cast<long>(scoreII));
  cache().addPlayer(player);
  if (ILobbyListener* listener = screen()) listener->OnRespUserInfo();
}

void GameEngine::onRespTempSession(const char* body, int length) {
  RespTempSessionID answer;
  ReadRecord(body, length, answer);
  EngineLog("RespTempSessionID.flag : %d", static_cast<int>(answer.Flag));
  if (answer.Flag == 0) {
    EngineLog("onRespTempSessionID  SUCCESS");
    cache().setTempSession(CAgSessionID(answer.TempSession).StrID());
    if (ILobbyListener* listener = screen()) listener->OnRespTempSession(true);
  } else {
    // The cached session is left as it was; the listener just hears false.
    EngineLog("onRespTempSessionID UNSUCCESS");
    if (ILobbyListener* listener = screen()) listener->OnRespTempSession(false);
  }
}

void GameEngine::onRespPlayerCnt(const char* body, int length) {
  RespPlayerCnt answer;
  ReadRecord(body, length, answer);
  if (answer.Flag != 0) return;
  // The pairs are split into two parallel arrays, where position i means the same room in both.
  // They are locals, so the pointers passed on hold just for the duration of the listener's call.
  std::vector<int> ids(static_cast<std::size_t>(answer.Count));
  std::vector<int> counts(ids.size());
  for (std::size_t i = 0; i < ids.size(); ++i) {
    ids[i] = answer.Rooms[i].Value1;
    counts[i] = answer.Rooms[i].Value2;
  }
  if (ILobbyListener* listener = screen()) listener->OnRespRoomPlayerCnt(answer.Count, ids.data(), counts.data());
}
