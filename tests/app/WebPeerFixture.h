/*
 * Runs HTTP code against a local scripted peer and records what comes back. The peer's process
 * lives for a whole suite, while its scripts, the settings file and the recording screen are
 * renewed for each test. A test scripts an answer, sends a request through the shared HttpManager
 * and calls deliver(), which waits for the transfer and then steps the Director so that the answer
 * reaches the screen. The manager outlives the tests, so SetUp attaches the screen to it and
 * TearDown must detach it again.
 */
#pragma once
// The Android side of AppJvmFixture and the scripted web services
// (tests/peers/web_peer.py, one process for the suite, run by Debian's own
// interpreter): the settings of the web requests point every fixed host at
// the peer, a recording screen listens to the HTTP manager, and answers
// arrive inside a Director step.
//
//   script("/reg", R"({"code":0,"message":"ok"})");
//   ASSERT_TRUE(http().ObtainRegisterCheck("me"));
//   deliver();
//   Json::Value seen = requests();      // what the peer received and checked

#include "app/http/HttpManager.h"
#include "app/start/ILobby.h"
#include "app/sdk/IStoreInvoke.h"
#include "GUI/Source/GuiHelpers.h"
#include "app/http/WebServiceSettings.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/net/HttpClient.h"
#include "tests/app/AppJvmFixture.h"
#include "tests/app/WebPeerProcess.h"

#include <json/json.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// Records every answer a screen receives as one text "Name(arg,arg)".
class RecordingScreen : public ISceneListener {
 public:
  // In order of arrival; tests may clear it between steps.
  std::vector<std::string> calls;

  int OnRoomInfo(int i) override { return add("OnRoomInfo", {std::to_string(i)}); }
  int OnGroupInfo() override { return add("OnGroupInfo", {}); }
  int OnRespResDownLoadList(int n) override { return add("OnRespResDownLoadList", {std::to_string(n)}); }
  int OnRespResDownload(int n, const std::string& r) override {
    return add("OnRespResDownload", {std::to_string(n), r});
  }
  int OnRespPrizes(int n) override { return add("OnRespPrizes", {std::to_string(n)}); }
  int OnResPrizesLog(int n) override { return add("OnResPrizesLog", {std::to_string(n)}); }
  int OnResExchangeSuccess() override { return add("OnResExchangeSuccess", {}); }
  int OnResExchangeInfoForZouMaDeng(int n) override {
    return add("OnResExchangeInfoForZouMaDeng", {std::to_string(n)});
  }
  int OnRespSignIn(int c, const std::string& m, bool t, int a, int b, int d, std::string w, int r,
                   int x) override {
    return add("OnRespSignIn", {std::to_string(c), m, t ? "true" : "false", std::to_string(a), std::to_string(b),
                                std::to_string(d), w, std::to_string(r), std::to_string(x)});
  }
  int OnRespAnnounce(bool fresh, const std::string& t) override {
    return add("OnRespAnnounce", {fresh ? "true" : "false", t});
  }
  int OnRespLineBoxInfo(const std::string& t) override { return add("OnRespLineBoxInfo", {t}); }
  int OnRespLineBoxNoOpen(const std::string& t) override { return add("OnRespLineBoxNoOpen", {t}); }
  int OnRespLineBoxInfo_Update() override { return add("OnRespLineBoxInfo_Update", {}); }
  int OnRespProducts(int n) override { return add("OnRespProducts", {std::to_string(n)}); }
  // The void callbacks drop the 0 that add() returns; the int ones pass it on as their own result.
  void OnReqTransaction(int n) override { add("OnReqTransaction", {std::to_string(n)}); }
  void OnReqServerTransaction(bool ok, int a, int b) override {
    add("OnReqServerTransaction", {ok ? "true" : "false", std::to_string(a), std::to_string(b)});
  }
  int OnRespCheckName(int c, const std::string& m) override { return add("OnRespCheckName", {std::to_string(c), m}); }
  int OnRespRegister(int c, const std::string& m) override { return add("OnRespRegister", {std::to_string(c), m}); }
  int OnRespFillUp(int c, const std::string& m) override { return add("OnRespFillUp", {std::to_string(c), m}); }
  int OnRespQuickRegister(int c, const std::string& m, const std::string& u, const std::string& p, bool y,
                          long s, long l) override {
    return add("OnRespQuickRegister",
               {std::to_string(c), m, u, p, y ? "true" : "false", std::to_string(s), std::to_string(l)});
  }
  int OnRespShoartMsg(int c, const std::string& m) override { return add("OnRespShoartMsg", {std::to_string(c), m}); }
  int OnRespQXRegister(int c, const std::string& m, const std::string& u, const std::string& i) override {
    return add("OnRespQXRegister", {std::to_string(c), m, u, i});
  }
  int OnRespMobileRegister(int c, const std::string& m, const std::string& u, const std::string& i) override {
    return add("OnRespMobileRegister", {std::to_string(c), m, u, i});
  }
  int OnRespQXRegisterExist(int c, const std::string& m, int e) override {
    return add("OnRespQXRegisterExist", {std::to_string(c), m, std::to_string(e)});
  }
  int OnRespReqSmsCode(int c, const std::string& m, const std::string& r) override {
    return add("OnRespReqSmsCode", {std::to_string(c), m, r});
  }
  // This overload is recorded under the same name as the one with a code and a message; only the
  // number of arguments tells them apart in the list.
  int OnRespFillUp(const std::string& t) override { return add("OnRespFillUp", {t}); }
  int OnRespFillUpExist(const std::string& t) override { return add("OnRespFillUpExist", {t}); }
  int OnRespReqPicCode(int c, const std::string& m, bool n, const std::string& k, const std::string& i) override {
    return add("OnRespReqPicCode", {std::to_string(c), m, n ? "true" : "false", k, i});
  }
  int OnRespUserInfoEx(int c, const std::string& m, const std::string& n, const std::string& p,
                       const std::string& t) override {
    return add("OnRespUserInfoEx", {std::to_string(c), m, n, p, t});
  }
  int OnRespModifyUserInfoEx(int c, const std::string& m) override {
    return add("OnRespModifyUserInfoEx", {std::to_string(c), m});
  }
  int OnRespModifyUserInfo(int c, const std::string& m) override {
    return add("OnRespModifyUserInfo", {std::to_string(c), m});
  }
  int OnRespReqThirdLogin() override { return add("OnRespReqThirdLogin", {}); }

  // Gives all calls as one text, for example "OnGroupInfo();OnRoomInfo(3)", and an empty text when
  // nothing was recorded.
  std::string joined() const {
    std::string out;
    for (const std::string& call : calls) out += (out.empty() ? "" : ";") + call;
    return out;
  }

 private:
  // Arguments are joined as they are, without quoting: {"1", "a,b"} gives "Name(1,a,b)", which
  // looks the same as three arguments.
  int add(const char* name, const std::vector<std::string>& args) {
    std::string call = std::string(name) + "(";
    for (std::size_t i = 0; i < args.size(); ++i) call += (i ? "," : "") + args[i];
    calls.push_back(call + ")");
    return 0;
  }
};

// The toolkit's tick clock for the suite, moved on by 100 s between tests
// so that throttles of the shared manager never carry over.
inline int g_clockMs = 0;
// Splits the milliseconds into whole seconds and the remainder in microseconds: 100250 ms gives
// 100 s and 250000 µs.
inline bool fakeTicks(long long& seconds, long& microseconds) {
  seconds = g_clockMs / 1000;
  microseconds = (g_clockMs % 1000) * 1000L;
  return true;
}

// Records the lobby calls the web answers make.
class RecordingLobby : public ILobby {
 public:
  // One "name/password/type" text per login, such as "U/P/1".
  std::vector<std::string> logins;
  std::vector<std::string> rooms;
  int sessions = 0;
  int userInfos = 0;
  int Login(const std::string& name, const std::string& password, int type) override {
    logins.push_back(name + "/" + password + "/" + std::to_string(type));
    return 1;
  }
  int EnterRoom(const std::string& room) override {
    rooms.push_back(room);
    return 1;
  }
  // The comma operator counts the call and then returns 1, the same result as the other lobby
  // calls here.
  int LoadSession() override { return ++sessions, 1; }
  int LoadUserInfo() override { return ++userInfos, 1; }
};

class WebPeerFixture : public AppJvmFixture {
 protected:
  // A failed start does not stop the suite here, since the fatal check inside start() only leaves
  // that function. The port then stays 0, and SetUp fails each test on it.
  static void SetUpTestSuite() {
    WebPeerProcess::start(std::string(ASSETS_DIR) + "WebServices.json");
    port = WebPeerProcess::port();
  }

  static void TearDownTestSuite() { WebPeerProcess::stop(); }

  void SetUp() override {
    AppJvmFixture::SetUp();
    ASSERT_GT(port, 0);
    // Runs once per process, on the first test. It must come before the clock is moved on below,
    // because the check expects a tick count of 0 while g_clockMs is still 0; later tests reuse
    // the stored result.
    static const bool installed = [] {
      SetTickClock(&fakeTicks);
      return GetTickCount() == 0;
    }();
    ASSERT_TRUE(installed);
    // The first test thus runs at 100000 ms, the second at 200000 ms, and so on across all suites
    // in the process.
    g_clockMs += 100000;
    control("/_reset", "");
    // Has to precede load(), so that the settings are read with the peer's addresses already in
    // them.
    writeSettings();
    WebServiceSettings::load();
    http().m_pSceneListener = &screen;
    // A manager a test made for itself took the payment bridge over.
    IStoreInvoke::AttachListener(&http());
  }

  // Finishes outstanding requests and delivers their answers while the screen is still attached,
  // and only then detaches it. In another order a late answer could reach the next test or a
  // destroyed screen.
  void TearDown() override {
    engine::HttpClient::getInstance().waitForPending();
    engine::Director::getInstance().step(0);
    http().m_pSceneListener = nullptr;
    AppJvmFixture::TearDown();
  }

  // The committed settings, every host moved to the peer.
  void writeSettings() const {
    // Reads the committed file each time and writes the changed copy through writeAsset(), so
    // changes never build up from test to test.
    std::ifstream in(std::string(ASSETS_DIR) + "WebServices.json");
    Json::Value root;
    in >> root;
    // url("") is scheme, address and port without a trailing slash.
    for (const char* host : {"AccountServiceUrl", "RegisterServiceUrl", "NicknameFamily1Url", "NicknameFamily2Url",
                             "PushServiceUrl", "GeocodingServiceUrl", "TaskServiceUrl"}) {
      root[host] = url("");
    }
    // Unlike the hosts above, this setting is a complete address, so the path and query are
    // spelled out along with the peer's port.
    root["ExpectedQuickRegisterUrl"] = url("/?c=reg&a=topt&datatype=json");
    Json::StreamWriterBuilder builder;
    writeAsset("WebServices.json", Json::writeString(builder, root));
  }

  // The committed settings, parsed on first use and then kept. They still hold the original hosts,
  // because writeSettings() changes only its own copy.
  static const Json::Value& secrets() {
    static const Json::Value root = [] {
      std::ifstream in(std::string(ASSETS_DIR) + "WebServices.json");
      Json::Value value;
      in >> value;
      return value;
    }();
    return root;
  }

  static std::string url(const std::string& path) { return WebPeerProcess::url(path); }
  // One manager for the whole process, so whatever a test changes in it stays until something
  // resets it.
  static HttpManager& http() { return *HttpManager::sharedHttpManager(); }

  // A scripted answer for every later request of the path.
  static void script(const std::string& path, const std::string& body, int status = 200, bool drop = false) {
    // Only packs the entry; acting on status and drop is left to the peer.
    Json::Value entry(Json::objectValue);
    entry["path"] = path;
    entry["body"] = body;
    entry["status"] = status;
    entry["drop"] = drop;
    WebPeerProcess::script(entry);
  }

  // Lets every request sent so far be answered and delivered.
  static void deliver() {
    // The order matters: the wait lets the transfers finish, and the step then hands over their
    // answers without advancing time. A request sent by an answer during that step is not waited
    // for, so a chain of requests needs one deliver() per link.
    engine::HttpClient::getInstance().waitForPending();
    engine::Director::getInstance().step(0);
  }

  static Json::Value requests() { return WebPeerProcess::requests(); }

  // Goes through a blocking curl call of its own rather than the engine's HttpClient, so it is
  // complete on return and needs no deliver().
  static std::string control(const std::string& path, const std::string& body) {
    return WebPeerProcess::control(path, body);
  }

  // GoogleTest builds a new fixture object for each test, so the list of calls starts empty.
  RecordingScreen screen;
  static int port;
};

// inline lets several test files include this header without duplicate definitions. 0 stands for a
// peer that is not running.
inline int WebPeerFixture::port = 0;
