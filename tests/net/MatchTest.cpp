// The engine's matches on the fake socket: the continuous match's pushes
// and clock, the periodic match's chain over several ids, sign-up and
// cancel by state, the refusal texts, the status pushes, ranks and hints,
// and the match room's join and leave.
#include "EngineFixture.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The match answers as lines: "CX 1 ", "ZQ 3 text", "ZQResult 2 t" ...
class MatchScreen : public RecordingScreen {
 public:
  int OnRespCXMatchInfo(int code, const std::string& text) override { return line("CX", code, text); }
  int OnRespZQMatchInfo(int code, const std::string& text) override { return line("ZQ", code, text); }
  int OnRespZQMatchResult(int rank, const std::string& text) override { return line("ZQResult", rank, text); }
  int OnRespZQMatchWaitResult(int value) override { return line("ZQWait", value, ""); }
  int OnRespMatchResult(int a, int b) override { return line("MatchResult", a, std::to_string(b)); }

 private:
  // The space before the text is written even when the text is empty, so the expected lines below
  // end in a space, as in "ZQ 11 ".
  int line(const char* name, int code, const std::string& text) {
    heard.push_back(std::string(name) + " " + std::to_string(code) + " " + text);
    return 0;
  }
};

// A match of the match list, with its tail (sub id and state).
struct ListedMatch {
  // The defaults describe run 1000 of match 5 in state 1, the state in which a sign-up is sent. A
  // test changes just the fields it is about.
  int id = 5;
  int subId = 1000;
  int state = 1;
  int kind = 0;
  // These texts carry settings as key=value pairs separated by semicolons.
  std::string text1, text2, text3;
  std::string name = "m";
};

// Flag 0 is a good list and 1 a refused one. The fixed numbers 3, 8 and 77 come back as startType,
// number and amount in the settings test, and the sub id and state stand at the very end.
std::string MatchList(unsigned flag, const ListedMatch& m = {}) {
  return Bytes().i32(0).u8(flag).i32(0).i32(0)
      .i32(m.id).str(m.name).i32(0).i32(3).str(m.text1).i32(8).str(m.text2).i32(m.kind).str(m.text3)
      .i32(77).i32(0).i32(0).str("")
      .i32(m.subId).i32(m.state);
}

struct UserEntry {
  int matchId;
  int subId;
  int state;
};

// The count comes first, then the ids of all entries, then their states in a second run. A state
// belongs to its entry by position alone, so both loops must go through the entries in the same
// order.
std::string UserMatches(const std::vector<UserEntry>& entries) {
  Bytes body;
  body.i32(0).i32(0).i32(0).i32(static_cast<int>(entries.size()));
  for (const UserEntry& e : entries) body.i32(e.matchId).i32(e.subId).i32(0).str("");
  for (const UserEntry& e : entries) body.i32(0).i32(e.state);
  return body;
}

// The four short values 1, 2, 3 and 4 are there for the tie sum, which must come out as 10. The
// tail holds key=value marks for the screen.
std::string MatchPlayer(int brand, int numeric, int score, int rank, const std::string& tail = "") {
  Bytes body;
  body.i32(brand).i32(numeric).str("name").str("second").i8(0).i32(0).i32(score).i32(0);
  body.i16(1).i16(2).i16(3).i16(4).u8(0).i32(0).i32(rank).i32(0).i32(0).i16(0).i16(0);
  return body.str(tail);
}

// Match and sub id name the run the hint is for, and the kind decides whether the rank or the text
// is used.
std::string Hint(int match, int subId, int kind, int rank, const std::string& text) {
  return Bytes().i32(match).i32(subId).i32(kind).i32(rank).i32(0).i32(0).str(text);
}

// Rank 0 means that the player is out of the ranking.
std::string CxPlayer(int brand, int numeric, long long score, int rank, float multiple) {
  return Bytes().i32(brand).i32(numeric).i64(score).i32(rank).i32(9).u8(1).f32(multiple).str("");
}

// The same message serves for coming and going: the byte is 1 when the player signs up and 0 when
// the player leaves.
std::string SignupPlayer(int brand, int numeric, bool add, int match) {
  return Bytes().i32(brand).i32(numeric).str("p").i8(0).u8(add ? 1 : 0).i32(match).i32(0);
}

class MatchTest : public EngineTest {
 protected:
  MatchTest() {
    linkAndLogIn();
    // The own player is brand 3 with number 44. The tests tell own pushes from those of others by
    // this pair.
    cache().setBrandID(3);
    cache().setNumericID(44);
    lobby.SetScene(&match);
    // Ids and app ids go into the cache by two separate calls and are paired by their order, so
    // match 5 is served by app 61, 6 by 62 and 7 by 63.
    for (const auto& [id, appId] : {std::pair{5, 61}, {6, 62}, {7, 63}}) {
      cache().addZQMatchId(id);
      cache().addZQMatchAppId(appId);
    }
  }
  std::size_t count(unsigned short command) const {
    std::size_t n = 0;
    for (unsigned short c : commands()) n += c == command;
    return n;
  }
  // What the engine sent after the mark, by command.
  std::vector<unsigned short> since(std::size_t mark) const {
    // The list is copied once, because commands() builds a new one on each call and iterators of
    // two calls must not be mixed.
    const std::vector<unsigned short> all = commands();
    return {all.begin() + static_cast<std::ptrdiff_t>(mark), all.end()};
  }
  // The chain of one operation up to its user-data answer.
  void chain(const ListedMatch& listed, const std::vector<UserEntry>& entries) {
    // The answers come in the order the engine asks: the join, the match list, the user's own
    // matches. An operation must be running, and the listed id must be the one asked for, as a
    // list of another match is passed over and the chain stops there.
    read(Keyed(13121, Bytes().u8(0)));
    read(Keyed(13104, MatchList(0, listed)));
    read(Keyed(13106, UserMatches(entries)));
  }
  void inMatchRoom(int mode, std::uint32_t appId = 12) {
    // Entering takes two answers, the room information and then the entry itself, both under the
    // room's app id. The mode in the first one decides what the engine does after the second.
    engine->enterRoom(std::to_string(appId));
    read(Keyed(11004, RoomInfoOfMode(mode), appId));
    read(Keyed(11008, Bytes().u8(0).u8(0).u32(appId), appId));
  }
  // The mode follows the room name "r". The tests use 1000 for a continuous match room, 300 for a
  // periodic one, and 0 or 7 for a room of neither sort.
  static std::string RoomInfoOfMode(int mode) {
    Bytes body;
    body.u8(0).i16(0).i16(0).i16(0).u32(0).str("r").i16(mode).u8(0).u8(0).u8(0).i16(0).i16(0).u16(0).u16(0);
    for (int i = 0; i < 6; ++i) body.str("");
    return body.put(Bytes().u8(0).str("t").str("").u32(48).u8(10).u32(0).str("").u8(2));
  }

  MatchScreen match;
};

// Either time can be -1, and each is replaced on its own: -1 and 5 go out as 0 and 5, while 1 and
// -1 go out as 1 and 0.
TEST_F(MatchTest, TheContinuousClockSendsMinusOneAsZero) {
  const std::pair<std::pair<int, int>, std::string> rows[] = {
      {{-1, 5}, Bytes().i32(0).i32(5)}, {{1, -1}, Bytes().i32(1).i32(0)}, {{2, 3}, Bytes().i32(2).i32(3)}};
  for (const auto& [times, body] : rows) {
    engine->CalibrationMatchTime(times.first, times.second);
    EXPECT_EQ(last(11082).body, body);
  }
}

TEST_F(MatchTest, EachContinuousPushAndItsCodes) {
  struct Row {
    const char* what;
    unsigned short command;
    std::string body;
    int mode;
    std::vector<std::string> heard;
  };
  // The match state push 11703 is heard when its first number is 2, and a second number of 1 adds
  // the rescale with its two further lines. For the clock 11083 a first number of 1 gives "CX 3"
  // whatever the mode, while 2 goes by the room mode: 1000 gives "CX 4", 300 gives "ZQ 12" and 0
  // gives nothing.
  const Row rows[] = {
      {"another player's score", 11701, CxPlayer(8, 9, 300, 2, 1.5f), 1000, {"CX 1 "}},
      {"the own player out", 11701, CxPlayer(3, 44, 300, 0, 1.0f), 1000, {"CX -1 ", "CX 1 "}},
      {"another player out", 11701, CxPlayer(8, 9, 0, 0, 1.0f), 1000, {"CX 1 "}},
      {"the award pool", 11702, Bytes().i64(5'000'000'000LL).fill(24, '\0'), 1000, {"CX 2 "}},
      {"the match running, no rescale", 11703, Bytes().i32(2).i32(0).i32(7), 1000, {"CX 3 7"}},
      {"the match running, rescaled", 11703, Bytes().i32(2).i32(1).i32(7), 1000, {"CX 3 7", "CX 1 ", "CX 6 "}},
      {"another match state", 11703, Bytes().i32(1).i32(1).i32(7), 1000, {}},
      {"the result", 11704, Bytes().i32(1).i32(2).i32(3).i32(4).str(""), 1000, {"MatchResult 3 4"}},
      {"a broadcast", 11081, Bytes().i32(0).i32(0).str("first").str("second"), 1000, {"CX 5 second"}},
      {"the state clock", 11083, Bytes().i32(1).i32(0).i32(9), 0, {"CX 3 9"}},
      {"the rest clock, continuous", 11083, Bytes().i32(2).i32(0).i32(9), 1000, {"CX 4 9"}},
      {"the rest clock, periodic", 11083, Bytes().i32(2).i32(0).i32(9), 300, {"ZQ 12 9"}},
      {"the rest clock, plain room", 11083, Bytes().i32(2).i32(0).i32(9), 0, {}},
      {"another clock", 11083, Bytes().i32(3).i32(0).i32(9), 1000, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    match.heard.clear();
    // The mode is set straight in the cache before the push is read, so no room has to be entered
    // for each row.
    cache().setRoomMode(row.mode);
    read(Keyed(row.command, row.body, 12));
    EXPECT_EQ(match.heard, row.heard);
  }
  // The pool of five thousand million does not fit into 32 bits, so a narrowing on the way to the
  // cache would show here.
  EXPECT_EQ(cache().getAwardPool(), 5'000'000'000LL);
}

TEST_F(MatchTest, TheContinuousMatchKeepsScoresPoolAndMultiplier) {
  cache().setRoomMode(1000);
  // This sets the pool to 900 and the score percentage to 50. The rescale further down depends on
  // that percentage.
  read(Keyed(11700, Bytes().i64(900).i32(0).i32(0).i32(0).i64(0).i64(0).i32(0).i32(50).str(""), 12));
  EXPECT_EQ(cache().getAwardPool(), 900);
  EXPECT_EQ(cache().getScorePercent(), 50);
  EXPECT_THAT(match.heard, IsEmpty()) << "the match information has no screen call";

  read(Keyed(11701, CxPlayer(8, 9, 300, 2, 1.5f), 12));
  matchPlayerInfoX player;
  ASSERT_TRUE(cache().getMatchUserInfo(8, 9, player));
  EXPECT_EQ(player.score, 300);
  EXPECT_FLOAT_EQ(player.multiple, 1.5f) << "the frame's match wait shows it";
  EXPECT_EQ(player.flag, 1);

  read(Keyed(11703, Bytes().i32(2).i32(1).i32(0), 12));
  ASSERT_TRUE(cache().getMatchUserInfo(8, 9, player));
  // The score of 300 at 50 percent becomes 150.
  EXPECT_EQ(player.score, 150) << "rescaled by the score percentage";

  read(Keyed(11701, CxPlayer(8, 9, 0, 0, 0), 12));
  EXPECT_FALSE(cache().getMatchUserInfo(8, 9, player)) << "rank 0 leaves the ranking";
}

TEST_F(MatchTest, AQueryListRunsOneChainAfterAnother) {
  const std::size_t mark = commands().size();
  EXPECT_EQ(engine->setZqMatchInfo({}), 0);
  EXPECT_EQ(commands().size(), mark) << "an empty list asks nothing";

  // The first id is asked at once and the others wait. Each finished chain starts the next one,
  // and the busy mark stays until the last has ended.
  engine->setZqMatchInfo({5, 6, 7});
  EXPECT_EQ(sent().back().command, 13120);
  EXPECT_EQ(sent().back().appId, 61u) << "the match service of match 5";
  EXPECT_EQ(cache().getZQMatchid(), 5);
  EXPECT_TRUE(engine->isMatchQueryBusy());

  struct Step {
    int id;
    std::uint32_t nextAppId;
  };
  for (const Step& step : {Step{5, 62}, Step{6, 63}}) {
    SCOPED_TRACE(step.id);
    const std::size_t before = commands().size();
    read(Keyed(13121, Bytes().u8(0)));
    EXPECT_EQ(last(13103).body, std::string(Bytes().i32(0).i32(step.id)));
    ListedMatch listed;
    listed.id = step.id;
    read(Keyed(13104, MatchList(0, listed)));
    read(Keyed(13106, UserMatches({})));
    // The accepted join brings the list request 13103, the list brings 13115 and 13105, and the
    // user data brings 13122 and 13115. The closing 13120 is already the join for the next id,
    // sent under that match's app id.
    EXPECT_THAT(since(before), ElementsAre(13103, 13115, 13105, 13122, 13115, 13120));
    EXPECT_EQ(sent().back().appId, step.nextAppId);
  }
  // The screen must not hear the end of the query while ids are left. "ZQ 11 " comes once the
  // chain of match 7 is through.
  EXPECT_THAT(match.heard, ::testing::Not(::testing::Contains("ZQ 11 ")));
  ListedMatch seventh;
  seventh.id = 7;
  chain(seventh, {});
  EXPECT_EQ(match.heard.back(), "ZQ 11 ");
  EXPECT_FALSE(engine->isMatchQueryBusy());
}

TEST_F(MatchTest, AQueryAskedWhileOneRunsWaitsItsTurn) {
  engine->ReqZQMatchInfo(5);
  const std::size_t joins = count(13120);
  engine->ReqZQMatchInfo(6);
  EXPECT_EQ(count(13120), joins) << "busy: queued, nothing sent";
  // The default list is for match 5, so this ends the first query, and the waiting one for match 6
  // starts from inside the last answer.
  chain({}, {});
  EXPECT_EQ(count(13120), joins + 1);
  EXPECT_EQ(cache().getZQMatchid(), 6);
  ListedMatch sixth;
  sixth.id = 6;
  chain(sixth, {});
  EXPECT_EQ(match.heard.back(), "ZQ 11 ");
}

// A refusal must not leave the queue stuck. Whether or not the screen gets a text, the failed id
// is given up and the next one is joined.
TEST_F(MatchTest, ARefusedChainEndsItsQueryAndTheNextRuns) {
  struct Row {
    const char* what;
    unsigned short command;
    std::string answer;
    const char* text;
  };
  const Row rows[] = {
      {"join not verified", 13121, Bytes().u8(21), "ZQ 3 soket连接未验证"},
      {"join not forwarded", 13121, Bytes().u8(22), "ZQ 3 向比赛服务发送协议失败"},
      {"join refused quietly", 13121, Bytes().u8(9), nullptr},
      {"list refused", 13104, MatchList(1), "ZQ 3 获取比赛列表失败, 请稍后再试!"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    match.heard.clear();
    engine->setZqMatchInfo({5, 6});
    // A list is asked for after an accepted join, so that row needs the join answer first. The
    // joins are counted after it and before the refusal, so the one added is the join for match 6.
    if (row.command == 13104) read(Keyed(13121, Bytes().u8(0)));
    const std::size_t joins = count(13120);
    read(Keyed(row.command, row.answer));
    std::vector<std::string> heard;
    if (row.text) heard.push_back(row.text);
    EXPECT_EQ(match.heard, heard);
    EXPECT_EQ(count(13120), joins + 1) << "the next id is asked";
    ListedMatch sixth;
    sixth.id = 6;
    chain(sixth, {});
    EXPECT_EQ(match.heard.back(), "ZQ 11 ");
    EXPECT_FALSE(engine->isMatchQueryBusy());
  }
}

// The state in the list decides: 1 sends the sign-up, 2 to 5 tell the screen why it is not
// possible, and 0 does neither.
TEST_F(MatchTest, ASignUpByMatchState) {
  const std::pair<int, const char*> rows[] = {
      {1, nullptr},
      {2, "ZQ 3 本场比赛已开始,请稍后报下一场."},
      {3, "ZQ 3 本场比赛已开始,请稍后报下一场."},
      {4, "ZQ 3 本场比赛已结束,请稍后报下一场."},
      {5, "ZQ 3 本场比赛已关闭,请稍后报下一场."},
      {0, nullptr},
  };
  for (const auto& [state, text] : rows) {
    SCOPED_TRACE(state);
    match.heard.clear();
    const std::size_t signups = count(13109);
    engine->SignupZQMatch(5);
    EXPECT_EQ(engine->getMatchOperation(), GameEngine::MATCH_SIGNUP);
    ListedMatch listed;
    listed.state = state;
    chain(listed, {});
    EXPECT_EQ(count(13109), signups + (state == 1 ? 1 : 0));
    if (state == 1) {
      // The sub id 1000 is taken from the list answer, so the sign-up goes to the run that was
      // just listed.
      EXPECT_EQ(last(13109).body, std::string(Bytes().i32(0).i32(5).i32(1000)));
    }
    std::vector<std::string> heard;
    if (text) heard.push_back(text);
    // The whole list is compared, so a sign-up must also not end with the "ZQ 11 " of a query.
    EXPECT_EQ(match.heard, heard);
  }
}

// The state that counts for a cancel is the one in the user's own entry. The listed match stays in
// state 1 in all rows, so an engine that went by the list would send a cancel for the started,
// ended and closed rows too.
TEST_F(MatchTest, ACancelByOwnEntryAndState) {
  struct Row {
    bool signedUp;
    int state;
    const char* text;
  };
  const Row rows[] = {
      {false, 1, "ZQ 3 您没有报名该场比赛."},
      {false, 2, "ZQ 3 您没有报名该场比赛."},
      {true, 1, nullptr},
      {true, 2, "ZQ 3 本场比赛已开始,无法取消报名."},
      {true, 3, "ZQ 3 本场比赛已开始,无法取消报名."},
      {true, 4, "ZQ 3 本场比赛已结束,无法取消报名."},
      {true, 5, "ZQ 3 本场比赛已关闭,无法取消报名."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.signedUp) + " " + std::to_string(row.state));
    match.heard.clear();
    const std::size_t cancels = count(13111);
    engine->CancleSignupZQMatch(5);
    ListedMatch listed;
    // The entry for match 6 is in each answer, so finding some entry is not enough: it has to be
    // the one for match 5.
    std::vector<UserEntry> entries = {{6, 1000, 1}};
    if (row.signedUp) entries.push_back({5, 1000, row.state});
    chain(listed, entries);
    EXPECT_EQ(count(13111), cancels + (row.text ? 0 : 1));
    if (!row.text) {
      EXPECT_EQ(last(13111).body, std::string(Bytes().i32(0).i32(5).i32(1000)));
    }
    std::vector<std::string> heard;
    if (row.text) heard.push_back(row.text);
    EXPECT_EQ(match.heard, heard);
    // The user data also sets the stored sub id: the entry's 1000 when signed up, and 0 when there
    // is no entry for the match.
    EXPECT_EQ(cache().getZQMatchSubid(5), row.signedUp ? 1000 : 0);
  }
}

TEST_F(MatchTest, TheUserDataAnswerAsksForTheSignUpList) {
  matchPlayerInfoX player;
  player.brandId = 8;
  player.numericId = 9;
  // An old player is put in first, so that the empty list at the end shows a clearing and not just
  // a list that was never filled.
  cache().addSignupPlayer(5, player);
  engine->ReqZQMatchInfo(5);
  chain({}, {});
  EXPECT_EQ(last(13122).body, std::string(Bytes().i32(5).i32(1000)));
  EXPECT_EQ(cache().getSignupPlayerCnt(5), 0) << "emptied before it is asked for";
}

TEST_F(MatchTest, SignUpAndCancelAnswersByFlag) {
  // Most texts end with the flag in brackets. Flags 6 and 12 share one general text without a
  // number.
  const std::pair<unsigned, const char*> signups[] = {
      {1, "比赛报名未开始(1)."},
      {2, "比赛报名已结束(2)."},
      {3, "您已报名本场比赛，无需重复报名(3)."},
      {4, "报名费用不足,无法报名(4)."},
      {5, "本比赛不支持游客账号报名(5)"},
      {6, "报名时发生错误,请稍后再试"},
      {7, "暂时还没有可报名的比赛,请稍后再试(7)."},
      {8, "扣除报名费失败，请稍后再试(8)."},
      {9, "本场比赛报名人数已经满,请稍后报名下场(9)."},
      {10, "不符合比赛报名条件(10)."},
      {11, "正在游戏中, 可能之前强退的比赛还未结束(11)."},
      {12, "报名时发生错误,请稍后再试"},
  };
  // The answer 13110 names no match, so the engine stores the new sub id under the match of this
  // request. The chain need not run for that.
  engine->SignupZQMatch(5);
  for (const auto& [flag, text] : signups) {
    match.heard.clear();
    read(Keyed(13110, Bytes().i32(0).u8(flag).i32(2000).i32(0).i32(0).i32(0).str("")));
    EXPECT_THAT(match.heard, ElementsAre(std::string("ZQ 3 ") + text));
  }
  match.heard.clear();
  read(Keyed(13110, Bytes().i32(0).u8(0).i32(2000).i32(0).i32(0).i32(0).str("")));
  EXPECT_THAT(match.heard, ElementsAre("ZQ 1 "));
  EXPECT_EQ(cache().getZQMatchSubid(5), 2000) << "the new run's sub id";

  const std::pair<unsigned, const char*> cancels[] = {
      {1, "您没有报名本场比赛(1)."},
      {2, "取消报名时发生错误,请稍后再试"},
      {3, "暂时还没有该场比赛,请稍后再试(3)."},
      {4, "退还报名费失败(4)."},
      {5, "该比赛不允许退赛(5)."},
  };
  const auto cancelAnswer = [](unsigned flag) {
    return Keyed(13112, Bytes().i32(0).u8(flag).i64(0).i32(0).i32(0).i32(5).i32(0));
  };
  for (const auto& [flag, text] : cancels) {
    match.heard.clear();
    read(cancelAnswer(flag));
    EXPECT_THAT(match.heard, ElementsAre(std::string("ZQ 3 ") + text));
  }
  // The refused cancels have left the sub id alone. Flag 0 below is what clears it.
  EXPECT_EQ(cache().getZQMatchSubid(5), 2000);
  match.heard.clear();
  read(cancelAnswer(0));
  EXPECT_THAT(match.heard, ElementsAre("ZQ 2 "));
  EXPECT_EQ(cache().getZQMatchSubid(5), 0);
}

TEST_F(MatchTest, TheListedMatchFillsItsSettings) {
  struct Row {
    const char* what;
    ListedMatch listed;
    std::function<void(const ZQMatchInfo&)> check;
  };
  // The times build on the sub id, which is also the start time: 100000 plus 600 ends the sign-up
  // at 100600, and 300 more begin the match at 100900. The key breaktime has no value, so its
  // default stays.
  ListedMatch timed;
  timed.subId = 100000;
  timed.text1 = "signupdelay=600";
  timed.text2 = "matchdelay=300;breaktime=";
  // This row follows one that sent signupdelay=600, yet expects the default. Each list must fill
  // fresh settings and not write over those of the list before.
  ListedMatch sparse;
  sparse.text3 = "rankrule=2;games=3";
  // The key bmsr becomes the sign-up type for kind 2. The next listing sends it with kind 0, and
  // there the type stays 1.
  ListedMatch kindTwo;
  kindTwo.kind = 2;
  kindTwo.text1 = "bmsr=3;mincnt=4;maxcnt=40;leavetimes=2";
  ListedMatch otherKind;
  otherKind.text1 = "bmsr=3";
  // All three texts give the same key. The second is read after the third, so its 5 replaces both
  // 1 and 2.
  ListedMatch laterWins;
  laterWins.text1 = "games=1";
  laterWins.text3 = "games=2";
  laterWins.text2 = "games=5";
  const Row rows[] = {
      {"begin after both delays", timed,
       [](const ZQMatchInfo& s) {
         EXPECT_EQ(s.startTime, 100000);
         EXPECT_EQ(s.signupEnd, 100600);
         EXPECT_EQ(s.signupEnd2, 100600);
         EXPECT_EQ(s.matchBegin, 100900);
         EXPECT_EQ(s.breakTime, ZQMatchInfo{}.breakTime) << "an empty value is not used";
       }},
      {"only two keys", sparse,
       [](const ZQMatchInfo& s) {
         EXPECT_EQ(s.rankRule, 2);
         EXPECT_EQ(s.games, 3);
         EXPECT_EQ(s.maxPlayers, ZQMatchInfo{}.maxPlayers);
         EXPECT_EQ(s.signupDelay, ZQMatchInfo{}.signupDelay);
         EXPECT_EQ(s.baseTime, 1000);
         EXPECT_EQ(s.startType, 3);
         EXPECT_EQ(s.number, 8);
         EXPECT_EQ(s.amount, 77);
         EXPECT_EQ(s.state, 1);
         EXPECT_EQ(s.name, "m");
       }},
      {"sign-up type of kind 2", kindTwo,
       [](const ZQMatchInfo& s) {
         EXPECT_EQ(s.signupType, 3);
         EXPECT_EQ(s.minPlayers, 4);
         EXPECT_EQ(s.maxPlayers, 40);
         EXPECT_EQ(s.leaveTimes, 2);
       }},
      {"no sign-up type for other kinds", otherKind, [](const ZQMatchInfo& s) { EXPECT_EQ(s.signupType, 1); }},
      {"the second text read last", laterWins, [](const ZQMatchInfo& s) { EXPECT_EQ(s.games, 5); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    engine->ReqZQMatchInfo(5);
    chain(row.listed, {});
    ZQMatchInfo stored;
    ASSERT_TRUE(cache().getZQMatchInfo(5, stored));
    // The same check runs on the cached copy and on the engine's own, so the two cannot drift
    // apart.
    row.check(stored);
    row.check(engine->getMatchSettings());
  }
}

TEST_F(MatchTest, AListOfAnotherMatchIsPassedOver) {
  // Match 5 is asked for and a list for 6 comes back. It must neither be stored nor move the chain
  // on.
  engine->ReqZQMatchInfo(5);
  read(Keyed(13121, Bytes().u8(0)));
  ListedMatch other;
  other.id = 6;
  const std::size_t before = commands().size();
  read(Keyed(13104, MatchList(0, other)));
  EXPECT_EQ(commands().size(), before);
  ZQMatchInfo stored;
  EXPECT_FALSE(cache().getZQMatchInfo(6, stored));
}

TEST_F(MatchTest, TheServerTimeReachesTheTable) {
  // Request and answer share the command 13115. The request goes to the match app id, here 70, and
  // not to a room.
  cache().setMatchAppId(70);
  engine->CalibrationZQMatchSvrTime();
  EXPECT_EQ(last(13115).body, std::string(Bytes().i32(0)));
  EXPECT_EQ(last(13115).appId, 70u) << "the match app id";
  read(Keyed(13115, Bytes().i32(123456)));
  EXPECT_THAT(match.heard, ElementsAre("ZQ 4 123456"));
  EXPECT_EQ(engine->getMatchServerTime(), 123456);
}

TEST_F(MatchTest, StatusPushesAndANewRun) {
  ZQMatchInfo settings;
  settings.matchId = 5;
  // The settings start in state 4, so the push of state 1 below is a real change and counts as a
  // new run.
  settings.state = 4;
  cache().setZQMatchInfo(5, settings);
  cache().setZQMatchid(5);
  cache().setZQMatchSubid(5, 1000);
  cache().setIsBeyondExitNum(5, true);
  matchPlayerInfoX player;
  player.brandId = 8;
  player.numericId = 9;
  cache().addSignupPlayer(5, player);

  const std::size_t joins = count(13120);
  read(Keyed(13113, Bytes().i32(5).i32(1000).i32(1)));
  EXPECT_EQ(cache().getSignupPlayerCnt(5), 0) << "a new run";
  EXPECT_EQ(cache().getZQMatchSubid(5), 0);
  EXPECT_FALSE(cache().getIsBeyondExitNum(5));
  ASSERT_TRUE(cache().getZQMatchInfo(5, settings));
  EXPECT_EQ(settings.state, 1);
  EXPECT_EQ(count(13120), joins + 1) << "out of a room the match is asked again";
  EXPECT_THAT(match.heard, ElementsAre("ZQ 5 "));
  // The push has started a query by itself. Its chain is finished here, so that the next push does
  // not meet a busy engine.
  chain({}, {});

  cache().setIsBeyondExitNum(5, true);
  // The chain came back without an entry for match 5, which sets the sub id to 0. It is set again
  // here and before the later pushes, because the end of a match is judged by comparing sub ids.
  cache().setZQMatchSubid(5, 1000);
  read(Keyed(13113, Bytes().i32(5).i32(1000).i32(2)));
  EXPECT_TRUE(cache().getIsBeyondExitNum(5)) << "a started run keeps the mark";
  EXPECT_FALSE(engine->isMatchOver());
  chain({}, {});
  cache().setZQMatchSubid(5, 1000);
  // State 4 would end the match, but run 999 is not the stored run 1000. The push after it names
  // the right run with state 5 and does end it.
  read(Keyed(13113, Bytes().i32(5).i32(999).i32(4)));
  EXPECT_FALSE(engine->isMatchOver()) << "another run";
  chain({}, {});
  cache().setZQMatchSubid(5, 1000);
  read(Keyed(13113, Bytes().i32(5).i32(1000).i32(5)));
  EXPECT_TRUE(engine->isMatchOver());

  match.heard.clear();
  const std::size_t before = commands().size();
  // Match 42 has no settings in the cache, so nothing is asked for it.
  read(Keyed(13113, Bytes().i32(42).i32(0).i32(1)));
  EXPECT_THAT(match.heard, ElementsAre("ZQ 5 ")) << "an unknown match still tells the screen";
  EXPECT_EQ(commands().size(), before);
  read(Keyed(13114, Bytes().i32(5).i32(3)));
  EXPECT_THAT(match.heard, ElementsAre("ZQ 5 "));
}

TEST_F(MatchTest, AStatusPushInARoomAsksNothing) {
  inMatchRoom(300);
  ZQMatchInfo settings;
  settings.matchId = 5;
  cache().setZQMatchInfo(5, settings);
  const std::size_t joins = count(13120);
  // The same kind of push out of a room sends a join. In a room the new state is taken without a
  // query.
  read(Keyed(13113, Bytes().i32(5).i32(0).i32(2)));
  EXPECT_EQ(count(13120), joins);
}

TEST_F(MatchTest, SignedUpPlayersComeAndGo) {
  cache().setRoomMode(300);
  ZQMatchInfo settings;
  settings.matchId = 5;
  settings.state = 2;
  cache().setZQMatchInfo(5, settings);
  cache().setZQMatchid(5);
  read(Keyed(13123, SignupPlayer(8, 9, true, 5)));
  read(Keyed(13123, SignupPlayer(3, 44, true, 5)));
  EXPECT_EQ(cache().getSignupPlayerCnt(5), 2);
  matchPlayerInfoX ranked;
  ranked.brandId = 8;
  ranked.numericId = 9;
  ranked.rank = 1;
  // Signing up does not put a player into the ranking, so this one is added by hand. Leaving then
  // has to take the player out of both lists.
  cache().changeMatchRank(ranked, 0);
  EXPECT_THAT(match.heard, IsEmpty());

  read(Keyed(13123, SignupPlayer(8, 9, false, 5)));
  EXPECT_EQ(cache().getSignupPlayerCnt(5), 1);
  matchPlayerInfoX found;
  EXPECT_FALSE(cache().getMatchUserInfo(8, 9, found));
  EXPECT_THAT(match.heard, ElementsAre("ZQ 6 "));
  // Another player's leaving sets no mark. It takes the own player and a match that has started,
  // here state 2.
  EXPECT_FALSE(cache().getIsBeyondExitNum(5));

  read(Keyed(13123, SignupPlayer(3, 44, false, 5)));
  EXPECT_TRUE(cache().getIsBeyondExitNum(5)) << "the own user left a started match";
}

TEST_F(MatchTest, PeriodicPlayerPushesAndTheirKeys) {
  struct Row {
    int brand;
    std::string tail;
    std::vector<std::string> heard;
  };
  // A value other than zero brings the extra line, "ZQ 8" for startbtn and "ZQ 9" for showwait; 0
  // and an empty value bring none. The last row has the own number 44 under brand 8, so a check of
  // the number alone would wrongly take it for the own player.
  const Row rows[] = {
      {3, "", {"ZQ 6 ", "ZQ 10 "}},
      {3, "startbtn=1", {"ZQ 6 ", "ZQ 10 ", "ZQ 8 "}},
      {3, "showwait=2", {"ZQ 6 ", "ZQ 10 ", "ZQ 9 "}},
      {3, "startbtn=1;showwait=1", {"ZQ 6 ", "ZQ 10 ", "ZQ 8 ", "ZQ 9 "}},
      {3, "startbtn=0;showwait=", {"ZQ 6 ", "ZQ 10 "}},
      {8, "startbtn=1;showwait=1", {"ZQ 6 ", "ZQ 10 "}},
  };
  cache().setRoomMode(300);
  ZQMatchInfo settings;
  // The rank rule is not part of the push. It is copied from the settings of the current match
  // into the stored player.
  settings.rankRule = 1;
  cache().setZQMatchInfo(5, settings);
  cache().setZQMatchid(5);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.tail);
    match.heard.clear();
    read(Keyed(11604, MatchPlayer(row.brand, 44, 700, 2, row.tail), 12));
    EXPECT_EQ(match.heard, row.heard);
  }
  matchPlayerInfoX player;
  ASSERT_TRUE(cache().getMatchUserInfo(8, 44, player));
  EXPECT_EQ(player.score, 700);
  EXPECT_EQ(player.name, "name");
  EXPECT_EQ(player.text, "second");
  EXPECT_EQ(player.rankRule, 1);
  EXPECT_EQ(player.tieSum(), 10);
}

TEST_F(MatchTest, HintsOfTheCurrentRunByKind) {
  struct Row {
    const char* what;
    std::string hint;
    std::vector<std::string> heard;
    bool over;
  };
  // A hint counts when both match and sub id are the current ones. Kind 2 then needs a value for
  // unend, and kind 3 passes on rank and text and ends the match.
  const Row rows[] = {
      {"waiting", Hint(5, 1000, 2, 0, "unend=3"), {"ZQWait 3 "}, false},
      {"waiting without a value", Hint(5, 1000, 2, 0, "unend="), {}, false},
      {"waiting without the key", Hint(5, 1000, 2, 0, "other=1"), {}, false},
      {"the result", Hint(5, 1000, 3, 4, "rank=4"), {"ZQResult 4 rank=4"}, true},
      {"another kind", Hint(5, 1000, 1, 4, "unend=3"), {}, false},
      {"another match", Hint(6, 1000, 3, 4, ""), {}, false},
      {"another run", Hint(5, 999, 3, 4, ""), {}, false},
  };
  cache().setZQMatchid(5);
  cache().setZQMatchSubid(5, 1000);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The result row leaves the match over. This accepted join takes the mark back, and it is read
    // before the screen's lines are cleared so that it adds nothing to them.
    read(Keyed(11602, Bytes().u8(0).fill(40, '\0'), 12));
    match.heard.clear();
    read(Keyed(11605, row.hint, 12));
    EXPECT_EQ(match.heard, row.heard);
    EXPECT_EQ(engine->isMatchOver(), row.over);
  }
}

TEST_F(MatchTest, TheMatchRoomJoinAnswerByFlag) {
  cache().setZQMatchid(5);
  cache().setZQMatchSubid(5, 1000);
  // A refusal without a text of its own, like flag 9, still reaches the screen, with the text left
  // empty.
  const std::pair<unsigned, const char*> rows[] = {
      {1, "比赛不存在(1)."},       {2, "还不允许客户端来连(2)."},     {4, "改账号已经在比赛中(4)."},
      {5, "本比赛人数已满，无法进入(5)"}, {9, ""},
  };
  for (const auto& [flag, text] : rows) {
    SCOPED_TRACE(flag);
    // Each refusal takes the engine out of the room, so the room has to be entered again for the
    // next flag.
    inMatchRoom(300);
    match.heard.clear();
    read(Keyed(11602, Bytes().u8(flag).fill(40, '\0'), 12));
    EXPECT_THAT(match.heard, ElementsAre(std::string("ZQ 3 ") + text));
    // The heartbeat 11079 goes out only from within a room, which makes it the test for having
    // left.
    const std::size_t beats = count(11079);
    engine->sendHeartBeat();
    EXPECT_EQ(count(11079), beats) << "no longer in the room";
  }
  inMatchRoom(300);
  match.heard.clear();
  read(Keyed(11605, Hint(5, 1000, 3, 1, ""), 12));
  ASSERT_TRUE(engine->isMatchOver());
  read(Keyed(11602, Bytes().u8(0).fill(40, '\0'), 12));
  EXPECT_FALSE(engine->isMatchOver()) << "a joined match starts afresh";
  const std::size_t beats = count(11079);
  engine->sendHeartBeat();
  EXPECT_EQ(count(11079), beats + 1);
}

TEST_F(MatchTest, APeriodicMatchRoomJoinsTheMatch) {
  cache().setZQMatchid(5);
  cache().setZQMatchSubid(5, 1000);
  const std::size_t mark = commands().size();
  inMatchRoom(300);
  // 11003 and 11007 enter the room. The server time and the match join 11601 follow by themselves,
  // because the mode is 300.
  EXPECT_THAT(since(mark), ElementsAre(11003, 11007, 13115, 11601));
  const SentPacket join = last(11601);
  // The number 44 stands before the brand 3 here, the reverse of the player pushes. Match, sub id
  // and a zero follow.
  EXPECT_EQ(join.body, std::string(Bytes().i32(44).i32(3).i32(5).i32(1000).i32(0)));
  EXPECT_EQ(join.appId, 12u);

  // A continuous room and a plain one are entered in the same way, but send no 11601.
  for (const int mode : {1000, 7}) {
    const std::size_t before = count(11601);
    inMatchRoom(mode);
    EXPECT_EQ(count(11601), before) << mode;
  }
}

TEST_F(MatchTest, PlayersLeavingAPeriodicMatchRoom) {
  inMatchRoom(300);
  ZQMatchInfo settings;
  settings.rankRule = 1;
  cache().setZQMatchInfo(5, settings);
  cache().setZQMatchid(5);
  read(Keyed(11604, MatchPlayer(8, 9, 700, 2), 12));
  read(Keyed(11604, MatchPlayer(6, 7, 600, 3), 12));
  match.heard.clear();

  // The brand and number after the leading zero say who left. While the match runs, that player
  // goes out of the ranking and the screen is told.
  read(Keyed(11038, Bytes().u32(0).u32(8).u32(9), 12));
  matchPlayerInfoX player;
  EXPECT_FALSE(cache().getMatchUserInfo(8, 9, player));
  EXPECT_THAT(match.heard, ElementsAre("ZQ 6 "));

  // No sub id has been stored in this test, so the hint names run 0 to match. Its kind 3 ends the
  // match before the next player leaves.
  read(Keyed(11605, Hint(5, 0, 3, 1, ""), 12));
  match.heard.clear();
  read(Keyed(11038, Bytes().u32(0).u32(6).u32(7), 12));
  EXPECT_TRUE(cache().getMatchUserInfo(6, 7, player)) << "an ended match keeps its ranking";
  read(Keyed(11038, Bytes().u32(0).u32(3).u32(44), 12));
  // The departure of 6/7 was silent, so the own player's "ZQ -1 " is the one line heard since the
  // match ended.
  EXPECT_THAT(match.heard, ElementsAre("ZQ -1 "));

  read(Keyed(11074, Bytes().u8(0), 12));
  EXPECT_FALSE(engine->isMatchOver()) << "leaving the match room";
  // The mode is set by hand for this one lookup in the periodic ranking and taken back after it,
  // so that it does not stay behind in the shared cache.
  cache().setRoomMode(300);
  EXPECT_FALSE(cache().getMatchUserInfo(6, 7, player));
  cache().setRoomMode(0);
}

}  // namespace
