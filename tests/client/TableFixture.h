#pragma once
// The table fixture of the handler, display and hint tests: a running
// director (the toolkit's widget fixture), a 960 x 640 frame window under
// its root with four seated players (the local one at seat 2), a bound and
// configured logic whose sounds, animations, end panel, particles,
// portraits and discard guides write their calls into the view's log
// (the last three then run when asked, the end panel as the framework's
// own), and recording services.
//
//   receive(msgPlay{2, 0x15});        // through OnReceivePacket
//   EXPECT_THAT(view().log, ElementsAre("..."));

#include "client/CCMahLogicEx.h"
#include "client/IClientServices.h"
#include "rules/CMahData.h"
#include "tests/GUI/Source/WidgetFixture.h"
#include "GUI/Source/uiTextCtrl.h"
#include "tests/client/FakeFrameWindow.h"
#include "tools/harness/ServerBytes.h"

#include <map>
#include <string>
#include <vector>

class RecordingServices : public IClientServices {
 public:
  std::string GetGameKeyword() override { return "mj"; }
  std::string GetChannelType() override { return channel; }
  int GetRoomMode() override { return roomMode; }
  bool GetMatchUserInfo(int brandId, int numberId, long long& score) override {
    const auto it = matchScores.find(numberId);
    calls.push_back("match " + std::to_string(brandId) + " " + std::to_string(numberId));
    if (it == matchScores.end()) return false;
    score = it->second;
    return true;
  }
  void PushTimes(const std::string& label) override { calls.push_back("times " + label); }
  void PushTimePoint(const std::string& name) override { calls.push_back("point " + name); }
  void CustomEvent(const std::string& id, const std::string& label,
                   const std::map<std::string, std::string>& parameters) override {
    std::string line = "event " + id + " " + label;
    for (const auto& [k, v] : parameters) line += " " + k + "=" + v;
    calls.push_back(line);
  }

  std::string channel = "desk";
  int roomMode = 0;
  std::map<int, long long> matchScores;  // by number id
  std::vector<std::string> calls;
};

// The logic with its parts still to come recorded.
class TableLogic : public CCMahLogicEx {
 public:
  void PlayMahSound(short local, unsigned char mah) override { Stub("PlayMahSound", local, mah); }
  void PlayActSound(short local, long action) override { Stub("PlayActSound", local, action); }
  void PlayActAni(short local, long action) override { Stub("PlayActAni", local, action); }
  void ShowEndPanel(signed char show) override {
    if (basePanel) return CCMahLogic::ShowEndPanel(show);
    Stub("ShowEndPanel", show);
  }
  void SetFanInfo(short seat) override {
    if (basePanel) return CCMahLogic::SetFanInfo(seat);
    CCMahLogicEx::SetFanInfo(seat);
  }
  void SetEndMahs(short seat) override {
    if (basePanel) return CCMahLogic::SetEndMahs(seat);
    CCMahLogicEx::SetEndMahs(seat);
  }
  void MovePlayerFace(int in) override {
    Stub("MovePlayerFace", in);
    if (realGuides) CCMahLogicEx::MovePlayerFace(in);
  }
  void ShowDiscardGuides(short seat) override {
    Stub("ShowDiscardGuides", seat);
    if (realGuides) CCMahLogicEx::ShowDiscardGuides(seat);
  }
  void PutAwayDiscardGuides(short seat, bool onMeld) override {
    Stub("PutAwayDiscardGuides", seat, onMeld);
    if (realGuides) CCMahLogicEx::PutAwayDiscardGuides(seat, onMeld);
  }
  void playActAniParticle(short local, int type) override {
    Stub("playActAniParticle", local, type);
    if (realParticles) CCMahLogicEx::playActAniParticle(local, type);
  }

  std::vector<std::string>* log = nullptr;
  // The built portraits and guides, or the particles, run after the record.
  bool realGuides = false;
  bool realParticles = false;
  // The framework's own end panel, fan list and panel tiles instead.
  bool basePanel = false;

 private:
  template <class... Args>
  void Stub(const char* name, Args... args) {
    std::string line = std::string("stub ") + name;
    ((line += " " + std::to_string(static_cast<long long>(args))), ...);
    if (log != nullptr) log->push_back(line);
  }
};

// A widget that tells which frames of its animation it was asked to show.
class FrameRecorder : public GUI {
 public:
  void OnGoAniFrame(LONG frame, LONG) override { frames.push_back(frame); }
  std::vector<LONG> frames;
};

class TableTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    // The window's node owns it once it hangs under the root.
    frame = new FakeFrameWindow();
    frame->Create("frame", static_cast<LONG>(kWidth), static_cast<LONG>(kHeight), nullptr, nullptr);
    root->AppendChild(frame, 0, 0);
    for (int s = 0; s < 4; ++s) frame->seat(s);
    frame->self_at(2);
    logic.log = &frame->view.log;
    logic.oncreate(frame);
    logic.set_max_player(4);
    logic.init();
    IClientServices::Install(&services);
  }
  void TearDown() override {
    IClientServices::Install(nullptr);
    WidgetTest::TearDown();
  }

  template <class Record>
  int receive(const Record& rec) {
    const std::vector<char> body = ServerBytes(rec);
    return logic.OnReceivePacket(Record::TYPE, body.data(), static_cast<unsigned short>(body.size()));
  }
  RecordingView& view() { return frame->view; }
  static void frame_step() { WidgetTest::frame(); }
  CMahData* md() { return logic.getmd(); }
  WidgetModel& at(const std::string& key) { return frame->view.model[key]; }

  FakeFrameWindow* frame = nullptr;
  TableLogic logic;
  RecordingServices services;
};
