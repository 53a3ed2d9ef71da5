// The players' game messages: read, checked and turned into claims or
// direct changes of the table.

#include "server/CSMahLogic.h"

#include "rules/CMahData.h"
#include "server/CBaseLogic.h"
#include "server/CSLML.h"
#include "server/CSMahJudge.h"

#include <cstring>
#include <vector>

namespace {

// The record behind a handler's arguments, when its size is the record's.
template <typename R>
const R* Record(const char* record, int size) {
  // The size must equal sizeof(R) exactly, so a handler can read the record's fields without a
  // further length check. The pointer is a view into the caller's bytes, not a copy, and is good
  // only as long as they are.
  return record != nullptr && size == static_cast<int>(sizeof(R))
             ? reinterpret_cast<const R*>(record)
             : nullptr;
}

// Reads the body as record R and gives it to the handler. A body that does
// not parse throws here, before the handler.
template <typename R>
int Decode(CSMahLogic& logic, int (CSMahLogic::*handler)(RefPtr<IUser>, const char*, int),
           RefPtr<IUser> user, const char* data, int length) {
  // A null body, or a length of zero or less, becomes an empty vector, so no offset is ever added
  // to a null pointer.
  std::vector<char> body(data, data + (data && length > 0 ? length : 0));
  R rec{};
  bistream in(false);
  in.attach(body.data(), static_cast<long>(body.size()));
  in >> rec;
  // The size passed on is that of the struct, not the length received: the two can differ, and
  // Record compares against the struct.
  return (logic.*handler)(user, reinterpret_cast<const char*>(&rec), sizeof rec);
}

}  // namespace

int CSMahLogic::OnMahLogicMsg(RefPtr<IUser> user, unsigned short id, const char* data,
                              int length) {
  // The handler's code is dropped, so the caller gets 0 whether the message was accepted, refused
  // or of an unknown id. An exception from the parse still passes through.
  OnMahLogicPacket(user, id, data, length);
  return 0;
}

// The id picks both the record type to parse and the handler, and the two must agree in each case:
// a handler given a struct of another size gets null from Record and returns 0.
int CSMahLogic::OnMahLogicPacket(RefPtr<IUser> user, unsigned short id, const char* data,
                                 int length) {
  switch (id) {
    case msgTrust::TYPE: return Decode<msgTrust>(*this, &CSMahLogic::OnMsgTrust, user, data, length);
    case msgEndWait::TYPE:
      return Decode<msgEndWait>(*this, &CSMahLogic::OnMsgEndWait, user, data, length);
    case msgSpecfReq::TYPE:
      return Decode<msgSpecfReq>(*this, &CSMahLogic::OnMsgSpecfReq, user, data, length);
    case msgSpecfHand::TYPE:
      return Decode<msgSpecfHand>(*this, &CSMahLogic::OnMsgSpecfHand, user, data, length);
    case msgSpecfDanFang::TYPE:
      return Decode<msgSpecfDanFang>(*this, &CSMahLogic::OnMsgSpecfDanFang, user, data, length);
    case msgSpecfWall::TYPE:
      return Decode<msgSpecfWall>(*this, &CSMahLogic::OnMsgSpecfWall, user, data, length);
    case msgSpecfEnd::TYPE:
      return Decode<msgSpecfEnd>(*this, &CSMahLogic::OnMsgSpecfEnd, user, data, length);
    case msgReplace::TYPE:
      return Decode<msgReplace>(*this, &CSMahLogic::OnMsgReplace, user, data, length);
    case msgPlay::TYPE: return Decode<msgPlay>(*this, &CSMahLogic::OnMsgPlay, user, data, length);
    case msgCancel::TYPE:
      return Decode<msgCancel>(*this, &CSMahLogic::OnMsgCancel, user, data, length);
    case msgHu::TYPE: return Decode<msgHu>(*this, &CSMahLogic::OnMsgHu, user, data, length);
    case msgAction::TYPE:
      return Decode<msgAction>(*this, &CSMahLogic::OnMsgAction, user, data, length);
    case msgTWait::TYPE: return Decode<msgTWait>(*this, &CSMahLogic::OnMsgTWait, user, data, length);
    case msgRobotLevel::TYPE:
      return Decode<msgRobotLevel>(*this, &CSMahLogic::OnMsgRobotLevel, user, data, length);
    default: return 0;
  }
}

// The seat inside a message is only what the sender states, so it is matched against the seat held
// for the user. A looker is refused even when the seat number agrees.
bool CSMahLogic::CheckPlayer(RefPtr<IUser> user, short seat) {
  return user && !CFrameworkLogic::IsLooker(user) && user->getSeat() == seat;
}

// Asked several times per seat and turn by the automatic play: the data is
// read where it is kept, not through the virtual getters.
bool CSMahLogic::HaveActionPower(short seat, int powers) {
  // m_pData is used directly below, so this flag has to be tested first.
  if (!m_bReady) return false;
  int power = 0;
  m_pData->get_act_power(seat, power);
  // The mask may join several powers, and one shared bit is enough: a held power of 6 against a
  // mask of 2 gives true, against 8 it gives false.
  return (power & powers) != 0;
}

int CSMahLogic::GetPowerIDByCombFlag(unsigned char kind) {
  switch (kind) {
    case TCOMB::KIND_CHOW: return CSMahJudge::POWER_CHOW;
    case TCOMB::KIND_PUNG: return CSMahJudge::POWER_PUNG;
    case TCOMB::KIND_MKONG: return CSMahJudge::POWER_MKONG;
    case TCOMB::KIND_CKONG: return CSMahJudge::POWER_CKONG;
    case TCOMB::KIND_TKONG: return CSMahJudge::POWER_TKONG;
    default: return POWER_NONE;
  }
}

void CSMahLogic::Comb_Comb(const msgComb& from, TCOMB& to) { ::Comb_Comb(from, to); }
void CSMahLogic::Comb_Comb(const TCOMB& from, msgComb& to) { ::Comb_Comb(from, to); }

// Common end of the handlers that bid for the turn. The record goes to OnConAction as raw bytes,
// weighted by seat and power, and the sub-step for that power reads it back through
// GetWaitConAction and changes the table. Those readers test the size and some read by byte
// offset, so a new record layout must be carried over to them.
int CSMahLogic::Claim(short seat, int power, short msgID, const char* record,
                      int size) {
  OnConAction(power, seat, GetConActionWeight(seat, power), msgID, record,
              static_cast<unsigned int>(size));
  return 1;
}

int CSMahLogic::OnMsgTrust(RefPtr<IUser> user, const char* record, int size) {
  const msgTrust* rec = Record<msgTrust>(record, size);
  if (!rec) return 0;
  if (!CheckPlayer(user, rec->Seat)) return 2;
  // Only the value 1 switches trust on; any other value switches it off.
  SetTrust(rec->Seat, rec->Trust == 1);
  return 1;
}

int CSMahLogic::OnMsgEndWait(RefPtr<IUser> user, const char* record, int size) {
  const msgEndWait* rec = Record<msgEndWait>(record, size);
  if (!rec) return 0;
  // The StepID must be that of the running step, so a late answer to the first chip throw does not
  // count as an answer to the second.
  if (!Check() || !CheckPlayer(user, rec->Seat) ||
      rec->StepID != getmd()->get_game_step_id() || getmd()->get_sub_step_id() != SUB_WAIT_RESP)
    return 2;
  SetEndWait(rec->Seat, true);
  // One seat that is neither done nor a robot keeps the table waiting; robots and empty seats do
  // not. With seats 0 and 1 done, 2 a robot and 3 still busy, the loop returns at seat 3, and the
  // answer from seat 3 then reaches StopSubStep.
  for (short seat = 0; seat < get_max_player(); ++seat) {
    CLogicPlayer* player = GetLpBaseLogic()->GetLogicPlayer(seat);
    if (!IsEndWait(seat) && player && !player->isRobot()) return 1;
  }
  StopSubStep(SUB_WAIT_RESP);
  return 1;
}

int CSMahLogic::OnMsgSpecfReq(RefPtr<IUser> user, const char* record, int size) {
  const msgSpecfReq* rec = Record<msgSpecfReq>(record, size);
  if (!rec) return 0;
  if (!Check() || !getmd()->canspecf() || !CheckPlayer(user, rec->Seat)) return 2;
  if (getmd()->get_game_step_id() == STEP_PLAY_MAH) {
    // The pool is filled afresh from the present wall, because tiles have been drawn since the one
    // set before the deal.
    MAHS wall;
    getmd()->getwalls(wall);
    getmd()->set_to_specfs(wall);
    SendSpecfData(rec->Seat);
    SendSpecfPower(rec->Seat, 4);
  }
  return 1;
}

int CSMahLogic::OnMsgSpecfHand(RefPtr<IUser> user, const char* record, int size) {
  const msgSpecfHand* rec = Record<msgSpecfHand>(record, size);
  if (!rec) return 0;
  if (!Check() || !getmd()->canspecf() || !CheckPlayer(user, rec->Seat)) return 2;
  if (getmd()->get_game_step_id() == STEP_SPECF_MAH) {
    MAHS pool;
    getmd()->get_to_specfs(pool);
    const MAHS tiles = rec->Mahs.to_mahs();
    // The chosen tiles leave the shared pool, so the next seat cannot pick them again. The work is
    // done on a local copy: if delmahs fails, neither the pool nor the seat's choice is written
    // back.
    if (delmahs(pool, tiles)) {
      getmd()->set_to_specfs(pool);
      getmd()->setspecfs(rec->Seat, tiles);
    }
  }
  return 1;
}

int CSMahLogic::OnMsgSpecfDanFang(RefPtr<IUser> user, const char* record, int size) {
  const msgSpecfDanFang* rec = Record<msgSpecfDanFang>(record, size);
  if (!rec) return 0;
  if (!Check() || !getmd()->canspecf() || !CheckPlayer(user, rec->Seat)) return 2;
  if (getmd()->get_game_step_id() == STEP_SPECF_MAH) {
    MAHS pool;
    getmd()->get_to_specfs(pool);
    // Same rule as for the hand: the tile must still be in the pool, and pool and choice are
    // stored together or not at all.
    if (delmah(pool, rec->Mah)) {
      getmd()->set_to_specfs(pool);
      getmd()->set_specf_danfang(rec->Seat, MAHS{rec->Mah});
    }
  }
  return 1;
}

int CSMahLogic::OnMsgSpecfWall(RefPtr<IUser> user, const char* record, int size) {
  const msgSpecfWall* rec = Record<msgSpecfWall>(record, size);
  if (!rec) return 0;
  if (!Check() || !getmd()->canspecf() || !user || CFrameworkLogic::IsLooker(user)) return 2;
  if (getmd()->get_game_step_id() == STEP_PLAY_MAH) getmd()->specify(rec->Mahs.to_mahs());
  // The reply goes to the sender's own seat, since no seat is read from the record. That is also
  // why the user and looker tests stand above in place of CheckPlayer.
  SendSpecfEnd(user->getSeat());
  return 0;
}

int CSMahLogic::OnMsgSpecfEnd(RefPtr<IUser> user, const char* record, int size) {
  const msgSpecfEnd* rec = Record<msgSpecfEnd>(record, size);
  if (!rec) return 0;
  if (!Check() || !getmd()->canspecf() || !CheckPlayer(user, rec->Seat)) return 2;
  SendSpecfEnd(rec->Seat);
  if (getmd()->get_game_step_id() != STEP_SPECF_MAH) return 1;
  // Seats choose in turn, and the step ends when the next seat is the one that began. With four
  // seats starting at 0, the end from seat 3 leads back to 0 and stops the step.
  const short next = getmj()->nextseat(m_pGld->GetNowSpecfSeat());
  if (next == m_pGld->GetFirstSpecfSeat()) {
    StopGameStep(STEP_SPECF_MAH);
    return 1;
  }
  // Stored before the robot branch, because the nested call works out its own next seat from this
  // value.
  m_pGld->SetNowSpecfSeat(next);
  CLogicPlayer* player = GetLpBaseLogic()->GetLogicPlayer(next);
  if (!player) return 2;
  if (player->isRobot()) {
    // A robot makes no choice: its end message is made up here and handled at once. A row of
    // robots is passed by recursion, which the return to the first seat brings to an end.
    msgSpecfEnd end{};
    end.Seat = static_cast<unsigned char>(next);
    return OnMsgSpecfEnd(GetLpBaseLogic()->GetPlayerUser(next), reinterpret_cast<const char*>(&end),
                         sizeof end);
  }
  SendSpecfData(next);
  SendSpecfPower(next, 3);
  return 1;
}

int CSMahLogic::OnMsgReplace(RefPtr<IUser> user, const char* record, int size) {
  const msgReplace* rec = Record<msgReplace>(record, size);
  if (!rec) return 0;
  // The order matters: the seat is proved to be the sender's before its powers are read, and the
  // judge is asked about the tile only when the power is there. The replacement itself is made in
  // StartSubStepReplace.
  if (!CheckPlayer(user, rec->Seat) || !HaveActionPower(rec->Seat, CSMahJudge::POWER_REPLACE) ||
      getmj()->replace1(rec->Seat, rec->Mah) != RES_OK)
    return 2;
  return Claim(rec->Seat, CSMahJudge::POWER_REPLACE, msgReplace::TYPE, record, size);
}

int CSMahLogic::OnMsgPlay(RefPtr<IUser> user, const char* record, int size) {
  const msgPlay* rec = Record<msgPlay>(record, size);
  if (!rec) return 0;
  // play1 is asked about the tile here, while play, called from StartSubStepPlay, puts it on the
  // table once the claim has been taken up.
  if (!CheckPlayer(user, rec->Seat) || !HaveActionPower(rec->Seat, CSMahJudge::POWER_PLAY) ||
      getmj()->play1(rec->Seat, rec->Mah) != RES_OK)
    return 2;
  return Claim(rec->Seat, CSMahJudge::POWER_PLAY, msgPlay::TYPE, record, size);
}

int CSMahLogic::OnMsgCancel(RefPtr<IUser> user, const char* record, int size) {
  const msgCancel* rec = Record<msgCancel>(record, size);
  if (!rec) return 0;
  if (!CheckPlayer(user, rec->Seat) || !HaveActionPower(rec->Seat, CSMahJudge::POWER_CANCEL) ||
      getmj()->cancel(rec->Seat) != RES_OK)
    return 2;
  return Claim(rec->Seat, CSMahJudge::POWER_CANCEL, msgCancel::TYPE, record, size);
}

int CSMahLogic::OnMsgHu(RefPtr<IUser> user, const char* record, int size) {
  const msgHu* rec = Record<msgHu>(record, size);
  if (!rec) return 0;
  if (!CheckPlayer(user, rec->Seat) || !HaveActionPower(rec->Seat, CSMahJudge::POWER_HU)) return 2;
  // Marked before the claim is handed over, so that StartSubStepHu finds the mark whenever the
  // claim is settled. When several winners are allowed, it collects them from these marks, and it
  // clears them afterwards.
  getmd()->set_just_hu(rec->Seat, true);
  return Claim(rec->Seat, CSMahJudge::POWER_HU, msgHu::TYPE, record, size);
}

int CSMahLogic::OnMsgAction(RefPtr<IUser> user, const char* record, int size) {
  const msgAction* rec = Record<msgAction>(record, size);
  if (!rec) return 0;
  const int power = GetPowerIDByCombFlag(rec->Comb.Kind);
  // An unknown kind maps to POWER_NONE and is refused here, which relies on POWER_NONE being 0.
  // The default case of the switch below therefore means KIND_TKONG alone.
  if (!CheckPlayer(user, rec->Seat) || power == 0 || !HaveActionPower(rec->Seat, power)) return 2;
  TCOMB comb;
  Comb_Comb(rec->Comb, comb);
  int judged = 0;
  switch (rec->Comb.Kind) {
    case TCOMB::KIND_CHOW: judged = getmj()->chow1(rec->Seat, comb); break;
    case TCOMB::KIND_PUNG: judged = getmj()->pung1(rec->Seat, comb); break;
    case TCOMB::KIND_MKONG: judged = getmj()->mkong1(rec->Seat, comb); break;
    case TCOMB::KIND_CKONG: judged = getmj()->ckong1(rec->Seat, comb); break;
    default: judged = getmj()->tkong1(rec->Seat, comb); break;
  }
  if (judged != 0) return 2;
  // The message record is stored, not the converted comb: StartAction expects exactly
  // sizeof(msgAction) bytes and converts them again.
  return Claim(rec->Seat, power, msgAction::TYPE, record, size);
}

int CSMahLogic::OnMsgTWait(RefPtr<IUser> user, const char* record, int size) {
  const msgTWait* rec = Record<msgTWait>(record, size);
  if (!rec) return 0;
  if (!CheckPlayer(user, rec->Seat) || !HaveActionPower(rec->Seat, CSMahJudge::POWER_TWAIT))
    return 2;
  return Claim(rec->Seat, CSMahJudge::POWER_TWAIT, msgTWait::TYPE, record, size);
}

int CSMahLogic::OnMsgRobotLevel(RefPtr<IUser>, const char* record, int size) {
  const msgRobotLevel* rec = Record<msgRobotLevel>(record, size);
  if (!rec || rec->Level > 10) return 0;
  // Levels 0 and 1 both give 0, and each further level adds 100: level 5 gives 400 and level 10,
  // the highest accepted, gives 900.
  const int value = (rec->Level == 0 ? 0 : rec->Level - 1) * 100;
  SetRobotAutoOutAIPlayProp(value);
  SetRobotAutoOutAutoChowProp(value);
  SetRobotAutoOutAutoPungProp(value);
  SetRobotAutoOutAutoKongProp(value);
  SetRobotAutoOutAutoWaitProp(value);
  SetRobotAutoOutAutoMakeMahjongProp(value);
  return 1;
}
