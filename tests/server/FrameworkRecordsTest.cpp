/*
 * Pins the byte layout of the framework records by pairing filled records with the exact bodies
 * they stand for. FrameworkGoldenRows builds these pairs, and the golden test hands them to the
 * shared checker. Two further tests cover the other side: bodies that a reader must reject, and
 * records that a writer must refuse because a string lacks its terminator. A change to the order,
 * width or length limit of a field has to be made in both halves of its row.
 */
#include "server/FrameworkRecords.h"
#include "tests/server/RecordTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Takes N from the array itself, so 63 characters fit a field of 64 and 64 do not. When the check
// fails, only Set returns, with the field unchanged, and the caller goes on. The zeroing supplies
// the terminator and removes a longer text set earlier.
template <std::size_t N>
void Set(char (&field)[N], const std::string& text) {
  ASSERT_LT(text.size(), N);
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), text.size());
}

const std::string kNick63(63, 'n');
// "欢迎" in GB18030, as texts travel.
const std::string kWelcome = "\xBB\xB6\xD3\xAD";

// A player's record up to and including the seat: the fields every reader
// requires.
Bytes PlayerDataHead() {
  // These are the first 25 fields in wire order, and PlayerDataHeadFields has to hold the same
  // values. A short string takes one length byte and its characters, so the nick name takes 64
  // bytes and the whole head 172.
  return U32(0x01020304) + U32(77) + Str(kNick63) + Str("PT77") + Bytes{1} + U32(3) +
         U64(-5000LL) + U32(10) + U32(11) + U32(12) + U32(13) + U32(14) + U16(15) + U32(16) +
         U64(1LL << 40) + U64(-2) + U64(3) + U64(4) + U32(5) + U32(6) + U32(7) + U32(8) + U32(9) +
         U16(1) + U16(2);
}

msgPlayerData PlayerDataHeadFields() {
  msgPlayerData r{};
  r.BrandID = 0x01020304;
  r.NumberID = 77;
  Set(r.NickName, kNick63);
  Set(r.PTNumberID, "PT77");
  r.Sex = 1;
  r.VipID = 3;
  r.BankRich = -5000;
  r.Right = 10;
  r.Charm = 11;
  r.Contribution = 12;
  r.YuanBao = 13;
  r.Family = 14;
  r.FamilyDatePower = 15;
  r.FaceID = 16;
  r.PlayTypeScore = 1LL << 40;
  r.GameRich = -2;
  r.GameScore = 3;
  r.GameDou = 4;
  r.GameExp = 5;
  r.Win = 6;
  r.Lose = 7;
  r.Draw = 8;
  r.Escape = 9;
  r.State = 1;
  r.Seat = 2;
  return r;
}

// Which proper prefixes of a player's record decode: from the seat on, each
// later field is read only when bytes remain for it, but a place name once
// begun must be whole (its length at headSize + 8).
std::function<bool(long)> PlayerDataPrefixDecodes(long headSize, long ipNameLength) {
  // With a head of 172 bytes and a place name of 3, the length byte is at 180. Prefixes of 172 to
  // 180 bytes decode, 181 to 183 end inside the name and fail, and from 184 on they decode again.
  // The values are captured by copy because the function outlives this call.
  return [=](long n) {
    const long ipName = headSize + 8;
    return n >= headSize && (n <= ipName || n > ipName + ipNameLength);
  };
}

}  // namespace

// Defined outside the unnamed namespace, so it has external linkage, while the helpers it uses
// stay local.
std::vector<GoldenRow> FrameworkGoldenRows() {
  const Bytes head = PlayerDataHead();
  const long headSize = static_cast<long>(head.size());
  std::vector<GoldenRow> rows;

  {
    msgMessageBox r{};
    r.BrandID = 7;
    r.NumberID = 9;
    r.Method = 4;
    r.Style = 1;
    r.Action = 2;
    r.Delay = 30;
    r.Color = 0xFF00FF00;
    Set(r.Title, std::string(63, 't'));
    Set(r.Text, kWelcome);
    rows.push_back(Golden("msgMessageBox with a title of 63 characters", r,
                          U32(7) + U32(9) + Bytes{4, 1, 2} + U32(30) + U32(0xFF00FF00) +
                              Str(std::string(63, 't')) + Str(kWelcome)));
    // The record is used again with other texts, which works because Set clears the 63 characters
    // of the old title. A text of 255 no longer fits the single length byte: FF announces a 16-bit
    // length, and 255 follows as FF 00, low byte first.
    Set(r.Title, "");
    Set(r.Text, std::string(255, 'x'));
    rows.push_back(Golden("msgMessageBox with a text of 255 characters behind FF FF 00", r,
                          U32(7) + U32(9) + Bytes{4, 1, 2} + U32(30) + U32(0xFF00FF00) + Bytes{0} +
                              Bytes{0xFF, 0xFF, 0x00} + Bytes(255, 'x')));
  }
  {
    msgTableData r{};
    r.GameID = 1001;
    r.RoomID = 3;
    r.TableID = 7;
    // 300 needs both bytes of the field, so a reader or writer that handled only one would fail
    // here.
    r.RoomMode = 300;
    r.PlayType = 1;
    rows.push_back(Golden("msgTableData", r, U32(1001) + U32(3) + U16(7) + U16(300) + U16(1) + U16(0)));
  }
  {
    msgPlayerItem r{};
    r.ItemCount = 2;
    Set(r.ItemKinds, "\x01\x02");
    Set(r.ItemValues, "\x05\x06");
    rows.push_back(Golden("msgPlayerItem", r, Bytes{2} + Str("\x01\x02") + Str("\x05\x06")));
  }
  {
    msgPlayerData r = PlayerDataHeadFields();
    r.ClientEntered = 0;
    r.IP = 0x0100007F;
    Set(r.IPName, "LAN");
    r.NetSpeed = 40;
    r.ClientType = 2;
    r.HardWareFlag = 3;
    r.LeftBreakCount = 4;
    r.Robot = 1;
    r.Anonymity = 1;
    rows.push_back(Golden("msgPlayerData with all 34 fields and a nick name of 63 characters", r,
                          head + U32(0) + U32(0x0100007F) + Str("LAN") + U16(40) + U32(2) +
                              U32(3) + U32(4) + U32(1) + Bytes{1},
                          PlayerDataPrefixDecodes(headSize, 3)));
    rows.push_back(Golden("msgPlayerData ending right after the seat", PlayerDataHeadFields(), head,
                          {}, false));
    // ClientEntered is complete and kept. Of the four bytes of IP only two are there, so they are
    // dropped and IP stays 0 in the expected record, as do the fields after it.
    msgPlayerData partial = PlayerDataHeadFields();
    partial.ClientEntered = 6;
    rows.push_back(Golden("msgPlayerData ending inside field 27 keeps field 26", partial,
                          head + U32(6) + Bytes{0x7F, 0}, PlayerDataPrefixDecodes(headSize, 0),
                          false));
  }
  {
    msgPlayerDataEx r{};
    r.BrandID = 1;
    r.NumberID = 2;
    r.PlayState = 5;
    rows.push_back(Golden("msgPlayerDataEx", r, U32(1) + U32(2) + Bytes{5}));
  }
  {
    msgPlayerEnter r{};
    r.BrandID = 1;
    r.NumberID = 0xFFFFFFFF;
    r.Relink = 1;
    rows.push_back(Golden("msgPlayerEnter", r, U32(1) + U32(0xFFFFFFFF) + Bytes{1}));
  }
  {
    msgPlayerLeave r{};
    r.BrandID = 3;
    r.NumberID = 4;
    // The same literal stands on both sides, so the row shows that the text travels byte for byte,
    // whatever its encoding.
    Set(r.Reason, "逃跑");
    rows.push_back(Golden("msgPlayerLeave", r, U32(3) + U32(4) + Str("逃跑")));
  }
  {
    msgPlayerStart r{};
    r.BrandID = 3;
    r.NumberID = 4;
    rows.push_back(Golden("msgPlayerStart", r, U32(3) + U32(4) + U32(0)));
  }
  {
    msgPlayerTimer r{};
    r.BrandID = 3;
    r.NumberID = 4;
    r.Seconds = 20;
    rows.push_back(Golden("msgPlayerTimer", r, U32(3) + U32(4) + U32(20) + U32(0) + U32(0)));
  }
  {
    msgStarted r{};
    rows.push_back(Golden("msgStarted", r, U32(0)));
    msgEnding e{};
    e.EndKind = 2;
    rows.push_back(Golden("msgEnding", e, U32(2)));
  }
  {
    // The query names its target first and the asker second, while the reply starts with the
    // asker. The ids 3-4 therefore move from the second place to the first.
    msgQueryAction r{};
    r.TargetBrandID = 1;
    r.TargetNumberID = 2;
    r.AskerBrandID = 3;
    r.AskerNumberID = 4;
    r.QueryKind = 1;
    r.Value = 9;
    rows.push_back(Golden("msgQueryAction", r, U32(1) + U32(2) + U32(3) + U32(4) + U32(1) + U32(9)));
    msgReplyAction a{};
    a.AskerBrandID = 3;
    a.AskerNumberID = 4;
    a.AnswerBrandID = 1;
    a.AnswerNumberID = 2;
    a.QueryKind = 1;
    a.Answer = 1;
    rows.push_back(Golden("msgReplyAction", a, U32(3) + U32(4) + U32(1) + U32(2) + U32(1) + U32(1)));
    msgReplyActionSetup s{};
    s.SetupKind = 1;
    s.Value = 1;
    rows.push_back(Golden("msgReplyActionSetup", s, U32(1) + U32(1)));
  }
  {
    // Room 3, table 7, seat 2.
    msgVideoLoginData r{};
    Set(r.ServerAddr, "10.0.0.5");
    r.ServerPort = 8906;
    Set(r.UserID, "1230");
    Set(r.Password, "pw");
    r.VideoRoomID = 1228;
    rows.push_back(Golden("msgVideoLoginData for room 3, table 7, seat 2", r,
                          Str("10.0.0.5") + U32(8906) + Str("1230") + Str("pw") + U32(1228)));
  }
  {
    msgVideoID r{};
    r.BrandID = 1;
    r.NumberID = 2;
    r.VideoID = 3;
    r.Flag = 4;
    rows.push_back(Golden("msgVideoID", r, U32(1) + U32(2) + U32(3) + Bytes{4}));
  }
  {
    msgShowBtn r{};
    r.Flags = 3;
    rows.push_back(Golden("msgShowBtn", r, Bytes{3}));
    msgAdUrl a{};
    a.Kind = 1;
    Set(a.Url, "http://ad.example/top");
    rows.push_back(Golden("msgAdUrl", a, Bytes{1} + Str("http://ad.example/top")));
    msgBtnToRoom b{};
    // 1023 characters are the most that a field of 1024 can hold with its terminator. The length
    // goes out in the longer form, FF and then FF 03.
    Set(b.Text, std::string(1023, 'b'));
    rows.push_back(Golden("msgBtnToRoom with a text of 1023 characters", b, Str(std::string(1023, 'b'))));
  }
  {
    msgTalkMsg r{};
    r.TalkKind = 1;
    r.PhraseNo = 12;
    r.BrandID = 5;
    r.NumberID = 6;
    // The field is signed and 16 bits wide, so -1 appears as FF FF in the body.
    r.TalkValue = -1;
    rows.push_back(Golden("msgTalkMsg", r, Bytes{1} + U32(12) + U32(5) + U32(6) + U16(0xFFFF)));
  }
  return rows;
}

namespace {

TEST(FrameworkRecordsTest, GoldenBodies) { CheckGoldenRows(FrameworkGoldenRows()); }

TEST(FrameworkRecordsTest, MalformedBodies) {
  // Holds the fixed fields in front of the title, so that each row using it goes wrong at a
  // string. Rows with Outcome::Bios1 announce more characters than the body has left; the
  // 64-character title, by contrast, is fully present but too long for its field.
  const Bytes box = U32(7) + U32(9) + Bytes{4, 1, 2} + U32(30) + U32(0);
  CheckMalformedRows({
      Malformed<msgMessageBox>("a title of 64 characters", box + Str(std::string(64, 't')) + Str("")),
      Malformed<msgMessageBox>("a text of 256 characters", box + Str("") + Str(std::string(256, 'x'))),
      Malformed<msgMessageBox>("a text announcing more than the body holds", box + Str("") + Bytes{5, 'a'},
                               Outcome::Bios1),
      Malformed<msgPlayerData>("a nick name of 64 characters",
                               U32(1) + U32(2) + Str(std::string(64, 'n')) + Bytes(300, 0)),
      Malformed<msgPlayerData>("an IP place name of 64 characters",
                               PlayerDataHead() + U32(0) + U32(0) + Str(std::string(64, 'p'))),
      Malformed<msgPlayerData>("an IP place name cut short", PlayerDataHead() + U32(0) + U32(0) + Bytes{3, 'a'},
                               Outcome::Bios1),
      Malformed<msgVideoLoginData>("a password of 20 characters",
                                   Str("h") + U32(1) + Str("1") + Str(std::string(20, 'p')) + U32(0)),
      Malformed<msgBtnToRoom>("a text of 1024 characters", Str(std::string(1024, 'b'))),
      Malformed<msgAdUrl>("a 32-bit length escape", Bytes{0, 0xFF, 0xFF, 0xFF} + U32(0x7FFFFFFF)),
  });
}

TEST(FrameworkRecordsTest, WritersRefuseStringsWithoutRoomForTheTerminator) {
  msgMessageBox box{};
  // Filling the field to its last byte leaves no zero to end the string, so a writer that looked
  // for one without a bound would run on into the next field.
  std::memset(box.Title, 't', sizeof box.Title);
  msgPlayerLeave leave{};
  std::memset(leave.Reason, 'r', sizeof leave.Reason);
  CheckRefusedRows({
      Refused("a title filling its whole field", box),
      Refused("a reason filling its whole field", leave),
  });
}

}  // namespace
