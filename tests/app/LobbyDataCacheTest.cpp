/*
 * Checks the lobby's shared cache through its public calls: match rankings, room players, session
 * bytes, relay servers, signup lists, text splitting and files in the writable directory. The
 * cache outlives a single test, so the fixture clears the match state before and after each of its
 * tests, while the other data stays. Ranking tests follow one path: choose the room mode, and for
 * a periodic match store its rule and select it, feed records one by one through changeMatchRank
 * with a ranking kind, then read back pairs of numeric id and rank.
 */
#include "app/caches/LobbyCodes.h"
#include "app/caches/LobbyDataCache.h"
#include "platform/engine/core/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// Builds a record that adds or updates a player: its rank of -1 differs from 0, which
// changeMatchRank takes as a removal. Fewer than four ties leave the remaining values at the
// record's defaults.
matchPlayerInfoX player(int numeric, long long score, std::vector<short> ties = {0, 0, 0, 0},
                        int brand = 1) {
  matchPlayerInfoX record;
  record.brandId = brand;
  record.numericId = numeric;
  record.score = score;
  record.rank = -1;
  for (std::size_t i = 0; i < 4 && i < ties.size(); ++i) record.tieValues[i] = ties[i];
  return record;
}

// The match part of the shared cache is cleared around every test; a test
// sets the room mode and the periodic match it needs.
class LobbyDataCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }

  // Puts mode, match id and the logged-in user's ids back to 0. Room players, signup lists, the
  // score percent and stored match infos are not reset here, so a test that depends on them sets
  // them itself or uses ids that no other test fills.
  static void reset() {
    cache().cleanMatchUserInfo();
    cache().setRoomMode(0);
    cache().setZQMatchid(0);
    cache().setBrandID(0);
    cache().setNumericID(0);
  }

  static LobbyDataCache& cache() { return *LobbyDataCache::sharedCache(); }

  // Stores the rule under match 77, then makes 77 the current match. It also sets the periodic
  // room mode, so a test that wants another mode must call setRoomMode after this. A repeated call
  // stores the new rule under the same id.
  static void periodic(int rule) {
    ZQMatchInfo info;
    info.rankRule = rule;
    cache().setZQMatchInfo(77, info);
    cache().setZQMatchid(77);
    cache().setRoomMode(ROOM_MODE_PERIODIC_MATCH);
  }

  // Records go in one at a time, as updates of a running match would, so the ranking has to be
  // right after insertions in whatever order the test lists them.
  static void rank(const std::vector<matchPlayerInfoX>& players, int kind) {
    for (const matchPlayerInfoX& record : players) cache().changeMatchRank(record, kind);
  }

  // (numeric id, rank) of the whole ranking, top first.
  static std::vector<std::pair<int, int>> ranking() {
    std::vector<matchPlayerInfoX> out;
    cache().getMatchRank(out, -1);
    std::vector<std::pair<int, int>> ranks;
    for (const matchPlayerInfoX& record : out) ranks.emplace_back(record.numericId, record.rank);
    return ranks;
  }
};

using Ranks = std::vector<std::pair<int, int>>;

}  // namespace

// Scores 100, 100, 50, 50, 10 give ranks 1, 1, 2, 2, 3 when distinct higher scores are counted,
// and 1, 1, 3, 3, 5 when the players ahead are counted. The order of the entries is the same in
// both.
TEST_F(LobbyDataCacheTest, ContinuousMatchRanksAreDensePeriodicOnesCompetition) {
  const std::vector<matchPlayerInfoX> players = {player(1, 100), player(2, 100), player(3, 50),
                                                 player(4, 50), player(5, 10)};
  cache().setRoomMode(ROOM_MODE_CONTINUOUS_MATCH);
  rank(players, MATCH_RANKING_SCORE);
  // Equal scores: the higher user key first.
  EXPECT_EQ(ranking(), (Ranks{{2, 1}, {1, 1}, {4, 2}, {3, 2}, {5, 3}}));

  for (const int rule : {MATCH_RANK_RULE_ONE, MATCH_RANK_RULE_TWO}) {
    reset();
    periodic(rule);
    // The rule constant serves twice: as the match's rankRule and as the kind of ranking that the
    // records are sent to. The two must agree for anybody to be ranked.
    rank(players, rule);
    EXPECT_EQ(ranking(), (Ranks{{2, 1}, {1, 1}, {4, 3}, {3, 3}, {5, 5}})) << rule;
  }
}

TEST_F(LobbyDataCacheTest, RankRulesOrderTheTieSumOppositeWays) {
  const struct {
    int rule;
    Ranks expected;
  } cases[] = {
      {MATCH_RANK_RULE_ONE, {{9, 1}, {7, 2}}},
      {MATCH_RANK_RULE_TWO, {{7, 1}, {9, 2}}},
  };
  for (const auto& c : cases) {
    reset();
    periodic(c.rule);
    // Score and first tie value are equal, so the sum decides. The other three values add up to 4
    // for player 7 and 6 for player 9: rule one puts the larger sum first, rule two the smaller.
    rank({player(7, 40, {3, 1, 1, 2}), player(9, 40, {3, 2, 2, 2})}, c.rule);
    EXPECT_EQ(ranking(), c.expected) << c.rule;
  }
}

TEST_F(LobbyDataCacheTest, AHigherFirstTieValueRanksAheadWhateverTheSum) {
  periodic(MATCH_RANK_RULE_TWO);
  // Under rule two the smaller sum would favour player 1, but the first tie value is compared
  // before the sum, and 3 beats 2.
  rank({player(1, 40, {2, 0, 0, 0}), player(2, 40, {3, 9, 9, 9})}, MATCH_RANK_RULE_TWO);
  EXPECT_EQ(ranking(), (Ranks{{2, 1}, {1, 2}}));
}

// The cases are a room in neither match mode, a periodic match whose rule 3 is neither of the two
// known ones, and records sent to rule two's ranking while the match uses rule one.
TEST_F(LobbyDataCacheTest, ARankingOtherThanTheRoomsOrAnUnknownRuleRanksNobody) {
  const struct {
    int roomMode;
    int rule;
    int kind;
  } cases[] = {
      {0, 0, MATCH_RANKING_SCORE},
      {ROOM_MODE_PERIODIC_MATCH, 3, MATCH_RANK_RULE_ONE},
      {ROOM_MODE_PERIODIC_MATCH, MATCH_RANK_RULE_ONE, MATCH_RANK_RULE_TWO},
  };
  for (const auto& c : cases) {
    reset();
    periodic(c.rule);
    // Must follow periodic(), which would otherwise overwrite the mode of the first case.
    cache().setRoomMode(c.roomMode);
    rank({player(1, 10), player(2, 20)}, c.kind);
    EXPECT_TRUE(ranking().empty());
    EXPECT_EQ(cache().getTotalMatchUser(), 0);
    matchPlayerInfoX out;
    // The record is kept although no ranking shows it. Its rank comes back as 1, not as the -1 it
    // was stored with.
    ASSERT_TRUE(cache().getMatchUserInfo(1, 2, out));
    EXPECT_EQ(out.rank, 1);
  }
}

TEST_F(LobbyDataCacheTest, EveryQueryAgreesWithTheRankingOnRandomMatches) {
  // A fixed seed repeats the same matches on every run with the same standard library, so a
  // failure can be reproduced.
  std::mt19937 random(42);
  std::uniform_int_distribution<int> score(0, 6);
  std::uniform_int_distribution<int> tie(0, 2);
  const struct {
    int roomMode;
    int rule;
  } modes[] = {{ROOM_MODE_CONTINUOUS_MATCH, MATCH_RANKING_SCORE},
               {ROOM_MODE_PERIODIC_MATCH, MATCH_RANK_RULE_ONE},
               {ROOM_MODE_PERIODIC_MATCH, MATCH_RANK_RULE_TWO}};
  for (const auto& mode : modes) {
    for (int round = 0; round < 40; ++round) {
      reset();
      periodic(mode.rule);
      cache().setRoomMode(mode.roomMode);
      std::vector<matchPlayerInfoX> players;
      for (int n = 0; n < 12; ++n) {
        // Twelve players share seven possible scores, 0 to 60, so every round has equal scores.
        // Tie values from 0 to 2 make full ties likely too. Brands alternate, while the numeric
        // ids 1 to 12 keep the keys distinct.
        players.push_back(player(n + 1, score(random) * 10,
                                 {static_cast<short>(tie(random)), static_cast<short>(tie(random)),
                                  static_cast<short>(tie(random)), static_cast<short>(tie(random))},
                                 n % 2 ? 1 : 2));
      }
      rank(players, mode.rule);
      // Makes the sixth player the logged-in user, whom getSelfMatchRank is asked about below.
      cache().setBrandID(players[5].brandId);
      cache().setNumericID(players[5].numericId);

      std::vector<matchPlayerInfoX> ranked;
      ASSERT_EQ(cache().getMatchRank(ranked, -1), 12);
      ASSERT_EQ(cache().getTotalMatchUser(), 12);
      for (const matchPlayerInfoX& record : ranked) {
        // The rank from first principles: how many scores (continuous) or
        // players (periodic) stand strictly ahead.
        int expected = 1;
        // Holds each higher score once, so that players who share it push the rank down by one
        // only. With scores 60, 60 and 40, the last player is second here but third in a periodic
        // match.
        std::vector<long long> higherScores;
        for (const matchPlayerInfoX& other : players) {
          if (mode.roomMode == ROOM_MODE_CONTINUOUS_MATCH) {
            if (other.score > record.score &&
                std::find(higherScores.begin(), higherScores.end(), other.score) ==
                    higherScores.end()) {
              higherScores.push_back(other.score);
              ++expected;
            }
            continue;
          }
          const bool sumAhead = mode.rule == MATCH_RANK_RULE_ONE ? other.tieSum() > record.tieSum()
                                                                 : other.tieSum() < record.tieSum();
          // Strict comparisons throughout: a record is never ahead of itself, and players equal in
          // score, first tie value and sum get the same rank.
          const bool ahead =
              other.score > record.score ||
              (other.score == record.score &&
               (other.tieValues[0] > record.tieValues[0] ||
                (other.tieValues[0] == record.tieValues[0] && sumAhead)));
          if (ahead) ++expected;
        }
        EXPECT_EQ(record.rank, expected);
        matchPlayerInfoX single;
        // The lookup by key has to give the same rank as the position in the full list.
        ASSERT_TRUE(cache().getMatchUserInfo(record.key(), single));
        EXPECT_EQ(single.rank, record.rank);
        if (record.key() == players[5].key()) {
          EXPECT_EQ(cache().getSelfMatchRank(), record.rank);
        }
      }
    }
  }
}

TEST_F(LobbyDataCacheTest, ChangeMatchRankAddsUpdatesAndRemoves) {
  cache().setRoomMode(ROOM_MODE_CONTINUOUS_MATCH);
  matchPlayerInfoX gone = player(2, 0);
  gone.rank = 0;
  matchPlayerInfoX unknown = player(9, 0);
  unknown.rank = 0;
  // The steps build on each other, so each expected ranking is the state after all steps up to
  // that one, and their order matters.
  const struct {
    const char* step;
    matchPlayerInfoX record;
    Ranks expected;
  } steps[] = {
      {"add", player(1, 50), {{1, 1}}},
      {"add a second", player(2, 70), {{2, 1}, {1, 2}}},
      {"update drops the old entry", player(2, 30), {{1, 1}, {2, 2}}},
      {"rank 0 of an unknown key", unknown, {{1, 1}, {2, 2}}},
      {"rank 0 removes", gone, {{1, 1}}},
  };
  for (const auto& s : steps) {
    cache().changeMatchRank(s.record, MATCH_RANKING_SCORE);
    EXPECT_EQ(ranking(), s.expected) << s.step;
  }
  matchPlayerInfoX out;
  // Removing player 2 by rank 0 took the record out of the lookup as well as the ranking.
  EXPECT_FALSE(cache().getMatchUserInfo(1, 2, out));
  // A kind outside the three adds nothing, and removes from the map only.
  cache().changeMatchRank(player(3, 90), 5);
  EXPECT_FALSE(cache().getMatchUserInfo(1, 3, out));
  matchPlayerInfoX first = player(1, 0);
  first.rank = 0;
  cache().changeMatchRank(first, 5);
  EXPECT_FALSE(cache().getMatchUserInfo(1, 1, out));
}

TEST_F(LobbyDataCacheTest, ResetPlayerSourceCompoundsAndKeepsTheRankingSorted) {
  cache().setRoomMode(ROOM_MODE_CONTINUOUS_MATCH);
  rank({player(1, 100), player(2, -3), player(3, 60)}, MATCH_RANKING_SCORE);
  cache().setScorePercent(50);
  // Each call scales the current scores, not the original ones: 100 becomes 50 and then 25, 60
  // becomes 30 and then 15.
  EXPECT_EQ(cache().resetPlayerSource(), 1);
  EXPECT_EQ(cache().resetPlayerSource(), 1);
  std::vector<matchPlayerInfoX> out;
  ASSERT_EQ(cache().getMatchRank(out, -1), 3);
  EXPECT_EQ(out[0].score, 25);
  EXPECT_EQ(out[1].score, 15);
  // -3 x 50 / 100 truncates toward zero: -1, then 0.
  EXPECT_EQ(out[2].score, 0);
  // The rescaled record leaves the ranking whole when it is updated.
  cache().changeMatchRank(player(1, 5), MATCH_RANKING_SCORE);
  // The scores are now 15 for player 3, 5 for player 1 and 0 for player 2.
  EXPECT_EQ(ranking(), (Ranks{{3, 1}, {1, 2}, {2, 3}}));
}

TEST_F(LobbyDataCacheTest, APlayerLeavesARankingByKeyWhateverItsStoredScore) {
  // Rescaling leaves the rule ranking's entry at the old score; the update
  // must still replace it rather than rank the player twice.
  periodic(MATCH_RANK_RULE_ONE);
  rank({player(1, 100), player(2, 60)}, MATCH_RANK_RULE_ONE);
  cache().setScorePercent(50);
  cache().resetPlayerSource();
  cache().changeMatchRank(player(1, 10), MATCH_RANK_RULE_ONE);
  // Player 1's new score of 10 is below player 2's, whether that counts as the original 60 or the
  // rescaled 30.
  EXPECT_EQ(ranking(), (Ranks{{2, 1}, {1, 2}}));

  // A newcomer takes nobody's place, not even a player equal to an empty
  // record.
  reset();
  cache().setRoomMode(ROOM_MODE_CONTINUOUS_MATCH);
  // Brand, numeric id and score are all 0 here, so this player could be mistaken for a record that
  // was not found when player 5 arrives.
  rank({player(0, 0, {}, 0), player(5, 30)}, MATCH_RANKING_SCORE);
  EXPECT_EQ(ranking(), (Ranks{{5, 1}, {0, 2}}));
}

TEST_F(LobbyDataCacheTest, GetMatchRankStopsAfterTheCount) {
  cache().setRoomMode(ROOM_MODE_CONTINUOUS_MATCH);
  rank({player(1, 1), player(2, 2), player(3, 3), player(4, 4), player(5, 5)}, MATCH_RANKING_SCORE);
  // A count of -1 asks for everybody, 0 for nobody, and a count above the number of players gives
  // the five there are. The return value matches the number of records copied.
  const struct {
    int count;
    int expected;
  } cases[] = {{2, 2}, {-1, 5}, {0, 0}, {9, 5}};
  for (const auto& c : cases) {
    std::vector<matchPlayerInfoX> out;
    EXPECT_EQ(cache().getMatchRank(out, c.count), c.expected) << c.count;
    EXPECT_EQ(out.size(), static_cast<std::size_t>(c.expected));
  }
}

TEST_F(LobbyDataCacheTest, SessionKeepsSixteenZeroFilledBytes) {
  const struct {
    unsigned length;
    std::vector<unsigned char> expected;
  } cases[] = {
      {20, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
      {4, {1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {0, std::vector<unsigned char>(16, 0)},
  };
  const unsigned char bytes[20] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
  for (const auto& c : cases) {
    // Fills all sixteen bytes first, so a shorter session that left the old tail in place would
    // show 5, 6, 7 and so on where zeros are expected.
    cache().setSession(bytes, 20);
    cache().setSession(bytes, c.length);
    // The 0xee filling reveals any of the sixteen bytes that getSession does not write.
    std::vector<unsigned char> out(16, 0xee);
    unsigned length = 0;
    cache().getSession(out.data(), length);
    EXPECT_EQ(length, 16u);
    EXPECT_EQ(out, c.expected) << c.length;
  }
  cache().setSession(nullptr, 4);
  unsigned length = 3;
  // Without a destination the call leaves the length at the 3 it came in with.
  cache().getSession(nullptr, length);
  EXPECT_EQ(length, 3u);
  std::vector<unsigned char> out(16);
  cache().getSession(out.data(), length);
  EXPECT_EQ(out[15], 0);
}

// The brand fills the upper 32 bits of the key and the numeric id the lower 32. The id has to be
// widened as unsigned: as a negative int it would extend to 0xFFFFFFFF80000001, and combining that
// by OR would give both brands the same key.
TEST_F(LobbyDataCacheTest, NumericIdsAboveTwoToThe31KeepTheirBrandApart) {
  const unsigned int high = 0x80000001u;
  EXPECT_EQ(LobbyDataCache::UserID(1, static_cast<int>(high)), 0x0000000180000001LL);
  EXPECT_EQ(LobbyDataCache::UserID(2, static_cast<int>(high)), 0x0000000280000001LL);
  for (const unsigned int brand : {1u, 2u}) {
    PlayerInfoX record;
    record.brandId = brand;
    record.numericId = high;
    record.nickname = "brand" + std::to_string(brand);
    cache().addPlayer(record);
  }
  for (const unsigned int brand : {1u, 2u}) {
    PlayerInfoX out;
    ASSERT_TRUE(cache().getUserInfo(static_cast<int>(brand), static_cast<int>(high), out));
    EXPECT_EQ(out.nickname, "brand" + std::to_string(brand));
  }
  cache().setRoomMode(ROOM_MODE_CONTINUOUS_MATCH);
  rank({player(static_cast<int>(high), 10, {}, 1), player(static_cast<int>(high), 20, {}, 2)},
       MATCH_RANKING_SCORE);
  EXPECT_EQ(cache().getTotalMatchUser(), 2);
  // The id arrives here as a long, positive where long has 64 bits, and as a negative int in the
  // lookups. Both forms must lead to the same key, and only brand 1's record may go.
  cache().deletePlayer(1, static_cast<long>(high));
  PlayerInfoX out;
  EXPECT_FALSE(cache().getUserInfo(1, static_cast<int>(high), out));
  EXPECT_TRUE(cache().getUserInfo(2, static_cast<int>(high), out));
}

TEST_F(LobbyDataCacheTest, TheLoggedInUsersRoomRecordIsFoundByTheCachedIds) {
  PlayerInfoX record;
  EXPECT_EQ(record.sex, '1');
  record.brandId = 3;
  record.numericId = 44;
  record.score = 9;
  cache().addPlayer(record);
  PlayerInfoX out;
  // The fixture has set both cached ids to 0, which match no room player, so the lookup fails
  // until they are set to 3 and 44.
  EXPECT_FALSE(cache().getUserInfo(out));
  cache().setBrandID(3);
  cache().setNumericID(44);
  ASSERT_TRUE(cache().getUserInfo(out));
  EXPECT_EQ(out.score, 9);
}

TEST_F(LobbyDataCacheTest, RelayServersAreCopiedByIndex) {
  cache().setSrsDatas({});
  // An empty server list returns 0 and leaves the caller's vector as it was, whereas a filled one
  // replaces its contents and returns 1.
  std::vector<srsData> out = {{"keep", "1"}};
  EXPECT_EQ(cache().getSrsDatas(out), 0);
  EXPECT_EQ(out.size(), 1u);
  cache().setSrsDatas({{"a", "1"}, {"b", "2"}, {"c", "3"}});
  EXPECT_EQ(cache().getSrsDatas(out), 1);
  EXPECT_EQ(out.size(), 3u);
  srsData one;
  EXPECT_TRUE(cache().getSrsData(2, one));
  EXPECT_EQ(one.ip, "c");
  // Valid indexes run from 0 to 2. A refused index leaves the last server read, "c", in place.
  EXPECT_FALSE(cache().getSrsData(3, one));
  EXPECT_FALSE(cache().getSrsData(-1, one));
  EXPECT_EQ(one.ip, "c");
}

TEST_F(LobbyDataCacheTest, SignupListsAndMatchTables) {
  EXPECT_EQ(cache().getSignupPlayerCnt(5), 0);
  cache().addSignupPlayer(5, player(1, 0));
  // A second signup with the same brand and numeric id is not counted again, even with a different
  // score, so the match has two players after three calls.
  cache().addSignupPlayer(5, player(1, 99));
  cache().addSignupPlayer(5, player(2, 0));
  EXPECT_EQ(cache().getSignupPlayerCnt(5), 2);
  cache().deleteSignupPlayer(5, player(2, 0));
  EXPECT_EQ(cache().getSignupPlayerCnt(5), 1);
  cache().restSignupPlayer(5);
  // Clearing a match that nobody signed up for here must be harmless.
  cache().restSignupPlayer(6);
  EXPECT_EQ(cache().getSignupPlayerCnt(5), 0);

  EXPECT_EQ(cache().getZQMatchSubid(404), 0);
  cache().setZQMatchSubid(404, 12);
  EXPECT_EQ(cache().getZQMatchSubid(404), 12);

  cache().addZQMatchId(3);
  cache().addZQMatchAppId(4);
  cache().setZQMatchid(3);
  cache().cleanZQMatchInfo();
  // Starts with an entry so that the getter has to empty the vector, not just add nothing to it.
  std::vector<int> ids = {1};
  cache().getZQMatchIds(ids);
  EXPECT_TRUE(ids.empty());
  EXPECT_EQ(cache().getZQMatchid(), 0);
  ZQMatchInfo info;
  EXPECT_FALSE(cache().getZQMatchInfo(78, info));

  // An empty room name is not stored, and a repeated name keeps the version given last.
  cache().addRoomClientVersion("", "1.0");
  cache().addRoomClientVersion("GameRoom2", "1.0");
  cache().addRoomClientVersion("GameRoom2", "2.0");
  std::map<std::string, std::string> versions;
  cache().getRoomClientVersions(versions);
  EXPECT_EQ(versions.count(""), 0u);
  EXPECT_EQ(versions["GameRoom2"], "2.0");
}

TEST(LobbyRecordsTest, DefaultsOfTheRecords) {
  const matchPlayerInfoX match;
  EXPECT_EQ(match.rank, -1);
  EXPECT_EQ(match.score, 0);
  const ZQMatchInfo info;
  EXPECT_EQ(info.maxPlayers, 299);
  EXPECT_EQ(info.games, 1);
  EXPECT_EQ(info.signupType, 1);
  for (const long long time : {info.breakTime, info.matchDelay, info.signupDelay, info.startTime,
                               info.signupEnd, info.signupEnd2, info.matchBegin})
    EXPECT_EQ(time, 1024);
  // Runs without the fixture and reads the shared cache, so these defaults hold only as long as no
  // earlier test in the same process has changed them.
  const LobbyDataCache& cache = *LobbyDataCache::sharedCache();
  EXPECT_EQ(cache.getMatchAppId(), 61);
  EXPECT_EQ(cache.getSrsState(), -2);
  EXPECT_EQ(cache.getUserType(), 10);
  EXPECT_EQ(cache.getPlayType(), 2);
  EXPECT_TRUE(cache.getIsSavePwd());
}

TEST(LobbyTextsTest, StovsKeepsEmptyPieces) {
  const struct {
    std::string text;
    std::string separator;
    std::vector<std::string> expected;
  } cases[] = {
      {"a;;b", ";", {"a", "", "b"}},
      {"a;b;", ";", {"a", "b", ""}},
      {"a<>b", "<>", {"a", "b"}},
      {"", ";", {}},
      {"ab", "", {}},
  };
  for (const auto& c : cases) {
    // The old entry must disappear in every case, including those that yield no pieces: an empty
    // text or an empty separator.
    std::vector<std::string> out = {"stale"};
    LobbyDataCache::stovs(c.text, c.separator, out);
    EXPECT_EQ(out, c.expected) << c.text;
  }
}

TEST(LobbyTextsTest, GetLuaValueTakesOnlyExactPairs) {
  const struct {
    std::string text;
    std::map<std::string, std::string> expected;
  } cases[] = {
      {"a=1;b;c=2=3;d=4", {{"a", "1"}, {"d", "4"}}},
      {"k=1;k=2", {{"k", "2"}}},
      {"e=;=f", {{"e", ""}, {"", "f"}}},
      {"", {}},
  };
  for (const auto& c : cases) {
    std::map<std::string, std::string> out;
    LobbyDataCache::getLuaValue(c.text, out);
    EXPECT_EQ(out, c.expected) << c.text;
  }
}

TEST(LobbyFilesTest, FilesOfTheWritableDirectoryRoundTripAndStayInside) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("lobbyfiles" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "sub");
  engine::Files::instance().setWritableDirectory(folder.string() + "/");
  const LobbyDataCache& cache = *LobbyDataCache::sharedCache();

  // The zero in the middle shows that the content is handled by length and not as a C string.
  const unsigned char bytes[] = {'z', 0, 'q'};
  ASSERT_TRUE(cache.saveFile(bytes, 3, "mobilegamelist.zip"));
  unsigned char* data = nullptr;
  int length = 0;
  ASSERT_TRUE(cache.loadFileByName("mobilegamelist.zip", data, &length));
  ASSERT_EQ(length, 3);
  EXPECT_EQ(std::memcmp(data, bytes, 3), 0);
  // The buffer holds one zero byte beyond the reported length. It belongs to the caller, who
  // releases it with std::free.
  EXPECT_EQ(data[3], 0);
  std::free(data);
  EXPECT_TRUE(cache.saveFile(bytes, 1, "sub/one"));
  // Saving one byte over the three must shorten the file, or the next load would report the old
  // length.
  EXPECT_TRUE(cache.saveFile(bytes, 1, "mobilegamelist.zip"));
  ASSERT_TRUE(cache.loadFileByName("mobilegamelist.zip", data, &length));
  EXPECT_EQ(length, 1);
  std::free(data);

  // The pointer still holds the freed address; clearing it lets the next check show that a failed
  // load hands out no buffer.
  data = nullptr;
  EXPECT_FALSE(cache.loadFileByName("missing", data, &length));
  EXPECT_EQ(data, nullptr);
  // The names climb out directly, start at the root, climb out by way of an existing subfolder, or
  // are empty. Saving and loading must both refuse each of them.
  for (const std::string name : {"../outside", "/tmp/outside", "sub/../../outside", ""}) {
    EXPECT_FALSE(cache.saveFile(bytes, 3, name)) << name;
    EXPECT_FALSE(cache.loadFileByName(name, data, &length)) << name;
  }
  // Looks where "../outside" would have landed, in case a save returned false but still wrote the
  // file.
  EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "outside"));
  std::filesystem::remove_all(folder);
}
