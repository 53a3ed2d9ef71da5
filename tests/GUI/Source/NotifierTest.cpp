/*
 * Checks the notifier, the shared object that steps running timers, delivers queued commands to
 * the owners of widgets, and receives the end callbacks of actions and scene changes. A timer
 * lists itself with the notifier when it starts and is advanced once per frame for every entry.
 * pushNotfiyMsg only queues a command; the next frame() hands it to the sender's owner, whose log
 * the tests read. End callbacks change the widget at once but send their command through the same
 * queue, so the tests look at the log before and after a frame.
 */
#include "GUI/Source/CTickTimer.h"
#include "GUI/Source/GuiNotifier.h"
#include "GUI/Source/ISceneAnimation.h"

#include "CommandLog.h"
#include "WidgetFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

class NotifierTest : public WidgetTest {
 protected:
  // Compares addresses without reading the timer, so it can also be asked about one that has been
  // destroyed.
  static bool Listed(const CTickTimer* timer) {
    const auto& timers = GuiNotifier::sharedGuiNotifier()->GetTickTimers();
    return std::find(timers.begin(), timers.end(), timer) != timers.end();
  }
  // An owner that logs, and a widget it owns, both under the root.
  void MakeOwned() {
    owner = MakeWidget<LoggingWidget>("owner", 10, 10);
    owner->log = &log;
    widget = MakeWidget<LoggingWidget>("w", 10, 10);
    widget->log = &log;
    widget->SetOwner(owner);
    root->AppendChild(owner, 0, 0);
    root->AppendChild(widget, 0, 0);
  }

  // One notifier serves all tests, so a timer or command left behind would be seen by the next
  // one.
  GuiNotifier* notifier = GuiNotifier::sharedGuiNotifier();
  EventLog log;
  LoggingWidget* owner = nullptr;
  LoggingWidget* widget = nullptr;
};

// A timer that was never started is not up. One of 0 ms still needs a step before it is up, and
// then leaves the list by itself.
TEST_F(NotifierTest, ATimerOfZeroIsUpAfterOneStep) {
  CTickTimer timer;
  EXPECT_FALSE(timer.IsTimeUp());
  timer.StartTickCount(0);
  EXPECT_FALSE(timer.IsTimeUp());
  EXPECT_FLOAT_EQ(timer.GetDurtion(), CTickTimer::kStopped);
  frame();
  EXPECT_TRUE(timer.IsTimeUp());
  EXPECT_FALSE(Listed(&timer));
}

// With 50 ms frames the count goes 50, 100, 150, so 120 ms is reached in the third frame. The
// timer stays up until it is started again.
TEST_F(NotifierTest, ATimerCountsMillisecondsAndStaysUp) {
  CTickTimer timer;
  timer.StartTickCount(120);
  const bool expected[] = {false, false, true, true};
  for (bool up : expected) {
    frame(0.05f);
    EXPECT_EQ(timer.IsTimeUp() == TRUE, up);
  }
  timer.StartTickCount(120);
  EXPECT_FALSE(timer.IsTimeUp());
  timer.StopTickCount();
}

// After 5 of its 10 ms the timer is taken off the list, so even a frame of a whole second does not
// complete it.
TEST_F(NotifierTest, AStoppedTimerIsNotUpAndNotStepped) {
  CTickTimer timer;
  timer.StartTickCount(10);
  frame(0.005f);
  timer.StopTickCount();
  EXPECT_FALSE(Listed(&timer));
  frame(1);
  EXPECT_FALSE(timer.IsTimeUp());
}

// Each start adds an entry, so a frame of 30 ms counts as 60.
TEST_F(NotifierTest, ATimerStartedTwiceAdvancesTwiceAndDiesUnlisted) {
  auto timer = std::make_unique<CTickTimer>();
  timer->StartTickCount(100);
  timer->StartTickCount(100);
  frame(0.03f);
  frame(0.03f);
  EXPECT_TRUE(timer->IsTimeUp());  // 120 ms after two 30 ms frames
  auto running = std::make_unique<CTickTimer>();
  running->StartTickCount(1000);
  running->StartTickCount(1000);
  const CTickTimer* gone = running.get();
  // Destruction must remove both entries, or the frame below would step a timer that no longer
  // exists.
  running.reset();
  EXPECT_FALSE(Listed(gone));
  frame();
}

TEST_F(NotifierTest, QueuedCommandsInOrderWithNestedQueuing) {
  // The owner queues one more command while it receives the first.
  class Requeuing : public LoggingWidget {
   public:
    // Queues command 3 while the notifier is still delivering, so the queue grows during its own
    // loop.
    UINT OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) override {
      LoggingWidget::OnChildCommand(from, cmd, w, l);
      if (cmd == 1) GuiNotifier::sharedGuiNotifier()->pushNotfiyMsg(from, 3, 0, 0);
      return 0;
    }
  };
  auto* requeuing = MakeWidget<Requeuing>("owner", 10, 10);
  requeuing->log = &log;
  widget = MakeWidget<LoggingWidget>("w", 10, 10);
  widget->SetOwner(requeuing);
  root->AppendChild(requeuing, 0, 0);
  root->AppendChild(widget, 0, 0);

  notifier->pushNotfiyMsg(widget, 1, 10, 100);
  notifier->pushNotfiyMsg(widget, 2, 20, 200);
  EXPECT_TRUE(log.empty());
  frame();
  // Command 3 is delivered in the same frame, after 2, which was already waiting.
  EXPECT_EQ(log, (EventLog{"owner cmd w 1 10 100", "owner cmd w 2 20 200", "owner cmd w 3 0 0"}));
  EXPECT_EQ(notifier->GetQueuedCount(), 0u);
}

// The widget is destroyed with its command still queued and its timer still running. The frame
// must drop command 7, must not step the timer, and must still deliver command 8 to the owner.
TEST_F(NotifierTest, ADestroyedWidgetGetsNoQueuedCommandAndItsTimerStops) {
  MakeOwned();
  // A widget that holds a running timer, as widgets do.
  class Timed : public GUI {
   public:
    CTickTimer timer;
  };
  auto* timed = MakeWidget<Timed>("timed", 10, 10);
  timed->SetOwner(owner);
  root->AppendChild(timed, 0, 0);
  timed->timer.StartTickCount(1000);
  notifier->pushNotfiyMsg(timed, 7, 0, 0);
  notifier->pushNotfiyMsg(widget, 8, 0, 0);
  const UINT handle = timed->GetHandle();
  root->RemoveChild(timed, TRUE);
  // Removal alone may leave the widget alive, so both delayed releases are run before the handle
  // is expected to be dead.
  CGAtr::ReleaseWillDeletes();
  engine::ReleasePool::instance().drain();
  ASSERT_EQ(GUI::FromHandle(handle), nullptr);
  frame();
  EXPECT_EQ(log, (EventLog{"owner cmd w 8 0 0"}));
}

// Each row names the command queued by a callback, what the widget logs at once, and whether it
// gets hidden. The second parameter separates callbacks that share a number: 241 carries 1 for a
// fade in and 0 for a fade out.
TEST_F(NotifierTest, EndCallbacksClearTheEntryActAtOnceAndQueueTheCommand) {
  MakeOwned();
  const std::string w = std::to_string(widget->GetHandle());
  struct Case {
    void (GuiNotifier::*callback)(engine::Node*);
    UINT cmd;
    std::string command;
    std::string effect;
    bool hides = false;
  };
  const Case cases[] = {
      {&GuiNotifier::SpriteMoveFinished, 240, "240 " + w + " 0", "w move-finish"},
      {&GuiNotifier::SpriteFadeInFinished, 241, "241 " + w + " 1", ""},
      {&GuiNotifier::SpriteFadeOutFinished, 241, "241 " + w + " 0", "", true},
      {&GuiNotifier::SpriteFadeOutFinishedNoChangeRender, 241, "241 " + w + " 0", ""},
      {&GuiNotifier::SpriteScaleFinished, 242, "242 " + w + " 0", ""},
      {&GuiNotifier::SpriteTwiceScaleFinished, 242, "242 " + w + " 1", ""},
      {&GuiNotifier::SpriteRotateFinished, 243, "243 " + w + " 0", ""},
      {&GuiNotifier::SpriteTintFinished, 244, "244 " + w + " 0", ""},
      {&GuiNotifier::SpriteSizeFinished, 245, "245 " + w + " 0", ""},
      {&GuiNotifier::SpriteBlinkFinished, 246, "246 " + w + " 0", ""},
  };
  auto* marker = new engine::Node();
  for (const Case& c : cases) {
    log.clear();
    widget->SetVisible(TRUE);
    widget->GetAtr()->SetMoving(TRUE);
    // The action is registered under the command's number, which is the entry the callback has to
    // clear.
    widget->GetAtr()->AddAction(c.cmd, reinterpret_cast<engine::Action*>(marker));
    std::invoke(c.callback, *GuiNotifier::sharedGuiNotifier(), widget->GetNode());
    EXPECT_EQ(widget->GetAtr()->GetAction(c.cmd), nullptr) << c.cmd;
    EXPECT_EQ(log, c.effect.empty() ? EventLog{} : EventLog{c.effect}) << c.cmd;
    frame();
    // The command is the last line, since a direct effect such as "w move-finish" is logged before
    // it.
    EXPECT_EQ(log.back(), "owner cmd w " + c.command);
    EXPECT_EQ(widget->IsVisible() == TRUE, !c.hides) << c.cmd;
    // Only the end of a move, 240, clears the moving flag.
    EXPECT_EQ(widget->GetAtr()->IsMoving() == TRUE, c.cmd != 240) << c.cmd;
  }
  marker->release();

  auto* plain = new engine::Node();
  log.clear();
  // A node without a widget and a null node are ignored, and nothing is queued for them.
  notifier->SpriteMoveFinished(plain);
  notifier->SpriteFadeOutFinished(nullptr);
  frame();
  EXPECT_TRUE(log.empty());
  plain->release();
}

// The listener is called directly, without a frame: 1 for a scene coming in, 0 for one going out.
// A null listener is skipped.
TEST_F(NotifierTest, SceneTimingCallbacksTellTheKind) {
  struct Listener : ISceneAnimation {
    void animationFinishCallback(signed char kind) override { kinds.push_back(kind); }
    std::vector<int> kinds;
  } listener;
  GuiNotifier::SceneInFinished(&listener);
  GuiNotifier::SceneOutFinished(&listener);
  GuiNotifier::SceneInFinished(nullptr);
  EXPECT_EQ(listener.kinds, (std::vector<int>{1, 0}));
}

}  // namespace
