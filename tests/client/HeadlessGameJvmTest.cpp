// Whole single-player games with the client logic and the Java side's
// settings store: the local player's statistics are saved after every
// result and the task state is set once the tenth game has ended.

#include "app/bridge/SysFunc.h"
#include "client/CCMahLogicEx.h"
#include "tests/app/bridge/EmbeddedJvm.h"
#include "tests/peers/HeadlessTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kStatistics = CCMahLogicEx::GameKey("KW_DATA_CONSOLE_PINFO", 0);
const std::string kTask = CCMahLogicEx::GameKey("KW_DATA_CONSOLETASK", 0);

std::string Stored(const std::string& key) {
  std::string text;
  return SysFunc::LoadStringData(key.c_str(), text) ? text : "missing";
}

TEST(HeadlessGameJvm, StatisticsAfterEachResultAndTheTaskAfterTheTenthGame) {
  TempFolder folder;
  EmbeddedJvm::installAndRegister(folder.path());
  HeadlessTable table(1700000000, 11, false, false);
  std::string before = Stored(kStatistics);
  for (int game = 1; game <= 10; ++game) {
    SCOPED_TRACE(game);
    ASSERT_GE(table.Play(game, 20000), 0);
    const std::string now = Stored(kStatistics);
    EXPECT_NE(now, before);
    before = now;
    EXPECT_EQ(SysFunc::LoadIntData(kTask.c_str()), game < 10 ? 0 : 1);
  }
}

}  // namespace
