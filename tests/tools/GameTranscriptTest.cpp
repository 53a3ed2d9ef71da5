// The game runner's transcript, as a player reads it: a seeded game names
// every packet, tile, claim and fan, shows the winner's hand and stops at
// the score changes.

#include "tools/harness/GameHarness.h"
#include "rules/TCOMB.h"
#include "server/CSMahJudge.h"
#include "tools/GameTranscript.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using testing::HasSubstr;
using testing::StartsWith;

std::vector<std::string> Transcript(long seed) {
  GameHarness game(1700000000 + seed);
  EXPECT_GE(game.Play(1, 20000), 0) << "seed " << seed;
  return GameTranscript().Print(game.sender.Received(), seed);
}

bool Has(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

TEST(GameTranscriptTest, ASeededGameReadsFromTheLegendToTheScoreChanges) {
  for (const long seed : {1L, 5L, 7L}) {
    SCOPED_TRACE(seed);
    const std::vector<std::string> lines = Transcript(seed);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "seed " + std::to_string(seed));
    EXPECT_THAT(lines[1], StartsWith("tiles: the game's codes"));
    EXPECT_THAT(lines.back(), StartsWith("Result: score changes: seat 0 "));
    EXPECT_TRUE(Has(lines, "shows the winning hand: "));
    EXPECT_TRUE(Has(lines, "FanCnt: fans of seat "));
    EXPECT_FALSE(Has(lines, "fans of seat") && Has(lines, " fan ")) << "a fan without its name";
    EXPECT_FALSE(Has(lines, "Packet")) << "a packet without its name";
    EXPECT_FALSE(Has(lines, "meld ")) << "a meld kind without its name";
    // Nothing of the next deal: one start of a game only.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "StartGame: a new game starts"), 1);
    EXPECT_EQ(Transcript(seed), lines) << "one seed, one transcript";
  }
}

TEST(GameTranscriptTest, PowersAndTimersArePrintedOnlyWhenTheyChange) {
  const std::vector<std::string> lines = Transcript(5);
  for (std::size_t i = 1; i < lines.size(); ++i) {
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
  for (const auto& row : powers) EXPECT_EQ(GameTranscript::PowerNames(row.power), row.names);
  EXPECT_EQ(GameTranscript::Tiles({0x11, 0x12, 0x13}), "17'18'19");
  EXPECT_EQ(GameTranscript::Tiles({}), "-");
}

}  // namespace
