// The main lobby's update download from the scripted web services without
// the Android side, so that the sanitizer build runs it too: the progress
// reaches the bar, the success releases the download inside its own call,
// and a screen that goes while its download runs leaves nothing behind.
#include "tests/lobby/MainFixture.h"

#include "tests/app/WebPeerProcess.h"

#include "config/EventChildCmd.h"
#include "GUI/Source/WidgetCodes.h"

#include "platform/engine/core/Files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using ClientInterface::EVENT::BASIC::EventChildCmd;
using ::testing::Contains;

// The download's callbacks are recorded by RecordingMain and then passed to uiMain's own handlers,
// so a test can check the call list as well as what the calls did to the bar and to
// m_pUpdateDownload.
class DownloadMain : public RecordingMain {
 public:
  void getSceneNode(std::string& file, std::string& node, std::string& resolution) override {
    file = MainFixture("Update.xml");
    node = "KW_MAINMENU";
    resolution = "960-640";
  }
  void OnSuccess(DownLoadManager* manager) override {
    // Recording comes first because uiMain's handler releases the download, after which manager
    // may be gone.
    RecordingMain::OnSuccess(manager);
    uiMain::OnSuccess(manager);
  }
  void OnProgress(DownLoadManager* manager, int percent) override {
    RecordingMain::OnProgress(manager, percent);
    uiMain::OnProgress(manager, percent);
  }
  void ShowDownLoadScroll(int percent) override { uiMain::ShowDownLoadScroll(percent); }
  void offer(const std::string& url) {
    m_strUpdateURL = url;
    m_strUpdatePackage = "mj";
  }
};

class DownloadScene : public SceneMainMenu {
 public:
  HGUI CreateRootGui() override { return new DownloadMain(); }
  DownloadMain* main() { return static_cast<DownloadMain*>(GetFlowRoot()); }
};

class MainDownloadTest : public MainTest {
 protected:
  static void SetUpTestSuite() { WebPeerProcess::start(std::string(ASSETS_SOURCE_DIR) + "WebServices.json"); }
  static void TearDownTestSuite() { WebPeerProcess::stop(); }

  void SetUp() override {
    MainTest::SetUp();
    WebPeerProcess::control("/_reset", "");
    // The process id keeps runs side by side out of each other's folder; the tests of one process
    // share the name, so TearDown removes the folder between them.
    folder = std::filesystem::path(::testing::TempDir()) /
             ("main-download-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The writable directory belongs to the one Files instance: the old value is kept for
    // TearDown, and the new one is set before the screen runs.
    previousWritable = engine::Files::instance().getWritableDirectory();
    engine::Files::instance().setWritableDirectory(folder.string() + "/");
    main = runLayer<DownloadScene>()->main();
    ASSERT_NE(main, nullptr);
    main->offer(WebPeerProcess::url("/mj.apk"));
  }
  void TearDown() override {
    // The base goes first, so whatever it still closes finds the folder in place.
    MainTest::TearDown();
    engine::Files::instance().setWritableDirectory(previousWritable);
    std::filesystem::remove_all(folder);
  }
  void script(const std::string& body, bool paced) {
    Json::Value entry;
    entry["path"] = "/mj.apk";
    entry["body"] = body;
    if (paced) {
      Json::Value pace(Json::arrayValue);
      pace.append(2000);
      pace.append(0.02);
      entry["pace"] = pace;
    }
    WebPeerProcess::script(entry);
  }
  void updateNow() {
    EventChildCmd cmd;
    cmd.SetKey("KW_Hint_MESSAGE_BOX_OK_1");
    cmd.command = WidgetCodes::kClick;
    main->OnEventChildCommand(nullptr, reinterpret_cast<const char*>(&cmd), sizeof cmd);
  }
  // A missing file reads as an empty string, so a download that wrote nothing fails the comparison
  // with the body.
  std::string file() const {
    std::ifstream in(folder / "mj.apk", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path folder;
  std::string previousWritable;
  DownloadMain* main = nullptr;
};

TEST_F(MainDownloadTest, TheProgressFillsTheBarAndTheSuccessReleasesTheDownloadInItsOwnCall) {
  const std::string body(20000, 'p');
  script(body, true);
  updateNow();
  ASSERT_TRUE(main->m_pUpdateDownload);
  // Up to 1000 rounds with a sleep of 5 ms give the download at least five seconds; the loop ends
  // as soon as the screen lets go of it.
  for (int i = 0; i < 1000 && main->m_pUpdateDownload; ++i) {
    frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(main->m_pUpdateDownload);
  EXPECT_THAT(main->calls, Contains("OnSuccess"));
  EXPECT_THAT(main->calls, Contains("OnProgress 100"));
  EXPECT_EQ(file(), body);
  EXPECT_TRUE(main->GetCfgGui("DownloadMessageBox")->IsRender());
}

TEST_F(MainDownloadTest, AScreenThatGoesWhileItsDownloadRunsLeavesNothingBehind) {
  script(std::string(40000, 'q'), true);
  updateNow();
  ASSERT_TRUE(main->m_pUpdateDownload);
  frame();
  runMain();
  // main still points to the screen that was replaced, so nothing may use it from here on. The 60
  // rounds allow at least 300 ms for a late report, which could show as a crash or in the
  // sanitizer build.
  for (int i = 0; i < 60; ++i) {
    frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  SUCCEED() << "no report reached the screen that went";
}

}  // namespace
