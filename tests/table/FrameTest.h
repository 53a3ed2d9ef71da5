#pragma once
// A table frame window on the test window "KW_FRAMEWORK" of the fixture
// "frame_update_screen.xml", under the toolkit's widget fixture: a scene factory
// naming that layout, a recording table area that
// takes the commands and timers a case scripts, a recording host scene, a
// fake console, push-button stand-ins for the switches, and the toolkit's
// clock on a counter the case moves (tick()).
//
//   class MyTest : public FrameTest {};
//   TEST_F(MyTest, Closes) { table->SetCloseElapse(3); tick(1000); ... }
#include "tests/GUI/Source/WidgetFixture.h"
#include "tests/table/CheckButtonStandIn.h"
#include "tests/table/FrameCommand.h"
#include "tests/table/LayoutSceneFactory.h"

#include "GUI/Source/CResMgr.h"
#include "GUI/Source/GuiHelpers.h"
#include "platform/engine/core/Files.h"
#include "config/GuiTypeTable.h"
#include "GUI/Source/uiEditCtrl.h"
#include "GUI/Source/uiTextCtrl.h"
#include "app/flow/ISceneFactory.h"
#include "config/ConfigRegistrar.h"
#include "config/EventChildCmd.h"
#include "config/GUIConfig.h"
#include "server/IConsoleClient.h"
#include "table/frame/MainWnd.h"
#include "table/TableRegistrar.h"
#include "table/area/uiGameInterface.h"

#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The table area: records what reaches it and takes what the case says.
class RecordingArea : public GCFW::uiGameInterface {
 public:
  int OnNotifyMessage(unsigned int command, unsigned int, unsigned long, const std::string&, long,
                      const std::string& key) override {
    notified.emplace_back(command, key);
    return taken.count(command) ? 1 : 0;
  }
  int OnGameTimer(unsigned int id, unsigned int remaining) override {
    timers.emplace_back(id, remaining);
    return timerAnswer;
  }
  int OnWillSendPlayerChat(unsigned int&, std::string& text) override {
    chats.push_back(text);
    return 1;  // the area sends it itself
  }
  int OnSceneEnter() override { return sceneAnswer; }
  int OnSceneExit() override { return sceneAnswer; }
  short GetSeatByLocal(short local) override { return local; }
  short GetLocalBySeat(short seat) override { return seat; }

  std::vector<std::pair<unsigned, std::string>> notified;
  std::set<unsigned> taken;
  std::vector<std::pair<unsigned, unsigned>> timers;
  std::vector<std::string> chats;
  int timerAnswer = 0;
  int sceneAnswer = 0;
};

class RecordingScene : public IMainScene {
 public:
  bool EnableAccelerometer(bool) override { return true; }
  int ReqConsoleToOnline() override { return 0; }
  int ReqConsoleResetGame() override { return 0; }
  int SendNotifyMessage(const char* record, unsigned int length) override {
    EventChildCmd cmd;
    if (length >= sizeof cmd) std::memcpy(&cmd, record, sizeof cmd);
    seen.emplace_back(cmd.key);
    return 0;
  }
  int CalibrationMatchTime(int, int) override { return 0; }
  int CalibrationZQMatchSvrTime() override { return 0; }
  int LeaveGame(int how) override {
    calls.push_back("LeaveGame(" + std::to_string(how) + ")");
    return 0;
  }
  int LeaveRoom(int how) override {
    calls.push_back("LeaveRoom(" + std::to_string(how) + ")");
    return 0;
  }
  int reqBankInfo() override { return 0; }

  std::vector<std::string> calls;
  std::vector<std::string> seen;
};

class CountingConsole : public IConsoleClient {
 public:
  int UserEnter(bool) override { return 0; }
  unsigned int GetMyBrandID() override { return 0; }
  unsigned int GetMyNumID() override { return 0; }
  int ReceiveMessage(int, const char*, int) override { return 0; }
  int OnTimer() override { return ++ticks; }
  int ticks = 0;
};

class FrameTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    ms_nowMs = 0;
    previousClock = SetTickClock(&FakeClock);
    ASSERT_TRUE(RegisterConfigTypes());
    ASSERT_TRUE(RegisterTableTypes());
    // The switches' two-frame picture.
    engine::Files::instance().addSearchPathInFront(TABLE_FIXTURES);
    ASSERT_TRUE(CResMgr::instance()->parseXML("res_table.xml"));
    // Where the whole library is linked, its own push button holds the row.
    ASSERT_TRUE(RegisterCheckButtonStandIn() || FindGuiType("PushButton")->binderClass);
    previousFactory = ISceneFactory::Get();
    ISceneFactory::Install(&factory);
    previousCreator = GCFW::uiGameInterface::SetCreator(&MakeArea);
  }

  void TearDown() override {
    GCFW::uiGameInterface::SetCreator(previousCreator);
    ISceneFactory::Install(previousFactory);
    table = nullptr;
    ms_area = nullptr;
    WidgetTest::TearDown();
    GUIConfigRemoveCache();
    SetTickClock(previousClock);
    engine::Files::instance().removeSearchPath(TABLE_FIXTURES);
  }

  // Makes the table (online or single-player without a real server) under
  // the root, with the recording scene online.
  void MakeTable(bool online) {
    table = MainWnd::MakeTable(960, 640, online);
    ASSERT_NE(table, nullptr);
    root->AppendChild(table, 0, 0);
    ASSERT_NE(ms_area, nullptr);
    area = ms_area;
    if (online) {
      table->SetMainScene(&scene);
    } else {
      table->SetConsole(&console);
    }
  }

  // Moves the clock on by ms, then runs the table's update.
  void tick(int ms) {
    ms_nowMs += ms;
    table->OnUpdate(ms / 1000.0f);
  }

  // Moves the clock on by ms without an update.
  static void step(int ms) { ms_nowMs += ms; }

  // Lets every process-wide once-a-second gate of earlier cases open once,
  // so that a case counts from now.
  void settle() { tick(3600 * 1000); }

  GUI* Get(const char* key) const { return table->GetCfgGui("", key); }

  std::string MessageText() const {
    auto* text = dynamic_cast<uiTextCtrl*>(table->GetCfgGui("", "KW_TEXT_MAIN"));
    return text && text->GetText() ? text->GetText() : "";
  }

  // Sends the child command as the configured widget's binder would.
  int Command(const char* key, unsigned command, unsigned wparam = 0, unsigned lparam = 0) {
    return SendFrameCommand(*table, key, command, wparam, lparam);
  }

  MainWnd* table = nullptr;
  RecordingArea* area = nullptr;
  RecordingScene scene;
  CountingConsole console;
  LayoutSceneFactory factory{std::string(TABLE_FIXTURES) + "frame_update_screen.xml"};

 private:
  static bool FakeClock(long long& seconds, long& microseconds) {
    seconds = ms_nowMs / 1000;
    microseconds = static_cast<long>(ms_nowMs % 1000) * 1000;
    return true;
  }
  static GCFW::uiGameInterface* MakeArea(int w, int h, GUI*, GCFW::uiFrameworkInterface*) {
    auto* made = new RecordingArea();
    if (!made->Create("area", w, h, nullptr, nullptr)) {
      delete made;
      return nullptr;
    }
    ms_area = made;
    return made;
  }

  inline static long long ms_nowMs = 0;
  inline static RecordingArea* ms_area = nullptr;
  TickClock previousClock = nullptr;
  ISceneFactory* previousFactory = nullptr;
  GCFW::uiGameInterface::Creator previousCreator = nullptr;
};
