/*
 * Runs the automatic moves, fades, effects and paths of a widget through real frames, and checks
 * both the widget's state and what its owner is told. The widget and its owner write to one shared
 * log, so the order of hooks and commands can be compared as a whole. Durations and delays are
 * given in frames, and the tests run a frame or two past the end because the closing command is
 * queued. An operation returns the id its command will carry, and the same id is used to stop it
 * or ask for its elapsed time.
 */
#include "GUI/Source/CBaseScene.h"
#include "GUI/Source/GUIAnimation.h"

#include "CommandLog.h"
#include "WidgetFixture.h"

#include "platform/engine/core/ColorNode.h"

#include <gtest/gtest.h>

namespace {

// Adds visibility changes to the log, so that their order against the commands sent to the owner
// can be checked.
class ShowingWidget : public LoggingWidget {
 public:
  void OnShow(BOOL visible) override { Write(visible ? "show" : "hide"); }
};

class AutoMoveTest : public WidgetTest {
 protected:
  void SetUp() override {
    // The base fixture has to be set up first, since the widgets below are attached to its root.
    WidgetTest::SetUp();
    owner = MakeWidget<LoggingWidget>("owner", 1, 1);
    owner->log = &log;
    root->AppendChild(owner, 0, 0);
    widget = MakeWidget<ShowingWidget>("w", 100, 50);
    widget->SetOwner(owner);
    root->AppendChild(widget, 0, 0);
    // The log is handed over last, so that attaching the widget leaves no entries in it.
    widget->log = &log;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) frame();
  }
  // The entry the owner logs for a command: id, widget handle and l. For id 240, handle 7 and l 0
  // it is "owner cmd w 240 7 0". The handle is read at the time of the call.
  std::string Command(UINT cmd, DWORD l) const {
    return "owner cmd w " + std::to_string(cmd) + " " + std::to_string(widget->GetHandle()) + " " +
           std::to_string(l);
  }
  BYTE Opacity(GUI* of) const { return of->GetAlpha(); }

  EventLog log;
  LoggingWidget* owner = nullptr;
  ShowingWidget* widget = nullptr;
};

TEST_F(AutoMoveTest, AMoveEndsWithItsHookAndQueuedCommand) {
  EXPECT_EQ(widget->AutoMoveTo(100, 50, 30, 0), 240u);
  EXPECT_TRUE(widget->IsAutoMoving());
  Frames(15);
  // Half of the 30 frames gives about half of the way; the tolerance allows for the frame in which
  // the move starts.
  EXPECT_NEAR(widget->GetStartPosX(), 50, 2);
  EXPECT_GT(widget->GetActionElapsed(240), 0.2f);
  // After 29 frames nothing may be reported yet; two more take the move past its end and deliver
  // the queued command.
  Frames(14);
  EXPECT_TRUE(log.empty());
  Frames(2);
  EXPECT_EQ(widget->GetStartPos(), tagPoint(100, 50));
  EXPECT_EQ(log, (EventLog{"w move-finish", Command(240, 0)}));
  EXPECT_FALSE(widget->IsAutoMoving());
  EXPECT_FLOAT_EQ(widget->GetActionElapsed(240), 0);
}

TEST_F(AutoMoveTest, ADelayKeepsTheWidgetStill) {
  widget->AutoSlowDownMoveTo(100, 0, 30, 60);
  // One frame short of the delay of 60 the widget has not moved. The next 40 make 99, past the 90
  // of delay and move together.
  Frames(59);
  EXPECT_EQ(widget->GetStartPos(), tagPoint(0, 0));
  Frames(40);
  EXPECT_EQ(widget->GetStartPos(), tagPoint(100, 0));
  widget->AutoSpeedUpMoveTo(0, 0, 6, 0);
  Frames(8);
  EXPECT_EQ(widget->GetStartPos(), tagPoint(0, 0));
}

TEST_F(AutoMoveTest, FadesShowAndHide) {
  // Hidden on the node itself, behind the widget's back, so the log gets no entry and the fade has
  // something to show.
  widget->GetNode()->setVisible(false);
  widget->AutoFaceIn(6, 0, FALSE, TRUE);
  frame();
  EXPECT_TRUE(widget->IsVisible());
  Frames(7);
  // The last value tells the direction: 1 for a fade in, 0 for a fade out.
  EXPECT_EQ(log, EventLog{Command(241, 1)});  // no OnShow

  auto* child = MakeWidget("child", 10, 10);
  widget->AppendChild(child, 0, 0);
  for (const bool hide : {true, false}) {
    log.clear();
    // The pass before may have left the widget hidden and transparent. Bringing it back can write
    // to the log, which is therefore emptied again before the fade.
    widget->SetVisible(TRUE);
    widget->SetAlpha(255, TRUE);
    log.clear();
    widget->AutoFaceOut(6, 0, TRUE, hide ? TRUE : FALSE);
    Frames(8);
    EXPECT_EQ(Opacity(child), 0);
    EXPECT_EQ(widget->IsVisible() == TRUE, !hide);
    // When the fade hides the widget, the hook runs before the owner gets the command.
    EXPECT_EQ(log, hide ? (EventLog{"w hide", Command(241, 0)}) : EventLog{Command(241, 0)});
  }
}

TEST_F(AutoMoveTest, EffectsAndTheirCommands) {
  struct Case {
    const char* name;
    std::function<UINT()> start;
    UINT cmd;
    DWORD l;
  };
  // The cases run one after the other on the same widget and each starts from what the last one
  // left. The double scale shares id 242 with the plain one and differs by its l of 1.
  const Case cases[] = {
      {"scale", [&] { return widget->AutoScaleTo(6, 2, 3, 0); }, 242, 0},
      {"twice", [&] { return widget->AutoTwiceScaleTo(3, 2, 2, 3, 1, 1, 0); }, 242, 1},
      {"rotate", [&] { return widget->AutoRotateTo(6, 90, 0); }, 243, 0},
      {"tint", [&] { return widget->AutoTintTo(6, 0xFF0000, 0); }, 244, 0},
      {"size", [&] { return widget->AutoSizeTo(6, {200, 80}, 0); }, 245, 0},
      {"blink", [&] { return widget->AutoBlink(6, 3, 0); }, 246, 0},
      {"jump", [&] { return widget->AutoJumpTo(6, {30, 40}, 20, 2, 0); }, 240, 0},
      {"bezier", [&] { return widget->AutoBezierTo(6, {0, 10}, {10, 10}, {20, 0}, 0); }, 240, 0},
  };
  for (const Case& c : cases) {
    log.clear();
    EXPECT_EQ(c.start(), c.cmd) << c.name;
    Frames(8);
    ASSERT_FALSE(log.empty()) << c.name;
    // Only the last entry is compared, so a hook logged ahead of the command does not disturb the
    // check.
    EXPECT_EQ(log.back(), Command(c.cmd, c.l)) << c.name;
  }
  // These are the values after the whole series: the double scale ended at 1 after the plain one
  // had gone to 2, and the curve ended at (20, 0) after the jump to (30, 40).
  EXPECT_FLOAT_EQ(widget->GetScaleX(), 1);
  EXPECT_FLOAT_EQ(widget->GetRotation(), 90);
  const engine::Color3B red = dynamic_cast<engine::ColorNode*>(widget->GetNode())->getColor();
  EXPECT_EQ(red.r, 255);
  EXPECT_EQ(red.g, 0);
  EXPECT_EQ(red.b, 0);
  EXPECT_EQ(widget->GetSize(), tagSize(200, 80));
  EXPECT_EQ(widget->GetStartPos(), tagPoint(20, 0));
}

TEST_F(AutoMoveTest, BlinkCyclesAndZeroTimesBlinksOnce) {
  // Three blinks in 60 frames take 20 each, 10 of them fading in: near 127 after 5 frames and near
  // 255 after 10. The last 52 frames go past the end.
  widget->AutoBlink(60, 3, 0);
  EXPECT_NE(widget->GetNode()->getUserObject(), nullptr);
  Frames(5);  // 1/12 s: half way through the first fade-in
  EXPECT_GT(Opacity(widget), 100);
  EXPECT_LT(Opacity(widget), 160);
  Frames(5);
  EXPECT_GT(Opacity(widget), 240);
  Frames(52);
  EXPECT_EQ(log.back(), Command(246, 0));

  log.clear();
  widget->AutoBlink(6, 0, 0);
  Frames(8);
  EXPECT_EQ(log, EventLog{Command(246, 0)});
}

TEST_F(AutoMoveTest, StopActionStopsWithoutCommandAndKeepsMoving) {
  widget->AutoMoveTo(100, 0, 60, 0);
  Frames(30);
  EXPECT_TRUE(widget->StopAction(240));
  const float x = widget->GetStartPosX();
  Frames(40);
  EXPECT_FLOAT_EQ(widget->GetStartPosX(), x);
  EXPECT_TRUE(log.empty());
  // Stopping leaves this flag set, although the widget stands still and no command will come. A
  // caller cannot take it as proof of movement.
  EXPECT_TRUE(widget->IsAutoMoving());
  EXPECT_FALSE(widget->StopAction(240));
  EXPECT_FALSE(widget->StopAction(999));
}

TEST_F(AutoMoveTest, OverlappingOperationsOfOneId) {
  widget->AutoScaleTo(6, 2, 2, 0);
  // The second scaling does not cancel the first. They end after 6 and 12 frames and each sends
  // its command, but once the first has ended the second can no longer be stopped or timed by its
  // id.
  widget->AutoScaleTo(12, 3, 3, 0);
  Frames(8);
  EXPECT_EQ(log, EventLog{Command(242, 0)});
  EXPECT_FALSE(widget->StopAction(242));  // the first end emptied the slot
  EXPECT_FLOAT_EQ(widget->GetActionElapsed(242), 0);
  Frames(6);
  EXPECT_EQ(log, (EventLog{Command(242, 0), Command(242, 0)}));
}

TEST_F(AutoMoveTest, PathsStepOncePerFrame) {
  // Paths are stepped by a scene's update walk.
  CBaseScene* host = CBaseScene::create();
  ASSERT_NE(host, nullptr);
  scene->addChild(host);
  // The widget of the fixture hangs under a root that does not step paths, so a new one is made
  // under the scene's own root. The owner stays where it was.
  root->RemoveChild(widget, TRUE);
  widget = MakeWidget<ShowingWidget>("w", 100, 50);
  widget->SetOwner(owner);
  host->GetRootGui()->AppendChild(widget, 0, 0);
  widget->log = &log;
  widget->SetStartPos(1, 1);
  widget->AppendPathPoint(10, 0);
  widget->AppendPathPoint(0, 5);
  Point end;
  EXPECT_EQ(widget->CountPathPoint(&end), 2u);
  // Points are offsets added up from the current position: (1, 1) + (10, 0) + (0, 5) = (11, 6).
  EXPECT_EQ(end, tagPoint(11, 6));
  // The inserted offset goes to the front, so the first frame leads from (1, 1) to (0, 0).
  widget->InsertPathPoint(Point{-1, -1});
  EXPECT_TRUE(widget->IsAutoMoving());
  frame();
  EXPECT_EQ(widget->GetStartPos(), tagPoint(0, 0));
  frame();
  EXPECT_EQ(widget->GetStartPos(), tagPoint(10, 0));
  EXPECT_TRUE(log.empty());
  frame();
  EXPECT_EQ(widget->GetStartPos(), tagPoint(10, 5));
  // The command at the end of a path carries 0 in place of the widget's handle, so it is written
  // out here.
  EXPECT_EQ(log, (EventLog{"w move-finish", "owner cmd w 240 0 0"}));
  EXPECT_FALSE(widget->IsAutoMoving());

  widget->AppendPathPoint(5, 5);
  widget->AppendPathPoint(5, 5);
  // Flushing applies the waiting offsets at once: (10, 5) plus twice (5, 5) is (20, 15).
  EXPECT_EQ(widget->FlushPathPoint(), 2u);
  EXPECT_EQ(widget->GetStartPos(), tagPoint(20, 15));
  EXPECT_FALSE(widget->IsAutoMoving());
  widget->AppendPathPoint(1, 1);
  widget->ClearPathPoint();
  EXPECT_EQ(widget->CountPathPoint(nullptr), 0u);
  EXPECT_FALSE(widget->IsAutoMoving());
}

TEST_F(AutoMoveTest, SetRenderWithInAndOutAnimations) {
  GUIAnimation* in = GUIAnimation::GetAnimationByKey("GA1_A0Tm0_A255Tm10");
  GUIAnimation* out = GUIAnimation::GetAnimationByKey("GA1_A255Tm0_A0Tm10");
  widget->SetInAnimation(in);
  widget->SetOutAnimation(out);
  // Here l is the handle of the animation that ended, which tells the two ends apart.
  const std::string inEnd = "owner cmd w 247 " + std::to_string(widget->GetHandle()) + " " + std::to_string(in->GetHandle());
  const std::string outEnd = "owner cmd w 247 " + std::to_string(widget->GetHandle()) + " " + std::to_string(out->GetHandle());

  EXPECT_TRUE(widget->SetRender(FALSE));  // the out-animation runs; still visible
  EXPECT_TRUE(widget->IsVisible());
  Frames(11);
  EXPECT_FALSE(widget->IsVisible());
  EXPECT_EQ(widget->GetAtr()->GetOutAction(), nullptr);
  EXPECT_EQ(log, (EventLog{"w hide", outEnd}));
  // The widget is hidden already, so there is nothing to do.
  EXPECT_FALSE(widget->SetRender(FALSE));

  log.clear();
  EXPECT_TRUE(widget->SetRender(TRUE));
  // The widget is shown at once, but the in-animation begins at opacity 0.
  EXPECT_EQ(Opacity(widget), 0);
  Frames(11);
  EXPECT_EQ(Opacity(widget), 255);
  EXPECT_EQ(log, (EventLog{"w show", inEnd}));

  // Hiding while the in-animation runs finishes it first.
  log.clear();
  widget->SetRender(TRUE);
  frame();
  EXPECT_TRUE(widget->SetRender(FALSE));
  EXPECT_EQ(widget->GetAtr()->GetInAction(), nullptr);
  // Showing while the out-animation runs: its end hides, then the widget shows.
  EXPECT_TRUE(widget->SetRender(TRUE));
  EXPECT_TRUE(widget->IsVisible());
  frame();
  // The hooks run inside the SetRender calls while the commands wait for the frame, so both ends
  // come after all three visibility entries.
  EXPECT_EQ(log, (EventLog{"w show", "w hide", "w show", inEnd, outEnd}));

  widget->SetInAnimation(nullptr);
  widget->SetOutAnimation(nullptr);
  widget->SetRender(FALSE);
  EXPECT_FALSE(widget->IsVisible());
  // With no in-animation to set the opacity, showing the widget puts it back to 255 itself.
  widget->SetAlpha(10, FALSE);
  widget->SetRender(TRUE);
  EXPECT_EQ(Opacity(widget), 255);
}

TEST_F(AutoMoveTest, KeyFocusFocusAndDragging) {
  widget->SetFocus();
  EXPECT_TRUE(widget->IsFocus());
  EXPECT_TRUE(widget->SetDragging());
  EXPECT_TRUE(widget->IsDragging());
  EXPECT_FALSE(owner->SetDragging());  // one drag at a time
  // Only one widget can hold the drag, as the refusal above shows, so it is given up before the
  // test ends.
  widget->CancelDragging();
}

}  // namespace
