// The join hints over the Android side's settings store: each account
// (numeric id and brand id) sees them on its first three occasions only.
#include "tests/lobby/RoomsFixture.h"

#include "tests/app/bridge/EmbeddedJvm.h"

#include "app/bridge/SysFunc.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class MainRoomsJvmTest : public RoomsTest {
 protected:
  void SetUp() override {
    RoomsTest::SetUp();
    EmbeddedJvm::installAndRegister(data.path());
  }

  // One occasion of the account: whether the first hint showed.
  bool occasion(unsigned long numeric, long brand) {
    LobbyDataCache::sharedCache()->setNumericID(numeric);
    LobbyDataCache::sharedCache()->setBrandID(brand);
    RoomsMain* root = runRooms();
    root->calls.clear();
    root->m_nJoinHintState = 0;
    root->CheckStartVector();
    const bool shown = root->m_nJoinHintState == 1;
    EXPECT_EQ(shown, std::find(root->calls.begin(), root->calls.end(), "ShowInfoVector 用户中心") !=
                         root->calls.end());
    return shown;
  }

  TempFolder data;
};

TEST_F(MainRoomsJvmTest, EachAccountSeesTheHintsOnItsFirstThreeOccasions) {
  SysFunc::RemoveData("KW_VECTOR_SHOW_GAME_VIEW");
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(occasion(1001, 1));
    EXPECT_EQ(SysFunc::LoadIntData("KW_VECTOR_USER_COUNT_1001_1"), i);
  }
  EXPECT_EQ(SysFunc::LoadIntData("KW_VECTOR_SHOW_GAME_VIEW"), 1);
  EXPECT_FALSE(occasion(1001, 1));
  EXPECT_EQ(SysFunc::LoadIntData("KW_VECTOR_USER_COUNT_1001_1"), 3);
  // Another account, or the same number under another brand, counts anew.
  EXPECT_TRUE(occasion(1002, 1));
  EXPECT_TRUE(occasion(1001, 2));
}

}  // namespace
