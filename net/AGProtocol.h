#pragma once
// The lobby relay's wire records: one plain record per message body, in the
// namespaces of the message families (AGProtocol::V10 and its Encrypt, Game
// and Match branches, AGProtocol::V20::Tool, AGProtocol::V10::RoomDispatch).
// Integers are little-endian; texts travel in the streams' string form and
// fit their field with its terminator (Text<N> holds at most N bytes,
// ShortText<N> also refuses the long prefix forms); fields behind if_more
// are read only while bytes remain. Each record's field list stands below
// it; RecordFields.h makes its reader, writer and printer. Records whose
// fields hang on another field's value keep hand-written stream operators
// (AGProtocol.cpp), their list then serving the printer.
//
// A request names its command, the family whose app id its header carries
// and its send capacity (8 header bytes plus its largest body), which bind
// it to its srsSocket::Send instance:
//
//   AGProtocol::V10::ChatMsg chat;
//   chat.Text.assign(gbText);
//   engine.Send(chat);                    // command 107, room app id
//
//   AGProtocol::V10::Game::RoomClient::RespJoinRoom answer;
//   in >> answer;                         // reset, then read; throws when malformed
//
// A record that fails to read throws biosexception or agproexception and is
// never used. Passwords, keys, sessions and the device identifier are
// secret fields: RecordText never shows them.

#include "net/AppIdFamily.h"
#include "server/RecordFields.h"
#include "server/agproexception.h"
#include "server/bistream.h"
#include "server/bostream.h"

#include <cstring>
#include <string>
#include <string_view>

namespace AGProtocol {

// A text of at most N bytes in an N+1-byte field, zero-terminated. A longer
// one read is agproexception 2 (bistream::readcstring).
template <std::size_t N>
struct Text {
  char text[N + 1] = {};

  Text() = default;
  Text(const char* value) { assign(value); }

  // Takes the bytes when they fit; false with the field unchanged when not.
  bool assign(std::string_view value) {
    if (value.size() > N) return false;
    std::memset(text, 0, sizeof text);
    std::memcpy(text, value.data(), value.size());
    return true;
  }
  const char* c_str() const { return text; }

  // The field is cleared first, so no byte of an earlier text stays behind.
  void read(bistream& in) {
    std::memset(text, 0, sizeof text);
    in.readcstring(text, sizeof text);
  }
  void write(bostream& out) const { WriteField(out, text); }
};

// A text that only the one-byte prefix form may carry: a prefix above N
// (the long forms among them) is agproexception 2 before any text byte is
// read.
template <std::size_t N>
struct ShortText : Text<N> {
  static_assert(N < 255, "the one-byte prefix form holds up to 254 bytes");
  using Text<N>::Text;

  void read(bistream& in) {
    std::memset(this->text, 0, sizeof this->text);
    const unsigned char length = Pull<unsigned char>(in);
    if (length > N) throw agproexception(2);
    in.read(this->text, length);
  }
};

// reset() of every record: back to the record's defaults.
template <class R>
struct AgRecord {
  void reset() { static_cast<R&>(*this) = R{}; }
};

// What binds a request to its Send instance.
template <unsigned short Command, AppIdFamily Family, unsigned Capacity>
struct AgRequest {
  static constexpr unsigned short COMMAND = Command;
  static constexpr AppIdFamily FAMILY = Family;
  static constexpr unsigned CAPACITY = Capacity;
};

// The limit of the byte blocks that requests and the login answer carry.
constexpr std::size_t BLOCK_LIMIT = 1000;

#pragma pack(push, 1)

// A pair of numbers in a counted list.
template <class First, class Second>
struct NumberPair : AgRecord<NumberPair<First, Second>> {
  First Value1{};
  Second Value2{};
};

template <template <class> class Archive, class First, class Second>
RECORD_INLINE void fields(Archive<NumberPair<First, Second>>& ar) {
  using R = NumberPair<First, Second>;
  ar("Value1", &R::Value1);
  ar("Value2", &R::Value2);
}

namespace V10 {

// "系统提示" in GB18030, the title of a message box that names none.
inline constexpr const char* DEFAULT_BOX_TITLE = "\xCF\xB5\xCD\xB3\xCC\xE1\xCA\xBE";

// A message box carried by several answers; never written by the client.
struct MsgBox : AgRecord<MsgBox> {
  unsigned char First = 0;
  ShortText<100> Title{DEFAULT_BOX_TITLE};
  ShortText<250> Content;
  unsigned int Value1 = 48;
  unsigned char Value2 = 10;
  unsigned int Value3 = 0;
  ShortText<100> SecondText;
  unsigned char Last = 2;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<MsgBox>& ar) {
  using R = MsgBox;
  ar("First", &R::First);
  ar("Title", &R::Title);
  ar("Content", &R::Content);
  ar("Value1", &R::Value1);
  ar("Value2", &R::Value2);
  ar("Value3", &R::Value3);
  ar("SecondText", &R::SecondText);
  ar("Last", &R::Last);
}

// 101: a message box pushed by the server.
using PopupMsgBox = MsgBox;

// 1, both ways: the cipher version (the client sends 1).
struct EncryptVer : AgRecord<EncryptVer>, AgRequest<1, AppIdFamily::Room, 12> {
  unsigned int Version = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<EncryptVer>& ar) {
  ar("Version", &EncryptVer::Version);
}

// 2 to the server: the lobby heart beat (0).
struct CheckAct : AgRecord<CheckAct>, AgRequest<2, AppIdFamily::Room, 10> {
  short Value = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<CheckAct>& ar) {
  ar("Value", &CheckAct::Value);
}

// 113: the client's version.
struct ReqCheckClientVer : AgRecord<ReqCheckClientVer>, AgRequest<113, AppIdFamily::Room, 12> {
  unsigned int ClientVersion = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<ReqCheckClientVer>& ar) {
  ar("ClientVersion", &ReqCheckClientVer::ClientVersion);
}

// 114: the version check's answer; flags 1 to 3 bring a message box (0 and
// 1 accept, 2 the client must update, 3 the server is too old).
struct RespCheckClientVer : AgRecord<RespCheckClientVer> {
  unsigned char Flag = 0;
  unsigned int Value = 0;
  MsgBox Box;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<RespCheckClientVer>& ar) {
  using R = RespCheckClientVer;
  ar("Flag", &R::Flag);
  ar("Value", &R::Value);
  ar("Box", &R::Box);
}
bistream& operator>>(bistream& in, RespCheckClientVer& rec);

// 107, both ways: a chat line.
struct ChatMsg : AgRecord<ChatMsg>, AgRequest<107, AppIdFamily::Room, 528> {
  unsigned char First = 0;
  unsigned int Number1 = 0;
  unsigned int Number2 = 0;
  unsigned int Number3 = 0;
  Text<500> Content;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<ChatMsg>& ar) {
  using R = ChatMsg;
  ar("First", &R::First);
  ar("Number1", &R::Number1);
  ar("Number2", &R::Number2);
  ar("Number3", &R::Number3);
  ar("Content", &R::Content);
}

// 118: the relay reports an error.
struct ReportSRSErr : AgRecord<ReportSRSErr> {
  unsigned char ErrorKind = 0;
  short ErrorCode = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<ReportSRSErr>& ar) {
  ar("ErrorKind", &ReportSRSErr::ErrorKind);
  ar("ErrorCode", &ReportSRSErr::ErrorCode);
}

namespace Encrypt {

// 11: asks for the session key (empty body).
struct ReqKey : AgRecord<ReqKey>, AgRequest<11, AppIdFamily::Room, 9> {};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<ReqKey>&) {}

// 12: the session key, at most 32 bytes (a longer one is biosexception 3).
struct RespKey : AgRecord<RespKey> {
  static constexpr unsigned char MAX_KEY = 32;
  unsigned char KeyLength = 0;
  unsigned char Key[MAX_KEY] = {};
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<RespKey>& ar) {
  ar("KeyLength", &RespKey::KeyLength);
  ar.secret("Key", &RespKey::Key);
}
bistream& operator>>(bistream& in, RespKey& rec);

}  // namespace Encrypt

namespace Game::GameClient {

// 11100: joins the game server of the table (the 16-byte login session
// and 16 zero bytes).
struct PlayerConnect : AgRecord<PlayerConnect>, AgRequest<11100, AppIdFamily::Room, 52> {
  unsigned char Session[32] = {};
  unsigned int BrandID = 0;
  unsigned int NumericID = 0;
  unsigned int RoomAppID = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<PlayerConnect>& ar) {
  using R = PlayerConnect;
  ar.secret("Session", &R::Session);
  ar("BrandID", &R::BrandID);
  ar("NumericID", &R::NumericID);
  ar("RoomAppID", &R::RoomAppID);
}

// 11103: the game server's answer (0 joined).
struct RespPlayerConnect : AgRecord<RespPlayerConnect> {
  unsigned char Flag = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<RespPlayerConnect>& ar) {
  ar("Flag", &RespPlayerConnect::Flag);
}

// 11101: leaves the game server (empty body).
struct PlayerLeave : AgRecord<PlayerLeave>, AgRequest<11101, AppIdFamily::Room, 9> {};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<PlayerLeave>&) {}

// The most table-packet bytes a game message carries.
constexpr short MAX_GAME_DATA = 3072;

// 11201: one table packet to the remote table server. The data goes out
// only for a length of 0 to MAX_GAME_DATA.
struct ClientToServerMessage : AgRecord<ClientToServerMessage>, AgRequest<11201, AppIdFamily::Room, 3084> {
  short Type = 0;
  short Length = 0;
  unsigned char Data[MAX_GAME_DATA] = {};
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<ClientToServerMessage>& ar) {
  ar("Type", &ClientToServerMessage::Type);
  ar("Length", &ClientToServerMessage::Length);
}
bostream& operator<<(bostream& out, const ClientToServerMessage& rec);

// 11200: one table packet from the remote table server; a length outside 0
// to MAX_GAME_DATA is agproexception 2.
struct ServerToClientMessage : AgRecord<ServerToClientMessage> {
  short Type = 0;
  short Length = 0;
  unsigned char Data[MAX_GAME_DATA] = {};
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<ServerToClientMessage>& ar) {
  ar("Type", &ServerToClientMessage::Type);
  ar("Length", &ServerToClientMessage::Length);
}
bistream& operator>>(bistream& in, ServerToClientMessage& rec);

}  // namespace Game::GameClient

namespace Game::RoomClient {

// 11003: asks for a room's information (second value 1).
struct ReqRoomInfo : AgRecord<ReqRoomInfo>, AgRequest<11003, AppIdFamily::Room, 16> {
  unsigned int RoomAppID = 0;
  unsigned char Second = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<ReqRoomInfo>& ar) {
  ar("RoomAppID", &ReqRoomInfo::RoomAppID);
  ar("Second", &ReqRoomInfo::Second);
}

// 11007: enters a room (second value 2, third 0); a block above 1000 bytes
// throws at the write.
struct ReqJoinRoom : AgRecord<ReqJoinRoom>, AgRequest<11007, AppIdFamily::Room, 1048> {
  unsigned int RoomAppID = 0;
  unsigned int Second = 0;
  unsigned int Third = 0;
  unsigned int RoomClientVersion = 0;
  unsigned short BlockLength = 0;
  unsigned char Block[BLOCK_LIMIT] = {};
  Text<21> Tail;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<ReqJoinRoom>& ar) {
  using R = ReqJoinRoom;
  ar("RoomAppID", &R::RoomAppID);
  ar("Second", &R::Second);
  ar("Third", &R::Third);
  ar("RoomClientVersion", &R::RoomClientVersion);
  ar.counted("BlockLength", &R::BlockLength, "Block", &R::Block);
  ar("Tail", &R::Tail);
}

// 11073: leaves the room (empty body).
struct ReqLeaveRoom : AgRecord<ReqLeaveRoom>, AgRequest<11073, AppIdFamily::Room, 9> {};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<ReqLeaveRoom>&) {}

// 11079 to the server: the room heart beat (0).
struct CheckAct : AgRecord<CheckAct>, AgRequest<11079, AppIdFamily::Room, 10> {
  short Value = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<CheckAct>& ar) {
  ar("Value", &CheckAct::Value);
}

// 11016: a seat action (1 sit down, 2 stand up, 5 change table).
struct ReqPlayerAct : AgRecord<ReqPlayerAct>, AgRequest<11016, AppIdFamily::Room, 68> {
  unsigned char Action = 0;
  unsigned short Argument1 = 0;
  unsigned char Argument2 = 0;
  Text<50> Content;
  int ActionAgain = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<ReqPlayerAct>& ar) {
  using R = ReqPlayerAct;
  ar("Action", &R::Action);
  ar("Argument1", &R::Argument1);
  ar("Argument2", &R::Argument2);
  ar("Content", &R::Content);
  ar("ActionAgain", &R::ActionAgain);
}

// 11050: asks for the player's props (1).
struct ReqPlayerPropsData : AgRecord<ReqPlayerPropsData>, AgRequest<11050, AppIdFamily::Room, 12> {
  int Value = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<ReqPlayerPropsData>& ar) {
  ar("Value", &ReqPlayerPropsData::Value);
}

// 11060: moves score between the bank and the room.
struct ReqHZ : AgRecord<ReqHZ>, AgRequest<11060, AppIdFamily::Room, 68> {
  unsigned char Direction = 0;
  int Amount = 0;
  Text<51> Content;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<ReqHZ>& ar) {
  ar("Direction", &ReqHZ::Direction);
  ar("Amount", &ReqHZ::Amount);
  ar("Content", &ReqHZ::Content);
}

// 11062: asks for the bank's amounts (0).
struct ReqSR : AgRecord<ReqSR>, AgRequest<11062, AppIdFamily::Room, 9> {
  unsigned char Value = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<ReqSR>& ar) {
  ar("Value", &ReqSR::Value);
}

// 11064: a remittance.
struct ReqRemit : AgRecord<ReqRemit>, AgRequest<11064, AppIdFamily::Room, 72> {
  int Number1 = 0;
  int Number2 = 0;
  int Number3 = 0;
  Text<51> Content;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<ReqRemit>& ar) {
  using R = ReqRemit;
  ar("Number1", &R::Number1);
  ar("Number2", &R::Number2);
  ar("Number3", &R::Number3);
  ar("Content", &R::Content);
}

// 11066: sets the bank password (in the order the facade receives them).
struct ReqSetBankPwd : AgRecord<ReqSetBankPwd>, AgRequest<11066, AppIdFamily::Room, 110> {
  Text<50> Password1;
  Text<50> Password2;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<ReqSetBankPwd>& ar) {
  ar.secret("Password1", &ReqSetBankPwd::Password1);
  ar.secret("Password2", &ReqSetBankPwd::Password2);
}

// 11082: calibrates the match clock; a time given as -1 goes out as 0.
struct ReqCheckTime : AgRecord<ReqCheckTime>, AgRequest<11082, AppIdFamily::Room, 16> {
  int Time1 = 0;
  int Time2 = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<ReqCheckTime>& ar) {
  ar("Time1", &ReqCheckTime::Time1);
  ar("Time2", &ReqCheckTime::Time2);
}
bostream& operator<<(bostream& out, const ReqCheckTime& rec);

// 11601: joins a continuous match; a block length of 0 or less carries no
// block, one above 1000 throws at the write.
struct ReqJoinMatch : AgRecord<ReqJoinMatch>, AgRequest<11601, AppIdFamily::Room, 1028> {
  int NumericID = 0;
  int BrandID = 0;
  int MatchID = 0;
  int MatchSubID = 0;
  int BlockLength = 0;
  unsigned char Block[BLOCK_LIMIT] = {};
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<ReqJoinMatch>& ar) {
  using R = ReqJoinMatch;
  ar("NumericID", &R::NumericID);
  ar("BrandID", &R::BrandID);
  ar("MatchID", &R::MatchID);
  ar("MatchSubID", &R::MatchSubID);
  ar.counted("BlockLength", &R::BlockLength, "Block", &R::Block);
}

// 11004: a room's information; flag 1 brings a message box behind the six
// long texts.
struct RespRoomInfo : AgRecord<RespRoomInfo> {
  unsigned char Flag = 0;
  short Number1 = 0;
  short Number2 = 0;
  short Number3 = 0;
  unsigned int Value = 0;
  ShortText<50> FirstText;
  short RoomMode = 0;
  unsigned char Byte1 = 0;
  unsigned char Byte2 = 0;
  unsigned char Byte3 = 0;
  short Number4 = 0;
  short Number5 = 0;
  unsigned short Number6 = 0;
  unsigned short Number7 = 0;
  Text<2000> Text1;
  Text<2000> Text2;
  Text<2000> Text3;
  Text<2000> Text4;
  Text<2000> Text5;
  Text<2000> Text6;
  MsgBox Box;
  Text<2000> Text7;
  unsigned short Tail1 = 0;
  unsigned short Tail2 = 0;
  Text<2000> Text8;
  int TailNumber = 0;
  Text<2003> LastText;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<RespRoomInfo>& ar) {
  using R = RespRoomInfo;
  ar("Flag", &R::Flag);
  ar("Number1", &R::Number1);
  ar("Number2", &R::Number2);
  ar("Number3", &R::Number3);
  ar("Value", &R::Value);
  ar("FirstText", &R::FirstText);
  ar("RoomMode", &R::RoomMode);
  ar("Byte1", &R::Byte1);
  ar("Byte2", &R::Byte2);
  ar("Byte3", &R::Byte3);
  ar("Number4", &R::Number4);
  ar("Number5", &R::Number5);
  ar("Number6", &R::Number6);
  ar("Number7", &R::Number7);
  ar("Text1", &R::Text1);
  ar("Text2", &R::Text2);
  ar("Text3", &R::Text3);
  ar("Text4", &R::Text4);
  ar("Text5", &R::Text5);
  ar("Text6", &R::Text6);
  ar("Box", &R::Box);
  ar.if_more();
  ar("Text7", &R::Text7);
  ar("Tail1", &R::Tail1);
  ar("Tail2", &R::Tail2);
  ar("Text8", &R::Text8);
  ar("TailNumber", &R::TailNumber);
  ar("LastText", &R::LastText);
}
bistream& operator>>(bistream& in, RespRoomInfo& rec);

// 11008: the room's answer to entering (0 joined, 24 retry through quick
// start, others refused); flag 1 brings a message box.
struct RespJoinRoom : AgRecord<RespJoinRoom> {
  unsigned char Flag = 0;
  unsigned char Byte = 0;
  unsigned int RoomAppID = 0;
  MsgBox Box;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<RespJoinRoom>& ar) {
  using R = RespJoinRoom;
  ar("Flag", &R::Flag);
  ar("Byte", &R::Byte);
  ar("RoomAppID", &R::RoomAppID);
  ar("Box", &R::Box);
}
bistream& operator>>(bistream& in, RespJoinRoom& rec);

// 11074: the answer to leaving the room.
struct RespLeaveRoom : AgRecord<RespLeaveRoom> {
  unsigned char Flag = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<RespLeaveRoom>& ar) {
  ar("Flag", &RespLeaveRoom::Flag);
}

// 11041: the room has been entered.
struct EnterRoomFinish : AgRecord<EnterRoomFinish> {
  unsigned int Value = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<EnterRoomFinish>& ar) {
  ar("Value", &EnterRoomFinish::Value);
}

// 11009: a player of the room.
struct PlayerInfo : AgRecord<PlayerInfo> {
  unsigned int BrandID = 0;
  unsigned int NumericID = 0;
  ShortText<50> FirstText;
  ShortText<20> Nickname;
  int Value = 0;
  unsigned char Sex = 0;
  long long Score1 = 0;
  long long Score2 = 0;
  int Number1 = 0;
  int Numbers[4] = {};
  int Number2 = 0;
  ShortText<20> SecondText;
  short OwnValue = 0;
  unsigned short Number3 = 0;
  unsigned char Byte = 0;
  short Number4 = 0;
  int Number5 = 0;
  int Number6 = 0;
  unsigned int Numbers2[3] = {};
  long long TailScore = 0;
  Text<50> TailText;
  int TailNumber = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<PlayerInfo>& ar) {
  using R = PlayerInfo;
  ar("BrandID", &R::BrandID);
  ar("NumericID", &R::NumericID);
  ar("FirstText", &R::FirstText);
  ar("Nickname", &R::Nickname);
  ar("Value", &R::Value);
  ar("Sex", &R::Sex);
  ar("Score1", &R::Score1);
  ar("Score2", &R::Score2);
  ar("Number1", &R::Number1);
  ar("Numbers", &R::Numbers);
  ar("Number2", &R::Number2);
  ar("SecondText", &R::SecondText);
  ar("OwnValue", &R::OwnValue);
  ar("Number3", &R::Number3);
  ar("Byte", &R::Byte);
  ar("Number4", &R::Number4);
  ar("Number5", &R::Number5);
  ar("Number6", &R::Number6);
  ar("Numbers2", &R::Numbers2);
  ar.if_more();
  ar("TailScore", &R::TailScore);
  ar("TailText", &R::TailText);
  ar("TailNumber", &R::TailNumber);
}

// 11012: the room's player count.
struct RoomPlayerCount : AgRecord<RoomPlayerCount> {
  unsigned char Value1 = 0;
  unsigned int Value2 = 0;
  short Value3 = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<RoomPlayerCount>& ar) {
  ar("Value1", &RoomPlayerCount::Value1);
  ar("Value2", &RoomPlayerCount::Value2);
  ar("Value3", &RoomPlayerCount::Value3);
}

// 11017: the answer to a seat action; flag 1 brings a message box.
struct RespPlayerAct : AgRecord<RespPlayerAct> {
  unsigned char Flag = 0;
  MsgBox Box;
  int Value = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<RespPlayerAct>& ar) {
  ar("Flag", &RespPlayerAct::Flag);
  ar("Box", &RespPlayerAct::Box);
  ar.if_more();
  ar("Value", &RespPlayerAct::Value);
}
bistream& operator>>(bistream& in, RespPlayerAct& rec);

// 11038: a player left the room.
struct UserLeaveRoom : AgRecord<UserLeaveRoom> {
  unsigned int First = 0;
  unsigned int BrandID = 0;
  unsigned int NumericID = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<UserLeaveRoom>& ar) {
  ar("First", &UserLeaveRoom::First);
  ar("BrandID", &UserLeaveRoom::BrandID);
  ar("NumericID", &UserLeaveRoom::NumericID);
}

// 11051: the player's props (at most 10, 99 and 10 entries).
struct RespPlayerPropsData : AgRecord<RespPlayerPropsData> {
  unsigned char Flag = 0;
  int Numbers[3] = {};
  unsigned char Count1 = 0;
  int Items1[10] = {};
  unsigned char Count2 = 0;
  NumberPair<int, int> Items2[99] = {};
  unsigned char Count3 = 0;
  NumberPair<int, unsigned int> Items3[10] = {};
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<RespPlayerPropsData>& ar) {
  using R = RespPlayerPropsData;
  ar("Flag", &R::Flag);
  ar("Numbers", &R::Numbers);
  ar.counted("Count1", &R::Count1, "Items1", &R::Items1);
  ar.counted("Count2", &R::Count2, "Items2", &R::Items2);
  ar.counted("Count3", &R::Count3, "Items3", &R::Items3);
}

// 11061: the answer to a bank move.
struct RespHZ : AgRecord<RespHZ> {
  unsigned char Flag = 0;
  long long Amount1 = 0;
  long long Amount2 = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<RespHZ>& ar) {
  ar("Flag", &RespHZ::Flag);
  ar("Amount1", &RespHZ::Amount1);
  ar("Amount2", &RespHZ::Amount2);
}

// 11063: the bank's amounts.
struct RespSR : AgRecord<RespSR> {
  unsigned char Flag = 0;
  long long Amount1 = 0;
  long long Amount2 = 0;
  unsigned char Extra = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<RespSR>& ar) {
  ar("Flag", &RespSR::Flag);
  ar("Amount1", &RespSR::Amount1);
  ar("Amount2", &RespSR::Amount2);
  ar.if_more();
  ar("Extra", &RespSR::Extra);
}

// 11065: the answer to a remittance.
struct RespRemit : AgRecord<RespRemit> {
  unsigned char Flag = 0;
  long long Amount = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<RespRemit>& ar) {
  ar("Flag", &RespRemit::Flag);
  ar("Amount", &RespRemit::Amount);
}

// 11067: the answer to a bank password change.
struct RespSetBankPwd : AgRecord<RespSetBankPwd> {
  unsigned char Flag = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<RespSetBankPwd>& ar) {
  ar("Flag", &RespSetBankPwd::Flag);
}

// 11081: a broadcast message.
struct BroadMsg : AgRecord<BroadMsg> {
  int Number1 = 0;
  int Number2 = 0;
  Text<511> Text1;
  Text<1023> Text2;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<BroadMsg>& ar) {
  ar("Number1", &BroadMsg::Number1);
  ar("Number2", &BroadMsg::Number2);
  ar("Text1", &BroadMsg::Text1);
  ar("Text2", &BroadMsg::Text2);
}

// 11083: the match clock's answer.
struct RespCheckTime : AgRecord<RespCheckTime> {
  int Times[3] = {};
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<RespCheckTime>& ar) {
  ar("Times", &RespCheckTime::Times);
}

// 11602: the answer to joining a continuous match.
struct RespJoinMatch : AgRecord<RespJoinMatch> {
  unsigned char Flag = 0;
  int Numbers[10] = {};
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<RespJoinMatch>& ar) {
  ar("Flag", &RespJoinMatch::Flag);
  ar("Numbers", &RespJoinMatch::Numbers);
}

// 11604: a player of the continuous match.
struct MatchPlayerInfo : AgRecord<MatchPlayerInfo> {
  int BrandID = 0;
  int NumericID = 0;
  Text<20> Text1;
  Text<50> Text2;
  signed char SignedByte = 0;
  int Numbers1[3] = {};
  short Shorts[4] = {};
  unsigned char Byte = 0;
  int Numbers2[4] = {};
  short Short1 = 0;
  short Short2 = 0;
  Text<199> TailText;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<MatchPlayerInfo>& ar) {
  using R = MatchPlayerInfo;
  ar("BrandID", &R::BrandID);
  ar("NumericID", &R::NumericID);
  ar("Text1", &R::Text1);
  ar("Text2", &R::Text2);
  ar("SignedByte", &R::SignedByte);
  ar("Numbers1", &R::Numbers1);
  ar("Shorts", &R::Shorts);
  ar("Byte", &R::Byte);
  ar("Numbers2", &R::Numbers2);
  ar("Short1", &R::Short1);
  ar("Short2", &R::Short2);
  ar.if_more();
  ar("TailText", &R::TailText);
}

// 11605: a hint of the continuous match.
struct MatchHint : AgRecord<MatchHint> {
  int Numbers[6] = {};
  Text<500> Content;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<MatchHint>& ar) {
  ar("Numbers", &MatchHint::Numbers);
  ar("Content", &MatchHint::Content);
}

// 11606: the continuous match's information.
struct MatchInfo : AgRecord<MatchInfo> {
  int Numbers[3] = {};
  Text<199> Content;
  int Number1 = 0;
  unsigned char Byte = 0;
  int Number2 = 0;
  Text<399> Text1;
  Text<399> Text2;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<MatchInfo>& ar) {
  using R = MatchInfo;
  ar("Numbers", &R::Numbers);
  ar("Content", &R::Content);
  ar("Number1", &R::Number1);
  ar("Byte", &R::Byte);
  ar("Number2", &R::Number2);
  ar("Text1", &R::Text1);
  ar("Text2", &R::Text2);
}

// 11700: the continuous match's state of play.
struct MMMatchInfo : AgRecord<MMMatchInfo> {
  long long AwardPool = 0;
  int Numbers[3] = {};
  long long Big1 = 0;
  long long Big2 = 0;
  int Number = 0;
  int ScorePercent = 0;
  Text<511> Content;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<MMMatchInfo>& ar) {
  using R = MMMatchInfo;
  ar("AwardPool", &R::AwardPool);
  ar("Numbers", &R::Numbers);
  ar("Big1", &R::Big1);
  ar("Big2", &R::Big2);
  ar("Number", &R::Number);
  ar("ScorePercent", &R::ScorePercent);
  ar("Content", &R::Content);
}

// 11701: a player's standing in the continuous match.
struct MMPlayerMatchInfo : AgRecord<MMPlayerMatchInfo> {
  int BrandID = 0;
  int NumericID = 0;
  long long Score = 0;
  int Number1 = 0;
  int Number2 = 0;
  bool Flag = false;
  float Real = 0;
  Text<511> Content;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<MMPlayerMatchInfo>& ar) {
  using R = MMPlayerMatchInfo;
  ar("BrandID", &R::BrandID);
  ar("NumericID", &R::NumericID);
  ar("Score", &R::Score);
  ar("Number1", &R::Number1);
  ar("Number2", &R::Number2);
  ar("Flag", &R::Flag);
  ar("Real", &R::Real);
  ar("Content", &R::Content);
}

// 11702: the award pool.
struct MMAwardPoolState : AgRecord<MMAwardPoolState> {
  long long AwardPool = 0;
  int Numbers[6] = {};
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<MMAwardPoolState>& ar) {
  ar("AwardPool", &MMAwardPoolState::AwardPool);
  ar("Numbers", &MMAwardPoolState::Numbers);
}

// 11703: the continuous match's state (rescale 1: scores by the score
// percentage).
struct MMMatchState : AgRecord<MMMatchState> {
  int State = 0;
  int Rescale = 0;
  int Shown = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<MMMatchState>& ar) {
  ar("State", &MMMatchState::State);
  ar("Rescale", &MMMatchState::Rescale);
  ar("Shown", &MMMatchState::Shown);
}

// 11704: the continuous match's result.
struct MMMatchResult : AgRecord<MMMatchResult> {
  int Numbers[4] = {};
  Text<511> Content;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<MMMatchResult>& ar) {
  ar("Numbers", &MMMatchResult::Numbers);
  ar("Content", &MMMatchResult::Content);
}

}  // namespace Game::RoomClient

namespace Match {

// A match of the match list. The last two numbers only RespGetMatchList's
// tail brings; they stand behind if_more, which, the record ending the
// answer, reads that tail and nothing else.
struct Match : AgRecord<Match> {
  int MatchID = 0;
  Text<200> Name;
  int Number1 = 0;
  int Number2 = 0;
  Text<1024> Text1;
  int Number3 = 0;
  Text<1024> Text2;
  int Kind = 0;
  Text<1024> Text3;
  int Numbers[3] = {};
  Text<256> Text4;
  int MatchSubID = 0;
  int OneMore = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<Match>& ar) {
  using R = Match;
  ar("MatchID", &R::MatchID);
  ar("Name", &R::Name);
  ar("Number1", &R::Number1);
  ar("Number2", &R::Number2);
  ar("Text1", &R::Text1);
  ar("Number3", &R::Number3);
  ar("Text2", &R::Text2);
  ar("Kind", &R::Kind);
  ar("Text3", &R::Text3);
  ar("Numbers", &R::Numbers);
  ar("Text4", &R::Text4);
  ar.if_more();
  ar("MatchSubID", &R::MatchSubID);
  ar("OneMore", &R::OneMore);
}

// 13103: asks for a match.
struct ReqGetMatchList : AgRecord<ReqGetMatchList>, AgRequest<13103, AppIdFamily::Match, 16> {
  int First = 0;
  int MatchID = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<ReqGetMatchList>& ar) {
  ar("First", &ReqGetMatchList::First);
  ar("MatchID", &ReqGetMatchList::MatchID);
}

// 13105: asks for the player's matches.
struct ReqUserMatchInfo : AgRecord<ReqUserMatchInfo>, AgRequest<13105, AppIdFamily::Match, 12> {
  int Value = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<ReqUserMatchInfo>& ar) {
  ar("Value", &ReqUserMatchInfo::Value);
}

// 13109: signs up for a match.
struct ReqSignup : AgRecord<ReqSignup>, AgRequest<13109, AppIdFamily::Match, 20> {
  int First = 0;
  int MatchID = 0;
  int MatchSubID = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<ReqSignup>& ar) {
  ar("First", &ReqSignup::First);
  ar("MatchID", &ReqSignup::MatchID);
  ar("MatchSubID", &ReqSignup::MatchSubID);
}

// 13111: cancels a sign-up.
struct ReqCancelSignup : AgRecord<ReqCancelSignup>, AgRequest<13111, AppIdFamily::Match, 20> {
  int First = 0;
  int MatchID = 0;
  int MatchSubID = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<ReqCancelSignup>& ar) {
  ar("First", &ReqCancelSignup::First);
  ar("MatchID", &ReqCancelSignup::MatchID);
  ar("MatchSubID", &ReqCancelSignup::MatchSubID);
}

// 13115, both ways: asks for the match server's time (0), which comes back
// in the same field.
struct SvrTime : AgRecord<SvrTime>, AgRequest<13115, AppIdFamily::Match, 12> {
  int Value = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<SvrTime>& ar) {
  ar("Value", &SvrTime::Value);
}

// 13120: joins a periodic match; a block above 1000 bytes throws at the
// write.
struct ReqJoinMatch : AgRecord<ReqJoinMatch>, AgRequest<13120, AppIdFamily::Match, 1032> {
  unsigned short BlockLength = 0;
  unsigned char Block[BLOCK_LIMIT] = {};
  Text<21> Content;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<ReqJoinMatch>& ar) {
  ar.counted("BlockLength", &ReqJoinMatch::BlockLength, "Block", &ReqJoinMatch::Block);
  ar("Content", &ReqJoinMatch::Content);
}

// 13122: asks for the signed-up players.
struct ReqSignupPlayerInfo : AgRecord<ReqSignupPlayerInfo>, AgRequest<13122, AppIdFamily::Match, 16> {
  int MatchID = 0;
  int MatchSubID = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<ReqSignupPlayerInfo>& ar) {
  ar("MatchID", &ReqSignupPlayerInfo::MatchID);
  ar("MatchSubID", &ReqSignupPlayerInfo::MatchSubID);
}

// 13104: a match (flag non-zero: failure).
struct RespGetMatchList : AgRecord<RespGetMatchList> {
  int First = 0;
  unsigned char Flag = 0;
  int Number1 = 0;
  int Number2 = 0;
  Match Entry;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<RespGetMatchList>& ar) {
  using R = RespGetMatchList;
  ar("First", &R::First);
  ar("Flag", &R::Flag);
  ar("Number1", &R::Number1);
  ar("Number2", &R::Number2);
  ar("Entry", &R::Entry);
}

// An entry of RespUserMatchInfo; the last two numbers come in a second pass.
struct UserMatchEntry : AgRecord<UserMatchEntry> {
  int Number1 = 0;
  int Number2 = 0;
  int Number3 = 0;
  Text<15> Name;
  int Extra1 = 0;
  int Extra2 = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<UserMatchEntry>& ar) {
  using R = UserMatchEntry;
  ar("Number1", &R::Number1);
  ar("Number2", &R::Number2);
  ar("Number3", &R::Number3);
  ar("Name", &R::Name);
  ar("Extra1", &R::Extra1);
  ar("Extra2", &R::Extra2);
}

// 13106: the player's matches (at most 100; agproexception 2 above).
struct RespUserMatchInfo : AgRecord<RespUserMatchInfo> {
  static constexpr int MAX_ENTRIES = 100;
  int Numbers[3] = {};
  int Count = 0;
  UserMatchEntry Entries[MAX_ENTRIES] = {};
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<RespUserMatchInfo>& ar) {
  using R = RespUserMatchInfo;
  ar("Numbers", &R::Numbers);
  ar.counted("Count", &R::Count, "Entries", &R::Entries);
}
bistream& operator>>(bistream& in, RespUserMatchInfo& rec);

// 13110: the answer to a sign-up (the first number: the new match sub id).
struct RespSignup : AgRecord<RespSignup> {
  int First = 0;
  unsigned char Flag = 0;
  int Numbers[4] = {};
  Text<15> Content;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<RespSignup>& ar) {
  ar("First", &RespSignup::First);
  ar("Flag", &RespSignup::Flag);
  ar("Numbers", &RespSignup::Numbers);
  ar("Content", &RespSignup::Content);
}

// 13112: the answer to a cancellation.
struct RespCancelSignup : AgRecord<RespCancelSignup> {
  int First = 0;
  unsigned char Flag = 0;
  long long Big = 0;
  int Numbers[4] = {};
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<RespCancelSignup>& ar) {
  ar("First", &RespCancelSignup::First);
  ar("Flag", &RespCancelSignup::Flag);
  ar("Big", &RespCancelSignup::Big);
  ar("Numbers", &RespCancelSignup::Numbers);
}

// 13113: a match's status changed.
struct UpdateMatchStatus : AgRecord<UpdateMatchStatus> {
  int Numbers[3] = {};
  unsigned char Byte = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<UpdateMatchStatus>& ar) {
  ar("Numbers", &UpdateMatchStatus::Numbers);
  ar.if_more();
  ar("Byte", &UpdateMatchStatus::Byte);
}

// 13121: the answer to joining a periodic match.
struct RespJoinMatch : AgRecord<RespJoinMatch> {
  unsigned char Flag = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<RespJoinMatch>& ar) {
  ar("Flag", &RespJoinMatch::Flag);
}

// 13123: a signed-up player.
struct RespSignupPlayerInfo : AgRecord<RespSignupPlayerInfo> {
  int Number1 = 0;
  int Number2 = 0;
  Text<20> Name;
  signed char SignedByte = 0;
  bool Flag = false;
  int Number3 = 0;
  int Number4 = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<RespSignupPlayerInfo>& ar) {
  using R = RespSignupPlayerInfo;
  ar("Number1", &R::Number1);
  ar("Number2", &R::Number2);
  ar("Name", &R::Name);
  ar("SignedByte", &R::SignedByte);
  ar("Flag", &R::Flag);
  ar("Number3", &R::Number3);
  ar("Number4", &R::Number4);
}

}  // namespace Match

namespace RoomDispatch {

// 13501: quick start: the selection text, without terminator, as a block.
struct ReqDispatchRoom : AgRecord<ReqDispatchRoom>, AgRequest<13501, AppIdFamily::Game, 1010> {
  unsigned short BlockLength = 0;
  unsigned char Block[BLOCK_LIMIT] = {};
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<ReqDispatchRoom>& ar) {
  ar.counted("BlockLength", &ReqDispatchRoom::BlockLength, "Block", &ReqDispatchRoom::Block);
}

// 13502: the rooms the server picked.
struct RespDispatchRoom : AgRecord<RespDispatchRoom> {
  unsigned short RoomIDs[3] = {};
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<RespDispatchRoom>& ar) {
  ar("RoomIDs", &RespDispatchRoom::RoomIDs);
}

}  // namespace RoomDispatch

}  // namespace V10

namespace V20::Tool {

// 12013: the lobby login. Its signature is not a field: the writer computes
// it afresh, the MD5 of the salt, the user name, the screen height and the
// device identifier written as a stream.
struct LobbyPlayerConnect : AgRecord<LobbyPlayerConnect>, AgRequest<12013, AppIdFamily::Default, 704> {
  int First = 0;
  unsigned char Second = 0;
  unsigned char UserKind = 0;
  unsigned int BrandID = 0;
  Text<50> UserName;
  Text<50> Password;
  Text<201> DeviceID;
  int SystemVersion = 0;
  long long Big1 = 0;
  long long Big2 = 0;
  unsigned char Byte = 0;
  int AreaTypeID = 0;
  int ScreenWidth = 0;
  int ScreenHeight = 0;
  int Number1 = 0;
  int Number2 = 0;
  Text<103> Text1;
  int LobbyVersion = 0;
  Text<200> Text2;
  int Last = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<LobbyPlayerConnect>& ar) {
  using R = LobbyPlayerConnect;
  ar("First", &R::First);
  ar("Second", &R::Second);
  ar("UserKind", &R::UserKind);
  ar("BrandID", &R::BrandID);
  ar("UserName", &R::UserName);
  ar.secret("Password", &R::Password);
  ar.secret("DeviceID", &R::DeviceID);
  ar("SystemVersion", &R::SystemVersion);
  ar("Big1", &R::Big1);
  ar("Big2", &R::Big2);
  ar("Byte", &R::Byte);
  ar("AreaTypeID", &R::AreaTypeID);
  ar("ScreenWidth", &R::ScreenWidth);
  ar("ScreenHeight", &R::ScreenHeight);
  ar("Number1", &R::Number1);
  ar("Number2", &R::Number2);
  ar("Text1", &R::Text1);
  ar("LobbyVersion", &R::LobbyVersion);
  ar("Text2", &R::Text2);
  ar("Last", &R::Last);
}
bostream& operator<<(bostream& out, const LobbyPlayerConnect& rec);
// The login signature of the record under the salt.
void LoginSignature(const LobbyPlayerConnect& rec, const std::string& salt, unsigned char (&digest)[16]);

// The account data inside the login answer's block.
struct PlayerPlusData : AgRecord<PlayerPlusData> {
  static constexpr unsigned char MAX_TRAIL = 35;
  Text<50> UserID;
  Text<50> PtID;
  Text<50> PtNumID;
  Text<20> Nickname;
  Text<200> Content;
  unsigned char Byte = 0;
  int Numbers[4] = {};
  unsigned int Value = 0;
  int Number1 = 0;
  int Number2 = 0;
  int Number3 = 0;
  unsigned char TrailCount = 0;
  unsigned char Trail[MAX_TRAIL] = {};
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<PlayerPlusData>& ar) {
  using R = PlayerPlusData;
  ar("UserID", &R::UserID);
  ar("PtID", &R::PtID);
  ar("PtNumID", &R::PtNumID);
  ar("Nickname", &R::Nickname);
  ar("Content", &R::Content);
  ar("Byte", &R::Byte);
  ar("Numbers", &R::Numbers);
  ar("Value", &R::Value);
  ar("Number1", &R::Number1);
  ar("Number2", &R::Number2);
  ar("Number3", &R::Number3);
  ar.if_more();
  ar.counted("TrailCount", &R::TrailCount, "Trail", &R::Trail);
}

// 12002: the login answer (flag 0 success; 1 brings a message box). The
// block holds a PlayerPlusData when its length is not 0; the tail behind it
// comes whole or not at all.
struct PlayerData : AgRecord<PlayerData> {
  int First = 0;
  unsigned char Flag = 0;
  int BrandID = 0;
  int NumericID = 0;
  V10::MsgBox Box;
  unsigned short BlockLength = 0;
  PlayerPlusData Plus;
  int AreaTypeID = 0;
  int PlayTimes[5] = {};  // limited, protected, used time, used days, level
  Text<254> ProtectURL;
  int Number1 = 0;
  int Number2 = 0;
  long long Big = 0;
  int Number3 = 0;
  int Number4 = 0;
  int Number5 = 0;
  unsigned char Session[16] = {};
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<PlayerData>& ar) {
  using R = PlayerData;
  ar("First", &R::First);
  ar("Flag", &R::Flag);
  ar("BrandID", &R::BrandID);
  ar("NumericID", &R::NumericID);
  ar("Box", &R::Box);
  ar("BlockLength", &R::BlockLength);
  ar("Plus", &R::Plus);
  ar("AreaTypeID", &R::AreaTypeID);
  ar("PlayTimes", &R::PlayTimes);
  ar("ProtectURL", &R::ProtectURL);
  ar("Number1", &R::Number1);
  ar("Number2", &R::Number2);
  ar("Big", &R::Big);
  ar("Number3", &R::Number3);
  ar("Number4", &R::Number4);
  ar("Number5", &R::Number5);
  ar.secret("Session", &R::Session);
}
bistream& operator>>(bistream& in, PlayerData& rec);

// 12005: asks for the player's game data.
struct ReqPlayerGameData : AgRecord<ReqPlayerGameData>, AgRequest<12005, AppIdFamily::Default, 24> {
  int First = 0;
  int NumericID = 0;
  int GameID = 0;
  int BrandID = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<ReqPlayerGameData>& ar) {
  ar("First", &ReqPlayerGameData::First);
  ar("NumericID", &ReqPlayerGameData::NumericID);
  ar("GameID", &ReqPlayerGameData::GameID);
  ar("BrandID", &ReqPlayerGameData::BrandID);
}

// 12007: asks for a temporary session.
struct ReqTempSessionID : AgRecord<ReqTempSessionID>, AgRequest<12007, AppIdFamily::Default, 92> {
  int First = 0;
  int BrandID = 0;
  int NumericID = 0;
  int Fourth = 0;
  unsigned char Session[16] = {};
  Text<51> UserID;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<ReqTempSessionID>& ar) {
  using R = ReqTempSessionID;
  ar("First", &R::First);
  ar("BrandID", &R::BrandID);
  ar("NumericID", &R::NumericID);
  ar("Fourth", &R::Fourth);
  ar.secret("Session", &R::Session);
  ar("UserID", &R::UserID);
}

// 12025: asks for the file list.
struct ReqFileVer : AgRecord<ReqFileVer>, AgRequest<12025, AppIdFamily::Default, 20> {
  int First = 0;
  int AreaID = 0;
  int AreaTypeID = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<ReqFileVer>& ar) {
  ar("First", &ReqFileVer::First);
  ar("AreaID", &ReqFileVer::AreaID);
  ar("AreaTypeID", &ReqFileVer::AreaTypeID);
}

// 12027: asks for a file's chunk.
struct ReqFile : AgRecord<ReqFile>, AgRequest<12027, AppIdFamily::Default, 28> {
  int First = 0;
  int Argument1 = 0;
  int AreaID = 0;
  int AreaTypeID = 0;
  short Argument2 = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<ReqFile>& ar) {
  ar("First", &ReqFile::First);
  ar("Argument1", &ReqFile::Argument1);
  ar("AreaID", &ReqFile::AreaID);
  ar("AreaTypeID", &ReqFile::AreaTypeID);
  ar("Argument2", &ReqFile::Argument2);
}

// 12039: leaves the lobby.
struct ReqLobbyPlayerLeave : AgRecord<ReqLobbyPlayerLeave>, AgRequest<12039, AppIdFamily::Default, 28> {
  int First = 0;
  unsigned char Session[16] = {};
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<ReqLobbyPlayerLeave>& ar) {
  ar("First", &ReqLobbyPlayerLeave::First);
  ar.secret("Session", &ReqLobbyPlayerLeave::Session);
}

// 12044: asks for the player counts of rooms (at most 300; more throws at
// the write).
struct ReqPlayerCnt : AgRecord<ReqPlayerCnt>, AgRequest<12044, AppIdFamily::Default, 1216> {
  static constexpr int MAX_ROOMS = 300;
  int First = 0;
  int Count = 0;
  int RoomIDs[MAX_ROOMS] = {};
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<ReqPlayerCnt>& ar) {
  ar("First", &ReqPlayerCnt::First);
  ar.counted("Count", &ReqPlayerCnt::Count, "RoomIDs", &ReqPlayerCnt::RoomIDs);
}

// 12006: the player's game data.
struct RespPlayerGameData : AgRecord<RespPlayerGameData> {
  int First = 0;
  unsigned char Flag = 0;
  int ID1 = 0;
  int ID2 = 0;
  long long Score1 = 0;
  long long Score2 = 0;
  int Numbers[6] = {};
  bool Flag2 = false;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<RespPlayerGameData>& ar) {
  using R = RespPlayerGameData;
  ar("First", &R::First);
  ar("Flag", &R::Flag);
  ar("ID1", &R::ID1);
  ar("ID2", &R::ID2);
  ar("Score1", &R::Score1);
  ar("Score2", &R::Score2);
  ar("Numbers", &R::Numbers);
  ar("Flag2", &R::Flag2);
}

// 12008: the temporary session (flag 0 success).
struct RespTempSessionID : AgRecord<RespTempSessionID> {
  int First = 0;
  unsigned char Flag = 0;
  unsigned char TempSession[16] = {};
  int Last = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<RespTempSessionID>& ar) {
  ar("First", &RespTempSessionID::First);
  ar("Flag", &RespTempSessionID::Flag);
  ar.secret("TempSession", &RespTempSessionID::TempSession);
  ar("Last", &RespTempSessionID::Last);
}

// An entry of the file list.
struct FileVerEntry : AgRecord<FileVerEntry> {
  unsigned char Digest[16] = {};
  unsigned int Value1 = 0;
  unsigned int Value2 = 0;
  short Number = 0;
  Text<259> FileName;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<FileVerEntry>& ar) {
  ar("Digest", &FileVerEntry::Digest);
  ar("Value1", &FileVerEntry::Value1);
  ar("Value2", &FileVerEntry::Value2);
  ar("Number", &FileVerEntry::Number);
  ar("FileName", &FileVerEntry::FileName);
}

// 12026: the file list (at most 50 entries; a negative count carries none).
struct RespFileVer : AgRecord<RespFileVer> {
  static constexpr short MAX_ENTRIES = 50;
  int Value1 = 0;
  int Value2 = 0;
  short Count = 0;
  FileVerEntry Entries[MAX_ENTRIES] = {};
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<RespFileVer>& ar) {
  ar("Value1", &RespFileVer::Value1);
  ar("Value2", &RespFileVer::Value2);
  ar.counted("Count", &RespFileVer::Count, "Entries", &RespFileVer::Entries);
}

// 12028: a chunk of a file; an announced chunk above 3000 bytes is cut to
// 3000, the rest of the body ignored.
struct RespFile : AgRecord<RespFile> {
  static constexpr unsigned int MAX_CHUNK = 3000;
  int First = 0;
  unsigned char flag = 0;
  Text<259> fileName;
  unsigned int Value1 = 0;
  unsigned int Value2 = 0;
  unsigned int ChunkLength = 0;
  unsigned char Chunk[MAX_CHUNK] = {};
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<RespFile>& ar) {
  ar("First", &RespFile::First);
  ar("flag", &RespFile::flag);
  ar("fileName", &RespFile::fileName);
  ar("Value1", &RespFile::Value1);
  ar("Value2", &RespFile::Value2);
  ar("ChunkLength", &RespFile::ChunkLength);
}
bistream& operator>>(bistream& in, RespFile& rec);

// 12040: the answer to leaving the lobby.
struct RespLobbyPlayerLeave : AgRecord<RespLobbyPlayerLeave> {
  int Value = 0;
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<RespLobbyPlayerLeave>& ar) {
  ar("Value", &RespLobbyPlayerLeave::Value);
}

// 12045: room ids and their player counts (at most 300; a negative count
// carries none).
struct RespPlayerCnt : AgRecord<RespPlayerCnt> {
  static constexpr int MAX_ROOMS = 300;
  unsigned char Flag = 0;
  int Count = 0;
  NumberPair<int, int> Rooms[MAX_ROOMS] = {};
};

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<RespPlayerCnt>& ar) {
  ar("Flag", &RespPlayerCnt::Flag);
  ar.counted("Count", &RespPlayerCnt::Count, "Rooms", &RespPlayerCnt::Rooms);
}

}  // namespace V20::Tool

#pragma pack(pop)

}  // namespace AGProtocol

// The 16-byte login session as the identifier text the lobby data cache
// keeps: "{%08X-%04X-%04x-%02X%02X-%02X%02X%02X%02X%02X%02X}", the first
// three groups read little-endian.
class CAgSessionID {
 public:
  explicit CAgSessionID(const unsigned char (&session)[16]);
  std::string StrID() const;

 private:
  unsigned char m_session[16];
};
