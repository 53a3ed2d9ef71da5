#pragma once
// The lobby facade: the one ILobby of the process. It owns the lobby
// client engine, makes it on demand and anew once the relay link has
// failed, keeps the screen that hears the answers, forwards each request,
// and takes the login and room data a TV box's launcher hands over.
//
//   ILobby* lobby = ILobby::CreateLobby();      // the registrar's maker
//   lobby->SetScene(&site);
//   lobby->Login(name, password, ILobby::USER_SECOND_BRAND);
//   lobby->EnterRoom("12");    // carried over the login if it is not done
//
// Requests that need a login (room entry, quick start, user information,
// matches, bank) are guarded by the link state: with no engine or a failed
// link they relink, carrying only a room entry or a quick start; while the
// link is up but its login not yet accepted they prepare a room entry or a
// quick start and send nothing else; once logged in they go at once.
//
// Main thread only. The engine's answers may call back into the facade: a
// screen that logs in again inside an answer retires the answering engine
// at once and it is deleted when that answer returns.

#include "app/bridge/ITVListener.h"
#include "app/start/ILobby.h"

class GameEngine;

namespace BNL {
class ISocket;
}

class CLobby : public ILobby, public ITVListener {
 public:
  // The longest chat text a ChatMsg holds.
  static constexpr std::size_t MAX_CHAT = 500;
  // The largest table packet a ClientToServerMessage holds.
  static constexpr int MAX_GAME_DATA = 3072;

  // Engines use the bridge's socket, or the one given (tests).
  explicit CLobby(BNL::ISocket* socket = nullptr);
  ~CLobby() override;
  CLobby(const CLobby&) = delete;
  CLobby& operator=(const CLobby&) = delete;

  // The maker the registrar installs: the process's lobby, the relay's
  // cipher settings read first.
  static ILobby* create();

  int SetScene(ILobbyListener* listener) override;
  ILobbyListener* GetScene() override { return m_scene; }
  int Login(const std::string& name, const std::string& password, int userType) override;
  int LoginOut() override;
  int CancelLogin() override;
  int CancelEnterRoom() override;
  int GetUserType() override;
  int ReLinkSRS(const std::string& startText, const std::string& roomText) override;
  int EnterRoom(const std::string& roomId) override;
  int QuickStart(const std::string& text) override;
  int SitDown() override;
  int StandUp() override;
  int ChangeSeat() override;
  int StartGame() override;
  int LeaveGame(int code) override;
  int LeaveRoom(int code) override;
  int LoadUserInfo() override;
  int LoadSession() override;
  int LoadRoomPlayerCnt(int count, int* roomIds) override;
  // 0, logged, for a length outside 0-3072.
  int SendPacket(int type, const char* data, int length) override;
  // A text over 500 bytes is cut after its last whole GB18030 character.
  int SendChatMsg(unsigned char kind, unsigned long a, unsigned int b, unsigned long c, const char* text) override;
  // Copied into the engine's send buffer first; a length outside 8-16384
  // sends nothing.
  int Send(const char* packet, int length) override;
  int getOSVersion() override;
  int CalibrationMatchTime(int kind, int value) override;
  void CalibrationZQMatchSvrTime() override;
  int SignupZQMatch(int matchId) override;
  int CancleSignupZQMatch(int matchId) override;
  int ReqZQMatchInfo(const std::vector<int>& matchIds) override;
  int ReqBankInfo() override;
  void ReqHuaZhang(unsigned char direction, int amount, const std::string& text) override;
  void ReqRemit(int a, int b, int c, const std::string& text) override;
  void ReqSetBankPwd(const std::string& oldPassword, const std::string& newPassword) override;

  // TV platform data.
  void onLoginData(int brandId, const char* userId, unsigned char* session) override;
  void onRoomData(const TVRoomData& room) override;
  // The cached account (name to GB18030, password, user type) to the
  // engine; the remember-password mark stays as the player left it.
  void setAccountInfo(GameEngine* engine);

  // The engine now (null: none).
  GameEngine* engine() const { return m_engine; }

 private:
  // What a guarded request does once the login is done, and what it
  // prepares before (null: nothing).
  template <class Now, class Prepared>
  int guarded(Now send, Prepared prepare, const std::string& startText, const std::string& roomText);
  void makeEngine();
  // Deletes the engine, or retires it when one of its calls runs.
  void dropEngine();
  bool linkDown() const;

  GameEngine* m_engine = nullptr;
  ILobbyListener* m_scene = nullptr;
  BNL::ISocket* m_socket;
};
