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
// past the array. Each record's field list stands below it;
// RecordFields.h makes its reader, writer and printer.

#include "server/GameSteps.h"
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

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgStartGame>& ar) {
  ar("Value", &msgStartGame::Value);
}

// The game has ended, and how.
struct msgEndGame {
  static constexpr unsigned short TYPE = 514, MAX_BODY = 1;
  unsigned char EndType;  // CMahData::get_end_type
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgEndGame>& ar) {
  ar("EndType", &msgEndGame::EndType);
}

// A player re-enters a running game; the state messages follow.
struct msgRelinkEnter {
  static constexpr unsigned short TYPE = 515, MAX_BODY = 1;
  unsigned char Value;  // 0
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgRelinkEnter>& ar) {
  ar("Value", &msgRelinkEnter::Value);
}

// A looker enters; the state messages follow.
struct msgLookerEnter {
  static constexpr unsigned short TYPE = 516, MAX_BODY = 1;
  unsigned char Value;  // 0
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgLookerEnter>& ar) {
  ar("Value", &msgLookerEnter::Value);
}

// To the server: a player turns trust (automatic play) on or off for its own
// seat. To the client: the seat's new trust state.
struct msgTrust {
  static constexpr unsigned short TYPE = 517, MAX_BODY = 2;
  unsigned char Seat;
  unsigned char Trust;  // 1 on, 0 off
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgTrust>& ar) {
  ar("Seat", &msgTrust::Seat);
  ar("Trust", &msgTrust::Trust);
}

// What the seat may do now (action power bits).
struct msgPower {
  static constexpr unsigned short TYPE = 518, MAX_BODY = 5;
  unsigned char Seat;
  unsigned int Power;  // CMahData::get_act_power
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgPower>& ar) {
  ar("Seat", &msgPower::Seat);
  ar("Power", &msgPower::Power);
}

// The table enters a step (a GameStep).
struct msgGameStep {
  static constexpr unsigned short TYPE = 519, MAX_BODY = 1;
  unsigned char StepID;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgGameStep>& ar) {
  ar("StepID", &msgGameStep::StepID);
}

// Start of the turn clock.
struct msgClock {
  static constexpr unsigned short TYPE = 520, MAX_BODY = 2;
  unsigned char Seat;  // the seat to act
  unsigned char Seconds;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgClock>& ar) {
  ar("Seat", &msgClock::Seat);
  ar("Seconds", &msgClock::Seconds);
}

// A player ends its wait in the current step.
struct msgEndWait {
  static constexpr unsigned short TYPE = 521, MAX_BODY = 2;
  unsigned char StepID;  // the step as the client sees it
  unsigned char Seat;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgEndWait>& ar) {
  ar("StepID", &msgEndWait::StepID);
  ar("Seat", &msgEndWait::Seat);
}

// A player asks for the tile-specifying tool.
struct msgSpecfReq {
  static constexpr unsigned short TYPE = 522, MAX_BODY = 1;
  unsigned char Seat;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgSpecfReq>& ar) {
  ar("Seat", &msgSpecfReq::Seat);
}

// The tiles that may be specified.
struct msgSpecfData {
  static constexpr unsigned short TYPE = 523, MAX_BODY = 161;
  MahList<159> Mahs;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgSpecfData>& ar) {
  ar("Mahs", &msgSpecfData::Mahs);
}

// The seat's power over the tile-specifying tool.
struct msgSpecfPower {
  static constexpr unsigned short TYPE = 524, MAX_BODY = 2;
  unsigned char Seat;
  unsigned char Power;  // 3 may specify its hand, 4 answer during play, 8 play has started
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgSpecfPower>& ar) {
  ar("Seat", &msgSpecfPower::Seat);
  ar("Power", &msgSpecfPower::Power);
}

// The hand a player specifies.
struct msgSpecfHand {
  static constexpr unsigned short TYPE = 525, MAX_BODY = 24;
  unsigned char Seat;
  MahList<21> Mahs;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgSpecfHand>& ar) {
  ar("Seat", &msgSpecfHand::Seat);
  ar("Mahs", &msgSpecfHand::Mahs);
}

// One single tile a player specifies.
struct msgSpecfDanFang {
  static constexpr unsigned short TYPE = 526, MAX_BODY = 2;
  unsigned char Seat;
  unsigned char Mah;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgSpecfDanFang>& ar) {
  ar("Seat", &msgSpecfDanFang::Seat);
  ar("Mah", &msgSpecfDanFang::Mah);
}

// The wall tiles a player specifies.
struct msgSpecfWall {
  static constexpr unsigned short TYPE = 527, MAX_BODY = 161;
  MahList<159> Mahs;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgSpecfWall>& ar) {
  ar("Mahs", &msgSpecfWall::Mahs);
}

// The seat has finished specifying.
struct msgSpecfEnd {
  static constexpr unsigned short TYPE = 528, MAX_BODY = 1;
  unsigned char Seat;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgSpecfEnd>& ar) {
  ar("Seat", &msgSpecfEnd::Seat);
}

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

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgWallMah>& ar) {
  ar("WallCount", &msgWallMah::WallCount);
  ar("Asc", &msgWallMah::Asc);
  ar("Desc", &msgWallMah::Desc);
  ar("FirstAsc", &msgWallMah::FirstAsc);
  ar("FirstDesc", &msgWallMah::FirstDesc);
  ar("Rebuild", &msgWallMah::Rebuild);
}

// A wall tile turned face up.
struct msgOpenWall {
  static constexpr unsigned short TYPE = 530, MAX_BODY = 2;
  unsigned char Pos;
  unsigned char Mah;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgOpenWall>& ar) {
  ar("Pos", &msgOpenWall::Pos);
  ar("Mah", &msgOpenWall::Mah);
}

// A wall tile marked invalid.
struct msgInvldWall {
  static constexpr unsigned short TYPE = 531, MAX_BODY = 2;
  unsigned char Pos;
  unsigned char Mah;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgInvldWall>& ar) {
  ar("Pos", &msgInvldWall::Pos);
  ar("Mah", &msgInvldWall::Mah);
}

// A throw of the dice and its values.
struct msgThrowChip {
  static constexpr unsigned short TYPE = 532, MAX_BODY = 7;
  unsigned char Seat;
  MahList<4> Dice;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgThrowChip>& ar) {
  ar("Seat", &msgThrowChip::Seat);
  ar("Dice", &msgThrowChip::Dice);
}

// The first take begins.
struct msgTakeFirst {
  static constexpr unsigned short TYPE = 533, MAX_BODY = 1;
  unsigned char Value;  // 0
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgTakeFirst>& ar) {
  ar("Value", &msgTakeFirst::Value);
}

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

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgPlayerMah>& ar) {
  ar("Seat", &msgPlayerMah::Seat);
  ar.counted("CombCount", &msgPlayerMah::CombCount, "Combs", &msgPlayerMah::Combs);
  ar("Hands", &msgPlayerMah::Hands);
  ar("DanFangFlag", &msgPlayerMah::DanFangFlag);
  ar("DanFang", &msgPlayerMah::DanFang);
}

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

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgPlayerBack>& ar) {
  ar("Seat", &msgPlayerBack::Seat);
  ar.counted("CombCount", &msgPlayerBack::CombCount, "Combs", &msgPlayerBack::Combs);
  ar("HandCount", &msgPlayerBack::HandCount);
  ar("DanFangCount", &msgPlayerBack::DanFangCount);
}

// The table's jokers and the tiles that stand in for them.
struct msgJoker {
  static constexpr unsigned short TYPE = 536, MAX_BODY = 26;
  MahList<7> Jokers;
  MahList<15> Instds;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgJoker>& ar) {
  ar("Jokers", &msgJoker::Jokers);
  ar("Instds", &msgJoker::Instds);
}

// The seat replaces the tile (a flower).
struct msgReplace {
  static constexpr unsigned short TYPE = 537, MAX_BODY = 2;
  unsigned char Seat;
  unsigned char Mah;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgReplace>& ar) {
  ar("Seat", &msgReplace::Seat);
  ar("Mah", &msgReplace::Mah);
}

// The seat takes a tile from the wall.
struct msgTake {
  static constexpr unsigned short TYPE = 538, MAX_BODY = 2;
  unsigned char Seat;
  unsigned char Mah;  // 114 for recipients that may not see it
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgTake>& ar) {
  ar("Seat", &msgTake::Seat);
  ar("Mah", &msgTake::Mah);
}

// The seat discards the tile.
struct msgPlay {
  static constexpr unsigned short TYPE = 539, MAX_BODY = 2;
  unsigned char Seat;
  unsigned char Mah;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgPlay>& ar) {
  ar("Seat", &msgPlay::Seat);
  ar("Mah", &msgPlay::Mah);
}

// A player passes on the offered actions.
struct msgCancel {
  static constexpr unsigned short TYPE = 540, MAX_BODY = 1;
  unsigned char Seat;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgCancel>& ar) {
  ar("Seat", &msgCancel::Seat);
}

// To the server: a player declares a win. To the client: the seat wins.
struct msgHu {
  static constexpr unsigned short TYPE = 541, MAX_BODY = 1;
  unsigned char Seat;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgHu>& ar) {
  ar("Seat", &msgHu::Seat);
}

// The winning seats when a hand does not end with exactly one winner.
struct msgHuEx {
  static constexpr unsigned short TYPE = 542, MAX_BODY = 9;
  MahList<7> Seats;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgHuEx>& ar) {
  ar("Seats", &msgHuEx::Seats);
}

// A chow, pung or kong made (to the client) or asked for (to the server).
struct msgAction {
  static constexpr unsigned short TYPE = 543, MAX_BODY = 49;
  unsigned char Seat;
  msgComb Comb;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgAction>& ar) {
  ar("Seat", &msgAction::Seat);
  ar("Comb", &msgAction::Comb);
}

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

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgPanData>& ar) {
  ar("Pan", &msgPanData::Pan);
  ar("Quan", &msgPanData::Quan);
  ar("Ju", &msgPanData::Ju);
  ar("FirstBanker", &msgPanData::FirstBanker);
  ar("QuanFeng", &msgPanData::QuanFeng);
  ar("Banker", &msgPanData::Banker);
  ar("LaoZhuang", &msgPanData::LaoZhuang);
  ar("BaseScore", &msgPanData::BaseScore);
}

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

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgTurnData>& ar) {
  ar("States", &msgTurnData::States);
  ar("JustReplaced", &msgTurnData::JustReplaced);
  ar("JustPlayed", &msgTurnData::JustPlayed);
  ar("Hidden1", &msgTurnData::Hidden1);
  ar("Hidden2", &msgTurnData::Hidden2);
  ar("JustIndex", &msgTurnData::JustIndex);
  ar("JustSeat", &msgTurnData::JustSeat);
  ar("WhoPlay", &msgTurnData::WhoPlay);
}

// The seat's flowers.
struct msgFlower {
  static constexpr unsigned short TYPE = 546, MAX_BODY = 54;
  unsigned char Seat;
  MahList<51> Flowers;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgFlower>& ar) {
  ar("Seat", &msgFlower::Seat);
  ar("Flowers", &msgFlower::Flowers);
}

// The seat's discards.
struct msgOutMah {
  static constexpr unsigned short TYPE = 547, MAX_BODY = 162;
  unsigned char Seat;
  MahList<159> Outs;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgOutMah>& ar) {
  ar("Seat", &msgOutMah::Seat);
  ar("Outs", &msgOutMah::Outs);
}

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

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgFanCnt::Fan>& ar) {
  ar("FanID", &msgFanCnt::Fan::FanID);
  ar("Count", &msgFanCnt::Fan::Count);
}

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgFanCnt>& ar) {
  ar("Seat", &msgFanCnt::Seat);
  ar.counted("FanCount", &msgFanCnt::FanCount, "Fans", &msgFanCnt::Fans);
}

// The hand's result text.
struct msgEndResult {
  static constexpr unsigned short TYPE = 549, MAX_BODY = 255;
  char Result[255];
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgEndResult>& ar) {
  ar("Result", &msgEndResult::Result);
}

// To the server: a player declares ready. To the client: the seat waits.
struct msgTWait {
  static constexpr unsigned short TYPE = 550, MAX_BODY = 1;
  unsigned char Seat;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgTWait>& ar) {
  ar("Seat", &msgTWait::Seat);
}

// The seat has just started waiting.
struct msgJustWaiting {
  static constexpr unsigned short TYPE = 551, MAX_BODY = 1;
  unsigned char Seat;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgJustWaiting>& ar) {
  ar("Seat", &msgJustWaiting::Seat);
}

// The seat is waiting.
struct msgWaiting {
  static constexpr unsigned short TYPE = 552, MAX_BODY = 1;
  unsigned char Seat;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgWaiting>& ar) {
  ar("Seat", &msgWaiting::Seat);
}

// The seat's play-limit tiles.
struct msgPlayLmts {
  static constexpr unsigned short TYPE = 553, MAX_BODY = 162;
  unsigned char Seat;
  MahList<159> Lmts;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgPlayLmts>& ar) {
  ar("Seat", &msgPlayLmts::Seat);
  ar("Lmts", &msgPlayLmts::Lmts);
}

// The strength of the robots.
struct msgRobotLevel {
  static constexpr unsigned short TYPE = 554, MAX_BODY = 1;
  unsigned char Level;  // 0 to 10
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgRobotLevel>& ar) {
  ar("Level", &msgRobotLevel::Level);
}

// Each seat's score change of the hand, and the tile the hand ended on: the
// tile drawn (end type 1), discarded (2) or of the kong just made (3); else 0.
struct msgResult {
  static constexpr unsigned short TYPE = 1026, MAX_BODY = 33;
  long long Scores[4];
  unsigned char ResultMah;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgResult>& ar) {
  ar("Scores", &msgResult::Scores);
  ar("ResultMah", &msgResult::ResultMah);
}

// Three addresses; this server sends the first two empty.
struct msgGameUrl {
  static constexpr unsigned short TYPE = 1027, MAX_BODY = 768;
  char Url1[256];
  char Url2[256];
  char HelpUrl[256];  // the table's help address
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgGameUrl>& ar) {
  ar("Url1", &msgGameUrl::Url1);
  ar("Url2", &msgGameUrl::Url2);
  ar("HelpUrl", &msgGameUrl::HelpUrl);
}

// The table closes for the player.
struct msgGameClose {
  static constexpr unsigned short TYPE = 1029, MAX_BODY = 2;
  short Reason;  // 1 score below the minimum, 2 disbanded by vote
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgGameClose>& ar) {
  ar("Reason", &msgGameClose::Reason);
}

// Whether the ZhuaDa rule is on.
struct msgGameRuleZhuaDa {
  static constexpr unsigned short TYPE = 1030, MAX_BODY = 1;
  unsigned char ZhuaDa;  // 1 on, 0 off
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgGameRuleZhuaDa>& ar) {
  ar("ZhuaDa", &msgGameRuleZhuaDa::ZhuaDa);
}

// The seat's accumulated win and loss.
struct msgAllWinLost {
  static constexpr unsigned short TYPE = 1031, MAX_BODY = 4;
  int WinLost;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgAllWinLost>& ar) {
  ar("WinLost", &msgAllWinLost::WinLost);
}

// A disband vote.
struct msgGameReqJieSan {
  static constexpr unsigned short TYPE = 1032, MAX_BODY = 2;
  unsigned char Seat;  // as the requester sent it
  unsigned char Choice;  // 0 ask, 1 agree, 2 refuse; to a reconnecting player also 3 asked, 4 did not
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgGameReqJieSan>& ar) {
  ar("Seat", &msgGameReqJieSan::Seat);
  ar("Choice", &msgGameReqJieSan::Choice);
}

// The table's WaitLastReadyType.
struct msgGameWaitLastType {
  static constexpr unsigned short TYPE = 1033, MAX_BODY = 1;
  unsigned char WaitLastReadyType;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgGameWaitLastType>& ar) {
  ar("WaitLastReadyType", &msgGameWaitLastType::WaitLastReadyType);
}

// Relayed by the server to all players unchanged.
struct msgGameSpeak {
  static constexpr unsigned short TYPE = 1034, MAX_BODY = 73;
  char Text[64];
  int Value1;
  unsigned char Value2;
  int Value3;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgGameSpeak>& ar) {
  ar("Text", &msgGameSpeak::Text);
  ar("Value1", &msgGameSpeak::Value1);
  ar("Value2", &msgGameSpeak::Value2);
  ar("Value3", &msgGameSpeak::Value3);
}

// The player's game score and the table's BaseScoreJF.
struct msgShowScore {
  static constexpr unsigned short TYPE = 1035, MAX_BODY = 9;
  unsigned char Flag;  // always 1
  int GameScore;
  int BaseScoreJF;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgShowScore>& ar) {
  ar("Flag", &msgShowScore::Flag);
  ar("GameScore", &msgShowScore::GameScore);
  ar("BaseScoreJF", &msgShowScore::BaseScoreJF);
}

// The seat's win or loss of the hand in points.
struct msgJFResult {
  static constexpr unsigned short TYPE = 1037, MAX_BODY = 4;
  int WinLost;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgJFResult>& ar) {
  ar("WinLost", &msgJFResult::WinLost);
}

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

// msgPlayerMah keeps its own reader and writer: its DanFang stands on the
// wire only behind a set flag, and it is the largest and most frequent game
// message, so its reader clears it part by part instead of twice; inline, a
// packet builder's stream keeps its cursor in a register through it. Its
// field list above serves the printer.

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
