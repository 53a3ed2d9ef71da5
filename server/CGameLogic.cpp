/*
 * Runs a four-seat mahjong table on top of the shared mahjong logic: it reads the table options,
 * fixes the stake, settles each hand and handles forced exits and votes to close the table.
 * onCreate spreads the options over this object, the judge, the hand data and the logic, which the
 * later steps read. OnStartGame sets the base score and m_nGameTax, and OnWinLostResult uses both
 * to turn the hand's win and loss counts into score changes, tallies and result records. A passed
 * vote leaves a mark in the hand data that OnExitForc reads to waive its penalty.
 */
#include "server/CGameLogic.h"

#include "rules/CMahDataEx.h"
#include "rules/GetFormatString.h"
#include "server/CSMahJudgeEx.h"
#include "server/CSMahLogicEx.h"
#include "server/MahMessages.h"
#include "server/bistream.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr unsigned long HINT_COLOR = 0xFFB70805;
constexpr unsigned long HINT_METHOD = 4;
constexpr int SEATS = 4;
// Same number as PLAYER_STATE_ESCAPED; a seat in this state gets no tally when the hand is
// settled.
constexpr unsigned char PLAY_STATE_ESCAPED = 4;

// A product the table's 32-bit fields hold: computed in 64 bits, wrapped.
int Wrap32(long long value) {
  // Going through unsigned types keeps the low 32 bits without signed overflow: 3000000000 becomes
  // -1294967296.
  return static_cast<int>(static_cast<std::uint32_t>(static_cast<unsigned long long>(value)));
}

// The body read as record R; a body that does not parse throws here.
template <typename R>
R Read(const char* body, int length) {
  // The stream is attached to a private copy because the body is const. A null body or a length of
  // 0 or less gives an empty copy.
  std::vector<char> copy(body, body + (body && length > 0 ? length : 0));
  R rec{};
  bistream in(false);
  in.attach(copy.data(), static_cast<long>(copy.size()));
  in >> rec;
  return rec;
}

// Options may set a divisor to 0, so that case yields 0 instead of a division fault.
long long Quotient(long long value, int divisor) { return divisor == 0 ? 0 : value / divisor; }

}  // namespace

CGameLogic::CGameLogic() { Reset(); }

// The order matters: without a table GetLuaValue answers 0 instead of the default, and ReadOptions
// skips the judge, data and logic settings when those objects do not exist yet.
int CGameLogic::onCreate(ITable* table, const std::string& rule) {
  CBaseLogic::onCreate(table, rule);
  CreateMahLogic();
  CSMahLogicSwitch::onCreate(rule);
  ReadOptions(rule);
  return 0;
}

int CGameLogic::Option(const std::string& rule, const char* key, int dflt) {
  int value = 0;
  GetLuaValue(rule, key, value, dflt);
  return value;
}

void CGameLogic::ReadOptions(const std::string& rule) {
  CSMahJudgeEx* const judge = getmjx();
  CMahData* const data = GetLpData();
  // Kept within 1 to 3: an option of 0 becomes 1, and 5 becomes 3.
  const int laoZhuang = std::clamp(Option(rule, "LaoZhuangNum", 1), 1, 3);
  const bool openCS = Option(rule, "IsOpenCS", 0) != 0;
  // Replaces negative values only. A missing option reads as 0 and stays 0, which for
  // BasePlayTypeScore means that the stake is worked out from the players' scores; -5 there gives
  // a fixed stake of 1.
  const auto orDefault = [](int value, int negative) { return value < 0 ? negative : value; };
  BasePlayTypeScore = orDefault(Option(rule, "BasePlayTypeScore", 0), 1);
  BasePlayTypeScoreMaxValue = orDefault(Option(rule, "BasePlayTypeScoreMaxValue", 0), 100000000);
  BasePlayTypeScoreStartValue = orDefault(Option(rule, "BasePlayTypeScoreStartValue", 0), 10);
  BasePlayTypeScoreMaxDw = orDefault(Option(rule, "BasePlayTypeScoreMaxDw", 0), 20);
  EscapeTimes = orDefault(Option(rule, "EscapeTimes", 0), 4);
  TaxPercent = Option(rule, "TaxPercent", 10);
  BasePercent = Option(rule, "BasePercent", 100);
  const int zhuaDa = Option(rule, "IsZhuaDa", 1);
  CanSitMinScoreNum = Option(rule, "CanSitMinScoreNum", 100);
  HaveFanAward = Option(rule, "HaveFanAward", 1);
  MaxFanAwardNum = Option(rule, "MaxFanAwardNum", 10000);
  GetLuaValue(rule, "HELPURL", HELPURL, "");
  FanAwardBasePercent = Option(rule, "FanAwardBasePercent", 10);
  Tax = Option(rule, "Tax", 0);
  const bool selfDrawOnly = Option(rule, "BoolSanLaoZhuangQuanZiMo", 1) != 0;
  const bool diceLevel = Option(rule, "BoolSZSanLaoZhuang", 0) != 0;
  const int thirdClaim = Option(rule, "XianNotSanTanZhuangNum", 2);
  EscapeBeiShu = Option(rule, "EscapeBeiShu", 4);
  BeiShuSongQuan = Option(rule, "BeiShuSongQuan", 4);
  const int robKong = Option(rule, "BoolQiangGangHu", 0);
  m_nWaitLastReadyType = static_cast<signed char>(Option(rule, "WaitLastReadyType", 0));
  const int timePlayMah = Option(rule, "TimePlayMah", 15);
  IsShowJF = Option(rule, "IsShowJF", 0) >= 1;
  BaseScoreJF = Option(rule, "BaseScoreJF", 100);
  IsMatchRoom = Option(rule, "IsMatchRoom", 0) > 0;

  if (judge) {
    judge->lao_zhuang_num = laoZhuang;
    judge->is_open_cs = openCS ? 1 : 0;
    judge->is_zhua_da = zhuaDa;
    judge->san_lao_zhuang_zimo = selfDrawOnly;
    judge->sz_san_lao_zhuang = diceLevel;
    judge->xian_not_san_tan = thirdClaim;
    judge->qiang_gang_hu = robKong;
  }
  // The judge keeps the option's number, while the hand data only learns whether it is non-zero.
  if (data) data->set_can_rob_tkong(robKong != 0);
  if (CSMahLogic* logic = GetLpLogic()) logic->set_time_play_mah(static_cast<short>(timePlayMah));

  // Reported once here because the later divisions give 0 silently, and a base score of 0 is then
  // raised to 1.
  if (m_pTable && (TaxPercent == 0 || BasePercent == 0 || FanAwardBasePercent == 0)) {
    m_pTable->debugString(
        "onCreate: TaxPercent=%d BasePercent=%d FanAwardBasePercent=%d, a divisor of 0 gives 0",
        TaxPercent, BasePercent, FanAwardBasePercent);
  }
}

int CGameLogic::OnTimer() {
  CBaseLogic::OnTimer();
  CSMahLogicSwitch::OnTimer();
  return 0;
}

// The exact length is checked before the record is passed on as a whole msgMessageBox. Unless the
// chat option is 1, nothing reaches the host.
int CGameLogic::OnMessageBox(RefPtr<IUser> user, char* record, int length) {
  if (length != static_cast<int>(sizeof(msgMessageBox)) || !record || GetCanChat() != 1) return 0;
  return CFrameworkLogic::OnMessageBox(user, record, length);
}

// The shared mahjong logic sees each message first and its result is dropped; the answer is this
// class's own, 0 for a type it does not handle. An exception from the first call keeps the second
// from running.
int CGameLogic::OnGamePacket(RefPtr<IUser> user, unsigned short type, char* body, int length) {
  CSMahLogicSwitch::OnGameLogicMsg(user, type, body, length);
  return OnGameLogicMsg(user, type, body, length);
}

int CGameLogic::OnGameLogicMsg(RefPtr<IUser> user, unsigned short type, const char* body,
                               int length) {
  switch (type) {
    case msgRobotLevel::TYPE: return OnRobotLevel(user, body, length);
    case 1025: return OnMsgTest(user, body, length);
    case msgGameReqJieSan::TYPE: return OnMsgReqJieSan(user, body, length);
    case msgGameSpeak::TYPE: return OnMsgSpeak(user, body, length);
    default: return 0;
  }
}

int CGameLogic::OnEnterGame(RefPtr<IUser> user, bool isLooker) {
  if (!user) return 0;
  SendUrl(user);
  CSMahLogicSwitch::OnEnterGame(user, isLooker);
  SendHint(user, GetFormatString("欢迎进入%s游戏", "雾港麻将"));
  if (m_pTable) SendHint(user, GetFormatString("本房间是：%s", m_pTable->getRoomName()));
  const CMahDataEx* const data = getmdx();
  const short seat = user->getSeat();
  msgAllWinLost winLost{};
  // The seat is checked before it indexes the totals; a user without a valid seat is sent the
  // record's initial value.
  if (data && seat >= 0 && seat < SEATS) winLost.WinLost = data->all_win_lost[seat];
  SendStreamPacket_OnePlayer(user, winLost);
  msgGameRuleZhuaDa zhuaDa{};
  // The client gets a plain 0 or 1, so an option value of 2 is sent as 1.
  zhuaDa.ZhuaDa = getmjx() && getmjx()->is_zhua_da != 0 ? 1 : 0;
  SendStreamPacket_OnePlayer(user, zhuaDa);
  msgGameWaitLastType waitType{};
  waitType.WaitLastReadyType = static_cast<unsigned char>(m_nWaitLastReadyType);
  SendStreamPacket_OnePlayer(user, waitType);
  // Lookers get all the records above but not this score record.
  if (!isLooker && IsShowJF) {
    msgShowScore score{};
    score.Flag = 1;
    score.GameScore = Wrap32(user->getGameScore());
    score.BaseScoreJF = BaseScoreJF;
    SendStreamPacket_OnePlayer(user, score);
  }
  return 0;
}

int CGameLogic::OnPlayerStart(RefPtr<IUser> user) {
  if (!user) return 0;
  // The minimum binds players, not lookers, and 0 or less turns it off. With 100, a score of 99
  // gets the close record and 100 does not.
  if (!IsLooker(user) && CanSitMinScoreNum > 0 && user->getPlayTypeScore() < CanSitMinScoreNum) {
    msgGameClose close{};
    close.Reason = 1;
    SendStreamPacket_OnePlayer(user, close);
  }
  CSMahLogicSwitch::OnPlayerStart(user);
  return 0;
}

// Multiplies in unsigned arithmetic so that a large power wraps instead of overflowing. An n of 0
// or less gives 1; StdPow(2, 3) gives 8.
long long CGameLogic::StdPow(long long x, long long n) {
  long long result = 1;
  for (long long i = 0; i < n; ++i) {
    result = static_cast<long long>(static_cast<unsigned long long>(result) *
                                    static_cast<unsigned long long>(x));
  }
  return result;
}

// Tax selects the method: 1 or a negative value means no tax, a larger value means a fixed tax of
// one less (51 gives 50), and 0 divides the base score by TaxPercent. TaxPercent is a divisor: a
// base score of 200 with 10 gives 20.
long long CGameLogic::GetTax() {
  if (Tax == 1 || Tax < 0) return 0;
  if (Tax > 1) return Tax - 1;
  const CMahData* const data = GetLpData();
  return data ? Quotient(data->get_base_score(), TaxPercent) : 0;
}

void CGameLogic::InitBasePlayTypeScore() {
  CMahData* const data = GetLpData();
  if (!data) return;
  if (BasePlayTypeScore > 0) {
    data->set_base_score(BasePlayTypeScore);
  } else {
    // Without a fixed stake, the lowest score at the table is rounded down to its leading digit
    // and divided by BasePercent. A lowest score of 4567 is divided three times down to 4, grows
    // back to 4000, and with BasePercent 100 gives a base score of 40. A lowest score of 9 or less
    // keeps leading at 1.
    long long lowest = 0;
    for (short seat = 0; seat < SEATS && m_pTable; ++seat) {
      const RefPtr<IUser> user = m_pTable->getPlayer(seat);
      if (!user) continue;
      const long long score = user->getPlayTypeScore();
      if (lowest == 0 || score < lowest) lowest = score;
    }
    long long leading = 1;
    if (lowest > 9) {
      int divisions = 0;
      while (lowest > 9) {
        lowest /= 10;
        ++divisions;
      }
      leading = lowest;
      while (divisions-- > 0) leading *= 10;
    }
    data->set_base_score(static_cast<int>(Quotient(leading, BasePercent)));
  }
  // GetTax reads the base score, so it must run after the score is set. It also runs before the
  // raise to 1, so with Tax 0 a base score of 0 brings no tax.
  m_nGameTax = GetTax();
  if (data->get_base_score() <= 0) data->set_base_score(1);
}

void CGameLogic::SendHint(RefPtr<IUser> user, const char* text) {
  SendHintInfo(user, text, HINT_COLOR, HINT_METHOD);
}

// The stake comes first because the tax hint at the end reads the m_nGameTax it leaves. An empty
// user sends a hint to everybody.
int CGameLogic::OnStartGame() {
  InitBasePlayTypeScore();
  CSMahLogicSwitch::OnStartGame();
  SendHint({}, "本局游戏开始");
  if (const CSMahJudgeEx* judge = getmjx(); judge && judge->sz_san_lao_zhuang) {
    SendHint({}, GetFormatString("骰子：%d,%d", judge->chip1, judge->chip2));
    if (judge->dice_raised) {
      // Equal dice are tested first, so 5 and 5 announce the pair and not the total of 10; 4 and 5
      // announce the total.
      if (judge->chip1 == judge->chip2) SendHint({}, "骰子数相同,本局直接三牢庄起!");
      else if (judge->chip1 + judge->chip2 >= 9) SendHint({}, "骰子总数9以上,本局直接三牢庄起!");
    }
  }
  if (m_nGameTax > 0) {
    // The cast matches the %d of the format, since m_nGameTax can be wider than an int.
    SendHintInfo({}, GetFormatString("本局游戏将消耗您%d开心豆", static_cast<int>(m_nGameTax)),
                 TALK_TYPE_HINT, 1);
  }
  return 0;
}

int CGameLogic::OnEndGame() {
  CSMahLogicSwitch::OnEndGame();
  return 0;
}

int CGameLogic::OnExitNormal(RefPtr<IUser> user) {
  CSMahLogicSwitch::OnExitNormal(user);
  return 0;
}

void CGameLogic::SendUrl(RefPtr<IUser> user) {
  msgGameUrl url{};
  // Copying at most one byte less than the field into a cleared record keeps the closing zero; a
  // longer address is cut.
  std::strncpy(url.HelpUrl, HELPURL.c_str(), sizeof url.HelpUrl - 1);
  if (user) SendStreamPacket_OnePlayer(user, url);
  else SendStreamPacket_All(url);
}

// kinds and values run in parallel, and the receiver is told through count how many pairs hold.
void CGameLogic::GetPlayerShowItems(unsigned char* kinds, unsigned char* values,
                                    unsigned char& count) {
  static constexpr std::array<unsigned char, 11> kPlayType1 = {38, 37, 3, 2, 15, 33,
                                                               7,  18, 19, 20, 21};
  static constexpr std::array<unsigned char, 11> kOther = {38, 37, 3, 2, 14, 32, 7, 18, 19, 20, 21};
  static constexpr std::array<unsigned char, 11> kValues = {2, 2, 2, 70, 60, 60, 60, 60, 60, 60, 60};
  if (GetFalseName() == 1) {
    // Eleven entries are filled, but count announces just the first pair, kind 2 with value 200.
    std::fill_n(kinds, 11, 2);
    std::fill_n(values, 11, 200);
    count = 1;
    return;
  }
  // The two lists differ only in their fifth and sixth kinds: 15 and 33 for play type 1, otherwise
  // 14 and 32.
  const auto& chosen = m_pTable && m_pTable->getPlayType() == 1 ? kPlayType1 : kOther;
  std::copy(chosen.begin(), chosen.end(), kinds);
  std::copy(kValues.begin(), kValues.end(), values);
  count = 11;
}

// Has the logic score the hand with the multiplier pow and returns the tile shown with the result.
// The end type picks both the resultfan arguments and the source of the tile; any other end type
// scores nothing and returns 0. The caller must have checked that the logic and the data exist.
unsigned char CGameLogic::ScoreHand(long long pow) {
  CSMahLogic* const logic = GetLpLogic();
  CMahDataEx* const data = getmdx();
  switch (data->get_end_type()) {
    case 1:
      logic->resultfan(1, 0, 0, static_cast<long>(pow), static_cast<long>(pow), 1, "FS");
      return data->get_just_took();
    case 2:
      logic->resultfan(0, 1, 0, static_cast<long>(pow), static_cast<long>(pow), 1, "FS");
      return data->get_just_played();
    case 3:
      // A hu_seat of -1 names no seat, so it must not be used to look up a discard.
      if (data->hu_seat != -1) {
        const short seat = static_cast<short>(data->hu_seat);
        data->addcbseat(seat, data->getdiscard(seat));
      }
      logic->resultfan(0, 1, 1, static_cast<long>(pow), static_cast<long>(pow), 1, "FS");
      return data->get_just_kong();
    default: return 0;
  }
}

// Scores the hand, collects what the losers pay, pays the winner from it, then reports the outcome
// to the clients and to EndGame. With a tax of 10 and three losers at -40 who can pay, the pool is
// 120; results holds 110 for the winner and -50 for each loser, while the tallies carry 120 and
// -40 with the tax in its own field.
int CGameLogic::OnWinLostResult() {
  CMahDataEx* const data = getmdx();
  CSMahLogic* const logic = GetLpLogic();
  if (!data || !logic) return 0;
  const long long tax = m_nGameTax;
  // Scoring comes first because the fan counts, the winner and the win and loss counts are read
  // from the hand data below.
  const unsigned char resultTile = ScoreHand(StdPow(2, data->get_lao_zhuang()));
  for (short seat = 0; seat < SEATS; ++seat) {
    if (data->get_hu_idx(seat) != 0) logic->SendFanCnt(seat, {});
  }
  logic->SendEndResult({});

  const short winner = data->get_hu_seat(1);
  const bool hasWinner = winner >= 0 && winner < SEATS;
  std::array<long long, SEATS> results{};
  long long pool = 0;
  for (short seat = 0; seat < SEATS; ++seat) {
    long long d = Wrap32(static_cast<long long>(data->get_win_lost(seat)) * data->get_base_score());
    // A positive count is not paid directly; the winner's share comes from the pool, so it cannot
    // exceed what the losers really paid.
    if (d > 0) continue;
    const RefPtr<IUser> user = GetPlayerUser(seat);
    const long long score = user ? user->getPlayTypeScore() : 0;
    // A loser pays no more than he has, tax included. With a score of 100, a loss of 150 and a tax
    // of 10, d becomes -90: the pool gets 90 and his result is -100.
    if (score + d - tax < 0) d = tax - score;
    pool -= d;
    results[seat] = d - tax;
  }
  // The tax comes out of the winnings but cannot push them below 0: a pool of 5 with a tax of 10
  // gives 0.
  if (pool > 0 && hasWinner) results[winner] = std::max(pool - tax, 0LL);
  // In room mode 300 nobody's result is negative. This must precede the result record, the tallies
  // and the running totals, which all read results.
  if (m_pTable && m_pTable->getRoomMode() == 300) {
    for (long long& result : results) result = std::max(result, 0LL);
  }

  msgResult result{};
  std::copy(results.begin(), results.end(), result.Scores);
  result.ResultMah = resultTile;
  SendStreamPacket_All(result);

  std::array<TALLY, SEATS> tallies{};
  if (hasWinner && HaveFanAward != 0 && data->get_hu_ftpoint(winner) >= BeiShuSongQuan) {
    const long long award =
        std::min<long long>(Quotient(data->get_base_score(), FanAwardBasePercent), MaxFanAwardNum);
    std::snprintf(tallies[winner].Remark, sizeof tallies[winner].Remark, "fanAward=%d",
                  static_cast<int>(award));
    SendHint(GetPlayerUser(winner), "你的牌技很好，系统可能向你赠送了兑换券，请到相关页面查询");
  }
  for (short seat = 0; seat < SEATS; ++seat) {
    CLogicPlayer* const player = GetLogicPlayer(seat);
    // An empty or escaped seat keeps its initial tally, and its running total does not change.
    if (!player || player->GetPlayState() == PLAY_STATE_ESCAPED) continue;
    TALLY& tally = tallies[seat];
    tally.BrandID = player->getBrandID();
    tally.NumberID = player->getNumberID();
    if (results[seat] > 0) {
      tally.Result = 1;
      std::snprintf(tally.Remark, sizeof tally.Remark, "FANS=%d",
                    hasWinner ? data->get_hu_ftpoint(winner) : 0);
    } else {
      // A seat that lost nothing beyond the tax gets 3, a real loss gets 2. With a tax of 10, a
      // result of -10 gives 3 and -50 gives 2.
      tally.Result = results[seat] >= -tax ? 3 : 2;
    }
    // The tax is added back because the tally carries it separately in Tax.
    tally.ScoreChange = results[seat] + tax;
    tally.Tax = tax;
    tally.PointsChange = Wrap32(static_cast<long long>(data->get_win_lost(seat)) * BaseScoreJF);
    // The running total takes the result after tax, summed in 64 bits before it is wrapped to the
    // field.
    data->all_win_lost[seat] = Wrap32(static_cast<long long>(data->all_win_lost[seat]) + results[seat]);
  }
  // A second pass, so that the totals are already updated when each seat's total goes to its
  // lookers and its player.
  for (short seat = 0; seat < SEATS && m_pTable; ++seat) {
    const RefPtr<IUser> user = m_pTable->getPlayer(seat);
    if (!user) continue;
    msgAllWinLost winLost{};
    winLost.WinLost = data->all_win_lost[seat];
    SendGamePacket_HisLooker(user, winLost);
    SendGamePacket_OnePlayer(user, winLost);
    if (IsShowJF) {
      msgJFResult jf{};
      jf.WinLost = data->get_win_lost(seat);
      SendGamePacket_OnePlayer(user, jf);
    }
  }
  EndGame(tallies.data(), SEATS);
  return 1;
}

// Settles a forced exit with a tally for the leaving user alone. After a passed vote to close the
// table the tally carries just his ids; otherwise Result is 4 and he pays a penalty.
int CGameLogic::OnExitForc(RefPtr<IUser> user) {
  const CMahDataEx* const data = getmdx();
  if (!user || !data) return 0;
  TALLY tally{};
  tally.BrandID = user->getBrandID();
  tally.NumberID = user->getNumberID();
  if (data->jiesan_done == 0) {
    tally.Result = 4;
    const long long score = user->getPlayTypeScore();
    if (m_pTable && m_pTable->getRoomMode() == 300) {
      // Room mode 300 takes the whole score when it is positive, and nothing otherwise.
      tally.ScoreChange = score > 0 ? -score : 0;
    } else {
      // With a base score of 10, get_lao_zhuang() at 2 and EscapeBeiShu at 4, times is 16 and the
      // penalty -160. A user with a score of 100 loses only those 100, while PointsChange has no
      // such limit: BaseScoreJF 100 gives -1600.
      const long long times = StdPow(2, data->get_lao_zhuang()) * EscapeBeiShu;
      const long long penalty = Wrap32(-static_cast<long long>(data->get_base_score()) * times);
      tally.ScoreChange = score + penalty < 0 ? -score : penalty;
      tally.PointsChange = Wrap32(-static_cast<long long>(BaseScoreJF) * times);
    }
  }
  EndGame(&tally, 1);
  Reset();
  CSMahLogicSwitch::OnExitForc(user);
  return 0;
}

int CGameLogic::OnRobotLevel(RefPtr<IUser>, const char* body, int length) {
  const msgRobotLevel rec = Read<msgRobotLevel>(body, length);
  CSMahLogic* const logic = GetLpLogic();
  // A level above 10 leaves the current settings untouched.
  if (!logic || rec.Level > 10) return 0;
  // Levels 0 and 1 both give 0, after which each level adds 100: 5 gives 400 and 10 gives 900. All
  // six settings take the same value.
  const int value = (rec.Level == 0 ? 0 : rec.Level - 1) * 100;
  logic->SetRobotAutoOutAIPlayProp(value);
  logic->SetRobotAutoOutAutoChowProp(value);
  logic->SetRobotAutoOutAutoPungProp(value);
  logic->SetRobotAutoOutAutoKongProp(value);
  logic->SetRobotAutoOutAutoWaitProp(value);
  logic->SetRobotAutoOutAutoMakeMahjongProp(value);
  return 0;
}

int CGameLogic::OnMsgTest(RefPtr<IUser>, const char* body, int length) {
  std::vector<char> copy(body, body + (body && length > 0 ? length : 0));
  bistream in(false);
  in.attach(copy.data(), static_cast<long>(copy.size()));
  short value = 0;
  in >> value;
  return 0;
}

// Runs the vote to close the table: choice 0 opens it, 1 agrees and 2 refuses. Lookers and users
// without a valid seat have no vote, and the seat check also guards the array indexes below.
int CGameLogic::OnMsgReqJieSan(RefPtr<IUser> user, const char* body, int length) {
  msgGameReqJieSan rec = Read<msgGameReqJieSan>(body, length);
  CMahDataEx* const data = getmdx();
  if (!data || !user || IsLooker(user)) return 0;
  const short seat = user->getSeat();
  if (seat < 0 || seat >= SEATS) return 0;
  // The relay names the seat that voted, whatever the sender wrote there.
  rec.Seat = static_cast<unsigned char>(seat);
  const auto clearVotes = [data] { std::fill(std::begin(data->jiesan_votes), std::end(data->jiesan_votes), 0); };
  switch (rec.Choice) {
    case 0:
      // A seat whose request is already marked cannot open another vote; a refusal clears the
      // votes but not this mark.
      if (data->jiesan_asks[seat] != 0) return 0;
      // Agreements left from an earlier vote must not count towards the new one. The asking seat
      // then agrees at once, so the other three remain.
      clearVotes();
      data->jiesan_asks[seat] = 1;
      data->jiesan_votes[seat] = 1;
      SendStreamPacket_AllPlaying(rec);
      break;
    case 1:
      data->jiesan_votes[seat] = 1;
      // The table closes only when every vote is set; until then an agreement is recorded without
      // being relayed.
      if (std::all_of(std::begin(data->jiesan_votes), std::end(data->jiesan_votes),
                      [](int vote) { return vote != 0; })) {
        // OnExitForc reads this mark, so leaving after an agreed close costs no penalty.
        data->jiesan_done = 1;
        msgGameClose close{};
        close.Reason = 2;
        SendStreamPacket_All(close);
      }
      break;
    case 2:
      // One refusal ends the vote by wiping all agreements, and everybody is told.
      clearVotes();
      SendStreamPacket_All(rec);
      break;
    default: break;
  }
  return 0;
}

int CGameLogic::OnMsgSpeak(RefPtr<IUser> user, const char* body, int length) {
  // The body is parsed even without a user, so a malformed one throws in either case. The record
  // then goes to players and lookers alike, the speaker included.
  const msgGameSpeak rec = Read<msgGameSpeak>(body, length);
  if (user) SendStreamPacket_All(rec);
  return 1;
}
