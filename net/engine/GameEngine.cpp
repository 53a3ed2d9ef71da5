// The engine's life, relay choice and rotation, heart beat and dispatch.
#include "net/engine/GameEngine.h"

#include "app/bridge/SysFunc.h"
#include "app/bridge/TimerInvoke.h"
#include "app/caches/LobbyDataCache.h"
#include "app/start/ILobby.h"
#include "app/start/ILobbyListener.h"
#include "net/LobbyCommands.h"
#include "net/engine/EngineLog.h"
#include "server/agproexception.h"
#include "server/biosexception.h"

#include <cstdlib>
#include <cstring>

// Static, so the place in the relay list outlives the engine, and a new engine goes on from where
// the last one left it.
int GameEngine::s_nSrsIndex = 0;
int GameEngine::s_nRoomIndex = 0;
int GameEngine::m_userType = -1;

namespace {

LobbyDataCache& cache() { return *LobbyDataCache::sharedCache(); }

// The pushes that are only logged, whose bodies are not read.
struct Logged {
  unsigned short command;
  const char* line;
};

constexpr Logged LOGGED[] = {
    {11012, "[Room] >>> 房间玩家数"},   {11014, "[Room] >>> 桌子信息"},   {11015, "[Room] >>> 桌子状态"},
    {11020, "[Room] >>> 换位"},         {11021, "[Room] >>> 速度报告"},   {11027, "[Room] >>> 玩家状态"},
    {11028, "[Room] >>> 玩家数字信息"}, {11054, "[Room] <<< 属性更新"},   {11055, "[Room] <<< 时效属性更新"},
    {11079, "[Room] <<< 时效属性更新"},
};

// Null when the command is not in the list, which sends the packet on to OnPacketDefault.
const char* loggedLine(unsigned short command) {
  for (const Logged& logged : LOGGED) {
    if (logged.command == command) return logged.line;
  }
  return nullptr;
}

}  // namespace

GameEngine::GameEngine(BNL::ISocket* socket) : srsSocket(socket) { Reset(); }

GameEngine::~GameEngine() { stopTimer(); }

// Leaves the timer flag alone, because stopTimer still needs it to know whether this engine is the
// listener. It also clears the room id, room mode and link state in the shared cache, so
// constructing an engine changes what other readers of the cache see.
void GameEngine::Reset() {
  m_batch = false;
  m_gameStarted = false;
  m_ownState = 0;
  m_joinPending = false;
  m_stoodUp = false;
  m_userName.clear();
  m_password.clear();
  std::memset(m_roomId, 0, sizeof m_roomId);
  std::memset(m_lastRoomId, 0, sizeof m_lastRoomId);
  m_enterRoomPrepared = false;
  m_quickStartPrepared = false;
  m_startText.clear();
  m_inRoom = false;
  m_gameListEntry.reset();
  m_gameListDigest.clear();
  m_fileIndex = 0;
  m_received = 0;
  m_mismatches = 0;
  m_loggedIn = false;
  m_matchQuery.clear();
  m_queryPosition = 0;
  m_matchId = 0;
  m_matchOperation = MATCH_QUERY;
  m_matchSubId = 0;
  m_matchState = 0;
  m_matchServerTime = 0;
  m_matchOver = false;
  m_matchQueryBusy = false;
  m_matchSettings = ZQMatchInfo{};
  m_ownMatchEntry.reset();
  cache().setRoomAppID(0);
  cache().setRoomMode(0);
  cache().setSrsState(0);
  // Set before the allocation, which takes its size from it.
  m_capacity = DOWNLOAD_STEP;
  m_download = std::make_unique<unsigned char[]>(static_cast<std::size_t>(m_capacity));
}

// Null without a lobby or without a scene. Callers ask again for each use instead of keeping the
// pointer, since a call into the screen may change it.
ILobbyListener* GameEngine::screen() const { return m_lobby ? m_lobby->GetScene() : nullptr; }

std::string GameEngine::utf8(const char* gbText) {
  std::string out;
  // A failed conversion gives an empty text, not a partly converted one.
  if (!SysFunc::GB_18030_2000ToUTF_8(gbText, out)) out.clear();
  return out;
}

void GameEngine::stopTimer() {
  // Makes a second call harmless, and keeps an engine that never registered from removing another
  // engine's listener.
  if (!m_timerListening) return;
  TimerInvoke::stopHeartBeat();
  TimerInvoke::setListerner(nullptr);
  m_timerListening = false;
}

// Answers false and does nothing when none of the engine's counted calls is running. Otherwise it
// cuts the engine off from timer, socket and screen at once and leaves the deletion to the
// outermost leave, because the frames below still use the object.
bool GameEngine::retire() {
  if (m_depth == 0) return false;
  m_retired = true;
  stopTimer();
  ReleaseSocket();
  // OnReceivePacket ignores packets at step 0, so nothing more is handled while the calls unwind.
  m_linkStep = 0;
  ClearReadyPackets();
  setLobbyListener(nullptr);
  return true;
}

void GameEngine::leave() {
  // The object may be gone after this, so leave must be the last thing a caller does. With two
  // nested calls the depth goes from 2 to 1 to 0, and only the last step deletes. The engine must
  // therefore have been made with new.
  if (--m_depth == 0 && m_retired) delete this;
}

// This and the other counted entry points raise the depth around their work. A handler may call
// the screen, the screen may retire the engine, and the handler still touches members afterwards.
void GameEngine::onDataArrived(const char* data, int length, int flag) {
  ++m_depth;
  srsSocket::onDataArrived(data, length, flag);
  leave();
}

void GameEngine::OnSocketReceive(void* socket, int flag) {
  ++m_depth;
  srsSocket::OnSocketReceive(socket, flag);
  leave();
}

void GameEngine::OnSocketConnect(void* socket, int flag) {
  ++m_depth;
  srsSocket::OnSocketConnect(socket, flag);
  leave();
}

void GameEngine::OnSocketClose(void* socket, int flag) {
  ++m_depth;
  srsSocket::OnSocketClose(socket, flag);
  leave();
}

void GameEngine::start(bool) {
  ++m_depth;
  InitSocket();
  // The index is -1 after a link through relay 0, since OnLinkStatus steps it back by one.
  if (s_nSrsIndex < 0) s_nSrsIndex = 0;
  const int count = cache().getSrsDataCnt();
  srsData entry;
  // Passes over relays without an address or a port. The search runs only to the end of the list;
  // going back to 0 is left to the failure branch of OnLinkStatus.
  for (; s_nSrsIndex < count; ++s_nSrsIndex) {
    cache().getSrsData(s_nSrsIndex, entry);
    if (!entry.ip.empty() && !entry.port.empty()) break;
  }
  const int port = entry.port.empty() ? 0 : std::atoi(entry.port.c_str());
  EngineLog("[Link SRS] SRS_IP:%s, SRS_PORT:%d", entry.ip.c_str(), port);
  LinkSocket(static_cast<unsigned short>(port), entry.ip.c_str());
  leave();
}

void GameEngine::end() {
  stopTimer();
  GotoLinkStep(0);
}

void GameEngine::OnLinkStatus(LinkStatus status) {
  switch (status) {
    case LS_SUCCESS: {
      srsData entry;
      // Must run before the index is stepped back, while it still points at the linked relay. The
      // keys are formed with 0 each time, so a new link overwrites the relay saved before.
      if (cache().getSrsData(s_nSrsIndex, entry)) {
        char key[32];
        std::snprintf(key, sizeof key, SRS_IP_KEY, 0);
        SysFunc::SaveStringData(key, entry.ip.c_str());
        std::snprintf(key, sizeof key, SRS_PORT_KEY, 0);
        SysFunc::SaveStringData(key, entry.port.c_str());
      }
      // Balances the increment that follows when the link closes. Linked through relay 2, the
      // index drops to 1 and returns to 2 on closing, so the same relay is tried again; a failure
      // without a link moves from 2 to 3.
      --s_nSrsIndex;
      m_loginSent = false;
      cache().setSrsState(1);
      SysFunc::PrintLog(" [OnLinkStatus]: LS_SUCCESS ");
      break;
    }
    case LS_FAILURE:
    case LS_CLOSE:
      SysFunc::PrintLog(" [OnLinkStatus]: LS_CLOSE || LS_FAILURE ");
      // Past the end it starts over: with three relays, a failure at index 2 leads to 0.
      if (++s_nSrsIndex >= cache().getSrsDataCnt()) s_nSrsIndex = 0;
      stopTimer();
      m_loggedIn = false;
      m_loginSent = false;
      cache().setSrsState(-1);
      // The screen is told last, so it finds the index moved, the timer stopped and the cache
      // state at -1.
      if (ILobbyListener* listener = screen()) listener->OnRespSRS(-1, "");
      break;
  }
}

void GameEngine::sendHeartBeat() {
  ++m_depth;
  SysFunc::PrintLog("GameEngine::sendHeartBeat");
  Send(AGProtocol::V10::CheckAct{});
  // The room has a check of its own, sent only between entering and leaving it.
  if (m_inRoom) Send(AGProtocol::V10::Game::RoomClient::CheckAct{});
  leave();
}

void GameEngine::OnPacketDefault(short, const char*, int) {}

void GameEngine::OnReceivePacket(unsigned short command, char* body, unsigned short length) {
  // Comes before the decryption, so packets that arrive after retire are left untouched.
  if (m_linkStep == 0) return;
  // Deciphers in place, so it must run exactly once and before the print and the handlers, which
  // read the plain body.
  OnPacketDecrypt(body, body, length);
  const int size = length;
  if (const char* name = LobbyCommands::LogName(command)) {
    OnPrintProtocol(name, static_cast<short>(command), body, size);
  }
  // A record that does not fit its body throws, and only that packet is lost. The handlers below
  // read their record before they change any state, so a malformed body leaves the engine as it
  // was.
  try {
    switch (command) {
      case 1: OnPacketEncryptVer(body, size); break;
      case 2: OnPacketCheckAct(body, size); break;
      case 12: onRespEncryptKey(body, size); break;
      case 101: onPushPopUpMsgBox(body, size); break;
      case 106: onBatchProtocal(); break;
      case 107: onPushChatMessage(body, size); break;
      case 118: onRespSrsError(body, size); break;
      case 11104:
        EngineLog("[Game] >>> 玩家离开Ex");
        if (ILobbyListener* listener = screen()) listener->OnRespPlayerLeaveEx();
        break;
      case 11200: onPushToClientMsg(body, size); break;
      case 12002: onRespPlayerData(body, size); break;
      case 12026: onRespFileVer(body, size); break;
      case 12028: onRespFile(body, size); break;
      case 12040: onRespPlayerLeave(body, size); break;
      case 11051: {
        AGProtocol::V10::Game::RoomClient::RespPlayerPropsData props;
        ReadRecord(body, size, props);
        EngineLog("[Room] << 用户属性");
        EngineLog("RespPlayerPropsData flag : %d", static_cast<int>(props.Flag));
        break;
      }
      default:
        // The first of the three that claims the command ends the search. What none claims is
        // looked up among the pushes that are only logged.
        if (onRoomPacket(command, body, size) || onMatchPacket(command, body, size) ||
            onBankPacket(command, body, size)) {
          break;
        }
        if (const char* line = loggedLine(command)) {
          EngineLog(line);
        } else {
          OnPacketDefault(static_cast<short>(command), body, size);
        }
        break;
    }
  } catch (const biosexception& error) {
    EngineLog("[Room] XYID %u dropped: stream error %d", unsigned{command}, static_cast<int>(error.code));
  } catch (const agproexception& error) {
    EngineLog("[Room] XYID %u dropped: record error %d", unsigned{command}, error.code);
  }
}

void GameEngine::onRespEncryptKey(const char* body, int length) {
  AGProtocol::V10::Encrypt::RespKey key;
  ReadRecord(body, length, key);
  EngineLog("[Room] >> 密钥");
  // The packet itself was deciphered under the previous key; the new one counts from here, so it
  // must be set before sendLogin. A length other than 16, 24 or 32 keeps the previous key.
  m_encrypt.setAesKey(key.Key, key.KeyLength);
  TimerInvoke::setListerner(this);
  TimerInvoke::startHeartBeat();
  // Lets stopTimer undo the two calls above.
  m_timerListening = true;
  sendLogin();
}

void GameEngine::onPushPopUpMsgBox(const char* body, int length) {
  AGProtocol::V10::PopupMsgBox box;
  ReadRecord(body, length, box);
  EngineLog("[Room] >>> 弹出窗口");
  // Only a box with Last equal to 2 and some text, received in a room and with no quick start
  // prepared, goes further.
  if (m_quickStartPrepared || box.Last != 2 || box.Content.c_str()[0] == '\0' || !m_inRoom) return;
  const std::string text = utf8(box.Content.c_str());
  // A text that does not parse as hints goes to the screen whole, with code 1.
  if (!parseHints(text)) {
    if (ILobbyListener* listener = screen()) listener->OnRespRoom(1, text);
  }
  // Ends the room's heart beat, and further boxes are ignored until a room is entered again.
  m_inRoom = false;
}

void GameEngine::onBatchProtocal() {
  // The line is chosen before the flag flips: after Reset the first push logs the dashes, the next
  // one the pluses.
  EngineLog(m_batch ? "[Room] +++++++++++++++++++" : "[Room] -------------------");
  m_batch = !m_batch;
}

void GameEngine::onPushChatMessage(const char* body, int length) {
  AGProtocol::V10::ChatMsg chat;
  ReadRecord(body, length, chat);
  EngineLog("[Room] >>> 聊天信息");
  if (ILobbyListener* listener = screen()) {
    listener->OnPacketChatMsg(chat.First, chat.Number1, chat.Number2, chat.Number3, chat.Content.c_str());
  }
}

void GameEngine::onRespSrsError(const char* body, int length) {
  AGProtocol::V10::ReportSRSErr report;
  ReadRecord(body, length, report);
  if (ILobbyListener* listener = screen()) listener->onRespSrsError(report.ErrorKind, report.ErrorCode);
}

void GameEngine::onPushToClientMsg(const char* body, int length) {
  AGProtocol::V10::Game::GameClient::ServerToClientMessage message;
  ReadRecord(body, length, message);
  EngineLog("[Game] >>> 游戏消息");
  if (ILobbyListener* listener = screen()) {
    // The data belongs to the local message, so the screen can use it only during this call.
    listener->Recv(message.Type, reinterpret_cast<char*>(message.Data), message.Length);
  }
}

void GameEngine::onRespPlayerLeave(const char* body, int length) {
  AGProtocol::V20::Tool::RespLobbyPlayerLeave answer;
  // Nothing of the answer is used, but a malformed body throws here and the login flag stays set.
  ReadRecord(body, length, answer);
  m_loggedIn = false;
  cache().setSrsState(0);
}

// Splits "KIND|text||KIND|text" and passes each known kind to the screen with its code. "FULL|Room
// 5||HINT|Wait" gives code 3 with "Room 5", then code 8 with "Wait", and answers true.
bool GameEngine::parseHints(const std::string& text) {
  struct Kind {
    const char* name;
    int code;
  };
  static constexpr Kind KINDS[] = {{"FULL", 3}, {"DOWN", 4}, {"BYCD", 5}, {"TPUP", 6}, {"FCGR", 7},
                                   {"HINT", 8}, {"RESU", 8}, {"PROG", 8}, {"SUGG", 8}, {"SYST", 8},
                                   {"FEXG", 8}, {"ADVE", 8}};
  if (!screen()) return false;
  std::size_t from = 0;
  for (;;) {
    const std::size_t separator = text.find("||", from);
    const std::string item = text.substr(from, separator == std::string::npos ? std::string::npos : separator - from);
    // Only the first bar divides, so "HINT|a|b" keeps "a|b" as its text.
    const std::size_t bar = item.find('|');
    // An item without a bar ends the parsing, and so does the empty item left by a closing "||".
    if (bar == std::string::npos) return false;
    const std::string kind = item.substr(0, bar);
    for (const Kind& known : KINDS) {
      // An unknown kind matches no row and is passed over; it does not make the answer false.
      if (kind != known.name) continue;
      // Fetched again for each item, because the previous OnRespRoom may have removed the screen.
      ILobbyListener* listener = screen();
      if (!listener) return false;
      listener->OnRespRoom(known.code, item.substr(bar + 1));
      break;
    }
    if (separator == std::string::npos) return true;
    from = separator + 2;
  }
}
