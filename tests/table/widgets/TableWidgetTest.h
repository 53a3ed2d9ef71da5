#pragma once
// The fixture of the table widget suites: the toolkit's widget fixture with
// a scene layer (CBaseScene) whose root walks the widgets' updates and
// takes injected touches, the table fixtures' resources (res_table.xml),
// the toolkit's fonts on the search path, a fake tick clock, and an owner
// that logs every command it receives.
//
//   class ClockTest : public TableWidgetTest {};
//   TEST_F(ClockTest, Counts) {
//     auto* w = Attach<uiClock>(...);
//     advance(1000);   // the tick clock and the frames, one second
//   }

#include "GUI/Source/CBaseScene.h"
#include "GUI/Source/CResMgr.h"
#include "GUI/Source/GuiHelpers.h"

#include "tests/GUI/Source/WidgetFixture.h"
#include "tests/GUI/Source/ManualTickClock.h"

#include "platform/engine/core/Create.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/core/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

// One command as an owner received it: from (caption), command, w, l.
using Command = std::tuple<std::string, UINT, UINT, DWORD>;

class CommandOwner : public GUI {
 public:
  UINT OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) override {
    log.emplace_back(from ? from->GetCaption() : "-", cmd, w, l);
    return 0;
  }
  // The commands of one code, in order.
  std::vector<Command> Of(UINT cmd) const {
    std::vector<Command> found;
    for (const Command& c : log) {
      if (std::get<1>(c) == cmd) found.push_back(c);
    }
    return found;
  }
  std::vector<Command> log;
};

// A widget that logs the sounds it plays instead of playing them.
template <typename Widget>
class WithSounds : public Widget {
 public:
  UINT PlayEffect(LPCSTR key, BOOL) override {
    sounds.emplace_back(key);
    return 1;
  }
  std::vector<std::string> sounds;
};

class TableWidgetTest : public WidgetTest {
 protected:
  static constexpr const char* kTable = TABLE_FIXTURES;
  static constexpr const char* kGui = GUI_FIXTURES;

  void SetUp() override {
    engine::Files::instance().addSearchPathInFront(kGui);
    engine::Files::instance().addSearchPathInFront(kTable);
    ASSERT_TRUE(CResMgr::instance()->parseXML("res_table.xml"));
    clockMs = 0;
    previousClock = SetTickClock(&ManualTickClock::Read);
    GetTickCount();  // the count starts at the fake clock's 0
    WidgetTest::SetUp();
    layer = engine::create<CBaseScene>();
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    top = layer->GetRootGui();
    owner = MakeWidget<CommandOwner>("owner", 1, 1);
    top->AppendChild(owner, 0, 0);
  }

  void TearDown() override {
    CGAtr::ms_lpFocus = nullptr;
    WidgetTest::TearDown();
    SetTickClock(previousClock);
    engine::Files::instance().removeSearchPath(kTable);
    engine::Files::instance().removeSearchPath(kGui);
  }

  // Frames at 1/60 s, each moving the tick clock on by the frame's time.
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      clockMs += 1000.0 / 60;
      frame();
    }
  }
  // Whole seconds of frames.
  void seconds(int count) { frames(60 * count); }

  static void Down(float x, float y) { engine::Input::touchBegan(0, x, y); }
  static void Move(float x, float y) { engine::Input::touchMoved(0, x, y); }
  static void Up(float x, float y) { engine::Input::touchEnded(0, x, y); }
  static void Tap(float x, float y) {
    Down(x, y);
    Up(x, y);
  }

  static inline double& clockMs = ManualTickClock::ms;
  TickClock previousClock = nullptr;
  CBaseScene* layer = nullptr;
  HGUI top = nullptr;
  CommandOwner* owner = nullptr;
};
