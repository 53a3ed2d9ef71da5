/*
 * Turns one-line text commands into calls on the lobby facade and keeps the answers as strings.
 * The constructor sets up everything the facade reads (the VM, stored relays, search path and
 * caches) before it registers the network lobby, creates the facade and attaches the screen. A
 * request returns at once to the caller; its answers come in through the listener overrides, which
 * all append to one list. The wait command drains the Java queue and polls that same list, so a
 * test normally sends a request, waits, then reads the list.
 */
#include "tests/peers/LobbyProbe.h"

#include "app/caches/RelayStoreKeys.h"
#include "app/bridge/SysFunc.h"
#include "app/caches/FileParseCenter.h"
#include "app/caches/LobbyDataCache.h"
#include "app/start/ILobby.h"
#include "app/start/ILobbyListener.h"
#include "net/NetRegistrar.h"
#include "net/engine/GameEngine.h"
#include "platform/engine/core/Files.h"

#include <chrono>
#include <cstdio>
#include <sstream>

// Each override reduces its arguments to one number and one text and passes them to note(). The
// number is the argument that best serves as a code (a kind, a count, a length or a flag), or 0
// where the callback carries nothing.
class ProbeScreen : public ILobbyListener {
 public:
  int OnRespSRS(int code, const std::string& text) override { return note("OnRespSRS", code, text); }
  int onRespSrsError(int kind, int flag) override { return note("onRespSrsError", kind, std::to_string(flag)); }
  int OnRespRoom(int code, const std::string& text) override { return note("OnRespRoom", code, text); }
  int OnRespUserInfo() override { return note("OnRespUserInfo", 0, ""); }
  void OnRespTempSession(bool ok) override { note("OnRespTempSession", ok ? 1 : 0, ""); }
  int OnRespPlayerLeaveEx() override { return note("OnRespPlayerLeaveEx", 0, ""); }
  int OnParseMobileGameListFile(unsigned char*, int length) override {
    return note("OnParseMobileGameListFile", length, "");
  }
  void OnPacketChatMsg(unsigned char kind, unsigned long, unsigned int, unsigned long, const char* text) override {
    // A std::string must not be built from a null pointer, so a null text is recorded as empty.
    note("OnPacketChatMsg", kind, text ? text : "");
  }
  int Recv(int type, char*, int length) override { return note("Recv", type, std::to_string(length)); }
  int OnRespCXMatchInfo(int code, const std::string& text) override { return note("OnRespCXMatchInfo", code, text); }
  int OnRespZQMatchInfo(int code, const std::string& text) override { return note("OnRespZQMatchInfo", code, text); }
  int OnRespRoomPlayerCnt(int count, int* ids, int* players) override {
    std::string rooms;
    // count bounds both arrays. Rooms 3 and 5 with 10 and 0 players give the line
    // "OnRespRoomPlayerCnt 2 3:10 5:0 ", with the last space kept.
    for (int i = 0; i < count; ++i) rooms += std::to_string(ids[i]) + ":" + std::to_string(players[i]) + " ";
    return note("OnRespRoomPlayerCnt", count, rooms);
  }
  int OnRespSR(long long wallet, long long bank, unsigned char extra, unsigned char flag) override {
    // The flag, though last in the arguments, leads the line. to_string widens the unsigned char
    // to int, so extra appears as a number: wallet 100, bank 50, extra 2, flag 0 gives "OnRespSR 0
    // 100 50 2".
    return note("OnRespSR", flag, std::to_string(wallet) + " " + std::to_string(bank) + " " + std::to_string(extra));
  }
  int OnRespHZ(long long wallet, long long bank, unsigned char flag) override {
    return note("OnRespHZ", flag, std::to_string(wallet) + " " + std::to_string(bank));
  }
  int OnRespRemit(long long amount, unsigned char flag) override { return note("OnRespRemit", flag, std::to_string(amount)); }
  int OnRespSetBankPwd(unsigned char flag) override { return note("OnRespSetBankPwd", flag, ""); }

  std::vector<std::string> heard;

 private:
  int note(const char* name, int code, const std::string& text) {
    // The space after the code is written even when the text is empty, so a line such as
    // "OnRespUserInfo 0 " ends in a space that an exact comparison must include.
    heard.push_back(std::string(name) + " " + std::to_string(code) + " " + text);
    return 0;
  }
};

LobbyProbe::LobbyProbe(const std::vector<int>& ports) : m_screen(std::make_unique<ProbeScreen>()) {
  EmbeddedJvm::installAndRegister(m_folder.path());
  for (std::size_t i = 0; i < ports.size(); ++i) {
    const int n = static_cast<int>(i);
    SysFunc::SaveStringData(relayIpKey(n).c_str(), "127.0.0.1");
    // A port nothing listens on: 1 is privileged and closed on the loopback.
    SysFunc::SaveStringData(relayPortKey(n).c_str(), std::to_string(ports[i] > 0 ? ports[i] : 1).c_str());
  }
  engine::Files::instance().setSearchPaths({PROBE_ASSETS_DIR});
  FileParseCenter::CreateFileParseCenter();
  // The caches load the stored relays once a process; a later probe of the
  // same process names its own.
  std::vector<srsData> relays;
  // Uses the same replacement of 0 by 1 as the stored settings above, so the cache and the
  // settings name the same relays: ports {5000, 0} become "5000" and "1" in both.
  for (int port : ports) relays.push_back({"127.0.0.1", std::to_string(port > 0 ? port : 1)});
  LobbyDataCache::sharedCache()->setSrsDatas(relays);
  LobbyDataCache::sharedCache()->setSrsState(-2);
  // Index 0 is the first port given. The index is static, so a value set earlier in the process
  // must not carry over.
  GameEngine::setSrsIndex(0);
  RegisterNetLobby();
  m_lobby = ILobby::CreateLobby();
  // The facade gets a plain pointer while m_screen keeps ownership, so the destructor has to
  // detach the screen before it is freed.
  m_lobby->SetScene(m_screen.get());
}

// Detaching comes first, so that nothing said during the cancel and the drain is sent to a screen
// about to go. The members are destroyed after this body, so the data folder still exists while
// the queue drains.
LobbyProbe::~LobbyProbe() {
  m_lobby->SetScene(nullptr);
  m_lobby->CancelLogin();
  EmbeddedJvm::drain();
}

// This is the live list, not a copy: it grows with later commands, and growth can invalidate
// references to its lines, though indexes stay good.
const std::vector<std::string>& LobbyProbe::heard() const { return m_screen->heard; }

bool LobbyProbe::run(const std::string& command) {
  std::istringstream words(command);
  std::string verb;
  words >> verb;
  if (verb == "login") {
    std::string name, password;
    int type = 1;
    // With the type left out, the extraction finds nothing to read and type stays 1; a word that
    // is not a number stores 0 instead.
    words >> name >> password >> type;
    m_lobby->Login(name, password, type);
  } else if (verb == "logout") {
    m_lobby->LoginOut();
  } else if (verb == "cancel") {
    m_lobby->CancelLogin();
  } else if (verb == "relink") {
    std::string start, room;
    words >> start >> room;
    // Reading by words can't yield an empty one, so "-" stands for an empty start: "relink - 12"
    // passes "" and "12", and a bare "relink" passes two empty strings.
    m_lobby->ReLinkSRS(start == "-" ? "" : start, room);
  } else if (verb == "enter") {
    std::string room;
    words >> room;
    m_lobby->EnterRoom(room);
  } else if (verb == "quick") {
    std::string text;
    words >> text;
    m_lobby->QuickStart(text);
  } else if (verb == "start") {
    m_lobby->StartGame();
  } else if (verb == "sit") {
    m_lobby->SitDown();
  } else if (verb == "stand") {
    m_lobby->StandUp();
  } else if (verb == "leave") {
    int how = 0;
    words >> how;
    m_lobby->LeaveGame(how);
  } else if (verb == "userinfo") {
    m_lobby->LoadUserInfo();
  } else if (verb == "session") {
    m_lobby->LoadSession();
  } else if (verb == "counts") {
    std::vector<int> ids;
    // Reading stops at the first word that is not an integer, so "counts 3 5 x 7" asks for rooms 3
    // and 5 only.
    for (int id = 0; words >> id;) ids.push_back(id);
    m_lobby->LoadRoomPlayerCnt(static_cast<int>(ids.size()), ids.data());
  } else if (verb == "bank") {
    m_lobby->ReqBankInfo();
  } else if (verb == "move") {
    int direction = 0, amount = 0;
    words >> direction >> amount;
    m_lobby->ReqHuaZhang(static_cast<unsigned char>(direction), amount, "");
  } else if (verb == "remit") {
    int a = 0, b = 0, c = 0;
    std::string text;
    words >> a >> b >> c >> text;
    m_lobby->ReqRemit(a, b, c, text);
  } else if (verb == "bankpwd") {
    std::string before, after;
    words >> before >> after;
    m_lobby->ReqSetBankPwd(before == "-" ? "" : before, after);
  } else if (verb == "matches") {
    std::vector<int> ids;
    for (int id = 0; words >> id;) ids.push_back(id);
    m_lobby->ReqZQMatchInfo(ids);
  } else if (verb == "signup") {
    int id = 0;
    words >> id;
    m_lobby->SignupZQMatch(id);
  } else if (verb == "cancelsignup") {
    int id = 0;
    words >> id;
    m_lobby->CancleSignupZQMatch(id);
  } else if (verb == "wait") {
    long ms = 0;
    std::string prefix;
    words >> ms;
    // Takes the rest of the command, inner and trailing spaces included, so a prefix may hold a
    // code as well, as in "OnRespSRS 0".
    std::getline(words >> std::ws, prefix);
    // Only lines added from here on can end the wait. An answer already heard before the command
    // is not matched.
    const std::size_t before = heard().size();
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // The time is checked before each drain, so "wait 0" drains nothing. Without a prefix the loop
    // runs for the full time.
    while (std::chrono::steady_clock::now() < end) {
      EmbeddedJvm::awaitAndDrain(20);
      if (prefix.empty()) continue;
      bool found = false;
      // rfind from position 0 can match only at the start of the line. The prefix "OnRespSR" also
      // matches "OnRespSRS 0 "; a trailing space in the prefix tells them apart.
      for (std::size_t i = before; i < heard().size(); ++i) found = found || heard()[i].rfind(prefix, 0) == 0;
      if (found) break;
    }
  } else if (verb == "step") {
    long ms = 0;
    words >> ms;
    EmbeddedJvm::step(ms);
  } else {
    // An empty command ends up here too, as its verb is empty.
    std::printf("unknown command: %s\n", command.c_str());
    return false;
  }
  // True says only that the verb was known. Results of the facade calls are dropped and a wait
  // that ran out looks the same as one that matched, so the caller must check heard().
  return true;
}
