// The robot identities' statistics in the Java side's settings store,
// through the embedded VM: the first run, a result stored back, and stored
// texts read again, malformed ones included.

#include "app/bridge/SysFunc.h"
#include "server/CTestServer.h"
#include "server/IConsoleClient.h"
#include "server/IConsoleSender.h"
#include "server/RobotsInfo.h"
#include "server/ServerClock.h"
#include "tests/app/bridge/EmbeddedJvm.h"
#include "tools/harness/GameHarness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Swallows what the server sends and answers 0, since these tests look at the player and the
// store, not at messages.
class QuietSender : public IConsoleSender {
 public:
  int SendMsg(int, const char*, int) override { return 0; }
  void SetConsole(IConsoleClient*) override {}
};

// A key that fails to load and one that holds an empty text both give an empty string, so a
// comparison with a full record fails either way.
std::string Stored(const char* key) {
  std::string text;
  return SysFunc::LoadStringData(key, text) ? text : std::string();
}

// The first player of a new server, seat 0, on a fresh store.
class RobotsInfoStore : public testing::Test {
 protected:
  // The store has to be in place before a test saves a text or calls Human().
  void SetUp() override { EmbeddedJvm::installAndRegister(folder.path()); }
  void TearDown() override {
    // A test that stopped before Human() has no console to release. This runs before the members
    // are destroyed, so the sender and the clock outlive the server.
    if (console) IConsoleClient::ReleaseConsoleClient(console);
  }
  // The player takes his statistics from the store while the console is created, so a test saves
  // its text before this call. Call it once per test: a second call would overwrite the pointer
  // that TearDown releases.
  RefPtr<CPlayer> Human() {
    console = IConsoleClient::CreateConsoleClient(&sender, 0, false, false);
    return CTestServer::Current()->ListFindPlayer(0);
  }

  TempFolder folder;
  FakeClock clock{1700000000};
  QuietSender sender;
  IConsoleClient* console = nullptr;
};

TEST_F(RobotsInfoStore, FirstRunStoresTheDefaultsAndAWinIsAdded) {
  const RefPtr<CPlayer> human = Human();
  ASSERT_TRUE(human);
  EXPECT_EQ(human->numberID, 1000u);
  EXPECT_EQ(human->playTypeScore, 100000);
  const std::string sex = std::to_string(static_cast<int>(human->sex));
  // The field holds a character, '0' or '1', and the stored text carries its code in decimal, 48
  // or 49.
  EXPECT_TRUE(sex == "48" || sex == "49") << sex;
  // The order is number, score, win, lose, draw, escape, sex, nickname.
  EXPECT_EQ(Stored("RobotsInfo_1000"),
            "1000#100000#0#0#0#0#" + sex + "#" + RobotsInfo::Name(0));
  TALLY win{};
  win.BrandID = 1;
  win.NumberID = 1000;
  win.Result = 1;
  win.ScoreChange = 25;
  // The score becomes 100000 + 25 = 100025 and the win count goes from 0 to 1; the other fields
  // stay.
  CTestServer::Current()->GetTable().SaveRobotsInfo(&win, 1);
  EXPECT_EQ(Stored("RobotsInfo_1000"),
            "1000#100025#1#0#0#0#" + sex + "#" + RobotsInfo::Name(0));
}

TEST_F(RobotsInfoStore, StoredStatisticsAreReadBack) {
  // The four counts differ, so two fields read in the wrong order would show.
  SysFunc::SaveStringData("RobotsInfo_1000", "1000#555#3#2#1#4#49#老王");
  const RefPtr<CPlayer> human = Human();
  EXPECT_EQ(human->playTypeScore, 555);
  EXPECT_EQ(human->win, 3);
  EXPECT_EQ(human->lose, 2);
  EXPECT_EQ(human->draw, 1);
  EXPECT_EQ(human->escape, 4);
  EXPECT_EQ(human->sex, '1');
  std::string utf8;
  // The player holds the nickname in GB 18030, while the store and this literal are UTF-8.
  SysFunc::GB_18030_2000ToUTF_8(human->nickName.c_str(), utf8);
  EXPECT_EQ(utf8, "老王");
}

TEST_F(RobotsInfoStore, AMalformedTextKeepsTheDefaultsOfWhatItLacks) {
  // The 77 is not taken as the number, 123 is a good score, "x" leaves the wins at 0, and the
  // absent nickname falls back to the default.
  SysFunc::SaveStringData("RobotsInfo_1000", "77#123#x");
  const RefPtr<CPlayer> human = Human();
  EXPECT_EQ(human->numberID, 1000u);
  EXPECT_EQ(human->playTypeScore, 123);
  EXPECT_EQ(human->win, 0);
  std::string utf8;
  SysFunc::GB_18030_2000ToUTF_8(human->nickName.c_str(), utf8);
  EXPECT_EQ(utf8, RobotsInfo::Name(0));
}

TEST(RobotsInfoGame, AWholeGameUpdatesTheStoredStatistics) {
  TempFolder folder;
  EmbeddedJvm::installAndRegister(folder.path());
  long long change = 0;
  {
    GameHarness game(1700000000);
    ASSERT_GE(game.Play(1, 20000), 0);
    // Copied out because the results go away with the harness at the end of this block.
    change = game.sender.Results().front()[0];
  }
  const std::string stored = Stored("RobotsInfo_1000");
  const std::string score = std::to_string(100000 + change);
  EXPECT_EQ(stored.rfind("1000#" + score + "#", 0), 0u) << stored;
  int counts = 0;
  int values[4] = {};
  // The number and the score are skipped; the next four fields are win, lose, draw and escape. One
  // game raises exactly one of them, so they add up to 1.
  std::sscanf(stored.c_str(), "%*d#%*d#%d#%d#%d#%d", &values[0], &values[1], &values[2], &values[3]);
  for (const int value : values) counts += value;
  EXPECT_EQ(counts, 1) << stored;
}

}  // namespace

// The text is whole whatever the length of the nickname, on either side of
// the room a short text is written into.
TEST(RobotsInfoText, IsWholeForEveryLengthOfNickname) {
  const std::string lead = "1003#-5#1#2#3#4#49#";
  // The lead has 19 characters, so nicknames of 235, 236 and 237 make texts of 254, 255 and 256.
  for (const std::size_t length : {std::size_t{0}, std::size_t{6}, 254 - lead.size(),
                                   255 - lead.size(), 256 - lead.size(), std::size_t{700}}) {
    CPlayer player;
    player.numberID = 1003;
    player.playTypeScore = -5;
    player.win = 1;
    player.lose = 2;
    player.draw = 3;
    player.escape = 4;
    player.sex = '1';
    player.nickName.assign(length, 'n');
    EXPECT_EQ(RobotsInfo::Format(player), lead + player.nickName) << length;
  }
}
