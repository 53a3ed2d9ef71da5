#pragma once
// The lobby client as the application frame sees it. The lobby (a folder
// above this one) implements it and its registrar points `g_lpLobby` at
// the single lobby object at start-up; until then `g_lpLobby` is null and
// the frame's callers skip the call.
//
//   if (g_lpLobby) g_lpLobby->LoadSession();
//   ILobby::CreateLobby();   // the installed maker's lobby, made once

#include <string>

class ILobbyListener;

class ILobby {
 public:
  // The account kinds of Login.
  enum USERTYPE : int { USER_DEFAULT = 0, USER_SECOND_BRAND = 1, USER_MAKER = 2 };

  // The one listener of the lobby's answers (not owned; null: none).
  virtual void SetScene(ILobbyListener* listener) = 0;
  virtual ILobbyListener* GetScene() = 0;
  // Stores the account and starts the link and the login.
  virtual void Login(const std::string& name, const std::string& password, int type) = 0;
  // Enters the room of that application id; answers 1.
  virtual int EnterRoom(const std::string& roomAppId) = 0;
  // The operations below have quiet defaults (nothing sent, 0), so that a
  // lobby serves only what it has.
  // Asks the room for another seat; 0.
  virtual int ChangeSeat() { return 0; }
  // Starts the online game of the joined table; 1, or 0 when not sent.
  virtual int StartGame() { return 0; }
  // Leaves the current table (-1: for the site list).
  virtual void LeaveGame(int how) = 0;
  // Leaves the room (stands up first when seated); 0 when not sent.
  virtual int LeaveRoom(int /*how*/) { return 0; }
  // Asks the relay for a new (temporary) session.
  virtual void LoadSession() = 0;
  // Asks for the user's information again.
  virtual void LoadUserInfo() = 0;
  // The table's bytes for the remote table (command 11201); 1, or 0 when
  // not sent.
  virtual int SendPacket(int /*type*/, const char* /*data*/, int /*length*/) { return 0; }
  // A chat line: kind, then the three values and the text as the table
  // passes them; 1, or 0 when not sent.
  virtual int SendChatMsg(unsigned char /*kind*/, unsigned long /*a*/, unsigned int /*b*/,
                          unsigned long /*c*/, const char* /*text*/) {
    return 0;
  }
  // The continuous match's clock; 0.
  virtual int CalibrationMatchTime(int /*kind*/, int /*value*/) { return 0; }
  // Asks the periodic match's server time.
  virtual void CalibrationZQMatchSvrTime() {}
  // Asks the bank's information; 0 when not sent.
  virtual int ReqBankInfo() { return 0; }

  // The single lobby: made by the installed maker on the first call and
  // kept in `g_lpLobby`; null while no maker is installed.
  static ILobby* CreateLobby();
  // Installs the maker of the lobby (null uninstalls).
  static void SetCreator(ILobby* (*creator)());

 protected:
  ~ILobby() = default;
};

// The lobby object the screens keep; null until the lobby is made.
extern ILobby* g_lpLobby;
