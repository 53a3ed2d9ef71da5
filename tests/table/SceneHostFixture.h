/*
 * Stands a table scene up on a real director and real caches while the table windows, the lobby
 * and the services around it are recording fakes. SetUp puts the fakes behind the program's global
 * seams and resets the static state that outlives a scene; runTable() then makes the scene, whose
 * host calls back into MakeWindow for its windows. MakeWindow is a plain static function, so it
 * reaches the running fixture through s_fixture. A test sets maxUser, failAt and withScreen before
 * runTable(), and reads the log, the fakes' fields or the host afterwards. TearDown closes the
 * scene first and takes the fakes out after that.
 */
#pragma once
// The table scene host over fake table windows: the host's window maker
// answers recording windows (each a widget building the small screen
// "host_screen.xml" of the table fixtures, the first one's view becoming
// the host's), and recording stand-ins of the lobby, the login flow, the
// play-time service and both analytics seams join one log, in order.
// runTable() runs a table scene as the scene flow would.
//
//   TEST_F(SceneHostTest, Routes) {
//     uiMainView* root = runTable(true)->GetMainRoot();
//     root->Recv(7, data, 3);
//     EXPECT_EQ(log, (Lines{"w0 Recv 7 3"}));
//   }

#include "tests/GUI/Source/ManualTickClock.h"

#include "app/flow/CSceneFlow.h"
#include "app/caches/GameDataCache.h"
#include "app/http/HttpManager.h"
#include "app/start/IDataCollect.h"
#include "app/start/IDefend.h"
#include "app/flow/IFlowStep.h"
#include "app/start/ILobby.h"
#include "app/start/ITKSwitch.h"
#include "app/sdk/IYRSDKInvoke.h"
#include "app/caches/LobbyDataCache.h"
#include "app/sdk/Recharge.h"
#include "app/flow/SceneCommon.h"

#include "GUI/Source/CGAtr.h"
#include "GUI/Source/GUI.h"
#include "GUI/Source/GuiHelpers.h"
#include "client/IGameShell.h"
#include "client/LCCFunc.h"
#include "config/CLCFG.h"
#include "config/ClientImpl.h"
#include "config/ConfigRegistrar.h"
#include "config/GUIConfig.h"
#include "table/frame/IMainView.h"
#include "table/scene/SceneMainView.h"
#include "table/scene/uiMainView.h"

#include "platform/engine/core/Create.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/core/ReleasePool.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/View.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Lines = std::vector<std::string>;

// Login, EnterRoom, LoadSession, LoadUserInfo and the scene accessors leave no line, so a test
// that compares the whole log does not see them. The other calls go through Note, which also fixes
// their answer.
class HostLobby final : public ILobby {
 public:
  explicit HostLobby(Lines& log) : m_log(log) {}
  void SetScene(ILobbyListener* listener) override { scene = listener; }
  ILobbyListener* GetScene() override { return scene; }
  void Login(const std::string&, const std::string&, int) override {}
  int EnterRoom(const std::string&) override { return 1; }
  int ChangeSeat() override { return Note("lobby ChangeSeat", 0); }
  int StartGame() override { return Note("lobby StartGame", 1); }
  void LeaveGame(int how) override { Note("lobby LeaveGame " + std::to_string(how), 0); }
  int LeaveRoom(int how) override { return Note("lobby LeaveRoom " + std::to_string(how), 1); }
  void LoadSession() override {}
  void LoadUserInfo() override {}
  int SendPacket(int type, const char* data, int length) override {
    // The text is cut by length and needs no terminator: type 9 with "xy" and length 2 gives
    // "lobby SendPacket 9 xy". The data must really hold that many bytes.
    return Note("lobby SendPacket " + std::to_string(type) + " " + std::string(data, data + length), 1);
  }
  int SendChatMsg(unsigned char kind, unsigned long a, unsigned int b, unsigned long c,
                  const char* text) override {
    // The kind is promoted to int by std::to_string, so it is logged as a number: 1 reads "1" and
    // not a control character. The text is appended as a C string and must not be null.
    return Note("lobby SendChatMsg " + std::to_string(kind) + " " + std::to_string(a) + " " +
                    std::to_string(b) + " " + std::to_string(c) + " " + text,
                1);
  }
  int CalibrationMatchTime(int kind, int value) override {
    return Note("lobby CalibrationMatchTime " + std::to_string(kind) + " " + std::to_string(value), 0);
  }
  void CalibrationZQMatchSvrTime() override { Note("lobby CalibrationZQMatchSvrTime", 0); }
  int ReqBankInfo() override { return Note("lobby ReqBankInfo", 1); }

  ILobbyListener* scene = nullptr;

 private:
  int Note(const std::string& line, int answer) {
    m_log.push_back(line);
    return answer;
  }
  Lines& m_log;
};

// GetStep stays at 0 whatever GotoStep was told; a test follows the flow through the logged steps.
// AutoGoStep answers autoAnswer, false unless a test changes it.
class HostFlowStep final : public IFlowStep {
 public:
  explicit HostFlowStep(Lines& log) : m_log(log) {}
  int GetStep() override { return 0; }
  void GotoStep(int step) override { m_log.push_back("step " + std::to_string(step)); }
  bool AutoGoStep() override {
    m_log.push_back("AutoGoStep");
    return autoAnswer;
  }
  void LoadTempSession() override {}
  void PayProduct(int) override {}
  bool autoAnswer = false;

 private:
  Lines& m_log;
};

// Setting the view or the shell writes no line; the tests read the two public fields instead,
// which also shows when the host has set them back to null.
class HostDefend final : public IDefend {
 public:
  explicit HostDefend(Lines& log) : m_log(log) {}
  void OnRespTempSession(bool ok) override { m_log.push_back("defend session " + std::to_string(ok)); }
  void SetGameView(IGameView* v) override { view = v; }
  void SetGameShell(IGameShell* s) override { shell = s; }
  IGameView* GetGameView() override { return view; }
  IGameShell* GetGameShell() override { return shell; }
  IGameView* view = nullptr;
  IGameShell* shell = nullptr;

 private:
  Lines& m_log;
};

class HostAnalytics final : public IDataCollect {
 public:
  explicit HostAnalytics(Lines& log) : m_log(log) {}
  // The flag and the last text are left out of the line, so a test cannot notice a change in them.
  void pushTimes(const std::string& event, const std::string& label, bool, const std::string&) override {
    m_log.push_back("pushTimes " + event + " " + label);
  }

 private:
  Lines& m_log;
};

class HostChannel final : public ITKSwitch {
 public:
  explicit HostChannel(Lines& log) : m_log(log) {}
  void onCustomTimesEveQX(const std::string& id, const std::string& name, const TextMap& values) override {
    std::string line = "event " + id + " " + name;
    // The values follow in the map's own iteration order as " key=value", for example "
    // 断线类型=断开连接"; an expected line has to list them in that order.
    for (const auto& [key, value] : values) line += " " + key + "=" + value;
    m_log.push_back(line);
  }
  void onPayShoppingQX(const std::string&, const std::string&, const std::string&,
                       const std::string&) override {}

 private:
  Lines& m_log;
};

// A table window: a widget that builds the host screen of the fixtures
// (unless told not to), hosting it as its shell, and logs every host call
// as "w<index> <call>".
class FakeWindow final : public GUI, public IMainView, public IGameShell {
 public:
  FakeWindow(Lines& log, int index, int maxUser, bool withScreen)
      : m_log(log), m_index(index), m_maxUser(maxUser), m_withScreen(withScreen) {}
  // The screen builder is told to forget the view before the view is released, because m_ui is a
  // member and is destroyed only after this body has run. m_view stays null for a window without a
  // screen.
  ~FakeWindow() override {
    m_ui.SetGameView(nullptr);
    if (m_view) m_view->Release();
  }

  BOOL OnCreate(LONG, LONG) override {
    // Creation still succeeds without a screen. With withScreen false the condition stops before
    // the view is made, so m_view stays null and the window has neither view nor shell to offer.
    if (!m_withScreen || CreateClientInterfaceEx(&m_view) != 0 || !m_view) return TRUE;
    // The view is bound to this widget and handed to the builder together with the shell before
    // the screen is built, since CreateCfgGui takes neither of them as an argument.
    m_view->Create(static_cast<GUI*>(this));
    m_ui.SetGameView(m_view);
    m_ui.SetGameShell(this);
    m_ui.CreateCfgGui(std::string(TABLE_FIXTURES) + "host_screen.xml", "KW_HOST");
    return TRUE;
  }

  // The shell's count is the widget's.
  int QueryInterface(void** out) override {
    // A null out pointer answers -4. The cast picks the IGameShell part of the object, whose
    // address can differ from that of the widget; through a void pointer the caller could not
    // correct it later.
    if (!out) return -4;
    *out = static_cast<IGameShell*>(this);
    return 0;
  }
  // Neither call counts or deletes, so a holder that releases the shell does not destroy the
  // window under the host.
  int Release() override { return 1; }
  int AddRef() override { return 1; }
  int Invoke(IClientUnknown*, unsigned, const char*, unsigned) override { return -1; }

  GUI* getMainGui() override { return this; }
  // The shell is offered only together with a view, so a window made without its screen answers
  // null to both questions.
  IGameShell* GetMainShell() override { return m_view ? this : nullptr; }
  IGameView* GetMainView(const std::string&) override { return m_view; }
  int UserEnter(bool relink) override { return Note("UserEnter " + std::to_string(relink)); }
  int GetMaxUser() override { return m_maxUser; }
  int Recv(unsigned short type, const char* data, unsigned short length) override {
    // Exactly length bytes are copied into the line, so type 7 with "abc" and length 3 becomes "w0
    // Recv 7 abc" for window 0.
    return Note("Recv " + std::to_string(type) + " " + std::string(data, data + length));
  }
  void OnPlayerLeaveEx() override { Note("OnPlayerLeaveEx"); }
  void OnPacketChatMsg(unsigned char kind, unsigned int colour, unsigned int brandId,
                       unsigned int numberId, const std::string& text) override {
    Note("Chat " + std::to_string(kind) + " " + std::to_string(colour) + " " +
         std::to_string(brandId) + " " + std::to_string(numberId) + " " + text);
  }
  void OnEnter() override { Note("OnEnter"); }
  void OnExit() override { Note("OnExit"); }
  void OnShake() override { Note("OnShake"); }
  void SetMainSender(IMainSender* s) override {
    // The sender is kept as well as logged, so a test can check both when it was set and which
    // object it is.
    sender = s;
    Note("SetMainSender");
  }
  // No line is written here; the tests compare the stored pointer with the host.
  void SetMainScene(IMainScene* s) override { mainScene = s; }
  void SetSelfUserID(int brandId, int numberId) override {
    Note("SetSelfUserID " + std::to_string(brandId) + " " + std::to_string(numberId));
  }
  bool ShowMatchRank() override { return Says("ShowMatchRank"); }
  bool updataPlayerMatchInfo() override { return Says("updataPlayerMatchInfo"); }
  bool ShowMatchPrizeGivingTime(int n) override { return Says("ShowMatchPrizeGivingTime", n); }
  // The flag is not part of the line here, nor in ShowZQMatchRestTime; only the number can be
  // checked.
  bool ShowMatchRestTime(int n, bool) override { return Says("ShowMatchRestTime", n); }
  bool ShowMatchAwardPool() override { return Says("ShowMatchAwardPool"); }
  bool ShowMatchResult(int a, int b) override {
    return Says("ShowMatchResult " + std::to_string(a) + " " + std::to_string(b));
  }
  bool ExitMatch() override { return Says("ExitMatch"); }
  bool WaitForMatchStart(bool) override { return Says("WaitForMatchStart"); }
  bool ShowMatchBroadMsg(const std::string& text) override { return Says("ShowMatchBroadMsg " + text); }
  bool ShowMatchContinueBtn() override { return Says("ShowMatchContinueBtn"); }
  bool ShowMatchWaitPanel() override { return Says("ShowMatchWaitPanel"); }
  bool setPrizeGivingTime(int n) override { return Says("setPrizeGivingTime", n); }
  bool setRestTime(int n) override { return Says("setRestTime", n); }
  // The two arguments are not logged. A test of the values has to look at the lobby's line of the
  // same name, which carries them.
  int CalibrationMatchTime(int, int) override { return Note("CalibrationMatchTime"); }
  int reqBankInfo() override { return Note("reqBankInfo"); }
  int CalibrationZQMatchSvrTime() override { return Note("CalibrationZQMatchSvrTime"); }
  bool setZQMatchRestTime(int n) override { return Says("setZQMatchRestTime", n); }
  bool ShowZQMatchRestTime(int n, bool) override { return Says("ShowZQMatchRestTime", n); }
  bool ShowZQMatchWaitResult(int n) override { return Says("ShowZQMatchWaitResult", n); }
  bool ShowZQMatchRank() override { return Says("ShowZQMatchRank"); }
  bool ShowZQMatchResult(int rank, const std::string& text) override {
    return Says("ShowZQMatchResult " + std::to_string(rank) + " " + text);
  }
  bool ExitZQMatch() override { return Says("ExitZQMatch"); }
  bool setZQMatchEndTime(int n) override { return Says("setZQMatchEndTime", n); }
  bool ShowZQMatchEndTime(int n) override { return Says("ShowZQMatchEndTime", n); }
  bool ShowLineBoxPrice(const std::string& text) override { return Says("ShowLineBoxPrice " + text); }
  bool ShowOpenPriceBox(bool show) override { return Says("ShowOpenPriceBox", show); }
  bool UpdateLineBoxInfo() override { return Says("UpdateLineBoxInfo"); }
  bool ReqLineBoxInfo() override { return Says("ReqLineBoxInfo"); }
  void GameClientClose(int seconds) override { Says("GameClientClose", seconds); }
  void OnKeyBackClickedInGame() override { Note("OnKeyBackClickedInGame"); }
  bool ShowDialogHint(bool, const std::string&, const std::string&) override { return true; }

  IMainSender* sender = nullptr;
  IMainScene* mainScene = nullptr;

 private:
  // The index in front tells the windows of a grid apart and shows the order in which the host
  // walked them. The answer 0 serves the int methods that pass it on.
  int Note(const std::string& line) {
    m_log.push_back("w" + std::to_string(m_index) + " " + line);
    return 0;
  }
  bool Says(const std::string& line) {
    Note(line);
    return true;
  }
  // A bool passed as the value becomes 0 or 1, so hiding the price box reads "ShowOpenPriceBox 0".
  bool Says(const std::string& line, int value) { return Says(line + " " + std::to_string(value)); }

  Lines& m_log;
  int m_index;
  int m_maxUser;
  bool m_withScreen;
  IGameView* m_view = nullptr;
  LCCFunc m_ui;
};

class SceneHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here skips the test body, but GoogleTest still runs TearDown, which
    // therefore has to cope with a SetUp that stopped at this line.
    ASSERT_TRUE(RegisterConfigTypes());
    engine::Files::instance().addSearchPathInFront(GUI_FIXTURES);
    // The hand-driven clock is shared by the cases, so it is set back to zero before it is
    // installed; time then moves only in frame().
    clockMs = 0;
    previousClock = SetTickClock(&ManualTickClock::Read);
    auto* view = new engine::View();
    // The tests expect windows of "960x640" and grid offsets worked out from this size; changing
    // it changes those numbers.
    view->setFrameSize(960, 640);
    director().setView(view);
    // The fixture gives up its own reference only after the director has been handed the view.
    view->release();
    IDataCollect::Install(&analytics);
    ITKSwitch::Install(&channel);
    IFlowStep::Install(&flow);
    IDefend::Install(&defend);
    g_lpLobby = &lobby;
    // Set before the maker is installed, because MakeWindow goes through this pointer at once.
    s_fixture = this;
    previousMaker = uiMainView::SetWindowMaker(&MakeWindow);
    // Zero stands for "no scene asked for" in the tests. This and the following statics and shared
    // caches outlive a scene, so a value left by an earlier case would otherwise decide how the
    // next table is made.
    CSceneFlow::ms_nLastTarget = 0;
    CSceneFlow::ms_sceneData = {};
    uiMainView::ms_bConsole = false;
    uiMainView::ms_bStartOnLine = false;
    uiMainView::ms_bInit = false;
    LobbyDataCache::sharedCache()->setRoomMode(0);
    GameDataCache::sharedCache()->setSessionPurpose(0);
    GameDataCache::sharedCache()->setPeriodicMatchTable(false);
  }

  void TearDown() override {
    // A change a case asked for is made (its target has no scene), so that
    // it reaches no later case.
    CSceneFlow* sceneFlow = CSceneFlow::sharedSceneFlow();
    sceneFlow->textureLoadedCallback(1.0f);
    sceneFlow->textureLoadedCallback(1.0f);
    sceneFlow->animationFinishCallback(0);
    // The scene is closed and the pending deletes and the pool are emptied while the fakes are
    // still installed, so a call the host makes during its own destruction still finds a living
    // object. Taking the fakes out earlier would lose or misdirect those calls.
    CGAtr::ReleaseWillDeletes();
    director().end();
    director().step(0);
    engine::ReleasePool::instance().drain();
    uiMainView::SetWindowMaker(previousMaker);
    // Cleared after the old maker is back, so that MakeWindow is not reachable with a null
    // fixture.
    s_fixture = nullptr;
    IDataCollect::Install(nullptr);
    ITKSwitch::Install(nullptr);
    IFlowStep::Install(nullptr);
    IDefend::Install(nullptr);
    g_lpLobby = nullptr;
    // These singletons and statics live longer than the table, so their pointers to it are cleared
    // by hand.
    HttpManager::sharedHttpManager()->m_pSceneListener = nullptr;
    IYRSDKInvoke::SetScene(nullptr);
    Recharge::shareRecharge()->SetGameView(nullptr);
    Recharge::shareRecharge()->SetGameShell(nullptr);
    SceneCommon::ms_bNotify = false;
    LobbyDataCache::sharedCache()->setRoomMode(0);
    GameDataCache::sharedCache()->clrPlayerExchangeInfoForZouMaDeng();
    SetTickClock(previousClock);
    engine::Files::instance().removeSearchPath(GUI_FIXTURES);
    // The parsed configuration and its global maps are dropped along with the search path, so that
    // the next case reads its own files.
    GUIConfigRemoveCache();
    CLCFG::ms_UpdateCfgMap.clear();
    CLCFG::ms_GlobalResMap.clear();
  }

  // A table scene (single-player or online) made by the scene's own maker
  // runs as the flow would run it; answers its layer.
  SceneMainView* runTable(bool console) {
    // The scene's maker takes no arguments and finds the kind of table in this static flag, so the
    // flag has to be set first.
    SceneMainView::setConsole(console);
    engine::Scene* scene = SceneMainView::scene();
    EXPECT_NE(scene, nullptr);
    // The null answer is written out because a GoogleTest ASSERT can only be used in a function
    // that returns void.
    if (!scene) return nullptr;
    // A test may call runTable() several times; from the second call on the new scene replaces the
    // running one.
    if (director().getRunningScene()) {
      director().replaceScene(scene);
    } else {
      director().runWithScene(scene);
    }
    // One frame is stepped before returning, so that the entry calls such as "w0 OnEnter" are
    // already in the log when the test looks.
    frame();
    return dynamic_cast<SceneMainView*>(scene->getChildren().front());
  }

  // The fake window at that position of the host's list.
  FakeWindow* window(uiMainView* root, int index) {
    // Answers null for a position outside the list, as the cast of a null pointer is null.
    return dynamic_cast<FakeWindow*>(root->getMainView(index));
  }

  static engine::Director& director() { return engine::Director::getInstance(); }
  static void frame() {
    // The tick clock and the director move by the same sixtieth of a second, about 16.7 ms, so
    // that code reading either one sees the same time pass.
    clockMs += 1000.0 / 60;
    director().step(1.0f / 60);
  }

  // What the window maker does: which windows it makes, with what.
  int maxUser = 4;
  // No window has the index -1, so by default none fails.
  int failAt = -1;  // the index of the window that cannot be made
  bool withScreen = true;

  // Declared ahead of the fakes because each takes a reference to it: members are built in this
  // order and destroyed in the reverse, so the log outlives its writers.
  Lines log;
  HostLobby lobby{log};
  HostFlowStep flow{log};
  HostDefend defend{log};
  HostAnalytics analytics{log};
  HostChannel channel{log};

 private:
  static IMainView* MakeWindow(uiMainView::WindowKind kind, int width, int height, int index) {
    SceneHostTest* self = s_fixture;
    const char* name = kind == uiMainView::WindowKind::ONLINE    ? "online"
                       : kind == uiMainView::WindowKind::CONSOLE ? "console"
                                                                  : "muti";
    // Logged before the failure check, so a window that could not be made still leaves its "make"
    // line.
    self->log.push_back(std::string("make ") + name + " " + std::to_string(width) + "x" +
                        std::to_string(height) + " " + std::to_string(index));
    if (index == self->failAt) return nullptr;
    auto* made = new FakeWindow(self->log, index, self->maxUser, self->withScreen);
    // The window is created without a parent; placing it under the host is the host's work. If
    // creation fails, the window is deleted here, because the host receives only null and could
    // not do it.
    if (!made->Create("window", width, height, nullptr, nullptr)) {
      delete made;
      return nullptr;
    }
    return made;
  }

  static inline double& clockMs = ManualTickClock::ms;
  static inline SceneHostTest* s_fixture = nullptr;
  TickClock previousClock = nullptr;
  uiMainView::WindowMaker previousMaker = nullptr;
};
