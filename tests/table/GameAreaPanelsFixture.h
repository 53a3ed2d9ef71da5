#pragma once
// The real table area (uiGameArea with its client logic) in a real table
// frame window, on the panels' window of the fixture
// "area_panels_screen.xml", under the toolkit's widget fixture: a scene
// factory naming that layout, a console and a lobby sender that record
// each game packet sent, a host scene that counts the resets asked, four
// players sat down, and the toolkit's clock on a counter.
//
//   class MyTest : public GameAreaPanelsTest {};
//   TEST_F(MyTest, Sends) {
//     MakeTable(true, 2);                   // online, own seat 2
//     area->SendRobotLevel(3);
//     EXPECT_EQ(Sent(), (Packets{{554, {3}}}));
//   }
#include "tests/GUI/Source/WidgetFixture.h"
#include "tests/table/ButtonStandIn.h"
#include "tests/table/LayoutSceneFactory.h"
#include "tools/harness/ServerBytes.h"

#include "GUI/Source/GuiHelpers.h"
#include "GUI/Source/uiTextCtrl.h"
#include "app/flow/ISceneFactory.h"
#include "client/CCMahJudgeEx.h"
#include "client/CCMahLogicEx.h"
#include "client/ConsolePlayerInfo.h"
#include "config/ConfigRegistrar.h"
#include "config/EventChildCmd.h"
#include "config/GUIConfig.h"
#include "server/FrameworkRecords.h"
#include "server/IConsoleClient.h"
#include "server/bostream.h"
#include "table/frame/IMainScene.h"
#include "table/frame/IMainSender.h"
#include "table/frame/MainWnd.h"
#include "table/TableRegistrar.h"
#include "table/area/uiGameArea.h"
#include "table/area/uiGameInterface.h"

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Game packets as they left the table: type and bytes.
using Packet = std::pair<unsigned short, std::vector<unsigned char>>;
using Packets = std::vector<Packet>;

class PanelsConsole : public IConsoleClient {
 public:
  explicit PanelsConsole(Packets& sent) : m_sent(sent) {}
  int UserEnter(bool) override { return 0; }
  unsigned int GetMyBrandID() override { return 0; }
  unsigned int GetMyNumID() override { return 0; }
  int ReceiveMessage(int type, const char* data, int length) override {
    m_sent.emplace_back(static_cast<unsigned short>(type),
                        std::vector<unsigned char>(data, data + length));
    return 0;
  }
  int OnTimer() override { return 0; }

 private:
  Packets& m_sent;
};

class PanelsSender : public IMainSender {
 public:
  explicit PanelsSender(Packets& sent) : m_sent(sent) {}
  int SendPacketClientToServer(unsigned short type, const char* data, unsigned short length) override {
    m_sent.emplace_back(type, std::vector<unsigned char>(data, data + length));
    return 0;
  }
  int SendChatMsg(bool, unsigned int, unsigned int, unsigned int, const std::string&) override { return 0; }
  int ChangeSeat() override { return 0; }

 private:
  Packets& m_sent;
};

class PanelsScene : public IMainScene {
 public:
  bool EnableAccelerometer(bool) override { return true; }
  int ReqConsoleToOnline() override { return 0; }
  int ReqConsoleResetGame() override { return ++resets; }
  int SendNotifyMessage(const char*, unsigned int) override { return 0; }
  int CalibrationMatchTime(int, int) override { return 0; }
  int CalibrationZQMatchSvrTime() override { return 0; }
  int LeaveGame(int) override { return 0; }
  int LeaveRoom(int) override { return 0; }
  int reqBankInfo() override { return 0; }
  int resets = 0;
};

class GameAreaPanelsTest : public WidgetTest {
 protected:
  // The players' numeric ids are 10 + seat, their nicknames these.
  static constexpr const char* kNickNames[4] = {"East", "South", "West", "North"};
  static constexpr unsigned kBrand = 1;

  void SetUp() override {
    WidgetTest::SetUp();
    ms_nowMs = 0;
    m_previousClock = SetTickClock(&FakeClock);
    ASSERT_TRUE(RegisterConfigTypes());
    ASSERT_TRUE(RegisterTableTypes());
    // Refused where the library's own lobby button (a uiButton as well)
    // holds the row.
    RegisterButtonStandIn();
    m_previousFactory = ISceneFactory::Get();
    ISceneFactory::Install(&m_factory);
    m_previousCreator = GCFW::uiGameInterface::SetCreator(&uiGameArea::Make);
    ForgetProcessValues();
  }

  void TearDown() override {
    GCFW::uiGameInterface::SetCreator(m_previousCreator);
    ISceneFactory::Install(m_previousFactory);
    table = nullptr;
    area = nullptr;
    WidgetTest::TearDown();
    GUIConfigRemoveCache();
    SetTickClock(m_previousClock);
    ForgetProcessValues();
  }

  // The process-wide values of the table area, as a fresh process has them.
  static void ForgetProcessValues() {
    nResetGameTimes = -1;
    nResetGameFrameCount = -3;
    nConsoleTaskPanelHome = kTaskPanelHomeUnset;
    bConsoleTaskPanelShown = 0;
    isOnEndPanel = 0;
    haveSomeOneHu = -1;
  }

  // The layout file the next MakeTable reads its window from.
  void UseScreen(const std::string& file) { m_factory.SetFile(file); }

  // The table under the root, the own player in mySeat and three others
  // round the table; then what the making sent is forgotten.
  void MakeTable(bool online, short mySeat) {
    table = MainWnd::MakeTable(960, 640, online);
    ASSERT_NE(table, nullptr);
    root->AppendChild(table, 0, 0);
    area = dynamic_cast<uiGameArea*>(table->GetGameArea());
    ASSERT_NE(area, nullptr);
    table->SetMainScene(&scene);
    if (online)
      table->SetMainSender(&sender);
    else
      table->SetConsole(&console);
    table->SetSelfUserID(static_cast<int>(kBrand), 10 + mySeat);
    // The frame takes other players only once it knows its own.
    for (short next = 0; next < 4; ++next) SitDown(static_cast<short>((mySeat + next) % 4));
    sent.clear();
  }

  void SitDown(short seat) {
    msgPlayerData rec{};
    rec.BrandID = kBrand;
    rec.NumberID = 10u + static_cast<unsigned>(seat);
    std::strncpy(rec.NickName, kNickNames[seat], sizeof rec.NickName - 1);
    rec.Seat = seat;
    Deliver(rec);
  }

  // The record written with the server's writer and handed to the frame
  // as the server would.
  template <class Record>
  void Deliver(const Record& rec) {
    Deliver(Record::TYPE, ServerBytes(rec));
  }
  void Deliver(unsigned short type, const std::vector<char>& body) {
    table->OnPacketFromServer(type, body.data(), static_cast<unsigned short>(body.size()));
  }

  // A click (or another command) of the configured widget, as its binder
  // sends it to the frame.
  int Command(const char* key, unsigned command = 544, unsigned wparam = 0) {
    EventChildCmd cmd;
    cmd.SetKey(key);
    cmd.command = command;
    cmd.wparam = wparam;
    cmd.lparam = 0;
    return table->Invoke(nullptr, EventChildCmd::ID, cmd.data(), sizeof cmd);
  }

  // Every packet sent since the last call.
  Packets Sent() { return std::exchange(sent, Packets{}); }

  GUI* Get(const char* key) const { return table->GetCfgGui("", key); }
  bool Shown(const char* key) const {
    const GUI* widget = Get(key);
    return widget != nullptr && widget->IsRender();
  }
  std::string Text(const char* key) const {
    auto* text = dynamic_cast<uiTextCtrl*>(Get(key));
    return text && text->GetText() ? text->GetText() : "";
  }
  // Frames as a scene runs them: the clock on by 17 ms, the widget tree's
  // update walk, then the director's step (actions).
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      ms_nowMs += 17;
      root->GetAtr()->OnUpdate(1.0f / 60);
      frame();
    }
  }

  CCMahLogicEx* Logic() const { return area->getmlx(); }
  // The seat's single-player record with coins and games of its own.
  void PlayedRecord(short seat, long long coins, long long wins, long long losses) {
    auto record = std::make_unique<ConsolePlayerInfo>();
    record->nSeat = seat;
    record->llCoin = coins;
    record->llWin = wins;
    record->llLose = losses;
    Logic()->m_lpConsoleInfo[static_cast<std::size_t>(seat)] = std::move(record);
  }

  MainWnd* table = nullptr;
  uiGameArea* area = nullptr;
  Packets sent;
  PanelsConsole console{sent};
  PanelsSender sender{sent};
  PanelsScene scene;

 private:
  static bool FakeClock(long long& seconds, long& microseconds) {
    seconds = ms_nowMs / 1000;
    microseconds = static_cast<long>(ms_nowMs % 1000) * 1000;
    return true;
  }

  inline static long long ms_nowMs = 0;
  LayoutSceneFactory m_factory{std::string(TABLE_FIXTURES) + "area_panels_screen.xml"};
  TickClock m_previousClock = nullptr;
  ISceneFactory* m_previousFactory = nullptr;
  GCFW::uiGameInterface::Creator m_previousCreator = nullptr;
};
