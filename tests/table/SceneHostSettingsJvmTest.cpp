// What the table scene host writes into the Android side's settings
// store: the own score of the user-information answer, and the province
// and city of the extended user-information answer under keys made from
// the numeric id (only a numeric id of one to ten digits forms a key).
#include "app/caches/LobbyCacheRecords.h"
#include "app/caches/LobbyDataCache.h"
#include "app/bridge/SysFunc.h"
#include "table/scene/uiMainView.h"
#include "tests/app/bridge/EmbeddedJvm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class SceneHostSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EmbeddedJvm::installAndRegister(data.path());
    LobbyDataCache::sharedCache()->setBrandID(2);
    LobbyDataCache::sharedCache()->setNumericID(4321);
  }
  void TearDown() override { LobbyDataCache::sharedCache()->setNumericID(0); }

  static std::string stored(const std::string& key) {
    std::string value;
    return SysFunc::LoadStringData(key.c_str(), value) ? value : "(none)";
  }

  TempFolder data;
};

TEST_F(SceneHostSettingsTest, TheProvinceAndCityAreStoredUnderTheNumericId) {
  struct Row {
    const char* name;
    int code;
    const char* numid;
    const char* province;
    const char* city;
    const char* ownCity;  // under "KW_DATA_CUR_CITY_<numid>"
    const char* proCity;  // under "USERINFOEX_PRO_CITY_<numid>"
  };
  const Row rows[] = {
      {"own", 0, "4321", "广东", "深圳", "广东|深圳", "广东深圳"},
      {"another player", 0, "99", "浙江", "杭州", "(none)", "浙江杭州"},
      {"no city", 0, "98", "浙江", "", "(none)", "(none)"},
      {"a refusal", 3, "97", "浙江", "杭州", "(none)", "(none)"},
      {"eleven digits", 0, "12345678901", "浙江", "杭州", "(none)", "(none)"},
      {"not a number", 0, "9_x", "浙江", "杭州", "(none)", "(none)"},
  };
  auto root = std::make_unique<uiMainView>();
  for (const Row& row : rows) {
    root->OnRespUserInfoEx(row.code, "", row.numid, row.province, row.city);
    EXPECT_EQ(stored(std::string("KW_DATA_CUR_CITY_") + row.numid), row.ownCity) << row.name;
    EXPECT_EQ(stored(std::string("USERINFOEX_PRO_CITY_") + row.numid), row.proCity) << row.name;
  }
}

TEST_F(SceneHostSettingsTest, TheUserInfoStoresTheOwnScore) {
  PlayerInfoX self;
  self.brandId = 2;
  self.numericId = 4321;
  self.score = 9876543210LL;
  LobbyDataCache::sharedCache()->addPlayer(self);
  auto root = std::make_unique<uiMainView>();
  root->OnRespUserInfo();
  EXPECT_EQ(stored("KW_DATA_CUR_SCORE"), "9876543210");
  LobbyDataCache::sharedCache()->deletePlayer(2, 4321);
}

}  // namespace
