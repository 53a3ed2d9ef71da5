#pragma once
// The main lobby's login panel and account answers on the test bed: a root
// that keeps the screen's own login panel, account answers and quick
// registration and records what the rooms, announcements, sign-in and
// matches would do ("UpdateMainGroup", ...), the sounds it plays and the
// boxes it shows, over the login layout of tests/fixtures/lobby/main; a
// lobby that records each login with its password and type; the Android
// side's settings store.
//
//   LoginMain* main = runLogin();
//   main->ShowLoginPanel(1);
//   EXPECT_THAT(main->sounds, ElementsAre("MainMenu.MoveUp"));

#include "tests/lobby/MainFixture.h"

#include "tests/app/bridge/EmbeddedJvm.h"

#include "app/bridge/SysFunc.h"

#include <string>
#include <vector>

class LoginMain : public uiMain {
 public:
  // The layout node the next screen made is built from.
  static inline std::string node = "KW_MAINMENU";
  // What IsTodaySigned answers.
  static inline bool todaySigned = false;
  // Whether the start-up steps run (the frame's own tests cover them).
  static inline bool startUp = false;

  std::vector<std::string> calls;
  // The login answers heard, each passed on to the screen's own.
  std::vector<int> answers;
  std::vector<std::string> sounds;
  std::vector<std::string> boxes;

  void getSceneNode(std::string& file, std::string& layout, std::string& resolution) override {
    file = MainFixture("Login.xml");
    layout = node;
    resolution = "960-640";
  }
  void UpdateView(long step) override {
    if (startUp) uiMain::UpdateView(step);
  }
  int OnRespSRS(int code, const std::string& text) override {
    answers.push_back(code);
    return uiMain::OnRespSRS(code, text);
  }
  UINT PlayEffect(LPCSTR key, BOOL) override {
    sounds.emplace_back(key);
    return 0;
  }
  bool ShowMessageBox(const std::string& title, const std::string& text, signed char okOnly,
                      int notifyId) override {
    boxes.push_back(title + "|" + text);
    return uiMain::ShowMessageBox(title, text, okOnly, notifyId);
  }

  using uiMain::m_bUserTypeChosen;
  using uiMain::m_bZQMatchCountdown;
  using uiMain::m_fEditBackX;
  using uiMain::m_fEditBackY;
  using uiMain::m_nCurUserType;
  using uiMain::m_nEditBackMove;
  using uiMain::m_nJoinHintState;
  using uiMain::m_nShake;
  using uiMain::m_nUpdateMode;
  using uiMain::m_strUpdatePackage;
  using uiMain::m_strUpdateURL;
  using uiRoot::WidgetText;

  // The slots of the rooms, announcements, sign-in, downloads and matches.
  void OnSuccess(DownLoadManager*) override { rec("OnSuccess"); }
  void AutoJoinGroup(unsigned index) override { rec("AutoJoinGroup " + std::to_string(index)); }
  void JoinRoom(unsigned index) override { rec("JoinRoom " + std::to_string(index)); }
  void ShowAnnoucement(signed char show) override { rec("ShowAnnoucement", show); }
  void ShowSigninBlink(signed char show) override { rec("ShowSigninBlink", show); }
  void ShowSigninPanel(signed char show) override { rec("ShowSigninPanel", show); }
  void ShowActivityInfo(signed char) override {}
  void ShowMainBtnsGroup(signed char show) override { rec("ShowMainBtnsGroup", show); }
  void ShowRoomsPanel(std::list<RoomInfoX>, bool) override { rec("ShowRoomsPanel"); }
  void ShowQiangHuaFeiHintPanel(signed char show) override { rec("ShowQiangHuaFeiHintPanel", show); }
  void ShowZQMatchInfo(signed char show) override { rec("ShowZQMatchInfo", show); }
  void ShowZQMatchStartCountdown() override {}
  void LoadRoomPlayerCnt() override { rec("LoadRoomPlayerCnt"); }
  int OnRespRoomPlayerCnt(int, int*, int*) override { return rec("OnRespRoomPlayerCnt"); }
  void UpdateMainGroup() override { rec("UpdateMainGroup"); }
  void DeleteGroupInfosOfNotExistInConfig() override {}
  void UpDateActivityBtns() override { rec("UpDateActivityBtns"); }
  void UpDateActivitySigns(uiRoomGroupPanel*) override {}
  void UpDateZQMatchSignupPlayerCnt() override {}
  void ResetAnnounce() override { rec("ResetAnnounce"); }
  bool IsTodaySigned() override { return todaySigned; }
  void ParseAnnoucement(const std::string&) override {}
  void JoinGroupByQuickStartNeedId(std::string) override {}
  void ShowInfoVector(GUI*, const char*, const char*) override {}
  void ShowJoinRoomVector(unsigned, const char*) override {}
  void CheckStartVector() override { rec("CheckStartVector"); }
  void ShowVector(GUI*, const char*, const char*, signed char) override {}
  int OnRespAnnounce(bool, const std::string&) override { return 0; }
  int OnRespRoom(int code, const std::string&) override { return rec("OnRespRoom", code); }
  int OnGroupInfo() override { return 0; }
  int OnRoomInfo(int) override { return 0; }
  int OnRespSignIn(int, const std::string&, bool, int, int, int, std::string, int, int) override {
    return 0;
  }
  int OnRespSR(long long, long long, unsigned char, unsigned char) override { return 0; }
  int OnRespZQMatchInfo(int, const std::string&) override { return 0; }
  void ShowDownLoadScroll(int) override {}
  void OnProgress(DownLoadManager*, int) override {}

 private:
  int rec(std::string name, int value) { return rec(name + " " + std::to_string(value)); }
  int rec(std::string name) {
    calls.push_back(std::move(name));
    return 0;
  }
};

class LoginScene : public SceneMainMenu {
 public:
  HGUI CreateRootGui() override { return new LoginMain(); }
  LoginMain* main() { return static_cast<LoginMain*>(GetFlowRoot()); }
};

// The lobby's logins with every argument, and its other calls.
class LoginLobby final : public ILobby {
 public:
  std::vector<std::string> calls;
  // Called inside Login, as the lobby may answer at once.
  std::function<void()> onLogin;
  int Login(const std::string& name, const std::string& password, int type) override {
    calls.push_back("Login " + name + " " + password + " " + std::to_string(type));
    if (onLogin) onLogin();
    return 1;
  }
  int ReqZQMatchInfo(const std::vector<int>& ids) override {
    std::string call = "ReqZQMatchInfo";
    for (const int id : ids) call += " " + std::to_string(id);
    calls.push_back(call);
    return 1;
  }
};

// The test bed with the Android side's settings store and the login lobby.
class LoginTest : public MainTest {
 protected:
  void SetUp() override {
    MainTest::SetUp();
    EmbeddedJvm::installAndRegister(data.path());
    EmbeddedJvm::clearCalls();
    g_lpLobby = &lobby;
    LoginMain::node = "KW_MAINMENU";
    LoginMain::todaySigned = false;
    LoginMain::startUp = false;
  }

  // A new screen, its first frame done; the calls of its creation dropped.
  LoginMain* runLogin() {
    LoginMain* main = runLayer<LoginScene>()->main();
    main->calls.clear();
    return main;
  }

  // The GB2312 form the lobby gets of a text.
  static std::string Gb(const std::string& text) {
    std::string out;
    SysFunc::UTF_8ToGB_18030_2000(text.c_str(), out);
    return out;
  }

  TempFolder data;
  LoginLobby lobby;
};
