// The login flow over the Android side's settings store: the recent-name
// ring, the saved accounts with their sealed keys (consent, migration of
// plain keys, keys that do not open), the reconnect table and the step
// actions against a recording lobby, both ways of the guest login, the
// sign-in record over two days and the purchase by index. No key or
// password ever reaches the store in the clear or the log.
#include "lobby/entry/AccountSeal.h"
#include "lobby/entry/CFlowStep.h"

#include "tests/app/AppJvmFixture.h"
#include "tests/app/bridge/LogCapture.h"

#include "app/caches/GameCacheRecords.h"
#include "app/caches/LobbyCacheRecords.h"
#include "app/http/HttpManager.h"
#include "app/http/ISceneListener.h"
#include "app/start/IDataCollect.h"
#include "app/start/ILobby.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

// Each case that keeps a key uses this one clear text, so a search of the store's bytes or the log
// for it shows a leak at once.
constexpr const char* PASSWORD = "s3cret-Pass";

// Stands in for the lobby and writes each request as one line of text, in the order it came, so a
// case can compare names, arguments and order in one match. The clear password does appear in
// these lines; they stay in memory, outside both the data folder and the log that the cases
// search.
class RecordingLobby final : public ILobby {
 public:
  std::vector<std::string> calls;
  // The account type handed to the flow on a successful login. It becomes the number in the saved
  // account's setting names, such as KW_DATA_SAVE_COUNT_0.
  int userType = 0;
  int sessionAnswer = 1;
  int Login(const std::string& name, const std::string& password, int type) override {
    calls.push_back("Login " + name + " " + password + " " + std::to_string(type));
    return 1;
  }
  // Not recorded, because the flow reading the type would otherwise add lines to the exact call
  // lists.
  int GetUserType() override { return userType; }
  int ReLinkSRS(const std::string& start, const std::string& room) override {
    // The quotes make an empty argument visible: with neither value set the line reads ReLinkSRS
    // '' ''.
    calls.push_back("ReLinkSRS '" + start + "' '" + room + "'");
    return 1;
  }
  int EnterRoom(const std::string& room) override {
    calls.push_back("EnterRoom " + room);
    return 1;
  }
  int LoadUserInfo() override {
    calls.push_back("LoadUserInfo");
    return 1;
  }
  int LoadSession() override {
    calls.push_back("LoadSession");
    return sessionAnswer;
  }
  int ReqBankInfo() override {
    calls.push_back("ReqBankInfo");
    return 1;
  }
};

class RecordingCollect final : public IDataCollect {
 public:
  std::vector<std::string> events;
  void pushTimePoint1(const std::string& name) override { events.push_back("point " + name); }
  void TalKingDataNewPlayer(const std::string& page, const std::string& step) override {
    // Page and step are joined with nothing between them, so an expected text has to run the two
    // together.
    events.push_back("new player " + page + step);
  }
};

class FlowStepTest : public AppJvmFixture {
 protected:
  // The flow is a shared object that outlives a case, so its step and its account list are reset
  // here. InitDataUser reads the accounts from the store and therefore has to follow the base
  // SetUp. The device key is forgotten first, so that no key held from an earlier case is used on
  // this one's data folder.
  void SetUp() override {
    AppJvmFixture::SetUp();
    AccountSeal::ForgetDeviceKey();
    g_lpLobby = &link;
    IDataCollect::Install(&collect);
    flow().GotoStep(CFlowStep::STEP_START);
    flow().InitDataUser();
    lobbyCache().setUserName("");
    lobbyCache().setPassWord("");
    lobbyCache().setIsSavePwd(false);
    lobbyCache().setBrandID(0);
    lobbyCache().setNumericID(0);
  }
  void TearDown() override {
    // link and collect are members of the fixture and die with it, while both globals live on;
    // they must be cleared before that.
    g_lpLobby = nullptr;
    IDataCollect::Install(nullptr);
    AccountSeal::ForgetDeviceKey();
    AppJvmFixture::TearDown();
  }
  static CFlowStep& flow() { return *CFlowStep::sharedFlowStep(); }
  static LobbyDataCache& lobbyCache() { return AppJvmFixture::lobby(); }

  // Logs in as the player of the name with the choice of keeping the key.
  void loggedIn(const std::string& name, bool keep, int type = 0) {
    lobbyCache().setUserName(name);
    lobbyCache().setPassWord(PASSWORD);
    lobbyCache().setIsSavePwd(keep);
    // The type has to be set before LoginSuccess, which files the account under it.
    link.userType = type;
    flow().LoginSuccess();
  }

  // Every byte the Android side keeps in its data folder.
  std::string storedBytes() const {
    std::string all;
    // The walk is recursive, so it also covers subfolders such as keys, where the account key file
    // lies.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path())) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return all;
  }

  static void today(int year, int month, int day) {
    // Scripts the calendar's answer: today(2026, 12, 21) gives "2026,12,21,10,0,0". The time of
    // day is fixed, so cases differ by date alone.
    EmbeddedJvm::script("GetCurCalendar",
                        (std::to_string(year) + "," + std::to_string(month) + "," + std::to_string(day) + ",10,0,0").c_str());
  }

  RecordingLobby link;
  RecordingCollect collect;
  LogCapture log;
};

TEST_F(FlowStepTest, TheRecentNamesFillARingOfFourAndCloseUpOnADelete) {
  // Stays at its defaults throughout. The name that is saved or looked up comes from the lobby
  // cache, and the second argument picks the ring.
  const PlayerInfoX player;
  for (const char* name : {"ann", "bob", "cid", "dan"}) {
    lobbyCache().setUserName(name);
    ASSERT_TRUE(flow().SaveListName(player, 0));
  }
  // The index names the slot for the next save. After the fourth save it stays at 4 and goes back
  // to 0 only when the next name is written, which then leaves it at 1.
  EXPECT_EQ(stored("KW_DATA_LIST_INDEX_0"), "4");
  lobbyCache().setUserName("cid");
  EXPECT_EQ(flow().FindListName(player, 0), 2);
  lobbyCache().setUserName("eve");
  EXPECT_EQ(flow().FindListName(player, 0), -1);
  ASSERT_TRUE(flow().SaveListName(player, 0));
  EXPECT_EQ(stored("KW_DATA_LIST_NAME_0_0"), "eve") << "the fifth name overwrites slot 0";
  EXPECT_EQ(stored("KW_DATA_LIST_INDEX_0"), "1");

  // A full ring with index 4 loses slot 1.
  for (unsigned slot = 0; slot < 4; ++slot) SysFunc::SaveStringData(("KW_DATA_LIST_NAME_1_" + std::to_string(slot)).c_str(), ("n" + std::to_string(slot)).c_str());
  SysFunc::SaveStringData("KW_DATA_LIST_INDEX_1", "4");
  ASSERT_TRUE(flow().DeleteListName(1, 1));
  struct Row {
    unsigned slot;
    const char* name;  // empty: none
  };
  // With n0 to n3 stored and slot 1 deleted, n2 moves to slot 1, n3 to slot 2, and slot 3 is
  // emptied. The index drops from 4 to 3, so the next name goes into the freed slot.
  for (const Row row : {Row{0, "n0"}, Row{1, "n2"}, Row{2, "n3"}, Row{3, ""}}) {
    std::string name;
    EXPECT_EQ(flow().LoadListName(1, row.slot, name), *row.name != '\0') << row.slot;
    if (*row.name) {
      EXPECT_EQ(name, row.name) << row.slot;
    }
  }
  EXPECT_EQ(stored("KW_DATA_LIST_INDEX_1"), "3");

  lobbyCache().setUserName("");
  // An empty cached name gives 0 and not -1, so the answer 0 alone does not prove that slot 0
  // holds the name.
  EXPECT_EQ(flow().FindListName(player, 0), 0) << "no cached name";
  EXPECT_FALSE(flow().SaveListName(player, 0));
  SysFunc::SaveStringData("KW_DATA_LIST_INDEX_2", "9");
  lobbyCache().setUserName("far");
  ASSERT_TRUE(flow().SaveListName(player, 2));
  EXPECT_EQ(stored("KW_DATA_LIST_NAME_2_0"), "far") << "an index out of the ring restarts at slot 0";
}

TEST_F(FlowStepTest, AKeptKeyIsStoredSealedAndGoesOnlyToTheLogin) {
  loggedIn("ann", true);
  EXPECT_EQ(stored("KW_DATA_SAVE_COUNT_0"), "1");
  EXPECT_EQ(stored("KW_DATA_SAVE_NAME_0_0"), "ann");
  EXPECT_THAT(stored("KW_DATA_SAVE_KEY_0_0"), StartsWith("v1:"));
  EXPECT_EQ(storedBytes().find(PASSWORD), std::string::npos) << "no clear key in the store";
  const auto mode = std::filesystem::status(data.path() + "/keys/account.key").permissions();
  // The mask leaves just the read, write and execute bits, so the comparison demands exactly read
  // and write for the owner and nothing for group or others.
  EXPECT_EQ(mode & std::filesystem::perms::all, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  std::string name;
  std::string key;
  ASSERT_TRUE(flow().FindUserInfo(0, 0u, name, key));
  EXPECT_EQ(name, "ann");
  EXPECT_THAT(key, StartsWith("v1:")) << "the flow keeps the key sealed";
  EXPECT_FALSE(flow().FindUserInfo(0, 1u, name, key));

  // Cleared so that the exact match below judges what Login adds and nothing from the login before
  // it.
  link.calls.clear();
  flow().Login();
  // Login opens the sealed key itself: the lobby gets the clear password, although FindUserInfo
  // hands out the sealed text. The last number is the account type.
  EXPECT_THAT(link.calls, ElementsAre(std::string("Login ann ") + PASSWORD + " 0"));
  EXPECT_THAT(log.texts(), Not(Contains(HasSubstr(PASSWORD))));
  // A line known to be logged proves that the capture is receiving, without which the absence
  // check above would mean nothing.
  EXPECT_THAT(log.texts(), Contains("GoToStep:0"));
}

TEST_F(FlowStepTest, TheSavePasswordChoiceDecidesWhetherTheKeyStays) {
  struct Row {
    const char* name;
    bool keepFirst, keepThen;
    bool keyAfter;
  };
  // In each row keyAfter equals keepThen: the latest login decides, whatever the earlier one
  // chose.
  const Row rows[] = {
      {"kept twice", true, true, true},
      {"kept, then not: the earlier key goes", true, false, false},
      {"never kept", false, false, false},
      {"kept only later", false, true, true},
  };
  int type = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string count = "KW_DATA_SAVE_COUNT_" + std::to_string(type);
    const std::string keyKey = "KW_DATA_SAVE_KEY_" + std::to_string(type) + "_0";
    link.userType = type;
    loggedIn("ann", row.keepFirst, type);
    loggedIn("ann", row.keepThen, type);
    EXPECT_EQ(stored(count.c_str()), "1") << "the same name is saved once";
    EXPECT_EQ(!stored(keyKey.c_str()).empty(), row.keyAfter);
    std::string key;
    // The account is found by name even when its key was not kept; the key then comes back empty.
    ASSERT_TRUE(flow().FindUserInfo(type, "ann", key));
    EXPECT_EQ(!key.empty(), row.keyAfter);
    // Each row gets a type of its own, so no row sees another's account. The types run 0, 1, 2, 4,
    // leaving out 3, which Login treats as the guest.
    type = type == 2 ? 4 : type + 1;
  }
  EXPECT_EQ(storedBytes().find(PASSWORD), std::string::npos);
}

TEST_F(FlowStepTest, APlainKeyOfBeforeIsSealedOnceAndAKeyThatDoesNotOpenIsNone) {
  SysFunc::SaveStringData("KW_DATA_SAVE_COUNT_0", "2");
  SysFunc::SaveStringData("KW_DATA_SAVE_NAME_0_0", "old");
  SysFunc::SaveStringData("KW_DATA_SAVE_KEY_0_0", PASSWORD);
  SysFunc::SaveStringData("KW_DATA_SAVE_NAME_0_1", "bad");
  // It has the prefix of a sealed key but does not open, so it must count as no key and never
  // reach the lobby as a password.
  SysFunc::SaveStringData("KW_DATA_SAVE_KEY_0_1", "v1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
  flow().InitDataUser();
  const std::string sealed = stored("KW_DATA_SAVE_KEY_0_0");
  EXPECT_THAT(sealed, StartsWith("v1:"));
  EXPECT_EQ(storedBytes().find(PASSWORD), std::string::npos);
  flow().InitDataUser();
  // The equal text shows that a key already carrying the prefix is left alone by a second
  // InitDataUser.
  EXPECT_EQ(stored("KW_DATA_SAVE_KEY_0_0"), sealed) << "sealed once, then read as it is";

  struct Row {
    const char* name;
    const char* call;
  };
  const Row rows[] = {
      {"old", "Login old s3cret-Pass 0"},
      {"bad", nullptr},  // the guest way, which has no service here
  };
  for (const Row& row : rows) {
    // The current type and name tell Login which saved account to use.
    SysFunc::SaveStringData("KW_DATA_CUR_TYPE", "0");
    SysFunc::SaveStringData("KW_DATA_CUR_NAME", row.name);
    link.calls.clear();
    flow().Login();
    if (row.call) {
      EXPECT_THAT(link.calls, ElementsAre(row.call)) << row.name;
    } else {
      EXPECT_THAT(link.calls, IsEmpty()) << row.name;
    }
  }
  EXPECT_THAT(log.texts(), Not(Contains(HasSubstr(PASSWORD))));
}

TEST_F(FlowStepTest, AutoGoStepMovesOnByTheCurrentStep) {
  // Fills the room argument in the rows for steps 6 and 11; steps 5 and 10 relink with an empty
  // room.
  lobbyCache().setRoomAppID(77);
  struct Row {
    int from;
    bool answer;
    int after;
    const char* call;  // null: no lobby call
  };
  // The answer does not tell whether a request was made: step 4 answers true without a lobby call,
  // while step 7 answers false although it moves to 8 and loads the user. Steps 0, 1 and 2 all end
  // at 3, but a Login reaches the lobby just from 2. Name and password are empty there, hence the
  // two spaces.
  const Row rows[] = {
      {0, true, 3, nullptr},        {1, true, 3, nullptr},  {2, true, 3, "Login  "},
      {3, true, 3, nullptr},        {4, true, 4, nullptr},
      {5, true, 5, "ReLinkSRS '' ''"},  {10, true, 5, "ReLinkSRS '' ''"},
      {6, true, 6, "ReLinkSRS '' '77'"}, {11, true, 6, "ReLinkSRS '' '77'"},
      {7, false, 8, "LoadUserInfo"}, {8, false, 8, "LoadUserInfo"},
      {9, false, 9, nullptr},       {12, false, 12, nullptr}, {15, false, 15, nullptr},
      {20, true, 20, nullptr},
  };
  for (const Row& row : rows) {
    flow().GotoStep(row.from);
    // GotoStep performs the step's own action, such as the relink of step 5, so the list is
    // emptied before AutoGoStep is judged.
    link.calls.clear();
    EXPECT_EQ(flow().AutoGoStep(), row.answer) << row.from;
    EXPECT_EQ(flow().GetStep(), row.after) << row.from;
    if (row.call) {
      // Has to stop the case here, since front() on an empty vector is undefined.
      ASSERT_FALSE(link.calls.empty()) << row.from;
      EXPECT_THAT(link.calls.front(), StartsWith(row.call)) << row.from;
    } else {
      EXPECT_THAT(link.calls, IsEmpty()) << row.from;
    }
  }
}

TEST_F(FlowStepTest, EachStepPerformsItsActionAndIsRecorded) {
  // Step 12 enters the room given by this entry.
  game().addGameExts({{"bankid", "9001"}});
  struct Row {
    int step;
    const char* call;  // null: none
  };
  const Row rows[] = {
      {5, "ReLinkSRS '' ''"}, {8, "LoadUserInfo"}, {12, "EnterRoom 9001"},
      {14, "ReqBankInfo"},    {7, nullptr},        {13, nullptr},
  };
  for (const Row& row : rows) {
    link.calls.clear();
    log.clear();
    flow().GotoStep(row.step);
    EXPECT_EQ(flow().GetStep(), row.step);
    if (row.call) {
      EXPECT_THAT(link.calls, ElementsAre(row.call)) << row.step;
    } else {
      EXPECT_THAT(link.calls, IsEmpty()) << row.step;
    }
    EXPECT_THAT(log.texts(), Contains("GoToStep:" + std::to_string(row.step)));
  }

  // The connect step after a registration and after a fill-up.
  lobbyCache().setUserName("reg");
  lobbyCache().setPassWord(PASSWORD);
  lobbyCache().setUserType(2);
  SysFunc::SaveIntData("KW_DATA_ANNOY_AREAID", 1);
  struct Connect {
    int before;
    int registerFlag;
    const char* defaultArea;
    std::string call;
  };
  // The last number is the login type, which depends on the step being left. From step 1 it is 1
  // with the register flag set; without the flag, default area 100 gives 4 and area 7 gives 1.
  // From step 2 it is 2.
  const Connect connects[] = {
      {1, 1, "0", std::string("Login reg ") + PASSWORD + " 1"},
      {1, 0, "100", std::string("Login reg ") + PASSWORD + " 4"},
      {1, 0, "7", std::string("Login reg ") + PASSWORD + " 1"},
      {2, 0, "0", std::string("Login reg ") + PASSWORD + " 2"},
  };
  for (const Connect& row : connects) {
    flow().GotoStep(row.before);
    // Written in the first row alone. The rows after it rely on that login having set the flag
    // back to 0.
    if (row.registerFlag) SysFunc::SaveIntData("KW_DATA_REGISTER_FLAG", 1);
    lobbyCache().setDefAreaID(row.defaultArea);
    link.calls.clear();
    collect.events.clear();
    flow().GotoStep(CFlowStep::STEP_LOGIN);
    EXPECT_THAT(link.calls, ElementsAre(row.call)) << row.before << " " << row.defaultArea;
    EXPECT_THAT(collect.events, Contains("point 联网"));
  }
  EXPECT_EQ(SysFunc::LoadIntData("KW_DATA_REGISTER_FLAG"), 0) << "the flag is used once";

  g_lpLobby = nullptr;
  flow().GotoStep(CFlowStep::STEP_RELINK_LOBBY);
  EXPECT_EQ(flow().GetStep(), CFlowStep::STEP_RELINK_LOBBY) << "recorded without a lobby";
  // False stands both for no lobby and for a lobby whose LoadSession answers 0; an answer of 1
  // gives true.
  EXPECT_FALSE(flow().LoadTempSession());
  g_lpLobby = &link;
  EXPECT_TRUE(flow().LoadTempSession());
  link.sessionAnswer = 0;
  EXPECT_FALSE(flow().LoadTempSession());
}

TEST_F(FlowStepTest, TheGuestLogsInWithItsStoredAccountOrAsksForOne) {
  game().setConfigText(GameConfigText::QuickRegisterUrl, "http://127.0.0.1:9/quick");
  // Becomes the type in the guest's Login call.
  SysFunc::SaveIntData("KW_DATA_ANNOY_AREAID", 101);
  today(2026, 12, 21);
  // The stored day equals the scripted today, so the day difference in the log line below is 0.
  SysFunc::SaveIntData("KW_DATA_IS_NEWPLAYER", GameDataCache::ChangeData(2026, 12, 21));

  // Without a stored guest account the web service is asked for one.
  flow().Login();
  EXPECT_THAT(link.calls, IsEmpty());
  EXPECT_THAT(log.texts(), Contains("TK:LoginAnony:dataDay:0"));
  EXPECT_THAT(collect.events, Contains("new player 启动(请求分配账号)"));

  // With one it logs in, the current type 3 always going the guest way.
  SysFunc::SaveStringData("KW_DATA_QUICK_REG_NAME", "guest7");
  AccountSeal::Save("KW_DATA_QUICK_REG_KEY", PASSWORD);
  SysFunc::SaveStringData("KW_DATA_CUR_TYPE", "3");
  SysFunc::SaveStringData("KW_DATA_CUR_NAME", "guest7");
  flow().Login();
  EXPECT_THAT(link.calls, ElementsAre(std::string("Login guest7 ") + PASSWORD + " 101"));
  EXPECT_EQ(storedBytes().find(PASSWORD), std::string::npos);

  // A guest key stored plain before is sealed at its first use.
  SysFunc::SaveStringData("KW_DATA_QUICK_REG_KEY", PASSWORD);
  link.calls.clear();
  // Called directly, passing by the choice Login makes from the current type and name. The plain
  // key still works for this login and is replaced by its sealed form along the way.
  flow().LoginAnony();
  EXPECT_THAT(link.calls, ElementsAre(std::string("Login guest7 ") + PASSWORD + " 101"));
  EXPECT_THAT(stored("KW_DATA_QUICK_REG_KEY"), StartsWith("v1:"));

  // No guest service configured: nothing at all.
  game().setConfigText(GameConfigText::QuickRegisterUrl, "");
  link.calls.clear();
  flow().LoginAnony();
  // guest7 and its key are still stored at this point, so the empty service address alone stops
  // the login.
  EXPECT_THAT(link.calls, IsEmpty());
  EXPECT_THAT(log.texts(), Not(Contains(HasSubstr(PASSWORD))));
}

TEST_F(FlowStepTest, TheSignInRecordCountsOnlyOnItsOwnDay) {
  lobbyCache().setBrandID(3);
  lobbyCache().setNumericID(4567);
  today(2026, 12, 21);
  EXPECT_FALSE(flow().IsTodaySigned());
  // "#" separates the ten fields of the record, so one inside a text is stored as the full-width
  // "＃"; otherwise it would split the field. Brand, user id and the scripted date are added in
  // front. The second argument, 1, does not appear in the record.
  ASSERT_TRUE(flow().SaveSignedData("连签#3天", 1, 3, 200, 900, "a'b#c'c'd'e", 2, 50));
  const std::string text = stored("KW_DATA_SIGNIN_4567");
  EXPECT_EQ(text, "3#4567#20261221#3#200#900#连签＃3天#a'b＃c'c'd'e#2#50");
  EXPECT_TRUE(flow().IsTodaySigned()) << "from the cache";

  struct Row {
    const char* name;
    int day;
    bool clearCache;
    std::string record;  // empty: the one saved above
    bool signedToday;
  };
  // The overlong date has the same numeric value as the right one, 20261221, so it must be refused
  // for its length. The record with nine fields lacks the awards, and the one of user 4568 lies
  // under the setting name of 4567.
  const Row rows[] = {
      {"the next day, the cache holding the record", 22, false, "", false},
      {"the same day, from the store", 21, true, "", true},
      {"the next day, from the store", 22, true, "", false},
      {"another user's ids", 21, true, "3#4568#20261221#3#200#900#m#a'b'c'd'e#2#50", false},
      {"nine fields", 21, true, "3#4567#20261221#3#200#900#m#2#50", false},
      {"a date field too long", 21, true, "3#4567#000000020261221#3#200#900#m#a'b'c'd'e#2#50", false},
  };
  for (const Row& row : rows) {
    // A record written here stays for the rows after it, so the rows that use the one saved above
    // have to come first.
    if (!row.record.empty()) SysFunc::SaveStringData("KW_DATA_SIGNIN_4567", row.record.c_str());
    // Empties the cached record; while one is held, the store is not what gets tested.
    if (row.clearCache) game().init();
    today(2026, 12, row.day);
    EXPECT_EQ(flow().IsTodaySigned(), row.signedToday) << row.name;
  }

  // A record read back carries its awards.
  SysFunc::SaveStringData("KW_DATA_SIGNIN_4567", text.c_str());
  game().init();
  today(2026, 12, 21);
  // Must run before getSignInInfo: after init the cache is empty, and this call fills it from the
  // store.
  ASSERT_TRUE(flow().IsTodaySigned());
  cfgSignIn record;
  ASSERT_TRUE(game().getSignInInfo(record));
  EXPECT_EQ(record.tip, "连签＃3天");
  // The awards split at the apostrophes into a, b＃c, c, d and e. The full-width sign is not turned
  // back on reading.
  EXPECT_EQ(record.rewards[1], "b＃c");
  EXPECT_EQ(record.extraReward, 50);
}

TEST_F(FlowStepTest, APurchaseTakesTheProductAtTheIndexAndAnIndexTheCacheLacksBuysNothing) {
  struct Listener final : ISceneListener {
    std::vector<int> transactions;
    void OnReqTransaction(int state) override { transactions.push_back(state); }
  } listener;
  // The manager keeps a bare pointer to this local object, so it is reset at the end of the case.
  // The checks in between use EXPECT, because a failed ASSERT would return early and leave the
  // pointer dangling.
  HttpManager::sharedHttpManager()->m_pSceneListener = &listener;
  ProductInfoX product;
  product.propId = "prop6";
  game().setProductsVector({product});
  struct Row {
    int index;
    bool buys;
  };
  // With one product cached, 1 lies just past the end and -1 before the start; 0 is the sole valid
  // index.
  for (const Row row : {Row{1, false}, Row{-1, false}, Row{0, true}}) {
    listener.transactions.clear();
    collect.events.clear();
    // The answer is true even when nothing is bought, so the listener and the recorded event have
    // to tell the rows apart.
    EXPECT_TRUE(flow().PayProduct(row.index));
    EXPECT_EQ(!listener.transactions.empty(), row.buys) << row.index;
    EXPECT_EQ(std::count(collect.events.begin(), collect.events.end(), "point 显买") == 1, row.buys) << row.index;
  }
  HttpManager::sharedHttpManager()->m_pSceneListener = nullptr;
}

}  // namespace
