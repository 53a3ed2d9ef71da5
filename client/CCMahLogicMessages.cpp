// CCMahLogic: the table server's game messages replayed into the client's
// copy of the game, and the redraws each one calls.

#include "client/CCMahLogic.h"

#include "server/GameSteps.h"

#include "GUI/Source/GuiHelpers.h"
#include "client/IClientServices.h"
#include "client/TableCodes.h"
#include "rules/CMahData.h"
#include "rules/HuType.h"
#include "rules/TACTIONDATA.h"
#include "rules/TFANCNT.h"
#include "rules/TWALLMAH.h"

#include <cstdio>
#include <map>
#include <string>

using namespace tablecode;

namespace {

// The action codes of the sounds and animations, by meld kind.
long ActionOfKind(unsigned char kind) {
  // The default stands for KIND_TKONG, because OnMsgAction turns away kinds outside the known
  // range before it asks.
  switch (kind) {
    case TCOMB::KIND_CHOW:
      return CCMahJudge::POWER_CHOW;
    case TCOMB::KIND_PUNG:
      return CCMahJudge::POWER_PUNG;
    case TCOMB::KIND_MKONG:
      return CCMahJudge::POWER_MKONG;
    case TCOMB::KIND_CKONG:
      return CCMahJudge::POWER_CKONG;
    default:
      return CCMahJudge::POWER_TKONG;
  }
}

short LastIndexOf(const MAHS& mahs, unsigned char mah) {
  // The index is tested before it is lowered, so the unsigned counter stops at zero and an empty
  // list runs no step. For 5 5 5 the answer is 2.
  for (std::size_t i = mahs.size(); i-- > 0;)
    if (mahs[i] == mah) return static_cast<short>(i);
  return -1;
}

}  // namespace

// The gate between a seat byte from the server and everything indexed by seat. At a table of four,
// 0 to 3 pass and 4 is logged and becomes -1, on which callers must stop before touching the game
// data.
short CCMahLogic::MessageSeat(unsigned char seat, unsigned short type) {
  if (seat < get_max_player()) return seat;
  WriteLog(0, "game message %u dropped: seat %u is not at the table", type, seat);
  return -1;
}

// Game start and end.

int CCMahLogic::OnMsgStartGame(const msgStartGame* msg, int size) {
  // Opening stands first in most handlers, and the code after it uses getmd() and getmj() without
  // testing them, so nothing may move above it.
  if (!Opening(msg, size, sizeof *msg)) return 0;
  ClearTable();
  ShowPlayerReady(get_max_player(), 0);
  // The hinted tile and the all-visible marks belong to the last game. The marks hold positions in
  // discards and melds that no longer exist, so they go before the new game starts.
  getgld()->m_byHintMahExist = 0;
  getgld()->m_vctAlready4.clear();
  getmj()->startgame();
  SetTrust(0);
  return 0;
}

int CCMahLogic::OnMsgEndGame(const msgEndGame* msg, int size) {
  if (!Opening(msg, size, sizeof *msg)) return 0;
  const short all = get_max_player();
  ShowPlayerMahs(all, 1, PLAYER_ALL_SHOWN);
  // The tile on show must end somewhere: among the discards after a draw, or with the first winner
  // after a win on a discard. Other end types leave it alone. The winner is looked up before
  // endgame() runs.
  if (msg->EndType == HU_DRAWN || msg->EndType == HU_WAIT_DRAWN)
    ShowShowingMah(0, SHOWING_TO_DISCARDS, -1);
  else if (msg->EndType == HU_DISCARD)
    ShowShowingMah(0, SHOWING_TO_WINNER, getmd()->get_hu_seat(1));
  KillClock(all);
  getmj()->endgame();
  SetTrust(0);
  return 0;
}

namespace {

// A seated player coming back and a looker joining see the whole table.
int RedrawRunningGame(CCMahLogic& logic) {
  // With no game running there is nothing to draw, yet the message still counts as handled, so the
  // result is 1.
  CMahData* md = logic.getmd();
  if (md == nullptr || logic.getfw() == nullptr || md->get_game_step_id() == STEP_NONE) return 1;
  const short all = logic.get_max_player();
  logic.ShowWall(static_cast<signed char>(1));
  logic.ShowPlayerMahs(all, 1, PLAYER_REDRAW);
  logic.ShowOutMahs(all, 1, OUTS_SET);
  logic.ShowFlowers(all, 1);
  // Each seat its own wind, counted from the dealer (the ruleset's own
  // one-flag form shows no winds at all).
  logic.CCMahLogic::ShowMenFeng(static_cast<signed char>(1));
  logic.ShowQuanFeng(1);
  return 1;
}

}  // namespace

// Neither enter message is read. The redraw takes the client's copy as it stands, so the messages
// that fill that copy have to be applied earlier.
int CCMahLogic::OnMsgRelinkEnter(const msgRelinkEnter*, int) { return RedrawRunningGame(*this); }

int CCMahLogic::OnMsgLookEnter(const msgLookerEnter*, int) { return RedrawRunningGame(*this); }

int CCMahLogic::OnMsgGameStep(const msgGameStep* msg, int size) {
  // A malformed record gives 0 but a failed check() gives 1, which is why this handler makes its
  // own tests in place of Opening.
  if (msg == nullptr || size != static_cast<int>(sizeof *msg)) return 0;
  if (!check()) return 1;
  // The step is stored for later use too: RedrawRunningGame draws nothing while it is STEP_NONE.
  getmd()->set_game_step_id(msg->StepID);
  if (msg->StepID == STEP_START_GAME) ShowWall(static_cast<signed char>(0));
  if (msg->StepID == STEP_SPECF_MAH) PushMovingMsg("开始做牌......");
  return 1;
}

int CCMahLogic::OnMsgPanData(const msgPanData* msg, int size) {
  if (!Opening(msg, size, sizeof *msg)) return 0;
  // The redraws at the end get only a show flag, so all the values have to be in the game data
  // before them.
  CMahData* md = getmd();
  md->setpan(msg->Pan);
  md->setquan(msg->Quan);
  md->setju(msg->Ju);
  md->set_first_banker(msg->FirstBanker);
  md->set_quan_feng(msg->QuanFeng);
  md->setbanker(msg->Banker);
  md->set_lao_zhuang(msg->LaoZhuang);
  md->set_base_score(msg->BaseScore);
  ShowQuanFeng(1);
  ShowMenFeng(static_cast<signed char>(1));
  ShowLaoZhuang(1);
  ShowBaseScore(1);
  return 1;
}

int CCMahLogic::OnMsgEndResult(const msgEndResult* msg, int size) {
  if (!Opening(msg, size, sizeof *msg)) return 0;
  getmd()->setresult(msg->Result);
  return 1;
}

int CCMahLogic::OnMsgFanCnt(const msgFanCnt* msg, int size) {
  if (!Opening(msg, size, sizeof *msg)) return 0;
  const short seat = MessageSeat(msg->Seat, msgFanCnt::TYPE);
  if (seat < 0) return 0;
  // The list is built anew, so a count of zero stores an empty list for the seat.
  std::vector<TFANCNT> fans(msg->FanCount);
  for (std::size_t i = 0; i < fans.size(); ++i) {
    fans[i].id = msg->Fans[i].FanID;
    fans[i].count = msg->Fans[i].Count;
  }
  getmd()->set_hu_fancnts(seat, fans);
  return 1;
}

// Wall and dealing.

int CCMahLogic::OnMsgWallMah(const msgWallMah* msg, int size) {
  if (!Opening(msg, size, sizeof *msg)) return 0;
  CMahData* md = getmd();
  // The message gives only the number of tiles, so the wall is filled with hidden ones: a count of
  // 3 makes three MAH_HIDDEN entries.
  md->setwalls(MAHS(msg->WallCount, MAH_HIDDEN));
  md->setasc(msg->Asc);
  md->setdesc(msg->Desc);
  md->set_first_asc(msg->FirstAsc);
  md->set_first_desc(msg->FirstDesc);
  // Without the rebuild flag only the data changes and the wall on screen stays as it was.
  if (msg->Rebuild != 0) ShowWall(static_cast<signed char>(1));
  return 1;
}

namespace {

// The open and the invalid wall records are separate types that share Pos and Mah, hence the
// template.
template <class Record>
TWALLMAH WallPlace(const Record& msg) {
  TWALLMAH place;
  place.place = msg.Pos;
  place.mah = msg.Mah;
  return place;
}

}  // namespace

int CCMahLogic::OnMsgOpenWall(const msgOpenWall* msg, int size) {
  if (!Opening(msg, size, sizeof *msg)) return 0;
  // The tile's place is noted and popwall is called for it before the redraw, so the wall is drawn
  // with both changes in. OnMsgInvldWall does the same with its own list.
  getmd()->addopen(WallPlace(*msg));
  getmd()->popwall();
  ShowWall(static_cast<signed char>(1));
  return 1;
}

int CCMahLogic::OnMsgInvldWall(const msgInvldWall* msg, int size) {
  if (!Opening(msg, size, sizeof *msg)) return 0;
  getmd()->addinvld(WallPlace(*msg));
  getmd()->popwall();
  ShowWall(static_cast<signed char>(1));
  return 1;
}

int CCMahLogic::OnMsgThrowChip(const msgThrowChip* msg, int size) {
  if (!Opening(msg, size, sizeof *msg)) return 0;
  const short seat = MessageSeat(msg->Seat, msgThrowChip::TYPE);
  if (seat < 0) return 0;
  TCHIPGROUP group;
  group.chip_seat = seat;
  group.chips = msg->Dice.to_mahs();
  ThrowChip(group);
  // When the frames of this key end, OnNotifyMessage finds it and sends the end of the wait.
  SetWaitAniKey("KW_CHIP_0");
  return 0;
}

int CCMahLogic::OnMsgTakeFirst(const msgTakeFirst* msg, int size) {
  if (!Opening(msg, size, sizeof *msg)) return 0;
  getmd()->addstate(TACTIONDATA::STATE_TOOK);
  // The deal ends with the banker's extra tile: the banker's turn, as the
  // server has it; without this the turn seat stays stale until a take.
  getmd()->set_who_play(getmd()->getbanker());
  // The dice animation no longer counts: if its frames end after this, they must not report a wait
  // as over. After the deal, the input side reports once the sorted hand is shown.
  ClearWaitAniKey();
  ShowPlayerMahs(get_max_player(), 1, PLAYER_FIRST_DEAL);
  ShowWall(static_cast<signed char>(1));
  return 0;
}

int CCMahLogic::OnMsgJoker(const msgJoker* msg, int size) {
  if (!Opening(msg, size, sizeof *msg)) return 0;
  // The order matters: both tile lists go in before the joker groups are set up, and the hand is
  // ordered after that, so the redraw shows the final order.
  getmd()->setjokers(msg->Jokers.to_mahs());
  getmd()->setinstds(msg->Instds.to_mahs());
  getmj()->init_joker_groups();
  getmj()->orderhand(GetMySeatNo());
  ShowPlayerMahs(1, 1, PLAYER_JOKERS);
  ShowWall(static_cast<signed char>(1));
  return 1;
}

namespace {

template <class Record>
COMBS CombsOf(CCMahLogic& logic, const Record& msg) {
  COMBS combs(msg.CombCount);
  for (std::size_t i = 0; i < combs.size(); ++i) logic.Comb_Comb(msg.Combs[i], combs[i]);
  return combs;
}

}  // namespace

int CCMahLogic::OnMsgPlayerMah(const msgPlayerMah* msg, int size) {
  if (!Opening(msg, size, sizeof *msg)) return 0;
  const short seat = MessageSeat(msg->Seat, msgPlayerMah::TYPE);
  if (seat < 0) return 0;
  getmd()->setcombs(seat, CombsOf(*this, *msg));
  getmd()->sethands(seat, msg->Hands.to_mahs());
  // The setter runs either way, so a record without the flag clears a tile left from before.
  getmd()->setdanfang(seat, msg->DanFangFlag == 1 ? MAHS{msg->DanFang} : MAHS{});
  return 1;
}

int CCMahLogic::OnMsgPlayerBack(const msgPlayerBack* msg, int size) {
  if (!Opening(msg, size, sizeof *msg)) return 0;
  const short seat = MessageSeat(msg->Seat, msgPlayerBack::TYPE);
  if (seat < 0) return 0;
  getmd()->setcombs(seat, CombsOf(*this, *msg));
  // Only the number of hand tiles is known here: a count of 13 gives 13 hidden tiles. The melds
  // come with their real tiles. As in OnMsgPlayerMah, nothing is redrawn.
  getmd()->sethands(seat, MAHS(msg->HandCount, MAH_HIDDEN));
  getmd()->setdanfang(seat, msg->DanFangCount == 1 ? MAHS{MAH_HIDDEN} : MAHS{});
  return 1;
}

int CCMahLogic::OnMsgTurnData(const msgTurnData* msg, int size) {
  if (!Opening(msg, size, sizeof *msg)) return 0;
  CMahData* md = getmd();
  // The whole list of states is replaced, where other handlers add one at a time. OnMsgTake reads
  // it to decide which end of the wall a tile leaves from.
  md->setstates(msg->States.to_mahs());
  md->set_just_replaced(msg->JustReplaced);
  md->set_just_played(msg->JustPlayed);
  // Hidden1 and Hidden2 carry the just-took and just-kong values; the record's field names do not
  // show it.
  md->set_just_took(msg->Hidden1);
  md->set_just_kong(msg->Hidden2);
  md->set_just_index(msg->JustIndex);
  md->set_just_seat(msg->JustSeat);
  md->set_who_play(msg->WhoPlay);
  return 1;
}

int CCMahLogic::OnMsgFlower(const msgFlower* msg, int size) {
  if (!Opening(msg, size, sizeof *msg)) return 0;
  const short seat = MessageSeat(msg->Seat, msgFlower::TYPE);
  if (seat < 0) return 0;
  getmd()->setflowers(seat, msg->Flowers.to_mahs());
  return 1;
}

int CCMahLogic::OnMsgOutMah(const msgOutMah* msg, int size) {
  if (!Opening(msg, size, sizeof *msg)) return 0;
  const short seat = MessageSeat(msg->Seat, msgOutMah::TYPE);
  if (seat < 0) return 0;
  getmd()->setouts(seat, msg->Outs.to_mahs());
  return 1;
}

int CCMahLogic::OnMsgPlayLmts(const msgPlayLmts* msg, int size) {
  if (!Opening(msg, size, sizeof *msg)) return 0;
  const short seat = MessageSeat(msg->Seat, msgPlayLmts::TYPE);
  if (seat < 0) return 0;
  getmd()->set_play_lmts(seat, msg->Lmts.to_mahs());
  ShowPlayerMahs(GetLocalBySeat(seat), 1, PLAYER_MARKS);
  return 1;
}

// Turn and actions.

int CCMahLogic::OnMsgPower(const msgPower* msg, int size) {
  if (msg == nullptr || size != static_cast<int>(sizeof *msg)) return 0;
  if (!check()) return 1;
  const short seat = MessageSeat(msg->Seat, msgPower::TYPE);
  if (seat < 0) return 1;
  // The power is stored before the panel is shown, because the panel gets only a show flag.
  getmd()->set_act_power(seat, static_cast<long>(msg->Power));
  ShowActionPanel(1);
  // The power is a set of bits, so a seat may hold others along with the right to discard. Only
  // the local seat's view is enabled, and OnSelfMahClick or OnMsgPlay disables it again.
  if (seat == GetMySeatNo() && (msg->Power & CCMahJudge::POWER_PLAY) != 0)
    SetEnableOut("KW_PLAYER_MAH_1", 1);
  return 1;
}

int CCMahLogic::OnMsgClock(const msgClock* msg, int size) {
  if (!Opening(msg, size, sizeof *msg)) return 0;
  const short seat = MessageSeat(msg->Seat, msgClock::TYPE);
  if (seat < 0) return 0;
  // The clocks of all seats stop first, so that only the named seat's clock runs.
  KillClock(get_max_player());
  ShowClock(GetLocalBySeat(seat), msg->Seconds);
  return 0;
}

int CCMahLogic::OnMsgTrust(const msgTrust* msg, int size) {
  if (msg == nullptr || size != static_cast<int>(sizeof *msg)) return 0;
  // Trusteeship of other seats is ignored, and any value but 1 means off.
  if (checkseat(msg->Seat) && msg->Seat == GetMySeatNo()) SetTrust(msg->Trust == 1 ? 1 : 0);
  return 1;
}

int CCMahLogic::OnMsgTake(const msgTake* msg, int size) {
  if (!Opening(msg, size, sizeof *msg)) return 0;
  const short seat = MessageSeat(msg->Seat, msgTake::TYPE);
  if (seat < 0) return 0;
  CMahData* md = getmd();
  // The state is kept in a local because it is needed again after take(), to decide about the tile
  // on show.
  const unsigned char state = md->getstate(0);
  switch (state) {
    // After a flower or a kong the replacement tile comes through takedesc; after a discard or a
    // win the next one comes through takeasc.
    case TACTIONDATA::STATE_REPLACED:
    case TACTIONDATA::STATE_MKONG:
    case TACTIONDATA::STATE_CKONG:
    case TACTIONDATA::STATE_TKONG:
      md->takedesc();
      break;
    case TACTIONDATA::STATE_PLAYED:
    case TACTIONDATA::STATE_HU:
      md->takeasc();
      break;
    default:
      // The server takes only after these; our copy has drifted from its.
      WriteLog(0, "take of seat %d ignored after turn state %u", seat, state);
      return 1;
  }
  getmj()->take(seat, msg->Mah);
  ShowPlayerMahs(GetLocalBySeat(seat), 1, PLAYER_TAKE);
  ShowWall(static_cast<signed char>(1));
  // From here on the work is about the seat that discarded last, not the one taking: local is the
  // discarder's view.
  const short discarder = md->get_just_seat();
  const short local = GetLocalBySeat(discarder);
  ShowOutMahs(local, 1, OUTS_REFRESH);
  // The tile on show is the last discard; a take after a flower or a kong
  // from the seat's own tiles does not follow it.
  if (state != TACTIONDATA::STATE_REPLACED && state != TACTIONDATA::STATE_CKONG &&
      state != TACTIONDATA::STATE_TKONG)
    ShowShowingMah(0, SHOWING_TO_DISCARDS, -1);
  ShowHintMahsExist(local, 1, AREA_OUTS);
  const unsigned char played = md->get_just_played();
  // CheckAlready4 counts melds and discards over all seats, so three copies in a meld and this
  // discard make four and earn a mark.
  if (CheckAlready4(played)) {
    ALREADY4DATA data;
    data.local = local;
    data.area = AREA_OUTS;
    // The newest discard is the last in the list: with 7 discards its index is 6.
    data.position = static_cast<short>(md->countouts(discarder) - 1);
    data.mah = played;
    getgld()->m_vctAlready4.push_back(data);
  }
  ShowHintMahsAlready4(local, 1, AREA_OUTS);
  return 1;
}

int CCMahLogic::OnMsgPlay(const msgPlay* msg, int size) {
  if (!Opening(msg, size, sizeof *msg)) return 0;
  const short seat = MessageSeat(msg->Seat, msgPlay::TYPE);
  if (seat < 0) return 0;
  getmj()->play(seat, msg->Mah);
  const short local = GetLocalBySeat(seat);
  ShowPlayerMahs(local, 1, PLAYER_REDRAW);
  // The tile stays on show until a later message moves it: to the discards on a take, to the
  // claimer on a claim, or to its place at the end of the game.
  ShowShowingMah(1, SHOWING_STAYS, -1);
  if (local == 1) {
    // This also covers a discard the server made for the player, where no click had switched it
    // off.
    SetEnableOut("KW_PLAYER_MAH_1", 0);
    // Passing the hinted tile itself gets past the mismatch test in OnHintMahExist, so whatever
    // hint is up is cleared.
    OnHintMahExist(0, getgld()->m_byHintMahExist);
    if (getfw()->IsOnlineGame()) {
      IClientServices& services = IClientServices::Get();
      services.PushTimePoint("出牌回应");
      if (GetSelfPlayFlag() == 0) {
        // The server discarded for the player: the turn timed out.
        char id[16];
        std::snprintf(id, sizeof id, "%d", 80040);
        services.CustomEvent(id, "游戏超时事件",
                             {{"超时步骤", "出牌超时"}, {"登录渠道", services.GetChannelType()}});
      }
      // Left set, the flag would make the next timed-out turn look like the player's own discard
      // and its event would not be sent.
      SetSelfPlayFlag(0);
    }
  }
  ShowHintMahsAlready4(local, 1, AREA_PLAYER);
  PlayMahSound(local, msg->Mah);
  return 1;
}

int CCMahLogic::OnMsgReplace(const msgReplace* msg, int size) {
  if (!Opening(msg, size, sizeof *msg)) return 0;
  const short seat = MessageSeat(msg->Seat, msgReplace::TYPE);
  if (seat < 0) return 0;
  getmj()->replace(seat, msg->Mah);
  const short local = GetLocalBySeat(seat);
  ShowPlayerMahs(local, 1, PLAYER_REDRAW);
  ShowFlowers(local, 1);
  PlayMahSound(local, msg->Mah);
  return 1;
}

int CCMahLogic::OnMsgAction(const msgAction* msg, int size) {
  if (!Opening(msg, size, sizeof *msg)) return 0;
  const short seat = MessageSeat(msg->Seat, msgAction::TYPE);
  if (seat < 0) return 0;
  TCOMB comb;
  Comb_Comb(msg->Comb, comb);
  // The range test, and the comparisons with KIND_PUNG and KIND_MKONG further down, rely on the
  // order of the kinds: chow and pung first, then the kong on a claimed tile, then the other two.
  if (comb.kind < TCOMB::KIND_CHOW || comb.kind > TCOMB::KIND_TKONG) return 1;
  CCMahJudge* mj = getmj();
  int result = 0;
  switch (comb.kind) {
    case TCOMB::KIND_CHOW:
      result = mj->chow(seat, comb);
      break;
    case TCOMB::KIND_PUNG:
      result = mj->pung(seat, comb);
      break;
    case TCOMB::KIND_MKONG:
      result = mj->mkong(seat, comb);
      break;
    case TCOMB::KIND_CKONG:
      result = mj->ckong(seat, comb);
      break;
    default:
      result = mj->tkong(seat, comb);
      break;
  }
  const short local = GetLocalBySeat(seat);
  // Zero from the judge means the meld was applied. Otherwise sound and animation are skipped, but
  // the views are still redrawn from the data.
  if (result == 0) {
    PlayActSound(local, ActionOfKind(comb.kind));
    PlayActAni(local, ActionOfKind(comb.kind));
  }
  ShowPlayerMahs(local, 1, comb.kind <= TCOMB::KIND_PUNG ? PLAYER_CHOW_PUNG : PLAYER_KONG);
  // Kinds up to KIND_MKONG use the discard on show, so that tile travels to the claiming seat.
  if (comb.kind <= TCOMB::KIND_MKONG) ShowShowingMah(0, SHOWING_TO_CLAIMER, seat);
  ShowHintMahsExist(local, 1, AREA_PLAYER);

  // Collects the tiles whose visible count may have reached four. A chow tests each of its
  // different tiles; in other melds one copy is enough, and KIND_CKONG tests none.
  MAHS visible;
  if (comb.kind == TCOMB::KIND_CHOW)
    visible = comb.mahs;
  else if (comb.kind != TCOMB::KIND_CKONG && !comb.outmahs.empty())
    visible = {comb.outmahs.front()};
  COMBS combs;
  getmd()->getcombs(seat, combs);
  short meld = -1;
  // The position of a mark needs the meld's index, found by equality and searched from the newest
  // back.
  for (std::size_t i = combs.size(); i-- > 0;) {
    if (combs[i] == comb) {
      meld = static_cast<short>(i);
      break;
    }
  }
  for (const unsigned char mah : visible) {
    // The place is read in the meld the record names: an added kong need
    // not be the seat's last meld.
    if (meld < 0 || !CheckAlready4(mah)) continue;
    ALREADY4DATA data;
    data.local = local;
    data.area = AREA_PLAYER;
    // The mark sits on the last copy in the meld: index 3 in 5 5 5 5.
    data.position = LastIndexOf(combs[meld].mahs, mah);
    data.comb = meld;
    data.mah = mah;
    getgld()->m_vctAlready4.push_back(data);
  }
  ShowHintMahsAlready4(local, 1, AREA_PLAYER);
  return 1;
}

// Marks the seat's win in the order of the winners so far.
namespace {

void RecordWin(CCMahLogic& logic, short seat) {
  // The winners are counted before mahjong() records this one. The first winner gets 1 and the
  // next 2, and OnMsgEndGame asks for number 1.
  const short before = logic.getmd()->counthu();
  logic.getmj()->mahjong(seat);
  logic.getmd()->set_hu_idx(seat, static_cast<unsigned char>(before + 1));
}

// After the wins: no seat has just won, the turn leaves a winner, and the
// turn state says a win.
void AfterWins(CCMahLogic& logic) {
  CMahData* md = logic.getmd();
  for (short s = 0; s < logic.get_max_player(); ++s) md->set_just_hu(s, false);
  const short turn = md->get_who_play();
  // This has to run after every win of the message is recorded, so that the next seat is chosen
  // with all the winners known.
  if (md->get_hu_type(turn) != HU_NONE) md->set_who_play(logic.getmj()->nextplaying(turn));
  // This state makes the next OnMsgTake use takeasc.
  md->addstate(TACTIONDATA::STATE_HU);
}

}  // namespace

int CCMahLogic::OnMsgHu(const msgHu* msg, int size) {
  if (!Opening(msg, size, sizeof *msg)) return 0;
  const short seat = MessageSeat(msg->Seat, msgHu::TYPE);
  if (seat < 0) return 0;
  RecordWin(*this, seat);
  AfterWins(*this);
  const short local = GetLocalBySeat(seat);
  ShowPlayerMahs(local, 1, PLAYER_ALL_SHOWN);
  PlayActSound(local, CCMahJudge::POWER_HU);
  PlayActAni(local, CCMahJudge::POWER_HU);
  return 1;
}

int CCMahLogic::OnMsgHuEx(const msgHuEx* msg, int size) {
  if (!Opening(msg, size, sizeof *msg)) return 0;
  const MAHS seats = msg->Seats.to_mahs();
  // All seats are checked before any win is recorded, so one bad seat drops the whole message
  // instead of leaving half of it applied.
  for (const unsigned char seat : seats)
    if (MessageSeat(seat, msgHuEx::TYPE) < 0) return 0;
  // The order in the message is the order of winning: seats 2 and 0 with no earlier winner become
  // first and second. Unlike OnMsgHu, no sound or animation is played.
  for (const unsigned char seat : seats) {
    RecordWin(*this, seat);
    ShowPlayerMahs(GetLocalBySeat(seat), 1, PLAYER_REDRAW);
  }
  AfterWins(*this);
  return 1;
}

namespace {

// TWAIT and JUST_WAITING both go through twait() and differ only in the redraw; WAITING goes
// through waiting().
enum class Ready { TWAIT, JUST_WAITING, WAITING };

template <class Record>
int OnReady(CCMahLogic& logic, const Record& msg, Ready kind) {
  const short seat = logic.MessageSeat(msg.Seat, Record::TYPE);
  if (seat < 0) return 0;
  GCFW::IPLAYER* self = logic.GetSelfPlayer();
  if (self == nullptr) return 1;
  // A looker may have the same seat number as the player he watches, so the seat alone does not
  // make the message the client's own.
  const bool own = seat == static_cast<unsigned char>(self->getSeat()) &&
                   self->getState() != GCFW::IPLAYER::STATE_LOOKER;
  const int result =
      kind == Ready::WAITING ? logic.getmj()->waiting(seat, own) : logic.getmj()->twait(seat, own);
  // When the judge refuses, neither the hand nor the waiting sign changes.
  if (result != 0) return 1;
  const short local = logic.GetLocalBySeat(seat);
  logic.ShowPlayerMahs(local, 1, kind == Ready::TWAIT ? PLAYER_MARKS : PLAYER_REDRAW);
  logic.ShowWaitSign(local, 1);
  return 1;
}

}  // namespace

int CCMahLogic::OnMsgTWait(const msgTWait* msg, int size) {
  if (!Opening(msg, size, sizeof *msg)) return 0;
  return OnReady(*this, *msg, Ready::TWAIT);
}

int CCMahLogic::OnMsgJustWaiting(const msgJustWaiting* msg, int size) {
  if (!Opening(msg, size, sizeof *msg)) return 0;
  return OnReady(*this, *msg, Ready::JUST_WAITING);
}

int CCMahLogic::OnMsgWaiting(const msgWaiting* msg, int size) {
  if (!Opening(msg, size, sizeof *msg)) return 0;
  return OnReady(*this, *msg, Ready::WAITING);
}

// The tile-specifying tool applies these with its views.

