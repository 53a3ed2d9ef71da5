// The game steps, the sub-steps of play and their clocks.

#include "server/CSMahLogic.h"

#include "rules/CMahData.h"
#include "rules/CMahRule.h"
#include "rules/TurnState.h"
#include "server/CBaseLogic.h"
#include "server/CSLML.h"
#include "server/CSMahJudge.h"
#include "server/ServerClock.h"
#include "server/msgComb.h"

#include <algorithm>
#include <cstring>

namespace {

int Now() { return static_cast<int>(ServerClock::Now()); }

}  // namespace

// Reads m_pData without a test, so a caller must have checked m_bReady. The start time is set anew
// by each step and sub-step, which makes this the time since the latest of them began.
long CSMahLogic::Elapsed() { return static_cast<long>(Now() - m_pData->get_game_step_time()); }

int CSMahLogic::StartGameStep(long step) {
  // A nonzero answer from the hook keeps the step from starting, and the id and clock of the
  // running step stay as they were.
  if (!m_bReady || OnWillStartGameStep(step) != 0) return 0;
  CMahData* md = m_pData;
  // Id, sub-step and clock must be in place before the switch. Many of the start methods stop
  // their step at once and so start the next from inside this call; a write after the switch would
  // overwrite the state of that later step.
  md->set_game_step_id(step);
  md->set_sub_step_id(0);
  md->set_game_step_time(Now());
  SendStepStart();
  switch (step) {
    case STEP_START_GAME: StartStepStartGame(); break;
    case STEP_SPECF_MAH: StartStepSpecfMah(); break;
    case STEP_THROW_CHIP1: StartStepThrowChip1(); break;
    case STEP_THROW_CHIP2: StartStepThrowChip2(); break;
    case STEP_TAKE_FIRST: StartStepTakeFirst(); break;
    case STEP_THROW_CHIP3: StartStepThrowChip3(); break;
    case STEP_OPEN_MAH: StartStepOpenMah(); break;
    case STEP_FIRST_REPLACE: StartStepFirstReplace(); break;
    case STEP_PLAY_MAH: StartStepPlayMah(); break;
    case STEP_WIN_LOST: StartStepWinLost(); break;
    case STEP_END_GAME: StartStepEndGame(); break;
    default: break;
  }
  return 0;
}

int CSMahLogic::StopGameStep(long step) {
  // A veto is handed back to the caller and the step goes on. Otherwise the stop method decides
  // which step follows, so the order of the game lies in the StopStep methods.
  if (const int veto = OnWillStopGameStep(step)) return veto;
  switch (step) {
    case STEP_START_GAME: StopStepStartGame(); break;
    case STEP_SPECF_MAH: StopStepSpecfMah(); break;
    case STEP_THROW_CHIP1: StopStepThrowChip1(); break;
    case STEP_THROW_CHIP2: StopStepThrowChip2(); break;
    case STEP_TAKE_FIRST: StopStepTakeFirst(); break;
    case STEP_THROW_CHIP3: StopStepThrowChip3(); break;
    case STEP_OPEN_MAH: StopStepOpenMah(); break;
    case STEP_FIRST_REPLACE: StopStepFirstReplace(); break;
    case STEP_PLAY_MAH: StopStepPlayMah(); break;
    case STEP_WIN_LOST: StopStepWinLost(); break;
    case STEP_END_GAME: StopStepEndGame(); break;
    default: break;
  }
  return 0;
}

void CSMahLogic::StartStepStartGame() {
  if (!Check()) return;
  OnInitBaseScore();
  getmj()->startgame();
  SendStartGame();
  SendWallMah(1);
  SendPanData();
  // There is nothing to wait for here, so the step ends itself and the timer plays no part in the
  // normal course.
  StopGameStep(STEP_START_GAME);
}

void CSMahLogic::StartStepSpecfMah() {
  if (!Check()) return;
  // First and current seat start out equal. OnMsgSpecfEnd moves the current one and ends the step
  // when it would come back to the first.
  m_pGld->SetFirstSpecfSeat(0);
  m_pGld->SetNowSpecfSeat(0);
  MAHS wall;
  getmd()->getwalls(wall);
  getmd()->set_to_specfs(wall);
  const RefPtr<IUser> user = GetLpBaseLogic()->GetPlayerUser(static_cast<short>(0));
  CLogicPlayer* player = GetLpBaseLogic()->GetLogicPlayer(static_cast<short>(0));
  if (!player || !user) return;
  if (player->isRobot()) {
    msgSpecfEnd end{};
    // A zeroed record names seat 0, the seat handled here. A robot thus gives up its turn through
    // the same handler as a player, which also finds the next seat.
    HandleRecord(&CSMahLogic::OnMsgSpecfEnd, user, end);
  } else {
    SendSpecfData(0);
    SendSpecfPower(0, 3);
  }
}

void CSMahLogic::StartStepThrowChip1() {
  if (!Check()) return;
  getmj()->chip(STEP_THROW_CHIP1);
  // The wait begins before the dice are sent, so an answer to the packet finds SUB_WAIT_RESP
  // running and the seats' flags already cleared. The other steps that wait for answers keep the
  // same order.
  StartSubStep(SUB_WAIT_RESP);
  SendThrowChip(STEP_THROW_CHIP1);
}

void CSMahLogic::StartStepThrowChip2() {
  if (!Check()) return;
  getmj()->chip(STEP_THROW_CHIP2);
  StartSubStep(SUB_WAIT_RESP);
  SendThrowChip(STEP_THROW_CHIP2);
}

void CSMahLogic::StartStepTakeFirst() {
  if (!Check()) return;
  getmj()->initfirst();
  getmj()->takefirst();
  // Asks for all seats with the open flag off: each player sees the own hand, the others get
  // counts.
  SendPlayerMah(get_max_player(), {}, false);
  SendWallMah(0);
  StartSubStep(SUB_WAIT_RESP);
  SendTakeFirst();
}

void CSMahLogic::StartStepThrowChip3() {
  if (!Check()) return;
  getmj()->chip(STEP_THROW_CHIP3);
  StartSubStep(SUB_WAIT_RESP);
  SendThrowChip(STEP_THROW_CHIP3);
}

void CSMahLogic::StartStepOpenMah() {
  if (!Check()) return;
  getmj()->initopens();
  getmj()->initjokers();
  getmj()->init_joker_groups();
  getmj()->make_act_power();
  SendOpenWalls();
  SendJokers();
  StopGameStep(STEP_OPEN_MAH);
}

// Seats give up their flowers in turn from the banker and draw a new tile from the far end for
// each. The tile drawn may be a flower too, so the inner loop asks gethuas again after each
// exchange, and a seat is left only when it has none or the judge refuses one.
void CSMahLogic::StartStepFirstReplace() {
  if (!Check()) return;
  ReplaceStart();
  while (FindReplaceSeat()) {
    const short seat = getmd()->get_who_play();
    MAHS flowers;
    bool refused = false;
    while (getmj()->gethuas(seat, flowers) && !flowers.empty()) {
      const unsigned char flower = flowers.front();
      if (getmj()->replace(seat, flower) != RES_OK) {
        refused = true;
        break;
      }
      const unsigned char tile = getmd()->takedesc();
      getmj()->take(seat, tile);
      SendReplace(seat, flower);
      SendTake(seat, tile, {}, false);
    }
    // A flower the judge refuses stays: the search goes on past the seat.
    if (refused) {
      const short next = getmj()->nextplaying(seat);
      // Back at the banker the round is complete. Without this break a refused flower would be
      // found again and again and the outer loop would not end.
      if (next == getmd()->getbanker()) break;
      getmd()->set_who_play(next);
    }
  }
  ReplaceEnd();
  getmj()->make_act_power();
  StopGameStep(STEP_FIRST_REPLACE);
}

void CSMahLogic::StartStepPlayMah() {
  if (!Check()) return;
  if (getmd()->canspecf()) {
    for (short seat = 0; seat < get_max_player(); ++seat) SendSpecfPower(seat, 8);
  }
  // Play starts with a wait and not with a take: the powers were worked out in the step before,
  // and SUB_WAIT acts on them.
  StartSubStep(SUB_WAIT);
}

void CSMahLogic::StartStepWinLost() {
  if (!Check()) return;
  CMahData* md = getmd();
  for (short seat = 0; seat < get_max_player(); ++seat) {
    const unsigned char type = md->get_hu_type(seat);
    // For types 0 and 5 the combs to show are put together here: the laid combs first, then the
    // hand as one KIND_SPECIAL comb, then the single tile. Type 6 sends what is stored already,
    // and other types send nothing at this point.
    if (type == 0 || type == 5) {
      COMBS combs;
      md->getcombs(seat, combs);
      // Must come before gethands, which copies the hand as it is at that moment.
      getmj()->orderhand(seat);
      TCOMB hand;
      md->gethands(seat, hand.mahs);
      hand.valmahs = hand.mahs;
      hand.seat = seat;
      hand.kind = TCOMB::KIND_SPECIAL;
      if (!hand.mahs.empty()) combs.push_back(hand);
      TCOMB single;
      md->getdanfang(seat, single.mahs);
      single.valmahs = single.mahs;
      single.kind = TCOMB::KIND_SINGLE;
      if (!single.mahs.empty()) combs.push_back(single);
      md->set_hu_combs(seat, combs);
      SendPlayerMahHu(seat);
    } else if (type == 6) {
      SendPlayerMahHu(seat);
    }
  }
  OnWinLostResult();
  getmj()->endgame();
  SendEndGame();
  GetLpBaseLogic()->OnWinLostResult();
  StopGameStep(STEP_WIN_LOST);
}

void CSMahLogic::StartStepEndGame() {
  if (!Check()) return;
  getmj()->endgame();
  SendEndGame();
}

// Used twice, so that the joker dice are thrown at most once. After the first deal it is called
// with true and may choose STEP_THROW_CHIP3; after the jokers are opened it is called with false
// and goes on to the flowers, or straight to play if they are not replaced automatically or do not
// exist.
long CSMahLogic::NextAfterDeal(bool jokers) {
  if (jokers && getmd()->get_have_joker()) return STEP_THROW_CHIP3;
  if (getmd()->get_auto_replace() && getmr()->get_hua_num() != 0) return STEP_FIRST_REPLACE;
  return STEP_PLAY_MAH;
}

void CSMahLogic::StopStepStartGame() {
  if (Check()) StartGameStep(getmd()->canspecf() ? STEP_SPECF_MAH : STEP_THROW_CHIP1);
}
void CSMahLogic::StopStepSpecfMah() { StartGameStep(STEP_THROW_CHIP1); }
void CSMahLogic::StopStepThrowChip1() { StartGameStep(STEP_THROW_CHIP2); }
void CSMahLogic::StopStepThrowChip2() { StartGameStep(STEP_TAKE_FIRST); }
void CSMahLogic::StopStepTakeFirst() {
  if (Check()) StartGameStep(NextAfterDeal(true));
}
void CSMahLogic::StopStepThrowChip3() { StartGameStep(STEP_OPEN_MAH); }
void CSMahLogic::StopStepOpenMah() {
  if (Check()) StartGameStep(NextAfterDeal(false));
}
void CSMahLogic::StopStepFirstReplace() { StartGameStep(STEP_PLAY_MAH); }
void CSMahLogic::StopStepPlayMah() { StartGameStep(STEP_WIN_LOST); }
void CSMahLogic::StopStepWinLost() {}
void CSMahLogic::StopStepEndGame() {}

int CSMahLogic::StartSubStep(long sub) {
  // A veto leaves the running sub-step and its clock untouched.
  if (!m_bReady || OnWillStartSubStep(sub) != 0) return 0;
  m_pData->set_sub_step_id(sub);
  // Each sub-step restarts the clock that Elapsed measures, so in play a time limit counts from
  // the latest move and not from the start of the step.
  m_pData->set_game_step_time(Now());
  switch (sub) {
    case SUB_WAIT_RESP: StartSubStepWaitResp(); break;
    case SUB_WAIT: StartSubStepWait(); break;
    case SUB_TAKE: StartSubStepTake(); break;
    case SUB_PLAY: StartSubStepPlay(); break;
    case SUB_CHOW: StartSubStepChow(); break;
    case SUB_PUNG: StartSubStepPung(); break;
    case SUB_TKONG: StartSubStepTKong(); break;
    case SUB_MKONG: StartSubStepMKong(); break;
    case SUB_CKONG: StartSubStepCKong(); break;
    case SUB_CANCEL: StartSubStepCancel(); break;
    case SUB_REPLACE: StartSubStepReplace(); break;
    case SUB_TWAIT: StartSubStepTWait(); break;
    case SUB_CWAIT: StartSubStepCWait(); break;
    case SUB_PWAIT: StartSubStepPWait(); break;
    case SUB_HU: StartSubStepHu(); break;
    case SUB_DRAWN: StartSubStepDrawn(); break;
    case SUB_HU_WAIT: StartSubStepHuWait(); break;
    default: break;
  }
  return 0;
}

int CSMahLogic::StopSubStep(long sub) {
  // As with the steps, a veto is returned and nothing changes. Otherwise the stop method starts
  // the sub-step that follows.
  if (const int veto = OnWillStopSubStep(sub)) return veto;
  switch (sub) {
    case SUB_WAIT_RESP: StopSubStepWaitResp(); break;
    case SUB_WAIT: StopSubStepWait(); break;
    case SUB_TAKE: StopSubStepTake(); break;
    case SUB_PLAY: StopSubStepPlay(); break;
    case SUB_CHOW: StopSubStepChow(); break;
    case SUB_PUNG: StopSubStepPung(); break;
    case SUB_TKONG: StopSubStepTKong(); break;
    case SUB_MKONG: StopSubStepMKong(); break;
    case SUB_CKONG: StopSubStepCKong(); break;
    case SUB_CANCEL: StopSubStepCancel(); break;
    case SUB_REPLACE: StopSubStepReplace(); break;
    case SUB_TWAIT: StopSubStepTWait(); break;
    case SUB_CWAIT: StopSubStepCWait(); break;
    case SUB_PWAIT: StopSubStepPWait(); break;
    case SUB_HU: StopSubStepHu(); break;
    case SUB_DRAWN: StopSubStepDrawn(); break;
    case SUB_HU_WAIT: StopSubStepHuWait(); break;
    default:
      if (Check()) getmd()->set_sub_step_id(0);
      break;
  }
  return 0;
}

void CSMahLogic::StartSubStepWaitResp() {
  if (!Check()) return;
  // Cleared for all seats, or an answer to the previous wait would count for this one.
  for (short seat = 0; seat < get_max_player(); ++seat) SetEndWait(seat, false);
  getmd()->set_game_step_time(Now());
}

// Centre of the play loop. Flowers are dealt with first if that is automatic; then clock and
// powers go out. If some seat may act, the claims are opened and the method returns to wait for
// them; if none may, the wait ends at once and the last state decides what follows.
void CSMahLogic::StartSubStepWait() {
  if (!m_bReady) return;
  CMahData* md = m_pData;
  if (getmr()->get_hua_num() != 0 && md->get_auto_replace()) {
    for (short seat = 0; seat < get_max_player(); ++seat) {
      MAHS flowers;
      if (!md->is_act_power(seat, CSMahJudge::POWER_REPLACE) || !getmj()->gethuas(seat, flowers) ||
          flowers.empty())
        continue;
      // Serves as a signal across the nested calls: StartSubStepReplace sets it back to 0 once the
      // judge has accepted the flower.
      SetWaitingConAction(1);
      // Laid out by hand as the reader in StartSubStepReplace expects it: byte 0 the seat, byte 1
      // the flower, two bytes in all.
      const char data[2] = {static_cast<char>(seat), static_cast<char>(flowers.front())};
      SetWaitConAction(CSMahJudge::POWER_REPLACE, seat, msgReplace::TYPE, data, sizeof data);
      StopSubStep(SUB_WAIT);
      // With the flag cleared, the replacement, the new take and the wait after it have already
      // run inside StopSubStep, and going on would open a second wait. A flag still set leads on
      // to the normal wait.
      if (!IsWaitingConAction()) return;
      break;
    }
  }
  ResetWaitConAction();
  SendClock();
  bool anyPower = false;
  const short seats = get_max_player();
  for (short seat = 0; seat < seats; ++seat) {
    SendPower(seat);
    // Powers are sent to each seat, even after one that may act has been found; only the second
    // reading is skipped.
    if (anyPower) continue;
    int power = 0;
    md->get_act_power(seat, power);
    anyPower = power != 0;
  }
  if (anyPower) InitConActions();
  else StopSubStep(SUB_WAIT);
}

void CSMahLogic::StartSubStepTake() {
  if (!m_bReady) return;
  CMahData* md = m_pData;
  // Asked before any tile leaves the wall, so a drawn hand ends without a take.
  if (getmj()->isdrawn()) {
    StartSubStep(SUB_DRAWN);
    return;
  }
  unsigned char tile = 0;
  // The latest state tells which end of the wall gives the tile: after a replacement or a kong it
  // comes from takedesc, after a play or a win from takeasc. Any other state takes nothing.
  switch (md->getstate(0)) {
    case STATE_REPLACED:
    case STATE_MKONG:
    case STATE_CKONG:
    case STATE_TKONG: tile = md->takedesc(); break;
    case STATE_PLAYED:
    case STATE_HU: tile = md->takeasc(); break;
    default: return;
  }
  const short seat = md->get_who_play();
  if (getmj()->take(seat, tile) != RES_OK) return;
  SendTake(seat, tile, {}, false);
  StopSubStep(SUB_TAKE);
}

void CSMahLogic::StartSubStepPlay() {
  int power = 0;
  char* data = nullptr;
  unsigned int size = 0;
  GetWaitConAction(&power, nullptr, nullptr, &data, &size);
  // Power and size are both tested before the bytes are read: byte 0 is the seat and byte 1 the
  // tile of a msgPlay.
  if (power != CSMahJudge::POWER_PLAY || size != 2) return;
  const short seat = static_cast<unsigned char>(data[0]);
  const unsigned char tile = static_cast<unsigned char>(data[1]);
  if (getmj()->play(seat, tile) != RES_OK) return;
  SendPlay(seat, tile);
  StopSubStep(SUB_PLAY);
}

// Shared body of the five comb sub-steps; the member pointer names the judge's action. The result
// is true only if the claim was of the wanted power, had the right size and was carried out. On
// false nothing is sent and the caller leaves the sub-step running.
bool CSMahLogic::StartAction(int wanted, int (CSMahJudge::*action)(short, TCOMB)) {
  int power = 0;
  char* data = nullptr;
  unsigned int size = 0;
  GetWaitConAction(&power, nullptr, nullptr, &data, &size);
  if (power != wanted || size != sizeof(msgAction)) return false;
  msgAction rec{};
  // Copied and not cast, because the stored bytes need not be aligned for the struct.
  std::memcpy(&rec, data, sizeof rec);
  TCOMB comb;
  Comb_Comb(rec.Comb, comb);
  const short seat = rec.Seat;
  if ((getmj()->*action)(seat, comb) != 0) return false;
  SendAction(seat, comb, {}, false);
  return true;
}

void CSMahLogic::StartSubStepChow() {
  if (StartAction(CSMahJudge::POWER_CHOW, &CSMahJudge::chow)) StopSubStep(SUB_CHOW);
}
void CSMahLogic::StartSubStepPung() {
  if (StartAction(CSMahJudge::POWER_PUNG, &CSMahJudge::pung)) StopSubStep(SUB_PUNG);
}
void CSMahLogic::StartSubStepTKong() {
  if (StartAction(CSMahJudge::POWER_TKONG, &CSMahJudge::tkong)) StopSubStep(SUB_TKONG);
}
void CSMahLogic::StartSubStepMKong() {
  if (StartAction(CSMahJudge::POWER_MKONG, &CSMahJudge::mkong)) StopSubStep(SUB_MKONG);
}
void CSMahLogic::StartSubStepCKong() {
  if (StartAction(CSMahJudge::POWER_CKONG, &CSMahJudge::ckong)) StopSubStep(SUB_CKONG);
}

void CSMahLogic::StartSubStepCancel() {
  int power = 0;
  unsigned int size = 0;
  GetWaitConAction(&power, nullptr, nullptr, nullptr, &size);
  if (power != CSMahJudge::POWER_CANCEL || size != 1) return;
  // Powers are worked out again before the next wait, which would otherwise offer what was there
  // before the cancel.
  getmj()->make_act_power();
  StopSubStep(SUB_CANCEL);
}

void CSMahLogic::StartSubStepReplace() {
  int power = 0;
  char* data = nullptr;
  unsigned int size = 0;
  GetWaitConAction(&power, nullptr, nullptr, &data, &size);
  if (power != CSMahJudge::POWER_REPLACE || size != 2) return;
  const short seat = static_cast<unsigned char>(data[0]);
  const unsigned char flower = static_cast<unsigned char>(data[1]);
  if (getmj()->replace(seat, flower) != RES_OK) return;
  SendReplace(seat, flower);
  // Must come before StopSubStep, which runs on into the next take and wait: those may use the
  // flag themselves, and StartSubStepWait reads it on the way back.
  SetWaitingConAction(0);
  StopSubStep(SUB_REPLACE);
}

void CSMahLogic::StartSubStepTWait() {
  int power = 0;
  char* data = nullptr;
  unsigned int size = 0;
  GetWaitConAction(&power, nullptr, nullptr, &data, &size);
  if (power != CSMahJudge::POWER_TWAIT || size != 1) return;
  const short seat = static_cast<unsigned char>(data[0]);
  if (getmj()->twait(seat) != RES_OK) return;
  getmj()->make_act_power();
  SendTWait(seat);
  StopSubStep(SUB_TWAIT);
}

void CSMahLogic::StartSubStepCWait() {}
void CSMahLogic::StartSubStepPWait() {}

// With several winners allowed, those marked by OnMsgHu are collected; otherwise the claimer alone
// wins. Each is settled in turn, then the marks are cleared, the turn is moved on and the win is
// announced.
void CSMahLogic::StartSubStepHu() {
  if (!Check()) return;
  int power = 0;
  short claimer = 0;
  GetWaitConAction(&power, &claimer, nullptr, nullptr, nullptr);
  if (power != CSMahJudge::POWER_HU) return;
  CMahData* md = getmd();
  std::vector<short> winners;
  if (md->isduoxiang()) {
    short seat = md->get_who_play();
    // Goes round from the seat whose turn it is, so winners are ranked by turn and not by seat
    // number: with four seats, turn 2 and marks on 0 and 3, the list is 3, 0.
    for (short i = 0; i < get_max_player(); ++i) {
      if (md->is_just_hu(seat)) winners.push_back(seat);
      seat = getmj()->nextseat(seat);
    }
  } else {
    winners.push_back(claimer);
  }
  for (const short seat : winners) {
    // Counted before mahjong adds this win, so the first winner of the game gets index 1. It is
    // read again for each winner and goes on from the wins of earlier rounds.
    const short n = md->counthu();
    getmj()->mahjong(seat);
    md->set_hu_idx(seat, static_cast<unsigned char>(n + 1));
    SendPlayerMahHu(seat);
  }
  for (short seat = 0; seat < get_max_player(); ++seat) md->set_just_hu(seat, false);
  // The next take goes to who_play, so a seat that has won must hand the turn to one still
  // playing.
  if (md->get_hu_type(md->get_who_play()) != 0)
    md->set_who_play(getmj()->nextplaying(md->get_who_play()));
  // Lets the following SUB_TAKE draw through takeasc, as after a play.
  md->addstate(STATE_HU);
  if (winners.size() == 1) SendHu(winners.front());
  else SendHuEx(winners);
  StopSubStep(SUB_HU);
}

void CSMahLogic::StartSubStepDrawn() {
  if (!Check()) return;
  getmj()->drawn();
  StopSubStep(SUB_DRAWN);
}

void CSMahLogic::StartSubStepHuWait() {}

void CSMahLogic::StopSubStepWaitResp() {
  if (!Check()) return;
  const long step = getmd()->get_game_step_id();
  // Rests on the numeric order of the step ids: a step that waits for answers but has an id
  // outside this range would not be carried on from here.
  if (step >= STEP_THROW_CHIP1 && step <= STEP_THROW_CHIP3) StopGameStep(step);
}

void CSMahLogic::StopSubStepWait() {
  if (!m_bReady) return;
  // A claim comes first. POWER_PLAY has no case: after a take, chow or pung the state below leads
  // to SUB_PLAY, which reads the claim itself. With no claim after a play, the state leads on to
  // the next take.
  switch (GetWaitConActionPowerID()) {
    case CSMahJudge::POWER_CANCEL: StartSubStep(SUB_CANCEL); return;
    case CSMahJudge::POWER_CHOW: StartSubStep(SUB_CHOW); return;
    case CSMahJudge::POWER_PUNG: StartSubStep(SUB_PUNG); return;
    case CSMahJudge::POWER_HU: StartSubStep(SUB_HU); return;
    case CSMahJudge::POWER_MKONG: StartSubStep(SUB_MKONG); return;
    case CSMahJudge::POWER_CKONG: StartSubStep(SUB_CKONG); return;
    case CSMahJudge::POWER_TKONG: StartSubStep(SUB_TKONG); return;
    case CSMahJudge::POWER_TWAIT: StartSubStep(SUB_TWAIT); return;
    case CSMahJudge::POWER_CWAIT: StartSubStep(SUB_CWAIT); return;
    case CSMahJudge::POWER_PWAIT: StartSubStep(SUB_PWAIT); return;
    case CSMahJudge::POWER_REPLACE: StartSubStep(SUB_REPLACE); return;
    default: break;
  }
  switch (m_pData->getstate(0)) {
    case STATE_TOOK:
    case STATE_CHOW:
    case STATE_PUNG: StartSubStep(SUB_PLAY); break;
    case STATE_REPLACED:
    case STATE_PLAYED:
    case STATE_MKONG:
    case STATE_CKONG:
    case STATE_TKONG: StartSubStep(SUB_TAKE); break;
    default: break;
  }
}

void CSMahLogic::StopSubStepTake() { StartSubStep(SUB_WAIT); }
void CSMahLogic::StopSubStepPlay() { StartSubStep(SUB_WAIT); }
void CSMahLogic::StopSubStepChow() { StartSubStep(SUB_WAIT); }
void CSMahLogic::StopSubStepPung() { StartSubStep(SUB_WAIT); }
void CSMahLogic::StopSubStepTKong() { StartSubStep(SUB_WAIT); }
void CSMahLogic::StopSubStepMKong() { StartSubStep(SUB_WAIT); }
void CSMahLogic::StopSubStepCKong() { StartSubStep(SUB_WAIT); }
void CSMahLogic::StopSubStepCancel() { StartSubStep(SUB_WAIT); }
// A replaced flower leaves the hand a tile short, so a take follows here where the other moves go
// back to waiting.
void CSMahLogic::StopSubStepReplace() { StartSubStep(SUB_TAKE); }
void CSMahLogic::StopSubStepTWait() { StartSubStep(SUB_WAIT); }
void CSMahLogic::StopSubStepCWait() { StartSubStep(SUB_WAIT); }
void CSMahLogic::StopSubStepPWait() { StartSubStep(SUB_WAIT); }

void CSMahLogic::StopSubStepHu() {
  if (!Check()) return;
  CMahData* md = getmd();
  // Play goes on after a win only under isxuezhan, and only while at least two seats have not won:
  // with four seats the third win gives 3 + 1 = 4 and ends the step.
  if (!md->isxuezhan() || md->counthu() + 1 == get_max_player()) StopGameStep(STEP_PLAY_MAH);
  else StartSubStep(SUB_TAKE);
}

void CSMahLogic::StopSubStepDrawn() {
  if (!Check()) return;
  // A drawn hand may still owe a settlement for waiting seats, which has its own sub-step before
  // play ends.
  if (getmd()->is_hu_wait()) StartSubStep(SUB_HU_WAIT);
  else StopGameStep(STEP_PLAY_MAH);
}

void CSMahLogic::StopSubStepHuWait() { StopGameStep(STEP_PLAY_MAH); }

int CSMahLogic::OnTimer() {
  if (OnTestTimeOut() || OnTestRobotTimeOut()) DealTimeOut();
  return 0;
}

int CSMahLogic::GetStepTimeLen() {
  if (!m_bReady) return 0;
  switch (m_pData->get_game_step_id()) {
    case STEP_START_GAME: return get_time_start_game();
    case STEP_SPECF_MAH: return get_time_specf();
    case STEP_THROW_CHIP1:
    case STEP_THROW_CHIP2:
    case STEP_THROW_CHIP3: return get_time_throw_chip();
    case STEP_TAKE_FIRST: return get_time_take_first();
    case STEP_OPEN_MAH: return get_time_open_mah();
    case STEP_FIRST_REPLACE: return get_time_first_replace();
    case STEP_PLAY_MAH: {
      // Asked with every clock packet and every tick: the powers are read
      // straight, not through is_act_power's second call.
      const CMahData* md = m_pData;
      const short seats = get_max_player();
      for (short seat = 0; seat < seats; ++seat) {
        int power = 0;
        md->get_act_power(seat, power);
        // One seat that may cancel is enough to give the whole table the action length, since the
        // others have to wait for its answer.
        if (power & CSMahJudge::POWER_CANCEL) return get_time_wait_action();
      }
      return get_time_play_mah();
    }
    case STEP_WIN_LOST: return get_time_win_lost();
    case STEP_END_GAME: return get_time_end_game();
    default: return 10;
  }
}

bool CSMahLogic::OnTestTimeOut() {
  if (!m_bReady) return false;
  CMahData* md = m_pData;
  // One unit is added to the length, so a step of 10 runs out when 11 have passed. The player is
  // not cut off while the clock shown is just reaching zero.
  if (md->get_game_step_id() != STEP_PLAY_MAH) return Elapsed() >= GetStepTimeLen() + 1;
  // Polled every tick, and robots act long before any of the three lengths
  // runs out: until the shortest has, the powers need not be read.
  const long elapsed = Elapsed();
  // The shortcut changes no result, because the length chosen below is one of these three. With 2,
  // 8 and 15, an elapsed time of 2 returns here, and from 3 on the powers are read.
  const long shortest = std::min({get_time_trust(), get_time_wait_action(), get_time_play_mah()});
  if (elapsed < shortest + 1) return false;
  // One read of each seat's powers gives both the step's length
  // (GetStepTimeLen) and whether every seat that may act is trusting.
  bool waitsForAction = false;
  bool allTrusting = true;
  const short seats = get_max_player();
  for (short seat = 0; seat < seats; ++seat) {
    int power = 0;
    md->get_act_power(seat, power);
    if (power & CSMahJudge::POWER_CANCEL) waitsForAction = true;
    // Seats without power do not count. If no seat has any, the flag stays true and the trust
    // length applies.
    if (power > 0 && !md->istrust(seat)) allTrusting = false;
  }
  const long length = allTrusting      ? get_time_trust()
                      : waitsForAction ? get_time_wait_action()
                                       : get_time_play_mah();
  return elapsed >= length + 1;
}

void CSMahLogic::DealTimeOut() {
  if (!m_bReady) return;
  switch (m_pData->get_game_step_id()) {
    case STEP_START_GAME: DealTimeOutOfStartGame(); break;
    case STEP_SPECF_MAH: DealTimeOutOfSpecfMah(); break;
    case STEP_THROW_CHIP1: DealTimeOutOfThrowChip1(); break;
    case STEP_THROW_CHIP2: DealTimeOutOfThrowChip2(); break;
    case STEP_TAKE_FIRST: DealTimeOutOfTakeFirst(); break;
    case STEP_THROW_CHIP3: DealTimeOutOfThrowChip3(); break;
    case STEP_OPEN_MAH: DealTimeOutOfOpenMah(); break;
    case STEP_FIRST_REPLACE: DealTimeOutOfFirstReplace(); break;
    case STEP_PLAY_MAH: DealTimeOutOfPlayMah(); break;
    case STEP_WIN_LOST: DealTimeOutOfWinLost(); break;
    default: break;
  }
}

void CSMahLogic::DealTimeOutOfStartGame() { StopGameStep(STEP_START_GAME); }
void CSMahLogic::DealTimeOutOfSpecfMah() {}
// Running out of time has the same effect as all answers coming in: the step is stopped and its
// successor starts.
void CSMahLogic::DealTimeOutOfThrowChip1() { StopGameStep(STEP_THROW_CHIP1); }
void CSMahLogic::DealTimeOutOfThrowChip2() { StopGameStep(STEP_THROW_CHIP2); }
void CSMahLogic::DealTimeOutOfTakeFirst() { StopGameStep(STEP_TAKE_FIRST); }
void CSMahLogic::DealTimeOutOfThrowChip3() { StopGameStep(STEP_THROW_CHIP3); }
void CSMahLogic::DealTimeOutOfOpenMah() { StopGameStep(STEP_OPEN_MAH); }
void CSMahLogic::DealTimeOutOfFirstReplace() { StopGameStep(STEP_FIRST_REPLACE); }
void CSMahLogic::DealTimeOutOfWinLost() { StopGameStep(STEP_WIN_LOST); }

void CSMahLogic::ReplaceStart() {
  if (Check()) getmd()->set_who_play(getmd()->getbanker());
}

// Looks from who_play onwards and gives up on coming back to the banker, so seats already passed
// are not asked again. With four seats playing, banker 1 and turn 3, it asks 3 and 0 and then
// returns false. A seat that is found becomes who_play, where StartStepFirstReplace reads it.
bool CSMahLogic::FindReplaceSeat() {
  if (!Check()) return false;
  CMahData* md = getmd();
  const short banker = md->getbanker();
  short seat = md->get_who_play();
  for (short i = 0; i < get_max_player(); ++i) {
    MAHS flowers;
    if (getmj()->gethuas(seat, flowers) && !flowers.empty()) {
      md->set_who_play(seat);
      return true;
    }
    seat = getmj()->nextplaying(seat);
    if (seat == banker) return false;
  }
  return false;
}

void CSMahLogic::ReplaceEnd() {
  if (!Check()) return;
  CMahData* md = getmd();
  const short banker = md->getbanker();
  // The search has moved the turn about, and play has to open with the banker.
  md->set_who_play(banker);
  MAHS danfang;
  md->getdanfang(banker, danfang);
  // The replacements may have left another seat's tile as the last one taken; the banker's single
  // tile takes its place before the powers are worked out.
  if (danfang.size() == 1) md->set_just_took(danfang.front());
  getmj()->make_act_power();
}
