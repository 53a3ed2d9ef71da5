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
// that ends early throws as the stream does.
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

// Which player-information items a seat shows, one byte per item.
struct msgPlayerItem {
  static constexpr unsigned short TYPE = 3, MAX_BODY = 129;
  unsigned char ItemCount;
  char ItemKinds[64];
  char ItemValues[64];
};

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

struct msgPlayerDataEx {
  static constexpr unsigned short TYPE = 5, MAX_BODY = 9;
  unsigned int BrandID;
  unsigned int NumberID;
  unsigned char PlayState;  // the framework's play state, 0 to 5
};

struct msgPlayerEnter {
  static constexpr unsigned short TYPE = 6, MAX_BODY = 9;
  unsigned int BrandID;
  unsigned int NumberID;
  unsigned char Relink;  // the host's re-link flag; 0 in the copies about others
};

struct msgPlayerLeave {
  static constexpr unsigned short TYPE = 7, MAX_BODY = 72;
  unsigned int BrandID;
  unsigned int NumberID;
  char Reason[64];
};

// Ready: sent by a seat, and by the server to everybody with Value 0.
struct msgPlayerStart {
  static constexpr unsigned short TYPE = 8, MAX_BODY = 12;
  unsigned int BrandID;
  unsigned int NumberID;
  unsigned int Value;
};

struct msgPlayerTimer {
  static constexpr unsigned short TYPE = 9, MAX_BODY = 20;
  unsigned int BrandID;
  unsigned int NumberID;
  unsigned int Seconds;  // the time the player has
  unsigned int Value1;   // 0 from this server
  unsigned int Value2;   // 0 from this server
};

struct msgStarted {
  static constexpr unsigned short TYPE = 10, MAX_BODY = 4;
  unsigned int Value;  // 0
};

struct msgEnding {
  static constexpr unsigned short TYPE = 11, MAX_BODY = 4;
  unsigned int EndKind;  // 1 after a forced exit, else 2
};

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

// How a player's watch requests are answered from now on.
struct msgReplyActionSetup {
  static constexpr unsigned short TYPE = 14, MAX_BODY = 8;
  unsigned int SetupKind;  // 1 watch permission
  unsigned int Value;      // 1 let every looker watch, else ask each time
};

// Login data for the table's voice and video server.
struct msgVideoLoginData {
  static constexpr unsigned short TYPE = 15, MAX_BODY = 110;
  char ServerAddr[32];
  unsigned int ServerPort;
  char UserID[50];  // decimal room id x 400 + table id x 4 + seat
  char Password[20];
  unsigned int VideoRoomID;  // (room id x 100 + table id) x 4
};

struct msgVideoID {
  static constexpr unsigned short TYPE = 16, MAX_BODY = 13;
  unsigned int BrandID;
  unsigned int NumberID;
  unsigned int VideoID;
  unsigned char Flag;
};

struct msgShowBtn {
  static constexpr unsigned short TYPE = 17, MAX_BODY = 1;
  unsigned char Flags;  // 1 start button, 2 match button
};

struct msgAdUrl {
  static constexpr unsigned short TYPE = 18, MAX_BODY = 259;
  unsigned char Kind;  // 0 advertisement, 1 top banner, 2 game page
  char Url[256];
};

struct msgBtnToRoom {
  static constexpr unsigned short TYPE = 19, MAX_BODY = 1026;
  char Text[1024];
};

// A canned talk phrase; the server checks its size and relays it.
struct msgTalkMsg {
  static constexpr unsigned short TYPE = 20, MAX_BODY = 15;
  unsigned char TalkKind;
  unsigned int PhraseNo;
  unsigned int BrandID;
  unsigned int NumberID;
  short TalkValue;
};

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

bostream& operator<<(bostream& out, const msgMessageBox& rec);
bistream& operator>>(bistream& in, msgMessageBox& rec);
bostream& operator<<(bostream& out, const msgTableData& rec);
bistream& operator>>(bistream& in, msgTableData& rec);
bostream& operator<<(bostream& out, const msgPlayerItem& rec);
bistream& operator>>(bistream& in, msgPlayerItem& rec);
bostream& operator<<(bostream& out, const msgPlayerData& rec);
bistream& operator>>(bistream& in, msgPlayerData& rec);
bostream& operator<<(bostream& out, const msgPlayerDataEx& rec);
bistream& operator>>(bistream& in, msgPlayerDataEx& rec);
bostream& operator<<(bostream& out, const msgPlayerEnter& rec);
bistream& operator>>(bistream& in, msgPlayerEnter& rec);
bostream& operator<<(bostream& out, const msgPlayerLeave& rec);
bistream& operator>>(bistream& in, msgPlayerLeave& rec);
bostream& operator<<(bostream& out, const msgPlayerStart& rec);
bistream& operator>>(bistream& in, msgPlayerStart& rec);
bostream& operator<<(bostream& out, const msgPlayerTimer& rec);
bistream& operator>>(bistream& in, msgPlayerTimer& rec);
bostream& operator<<(bostream& out, const msgStarted& rec);
bistream& operator>>(bistream& in, msgStarted& rec);
bostream& operator<<(bostream& out, const msgEnding& rec);
bistream& operator>>(bistream& in, msgEnding& rec);
bostream& operator<<(bostream& out, const msgQueryAction& rec);
bistream& operator>>(bistream& in, msgQueryAction& rec);
bostream& operator<<(bostream& out, const msgReplyAction& rec);
bistream& operator>>(bistream& in, msgReplyAction& rec);
bostream& operator<<(bostream& out, const msgReplyActionSetup& rec);
bistream& operator>>(bistream& in, msgReplyActionSetup& rec);
bostream& operator<<(bostream& out, const msgVideoLoginData& rec);
bistream& operator>>(bistream& in, msgVideoLoginData& rec);
bostream& operator<<(bostream& out, const msgVideoID& rec);
bistream& operator>>(bistream& in, msgVideoID& rec);
bostream& operator<<(bostream& out, const msgShowBtn& rec);
bistream& operator>>(bistream& in, msgShowBtn& rec);
bostream& operator<<(bostream& out, const msgAdUrl& rec);
bistream& operator>>(bistream& in, msgAdUrl& rec);
bostream& operator<<(bostream& out, const msgBtnToRoom& rec);
bistream& operator>>(bistream& in, msgBtnToRoom& rec);
bostream& operator<<(bostream& out, const msgTalkMsg& rec);
bistream& operator>>(bistream& in, msgTalkMsg& rec);
