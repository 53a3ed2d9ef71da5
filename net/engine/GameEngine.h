#pragma once
// The lobby and room client: one object per relay connection, owned by the
// lobby facade. It picks a relay server from the lobby data cache, links
// through the relay connection it is (srsSocket), logs in after the key
// exchange, keeps the link alive with the platform's 10 s heart beat, and
// turns every received command into changes of the lobby data cache and
// answers to the current screen (ILobbyListener, reached through the
// facade's GetScene).
//
//   GameEngine* engine = new GameEngine;
//   engine->setLobbyListener(&facade);
//   engine->setAccountInfo(gbName, password, ILobby::USER_SECOND_BRAND);
//   engine->start(false);                 // connect; the login follows the key
//
// The split sources: GameEngine.cpp (life, servers, heart beat, dispatch),
// GameEngineLogin.cpp (login), GameEngineFiles.cpp (file list and game
// list), GameEngineRooms.cpp (rooms and tables), GameEngineMatches.cpp
// (continuous and periodic matches), GameEngineBank.cpp (bank).
//
// Main thread only. An engine that its facade retires while one of its own
// calls runs (a screen logging in again inside an answer) lets go of the
// socket, the timer and the facade at once and deletes itself when that
// call returns.

#include "app/bridge/TimerListern.h"
#include "app/caches/LobbyCacheRecords.h"
#include "net/AGProtocol.h"
#include "net/srsSocket.h"

#include <memory>
#include <string>
#include <vector>

class ILobbyListener;

class GameEngine : public srsSocket, public TimerListern {
 public:
  // The settings-store keys of the relay that linked last and of the game
  // list saved last.
  static constexpr const char* SRS_IP_KEY = "SRS_DATA_IP_%d";
  static constexpr const char* SRS_PORT_KEY = "SRS_DATA_PORT_%d";
  static constexpr const char* FILE_MD5_KEY = "FILE_MD5_VALUE";
  static constexpr const char* GAMELIST_NAME = "FILE_MOBILEGAMELIST_VALE";
  static constexpr const char* GAMELIST_ENTRY = "mobilegamelist.zip";
  // The longest name and password kept, and the room id texts' field.
  static constexpr std::size_t MAX_ACCOUNT_TEXT = 50;
  static constexpr std::size_t ROOM_ID_SIZE = 50;
  // The download buffer's step, and the largest game list asked for (what
  // the caches unpack at most).
  static constexpr int DOWNLOAD_STEP = 3000;
  static constexpr int MAX_GAMELIST = 16 << 20;
  // Size mismatches of one login's download before it gives up.
  static constexpr int MAX_MISMATCHES = 3;

  // The relay connection on the bridge's socket, or on the one given.
  explicit GameEngine(BNL::ISocket* socket = nullptr);
  ~GameEngine() override;

  // Socket events, each an entry of the engine's own calls.
  void onDataArrived(const char* data, int length, int flag) override;
  void OnSocketReceive(void* socket, int flag) override;
  void OnSocketConnect(void* socket, int flag) override;
  void OnSocketClose(void* socket, int flag) override;

  // Server bookkeeping: a link remembers its relay, a failure or close
  // moves on to the next, stops the heart beat and tells the screen -1.
  void OnLinkStatus(LinkStatus status) override;
  // The engine's dispatch: every command of the lobby protocol; a record
  // that does not read drops its packet with one log line.
  void OnReceivePacket(unsigned short command, char* body, unsigned short length) override;
  void OnPacketDefault(short command, const char* body, int length) override;

  // The relay server from s_nSrsIndex on whose server and port are both
  // set, and connects to it.
  virtual void start(bool flag);
  // Stops the heart beat and closes (link step 0).
  virtual void end();
  // One heart beat: 2, and 11079 while in a room.
  void sendHeartBeat() override;

  // Back to a fresh engine's state (the cache's room, mode and link state
  // to 0).
  void Reset();

  // Login (GameEngineLogin.cpp).
  // Reset, then the account: a name or password over 50 bytes is not kept.
  void setAccountInfo(const std::string& name, const std::string& password, int userType);
  // The lobby login, the device identifier's stream restarted.
  int Login();
  int LoginOut();
  static int getUserType() { return m_userType; }
  int getOSVersion() const;
  // Whether a login answer accepted this engine's login.
  bool isLoggedIn() const { return m_loggedIn; }
  // Whether the login went out on this connection.
  bool isLoginSent() const { return m_loginSent; }

  // Rooms and tables.
  int enterRoom(const std::string& roomId);
  // The room to enter once the login and the file list are done; false,
  // logged, for an id over 49 bytes (never cut into another room's id).
  bool prepareEnterRoom(const char* roomId);
  void prepareStart(const std::string& text);
  int quickStart(std::string text);
  int SitDown();
  int StandUp();
  int changeSeat();
  int StartGame();
  int LeaveGame(int code);
  int LeaveRoom(int code);
  int loadUserInfo();
  int LoadSession();
  int LoadRoomPlayerCnt(int count, int* roomIds);
  // Matches (GameEngineMatches.cpp). A periodic-match operation runs the
  // chain join, list, user data, then the sign-up, the cancel or the next
  // query; queries asked for while one runs wait in the query list.
  int SignupZQMatch(int matchId);
  int CancleSignupZQMatch(int matchId);
  // 0 (nothing asked) for an empty list.
  int setZqMatchInfo(const std::vector<int>& matchIds);
  int ReqZQMatchInfo(int matchId);
  void CalibrationZQMatchSvrTime();
  // A time given as -1 goes out as 0.
  int CalibrationMatchTime(int kind, int value);
  // Bank (GameEngineBank.cpp). A text over 50 bytes, a password among
  // them, is refused with a log line that leaves it out: nothing is sent.
  int ReqBankInfo();
  void ReqHuaZhang(unsigned char direction, int amount, const std::string& text);
  void ReqRemit(int a, int b, int c, const std::string& text);
  void ReqSetBankPwd(const std::string& oldPassword, const std::string& newPassword);

  // The periodic-match operation now pending: 0 sign up, 1 cancel, 2 query.
  enum MatchOperation : int { MATCH_SIGNUP = 0, MATCH_CANCEL = 1, MATCH_QUERY = 2 };
  int getMatchOperation() const { return m_matchOperation; }
  bool isMatchQueryBusy() const { return m_matchQueryBusy; }
  bool isMatchOver() const { return m_matchOver; }
  int getMatchServerTime() const { return m_matchServerTime; }
  const ZQMatchInfo& getMatchSettings() const { return m_matchSettings; }

  // The prepared requests, for the facade's guard and the tests.
  bool isEnterRoomPrepared() const { return m_enterRoomPrepared; }
  bool isQuickStartPrepared() const { return m_quickStartPrepared; }
  const char* getRoomIdText() const { return m_roomId; }
  const std::string& getPreparedStartText() const { return m_startText; }

  // Lets go of the socket, the heart beat and the facade now; the engine
  // deletes itself when the call of its own that runs returns. Answers
  // false (nothing done) when no such call runs: the owner deletes it.
  bool retire();

  // The class-wide relay index (kept across engines).
  static int getSrsIndex() { return s_nSrsIndex; }
  static void setSrsIndex(int index) { s_nSrsIndex = index; }
  static void resetUserType() { m_userType = -1; }

 protected:
  // The current screen through the facade; null when there is none.
  ILobbyListener* screen() const;

 private:
  // Hint texts ("KIND|text||KIND|text"): each item to OnRespRoom by kind;
  // false at the first item without "|", and at once without a screen.
  bool parseHints(const std::string& text);
  // A text from the servers to UTF-8.
  static std::string utf8(const char* gbText);
  // The end of one of the engine's own calls: a retired engine deletes
  // itself when the outermost returns.
  void leave();
  void stopTimer();

  // The handlers (the commands of the lobby protocol).
  void onRespEncryptKey(const char* body, int length);
  void onPushPopUpMsgBox(const char* body, int length);
  void onBatchProtocal();
  void onPushChatMessage(const char* body, int length);
  void onRespClientVer(const char* body, int length);
  void onRespSrsError(const char* body, int length);
  void onPushToClientMsg(const char* body, int length);
  void onRespPlayerData(const char* body, int length);
  void onRespPlayerLeave(const char* body, int length);
  void onRespFileVer(const char* body, int length);
  void onRespFile(const char* body, int length);
  // The room and table answers (GameEngineRooms.cpp); false for any other
  // command.
  bool onRoomPacket(unsigned short command, const char* body, int length);
  void onRespRoomInfo(const char* body, int length);
  void onRespJoinRoom(const char* body, int length);
  void onRespDispatchRoom(const char* body, int length);
  void onPlayerInfo(const char* body, int length);
  void onUserLeaveRoom(const char* body, int length);
  void onEnterRoomFinish(const char* body, int length);
  void onRespPlayerAct(const char* body, int length);
  void onRespPlayerConnect(const char* body, int length);
  void onStartGame();
  void onRespLeaveRoom(const char* body, int length);
  void onRespPlayerGameData(const char* body, int length);
  void onRespTempSession(const char* body, int length);
  void onRespPlayerCnt(const char* body, int length);
  // The match answers and pushes (GameEngineMatches.cpp) and the bank
  // answers (GameEngineBank.cpp); false for any other command.
  bool onMatchPacket(unsigned short command, const char* body, int length);
  bool onBankPacket(unsigned short command, const char* body, int length);
  void onMMMatchInfo(const char* body, int length);
  void onMMPlayerMatchInfo(const char* body, int length);
  void onMMAwardPoolState(const char* body, int length);
  void onMMMatchState(const char* body, int length);
  void onMMMatchResult(const char* body, int length);
  void onBroadMsg(const char* body, int length);
  void onRespCheckTime(const char* body, int length);
  void onRespJoinZQMatch(const char* body, int length);
  void onRespGetMatchList(const char* body, int length);
  void onRespUserMatchInfo(const char* body, int length);
  void onRespSignup(const char* body, int length);
  void onRespCancelSignup(const char* body, int length);
  void onRespSignupPlayerInfo(const char* body, int length);
  void onSvrTime(const char* body, int length);
  void onUpdateMatchStatus(const char* body, int length);
  void onRespJoinMatchRoom(const char* body, int length);
  void onMatchPlayerInfo(const char* body, int length);
  void onMatchHint(const char* body, int length);

  // Room pieces.
  int sendSeatAction(unsigned char action, const char* line);
  // A confirmed join of a periodic-match room: the server time, then the
  // match room's join.
  void joinMatchRoom();
  // A room player gone from a periodic-match room: out of the ranking.
  void matchPlayerLeft(int brandId, int numericId);

  // Match pieces.
  void reqJoinZQMatch();
  void zqMatch(int code, const std::string& text = "");
  void cxMatch(int code, const std::string& text = "");
  // The settings of the listed match, stored in the cache.
  void fillMatchSettings(const AGProtocol::V10::Match::Match& match);
  // The sign-up or the cancel of the user-data answer, by match state.
  void signupByState();
  void cancelByState();
  // A request of the current match's run (its match id and sub id).
  template <class Request>
  void sendRunRequest(const char* line);
  // The end of a query's chain: the next id of the query list, or code 11
  // once every id was asked.
  void nextQuery();
  // The current periodic match's rank rule from the cache's settings.
  static int currentRankRule();
  // Whether the ids are the logged-in user's.
  static bool isOwnUser(unsigned int brandId, unsigned int numericId);
  // After a refused join during a quick start: the next dispatched room
  // from s_nRoomIndex on.
  void nextDispatchedRoom();
  // A quick start without a usable room: it ends.
  void noRoomLeft();

  // Login pieces.
  void sendLogin();
  void storeAccount(const AGProtocol::V20::Tool::PlayerData& answer);
  // File list pieces.
  void reqFileVer();
  void reqFile();
  void areaIds(int& areaId, int& areaTypeId) const;
  void finishGameList(unsigned char* data, int length);
  void gameListFailed(const std::string& text);

  static int s_nSrsIndex;
  static int s_nRoomIndex;
  static int m_userType;

  AGProtocol::V20::Tool::FileVerEntry m_gameListEntry;
  std::string m_gameListDigest;  // the entry's digest, 32 hex digits
  int m_fileIndex = 0;
  bool m_stoodUp = false;
  int m_received = 0;
  int m_capacity = DOWNLOAD_STEP;
  std::unique_ptr<unsigned char[]> m_download;
  int m_mismatches = 0;
  std::string m_userName;
  std::string m_password;
  bool m_batch = false;
  char m_roomId[ROOM_ID_SIZE] = {};
  char m_lastRoomId[ROOM_ID_SIZE] = {};
  bool m_quickStartPrepared = false;
  bool m_enterRoomPrepared = false;
  bool m_inRoom = false;
  unsigned short m_dispatchedRooms[3] = {};
  bool m_gameStarted = false;
  std::string m_startText;
  int m_ownState = 0;
  bool m_joinPending = false;
  // Periodic matches.
  std::vector<int> m_matchQuery;
  std::size_t m_queryPosition = 0;
  int m_matchId = 0;
  int m_matchOperation = MATCH_QUERY;
  int m_matchSubId = 0;
  int m_matchState = 0;
  int m_matchServerTime = 0;
  bool m_matchOver = false;
  bool m_matchQueryBusy = false;
  ZQMatchInfo m_matchSettings;
  AGProtocol::V10::Match::UserMatchEntry m_ownMatchEntry;
  bool m_loggedIn = false;
  bool m_loginSent = false;
  bool m_timerListening = false;
  // The engine's own calls running now, and whether it was retired.
  int m_depth = 0;
  bool m_retired = false;
};
