// Automatic play: trust, the robots' think time, the time-out of the play
// step and the choices it makes for a seat.

#include "server/CSMahLogic.h"

#include "rules/CMahData.h"
#include "rules/CMahRule.h"
#include "rules/MahChance.h"
#include "server/CBaseLogic.h"
#include "server/CSLML.h"
#include "server/CSMahJudge.h"

namespace {

// The list must not be empty, as a remainder by a size of zero is undefined; the callers here test
// for that first.
template <typename T>
const T& Pick(const std::vector<T>& list) {
  return list[static_cast<std::size_t>(MahChance::draw()) % list.size()];
}

}  // namespace

// Returns 1 when the seat ends in the state asked for, also when it was there already; SendTrust
// goes out only on a real change. Turning trust off needs a user at the seat, and without one the
// flag stays set and 0 comes back.
int CSMahLogic::SetTrust(short seat, bool on) {
  if (!Check()) return 0;
  CMahData* md = getmd();
  if (on) {
    if (!md->istrust(seat)) {
      md->settrust(seat, true);
      SendTrust(seat, 1);
    }
    return 1;
  }
  if (!md->istrust(seat)) return 1;
  const RefPtr<IUser> user = GetLpBaseLogic()->GetPlayerUser(seat);
  if (!user) return 0;
  md->settrust(seat, false);
  const int length = GetStepTimeLen();
  // The seat whose turn it is gets its remaining time again: a step of 15 seconds with 6 elapsed
  // sends 9.
  if (seat == md->get_who_play() && length > get_time_trust()) {
    msgClock clock{};
    clock.Seat = static_cast<unsigned char>(seat);
    clock.Seconds = static_cast<unsigned char>(length - Elapsed());
    SendStreamPacket_OnePlayer(user, clock);
  }
  SendTrust(seat, 0);
  return 1;
}

bool CSMahLogic::IsRobotSeat(short seat) {
  CLogicPlayer* player = GetLpBaseLogic()->GetLogicPlayer(seat);
  return player && player->isRobot();
}

// Settings count in thousandths: at 1000 each draw passes, since the remainder is at most 999, and
// at 300 the remainders 0 to 299 do. Robot seats read the same property from the block that starts
// at PROP_ROBOT.
bool CSMahLogic::DrawProp(short seat, int prop) {
  const int setting = m_pGld->props[(IsRobotSeat(seat) ? CSLML::PROP_ROBOT : 0) + prop];
  return MahChance::draw() % 1000 < setting;
}

// Finds the seat that has to act in the current step, then tells whether it is a robot whose think
// time is over. In a step that names no seat, acting stays -1 and the answer is false.
bool CSMahLogic::OnTestRobotTimeOut() {
  if (!Check()) return false;
  CMahData* md = getmd();
  const long step = md->get_game_step_id();
  short acting = -1;
  if (step == STEP_THROW_CHIP1 || step == STEP_THROW_CHIP2 || step == STEP_THROW_CHIP3) {
    TCHIPGROUP chips;
    if (md->getchips(step, chips)) acting = chips.chip_seat;
  } else if (step == STEP_TAKE_FIRST) {
    const short seats = get_max_player();
    // One human at the table is enough to keep the robots from ending this step; with robots alone
    // the banker acts.
    for (short seat = 0; seat < seats; ++seat) {
      if (!IsRobotSeat(seat)) return false;
    }
    acting = md->getbanker();
  } else if (step == STEP_PLAY_MAH && md->get_sub_step_id() == SUB_WAIT) {
    const short seats = get_max_player();
    for (short seat = 0; seat < seats; ++seat) {
      int power = 0;
      md->get_act_power(seat, power);
      if (power == 0) continue;
      CLogicPlayer* player = GetLpBaseLogic()->GetLogicPlayer(seat);
      if (!player) return false;
      if (player->isRobot()) acting = seat;
      else if (power != (CSMahJudge::POWER_CANCEL | CSMahJudge::POWER_CHOW)) return false;
    }
  } else if (step == STEP_PLAY_MAH) {
    acting = md->get_who_play();
  }
  if (acting < 0 || !IsRobotSeat(acting)) return false;
  const short elapsed = static_cast<short>(Elapsed());
  // A fixed think time must be exceeded, not just reached: with 3 set, 3 elapsed is still false
  // and 4 is true.
  if (GetTimeRobot() != 0) return GetTimeRobot() < elapsed;
  // A maximum of 0 would leave no think time to draw: it acts as 1.
  const long bound = GetMaxTimeRobot() == 0 ? 1 : GetMaxTimeRobot();
  // Drawn anew at each call, so the chance grows with time: with a bound of 5 and 2 elapsed the
  // remainders 0 and 1 pass, and from 5 elapsed on each draw does.
  return MahChance::draw() % bound < elapsed;
}

// Answers for the seats that let the wait run out, by feeding made-up records to the handlers that
// also take players' messages. The first pass may win or claim; if that decides nothing, the
// window is built afresh and a second pass only cancels or discards.
void CSMahLogic::DealTimeOutOfPlayMah() {
  if (!Check()) return;
  CMahData* md = getmd();
  if (md->get_sub_step_id() != SUB_WAIT) {
    if (ITable* table = GetLpBaseLogic()->GetTable())
      table->debugString("DealTimeOutOfPlayMah: sub-step %d has no time-out", md->get_sub_step_id());
    return;
  }
  // Must be set before the first answer: DoConAction puts it back to 0 once a claim is decided,
  // which is how the loops below know when to stop.
  SetWaitingConAction(1);
  const short seats = get_max_player();
  const auto play = [&](short seat, const RefPtr<IUser>& user, unsigned char tile) {
    // A discard made for a seat also puts it into trust, with the same flag and message as
    // SetTrust.
    if (!md->istrust(seat)) {
      md->settrust(seat, true);
      SendTrust(seat, 1);
    }
    msgPlay rec{};
    rec.Seat = static_cast<unsigned char>(seat);
    rec.Mah = tile;
    HandleRecord(&CSMahLogic::OnMsgPlay, user, rec);
  };
  const auto cancel = [&](short seat, const RefPtr<IUser>& user) {
    msgCancel rec{};
    rec.Seat = static_cast<unsigned char>(seat);
    HandleRecord(&CSMahLogic::OnMsgCancel, user, rec);
  };
  for (short seat = 0; seat < seats; ++seat) {
    // A seat that has answered keeps its own choice.
    if (HadRespConAction(seat) == 0) {
      const RefPtr<IUser> user = GetLpBaseLogic()->GetPlayerUser(seat);
      TCOMB comb;
      unsigned char tile = 0;
      // The order is the priority: win, claim, cancel, discard. A win or claim that fails its draw
      // falls through, so a seat may cancel although it could have won.
      if (TestAutoHu(seat)) {
        msgHu rec{};
        rec.Seat = static_cast<unsigned char>(seat);
        HandleRecord(&CSMahLogic::OnMsgHu, user, rec);
      } else if (TestAutoAction(seat, comb)) {
        msgAction rec{};
        rec.Seat = static_cast<unsigned char>(seat);
        Comb_Comb(comb, rec.Comb);
        HandleRecord(&CSMahLogic::OnMsgAction, user, rec);
      } else if (TestAutoCancel(seat)) {
        cancel(seat, user);
      } else if (TestAutoPlay(seat, tile)) {
        play(seat, user, tile);
      }
    }
    // Once a claim is decided the wait sub-step has been stopped, and answers for the remaining
    // seats would belong to a window that is gone.
    if (!IsWaitingConAction()) return;
  }
  // Nothing was decided. Old cancels and claims must go before make_act_power works out the powers
  // again, and InitConActions has to come last because it reads those powers.
  for (short seat = 0; seat < seats; ++seat) {
    md->setcancel(seat, false);
    ClearUserConAction(seat);
  }
  ForgetResponses();
  getmj()->make_act_power();
  InitConActions();
  for (short seat = 0; seat < seats && IsWaitingConAction(); ++seat) {
    const RefPtr<IUser> user = GetLpBaseLogic()->GetPlayerUser(seat);
    unsigned char tile = 0;
    if (TestAutoCancel(seat)) cancel(seat, user);
    else if (TestAutoPlay(seat, tile)) play(seat, user, tile);
  }
}

bool CSMahLogic::TestAutoHu(short seat) {
  if (!Check() || !GetLpBaseLogic()->GetLogicPlayer(seat)) return false;
  return HaveActionPower(seat, CSMahJudge::POWER_HU) &&
         DrawProp(seat, CSLML::PROP_AUTO_MAKE_MAHJONG);
}

// Each kind of kong held gets its own draw, and a failed one leaves the next kind its chance.
// GetAIAutoAction then goes by the powers of the seat, not by the kind that passed here.
bool CSMahLogic::TestAutoAction(short seat, TCOMB& comb) {
  if (!Check() || !GetLpBaseLogic()->GetLogicPlayer(seat)) return false;
  // Asked of every seat in every claim window, and most have no claim: then
  // none of the tests below would pass, and none would draw.
  constexpr int kClaims = CSMahJudge::POWER_MKONG | CSMahJudge::POWER_TKONG |
                          CSMahJudge::POWER_CKONG | CSMahJudge::POWER_PUNG |
                          CSMahJudge::POWER_CHOW;
  if (!HaveActionPower(seat, kClaims)) return false;
  for (const int kong : {CSMahJudge::POWER_MKONG, CSMahJudge::POWER_TKONG,
                         CSMahJudge::POWER_CKONG}) {
    if (HaveActionPower(seat, kong) && DrawProp(seat, CSLML::PROP_AUTO_KONG) &&
        GetAIAutoAction(seat, comb))
      return true;
  }
  if (HaveActionPower(seat, CSMahJudge::POWER_PUNG)) {
    // Unlike a kong, a failed pung draw ends the test, so chow is not tried. A passed draw that
    // yields no combination does go on to chow.
    if (!DrawProp(seat, CSLML::PROP_AUTO_PUNG)) return false;
    if (GetAIAutoAction(seat, comb)) return true;
  }
  if (HaveActionPower(seat, CSMahJudge::POWER_CHOW)) {
    if (!DrawProp(seat, CSLML::PROP_AUTO_CHOW)) return false;
    return GetAIAutoAction(seat, comb);
  }
  return false;
}

bool CSMahLogic::TestAutoCancel(short seat) {
  if (!Check() || !GetLpBaseLogic()->GetLogicPlayer(seat)) return false;
  return HaveActionPower(seat, CSMahJudge::POWER_CANCEL);
}

bool CSMahLogic::TestAutoPlay(short seat, unsigned char& tile) {
  if (!Check() || !GetLpBaseLogic()->GetLogicPlayer(seat) ||
      !HaveActionPower(seat, CSMahJudge::POWER_PLAY))
    return false;
  // The draw comes first; the normal choice serves both when it fails and when the AI finds no
  // tile. GetNormalAutoPlay is virtual, so a ruleset can replace this fallback.
  const bool ai = DrawProp(seat, CSLML::PROP_AI_PLAY);
  return (ai && GetAIAutoPlay(seat, tile)) || GetNormalAutoPlay(seat, tile);
}

// Takes the first kind of claim that has a combination, in the order of kongs, pung, chow, and
// picks at random within that kind. Returning false leaves comb unset.
bool CSMahLogic::GetAIAutoAction(short seat, TCOMB& comb) {
  if (!Check()) return false;
  CMahData* md = getmd();
  COMBS list;
  const auto offered = [&](int power, bool (CSMahJudge::*test)(short, COMBS&)) {
    return HaveActionPower(seat, power) && (getmj()->*test)(seat, list) && !list.empty();
  };
  if (offered(CSMahJudge::POWER_MKONG, &CSMahJudge::testmkong) ||
      offered(CSMahJudge::POWER_TKONG, &CSMahJudge::testtkong) ||
      offered(CSMahJudge::POWER_CKONG, &CSMahJudge::testckong)) {
    comb = Pick(list);
    return true;
  }
  MAHS hand;
  md->gethands(seat, hand);
  if (HaveActionPower(seat, CSMahJudge::POWER_PUNG)) {
    // A pung refused by the judge ends the search, chow included.
    if (!getmj()->can_act_power(seat, CSMahJudge::POWER_PUNG)) return false;
    if (getmr()->get_ai_auto_pung(hand, md->get_just_played(), md->get_just_seat(), list) &&
        !list.empty()) {
      comb = Pick(list);
      return true;
    }
  }
  if (HaveActionPower(seat, CSMahJudge::POWER_CHOW) &&
      getmr()->get_ai_auto_chow(hand, md->get_just_played(), md->get_just_seat(), list) &&
      !list.empty()) {
    comb = Pick(list);
    return true;
  }
  return false;
}

// Prefers an unrestricted plain tile, then an unrestricted joker, then any standing tile. Holding
// A, B and a joker with A limited leaves B as the only plain candidate. An empty hand returns
// false with tile untouched.
bool CSMahLogic::ChooseDiscard(short seat, unsigned char& tile, bool ai) {
  if (!Check()) return false;
  CMahData* md = getmd();
  // The lists are a member, so they keep their room between calls and hold old contents until
  // refilled.
  DiscardLists& lists = m_discardLists;
  MAHS& stands = lists.stands;
  MAHS& lmts = lists.lmts;
  MAHS& plain = lists.plain;
  MAHS& jokerTiles = lists.jokerTiles;
  // Both getters leave the list untouched for a seat they refuse.
  stands.clear();
  lmts.clear();
  md->getstands(seat, stands);
  if (stands.empty()) return false;
  md->get_play_lmts(seat, lmts);
  MAHS& candidates = lists.candidates;
  candidates = stands;
  for (const unsigned char limited : lmts) delmah(candidates, limited);
  md->get_joker_data(lists.jokers);
  getmr()->sepjokers(candidates, lists.jokers, plain, jokerTiles);
  if (!plain.empty()) {
    if (!ai || !getmr()->get_ai_auto_play(plain, tile)) tile = Pick(plain);
  } else if (!jokerTiles.empty()) {
    tile = Pick(jokerTiles);
  } else {
    // Limits and jokers have left no candidate, but a discard is still due, so the limits are
    // ignored.
    tile = Pick(stands);
  }
  return true;
}

bool CSMahLogic::GetAIAutoPlay(short seat, unsigned char& tile) {
  return ChooseDiscard(seat, tile, true);
}

bool CSMahLogic::GetNormalAutoPlay(short seat, unsigned char& tile) {
  return ChooseDiscard(seat, tile, false);
}
