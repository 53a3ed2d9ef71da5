#pragma once
// The game messages: table packets 513 to 554 between the mahjong table
// (CSMahLogic) and the client table logic, and 1025 to 1037 of the game
// logic (CGameLogic). Both ends use these records: the server's senders and
// request handlers, and the client's decoding and requests.
//
// Each record is a packed structure (no gaps, so 32-bit fields may stand at
// odd places); TYPE is its packet type and MAX_BODY its largest body, which
// is also its size in memory, the decoded size that request handlers check.
// A sender writes into a stream that ends MAX_BODY bytes behind its start,
// so a record that would grow past it fails with biosexception 2 instead of
// being sent. Readers clear the record first; a list count above its bound,
// or a body that ends before the last field, makes them throw before
// anything of the message is used.
//
//   msgPlay play{};
//   play.Seat = 2;
//   play.Mah = 0x15;
//   char body[msgPlay::MAX_BODY];
//   bostream out(false);
//   out.attach(body, sizeof body);
//   out << play;                  // 02 15
//
// Seats are one byte (the low byte of the 16-bit seat), tiles one byte;
// 114 (MAH_HIDDEN) stands for a tile the recipient may not see. Lists are a
// count byte and the entries (MahList); texts are length-prefixed strings
// over zero-terminated arrays. The list and count bounds are the records'
// own; writers refuse a count above them (biosexception 2) rather than read
// past the array.

#include "server/RecordFields.h"
#include "server/bistream.h"
#include "server/bostream.h"
#include "server/msgComb.h"

#pragma pack(push, 1)

// A new game starts.
struct msgStartGame {
  static constexpr unsigned short TYPE = 513, MAX_BODY = 1;
  unsigned char Value;  // 0
};

// The game has ended, and how.
struct msgEndGame {
  static constexpr unsigned short TYPE = 514, MAX_BODY = 1;
  unsigned char EndType;  // CMahData::get_end_type
};

// A player re-enters a running game; the state messages follow.
struct msgRelinkEnter {
  static constexpr unsigned short TYPE = 515, MAX_BODY = 1;
  unsigned char Value;  // 0
};

// A looker enters; the state messages follow.
struct msgLookerEnter {
  static constexpr unsigned short TYPE = 516, MAX_BODY = 1;
  unsigned char Value;  // 0
};

// To the server: a player turns trust (automatic play) on or off for its own
// seat. To the client: the seat's new trust state.
struct msgTrust {
  static constexpr unsigned short TYPE = 517, MAX_BODY = 2;
  unsigned char Seat;
  unsigned char Trust;  // 1 on, 0 off
};

// What the seat may do now (action power bits).
struct msgPower {
  static constexpr unsigned short TYPE = 518, MAX_BODY = 5;
  unsigned char Seat;
  unsigned int Power;  // CMahData::get_act_power
};

// The table enters a step.
struct msgGameStep {
  static constexpr unsigned short TYPE = 519, MAX_BODY = 1;
  unsigned char StepID;
};

// Start of the turn clock.
struct msgClock {
  static constexpr unsigned short TYPE = 520, MAX_BODY = 2;
  unsigned char Seat;  // the seat to act
  unsigned char Seconds;
};

// A player ends its wait in the current step.
struct msgEndWait {
  static constexpr unsigned short TYPE = 521, MAX_BODY = 2;
  unsigned char StepID;  // the step as the client sees it
  unsigned char Seat;
};

// A player asks for the tile-specifying tool.
struct msgSpecfReq {
  static constexpr unsigned short TYPE = 522, MAX_BODY = 1;
  unsigned char Seat;
};

// The tiles that may be specified.
struct msgSpecfData {
  static constexpr unsigned short TYPE = 523, MAX_BODY = 161;
  MahList<159> Mahs;
};

// The seat's power over the tile-specifying tool.
struct msgSpecfPower {
  static constexpr unsigned short TYPE = 524, MAX_BODY = 2;
  unsigned char Seat;
  unsigned char Power;  // 3 may specify its hand, 4 answer during play, 8 play has started
};

// The hand a player specifies.
struct msgSpecfHand {
  static constexpr unsigned short TYPE = 525, MAX_BODY = 24;
  unsigned char Seat;
  MahList<21> Mahs;
};

// One single tile a player specifies.
struct msgSpecfDanFang {
  static constexpr unsigned short TYPE = 526, MAX_BODY = 2;
  unsigned char Seat;
  unsigned char Mah;
};

// The wall tiles a player specifies.
struct msgSpecfWall {
  static constexpr unsigned short TYPE = 527, MAX_BODY = 161;
  MahList<159> Mahs;
};

// The seat has finished specifying.
struct msgSpecfEnd {
  static constexpr unsigned short TYPE = 528, MAX_BODY = 1;
  unsigned char Seat;
};

// The wall's counters; positions are low bytes of 16-bit indices.
struct msgWallMah {
  static constexpr unsigned short TYPE = 529, MAX_BODY = 6;
  unsigned char WallCount;  // tiles left
  unsigned char Asc;  // next front position
  unsigned char Desc;  // next back position
  unsigned char FirstAsc;  // first front position
  unsigned char FirstDesc;  // first back position
  signed char Rebuild;  // 1 when the client rebuilds its wall
};

// A wall tile turned face up.
struct msgOpenWall {
  static constexpr unsigned short TYPE = 530, MAX_BODY = 2;
  unsigned char Pos;
  unsigned char Mah;
};

// A wall tile marked invalid.
struct msgInvldWall {
  static constexpr unsigned short TYPE = 531, MAX_BODY = 2;
  unsigned char Pos;
  unsigned char Mah;
};

// A throw of the dice and its values.
struct msgThrowChip {
  static constexpr unsigned short TYPE = 532, MAX_BODY = 7;
  unsigned char Seat;
  MahList<4> Dice;
};

// The first take begins.
struct msgTakeFirst {
  static constexpr unsigned short TYPE = 533, MAX_BODY = 1;
  unsigned char Value;  // 0
};

// One seat's melds and hand, face up. On the wire the single tile follows
// only when its flag is set.
struct msgPlayerMah {
  static constexpr unsigned short TYPE = 534, MAX_BODY = 459;
  unsigned char Seat;
  unsigned char CombCount;  // at most 9
  msgComb Combs[9];         // the melds, or the winning groups
  MahList<21> Hands;        // empty in the winning-groups form
  unsigned char DanFangFlag;  // 1 when the set-aside list holds exactly one tile
  unsigned char DanFang;      // that tile
};


// One seat's melds and the size of its hidden hand. Concealed kongs show
// 114 for each tile.
struct msgPlayerBack {
  static constexpr unsigned short TYPE = 535, MAX_BODY = 436;
  unsigned char Seat;
  unsigned char CombCount;  // at most 9
  msgComb Combs[9];
  unsigned char HandCount;
  unsigned char DanFangCount;  // tiles in the set-aside list
};


// The table's jokers and the tiles that stand in for them.
struct msgJoker {
  static constexpr unsigned short TYPE = 536, MAX_BODY = 26;
  MahList<7> Jokers;
  MahList<15> Instds;
};

// The seat replaces the tile (a flower).
struct msgReplace {
  static constexpr unsigned short TYPE = 537, MAX_BODY = 2;
  unsigned char Seat;
  unsigned char Mah;
};

// The seat takes a tile from the wall.
struct msgTake {
  static constexpr unsigned short TYPE = 538, MAX_BODY = 2;
  unsigned char Seat;
  unsigned char Mah;  // 114 for recipients that may not see it
};

// The seat discards the tile.
struct msgPlay {
  static constexpr unsigned short TYPE = 539, MAX_BODY = 2;
  unsigned char Seat;
  unsigned char Mah;
};

// A player passes on the offered actions.
struct msgCancel {
  static constexpr unsigned short TYPE = 540, MAX_BODY = 1;
  unsigned char Seat;
};

// To the server: a player declares a win. To the client: the seat wins.
struct msgHu {
  static constexpr unsigned short TYPE = 541, MAX_BODY = 1;
  unsigned char Seat;
};

// The winning seats when a hand does not end with exactly one winner.
struct msgHuEx {
  static constexpr unsigned short TYPE = 542, MAX_BODY = 9;
  MahList<7> Seats;
};

// A chow, pung or kong made (to the client) or asked for (to the server).
struct msgAction {
  static constexpr unsigned short TYPE = 543, MAX_BODY = 49;
  unsigned char Seat;
  msgComb Comb;
};

// The game's counters.
struct msgPanData {
  static constexpr unsigned short TYPE = 544, MAX_BODY = 23;
  int Pan;  // CMahData::getpan
  int Quan;  // the wind cycle
  int Ju;  // the hand within the wind cycle
  unsigned char FirstBanker;
  unsigned char QuanFeng;  // the prevailing wind
  unsigned char Banker;
  int LaoZhuang;  // the banker level
  int BaseScore;
};

// The turn state.
struct msgTurnData {
  static constexpr unsigned short TYPE = 545, MAX_BODY = 72;
  MahList<63> States;  // the table's state list, in order
  unsigned char JustReplaced;
  unsigned char JustPlayed;
  unsigned char Hidden1;  // always 114
  unsigned char Hidden2;  // always 114
  unsigned char JustIndex;  // low byte of the index
  unsigned char JustSeat;
  unsigned char WhoPlay;  // the seat to act
};

// The seat's flowers.
struct msgFlower {
  static constexpr unsigned short TYPE = 546, MAX_BODY = 54;
  unsigned char Seat;
  MahList<51> Flowers;
};

// The seat's discards.
struct msgOutMah {
  static constexpr unsigned short TYPE = 547, MAX_BODY = 162;
  unsigned char Seat;
  MahList<159> Outs;
};

// The fans of the seat's win.
struct msgFanCnt {
  static constexpr unsigned short TYPE = 548, MAX_BODY = 767;
  struct Fan {
    short FanID;
    unsigned char Count;
  };
  unsigned char Seat;
  unsigned char FanCount;
  Fan Fans[255];
};


// The hand's result text.
struct msgEndResult {
  static constexpr unsigned short TYPE = 549, MAX_BODY = 255;
  char Result[255];
};

// To the server: a player declares ready. To the client: the seat waits.
struct msgTWait {
  static constexpr unsigned short TYPE = 550, MAX_BODY = 1;
  unsigned char Seat;
};

// The seat has just started waiting.
struct msgJustWaiting {
  static constexpr unsigned short TYPE = 551, MAX_BODY = 1;
  unsigned char Seat;
};

// The seat is waiting.
struct msgWaiting {
  static constexpr unsigned short TYPE = 552, MAX_BODY = 1;
  unsigned char Seat;
};

// The seat's play-limit tiles.
struct msgPlayLmts {
  static constexpr unsigned short TYPE = 553, MAX_BODY = 162;
  unsigned char Seat;
  MahList<159> Lmts;
};

// The strength of the robots.
struct msgRobotLevel {
  static constexpr unsigned short TYPE = 554, MAX_BODY = 1;
  unsigned char Level;  // 0 to 10
};

// Each seat's score change of the hand, and the tile the hand ended on: the
// tile drawn (end type 1), discarded (2) or of the kong just made (3); else 0.
struct msgResult {
  static constexpr unsigned short TYPE = 1026, MAX_BODY = 33;
  long long Scores[4];
  unsigned char ResultMah;
};


// Three addresses; this server sends the first two empty.
struct msgGameUrl {
  static constexpr unsigned short TYPE = 1027, MAX_BODY = 768;
  char Url1[256];
  char Url2[256];
  char HelpUrl[256];  // the table's help address
};

// The table closes for the player.
struct msgGameClose {
  static constexpr unsigned short TYPE = 1029, MAX_BODY = 2;
  short Reason;  // 1 score below the minimum, 2 disbanded by vote
};

// Whether the ZhuaDa rule is on.
struct msgGameRuleZhuaDa {
  static constexpr unsigned short TYPE = 1030, MAX_BODY = 1;
  unsigned char ZhuaDa;  // 1 on, 0 off
};

// The seat's accumulated win and loss.
struct msgAllWinLost {
  static constexpr unsigned short TYPE = 1031, MAX_BODY = 4;
  int WinLost;
};

// A disband vote.
struct msgGameReqJieSan {
  static constexpr unsigned short TYPE = 1032, MAX_BODY = 2;
  unsigned char Seat;  // as the requester sent it
  unsigned char Choice;  // 0 ask, 1 agree, 2 refuse; to a reconnecting player also 3 asked, 4 did not
};

// The table's WaitLastReadyType.
struct msgGameWaitLastType {
  static constexpr unsigned short TYPE = 1033, MAX_BODY = 1;
  unsigned char WaitLastReadyType;
};

// Relayed by the server to all players unchanged.
struct msgGameSpeak {
  static constexpr unsigned short TYPE = 1034, MAX_BODY = 73;
  char Text[64];
  int Value1;
  unsigned char Value2;
  int Value3;
};

// The player's game score and the table's BaseScoreJF.
struct msgShowScore {
  static constexpr unsigned short TYPE = 1035, MAX_BODY = 9;
  unsigned char Flag;  // always 1
  int GameScore;
  int BaseScoreJF;
};

// The seat's win or loss of the hand in points.
struct msgJFResult {
  static constexpr unsigned short TYPE = 1037, MAX_BODY = 4;
  int WinLost;
};

#pragma pack(pop)

static_assert(sizeof(msgStartGame) == msgStartGame::MAX_BODY);
static_assert(sizeof(msgEndGame) == msgEndGame::MAX_BODY);
static_assert(sizeof(msgRelinkEnter) == msgRelinkEnter::MAX_BODY);
static_assert(sizeof(msgLookerEnter) == msgLookerEnter::MAX_BODY);
static_assert(sizeof(msgTrust) == msgTrust::MAX_BODY);
static_assert(sizeof(msgPower) == msgPower::MAX_BODY);
static_assert(sizeof(msgGameStep) == msgGameStep::MAX_BODY);
static_assert(sizeof(msgClock) == msgClock::MAX_BODY);
static_assert(sizeof(msgEndWait) == msgEndWait::MAX_BODY);
static_assert(sizeof(msgSpecfReq) == msgSpecfReq::MAX_BODY);
static_assert(sizeof(msgSpecfData) == msgSpecfData::MAX_BODY);
static_assert(sizeof(msgSpecfPower) == msgSpecfPower::MAX_BODY);
static_assert(sizeof(msgSpecfHand) == msgSpecfHand::MAX_BODY);
static_assert(sizeof(msgSpecfDanFang) == msgSpecfDanFang::MAX_BODY);
static_assert(sizeof(msgSpecfWall) == msgSpecfWall::MAX_BODY);
static_assert(sizeof(msgSpecfEnd) == msgSpecfEnd::MAX_BODY);
static_assert(sizeof(msgWallMah) == msgWallMah::MAX_BODY);
static_assert(sizeof(msgOpenWall) == msgOpenWall::MAX_BODY);
static_assert(sizeof(msgInvldWall) == msgInvldWall::MAX_BODY);
static_assert(sizeof(msgThrowChip) == msgThrowChip::MAX_BODY);
static_assert(sizeof(msgTakeFirst) == msgTakeFirst::MAX_BODY);
static_assert(sizeof(msgPlayerMah) == msgPlayerMah::MAX_BODY);
static_assert(sizeof(msgPlayerBack) == msgPlayerBack::MAX_BODY);
static_assert(sizeof(msgJoker) == msgJoker::MAX_BODY);
static_assert(sizeof(msgReplace) == msgReplace::MAX_BODY);
static_assert(sizeof(msgTake) == msgTake::MAX_BODY);
static_assert(sizeof(msgPlay) == msgPlay::MAX_BODY);
static_assert(sizeof(msgCancel) == msgCancel::MAX_BODY);
static_assert(sizeof(msgHu) == msgHu::MAX_BODY);
static_assert(sizeof(msgHuEx) == msgHuEx::MAX_BODY);
static_assert(sizeof(msgAction) == msgAction::MAX_BODY);
static_assert(sizeof(msgPanData) == msgPanData::MAX_BODY);
static_assert(sizeof(msgTurnData) == msgTurnData::MAX_BODY);
static_assert(sizeof(msgFlower) == msgFlower::MAX_BODY);
static_assert(sizeof(msgOutMah) == msgOutMah::MAX_BODY);
static_assert(sizeof(msgFanCnt) == msgFanCnt::MAX_BODY);
static_assert(sizeof(msgEndResult) == msgEndResult::MAX_BODY);
static_assert(sizeof(msgTWait) == msgTWait::MAX_BODY);
static_assert(sizeof(msgJustWaiting) == msgJustWaiting::MAX_BODY);
static_assert(sizeof(msgWaiting) == msgWaiting::MAX_BODY);
static_assert(sizeof(msgPlayLmts) == msgPlayLmts::MAX_BODY);
static_assert(sizeof(msgRobotLevel) == msgRobotLevel::MAX_BODY);
static_assert(sizeof(msgResult) == msgResult::MAX_BODY);
static_assert(sizeof(msgGameUrl) == msgGameUrl::MAX_BODY);
static_assert(sizeof(msgGameClose) == msgGameClose::MAX_BODY);
static_assert(sizeof(msgGameRuleZhuaDa) == msgGameRuleZhuaDa::MAX_BODY);
static_assert(sizeof(msgAllWinLost) == msgAllWinLost::MAX_BODY);
static_assert(sizeof(msgGameReqJieSan) == msgGameReqJieSan::MAX_BODY);
static_assert(sizeof(msgGameWaitLastType) == msgGameWaitLastType::MAX_BODY);
static_assert(sizeof(msgGameSpeak) == msgGameSpeak::MAX_BODY);
static_assert(sizeof(msgShowScore) == msgShowScore::MAX_BODY);
static_assert(sizeof(msgJFResult) == msgJFResult::MAX_BODY);

bostream& operator<<(bostream& out, const msgStartGame& rec);
bistream& operator>>(bistream& in, msgStartGame& rec);
bostream& operator<<(bostream& out, const msgEndGame& rec);
bistream& operator>>(bistream& in, msgEndGame& rec);
bostream& operator<<(bostream& out, const msgRelinkEnter& rec);
bistream& operator>>(bistream& in, msgRelinkEnter& rec);
bostream& operator<<(bostream& out, const msgLookerEnter& rec);
bistream& operator>>(bistream& in, msgLookerEnter& rec);
bostream& operator<<(bostream& out, const msgTrust& rec);
bistream& operator>>(bistream& in, msgTrust& rec);
bostream& operator<<(bostream& out, const msgPower& rec);
bistream& operator>>(bistream& in, msgPower& rec);
bostream& operator<<(bostream& out, const msgGameStep& rec);
bistream& operator>>(bistream& in, msgGameStep& rec);
bostream& operator<<(bostream& out, const msgClock& rec);
bistream& operator>>(bistream& in, msgClock& rec);
bostream& operator<<(bostream& out, const msgEndWait& rec);
bistream& operator>>(bistream& in, msgEndWait& rec);
bostream& operator<<(bostream& out, const msgSpecfReq& rec);
bistream& operator>>(bistream& in, msgSpecfReq& rec);
bostream& operator<<(bostream& out, const msgSpecfData& rec);
bistream& operator>>(bistream& in, msgSpecfData& rec);
bostream& operator<<(bostream& out, const msgSpecfPower& rec);
bistream& operator>>(bistream& in, msgSpecfPower& rec);
bostream& operator<<(bostream& out, const msgSpecfHand& rec);
bistream& operator>>(bistream& in, msgSpecfHand& rec);
bostream& operator<<(bostream& out, const msgSpecfDanFang& rec);
bistream& operator>>(bistream& in, msgSpecfDanFang& rec);
bostream& operator<<(bostream& out, const msgSpecfWall& rec);
bistream& operator>>(bistream& in, msgSpecfWall& rec);
bostream& operator<<(bostream& out, const msgSpecfEnd& rec);
bistream& operator>>(bistream& in, msgSpecfEnd& rec);
bostream& operator<<(bostream& out, const msgWallMah& rec);
bistream& operator>>(bistream& in, msgWallMah& rec);
bostream& operator<<(bostream& out, const msgOpenWall& rec);
bistream& operator>>(bistream& in, msgOpenWall& rec);
bostream& operator<<(bostream& out, const msgInvldWall& rec);
bistream& operator>>(bistream& in, msgInvldWall& rec);
bostream& operator<<(bostream& out, const msgThrowChip& rec);
bistream& operator>>(bistream& in, msgThrowChip& rec);
bostream& operator<<(bostream& out, const msgTakeFirst& rec);
bistream& operator>>(bistream& in, msgTakeFirst& rec);
bostream& operator<<(bostream& out, const msgJoker& rec);
bistream& operator>>(bistream& in, msgJoker& rec);
bostream& operator<<(bostream& out, const msgReplace& rec);
bistream& operator>>(bistream& in, msgReplace& rec);
bostream& operator<<(bostream& out, const msgTake& rec);
bistream& operator>>(bistream& in, msgTake& rec);
bostream& operator<<(bostream& out, const msgPlay& rec);
bistream& operator>>(bistream& in, msgPlay& rec);
bostream& operator<<(bostream& out, const msgCancel& rec);
bistream& operator>>(bistream& in, msgCancel& rec);
bostream& operator<<(bostream& out, const msgHu& rec);
bistream& operator>>(bistream& in, msgHu& rec);
bostream& operator<<(bostream& out, const msgHuEx& rec);
bistream& operator>>(bistream& in, msgHuEx& rec);
bostream& operator<<(bostream& out, const msgAction& rec);
bistream& operator>>(bistream& in, msgAction& rec);
bostream& operator<<(bostream& out, const msgPanData& rec);
bistream& operator>>(bistream& in, msgPanData& rec);
bostream& operator<<(bostream& out, const msgTurnData& rec);
bistream& operator>>(bistream& in, msgTurnData& rec);
bostream& operator<<(bostream& out, const msgFlower& rec);
bistream& operator>>(bistream& in, msgFlower& rec);
bostream& operator<<(bostream& out, const msgOutMah& rec);
bistream& operator>>(bistream& in, msgOutMah& rec);
bostream& operator<<(bostream& out, const msgFanCnt& rec);
bistream& operator>>(bistream& in, msgFanCnt& rec);
bostream& operator<<(bostream& out, const msgEndResult& rec);
bistream& operator>>(bistream& in, msgEndResult& rec);
bostream& operator<<(bostream& out, const msgTWait& rec);
bistream& operator>>(bistream& in, msgTWait& rec);
bostream& operator<<(bostream& out, const msgJustWaiting& rec);
bistream& operator>>(bistream& in, msgJustWaiting& rec);
bostream& operator<<(bostream& out, const msgWaiting& rec);
bistream& operator>>(bistream& in, msgWaiting& rec);
bostream& operator<<(bostream& out, const msgPlayLmts& rec);
bistream& operator>>(bistream& in, msgPlayLmts& rec);
bostream& operator<<(bostream& out, const msgRobotLevel& rec);
bistream& operator>>(bistream& in, msgRobotLevel& rec);
bostream& operator<<(bostream& out, const msgResult& rec);
bistream& operator>>(bistream& in, msgResult& rec);
bostream& operator<<(bostream& out, const msgGameUrl& rec);
bistream& operator>>(bistream& in, msgGameUrl& rec);
bostream& operator<<(bostream& out, const msgGameClose& rec);
bistream& operator>>(bistream& in, msgGameClose& rec);
bostream& operator<<(bostream& out, const msgGameRuleZhuaDa& rec);
bistream& operator>>(bistream& in, msgGameRuleZhuaDa& rec);
bostream& operator<<(bostream& out, const msgAllWinLost& rec);
bistream& operator>>(bistream& in, msgAllWinLost& rec);
bostream& operator<<(bostream& out, const msgGameReqJieSan& rec);
bistream& operator>>(bistream& in, msgGameReqJieSan& rec);
bostream& operator<<(bostream& out, const msgGameWaitLastType& rec);
bistream& operator>>(bistream& in, msgGameWaitLastType& rec);
bostream& operator<<(bostream& out, const msgGameSpeak& rec);
bistream& operator>>(bistream& in, msgGameSpeak& rec);
bostream& operator<<(bostream& out, const msgShowScore& rec);
bistream& operator>>(bistream& in, msgShowScore& rec);
bostream& operator<<(bostream& out, const msgJFResult& rec);
bistream& operator>>(bistream& in, msgJFResult& rec);

// The seat records are the largest and most frequent game messages; inline,
// a packet builder's stream keeps its cursor in a register through them.

// A meld count above the records' nine slots would read or write past them.
inline unsigned char CheckedCombCount(unsigned char count) {
  if (count > 9) throw biosexception(biosexception::BIOS_BOUND_ERROR);
  return count;
}

RECORD_INLINE bostream& operator<<(bostream& out, const msgPlayerMah& rec) {
  out << rec.Seat << rec.CombCount;
  for (int i = 0; i < CheckedCombCount(rec.CombCount); ++i) out << rec.Combs[i];
  out << rec.Hands << rec.DanFangFlag;
  if (rec.DanFangFlag != 0) out << rec.DanFang;
  return out;
}

// Every byte of the record ends cleared or read, as with the other readers,
// but each meld read clears its own slot, so the record is cleared part by
// part instead of twice. A record whose reading threw is never used.
RECORD_INLINE bistream& operator>>(bistream& in, msgPlayerMah& rec) {
  rec.Seat = Pull<unsigned char>(in);
  rec.CombCount = CheckedCombCount(Pull<unsigned char>(in));
  for (int i = 0; i < rec.CombCount; ++i) in >> rec.Combs[i];
  for (int i = rec.CombCount; i < 9; ++i) rec.Combs[i] = msgComb{};
  rec.Hands = {};
  in >> rec.Hands;
  rec.DanFangFlag = Pull<unsigned char>(in);
  rec.DanFang = rec.DanFangFlag != 0 ? Pull<unsigned char>(in) : 0;
  return in;
}

RECORD_INLINE bostream& operator<<(bostream& out, const msgPlayerBack& rec) {
  out << rec.Seat << rec.CombCount;
  for (int i = 0; i < CheckedCombCount(rec.CombCount); ++i) out << rec.Combs[i];
  return out << rec.HandCount << rec.DanFangCount;
}

// Cleared part by part, as msgPlayerMah.
RECORD_INLINE bistream& operator>>(bistream& in, msgPlayerBack& rec) {
  rec.Seat = Pull<unsigned char>(in);
  rec.CombCount = CheckedCombCount(Pull<unsigned char>(in));
  for (int i = 0; i < rec.CombCount; ++i) in >> rec.Combs[i];
  for (int i = rec.CombCount; i < 9; ++i) rec.Combs[i] = msgComb{};
  rec.HandCount = Pull<unsigned char>(in);
  rec.DanFangCount = Pull<unsigned char>(in);
  return in;
}
