#pragma once
// The in-process server of the single-player table: twelve player slots
// filled from the robot identities, the consoles of the client side, the
// table with its game logic, and the routes between them. One exists at a
// time, reached through Current().
//
// A packet a console hands in while the server is inside a call (a client
// answering from its SendMsg) waits, and is handled in order once the
// outermost call returns.

#include "server/CCTable.h"
#include "server/CPlayer.h"
#include "server/RobotsInfo.h"

#include <array>
#include <deque>
#include <utility>
#include <vector>

class CConsoleClient;
class IConsoleClient;
class IConsoleSender;

class CTestServer {
 public:
  CTestServer() = default;
  CTestServer(const CTestServer&) = delete;
  CTestServer& operator=(const CTestServer&) = delete;
  // Releases the consoles, the table with its game logic and the slots.
  virtual ~CTestServer();
  // The table's clock.
  virtual void OnTimer();

  static CTestServer* Current() { return s_pServer; }
  static void SetCurrent(CTestServer* server) { s_pServer = server; }

  // The table (and its game logic, once), all slots and identities free.
  void InitTestServer();
  // A console with a new player; null when no player could be made.
  CConsoleClient* CreateConsole(IConsoleSender* sender, int seat, bool robot);
  // A slot's player seated at the table; empty when none could be made.
  RefPtr<CPlayer> MakeOnePlayer(int seat, bool robot);
  RefPtr<CPlayer> ListAddPlayer(int index);
  RefPtr<CPlayer> ListFindPlayer(unsigned int brand, unsigned int number);
  RefPtr<CPlayer> ListFindPlayer(int seat);
  int EnterPlayer(CConsoleClient* console);
  int EnterPlayer(RefPtr<CPlayer> player);
  // A client packet to the game logic; a type or length beyond 16 bits is
  // refused with one log line.
  int DealGameMessage(RefPtr<CPlayer> player, int type, const char* data, int length);
  // To the console whose player the table seats as the user; robots have
  // none. Every packet of the game passes here, most of them to robots: the
  // test whether any console is reached inlines into the table's send.
  int sendSocketMessage(const RefPtr<IUser>& user, short type, const char* body, short length) {
    if (user && ReachesAConsole(user.get())) Route(user.get(), type, body, length);
    return 0;
  }
  void ReleaseConsole(IConsoleClient* console);
  // Every console is told it has gone, then deleted.
  void ReleaseConsoles();
  // Entry index (a free one from 1 to 11 for a robot) into the player; 1,
  // or 0 when no entry is free.
  int LoadRobotsInfo(int index, RefPtr<CPlayer>& player);

  CCTable& GetTable() { return m_table; }

 private:
  struct Pending {
    RefPtr<CPlayer> player;
    short type;
    std::vector<char> data;
  };
  // Runs a call from outside; the packets that came in meanwhile follow.
  template <typename F>
  void Outer(F&& call);
  void Deliver(const RefPtr<CPlayer>& player, short type, const char* data, unsigned short length);
  // Whether the table's player at the seat of some console's player is the
  // user.
  bool ReachesAConsole(const IUser* user) const {
    for (const auto& [player, console] : m_consoles) {
      if (m_table.SeatedAt(player->seat) == user) return true;
    }
    return false;
  }
  // Sends to every console ReachesAConsole would name.
  void Route(const IUser* user, short type, const char* body, short length);

  static CTestServer* s_pServer;

  std::array<RefPtr<CPlayer>, RobotsInfo::COUNT> m_players;
  std::vector<std::pair<RefPtr<CPlayer>, CConsoleClient*>> m_consoles;
  CCTable m_table;
  bool m_bTableNotCreated = true;
  std::array<bool, RobotsInfo::COUNT> m_robotNames{};
  int m_nDepth = 0;
  std::deque<Pending> m_pending;
};
