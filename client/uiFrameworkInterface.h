#pragma once
// The table frame window as the client logic and the table area see it: it
// owns the logic through the table area, answers its questions about
// players and carries its requests to the table server, the chat and the
// host scene. It is a widget (GUI), so that the logic can play sounds on
// it; the table UI implements it (MainWnd).
//
// Players are answered through a pointer the window keeps owning.

#include "GUI/Source/GUI.h"
#include "client/IGameShell.h"
#include "client/IGameView.h"
#include "client/IPLAYER.h"

#include <string>

namespace GCFW {

// The table's last table-data record, kept whole; `PlayType` 2 selects the
// money column of the player faces.
struct TTABLEDATA {
  unsigned int GameID = 0;
  unsigned int RoomID = 0;
  short TableID = 0;
  short RoomMode = 0;
  short PlayType = 0;
  short Reserved = 0;
};

class uiFrameworkInterface : public GUI {
 public:
  // A game packet to the table server: in-process in single-player mode,
  // through the lobby connection online.
  virtual void SendPacket(unsigned short type, const char* body, unsigned short length) = 0;
  // A widget command for the table area; 0 when the area took it.
  virtual int SendNotifyMessage(unsigned int command, unsigned int value, unsigned long lparam,
                                const std::string& text, long number, const std::string& key) = 0;
  // The chat rate limit: at most `count` lines in `windowMs`.
  virtual bool SetChatLimit(int windowMs, short count) = 0;
  virtual bool SendChat(unsigned colour, const std::string& text) = 0;
  // A chat line in a 0xAARRGGBB colour; id 0 for system lines.
  virtual void ShowChat(unsigned colour, const std::string& text, long long id) = 0;
  virtual bool ShowDialogHint(bool show, const std::string& kind, const std::string& text) = 0;
  virtual bool ShowTipInfo(bool show, const std::string& text) = 0;
  virtual bool SendTalk(unsigned colour, short phrase) = 0;
  virtual bool ShowTalk(unsigned colour, short phrase, long long id) = 0;
  // The first player the table area's filter accepts: kind 0 takes the
  // player at seat `value` who is not a looker.
  virtual bool GetPlayerByFilter(int kind, long long value, long long extra, IPLAYER*& player) = 0;
  // False when there is no such user or player.
  virtual bool GetPlayerData(long long id, IPLAYER*& player) = 0;
  virtual bool GetSelfPlayer(IPLAYER*& player) = 0;
  // The non-looker player at the seat.
  virtual bool GetPlayingPlayerBySeat(short seat, IPLAYER*& player) = 0;
  virtual bool GetSelfUserID(long long& id) = 0;
  virtual bool GetPlayingUserIDBySeat(short seat, long long& id) = 0;
  // The local player is ready; false when nothing was sent.
  virtual bool SetReadyStart() = 0;
  // A user tick timer of `count` ticks; 0 stops it.
  virtual bool SetGameTimer(unsigned int id, unsigned int count) = 0;
  virtual void GameClientClose(int seconds) = 0;
  virtual bool SendQueryAction(long long first, long long second, unsigned int value1,
                               unsigned int value2) = 0;
  virtual bool SendReplyAction(long long first, long long second, unsigned int value1,
                               unsigned int value2) = 0;
  virtual bool SendReplyActionSetup(unsigned int value1, unsigned int value2) = 0;
  // The private chat partner; 0 for everyone.
  virtual bool ResetChatTo(long long id) = 0;
  virtual bool GetTableData(TTABLEDATA& data) = 0;
  virtual bool IsOnlineGame() = 0;
  virtual bool IsMatchMode() = 0;
  virtual bool IsZQMatchMode() = 0;
  // The configured widget of the view ("GV" the game view; empty: the
  // window's own view, then the game view, then the others), or null.
  virtual GUI* GetCfgGui(const std::string& view, const std::string& key) = 0;
  virtual bool UpdateCfgGui(const std::string& view, const std::string& file,
                            const std::string& node, const std::string& key) = 0;
  virtual bool ArrangeCfgGui(const std::string& view, const std::string& key) = 0;
  virtual bool ArrangeCfgGuiEx(const std::string& view, const std::string& key) = 0;
  // The caller identity of the UI events and the configured views.
  virtual IGameShell* GetGameShell() = 0;
  virtual IGameView* GetGameView(const std::string& key) = 0;
  virtual void ReqSignup() = 0;
  // Requests to the table host's scene; false or 0 when there is none.
  virtual bool EnableAccelerometer(bool enable) = 0;
  virtual int ReqConsoleToOnline() = 0;
  virtual int ReqConsoleResetGame() = 0;
};

}  // namespace GCFW
