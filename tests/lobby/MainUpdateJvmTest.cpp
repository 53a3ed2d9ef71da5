// The main lobby's update over the Android side and the scripted web
// services: the package downloaded with its bar and text, the install box
// and the install the Java side records, an earlier complete download
// offered without a request, a package changed after its download deleted
// and fetched again instead of installed, and the screen gone while its
// download runs.
#include "tests/lobby/MainFixture.h"

#include "lobby/main/UpdatePackage.h"

#include "tests/app/WebPeerProcess.h"
#include "tests/app/bridge/EmbeddedJvm.h"

#include "app/bridge/SysFunc.h"
#include "config/EventChildCmd.h"
#include "GUI/Source/WidgetCodes.h"

#include "platform/engine/core/Files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using ClientInterface::EVENT::BASIC::EventChildCmd;

// The body the peer serves for the package, 20 bytes long. Tests compare the downloaded file with
// it byte for byte.
constexpr const char* PACKAGE = "APK-BYTES-0123456789";

// The recording root with the real update steps put back: OnSuccess is both recorded and run,
// while progress and the bar go straight to uiMain.
class UpdateMain : public RecordingMain {
 public:
  void getSceneNode(std::string& file, std::string& node, std::string& resolution) override {
    file = MainFixture("Update.xml");
    node = "KW_MAINMENU";
    resolution = "960-640";
  }
  void OnSuccess(DownLoadManager* manager) override {
    RecordingMain::OnSuccess(manager);
    uiMain::OnSuccess(manager);
  }
  void OnProgress(DownLoadManager* manager, int percent) override {
    uiMain::OnProgress(manager, percent);
  }
  void ShowDownLoadScroll(int percent) override { uiMain::ShowDownLoadScroll(percent); }
  // Fills the two fields a download starts from. The package name comes without its extension:
  // "mj" ends up as mj.apk in the writable folder.
  void offer(const std::string& url, const std::string& package) {
    m_strUpdateURL = url;
    m_strUpdatePackage = package;
  }
};

class UpdateScene : public SceneMainMenu {
 public:
  HGUI CreateRootGui() override { return new UpdateMain(); }
  UpdateMain* main() { return static_cast<UpdateMain*>(GetFlowRoot()); }
};

class MainUpdateJvmTest : public MainTest {
 protected:
  static void SetUpTestSuite() { WebPeerProcess::start(std::string(ASSETS_DIR) + "WebServices.json"); }
  static void TearDownTestSuite() { WebPeerProcess::stop(); }

  void SetUp() override {
    MainTest::SetUp();
    EmbeddedJvm::installAndRegister(data.path());
    EmbeddedJvm::clearCalls();
    // The peer process serves the whole suite, so requests and scripted answers of an earlier test
    // are forgotten here; fetches() would count them otherwise.
    WebPeerProcess::control("/_reset", "");
    Json::Value entry;
    entry["path"] = "/mj.apk";
    entry["body"] = PACKAGE;
    WebPeerProcess::script(entry);
    // A writable folder of its own: suites run side by side.
    previousWritable = engine::Files::instance().getWritableDirectory();
    engine::Files::instance().setWritableDirectory(data.path() + "/");
    path = engine::Files::instance().getWritableDirectory() + "mj.apk";
    std::remove(path.c_str());
    // Stored values can outlast a test. A success flag left at 1 would make the screen offer an
    // old download and would end awaitSuccess() at its first frame.
    SysFunc::RemoveData("KW_DATA_APKDIGEST");
    SysFunc::RemoveData("KW_DATA_DOWNLOADSUCCESS");
    main = runLayer<UpdateScene>()->main();
    ASSERT_NE(main, nullptr);
    main->offer(WebPeerProcess::url("/mj.apk"), "mj");
  }
  void TearDown() override {
    std::remove(path.c_str());
    MainTest::TearDown();
    // The engine gets its former folder back before the member data is destroyed, so it does not
    // keep pointing at this test's folder.
    engine::Files::instance().setWritableDirectory(previousWritable);
  }

  // Plays a button's click by handing the screen the raw bytes of an EventChildCmd, with no
  // sender. The handler's own result is returned, for example -1 for a refused install.
  int click(const std::string& key) {
    EventChildCmd cmd;
    cmd.SetKey(key);
    cmd.command = WidgetCodes::kClick;
    return main->OnEventChildCommand(nullptr, reinterpret_cast<const char*>(&cmd), sizeof cmd);
  }
  // Frames until the download reports its success (at most 10 s).
  bool awaitSuccess() {
    // Each round runs a frame before reading the stored flag, then sleeps 10 ms. The flag must not
    // be 1 from earlier, or the wait ends before the new download is done.
    for (int i = 0; i < 1000; ++i) {
      frame();
      if (SysFunc::LoadIntData("KW_DATA_DOWNLOADSUCCESS") == 1) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  // Reads in binary so that the bytes compare exactly; a missing file gives an empty string.
  std::string file() const {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The temporary stream closes at the end of the statement, so the file is complete when the next
  // line reads it. Earlier content is replaced.
  void write(const std::string& text) const { std::ofstream(path, std::ios::binary) << text; }
  // Counts what the peer has seen since the last /_reset.
  std::size_t fetches() const { return WebPeerProcess::requests().size(); }
  bool rendered(const char* key) const { return main->GetCfgGui(key)->IsRender(); }

  TempFolder data;
  std::string previousWritable;
  std::string path;
  UpdateMain* main = nullptr;
};

TEST_F(MainUpdateJvmTest, UpdateNowDownloadsThePackageOffersItAndTheInstallHandsItOver) {
  click("KW_Hint_MESSAGE_BOX_OK_1");
  EXPECT_FALSE(rendered("HintMessageBox"));
  ASSERT_TRUE(main->m_pUpdateDownload);
  // The path is stored as soon as the download starts, not when it ends; the install step reads it
  // from there.
  std::string stored;
  ASSERT_TRUE(SysFunc::LoadStringData("KW_DATA_APKPATH", stored));
  EXPECT_EQ(stored, path);

  ASSERT_TRUE(awaitSuccess());

  EXPECT_EQ(file(), PACKAGE);
  EXPECT_FALSE(main->m_pUpdateDownload) << "released inside its own success call";
  EXPECT_TRUE(rendered("DownloadMessageBox"));
  EXPECT_TRUE(rendered("KW_DOWNLOAD_MESSAGE_BOX_OK"));
  EXPECT_FALSE(rendered("KW_DOWNLOAD_PANEL_BACK"));
  std::string digest;
  ASSERT_TRUE(SysFunc::LoadStringData("KW_DATA_APKDIGEST", digest));
  // The record is 64 characters, one separator and the file's length in digits: for 20 bytes that
  // makes 64 + 1 + 2 = 67.
  EXPECT_EQ(digest.size(), 64u + 1 + std::to_string(std::string(PACKAGE).size()).size());

  click("KW_DOWNLOAD_MESSAGE_BOX_OK");
  EXPECT_NE(EmbeddedJvm::calls().find("InstallLocalAPK"), std::string::npos);
  EXPECT_NE(EmbeddedJvm::calls().find(path), std::string::npos);
  // Starts empty and the load's result is ignored, so a removed path and an emptied one both pass.
  // The install must leave neither the path nor the success flag behind.
  std::string after;
  (void)SysFunc::LoadStringData("KW_DATA_APKPATH", after);
  EXPECT_EQ(after, "");
  EXPECT_EQ(SysFunc::LoadIntData("KW_DATA_DOWNLOADSUCCESS"), 0);
}

// The full width is 300, so 40 percent gives 300 * 40 / 100 = 120. A width of -1 in a row means
// that it is not checked.
TEST_F(MainUpdateJvmTest, TheBarFollowsTheProgress) {
  struct Row {
    int percent;
    float width;
    bool bar;
    const char* text;
  };
  // At 0 the bar hides; the clip keeps a width, as a widget takes none of 0.
  for (const Row& row : {Row{40, 120, true, "40 %"}, Row{100, 300, true, "100 %"},
                         Row{0, -1, false, "0 %"}}) {
    SCOPED_TRACE(row.percent);
    // The rows run 40, 100, 0 on one screen, so the last one has to hide a bar that was showing,
    // while the panel behind it stays.
    main->OnProgress(nullptr, row.percent);
    if (row.width >= 0) {
      EXPECT_FLOAT_EQ(main->GetCfgGui("KW_CROP_LOADING")->GetGuiW(), row.width);
    }
    EXPECT_FLOAT_EQ(main->GetCfgGui("KW_CROP_LOADING")->GetGuiH(), 20);
    EXPECT_EQ(rendered("KW_GUI_LOADING"), row.bar);
    EXPECT_EQ(RecordingMain::WidgetText(main->GetCfgGui("KW_TEXT_DOWNLOAD")), row.text);
    EXPECT_TRUE(rendered("KW_DOWNLOAD_PANEL_BACK"));
  }
}

TEST_F(MainUpdateJvmTest, AnEarlierCompleteDownloadIsOfferedWithoutARequest) {
  // The offer needs all three: the file, its record and the success flag. No request at all shows
  // that the package came from the disk.
  write(PACKAGE);
  updatepackage::Record(path);
  SysFunc::SaveIntData("KW_DATA_DOWNLOADSUCCESS", 1);

  click("KW_Hint_MESSAGE_BOX_OK_2");

  EXPECT_EQ(fetches(), 0u);
  EXPECT_TRUE(rendered("DownloadMessageBox"));
  EXPECT_FALSE(main->m_pUpdateDownload);
}

// Two ways to fail the check at install time: a file that no longer matches its record, and a file
// with no record. In both the Java side must not be called and one new download must follow.
TEST_F(MainUpdateJvmTest, APackageChangedAfterItsDownloadIsFetchedAgainNotInstalled) {
  struct Row {
    const char* what;
    bool record;
  };
  for (const Row& row : {Row{"changed", true}, Row{"no record", false}}) {
    SCOPED_TRACE(row.what);
    // The reset also forgets the scripted answer, so it is scripted again; the count of one fetch
    // then holds for each row by itself.
    WebPeerProcess::control("/_reset", "");
    Json::Value entry;
    entry["path"] = "/mj.apk";
    entry["body"] = PACKAGE;
    WebPeerProcess::script(entry);
    write(PACKAGE);
    if (row.record) {
      updatepackage::Record(path);
    } else {
      // The first row ends with a fresh download and its new record, which must go for this row to
      // have none.
      SysFunc::RemoveData("KW_DATA_APKDIGEST");
    }
    write("TAMPERED");
    SysFunc::SaveIntData("KW_DATA_DOWNLOADSUCCESS", 1);
    // No download ran in this row, so the path that the install button reads is stored by hand.
    SysFunc::SaveStringData("KW_DATA_APKPATH", path.c_str());
    EmbeddedJvm::clearCalls();

    click("KW_DOWNLOAD_MESSAGE_BOX_OK");

    EXPECT_EQ(EmbeddedJvm::calls().find("InstallLocalAPK"), std::string::npos);
    // Checked before the wait, because awaitSuccess() would take the old flag for the new
    // download's success.
    EXPECT_EQ(SysFunc::LoadIntData("KW_DATA_DOWNLOADSUCCESS"), 0);
    ASSERT_TRUE(awaitSuccess()) << "downloaded again";
    EXPECT_EQ(file(), PACKAGE);
    EXPECT_EQ(fetches(), 1u);
    // The second download must have written a new record that fits the new file.
    EXPECT_TRUE(updatepackage::Verify(path));
  }
}

TEST_F(MainUpdateJvmTest, AnUnreadablePackageLeavesNoEarlierRecordBehind) {
  write(PACKAGE);
  updatepackage::Record(path);
  std::remove(path.c_str());
  // The file is missing at this second call, so it must drop the first record. The same bytes are
  // then written back, and a record left over would match them.
  updatepackage::Record(path);
  write(PACKAGE);
  EXPECT_FALSE(updatepackage::Verify(path)) << "the record of a file that could not be read is gone";
}

// Here the check comes one step earlier than at the install: the changed file has the success
// flag, yet the box must not appear until the package has been fetched again.
TEST_F(MainUpdateJvmTest, UpdateNowFetchesAChangedPackageAgainBeforeOfferingIt) {
  write(PACKAGE);
  updatepackage::Record(path);
  write("TAMPERED");
  SysFunc::SaveIntData("KW_DATA_DOWNLOADSUCCESS", 1);

  click("KW_Hint_MESSAGE_BOX_OK_1");
  EXPECT_FALSE(rendered("DownloadMessageBox")) << "not offered";
  ASSERT_TRUE(awaitSuccess());
  EXPECT_EQ(file(), PACKAGE);
  EXPECT_EQ(fetches(), 1u);
}

// A longer body with a pace set keeps the download going while the scene is replaced.
TEST_F(MainUpdateJvmTest, TheScreenMayGoWhileItsDownloadRuns) {
  Json::Value entry;
  entry["path"] = "/mj.apk";
  entry["body"] = std::string(20000, 'x');
  Json::Value pace(Json::arrayValue);
  pace.append(1000);
  pace.append(0.01);
  entry["pace"] = pace;
  WebPeerProcess::script(entry);
  click("KW_Hint_MESSAGE_BOX_OK_1");
  ASSERT_TRUE(main->m_pUpdateDownload);
  frame();
  // The update screen goes here, so main must not be used below this line.
  runMain();
  // At least 250 ms of frames give late answers time to arrive; none may reach the screen that is
  // gone or set the success flag.
  for (int i = 0; i < 50; ++i) {
    frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(SysFunc::LoadIntData("KW_DATA_DOWNLOADSUCCESS"), 0);
}

TEST_F(MainUpdateJvmTest, LaterHidesTheUpdateBoxAndAnInstallWithoutPathIsRefused) {
  click("KW_Hint_MESSAGE_BOX_CANCEL_2");
  EXPECT_FALSE(rendered("HintMessageBox"));
  // With an empty path stored, the install button returns -1 and the Java side is not called.
  SysFunc::SaveStringData("KW_DATA_APKPATH", "");
  EXPECT_EQ(click("KW_DOWNLOAD_MESSAGE_BOX_OK"), -1);
  EXPECT_EQ(EmbeddedJvm::calls().find("InstallLocalAPK"), std::string::npos);
}

TEST_F(MainUpdateJvmTest, APackageNameThatWouldLeaveTheFolderIsNotDownloaded) {
  // Joined to the writable folder, this name would put the file in the folder above it. The
  // refusal comes before the download object is made and before a request is sent.
  main->offer(WebPeerProcess::url("/mj.apk"), "../mj");
  click("KW_Hint_MESSAGE_BOX_OK_1");
  EXPECT_FALSE(main->m_pUpdateDownload);
  EXPECT_EQ(fetches(), 0u);
}

}  // namespace
