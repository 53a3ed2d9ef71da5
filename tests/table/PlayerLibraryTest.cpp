// The player library: every getter on records that went through the
// server's writer and the client's reader, the ratios, the title tables
// and the sex asked of the table area.

#include "table/frame/PlayerLibrary.h"
#include "table/area/uiGameInterface.h"

#include "app/bridge/SysFunc.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// What a table area answers when nothing overrides it; it notes each sex
// byte it is asked about.
class SexArea : public GCFW::uiGameInterface {
 public:
  // Notices are swallowed, and the two seat lookups below return their argument, so a local seat
  // and a table seat are the same number here.
  int OnNotifyMessage(unsigned int, unsigned int, unsigned long, const std::string&, long,
                      const std::string&) override {
    return 0;
  }
  short GetSeatByLocal(short local) override { return local; }
  short GetLocalBySeat(short seat) override { return seat; }
  // Notes the byte and then asks the base class, so the answer under test is uiGameInterface's own
  // and not one made up by this class.
  bool IsMale(unsigned char sex) override {
    asked.push_back(sex);
    return uiGameInterface::IsMale(sex);
  }
  bool IsFemale(unsigned char sex) override {
    asked.push_back(sex);
    return uiGameInterface::IsFemale(sex);
  }

  // Bytes in the order of the questions, from both overrides, so one IsMale and one IsFemale call
  // leave two entries.
  std::vector<unsigned char> asked;
};

// Copies the GB 18030 bytes without a terminator, so the field must already be zero-filled; the
// strict ASSERT_LT leaves at least one zero byte behind the text. "东风" takes 4 bytes and "号码9"
// takes 5. A failing ASSERT ends only this helper, and the caller carries on with the field
// unfilled.
template <std::size_t N>
void PutGb(char (&field)[N], const char* utf8) {
  std::string gb;
  ASSERT_TRUE(SysFunc::UTF_8ToGB_18030_2000(utf8, gb));
  ASSERT_LT(gb.size(), N);
  std::memcpy(field, gb.data(), gb.size());
}

// The record as the client reads it from the server's bytes.
template <class Record>
Record OverTheWire(const Record& sent) {
  // The buffer is sized by the record type itself, so the writer must never need more than
  // MAX_BODY bytes.
  char body[Record::MAX_BODY];
  bostream out(false);
  out.attach(body, sizeof body);
  out << sent;
  // Starts zeroed, so a field the reader does not fill shows up as 0 in the comparison instead of
  // as a random value.
  Record read{};
  bistream in(false);
  // The reader is given only the bytes that were written, not the whole buffer, so it cannot
  // quietly take in uninitialised bytes past the message.
  in.attach(body, out.length());
  in >> read;
  return read;
}

// Most number fields hold a value of their own, so a getter that reads a neighbouring field gives
// a wrong number. Negative values sit in the fields that must keep their sign, on the wire as well
// as in the getter.
msgPlayerData FullRecord() {
  msgPlayerData rec{};
  rec.BrandID = 3;
  // Above 2147483647: read through a signed 32-bit type it would come out as -294967295.
  rec.NumberID = 4000000001U;
  PutGb(rec.NickName, "东风");
  PutGb(rec.PTNumberID, "号码9");
  rec.Sex = '1';
  rec.VipID = 7;
  // Too large for 32 bits: a getter or stream that cut it down would give 705032704. The play-type
  // score and the game amounts below use the same trick.
  rec.BankRich = 5'000'000'000LL;
  rec.Right = 11;
  rec.Charm = -12;
  rec.Contribution = 13;
  rec.YuanBao = 14;
  rec.Family = 15;
  rec.FamilyDatePower = -16;
  rec.FaceID = 17;
  rec.PlayTypeScore = -6'000'000'000LL;
  rec.GameRich = 7'000'000'000LL;
  rec.GameScore = 8'000'000'000LL;
  rec.GameDou = 9'000'000'000LL;
  rec.GameExp = 18;
  rec.Win = 19;
  rec.Lose = 20;
  rec.Draw = 21;
  rec.Escape = 22;
  rec.State = 5;
  rec.Seat = 2;
  rec.ClientEntered = 1;
  rec.IP = 0x0A000001;
  // Plain ASCII has the same bytes in GB 18030 and UTF-8, so this text needs no conversion.
  std::strcpy(rec.IPName, "LAN");
  rec.NetSpeed = -23;
  rec.ClientType = 24;
  rec.HardWareFlag = 25;
  rec.LeftBreakCount = 26;
  rec.Robot = 1;
  rec.Anonymity = 1;
  return rec;
}

// One table row. Every read function widens its result to long long, so getters with different
// return types fit into one list.
struct Getter {
  const char* name;
  long long expected;
  std::function<long long(const PlayerLibrary&)> read;
};

// Besides the plain fields, the table fixes a few derived answers: the round count is 19 + 20 + 21
// = 60 and leaves out the 22 escapes, while the attribute, int value and game info getters give 0
// for the keys asked.
TEST(PlayerLibraryTest, EveryNumberGetterReadsItsFieldOfTheRecordSent) {
  PlayerLibrary player;
  player.SetPlayerData(OverTheWire(FullRecord()));
  const std::vector<Getter> rows = {
      {"brand id", 3, [](const PlayerLibrary& p) { return p.getBrandID(); }},
      {"number id", 4000000001LL, [](const PlayerLibrary& p) { return p.getNumberID(); }},
      {"sex", '1', [](const PlayerLibrary& p) { return p.getSex(); }},
      {"vip", 7, [](const PlayerLibrary& p) { return p.getVipID(); }},
      {"bank", 5'000'000'000LL, [](const PlayerLibrary& p) { return p.getBankRich(); }},
      {"right", 11, [](const PlayerLibrary& p) { return p.getRight(); }},
      {"charm", -12, [](const PlayerLibrary& p) { return p.getCharm(); }},
      {"contribution", 13, [](const PlayerLibrary& p) { return p.getContribution(); }},
      {"yuanbao", 14, [](const PlayerLibrary& p) { return p.getYuanBao(); }},
      {"family", 15, [](const PlayerLibrary& p) { return p.getFamily(); }},
      {"family power", -16, [](const PlayerLibrary& p) { return p.getFamilyDatePower(); }},
      {"face", 17, [](const PlayerLibrary& p) { return p.getFaceID(); }},
      {"play-type score", -6'000'000'000LL, [](const PlayerLibrary& p) { return p.getPlayTypeScore(); }},
      {"game money", 7'000'000'000LL, [](const PlayerLibrary& p) { return p.getGameRich(); }},
      {"game score", 8'000'000'000LL, [](const PlayerLibrary& p) { return p.getGameScore(); }},
      {"game beans", 9'000'000'000LL, [](const PlayerLibrary& p) { return p.getGameDou(); }},
      {"experience", 18, [](const PlayerLibrary& p) { return p.getGameExp(); }},
      {"wins", 19, [](const PlayerLibrary& p) { return p.getWin(); }},
      {"losses", 20, [](const PlayerLibrary& p) { return p.getLose(); }},
      {"draws", 21, [](const PlayerLibrary& p) { return p.getDraw(); }},
      {"escapes", 22, [](const PlayerLibrary& p) { return p.getEscape(); }},
      {"state", 5, [](const PlayerLibrary& p) { return p.getState(); }},
      {"seat", 2, [](const PlayerLibrary& p) { return p.getSeat(); }},
      {"client entered", 1, [](const PlayerLibrary& p) { return p.isClientEntered(); }},
      {"ip", 0x0A000001, [](const PlayerLibrary& p) { return p.getIP(); }},
      {"net speed", -23, [](const PlayerLibrary& p) { return p.getNetSpeed(); }},
      {"client type", 24, [](const PlayerLibrary& p) { return p.getClientType(); }},
      {"hardware", 25, [](const PlayerLibrary& p) { return p.getHardWareFlag(); }},
      {"left breaks", 26, [](const PlayerLibrary& p) { return p.getLeftBreakCount(); }},
      {"robot", 1, [](const PlayerLibrary& p) { return p.isRobot(); }},
      {"anonymous", 1, [](const PlayerLibrary& p) { return p.isAnonymity(); }},
      {"rounds", 19 + 20 + 21, [](const PlayerLibrary& p) { return p.GetRoundCount(); }},
      {"attribute", 0, [](const PlayerLibrary& p) { return p.getAttribute(1); }},
      {"int value", 0, [](const PlayerLibrary& p) { return p.getIntValue("x"); }},
      {"game info", 0, [](const PlayerLibrary& p) { return p.getGameInfo(1); }},
  };
  // EXPECT lets the loop go on after a mismatch, so one run names every getter that is wrong.
  for (const Getter& row : rows) EXPECT_EQ(row.read(player), row.expected) << row.name;
}

// The record carries GB 18030 bytes, so equality with these UTF-8 literals shows that the player
// converts the text. The Lua string is empty after SetPlayerData alone.
TEST(PlayerLibraryTest, TextsComeOutAsUtf8AndTheLooseTextsStayEmpty) {
  PlayerLibrary player;
  player.SetPlayerData(OverTheWire(FullRecord()));
  EXPECT_STREQ(player.getNickName(), "东风");
  EXPECT_STREQ(player.getPTNumberID(), "号码9");
  EXPECT_STREQ(player.getIPName(), "LAN");
  EXPECT_STREQ(player.getLuaString(), "");
}

TEST(PlayerLibraryTest, TheExtensionRecordGivesThePlayState) {
  msgPlayerDataEx ex{};
  ex.BrandID = 3;
  ex.NumberID = 4;
  ex.PlayState = 2;
  PlayerLibrary player;
  // Before an extension record arrives the play state is 0. The main record is never set here, so
  // the state does not depend on it.
  EXPECT_EQ(player.GetPlayState(), 0);
  player.SetPlayerDataEx(OverTheWire(ex));
  EXPECT_EQ(player.GetPlayState(), GCFW::IPLAYER::PLAY_STATE_READY);
}

// The record goes straight to SetPlayerData, not over the wire, so the player itself meets fields
// with no zero byte. Each getter must stop after 63 characters and not run on into the next field.
TEST(PlayerLibraryTest, TextFieldsCopiedWithoutTerminatorEndInsideTheirField) {
  msgPlayerData raw = FullRecord();
  std::memset(raw.NickName, 'a', sizeof raw.NickName);
  std::memset(raw.PTNumberID, 'b', sizeof raw.PTNumberID);
  std::memset(raw.IPName, 'c', sizeof raw.IPName);
  PlayerLibrary player;
  player.SetPlayerData(raw);
  EXPECT_EQ(std::string(player.getNickName()), std::string(63, 'a'));
  EXPECT_EQ(std::string(player.getPTNumberID()), std::string(63, 'b'));
  EXPECT_EQ(std::string(player.getIPName()), std::string(63, 'c'));
}

// The expected shares have two denominators: wins, losses and draws are divided by their own sum,
// escapes by that sum plus the escapes.
struct RatioRow {
  int wins, losses, draws, escapes;
  float win, lose, draw, escape;
  std::optional<int> rounds;  // none: past what an int holds
};

// For 1/1/1/1 the first three shares are 1/3 each, but the escape share is 1/4. For 0/0/2/2 the
// draws make 2/2 = 1 and the escapes 2/4 = 0.5. A zero denominator must give 0 and not a NaN.
TEST(PlayerLibraryTest, RatiosAreSharesOfTheFinishedGames) {
  const RatioRow rows[] = {
      {0, 0, 0, 0, 0, 0, 0, 0, 0},             // no games: all 0
      {0, 0, 0, 5, 0, 0, 0, 1, 0},             // only escapes
      {3, 1, 0, 0, 0.75F, 0.25F, 0, 0, 4},
      {1, 1, 1, 1, 1 / 3.0F, 1 / 3.0F, 1 / 3.0F, 0.25F, 3},
      {0, 0, 2, 2, 0, 0, 1, 0.5F, 2},          // draws only
      {INT_MAX, INT_MAX, 0, 0, 0.5F, 0.5F, 0, 0, std::nullopt},  // summed without overflow
  };
  for (const RatioRow& row : rows) {
    msgPlayerData rec{};
    rec.Win = row.wins;
    rec.Lose = row.losses;
    rec.Draw = row.draws;
    rec.Escape = row.escapes;
    PlayerLibrary player;
    player.SetPlayerData(rec);
    const std::string at = std::to_string(row.wins) + "/" + std::to_string(row.losses) + "/" +
                           std::to_string(row.draws) + "/" + std::to_string(row.escapes);
    EXPECT_FLOAT_EQ(player.GetWinPro(), row.win) << at;
    EXPECT_FLOAT_EQ(player.GetLosePro(), row.lose) << at;
    EXPECT_FLOAT_EQ(player.GetDrawPro(), row.draw) << at;
    EXPECT_FLOAT_EQ(player.GetEscapePro(), row.escape) << at;
    // Two times INT_MAX is 4294967294, which no int can hold, so that row checks the ratios alone.
    if (row.rounds) {
      EXPECT_EQ(player.GetRoundCount(), *row.rounds) << at;
    }
  }
}

// The title tables are static and shared by all players, so a table set in one test would still be
// there in the next. TearDown calls LoadXml, which empties them.
class PlayerTitlesTest : public testing::Test {
 protected:
  void TearDown() override { PlayerLibrary::LoadXml(); }

  // Replaces the whole record, so the fields not named here are 0.
  static void Give(PlayerLibrary& player, long long money, long long score, int exp) {
    msgPlayerData rec{};
    rec.GameRich = money;
    rec.GameScore = score;
    rec.GameExp = exp;
    player.SetPlayerData(rec);
  }
};

// Thresholds are inclusive upper limits in ascending order. With money limits 100 and 1000, a
// value of 100 still gets the first title, 101 moves on to the second, and 1001 passes both and
// gets the last argument of SetTitleTable.
TEST_F(PlayerTitlesTest, TheTitleIsThatOfTheFirstThresholdNotBelowTheValue) {
  PlayerLibrary::SetTitleTable(PlayerLibrary::TITLE_MONEY, {{100, "贫"}, {1000, "富"}}, "豪");
  PlayerLibrary::SetTitleTable(PlayerLibrary::TITLE_SCORE, {{-10, "负"}, {10, "平"}}, "高");
  PlayerLibrary::SetTitleTable(PlayerLibrary::TITLE_EXP, {{5, "新"}}, "老");
  struct Row {
    long long money, score;
    int exp;
    const char *title_money, *title_score, *title_exp;
  };
  const Row rows[] = {
      {-5, -11, 0, "贫", "负", "新"},
      {100, -10, 5, "贫", "负", "新"},      // on a threshold: that threshold's title
      {101, -9, 6, "富", "平", "老"},
      {1000, 10, 5, "富", "平", "新"},
      {1001, 11, 99, "豪", "高", "老"},     // past the last: the maximum title
  };
  for (const Row& row : rows) {
    PlayerLibrary player;
    Give(player, row.money, row.score, row.exp);
    EXPECT_EQ(player.GetTitleMoney(), row.title_money) << row.money;
    EXPECT_EQ(player.GetTitleScore(), row.title_score) << row.score;
    EXPECT_EQ(player.GetTitleExp(), row.title_exp) << row.exp;
  }
}

TEST_F(PlayerTitlesTest, LoadXmlLeavesEveryTitleEmpty) {
  PlayerLibrary::SetTitleTable(PlayerLibrary::TITLE_MONEY, {{100, "贫"}}, "豪");
  PlayerLibrary::SetTitleTable(PlayerLibrary::TITLE_SCORE, {{100, "平"}}, "高");
  PlayerLibrary::SetTitleTable(PlayerLibrary::TITLE_EXP, {{100, "新"}}, "老");
  PlayerLibrary::LoadXml();
  // Below, on and above the threshold of 100, so neither a leftover threshold nor a leftover
  // maximum title could go unnoticed.
  for (const long long value : {0LL, 100LL, 101LL}) {
    PlayerLibrary player;
    Give(player, value, value, static_cast<int>(value));
    EXPECT_EQ(player.GetTitleMoney(), "");
    EXPECT_EQ(player.GetTitleScore(), "");
    EXPECT_EQ(player.GetTitleExp(), "");
  }
}

TEST(PlayerLibraryTest, SexIsTheTableAreasAnswerForTheSexByte) {
  struct Row {
    unsigned char sex;
    bool male, female;
  };
  // Only the character '1' counts as male. The raw number 1 is a different byte and counts as
  // female, as does 0.
  const Row rows[] = {{'1', true, false}, {'0', false, true}, {0, false, true}, {1, false, true}};
  for (const Row& row : rows) {
    msgPlayerData rec{};
    rec.Sex = row.sex;
    PlayerLibrary player;
    player.SetPlayerData(rec);
    // A new area for each row, so its list of questions starts empty.
    SexArea area;
    player.SetLpGameInterface(&area);
    EXPECT_EQ(player.IsMale(), row.male) << int{row.sex};
    EXPECT_EQ(player.IsFemale(), row.female) << int{row.sex};
    // Each question reaches the area exactly once and carries the byte unconverted.
    EXPECT_EQ(area.asked, (std::vector<unsigned char>{row.sex, row.sex}));
  }
}

// With no area set, the byte '0' is not looked at and both answers are true, so callers must not
// take one answer as the opposite of the other.
TEST(PlayerLibraryTest, WithoutATableAreaThePlayerIsBothMaleAndFemale) {
  msgPlayerData rec{};
  rec.Sex = '0';
  PlayerLibrary player;
  player.SetPlayerData(rec);
  EXPECT_TRUE(player.IsMale());
  EXPECT_TRUE(player.IsFemale());
}

TEST(PlayerLibraryTest, TheTableAreaSeatsFourByDefault) {
  SexArea area;
  EXPECT_EQ(area.GetMaxPlayer(), 4);
  // A start value other than 0 shows that the call leaves the argument alone and does not write a
  // 0 into it.
  unsigned long version = 7;
  EXPECT_EQ(area.GetClientVersion(version), 0);
  EXPECT_EQ(version, 7UL);
}

}  // namespace
