#pragma once
// The scripted web services (tests/peers/web_peer.py) for the main lobby's
// suites on the lobby test bed: the process runs for the suite; while a
// MainWebPeer lives, the services' settings of a folder of its own (every
// fixed host moved to the peer) come first in the search paths.
//
//   class MySuite : public WebPeerLoginTest {};   // the login test bed with it
//   MainWebPeer::Answer("/signin", R"({"code":0})");
//   ... the screen asks; MainWebPeer::Deliver();
//   Json::Value seen = MainWebPeer::Requests();

#include "tests/lobby/LoginFixture.h"

#include "tests/app/WebPeerProcess.h"

#include "app/http/WebServiceSettings.h"

#include "platform/engine/core/Director.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/net/HttpClient.h"

#include <json/json.h>

#include <fstream>
#include <optional>
#include <string>

class MainWebPeer {
 public:
  static void StartProcess() { WebPeerProcess::start(std::string(ASSETS_DIR) + "WebServices.json"); }
  static void StopProcess() { WebPeerProcess::stop(); }

  MainWebPeer() {
    Reset();
    WriteSettings();
    engine::Files::instance().addSearchPathInFront(m_folder.path() + "/");
    WebServiceSettings::load();
  }
  ~MainWebPeer() {
    Deliver();
    engine::Files::instance().removeSearchPath(m_folder.path() + "/");
    WebServiceSettings::load();
  }
  MainWebPeer(const MainWebPeer&) = delete;
  MainWebPeer& operator=(const MainWebPeer&) = delete;

  static std::string Url(const std::string& path) { return WebPeerProcess::url(path); }
  // Forgets the requests seen and the answers scripted.
  static void Reset() { WebPeerProcess::control("/_reset", ""); }
  // The answer to every later request of the path (status 0: dropped).
  static void Answer(const std::string& path, const std::string& body, int status = 200) {
    Json::Value entry(Json::objectValue);
    entry["path"] = path;
    entry["body"] = body;
    entry["status"] = status;
    entry["drop"] = status == 0;
    WebPeerProcess::script(entry);
  }
  // Lets every request sent so far be answered and delivered.
  static void Deliver() {
    engine::HttpClient::getInstance().waitForPending();
    engine::Director::getInstance().step(0);
  }
  static Json::Value Requests() { return WebPeerProcess::requests(); }

 private:
  void WriteSettings() const {
    std::ifstream in(std::string(ASSETS_DIR) + "WebServices.json");
    Json::Value root;
    in >> root;
    for (const char* host : {"AccountServiceUrl", "RegisterServiceUrl", "NicknameFamily1Url", "NicknameFamily2Url",
                             "PushServiceUrl", "GeocodingServiceUrl", "TaskServiceUrl"}) {
      root[host] = Url("");
    }
    root["ExpectedQuickRegisterUrl"] = Url("/?c=reg&a=topt&datatype=json");
    std::ofstream(m_folder.path() + "/WebServices.json") << Json::writeString(Json::StreamWriterBuilder(), root);
  }

  TempFolder m_folder;
};

// The login test bed with the web services: the process for the suite, a
// MainWebPeer for each test, the toolkit's clock moved on so that the
// shared web manager's throttles never carry over.
class WebPeerLoginTest : public LoginTest {
 protected:
  static void SetUpTestSuite() { MainWebPeer::StartProcess(); }
  static void TearDownTestSuite() { MainWebPeer::StopProcess(); }

  void SetUp() override {
    LoginTest::SetUp();
    web.emplace();
    advance(100000);
  }
  void TearDown() override {
    web.reset();
    LoginTest::TearDown();
  }

  std::optional<MainWebPeer> web;
};
