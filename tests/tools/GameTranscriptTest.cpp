// The game runner's transcript, as a player reads it: a seeded game names
// every packet, tile, claim and fan, shows each seat's hand at the end and
// the winner's as the winning hand, says who won and how, explains the
// result line and stops at the score changes.

#include "tools/harness/GameHarness.h"
#include "tools/harness/ServerBytes.h"
#include "server/MahMessages.h"
#include "rules/HuType.h"
#include "rules/TCOMB.h"
#include "server/CSMahJudge.h"
#include "tools/GameTranscript.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Plays a game in a fresh harness and prints what its sender received. The harness gets the seed
// on top of a fixed base, while Print gets the plain seed, which is the number on the first line.
// A negative result of Play fails the test but the lines are still returned.
std::vector<std::string> Transcript(long seed) {
  GameHarness game(1700000000 + seed);
  EXPECT_GE(game.Play(1, 20000), 0) << "seed " << seed;
  return GameTranscript().Print(game.sender.Received(), seed);
}

// Looks for part anywhere in a line.
bool Has(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

// Counts lines, not occurrences: a line that holds part twice counts once.
long Count(const std::vector<std::string>& lines, const std::string& part) {
  return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

// The first line that begins with start; rfind from position 0 can match only there. Without such
// a line the result is empty, so a comparison fails with a readable message instead of reading
// past the end.
std::string LineOf(const std::vector<std::string>& lines, const std::string& start) {
  const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(start, 0) == 0; });
  return found == lines.end() ? std::string() : *found;
}

TEST(GameTranscriptTest, ASeededGameReadsFromTheLegendToTheScoreChanges) {
  for (const long seed : {1L, 5L, 7L}) {
    SCOPED_TRACE(seed);
    const std::vector<std::string> lines = Transcript(seed);
    // The checks below index the first two lines, so a shorter transcript must end the test here.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "seed " + std::to_string(seed));
    EXPECT_THAT(lines[1], StartsWith("tiles as players name them: 一万 ... 九万 the characters"));
    EXPECT_THAT(lines.back(), StartsWith("Result: score changes: seat 0 "));
    // These seeds end in a win on the winner's own draw: its hand is the
    // winning hand, declared by the seat the end names; every other seat
    // shows its own.
    EXPECT_EQ(Count(lines, "shows the winning hand: "), 1);
    const std::string hu = LineOf(lines, "Hu: seat ");
    ASSERT_FALSE(hu.empty());
    // Skips the four characters of "Hu: " and takes six, which fits because seats have one digit.
    const std::string winner = hu.substr(4, 6);  // "seat N"
    EXPECT_THAT(LineOf(lines, "PlayerMah: " + winner + " shows"), StartsWith("PlayerMah: " + winner + " shows the winning hand: "));
    EXPECT_EQ(LineOf(lines, "EndGame: "), "EndGame: the hand ends: " + winner + " wins on its own draw (自摸)");
    // One line for each seat. The winner's line is replaced in place, not added, and its new
    // wording still holds " shows ".
    EXPECT_EQ(Count(lines, " shows "), 4);
    EXPECT_FALSE(Has(lines, "special hand")) << "a concealed rest not named as the hand";
    EXPECT_THAT(LineOf(lines, "EndResult: "), HasSubstr("the fan score (FS): seat 0 "));
    EXPECT_THAT(LineOf(lines, "Joker: "), StartsWith("Joker: the jokers (财神) are "));
    EXPECT_TRUE(Has(lines, "FanCnt: fans of seat "));
    // FanName falls back to "fan" and the number. The space after "fan" keeps the heading "fans of
    // seat" from matching.
    EXPECT_FALSE(Has(lines, ": fan ") || Has(lines, ", fan ")) << "a fan without its name";
    EXPECT_FALSE(Has(lines, "Packet")) << "a packet without its name";
    // KindName falls back to "meld" and the number; the list heading "melds" does not match
    // because of its s.
    EXPECT_FALSE(Has(lines, "meld ")) << "a meld kind without its name";
    // Nothing of the next deal: one start of a game only.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "StartGame: a new game starts"), 1);
    // Plays the game again from the start, so a difference in either the game or the printing
    // shows up.
    EXPECT_EQ(Transcript(seed), lines) << "one seed, one transcript";
  }
}

TEST(GameTranscriptTest, PowersAndTimersArePrintedOnlyWhenTheyChange) {
  const std::vector<std::string> lines = Transcript(5);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    // Only neighbouring lines are compared. Other lines may repeat, so the check below is limited
    // to the Power and Clock lines.
    const bool repeats = lines[i] == lines[i - 1];
    EXPECT_FALSE(repeats && (lines[i].rfind("Power:", 0) == 0 || lines[i].rfind("Clock:", 0) == 0)) << lines[i];
  }
}

TEST(GameTranscriptTest, KindsAndPowersHaveTheirNames) {
  const struct {
    unsigned char kind;
    const char* name;
  } kinds[] = {{TCOMB::KIND_CHOW, "chow"},          {TCOMB::KIND_PUNG, "pung"},
               {TCOMB::KIND_MKONG, "kong"},         {TCOMB::KIND_CKONG, "concealed kong"},
               {TCOMB::KIND_TKONG, "added kong"},   {TCOMB::KIND_PAIR, "pair"},
               {TCOMB::KIND_SPECIAL, "special hand"}};
  for (const auto& row : kinds) EXPECT_EQ(GameTranscript::KindName(row.kind), row.name);
  const struct {
    unsigned power;
    const char* names;
  } powers[] = {{0, ""},
                {CSMahJudge::POWER_PLAY, "discard"},
                {CSMahJudge::POWER_HU | CSMahJudge::POWER_CANCEL, "win, pass"},
                {CSMahJudge::POWER_PUNG | CSMahJudge::POWER_MKONG | CSMahJudge::POWER_CANCEL, "pung, kong, pass"}};
  // The names come in the order of the table in PowerNames, whatever order the flags are joined in
  // here; no power gives an empty text.
  for (const auto& row : powers) EXPECT_EQ(GameTranscript::PowerNames(row.power), row.names);
}

TEST(GameTranscriptTest, TilesHaveTheNamesPlayersUseAndJokersAreMarked) {
  const struct {
    unsigned char tile;
    const char* name;
  } names[] = {{0x11, "一万"}, {0x19, "九万"}, {0x21, "一条"}, {0x25, "五条"}, {0x31, "一筒"},
               {0x39, "九筒"}, {0x41, "东"},   {0x42, "南"},   {0x43, "西"},   {0x44, "北"},
               {0x51, "中"},   {0x52, "发"},   {0x53, "白"},   {0x61, "春"},   {0x68, "菊"},
               {MAH_HIDDEN, "?"}, {0x1A, "tile 26"}, {0x45, "tile 69"}};
  // The last two rows lie just past a suit's end and fall back to the decimal value: 0x1A is 1 x
  // 16 + 10 = 26, and 0x45 is 69, as the winds stop at 0x44.
  for (const auto& row : names) EXPECT_EQ(GameTranscript::TileName(row.tile), row.name) << int(row.tile);
  EXPECT_EQ(GameTranscript::Tiles({0x11, 0x12, 0x13}), "一万 二万 三万");
  // Each copy of a joker is marked, not just the first.
  EXPECT_EQ(GameTranscript::Tiles({0x53, 0x35, 0x53}, {0x53}), "白(财神) 五筒 白(财神)");
  EXPECT_EQ(GameTranscript::Tiles({}), "-");
}

// A drawn hand: every seat shows its hand, nobody's is a winning hand, and
// the end and the result line say that nobody won.
TEST(GameTranscriptTest, ADrawnHandShowsNobodysWinningHand) {
  // The checks need a seed whose game ends without a winner. If a change to the dealing or the
  // play makes this hand end in a win, another seed has to be found.
  const std::vector<std::string> lines = Transcript(14);
  EXPECT_EQ(LineOf(lines, "EndGame: "), "EndGame: the hand ends: the wall is spent and nobody wins, a drawn hand (流局)");
  EXPECT_FALSE(Has(lines, "winning hand"));
  EXPECT_FALSE(Has(lines, "Hu: "));
  EXPECT_EQ(Count(lines, "its hand "), 4);
  EXPECT_THAT(LineOf(lines, "EndResult: "), HasSubstr("nothing is won or paid"));
  EXPECT_THAT(lines.back(), StartsWith("Result: score changes: seat 0 0, "));
  // The tile is left out when the result record holds 0 for it.
  EXPECT_FALSE(Has(lines, "the winning tile"));
}

// Wraps a record as the harness would have received it: its own type, by which Print chooses the
// case, and its bytes.
template <class Record>
ScriptedSender::Packet Packet(const Record& rec) {
  return {Record::TYPE, ServerBytes(rec)};
}

msgComb Comb(unsigned char kind, const MAHS& tiles) {
  msgComb comb{};
  comb.Kind = kind;
  // Print does not read the seat within a comb; the record around it names the seat.
  comb.Seat = 0xFF;
  comb.Mahs.assign(tiles);
  return comb;
}

// The end of a hand won on a discard or by robbing a kong names the seat it
// was won from: the last discarder, or the last seat to make a kong.
TEST(GameTranscriptTest, AWinFromAnotherSeatNamesThatSeat) {
  const struct {
    unsigned char endType;
    const char* how;
  } cases[] = {
      {HU_SELF_DRAWN, "seat 2 wins on its own draw (自摸)"},
      {HU_DISCARD, "seat 2 wins on the discard of seat 1 (点炮)"},
      {HU_ROB_KONG, "seat 2 wins by robbing the kong of seat 3 (抢杠)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    // The kong and the discard come in all three cases and from different seats, so only the end
    // type decides whether seat 3, seat 1 or neither is named.
    msgAction kong{};
    kong.Seat = 3;
    kong.Comb = Comb(TCOMB::KIND_MKONG, {0x41, 0x41, 0x41, 0x41});
    msgPlay play{};
    play.Seat = 1;
    play.Mah = 0x35;
    // Its hand tiles stay empty, which together with the combs makes Print read it as a hand shown
    // at the end. It has to come before the win, which then rewrites its line.
    msgPlayerMah winning{};
    winning.Seat = 2;
    winning.CombCount = 2;
    winning.Combs[0] = Comb(TCOMB::KIND_PUNG, {0x35, 0x35, 0x35});
    winning.Combs[1] = Comb(TCOMB::KIND_PAIR, {0x51, 0x51});
    msgHu hu{};
    hu.Seat = 2;
    msgPlayerMah rest{};
    rest.Seat = 0;
    rest.CombCount = 1;
    // A special comb stands for the concealed rest, so the seat's line says "its hand" instead of
    // naming a kind.
    rest.Combs[0] = Comb(TCOMB::KIND_SPECIAL, {0x11, 0x12});
    msgEndGame end{};
    end.EndType = c.endType;
    msgEndResult result{};
    std::strcpy(result.Result, "FS,0'-2'2'0");
    msgResult scores{};
    scores.Scores[1] = -2;
    scores.Scores[2] = 2;
    scores.ResultMah = 0x35;
    // The packets go in the order in which Print needs them: kong and discard before the end that
    // names them, the shown hand before its win, the win before the end, and the scores last
    // because Print stops there.
    const std::vector<std::string> lines =
        GameTranscript().Print({Packet(kong), Packet(play), Packet(winning), Packet(hu), Packet(rest), Packet(end),
                                Packet(result), Packet(scores)},
                               3);
    EXPECT_EQ(LineOf(lines, "EndGame: "), std::string("EndGame: the hand ends: ") + c.how);
    EXPECT_EQ(LineOf(lines, "PlayerMah: seat 2"), "PlayerMah: seat 2 shows the winning hand: pung 五筒 五筒 五筒, pair 中 中");
    EXPECT_EQ(LineOf(lines, "PlayerMah: seat 0"), "PlayerMah: seat 0 shows its hand 一万 二万");
    EXPECT_EQ(LineOf(lines, "EndResult: "),
              "EndResult: the result line \"FS,0'-2'2'0\" (a label, then each seat's share from seat 0): the fan "
              "score (FS): seat 0 nothing, seat 1 pays 2, seat 2 wins 2, seat 3 nothing");
    EXPECT_EQ(lines.back(), "Result: score changes: seat 0 0, seat 1 -2, seat 2 2, seat 3 0; the winning tile 五筒");
  }
}

}  // namespace
