/*
 * Sends touches through the engine's input and checks what the widgets report on the way. Widget
 * commands arrive at one Owner, which writes them to the log as text; cursor and drag hooks go to
 * a separate list, and only for widgets that were given one. The scene holds A at x 0 to 100 and B
 * at x 200 to 300, so a touch at x 150 falls through to the root. Focus, hover and drag target are
 * static state of the toolkit, so several cases check them besides the log.
 */
#include "GUI/Source/CBaseScene.h"

#include "CommandLog.h"
#include "WidgetFixture.h"

#include "platform/engine/core/Create.h"
#include "platform/engine/core/Input.h"

#include <gtest/gtest.h>

namespace {

// Owner of every widget of a case: logs "<widget> <cmd>/<w>".
class Owner : public GUI {
 public:
  UINT OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD) override {
    log->push_back(std::string(from->GetCaption()) + " " + std::to_string(cmd) + "/" + std::to_string(w));
    return 0;
  }
  // Must be set before a widget owned by this one sends a command, since it is used unchecked;
  // SetUp sets it before A and B exist.
  EventLog* log = nullptr;
};

// Logs its cursor and drag hooks; may change the drag target.
class TouchWidget : public GUI {
 public:
  void OnCursorEnter() override { Write("enter"); }
  void OnCursorLeave() override { Write("leave"); }
  void OnCursorRelease(UINT, FLOAT, FLOAT) override { Write("release"); }
  // Position is the place the drag is about to move the widget to; changing it here changes where
  // the widget lands.
  void OnDragTest(Point* position, const Point&) override {
    if (clampX) position->x = std::min(position->x, *clampX);
  }
  void OnDragDrop() override { Write("drop"); }
  void OnChildDragDrop(HGUI child) override { Write(std::string("child-drop ") + child->GetCaption()); }
  void Write(const std::string& line) {
    if (hooks) hooks->push_back(std::string(GetCaption()) + " " + line);
  }
  // Null means that nothing is recorded.
  EventLog* hooks = nullptr;
  // Largest x a drag may reach, or null for no limit. It points at the caller's variable, which
  // must outlive the moves.
  const float* clampX = nullptr;
};

class TouchScene : public CBaseScene {
 public:
  // The root is a TouchWidget too, which is what makes the static_cast of top in the tests valid.
  HGUI CreateRootGui() override { return new TouchWidget(); }
};

class TouchTest : public WidgetTest {
 protected:
  // The base class must run first, as it creates the scene the layer is added to. Top itself gets
  // no owner here, so its commands do not show up in the log.
  void SetUp() override {
    WidgetTest::SetUp();
    layer = engine::create<TouchScene>();
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    top = layer->GetRootGui();
    owner = MakeWidget<Owner>("owner", 1, 1);
    owner->log = &log;
    top->AppendChild(owner, 0, 0);
    a = Add(top, "A", 0, 0);
    b = Add(top, "B", 200, 0);
  }
  // Later siblings lie above earlier ones, so a widget added by a test covers A and B where they
  // overlap.
  TouchWidget* Add(HGUI parent, const char* caption, float x, float y) {
    auto* widget = MakeWidget<TouchWidget>(caption, 100, 100);
    widget->SetOwner(owner);
    parent->AppendChild(widget, x, y);
    return widget;
  }
  static void Down(float x, float y) { engine::Input::touchBegan(0, x, y); }
  static void Move(float x, float y) { engine::Input::touchMoved(0, x, y); }
  static void Up(float x, float y) { engine::Input::touchEnded(0, x, y); }
  static void Cancel(float x, float y) { engine::Input::touchCancelled(0, x, y); }

  EventLog log;
  CBaseScene* layer = nullptr;
  HGUI top = nullptr;
  Owner* owner = nullptr;
  TouchWidget* a = nullptr;
  TouchWidget* b = nullptr;
};

TEST_F(TouchTest, PressAndReleaseClicks) {
  Down(50, 50);
  EXPECT_EQ(log, (EventLog{"A 128/1", "A 33/0", "A 36/1"}));
  log.clear();
  Up(50, 50);
  EXPECT_EQ(log, (EventLog{"A 36/0", "A 35/0", "A 36/2"}));
  EXPECT_EQ(GUI::GetHoverFocus(), a);
}

// B was not the widget pressed, so the release over it lacks the final 36/2 that a press and
// release on one widget gives.
TEST_F(TouchTest, SlidingToASiblingClicksNothing) {
  Down(50, 50);
  log.clear();
  Move(250, 50);
  EXPECT_EQ(log, (EventLog{"A 36/4", "A 35/0", "B 33/0"}));
  log.clear();
  Up(250, 50);
  EXPECT_EQ(log, (EventLog{"B 36/0", "B 35/0"}));
}

// A stays the pressed widget while the touch is elsewhere, so coming back before the release is
// enough for 36/2.
TEST_F(TouchTest, AwayAndBackStillClicks) {
  Down(50, 50);
  log.clear();
  Move(150, 50);  // the root takes it
  EXPECT_EQ(log, (EventLog{"A 36/4", "A 35/0"}));
  log.clear();
  Move(50, 60);
  EXPECT_EQ(log, (EventLog{"A 33/0"}));
  log.clear();
  Up(50, 60);
  EXPECT_EQ(log, (EventLog{"A 36/0", "A 35/0", "A 36/2"}));
}

TEST_F(TouchTest, TheTopmostEligibleSiblingTakesTheTouch) {
  TouchWidget* over = Add(top, "over", 0, 0);
  struct Case {
    bool visible, capture;
    const char* taker;
  };
  // Being hidden or having capture off each lets the touch through to A, which lies below.
  for (const Case c : {Case{true, true, "over"}, Case{false, true, "A"}, Case{true, false, "A"}}) {
    over->SetVisible(c.visible ? TRUE : FALSE);
    over->SetCapture(c.capture ? TRUE : FALSE);
    log.clear();
    Down(10, 10);
    Up(10, 10);
    // Guards log.back(), which needs at least one entry.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), std::string(c.taker) + " 36/2") << c.visible << c.capture;
  }
}

TEST_F(TouchTest, AChildOutsideItsParentGetsNoTouch) {
  // Covers x 150 to 250, beyond A's width of 100. The touch at 160 is inside the child but outside
  // A, and also left of B.
  Add(a, "outside", 150, 0);
  Down(160, 10);
  Up(160, 10);
  EXPECT_TRUE(log.empty());  // the root took it
}

TEST_F(TouchTest, CursorWidgetsLeaveOnce) {
  EventLog hooks;
  a->hooks = &hooks;
  static_cast<TouchWidget*>(top)->hooks = &hooks;
  Down(50, 50);
  EXPECT_EQ(hooks, (EventLog{"Root enter", "A enter"}));
  hooks.clear();
  Move(150, 50);  // the root takes the focus: its enter comes with it
  EXPECT_EQ(hooks, (EventLog{"A leave", "A release", "Root enter"}));
  hooks.clear();
  Move(50, 50);
  Move(150, 50);
  EXPECT_EQ(hooks, (EventLog{"A enter", "Root enter"}));  // no second leave of A
  Up(150, 50);
}

// The piece keeps its distance to the finger: grabbed at 310 with its left edge at 300, it stands
// 10 to the left of each later touch. A touch at 340 gives 330; a touch at 400 would give 390, but
// the clamp holds it at 335.
TEST_F(TouchTest, DraggingFollowsTheTouchAndDrops) {
  EventLog hooks;
  TouchWidget* piece = Add(top, "piece", 300, 300);
  piece->SetDragDrop(TRUE);
  piece->hooks = &hooks;
  static_cast<TouchWidget*>(top)->hooks = &hooks;
  Down(310, 310);
  EXPECT_TRUE(piece->IsDragging());
  Move(340, 320);
  EXPECT_EQ(piece->GetWorldPos(), tagPoint(330, 310));
  const float limit = 335;
  piece->clampX = &limit;
  Move(400, 330);
  EXPECT_EQ(piece->GetWorldPos(), tagPoint(335, 320));
  hooks.clear();
  Up(400, 330);
  EXPECT_FALSE(piece->IsDragging());
  // The piece hears of the drop before its parent does.
  EXPECT_EQ(hooks, (EventLog{"piece drop", "Root child-drop piece"}));
  EXPECT_EQ(CGAtr::ms_lpDrag, nullptr);
}

TEST_F(TouchTest, AReleaseOutsideTheWindowLosesTheButton) {
  Down(50, 50);
  log.clear();
  // No 36/2 follows, because x is negative and so outside the window; A still keeps the hover
  // focus.
  Up(-10, 50);
  EXPECT_EQ(log, (EventLog{"A 36/4", "A 35/0"}));
  EXPECT_EQ(GUI::GetHoverFocus(), a);
}

TEST_F(TouchTest, ACancelOverThePressedButtonEndsItWithAClick) {
  Down(50, 50);
  log.clear();
  Cancel(50, 50);
  EXPECT_EQ(log, (EventLog{"A 36/0", "A 35/0", "A 36/2"}));
}

// Setting the focus on the widget that has it sends nothing; a change sends 128/0 to the old one,
// then 128/1 to the new.
TEST_F(TouchTest, SetFocusTellsTheOldWidgetFirst) {
  a->GetAtr()->SetFocus();
  log.clear();
  a->GetAtr()->SetFocus();
  EXPECT_TRUE(log.empty());
  b->GetAtr()->SetFocus();
  EXPECT_EQ(log, (EventLog{"A 128/0", "B 128/1"}));
}

TEST_F(TouchTest, ADragStartedFromCodeFollowsTheNextMoves) {
  Down(250, 50);
  log.clear();
  // The finger is on B, not on A. A takes over the hover focus, and later moves count from the
  // touch at (250, 50), so moving by 10 and 20 puts A at (10, 20).
  CGAtr::prepareDrag(a->GetNode());
  EXPECT_EQ(log, EventLog{"A 33/0"});
  EXPECT_EQ(GUI::GetHoverFocus(), a);
  Move(260, 70);
  EXPECT_EQ(a->GetWorldPos(), tagPoint(10, 20));
  Up(260, 70);
  EXPECT_FALSE(a->IsDragging());
}

// Once A is deleted, the rest of the same touch must reach neither A nor, while passing over it,
// B.
TEST_F(TouchTest, ADestroyedFocusWidgetLeavesEveryRole) {
  Down(50, 50);
  top->RemoveChild(a, TRUE);
  CGAtr::ReleaseWillDeletes();
  engine::ReleasePool::instance().drain();
  EXPECT_EQ(GUI::GetHoverFocus(), nullptr);
  log.clear();
  Move(250, 50);
  Up(-5, -5);
  EXPECT_TRUE(log.empty());
}

}  // namespace
