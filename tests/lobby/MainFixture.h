/*
 * Runs the frame logic of uiMain against doubles for the feature operations, the lobby and the
 * analytics, so that a test can compare plain text logs. MainTest installs its doubles, then
 * runLayer places a layer such as MainScene in a running scene and steps one frame. That scene
 * makes a RecordingMain its root, whose overrides log the frame's calls, while UpdateView still
 * reaches uiMain. Calls that leave the screen land in RecordingLobby and RecordingCollect. Shared
 * caches, the flow step and static flags outlive a test, so SetUp must reset them before a screen
 * is made.
 */
#pragma once
// The main lobby's test bed: the screen fixture (tests/app) with the lobby
// types registered, a scene of the main lobby whose root records every
// operation that the feature sources define ("ShowLoginPanel 1", ...) and
// the music it is asked to play, over the frame layout of
// tests/fixtures/lobby/main. The room-group row and the announcement list
// are picked up when the main group is built, as the rooms and
// announcements do.
//
//   MainScene* lobby = runMain();
//   frames(30);                       // start-up steps 0 .. 29
//   EXPECT_THAT(lobby->main()->calls, Contains("ShowLoginPanel 1"));

#include "lobby/LobbyRegistrar.h"
#include "lobby/entry/CFlowStep.h"
#include "lobby/lists/uiAnnouncePanel.h"
#include "lobby/main/SceneMainMenu.h"
#include "lobby/main/uiMain.h"
#include "lobby/sites/uiRoomGroupPanel.h"

#include "tests/app/ScreenRootFixture.h"

#include "app/caches/GameDataCache.h"
#include "app/caches/LobbyDataCache.h"
#include "app/flow/CSceneFlow.h"
#include "app/flow/ISceneFactory.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

// The literals are joined by the preprocessor with no separator added, so LOBBY_FIXTURES has to be
// a string literal that brings its own trailing slash.
inline std::string MainFixture(const std::string& name) {
  return std::string(LOBBY_FIXTURES "main/") + name;
}

// A copy of "SceneData.xml" in the fixture folder, read as the flow reads
// the shipped one at start; what an earlier copy gave is dropped first.
inline bool LoadMainSceneData(const std::string& name) {
  // The table is static and would otherwise carry scenes from one test into the next. A failed
  // load therefore leaves no earlier entries to be mistaken for new ones.
  CSceneFlow::ms_sceneData = {};
  return CSceneFlow::loadSceneData(MainFixture(name));
}

// Most overrides stop at the log and do not call the base, so a logged name proves that the frame
// asked for the operation, not that the operation ran. A subclass that needs the real behaviour
// has to call uiMain itself.
class RecordingMain : public uiMain {
 public:
  // Entries stay in call order over the whole life of the root. A test interested in one action
  // clears the list just before it.
  std::vector<std::string> calls;
  std::vector<std::string> music;
  std::vector<float> volumes;
  // What IsTodaySigned answers to the next screen made.
  static inline bool todaySigned = false;

  void getSceneNode(std::string& file, std::string& node, std::string& resolution) override {
    file = MainFixture("FrameworkConfig.xml");
    node = "KW_MAINMENU";
    resolution = "960-640";
  }
  // A looping request for key "a" is kept as "a loop", a single play as "a". The key goes straight
  // into a std::string, so it must not be null.
  void PlayBackGroundMusic(LPCSTR key, BOOL loop) override {
    music.push_back(std::string(key) + (loop ? " loop" : ""));
  }
  void SetBackgroundMusicVolume(FLOAT volume) override { volumes.push_back(volume); }
  // The step is noted before the base runs it, so it is already in the list when the calls made by
  // that step are logged.
  void UpdateView(long step) override {
    steps.push_back(static_cast<int>(step));
    uiMain::UpdateView(step);
  }
  std::vector<int> steps;

  using uiRoot::WidgetText;
  // The frame's state the tests look at.
  using uiMain::m_bPendingAnnounceNew;
  using uiMain::m_bZQMatchCountdown;
  using uiMain::m_lstAnnounce;
  using uiMain::m_nAnnounceAni;
  using uiMain::m_nEditBackMove;
  using uiMain::m_nJoinHintState;
  using uiMain::m_nJoinHintTick;
  using uiMain::m_pUpdateDownload;

  // The edit background's shake with `count` moves to come, from where it
  // stands now.
  void startShake(int count) {
    // The widget is used without a null check, so the layout must be loaded before a shake is
    // started. Reading the start position here makes it the origin of the shake, even if an
    // earlier one has moved the widget.
    GUI* back = GetCfgGui("KW_GUI_EDIT_BACK");
    m_fEditBackX = back->GetStartPosX();
    m_fEditBackY = back->GetStartPosY();
    m_nShake = count;
  }
  using uiMain::m_strPendingAnnounce;

  int OnRespSRS(int code, const std::string&) override { return rec("OnRespSRS", code); }
  int OnRespUserInfo() override { return rec("OnRespUserInfo"); }
  void OnCLLocationListernNotify(int status, double, double) override {
    rec("OnCLLocationListernNotify", status);
  }
  void OnSuccess(DownLoadManager*) override { rec("OnSuccess"); }
  void AutoJoinGroup(unsigned index) override { rec("AutoJoinGroup", index); }
  void JoinRoom(unsigned index) override { rec("JoinRoom", index); }
  void Login() override { rec("Login"); }
  // The two AutoLoad overloads can be told apart in the log: type 1 with name "bob" gives
  // "AutoLoad bob 1", while type 1 with index 3 gives "AutoLoad 1 3".
  void AutoLoad(ILobby::USERTYPE type, const std::string& name) override {
    rec("AutoLoad " + name, type);
  }
  void AutoLoad(ILobby::USERTYPE type, unsigned index) override { rec("AutoLoad", type, index); }
  void OnBtnUserType(ILobby::USERTYPE type) override { rec("OnBtnUserType", type); }
  void LoadCurUser() override { rec("LoadCurUser"); }
  void LoadListName(ILobby::USERTYPE type) override { rec("LoadListName", type); }
  void ShowDefaultUserInfo() override { rec("ShowDefaultUserInfo"); }
  void ShowAnnoucement(signed char show) override { rec("ShowAnnoucement", show); }
  void ShowSigninBlink(signed char show) override { rec("ShowSigninBlink", show); }
  void ShowSigninPanel(signed char show) override { rec("ShowSigninPanel", show); }
  void ShowListUser(signed char show) override { rec("ShowListUser", show); }
  void ShowLoginPanel(signed char show) override { rec("ShowLoginPanel", show); }
  // Kept out of the call log: only the latest value is stored, in activityShown, so repeated calls
  // cannot be counted.
  void ShowActivityInfo(signed char show) override { activityShown = show; }
  void ShowQuickReg(const std::string& name, const std::string&, const std::string&,
                    signed char show) override {
    rec("ShowQuickReg " + name, show);
  }
  void ShowMainBtnsGroup(signed char show) override { rec("ShowMainBtnsGroup", show); }
  // The list is reduced to its size: two rooms with show true give "ShowRoomsPanel 2 1".
  void ShowRoomsPanel(std::list<RoomInfoX> rooms, bool show) override {
    rec("ShowRoomsPanel", static_cast<int>(rooms.size()), show);
  }
  void ShowQiangHuaFeiHintPanel(signed char show) override {
    rec("ShowQiangHuaFeiHintPanel", show);
  }
  void ShowZQMatchInfo(signed char show) override { rec("ShowZQMatchInfo", show); }
  void ShowZQMatchStartCountdown() override { rec("ShowZQMatchStartCountdown"); }
  void LoadRoomPlayerCnt() override { rec("LoadRoomPlayerCnt"); }
  int OnRespRoomPlayerCnt(int count, int*, int*) override {
    return rec("OnRespRoomPlayerCnt", count);
  }
  // As the rooms do when they build the group row.
  void UpdateMainGroup() override {
    rec("UpdateMainGroup");
    // The cast gives null when the widget is absent or was built as another class, so the lobby
    // types must be registered before the layout is read.
    m_pRoomGroupPanel = dynamic_cast<uiRoomGroupPanel*>(GetCfgGui("KW_ROOM_GROUP_PANEL"));
    m_pGroupArrowLeft = GetCfgGui("KW_GROUP_LEFT");
    m_pGroupArrowRight = GetCfgGui("KW_GROUP_RIGHT");
    m_pAnnouncePanel = dynamic_cast<uiAnnouncePanel*>(GetCfgGui("KW_ANNOUNCE_PANEL"));
    m_pBtnAnnounceUp = GetCfgGui("KW_BTN_ANNOUNCE_UP");
    m_pBtnAnnounceDown = GetCfgGui("KW_BTN_ANNOUNCE_DOWN");
  }
  void DeleteGroupInfosOfNotExistInConfig() override { rec("DeleteGroupInfosOfNotExistInConfig"); }
  void UpDateActivityBtns() override { rec("UpDateActivityBtns"); }
  void UpDateActivitySigns(uiRoomGroupPanel*) override { rec("UpDateActivitySigns"); }
  void UpDateZQMatchSignupPlayerCnt() override { rec("UpDateZQMatchSignupPlayerCnt"); }
  void ResetAnnounce() override { rec("ResetAnnounce"); }
  void HideQuickReg() override { rec("HideQuickReg"); }
  bool IsTodaySigned() override { return todaySigned; }
  // One announcement per line, as the announcements' parser splits them.
  void ParseAnnoucement(const std::string& text) override {
    rec("ParseAnnoucement " + text);
    // Entries are appended and earlier ones kept. For "a\nb" (size 3) the first pass takes "a" and
    // moves to 2, the second takes "b" and moves to 4, which ends the loop. Because the test is
    // <=, an empty text still yields one empty entry, and so does a trailing newline.
    for (std::size_t at = 0; at <= text.size();) {
      // When no newline is left, find returns npos, and min turns it into the text's size. Without
      // that, end + 1 would wrap to 0 and the loop would start over without end.
      const std::size_t end = std::min(text.find('\n', at), text.size());
      m_lstAnnounce.push_back({text.substr(at, end - at), "", ""});
      at = end + 1;
    }
  }
  void JoinGroupByQuickStartNeedId(std::string needId) override {
    rec("JoinGroupByQuickStartNeedId " + needId);
  }
  void ShowInfoVector(GUI*, const char* key, const char*) override {
    rec(std::string("ShowInfoVector ") + key);
  }
  // Text belongs in the name and numbers follow it, so index 2 with text "x" is logged as
  // "ShowJoinRoomVector x 2".
  void ShowJoinRoomVector(unsigned index, const char* text) override {
    rec(std::string("ShowJoinRoomVector ") + text, index);
  }
  void CheckStartVector() override { rec("CheckStartVector"); }
  void ShowVector(GUI*, const char* key, const char*, signed char show) override {
    rec(std::string("ShowVector ") + key, show);
  }
  int OnRespAnnounce(bool ok, const std::string&) override { return rec("OnRespAnnounce", ok); }
  void OnRespTempSession(bool ok) override { rec("OnRespTempSession", ok); }
  int OnRespRoom(int code, const std::string&) override { return rec("OnRespRoom", code); }
  int OnGroupInfo() override { return rec("OnGroupInfo"); }
  int OnRoomInfo(int index) override { return rec("OnRoomInfo", index); }
  int OnRespSignIn(int code, const std::string&, bool, int, int, int, std::string, int,
                   int) override {
    return rec("OnRespSignIn", code);
  }
  int OnRespSR(long long, long long, unsigned char kind, unsigned char) override {
    return rec("OnRespSR", kind);
  }
  int OnRespZQMatchInfo(int code, const std::string&) override {
    return rec("OnRespZQMatchInfo", code);
  }
  int OnRespQuickRegister(int code, const std::string&, const std::string&, const std::string&,
                          bool, long, long) override {
    return rec("OnRespQuickRegister", code);
  }
  int OnRespShoartMsg(int code, const std::string&) override {
    return rec("OnRespShoartMsg", code);
  }
  // Since rec returns 0 this answers false, and the three output arguments keep what the caller
  // put in them.
  bool CheckAPKURL(std::string&, std::string&, int&) override { return rec("CheckAPKURL") != 0; }
  void ShowDownLoadScroll(int percent) override { rec("ShowDownLoadScroll", percent); }
  void OnProgress(DownLoadManager*, int percent) override { rec("OnProgress", percent); }
  void SaveQuickRegisterInfo(const std::string& name, const std::string&) override {
    rec("SaveQuickRegisterInfo " + name);
  }
  void ObtainUserInfoEx() override { rec("ObtainUserInfoEx"); }
  int OnRespUserInfoEx(int code, const std::string&, const std::string&, const std::string&,
                       const std::string&) override {
    return rec("OnRespUserInfoEx", code);
  }
  int OnRespReqThirdLogin() override { return rec("OnRespReqThirdLogin"); }

  // Stays -1 until ShowActivityInfo is called, which keeps "never called" apart from "called with
  // 0".
  int activityShown = -1;

 private:
  // Builds one log entry by folding the values onto the name, each after a space: rec("AutoLoad",
  // 1, 3) logs "AutoLoad 1 3", and without values the name stands alone. The cast to long long
  // lets enums, bools and signed chars all print as numbers. The constant 0 is what the int
  // overrides hand back to the frame.
  template <typename... Values>
  int rec(std::string name, Values... values) {
    ((name += " " + std::to_string(static_cast<long long>(values))), ...);
    calls.push_back(std::move(name));
    return 0;
  }
};

class MainScene : public SceneMainMenu {
 public:
  HGUI CreateRootGui() override { return new RecordingMain(); }
  // The cast is unchecked and holds only while the flow root is the object made by CreateRootGui
  // above. A scene with another root class needs its own accessor.
  RecordingMain* main() { return static_cast<RecordingMain*>(GetFlowRoot()); }
};

// The lobby calls the frame makes, in order.
class RecordingLobby final : public ILobby {
 public:
  std::vector<std::string> calls;
  ILobbyListener* scene = nullptr;
  // The listener is borrowed, and the call is not logged, so expectations on the call list need
  // not allow for it.
  int SetScene(ILobbyListener* listener) override {
    scene = listener;
    return 1;
  }
  ILobbyListener* GetScene() override { return scene; }
  // The password is left out of the entry: Login("alice", "secret", 0) gives "Login alice 0".
  int Login(const std::string& name, const std::string&, int type) override {
    calls.push_back("Login " + name + " " + std::to_string(type));
    return 1;
  }
  int CancelLogin() override { return add("CancelLogin"); }
  int CancelEnterRoom() override { return add("CancelEnterRoom"); }
  int EnterRoom(const std::string& id) override { return add("EnterRoom " + id); }
  int LoadUserInfo() override { return add("LoadUserInfo"); }
  int SignupZQMatch(int id) override { return add("SignupZQMatch " + std::to_string(id)); }
  int CancleSignupZQMatch(int id) override {
    return add("CancleSignupZQMatch " + std::to_string(id));
  }
  void CalibrationZQMatchSvrTime() override { add("CalibrationZQMatchSvrTime"); }

 private:
  // Answers 1 to the caller, unlike the 0 of the root's rec, so the frame sees that value from
  // each lobby request logged here.
  int add(std::string call) {
    calls.push_back(std::move(call));
    return 1;
  }
};

// The analytics calls of the command rows, one text each.
class RecordingCollect final : public IDataCollect {
 public:
  std::vector<std::string> log;
  void pushFirstAct(const std::string& mode, const std::string& action) override {
    log.push_back("first " + mode + " " + action);
  }
  // The kind is attached with no space before it, so an expected text must be written the same
  // way: event "e", label "l", sent, kind "k" reads "count e l sentk".
  void pushTimes(const std::string& event, const std::string& label, bool send,
                 const std::string& kind) override {
    log.push_back("count " + event + " " + label + (send ? " sent" : "") + kind);
  }
  void TalKingDataNewPlayer(const std::string& action, const std::string& label) override {
    log.push_back("new " + action + " " + label);
  }
};

// The flow finds no scene for a change and stays; the change's target is
// its last target.
class NoScenes : public ISceneFactory {
 public:
  engine::Scene* getScenePtr(int) override { return nullptr; }
  // The three output strings are left untouched, so a caller has to go by the false result.
  bool getSceneNode(int, std::string&, std::string&, std::string&) override { return false; }
};

class MainTest : public ScreenRootTest {
 protected:
  // The types are registered before the base set-up, and the doubles are installed after it, so
  // that nothing done there can replace them.
  void SetUp() override {
    RegisterLobbyTypes();
    ScreenRootTest::SetUp();
    g_lpLobby = &relay;
    IDataCollect::Install(&collect);
    // Must be read before the next line installs noScenes. The other way round, TearDown would put
    // back a pointer to a member that dies with this test.
    previousFactory = ISceneFactory::Get();
    ISceneFactory::Install(&noScenes);
    CFlowStep::sharedFlowStep()->GotoStep(CFlowStep::STEP_START);
    GameDataCache::sharedCache()->setConfigText(GameConfigText::ChannelType, "");
    GameDataCache::sharedCache()->setConfigText(GameConfigText::QuickRegisterUrl, "");
    LobbyDataCache::sharedCache()->setSrsState(-2);
    LobbyDataCache::sharedCache()->setDefAreaID("");
    uiMain::ms_bStartLogs = true;
    uiMain::ms_bLobbyMusic = true;
    RecordingMain::todaySigned = false;
  }

  // The main lobby runs as the flow would start it (its first frame done).
  MainScene* runMain() { return runLayer<MainScene>(); }
  // A new scene holding a new layer of that class runs (its first frame
  // done); answers the layer.
  template <class Layer>
  Layer* runLayer() {
    auto* screen = engine::create<Layer>();
    auto* scene = engine::create<engine::Scene>();
    scene->addChild(screen);
    // The first layer of a test finds no running scene and starts one; later layers replace it, so
    // one test can run several screens in turn.
    director().getRunningScene() ? director().replaceScene(scene) : director().runWithScene(scene);
    frame();
    return screen;
  }
  static void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

  // The base takes the screen down while noScenes is still installed; the former factory returns
  // afterwards, before the member is destroyed.
  void TearDown() override {
    ScreenRootTest::TearDown();
    ISceneFactory::Install(previousFactory);
  }

  // The doubles are members, and the test framework makes a new fixture object for each test, so
  // their logs start empty.
  RecordingLobby relay;
  RecordingCollect collect;
  NoScenes noScenes;
  ISceneFactory* previousFactory = nullptr;
};
