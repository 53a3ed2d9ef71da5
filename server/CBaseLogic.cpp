/*
 * Keeps the table's logic players and takes them through a game: TestStartGame counts ready
 * records and turns them to playing, and EndGame reports the tallies and notifies everybody. The
 * wait for the last player is shared state: OnWaitLastReady stores who and when, OnTimer acts on
 * it once, and a start or a removal clears it. Watching runs separately: a looker's query is
 * answered from the watch type of his seat or forwarded to the player, whose reply edits the list
 * of allowed lookers. onCreate must run first, because it reads the wait type.
 */
#include "server/CBaseLogic.h"

#include "server/ServerClock.h"
#include "app/bridge/SysFunc.h"

#include <algorithm>
#include <cstring>

namespace {

// Written into the first table's log of the process only.
bool versionWritten = false;

// The length must match the record exactly, so a packet that is too short or too long is refused
// before the copy and rec stays untouched. memcpy also avoids reading a possibly misaligned buffer
// as an R.
template <typename R>
bool ReadRecord(const char* record, int length, R& rec) {
  if (!record || length != static_cast<int>(sizeof(R))) return false;
  std::memcpy(&rec, record, sizeof rec);
  return true;
}

}  // namespace

CBaseLogic::CBaseLogic() { Reset(); }

CBaseLogic::~CBaseLogic() {
  for (CLogicPlayer* player : m_listLogicPlayers) CLogicPlayer::RecycleOneLogicPlayer(player);
  m_listLogicPlayers.clear();
  // This has to follow the loop, or the records recycled there would stay in the pool.
  CLogicPlayer::ClearSleepLogicPlayers();
}

// Leaves the players and m_nWaitLastReadyType alone, so the rule read by onCreate survives a
// reset.
void CBaseLogic::Reset() {
  m_bWaiting = false;
  m_tWaitStart = ServerClock::Now();
  m_nWaitBrandID = 0;
  m_nWaitNumberID = 0;
  m_nForcedExit = 0;
}

int CBaseLogic::onCreate(ITable* table, const std::string& rule) {
  CFrameworkLogic::onCreate(table, rule);
  if (!m_pTable) return 0;
  if (!versionWritten) {
    versionWritten = true;
    m_pTable->debugString("==基础逻辑版本==================");
    m_pTable->debugString("BaseLogicVersion: %s", "1.04.1201.00");
    m_pTable->debugString("================================");
  }
  const std::string wait = m_pTable->getLuaStrValue(rule, "WaitLastReadyType");
  m_nWaitLastReadyType = wait == "1" ? 1 : wait == "2" ? 2 : 0;
  return 0;
}

// ---- logic players ----

CLogicPlayer* CBaseLogic::GetLogicPlayer(unsigned int brand, unsigned int number) {
  for (CLogicPlayer* player : m_listLogicPlayers) {
    if (player->ComparePlayer(brand, number)) return player;
  }
  return nullptr;
}

// Compares the seat kept in the record, not the one in the IUser, so a record must be refreshed
// after its user changes seat.
CLogicPlayer* CBaseLogic::GetLogicPlayer(short seat) {
  for (CLogicPlayer* player : m_listLogicPlayers) {
    if (player->getSeat() == seat) return player;
  }
  return nullptr;
}

CFrameworkPlayer* CBaseLogic::GetFrameworkPlayer(short seat) { return GetLogicPlayer(seat); }

CFrameworkPlayer* CBaseLogic::GetFrameworkPlayer(unsigned int brand, unsigned int number) {
  return GetLogicPlayer(brand, number);
}

// Without a seated user the result is 0 even if a record exists. A repeated call returns 1 and
// neither adds a second record nor refreshes the first.
int CBaseLogic::AppendLogicPlayer(unsigned int brand, unsigned int number) {
  RefPtr<IUser> user = GetPlayerUser(brand, number);
  if (!user) return 0;
  if (IsLogicPlayer(brand, number)) return 1;
  CLogicPlayer* const player = CLogicPlayer::GetOneLogicPlayer();
  RefreshPlayer(*player, user);
  m_listLogicPlayers.push_back(player);
  return 1;
}

int CBaseLogic::RemoveLogicPlayer(unsigned int brand, unsigned int number) {
  CLogicPlayer* const player = GetLogicPlayer(brand, number);
  if (!player) return 0;
  // The pointer leaves the list before the record goes back to the pool, so no look-up can return
  // a recycled record.
  m_listLogicPlayers.erase(
      std::remove(m_listLogicPlayers.begin(), m_listLogicPlayers.end(), player),
      m_listLogicPlayers.end());
  CLogicPlayer::RecycleOneLogicPlayer(player);
  // A removal ends the wait whoever was awaited, because the player count behind it has changed.
  // The next TestStartGame can begin a new one.
  m_bWaiting = false;
  return 1;
}

int CBaseLogic::UpdateLogicPlayer(unsigned int brand, unsigned int number) {
  CLogicPlayer* const player = GetLogicPlayer(brand, number);
  RefPtr<IUser> user = GetPlayerUser(brand, number);
  if (!player || !user) return 0;
  RefreshPlayer(*player, user);
  return 1;
}

bool CBaseLogic::IsLogicPlayer(unsigned int brand, unsigned int number) {
  return GetLogicPlayer(brand, number) != nullptr;
}

int CBaseLogic::GetLogicPlayerCountByPlayState(unsigned char state) {
  // Values above PLAYER_STATE_GAVE_UP are no play state and count as zero players.
  if (state > PLAYER_STATE_GAVE_UP) return 0;
  return static_cast<int>(
      std::count_if(m_listLogicPlayers.begin(), m_listLogicPlayers.end(),
                    [state](CLogicPlayer* player) { return player->GetPlayState() == state; }));
}

int CBaseLogic::GetPlayerCountByPlayState(unsigned char state) {
  return GetLogicPlayerCountByPlayState(state);
}

int CBaseLogic::GetLogicPlayerCount() { return static_cast<int>(m_listLogicPlayers.size()); }

// ---- ready, start and end ----

int CBaseLogic::TestStartGame() {
  if (m_bGameInProgress || !m_pTable) return 0;
  const int players = GetLogicPlayerCount();
  if (players < GetMinPlayers()) return 0;
  const int ready = GetLogicPlayerCountByPlayState(PLAYER_STATE_READY);
  if (ready < players) {
    // With a minimum of 4, only a ready count of 3 goes on to the wait; 2 ready, or 4 ready out of
    // 5, return here.
    if (m_nWaitLastReadyType == 3 || ready != GetMinPlayers() - 1) return 0;
    // Waits for one player only: the lowest seat whose record is SEATED and whose user is present.
    for (short seat = 0; seat < GetMaxPlayers(); ++seat) {
      CLogicPlayer* const player = GetLogicPlayer(seat);
      RefPtr<IUser> user = GetPlayerUser(seat);
      if (!player || player->GetPlayState() != PLAYER_STATE_SEATED || !user) continue;
      // Type 0 sets no player timer, yet the wait itself is still recorded below.
      if (m_nWaitLastReadyType != 0) {
        SetPlayerTimer(user, static_cast<unsigned int>(GetWaitLastReadyTime()));
      }
      // Each call stamps the time anew, so another TestStartGame in the same position restarts the
      // wait.
      OnWaitLastReady(user);
      break;
    }
    return 0;
  }
  SysFunc::PrintLog("TestStartGame(): Start Game");
  for (short seat = 0; seat < GetMaxPlayers(); ++seat) {
    CLogicPlayer* const player = GetLogicPlayer(seat);
    if (!player || player->GetPlayState() != PLAYER_STATE_READY) continue;
    player->SetPlayState(PLAYER_STATE_PLAYING);
    SendPlayerDataEx(player->getBrandID(), player->getNumberID(), {});
  }
  // The flag and the game count are set before OnStartGame, so the derived game already finds a
  // running game when it deals.
  m_bGameInProgress = true;
  ++m_nGameCount;
  long long reported = 0;
  m_pTable->reportGameStart(&reported);
  SendStreamPacket_AllPlaying(msgStarted{});
  // The wait is cleared before OnStartGame, so a later timer tick cannot remove or ready a player
  // of the running game on its account.
  m_bWaiting = false;
  m_tWaitStart = ServerClock::Now();
  m_nWaitBrandID = 0;
  m_nWaitNumberID = 0;
  OnStartGame();
  return 1;
}

int CBaseLogic::OnWaitLastReady(RefPtr<IUser> user) {
  if (!user || IsLooker(user)) return 0;
  // Brand and number are stored instead of the user, so OnTimer has to look him up again and does
  // nothing if he has left.
  m_bWaiting = true;
  m_tWaitStart = ServerClock::Now();
  m_nWaitBrandID = user->getBrandID();
  m_nWaitNumberID = user->getNumberID();
  if (m_nWaitLastReadyType == 1) {
    SendHintInfo(user, "请在规定时间内开始游戏,否则将自动开始游戏!", TALK_TYPE_HINT, 2);
  } else if (m_nWaitLastReadyType == 2) {
    SendHintInfo(user, "请在规定时间内开始游戏,否则将自动退出!", TALK_TYPE_HINT, 2);
  }
  return 1;
}

int CBaseLogic::OnTimer() {
  CFrameworkLogic::OnTimer();
  if (m_nWaitLastReadyType == 3 || !m_bWaiting || !m_pTable) return 0;
  // The limit itself still counts as waiting: with the default of 60, a difference of 60 goes on
  // and 61 ends the wait.
  if (ServerClock::Now() - m_tWaitStart <= GetWaitLastReadyTime()) return 0;
  // Cleared before acting, so each wait is acted on once and a new wait begun by the calls below
  // is not wiped out.
  m_bWaiting = false;
  RefPtr<IUser> user = GetPlayerUser(m_nWaitBrandID, m_nWaitNumberID);
  if (!user) return 0;
  // Type 0 matches neither branch, so its wait simply ends here.
  if (m_nWaitLastReadyType == 1) {
    AutoPlayerReady(user);
  } else if (m_nWaitLastReadyType == 2) {
    m_pTable->reqRemoveUser(user, 1, 0);
    SendHintInfo({}, "游戏玩家在规定时间内未开始游戏，自动退出！", TALK_TYPE_HINT, 2);
  }
  return 0;
}

// Passes a filled msgPlayerStart through OnPlayerReady instead of setting the play state, so an
// automatic ready has the same effects as any other call of that handler.
int CBaseLogic::AutoPlayerReady(RefPtr<IUser> user) {
  if (!user || IsLooker(user)) return 0;
  msgPlayerStart ready{};
  ready.BrandID = user->getBrandID();
  ready.NumberID = user->getNumberID();
  OnPlayerReady(user, reinterpret_cast<char*>(&ready), sizeof ready);
  return 1;
}

int CBaseLogic::EndGame(TALLY* tallies, int count) {
  ArrangePlayer();
  if (m_pTable) m_pTable->reportGameEnd(tallies, count);
  UpdatePlayer();
  OnEndGame();
  msgEnding ending{};
  // Read after OnEndGame, so a derived OnEndGame that calls Reset turns a forced exit, kind 1,
  // into kind 2.
  ending.EndKind = m_nForcedExit == 1 ? 1 : 2;
  SendStreamPacket_All(ending);
  return 1;
}

// Lookers and null users leave the flag alone. EndGame reads it without clearing it; Reset does
// that.
int CBaseLogic::OnExitForc(RefPtr<IUser> user) {
  if (user && !IsLooker(user)) m_nForcedExit = 1;
  return 0;
}

int CBaseLogic::EscapePlayer(RefPtr<IUser> user, TALLY& tally) {
  if (!user || !m_pTable) return 0;
  CLogicPlayer* const player = GetLogicPlayer(user->getBrandID(), user->getNumberID());
  // The tally must name the same player as the user, or the result would be booked to someone
  // else.
  if (!player || !player->ComparePlayer(tally.BrandID, tally.NumberID)) return 0;
  m_pTable->reportPlayerEnd(user, &tally);
  m_pTable->occupySeat(player->getSeat(), true);
  // The sign is turned round, so a loss becomes a positive figure: Tax 5 and ScoreChange -100
  // store 105.
  player->SetEscapePlayTypeScore(tally.Tax - tally.ScoreChange);
  return 1;
}

int CBaseLogic::ExchangeSeat(short seatA, short seatB) {
  if (!m_pTable) return 0;
  // Users and records are all fetched before the swap, since the same seats would give the other
  // player afterwards. Any one missing ends the call with nothing changed.
  RefPtr<IUser> userA = GetPlayerUser(seatA);
  RefPtr<IUser> userB = GetPlayerUser(seatB);
  CLogicPlayer* const playerA = GetLogicPlayer(seatA);
  CLogicPlayer* const playerB = GetLogicPlayer(seatB);
  if (!userA || !userB || !playerA || !playerB) return 0;
  if (!m_pTable->xChangePlayerSeat(userA, userB)) return 0;
  // Each record stays with its own user; refreshing brings it in line with his new seat before the
  // data goes out.
  RefreshPlayer(*playerA, userA);
  RefreshPlayer(*playerB, userB);
  for (CLogicPlayer* player : m_listLogicPlayers) {
    SendPlayerData(player->getBrandID(), player->getNumberID(), {});
  }
  RefPtr<IUser> looker;
  while (m_pTable->getNextSeeer(looker)) SendLookerData(looker, {});
  return 1;
}

// ---- watching ----

RefPtr<IUser> CBaseLogic::GetNextLookerAtSeat(short seat, RefPtr<IUser> cursor) {
  if (!m_pTable) return {};
  RefPtr<IUser> looker = cursor;
  // getNextSeeer moves the looker on by itself, so those at other seats are stepped over until one
  // matches.
  while (m_pTable->getNextSeeer(looker)) {
    if (looker->getSeat() == seat) return looker;
  }
  return {};
}

RefPtr<IUser> CBaseLogic::GetNextLookerAtPlayer(unsigned int brand, unsigned int number,
                                                RefPtr<IUser> cursor) {
  CLogicPlayer* const player = GetLogicPlayer(brand, number);
  // An unknown player gives null, the same answer as the end of the walk.
  return player ? GetNextLookerAtSeat(player->getSeat(), cursor) : RefPtr<IUser>();
}

int CBaseLogic::SetWatchAllowType(short seat, unsigned char type) {
  if (seat < 0 || seat >= GetMaxPlayers()) return 0;
  CLogicPlayer* const player = GetLogicPlayer(seat);
  return player ? player->SetWatchAllowType(type) : 0;
}

int CBaseLogic::SetWatchAllowType(unsigned int brand, unsigned int number, unsigned char type) {
  CLogicPlayer* const player = GetLogicPlayer(brand, number);
  return player ? player->SetWatchAllowType(type) : 0;
}

// Works through the user's seat, which a looker shares with the player he watches. Callers must
// therefore rule out lookers first, as OnReplyActionSetup does.
int CBaseLogic::SetWatchAllowType(RefPtr<IUser> user, unsigned char type) {
  return user ? SetWatchAllowType(user->getSeat(), type) : 0;
}

// A seat out of range and a seat without a record both give 0.
unsigned char CBaseLogic::GetWatchAllowType(short seat) {
  if (seat < 0 || seat >= GetMaxPlayers()) return 0;
  CLogicPlayer* const player = GetLogicPlayer(seat);
  return player ? player->GetWatchAllowType() : 0;
}

unsigned char CBaseLogic::GetWatchAllowType(unsigned int brand, unsigned int number) {
  CLogicPlayer* const player = GetLogicPlayer(brand, number);
  return player ? player->GetWatchAllowType() : 0;
}

unsigned char CBaseLogic::GetWatchAllowType(RefPtr<IUser> user) {
  return user ? GetWatchAllowType(user->getSeat()) : 0;
}

// The allowed lookers are kept in the watched player's record, which is found through the looker's
// own seat.
int CBaseLogic::AppendWatchLooker(RefPtr<IUser> looker) {
  CLogicPlayer* const player = looker ? GetLogicPlayer(looker->getSeat()) : nullptr;
  return player ? player->AppendWatchLooker(looker) : 0;
}

int CBaseLogic::RemoveWatchLooker(RefPtr<IUser> looker) {
  CLogicPlayer* const player = looker ? GetLogicPlayer(looker->getSeat()) : nullptr;
  return player ? player->RemoveWatchLooker(looker) : 0;
}

int CBaseLogic::IsWatchLooker(RefPtr<IUser> looker) {
  CLogicPlayer* const player = looker ? GetLogicPlayer(looker->getSeat()) : nullptr;
  return player ? player->IsWatchLooker(looker) : 0;
}

int CBaseLogic::OnQueryAction(RefPtr<IUser> user, char* record, int length) {
  msgQueryAction query;
  // ReadRecord must stay first in the condition, because query holds no values until it succeeds.
  if (!ReadRecord(record, length, query) || query.QueryKind != 1 || !IsLooker(user)) return 0;
  const short seat = user->getSeat();
  const unsigned char type = GetWatchAllowType(seat);
  // The player decides: the query goes to him unchanged, and OnReplyAction handles his answer.
  if (type == CLogicPlayer::WATCH_ASK) {
    SendStreamPacket_OnePlayer(m_pTable->getPlayer(seat), query);
    return 1;
  }
  if (type != CLogicPlayer::WATCH_NOBODY && type != CLogicPlayer::WATCH_ALL) return 0;
  msgReplyAction reply{};
  // The table answers in the player's place, so the target of the query becomes the answering side
  // of the reply.
  reply.AskerBrandID = query.AskerBrandID;
  reply.AskerNumberID = query.AskerNumberID;
  reply.AnswerBrandID = query.TargetBrandID;
  reply.AnswerNumberID = query.TargetNumberID;
  reply.QueryKind = 1;
  reply.Answer = type == CLogicPlayer::WATCH_ALL ? 1 : 0;
  SendStreamPacket_OnePlayer(user, reply);
  return 1;
}

int CBaseLogic::OnReplyAction(RefPtr<IUser> user, char* record, int length) {
  msgReplyAction reply;
  if (!ReadRecord(record, length, reply) || reply.QueryKind != 1 || !user || IsLooker(user)) {
    return 0;
  }
  RefPtr<IUser> looker = GetLookerUser(reply.AskerBrandID, reply.AskerNumberID);
  // The looker may have left or moved since he asked, and a player may decide only about lookers
  // at his own seat.
  if (!looker || looker->getSeat() != user->getSeat()) return 0;
  // The list and the hook are touched only on a real change; repeating the same answer does
  // nothing and still returns 1.
  const bool allowed = IsWatchLooker(looker) != 0;
  if (reply.Answer == 1 && !allowed) {
    AppendWatchLooker(looker);
    OnLookerWatchAllowTypeChange(looker, 1);
  } else if (reply.Answer == 0 && allowed) {
    RemoveWatchLooker(looker);
    OnLookerWatchAllowTypeChange(looker, 0);
  }
  return 1;
}

int CBaseLogic::OnReplyActionSetup(RefPtr<IUser> user, char* record, int length) {
  msgReplyActionSetup setup;
  if (!ReadRecord(record, length, setup) || setup.SetupKind != 1 || !user || IsLooker(user)) {
    return 0;
  }
  // Any value other than 1 means WATCH_ASK, so this packet cannot select WATCH_NOBODY.
  const unsigned char type = setup.Value == 1 ? CLogicPlayer::WATCH_ALL : CLogicPlayer::WATCH_ASK;
  if (type != GetWatchAllowType(user)) {
    SetWatchAllowType(user, type);
    OnPlayerWatchAllowTypeChange(user, type);
  }
  return 1;
}
