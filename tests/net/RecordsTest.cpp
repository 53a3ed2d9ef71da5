// The lobby wire records against bodies written by hand from their layouts:
// answers decode, requests encode; every proper prefix of an answer throws
// except at its if-more boundaries; limits pass at them and throw one over;
// no printed record shows a secret.
#include "NetFixture.h"
#include "RecordRows.h"

#include "net/AGProtocol.h"
#include "net/CAgEncrypt.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace AGProtocol::V10;
namespace Room = AGProtocol::V10::Game::RoomClient;
namespace GameClient = AGProtocol::V10::Game::GameClient;
namespace Tool = AGProtocol::V20::Tool;

// Builds wire bodies byte by byte and compares them with what the record readers and writers do.
// Answers run from bytes to text: AnswerRows pairs a body with a decoder from As, which returns
// the printed record or nothing, and the test looks for expected fragments in that text. Requests
// run the other way: RequestRows fills a record, Encode yields its bytes and its printed text, and
// both are compared with the row. Small builders supply the recurring bodies, so a layout change
// means changing the builder, its rows and the lengths derived from them. The tests after the
// tables cover what a row cannot express, such as which exception is thrown or what a reused
// record still holds.
std::string Box() { return Bytes().u8(1).str("T").str("body").u32(7).u8(8).u32(9).str("S").u8(4); }
// The printed form of what Box() writes, so the two must change together. The distinct values make
// a swapped field visible.
const std::string BOX = "Box={First=1 Title=\"T\" Content=\"body\" Value1=7 Value2=8 Value3=9 SecondText=\"S\" Last=4}";
// What a record prints when its body carried no box: the reader leaves the box at its defaults.
// The doubled backslashes are literal text, because the printer escapes bytes outside ASCII.
const std::string DEFAULT_BOX =
    "Box={First=0 Title=\"\\xCF\\xB5\\xCD\\xB3\\xCC\\xE1\\xCA\\xBE\" Content=\"\" Value1=48 Value2=10 Value3=0 "
    "SecondText=\"\" Last=2}";

// One byte per character, so n is both the text length and the number of bytes on the wire behind
// the prefix. From 255 on, Bytes::str changes to the three-byte prefix.
std::string Text(std::size_t n) { return std::string(n, 'x'); }

// Filled by brace lists in member order, so a new member belongs at the end with a default.
// Otherwise the existing rows would put their values into the wrong members.
struct AnswerRow {
  const char* what;
  Decoder decode;
  std::string body;
  // Fragments that must occur somewhere in the printed record. They are searched one by one, so
  // their order and whatever is printed between them go unchecked.
  std::vector<std::string> shows;
  // When true, the decoder has to return nothing, and the test skips its other checks for the row.
  bool malformed = false;
  // The whole length of the body does not belong here, since the test cuts proper prefixes alone.
  // An empty list means that no shorter body may decode.
  std::vector<std::size_t> ends = {};  // proper prefixes that decode: the if-more boundaries
  bool prefixes = true;                // false: bodies too long to cut at every byte
  bool openTail = false;               // the body ends before if-more fields
};

// A row whose body stops before the record's if-more fields: bytes behind
// it would be read as those.
AnswerRow Open(AnswerRow row) {
  // This turns off the check with appended bytes and nothing else. Unless the row also clears
  // prefixes, each shorter body must still be refused.
  row.openTail = true;
  return row;
}

// A refusal does not tell its cause, so a limit row should differ from a valid body in the one
// length or count it is about.
AnswerRow Malformed(const char* what, Decoder decode, std::string body) {
  return {what, std::move(decode), std::move(body), {}, true};
}

// RespRoomInfo's fixed part up to the six long texts.
Bytes RoomInfoHead(unsigned flag, const std::string& first, const std::string& text1 = "a") {
  // The values rise from field to field, and 300 does not fit in one byte, so a field read at the
  // wrong width or place changes the printed text. With "first" and the default text1 this is 42
  // bytes. For flag 1 the caller must append Box() before any tail field.
  return Bytes().u8(flag).i16(1).i16(2).i16(3).u32(4).str(first).i16(300).u8(5).u8(6).u8(7).i16(8).i16(9).u16(10).u16(11)
      .str(text1).str("b").str("c").str("d").str("e").str("f");
}

// The fields before the if-more tail. With "nick" they take 91 bytes. The character '1' is byte
// 49, which is why the row expects Sex=49.
Bytes PlayerInfoFixed(const std::string& nickname) {
  return Bytes().u32(1).u32(2).str("ft").str(nickname).i32(3).u8('1').i64(-4).i64(5).i32(6).i32(7).i32(8).i32(9).i32(10)
      .i32(11).str("st").i16(-12).u16(13).u8(14).i16(15).i32(16).i32(17).u32(18).u32(19).u32(20);
}

// Stops before the optional tail text. With a two-letter text1 it is 56 bytes long.
Bytes MatchPlayerFixed(const std::string& text1) {
  return Bytes().i32(1).i32(2).str(text1).str("t2").i8(-3).i32(4).i32(5).i32(6).i16(7).i16(8).i16(9).i16(10).u8(11)
      .i32(12).i32(13).i32(14).i32(15).i16(16).i16(17);
}

// One match entry without its two trailing numbers, 49 bytes. The caller adds those numbers to
// test the longer form.
Bytes MatchEntry() {
  return Bytes().i32(1).str("name").i32(2).i32(3).str("t1").i32(4).str("t2").i32(2).str("t3").i32(5).i32(6).i32(7)
      .str("t4");
}

// The account block of PlayerData, whose last part is a count byte followed by that many bytes. It
// is 56 bytes with no trail and grows by one for each trailing byte, so 35 gives 91.
Bytes PlusData(unsigned trail) {
  return Bytes().str("uid").str("pt").str("ptnum").str("nick").str("txt").u8(1).i32(2).i32(3).i32(4).i32(5).u32(6)
      .i32(7).i32(8).i32(9).u8(trail).fill(trail, 'q');
}

// The fields that follow the account block, 77 bytes in all, with 16 session bytes at the end that
// must print as hidden.
Bytes PlayerDataTail() {
  return Bytes().i32(21).i32(1).i32(2).i32(3).i32(4).i32(5).str("http://p").i32(6).i32(7).i64(8).i32(9).i32(10).i32(11)
      .fill(16, 'S');
}

// Limits come in pairs where possible, one row at the limit that decodes and one just over it that
// is refused. Rows are independent of each other, so their order is free.
std::vector<AnswerRow> AnswerRows() {
  std::vector<AnswerRow> rows;
  // Taking an AnswerRow by value lets a plain brace list be passed. A Bytes chain inside it
  // becomes the body through its conversion to std::string.
  const auto add = [&](AnswerRow row) { rows.push_back(std::move(row)); };

  // The core.
  add({"EncryptVer", As<EncryptVer>(), Bytes().u32(1), {"Version=1"}});
  add({"ChatMsg", As<ChatMsg>(), Bytes().u8(3).u32(1).u32(2).u32(3).str("hey"),
       {"First=3 Number1=1 Number2=2 Number3=3 Content=\"hey\""}});
  // 500 is above 254, so this covers the three-byte prefix together with the limit: 255, then the
  // length in 16 bits, then the text.
  add({"ChatMsg text of 500 in the long form", As<ChatMsg>(), Bytes().u8(0).u32(0).u32(0).u32(0).str(Text(500)),
       {"Content=\"" + Text(500) + "\""}});
  add(Malformed("ChatMsg text of 501", As<ChatMsg>(), Bytes().u8(0).u32(0).u32(0).u32(0).str(Text(501))));
  add({"ReportSRSErr", As<ReportSRSErr>(), Bytes().u8(2).i16(-5), {"ErrorKind=2 ErrorCode=-5"}});
  // Here the box is the whole record, so the wrapper is cut from BOX: 5 characters of "Box={" in
  // front and the closing brace behind, 6 in total.
  add({"PopupMsgBox", As<PopupMsgBox>(), Box(), {BOX.substr(5, BOX.size() - 6)}});
  add({"MsgBox texts at their limits", As<MsgBox>(),
       Bytes().u8(0).str(Text(100)).str(Text(250)).u32(0).u8(0).u32(0).str(Text(100)).u8(0), {"Content=\"" + Text(250)}});
  add(Malformed("MsgBox title of 101", As<MsgBox>(), Bytes().u8(0).str(Text(101)).str("").u32(0).u8(0).u32(0).str("").u8(0)));
  add(Malformed("MsgBox text of 251", As<MsgBox>(), Bytes().u8(0).str("").str(Text(251)).u32(0).u8(0).u32(0).str("").u8(0)));
  add(Malformed("MsgBox second text of 101", As<MsgBox>(),
                Bytes().u8(0).str("").str("").u32(0).u8(0).u32(0).str(Text(101)).u8(0)));
  // The title has to refuse the 255 escape itself, even though the length of 3 written behind it
  // would be well within 100.
  add(Malformed("MsgBox title in the long prefix form, though short", As<MsgBox>(),
                Bytes().u8(0).u8(255).u16(3).put("abc").str("").u32(0).u8(0).u32(0).str("").u8(0)));
  // Flag and value are 1 + 4 bytes. The expected default box shows that the reader looked for
  // none, and the flag 2 and flag 4 rows below show that a nonzero flag alone does not announce
  // one.
  add({"RespCheckClientVer flag 0: five bytes, no box", As<RespCheckClientVer>(), Bytes().u8(0).u32(7),
       {"Flag=0 Value=7 " + DEFAULT_BOX}});
  add({"RespCheckClientVer flag 2 with its box", As<RespCheckClientVer>(), Bytes().u8(2).u32(7).put(Box()), {BOX}});
  add(Malformed("RespCheckClientVer flag 2 without its box", As<RespCheckClientVer>(), Bytes().u8(2).u32(7)));
  add({"RespCheckClientVer flag 4: no box", As<RespCheckClientVer>(), Bytes().u8(4).u32(7), {"Flag=4"}});
  add({"RespKey of 16", As<Encrypt::RespKey>(), Bytes().u8(16).fill(16, 'K'), {"KeyLength=16 Key=<hidden>"}});
  add({"RespKey of 32", As<Encrypt::RespKey>(), Bytes().u8(32).fill(32, 'K'), {"KeyLength=32"}});
  // The reader checks that the length fits the 32-byte field, not that it is a usable key size.
  // Whoever installs the key must check that.
  add({"RespKey of 20 is read (refused when installed)", As<Encrypt::RespKey>(), Bytes().u8(20).fill(20, 'K'),
       {"KeyLength=20"}});
  add(Malformed("RespKey of 33", As<Encrypt::RespKey>(), Bytes().u8(33).fill(33, 'K')));
  add({"RespPlayerConnect", As<GameClient::RespPlayerConnect>(), Bytes().u8(0), {"Flag=0"}});
  add({"ServerToClientMessage", As<GameClient::ServerToClientMessage>(), Bytes().i16(5).i16(3).put("abc"),
       {"Type=5 Length=3"}});
  add({"ServerToClientMessage of 3072", As<GameClient::ServerToClientMessage>(), Bytes().i16(5).i16(3072).fill(3072, 'd'),
       {"Length=3072"}});
  add(Malformed("ServerToClientMessage of 3073", As<GameClient::ServerToClientMessage>(),
                Bytes().i16(5).i16(3073).fill(3073, 'd')));
  // A negative length is refused here, whereas a negative list count, as in RespUserMatchInfo,
  // RespFileVer or RespPlayerCnt, decodes as an empty list.
  add(Malformed("ServerToClientMessage of -1", As<GameClient::ServerToClientMessage>(), Bytes().i16(5).i16(-1)));

  // The room client.
  add(Open({"RespRoomInfo ending after the sixth text, flag 0", As<Room::RespRoomInfo>(), RoomInfoHead(0, "first"),
       {"Flag=0 Number1=1 Number2=2 Number3=3 Value=4 FirstText=\"first\" RoomMode=300 Byte1=5 Byte2=6 Byte3=7 Number4=8 "
        "Number5=9 Number6=10 Number7=11 Text1=\"a\" Text2=\"b\" Text3=\"c\" Text4=\"d\" Text5=\"e\" Text6=\"f\"",
        DEFAULT_BOX + " Text7=\"\" Tail1=0 Tail2=0 Text8=\"\" TailNumber=0 LastText=\"\""}}));
  {
    // Each tail field is optional on its own, so the length is noted after each one. The head is
    // 42 bytes and the box 20, which gives the boundaries 62, 65, 67, 69, 72 and 76.
    Bytes body = RoomInfoHead(1, "first");
    body.put(Box());
    // The first boundary lies behind the box: with flag 1 the box is required, so a body that
    // stops inside it or before it must be refused.
    std::vector<std::size_t> ends{body.size()};
    body.str("t7");
    ends.push_back(body.size());
    body.u16(12);
    ends.push_back(body.size());
    body.u16(13);
    ends.push_back(body.size());
    body.str("t8");
    ends.push_back(body.size());
    body.i32(-14);
    ends.push_back(body.size());
    // Its end is not noted, because that is the full body and no proper prefix.
    body.str(Text(2003));
    add({"RespRoomInfo flag 1 with its box and the whole tail", As<Room::RespRoomInfo>(), body,
         {BOX + " Text7=\"t7\" Tail1=12 Tail2=13 Text8=\"t8\" TailNumber=-14 LastText=\"" + Text(2003) + "\""}, false, ends});
  }
  // Open because the seventh text could follow. The last false skips the prefix loop, which would
  // decode this body of over 2000 bytes once for each of its lengths.
  add(Open({"RespRoomInfo long text of 2000 in the long form", As<Room::RespRoomInfo>(), RoomInfoHead(0, "f", Text(2000)),
       {"Text1=\"" + Text(2000) + "\""}, false, {}, false}));
  add(Malformed("RespRoomInfo long text of 2001", As<Room::RespRoomInfo>(), RoomInfoHead(0, "f", Text(2001))));
  // All the tail fields before the last text must be present, since the reader reaches it through
  // them. They are empty or zero so that the length of 2004 is the one thing out of range.
  add(Malformed("RespRoomInfo last text of 2004", As<Room::RespRoomInfo>(),
                RoomInfoHead(0, "f").str("").u16(0).u16(0).str("").i32(0).str(Text(2004))));
  add(Open({"RespRoomInfo first text of 50", As<Room::RespRoomInfo>(), RoomInfoHead(0, Text(50)), {"FirstText=\"" + Text(50)}}));
  add(Malformed("RespRoomInfo first text of 51", As<Room::RespRoomInfo>(), RoomInfoHead(0, Text(51))));
  add({"RespJoinRoom joined", As<Room::RespJoinRoom>(), Bytes().u8(0).u8(1).u32(55), {"Flag=0 Byte=1 RoomAppID=55"}});
  add({"RespJoinRoom flag 1 with its box", As<Room::RespJoinRoom>(), Bytes().u8(1).u8(1).u32(55).put(Box()), {BOX}});
  add(Malformed("RespJoinRoom flag 1 without its box", As<Room::RespJoinRoom>(), Bytes().u8(1).u8(1).u32(55)));
  add({"RespLeaveRoom", As<Room::RespLeaveRoom>(), Bytes().u8(1), {"Flag=1"}});
  add({"EnterRoomFinish", As<Room::EnterRoomFinish>(), Bytes().u32(9), {"Value=9"}});
  {
    // Three optional fields follow the 91 fixed bytes, so the body may also end at 91, 99 or 102.
    // The whole is 106 bytes.
    Bytes body = PlayerInfoFixed("nick");
    std::vector<std::size_t> ends{body.size()};
    body.i64(-21);
    ends.push_back(body.size());
    body.str("tt");
    ends.push_back(body.size());
    body.i32(22);
    add({"PlayerInfo with its tail", As<Room::PlayerInfo>(), body,
         {"BrandID=1 NumericID=2 FirstText=\"ft\" Nickname=\"nick\" Value=3 Sex=49 Score1=-4 Score2=5 Number1=6 "
          "Numbers=[7 8 9 10] Number2=11 SecondText=\"st\" OwnValue=-12 Number3=13 Byte=14 Number4=15 Number5=16 "
          "Number6=17 Numbers2=[18 19 20] TailScore=-21 TailText=\"tt\" TailNumber=22"},
         false, ends});
  }
  add(Open({"PlayerInfo nickname of 20", As<Room::PlayerInfo>(), PlayerInfoFixed(Text(20)), {"TailScore=0"}}));
  add(Malformed("PlayerInfo nickname of 21", As<Room::PlayerInfo>(), PlayerInfoFixed(Text(21))));
  add({"RoomPlayerCount", As<Room::RoomPlayerCount>(), Bytes().u8(1).u32(2).i16(-3), {"Value1=1 Value2=2 Value3=-3"}});
  // The box is complete and the value behind it is left out, so the value must print as 0. The row
  // is open because further bytes would be read as that value.
  add(Open({"RespPlayerAct flag 1, box, no value", As<Room::RespPlayerAct>(), Bytes().u8(1).put(Box()), {BOX + " Value=0"}}));
  // The flag alone is a complete answer, hence the boundary at 1. Lengths 2 to 4 cut the value in
  // the middle and must be refused.
  add({"RespPlayerAct flag 0 and a value", As<Room::RespPlayerAct>(), Bytes().u8(0).i32(-7), {"Flag=0", "Value=-7"},
       false, {1}});
  add({"UserLeaveRoom", As<Room::UserLeaveRoom>(), Bytes().u32(1).u32(2).u32(3), {"First=1 BrandID=2 NumericID=3"}});
  // Each count byte stands directly before its list. The first list holds single numbers, the
  // other two hold pairs.
  add({"RespPlayerPropsData", As<Room::RespPlayerPropsData>(),
       Bytes().u8(1).i32(2).i32(3).i32(4).u8(2).i32(5).i32(6).u8(1).i32(7).i32(8).u8(1).i32(9).u32(10),
       {"Flag=1 Numbers=[2 3 4] Count1=2 Items1=[5 6] Count2=1 Items2=[{Value1=7 Value2=8}] Count3=1 "
        "Items3=[{Value1=9 Value2=10}]"}});
  {
    // Ten numbers take 40 bytes, 99 pairs take 792 and ten pairs take 80. The pairs hold i and -i,
    // so the signed half is exercised too.
    Bytes at99 = Bytes().u8(0).i32(0).i32(0).i32(0).u8(10).fill(40, '\0').u8(99);
    for (int i = 0; i < 99; ++i) at99.i32(i).i32(-i);
    at99.u8(10).fill(80, '\0');
    add({"RespPlayerPropsData at its limits 10, 99, 10", As<Room::RespPlayerPropsData>(), at99, {"Count2=99"}});
  }
  // The 44 bytes of eleven numbers are really there, so the refusal comes from the count and not
  // from a body that ends early. The next two rows do the same with 800 and 88 bytes.
  add(Malformed("RespPlayerPropsData first count 11", As<Room::RespPlayerPropsData>(),
                Bytes().u8(0).i32(0).i32(0).i32(0).u8(11).fill(44, '\0').u8(0).u8(0)));
  add(Malformed("RespPlayerPropsData second count 100", As<Room::RespPlayerPropsData>(),
                Bytes().u8(0).i32(0).i32(0).i32(0).u8(0).u8(100).fill(800, '\0').u8(0)));
  add(Malformed("RespPlayerPropsData third count 11", As<Room::RespPlayerPropsData>(),
                Bytes().u8(0).i32(0).i32(0).i32(0).u8(0).u8(0).u8(11).fill(88, '\0')));
  add({"RespHZ", As<Room::RespHZ>(), Bytes().u8(1).i64(-2).i64(3), {"Flag=1 Amount1=-2 Amount2=3"}});
  // The flag and two 64-bit amounts make 17 bytes, after which the extra byte may be absent.
  add({"RespSR with its extra", As<Room::RespSR>(), Bytes().u8(1).i64(2).i64(3).u8(4), {"Extra=4"}, false, {17}});
  // The amount is larger than 32 bits can hold, so a reader that took four bytes would print
  // another number.
  add({"RespRemit", As<Room::RespRemit>(), Bytes().u8(1).i64(1234567890123LL), {"Amount=1234567890123"}});
  add({"RespSetBankPwd", As<Room::RespSetBankPwd>(), Bytes().u8(3), {"Flag=3"}});
  add({"BroadMsg at its limits", As<Room::BroadMsg>(), Bytes().i32(1).i32(2).str(Text(511)).str(Text(1023)),
       {"Number1=1 Number2=2 Text1=\"" + Text(511)}});
  add(Malformed("BroadMsg text 1 of 512", As<Room::BroadMsg>(), Bytes().i32(1).i32(2).str(Text(512)).str("")));
  add(Malformed("BroadMsg text 2 of 1024", As<Room::BroadMsg>(), Bytes().i32(1).i32(2).str("").str(Text(1024))));
  add({"RespCheckTime", As<Room::RespCheckTime>(), Bytes().i32(1).i32(2).i32(3), {"Times=[1 2 3]"}});
  // Not the record of the same name in Match, which is a single flag byte. This one has a flag and
  // ten numbers, 41 bytes.
  add({"RespJoinMatch of the room", As<Room::RespJoinMatch>(),
       Bytes().u8(1).i32(1).i32(2).i32(3).i32(4).i32(5).i32(6).i32(7).i32(8).i32(9).i32(10),
       {"Flag=1 Numbers=[1 2 3 4 5 6 7 8 9 10]"}});
  {
    // The fixed part ends at 56, the one place where the body may stop early. The tail text adds a
    // prefix byte and 199 characters, which makes 256.
    Bytes body = MatchPlayerFixed("t1");
    const std::size_t fixed = body.size();
    body.str(Text(199));
    add({"MatchPlayerInfo with a tail text of 199", As<Room::MatchPlayerInfo>(), body,
         {"BrandID=1 NumericID=2 Text1=\"t1\" Text2=\"t2\" SignedByte=-3 Numbers1=[4 5 6] Shorts=[7 8 9 10] Byte=11 "
          "Numbers2=[12 13 14 15] Short1=16 Short2=17 TailText=\"" + Text(199) + "\""},
         false, {fixed}});
  }
  add(Malformed("MatchPlayerInfo text 1 of 21", As<Room::MatchPlayerInfo>(), MatchPlayerFixed(Text(21))));
  add(Malformed("MatchPlayerInfo tail text of 200", As<Room::MatchPlayerInfo>(), MatchPlayerFixed("t1").str(Text(200))));
  add({"MatchHint", As<Room::MatchHint>(), Bytes().i32(1).i32(2).i32(3).i32(4).i32(5).i32(6).str("hint"),
       {"Numbers=[1 2 3 4 5 6] Content=\"hint\""}});
  add({"MatchInfo", As<Room::MatchInfo>(), Bytes().i32(1).i32(2).i32(3).str("c").i32(4).u8(5).i32(6).str("a").str("b"),
       {"Numbers=[1 2 3] Content=\"c\" Number1=4 Byte=5 Number2=6 Text1=\"a\" Text2=\"b\""}});
  add({"MMMatchInfo", As<Room::MMMatchInfo>(),
       Bytes().i64(100).i32(1).i32(2).i32(3).i64(4).i64(5).i32(6).i32(80).str("m"),
       {"AwardPool=100 Numbers=[1 2 3] Big1=4 Big2=5 Number=6 ScorePercent=80 Content=\"m\""}});
  // 1.5 has an exact binary form, so it prints without rounding. The row uses two fragments, which
  // leaves anything printed between Real and Content unchecked.
  add({"MMPlayerMatchInfo", As<Room::MMPlayerMatchInfo>(),
       Bytes().i32(1).i32(2).i64(-3).i32(4).i32(5).u8(7).f32(1.5f).str("p"),
       {"BrandID=1 NumericID=2 Score=-3 Number1=4 Number2=5 Flag=1 Real=1.5", "Content=\"p\""}});
  add({"MMAwardPoolState", As<Room::MMAwardPoolState>(), Bytes().i64(9).i32(1).i32(2).i32(3).i32(4).i32(5).i32(6),
       {"AwardPool=9 Numbers=[1 2 3 4 5 6]"}});
  add({"MMMatchState", As<Room::MMMatchState>(), Bytes().i32(2).i32(1).i32(7), {"State=2 Rescale=1 Shown=7"}});
  add({"MMMatchResult", As<Room::MMMatchResult>(), Bytes().i32(1).i32(2).i32(3).i32(4).str("r"),
       {"Numbers=[1 2 3 4] Content=\"r\""}});

  // The periodic matches and the room dispatch.
  add(Open({"RespGetMatchList without the trailing numbers", As<Match::RespGetMatchList>(),
       Bytes().i32(1).u8(0).i32(2).i32(3).put(MatchEntry()),
       {"First=1 Flag=0 Number1=2 Number2=3 Entry={MatchID=1 Name=\"name\" Number1=2 Number2=3 Text1=\"t1\" Number3=4 "
        "Text2=\"t2\" Kind=2 Text3=\"t3\" Numbers=[5 6 7] Text4=\"t4\" MatchSubID=0 OneMore=0}"}}));
  {
    // The header is 13 bytes and the entry 49, so the body may end at 62, or at 66 with the first
    // trailing number alone. A missing second number keeps its 0.
    Bytes body = Bytes().i32(1).u8(0).i32(2).i32(3).put(MatchEntry());
    const std::size_t noTail = body.size();
    body.i32(8).i32(9);
    add({"RespGetMatchList with the trailing numbers", As<Match::RespGetMatchList>(), body,
         {"MatchSubID=8 OneMore=9}"}, false, {noTail, noTail + 4}});
  }
  // With no entries there is no second pass, so this row need not be open: bytes behind the count
  // are ignored.
  add({"RespUserMatchInfo count 0 and nothing more", As<Match::RespUserMatchInfo>(), Bytes().i32(1).i32(2).i32(3).i32(0),
       {"Numbers=[1 2 3] Count=0 Entries=[]"}});
  {
    // The reader goes over the entries twice: first three numbers and a name for each, then two
    // extras for each. The extras therefore stand together behind the last name, not beside their
    // own entry.
    Bytes body = Bytes().i32(1).i32(2).i32(3).i32(2).i32(4).i32(5).i32(6).str("a").i32(7).i32(8).i32(9).str("b");
    const std::size_t firstPass = body.size();
    body.i32(10).i32(11).i32(12).i32(13);
    // The header takes 16 bytes and each entry 14, so the first pass ends at 44. Each extra is
    // optional by itself, which adds the boundaries 48, 52 and 56 in a body of 60.
    add({"RespUserMatchInfo with its second pass", As<Match::RespUserMatchInfo>(), body,
         {"Count=2 Entries=[{Number1=4 Number2=5 Number3=6 Name=\"a\" Extra1=10 Extra2=11} "
          "{Number1=7 Number2=8 Number3=9 Name=\"b\" Extra1=12 Extra2=13}]"},
         false, {firstPass, firstPass + 4, firstPass + 8, firstPass + 12}});
  }
  // The count is printed as received, -1, while the list stays empty. Code that uses the record
  // must not take Count as the number of entries without checking its sign.
  add({"RespUserMatchInfo with a negative count", As<Match::RespUserMatchInfo>(), Bytes().i32(0).i32(0).i32(0).i32(-1),
       {"Count=-1 Entries=[]"}});
  {
    Bytes at100 = Bytes().i32(0).i32(0).i32(0).i32(100);
    for (int i = 0; i < 100; ++i) at100.i32(i).i32(0).i32(0).str("n");
    // Open because the second pass could follow the hundredth entry.
    add(Open({"RespUserMatchInfo of 100", As<Match::RespUserMatchInfo>(), at100, {"Count=100"}, false, {}, false}));
  }
  add(Malformed("RespUserMatchInfo of 101", As<Match::RespUserMatchInfo>(), Bytes().i32(0).i32(0).i32(0).i32(101)));
  add({"RespSignup", As<Match::RespSignup>(), Bytes().i32(1).u8(0).i32(7).i32(2).i32(3).i32(4).str(Text(15)),
       {"First=1 Flag=0 Numbers=[7 2 3 4] Content=\"" + Text(15) + "\""}});
  add(Malformed("RespSignup text of 16", As<Match::RespSignup>(), Bytes().i32(1).u8(0).i32(7).i32(2).i32(3).i32(4).str(Text(16))));
  add({"RespCancelSignup", As<Match::RespCancelSignup>(), Bytes().i32(1).u8(2).i64(3).i32(4).i32(5).i32(6).i32(7),
       {"First=1 Flag=2 Big=3 Numbers=[4 5 6 7]"}});
  // Three 32-bit numbers make 12 bytes, after which the byte may be left out.
  add({"UpdateMatchStatus with its byte", As<Match::UpdateMatchStatus>(), Bytes().i32(1).i32(2).i32(3).u8(4),
       {"Numbers=[1 2 3] Byte=4"}, false, {12}});
  add({"SvrTime", As<Match::SvrTime>(), Bytes().i32(1700000000), {"Value=1700000000"}});
  add({"RespJoinMatch of the match", As<Match::RespJoinMatch>(), Bytes().u8(1), {"Flag=1"}});
  add({"RespSignupPlayerInfo", As<Match::RespSignupPlayerInfo>(), Bytes().i32(1).i32(2).str("who").i8(-1).u8(1).i32(3).i32(4),
       {"Number1=1 Number2=2 Name=\"who\" SignedByte=-1 Flag=1 Number3=3 Number4=4"}});
  // 65535 would print as -1 if the room identifiers were read as signed.
  add({"RespDispatchRoom", As<RoomDispatch::RespDispatchRoom>(), Bytes().u16(1).u16(2).u16(65535),
       {"RoomIDs=[1 2 65535]"}});

  // The lobby tools.
  {
    // The block is built first because its length, 56 here, is written in front of it.
    const std::string plus = PlusData(0);
    Bytes body = Bytes().i32(1).u8(0).i32(2).i32(3).u16(static_cast<unsigned>(plus.size())).put(plus);
    // The body stops right after the block, so everything behind it must print as its default. The
    // session is shown as hidden even though none was received.
    add(Open({"PlayerData ending after the block", As<Tool::PlayerData>(), body,
         {"First=1 Flag=0 BrandID=2 NumericID=3 " + DEFAULT_BOX + " BlockLength=" + std::to_string(plus.size()) +
              " Plus={UserID=\"uid\" PtID=\"pt\" PtNumID=\"ptnum\" Nickname=\"nick\" Content=\"txt\" Byte=1 "
              "Numbers=[2 3 4 5] Value=6 Number1=7 Number2=8 Number3=9 TrailCount=0 Trail=[]} AreaTypeID=0 "
              "PlayTimes=[0 0 0 0 0] ProtectURL=\"\"",
          "Session=<hidden>"}}));
    const std::size_t noTail = body.size();
    body.put(PlayerDataTail());
    // The tail comes whole or not at all. The body may end at 71, directly after the block, but
    // not between two tail fields, unlike the numbers behind a match entry.
    add({"PlayerData with its tail", As<Tool::PlayerData>(), body,
         {"AreaTypeID=21 PlayTimes=[1 2 3 4 5] ProtectURL=\"http://p\" Number1=6 Number2=7 Big=8 Number3=9 "
          "Number4=10 Number5=11 Session=<hidden>"},
         false, {noTail}});
  }
  // A block length of 0 means no account data, so the reader must not look for its texts and
  // leaves them empty.
  add(Open({"PlayerData with an empty block", As<Tool::PlayerData>(), Bytes().i32(1).u8(0).i32(2).i32(3).u16(0),
       {"BlockLength=0 Plus={UserID=\"\" PtID=\"\" PtNumID=\"\" Nickname=\"\""}}));
  // The box comes between the two identifiers and the block length, so misjudging the flag would
  // shift everything after it.
  add(Open({"PlayerData flag 1 with its box", As<Tool::PlayerData>(), Bytes().i32(1).u8(1).i32(2).i32(3).put(Box()).u16(0),
       {BOX}}));
  {
    const std::string plus = PlusData(35);
    add(Open({"PlayerData whose account data has 35 trailing bytes", As<Tool::PlayerData>(),
         Bytes().i32(1).u8(0).i32(2).i32(3).u16(static_cast<unsigned>(plus.size())).put(plus), {"TrailCount=35"}}));
    // One trailing byte more makes a block of 92 bytes, far below the 1001 refused in the next
    // row, and its length field matches. The trailing count is what the reader refuses.
    const std::string over = PlusData(36);
    add(Malformed("PlayerData whose account data has 36 trailing bytes", As<Tool::PlayerData>(),
                  Bytes().i32(1).u8(0).i32(2).i32(3).u16(static_cast<unsigned>(over.size())).put(over)));
  }
  add(Malformed("PlayerData block of 1001", As<Tool::PlayerData>(),
                Bytes().i32(1).u8(0).i32(2).i32(3).u16(1001).fill(1001, '\0')));
  // 30 bytes cover the area type and the five play times, 24 in all, then the prefix of the
  // address and 5 of its 8 characters. The reader has begun the tail and so must refuse the rest.
  add(Malformed("PlayerData ending inside its tail", As<Tool::PlayerData>(),
                Bytes().i32(1).u8(0).i32(2).i32(3).u16(0).put(PlayerDataTail().str().substr(0, 30))));
  add({"RespPlayerGameData", As<Tool::RespPlayerGameData>(),
       Bytes().i32(1).u8(2).i32(3).i32(4).i64(5).i64(6).i32(7).i32(8).i32(9).i32(10).i32(11).i32(12).u8(1),
       {"First=1 Flag=2 ID1=3 ID2=4 Score1=5 Score2=6 Numbers=[7 8 9 10 11 12] Flag2=1"}});
  add({"RespTempSessionID", As<Tool::RespTempSessionID>(), Bytes().i32(1).u8(0).fill(16, 'T').i32(2),
       {"First=1 Flag=0 TempSession=<hidden> Last=2"}});
  // Each entry starts with a 16-byte digest, printed as a list of decimal bytes. Secret byte
  // fields are not allowed to appear in that form.
  add({"RespFileVer", As<Tool::RespFileVer>(),
       Bytes().i32(1).i32(2).i16(1).fill(16, '\x01').u32(3).u32(4).i16(5).str("mobilegamelist.zip"),
       {"Value1=1 Value2=2 Count=1 Entries=[{Digest=[1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1] Value1=3 Value2=4 Number=5 "
        "FileName=\"mobilegamelist.zip\"}]"}});
  add({"RespFileVer with a negative count", As<Tool::RespFileVer>(), Bytes().i32(1).i32(2).i16(-3),
       {"Count=-3 Entries=[]"}});
  add(Malformed("RespFileVer of 51 entries", As<Tool::RespFileVer>(), Bytes().i32(1).i32(2).i16(51)));
  add({"RespFile", As<Tool::RespFile>(), Bytes().i32(1).u8(0).str("mobilegamelist.zip").u32(2).u32(3).u32(5).put("chunk"),
       {"First=1 flag=0 fileName=\"mobilegamelist.zip\" Value1=2 Value2=3 ChunkLength=5"}});
  // The announced length is lowered to 3000 instead of being refused, and the printed ChunkLength
  // is the lowered one. The other 1000 bytes stay unread.
  add({"RespFile announcing 4000 bytes reads 3000", As<Tool::RespFile>(),
       Bytes().i32(1).u8(0).str("f").u32(0).u32(0).u32(4000).fill(4000, 'c'), {"ChunkLength=3000"}, false, {}, false});
  add(Malformed("RespFile file name of 260", As<Tool::RespFile>(), Bytes().i32(1).u8(0).str(Text(260)).u32(0).u32(0).u32(0)));
  add({"RespLobbyPlayerLeave", As<Tool::RespLobbyPlayerLeave>(), Bytes().i32(-1), {"Value=-1"}});
  add({"RespPlayerCnt", As<Tool::RespPlayerCnt>(), Bytes().u8(0).i32(2).i32(11).i32(5).i32(12).i32(0),
       {"Flag=0 Count=2 Rooms=[{Value1=11 Value2=5} {Value1=12 Value2=0}]"}});
  // As in the other lists, the negative count is kept for printing and no room is read.
  add({"RespPlayerCnt with a negative count", As<Tool::RespPlayerCnt>(), Bytes().u8(0).i32(-5), {"Count=-5 Rooms=[]"}});
  add(Malformed("RespPlayerCnt of 301", As<Tool::RespPlayerCnt>(), Bytes().u8(0).i32(301)));
  return rows;
}

// A row passes through up to four checks: it decodes, it shows its fragments, it tolerates extra
// bytes, and it decodes at no shorter length than those listed.
TEST(RecordsTest, AnswersDecodeFromTheirLayoutsAndOnlyIfMoreBoundariesEndThem) {
  for (const AnswerRow& row : AnswerRows()) {
    SCOPED_TRACE(row.what);
    const std::optional<std::string> text = row.decode(row.body);
    if (row.malformed) {
      // The message is evaluated when the expectation fails, and then the text exists, so reading
      // it here is valid.
      EXPECT_FALSE(text.has_value()) << *text;
      continue;
    }
    // Must be an ASSERT, because the text is dereferenced below. A failure ends the whole test, so
    // later rows are not run.
    ASSERT_TRUE(text.has_value());
    for (const std::string& part : row.shows) EXPECT_NE(text->find(part), std::string::npos) << *text << "\nlacks " << part;
    // A body longer than the record is accepted, the rest ignored.
    if (!row.openTail) {
      // Two bytes are appended. In an open row they would be taken as the start of an optional
      // field, and could make the decoder fail for that reason.
      EXPECT_TRUE(row.decode(row.body + "zz").has_value());
    }
    if (!row.prefixes) continue;
    for (std::size_t length = 0; length < row.body.size(); ++length) {
      // The comparison below works both ways: a listed boundary that is refused fails just like an
      // unlisted length that decodes. For the RespPlayerAct row with a value, lengths 0 to 4 are
      // tried and 1 alone may decode.
      const bool boundary = std::find(row.ends.begin(), row.ends.end(), length) != row.ends.end();
      EXPECT_EQ(row.decode(row.body.substr(0, length)).has_value(), boundary) << "prefix of " << length;
    }
  }
}

// DecodeAs turns both error types into the same empty result, so this test reads from the stream
// directly to see the code.
TEST(RecordsTest, AKeyLongerThanItsFieldIsTheStreamsKeyError) {
  // One length byte and no key behind it. Getting the key error, and not one about the end of the
  // data, requires the length to be checked before any key byte is read.
  char body[] = {33};
  bistream in(false);
  in.attach(body, sizeof body);
  Encrypt::RespKey key;
  try {
    in >> key;
    FAIL();
  } catch (const biosexception& e) {
    EXPECT_EQ(e.code, biosexception::BIOS_KEY_ERROR);
  }
}

// Records may be reused for several reads, so nothing of an earlier answer may survive in a field
// that the new body leaves out.
TEST(RecordsTest, ReadersResetTheRecordBeforeReading) {
  Room::RespPlayerAct act;
  act.Value = 99;
  act.Box.Content.assign("old");
  // Flag 0 with nothing behind it is a complete answer that carries neither box nor value. The 99
  // and "old" set above can therefore disappear only through a reset.
  std::string body = Bytes().u8(0);
  bistream in(false);
  in.attach(body.data(), static_cast<long>(body.size()));
  in >> act;
  // The braces make a copy, so the macro binds its reference to a temporary and not to the field.
  EXPECT_EQ(int{act.Value}, 0);
  EXPECT_STREQ(act.Box.Content.c_str(), "");
  EXPECT_STREQ(act.Box.Title.c_str(), DEFAULT_BOX_TITLE);
  // A shorter text read over a longer default leaves none of its bytes.
  MsgBox box;
  // The title "ab" is shorter than the default one, which is 8 bytes long, so leftover default
  // bytes would sit right behind it.
  std::string boxBody = Bytes().u8(0).str("ab").str("").u32(0).u8(0).u32(0).str("").u8(0);
  // The same stream is attached to the second body. Both strings have to outlive their reads, as
  // the stream is handed a bare pointer.
  in.attach(boxBody.data(), static_cast<long>(boxBody.size()));
  in >> box;
  EXPECT_STREQ(box.Title.c_str(), "ab");
  // Compares the whole array, because c_str() stops at the first zero and would hide leftovers.
  // The array has 101 bytes, the limit of 100 and a terminator, so "ab" leaves 99 zeros.
  EXPECT_EQ(std::string(box.Title.text, sizeof box.Title.text), "ab" + std::string(99, '\0'));
  act.reset();
  EXPECT_EQ(unsigned{act.Box.Value1}, 48u);
}

// The record is encoded while the table is being built. An encoder that throws therefore ends the
// test before the trace names a row.
struct RequestRow {
  const char* what;
  Written written;
  std::string body;
  std::vector<std::string> hidden = {};  // values the printed record must not show
};

// Its first characters are the bytes 48, 49 and 50. Rows with a session list "48 49 50" as hidden,
// the way a byte array would print it.
std::string Session16() { return "0123456789ABCDEF"; }

// Copies what fits and leaves the rest of the field as it was. In PlayerConnect, 16 bytes go into
// a 32-byte session, so the expected body has 16 zeros after them. No terminator is added.
template <std::size_t N>
void Copy(unsigned char (&field)[N], const std::string& bytes) {
  std::copy_n(bytes.begin(), std::min(bytes.size(), N), field);
}

// Computes the expected signature separately from the record code. The texts carry their length
// prefixes and the height is four little-endian bytes: for "s4lt!", "player", 640 and
// "deadbeefcafe" the block is 6 + 7 + 4 + 13 = 30 bytes.
std::string Signature(const std::string& salt, const std::string& user, int height, const std::string& device) {
  const std::string block = Bytes().str(salt).str(user).i32(height).str(device);
  unsigned char digest[16];
  unsigned int n = 0;
  EVP_Digest(block.data(), block.size(), digest, &n, EVP_md5(), nullptr);
  // The length is given explicitly because a digest may contain zero bytes, at which a plain C
  // string would end.
  return std::string(reinterpret_cast<char*>(digest), 16);
}

// The fields set here reappear in the expected LobbyPlayerConnect body, so a change here needs one
// there. The height of 640 and the device also enter the signature.
Tool::LobbyPlayerConnect Login(const char* user) {
  Tool::LobbyPlayerConnect login;
  login.Second = 2;
  login.UserKind = 1;
  login.BrandID = 7;
  login.UserName.assign(user);
  login.Password.assign("hunter2");
  login.DeviceID.assign("deadbeefcafe");
  login.SystemVersion = 33;
  login.AreaTypeID = 4;
  login.ScreenWidth = 960;
  login.ScreenHeight = 640;
  login.LobbyVersion = 5225140;
  return login;
}

// Most records are filled by a lambda that is called on the spot, which keeps each record beside
// its expected bytes. Fields left unset go out as zeros or empty texts.
std::vector<RequestRow> RequestRows() {
  std::vector<RequestRow> rows;
  const auto add = [&](RequestRow row) { rows.push_back(std::move(row)); };
  add({"EncryptVer", [] { EncryptVer r; r.Version = 1; return Encode(r); }(), Bytes().u32(1)});
  add({"CheckAct", Encode(CheckAct{}), Bytes().i16(0)});
  add({"ReqCheckClientVer", [] { ReqCheckClientVer r; r.ClientVersion = 5; return Encode(r); }(), Bytes().u32(5)});
  add({"ChatMsg", [] {
         ChatMsg r;
         r.First = 1;
         r.Number1 = 2;
         r.Number2 = 3;
         r.Number3 = 4;
         r.Content.assign("hi");
         return Encode(r);
       }(),
       Bytes().u8(1).u32(2).u32(3).u32(4).str("hi")});
  // The request has no fields, so its body is empty and the packet would be the header alone.
  add({"ReqKey", Encode(Encrypt::ReqKey{}), ""});
  add({"PlayerConnect", [] {
         GameClient::PlayerConnect r;
         Copy(r.Session, Session16());
         r.BrandID = 1;
         r.NumericID = 2;
         r.RoomAppID = 3;
         return Encode(r);
       }(),
       Bytes().put(Session16()).fill(16, '\0').u32(1).u32(2).u32(3), {"48 49 50"}});
  add({"PlayerLeave", Encode(GameClient::PlayerLeave{}), ""});
  add({"ClientToServerMessage", [] {
         GameClient::ClientToServerMessage r;
         r.Type = 3;
         r.Length = 2;
         Copy(r.Data, "ab");
         return Encode(r);
       }(),
       Bytes().i16(3).i16(2).put("ab")});
  add({"ClientToServerMessage of length 0 is four bytes", Encode(GameClient::ClientToServerMessage{}), Bytes().i16(0).i16(0)});
  // A length above 3072 does not throw: the length is still written, with no data behind it. The
  // block lengths in the join requests behave differently and throw.
  add({"ClientToServerMessage over 3072 carries no data", [] {
         GameClient::ClientToServerMessage r;
         r.Length = 3073;
         return Encode(r);
       }(),
       Bytes().i16(0).i16(3073)});
  add({"ReqRoomInfo", [] { Room::ReqRoomInfo r; r.RoomAppID = 9; r.Second = 1; return Encode(r); }(), Bytes().u32(9).u8(1)});
  // The length of the block is 16 bits wide here, while the join request of the room's matches
  // writes it in 32.
  add({"ReqJoinRoom", [] {
         Room::ReqJoinRoom r;
         r.RoomAppID = 9;
         r.Second = 2;
         r.RoomClientVersion = 5;
         r.BlockLength = 3;
         Copy(r.Block, "blk");
         r.Tail.assign(Text(21));
         return Encode(r);
       }(),
       Bytes().u32(9).u32(2).u32(0).u32(5).u16(3).put("blk").str(Text(21))});
  add({"ReqLeaveRoom", Encode(Room::ReqLeaveRoom{}), ""});
  add({"CheckAct of the room", Encode(Room::CheckAct{}), Bytes().i16(0)});
  add({"ReqPlayerAct", [] {
         Room::ReqPlayerAct r;
         r.Action = 1;
         r.Argument1 = 2;
         r.Argument2 = 3;
         r.Content.assign("t");
         r.ActionAgain = 1;
         return Encode(r);
       }(),
       Bytes().u8(1).u16(2).u8(3).str("t").i32(1)});
  add({"ReqPlayerPropsData", [] { Room::ReqPlayerPropsData r; r.Value = 1; return Encode(r); }(), Bytes().i32(1)});
  // The amount leaves as 32 bits, although the answer to be read, RespHZ, carries 64-bit amounts.
  add({"ReqHZ", [] { Room::ReqHZ r; r.Direction = 1; r.Amount = -500; return Encode(r); }(), Bytes().u8(1).i32(-500).str("")});
  add({"ReqSR", Encode(Room::ReqSR{}), Bytes().u8(0)});
  add({"ReqRemit", [] {
         Room::ReqRemit r;
         r.Number1 = 1;
         r.Number2 = 2;
         r.Number3 = 3;
         r.Content.assign("to");
         return Encode(r);
       }(),
       Bytes().i32(1).i32(2).i32(3).str("to")});
  // Both passwords are on the wire as they are, and neither may occur in the printed record.
  add({"ReqSetBankPwd", [] {
         Room::ReqSetBankPwd r;
         r.Password1.assign("oldsecret");
         r.Password2.assign("newsecret");
         return Encode(r);
       }(),
       Bytes().str("oldsecret").str("newsecret"), {"oldsecret", "newsecret"}});
  // A negative time is written as 0, so the body differs from the record here by intent of the
  // row.
  add({"ReqCheckTime from (-1, 5)", [] { Room::ReqCheckTime r; r.Time1 = -1; r.Time2 = 5; return Encode(r); }(),
       Bytes().i32(0).i32(5)});
  add({"ReqJoinMatch of the room", [] {
         Room::ReqJoinMatch r;
         r.NumericID = 1;
         r.BrandID = 2;
         r.MatchID = 3;
         r.MatchSubID = 4;
         r.BlockLength = 2;
         Copy(r.Block, "bb");
         return Encode(r);
       }(),
       Bytes().i32(1).i32(2).i32(3).i32(4).i32(2).put("bb")});
  // A negative block length is sent unchanged and no block follows, so the body ends after the
  // length.
  add({"ReqJoinMatch of the room with a negative block length", [] {
         Room::ReqJoinMatch r;
         r.BlockLength = -1;
         return Encode(r);
       }(),
       Bytes().i32(0).i32(0).i32(0).i32(0).i32(-1)});
  {
    const Tool::LobbyPlayerConnect login = Login("player");
    // Must be alive while Encode runs, since writing a login takes the salt from the installed
    // settings. The result is stored in the row, so the keys may be gone when it is compared.
    const TestCipher keys;
    // The signature is followed by one zero number, which places it 20 bytes before the end of the
    // body. The password and the device go out readable but must not be printed.
    add({"LobbyPlayerConnect", Encode(login),
         Bytes().i32(0).u8(2).u8(1).u32(7).str("player").str("hunter2").str("deadbeefcafe").i32(33).i64(0).i64(0).u8(0)
             .i32(4).i32(960).i32(640).i32(0).i32(0).str("").i32(5225140).str("")
             .put(Signature("s4lt!", "player", 640, "deadbeefcafe")).i32(0),
         {"hunter2", "deadbeefcafe"}});
  }
  add({"ReqPlayerGameData", [] {
         Tool::ReqPlayerGameData r;
         r.NumericID = 1;
         r.GameID = 2;
         r.BrandID = 3;
         return Encode(r);
       }(),
       Bytes().i32(0).i32(1).i32(2).i32(3)});
  add({"ReqTempSessionID", [] {
         Tool::ReqTempSessionID r;
         r.BrandID = 1;
         r.NumericID = 2;
         Copy(r.Session, Session16());
         r.UserID.assign("u");
         return Encode(r);
       }(),
       Bytes().i32(0).i32(1).i32(2).i32(0).put(Session16()).str("u"), {"48 49 50"}});
  add({"ReqFileVer", [] { Tool::ReqFileVer r; r.AreaID = 1; r.AreaTypeID = 2; return Encode(r); }(),
       Bytes().i32(0).i32(1).i32(2)});
  add({"ReqFile", [] {
         Tool::ReqFile r;
         r.Argument1 = 1;
         r.AreaID = 2;
         r.AreaTypeID = 3;
         r.Argument2 = -4;
         return Encode(r);
       }(),
       Bytes().i32(0).i32(1).i32(2).i32(3).i16(-4)});
  add({"ReqLobbyPlayerLeave", [] { Tool::ReqLobbyPlayerLeave r; Copy(r.Session, Session16()); return Encode(r); }(),
       Bytes().i32(0).put(Session16()), {"48 49 50"}});
  add({"ReqPlayerCnt of 0 is eight bytes", Encode(Tool::ReqPlayerCnt{}), Bytes().i32(0).i32(0)});
  // Count decides how many of the room identifiers are written: with 2, two follow and the rest of
  // the array stays out of the body.
  add({"ReqPlayerCnt", [] {
         Tool::ReqPlayerCnt r;
         r.Count = 2;
         r.RoomIDs[0] = 11;
         r.RoomIDs[1] = 12;
         return Encode(r);
       }(),
       Bytes().i32(0).i32(2).i32(11).i32(12)});
  add({"ReqGetMatchList", [] { Match::ReqGetMatchList r; r.MatchID = 3; return Encode(r); }(), Bytes().i32(0).i32(3)});
  add({"ReqUserMatchInfo", Encode(Match::ReqUserMatchInfo{}), Bytes().i32(0)});
  add({"ReqSignup", [] { Match::ReqSignup r; r.MatchID = 1; r.MatchSubID = 2; return Encode(r); }(),
       Bytes().i32(0).i32(1).i32(2)});
  add({"ReqCancelSignup", [] { Match::ReqCancelSignup r; r.MatchID = 1; r.MatchSubID = 2; return Encode(r); }(),
       Bytes().i32(0).i32(1).i32(2)});
  add({"SvrTime", Encode(Match::SvrTime{}), Bytes().i32(0)});
  add({"ReqJoinMatch of the match", Encode(Match::ReqJoinMatch{}), Bytes().u16(0).str("")});
  add({"ReqSignupPlayerInfo", [] { Match::ReqSignupPlayerInfo r; r.MatchID = 1; r.MatchSubID = 2; return Encode(r); }(),
       Bytes().i32(1).i32(2)});
  add({"ReqDispatchRoom with an empty selection is two bytes", Encode(RoomDispatch::ReqDispatchRoom{}), Bytes().u16(0)});
  // The block is the text "1,2" with its length of 3 in front as 16 bits and no terminator.
  add({"ReqDispatchRoom", [] {
         RoomDispatch::ReqDispatchRoom r;
         r.BlockLength = 3;
         Copy(r.Block, "1,2");
         return Encode(r);
       }(),
       Bytes().u16(3).put("1,2")});
  return rows;
}

TEST(RecordsTest, RequestsEncodeToTheirLayoutsAndHideTheirSecrets) {
  for (const RequestRow& row : RequestRows()) {
    SCOPED_TRACE(row.what);
    // Compares the complete body, so an extra or missing byte fails as well as a wrong one.
    EXPECT_EQ(row.written.body, row.body);
    for (const std::string& secret : row.hidden) {
      EXPECT_EQ(row.written.text.find(secret), std::string::npos) << row.written.text;
    }
    // A secret that was simply left out of the text would pass the search above. The marker has to
    // be there too, so the field is printed in its masked form.
    if (!row.hidden.empty()) {
      EXPECT_NE(row.written.text.find("<hidden>"), std::string::npos);
    }
  }
}

// Each limit is tried one above, and for two of the records exactly at it. Passing at 1000 and 300
// also shows that the largest body fits the capacity Encode allows, which is CAPACITY less 8 for
// the header.
TEST(RecordsTest, RequestsOverTheirLimitsThrowAtTheWrite) {
  Room::ReqJoinRoom join;
  join.BlockLength = 1001;
  EXPECT_THROW(Encode(join), biosexception);
  join.BlockLength = 1000;
  EXPECT_NO_THROW(Encode(join));
  Room::ReqJoinMatch roomMatch;
  roomMatch.BlockLength = 1001;
  EXPECT_THROW(Encode(roomMatch), biosexception);
  Match::ReqJoinMatch match;
  match.BlockLength = 1001;
  EXPECT_THROW(Encode(match), biosexception);
  Tool::ReqPlayerCnt counts;
  counts.Count = 301;
  EXPECT_THROW(Encode(counts), biosexception);
  counts.Count = 300;
  EXPECT_NO_THROW(Encode(counts));
}

// Checks the signature twice: from LoginSignature with the salt passed in, and as it stands inside
// an encoded login, where the salt comes from the installed keys.
TEST(RecordsTest, TheLoginSignatureIsTheMd5OfSaltUserHeightAndDevice) {
  const TestCipher keys;
  const Tool::LobbyPlayerConnect login = Login("player");
  unsigned char digest[16];
  Tool::LoginSignature(login, "s4lt!", digest);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(digest), 16), Signature("s4lt!", "player", 640, "deadbeefcafe"));
  // The same fields give the same signature on every write; another name another.
  const std::string first = Encode(login).body;
  EXPECT_EQ(Encode(login).body, first);
  const std::string other = Encode(Login("someone")).body;
  // Counts from the end because the names differ in length and shift everything before it. The
  // last 20 bytes are the signature and a zero number, so 16 bytes from there are the signature.
  EXPECT_NE(other.substr(other.size() - 20, 16), first.substr(first.size() - 20, 16));
}

TEST(RecordsTest, SessionIdentifiersPrintTheThirdGroupInLowerCase) {
  struct Row {
    unsigned char session[16];
    const char* text;
  };
  // The first three groups are stored low byte first: 78 56 34 12 prints as 12345678 and cd ab as
  // abcd. The last eight bytes print in stored order. The second row checks the leading zeros, and
  // the third makes the one lower-case group stand out.
  const Row rows[] = {
      {{0x78, 0x56, 0x34, 0x12, 0x0b, 0x0a, 0xcd, 0xab, 0x01, 0x02, 0x0e, 0x0f, 0xa0, 0xb0, 0xc0, 0xd0},
       "{12345678-0A0B-abcd-0102-0E0FA0B0C0D0}"},
      {{0, 0, 0, 0, 0, 0, 0x0f, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "{00000000-0000-000f-0000-000000000000}"},
      {{0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff},
       "{FFFFFFFF-FFFF-ffff-FFFF-FFFFFFFFFFFF}"},
  };
  for (const Row& row : rows) EXPECT_EQ(CAgSessionID(row.session).StrID(), row.text);
}

}  // namespace
