/*
 * Seats players at the table, ties consoles to them and carries packets both ways. CreateConsole
 * makes a player and its console, and EnterPlayer then brings that player into the game. Client
 * packets go through DealGameMessage to the table, and the table's packets go through Route to the
 * consoles. Timer ticks, entries and client packets run inside Outer, whose depth counter decides
 * whether a packet is delivered at once or queued. InitTestServer has to come first, since it
 * connects and creates the table.
 */
#include "server/CTestServer.h"

#include "app/bridge/SysFunc.h"
#include "rules/MahChance.h"
#include "server/CConsoleClient.h"
#include "server/IConsoleSender.h"
#include "server/IConsoleServer.h"
#include "server/ServerClock.h"

#include <algorithm>
#include <string>

CTestServer* CTestServer::s_pServer = nullptr;

// The consoles go while the table and the slots, destroyed after this body, still exist.
CTestServer::~CTestServer() { ReleaseConsoles(); }

// A nested call returns with the depth above 0 and leaves the queue to the outermost one.
template <typename F>
void CTestServer::Outer(F&& call) {
  ++m_nDepth;
  call();
  --m_nDepth;
  if (m_nDepth > 0) return;
  // The depth stays raised while the queue drains, so an answer to a queued packet joins the end
  // of the queue instead of being handled inside that delivery.
  ++m_nDepth;
  while (!m_pending.empty()) {
    // The packet is moved out before the pop, so its bytes outlive the queue entry while Deliver
    // may add more.
    const Pending next = std::move(m_pending.front());
    m_pending.pop_front();
    Deliver(next.player, next.type, next.data.data(), static_cast<unsigned short>(next.data.size()));
  }
  --m_nDepth;
}

void CTestServer::OnTimer() {
  Outer([this] { m_table.OnTimer(); });
}

void CTestServer::InitTestServer() {
  m_table.SetServer(this);
  if (m_bTableNotCreated) {
    std::string rule;
    IConsoleServer::GetGameRule(rule);
    m_table.CreateTable(rule);
    m_table.InitTable();
    m_bTableNotCreated = false;
  }
  for (RefPtr<CPlayer>& slot : m_players) slot = nullptr;
  // Freed together with the slots; otherwise the identities of dropped players would stay taken.
  m_robotNames.fill(false);
}

CConsoleClient* CTestServer::CreateConsole(IConsoleSender* sender, int seat, bool robot) {
  const RefPtr<CPlayer> player = MakeOnePlayer(seat, robot);
  if (!player) return nullptr;
  auto* const console = new CConsoleClient(sender);
  // EnterPlayer later finds the player again by this brand and number.
  console->SetPlayer(player->brandID, player->numberID, player->seat);
  m_consoles.emplace_back(player, console);
  return console;
}

RefPtr<CPlayer> CTestServer::MakeOnePlayer(int seat, bool robot) {
  RefPtr<CPlayer> player = ListAddPlayer(seat);
  if (!player) return {};
  player->seat = static_cast<short>(seat);
  player->state = CPlayer::STATE_SEATED;
  player->robot = robot;
  // The player is returned whatever AddUser answers; EnterPlayer checks who really holds the seat.
  if (m_table.AddUser(player)) player->relink = false;
  return player;
}

// The index picks the identity, not the slot: the first empty slot is used, and it stays empty if
// loading fails.
RefPtr<CPlayer> CTestServer::ListAddPlayer(int index) {
  const auto slot = std::find_if(m_players.begin(), m_players.end(),
                                 [](const RefPtr<CPlayer>& p) { return !p; });
  if (slot == m_players.end()) return {};
  RefPtr<CPlayer> player(new CPlayer());
  if (LoadRobotsInfo(index, player) == 0) return {};
  *slot = player;
  return player;
}

int CTestServer::LoadRobotsInfo(int index, RefPtr<CPlayer>& player) {
  MahChance::seed(static_cast<long>(ServerClock::Now()));
  if (index != 0) {
    // Without this test the loop below would never end once entries 1 to 11 are taken.
    if (std::all_of(m_robotNames.begin() + 1, m_robotNames.end(), [](bool taken) { return taken; }))
      return 0;
    do {
      // With 12 entries the remainder is 0 to 10, so the result is 1 to 11: a draw of 25 gives 3 +
      // 1 = 4. Entry 0 is never drawn.
      index = static_cast<int>(MahChance::draw() % (RobotsInfo::COUNT - 1)) + 1;
    } while (m_robotNames[static_cast<std::size_t>(index)]);
  }
  m_robotNames[static_cast<std::size_t>(index)] = true;
  RobotsInfo::Load(index, *player);
  return 1;
}

RefPtr<CPlayer> CTestServer::ListFindPlayer(unsigned int brand, unsigned int number) {
  for (const RefPtr<CPlayer>& p : m_players) {
    if (p && static_cast<long long>(p->brandID) == static_cast<long long>(brand) &&
        static_cast<long long>(p->numberID) == static_cast<long long>(number))
      return p;
  }
  return {};
}

RefPtr<CPlayer> CTestServer::ListFindPlayer(int seat) {
  for (const RefPtr<CPlayer>& p : m_players) {
    if (p && p->seat == seat) return p;
  }
  return {};
}

int CTestServer::EnterPlayer(CConsoleClient* console) {
  if (!console) return 0;
  return EnterPlayer(ListFindPlayer(console->GetMyBrandID(), console->GetMyNumID()));
}

int CTestServer::EnterPlayer(RefPtr<CPlayer> player) {
  if (!player) return 0;
  Outer([&] {
    // Only the player the table holds at that seat enters, compared by object and not by ID.
    if (m_table.getPlayer(player->seat).get() == player.get()) m_table.LogicEnterPlayer(player);
    if (player->robot) m_table.AutoStart(player);
  });
  return 1;
}

int CTestServer::DealGameMessage(RefPtr<CPlayer> player, int type, const char* data, int length) {
  if (type < 0 || type > 0xFFFF || length < 0 || length > 0xFFFF) {
    SysFunc::PrintLog(("DealGameMessage: type " + std::to_string(type) + " or length " +
                       std::to_string(length) + " beyond 16 bits, refused")
                          .c_str());
    return 0;
  }
  // The 16 bits are kept and only the sign changes: type 40000 becomes -25536.
  const short narrowType = static_cast<short>(static_cast<unsigned short>(type));
  const auto narrowLength = static_cast<unsigned short>(length);
  // Inside another call the bytes are copied, because the caller's buffer need not last until the
  // queue is drained. Null data is queued as an empty packet.
  if (m_nDepth > 0) {
    m_pending.push_back(
        {player, narrowType, std::vector<char>(data, data + (data ? narrowLength : 0))});
    return 0;
  }
  Outer([&] { Deliver(player, narrowType, data, data ? narrowLength : 0); });
  return 0;
}

void CTestServer::Deliver(const RefPtr<CPlayer>& player, short type, const char* data,
                          unsigned short length) {
  m_table.ProcessPackage(player, type, data, length);
}

void CTestServer::Route(const IUser* user, short type, const char* body, short length) {
  // By index: a console may go while its packet is out.
  for (std::size_t i = 0; i < m_consoles.size(); ++i) {
    if (m_table.SeatedAt(m_consoles[i].first->seat) == user) {
      // The cast restores lengths above 32767 that arrive as a negative short: -25536 becomes
      // 40000.
      m_consoles[i].second->SendMsg(type, body, static_cast<unsigned short>(length));
    }
  }
}

void CTestServer::ReleaseConsole(IConsoleClient* console) {
  const auto entry = std::find_if(m_consoles.begin(), m_consoles.end(),
                                  [console](const auto& e) { return e.second == console; });
  // An unknown or already released console is ignored.
  if (entry == m_consoles.end()) return;
  delete entry->second;
  m_consoles.erase(entry);
}

void CTestServer::ReleaseConsoles() {
  for (auto& [player, console] : m_consoles) {
    // The sender drops its pointer before the delete, so it isn't left with a dangling one.
    if (IConsoleSender* sender = console->GetSender()) sender->SetConsole(nullptr);
    delete console;
  }
  m_consoles.clear();
}
