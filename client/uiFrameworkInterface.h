#pragma once
// The table frame window as the client logic sees it: it owns the logic
// through the table area, answers its questions about players and carries
// its requests to the table server. It is a widget (GUI), so that the logic
// can play sounds on it; the table UI implements it (MainWnd).
//
// Players are answered through a pointer the window keeps owning.

#include "GUI/Source/GUI.h"
#include "client/IGameShell.h"
#include "client/IGameView.h"
#include "client/IPLAYER.h"

#include <string>

namespace GCFW {

class uiFrameworkInterface : public GUI {
 public:
  // A game packet to the table server: in-process in single-player mode,
  // through the lobby connection online.
  virtual void SendPacket(unsigned short type, const char* body, unsigned short length) = 0;
  // False when there is no such user or player.
  virtual bool GetSelfUserID(long long& id) = 0;
  virtual bool GetPlayerData(long long id, IPLAYER*& player) = 0;
  virtual bool GetSelfPlayer(IPLAYER*& player) = 0;
  // The non-looker player at the seat.
  virtual bool GetPlayingPlayerBySeat(short seat, IPLAYER*& player) = 0;
  // The first player the table area's filter accepts: kind 0 takes the
  // player at seat `value` who is not a looker.
  virtual bool GetPlayerByFilter(int kind, long long value, long long extra, IPLAYER*& player) = 0;
  // The configured widget of the view ("GV" the game view; empty: the
  // window's own view, then the game view, then the others), or null.
  virtual GUI* GetCfgGui(const std::string& view, const std::string& key) = 0;
  virtual bool ArrangeCfgGui(const std::string& view, const std::string& key) = 0;
  virtual bool ArrangeCfgGuiEx(const std::string& view, const std::string& key) = 0;
  // The configured view and the caller identity of the UI events.
  virtual IGameView* GetGameView(const std::string& key) = 0;
  virtual IGameShell* GetGameShell() = 0;
  virtual bool IsOnlineGame() = 0;
  virtual void SetReadyStart() = 0;
  virtual void ReqSignup() = 0;
  virtual void GameClientClose(int seconds) = 0;
  // A chat line in a 0xAARRGGBB colour; id 0 for system lines.
  virtual void ShowChat(unsigned colour, const std::string& text, long long id) = 0;
};

}  // namespace GCFW
