// The table frame window over the Android side's settings store: the
// renamed nickname of the local brand-3 user (also in the match ranking),
// the stored score and the first finished game counted once.
#include "tests/table/MainWndFixture.h"

#include "app/start/ITKSwitch.h"
#include "app/bridge/SysFunc.h"
#include "GUI/Source/uiTextCtrl.h"
#include "tests/app/bridge/EmbeddedJvm.h"

#include <cstring>

namespace {

// Turns each custom event into one text line, "id name version", so a test can compare the whole
// list and catch an extra or missing event as well as a wrong one. Payments are dropped.
class RecordingChannel : public ITKSwitch {
 public:
  void onCustomTimesEveQX(const std::string& id, const std::string& name,
                          const TextMap& values) override {
    events.push_back(id + " " + name + " " + values.at("版本号"));
  }
  void onPayShoppingQX(const std::string&, const std::string&, const std::string&,
                       const std::string&) override {}
  Lines events;
};

}  // namespace

class MainWndSettingsTest : public MainWndTest {
 protected:
  void SetUp() override {
    EmbeddedJvm::installAndRegister(data.path());
    // The version set here is the last word of the event line that the first-game test expects.
    EmbeddedJvm::device(2, "1.0.0");
    MainWndTest::SetUp();
    ITKSwitch::Install(&channel);
  }
  void TearDown() override {
    // The channel is a member of this fixture, so it is uninstalled before the members go; the
    // base teardown already runs without it.
    ITKSwitch::Install(nullptr);
    MainWndTest::TearDown();
  }
  std::string Nickname(MainWnd* wnd, unsigned brand, unsigned number) {
    GCFW::IPLAYER* player = nullptr;
    if (!wnd->GetPlayerData(MainWnd::MakeUserID(brand, number), player)) return "<none>";
    return player->getNickName();  // the library record answers UTF-8
  }
  TempFolder data;
  RecordingChannel channel;
};

TEST_F(MainWndSettingsTest, TheLocalBrand3UserTakesTheStoredName) {
  struct Row {
    const char* rename;  // null: not stored
    const char* name;
    unsigned brand;
    bool self;
    std::string expected;
  };
  // The rename wins over the name, and the name over what the packet brought. The long row works
  // out at two bytes a character: 31 characters take 62 bytes, and the 32nd would need 64.
  const Row rows[] = {
      {"新名字", "旧名", 3, true, "新名字"},
      {nullptr, "旧名", 3, true, "旧名"},
      {nullptr, nullptr, 3, true, "server"},
      {"新名字", "旧名", 1, true, "server"},   // another brand keeps its name
      {"新名字", "旧名", 3, false, "server"},  // and so does another user
      // Cut to the 63 bytes of the field on a whole character: 31 of 32.
      {"一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二", nullptr, 3, true,
       "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一"},
  };
  for (const Row& row : rows) {
    // A null column means "not stored", so what the row before saved has to go first.
    SysFunc::RemoveData("KW_DATA_CUR_RENAME");
    SysFunc::RemoveData("KW_DATA_CUR_NAME");
    if (row.rename) SysFunc::SaveStringData("KW_DATA_CUR_RENAME", row.rename);
    if (row.name) SysFunc::SaveStringData("KW_DATA_CUR_NAME", row.name);
    MainWnd* wnd = Online();
    wnd->SetSelfUserID(static_cast<int>(row.brand), 10);
    msgPlayerData other = Player(row.brand, 11, 1);
    // Both users arrive with the same name, so a different one can only come from the store.
    std::strcpy(other.NickName, "server");
    msgPlayerData self = Player(row.brand, 10, 0);
    std::strcpy(self.NickName, "server");
    Deliver(wnd, self);
    Deliver(wnd, other);
    EXPECT_EQ(Nickname(wnd, row.brand, row.self ? 10 : 11), row.expected) << row.expected;
  }
}

// No player packet is delivered here: the fallback name "lobby" comes from the cache's player
// list.
TEST_F(MainWndSettingsTest, TheMatchRankingNamesTheLocalBrand3UserByTheStoredName) {
  struct Row {
    const char* rename;  // null: not stored
    const char* name;
    int brand;
    bool self;
    std::string expected;
  };
  const Row rows[] = {
      {"新名字", "旧名", 3, true, "新名字"},
      {nullptr, "旧名", 3, true, "旧名"},
      {nullptr, nullptr, 3, true, "lobby"},
      {"新名字", "旧名", 1, true, "lobby"},
      {"新名字", "旧名", 3, false, "lobby"},
  };
  LobbyDataCache* cache = LobbyDataCache::sharedCache();
  for (const Row& row : rows) {
    SysFunc::RemoveData("KW_DATA_CUR_RENAME");
    SysFunc::RemoveData("KW_DATA_CUR_NAME");
    if (row.rename) SysFunc::SaveStringData("KW_DATA_CUR_RENAME", row.rename);
    if (row.name) SysFunc::SaveStringData("KW_DATA_CUR_NAME", row.name);
    // The cache is shared, so rankings would otherwise carry over from row to row, and past the
    // test without the call after the loop.
    cache->cleanMatchUserInfo();
    // 1000 is a room mode for which the window reports a match.
    cache->setRoomMode(1000);
    MainWnd* wnd = Online();
    wnd->SetSelfUserID(row.brand, 10);
    // The ranking entry is given no name, only ids; the player added below has the same brand and
    // number and supplies it.
    matchPlayerInfoX ranked;
    ranked.brandId = row.brand;
    ranked.numericId = row.self ? 10 : 11;
    ranked.score = 100;
    ranked.rank = 1;
    cache->changeMatchRank(ranked, 0);
    PlayerInfoX player;
    player.brandId = static_cast<unsigned>(ranked.brandId);
    player.numericId = static_cast<unsigned>(ranked.numericId);
    player.nickname = "lobby";
    cache->addPlayer(player);
    EXPECT_TRUE(wnd->ShowMatchRank());
    auto* name = dynamic_cast<uiTextCtrl*>(Widget(wnd, "MatchPlayerName_0"));
    ASSERT_NE(name, nullptr);
    // GetText may give null, from which a std::string must not be built.
    EXPECT_EQ(std::string(name->GetText() ? name->GetText() : ""), row.expected) << row.expected;
    cache->deletePlayer(player.brandId, player.numericId);
  }
  cache->cleanMatchUserInfo();
}

// Three endings give a single event, and the stored value is then 2, so it is not a plain tally of
// games.
TEST_F(MainWndSettingsTest, TheFirstFinishedGameIsCountedOnce) {
  MainWnd* wnd = Online();
  SysFunc::RemoveData("TDKEY_FIRST_GAME");
  for (int game = 0; game < 3; ++game) Deliver(wnd, msgEnding{2});
  EXPECT_EQ(channel.events, (Lines{"80010 有效新用户 1.0.0"}));
  EXPECT_EQ(SysFunc::LoadIntData("TDKEY_FIRST_GAME"), 2);
}

// The score goes in as a number and is read back as text. The load is asserted first, so a missing
// key fails by itself.
TEST_F(MainWndSettingsTest, OnlineTheLocalScoreIsStored) {
  MainWnd* wnd = Online();
  wnd->SetSelfUserID(1, 10);
  msgPlayerData self = Player(1, 10, 0);
  self.PlayTypeScore = 1234;
  Deliver(wnd, self);
  std::string score;
  ASSERT_TRUE(SysFunc::LoadStringData("KW_DATA_CUR_SCORE", score));
  EXPECT_EQ(score, "1234");
}
