// The table frame window: creation, routing, configured windows, players,
// modes and forwarders.
#include "tests/table/MainWndFixture.h"

#include "tests/app/bridge/LogCapture.h"

#include <algorithm>

namespace {

// Matches a whole logged line, not a part of one. The list is kept in a local so that both
// iterators belong to the same container.
bool Logged(const LogCapture& capture, const std::string& text) {
  const auto texts = capture.texts();
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

}  // namespace

TEST_F(MainWndTest, OnCreateBuildsTheFrameAndHostsTheArea) {
  MainWnd* online = Online();
  MainWnd* console = Hang(IMainView::createConsole(960, 640));
  ASSERT_NE(online, nullptr);
  ASSERT_NE(console, nullptr);
  // The factory was asked for 13 for the online window and 14 for the console one, in the order
  // they were created.
  EXPECT_EQ(factory.asked, (std::vector<int>{13, 14}));
  EXPECT_TRUE(online->IsOnlineGame());
  EXPECT_FALSE(console->IsOnlineGame());
  ASSERT_NE(online->GetGameArea(), nullptr);
  EXPECT_EQ(online->GetGameArea()->GetParent(), Widget(online, "KW_GAME_AREA"));
  EXPECT_EQ(std::count(log.begin(), log.end(), "area created"), 2);
  EXPECT_EQ(online->GetMaxUser(), 4);
}

TEST_F(MainWndTest, WithoutAnAreaTablePacketsOnlyReachTheLog) {
  noArea = true;
  // Capturing has to start before the window is made, because the failure line is logged during
  // creation.
  LogCapture capture;
  MainWnd* wnd = Online();
  EXPECT_TRUE(Logged(capture, "错误 : 创建游戏区失败!"));
  EXPECT_EQ(wnd->GetGameArea(), nullptr);
  EXPECT_EQ(wnd->GetMaxUser(), 0);
  const char body[3] = {1, 2, 3};
  wnd->OnPacketFromServer(300, body, 3);
  EXPECT_TRUE(Logged(capture, "PacketFromServer => ID:300, Size:3"));
}

// Probes the border between framework and game packets: 255 stays with the framework, 256 is the
// first to reach the area. Recv returns 0 for the dropped packet too, so only the log tells the
// cases apart.
TEST_F(MainWndTest, PacketsGoByTheirType) {
  struct Row {
    unsigned short type;
    Lines expected;
  };
  const Row rows[] = {
      {0, {}},                        // dropped
      {255, {}},                      // the framework's, without a handler
      {256, {"area packet 256 3"}},   // the first game packet
      {1026, {"area packet 1026 3"}},
  };
  MainWnd* wnd = Online();
  const char body[3] = {1, 2, 3};
  for (const Row& row : rows) {
    log.clear();
    EXPECT_EQ(wnd->Recv(row.type, body, 3), 0);
    EXPECT_EQ(log, row.expected) << row.type;
  }
}

TEST_F(MainWndTest, SendPacketGoesToTheHostOnlineAndNotWhenEmpty) {
  MainWnd* wnd = Online();
  wnd->SetMainSender(&sender);
  log.clear();
  const char body[2] = {7, 8};
  // Either half missing is enough to drop the packet: first a body with size 0, then a size
  // without a body.
  wnd->SendPacket(300, body, 0);
  wnd->SendPacket(300, nullptr, 2);
  EXPECT_TRUE(log.empty());
  wnd->SendPacket(300, body, 2);
  EXPECT_EQ(log, (Lines{"send 300 2"}));
  // The log line holds just type and size, so the content is compared separately.
  EXPECT_EQ(sender.bytes, (std::vector<char>{7, 8}));
  // Online the console's deliveries are refused.
  EXPECT_EQ(wnd->SendMsg(300, body, 2), 1);
}

// While the area is still handling 300, two more packets come in. Both calls return 0 at once, and
// "inner done" stands before 301 in the log, which shows that they were queued and not handled
// inside the call. They then run in arrival order, before the outer SendMsg returns.
TEST_F(MainWndTest, ServerPacketsDuringACallWaitForItsEnd) {
  MainWnd* wnd = Hang(IMainView::createConsole(960, 640));
  ASSERT_NE(area, nullptr);
  const char body[1] = {1};
  area->during = [&](unsigned short type) {
    // The hook also runs for 301 and 302; without this check each of them would send further
    // packets, without end.
    if (type != 300) return;
    EXPECT_EQ(wnd->SendMsg(301, body, 1), 0);
    EXPECT_EQ(wnd->SendMsg(302, body, 1), 0);
    log.push_back("inner done");
  };
  log.clear();
  EXPECT_EQ(wnd->SendMsg(300, body, 1), 0);
  EXPECT_EQ(log, (Lines{"area packet 300 1", "inner done", "area packet 301 1",
                        "area packet 302 1"}));
}

TEST_F(MainWndTest, WindowLookups) {
  MainWnd* wnd = Online();
  IGameView* frame = wnd->GetGameView("FW");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(wnd->GetGameView(""), frame);
  EXPECT_EQ(wnd->GetGameView("GV"), frame);
  EXPECT_EQ(wnd->GetMainView("GV"), frame);
  EXPECT_EQ(wnd->GetGameView("side"), nullptr);

  const std::string file = std::string(TABLE_FIXTURES) + "frame_screen.xml";
  IGameView* first = wnd->CreateCfgWnd("side", file, "KW_SIDE");
  ASSERT_NE(first, nullptr);
  // A second window under the same name takes over the lookup.
  IGameView* second = wnd->CreateCfgWnd("side", file, "KW_SIDE");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(wnd->GetGameView("side"), second);
  // A root key that is not in the file gives null and leaves no window registered under the name.
  EXPECT_EQ(wnd->CreateCfgWnd("broken", file, "KW_NOWHERE"), nullptr);
  EXPECT_EQ(wnd->GetGameView("broken"), nullptr);

  // The widths tell the screens apart: the side screen's start button is
  // 10 wide, the frame's 100.
  struct Row {
    const char* window;
    const char* key;
    float width;  // 0: none found
  };
  // Falling back to the frame depends on the window, not on the widget: "side" exists, so its
  // missing KW_GAME_AREA gives 0, while "nowhere" is no window and the frame answers with 800.
  const Row rows[] = {
      {"", "KW_GAME_AREA", 800},
      {"", "KW_SIDE_ONLY", 0},  // only the frame and "GV" are asked
      {"", "KW_BTN_START_GAME", 100},
      {"side", "KW_SIDE_ONLY", 50},
      {"side", "KW_GAME_AREA", 0},         // a named window found is the only one asked
      {"side", "KW_BTN_START_GAME", 10},   // the named window first
      {"nowhere", "KW_GAME_AREA", 800},
      {"", "KW_MISSING", 0},
  };
  for (const Row& row : rows) {
    GUI* found = wnd->GetCfgGui(std::string(row.window), row.key);
    EXPECT_EQ(found ? found->GetGuiW() : 0, row.width) << row.window << " " << row.key;
  }
  EXPECT_TRUE(wnd->ArrangeCfgGui(std::string("side"), "KW_SIDE_ONLY"));
  EXPECT_TRUE(wnd->LoadCfgRes("a", std::string(300, 'b'), "c", std::string(80, 'd')));
}

// The result alone doesn't say whether the widget changed: it is false for a missing widget, but
// also for a plain one whose render state was set. Hence the separate look at Shown.
TEST_F(MainWndTest, ShowBtnSetsTheRenderStateThenTheEnabledState) {
  MainWnd* wnd = Online();
  // A plain widget takes the render state but has no enabled state.
  EXPECT_FALSE(wnd->ShowBtn("KW_BTN_START_GAME", 0, 1));
  EXPECT_FALSE(Shown(wnd, "KW_BTN_START_GAME"));
  EXPECT_FALSE(wnd->ShowBtn("KW_BTN_START_GAME", 1, 1));
  EXPECT_TRUE(Shown(wnd, "KW_BTN_START_GAME"));
  EXPECT_FALSE(wnd->ShowBtn("KW_NOWHERE", 1, 1));
  EXPECT_TRUE(wnd->SetRender("KW_BTN_START_GAME", 0, 7));
  EXPECT_FALSE(Shown(wnd, "KW_BTN_START_GAME"));
}

TEST_F(MainWndTest, SeatsByLocalPositionAroundTheOwnSeat) {
  MainWnd* wnd = Online();
  wnd->SetSelfUserID(1, 77);
  Deliver(wnd, Player(1, 77, 2));
  ASSERT_EQ(wnd->GetMySeatNo(), 2);
  // With the own seat 2 of 4, local position 1 is the own seat and the others follow as (local +
  // 1) % 4, so 3 gives (3 + 1) % 4 = 0. Outside 0 to 3 nothing is rotated: -1 stays -1, and 4 and
  // 5 both give 4.
  const std::pair<short, short> rows[] = {{-1, -1}, {0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 4}, {5, 4}};
  for (const auto& [local, seat] : rows) EXPECT_EQ(wnd->GetSeatByLocal(local), seat) << local;
}

TEST_F(MainWndTest, PlayersBySeatSkipLookers) {
  MainWnd* wnd = Online();
  wnd->SetSelfUserID(1, 10);
  Deliver(wnd, Player(1, 10, 0));
  Deliver(wnd, Player(1, 11, 1, GCFW::IPLAYER::STATE_LOOKER));
  Deliver(wnd, Player(2, 12, 2));

  GCFW::IPLAYER* player = nullptr;
  long long id = 0;
  // Seat 1 is taken, but by a looker, so it counts as having no playing player.
  EXPECT_FALSE(wnd->GetPlayingPlayerBySeat(1, player));
  EXPECT_EQ(player, nullptr);
  EXPECT_FALSE(wnd->GetPlayingUserIDBySeat(1, id));
  ASSERT_TRUE(wnd->GetPlayingUserIDBySeat(2, id));
  // The brand fills the upper 32 bits and the number the lower: brand 2, number 12 is 8589934604.
  EXPECT_EQ(id, (2LL << 32) | 12);
  ASSERT_TRUE(wnd->GetPlayerByFilter(0, 2, 0, player));
  EXPECT_EQ(player->getNumberID(), 12u);
  EXPECT_FALSE(wnd->GetPlayerByFilter(0, 3, 0, player));
  // The pointer still held the player of seat 2 from the call before, so null here shows that a
  // failed search clears it.
  EXPECT_EQ(player, nullptr);
  ASSERT_TRUE(wnd->GetSelfPlayer(player));
  EXPECT_EQ(player->getNumberID(), 10u);
  EXPECT_TRUE(wnd->SendQueryAction((1LL << 32) | 10, (2LL << 32) | 12, 1, 0));
  // User 9 of brand 9 is not at the table, so the action is refused.
  EXPECT_FALSE(wnd->SendReplyAction((1LL << 32) | 10, (9LL << 32) | 9, 1, 0));
}

// The window is created once and the room mode changes afterwards, so the answers must follow the
// lobby's current mode and not the one at creation.
TEST_F(MainWndTest, ModesFollowTheLobbyRoom) {
  MainWnd* wnd = Online();
  const std::tuple<int, bool, bool> rows[] = {{0, false, false}, {1000, true, false}, {300, false, true}};
  for (const auto& [mode, match, zq] : rows) {
    LobbyDataCache::sharedCache()->setRoomMode(mode);
    EXPECT_EQ(wnd->IsMatchMode(), match) << mode;
    EXPECT_EQ(wnd->IsZQMatchMode(), zq) << mode;
  }
}

TEST_F(MainWndTest, HostSceneRequestsNeedAScene) {
  MainWnd* online = Online();
  MainWnd* console = Hang(IMainView::createConsole(960, 640));
  log.clear();
  EXPECT_FALSE(online->EnableAccelerometer(true));
  online->ReqSignup();
  EXPECT_TRUE(log.empty());

  for (MainWnd* wnd : {online, console}) {
    wnd->SetMainScene(&hostScene);
    wnd->SetMainSender(&sender);
    EXPECT_TRUE(wnd->EnableAccelerometer(true));
    wnd->ReqConsoleToOnline();
    wnd->ReqConsoleResetGame();
    wnd->CalibrationMatchTime(1, -1);
    wnd->reqBankInfo();
    wnd->ReqSignup();
  }
  // Both windows get the same six calls, and the log shows which ones each ignores: the online
  // window the switch to online and the reset, the console window the signup, which online comes
  // out as "changeseat".
  EXPECT_EQ(log, (Lines{"accel 1", "calibrate 1 -1", "bank", "changeseat",  // online
                        "accel 1", "toonline", "reset", "calibrate 1 -1", "bank"}));
}

TEST_F(MainWndTest, ShellAndForwardersToTheArea) {
  MainWnd* wnd = Online();
  void* out = nullptr;
  EXPECT_EQ(wnd->QueryInterface(nullptr), -4);
  EXPECT_EQ(wnd->QueryInterface(&out), 0);
  // The void pointer has to equal the address of the IGameShell base, which in a class with
  // several bases can differ from that of the whole object.
  EXPECT_EQ(out, static_cast<IGameShell*>(wnd));
  EXPECT_EQ(wnd->Invoke(nullptr, 2, "x", 1), -1);
  EXPECT_EQ(wnd->GetMainShell(), static_cast<IGameShell*>(wnd));
  EXPECT_EQ(wnd->getMainGui(), static_cast<GUI*>(static_cast<GCFW::uiFrameworkInterface*>(wnd)));

  log.clear();
  wnd->OnShake();
  EXPECT_EQ(wnd->SendNotifyMessage(545, 0, 0, "", 0, "KW_X"), 1);
  answers["notify"] = 1;
  // The area's answer comes back inverted: with none set the call gives 1, with 1 it gives 0. The
  // log shows that the area was asked both times.
  EXPECT_EQ(wnd->SendNotifyMessage(545, 0, 0, "", 0, "KW_X"), 0);
  EXPECT_EQ(log, (Lines{"area shake", "area notify 545", "area notify 545"}));
}
