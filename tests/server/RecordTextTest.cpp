/*
 * Checks the text form that RecordText gives to framework records and mahjong messages. Each row
 * pairs a function that builds a record and returns its text with the exact text expected; the
 * first test uses cleared records to pin field names and their order, the second uses filled ones
 * to pin how each kind of value is printed. Since whole strings are compared, adding, renaming or
 * moving a printed field means changing its row here.
 */
#include "server/FrameworkRecords.h"
#include "server/MahMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// One case with the record type hidden behind text, so that rows for different records fit in one
// vector. The record is built when text is called, not when the row is made.
struct TextRow {
  std::string what;
  std::function<std::string()> text;
  std::string expected;
};

// A cleared record: every field of its list, by name, in wire order.
template <typename R>
TextRow Row(const char* expected) {
  // The typeid name only labels a failure; its spelling depends on the compiler, so nothing may
  // compare it. R{} value-initialises the record, which is why the expected texts show zeros,
  // empty lists and empty quotes.
  return {typeid(R).name(), [] { return RecordText(R{}); }, expected};
}

// A case whose record starts cleared and is then changed by fill, so a row sets only the fields it
// is about and the rest print as zero or empty.
template <typename R, typename F>
TextRow Filled(const char* what, F fill, const char* expected) {
  // fill is captured by value because the row outlives this call; a captured reference would
  // dangle by the time text runs.
  return {what,
          [fill] {
            // The braces matter: fill sets just some fields, and the others are printed too, so
            // they need a defined value.
            R rec{};
            fill(rec);
            return RecordText(rec);
          },
          expected};
}

// Copies a text into a fixed character field, taking the size N from the array type. The field
// must already be cleared, as in Filled.
template <std::size_t N>
void Set(char (&field)[N], const char* text) {
  // Stops one byte short, so the last byte keeps its zero and the text stays terminated. With N =
  // 4, "abcd" is stored as "abc" and a zero.
  std::strncpy(field, text, N - 1);
}

// Also pins the empty forms: a counted list prints as [], a text as "", and a fixed array such as
// Scores prints all of its four zeros.
TEST(RecordTextTest, EveryRecordNamesEachOfItsFields) {
  const std::vector<TextRow> rows = {
      Row<msgStartGame>(R"(Value=0)"),
      Row<msgEndGame>(R"(EndType=0)"),
      Row<msgRelinkEnter>(R"(Value=0)"),
      Row<msgLookerEnter>(R"(Value=0)"),
      Row<msgTrust>(R"(Seat=0 Trust=0)"),
      Row<msgPower>(R"(Seat=0 Power=0)"),
      Row<msgGameStep>(R"(StepID=0)"),
      Row<msgClock>(R"(Seat=0 Seconds=0)"),
      Row<msgEndWait>(R"(StepID=0 Seat=0)"),
      Row<msgSpecfReq>(R"(Seat=0)"),
      Row<msgSpecfData>(R"(Mahs=[])"),
      Row<msgSpecfPower>(R"(Seat=0 Power=0)"),
      Row<msgSpecfHand>(R"(Seat=0 Mahs=[])"),
      Row<msgSpecfDanFang>(R"(Seat=0 Mah=0)"),
      Row<msgSpecfWall>(R"(Mahs=[])"),
      Row<msgSpecfEnd>(R"(Seat=0)"),
      Row<msgWallMah>(R"(WallCount=0 Asc=0 Desc=0 FirstAsc=0 FirstDesc=0 Rebuild=0)"),
      Row<msgOpenWall>(R"(Pos=0 Mah=0)"),
      Row<msgInvldWall>(R"(Pos=0 Mah=0)"),
      Row<msgThrowChip>(R"(Seat=0 Dice=[])"),
      Row<msgTakeFirst>(R"(Value=0)"),
      Row<msgPlayerMah>(R"(Seat=0 CombCount=0 Combs=[] Hands=[] DanFangFlag=0 DanFang=0)"),
      Row<msgPlayerBack>(R"(Seat=0 CombCount=0 Combs=[] HandCount=0 DanFangCount=0)"),
      Row<msgJoker>(R"(Jokers=[] Instds=[])"),
      Row<msgReplace>(R"(Seat=0 Mah=0)"),
      Row<msgTake>(R"(Seat=0 Mah=0)"),
      Row<msgPlay>(R"(Seat=0 Mah=0)"),
      Row<msgCancel>(R"(Seat=0)"),
      Row<msgHu>(R"(Seat=0)"),
      Row<msgHuEx>(R"(Seats=[])"),
      Row<msgAction>(R"(Seat=0 Comb={Kind=0 Seat=0 Mahs=[] OutMahs=[]})"),
      Row<msgPanData>(
          R"(Pan=0 Quan=0 Ju=0 FirstBanker=0 QuanFeng=0 Banker=0 LaoZhuang=0 BaseScore=0)"),
      Row<msgTurnData>(
          R"(States=[] JustReplaced=0 JustPlayed=0 Hidden1=0 Hidden2=0 JustIndex=0 JustSeat=0 WhoPlay=0)"),
      Row<msgFlower>(R"(Seat=0 Flowers=[])"),
      Row<msgOutMah>(R"(Seat=0 Outs=[])"),
      Row<msgFanCnt>(R"(Seat=0 FanCount=0 Fans=[])"),
      Row<msgEndResult>(R"(Result="")"),
      Row<msgTWait>(R"(Seat=0)"),
      Row<msgJustWaiting>(R"(Seat=0)"),
      Row<msgWaiting>(R"(Seat=0)"),
      Row<msgPlayLmts>(R"(Seat=0 Lmts=[])"),
      Row<msgRobotLevel>(R"(Level=0)"),
      Row<msgResult>(R"(Scores=[0 0 0 0] ResultMah=0)"),
      Row<msgGameUrl>(R"(Url1="" Url2="" HelpUrl="")"),
      Row<msgGameClose>(R"(Reason=0)"),
      Row<msgGameRuleZhuaDa>(R"(ZhuaDa=0)"),
      Row<msgAllWinLost>(R"(WinLost=0)"),
      Row<msgGameReqJieSan>(R"(Seat=0 Choice=0)"),
      Row<msgGameWaitLastType>(R"(WaitLastReadyType=0)"),
      Row<msgGameSpeak>(R"(Text="" Value1=0 Value2=0 Value3=0)"),
      Row<msgShowScore>(R"(Flag=0 GameScore=0 BaseScoreJF=0)"),
      Row<msgJFResult>(R"(WinLost=0)"),
      Row<msgMessageBox>(
          R"(BrandID=0 NumberID=0 Method=0 Style=0 Action=0 Delay=0 Color=0 Title="" Text="")"),
      Row<msgTableData>(R"(GameID=0 RoomID=0 TableID=0 RoomMode=0 PlayType=0 Reserved=0)"),
      Row<msgPlayerItem>(R"(ItemCount=0 ItemKinds="" ItemValues="")"),
      Row<msgPlayerData>(
          R"(BrandID=0 NumberID=0 NickName="" PTNumberID="" Sex=0 VipID=0 BankRich=0 Right=0 Charm=0 Contribution=0 YuanBao=0 Family=0 FamilyDatePower=0 FaceID=0 PlayTypeScore=0 GameRich=0 GameScore=0 GameDou=0 GameExp=0 Win=0 Lose=0 Draw=0 Escape=0 State=0 Seat=0 ClientEntered=0 IP=0 IPName="" NetSpeed=0 ClientType=0 HardWareFlag=0 LeftBreakCount=0 Robot=0 Anonymity=0)"),
      Row<msgPlayerDataEx>(R"(BrandID=0 NumberID=0 PlayState=0)"),
      Row<msgPlayerEnter>(R"(BrandID=0 NumberID=0 Relink=0)"),
      Row<msgPlayerLeave>(R"(BrandID=0 NumberID=0 Reason="")"),
      Row<msgPlayerStart>(R"(BrandID=0 NumberID=0 Value=0)"),
      Row<msgPlayerTimer>(R"(BrandID=0 NumberID=0 Seconds=0 Value1=0 Value2=0)"),
      Row<msgStarted>(R"(Value=0)"),
      Row<msgEnding>(R"(EndKind=0)"),
      Row<msgQueryAction>(
          R"(TargetBrandID=0 TargetNumberID=0 AskerBrandID=0 AskerNumberID=0 QueryKind=0 Value=0)"),
      Row<msgReplyAction>(
          R"(AskerBrandID=0 AskerNumberID=0 AnswerBrandID=0 AnswerNumberID=0 QueryKind=0 Answer=0)"),
      Row<msgReplyActionSetup>(R"(SetupKind=0 Value=0)"),
      Row<msgVideoLoginData>(
          R"(ServerAddr="" ServerPort=0 UserID="" Password=<hidden> VideoRoomID=0)"),
      Row<msgVideoID>(R"(BrandID=0 NumberID=0 VideoID=0 Flag=0)"),
      Row<msgShowBtn>(R"(Flags=0)"),
      Row<msgAdUrl>(R"(Kind=0 Url="")"),
      Row<msgBtnToRoom>(R"(Text="")"),
      Row<msgTalkMsg>(R"(TalkKind=0 PhraseNo=0 BrandID=0 NumberID=0 TalkValue=0)"),
  };
  // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every row that differs.
  for (const TextRow& row : rows) EXPECT_EQ(row.text(), row.expected) << row.what;
}

// Uses values that would print differently if read as the wrong type, such as a byte taken for a
// character or a signed value taken for an unsigned one.
TEST(RecordTextTest, ValuesReadAsTheirKind) {
  // In the quoted text row, the double quote, backslash and newline become \x22, \x5C and \x0A,
  // and bytes above 0x7F are escaped as well, while letters and the space stay as they are. The
  // quotes around the text therefore remain unambiguous.
  const std::vector<TextRow> rows = {
      Filled<msgPlay>(
          "bytes in decimal",
          [](msgPlay& r) {
            // Seat and Mah must come out as numbers, not characters: 0x15 is 1 * 16 + 5 = 21.
            r.Seat = 2;
            r.Mah = 0x15;
          },
          "Seat=2 Mah=21"),
      Filled<msgWallMah>(
          "a signed byte keeps its sign", [](msgWallMah& r) { r.Rebuild = -1; },
          "WallCount=0 Asc=0 Desc=0 FirstAsc=0 FirstDesc=0 Rebuild=-1"),
      Filled<msgPower>(
          "an unsigned word in full", [](msgPower& r) { r.Power = 0xFFFFFFFFu; },
          "Seat=0 Power=4294967295"),
      Filled<msgResult>(
          "a fixed array of 64-bit numbers",
          [](msgResult& r) {
            // Covers a negative number and one too wide for 32 bits, 2 to the power 40 =
            // 1099511627776. Scores[2] is left out on purpose of the assignments and must still
            // appear as 0, since a fixed array prints every entry.
            r.Scores[0] = -5;
            r.Scores[1] = 1LL << 40;
            r.Scores[3] = 7;
            // 0x31 is the character '1' in ASCII, so printing 49 shows that the byte is treated as
            // a number.
            r.ResultMah = 0x31;
          },
          "Scores=[-5 1099511627776 0 7] ResultMah=49"),
      Filled<msgSpecfHand>(
          "a tile list, only its counted entries",
          [](msgSpecfHand& r) {
            // The three entries print as 17, 18 and 19 with nothing after them, so the list's own
            // count sets the end.
            r.Seat = 3;
            r.Mahs.assign({0x11, 0x12, 0x13});
          },
          "Seat=3 Mahs=[17 18 19]"),
      Filled<msgAction>(
          "an inner record in braces",
          [](msgAction& r) {
            // The outer and inner Seat hold different values, 1 and 255, so a mix-up between the
            // two records would show. 0xFF also has to read as 255, not -1.
            r.Seat = 1;
            r.Comb.Kind = 2;
            r.Comb.Seat = 0xFF;
            r.Comb.Mahs.assign({0x25, 0x25, 0x25});
            r.Comb.OutMahs.assign({0x25});
          },
          "Seat=1 Comb={Kind=2 Seat=255 Mahs=[37 37 37] OutMahs=[37]}"),
      Filled<msgFanCnt>(
          "a counted array, only its counted entries",
          [](msgFanCnt& r) {
            // Fans[2] is filled although FanCount is 2, so {9, 9} would show up in the text if the
            // printer ran past the count.
            r.Seat = 1;
            r.FanCount = 2;
            r.Fans[0] = {3, 1};
            r.Fans[1] = {-2, 4};
            r.Fans[2] = {9, 9};
          },
          "Seat=1 FanCount=2 Fans=[{FanID=3 Count=1} {FanID=-2 Count=4}]"),
      Filled<msgEndResult>(
          "a text in quotes, odd bytes escaped",
          [](msgEndResult& r) { Set(r.Result, "a \"b\"\\\n\xB0\xA1"); },
          R"(Result="a \x22b\x22\x5C\x0A\xB0\xA1")"),
      Filled<msgVideoLoginData>(
          "a password is never shown",
          [](msgVideoLoginData& r) {
            // A real text is set in Password so that the row proves it is replaced. The cleared
            // record prints the same <hidden>, so the output does not even tell whether a password
            // is set.
            Set(r.ServerAddr, "10.0.0.1");
            r.ServerPort = 4000;
            Set(r.UserID, "401");
            Set(r.Password, "hunter2");
          },
          R"(ServerAddr="10.0.0.1" ServerPort=4000 UserID="401" Password=<hidden> VideoRoomID=0)"),
  };
  for (const TextRow& row : rows) EXPECT_EQ(row.text(), row.expected) << row.what;
}

}  // namespace
