/*
 * Turns the game's lobby calls into calls on one GameEngine, which is built when a login, a relink
 * or a room hand-over finds no working link. Requests that need a login pass through guarded,
 * which picks between sending now, preparing for the coming login and relinking. The relay state
 * it goes by is kept in the shared LobbyDataCache, not in this class, so cache and engine have to
 * be read together. Other requests go straight to the engine and do nothing without one.
 */
#include "net/lobby/CLobby.h"

#include "app/bridge/ITV.h"
#include "app/bridge/SysFunc.h"
#include "app/bridge/TVRoomData.h"
#include "app/caches/LobbyDataCache.h"
#include "net/RelayCipherSettings.h"
#include "net/engine/EngineLog.h"
#include "net/engine/GameEngine.h"

#include <cstdio>
#include <cstring>

namespace {

LobbyDataCache& cache() { return *LobbyDataCache::sharedCache(); }

// Text that fails to convert is passed on unchanged, so a caller gets its own bytes back and not
// an empty name.
std::string gb18030(const std::string& utf8) {
  std::string out;
  if (!SysFunc::UTF_8ToGB_18030_2000(utf8.c_str(), out)) out = utf8;
  return out;
}

// The length of the longest run of whole GB18030 characters that fits.
std::size_t wholeCharacters(const char* text, std::size_t limit) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  const std::size_t length = std::strlen(text);
  std::size_t at = 0;
  while (at < length) {
    std::size_t width = 1;
    if (bytes[at] >= 0x81 && at + 1 < length) {
      // A lead byte followed by a digit byte (0x30 to 0x39) starts a four-byte character; any
      // other second byte makes a pair. A lead byte at the very end counts as one byte.
      width = bytes[at + 1] >= 0x30 && bytes[at + 1] <= 0x39 ? 4 : 2;
    }
    // Stops before a character that would cross the limit or the end of the text. With limit 500,
    // one ASCII letter and then two-byte characters reach 499; the next would end at 501, so 499
    // is returned.
    if (at + width > limit || at + width > length) break;
    at += width;
  }
  return at;
}

}  // namespace

CLobby::CLobby(BNL::ISocket* socket) : m_socket(socket) { ITV::attachListener(this); }

CLobby::~CLobby() { dropEngine(); }

ILobby* CLobby::create() {
  RelayCipherSettings::load();
  // Built on the first call only, after the settings are loaded; later calls load the settings
  // again but return the same object, which is not deleted here.
  static CLobby* const lobby = new CLobby;
  return lobby;
}

// A false result also proves that m_engine is set, which guarded and onRoomData rely on when they
// use it unchecked.
bool CLobby::linkDown() const { return !m_engine || cache().getSrsState() == -1; }

void CLobby::makeEngine() {
  dropEngine();
  m_engine = new GameEngine(m_socket);
  m_engine->setLobbyListener(this);
}

void CLobby::dropEngine() {
  if (!m_engine) return;
  GameEngine* engine = m_engine;
  // Cleared before retire, so the facade no longer points at an engine on its way out. When retire
  // returns true the engine must not be deleted here, because one of its calls is still running.
  m_engine = nullptr;
  if (!engine->retire()) delete engine;
}

void CLobby::setAccountInfo(GameEngine* engine) {
  if (!engine) return;
  engine->setAccountInfo(gb18030(cache().getUserName()), cache().getPassWord(), cache().getUserType());
}

template <class Now, class Prepared>
int CLobby::guarded(Now send, Prepared prepare, const std::string& startText, const std::string& roomText) {
  if (linkDown()) return ReLinkSRS(startText, roomText);
  // The link is neither down (-1) nor at 0 here, so no new login is started: the request goes out
  // at once or waits for the login under way.
  if (cache().getSrsState() != 0) {
    if (m_engine->isLoggedIn()) {
      send(*m_engine);
    } else {
      // Linked, the login not accepted yet: it carries a prepared request.
      prepare(*m_engine);
    }
    return 1;
  }
  // State 0 needs a fresh login. The account and the prepared request must be in the engine before
  // Login; EnterRoom("12"), for example, prepares room 12 first and then logs in.
  setAccountInfo(m_engine);
  prepare(*m_engine);
  m_engine->Login();
  return 1;
}

int CLobby::SetScene(ILobbyListener* listener) {
  m_scene = listener;
  return 1;
}

int CLobby::Login(const std::string& name, const std::string& password, int userType) {
  const std::string gbName = gb18030(name);
  if (linkDown()) {
    makeEngine();
    m_engine->setAccountInfo(gbName, password, userType);
    m_engine->start(false);
    return 1;
  }
  switch (cache().getSrsState()) {
    case 1:
      // Three cases meet in state 1: an accepted login is logged out first, a login not yet sent
      // only has its account replaced, and one sent but unanswered is sent again with the new
      // account.
      if (m_engine->isLoggedIn()) {
        m_engine->LoginOut();
      } else if (!m_engine->isLoginSent()) {
        // The key answer, still to come, sends the login.
        m_engine->setAccountInfo(gbName, password, userType);
        return 1;
      }
      m_engine->setAccountInfo(gbName, password, userType);
      m_engine->Login();
      break;
    case 0:
      m_engine->setAccountInfo(gbName, password, userType);
      m_engine->Login();
      break;
    default:
      break;
  }
  return 1;
}

int CLobby::LoginOut() { return m_engine ? m_engine->LoginOut() : 0; }

int CLobby::CancelLogin() {
  if (!m_engine) return 0;
  // Cancelling drops the whole engine, so requests prepared on it are gone too, and the next
  // guarded request has to relink.
  dropEngine();
  return 1;
}

int CLobby::CancelEnterRoom() { return CancelLogin(); }

int CLobby::GetUserType() { return m_engine ? GameEngine::getUserType() : -1; }

int CLobby::ReLinkSRS(const std::string& startText, const std::string& roomText) {
  if (linkDown()) {
    makeEngine();
    setAccountInfo(m_engine);
  }
  // Texts are prepared before start, and an empty one is skipped. The account is filled in from
  // the cache only for a newly made engine; an existing one keeps what it has.
  if (!startText.empty()) m_engine->prepareStart(startText);
  if (!roomText.empty()) m_engine->prepareEnterRoom(roomText.c_str());
  m_engine->start(false);
  return 1;
}

int CLobby::EnterRoom(const std::string& roomId) {
  // guarded runs at most one of the two lambdas, and does so before it returns, so capturing
  // roomId by reference holds.
  return guarded([&](GameEngine& e) { e.enterRoom(roomId); },
                 [&](GameEngine& e) { e.prepareEnterRoom(roomId.c_str()); }, "", roomId);
}

int CLobby::QuickStart(const std::string& text) {
  return guarded([&](GameEngine& e) { e.quickStart(text); }, [&](GameEngine& e) { e.prepareStart(text); }, text,
                 "");
}

int CLobby::SitDown() {
  // Sitting down and standing up also need a screen set through SetScene; without one nothing is
  // sent and the result is 0.
  if (!m_engine || !m_scene) return 0;
  m_engine->SitDown();
  return 1;
}

int CLobby::StandUp() {
  if (!m_engine || !m_scene) return 0;
  m_engine->StandUp();
  return 1;
}

int CLobby::ChangeSeat() {
  if (m_engine) m_engine->changeSeat();
  return 0;
}

int CLobby::StartGame() {
  if (!m_engine) return 0;
  m_engine->StartGame();
  return 1;
}

int CLobby::LeaveGame(int code) { return m_engine ? m_engine->LeaveGame(code) : 0; }

int CLobby::LeaveRoom(int code) { return m_engine ? m_engine->LeaveRoom(code) : 0; }

namespace {
// The prepared form of the guarded requests that carry nothing over.
void nothing(GameEngine&) {}
}  // namespace

int CLobby::LoadUserInfo() {
  return guarded([](GameEngine& e) { e.loadUserInfo(); }, nothing, "", "");
}

int CLobby::LoadSession() {
  if (!m_engine) return 0;
  m_engine->LoadSession();
  return 1;
}

int CLobby::LoadRoomPlayerCnt(int count, int* roomIds) {
  if (!m_engine) return 0;
  m_engine->LoadRoomPlayerCnt(count, roomIds);
  return 1;
}

int CLobby::SendPacket(int type, const char* data, int length) {
  if (!m_engine) return 0;
  // Checked before the casts below: a negative length would turn into a huge copy size, and the
  // upper bound keeps the copy within Data and the value within a short. Null data is accepted
  // with length 0.
  if (length < 0 || length > MAX_GAME_DATA || (length > 0 && !data)) {
    EngineLog("[Game] << table packet of %d bytes refused", length);
    return 0;
  }
  AGProtocol::V10::Game::GameClient::ClientToServerMessage message;
  message.Type = static_cast<short>(type);
  message.Length = static_cast<short>(length);
  if (length > 0) std::memcpy(message.Data, data, static_cast<std::size_t>(length));
  m_engine->Send(message);
  return 1;
}

int CLobby::SendChatMsg(unsigned char kind, unsigned long a, unsigned int b, unsigned long c, const char* text) {
  if (!m_engine) return 0;
  AGProtocol::V10::ChatMsg chat;
  chat.First = kind;
  chat.Number1 = static_cast<unsigned int>(a);
  chat.Number2 = b;
  chat.Number3 = static_cast<unsigned int>(c);
  const char* content = text ? text : "";
  // The cut works on GB18030 bytes and no conversion happens here, so the caller must pass text
  // already in that encoding. Null text is sent as an empty message.
  chat.Content.assign(std::string_view(content, wholeCharacters(content, MAX_CHAT)));
  m_engine->Send(chat);
  return 1;
}

int CLobby::Send(const char* packet, int length) {
  if (!m_engine) return 0;
  m_engine->SendPacketCopy(packet, length);
  return 1;
}

int CLobby::getOSVersion() { return m_engine ? m_engine->getOSVersion() : -1; }

int CLobby::CalibrationMatchTime(int kind, int value) {
  if (m_engine) m_engine->CalibrationMatchTime(kind, value);
  return 0;
}

void CLobby::CalibrationZQMatchSvrTime() {
  if (m_engine) m_engine->CalibrationZQMatchSvrTime();
}

int CLobby::SignupZQMatch(int matchId) {
  // Unless the login is already done, this only relinks or logs in; the sign-up is not kept, and
  // the caller has to ask again afterwards.
  return guarded([&](GameEngine& e) { e.SignupZQMatch(matchId); }, nothing, "", "");
}

int CLobby::CancleSignupZQMatch(int matchId) {
  return guarded([&](GameEngine& e) { e.CancleSignupZQMatch(matchId); }, nothing, "", "");
}

int CLobby::ReqZQMatchInfo(const std::vector<int>& matchIds) {
  return guarded([&](GameEngine& e) { e.setZqMatchInfo(matchIds); }, nothing, "", "");
}

int CLobby::ReqBankInfo() {
  return guarded([](GameEngine& e) { e.ReqBankInfo(); }, nothing, "", "");
}

void CLobby::ReqHuaZhang(unsigned char direction, int amount, const std::string& text) {
  if (m_engine) m_engine->ReqHuaZhang(direction, amount, text);
}

void CLobby::ReqRemit(int a, int b, int c, const std::string& text) {
  if (m_engine) m_engine->ReqRemit(a, b, c, text);
}

void CLobby::ReqSetBankPwd(const std::string& oldPassword, const std::string& newPassword) {
  if (m_engine) m_engine->ReqSetBankPwd(oldPassword, newPassword);
}

void CLobby::onLoginData(int brandId, const char* userId, unsigned char* session) {
  cache().setBrandID(brandId);
  // The size is fixed at 16, so a non-null session must point to at least 16 bytes. A null one
  // leaves the cached session as it was, while a null user id is stored as empty text.
  if (session) cache().setSession(session, 16);
  cache().setUserID(userId ? userId : "");
}

void CLobby::onRoomData(const TVRoomData& room) {
  char roomId[50];
  std::snprintf(roomId, sizeof roomId, "%d", room.id);
  if (linkDown()) {
    makeEngine();
    m_engine->prepareEnterRoom(roomId);
    m_engine->start(false);
    return;
  }
  // The room is prepared before Login, as it is before start in the branch above, so that the
  // engine already holds it when the login begins.
  m_engine->prepareEnterRoom(roomId);
  m_engine->Login();
}
