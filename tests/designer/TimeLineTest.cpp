// The animation board's time lines, segments, drawn buttons and ruler.
#include "designer/DesignerCodes.h"
#include "designer/anim/uiBtnNode.h"
#include "designer/anim/uiDragLine.h"
#include "designer/anim/uiEasingBoard.h"
#include "designer/anim/uiKeyframeConnect.h"
#include "designer/anim/uiTimeLine.h"
#include "designer/board/uiCfgItem.h"
#include "designer/board/uiMenu.h"

#include "GUI/Source/CGAtr.h"
#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/uiBMText.h"

#include "tests/designer/AniFixture.h"

#include <cmath>
#include <tuple>
#include <vector>

namespace {

// A segment as laid out: its key (the later key frame's frame), x, width.
using Segment = std::tuple<UINT, float, float>;

// Fixture for one uiTimeLine placed on a panel. SetUp builds both, Show replaces the line's
// content with key frames at given frames, and Cells and Segments read the resulting layout back
// as plain values while also checking parents and positions. Cells are children of the line and
// segments are children of the panel, so a test that changes key frames has to look in both
// places. One frame takes 60 units of x.
class TimeLineTest : public AniFixture {
 protected:
  // The base SetUp comes first because it supplies parent. The panel is in the tree before the
  // line is created on it. The width of 3600 holds 60 frames of 60 units, and the line's y of 30
  // is the y that Segments expects of each segment.
  void SetUp() override {
    AniFixture::SetUp();
    panel = MakeWidget("panel", 3600, 172);
    parent->AppendChild(panel, 0, 0);
    line = new uiTimeLine();
    ASSERT_TRUE(line->Create("PosLine", 3600, 24, panel, nullptr));
    panel->AppendChild(line, 0, 30);
  }

  // A line showing a sequence of the type with key frames at the frames'
  // times (n / 60 in single precision).
  void Show(GUISequenceType type, const std::vector<float>& frameTimes) {
    // This sequence is a local that ends with the call, while later checks read key frames through
    // line->GetSequenceProperty, so what the line keeps must not depend on it.
    GUISequenceProperty sequence;
    sequence.setType(type);
    for (float f : frameTimes) {
      auto* keyframe = new GUIKeyframe();
      keyframe->setTime(f / 60);
      // The value text is the frame cut to a whole number, so 10.4 gives "10". The cell text check
      // relies on this.
      keyframe->setValue(std::to_string(static_cast<int>(f)));
      sequence.insertKeyframe(keyframe);
    }
    line->InitWithGUISequenceProperty(&sequence);
  }
  // Returns the frames in the order the line's container yields them, which the tests compare with
  // ascending lists. Position and parent are checked here, so each caller gets those checks too.
  std::vector<UINT> Cells() const {
    std::vector<UINT> frames;
    for (const auto& [frame, cell] : line->GetCells()) {
      EXPECT_FLOAT_EQ(cell->GetStartPosX(), 60.0f * frame);
      EXPECT_EQ(cell->GetParent(), line);
      frames.push_back(frame);
    }
    return frames;
  }
  // Segments belong to the panel but lie at the line's own y of 30. The key must match the frame
  // of the segment's own key frame, which is the later of the two it joins.
  std::vector<Segment> Segments() const {
    std::vector<Segment> laid;
    for (const auto& [frame, segment] : line->GetConnects()) {
      EXPECT_EQ(segment->GetParent(), panel);
      EXPECT_FLOAT_EQ(segment->GetStartPosY(), 30);
      EXPECT_EQ(GUIKeyframe::frameOfTime(segment->GetKeyframe()->getTime()), frame);
      laid.emplace_back(frame, segment->GetStartPosX(), segment->GetGuiW());
    }
    return laid;
  }
  // Counts among the panel's children instead of asking the line, so a segment dropped from
  // GetConnects but left on the panel still shows up as a difference.
  int PanelSegments() const {
    int count = 0;
    for (int i = 0; i < panel->GetChildTotal(); ++i)
      if (dynamic_cast<uiKeyframeConnect*>(panel->GetChildByIndex(static_cast<UINT>(i)))) ++count;
    return count;
  }

  // The panel is the parent of the line and also of its segments.
  GUI* panel = nullptr;
  uiTimeLine* line = nullptr;
};

TEST_F(TimeLineTest, CellsAndSegmentsFollowTheKeyFrames) {
  // A segment fills the frames strictly between two cells: x is 60 * (earlier + 1) and the width
  // is 60 * (later - earlier - 1). For 0 and 30 that gives x 60 and width 29 * 60 = 1740; for 30
  // and 60 it gives x 1860 and the same width.
  Show(GUISequenceType::Alpha, {0, 30, 60});
  EXPECT_EQ(Cells(), (std::vector<UINT>{0, 30, 60}));
  EXPECT_EQ(Segments(), (std::vector<Segment>{{30, 60, 1740}, {60, 1860, 1740}}));
  EXPECT_STREQ(line->GetCells().at(30)->GetText(), "30");
  // Key frames on neighbouring frames keep a narrow segment over the later
  // cell; so do two on one frame.
  Show(GUISequenceType::Alpha, {10, 11});
  // Between 10 and 11 the width formula gives 0, so the segment takes the fixed width 30 at x 60 *
  // 11 = 660.
  EXPECT_EQ(Segments(), (std::vector<Segment>{{11, 660, 30}}));
  Show(GUISequenceType::Alpha, {0, 10, 10.4f});
  // 10 and 10.4 both fall on frame 10 and share one cell. The map has one entry for that frame,
  // and it keeps the wide segment from 0 to 10 with width 9 * 60 = 540. The panel count then
  // proves that no second segment is left over.
  EXPECT_EQ(Cells(), (std::vector<UINT>{0, 10}));
  EXPECT_EQ(Segments(), (std::vector<Segment>{{10, 60, 540}}));
  EXPECT_EQ(PanelSegments(), 1);

  // Laid out again between key frames with no frame between them, a wide
  // segment becomes narrow rather than keep its old width.
  {
    // This is the segment from 0 to 10, 540 wide, so a width left unset by the next call would be
    // noticed.
    uiKeyframeConnect* segment = line->GetConnects().at(10);
    GUIKeyframe first, same;
    first.setTime(20.0f / 60);
    same.setTime(20.4f / 60);
    segment->InitWithKeyframe(&first, &same);
    EXPECT_FLOAT_EQ(segment->GetGuiW(), 30);
    // Both key frames are on frame 20, so x is 60 * 21 = 1260, one cell after the earlier one,
    // exactly as for a wide segment.
    EXPECT_FLOAT_EQ(segment->GetStartPosX(), 1260);
    // With no earlier key frame the call must still take over the later one.
    segment->InitWithKeyframe(nullptr, &same);
    EXPECT_EQ(segment->GetKeyframe(), &same);
    // The segment now points at the local key frame same, so the line is emptied before the block
    // ends and that key frame goes away.
    Show(GUISequenceType::Alpha, {});
  }

  // Each row ends with key frames at 0, 10 and 30, whichever of them is added last, so a single
  // expected layout serves all three. Adding 10 between 0 and 30 has to split one segment of 1740
  // into 540 and 1140.
  const struct {
    const char* what;
    std::vector<float> start;
    float added;
  } inserts[] = {
      {"before the first", {10, 30}, 0},
      {"between two", {0, 30}, 10},
      {"after the last", {0, 10}, 30},
  };
  for (const auto& c : inserts) {
    Show(GUISequenceType::Alpha, c.start);
    // InsertKeyframe takes a time in seconds, hence the division by 60, whereas RemoveKeyframe
    // takes a frame number.
    line->InsertKeyframe("new", c.added / 60, 1, 0);
    EXPECT_EQ(Cells(), (std::vector<UINT>{0, 10, 30})) << c.what;
    EXPECT_EQ(Segments(), (std::vector<Segment>{{10, 60, 540}, {30, 660, 1140}})) << c.what;
    EXPECT_EQ(PanelSegments(), 2) << c.what;
  }
  // Removing an end key frame drops one segment, while removing the middle one joins its
  // neighbours: without 10, the segment at 30 starts at x 60 again and is 1740 wide. A frame
  // without a key frame leaves everything as it was.
  const struct {
    const char* what;
    UINT removed;
    std::vector<UINT> cells;
    std::vector<Segment> segments;
  } removals[] = {
      {"the first", 0, {10, 30}, {{30, 660, 1140}}},
      {"a middle one", 10, {0, 30}, {{30, 60, 1740}}},
      {"the last", 30, {0, 10}, {{10, 60, 540}}},
      {"none there", 20, {0, 10, 30}, {{10, 60, 540}, {30, 660, 1140}}},
  };
  // The line is rebuilt for each row because the removal before it changed the key frames.
  for (const auto& c : removals) {
    Show(GUISequenceType::Alpha, {0, 10, 30});
    line->RemoveKeyframe(c.removed);
    EXPECT_EQ(Cells(), c.cells) << c.what;
    EXPECT_EQ(Segments(), c.segments) << c.what;
    EXPECT_EQ(PanelSegments(), static_cast<int>(c.segments.size())) << c.what;
    // The stored sequence has to shrink together with the cells, or the two would disagree on
    // which key frames exist.
    EXPECT_EQ(line->GetSequenceProperty()->keyframes().size(), c.cells.size()) << c.what;
  }
  // Reloading nothing clears the line and its segments.
  line->InitWithGUISequenceProperty(nullptr);
  EXPECT_TRUE(line->GetCells().empty());
  EXPECT_EQ(PanelSegments(), 0);
  // After a null sequence there is nothing to insert into, so the call adds no cell.
  line->InsertKeyframe("1", 0, 1, 0);
  EXPECT_TRUE(line->GetCells().empty());
}

TEST_F(TimeLineTest, AKeyFrameAddedAtAFrameLiesOnIt) {
  Show(GUISequenceType::Alpha, {});
  // Walks ten seconds of frames because n / 60 in single precision can land just under the exact
  // value. Converting back by truncation could then give n - 1, which the check on the
  // neighbouring cell would expose.
  for (UINT n = 0; n <= 600; ++n) {
    line->InsertKeyframe("1", static_cast<float>(n) / 60, 1, 0);
    ASSERT_TRUE(line->ExistKeyframe(n)) << n;
    ASSERT_EQ(line->GetCells().count(n), 1u) << n;
    // Frame 0 is removed and not put back, so the left neighbour exists only from n = 2 on. For n
    // = 0 the unsigned n - 1 wraps to the largest UINT, where no cell lies.
    ASSERT_EQ(line->GetCells().count(n - 1), n > 1 ? 1u : 0u) << n;
    line->RemoveKeyframe(n);
    ASSERT_FALSE(line->ExistKeyframe(n)) << n;
    // Puts the key frame back so that the next round has a left neighbour; skipping 0 leaves
    // frames 1 to 600, which makes 600 cells and 599 segments.
    if (n > 0) line->InsertKeyframe("1", static_cast<float>(n) / 60, 1, 0);
  }
  EXPECT_EQ(line->GetCells().size(), 600u);
  EXPECT_EQ(line->GetConnects().size(), 599u);
  EXPECT_EQ(Segments().front(), (Segment{2, 120, 30}));
}

TEST_F(TimeLineTest, TheSearchFindsTheNearestFramesAroundOne) {
  // Asked before any sequence is loaded, when the search has to answer with null and false.
  EXPECT_EQ(line->GetPreKeyframe(10), nullptr);
  EXPECT_FALSE(line->ExistKeyframe(0));
  // Two key frames share frame 10, to show that the search compares whole frames and not times.
  Show(GUISequenceType::Rotation, {0, 10, 10.4f, 30});
  const std::vector<GUIKeyframe*>& k = line->GetSequenceProperty()->keyframes();
  // Both searches are strict: at 10 they skip k[1] and k[2], which lie on that frame, and give
  // k[0] and k[3]. When frame 10 is itself the answer, k[1] is returned from either side, as for 5
  // and 11.
  const struct {
    UINT frame;
    GUIKeyframe* pre;
    GUIKeyframe* next;
    bool exists;
  } cases[] = {
      {0, nullptr, k[1], true},  {5, k[0], k[1], false},    {10, k[0], k[3], true},
      {11, k[1], k[3], false},   {30, k[1], nullptr, true}, {1000, k[3], nullptr, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(line->GetPreKeyframe(c.frame), c.pre) << c.frame;
    EXPECT_EQ(line->GetNextKeyframe(c.frame), c.next) << c.frame;
    EXPECT_EQ(line->ExistKeyframe(c.frame), c.exists) << c.frame;
  }
}

TEST_F(TimeLineTest, RecordingStepsTheRealAnimationAndRestoresTheWidget) {
  CBinder* mover = Binder("KW_MOVER");
  ASSERT_NE(mover, nullptr);
  GUI* widget = mover->GetGui();
  ASSERT_GT(widget->GetAniFrameTotal(), 2);
  mover->UpdateAttribute("Offset", 1);
  // Read before the loop overwrites the position, as the place the widget must return to after
  // recording.
  const Point configured = widget->GetStartPos();
  // 61 steps cover frames 0 to 60 with both ends included. Sound yields no steps.
  const struct {
    GUISequenceType type;
    std::size_t steps;
  } cases[] = {
      {GUISequenceType::Pos, 61},      {GUISequenceType::DeltaPos, 61}, {GUISequenceType::Scale, 61},
      {GUISequenceType::Rotation, 61}, {GUISequenceType::Frame, 61},    {GUISequenceType::Alpha, 61},
      {GUISequenceType::AlphaWithChild, 61}, {GUISequenceType::Color, 61}, {GUISequenceType::Sound, 0},
  };
  for (const auto& c : cases) {
    // Gives the widget values unlike the expected ones, so a recording that failed to restore the
    // property would be caught instead of passing on leftovers.
    widget->SetStartPos(1, 1);
    widget->SetScale(3);
    widget->SetRotation(7);
    widget->SetAlpha(9, TRUE);
    widget->SetColor(0x123456);
    line->InitWithGUISequenceProperty(Animation(301)->GetSequence(c.type));
    line->InitStep(mover);
    EXPECT_EQ(line->GetStepCount(), c.steps) << static_cast<int>(c.type);
    // Left at the configured place, scale and rotation, opaque, white and on
    // frame 0 of its frame animation (as far as the property goes).
    switch (c.type) {
      case GUISequenceType::Pos: case GUISequenceType::DeltaPos:
        EXPECT_FLOAT_EQ(widget->GetStartPosX(), configured.x);
        EXPECT_FLOAT_EQ(widget->GetStartPosY(), configured.y);
        break;
      case GUISequenceType::Scale: EXPECT_FLOAT_EQ(widget->GetScaleX(), 1); break;
      case GUISequenceType::Rotation: EXPECT_FLOAT_EQ(widget->GetRotation(), 0); break;
      case GUISequenceType::Frame: EXPECT_EQ(widget->GetAniFrameFocus(), 0); break;
      case GUISequenceType::Alpha: case GUISequenceType::AlphaWithChild: EXPECT_EQ(widget->GetAlpha(), 255); break;
      case GUISequenceType::Color: EXPECT_EQ(widget->GetColor(), 0xFFFFFFu); break;
      default: break;
    }
    // Frame 60 is the last of the 61 steps and 61 is the first one past the end; with no steps
    // recorded, even 60 fails.
    EXPECT_EQ(line->GoStep(widget, 60), c.steps > 0) << static_cast<int>(c.type);
    EXPECT_FALSE(line->GoStep(widget, 61));
  }
}

TEST_F(TimeLineTest, AFrameShowsTheRecordedValue) {
  CBinder* mover = Binder("KW_MOVER");
  GUI* widget = mover->GetGui();
  // Loading a sequence and recording it are separate calls in this order: InitStep plays what the
  // line holds at that moment.
  const auto record = [&](GUISequenceType type) {
    line->InitWithGUISequenceProperty(Animation(301)->GetSequence(type));
    line->InitStep(mover);
  };
  record(GUISequenceType::Alpha);
  // The values follow the key frames and not one straight ramp: a ramp from 0 to 255 over 60
  // frames would give about 72 at frame 17, where 100 is expected. The tolerance of 1 allows for
  // rounding to whole alpha values.
  const struct {
    UINT frame;
    int alpha;
  } alphas[] = {{0, 0}, {17, 100}, {18, 120}, {23, 200}, {60, 255}};
  for (const auto& c : alphas) {
    ASSERT_TRUE(line->GoStep(widget, c.frame));
    EXPECT_NEAR(widget->GetAlpha(), c.alpha, 1) << c.frame;
  }
  // Past the end nothing changes: the widget keeps the last value shown.
  EXPECT_FALSE(line->GoStep(widget, 100));
  EXPECT_NEAR(widget->GetAlpha(), 255, 1);
  // A null widget is refused even though frame 0 is recorded.
  EXPECT_FALSE(line->GoStep(nullptr, 0));

  record(GUISequenceType::Pos);
  line->GoStep(widget, 30);
  EXPECT_NEAR(widget->GetStartPosX(), 100, 0.5);
  line->GoStep(widget, 60);
  EXPECT_NEAR(widget->GetStartPosY(), 60, 0.5);
  record(GUISequenceType::Rotation);
  line->GoStep(widget, 30);
  EXPECT_NEAR(widget->GetRotation(), 45, 0.5);
  record(GUISequenceType::Scale);
  line->GoStep(widget, 30);
  EXPECT_NEAR(widget->GetScaleY(), 2, 1e-3);
  record(GUISequenceType::Frame);
  line->GoStep(widget, 60);
  EXPECT_EQ(widget->GetAniFrameFocus(), 2);
  record(GUISequenceType::Color);
  line->GoStep(widget, 60);
  EXPECT_EQ(widget->GetColor(), 0x0000FFu);

  // A Sound line records nothing, so playing it changes nothing.
  record(GUISequenceType::Sound);
  EXPECT_EQ(line->GetStepCount(), 0u);
  EXPECT_FALSE(line->GoStep(widget, 0));
  // Without a binder, or a binder without layout node, nothing is recorded.
  record(GUISequenceType::Alpha);
  const std::size_t recorded = line->GetStepCount();
  // A key frame at frame 90 lengthens the sequence, so a new recording can be told from the old
  // one by its count. Inserting alone does not record: the count changes only after InitStep gets
  // a binder, to 91 for frames 0 to 90.
  line->InsertKeyframe("10", 90.0f / 60, 1, 0);
  line->InitStep(nullptr);
  EXPECT_EQ(line->GetStepCount(), recorded);
  line->InitStep(mover);
  EXPECT_EQ(line->GetStepCount(), 91u);
}

TEST_F(TimeLineTest, APressOnTheLineReachesTheCellUnderTheTouch) {
  Show(GUISequenceType::Alpha, {0, 2});
  uiCfgItem* first = line->GetCells().at(0);
  uiCfgItem* second = line->GetCells().at(2);
  Rect r;
  second->GetWorldRectInScale(r);
  // The cell is found from this shared touch point, not from the arguments: the call passes 0, 0
  // and still presses the second cell. The point is the middle of the cell's scaled world
  // rectangle.
  CGAtr::ms_pTouches = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  line->OnMouseLButton(0, 0, BUTTON_PRESSED);
  EXPECT_EQ(second->GetClickState(), 1);
  EXPECT_EQ(first->GetClickState(), 0);
  // On an edge, strictly outside: no cell.
  second->OnMouseLeave();
  CGAtr::ms_pTouches = {r.left, (r.top + r.bottom) / 2};
  line->OnMouseLButton(0, 0, BUTTON_PRESSED);
  EXPECT_EQ(second->GetClickState(), 0);
}

// Stands in for the board that a segment reports to and keeps its easing calls in order. A missing
// option is stored as "(null)", since building a std::string from a null pointer is undefined.
struct EasingRecorder : AniPropCallBack {
  void OnAniPropCallBack(GUISequenceType, bool, const char*) override {}
  void OnAniEasingCallBack(GUISequenceType type, EASEING_TYPE easing, const char* option) override {
    calls.emplace_back(type, easing, option ? option : "(null)");
  }
  std::vector<std::tuple<GUISequenceType, int, std::string>> calls;
};

TEST_F(TimeLineTest, ASegmentClickOpensTheEasingPickerOnItsKeyFrame) {
  // The menus and the picker are shared through static accessors, so both must be set up before
  // GetEasingBoard and GetMenu are used.
  uiMenu::InitMenuMap(parent);
  uiEasingBoard::InitEasingBoard(parent);
  uiEasingBoard* picker = uiEasingBoard::GetEasingBoard();
  Show(GUISequenceType::Scale, {0, 30});
  uiKeyframeConnect* segment = line->GetConnects().at(30);
  EasingRecorder board;
  segment->SetAniPropCallBack(&board);
  EXPECT_EQ(segment->GetSequenceType(), GUISequenceType::Scale);
  GUIKeyframe* later = segment->GetKeyframe();
  // Distinct start values let the test see the picker read them from the key frame: type 5 shows
  // as "ELASTICIN" and the option as "2.0".
  later->setEasingType(5);
  later->setEasingOpt(2.0f);
  // A release without a press opens nothing.
  segment->OnMouseLButton(0, 0, BUTTON_RELEASED);
  EXPECT_FALSE(picker->IsRender());
  // The touch is close to the right edge, so the clamp decides the picker's x: 960 - 230 = 730.
  CGAtr::ms_pTouches = {950, 40};
  segment->OnMouseLButton(0, 0, BUTTON_PRESSED);
  EXPECT_EQ(segment->GetClickState(), 1);
  segment->OnMouseLButton(0, 0, BUTTON_RELEASED);
  segment->OnMouseLeave();
  EXPECT_EQ(segment->GetClickState(), 0);
  ASSERT_TRUE(picker->IsRender());
  EXPECT_EQ(picker->GetEasingCallBack(), segment);
  EXPECT_STREQ(picker->GetTypeItem()->GetText(), "ELASTICIN");
  EXPECT_STREQ(picker->GetOptionItem()->GetText(), "2.0");
  // Centred on the touch, kept inside the window's parent.
  EXPECT_FLOAT_EQ(picker->GetStartPosX(), 960 - 230);
  EXPECT_GE(picker->GetStartPosY(), 0);

  // Choosing from the menu travels from the type item through the picker to the segment, which
  // writes the key frame and then tells the board. The new type also resets the option from 2.0 to
  // 0.
  picker->GetTypeItem()->OnMenuCallBack(uiMenu::GetMenu(uiMenu::MENU_EASING), "BOUNCEOUT");
  EXPECT_EQ(later->getEasingType(), 9);
  EXPECT_FLOAT_EQ(later->getEasingOpt(), 0);
  ASSERT_EQ(board.calls.size(), 1u);
  EXPECT_EQ(board.calls[0], std::make_tuple(GUISequenceType::Scale, 9, std::string("0.0")));
  // A null option counts as 0 and must not be read as text.
  segment->OnEasingCallBack(EASEING_CUBIC_IN, nullptr);
  EXPECT_EQ(later->getEasingType(), 2);
  EXPECT_FLOAT_EQ(later->getEasingOpt(), 0);

  // A released segment is forgotten by the picker it opened.
  line->InitWithGUISequenceProperty(nullptr);
  frame();
  // The picker had the segment itself as its callback, so a pointer kept past the segment's
  // release would dangle.
  EXPECT_EQ(picker->GetEasingCallBack(), nullptr);
}

TEST_F(TimeLineTest, ButtonsClickOnReleaseAndArrowsActAsARadioGroup) {
  auto* group = MakeWidget("group", 400, 100);
  parent->AppendChild(group, 0, 300);
  // EXPECT is used because ASSERT returns without a value and so cannot stand in a lambda that
  // returns a pointer. The owner receives the button's commands.
  const auto make = [&](uiBtnNode* button, const char* caption, FLOAT x) {
    EXPECT_TRUE(button->Create(caption, 55, 50, owner, nullptr));
    group->AppendChild(button, x, 0);
    return button;
  };
  uiBtnNode* buttons[] = {make(new uiBtnNode(), "Node", 0), make(new uiBtnPlay(), "BtnPlay", 60),
                          make(new uiBtnPause(), "BtnPause", 120), make(new uiBtnKeyframe(), "BtnKeyframe", 180)};
  // The lambda returns the base type, and the cast is valid because the object was created as a
  // uiBtnArrow.
  auto* in = static_cast<uiBtnArrow*>(make(new uiBtnArrow(), "BtnArrowIn", 240));
  auto* out = static_cast<uiBtnArrow*>(make(new uiBtnArrow(), "BtnArrowOut", 300));
  for (uiBtnNode* button : buttons) {
    owner->log.clear();
    // A release without a press before it must send nothing.
    button->OnMouseLButton(1, 1, BUTTON_RELEASED);
    EXPECT_TRUE(owner->log.empty()) << button->GetCaption();
    button->OnMouseLButton(1, 1, BUTTON_PRESSED);
    EXPECT_EQ(button->GetClickState(), 1);
    button->OnMouseLButton(1, 1, BUTTON_RELEASED);
    button->OnMouseLeave();
    EXPECT_EQ(button->GetClickState(), 0);
    // Exactly one command, carrying the button's caption, is sent for the full press and release.
    EXPECT_EQ(owner->Of(DesignerCodes::kNodeClicked),
              (std::vector<Command>{{button->GetCaption(), DesignerCodes::kNodeClicked, 0, 0}}));
  }
  in->SetCheck(1);
  EXPECT_TRUE(in->IsCheck());
  // The two arrows know each other only through their common parent, so checking one by a click
  // clears the other.
  out->OnMouseLButton(1, 1, BUTTON_PRESSED);
  out->OnMouseLButton(1, 1, BUTTON_RELEASED);
  EXPECT_TRUE(out->IsCheck());
  EXPECT_FALSE(in->IsCheck());
  // Clearing the checked arrow does not hand the check to its sibling, so the group may have none
  // checked.
  out->SetCheck(0);
  EXPECT_FALSE(in->IsCheck());
  // An arrow without a parent has no siblings to clear and must still take its check. As no parent
  // holds it, the test deletes it.
  auto* loose = new uiBtnArrow();
  ASSERT_TRUE(loose->Create("loose", 55, 26, nullptr, nullptr));
  loose->SetCheck(1);
  EXPECT_TRUE(loose->IsCheck());
  delete loose;
}

TEST_F(TimeLineTest, TheRulerNumbersOneSecondOfFrames) {
  auto* ruler = new uiDragLine();
  ASSERT_TRUE(ruler->Create("uiDragLine", 3600, 24, panel, nullptr));
  panel->AppendChild(ruler, 0, 146);
  ASSERT_EQ(ruler->GetChildTotal(), uiDragLine::kCells);
  // Samples both ends: number 59 starts at 60 * 59 = 3540, which leaves exactly one cell of 60
  // before the ruler's width of 3600 ends.
  for (int i : {0, 1, 59}) {
    auto* number = static_cast<uiBMText*>(ruler->GetChildByIndex(static_cast<UINT>(i)));
    EXPECT_STREQ(number->GetCaption(), "KeyName");
    EXPECT_EQ(std::string(number->GetText()), std::to_string(i));
    EXPECT_FLOAT_EQ(number->GetStartPosX(), 60.0f * i);
    EXPECT_EQ(number->GetHorzLayout(), 0);
  }
}

}  // namespace
