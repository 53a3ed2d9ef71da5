// The table scene host over fake table windows: creation and placement
// of single and grid tables, the first console entry and the online
// start, the routing to every window, the lobby's and the web services'
// answers, the exchange marquee and the table's child commands.
#include "tests/table/SceneHostFixture.h"

#include "tests/app/bridge/LogCapture.h"

#include "app/caches/GameCacheRecords.h"
#include "app/caches/LobbyCacheRecords.h"
#include "app/flow/ScreenCodes.h"

#include "GUI/Source/uiTextCtrl.h"
#include "config/EventChildCmd.h"
#include "table/widgets/WidgetCodes.h"
#include "table/widgets/uiMessageBox.h"
#include "table/widgets/uiZoumadeng.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

namespace {

using ::testing::HasSubstr;

// The lines of the log that start with the prefix.
Lines Only(const Lines& log, const std::string& prefix) {
  // A plain prefix match that keeps the order. "w1" would also take the lines of a "w10"; the
  // largest grid here has nine windows, so its last index is 8.
  Lines out;
  for (const std::string& line : log)
    if (line.rfind(prefix, 0) == 0) out.push_back(line);
  return out;
}

// A missing widget, one of another type and one without text all read as "", so an expected ""
// does not prove that the widget exists.
std::string Text(uiMainView* root, const char* key) {
  auto* text = dynamic_cast<uiTextCtrl*>(root->GetCfgGui(key));
  return text && text->GetText() ? text->GetText() : "";
}

// False both for a hidden box and for a screen that has no such box, which lets the cases without
// a window use it too.
bool BoxShown(uiMainView* root) {
  GUI* box = root->GetCfgGui("KW_MSGBOX_HINT");
  return box && box->IsVisible();
}

// The child-command record of a table widget.
EventChildCmd Command(const char* key, unsigned command, unsigned wparam = 0) {
  // The record travels as raw bytes: the tests pass cmd.data() with sizeof cmd, and the last case
  // sends one byte less.
  EventChildCmd cmd;
  cmd.SetKey(key);
  cmd.command = command;
  cmd.wparam = wparam;
  return cmd;
}

}  // namespace

// Creation ---------------------------------------------------------------------------

TEST_F(SceneHostTest, ASingleTableIsOnlineOrConsoleAndLendsItsViewAndShell) {
  struct Row {
    bool console;
    const char* made;
  };
  // The second row replaces the running table of the first, so the services checked below must
  // follow the new table and not keep the old one.
  for (const Row row : {Row{false, "make online 960x640 0"}, Row{true, "make console 960x640 0"}}) {
    log.clear();
    uiMainView* root = runTable(row.console)->GetMainRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Only(log, "make"), Lines{row.made}) << row.made;
    FakeWindow* first = window(root, 0);
    ASSERT_NE(first, nullptr);
    // A single table holds one window; positions past the end and below zero answer null instead
    // of reading outside the list.
    EXPECT_EQ(root->getMainView(1), nullptr);
    EXPECT_EQ(root->getMainView(-1), nullptr);
    // The cast selects the IMainScene part of the host, so that both sides of the comparison have
    // the same pointer type.
    EXPECT_EQ(first->mainScene, static_cast<IMainScene*>(root));
    EXPECT_EQ(first->GetParent(), root);
    EXPECT_EQ(root->GetGameView(), first->GetMainView(""));
    // The table's box is the screen's, and the play-time service shows on
    // the table.
    EXPECT_TRUE(root->ShowMessageBox("t", "x", TRUE, 0));
    EXPECT_TRUE(BoxShown(root));
    // The play-time service and the recharge service are both expected to hold the view of window
    // 0, which is the host's own view as well.
    EXPECT_EQ(defend.view, root->GetGameView());
    EXPECT_EQ(Recharge::shareRecharge()->GetGameView(), root->GetGameView());
    EXPECT_EQ(Recharge::shareRecharge()->GetGameShell(), first->GetMainShell());
  }
}

TEST_F(SceneHostTest, AGoneTableLeavesNoServiceShowingOnIt) {
  uiMainView* root = runTable(true)->GetMainRoot();
  // The view must be set to begin with; otherwise the null checks at the end would pass without
  // anything having been cleared.
  ASSERT_NE(root->GetGameView(), nullptr);
  ASSERT_NE(defend.view, nullptr);
  // An empty scene takes the table's place. Two frames are stepped before the checks, so that the
  // change of scene and the release of the old table have time to finish.
  director().replaceScene(engine::create<engine::Scene>());
  frame();
  frame();
  EXPECT_EQ(defend.view, nullptr);
  EXPECT_EQ(defend.shell, nullptr);
  EXPECT_EQ(Recharge::shareRecharge()->GetGameView(), nullptr);
  EXPECT_EQ(Recharge::shareRecharge()->GetGameShell(), nullptr);
}

TEST_F(SceneHostTest, AGridOfConsoleTablesIsPlacedByItsFirstWindowsCount) {
  struct Spot {
    float x, y;
  };
  struct Row {
    int tables;
    float scale;
    std::vector<Spot> spots;
  };
  // Up to four tables stand two by two at half size: 960 x 0.5 / 2 = 240 and 640 x 0.5 / 2 = 160
  // from the middle. Five or nine stand three by three, 960 / 3 = 320 apart across and 213 down,
  // the fraction of 640 / 3 being dropped. Rows fill from the left, so table 4 of five is column
  // 1, row 1, at (0, 0). The scale is exactly 0.3333; a true third would fail the float
  // comparison.
  const std::vector<Row> rows = {
      {4, 0.5f, {{-240, -160}, {240, -160}, {-240, 160}, {240, 160}}},
      {5, 0.3333f, {{-320, -213}, {0, -213}, {320, -213}, {-320, 0}, {0, 0}}},
      {9,
       0.3333f,
       {{-320, -213}, {0, -213}, {320, -213}, {-320, 0}, {0, 0}, {320, 0}, {-320, 213}, {0, 213}, {320, 213}}},
  };
  // Set before the scene is made, since the host picks between one table and a grid during
  // creation.
  CSceneFlow::ms_sceneData.mutiConsole = true;
  for (const Row& row : rows) {
    log.clear();
    // The fake windows answer this from GetMaxUser, and the number of windows in the grid must
    // come out equal to it.
    maxUser = row.tables;
    uiMainView* root = runTable(true)->GetMainRoot();
    std::vector<IMainView*> views;
    ASSERT_TRUE(root->getMainViews(views));
    ASSERT_EQ(views.size(), row.spots.size()) << row.tables;
    for (std::size_t j = 0; j < views.size(); ++j) {
      GUI* widget = views[j]->getMainGui();
      EXPECT_FLOAT_EQ(widget->GetStartPosX(), row.spots[j].x) << row.tables << " table " << j;
      EXPECT_FLOAT_EQ(widget->GetStartPosY(), row.spots[j].y) << row.tables << " table " << j;
      EXPECT_FLOAT_EQ(widget->GetScaleX(), row.scale) << row.tables << " table " << j;
      EXPECT_FLOAT_EQ(widget->GetScaleY(), row.scale) << row.tables << " table " << j;
      EXPECT_EQ(dynamic_cast<FakeWindow*>(views[j])->mainScene, static_cast<IMainScene*>(root));
    }
    // Every table sits down at creation; the entry adds no first sit-down.
    EXPECT_EQ(Only(log, "w0 UserEnter"), (Lines{"w0 UserEnter 1"})) << row.tables;
    // The last window is checked as well as window 0: with nine tables it is w8, and it must have
    // sat down exactly once.
    EXPECT_EQ(Only(log, "w" + std::to_string(row.tables - 1) + " UserEnter").size(), 1u);
    // The last "make" line carries the highest index, so no window beyond the count was attempted.
    EXPECT_EQ(Only(log, "make muti").back(),
              "make muti 960x640 " + std::to_string(row.tables - 1));
  }
}

TEST_F(SceneHostTest, CreationStopsAtAWindowThatCannotBeMade) {
  struct Row {
    const char* name;
    bool muti;
    bool console;
    int failAt;
    std::size_t kept;
    bool box;  // window 0's box is the screen's
  };
  // With failAt 2 the default grid of four keeps windows 0 and 1 and tries no further, and the box
  // still works because it belongs to window 0. A single table that fails keeps nothing. A grid
  // asked for without the console flag makes no window at all, although none is told to fail.
  const Row rows[] = {
      {"single table fails", false, true, 0, 0, false},
      {"third table of a grid fails", true, true, 2, 2, true},
      {"grid without the console flag", true, false, -1, 0, false},
  };
  for (const Row& row : rows) {
    log.clear();
    CSceneFlow::ms_sceneData.mutiConsole = row.muti;
    failAt = row.failAt;
    uiMainView* root = runTable(row.console)->GetMainRoot();
    std::vector<IMainView*> views;
    // The answer is not checked, because two of the rows leave the list empty; the size below
    // tells the cases apart.
    root->getMainViews(views);
    EXPECT_EQ(views.size(), row.kept) << row.name;
    // The host must bear this call with no window behind it; in those rows it simply shows no box.
    root->ShowMessageBox("", "a notice", TRUE, 0);
    EXPECT_EQ(BoxShown(root), row.box) << row.name;
  }
}

TEST_F(SceneHostTest, APeriodicMatchTableMarksTheCacheAndAsksTheServerTime) {
  // Mode 300 is what marks the room as a periodic match, and it has to be in the cache before the
  // table is created.
  LobbyDataCache::sharedCache()->setRoomMode(300);
  runTable(false);
  EXPECT_TRUE(GameDataCache::sharedCache()->getPeriodicMatchTable());
  // The shorter prefix takes in both clock calls of the lobby, so the comparison also shows that
  // CalibrationMatchTime was not asked.
  EXPECT_EQ(Only(log, "lobby Calibration"), (Lines{"lobby CalibrationZQMatchSvrTime"}));
}

// Entry ------------------------------------------------------------------------------

TEST_F(SceneHostTest, ASingleConsoleTableSitsDownOnItsFirstEntryOnly) {
  SceneMainView* layer = runTable(true);
  EXPECT_EQ(layer->GetSceneID(), 14);
  // The sit-down comes before OnEnter and carries 0, whereas the windows of a grid sit down with 1
  // while they are created.
  EXPECT_EQ(Only(log, "w0"), (Lines{"w0 UserEnter 0", "w0 OnEnter"}));
  EXPECT_FALSE(uiMainView::ms_bInit);
  // Another scene was pushed over the table and popped again.
  layer->onExit();
  layer->onEnter();
  EXPECT_EQ(Only(log, "w0"), (Lines{"w0 UserEnter 0", "w0 OnEnter", "w0 OnExit", "w0 OnEnter"}));
}

TEST_F(SceneHostTest, TheOnlineTableStartsItsGameOncePerStartOnLine) {
  LobbyDataCache* cache = LobbyDataCache::sharedCache();
  cache->setBrandID(3);
  cache->setNumericID(4567);
  // Leaves a mark for the next online table, so it comes before runTable(); the entry uses the
  // mark up.
  SceneMainView::startOnLine();
  SceneMainView* layer = runTable(false);
  EXPECT_EQ(layer->GetSceneID(), 13);
  // The window hears of its entry before it gets the sender and the own id. The id is taken from
  // the lobby cache filled above.
  EXPECT_EQ(Only(log, "w0"), (Lines{"w0 OnEnter", "w0 SetMainSender", "w0 SetSelfUserID 3 4567"}));
  EXPECT_EQ(Only(log, "lobby"), Lines{"lobby StartGame"});
  EXPECT_EQ(window(layer->GetMainRoot(), 0)->sender, static_cast<IMainSender*>(layer->GetMainRoot()));
  EXPECT_FALSE(uiMainView::ms_bStartOnLine);
  // After leaving and entering again the log still holds one StartGame, because the mark was
  // cleared by the first entry.
  layer->onExit();
  layer->onEnter();
  EXPECT_EQ(Only(log, "lobby"), Lines{"lobby StartGame"});
}

TEST_F(SceneHostTest, AStartOnLineWaitsForAnOnlineTableWithALobby) {
  struct Row {
    const char* name;
    bool console;
    bool withLobby;
  };
  // A mark that cannot be used stays set instead of being lost: the console table does not play
  // online, and without a lobby there is nobody to start the game with.
  for (const Row row : {Row{"console table", true, true}, Row{"no lobby", false, false}}) {
    log.clear();
    g_lpLobby = row.withLobby ? &lobby : nullptr;
    SceneMainView::startOnLine();
    runTable(row.console);
    EXPECT_TRUE(Only(log, "lobby").empty()) << row.name;
    EXPECT_TRUE(Only(log, "w0 SetMainSender").empty()) << row.name;
    EXPECT_TRUE(uiMainView::ms_bStartOnLine) << row.name;
    // Cleared by hand, as the point of the case is that the table does not do it; the next row
    // then begins without a leftover mark.
    uiMainView::ms_bStartOnLine = false;
  }
}

// Routing ----------------------------------------------------------------------------

TEST_F(SceneHostTest, TheLobbysBytesChatAndTheScenesEventsReachEveryWindowInOrder) {
  CSceneFlow::ms_sceneData.mutiConsole = true;
  // Three windows, so that a call that reached only the first or the last one would show.
  maxUser = 3;
  SceneMainView* layer = runTable(true);
  uiMainView* root = layer->GetMainRoot();
  struct Row {
    const char* name;
    std::function<void()> act;
    const char* line;
  };
  // The array also holds a terminator, but the row passes length 3, so the windows must receive
  // "abc" and nothing more.
  char bytes[] = "abc";
  // The colour 0xFF00 is logged in decimal as 65280. A null chat text must arrive as an empty
  // string, which leaves the blank at the end of its line. The exit row leaves the windows in
  // place, so the back key and the shake after it still reach all three.
  const Row rows[] = {
      {"bytes", [&] { root->Recv(7, bytes, 3); }, "Recv 7 abc"},
      {"chat", [&] { root->OnPacketChatMsg(1, 0xFF00, 3, 45, "hi"); }, "Chat 1 65280 3 45 hi"},
      {"chat without text", [&] { root->OnPacketChatMsg(0, 1, 2, 3, nullptr); }, "Chat 0 1 2 3 "},
      {"exit", [&] { layer->onExit(); }, "OnExit"},
      {"back key", [&] { layer->keyBackClicked(); }, "OnKeyBackClickedInGame"},
      {"shake", [&] { layer->onShake(); }, "OnShake"},
  };
  for (const Row& row : rows) {
    log.clear();
    row.act();
    const std::string line = row.line;
    // The whole log is compared, so a second call to a window or a line from another fake fails as
    // well.
    EXPECT_EQ(log, (Lines{"w0 " + line, "w1 " + line, "w2 " + line})) << row.name;
  }
}

TEST_F(SceneHostTest, BytesOfAnImpossibleTypeOrLengthAreDropped) {
  uiMainView* root = runTable(true)->GetMainRoot();
  char bytes[4] = {};
  struct Row {
    int type;
    char* data;
    int length;
  };
  // The window takes type and length as unsigned short while the host takes int. Passed on
  // unchecked, 65536 would arrive as 0 and -1 as 65535. The array has four bytes, so such a length
  // must be refused before any byte is read. Null data with a length of 2 is refused too.
  for (const Row row : {Row{7, bytes, -1}, Row{7, bytes, 65536}, Row{-1, bytes, 1}, Row{7, nullptr, 2}}) {
    log.clear();
    // A new capture for each row, so that the "dropped" message has to come from this row's call.
    LogCapture capture;
    root->Recv(row.type, row.data, row.length);
    EXPECT_TRUE(Only(log, "w0").empty()) << row.type << " " << row.length;
    EXPECT_THAT(capture.texts(), ::testing::Contains(HasSubstr("dropped"))) << row.length;
  }
}

TEST_F(SceneHostTest, TheNetworkAndSceneSidesForwardToTheLobby) {
  SceneMainView* layer = runTable(false);
  uiMainView* root = layer->GetMainRoot();
  struct Row {
    const char* name;
    std::function<int()> act;
    const char* line;  // null: none
    int answer;
    int answerWithoutLobby;
  };
  // Most answers are the lobby's own, with 0 when there is no lobby. Leaving is different:
  // LeaveGame and LeaveRoom answer 1 in both cases, so a caller may go on leaving without a lobby.
  // The fake's LeaveGame returns nothing, so that 1 comes from the host.
  const Row rows[] = {
      {"packet", [&] { return root->SendPacketClientToServer(9, "xy", 2); }, "lobby SendPacket 9 xy", 1, 0},
      {"chat", [&] { return root->SendChatMsg(true, 5, 6, 7, "hey"); }, "lobby SendChatMsg 1 5 6 7 hey", 1, 0},
      {"seat", [&] { return root->ChangeSeat(); }, "lobby ChangeSeat", 0, 0},
      {"match clock", [&] { return root->CalibrationMatchTime(2, 30); }, "lobby CalibrationMatchTime 2 30", 0, 0},
      {"zq clock", [&] { return root->CalibrationZQMatchSvrTime(); }, "lobby CalibrationZQMatchSvrTime", 0, 0},
      {"leave game", [&] { return root->LeaveGame(2); }, "lobby LeaveGame 2", 1, 1},
      {"leave room", [&] { return root->LeaveRoom(0); }, "lobby LeaveRoom 0", 1, 1},
      {"bank", [&] { return root->reqBankInfo(); }, "lobby ReqBankInfo", 1, 0},
  };
  for (const Row& row : rows) {
    // Put back for each row, because the second half of the row before took the lobby away.
    g_lpLobby = &lobby;
    log.clear();
    EXPECT_EQ(row.act(), row.answer) << row.name;
    EXPECT_EQ(log, Lines{row.line}) << row.name;
    g_lpLobby = nullptr;
    log.clear();
    EXPECT_EQ(row.act(), row.answerWithoutLobby) << row.name << " without lobby";
    EXPECT_TRUE(log.empty()) << row.name << " without lobby";
  }
  // The answer false does not mean failure here: the layer's accelerometer is enabled afterwards.
  EXPECT_FALSE(root->EnableAccelerometer(true));
  EXPECT_TRUE(layer->isAccelerometerEnabled());
}

TEST_F(SceneHostTest, TheConsoleTableGoesOnlineOrStartsAfresh) {
  struct Row {
    const char* name;
    bool mainGroup;
    bool reset;
    int target;
  };
  // Going online leads to scene 9, or to scene 1 when the main group is set; a fresh table asks
  // for 14, the console table's own scene id. The three targets differ, so a value left by the row
  // before cannot pass for a new one.
  const Row rows[] = {
      {"online, site list", false, false, 9},
      {"online, main group", true, false, 1},
      {"a fresh table", false, true, 14},
  };
  for (const Row& row : rows) {
    CSceneFlow::ms_sceneData.mainGroup = row.mainGroup;
    uiMainView* root = runTable(true)->GetMainRoot();
    log.clear();
    EXPECT_EQ(row.reset ? root->ReqConsoleResetGame() : root->ReqConsoleToOnline(), 0) << row.name;
    EXPECT_EQ(CSceneFlow::ms_nLastTarget, row.target) << row.name;
    // Going online asks the login flow once whether it can move on by itself; the fake answers no.
    // Starting afresh does not touch the flow.
    EXPECT_EQ(Only(log, "AutoGoStep").size(), row.reset ? 0u : 1u) << row.name;
  }
}

// Lobby answers ------------------------------------------------------------------------

TEST_F(SceneHostTest, ALostLinkOffersTheReconnectOnlyAtTheOnlineTable) {
  struct Row {
    bool console;
    const char* step;
    bool box;
  };
  // The same lost link gives step 11 and the reconnect box at an online table, but step 10 and no
  // box at a console table, where play does not depend on the link.
  for (const Row row : {Row{false, "step 11", true}, Row{true, "step 10", false}}) {
    log.clear();
    uiMainView* root = runTable(row.console)->GetMainRoot();
    // Drops the lines written while the table was made, so the step and the event below come from
    // the answer alone.
    log.clear();
    EXPECT_EQ(root->OnRespSRS(-1, ""), 1);
    EXPECT_EQ(Only(log, "step"), Lines{row.step});
    EXPECT_EQ(BoxShown(root), row.box) << row.step;
    if (row.box) {
      EXPECT_EQ(Text(root, "KW_TITLE_HINT"), "网络异常");
      EXPECT_EQ(Text(root, "KW_TEXT_HINT"), "与服务器的连接断开，请检查你的网络是否正常！是否重连？");
      EXPECT_EQ(dynamic_cast<uiMessageBox*>(root->GetCfgGui("KW_MSGBOX_HINT"))->GetNotifyID(), 3u);
    }
    const Lines events = Only(log, "event");
    // One event is reported for either kind of table. The comparison ends at "登录渠道=", since the
    // channel behind it is not part of what this case fixes.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_THAT(events[0], HasSubstr("event 80060 游戏断线事件 断线类型=断开连接 登录渠道="));
  }
}

TEST_F(SceneHostTest, ALinkAnswerMovesTheLoginFlow) {
  uiMainView* root = runTable(false)->GetMainRoot();
  struct Row {
    int code;
    Lines steps;
  };
  // Code 0 takes two steps in this order, 7 and then 8. Codes 1 and 3 must leave the log empty,
  // not merely take no step.
  for (const Row& row : {Row{0, {"step 7", "step 8"}}, Row{1, {}}, Row{3, {}}}) {
    log.clear();
    root->OnRespSRS(row.code, "");
    EXPECT_EQ(log, row.steps) << row.code;
  }
}

TEST_F(SceneHostTest, RoomAnswers) {
  struct Row {
    const char* name;
    int code;
    const char* text;
    bool mainGroup;
    bool forStore;
    const char* box;     // the text shown, null: no box
    const char* lobby;   // the lobby's call, null: none
    int target;          // the scene asked for, 0: none
  };
  // Codes 1 and 8 show their text, but an empty text opens no box, and code 5 shows nothing even
  // with one. Code 9 leaves the room and stays at the table. Code 10 changes the scene: to 9 as a
  // rule, to 1 with the main group set, and to 11 when the player is on the way to the store,
  // which goes before the main group.
  const Row rows[] = {
      {"message", 1, "桌子已满", false, false, "桌子已满", nullptr, 0},
      {"hint 8", 8, "请稍候", false, false, "请稍候", nullptr, 0},
      {"empty message", 1, "", false, false, nullptr, nullptr, 0},
      {"a hint without box", 5, "x", false, false, nullptr, nullptr, 0},
      {"stood up", 9, "", false, false, nullptr, "lobby LeaveRoom 0", 0},
      // The scene flow leaves the game on its change to the site list.
      {"room left", 10, "", false, false, nullptr, "lobby LeaveGame -1", 9},
      {"room left, main group", 10, "", true, false, nullptr, nullptr, 1},
      {"room left for the store", 10, "", true, true, nullptr, "lobby LeaveRoom 0", 11},
  };
  for (const Row& row : rows) {
    CSceneFlow::ms_sceneData.mainGroup = row.mainGroup;
    // Back to zero for each row, so that a row expecting no change of scene does not read the
    // target of an earlier one.
    CSceneFlow::ms_nLastTarget = 0;
    uiMainView* root = runTable(false)->GetMainRoot();
    if (row.forStore) {
      // The click on the recharge hint is what marks the table as left for the store. The log is
      // cleared after it, so the LeaveRoom the click causes is not counted as part of the room
      // answer.
      const EventChildCmd cmd = Command("KW_RECHARGE_SEE", WidgetCodes::kClick);
      root->SendNotifyMessage(cmd.data(), sizeof cmd);
    }
    log.clear();
    root->OnRespRoom(row.code, row.text);
    EXPECT_EQ(BoxShown(root), row.box != nullptr) << row.name;
    if (row.box) {
      EXPECT_EQ(Text(root, "KW_TEXT_HINT"), row.box) << row.name;
      EXPECT_EQ(Text(root, "KW_TITLE_HINT"), "") << row.name;
      EXPECT_TRUE(dynamic_cast<uiMessageBox*>(root->GetCfgGui("KW_MSGBOX_HINT"))->IsOnlyShowOK());
    }
    // The row for the store checks that the mark survives the answer instead of comparing the
    // lobby's lines.
    if (row.forStore) {
      EXPECT_TRUE(root->IsLeaveForStore());
    } else {
      EXPECT_EQ(Only(log, "lobby"), row.lobby ? Lines{row.lobby} : Lines{}) << row.name;
    }
    EXPECT_EQ(CSceneFlow::ms_nLastTarget, row.target) << row.name;
  }
}

TEST_F(SceneHostTest, LeavingAPeriodicMatchRoomClearsTheTableFlag) {
  LobbyDataCache::sharedCache()->setRoomMode(300);
  uiMainView* root = runTable(false)->GetMainRoot();
  // Checked first, so that the false below shows a flag being cleared and not one that was never
  // set.
  ASSERT_TRUE(GameDataCache::sharedCache()->getPeriodicMatchTable());
  root->OnRespRoom(10, "");
  EXPECT_FALSE(GameDataCache::sharedCache()->getPeriodicMatchTable());
}

TEST_F(SceneHostTest, TheUserInfoShowsTheScoreAndClearsTheLowMoneyMarkWhenItSuffices) {
  LobbyDataCache* cache = LobbyDataCache::sharedCache();
  cache->setBrandID(1);
  cache->setNumericID(88);
  struct Row {
    long long score;
    int roomLimit;
    const char* shown;
    bool marked;
  };
  // The first score does not fit in 32 bits and must be shown whole; it covers the limit of 100,
  // so the mark goes. In the second row 500 is below 1000 and the mark stays.
  const Row rows[] = {
      {12345678901LL, 100, "12345678901", false},
      {500, 1000, "500", true},
  };
  for (const Row& row : rows) {
    PlayerInfoX self;
    self.brandId = 1;
    self.numericId = 88;
    self.score = row.score;
    self.wins = 1;
    // Both rows add the same pair of ids; the second expects "500" on the screen, so the newer
    // record has to be the one found.
    cache->addPlayer(self);
    RoomInfoX room;
    room.minScore = row.roomLimit;
    GameDataCache::sharedCache()->setCurrentRoom(room);
    uiMainView* root = runTable(false)->GetMainRoot();
    // Set by hand, because a mark that is already off could not show whether the answer clears it.
    root->SetLowMoneyMark(true);
    log.clear();
    root->OnRespUserInfo();
    EXPECT_EQ(Only(log, "step"), Lines{"step 9"});
    EXPECT_EQ(Text(root, "KW_MY_SCORE"), row.shown);
    EXPECT_EQ(root->GetLowMoneyMark(), row.marked) << row.shown;
  }
  // The caches are shared by the whole test program, and TearDown removes neither this player nor
  // the room.
  cache->deletePlayer(1, 88);
  GameDataCache::sharedCache()->setCurrentRoom({});
}

TEST_F(SceneHostTest, ATemporarySessionIsUsedByItsPurpose) {
  struct Row {
    const char* name;
    int purpose;
    bool ok;
    Lines calls;
    const char* boxTitle;  // null: no box
    int purposeAfter;
  };
  // A session that was asked for is used once: purposes 2, 3 and 6 go back to 0 whether it
  // succeeded or failed. Purpose 1 is left at 1 with no call made. A failure opens a box for the
  // line box and the recharge, while the play-time service is told of success and failure alike
  // and shows no box here.
  const Row rows[] = {
      {"line box", 2, true, {"w0 ReqLineBoxInfo"}, nullptr, 0},
      {"line box failed", 2, false, {}, "访问失败", 0},
      {"recharge failed", 3, false, {}, "充值失败", 0},
      {"play time", 6, true, {"defend session 1"}, nullptr, 0},
      {"play time failed", 6, false, {"defend session 0"}, nullptr, 0},
      {"sign-in is the lobby's", 1, true, {}, nullptr, 1},
  };
  for (const Row& row : rows) {
    uiMainView* root = runTable(false)->GetMainRoot();
    // Set after the table is made and right before the answer, which reads it to decide who gets
    // the session.
    GameDataCache::sharedCache()->setSessionPurpose(row.purpose);
    log.clear();
    root->OnRespTempSession(row.ok);
    EXPECT_EQ(log, row.calls) << row.name;
    EXPECT_EQ(BoxShown(root), row.boxTitle != nullptr) << row.name;
    if (row.boxTitle) {
      EXPECT_EQ(Text(root, "KW_TITLE_HINT"), row.boxTitle) << row.name;
    }
    EXPECT_EQ(GameDataCache::sharedCache()->getSessionPurpose(), row.purposeAfter) << row.name;
  }
}

TEST_F(SceneHostTest, APlayerLeavingReachesTheTablesOnlyWhileTheScoreSuffices) {
  LobbyDataCache* cache = LobbyDataCache::sharedCache();
  cache->setBrandID(1);
  cache->setNumericID(90);
  PlayerInfoX self;
  self.brandId = 1;
  self.numericId = 90;
  self.score = 500;
  self.wins = 1;
  cache->addPlayer(self);
  struct Row {
    int roomLimit;
    Lines calls;
  };
  // The own score is 500. A limit of 100 is covered and the call goes through; with 1000 the host
  // keeps it back, and the log stays completely empty.
  for (const Row& row : {Row{100, {"w0 OnPlayerLeaveEx"}}, Row{1000, {}}}) {
    RoomInfoX room;
    room.minScore = row.roomLimit;
    GameDataCache::sharedCache()->setCurrentRoom(room);
    uiMainView* root = runTable(false)->GetMainRoot();
    log.clear();
    root->OnRespPlayerLeaveEx();
    EXPECT_EQ(log, row.calls) << row.roomLimit;
  }
  cache->deletePlayer(1, 90);
  GameDataCache::sharedCache()->setCurrentRoom({});
}

TEST_F(SceneHostTest, ContinuousMatchAnswersReachEveryWindow) {
  CSceneFlow::ms_sceneData.mutiConsole = true;
  maxUser = 2;
  uiMainView* root = runTable(true)->GetMainRoot();
  struct Row {
    int code;
    const char* text;
    Lines each;  // the calls of one window, in order
  };
  // Codes 3 and 4 carry their number as text, so "75" must reach the window as the value 75. Code
  // 3 makes two calls, setting the time before showing it. Code 7 is unknown here and does
  // nothing.
  const Row rows[] = {
      {1, "", {"ShowMatchRank"}},
      {2, "", {"ShowMatchAwardPool"}},
      {3, "75", {"setPrizeGivingTime 75", "ShowMatchPrizeGivingTime 75"}},
      {4, "30", {"setRestTime 30"}},
      {5, "开赛了", {"ShowMatchBroadMsg 开赛了"}},
      {6, "", {"updataPlayerMatchInfo"}},
      {-1, "", {"ExitMatch"}},
      {7, "", {}},
  };
  for (const Row& row : rows) {
    log.clear();
    root->OnRespCXMatchInfo(row.code, row.text);
    Lines expected;
    // Builds the expected order window by window: for code 3, both calls of w0 come before the
    // first call of w1.
    for (const char* w : {"w0 ", "w1 "})
      for (const std::string& call : row.each) expected.push_back(w + call);
    EXPECT_EQ(log, expected) << row.code;
  }
  log.clear();
  root->OnRespMatchResult(3, 500);
  EXPECT_EQ(log, (Lines{"w0 ShowMatchResult 3 500", "w1 ShowMatchResult 3 500"}));
}

TEST_F(SceneHostTest, PeriodicMatchAnswersReachTheWindowWithTheWaitValue) {
  uiMainView* root = runTable(false)->GetMainRoot();
  struct Row {
    const char* name;
    std::function<void()> act;
    Lines calls;
  };
  // The rows share one table and build on each other, so their order matters. The wait value 3 is
  // stored by the wait result and repeated after the next rank; the match result clears it, and
  // the last rank stands alone again.
  const Row rows[] = {
      {"rank without wait", [&] { root->OnRespZQMatchInfo(6, ""); }, {"w0 ShowZQMatchRank"}},
      {"broadcast", [&] { root->OnRespZQMatchInfo(7, "第二轮"); }, {"w0 ShowMatchBroadMsg 第二轮"}},
      {"continue", [&] { root->OnRespZQMatchInfo(8, ""); }, {"w0 ShowMatchContinueBtn"}},
      {"wait panel", [&] { root->OnRespZQMatchInfo(9, ""); }, {"w0 ShowMatchWaitPanel"}},
      {"players", [&] { root->OnRespZQMatchInfo(10, ""); }, {"w0 updataPlayerMatchInfo"}},
      {"rest time", [&] { root->OnRespZQMatchInfo(12, "45"); }, {"w0 setZQMatchRestTime 45"}},
      {"other code", [&] { root->OnRespZQMatchInfo(11, ""); }, {}},
      {"wait result", [&] { EXPECT_EQ(root->OnRespZQMatchWaitResult(3), 1); }, {"w0 ShowZQMatchWaitResult 3"}},
      {"rank with wait", [&] { root->OnRespZQMatchInfo(6, ""); }, {"w0 ShowZQMatchRank", "w0 ShowZQMatchWaitResult 3"}},
      {"result", [&] { root->OnRespZQMatchResult(2, "第二名"); }, {"w0 ShowZQMatchResult 2 第二名"}},
      {"rank after the result", [&] { root->OnRespZQMatchInfo(6, ""); }, {"w0 ShowZQMatchRank"}},
      {"left", [&] { root->OnRespZQMatchInfo(-1, ""); }, {"w0 ExitZQMatch"}},
  };
  for (const Row& row : rows) {
    log.clear();
    row.act();
    EXPECT_EQ(log, row.calls) << row.name;
  }
  // The stored wait value is back at 0, so a later match does not inherit it.
  EXPECT_EQ(root->GetZQMatchWait(), 0);
}

TEST_F(SceneHostTest, TheServerTimeShowsTheCountdownOnlyBeforeTheMatchBegins) {
  LobbyDataCache* cache = LobbyDataCache::sharedCache();
  ZQMatchInfo match;
  match.matchId = 77;
  match.startTime = 100000;
  match.signupDelay = 600;
  // The begin is the sum of the three values: 100000 + 600 + 60 = 100660.
  match.matchDelay = 60;  // begins at 100660
  cache->setZQMatchInfo(77, match);
  cache->setZQMatchid(77);
  struct Row {
    const char* name;
    const char* time;
    int subId;
    Lines calls;
  };
  // At 100600 there are 60 seconds left and the window gets that number twice, to set it and to
  // show it. At 100660 nothing is left and no call is made, so the begin itself no longer counts
  // as before. A sub id that differs from the start time means another run of the match, and an
  // empty text is not taken as time 0.
  const Row rows[] = {
      {"before the begin", "100600", 100000, {"w0 setZQMatchEndTime 60", "w0 ShowZQMatchEndTime 60"}},
      {"at the begin", "100660", 100000, {}},
      {"after the begin", "100700", 100000, {}},
      {"another run", "100600", 99999, {}},
      {"no time", "", 100000, {}},
  };
  uiMainView* root = runTable(false)->GetMainRoot();
  for (const Row& row : rows) {
    cache->setZQMatchSubid(77, row.subId);
    log.clear();
    root->OnRespZQMatchInfo(4, row.time);
    EXPECT_EQ(log, row.calls) << row.name;
  }
  // Nothing was stored under 78, so the host has no begin to count down to and must leave the
  // windows alone.
  cache->setZQMatchid(78);
  log.clear();
  root->OnRespZQMatchInfo(4, "1");
  EXPECT_TRUE(log.empty()) << "a match without settings";
  cache->setZQMatchid(0);
}

// Web-service answers ---------------------------------------------------------------------

TEST_F(SceneHostTest, PriceBoxAnswersReachEveryWindow) {
  uiMainView* root = runTable(false)->GetMainRoot();
  log.clear();
  // The widget has to start hidden for the check after the answer to show anything.
  ASSERT_FALSE(root->GetCfgGui("KW_BOX_CLOCK_OPEN")->IsVisible());
  root->OnRespLineBoxInfo("10元");
  EXPECT_TRUE(root->GetCfgGui("KW_BOX_CLOCK_OPEN")->IsVisible());
  root->OnRespLineBoxNoOpen("not yet");
  root->OnRespLineBoxInfo_Update();
  // The false passed to the price box appears as 0. The text "not yet" is not handed to the window
  // in any line.
  EXPECT_EQ(log, (Lines{"w0 ShowLineBoxPrice 10元", "w0 ShowOpenPriceBox 0", "w0 UpdateLineBoxInfo"}));
}

TEST_F(SceneHostTest, AnAnswerWithoutTheWidgetsSkipsOnlyThoseSteps) {
  // Without the screen the host's lookups by key find no widget, as with a table whose layout
  // lacks them.
  withScreen = false;
  uiMainView* root = runTable(false)->GetMainRoot();
  log.clear();
  root->OnRespLineBoxInfo("5");
  // The score has no widget to go to, yet the answer is handled and returns 0 as usual.
  EXPECT_EQ(root->OnRespUserInfo(), 0);
  GameDataCache::sharedCache()->addPlayerExchangeInfoForZouMaDeng({"a", "1", "2"});
  // One exchange is in the cache, so the answer is 1 even though there is no marquee to show it.
  EXPECT_EQ(root->OnResExchangeInfoForZouMaDeng(1), 1);
  EXPECT_EQ(Only(log, "w0"), Lines{"w0 ShowLineBoxPrice 5"});
}

TEST_F(SceneHostTest, TheUserInfoAnswerNeedsANumericIdOfOneToTenDigits) {
  uiMainView* root = runTable(false)->GetMainRoot();
  struct Row {
    int code;
    const char* numid;
    bool dropped;
  };
  // Ten digits pass and eleven do not; a sign, a blank, a letter or a path is refused as well.
  // With code 1 the id is not looked at, so even "../../x" causes no message.
  const Row rows[] = {
      {0, "12345", false},      {0, "1234567890", false}, {0, "0", false},
      {0, "", true},            {0, "12345678901", true}, {0, "12a", true},
      {0, "../../x", true},     {0, "-5", true},          {0, "1 2", true},
      {1, "../../x", false},  // only code 0 is read at all
  };
  for (const Row& row : rows) {
    LogCapture capture;
    // The answer is 0 for dropped and accepted ids alike; the log message is the one difference
    // this case can see.
    EXPECT_EQ(root->OnRespUserInfoEx(row.code, "", row.numid, "广东", "深圳"), 0);
    const Lines texts = capture.texts();
    const bool logged = std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
      return t.find("[UserInfoEx]") != std::string::npos;
    });
    EXPECT_EQ(logged, row.dropped) << "'" << row.numid << "'";
  }
}

TEST_F(SceneHostTest, TheExchangeMarqueeNamesEachExchangeWithItsColours) {
  GameDataCache* cache = GameDataCache::sharedCache();
  // The second and third fields change places in the message: the sentence names 5000 before 50,
  // so the last field is filled in first.
  cache->addPlayerExchangeInfoForZouMaDeng({"小明", "50", "5000"});
  cache->addPlayerExchangeInfoForZouMaDeng({"a|b,c", "1,0", "9|9"});
  struct Row {
    int count;
    std::string message;
  };
  // The message is one sentence per exchange, then the fields as "|text,colour" in the order of
  // the %s marks, then a closing colour and a 1. With two exchanges both sentences come first and
  // all six fields follow.
  const std::string sentence = "%s使用%s话费点兑换%s元充值卡;";
  const std::string first = "|小明,0xFFE7E938|5000,0xFFFFFFFF|50,0xFFE7E938";
  // Another player's separators cannot add fields or colours.
  const std::string second = "|a｜b，c,0xFFE7E938|9｜9,0xFFFFFFFF|1，0,0xFFE7E938";
  // A separator inside a field is replaced by its full-width form, so "1,0" becomes "1，0" and
  // cannot end the field early. A count above the two stored exchanges gives the same message as
  // 2, and a count of 0 gives an empty one.
  const Row rows[] = {
      {1, sentence + first + "|0xFFFFFFFF|1"},
      {2, sentence + sentence + first + second + "|0xFFFFFFFF|1"},
      {5, sentence + sentence + first + second + "|0xFFFFFFFF|1"},  // the cache holds two
      {0, ""},
  };
  for (const Row& row : rows) EXPECT_EQ(uiMainView::ZouMaDengMessage(row.count), row.message) << row.count;

  uiMainView* root = runTable(false)->GetMainRoot();
  EXPECT_EQ(root->OnResExchangeInfoForZouMaDeng(0), 0);
  // Zero and negative counts answer 0 and leave the marquee hidden, which the check below confirms
  // before the real message is sent.
  EXPECT_EQ(root->OnResExchangeInfoForZouMaDeng(-3), 0);
  auto* marquee = dynamic_cast<uiZoumadeng*>(root->GetCfgGui("KW_ZOUMADENG_TIPS_BACK"));
  ASSERT_NE(marquee, nullptr);
  EXPECT_FALSE(marquee->IsVisible());
  EXPECT_EQ(root->OnResExchangeInfoForZouMaDeng(2), 1);
  EXPECT_TRUE(marquee->IsVisible()) << "the hidden marquee starts the message at once";
}

// Child commands of the table --------------------------------------------------------------

TEST_F(SceneHostTest, TheTablesChildCommandsByKey) {
  CSceneFlow::ms_sceneData.mutiConsole = true;
  // Two windows, so that closing the game is seen to reach both.
  maxUser = 2;
  struct Row {
    const char* key;
    unsigned command;
    unsigned wparam;
    Lines calls;
    bool forStore;
  };
  // Key and command must both fit: the recharge key with a message-box command does nothing, nor
  // does a click from an unknown key. Both recharge buttons leave the room and report the click,
  // but only the first marks the table as left for the store. Cancelling the box takes step 9 only
  // when it was the reconnect notice.
  const Row rows[] = {
      {"KW_RECHARGE_SEE", WidgetCodes::kClick, 0, {"lobby LeaveRoom 0", "pushTimes 快速充值提示 查看按钮"}, true},
      {"KW_RECHARGE_CLOSE", WidgetCodes::kClick, 0, {"lobby LeaveRoom 0", "pushTimes 快速充值提示 关闭按钮"}, false},
      {"KW_DEFEND_STOPGAME_OK", WidgetCodes::kClick, 0, {"w0 GameClientClose -1", "w1 GameClientClose -1"}, false},
      {"KW_MSGBOX_HINT", WidgetCodes::kMsgBoxCancel, SCREEN_NOTIFY_RECONNECT, {"step 9"}, false},
      {"KW_MSGBOX_HINT", WidgetCodes::kMsgBoxCancel, SCREEN_NOTIFY_NONE, {}, false},
      {"KW_RECHARGE_SEE", WidgetCodes::kMsgBoxOK, 0, {}, false},
      {"KW_OTHER", WidgetCodes::kClick, 0, {}, false},
  };
  for (const Row& row : rows) {
    // A fresh table for each row, so that the store mark set by the first row is not still there
    // in the next.
    uiMainView* root = runTable(true)->GetMainRoot();
    log.clear();
    const EventChildCmd cmd = Command(row.key, row.command, row.wparam);
    EXPECT_EQ(root->SendNotifyMessage(cmd.data(), sizeof cmd), 0) << row.key;
    EXPECT_EQ(log, row.calls) << row.key << " " << row.command;
    EXPECT_EQ(root->IsLeaveForStore(), row.forStore) << row.key;
  }
  uiMainView* root = runTable(true)->GetMainRoot();
  log.clear();
  const EventChildCmd cmd = Command("KW_RECHARGE_CLOSE", WidgetCodes::kClick);
  // One byte short of a full record, under a key that would otherwise leave the room: the empty
  // log shows that the size is checked before the key is used. Null data with length 0 is handled
  // the same way.
  EXPECT_EQ(root->SendNotifyMessage(cmd.data(), sizeof cmd - 1), 0);
  EXPECT_EQ(root->SendNotifyMessage(nullptr, 0), 0);
  EXPECT_TRUE(log.empty()) << "a short record is not read";
}
