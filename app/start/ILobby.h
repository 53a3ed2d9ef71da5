#pragma once
// The lobby client as the application frame sees it. The lobby (a folder
// above this one) implements it and its registrar installs the maker, so
// that `ILobby::CreateLobby` makes the single lobby object and points
// `g_lpLobby` at it; until then `g_lpLobby` is null and the frame's callers
// skip the call. Every operation has a quiet default (nothing sent, 0, or
// -1 where a value is asked), so that nothing installed does nothing and a
// test's lobby overrides only what it checks. The order of the operations
// is fixed: every implementer keeps it.
//
//   if (g_lpLobby) g_lpLobby->LoadSession();
//   ILobby::CreateLobby();   // the installed maker's lobby, made once

#include <string>
#include <vector>

class ILobbyListener;

class ILobby {
 public:
  // The account kinds of Login.
  enum USERTYPE : int { USER_DEFAULT = 0, USER_SECOND_BRAND = 1, USER_MAKER = 2 };

  virtual ~ILobby() = default;

  // The one listener of the lobby's answers (not owned; null: none); 1.
  virtual int SetScene(ILobbyListener* /*listener*/) { return 0; }
  virtual ILobbyListener* GetScene() { return nullptr; }
  // Keeps the account and links and logs in (or logs in again on the link
  // there is); 1.
  virtual int Login(const std::string& /*name*/, const std::string& /*password*/, int /*type*/) { return 0; }
  // Leaves the lobby; 1, or 0 when not linked.
  virtual int LoginOut() { return 0; }
  // Drops the link and its login; 1, or 0 when there was none.
  virtual int CancelLogin() { return 0; }
  virtual int CancelEnterRoom() { return 0; }
  // The account kind of the last login; -1 before any.
  virtual int GetUserType() { return -1; }
  // Links again, then starts the quick start and enters the room given
  // (either text may be empty); 1.
  virtual int ReLinkSRS(const std::string& /*startText*/, const std::string& /*roomText*/) { return 0; }
  // Enters the room of that id; carried over a relink or a login; 1.
  virtual int EnterRoom(const std::string& /*roomId*/) { return 0; }
  // Asks the server for a room; carried over a relink or a login; 1.
  virtual int QuickStart(const std::string& /*text*/) { return 0; }
  // Seat actions; 1 when sent.
  virtual int SitDown() { return 0; }
  virtual int StandUp() { return 0; }
  // Asks the room for another seat; 0.
  virtual int ChangeSeat() { return 0; }
  // Starts the online game of the joined table; 1, or 0 when not sent.
  virtual int StartGame() { return 0; }
  // Leaves the current table (0 stands up first, -1 leaves the game too).
  virtual int LeaveGame(int /*how*/) { return 0; }
  // Leaves the room; 0 when not sent.
  virtual int LeaveRoom(int /*how*/) { return 0; }
  // Asks for the user's information again.
  virtual int LoadUserInfo() { return 0; }
  // Asks the relay for a new (temporary) session.
  virtual int LoadSession() { return 0; }
  // Asks the player counts of the rooms given.
  virtual int LoadRoomPlayerCnt(int /*count*/, int* /*roomIds*/) { return 0; }
  // The table's bytes for the remote table (command 11201); 1, or 0 when
  // not sent.
  virtual int SendPacket(int /*type*/, const char* /*data*/, int /*length*/) { return 0; }
  // A chat line: kind, then the three values and the text as the table
  // passes them; 1, or 0 when not sent.
  virtual int SendChatMsg(unsigned char /*kind*/, unsigned long /*a*/, unsigned int /*b*/,
                          unsigned long /*c*/, const char* /*text*/) {
    return 0;
  }
  // A packet laid out with its 8-byte header, enciphered and sent.
  virtual int Send(const char* /*packet*/, int /*length*/) { return 0; }
  // The system version code of the login; -1 when not linked.
  virtual int getOSVersion() { return -1; }
  // The continuous match's clock; 0.
  virtual int CalibrationMatchTime(int /*kind*/, int /*value*/) { return 0; }
  // Asks the periodic match's server time.
  virtual void CalibrationZQMatchSvrTime() {}
  // Periodic matches: sign up, cancel, the matches' information.
  virtual int SignupZQMatch(int /*matchId*/) { return 0; }
  virtual int CancleSignupZQMatch(int /*matchId*/) { return 0; }
  virtual int ReqZQMatchInfo(const std::vector<int>& /*matchIds*/) { return 0; }
  // The bank: its information, transfers, remittance, its password.
  virtual int ReqBankInfo() { return 0; }
  virtual void ReqHuaZhang(unsigned char /*direction*/, int /*amount*/, const std::string& /*text*/) {}
  virtual void ReqRemit(int /*a*/, int /*b*/, int /*c*/, const std::string& /*text*/) {}
  virtual void ReqSetBankPwd(const std::string& /*oldPassword*/, const std::string& /*newPassword*/) {}

  // The single lobby: made by the installed maker on the first call and
  // kept in `g_lpLobby`; null while no maker is installed.
  static ILobby* CreateLobby();
  // Installs the maker of the lobby (null uninstalls).
  static void SetCreator(ILobby* (*creator)());
};

// The lobby object the screens keep; null until the lobby is made.
extern ILobby* g_lpLobby;
