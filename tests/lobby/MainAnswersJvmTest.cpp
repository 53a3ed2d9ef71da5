// The main lobby's account answers over the Android side: every login
// answer with its box, loading view and failure event, the steps after a
// login in their order, the update check over game lists and bundle
// versions, the player's name, score and picture, the temporary sessions,
// the city of the extended information and the other firm's login wait.
#include "tests/lobby/LoginFixture.h"

#include "lobby/entry/CFlowStep.h"
#include "lobby/main/LoginPanel.h"

#include "app/caches/LobbyDataCache.h"
#include "app/flow/CSceneFlow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// The account report and the counts of an answer.
class AccountCollect final : public IDataCollect {
 public:
  // One list for all three kinds of report, so a test can check their order against each other as
  // well as their content.
  std::vector<std::string> log;
  void onPlayerInfo(const std::string& nickname, char sex, int brand, int numeric,
                    int games) override {
    // The sex is a character and is appended as it is, so '0' reads as 0 in the line.
    log.push_back("player " + nickname + " " + sex + " " + std::to_string(brand) + " " +
                  std::to_string(numeric) + " " + std::to_string(games));
  }
  void TalKingDataNewPlayer(const std::string& action, const std::string& label) override {
    log.push_back("new " + action + " " + label);
  }
  void pushTimePoint1(const std::string& name) override { log.push_back("point " + name); }
};

// Stands in for the play-time guard and keeps each answer it is told, so a test can tell a refusal
// passed on from no call at all.
class SessionDefend final : public IDefend {
 public:
  std::vector<bool> answers;
  void OnRespTempSession(bool ok) override { answers.push_back(ok); }
};

// Puts recorders in place of the account report and the guard, and gives each test the same
// channel, version and empty player data. The caches and the flow step are shared objects, so
// whatever a test relies on is set here and not assumed.
class MainAnswersTest : public LoginTest {
 protected:
  void SetUp() override {
    // The base comes first: it installs the embedded JVM, which the scripted answer and the
    // settings store below depend on.
    LoginTest::SetUp();
    IDataCollect::Install(&account);
    IDefend::Install(&sessionDefend);
    GameDataCache& game = *GameDataCache::sharedCache();
    game.clearMobileGameListInfo();
    // This channel appears in the expected failure events and lies inside the range 10000-10099 of
    // the update tests.
    game.setConfigText(GameConfigText::ChannelType, "10050");
    game.setConfigText(GameConfigText::IfNeedGeography, "");
    game.setSessionPurpose(0);
    CFlowStep::sharedFlowStep()->SetFillUp(false);
    // The installed version the update check compares with: a listed 1.1.0 is due, a listed 1.0.0
    // is not.
    EmbeddedJvm::script("GetInfoFormJava:2", "1.0.0");
    // Names, scores and package names left in the store would show up on the next screen, so each
    // test starts with none.
    for (const char* key : {"KW_DATA_CUR_NAME", "KW_DATA_CUR_SCORE", "KW_DATA_CUR_SEX", "KW_DATA_APKNAME"})
      SysFunc::RemoveData(key);
  }
  void TearDown() override {
    // The guard is a member of this fixture and is destroyed with it, so the global pointer is
    // cleared first.
    IDefend::Install(nullptr);
    LoginTest::TearDown();
  }

  // A key the layout lacks also counts as not shown. An EXPECT_FALSE on a mistyped key would
  // therefore pass.
  static bool Shown(LoginMain& main, const char* key) {
    GUI* widget = main.GetCfgGui(key);
    return widget && widget->IsRender();
  }
  static std::string Text(LoginMain& main, const char* key) {
    return LoginMain::WidgetText(main.GetCfgGui(key));
  }
  static std::string Stored(const char* key) {
    std::string value;
    return SysFunc::LoadStringData(key, value) ? value : "<none>";
  }
  // The channel's login-failure events (the frame sends its own others).
  std::vector<std::string> FailureEvents() const {
    std::vector<std::string> events;
    // rfind with position 0 matches just at the start of the line, and the space after the number
    // keeps a longer number with the same beginning out.
    for (const std::string& event : channel.events)
      if (event.rfind("80030 ", 0) == 0) events.push_back(event);
    return events;
  }
  // The failure event as the channel records it.
  std::string FailureEvent(const char* reason, const std::string& type) {
    std::string line = "80030 登录失败";
    // The map puts the fields in byte order of their keys, not in the order written here. In UTF-8
    // 渠 (E6...) sorts before 类 (E7...), so the line reads reason, channel, type.
    const std::map<std::string, std::string> values{
        {"失败原因", reason}, {"登录类型", type}, {"登录渠道", "10050"}};
    for (const auto& [key, value] : values) line += " " + key + "=" + value;
    return line;
  }

  AccountCollect account;
  SessionDefend sessionDefend;
};

TEST_F(MainAnswersTest, EveryRefusalGivesItsBoxHidesTheWaitAndSendsOneFailureEvent) {
  struct Row {
    int code;
    const char* text;
    const char* box;  // null: none
    const char* reason;
    bool fillUp;
  };
  // The text decides about the box as well as the code: code 4 with an empty text shows none, with
  // a text it shows one. Codes 2 and 9 show none even though they carry a text.
  const Row rows[] = {
      {1, "服务忙", "连接游戏服务失败|服务忙", "连接游戏服务失败", false},
      {2, "请补填", nullptr, "登录补填", true},
      {3, "密码错误", "登陆失败|密码错误", "登录失败", false},
      {4, "", nullptr, "登录失败", false},
      {4, "封号", "登入失败|封号", "登录失败", false},
      {5, "稍后", "登入失败|稍后", "登录失败", false},
      {-1, "", nullptr, "登录失败", false},
      {9, "别的", nullptr, "登录失败", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.code) + " " + row.text);
    // The channel, the last target and the fill-up flag live longer than a screen, so each row
    // clears them or it would see the result of the row before.
    channel.events.clear();
    CSceneFlow::ms_nLastTarget = 0;
    CFlowStep::sharedFlowStep()->SetFillUp(false);
    LoginMain* main = runLogin();
    main->m_nCurUserType = 0;
    // The loading view is put up first; otherwise its absence after the answer would prove
    // nothing.
    main->ShowLoading(1, 0, uiRoot::LOAD_ENTERING);
    main->boxes.clear();
    main->calls.clear();
    EXPECT_EQ(main->OnRespSRS(row.code, row.text), 1);
    EXPECT_FALSE(Shown(*main, "KW_LOADING_BACK"));
    // For -1 the test makes no statement about boxes; the other checks of the row still apply.
    if (row.code != -1) {
      if (row.box) {
        EXPECT_THAT(main->boxes, ElementsAre(row.box));
      } else {
        EXPECT_THAT(main->boxes, IsEmpty());
      }
    }
    EXPECT_EQ(CFlowStep::sharedFlowStep()->IsFillUp(), row.fillUp);
    // Only the fill-up answer changes the scene, to 5. The 0 is the value set above, so it means
    // that no change was asked for.
    EXPECT_EQ(CSceneFlow::ms_nLastTarget, row.fillUp ? 5 : 0);
    EXPECT_THAT(FailureEvents(), ElementsAre(FailureEvent(row.reason, "Morvanta通行证登录")));
    // A refusal must not run any of the steps that follow a login, such as loading the room
    // counts.
    EXPECT_THAT(main->calls, IsEmpty());
  }
}

TEST_F(MainAnswersTest, TheFailureEventNamesTheLoginType) {
  struct Row {
    int type;
    const char* name;
  };
  // Types 0, 1 and 2 have names of their own. For the others the number itself is put in brackets,
  // negative ones too: 101 gives "(登录类型：101)".
  for (const Row row : {Row{0, "Morvanta通行证登录"}, Row{1, "Veltoro用户登录"},
                        Row{2, "Morvanta用户登录"}, Row{4, "(登录类型：4)"},
                        Row{101, "(登录类型：101)"}, Row{-1, "(登录类型：-1)"}}) {
    SCOPED_TRACE(row.type);
    channel.events.clear();
    LoginMain* main = runLogin();
    main->m_nCurUserType = row.type;
    main->OnRespSRS(3, "x");
    EXPECT_THAT(FailureEvents(), ElementsAre(FailureEvent("登录失败", row.name)));
  }
}

TEST_F(MainAnswersTest, ALoginRunsItsStepsInOrderAndSendsNoFailureEvent) {
  GameDataCache& game = *GameDataCache::sharedCache();
  game.addGroupInfo(GroupInfoX{});
  // Three rooms, of which two carry a match id. The request must list 7 and 9 in room order and
  // pass over the room that has just a name.
  game.addRoomExtOfGroup(0, {{"matchid", "7"}});
  game.addRoomExtOfGroup(0, {{"name", "plain"}});
  game.addRoomExtOfGroup(0, {{"matchid", "9"}});
  game.SetTouchGroupIndex(0);
  for (const bool signedToday : {false, true}) {
    SCOPED_TRACE(signedToday);
    LoginMain::todaySigned = signedToday;
    lobby.calls.clear();
    account.log.clear();
    LoginMain* main = runLogin();
    // Opening the panel plays MoveUp, and the login must close it again. That is why the sounds
    // below are MoveUp followed by MoveDown.
    main->ShowLoginPanel(1);
    main->m_bZQMatchCountdown = true;
    // The value -1 is changed to 0 by the login, the state in which the start hint may be shown.
    main->m_nJoinHintState = -1;
    main->ShowLoading(1, 0, uiRoot::LOAD_LOGGING_IN);
    main->calls.clear();
    main->OnRespSRS(0, "");
    // The order is part of the check: the counts are loaded before the groups are updated, and the
    // hint comes last. The sign-in button blinks with 1 while today is unsigned and with 0 once it
    // is signed.
    EXPECT_THAT(main->calls,
                ElementsAre("LoadRoomPlayerCnt", "UpdateMainGroup", "UpDateActivityBtns",
                            "ShowSigninBlink " + std::to_string(signedToday ? 0 : 1),
                            "CheckStartVector"));
    EXPECT_THAT(account.log, ElementsAre("new 登录 (登录成功)", "point 登进"));
    EXPECT_GT(main->GetRoomCntRefreshTick(), 0);
    EXPECT_EQ(main->m_nJoinHintState, 0);
    EXPECT_FALSE(Shown(*main, "KW_LOADING_BACK"));
    EXPECT_THAT(main->sounds, ElementsAre("MainMenu.MoveUp", "MainMenu.MoveDown"));
    EXPECT_THAT(lobby.calls, ElementsAre("ReqZQMatchInfo 7 9"));
    EXPECT_THAT(FailureEvents(), IsEmpty());
  }
}

// Tries the check twice per row: directly through CheckAPKURL, for the values it hands back, and
// through a successful login, for the box and what is stored.
TEST_F(MainAnswersTest, TheUpdateCheckOffersTheDuePackageOfTheChannel) {
  struct Row {
    const char* what;
    const char* channel;
    GameDataCache::TextMap ext;
    const char* url;  // null: not due
    int mode;
  };
  // An apostrophe separates the channel items, and an item with two numbers is a range that
  // includes its end: 10050 and 10099 match, 10100 does not. Each "%s" in the address is replaced
  // by the channel.
  const GameDataCache::TextMap full{{"updateChannel", "10000-10099'60001"},
                                    {"apkName", "mahjong2"},
                                    {"apkVersion", "1.1.0"},
                                    {"apkUrl", "http://up.example/%s/mj.apk"},
                                    {"updateMode", "1"}};
  // Changes one key in a copy, so full stays as it is and a row differs from the due case in a
  // single point.
  const auto with = [&full](const char* key, const char* value) {
    GameDataCache::TextMap ext = full;
    ext[key] = value;
    return ext;
  };
  const auto without = [&full](const char* key) {
    GameDataCache::TextMap ext = full;
    ext.erase(key);
    return ext;
  };
  // An item such as "7-" lacks its second number and is compared as text, so it matches channel
  // "7-" but not "7". "%d" and "%n" stay in the address unchanged, which shows that it is not used
  // as a format string. A name with a slash is never due, as it becomes a file name.
  const Row rows[] = {
      {"in the range", "10050", full, "http://up.example/10050/mj.apk", 1},
      {"the range's ends", "10099", full, "http://up.example/10099/mj.apk", 1},
      {"the text item", "60001", full, "http://up.example/60001/mj.apk", 1},
      {"outside the range", "10100", full, nullptr, 0},
      {"a one-number item is text", "7", with("updateChannel", "7-"), nullptr, 0},
      {"a one-number item matches itself", "7-", with("updateChannel", "7-"),
       "http://up.example/7-/mj.apk", 1},
      {"empty items are skipped", "60001", with("updateChannel", "''60001'"),
       "http://up.example/60001/mj.apk", 1},
      {"the same version", "10050", with("apkVersion", "1.0.0"), nullptr, 0},
      {"every %s", "10050", with("apkUrl", "http://%s/%s"), "http://10050/10050", 1},
      {"no %s", "10050", with("apkUrl", "http://up.example/mj.apk"), "http://up.example/mj.apk", 1},
      {"no format but %s", "10050", with("apkUrl", "http://x/%d%n%s"), "http://x/%d%n10050", 1},
      {"mode 2", "10050", with("updateMode", "2"), "http://up.example/10050/mj.apk", 2},
      {"mode 3", "10050", with("updateMode", "3"), "http://up.example/10050/mj.apk", 3},
      {"no channels", "10050", without("updateChannel"), nullptr, 0},
      {"empty channels", "10050", with("updateChannel", ""), nullptr, 0},
      {"no name", "10050", without("apkName"), nullptr, 0},
      {"empty name", "10050", with("apkName", ""), nullptr, 0},
      {"a name with a folder", "10050", with("apkName", "../../evil"), nullptr, 0},
      {"a name with a separator", "10050", with("apkName", "a/b"), nullptr, 0},
      {"no version", "10050", without("apkVersion"), nullptr, 0},
      {"no address", "10050", without("apkUrl"), nullptr, 0},
      {"empty address", "10050", with("apkUrl", ""), nullptr, 0},
      {"no mode", "10050", without("updateMode"), nullptr, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    GameDataCache& game = *GameDataCache::sharedCache();
    // The entries of the row before must go first, or a row that leaves out a key would still find
    // the old value.
    game.clearMobileGameListInfo();
    game.addGameExts(row.ext);
    game.setConfigText(GameConfigText::ChannelType, row.channel);
    SysFunc::RemoveData("KW_DATA_APKNAME");
    LoginMain* main = runLogin();
    // Marks that the check would not produce itself. If they are still there afterwards, a check
    // that found nothing due has left the address and the mode alone.
    std::string url = "-";
    std::string package = "-";
    int mode = -7;
    EXPECT_EQ(main->CheckAPKURL(url, package, mode), row.url != nullptr);
    if (!row.url) {
      EXPECT_EQ(url, "-");
      EXPECT_EQ(mode, -7);
    } else {
      EXPECT_EQ(url, row.url);
      EXPECT_EQ(package, row.ext.at("apkName"));
      EXPECT_EQ(mode, row.mode);
    }
    main->OnRespSRS(0, "");
    // The login makes the same decision again by itself: the box appears exactly in the rows where
    // the direct check found an update.
    EXPECT_EQ(Shown(*main, "HintMessageBox"), row.url != nullptr);
    if (row.url) {
      // The mode chooses the buttons: 1 gives a single OK, 2 gives OK and cancel, and 3 shows the
      // box with neither set.
      EXPECT_EQ(Shown(*main, "KW_Hint_MESSAGE_BOX_OK_1"), row.mode == 1);
      EXPECT_EQ(Shown(*main, "KW_Hint_MESSAGE_BOX_OK_2"), row.mode == 2);
      EXPECT_EQ(Shown(*main, "KW_Hint_MESSAGE_BOX_CANCEL_2"), row.mode == 2);
      EXPECT_EQ(main->m_strUpdateURL, row.url);
      EXPECT_EQ(main->m_nUpdateMode, row.mode);
      // The name is stored with its ending, mahjong2 as "mahjong2.apk". A later login without a
      // due update reads this key to delete the file.
      EXPECT_EQ(Stored("KW_DATA_APKNAME"), row.ext.at("apkName") + ".apk");
    } else {
      EXPECT_EQ(Stored("KW_DATA_APKNAME"), "<none>");
    }
  }
}

TEST_F(MainAnswersTest, ALoginWithoutDueUpdateDeletesTheNamedOldPackage) {
  struct Row {
    const char* stored;  // null: none
    bool deleted;
  };
  // The plain file name is passed on for deletion. The two names with a slash are not, so a stored
  // value cannot lead to a file in another folder.
  for (const Row row : {Row{"mahjong1.apk", true}, Row{nullptr, false}, Row{"../../x.apk", false},
                        Row{"a/b.apk", false}}) {
    SCOPED_TRACE(row.stored ? row.stored : "none");
    SysFunc::RemoveData("KW_DATA_APKNAME");
    if (row.stored) SysFunc::SaveStringData("KW_DATA_APKNAME", row.stored);
    LoginMain* main = runLogin();
    // Clears what the creation of the screen sent to the Java side, so the search below sees the
    // calls of the login answer alone.
    EmbeddedJvm::clearCalls();
    main->OnRespSRS(0, "");
    if (row.deleted) {
      EXPECT_THAT(EmbeddedJvm::calls(), HasSubstr(std::string("DeleteUpdateAPK(") + row.stored));
    } else {
      EXPECT_THAT(EmbeddedJvm::calls(), Not(HasSubstr("DeleteUpdateAPK")));
    }
  }
}

TEST_F(MainAnswersTest, TheUserInformationStoresAndShowsScoreAndPictureAndReportsTheAccount) {
  LobbyDataCache& cache = *LobbyDataCache::sharedCache();
  cache.setBrandID(3);
  cache.setNumericID(90017);
  PlayerInfoX player;
  player.nickname = "阿丽";
  player.sex = '0';
  // This score does not fit into 32 bits (4294967295 at most), so a narrower type anywhere on the
  // way to the label or the store would change the digits.
  player.score = 123456789012LL;
  player.brandId = 3;
  player.numericId = 90017;
  player.wins = 4;
  player.losses = 3;
  player.draws = 2;
  player.escapes = 1;
  // The label shows this stored login name and not the nickname: the screen says alice while the
  // report says 阿丽.
  SysFunc::SaveStringData("KW_DATA_CUR_NAME", "alice");
  struct Row {
    bool held;
    const char* score;
    int frame;
    const char* report;
  };
  // For the held player, the games are 4 + 3 + 2 + 1 = 10 and sex '0' gives frame 0. Without one
  // the defaults apply: score 0, frame 1, and an empty nickname, which leaves two spaces in a row
  // in the report.
  for (const Row row : {Row{true, "123456789012", 0, "player 阿丽 0 3 90017 10"},
                        Row{false, "0", 1, "player  1 0 0 0"}}) {
    SCOPED_TRACE(row.held);
    // Removed in both rows, so the second finds no player left from the first and the first does
    // not add one twice.
    cache.deletePlayer(3, 90017);
    if (row.held) cache.addPlayer(player);
    account.log.clear();
    LoginMain* main = runLogin();
    EXPECT_EQ(main->OnRespUserInfo(), 1);
    EXPECT_EQ(Text(*main, "KW_TEXT_NAME"), "alice");
    EXPECT_EQ(Text(*main, "KW_TEXT_SCORE"), row.score);
    EXPECT_EQ(Stored("KW_DATA_CUR_SCORE"), row.score);
    EXPECT_EQ(Stored("KW_DATA_CUR_SEX"), std::to_string(row.frame));
    EXPECT_TRUE(Shown(*main, "KW_PLAYER_SEX"));
    EXPECT_EQ(main->GetCfgGui("KW_PLAYER_SEX")->GetAniFrameFocus(), row.frame);
    EXPECT_THAT(account.log, ElementsAre(row.report));
    // The next screen shows what was stored.
    LoginMain* next = runLogin();
    next->ShowDefaultUserInfo();
    EXPECT_EQ(Text(*next, "KW_TEXT_SCORE"), row.score);
    EXPECT_EQ(next->GetCfgGui("KW_PLAYER_SEX")->GetAniFrameFocus(), row.frame);
  }
  // The lobby cache is shared with later tests, so the player is taken out again.
  cache.deletePlayer(3, 90017);
}

TEST_F(MainAnswersTest, TheDefaultUserInformationShowsOnlyWhatIsStored) {
  LoginMain* main = runLogin();
  main->ShowDefaultUserInfo();
  EXPECT_EQ(Text(*main, "KW_TEXT_NAME"), "");
  // Without a stored sex the picture stays hidden, as any frame would claim a value that is not
  // known.
  EXPECT_FALSE(Shown(*main, "KW_PLAYER_SEX"));
  SysFunc::SaveStringData("KW_DATA_CUR_NAME", "bob");
  SysFunc::SaveStringData("KW_DATA_CUR_SCORE", "77");
  SysFunc::SaveStringData("KW_DATA_CUR_SEX", "1");
  // The same screen is asked again: the method reads the store at each call, so values saved after
  // the screen was made appear.
  main->ShowDefaultUserInfo();
  EXPECT_EQ(Text(*main, "KW_TEXT_NAME"), "bob");
  EXPECT_EQ(Text(*main, "KW_TEXT_SCORE"), "77");
  EXPECT_TRUE(Shown(*main, "KW_PLAYER_SEX"));
  EXPECT_EQ(main->GetCfgGui("KW_PLAYER_SEX")->GetAniFrameFocus(), 1);
}

TEST_F(MainAnswersTest, ATemporarySessionReachesTheRequestThatAskedForIt) {
  struct Row {
    int purpose;
    bool ok;
    int after;
    const char* box;  // null: none
    bool defendTold;
    const char* call;  // null: none
  };
  // Purposes 1, 3 and 6 are used up by the answer and go back to 0, whether it was granted or
  // refused. For 1 and 3 a refusal shows a box, while 6 passes either answer to the guard. 2 and
  // 100 are not handled here and keep their value.
  const Row rows[] = {
      {1, false, 0, "访问失败|获取SessionID错误,可能导致活动、签到、充值不正常!", false, nullptr},
      {1, true, 0, nullptr, false, nullptr},
      {3, false, 0, "充值失败|获取SessionID错误,如果您已付款,请联系客服补发分值!", false, nullptr},
      {3, true, 0, nullptr, false, nullptr},
      {6, true, 0, nullptr, true, nullptr},
      {6, false, 0, nullptr, true, nullptr},
      {2, true, 2, nullptr, false, nullptr},
      {100, false, 100, nullptr, false, nullptr},
      {0, true, 0, nullptr, false, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.purpose) + (row.ok ? " ok" : " refused"));
    sessionDefend.answers.clear();
    // Set before the answer, since the answer itself carries no purpose and the cache is the one
    // place that says who asked.
    GameDataCache::sharedCache()->setSessionPurpose(row.purpose);
    LoginMain* main = runLogin();
    main->OnRespTempSession(row.ok);
    EXPECT_EQ(GameDataCache::sharedCache()->getSessionPurpose(), row.after);
    if (row.box) {
      EXPECT_THAT(main->boxes, ElementsAre(row.box));
    } else {
      EXPECT_THAT(main->boxes, IsEmpty());
    }
    if (row.defendTold) {
      EXPECT_THAT(sessionDefend.answers, ElementsAre(row.ok));
    } else {
      EXPECT_THAT(sessionDefend.answers, IsEmpty());
    }
    // This holds for a granted sign-in session too, because the set-up leaves today unsigned; the
    // next test covers the signed day.
    EXPECT_THAT(main->calls, IsEmpty());
  }
}

TEST_F(MainAnswersTest, ASignInSessionOpensThePanelWhenTodayIsSigned) {
  LoginMain::todaySigned = true;
  GameDataCache::sharedCache()->setSessionPurpose(1);
  LoginMain* main = runLogin();
  // With purpose 1 and today signed, the granted session opens the panel directly.
  main->OnRespTempSession(true);
  EXPECT_THAT(main->calls, ElementsAre("ShowSigninPanel 1"));
}

TEST_F(MainAnswersTest, TheExtendedInformationKeepsTheCityOfValidIds) {
  LobbyDataCache::sharedCache()->setNumericID(90017);
  struct Row {
    const char* what;
    int code;
    const char* numid;
    const char* province;
    const char* city;
    const char* geography;
    const char* ownKey;     // the stored city of the own id
    const char* otherKey;   // "USERINFOEX_PRO_CITY_" + numid
    bool positionAsked;
  };
  // The own id stores its city twice, with a bar under the own key and without one under the
  // general key; another player's goes just under the general key. The position is asked for when
  // the own city is empty and the geography setting is "T". An id that is empty, has eleven digits
  // or contains a path stores nothing, as it becomes part of a key.
  const Row rows[] = {
      {"own, both", 0, "90017", "广东", "深圳", "T", "广东|深圳", "广东深圳", false},
      {"own, no city", 0, "90017", "广东", "", "T", "<none>", "<none>", true},
      {"own, no city, no geography", 0, "90017", "", "", "F", "<none>", "<none>", false},
      {"another player", 0, "555", "江苏", "南京", "T", "<none>", "江苏南京", false},
      {"an error code", 1, "90017", "广东", "深圳", "T", "<none>", "<none>", false},
      {"a numid with a path", 0, "../1", "广东", "深圳", "T", "<none>", "<none>", false},
      {"a numid of eleven digits", 0, "12345678901", "广东", "深圳", "T", "<none>", "<none>", false},
      {"an empty numid", 0, "", "广东", "深圳", "T", "<none>", "<none>", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Both keys are cleared for each row, since several rows use the same id and would find the
    // city of an earlier one.
    SysFunc::RemoveData("KW_DATA_CUR_CITY_90017");
    const std::string other = std::string("USERINFOEX_PRO_CITY_") + row.numid;
    SysFunc::RemoveData(other.c_str());
    GameDataCache::sharedCache()->setConfigText(GameConfigText::IfNeedGeography, row.geography);
    LoginMain* main = runLogin();
    // Drops the calls made while the screen was created, so a GetGeography found below comes from
    // this answer.
    EmbeddedJvm::clearCalls();
    // The answer counts as handled even when its code or its id is turned down, so 1 is expected
    // in all rows.
    EXPECT_EQ(main->OnRespUserInfoEx(row.code, "", row.numid, row.province, row.city), 1);
    EXPECT_EQ(Stored("KW_DATA_CUR_CITY_90017"), row.ownKey);
    EXPECT_EQ(Stored(other.c_str()), row.otherKey);
    EXPECT_EQ(EmbeddedJvm::calls().find("GetGeography") != std::string::npos, row.positionAsked);
  }
}

TEST_F(MainAnswersTest, TheOtherFirmsLoginWaitsFifteenSeconds) {
  LoginMain* main = runLogin();
  EXPECT_EQ(main->OnRespReqThirdLogin(), 1);
  EXPECT_TRUE(Shown(*main, "KW_LOADING_BACK"));
  // Moving the clock does not hide the view by itself; a frame has to run to notice it. At 14 s
  // the view is still up, and at 14 + 2 = 16 s the limit of 15 s has passed.
  advance(14000);
  frame();
  EXPECT_TRUE(Shown(*main, "KW_LOADING_BACK"));
  advance(2000);
  frames(2);
  EXPECT_FALSE(Shown(*main, "KW_LOADING_BACK"));
}

}  // namespace
