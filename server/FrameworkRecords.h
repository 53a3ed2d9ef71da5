#pragma once
// The framework records, table packet types 1 to 20: what the table
// framework and the programs at the seats tell each other about players,
// lookers, readiness, timers, watching, video and talk.
//
// Each record is a packed structure of the stated capacity (its sizeof) with
// fixed character arrays for strings; TYPE is its packet type, MAX_BODY the
// bound of the stream it is written into: the capacity, or for a record with
// a string field of 256 bytes or more the capacity plus the two bytes by
// which that string's longest length prefix exceeds one, so that every
// record a reader takes can also be written. A writer sends the
// fields in order, numbers little-endian and strings with their length
// prefix. A reader clears the record first, so every string ends with a
// zero, and refuses a string as long as its field (biosexception 2); a body
// that ends early throws as the stream does. Each record's field list
// stands below it; RecordFields.h makes its reader, writer and printer.
//
//   msgPlayerEnter rec{};
//   rec.BrandID = user->getBrandID();
//   char body[msgPlayerEnter::MAX_BODY];
//   bostream out(false);
//   out.attach(body, sizeof body);
//   out << rec;
//   table->sendSocketMessage(user, msgPlayerEnter::TYPE, body, out.length());
//
// Players are identified by the pair (brand id, number id).

#include "server/RecordFields.h"
#include "server/bistream.h"
#include "server/bostream.h"

#pragma pack(push, 1)

// A text for one or all seats. Title and Text are GB18030 on the wire.
struct msgMessageBox {
  static constexpr unsigned short TYPE = 1, MAX_BODY = 341;
  unsigned int BrandID;   // 0 for system texts
  unsigned int NumberID;  // 0 for system texts
  // Display flags, the first set of 1, 2, 4, 0x20, 0x40 decides: 1 hint
  // dialog, 2 marquee line, 4 chat line, 0x20 Text is a talk phrase number,
  // 0x40 tip line.
  unsigned char Method;
  unsigned char Style;
  unsigned char Action;
  int Delay;
  unsigned int Color;  // 0xAARRGGBB
  char Title[64];
  char Text[256];
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgMessageBox>& ar) {
  ar("BrandID", &msgMessageBox::BrandID);
  ar("NumberID", &msgMessageBox::NumberID);
  ar("Method", &msgMessageBox::Method);
  ar("Style", &msgMessageBox::Style);
  ar("Action", &msgMessageBox::Action);
  ar("Delay", &msgMessageBox::Delay);
  ar("Color", &msgMessageBox::Color);
  ar("Title", &msgMessageBox::Title);
  ar("Text", &msgMessageBox::Text);
}

// Sent to an entering user.
struct msgTableData {
  static constexpr unsigned short TYPE = 2, MAX_BODY = 16;
  unsigned int GameID;
  unsigned int RoomID;
  short TableID;
  short RoomMode;
  short PlayType;
  short Reserved;  // 0
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgTableData>& ar) {
  ar("GameID", &msgTableData::GameID);
  ar("RoomID", &msgTableData::RoomID);
  ar("TableID", &msgTableData::TableID);
  ar("RoomMode", &msgTableData::RoomMode);
  ar("PlayType", &msgTableData::PlayType);
  ar("Reserved", &msgTableData::Reserved);
}

// Which player-information items a seat shows, one byte per item.
struct msgPlayerItem {
  static constexpr unsigned short TYPE = 3, MAX_BODY = 129;
  unsigned char ItemCount;
  char ItemKinds[64];
  char ItemValues[64];
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgPlayerItem>& ar) {
  ar("ItemCount", &msgPlayerItem::ItemCount);
  ar("ItemKinds", &msgPlayerItem::ItemKinds);
  ar("ItemValues", &msgPlayerItem::ItemValues);
}

// The full record of one player, from the IUser getters of the same names.
// Fields from ClientEntered on are read only while bytes remain for them.
struct msgPlayerData {
  static constexpr unsigned short TYPE = 4, MAX_BODY = 322;
  unsigned int BrandID;
  unsigned int NumberID;
  char NickName[64];
  char PTNumberID[64];
  unsigned char Sex;
  int VipID;
  long long BankRich;
  int Right;
  int Charm;
  int Contribution;
  int YuanBao;
  unsigned int Family;
  short FamilyDatePower;
  unsigned int FaceID;
  long long PlayTypeScore;
  long long GameRich;
  long long GameScore;
  long long GameDou;
  int GameExp;
  int Win;
  int Lose;
  int Draw;
  int Escape;
  short State;
  short Seat;
  int ClientEntered;  // this server sends 0
  unsigned int IP;
  char IPName[64];
  short NetSpeed;
  int ClientType;
  int HardWareFlag;
  int LeftBreakCount;
  int Robot;
  unsigned char Anonymity;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgPlayerData>& ar) {
  ar("BrandID", &msgPlayerData::BrandID);
  ar("NumberID", &msgPlayerData::NumberID);
  ar("NickName", &msgPlayerData::NickName);
  ar("PTNumberID", &msgPlayerData::PTNumberID);
  ar("Sex", &msgPlayerData::Sex);
  ar("VipID", &msgPlayerData::VipID);
  ar("BankRich", &msgPlayerData::BankRich);
  ar("Right", &msgPlayerData::Right);
  ar("Charm", &msgPlayerData::Charm);
  ar("Contribution", &msgPlayerData::Contribution);
  ar("YuanBao", &msgPlayerData::YuanBao);
  ar("Family", &msgPlayerData::Family);
  ar("FamilyDatePower", &msgPlayerData::FamilyDatePower);
  ar("FaceID", &msgPlayerData::FaceID);
  ar("PlayTypeScore", &msgPlayerData::PlayTypeScore);
  ar("GameRich", &msgPlayerData::GameRich);
  ar("GameScore", &msgPlayerData::GameScore);
  ar("GameDou", &msgPlayerData::GameDou);
  ar("GameExp", &msgPlayerData::GameExp);
  ar("Win", &msgPlayerData::Win);
  ar("Lose", &msgPlayerData::Lose);
  ar("Draw", &msgPlayerData::Draw);
  ar("Escape", &msgPlayerData::Escape);
  ar("State", &msgPlayerData::State);
  ar("Seat", &msgPlayerData::Seat);
  ar.optional_tail();
  ar("ClientEntered", &msgPlayerData::ClientEntered);
  ar("IP", &msgPlayerData::IP);
  ar("IPName", &msgPlayerData::IPName);
  ar("NetSpeed", &msgPlayerData::NetSpeed);
  ar("ClientType", &msgPlayerData::ClientType);
  ar("HardWareFlag", &msgPlayerData::HardWareFlag);
  ar("LeftBreakCount", &msgPlayerData::LeftBreakCount);
  ar("Robot", &msgPlayerData::Robot);
  ar("Anonymity", &msgPlayerData::Anonymity);
}

struct msgPlayerDataEx {
  static constexpr unsigned short TYPE = 5, MAX_BODY = 9;
  unsigned int BrandID;
  unsigned int NumberID;
  unsigned char PlayState;  // the framework's play state, 0 to 5
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgPlayerDataEx>& ar) {
  ar("BrandID", &msgPlayerDataEx::BrandID);
  ar("NumberID", &msgPlayerDataEx::NumberID);
  ar("PlayState", &msgPlayerDataEx::PlayState);
}

struct msgPlayerEnter {
  static constexpr unsigned short TYPE = 6, MAX_BODY = 9;
  unsigned int BrandID;
  unsigned int NumberID;
  unsigned char Relink;  // the host's re-link flag; 0 in the copies about others
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgPlayerEnter>& ar) {
  ar("BrandID", &msgPlayerEnter::BrandID);
  ar("NumberID", &msgPlayerEnter::NumberID);
  ar("Relink", &msgPlayerEnter::Relink);
}

struct msgPlayerLeave {
  static constexpr unsigned short TYPE = 7, MAX_BODY = 72;
  unsigned int BrandID;
  unsigned int NumberID;
  char Reason[64];
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgPlayerLeave>& ar) {
  ar("BrandID", &msgPlayerLeave::BrandID);
  ar("NumberID", &msgPlayerLeave::NumberID);
  ar("Reason", &msgPlayerLeave::Reason);
}

// Ready: sent by a seat, and by the server to everybody with Value 0.
struct msgPlayerStart {
  static constexpr unsigned short TYPE = 8, MAX_BODY = 12;
  unsigned int BrandID;
  unsigned int NumberID;
  unsigned int Value;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgPlayerStart>& ar) {
  ar("BrandID", &msgPlayerStart::BrandID);
  ar("NumberID", &msgPlayerStart::NumberID);
  ar("Value", &msgPlayerStart::Value);
}

struct msgPlayerTimer {
  static constexpr unsigned short TYPE = 9, MAX_BODY = 20;
  unsigned int BrandID;
  unsigned int NumberID;
  unsigned int Seconds;  // the time the player has
  unsigned int Value1;   // 0 from this server
  unsigned int Value2;   // 0 from this server
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgPlayerTimer>& ar) {
  ar("BrandID", &msgPlayerTimer::BrandID);
  ar("NumberID", &msgPlayerTimer::NumberID);
  ar("Seconds", &msgPlayerTimer::Seconds);
  ar("Value1", &msgPlayerTimer::Value1);
  ar("Value2", &msgPlayerTimer::Value2);
}

struct msgStarted {
  static constexpr unsigned short TYPE = 10, MAX_BODY = 4;
  unsigned int Value;  // 0
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgStarted>& ar) {
  ar("Value", &msgStarted::Value);
}

struct msgEnding {
  static constexpr unsigned short TYPE = 11, MAX_BODY = 4;
  unsigned int EndKind;  // 1 after a forced exit, else 2
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgEnding>& ar) {
  ar("EndKind", &msgEnding::EndKind);
}

// A looker asks a player to let him watch the player's hand.
struct msgQueryAction {
  static constexpr unsigned short TYPE = 12, MAX_BODY = 24;
  unsigned int TargetBrandID;
  unsigned int TargetNumberID;
  unsigned int AskerBrandID;
  unsigned int AskerNumberID;
  unsigned int QueryKind;  // 1 watch request
  unsigned int Value;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgQueryAction>& ar) {
  ar("TargetBrandID", &msgQueryAction::TargetBrandID);
  ar("TargetNumberID", &msgQueryAction::TargetNumberID);
  ar("AskerBrandID", &msgQueryAction::AskerBrandID);
  ar("AskerNumberID", &msgQueryAction::AskerNumberID);
  ar("QueryKind", &msgQueryAction::QueryKind);
  ar("Value", &msgQueryAction::Value);
}

// The answer to a msgQueryAction: the first pair is the asking looker.
struct msgReplyAction {
  static constexpr unsigned short TYPE = 13, MAX_BODY = 24;
  unsigned int AskerBrandID;
  unsigned int AskerNumberID;
  unsigned int AnswerBrandID;
  unsigned int AnswerNumberID;
  unsigned int QueryKind;  // 1
  unsigned int Answer;     // 1 allowed, 0 refused
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgReplyAction>& ar) {
  ar("AskerBrandID", &msgReplyAction::AskerBrandID);
  ar("AskerNumberID", &msgReplyAction::AskerNumberID);
  ar("AnswerBrandID", &msgReplyAction::AnswerBrandID);
  ar("AnswerNumberID", &msgReplyAction::AnswerNumberID);
  ar("QueryKind", &msgReplyAction::QueryKind);
  ar("Answer", &msgReplyAction::Answer);
}

// How a player's watch requests are answered from now on.
struct msgReplyActionSetup {
  static constexpr unsigned short TYPE = 14, MAX_BODY = 8;
  unsigned int SetupKind;  // 1 watch permission
  unsigned int Value;      // 1 let every looker watch, else ask each time
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgReplyActionSetup>& ar) {
  ar("SetupKind", &msgReplyActionSetup::SetupKind);
  ar("Value", &msgReplyActionSetup::Value);
}

// Login data for the table's voice and video server.
struct msgVideoLoginData {
  static constexpr unsigned short TYPE = 15, MAX_BODY = 110;
  char ServerAddr[32];
  unsigned int ServerPort;
  char UserID[50];  // decimal room id x 400 + table id x 4 + seat
  char Password[20];
  unsigned int VideoRoomID;  // (room id x 100 + table id) x 4
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgVideoLoginData>& ar) {
  ar("ServerAddr", &msgVideoLoginData::ServerAddr);
  ar("ServerPort", &msgVideoLoginData::ServerPort);
  ar("UserID", &msgVideoLoginData::UserID);
  ar.secret("Password", &msgVideoLoginData::Password);
  ar("VideoRoomID", &msgVideoLoginData::VideoRoomID);
}

struct msgVideoID {
  static constexpr unsigned short TYPE = 16, MAX_BODY = 13;
  unsigned int BrandID;
  unsigned int NumberID;
  unsigned int VideoID;
  unsigned char Flag;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgVideoID>& ar) {
  ar("BrandID", &msgVideoID::BrandID);
  ar("NumberID", &msgVideoID::NumberID);
  ar("VideoID", &msgVideoID::VideoID);
  ar("Flag", &msgVideoID::Flag);
}

struct msgShowBtn {
  static constexpr unsigned short TYPE = 17, MAX_BODY = 1;
  unsigned char Flags;  // 1 start button, 2 match button
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgShowBtn>& ar) {
  ar("Flags", &msgShowBtn::Flags);
}

struct msgAdUrl {
  static constexpr unsigned short TYPE = 18, MAX_BODY = 259;
  unsigned char Kind;  // 0 advertisement, 1 top banner, 2 game page
  char Url[256];
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgAdUrl>& ar) {
  ar("Kind", &msgAdUrl::Kind);
  ar("Url", &msgAdUrl::Url);
}

struct msgBtnToRoom {
  static constexpr unsigned short TYPE = 19, MAX_BODY = 1026;
  char Text[1024];
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgBtnToRoom>& ar) {
  ar("Text", &msgBtnToRoom::Text);
}

// A canned talk phrase; the server checks its size and relays it.
struct msgTalkMsg {
  static constexpr unsigned short TYPE = 20, MAX_BODY = 15;
  unsigned char TalkKind;
  unsigned int PhraseNo;
  unsigned int BrandID;
  unsigned int NumberID;
  short TalkValue;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgTalkMsg>& ar) {
  ar("TalkKind", &msgTalkMsg::TalkKind);
  ar("PhraseNo", &msgTalkMsg::PhraseNo);
  ar("BrandID", &msgTalkMsg::BrandID);
  ar("NumberID", &msgTalkMsg::NumberID);
  ar("TalkValue", &msgTalkMsg::TalkValue);
}

#pragma pack(pop)

static_assert(sizeof(msgMessageBox) == 339);
static_assert(sizeof(msgTableData) == 16);
static_assert(sizeof(msgPlayerItem) == 129);
static_assert(sizeof(msgPlayerData) == 322);
static_assert(sizeof(msgPlayerDataEx) == 9);
static_assert(sizeof(msgPlayerEnter) == 9);
static_assert(sizeof(msgPlayerLeave) == 72);
static_assert(sizeof(msgPlayerStart) == 12);
static_assert(sizeof(msgPlayerTimer) == 20);
static_assert(sizeof(msgStarted) == 4);
static_assert(sizeof(msgEnding) == 4);
static_assert(sizeof(msgQueryAction) == 24);
static_assert(sizeof(msgReplyAction) == 24);
static_assert(sizeof(msgReplyActionSetup) == 8);
static_assert(sizeof(msgVideoLoginData) == 110);
static_assert(sizeof(msgVideoID) == 13);
static_assert(sizeof(msgShowBtn) == 1);
static_assert(sizeof(msgAdUrl) == 257);
static_assert(sizeof(msgBtnToRoom) == 1024);
static_assert(sizeof(msgTalkMsg) == 15);
