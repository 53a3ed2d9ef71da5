// Matches: the continuous match's pushes through the room server, and the
// periodic match's chain (join, list, user data, then sign-up, cancel or the
// next query) with the match service, its pushes and its room's join.
#include "net/engine/GameEngine.h"

#include "app/caches/LobbyCodes.h"
#include "app/caches/LobbyDataCache.h"
#include "app/start/ILobbyListener.h"
#include "net/engine/EngineLog.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace AGProtocol::V10;
using namespace AGProtocol::V10::Game;

// Turns match traffic into cache updates and numbered listener events. The periodic match runs as
// a chain over m_matchId and m_matchOperation: the join's answer asks for the list, the list's
// answer asks for the user's own entries, and that one signs up, cancels or goes on to the next
// queued query. Continuous-match pushes need no chain and are handled as they come. Room code
// shares m_inRoom and m_matchOver with these handlers and calls joinMatchRoom and matchPlayerLeft.
// Events leave through zqMatch and cxMatch, or straight to the listener for results, and are
// dropped while there is no screen.
LobbyDataCache& cache() { return *LobbyDataCache::sharedCache(); }


// Periodic-match states.
constexpr int SIGNUP_OPEN = 1;
constexpr int ENDED = 4;
constexpr int CLOSED = 5;
bool started(int state) { return state == 2 || state == 3; }
bool over(int state) { return state == ENDED || state == CLOSED; }

// The match service's refusals of the chain's join.
constexpr int JOIN_NOT_VERIFIED = 21;
constexpr int JOIN_NOT_FORWARDED = 22;

// Match hint kinds.
constexpr int HINT_WAIT = 2;
constexpr int HINT_RESULT = 3;

// The continuous match's time answer: what the first time asks for.
constexpr int CHECK_STATE_TIME = 1;
constexpr int CHECK_REST_TIME = 2;
constexpr int CX_MATCH_STATE_RUNNING = 2;

struct FlagText {
  int flag;
  const char* text;
};

// Flag 6 has no row, so textOf gives it the caller's general text, as it does for an unknown flag.
constexpr FlagText SIGNUP_REFUSALS[] = {
    {1, "比赛报名未开始(1)."},
    {2, "比赛报名已结束(2)."},
    {3, "您已报名本场比赛，无需重复报名(3)."},
    {4, "报名费用不足,无法报名(4)."},
    {5, "本比赛不支持游客账号报名(5)"},
    {7, "暂时还没有可报名的比赛,请稍后再试(7)."},
    {8, "扣除报名费失败，请稍后再试(8)."},
    {9, "本场比赛报名人数已经满,请稍后报名下场(9)."},
    {10, "不符合比赛报名条件(10)."},
    {11, "正在游戏中, 可能之前强退的比赛还未结束(11)."},
};

constexpr FlagText CANCEL_REFUSALS[] = {
    {1, "您没有报名本场比赛(1)."},
    {3, "暂时还没有该场比赛,请稍后再试(3)."},
    {4, "退还报名费失败(4)."},
    {5, "该比赛不允许退赛(5)."},
};

// Flags without a row, such as 3, show an empty text, because onRespJoinMatchRoom passes "" for
// the rest.
constexpr FlagText MATCH_ROOM_REFUSALS[] = {
    {1, "比赛不存在(1)."},
    {2, "还不允许客户端来连(2)."},
    {4, "改账号已经在比赛中(4)."},
    {5, "本比赛人数已满，无法进入(5)"},
};

template <std::size_t N>
const char* textOf(const FlagText (&table)[N], int flag, const char* other) {
  for (const FlagText& row : table) {
    if (row.flag == flag) return row.text;
  }
  return other;
}

// The refusal of a sign-up or a cancel by the match state; null for a
// state that refuses nothing.
const char* signupRefusal(int state) {
  if (started(state)) return "本场比赛已开始,请稍后报下一场.";
  if (state == ENDED) return "本场比赛已结束,请稍后报下一场.";
  if (state == CLOSED) return "本场比赛已关闭,请稍后报下一场.";
  return nullptr;
}

const char* cancelRefusal(int state) {
  if (started(state)) return "本场比赛已开始,无法取消报名.";
  if (state == ENDED) return "本场比赛已结束,无法取消报名.";
  if (state == CLOSED) return "本场比赛已关闭,无法取消报名.";
  return nullptr;
}

// A key's value, read as a decimal number, when its text is not empty.
bool ruleValue(const std::map<std::string, std::string>& rules, const char* key, long long& out) {
  const auto found = rules.find(key);
  // A missing key and an empty text both return false and leave out untouched, so callers keep
  // their default.
  if (found == rules.end() || found->second.empty()) return false;
  // strtoll stops at the first character that is no digit: "12x" gives 12, and text without a
  // leading number gives 0 but still returns true.
  out = std::strtoll(found->second.c_str(), nullptr, 10);
  return true;
}

// A field whose rule is missing keeps the value ZQMatchInfo gave it.
template <class Field>
void setRule(const std::map<std::string, std::string>& rules, const char* key, Field& field) {
  long long value = 0;
  if (ruleValue(rules, key, value)) field = static_cast<Field>(value);
}

std::map<std::string, std::string> pairsOf(const char* text) {
  std::map<std::string, std::string> pairs;
  LobbyDataCache::getLuaValue(text, pairs);
  return pairs;
}

}  // namespace

int GameEngine::currentRankRule() {
  ZQMatchInfo settings;
  // Falls back to 0 when the current match has no cached settings, the same rule the continuous
  // match passes.
  return cache().getZQMatchInfo(cache().getZQMatchid(), settings) ? settings.rankRule : 0;
}

// Codes raised here: 1 signed up, 2 cancelled, 3 refused with a text, 4 server time, 5 match
// status, 6 ranks changed, 8 and 9 the own "startbtn" and "showwait" values, 10 after a player
// push, 11 query list finished, 12 rest time, -1 own user left.
void GameEngine::zqMatch(int code, const std::string& text) {
  if (ILobbyListener* listener = screen()) listener->OnRespZQMatchInfo(code, text);
}

// Codes raised here: -1 own rank is 0, 1 ranks changed, 2 award pool, 3 state time, 4 rest time, 5
// announcement, 6 after a player reset.
void GameEngine::cxMatch(int code, const std::string& text) {
  if (ILobbyListener* listener = screen()) listener->OnRespCXMatchInfo(code, text);
}

int GameEngine::CalibrationMatchTime(int kind, int value) {
  EngineLog("[Game] << 持续赛请求校准时间");
  RoomClient::ReqCheckTime request;
  request.Time1 = kind;
  request.Time2 = value;
  Send(request);
  return 1;
}

// The reply comes back as the same record type under command 13115, where onSvrTime stores it.
void GameEngine::CalibrationZQMatchSvrTime() {
  EngineLog("[Match] << 请求服务端时间");
  Send(Match::SvrTime{});
}

// Notes what is wanted and starts the chain at the join; the sign-up itself goes out in
// signupByState, after the list and the own entries have come back. The 1 returned means that the
// join was sent, not that the sign-up succeeded.
int GameEngine::SignupZQMatch(int matchId) {
  m_matchId = matchId;
  m_matchOperation = MATCH_SIGNUP;
  reqJoinZQMatch();
  return 1;
}

// Runs the same chain as SignupZQMatch; the stored operation makes onRespUserMatchInfo end in
// cancelByState instead.
int GameEngine::CancleSignupZQMatch(int matchId) {
  m_matchId = matchId;
  m_matchOperation = MATCH_CANCEL;
  reqJoinZQMatch();
  return 1;
}

// Starts a run of queries that nextQuery walks one at a time. With {7, 9} and the position at 0, 7
// is asked at once and the position becomes 1; nextQuery then asks 9 and moves to 2, and its next
// call finds the list used up, clears it and raises event 11.
int GameEngine::setZqMatchInfo(const std::vector<int>& matchIds) {
  m_matchQuery = matchIds;
  // An empty list starts nothing and raises no event 11; the 0 tells the caller so.
  if (m_matchQuery.empty()) return 0;
  ++m_queryPosition;
  return ReqZQMatchInfo(m_matchQuery.front());
}

int GameEngine::ReqZQMatchInfo(int matchId) {
  // The chain keeps a single match in m_matchId, so a query made during another waits at the end
  // of the list until nextQuery reaches it.
  if (m_matchQueryBusy) {
    m_matchQuery.push_back(matchId);
    return 1;
  }
  m_matchQueryBusy = true;
  std::vector<int> ids;
  std::vector<int> appIds;
  cache().getZQMatchIds(ids);
  cache().getZQMatchAppIds(appIds);
  // The two id lists run in parallel: the position found in the first selects the app id in the
  // second.
  const auto found = std::find(ids.begin(), ids.end(), matchId);
  if (found != ids.end()) {
    const auto at = static_cast<std::size_t>(found - ids.begin());
    if (at < appIds.size()) cache().setMatchAppId(appIds[at]);
    // The queried match becomes the cached current one, which joinMatchRoom and onMatchHint read
    // later. An id outside the cached list leaves the current one in place.
    cache().setZQMatchid(matchId);
  }
  m_matchId = matchId;
  m_matchOperation = MATCH_QUERY;
  reqJoinZQMatch();
  return 1;
}

// No match id is filled in; the answer's handler works from m_matchId and m_matchOperation, so
// both must be set before this call.
void GameEngine::reqJoinZQMatch() {
  EngineLog("[Match] << 请求加入周期赛");
  Send(Match::ReqJoinMatch{});
}

void GameEngine::joinMatchRoom() {
  CalibrationZQMatchSvrTime();
  EngineLog("[Room] << 请求加入周期赛");
  RoomClient::ReqJoinMatch request;
  request.NumericID = static_cast<int>(cache().getNumericID());
  request.BrandID = static_cast<int>(cache().getBrandID());
  request.MatchID = cache().getZQMatchid();
  // The sub id is what the sign-up answer or the own entry stored; a successful cancel sets it
  // back to 0.
  request.MatchSubID = cache().getZQMatchSubid(request.MatchID);
  Send(request);
}

// Called by onUserLeaveRoom in periodic mode. A player who leaves a running match drops to rank 0;
// once m_matchOver is set the ranks stay as they ended, so people leaving after the result do not
// disturb the standings.
void GameEngine::matchPlayerLeft(int brandId, int numericId) {
  matchPlayerInfoX record;
  if (cache().getMatchUserInfo(brandId, numericId, record) && !m_matchOver) {
    record.rank = 0;
    cache().changeMatchRank(record, currentRankRule());
    zqMatch(6);
  }
  // Kept outside the check above, so the own user's leaving raises -1 even without a rank record
  // or after the match is over.
  if (isOwnUser(static_cast<unsigned int>(brandId), static_cast<unsigned int>(numericId))) zqMatch(-1);
}

bool GameEngine::onMatchPacket(unsigned short command, const char* body, int length) {
  switch (command) {
    case 11081: onBroadMsg(body, length); return true;
    case 11083: onRespCheckTime(body, length); return true;
    case 11602: onRespJoinMatchRoom(body, length); return true;
    case 11604: onMatchPlayerInfo(body, length); return true;
    case 11605: onMatchHint(body, length); return true;
    case 11606: {
      RoomClient::MatchInfo push;
      ReadRecord(body, length, push);
      EngineLog("[Match] >> 周期赛比赛信息");
      return true;
    }
    case 11700: onMMMatchInfo(body, length); return true;
    case 11701: onMMPlayerMatchInfo(body, length); return true;
    case 11702: onMMAwardPoolState(body, length); return true;
    case 11703: onMMMatchState(body, length); return true;
    case 11704: onMMMatchResult(body, length); return true;
    case 13104: onRespGetMatchList(body, length); return true;
    case 13106: onRespUserMatchInfo(body, length); return true;
    case 13110: onRespSignup(body, length); return true;
    case 13112: onRespCancelSignup(body, length); return true;
    case 13113: onUpdateMatchStatus(body, length); return true;
    // Claimed without being read, so it does not count as an unknown command.
    case 13114: return true;
    case 13115: onSvrTime(body, length); return true;
    case 13121: onRespJoinZQMatch(body, length); return true;
    case 13123: onRespSignupPlayerInfo(body, length); return true;
    default: return false;
  }
}

// The continuous match.

void GameEngine::onMMMatchInfo(const char* body, int length) {
  RoomClient::MMMatchInfo push;
  ReadRecord(body, length, push);
  EngineLog("[Game] >> 持续赛比赛信息");
  cache().setScorePercent(push.ScorePercent);
  // Stored without an event, unlike onMMAwardPoolState, which raises 2 for the same value.
  cache().setAwardPool(push.AwardPool);
}

void GameEngine::onMMPlayerMatchInfo(const char* body, int length) {
  RoomClient::MMPlayerMatchInfo push;
  ReadRecord(body, length, push);
  EngineLog("[Game] >> 持续赛比赛玩家信息");
  matchPlayerInfoX record;
  record.brandId = push.BrandID;
  record.numericId = push.NumericID;
  record.score = push.Score;
  record.rank = push.Number1;
  record.flag = static_cast<signed char>(push.Flag);
  record.multiple = push.Real;
  // The -1 goes out before the record is stored, so at that moment the cache still has the
  // previous rank; event 1 follows after the change.
  if (record.rank == 0 && isOwnUser(static_cast<unsigned int>(push.BrandID), static_cast<unsigned int>(push.NumericID))) {
    cxMatch(-1);
  }
  cache().changeMatchRank(record, 0);
  cxMatch(1);
}

void GameEngine::onMMAwardPoolState(const char* body, int length) {
  RoomClient::MMAwardPoolState push;
  ReadRecord(body, length, push);
  EngineLog("[Game] >> 持续赛奖池信息");
  cache().setAwardPool(push.AwardPool);
  cxMatch(2);
}

void GameEngine::onMMMatchState(const char* body, int length) {
  RoomClient::MMMatchState push;
  ReadRecord(body, length, push);
  EngineLog("[Game] >> 持续赛比赛状态信息");
  // Pushes in other states are dropped whole, and a rescale that comes with them is ignored too.
  if (push.State != CX_MATCH_STATE_RUNNING) return;
  cxMatch(3, std::to_string(push.Shown));
  if (push.Rescale == 1 && cache().resetPlayerSource()) {
    cxMatch(1);
    cxMatch(6);
  }
}

void GameEngine::onMMMatchResult(const char* body, int length) {
  RoomClient::MMMatchResult push;
  ReadRecord(body, length, push);
  EngineLog("[Game] >> 持续赛比赛结果信息");
  if (ILobbyListener* listener = screen()) listener->OnRespMatchResult(push.Numbers[2], push.Numbers[3]);
}

void GameEngine::onBroadMsg(const char* body, int length) {
  RoomClient::BroadMsg push;
  ReadRecord(body, length, push);
  EngineLog("[Game] >> 持续赛比赛公告信息");
  cxMatch(5, utf8(push.Text2.c_str()));
}

void GameEngine::onRespCheckTime(const char* body, int length) {
  RoomClient::RespCheckTime answer;
  ReadRecord(body, length, answer);
  EngineLog("[Game] >> 持续赛时间校准信息");
  const std::string time = std::to_string(answer.Times[2]);
  if (answer.Times[0] == CHECK_STATE_TIME) {
    cxMatch(3, time);
  } else if (answer.Times[0] == CHECK_REST_TIME) {
    // Rest time serves both kinds of match, so the room mode picks the event: 4 for continuous, 12
    // for periodic, none in another mode.
    const int mode = cache().getRoomMode();
    if (mode == ROOM_MODE_CONTINUOUS_MATCH) cxMatch(4, time);
    if (mode == ROOM_MODE_PERIODIC_MATCH) zqMatch(12, time);
  }
}

// The periodic match's chain.

void GameEngine::onRespJoinZQMatch(const char* body, int length) {
  Match::RespJoinMatch answer;
  ReadRecord(body, length, answer);
  EngineLog("[Match] >> 请求加入周期赛返回");
  if (answer.Flag == 0) {
    EngineLog("[Match] << 请求周期赛列表");
    Match::ReqGetMatchList request;
    request.MatchID = m_matchId;
    Send(request);
    return;
  }
  if (answer.Flag == JOIN_NOT_VERIFIED) zqMatch(3, "soket连接未验证");
  if (answer.Flag == JOIN_NOT_FORWARDED) zqMatch(3, "向比赛服务发送协议失败");
  // A refused query would otherwise hold every later one in the list.
  if (m_matchOperation == MATCH_QUERY) nextQuery();
}

void GameEngine::onRespGetMatchList(const char* body, int length) {
  Match::RespGetMatchList answer;
  ReadRecord(body, length, answer);
  EngineLog("[Match] >> 请求周期赛列表返回");
  if (answer.Flag != 0) {
    zqMatch(3, "获取比赛列表失败, 请稍后再试!");
    // The failure is reported, then the run goes on: with {7, 9} queued, a failure on 7 still lets
    // 9 be asked.
    if (m_matchOperation == MATCH_QUERY) nextQuery();
    return;
  }
  if (answer.Entry.MatchID != m_matchId) return;
  // The list's state is provisional; onRespUserMatchInfo replaces it with the own entry's state
  // when there is one.
  m_matchState = answer.Entry.OneMore;
  m_matchSubId = answer.Entry.MatchSubID;
  fillMatchSettings(answer.Entry);
  EngineLog("[Match] >> 请求周期赛自家信息");
  Send(Match::ReqUserMatchInfo{});
}

// Builds the cached settings from fixed fields and from rules held in three texts, then works out
// the times. With MatchSubID 1000, signupdelay 300 and matchdelay 60, the sign-up ends at 1300 and
// the match begins at 1360.
void GameEngine::fillMatchSettings(const Match::Match& match) {
  ZQMatchInfo settings;
  settings.matchId = match.MatchID;
  settings.baseTime = match.MatchSubID;
  settings.name = utf8(match.Name.c_str());
  settings.startType = match.Number2;
  settings.state = match.OneMore;
  settings.kind = match.Kind;
  settings.number = match.Number3;
  settings.amount = match.Numbers[0];
  std::map<std::string, std::string> rules;
  // One map collects the pairs of the three texts, so the lookups below need not know which text
  // held a key.
  for (const char* text : {match.Text1.c_str(), match.Text3.c_str(), match.Text2.c_str()}) {
    LobbyDataCache::getLuaValue(text, rules);
  }
  // Read for kind 2 alone; other kinds keep the default signupType even if a text has the key.
  if (match.Kind == 2) setRule(rules, "bmsr", settings.signupType);
  setRule(rules, "rankrule", settings.rankRule);
  setRule(rules, "mincnt", settings.minPlayers);
  setRule(rules, "maxcnt", settings.maxPlayers);
  setRule(rules, "leavetimes", settings.leaveTimes);
  setRule(rules, "breaktime", settings.breakTime);
  setRule(rules, "matchdelay", settings.matchDelay);
  setRule(rules, "signupdelay", settings.signupDelay);
  setRule(rules, "games", settings.games);
  // The sub id doubles as the start time on which the sums below are built, so the delays must
  // have been read by now.
  settings.startTime = match.MatchSubID;
  settings.signupEnd = settings.startTime + settings.signupDelay;
  settings.signupEnd2 = settings.signupEnd;
  settings.matchBegin = settings.signupEnd + settings.matchDelay;
  m_matchSettings = settings;
  cache().setZQMatchInfo(settings.matchId, settings);
  CalibrationZQMatchSvrTime();
}

void GameEngine::onRespUserMatchInfo(const char* body, int length) {
  Match::RespUserMatchInfo answer;
  ReadRecord(body, length, answer);
  EngineLog("[Match] >> 请求周期赛自家信息返回");
  // Counts the user as not signed up until an entry below shows otherwise; a sub id from an
  // earlier run would remain without this.
  cache().setZQMatchSubid(m_matchId, 0);
  // Emptied before the request, since the players come back one per answer and
  // onRespSignupPlayerInfo adds them singly.
  cache().restSignupPlayer(m_matchId);
  EngineLog("[Match] >> 请求周期赛报名玩家信息");
  Match::ReqSignupPlayerInfo request;
  request.MatchID = m_matchId;
  request.MatchSubID = m_matchSubId;
  Send(request);
  // The own entry is this answer's: an entry of an earlier match would
  // let a cancel go out for a run the user never joined.
  m_ownMatchEntry.reset();
  for (int i = 0; i < answer.Count; ++i) {
    const Match::UserMatchEntry& entry = answer.Entries[i];
    // Both parts must match: the same match with another sub id is a different run.
    if (entry.Number1 != m_matchId || entry.Number2 != m_matchSubId) continue;
    cache().setZQMatchSubid(m_matchId, entry.Number2);
    m_ownMatchEntry = entry;
    m_matchState = entry.Extra2;
  }
  switch (m_matchOperation) {
    case MATCH_SIGNUP: signupByState(); break;
    case MATCH_CANCEL: cancelByState(); break;
    // A query has nothing to send for the user, so it ends here and frees the chain for the next
    // one.
    default:
      CalibrationZQMatchSvrTime();
      nextQuery();
      break;
  }
}

// Request must have MatchID and MatchSubID fields, as ReqSignup and ReqCancelSignup do. The sub id
// is the list's, not the cached one, which was set to 0 if the user has no entry.
template <class Request>
void GameEngine::sendRunRequest(const char* line) {
  EngineLog(line);
  Request request;
  request.MatchID = m_matchId;
  request.MatchSubID = m_matchSubId;
  Send(request);
}

// Sends in state 1, refuses with a text in states 2 to 5 and stays silent for other values, such
// as 0.
void GameEngine::signupByState() {
  if (m_matchState == SIGNUP_OPEN) {
    sendRunRequest<Match::ReqSignup>("[Match] >> 请求报名周期赛");
  } else if (const char* refusal = signupRefusal(m_matchState)) {
    zqMatch(3, refusal);
  }
}

void GameEngine::cancelByState() {
  // A copied entry has the match id in Number1, so 0 after the reset means that no entry matched.
  // This is tested before the state, so a user who never signed up hears that rather than a
  // refusal by state.
  if (m_ownMatchEntry.Number1 == 0) {
    zqMatch(3, "您没有报名该场比赛.");
  } else if (m_matchState == SIGNUP_OPEN) {
    sendRunRequest<Match::ReqCancelSignup>("[Match] >> 请求取消报名周期赛");
  } else if (const char* refusal = cancelRefusal(m_matchState)) {
    zqMatch(3, refusal);
  }
}

void GameEngine::nextQuery() {
  // Must be cleared before ReqZQMatchInfo, which would otherwise append the id to the list again
  // instead of asking for it.
  m_matchQueryBusy = false;
  if (m_queryPosition < m_matchQuery.size()) {
    const int next = m_matchQuery[m_queryPosition];
    ++m_queryPosition;
    ReqZQMatchInfo(next);
    return;
  }
  // Position and list are reset together and before event 11, so a listener that starts new
  // queries from that event finds the run finished.
  m_queryPosition = 0;
  m_matchQuery.clear();
  zqMatch(11);
}

void GameEngine::onRespSignup(const char* body, int length) {
  Match::RespSignup answer;
  ReadRecord(body, length, answer);
  EngineLog("[Match] >> 请求报名周期赛返回");
  if (answer.Flag == 0) {
    cache().setZQMatchSubid(m_matchId, answer.Numbers[0]);
    zqMatch(1);
    return;
  }
  zqMatch(3, textOf(SIGNUP_REFUSALS, answer.Flag, "报名时发生错误,请稍后再试"));
}

void GameEngine::onRespCancelSignup(const char* body, int length) {
  Match::RespCancelSignup answer;
  ReadRecord(body, length, answer);
  EngineLog("[Match] >> 请求取消报名周期赛返回");
  if (answer.Flag == 0) {
    // The match comes from the answer, not from m_matchId, which another request may have changed
    // by now.
    cache().setZQMatchSubid(answer.Numbers[2], 0);
    zqMatch(2);
    return;
  }
  zqMatch(3, textOf(CANCEL_REFUSALS, answer.Flag, "取消报名时发生错误,请稍后再试"));
}

void GameEngine::onRespSignupPlayerInfo(const char* body, int length) {
  Match::RespSignupPlayerInfo answer;
  ReadRecord(body, length, answer);
  EngineLog("[Match] >> 请求周期赛报名玩家信息返回");
  matchPlayerInfoX player;
  player.brandId = answer.Number1;
  player.numericId = answer.Number2;
  player.name = answer.Name.c_str();
  player.flag = answer.SignedByte;
  const int match = answer.Number3;
  if (answer.Flag) {
    cache().addSignupPlayer(match, player);
    return;
  }
  cache().deleteSignupPlayer(match, player);
  matchPlayerInfoX record;
  // Same rule as in matchPlayerLeft: withdrawing from a running match gives rank 0, while a
  // finished match keeps its ranks.
  if (cache().getMatchUserInfo(player.brandId, player.numericId, record) && !m_matchOver) {
    record.rank = 0;
    cache().changeMatchRank(record, currentRankRule());
    zqMatch(6);
  }
  ZQMatchInfo settings;
  // The own user dropping out of a started match is noted for that match; onUpdateMatchStatus
  // clears the note once the state is neither 2 nor 3.
  if (isOwnUser(static_cast<unsigned int>(player.brandId), static_cast<unsigned int>(player.numericId)) &&
      cache().getZQMatchInfo(match, settings) && started(settings.state)) {
    cache().setIsBeyondExitNum(match, true);
  }
}

void GameEngine::onSvrTime(const char* body, int length) {
  Match::SvrTime answer;
  ReadRecord(body, length, answer);
  EngineLog("[Match] >> 比赛状态");
  m_matchServerTime = answer.Value;
  zqMatch(4, std::to_string(answer.Value));
}

// The periodic match's pushes.

void GameEngine::onUpdateMatchStatus(const char* body, int length) {
  Match::UpdateMatchStatus push;
  ReadRecord(body, length, push);
  EngineLog("[Match] >> 周期赛比赛状态");
  const int match = push.Numbers[0];
  const int subId = push.Numbers[1];
  const int state = push.Numbers[2];
  ZQMatchInfo settings;
  if (cache().getZQMatchInfo(match, settings)) {
    // A finished match that opens for sign-up again is a new run, so the old run's players and sub
    // id go. This compares the old state and must come before settings.state is overwritten.
    if (over(settings.state) && state == SIGNUP_OPEN) {
      cache().restSignupPlayer(match);
      cache().setZQMatchSubid(match, 0);
    }
    // Inside a room no query is sent, since it could replace the cached current match that the
    // room's handlers compare with.
    if (!m_inRoom) ReqZQMatchInfo(match);
    if (!started(state)) cache().setIsBeyondExitNum(match, false);
    settings.state = state;
    cache().setZQMatchInfo(match, settings);
    // The sub id is compared too, so the end of another run does not mark the current one as over.
    if (match == cache().getZQMatchid() && subId == cache().getZQMatchSubid(match) && over(state)) {
      m_matchOver = true;
    }
  }
  zqMatch(5);
}

void GameEngine::onRespJoinMatchRoom(const char* body, int length) {
  RoomClient::RespJoinMatch answer;
  ReadRecord(body, length, answer);
  EngineLog("[Match] >> 请求加入周期赛返回");
  if (answer.Flag != 0) {
    zqMatch(3, textOf(MATCH_ROOM_REFUSALS, answer.Flag, ""));
    // The room join had already set this; taking it back lets status pushes send queries again.
    m_inRoom = false;
  }
  // Cleared on a refusal as well, so the end of an earlier match does not freeze the ranks of the
  // next.
  m_matchOver = false;
}

void GameEngine::onMatchPlayerInfo(const char* body, int length) {
  RoomClient::MatchPlayerInfo push;
  ReadRecord(body, length, push);
  EngineLog("[Game] >> 周期赛玩家信息");
  matchPlayerInfoX record;
  record.brandId = push.BrandID;
  record.numericId = push.NumericID;
  record.name = utf8(push.Text1.c_str());
  record.text = utf8(push.Text2.c_str());
  record.flag = push.SignedByte;
  record.score = push.Numbers1[1];
  record.rank = push.Numbers2[1];
  // Packed: each value is read in place, never bound to a reference.
  for (std::size_t i = 0; i < std::size(record.tieValues); ++i) record.tieValues[i] = push.Shorts[i];
  record.rankRule = currentRankRule();
  cache().changeMatchRank(record, record.rankRule);
  zqMatch(6);
  zqMatch(10);
  if (!isOwnUser(static_cast<unsigned int>(push.BrandID), static_cast<unsigned int>(push.NumericID))) return;
  const auto pairs = pairsOf(push.TailText.c_str());
  long long value = 0;
  // A missing key, an empty text and a value of 0 raise nothing.
  if (ruleValue(pairs, "startbtn", value) && value != 0) zqMatch(8);
  if (ruleValue(pairs, "showwait", value) && value != 0) zqMatch(9);
}

void GameEngine::onMatchHint(const char* body, int length) {
  RoomClient::MatchHint push;
  ReadRecord(body, length, push);
  const int match = push.Numbers[0];
  // Hints for another match or another run are dropped before their content is read.
  if (match != cache().getZQMatchid() || push.Numbers[1] != cache().getZQMatchSubid(match)) return;
  const int kind = push.Numbers[2];
  if (kind == HINT_WAIT) {
    long long unend = 0;
    if (!ruleValue(pairsOf(push.Content.c_str()), "unend", unend)) return;
    if (ILobbyListener* listener = screen()) listener->OnRespZQMatchWaitResult(static_cast<int>(unend));
  } else if (kind == HINT_RESULT) {
    // Set before the listener is told; from here on, players who leave keep their rank.
    m_matchOver = true;
    if (ILobbyListener* listener = screen()) listener->OnRespZQMatchResult(push.Numbers[3], utf8(push.Content.c_str()));
  }
}
