/*
 * Adapts the base mahjong logic to one ruleset, mostly by doing extra work before or after the
 * base method of the same name. Kong runs and play limits live in the data object across
 * sub-steps: stopping a kong raises the run and starting a discard resets it, while limits set at
 * the end of a take are lifted by a later claim or discard. At the end of a hand, resultfan has
 * the liable seats counted, works out each winner's payments, lets reschengbao shift them, and
 * books the sums.
 */
#include "server/CSMahLogicEx.h"

#include "rules/CMahDataEx.h"
#include "rules/CMahFanEx.h"
#include "rules/CMahRuleEx.h"
#include "rules/HuType.h"
#include "rules/MahConfig.h"
#include "server/CBaseLogic.h"
#include "server/CSLML.h"
#include "server/CSMahJudgeEx.h"


// These casts are unchecked: the base must have been given objects of this ruleset's types, or
// using the result is undefined.
CSMahJudgeEx* CSMahLogicEx::getmjx() { return static_cast<CSMahJudgeEx*>(getmj()); }
CMahDataEx* CSMahLogicEx::getmdx() { return static_cast<CMahDataEx*>(getmd()); }
CMahRuleEx* CSMahLogicEx::getmrx() { return static_cast<CMahRuleEx*>(getmr()); }
CMahFanEx* CSMahLogicEx::getmfx() { return static_cast<CMahFanEx*>(getmf()); }

int CSMahLogicEx::OnInit() {
  if (Check()) init_mah_cfg(getmdx(), getmrx(), getmfx());
  return 0;
}

int CSMahLogicEx::OnEnterGame(RefPtr<IUser> user, bool looker) {
  return CSMahLogic::OnEnterGame(user, looker);
}

int CSMahLogicEx::OnPlayerStart(RefPtr<IUser>) { return 0; }

int CSMahLogicEx::OnStartGame() {
  // The base call comes first, so that the settings below are the last ones written. 1000 passes
  // each draw in DrawProp. For players only chow, pung and kong are set here.
  CSMahLogic::OnStartGame();
  SetPlayerAutoOutAutoChowProp(1000);
  SetPlayerAutoOutAutoPungProp(1000);
  SetPlayerAutoOutAutoKongProp(1000);
  SetRobotAutoOutAIPlayProp(1000);
  SetRobotAutoOutAutoChowProp(1000);
  SetRobotAutoOutAutoPungProp(1000);
  SetRobotAutoOutAutoKongProp(1000);
  SetRobotAutoOutAutoWaitProp(1000);
  SetRobotAutoOutAutoMakeMahjongProp(1000);
  return 0;
}

int CSMahLogicEx::OnExitNormal(RefPtr<IUser> user) {
  CSMahLogic::OnExitNormal(user);
  // A looker shares the seat number of a player, so leaving as one must not reset that seat's
  // figures.
  if (Check() && user && !CFrameworkLogic::IsLooker(user)) getmdx()->initAllWinLost(user->getSeat());
  return 0;
}

int CSMahLogicEx::OnExitForc(RefPtr<IUser> user) {
  CSMahLogic::OnExitForc(user);
  if (Check() && user && !CFrameworkLogic::IsLooker(user)) getmdx()->initAllWinLost(user->getSeat());
  return 0;
}

int CSMahLogicEx::RelinkEnter(RefPtr<IUser> user) {
  CSMahLogic::RelinkEnter(user);
  if (!Check() || !user) return 0;
  SendOutMah(get_max_player(), user);
  const short seat = user->getSeat();
  // The seat indexes jiesan_asks below, so it has to be in range.
  if (!CheckSeat(seat)) return 0;
  CMahDataEx* md = getmdx();
  if (!CFrameworkLogic::IsLooker(user)) {
    SendTrust(seat, md->istrust(seat) ? 1 : 0);
    if (md->get_game_step_id() == STEP_PLAY_MAH) {
      msgGameReqJieSan rec{};
      rec.Seat = static_cast<unsigned char>(seat);
      rec.Choice = md->jiesan_asks[seat] != 0 ? 3 : 4;
      SendStreamPacket_OnePlayer(user, rec);
    }
  }
  MAHS hands, others, sorted;
  md->gethands(seat, hands);
  MAHS reordered;
  for (const unsigned char tile : hands) {
    // Tiles 0x53 go to the front, ahead of the rest in sortmahs order, and the hand is stored back
    // that way.
    if (tile == 0x53) reordered.push_back(tile);
    else others.push_back(tile);
  }
  sortmahs(others, sorted);
  reordered.insert(reordered.end(), sorted.begin(), sorted.end());
  md->sethands(seat, reordered);
  return 0;
}

void CSMahLogicEx::SendWallMah(signed char flag, RefPtr<IUser> user) {
  if (!Check()) return;
  msgWallMah rec = WallMah(flag);
  // The opened tile still counts as a tile of the wall while play goes on.
  if (getmd()->get_game_step_id() == STEP_PLAY_MAH && getmjx()->is_open_cs != 0) ++rec.WallCount;
  SendTo(user, rec);
}

bool CSMahLogicEx::NoOtherJokerRun() {
  return !getmjx()->IsOnCaiPiaoZhong(getmd()->get_who_play(), false);
}

void CSMahLogicEx::SendAction(short seat, const TCOMB& comb, RefPtr<IUser> user, bool open) {
  CSMahLogic::SendAction(seat, comb, user, open);
  // After a claim the play limits of the whole table are lifted, unless another seat's joker run
  // still holds them in force.
  if (!Check() || !NoOtherJokerRun()) return;
  for (short s = 0; s < get_max_player(); ++s) {
    getmd()->clear_play_lmts(s);
    SendPlayLmts(s);
  }
}

// Jokers are set up here, after the deal, since the opening step that follows closes at once. They
// have to be ready before make_act_power works out what the banker may do and before SendJokers
// reports them.
void CSMahLogicEx::StartStepTakeFirst() {
  if (!Check()) return;
  CSMahJudge* judge = getmj();
  judge->initfirst();
  judge->takefirst();
  SendPlayerMah(get_max_player(), {}, false);
  SendWallMah(0);
  StartSubStep(SUB_WAIT_RESP);
  judge->initopens();
  judge->initjokers();
  judge->init_joker_groups();
  judge->make_act_power();
  SendJokers();
  SendTakeFirst();
}

void CSMahLogicEx::StartStepOpenMah() {
  // Nothing is left to do in this step, but it still has to be stopped for the game to move on.
  if (Check()) StopGameStep(STEP_OPEN_MAH);
}

void CSMahLogicEx::StartSubStepPlay() {
  if (Check()) {
    const short seat = getmd()->get_who_play();
    // A discard breaks the row, so the next kong counts from 0 again.
    if (CheckSeat(seat)) getmdx()->kong_runs[seat] = 0;
    if (getmjx()->is_zhua_da != 0) {
      getmd()->clear_play_lmts(seat);
      SendPlayLmts(seat);
    }
  }
  CSMahLogic::StartSubStepPlay();
}

void CSMahLogicEx::StartSubStepPung() { CSMahLogic::StartSubStepPung(); }

void CSMahLogicEx::StartSubStepHu() {
  // Preset because GetWaitConAction may leave both untouched; a power of 0 then fails the test
  // below.
  int power = 0;
  short seat = 0;
  GetWaitConAction(&power, &seat, nullptr, nullptr, nullptr);
  if (power != CSMahJudge::POWER_HU || !Check()) return;
  // Set before the base call, so that the winner's seat is known while the base handles the win.
  getmdx()->hu_seat = seat;
  CSMahLogic::StartSubStepHu();
}

void CSMahLogicEx::StopSubStepTake() {
  // While another seat is on a joker run, the hand itself becomes the list of limited tiles. It is
  // set before the base ends the sub-step, so what follows already finds the limits.
  if (Check() && getmjx()->is_zhua_da != 0 && !NoOtherJokerRun()) {
    CMahData* md = getmd();
    const short seat = md->get_who_play();
    MAHS hands;
    md->gethands(seat, hands);
    md->set_play_lmts(seat, hands);
  }
  CSMahLogic::StopSubStepTake();
}

void CSMahLogicEx::AddKongRun() {
  if (!Check()) return;
  const short seat = getmd()->get_who_play();
  if (CheckSeat(seat)) ++getmdx()->kong_runs[seat];
}

void CSMahLogicEx::StopSubStepTKong() {
  CSMahLogic::StopSubStepTKong();
  // Counted after the base call, for the seat that get_who_play names by then.
  AddKongRun();
}

void CSMahLogicEx::StopSubStepMKong() {
  CSMahLogic::StopSubStepMKong();
  AddKongRun();
}

void CSMahLogicEx::StopSubStepCKong() {
  CSMahLogic::StopSubStepCKong();
  AddKongRun();
}

// Throws the tile just drawn, without looking at the limits or jokers that ChooseDiscard weighs.
// With no drawn tile, as after a pung, the base choice applies.
bool CSMahLogicEx::GetNormalAutoPlay(short seat, unsigned char& tile) {
  if (Check() && getmd()->getstate(0) == STATE_TOOK && getmd()->get_just_took() != 0) {
    tile = getmd()->get_just_took();
    return true;
  }
  return CSMahLogic::GetNormalAutoPlay(seat, tile);
}

// Returns 1 where the next step has been started here, and 0 for steps this ruleset leaves alone.
int CSMahLogicEx::OnWillStopGameStep(long step) {
  if (step == STEP_THROW_CHIP1) {
    StartGameStep(STEP_TAKE_FIRST);
    return 1;
  }
  if (step == STEP_TAKE_FIRST) {
    StartGameStep(STEP_OPEN_MAH);
    return 1;
  }
  return 0;
}

// Leaves out all zeros unless the seat won by its own draw. With d at 1, 8 points and a waiting
// multiplier of 2, each paying seat's share is 16.
void CSMahLogicEx::result_self(short seat, long a, long b, long c, long d,
                               std::vector<long>& out) {
  const short n = get_max_player();
  out.assign(static_cast<std::size_t>(n), 0);
  if (!Check()) return;
  CMahData* md = getmd();
  if (md->get_hu_type(seat) != HU_SELF_DRAWN) return;
  long points = d * md->get_hu_ftpoint(seat);
  if (md->iswaiting(seat)) points *= md->get_twait_mult();
  // A seat that won before the winner does not pay.
  std::vector<long> shares(static_cast<std::size_t>(n), 0);
  for (short other = 0; other < n; ++other) {
    const unsigned char type = md->get_hu_type(other);
    // The winner passes this test too, as its index equals itself, so shares holds an entry for it
    // as well.
    const bool pays =
        type == HU_NONE || type == HU_DRAWN || md->get_hu_idx(other) >= md->get_hu_idx(seat);
    if (pays) shares[other] = points;
  }
  PayShares(seat, shares, a * b, c, out);
}

void CSMahLogicEx::resultfan(long a, long e, long f, long b, long c, long d,
                             const std::string& text) {
  if (!Check()) return;
  const short n = get_max_player();
  CMahData* md = getmd();
  // Must run before the payments, as reschengbao reads the liable seats. Each pair is visited
  // once: 4 seats make 6 pairs.
  for (short i = 0; i < n; ++i) {
    for (short j = static_cast<short>(i + 1); j < n; ++j) {
      getmj()->countchengbao(i, j);
      getmj()->countfchengbao(j, i);
    }
  }
  std::vector<long> total(static_cast<std::size_t>(n), 0);
  for (short seat = 0; seat < n; ++seat) {
    const unsigned char type = md->get_hu_type(seat);
    // A fresh list for each winner, so that liability moves the payments of that win alone before
    // they join the total.
    std::vector<long> pay(static_cast<std::size_t>(n), 0);
    if (type == HU_SELF_DRAWN) {
      result_self(seat, a, b, c, d, pay);
      reschengbao(seat, pay);
    } else if (type == HU_WAIT_DRAWN) {
      result_hu_wait(seat, a, b, c, d, pay);
    } else if (type == HU_DISCARD || type == HU_ROB_KONG || type == HU_ROB_FLOWER) {
      result_discard(seat, e, f, b, c, d, pay);
      reschengbao(seat, pay);
    }
    for (short s = 0; s < n; ++s) total[s] += pay[s];
  }
  for (short seat = 0; seat < n; ++seat) md->add_win_lost(seat, total[seat]);
  // The totals are booked by now; an empty text only leaves out the result line.
  if (text.empty()) return;
  std::string line;
  if (resdata_resstr(text, total, line)) md->addresult(line);
}

// Moves the payments of one win onto the liable seats, keeping the sum at zero. With winner 0, pay
// of 24, -8, -8, -8 and seat 2 liable, others is -24 and the result is 24, 0, -24, 0.
void CSMahLogicEx::reschengbao(short seat, std::vector<long>& pay) {
  if (!Check() || pay.size() != static_cast<std::size_t>(get_max_player())) return;
  CMahData* md = getmd();
  long others = 0;
  for (std::size_t s = 0; s < pay.size(); ++s) {
    if (static_cast<short>(s) != seat) others += pay[s];
  }
  std::vector<short> liable, fed;
  md->getcbseats(seat, liable);
  md->getfcbseats(seat, fed);
  if (!liable.empty() || !fed.empty()) std::fill(pay.begin(), pay.end(), 0);
  for (const short s : liable) {
    // A seat listed twice is charged once, but two different liable seats each pay the full
    // amount.
    if (pay[s] != 0) continue;
    pay[s] = others;
    pay[seat] -= others;
  }
  for (const short s : fed) {
    // A seat already charged as liable has that taken back from the winner first, so it ends at
    // double and not triple: -24 becomes -48.
    if (pay[s] != 0) pay[seat] += pay[s];
    pay[s] = 2 * others;
    pay[seat] -= 2 * others;
  }
  const unsigned char type = md->get_hu_type(seat);
  if (type == HU_DISCARD || type == HU_ROB_KONG) {
    const short from = md->getdiscard(seat);
    // A discarder whom the reset left at zero pays the full amount beside the liable seat: in the
    // example above, discarder 1 makes it 48, -24, -24, 0. One who already pays is left as is.
    if (from >= 0 && from < static_cast<short>(pay.size()) && pay[from] == 0) {
      pay[from] = others;
      pay[seat] -= others;
    }
  }
}

void CSMahLogicEx::resfchengbao(short seat, std::vector<long>& pay) {
  CSMahLogic::resfchengbao(seat, pay);
}
