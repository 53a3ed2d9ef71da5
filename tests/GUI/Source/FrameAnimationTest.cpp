/*
 * Checks frame-by-frame animation of a GUI widget: starting, stepping, pausing and ending a play,
 * jumping to a frame, and attaching or detaching the animation resource. The fixture loads a small
 * XML resource and builds an owner and an animated widget that write to one shared log. Tests call
 * the widget, advance time with Frames() and compare the log, so both the calls and their order
 * across the two widgets are pinned. Many tests clear the log first, to leave out what their setup
 * wrote.
 */
#include "GUI/Source/CResMgr.h"
#include "GUI/Source/GUIAnimation.h"

#include "CommandLog.h"
#include "WidgetFixture.h"

#include "platform/engine/core/Files.h"
#include "platform/engine/actions/MoveBy.h"

#include <gtest/gtest.h>

namespace {

// Logs the frames it is asked to show.
class FrameWidget : public LoggingWidget {
 public:
  // The second argument is the frame shown before the change, or -1 if none was shown yet.
  void OnGoAniFrame(LONG frame, LONG current) override {
    Write("go " + std::to_string(frame) + " from " + std::to_string(current));
  }
};

class FrameAnimationTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    // The search path has to be in place before parseXML, which is given a bare file name.
    engine::Files::instance().addSearchPathInFront(GUI_FIXTURES);
    ASSERT_TRUE(CResMgr::instance()->parseXML("res_play.xml"));
    owner = MakeWidget<LoggingWidget>("owner", 1, 1);
    owner->log = &log;
    root->AppendChild(owner, 0, 0);
    widget = new FrameWidget();
    ASSERT_TRUE(widget->FromAnimate("w", "Play.Four", 0, 0, owner, nullptr));
    root->AppendChild(widget, 0, 0);
    // The log is attached last, so nothing from creating or appending the widget is recorded.
    // GoAniFrameEdges relies on this: it compares the log without clearing it first.
    widget->log = &log;
  }
  void TearDown() override {
    engine::Files::instance().removeSearchPath(GUI_FIXTURES);
    WidgetTest::TearDown();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) frame();
  }
  // The command the owner receives when a play ends. It contains the widget's handle, known only
  // at run time, so it is built on demand.
  std::string End() const { return "owner cmd w 224 " + std::to_string(widget->GetHandle()) + " 0"; }

  EventLog log;
  LoggingWidget* owner = nullptr;
  FrameWidget* widget = nullptr;
};

// The play rewinds from frame 3 to frame 0 at once and then moves one frame every 6 ticks: 1 at
// tick 6, 2 at 12, 3 at 18. Reaching the last frame finishes the play in the same tick, in the
// order hook, finish, command to the owner, and the widget is hidden.
TEST_F(FrameAnimationTest, ACountedPlayShowsEachFrameAfterItsDelayThenHides) {
  widget->GoAniFrame(3, TRUE, FALSE);
  log.clear();
  widget->ReStartAni(1, 1, FALSE, FALSE);
  EXPECT_EQ(log, (EventLog{"w go 0 from 3", "w effect Play.Beep"}));
  log.clear();
  Frames(6);
  EXPECT_EQ(log, EventLog{"w go 1 from 0"});
  Frames(6);
  EXPECT_EQ(widget->GetAniFrameFocus(), 2);
  EXPECT_TRUE(widget->IsAniPlaying());
  log.clear();
  Frames(6);
  EXPECT_EQ(log, (EventLog{"w go 3 from 2", "w ani-finish", End()}));
  EXPECT_FALSE(widget->IsVisible());
  EXPECT_FALSE(widget->IsAniPlaying());
}

// With step 2 the play goes from 0 to 1 and then 3. The second round goes on from 3 to 1 without
// showing frame 0 again, and finish is reported once, after both rounds.
TEST_F(FrameAnimationTest, StepsCountsAndMute) {
  widget->ReStartAni(2, 2, TRUE, FALSE);  // frame 0 (with its sound), then 1 and 3, twice
  log.clear();
  Frames(36);
  EXPECT_EQ(log, (EventLog{"w go 1 from 0", "w go 3 from 1", "w go 1 from 3", "w go 3 from 1", "w ani-finish",
                           End()}));
}

// A count of -1 repeats without end. Frame 0 is still the current one after the first 6 ticks,
// unlike in a counted play. StopAni leaves the widget paused as well as not playing.
TEST_F(FrameAnimationTest, AnEndlessPlayNeverHides) {
  widget->ReStartAni(-1, 1, TRUE, FALSE);
  Frames(6);
  EXPECT_EQ(widget->GetAniFrameFocus(), 0);
  Frames(6 * 9);
  EXPECT_TRUE(widget->IsVisible());
  EXPECT_TRUE(widget->IsAniPlaying());
  EXPECT_EQ(std::count(log.begin(), log.end(), "w ani-finish"), 0);
  widget->StopAni(FALSE);
  EXPECT_FALSE(widget->IsAniPlaying());
  EXPECT_TRUE(widget->IsAniPaused());
}

TEST_F(FrameAnimationTest, CountZeroAndSingleFramesOnlyShowTheWidget) {
  widget->ReStartAni(-1, 1, TRUE, FALSE);
  // Hides the node directly, past the widget's own SetVisible, so that only ReStartAni can bring
  // it back.
  widget->GetNode()->setVisible(false);
  widget->ReStartAni(0, 1, FALSE, FALSE);
  EXPECT_TRUE(widget->IsVisible());
  EXPECT_FALSE(widget->IsAniPlaying());
  EXPECT_TRUE(widget->IsAniPaused());

  auto* single = new FrameWidget();
  ASSERT_TRUE(single->FromAnimate("one", "Play.One", 0, 0, nullptr, nullptr));
  root->AppendChild(single, 0, 0);
  single->GetNode()->setVisible(false);
  single->ReStartAni(1, 1, FALSE, FALSE);
  EXPECT_TRUE(single->IsVisible());
  EXPECT_FALSE(single->IsAniPlaying());
  EXPECT_EQ(single->GetAniW(FALSE), 10);  // 10.5 wide
}

// Step 0 would never leave the first frame. Taken as 1 it ends after 18 ticks, well within the 30
// given here.
TEST_F(FrameAnimationTest, AStepBelowOneCountsAsOne) {
  widget->ReStartAni(1, 0, TRUE, FALSE);
  Frames(30);
  EXPECT_EQ(log.back(), End());
}

TEST_F(FrameAnimationTest, PlayStartsFromTheFrameShown) {
  widget->GoAniFrame(2, TRUE, FALSE);
  log.clear();
  widget->PlayAni(1, 1, TRUE, FALSE);
  EXPECT_EQ(log, EventLog{"w go 2 from 2"});  // already shown: no sound
  log.clear();
  Frames(7);
  EXPECT_EQ(log, (EventLog{"w go 3 from 2", "w ani-finish", End()}));
}

TEST_F(FrameAnimationTest, GoAniFrameEdges) {
  widget->GoAniFrame(0, FALSE, FALSE);
  EXPECT_EQ(log, (EventLog{"w go 0 from -1", "w effect Play.Beep"}));
  log.clear();
  widget->GoAniFrame(0, FALSE, FALSE);
  EXPECT_EQ(log, EventLog{"w go 0 from 0"});  // the frame shown: only the hook
  log.clear();
  // Valid frames are 0 to 3, so 4 and -1 are ignored without even calling the hook.
  widget->GoAniFrame(4, FALSE, FALSE);
  widget->GoAniFrame(-1, FALSE, FALSE);
  EXPECT_TRUE(log.empty());
  widget->ReStartAni(-1, 1, TRUE, FALSE);
  widget->GetNode()->setVisible(false);
  log.clear();
  widget->GoAniFrame(2, FALSE, FALSE);
  EXPECT_EQ(log, EventLog{"w go 2 from 0"});
  EXPECT_EQ(widget->GetAniFrameFocus(), 0);  // hidden while playing: unchanged
}

// The move action has nothing to do with the animation, yet PauseAni stops it too, because the
// whole node is paused. After resuming, 30 ticks carry the widget more than 20 of the 60 units.
TEST_F(FrameAnimationTest, PausingFreezesEveryActionOfTheNode) {
  widget->ReStartAni(-1, 1, TRUE, FALSE);
  widget->GetNode()->runAction(engine::MoveBy::create(1, {60, 0}));
  const float x = widget->GetWorldPosX();
  const int shown = widget->GetAniFrameFocus();
  widget->PauseAni(TRUE, FALSE);
  Frames(30);
  EXPECT_FLOAT_EQ(widget->GetWorldPosX(), x);
  EXPECT_EQ(widget->GetAniFrameFocus(), shown);
  widget->PauseAni(FALSE, FALSE);
  Frames(30);
  EXPECT_GT(widget->GetWorldPosX(), x + 20);
}

TEST_F(FrameAnimationTest, AttachReadAndDetach) {
  // A failed attach leaves the former resource in use.
  EXPECT_FALSE(widget->AttachAnimate("Play.Nothing", FALSE));
  EXPECT_STREQ(widget->GetResName(), "Play.Four");
  EXPECT_EQ(widget->GetAniFrameTotal(), 4);
  EXPECT_EQ(widget->GetAniW(FALSE), 8);
  // TRUE asks for the height of the frame being shown, FALSE for a size that needs no shown frame.
  EXPECT_EQ(widget->GetAniH(TRUE), 0);  // no frame shown yet
  widget->GoAniFrame(1, TRUE, FALSE);
  EXPECT_EQ(widget->GetAniH(TRUE), 8);
  EXPECT_STREQ(widget->GetResEffectName(2), "Play.Beep");
  EXPECT_EQ(widget->GetResEffectName(9), nullptr);
  EXPECT_NE(widget->GetResPath(), nullptr);
  std::set<std::string> all;
  GUI::GetAllRes(all);
  EXPECT_TRUE(all.contains("Play.One"));

  EXPECT_TRUE(widget->AttachAnimate("Play.One", TRUE));
  EXPECT_STREQ(widget->GetResName(), "Play.One");
  EXPECT_TRUE(widget->AdjustSizeByAni(FALSE));
  EXPECT_EQ(widget->GetSize(), tagSize(10, 8));
  EXPECT_TRUE(widget->DetachAnimate());
  EXPECT_STREQ(widget->GetResName(), "");
  EXPECT_EQ(widget->GetAniFrameFocus(), -1);
  EXPECT_EQ(widget->GetAniFrameTotal(), 0);
  EXPECT_FALSE(widget->AdjustSizeByAni(FALSE));
}

// A keyframe animation can drive the frames too: frame 0 shows at once, frame 2 between ticks 5
// and 7. The final command carries the animation's handle, so both lookups of the key must give
// the same handle.
TEST_F(FrameAnimationTest, FrameKeyframesShowFramesWithTheirSounds) {
  widget->ReStartAni(GUIAnimation::GetAnimationByKey("GA1_F0Tm0_F2Tm6"));
  EXPECT_EQ(log, (EventLog{"w go 0 from -1", "w effect Play.Beep"}));
  log.clear();
  Frames(5);
  EXPECT_TRUE(log.empty());
  Frames(2);
  EXPECT_EQ(widget->GetAniFrameFocus(), 2);
  EXPECT_EQ(log, (EventLog{"w go 2 from 0", "w effect Play.Beep",
                           "owner cmd w 247 " + std::to_string(widget->GetHandle()) + " " +
                               std::to_string(GUIAnimation::GetAnimationByKey("GA1_F0Tm0_F2Tm6")->GetHandle())}));
}

}  // namespace
