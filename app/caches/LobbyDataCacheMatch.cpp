// LobbyDataCache: the match players and their three rankings.
#include "app/caches/LobbyDataCache.h"

#include "app/caches/LobbyCodes.h"

#include <algorithm>

namespace {

// The sum of the last three tie values. Where the first values are equal, comparing these sums
// gives the same result as comparing the full sums, so records that share a rank stand next to
// each other under both rank rules.
int otherTieSum(const matchPlayerInfoX& record) { return record.tieSum() - record.tieValues[0]; }

// Periodic matches share a rank between neighbours equal in score, first
// tie value and the sum of the other three.
bool sharesPeriodicRank(const matchPlayerInfoX& a, const matchPlayerInfoX& b) {
  return a.score == b.score && a.tieValues[0] == b.tieValues[0] && otherTieSum(a) == otherTieSum(b);
}

// Walks a ranking from the top, handing each record its rank: dense ranks
// for the continuous match (a rank per distinct score), competition ranks
// for the periodic ones. The visitor answers false to stop.
template <typename Ranking, typename Visit>
void walkRanking(const Ranking& ranking, bool dense, Visit visit) {
  // Scores 50, 50, 40 rank 1, 1, 2 when dense. As competition ranks, with equal tie values for the
  // first two, they rank 1, 1, 3, because the third record takes its position.
  int rank = 0;
  int position = 0;
  const matchPlayerInfoX* previous = nullptr;
  for (const matchPlayerInfoX& record : ranking) {
    ++position;
    const bool shares = previous && (dense ? previous->score == record.score
                                           : sharesPeriodicRank(*previous, record));
    if (!shares) rank = dense ? rank + 1 : position;
    // Set elements keep their address, so the pointer holds as long as the visitor does not change
    // the ranking.
    previous = &record;
    if (!visit(record, rank)) return;
  }
}

// Tests every record, since the sets are ordered by score first and cannot be searched by key
// alone.
template <typename Ranking>
void eraseKey(Ranking& ranking, long long key) {
  std::erase_if(ranking, [key](const matchPlayerInfoX& record) { return record.key() == key; });
}

}  // namespace

long long matchPlayerInfoX::key() const { return LobbyDataCache::UserID(brandId, numericId); }

bool matchPlayerInfoX::operator<(const matchPlayerInfoX& other) const {
  // Reversed comparison, so that iteration starts at the best player. The key decides last because
  // a set drops a record that compares equal: without it, two players with the same score could
  // not both be ranked.
  if (score != other.score) return score > other.score;
  return key() > other.key();
}

bool LobbyDataCache::RuleOneOrder::operator()(const matchPlayerInfoX& a,
                                              const matchPlayerInfoX& b) const {
  if (a.score != b.score) return a.score > b.score;
  if (a.tieValues[0] != b.tieValues[0]) return a.tieValues[0] > b.tieValues[0];
  // The larger sum goes first: with equal scores, ties 3,2,1,1 (sum 7) stand above 3,1,1,1 (sum
  // 6).
  if (a.tieSum() != b.tieSum()) return a.tieSum() > b.tieSum();
  return a.key() > b.key();
}

bool LobbyDataCache::RuleTwoOrder::operator()(const matchPlayerInfoX& a,
                                              const matchPlayerInfoX& b) const {
  if (a.score != b.score) return a.score > b.score;
  if (a.tieValues[0] != b.tieValues[0]) return a.tieValues[0] > b.tieValues[0];
  // The one difference from rule one: the smaller sum goes first, so 3,1,1,1 stands above 3,2,1,1.
  if (a.tieSum() != b.tieSum()) return a.tieSum() < b.tieSum();
  return a.key() > b.key();
}

// A player leaves a ranking by key rather than by value: a stored record
// whose score was rescaled since it was ranked would otherwise stay behind.
void LobbyDataCache::eraseFromRanking(const matchPlayerInfoX& record, int kind) {
  if (kind == MATCH_RANKING_SCORE) eraseKey(m_scoreRanking, record.key());
  if (kind == MATCH_RANK_RULE_ONE) eraseKey(m_ruleOneRanking, record.key());
  if (kind == MATCH_RANK_RULE_TWO) eraseKey(m_ruleTwoRanking, record.key());
}

// Expects the player's old entry to be gone. A set would take a record with a changed score as a
// second entry for the same player.
void LobbyDataCache::insertIntoRanking(const matchPlayerInfoX& record, int kind) {
  if (kind == MATCH_RANKING_SCORE) m_scoreRanking.insert(record);
  if (kind == MATCH_RANK_RULE_ONE) m_ruleOneRanking.insert(record);
  if (kind == MATCH_RANK_RULE_TWO) m_ruleTwoRanking.insert(record);
}

// Keeps the player map and the ranking named by kind in step. A non-zero rank only marks the
// record as an update; the rank handed out later comes from walking the ranking.
void LobbyDataCache::changeMatchRank(const matchPlayerInfoX& record, int kind) {
  const bool known = kind >= MATCH_RANKING_SCORE && kind <= MATCH_RANK_RULE_TWO;
  if (record.rank != 0) {
    if (!known) return;
    eraseFromRanking(record, kind);
    m_matchPlayers[record.key()] = record;
    insertIntoRanking(record, kind);
    return;
  }
  const auto stored = m_matchPlayers.find(record.key());
  if (stored == m_matchPlayers.end()) return;
  // Must come before the map erase, which destroys the record that stored points to.
  if (known) eraseFromRanking(stored->second, kind);
  m_matchPlayers.erase(stored);
}

int LobbyDataCache::resetPlayerSource() {
  for (auto& [key, record] : m_matchPlayers) {
    // Ranked records are separate, constant copies, so a new score means taking the old copy out
    // and inserting the changed one.
    eraseKey(m_scoreRanking, key);
    // Multiplied before dividing to keep the fraction's effect: 150 percent of 30 is 4500 / 100 =
    // 45. A second call starts from 45 and gives 67, the remainder cut off.
    record.score = static_cast<long long>(m_scorePercent) * record.score / 100;
    m_scoreRanking.insert(record);
  }
  return 1;
}

int LobbyDataCache::currentRankRule() const {
  const auto found = m_zqMatchInfos.find(m_zqMatchId);
  return found == m_zqMatchInfos.end() ? 0 : found->second.rankRule;
}

// A periodic match whose rule is neither 1 nor 2 visits nobody, which callers cannot tell from an
// empty ranking.
template <typename Visit>
void LobbyDataCache::walkRoomRanking(Visit visit) const {
  if (m_roomMode == ROOM_MODE_CONTINUOUS_MATCH) {
    walkRanking(m_scoreRanking, true, visit);
  } else if (m_roomMode == ROOM_MODE_PERIODIC_MATCH) {
    const int rule = currentRankRule();
    if (rule == MATCH_RANK_RULE_ONE) walkRanking(m_ruleOneRanking, false, visit);
    if (rule == MATCH_RANK_RULE_TWO) walkRanking(m_ruleTwoRanking, false, visit);
  }
}

int LobbyDataCache::getMatchRank(std::vector<matchPlayerInfoX>& out, int count) const {
  // Only sizes the reservation: 1024 does not limit a request for all, and a huge count reserves
  // no more than the number of stored players.
  const std::size_t wanted = count == -1 ? 1024 : static_cast<std::size_t>(std::max(count, 0));
  out.reserve(out.size() + std::min(wanted, m_matchPlayers.size()));
  int appended = 0;
  const auto append = [&](const matchPlayerInfoX& record, int rank) {
    // Tested before appending, so a count of 0 adds nothing.
    if (count != -1 && appended >= count) return false;
    out.push_back(record);
    out.back().rank = rank;
    ++appended;
    return true;
  };
  walkRoomRanking(append);
  return appended;
}

bool LobbyDataCache::getMatchUserInfo(long long key, matchPlayerInfoX& out) const {
  const auto stored = m_matchPlayers.find(key);
  if (stored == m_matchPlayers.end()) return false;
  out = stored->second;
  // Stays 1 when the walk does not meet the player, as in an ordinary room, where nothing is
  // walked.
  out.rank = 1;
  const auto rankOf = [&](const matchPlayerInfoX& record, int rank) {
    if (record.key() != key) return true;
    out.rank = rank;
    return false;
  };
  walkRoomRanking(rankOf);
  return true;
}

bool LobbyDataCache::getMatchUserInfo(int brand, int numeric, matchPlayerInfoX& out) const {
  return getMatchUserInfo(UserID(brand, numeric), out);
}

bool LobbyDataCache::getMatchUserInfo(matchPlayerInfoX& out) const {
  return getMatchUserInfo(static_cast<int>(m_brandId), static_cast<int>(m_numericId), out);
}

int LobbyDataCache::getSelfMatchRank() const {
  matchPlayerInfoX self;
  // Walked ranks start at 1, so 0 can only mean that the user has no stored record.
  return getMatchUserInfo(self) ? self.rank : 0;
}

// Counts players, not distinct ranks, and picks the ranking by the same mode and rule as
// walkRoomRanking; the two must change together.
int LobbyDataCache::getTotalMatchUser() const {
  if (m_roomMode == ROOM_MODE_CONTINUOUS_MATCH) return static_cast<int>(m_scoreRanking.size());
  if (m_roomMode != ROOM_MODE_PERIODIC_MATCH) return 0;
  const int rule = currentRankRule();
  if (rule == MATCH_RANK_RULE_ONE) return static_cast<int>(m_ruleOneRanking.size());
  if (rule == MATCH_RANK_RULE_TWO) return static_cast<int>(m_ruleTwoRanking.size());
  return 0;
}

// The map and all three rankings are emptied together, so that no ranking still lists a player the
// map has lost.
void LobbyDataCache::cleanMatchUserInfo() {
  m_matchPlayers.clear();
  m_scoreRanking.clear();
  m_ruleOneRanking.clear();
  m_ruleTwoRanking.clear();
}
