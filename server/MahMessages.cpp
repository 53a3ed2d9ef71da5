/*
 * Turns each table message record into packet bytes and back, with one operator<< and one
 * operator>> per record type. A writer streams the fields in a fixed order; its reader first
 * resets the record to its defaults, then takes the same fields in the same order. Nothing written
 * here names a field, so both halves of a pair must change together, and so must the program at
 * the other end. Plain numbers are read by Pull, whose type sets how wide the value is; compound
 * fields go through their own stream operators or through WriteField and ReadField.
 */
#include "server/MahMessages.h"

bostream& operator<<(bostream& out, const msgStartGame& rec) { return out << rec.Value; }

bistream& operator>>(bistream& in, msgStartGame& rec) {
  // The reset drops whatever the caller's record held, so one record can be reused for packet
  // after packet without old values showing through.
  rec = msgStartGame{};
  rec.Value = Pull<unsigned char>(in);
  return in;
}

bostream& operator<<(bostream& out, const msgEndGame& rec) { return out << rec.EndType; }

bistream& operator>>(bistream& in, msgEndGame& rec) {
  rec = msgEndGame{};
  rec.EndType = Pull<unsigned char>(in);
  return in;
}

bostream& operator<<(bostream& out, const msgRelinkEnter& rec) { return out << rec.Value; }

bistream& operator>>(bistream& in, msgRelinkEnter& rec) {
  rec = msgRelinkEnter{};
  rec.Value = Pull<unsigned char>(in);
  return in;
}

bostream& operator<<(bostream& out, const msgLookerEnter& rec) { return out << rec.Value; }

bistream& operator>>(bistream& in, msgLookerEnter& rec) {
  rec = msgLookerEnter{};
  rec.Value = Pull<unsigned char>(in);
  return in;
}

// Seat and Trust are both read as unsigned char, so a swap on one side alone would not show in the
// length: seat 2 with trust 1 would arrive as seat 1 with trust 2.
bostream& operator<<(bostream& out, const msgTrust& rec) { return out << rec.Seat << rec.Trust; }

bistream& operator>>(bistream& in, msgTrust& rec) {
  rec = msgTrust{};
  rec.Seat = Pull<unsigned char>(in);
  rec.Trust = Pull<unsigned char>(in);
  return in;
}

bostream& operator<<(bostream& out, const msgPower& rec) { return out << rec.Seat << rec.Power; }

bistream& operator>>(bistream& in, msgPower& rec) {
  rec = msgPower{};
  rec.Seat = Pull<unsigned char>(in);
  // Power is an unsigned int here but an unsigned char in msgSpecfPower; the two records cannot
  // share a reader.
  rec.Power = Pull<unsigned int>(in);
  return in;
}

bostream& operator<<(bostream& out, const msgGameStep& rec) { return out << rec.StepID; }

bistream& operator>>(bistream& in, msgGameStep& rec) {
  rec = msgGameStep{};
  // GameStep is an enum over long, but its ids end at 12, so an unsigned char holds each of them.
  rec.StepID = Pull<unsigned char>(in);
  return in;
}

bostream& operator<<(bostream& out, const msgClock& rec) { return out << rec.Seat << rec.Seconds; }

bistream& operator>>(bistream& in, msgClock& rec) {
  rec = msgClock{};
  rec.Seat = Pull<unsigned char>(in);
  // Read as an unsigned char, so a clock can arrive with 0 to 255 seconds and no more.
  rec.Seconds = Pull<unsigned char>(in);
  return in;
}

// The step goes before the seat, unlike the records that open with Seat. Both are read as unsigned
// char, so the reader would take swapped values without noticing.
bostream& operator<<(bostream& out, const msgEndWait& rec) { return out << rec.StepID << rec.Seat; }

bistream& operator>>(bistream& in, msgEndWait& rec) {
  rec = msgEndWait{};
  rec.StepID = Pull<unsigned char>(in);
  rec.Seat = Pull<unsigned char>(in);
  return in;
}

bostream& operator<<(bostream& out, const msgSpecfReq& rec) { return out << rec.Seat; }

bistream& operator>>(bistream& in, msgSpecfReq& rec) {
  rec = msgSpecfReq{};
  rec.Seat = Pull<unsigned char>(in);
  return in;
}

// Mahs is streamed whole by its own operator, which alone decides how its length and tiles are
// laid out.
bostream& operator<<(bostream& out, const msgSpecfData& rec) { return out << rec.Mahs; }

bistream& operator>>(bistream& in, msgSpecfData& rec) {
  rec = msgSpecfData{};
  in >> rec.Mahs;
  return in;
}

bostream& operator<<(bostream& out, const msgSpecfPower& rec) {
  return out << rec.Seat << rec.Power;
}

bistream& operator>>(bistream& in, msgSpecfPower& rec) {
  rec = msgSpecfPower{};
  rec.Seat = Pull<unsigned char>(in);
  rec.Power = Pull<unsigned char>(in);
  return in;
}

// The same tiles field as in msgSpecfData, but with the seat ahead of it, so the seat must be
// taken off the stream before Mahs is read.
bostream& operator<<(bostream& out, const msgSpecfHand& rec) { return out << rec.Seat << rec.Mahs; }

bistream& operator>>(bistream& in, msgSpecfHand& rec) {
  rec = msgSpecfHand{};
  rec.Seat = Pull<unsigned char>(in);
  in >> rec.Mahs;
  return in;
}

// Carries a single tile as a plain value, where msgSpecfHand carries a whole Mahs field.
bostream& operator<<(bostream& out, const msgSpecfDanFang& rec) {
  return out << rec.Seat << rec.Mah;
}

bistream& operator>>(bistream& in, msgSpecfDanFang& rec) {
  rec = msgSpecfDanFang{};
  rec.Seat = Pull<unsigned char>(in);
  rec.Mah = Pull<unsigned char>(in);
  return in;
}

bostream& operator<<(bostream& out, const msgSpecfWall& rec) { return out << rec.Mahs; }

bistream& operator>>(bistream& in, msgSpecfWall& rec) {
  rec = msgSpecfWall{};
  in >> rec.Mahs;
  return in;
}

bostream& operator<<(bostream& out, const msgSpecfEnd& rec) { return out << rec.Seat; }

bistream& operator>>(bistream& in, msgSpecfEnd& rec) {
  rec = msgSpecfEnd{};
  rec.Seat = Pull<unsigned char>(in);
  return in;
}

// Rebuild is signed, so it is cast to unsigned char for the stream and cast back by the reader: -1
// leaves as 255 and returns as -1.
bostream& operator<<(bostream& out, const msgWallMah& rec) {
  return out << rec.WallCount << rec.Asc << rec.Desc << rec.FirstAsc << rec.FirstDesc << static_cast<unsigned char>(rec.Rebuild);
}

bistream& operator>>(bistream& in, msgWallMah& rec) {
  rec = msgWallMah{};
  rec.WallCount = Pull<unsigned char>(in);
  rec.Asc = Pull<unsigned char>(in);
  rec.Desc = Pull<unsigned char>(in);
  rec.FirstAsc = Pull<unsigned char>(in);
  rec.FirstDesc = Pull<unsigned char>(in);
  // Without the cast to signed char, a 255 from the stream would stand for 255 and not for -1.
  rec.Rebuild = static_cast<signed char>(Pull<unsigned char>(in));
  return in;
}

// Pos and Mah have the same layout as in msgInvldWall; only the packet's type tells the two
// records apart.
bostream& operator<<(bostream& out, const msgOpenWall& rec) { return out << rec.Pos << rec.Mah; }

bistream& operator>>(bistream& in, msgOpenWall& rec) {
  rec = msgOpenWall{};
  rec.Pos = Pull<unsigned char>(in);
  rec.Mah = Pull<unsigned char>(in);
  return in;
}

bostream& operator<<(bostream& out, const msgInvldWall& rec) { return out << rec.Pos << rec.Mah; }

bistream& operator>>(bistream& in, msgInvldWall& rec) {
  rec = msgInvldWall{};
  rec.Pos = Pull<unsigned char>(in);
  rec.Mah = Pull<unsigned char>(in);
  return in;
}

bostream& operator<<(bostream& out, const msgThrowChip& rec) { return out << rec.Seat << rec.Dice; }

bistream& operator>>(bistream& in, msgThrowChip& rec) {
  rec = msgThrowChip{};
  rec.Seat = Pull<unsigned char>(in);
  in >> rec.Dice;
  return in;
}

bostream& operator<<(bostream& out, const msgTakeFirst& rec) { return out << rec.Value; }

bistream& operator>>(bistream& in, msgTakeFirst& rec) {
  rec = msgTakeFirst{};
  rec.Value = Pull<unsigned char>(in);
  return in;
}

// Two compound fields in a row: Instds begins wherever the reader of Jokers stops, so the first
// must be read completely even by code that wants only the second.
bostream& operator<<(bostream& out, const msgJoker& rec) { return out << rec.Jokers << rec.Instds; }

bistream& operator>>(bistream& in, msgJoker& rec) {
  rec = msgJoker{};
  in >> rec.Jokers;
  in >> rec.Instds;
  return in;
}

// msgReplace, msgTake and msgPlay share one layout, seat then tile. The bytes do not say which of
// the three was sent, so the caller must pick the record from the packet's type.
bostream& operator<<(bostream& out, const msgReplace& rec) { return out << rec.Seat << rec.Mah; }

bistream& operator>>(bistream& in, msgReplace& rec) {
  rec = msgReplace{};
  rec.Seat = Pull<unsigned char>(in);
  rec.Mah = Pull<unsigned char>(in);
  return in;
}

bostream& operator<<(bostream& out, const msgTake& rec) { return out << rec.Seat << rec.Mah; }

bistream& operator>>(bistream& in, msgTake& rec) {
  rec = msgTake{};
  rec.Seat = Pull<unsigned char>(in);
  rec.Mah = Pull<unsigned char>(in);
  return in;
}

bostream& operator<<(bostream& out, const msgPlay& rec) { return out << rec.Seat << rec.Mah; }

bistream& operator>>(bistream& in, msgPlay& rec) {
  rec = msgPlay{};
  rec.Seat = Pull<unsigned char>(in);
  rec.Mah = Pull<unsigned char>(in);
  return in;
}

// Only the seat is sent, as in msgHu, so the message type carries the whole meaning of the packet.
bostream& operator<<(bostream& out, const msgCancel& rec) { return out << rec.Seat; }

bistream& operator>>(bistream& in, msgCancel& rec) {
  rec = msgCancel{};
  rec.Seat = Pull<unsigned char>(in);
  return in;
}

bostream& operator<<(bostream& out, const msgHu& rec) { return out << rec.Seat; }

bistream& operator>>(bistream& in, msgHu& rec) {
  rec = msgHu{};
  rec.Seat = Pull<unsigned char>(in);
  return in;
}

// Sends the compound Seats field in place of the single seat of msgHu, so a msgHu reader cannot be
// used on it.
bostream& operator<<(bostream& out, const msgHuEx& rec) { return out << rec.Seats; }

bistream& operator>>(bistream& in, msgHuEx& rec) {
  rec = msgHuEx{};
  in >> rec.Seats;
  return in;
}

// Comb follows the seat and is written and read by its own operators; a change to its type changes
// this packet too.
bostream& operator<<(bostream& out, const msgAction& rec) { return out << rec.Seat << rec.Comb; }

bistream& operator>>(bistream& in, msgAction& rec) {
  rec = msgAction{};
  rec.Seat = Pull<unsigned char>(in);
  in >> rec.Comb;
  return in;
}

// The fields go out one by one and not as a copy of the struct, so no padding is sent: three ints,
// three single-byte values, then two ints.
bostream& operator<<(bostream& out, const msgPanData& rec) {
  return out << rec.Pan << rec.Quan << rec.Ju << rec.FirstBanker << rec.QuanFeng << rec.Banker << rec.LaoZhuang << rec.BaseScore;
}

bistream& operator>>(bistream& in, msgPanData& rec) {
  rec = msgPanData{};
  rec.Pan = Pull<int>(in);
  rec.Quan = Pull<int>(in);
  rec.Ju = Pull<int>(in);
  rec.FirstBanker = Pull<unsigned char>(in);
  rec.QuanFeng = Pull<unsigned char>(in);
  rec.Banker = Pull<unsigned char>(in);
  // Back to int after the three unsigned char reads; a wrong width in any of those would shift
  // this value and BaseScore.
  rec.LaoZhuang = Pull<int>(in);
  rec.BaseScore = Pull<int>(in);
  return in;
}

// States comes first and through its own operator, so the seven single values after it have no
// position of their own in the packet: they start where States ends.
bostream& operator<<(bostream& out, const msgTurnData& rec) {
  return out << rec.States << rec.JustReplaced << rec.JustPlayed << rec.Hidden1 << rec.Hidden2 << rec.JustIndex << rec.JustSeat << rec.WhoPlay;
}

bistream& operator>>(bistream& in, msgTurnData& rec) {
  rec = msgTurnData{};
  in >> rec.States;
  rec.JustReplaced = Pull<unsigned char>(in);
  rec.JustPlayed = Pull<unsigned char>(in);
  rec.Hidden1 = Pull<unsigned char>(in);
  rec.Hidden2 = Pull<unsigned char>(in);
  rec.JustIndex = Pull<unsigned char>(in);
  rec.JustSeat = Pull<unsigned char>(in);
  rec.WhoPlay = Pull<unsigned char>(in);
  return in;
}

bostream& operator<<(bostream& out, const msgFlower& rec) { return out << rec.Seat << rec.Flowers; }

bistream& operator>>(bistream& in, msgFlower& rec) {
  rec = msgFlower{};
  rec.Seat = Pull<unsigned char>(in);
  in >> rec.Flowers;
  return in;
}

bostream& operator<<(bostream& out, const msgOutMah& rec) { return out << rec.Seat << rec.Outs; }

bistream& operator>>(bistream& in, msgOutMah& rec) {
  rec = msgOutMah{};
  rec.Seat = Pull<unsigned char>(in);
  in >> rec.Outs;
  return in;
}

// Result is the whole body. It goes through WriteField, so it must come back through ReadField and
// not through a plain >>.
bostream& operator<<(bostream& out, const msgEndResult& rec) {
  WriteField(out, rec.Result);
  return out;
}

bistream& operator>>(bistream& in, msgEndResult& rec) {
  rec = msgEndResult{};
  ReadField(in, rec.Result);
  return in;
}

// msgTWait, msgJustWaiting and msgWaiting all send one seat and nothing else, so reading one as
// another would succeed without a sign of the mix-up.
bostream& operator<<(bostream& out, const msgTWait& rec) { return out << rec.Seat; }

bistream& operator>>(bistream& in, msgTWait& rec) {
  rec = msgTWait{};
  rec.Seat = Pull<unsigned char>(in);
  return in;
}

bostream& operator<<(bostream& out, const msgJustWaiting& rec) { return out << rec.Seat; }

bistream& operator>>(bistream& in, msgJustWaiting& rec) {
  rec = msgJustWaiting{};
  rec.Seat = Pull<unsigned char>(in);
  return in;
}

bostream& operator<<(bostream& out, const msgWaiting& rec) { return out << rec.Seat; }

bistream& operator>>(bistream& in, msgWaiting& rec) {
  rec = msgWaiting{};
  rec.Seat = Pull<unsigned char>(in);
  return in;
}

// The seat says whose Lmts follow; Lmts itself is laid out by its own operator.
bostream& operator<<(bostream& out, const msgPlayLmts& rec) { return out << rec.Seat << rec.Lmts; }

bistream& operator>>(bistream& in, msgPlayLmts& rec) {
  rec = msgPlayLmts{};
  rec.Seat = Pull<unsigned char>(in);
  in >> rec.Lmts;
  return in;
}

bostream& operator<<(bostream& out, const msgRobotLevel& rec) { return out << rec.Level; }

bistream& operator>>(bistream& in, msgRobotLevel& rec) {
  rec = msgRobotLevel{};
  rec.Level = Pull<unsigned char>(in);
  return in;
}

// Three fields of the same kind in a row. Their order is all that tells them apart, so both
// functions must keep Url1, Url2, HelpUrl.
bostream& operator<<(bostream& out, const msgGameUrl& rec) {
  WriteField(out, rec.Url1);
  WriteField(out, rec.Url2);
  WriteField(out, rec.HelpUrl);
  return out;
}

bistream& operator>>(bistream& in, msgGameUrl& rec) {
  rec = msgGameUrl{};
  ReadField(in, rec.Url1);
  ReadField(in, rec.Url2);
  ReadField(in, rec.HelpUrl);
  return in;
}

bostream& operator<<(bostream& out, const msgGameClose& rec) { return out << rec.Reason; }

bistream& operator>>(bistream& in, msgGameClose& rec) {
  rec = msgGameClose{};
  // A short and not an unsigned char as in most records here, so negative reasons survive the
  // trip.
  rec.Reason = Pull<short>(in);
  return in;
}

bostream& operator<<(bostream& out, const msgGameRuleZhuaDa& rec) { return out << rec.ZhuaDa; }

bistream& operator>>(bistream& in, msgGameRuleZhuaDa& rec) {
  rec = msgGameRuleZhuaDa{};
  rec.ZhuaDa = Pull<unsigned char>(in);
  return in;
}

// One int, the same layout as msgJFResult; signed, so a loss can be sent as a negative number.
bostream& operator<<(bostream& out, const msgAllWinLost& rec) { return out << rec.WinLost; }

bistream& operator>>(bistream& in, msgAllWinLost& rec) {
  rec = msgAllWinLost{};
  rec.WinLost = Pull<int>(in);
  return in;
}

bostream& operator<<(bostream& out, const msgGameReqJieSan& rec) {
  return out << rec.Seat << rec.Choice;
}

bistream& operator>>(bistream& in, msgGameReqJieSan& rec) {
  rec = msgGameReqJieSan{};
  rec.Seat = Pull<unsigned char>(in);
  rec.Choice = Pull<unsigned char>(in);
  return in;
}

bostream& operator<<(bostream& out, const msgGameWaitLastType& rec) {
  return out << rec.WaitLastReadyType;
}

bistream& operator>>(bistream& in, msgGameWaitLastType& rec) {
  rec = msgGameWaitLastType{};
  rec.WaitLastReadyType = Pull<unsigned char>(in);
  return in;
}

// The text is written first through WriteField, and the three values follow it directly. The
// reader must therefore take the text, however long, before it can reach Value1.
bostream& operator<<(bostream& out, const msgGameSpeak& rec) {
  WriteField(out, rec.Text);
  out << rec.Value1 << rec.Value2 << rec.Value3;
  return out;
}

bistream& operator>>(bistream& in, msgGameSpeak& rec) {
  rec = msgGameSpeak{};
  ReadField(in, rec.Text);
  rec.Value1 = Pull<int>(in);
  // The middle value is an unsigned char between two ints; reading it as an int would take bytes
  // that belong to Value3.
  rec.Value2 = Pull<unsigned char>(in);
  rec.Value3 = Pull<int>(in);
  return in;
}

// Flag takes a single unsigned char ahead of the two int scores, and is sent whatever its value,
// so the layout does not depend on it.
bostream& operator<<(bostream& out, const msgShowScore& rec) {
  return out << rec.Flag << rec.GameScore << rec.BaseScoreJF;
}

bistream& operator>>(bistream& in, msgShowScore& rec) {
  rec = msgShowScore{};
  rec.Flag = Pull<unsigned char>(in);
  rec.GameScore = Pull<int>(in);
  rec.BaseScoreJF = Pull<int>(in);
  return in;
}

bostream& operator<<(bostream& out, const msgJFResult& rec) { return out << rec.WinLost; }

bistream& operator>>(bistream& in, msgJFResult& rec) {
  rec = msgJFResult{};
  rec.WinLost = Pull<int>(in);
  return in;
}

// Only the first FanCount entries of Fans are sent, each as FanID then Count. With FanCount 2 the
// order is Seat, 2, FanID, Count, FanID, Count; with 0 the packet ends after the count.
bostream& operator<<(bostream& out, const msgFanCnt& rec) {
  out << rec.Seat << rec.FanCount;
  for (int i = 0; i < rec.FanCount; ++i) out << rec.Fans[i].FanID << rec.Fans[i].Count;
  return out;
}

bistream& operator>>(bistream& in, msgFanCnt& rec) {
  rec = msgFanCnt{};
  rec.Seat = Pull<unsigned char>(in);
  rec.FanCount = Pull<unsigned char>(in);
  for (int i = 0; i < rec.FanCount; ++i) {
    // FanID is a short while Count is an unsigned char, so the two reads of an entry differ in
    // width.
    rec.Fans[i].FanID = Pull<short>(in);
    rec.Fans[i].Count = Pull<unsigned char>(in);
  }
  return in;
}

// The four scores go out in index order with no count ahead of them, so the 4 in this loop and the
// 4 in the reader's are part of the format. ResultMah follows the last score.
bostream& operator<<(bostream& out, const msgResult& rec) {
  for (int i = 0; i < 4; ++i) out << rec.Scores[i];
  return out << rec.ResultMah;
}

bistream& operator>>(bistream& in, msgResult& rec) {
  rec = msgResult{};
  // Scores are read as long long, wider than the int scores of msgShowScore.
  for (int i = 0; i < 4; ++i) rec.Scores[i] = Pull<long long>(in);
  rec.ResultMah = Pull<unsigned char>(in);
  return in;
}
