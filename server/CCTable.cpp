/*
 * Holds the users of one table and connects them with the game logic made by IConsoleServer. Timer
 * ticks, packets and entering players go inward to the logic, while its calls back look up users,
 * swap seats, send packets and report the start and end of a game. Players and lookers share
 * m_users and are told apart by state, and m_lastNext remembers where the last walk stopped.
 * CreateTable must succeed first, because without a logic the inward calls do nothing.
 */
#include "server/CCTable.h"

#include "server/CTestServer.h"
#include "server/IConsoleServer.h"
#include "server/RobotsInfo.h"
#include "server/RuleString.h"

#include <algorithm>

namespace {

const std::string kStart = "startbtn=1";

}  // namespace

CCTable::~CCTable() = default;

int CCTable::CreateTable(const std::string& rule) {
  m_pGameLogic.reset(IConsoleServer::CreateGameLogic());
  if (!m_pGameLogic) return 0;
  m_pGameLogic->onCreate(this, rule);
  return 1;
}

void CCTable::OnTimer() {
  if (m_pGameLogic) m_pGameLogic->OnTimer();
}

int CCTable::ProcessPackage(RefPtr<CPlayer> player, short type, const char* data,
                            unsigned short length) {
  if (m_pGameLogic) m_pGameLogic->onSocketMessage(RefPtr<IUser>(player), type, data, length);
  return 0;
}

// Users are compared by pointer; a null user or one already in the set is refused, so nobody is
// listed twice.
bool CCTable::AddUser(RefPtr<CPlayer> player) {
  if (!player || Find(player.get()) != m_users.end()) return false;
  m_users.push_back(std::move(player));
  return true;
}

void CCTable::RemoveUser(const IUser* user) {
  const auto place = Find(user);
  if (place != m_users.end()) m_users.erase(place);
}

std::vector<RefPtr<CPlayer>>::iterator CCTable::Find(const IUser* user) {
  return std::find_if(m_users.begin(), m_users.end(),
                      [user](const RefPtr<CPlayer>& p) { return p.get() == user; });
}

int CCTable::LogicEnterPlayer(RefPtr<CPlayer> player) {
  if (!m_pGameLogic || !player) return 0;
  const RefPtr<IUser> user(player);
  std::string reason;
  // A relinking player skips the entry test, but a looker is tested even when he relinks.
  const bool admitted =
      player->IsLooker()
          ? m_pGameLogic->onTestSeeerEnter(user, player->seat, reason) != 0
          : player->relink || m_pGameLogic->onTestPlayerEnter(user, player->seat, false, reason) != 0;
  if (!admitted) {
    // A refused user is taken out of the set again, so he gets no packets meant for the table.
    RemoveUser(player.get());
    return 0;
  }
  m_pGameLogic->onUserEntered(user, player->relink);
  // Only a newly arrived player gets the start command; lookers and relinking players do not.
  if (!player->IsLooker() && !player->relink) m_pGameLogic->onReciveServerCommand(user, 3, kStart);
  return 1;
}

void CCTable::AutoStart(RefPtr<CPlayer> player) {
  if (m_pGameLogic && player) m_pGameLogic->onReciveServerCommand(RefPtr<IUser>(player), 0, kStart);
}

// Finds any user who is not a looker, robot or not; getUser relies on this.
RefPtr<CPlayer> CCTable::getRobot(unsigned int brand, unsigned int number) {
  for (const RefPtr<CPlayer>& p : m_users) {
    if (p->brandID == brand && p->numberID == number && !p->IsLooker()) return p;
  }
  return {};
}

void CCTable::SaveRobotsInfo(TALLY* tallies, int count) {
  for (int i = 0; tallies && i < count; ++i) {
    const TALLY& tally = tallies[i];
    const RefPtr<CPlayer> player = getRobot(tally.BrandID, tally.NumberID);
    // A tally for somebody no longer at the table is skipped, and nothing is stored for him.
    if (!player) continue;
    player->playTypeScore += tally.ScoreChange;
    switch (tally.Result) {
      case 1: ++player->win; break;
      case 2: ++player->lose; break;
      case 3: ++player->draw; break;
      case 4: ++player->escape; break;
      default: break;
    }
    RobotsInfo::Store(*player);
  }
}

int CCTable::getChairs() const { return IConsoleServer::GetMaxPlayerCount(); }

int CCTable::getLuaIntValue(const std::string& text, const std::string& key) {
  return RuleString::getLuaIntValue(text, key);
}

std::string CCTable::getLuaStrValue(const std::string& text, const std::string& key) {
  return RuleString::getLuaStrValue(text, key);
}

RefPtr<IUser> CCTable::getUser(unsigned int brand, unsigned int number) {
  return RefPtr<IUser>(getRobot(brand, number));
}

RefPtr<IUser> CCTable::getPlayer(short seat) {
  return RefPtr<IUser>(SeatedAt(seat));
}

template <bool Lookers>
bool CCTable::Following(RefPtr<IUser>& cursor) {
  const IUser* const from = cursor.get();
  const std::size_t count = m_users.size();
  std::size_t at = 0;
  if (from) {
    // Every packet to several users walks the set: the cursor is almost
    // always the user this answered last.
    // The scan is written out: a call here would cost every step a frame.
    if (m_lastNext >= count || m_users[m_lastNext].get() != from) {
      // The remembered index is only a hint, since users may have been added or erased since. Here
      // it did not fit, and count marks the cursor as not found until the scan sets a real index.
      m_lastNext = count;
      for (std::size_t i = 0; i < count; ++i) {
        if (m_users[i].get() == from) {
          m_lastNext = i;
          break;
        }
      }
    }
    // Goes on behind the cursor, or from the beginning when the cursor is no longer in the set.
    at = m_lastNext == count ? 0 : m_lastNext + 1;
  }
  for (; at < count; ++at) {
    CPlayer* const p = m_users[at].get();
    const short state = p->state;
    // Users in STATE_NONE belong to neither walk.
    if (Lookers ? state == CPlayer::STATE_LOOKER
                : state != CPlayer::STATE_NONE && state != CPlayer::STATE_LOOKER) {
      m_lastNext = at;
      // The cursor changes only on success, so after the last match it still holds that user.
      cursor = p;
      return true;
    }
  }
  return false;
}

bool CCTable::getNextPlayer(RefPtr<IUser>& cursor) { return Following<false>(cursor); }

bool CCTable::getNextSeeer(RefPtr<IUser>& cursor) { return Following<true>(cursor); }

int CCTable::getPlayerCount() {
  return static_cast<int>(std::count_if(m_users.begin(), m_users.end(), [](const RefPtr<CPlayer>& p) {
    return p->state != CPlayer::STATE_NONE && p->state != CPlayer::STATE_LOOKER;
  }));
}

int CCTable::reportGameStart(long long*) {
  for (const RefPtr<CPlayer>& p : m_users) {
    // Only seated users move on, so lookers keep their state; reportGameEnd later picks its
    // players by STATE_PLAYING.
    if (p->state == CPlayer::STATE_SEATED) p->state = CPlayer::STATE_PLAYING;
  }
  return 1;
}

int CCTable::reportGameEnd(TALLY* tallies, int count) {
  SaveRobotsInfo(tallies, count);
  // A start may change the set; the players of this game are those now.
  const std::vector<RefPtr<CPlayer>> users = m_users;
  for (const RefPtr<CPlayer>& p : users) {
    if (p->state != CPlayer::STATE_PLAYING) continue;
    // The state goes back before the start command, because a game begun by that command moves
    // only seated users to playing.
    p->state = CPlayer::STATE_SEATED;
    if (p->robot) AutoStart(p);
    else if (m_pGameLogic) m_pGameLogic->onReciveServerCommand(RefPtr<IUser>(p), 3, kStart);
  }
  return 1;
}

int CCTable::reqRemoveUser(RefPtr<IUser> user, int a, int b) {
  // The logic is told while the user is still in the set, so its look-ups can still find him.
  if (m_pGameLogic) m_pGameLogic->onUserWillLeave(user, a, b);
  RemoveUser(user.get());
  return 1;
}

bool CCTable::xChangePlayerSeat(RefPtr<IUser> a, RefPtr<IUser> b) {
  const auto first = Find(a.get());
  const auto second = Find(b.get());
  // Only the seat numbers are swapped; both users keep their places in m_users, so the order of a
  // walk stays the same.
  if (first != m_users.end() && second != m_users.end()) std::swap((*first)->seat, (*second)->seat);
  return true;
}

int CCTable::sendSocketMessage(const RefPtr<IUser>& user, short type, const char* body,
                               short length) {
  // Without a server the packet is dropped, and the result is 0 either way.
  if (m_pServer) m_pServer->sendSocketMessage(user, type, body, length);
  return 0;
}

int CCTable::userFilterChatMsg(RefPtr<IUser> user, char* text, short) {
  if (text && m_pGameLogic) m_pGameLogic->onReciveServerCommand(user, 7, text);
  return 0;
}
