// The game messages of the table: one sender per message, and the rule by
// which a recipient sees the open or the hidden form of a seat's tiles.

#include "server/CSMahLogic.h"

#include "rules/CMahData.h"
#include "server/CBaseLogic.h"
#include "server/CSLML.h"

#include <algorithm>
#include <cstring>

namespace {

// Every tile of a concealed kong as the hidden tile; the outside tiles stay.
void HideComb(msgComb& comb) {
  // The count is left as it is, so the receiver still learns that there is a kong and how many
  // tiles it has.
  if (comb.Kind == TCOMB::KIND_CKONG) std::fill_n(comb.Mahs.mahs, comb.Mahs.count, MAH_HIDDEN);
}

}  // namespace

template <typename R, typename H>
void CSMahLogic::SendOpenHidden(short seat, const RefPtr<IUser>& user, const R& open,
                                const H& hidden) {
  // With a user given, just that user is served, and gets the open form only when sitting at the
  // seat and not looking on. A looker with the same seat number gets the hidden form.
  if (user) {
    const bool sees = user->getSeat() == seat && !CFrameworkLogic::IsLooker(user);
    if (sees) SendStreamPacket_OnePlayer(user, open);
    else SendStreamPacket_OnePlayer(user, hidden);
    return;
  }
  CFrameworkLogic* base = Framework();
  if (!base) return;
  const RefPtr<IUser> player = base->GetPlayerUser(seat);
  if (!player) {
    // Nobody holds the seat, so there is no one to whom the open form may go.
    SendStreamPacket_All(hidden);
    return;
  }
  // The open form goes to the owner alone and the hidden form to the rest, so the tiles never
  // travel in a packet meant for the whole table.
  SendStreamPacket_OnePlayer(player, open);
  SendStreamPacket_NoSelf(player, hidden);
}

void CSMahLogic::SendStepStart(RefPtr<IUser> user) {
  if (!Check()) return;
  msgGameStep rec{};
  rec.StepID = static_cast<unsigned char>(getmd()->get_game_step_id());
  SendTo(user, rec);
}

void CSMahLogic::SendPower(short seat) {
  if (!m_bReady) return;
  int power = 0;
  m_pData->get_act_power(seat, power);
  // The limits are sent ahead of the power packet, so that the player has them when the power to
  // act arrives.
  if (power & 2) SendPlayLmts(seat);
  msgPower rec{};
  rec.Seat = static_cast<unsigned char>(seat);
  rec.Power = static_cast<unsigned int>(power);
  SendStreamPacket_OnePlayer(Framework()->GetPlayerUser(seat), rec);
}

void CSMahLogic::SendClock(RefPtr<IUser> user) {
  if (!m_bReady) return;
  const short seat = m_pData->get_who_play();
  msgClock rec{};
  rec.Seat = static_cast<unsigned char>(seat);
  // The length is sent as one byte, so the configured times have to stay within 0 to 255.
  rec.Seconds = static_cast<unsigned char>(GetStepTimeLen());
  msgClock trusted = rec;
  trusted.Seconds = static_cast<unsigned char>(get_time_trust());
  const bool trust = m_pData->istrust(seat);
  if (user) {
    SendStreamPacket_OnePlayer(user, trust ? trusted : rec);
    return;
  }
  const RefPtr<IUser> player = Framework()->GetPlayerUser(seat);
  if (!player) return;
  if (trust) {
    // For a trusting seat two different clocks go out: its own player gets the short trust length,
    // the others the normal length of the step.
    SendStreamPacket_NoSelf(player, rec);
    SendStreamPacket_OnePlayer(player, trusted);
  } else {
    SendStreamPacket_All(rec);
  }
}

void CSMahLogic::SendStartGame(RefPtr<IUser> user) {
  if (Check()) SendTo(user, msgStartGame{});
}

void CSMahLogic::SendEndGame(RefPtr<IUser> user) {
  if (!Check()) return;
  msgEndGame rec{};
  rec.EndType = getmd()->get_end_type();
  SendTo(user, rec);
}

void CSMahLogic::SendRelinkEnter(RefPtr<IUser> user) {
  if (Check()) SendTo(user, msgRelinkEnter{});
}

void CSMahLogic::SendLookerEnter(RefPtr<IUser> user) {
  if (Check()) SendTo(user, msgLookerEnter{});
}

void CSMahLogic::SendTrust(short seat, unsigned char on) {
  if (!Check()) return;
  msgTrust rec{};
  rec.Seat = static_cast<unsigned char>(seat);
  rec.Trust = on;
  // Sent to the seat's own player and not to the table.
  SendStreamPacket_OnePlayer(Framework()->GetPlayerUser(seat), rec);
}

void CSMahLogic::SendSpecfData(short seat) {
  if (!Check() || !getmd()->canspecf()) return;
  MAHS pool;
  getmd()->get_to_specfs(pool);
  msgSpecfData rec{};
  // The pool is read anew at each call, so the seat is shown what the seats before it have left
  // over.
  rec.Mahs.assign(pool);
  SendStreamPacket_OnePlayer(Framework()->GetPlayerUser(seat), rec);
}

void CSMahLogic::SendSpecfPower(short seat, unsigned char power) {
  if (!Check() || !getmd()->canspecf()) return;
  msgSpecfPower rec{};
  rec.Seat = static_cast<unsigned char>(seat);
  rec.Power = power;
  SendStreamPacket_OnePlayer(Framework()->GetPlayerUser(seat), rec);
}

void CSMahLogic::SendSpecfEnd(short seat) {
  if (!Check() || !getmd()->canspecf()) return;
  msgSpecfEnd rec{};
  rec.Seat = static_cast<unsigned char>(seat);
  SendStreamPacket_OnePlayer(Framework()->GetPlayerUser(seat), rec);
}

// Carries the count and the positions at both ends of the wall but no tile from it. The flag is
// passed through as Rebuild: the start of the game sends 1, the first deal 0.
msgWallMah CSMahLogic::WallMah(signed char flag) {
  CMahData* md = getmd();
  msgWallMah rec{};
  rec.WallCount = md->countwalls();
  rec.Asc = static_cast<unsigned char>(md->getasc());
  rec.Desc = static_cast<unsigned char>(md->getdesc());
  rec.FirstAsc = static_cast<unsigned char>(md->get_first_asc());
  rec.FirstDesc = static_cast<unsigned char>(md->get_first_desc());
  rec.Rebuild = flag;
  return rec;
}

void CSMahLogic::SendWallMah(signed char flag, RefPtr<IUser> user) {
  if (Check()) SendTo(user, WallMah(flag));
}

void CSMahLogic::SendOpenWall(const TWALLMAH& wall, RefPtr<IUser> user) {
  if (!Check()) return;
  msgOpenWall rec{};
  rec.Pos = static_cast<unsigned char>(wall.place);
  rec.Mah = wall.mah;
  SendTo(user, rec);
}

void CSMahLogic::SendOpenWalls(RefPtr<IUser> user) {
  if (!Check()) return;
  std::vector<TWALLMAH> opens;
  getmd()->getopens(opens);
  // One packet per opened tile; with none opened, nothing is sent.
  for (const TWALLMAH& wall : opens) SendOpenWall(wall, user);
}

void CSMahLogic::SendInvldWall(const TWALLMAH& wall, RefPtr<IUser> user) {
  if (!Check()) return;
  msgInvldWall rec{};
  rec.Pos = static_cast<unsigned char>(wall.place);
  rec.Mah = wall.mah;
  SendTo(user, rec);
}

void CSMahLogic::SendInvldWalls(RefPtr<IUser> user) {
  if (!Check()) return;
  std::vector<TWALLMAH> invlds;
  getmd()->getinvlds(invlds);
  for (const TWALLMAH& wall : invlds) SendInvldWall(wall, user);
}

void CSMahLogic::SendThrowChip(long index, RefPtr<IUser> user) {
  if (!Check()) return;
  TCHIPGROUP chips;
  // An index without a throw, or a throw of more than four dice, sends nothing. The chip steps use
  // their step id as the index.
  if (!getmd()->getchips(index, chips) || chips.chips.size() > 4) return;
  msgThrowChip rec{};
  rec.Seat = static_cast<unsigned char>(chips.chip_seat);
  rec.Dice.assign(chips.chips);
  SendTo(user, rec);
}

void CSMahLogic::SendTakeFirst(RefPtr<IUser> user) {
  if (Check()) SendTo(user, msgTakeFirst{});
}

void CSMahLogic::SendPlayerMah(short seat, RefPtr<IUser> user, bool open) {
  CMahData* md = getmd();
  if (!md || !Framework()) return;
  // The number of players, one past the last seat, stands for all seats: with four players, seat 4
  // sends seats 0 to 3 in turn.
  if (seat == get_max_player()) {
    for (short s = 0; s < seat; ++s) SendPlayerMah(s, user, open);
    return;
  }
  COMBS combs;
  md->getcombs(seat, combs);
  MAHS hands, danfang;
  md->gethands(seat, hands);
  md->getdanfang(seat, danfang);
  msgPlayerMah rec{};
  rec.Seat = static_cast<unsigned char>(seat);
  // Capped at 9 before the loop copies into the record's combs; further combs are left out.
  rec.CombCount = static_cast<unsigned char>(std::min<std::size_t>(combs.size(), 9));
  for (unsigned char i = 0; i < rec.CombCount; ++i) Comb_Comb(combs[i], rec.Combs[i]);
  rec.Hands.assign(hands);
  // The flag is set only for exactly one such tile. Otherwise the tile field is 0, and the flag
  // tells the receiver not to read it.
  rec.DanFangFlag = danfang.size() == 1 ? 1 : 0;
  rec.DanFang = danfang.size() == 1 ? danfang[0] : 0;
  // An open send skips the owner rule below and gives the full tiles to whoever SendTo serves.
  if (open) {
    SendTo(user, rec);
    return;
  }
  // The hidden form has counts in place of the hand and the single tile. Its combs are copied from
  // the open form, and the tiles of concealed kongs are then covered.
  msgPlayerBack back{};
  back.Seat = rec.Seat;
  back.CombCount = rec.CombCount;
  for (unsigned char i = 0; i < rec.CombCount; ++i) {
    back.Combs[i] = rec.Combs[i];
    HideComb(back.Combs[i]);
  }
  back.HandCount = static_cast<unsigned char>(hands.size());
  back.DanFangCount = static_cast<unsigned char>(danfang.size());
  SendOpenHidden(seat, user, rec, back);
}

void CSMahLogic::SendPlayerMahHu(short seat, RefPtr<IUser> user) {
  CMahData* md = getmd();
  if (!md || !Framework()) return;
  COMBS combs;
  // Reads the combs stored for the end of the hand, not the live ones. StartStepWinLost adds the
  // remaining hand and single tile to them, which is why the other fields of the record stay zero.
  md->get_hu_combs(seat, combs);
  msgPlayerMah rec{};
  rec.Seat = static_cast<unsigned char>(seat);
  rec.CombCount = static_cast<unsigned char>(std::min<std::size_t>(combs.size(), 9));
  for (unsigned char i = 0; i < rec.CombCount; ++i) Comb_Comb(combs[i], rec.Combs[i]);
  SendTo(user, rec);
}

void CSMahLogic::SendFlower(short seat, RefPtr<IUser> user) {
  CMahData* md = getmd();
  if (!md || !Framework()) return;
  if (seat == get_max_player()) {
    for (short s = 0; s < seat; ++s) SendFlower(s, user);
    return;
  }
  MAHS flowers;
  md->getflowers(seat, flowers);
  // A seat without flowers sends no packet, so the absence of one means an empty row. SendOutMah
  // follows the same rule.
  if (flowers.empty()) return;
  msgFlower rec{};
  rec.Seat = static_cast<unsigned char>(seat);
  rec.Flowers.assign(flowers);
  SendTo(user, rec);
}

void CSMahLogic::SendOutMah(short seat, RefPtr<IUser> user) {
  CMahData* md = getmd();
  if (!md || !Framework()) return;
  if (seat == get_max_player()) {
    for (short s = 0; s < seat; ++s) SendOutMah(s, user);
    return;
  }
  MAHS outs;
  md->getouts(seat, outs);
  if (outs.empty()) return;
  msgOutMah rec{};
  rec.Seat = static_cast<unsigned char>(seat);
  rec.Outs.assign(outs);
  SendTo(user, rec);
}

void CSMahLogic::SendJokers(RefPtr<IUser> user) {
  if (!Check()) return;
  MAHS jokers, instds;
  getmd()->getjokers(jokers);
  // Without jokers there is no packet at all; the list that goes with them is not even read.
  if (jokers.empty()) return;
  getmd()->getinstds(instds);
  msgJoker rec{};
  rec.Jokers.assign(jokers);
  rec.Instds.assign(instds);
  SendTo(user, rec);
}

void CSMahLogic::SendReplace(short seat, unsigned char tile, RefPtr<IUser> user) {
  if (!Check()) return;
  msgReplace rec{};
  rec.Seat = static_cast<unsigned char>(seat);
  rec.Mah = tile;
  SendTo(user, rec);
}

void CSMahLogic::SendTake(short seat, unsigned char tile, RefPtr<IUser> user, bool open) {
  if (!m_bReady) return;
  msgTake rec{};
  rec.Seat = static_cast<unsigned char>(seat);
  rec.Mah = tile;
  if (open) {
    SendTo(user, rec);
    return;
  }
  msgTake hidden = rec;
  // The others learn that the seat took a tile but not which one. StartSubStepTake and the first
  // replacement rely on this by passing open as false.
  hidden.Mah = MAH_HIDDEN;
  SendOpenHidden(seat, user, rec, hidden);
}

void CSMahLogic::SendPlay(short seat, unsigned char tile, RefPtr<IUser> user) {
  if (!m_bReady) return;
  msgPlay rec{};
  rec.Seat = static_cast<unsigned char>(seat);
  rec.Mah = tile;
  SendTo(user, rec);
}

void CSMahLogic::SendHu(short seat, RefPtr<IUser> user) {
  if (!Check()) return;
  msgHu rec{};
  rec.Seat = static_cast<unsigned char>(seat);
  SendTo(user, rec);
}

void CSMahLogic::SendHuEx(const std::vector<short>& seats, RefPtr<IUser> user) {
  if (!Check()) return;
  MAHS bytes;
  // The seats travel in a byte list of the kind used for tiles, so a seat number takes one byte.
  // The order of the winners is kept.
  for (const short seat : seats) bytes.push_back(static_cast<unsigned char>(seat));
  msgHuEx rec{};
  rec.Seats.assign(bytes);
  SendTo(user, rec);
}

void CSMahLogic::SendAction(short seat, const TCOMB& comb, RefPtr<IUser> user, bool open) {
  if (!Check()) return;
  msgAction rec{};
  rec.Seat = static_cast<unsigned char>(seat);
  Comb_Comb(comb, rec.Comb);
  // Among the kinds of comb, just the concealed kong has a hidden form; the others are laid open
  // for the whole table.
  if (open || comb.kind != TCOMB::KIND_CKONG) {
    SendTo(user, rec);
    return;
  }
  msgAction hidden = rec;
  HideComb(hidden.Comb);
  SendOpenHidden(seat, user, rec, hidden);
}

void CSMahLogic::SendPanData(RefPtr<IUser> user) {
  if (!Check()) return;
  CMahData* md = getmd();
  msgPanData rec{};
  rec.Pan = md->getpan();
  rec.Quan = md->getquan();
  rec.Ju = md->getju();
  rec.FirstBanker = static_cast<unsigned char>(md->get_first_banker());
  rec.QuanFeng = md->get_quan_feng();
  rec.Banker = static_cast<unsigned char>(md->getbanker());
  rec.LaoZhuang = md->get_lao_zhuang();
  rec.BaseScore = md->get_base_score();
  SendTo(user, rec);
}

void CSMahLogic::SendTurnData(RefPtr<IUser> user) {
  if (!Check()) return;
  CMahData* md = getmd();
  MAHS states;
  md->getstates(states);
  msgTurnData rec{};
  rec.States.assign(states);
  rec.JustReplaced = md->get_just_replaced();
  rec.JustPlayed = md->get_just_played();
  // Both fields are filled with the hidden tile for every recipient, the seat's own player
  // included.
  rec.Hidden1 = MAH_HIDDEN;
  rec.Hidden2 = MAH_HIDDEN;
  rec.JustIndex = static_cast<unsigned char>(md->get_just_index());
  rec.JustSeat = static_cast<unsigned char>(md->get_just_seat());
  rec.WhoPlay = static_cast<unsigned char>(md->get_who_play());
  SendTo(user, rec);
}

void CSMahLogic::SendFanCnt(short seat, RefPtr<IUser> user) {
  if (!Check()) return;
  std::vector<TFANCNT> fans;
  getmd()->get_hu_fancnts(seat, fans);
  msgFanCnt rec{};
  rec.Seat = static_cast<unsigned char>(seat);
  // The count is one byte, so it is capped at 255: 300 entries would otherwise be counted as 44.
  rec.FanCount = static_cast<unsigned char>(std::min<std::size_t>(fans.size(), 255));
  for (unsigned char i = 0; i < rec.FanCount; ++i) {
    rec.Fans[i].FanID = static_cast<short>(fans[i].id);
    rec.Fans[i].Count = static_cast<unsigned char>(fans[i].count);
  }
  SendTo(user, rec);
}

void CSMahLogic::SendEndResult(RefPtr<IUser> user) {
  if (!Check()) return;
  std::string text;
  getmd()->getresult(text);
  msgEndResult rec{};
  // copy adds no terminator. The record starts out zeroed and its last byte is left alone, so the
  // text stays terminated; a longer result is cut.
  text.copy(rec.Result, sizeof rec.Result - 1);
  SendTo(user, rec);
}

void CSMahLogic::SendTWait(short seat, RefPtr<IUser> user) {
  if (!Check()) return;
  msgTWait rec{};
  rec.Seat = static_cast<unsigned char>(seat);
  SendTo(user, rec);
}

void CSMahLogic::SendJustWaiting(short seat, RefPtr<IUser> user) {
  if (!Check()) return;
  // As in SendPlayerMah, the number of players asks for all seats, and each call then decides for
  // itself whether its seat has anything to tell.
  if (seat == get_max_player()) {
    for (short s = 0; s < seat; ++s) SendJustWaiting(s, user);
    return;
  }
  if (!getmd()->is_just_waiting(seat)) return;
  msgJustWaiting rec{};
  rec.Seat = static_cast<unsigned char>(seat);
  SendTo(user, rec);
}

void CSMahLogic::SendWaiting(short seat, RefPtr<IUser> user) {
  if (!Check()) return;
  if (seat == get_max_player()) {
    for (short s = 0; s < seat; ++s) SendWaiting(s, user);
    return;
  }
  if (!getmd()->iswaiting(seat)) return;
  msgWaiting rec{};
  rec.Seat = static_cast<unsigned char>(seat);
  SendTo(user, rec);
}

void CSMahLogic::SendPlayLmts(short seat) {
  // Nothing is sent unless the seat's limits are marked as updated, although SendPower may ask at
  // each wait.
  if (!Check() || !getmd()->is_update_play_lmt(seat)) return;
  MAHS lmts;
  getmd()->get_play_lmts(seat, lmts);
  msgPlayLmts rec{};
  rec.Seat = static_cast<unsigned char>(seat);
  rec.Lmts.assign(lmts);
  SendStreamPacket_OnePlayer(Framework()->GetPlayerUser(seat), rec);
}
