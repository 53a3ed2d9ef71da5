/*
 * Puts a real MainWnd between recording fakes, so a test can drive the frame and read what it did
 * as one list of lines. SetUp registers the types and installs the scene factory and the area
 * creator; Online() then makes a frame and hangs it under the root, and the frame's request for a
 * table area ends in MakeArea. Packets go in through Deliver, and the area's replies come from the
 * answers map. The sender and the host scene are not attached by the fixture: a test sets them on
 * the frame when it needs them.
 */
#pragma once
// Table frame windows made by the factories under the widget fixture's
// root, on the frame screen of the table fixtures: a scene factory naming
// "KW_FRAMEWORK" of that file, a recording table area whose hook answers
// the test scripts, and recording fakes of the host's sender and scene.
// Every hook, send and scene call joins one log, in order.
//
//   TEST_F(MainWndTest, Starts) {
//     MainWnd* wnd = Online();
//     wnd->SetMainSender(&sender);
//     wnd->SetReadyStart();
//     EXPECT_EQ(log, (Lines{"send 8 12"}));
//   }

#include "tests/GUI/Source/WidgetFixture.h"
#include "tests/table/LayoutSceneFactory.h"
#include "tools/harness/ServerBytes.h"

#include "app/flow/ISceneFactory.h"
#include "app/caches/LobbyDataCache.h"
#include "config/CLCFG.h"
#include "config/ConfigRegistrar.h"
#include "config/GUIConfig.h"
#include "server/FrameworkRecords.h"
#include "table/frame/MainWnd.h"
#include "table/TableRegistrar.h"
#include "table/area/uiGameInterface.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;

// The table area: logs each hook with its arguments and answers what the
// test put under the hook's name (0 otherwise).
class RecordingArea : public GCFW::uiGameInterface {
 public:
  // Keeps references to the fixture's log and answers, so an answer put in after the area was made
  // still counts, and both must outlive the area.
  RecordingArea(Lines& log, std::map<std::string, int>& answers) : m_log(log), m_answers(answers) {}

  int OnReceivePacket(unsigned short type, const char*, unsigned short length) override {
    const int answer = Note("packet " + std::to_string(type) + " " + std::to_string(length), "packet");
    // The answer was already looked up, so a change that this callback makes to the answers
    // applies from the next packet on.
    if (during) during(type);
    return answer;
  }
  int OnNotifyMessage(unsigned int command, unsigned int, unsigned long, const std::string&, long,
                      const std::string&) override {
    return Note("notify " + std::to_string(command), "notify");
  }
  // Picks the player at the seat: 0 for a match, 1 for the others. It is neither logged nor
  // answered from the map, so searches leave no lines in the log. The player must not be null.
  int OnPlayerFilter(unsigned long, unsigned int seat, unsigned long, GCFW::IPLAYER* p) override {
    return p->getSeat() == static_cast<short>(seat) ? 0 : 1;
  }
  int OnPlayerData(unsigned long long user, unsigned long) override {
    return Note("data " + std::to_string(user), "data");
  }
  int OnPlayerEnter(unsigned long long user, signed char value) override {
    return Note("enter " + std::to_string(user) + " " + std::to_string(value), "enter");
  }
  int OnPlayerLeave(unsigned long long user, const std::string& text) override {
    return Note("leave " + std::to_string(user) + " " + text, "leave");
  }
  int OnPlayerStart(unsigned long long user, unsigned long value) override {
    return Note("start " + std::to_string(user) + " " + std::to_string(value), "start");
  }
  int OnPlayerTimer(unsigned long long user, unsigned long value, unsigned int seconds) override {
    return Note("timer " + std::to_string(user) + " " + std::to_string(value) + " " +
                    std::to_string(seconds),
                "timer");
  }
  int OnQueryAction(long long a, long long b, unsigned int v1, unsigned int v2) override {
    return Note("query " + Pair(a, b, v1, v2), "query");
  }
  int OnReplyAction(long long a, long long b, unsigned int v1, unsigned int v2) override {
    return Note("reply " + Pair(a, b, v1, v2), "reply");
  }
  int OnShowBtn(unsigned char show) override { return Note("showbtn " + std::to_string(show), "showbtn"); }
  int OnTalkMsg(long long user, unsigned char kind, unsigned int colour, short phrase) override {
    return Note("talk " + std::to_string(user) + " " + std::to_string(kind) + " " +
                    std::to_string(colour) + " " + std::to_string(phrase),
                "talk");
  }
  int OnFrameworkCreated() override { return Note("created", "created"); }
  int OnShake() override { return Note("shake", "shake"); }
  int GetMaxPlayer() override { return 4; }
  // Local and server seats are the same number here, so a test can use one seat value on both
  // sides.
  short GetSeatByLocal(short local) override { return local; }
  short GetLocalBySeat(short seat) override { return seat; }

  // Runs inside OnReceivePacket, after the line is logged.
  std::function<void(unsigned short)> during;

 private:
  static std::string Pair(long long a, long long b, unsigned v1, unsigned v2) {
    return std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(v1) + " " +
           std::to_string(v2);
  }
  // The line is what the log shows; the hook is the bare key for the answer. An answer under
  // "packet" therefore applies to packets of every type. find() is used so that a lookup adds no
  // entry to the test's map.
  int Note(const std::string& line, const std::string& hook) {
    m_log.push_back("area " + line);
    const auto it = m_answers.find(hook);
    return it != m_answers.end() ? it->second : 0;
  }
  Lines& m_log;
  std::map<std::string, int>& m_answers;
};

class RecordingSender : public IMainSender {
 public:
  explicit RecordingSender(Lines& log) : m_log(log) {}
  int SendPacketClientToServer(unsigned short type, const char* data,
                               unsigned short length) override {
    m_log.push_back("send " + std::to_string(type) + " " + std::to_string(length));
    // Replaces the earlier content, so bytes holds the last packet sent, while the log keeps a
    // line for every one.
    bytes.assign(data, data + length);
    return 0;
  }
  int SendChatMsg(bool, unsigned int, unsigned int, unsigned int, const std::string& text) override {
    m_log.push_back("chat " + text);
    return 0;
  }
  int ChangeSeat() override {
    m_log.push_back("changeseat");
    return 0;
  }
  std::vector<char> bytes;

 private:
  Lines& m_log;
};

// Each call is logged without the area's prefix and answers 0, so EnableAccelerometer returns
// false even when asked to enable.
class RecordingScene : public IMainScene {
 public:
  explicit RecordingScene(Lines& log) : m_log(log) {}
  bool EnableAccelerometer(bool enable) override { return Note("accel " + std::to_string(enable)); }
  int ReqConsoleToOnline() override { return Note("toonline"); }
  int ReqConsoleResetGame() override { return Note("reset"); }
  int SendNotifyMessage(const char*, unsigned int) override { return Note("scene notify"); }
  int CalibrationMatchTime(int kind, int value) override {
    return Note("calibrate " + std::to_string(kind) + " " + std::to_string(value));
  }
  int CalibrationZQMatchSvrTime() override { return Note("calibratezq"); }
  int LeaveGame(int) override { return Note("leavegame"); }
  int LeaveRoom(int) override { return Note("leaveroom"); }
  int reqBankInfo() override { return Note("bank"); }

 private:
  int Note(const std::string& line) {
    m_log.push_back(line);
    return 0;
  }
  Lines& m_log;
};

class MainWndTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    ASSERT_TRUE(RegisterConfigTypes());
    ASSERT_TRUE(RegisterTableTypes());
    ISceneFactory::Install(&factory);
    // The area creator is a static function without access to the test object, so it finds the
    // running test through this pointer. It is set before the creator is installed.
    s_fixture = this;
    m_previous = GCFW::uiGameInterface::SetCreator(&MainWndTest::MakeArea);
    // The room mode sits in a shared cache that outlives the test, so it is put back to 0 at both
    // ends.
    LobbyDataCache::sharedCache()->setRoomMode(0);
  }
  void TearDown() override {
    // Restores the creator found in SetUp before s_fixture is cleared, so later areas are not made
    // by this fixture.
    GCFW::uiGameInterface::SetCreator(m_previous);
    ISceneFactory::Install(nullptr);
    s_fixture = nullptr;
    LobbyDataCache::sharedCache()->setRoomMode(0);
    WidgetTest::TearDown();
    // The configuration caches are static; left filled, they would hand this test's entries to the
    // next one.
    GUIConfigRemoveCache();
    CLCFG::ms_UpdateCfgMap.clear();
    CLCFG::ms_GlobalResMap.clear();
  }

  // A frame made by the factory and hung under the root (which builds it).
  MainWnd* Hang(IMainView* view) {
    // A null view or another type fails the expectation and returns null with nothing hung, so the
    // test should stop there instead of using the result.
    auto* wnd = dynamic_cast<MainWnd*>(view);
    EXPECT_NE(wnd, nullptr);
    if (wnd) root->AppendChild(wnd, 0, 0);
    return wnd;
  }
  MainWnd* Online() { return Hang(IMainView::createOnLine(960, 640)); }

  // The record written with the server's writer, as the server sends it.
  template <class Record>
  static std::vector<char> Bytes(const Record& rec) {
    return ServerBytes(rec);
  }
  template <class Record>
  static void Deliver(MainWnd* wnd, const Record& rec) {
    // The length travels as an unsigned short, so a record's body must stay below 65536 bytes.
    const std::vector<char> body = Bytes(rec);
    wnd->OnPacketFromServer(Record::TYPE, body.data(), static_cast<unsigned short>(body.size()));
  }
  // A player record of the brand and numeric id at the seat.
  static msgPlayerData Player(unsigned brand, unsigned number, short seat, short state = 0) {
    msgPlayerData rec{};
    rec.BrandID = brand;
    rec.NumberID = number;
    rec.Seat = seat;
    rec.State = state;
    return rec;
  }

  GUI* Widget(MainWnd* wnd, const std::string& key) { return wnd->GetCfgGui(std::string(), key); }
  bool Shown(MainWnd* wnd, const std::string& key) {
    GUI* w = Widget(wnd, key);
    return w && w->IsVisible();
  }

  static GCFW::uiGameInterface* MakeArea(int w, int h, GUI*, GCFW::uiFrameworkInterface*) {
    // A null area lets a test see the frame without one; noArea must be set before the frame is
    // made.
    if (!s_fixture || s_fixture->noArea) return nullptr;
    auto* area = new RecordingArea(s_fixture->log, s_fixture->answers);
    area->Create("area", w, h, nullptr, nullptr);
    // Points at the latest area made; a test that makes two frames loses the first one here.
    s_fixture->area = area;
    return area;
  }

  // Declared ahead of the sender and the scene, which keep references to it, so it is built before
  // them and destroyed after them.
  Lines log;
  std::map<std::string, int> answers;
  bool noArea = false;
  RecordingArea* area = nullptr;
  LayoutSceneFactory factory{std::string(TABLE_FIXTURES) + "frame_screen.xml"};
  RecordingSender sender{log};
  RecordingScene hostScene{log};

 private:
  static inline MainWndTest* s_fixture = nullptr;
  GCFW::uiGameInterface::Creator m_previous = nullptr;
};
