// The animation board over a live configured screen: binding, loading,
// choosers, the key-frame picker, playing, scrubbing and saving.
#include "designer/DesignerCodes.h"
#include "designer/anim/uiAniBoard.h"
#include "designer/anim/uiAniPropBoard.h"
#include "designer/anim/uiBtnNode.h"
#include "designer/anim/uiDragLine.h"
#include "designer/anim/uiEasingBoard.h"
#include "designer/anim/uiTimeLine.h"
#include "designer/board/uiCfgBoard.h"
#include "designer/board/uiCfgItem.h"
#include "designer/board/uiMenu.h"
#include "designer/tree/uiDrawCrop.h"

#include "config/CCfg.h"

#include "GUI/Source/CGAtr.h"
#include "GUI/Source/GuiCommand.h"
#include "lobby/panels/uiBrowse.h"

#include "tests/designer/AniFixture.h"

#include <string>
#include <vector>

namespace {

using Line = uiAniBoard::Line;

// Calls the handlers directly, without hit testing, so a widget can be clicked wherever it stands.
// Press and release share one point, and the leave ends the visit.
void Click(GUI* widget) {
  widget->OnMouseLButton(1, 1, BUTTON_PRESSED);
  widget->OnMouseLButton(1, 1, BUTTON_RELEASED);
  widget->OnMouseLeave();
}

// Places an animation board in the fixture's parent with owner receiving its commands. The tests
// drive it through its rows, its panel position and its callbacks, then read the widgets, the
// lines and the commands recorded by the owner.
class AniBoardTest : public AniFixture {
 protected:
  void SetUp() override {
    AniFixture::SetUp();
    // The menus and the two helper boards are reached through static functions, so they are set up
    // on this test's parent before the board is created and used.
    uiMenu::InitMenuMap(parent);
    uiEasingBoard::InitEasingBoard(parent);
    uiAniPropBoard::InitAniPropBoard(parent);
    board = new uiAniBoard();
    ASSERT_TRUE(board->Create("uiAniBoard", 960, 213, owner, nullptr));
    parent->AppendChild(board, 0, 427);
  }

  // None stands for a line that holds no sequence, which happens when the loaded animation has
  // none of that type.
  GUISequenceType Shown(Line line) const {
    const GUISequenceProperty* sequence = board->GetLine(line)->GetSequenceProperty();
    return sequence ? sequence->getType() : GUISequenceType::None;
  }
  // Hands the row the callback a menu choice would give, without opening the menu. The menu passed
  // must be the one that belongs to the row.
  void Pick(uiCfgItem* row, const char* text, uiMenu::MENU_TYPE menu) {
    row->OnMenuCallBack(uiMenu::GetMenu(menu), text);
  }
  // The panel scrolled to the frame, the board updated once.
  void ScrubTo(UINT frame) {
    // One frame is 60 pixels wide and the panel moves left as time goes on, so frame 45 puts it at
    // -2700. The check then turns that position into the current frame and shows it on the widget.
    board->GetPanel()->SetStartPos(-60.0f * frame, 0);
    board->CheckLinePanelPos();
  }
  GUI* Widget(const char* key) const { return Binder(key)->GetGui(); }
  // Just the edit reports out of all commands the owner has recorded, in a form that can be
  // counted or compared whole.
  std::vector<Command> Edits() const { return owner->Of(DesignerCodes::kEditMade); }

  uiAniBoard* board = nullptr;
};

TEST_F(AniBoardTest, TheElementsStandWhereTheBoardNeedsThem) {
  // Centres a block 168 high in the board's 213, so y0 is 22.5 and the lowest chooser stands at
  // 142.5.
  const float y0 = (213 - 168) / 2.0f;
  // Positions are relative to the element named in "in". The crop takes the width right of 342,
  // which is 618, and the panel inside it is 3600 wide, or 60 steps of 60 pixels.
  const struct {
    GUI* element;
    GUI* in;
    float x, y, w, h;
  } cases[] = {
      {board->GetAutoPlayItem(), board, 130, y0, 55, 24},
      {board->GetInItem(), board, 130, y0 + 36, 55, 24},
      {board->GetOutItem(), board, 130, y0 + 72, 55, 24},
      {board->GetPlayButton(), board, 130, y0 + 116, 55, 50},
      {board->GetPauseButton(), board, 195, y0 + 116, 55, 50},
      {board->GetArrowIn(), board, 195, y0 + 36, 55, 26},
      {board->GetArrowOut(), board, 195, y0 + 72, 55, 26},
      {board->GetPosChooser(), board, 258, y0, 80, 24},
      {board->GetAlphaChooser(), board, 258, y0 + 30, 80, 24},
      {board->GetOtherChooser(), board, 258, y0 + 120, 80, 24},
      {board->GetCrop(), board, 342, y0, 960 - 342, 172},
      {board->GetPanel(), board->GetCrop(), 0, 0, 3600, 172},
      {board->GetRuler(), board->GetPanel(), 0, 146, 3600, 24},
      {board->GetLine(uiAniBoard::LINE_POS), board->GetPanel(), 0, 0, 3600, 24},
      {board->GetLine(uiAniBoard::LINE_OTHER), board->GetPanel(), 0, 120, 3600, 24},
      {board->GetMarker(), board->GetCrop(), 0, 0, 60, 172},
  };
  for (const auto& c : cases) {
    ASSERT_NE(c.element, nullptr);
    EXPECT_EQ(c.element->GetParent(), c.in) << c.element->GetCaption();
    EXPECT_FLOAT_EQ(c.element->GetStartPosX(), c.x) << c.element->GetCaption();
    EXPECT_FLOAT_EQ(c.element->GetStartPosY(), c.y) << c.element->GetCaption();
    EXPECT_FLOAT_EQ(c.element->GetGuiW(), c.w) << c.element->GetCaption();
    EXPECT_FLOAT_EQ(c.element->GetGuiH(), c.h) << c.element->GetCaption();
  }
  EXPECT_STREQ(board->GetPosChooser()->GetText(), "DeltaPos");
  EXPECT_STREQ(board->GetAlphaChooser()->GetText(), "Alpha");
  EXPECT_STREQ(board->GetOtherChooser()->GetText(), "Frame");
  EXPECT_EQ(board->GetInItem()->GetMenu(), uiMenu::GetMenu(uiMenu::MENU_ANIMATION));
  // The entry arrow starts checked, which is why a first binding loads the entry animation.
  EXPECT_TRUE(board->GetArrowIn()->IsCheck());
  EXPECT_FALSE(board->GetArrowOut()->IsCheck());
  EXPECT_EQ(board->GetMarker()->GetOwner(), board);
  std::vector<GUI*> items;
  board->GetPanel()->GetGuis(items);
  // The ruler is also a child of the panel but is not one of its items; only the five lines are,
  // in the order of the Line values.
  ASSERT_EQ(items.size(), 5u);
  for (int line = 0; line < uiAniBoard::LINE_COUNT; ++line) {
    EXPECT_EQ(items[line], board->GetLine(static_cast<Line>(line)));
    EXPECT_FALSE(items[line]->IsCapture());
  }
  EXPECT_FALSE(board->GetPanel()->IsAutoScroll());
  EXPECT_TRUE(board->GetPanel()->IsScrollHor());
  EXPECT_FALSE(board->GetPanel()->IsScrollVer());
}

TEST_F(AniBoardTest, BindingLoadsTheEntryAnimationAndShowsItsLastFrame) {
  CBinder* mover = Binder("KW_MOVER");
  board->SetBoardWithBinder(mover);
  EXPECT_EQ(board->GetCurBinder(), mover);
  EXPECT_STREQ(board->GetInItem()->GetText(), "301");
  EXPECT_STREQ(board->GetOutItem()->GetText(), "302");
  EXPECT_STREQ(board->GetAutoPlayItem()->GetText(), "T");
  EXPECT_EQ(board->GetAniID(), 301u);
  EXPECT_EQ(Shown(uiAniBoard::LINE_POS), GUISequenceType::DeltaPos);
  EXPECT_EQ(Shown(uiAniBoard::LINE_ALPHA), GUISequenceType::Alpha);
  EXPECT_EQ(Shown(uiAniBoard::LINE_SCALE), GUISequenceType::Scale);
  EXPECT_EQ(Shown(uiAniBoard::LINE_ROTATION), GUISequenceType::Rotation);
  EXPECT_EQ(Shown(uiAniBoard::LINE_OTHER), GUISequenceType::Frame);
  // Frames 0 to 60 make 61, and the last one lies at 60 * 60 = 3600 pixels, so the panel stands at
  // -3600.
  EXPECT_EQ(board->GetFrameCount(), 61u);
  EXPECT_FLOAT_EQ(board->GetPanel()->GetStartPosX(), -3600);
  EXPECT_EQ(Widget("KW_MOVER")->GetAlpha(), 255);
  EXPECT_FLOAT_EQ(Widget("KW_MOVER")->GetRotation(), 90);
  // The update reads the frame back from the panel's position: 3600 / 60 = 60.
  frame();
  EXPECT_EQ(board->GetCurFrame(), 60u);

  // A widget whose chosen id is 0 shows its rows and keeps the lines.
  board->SetBoardWithBinder(Binder("KW_STILL"));
  EXPECT_STREQ(board->GetInItem()->GetText(), "0");
  EXPECT_STREQ(board->GetAutoPlayItem()->GetText(), "F");
  EXPECT_EQ(board->GetAniID(), 301u);
  EXPECT_EQ(Shown(uiAniBoard::LINE_ROTATION), GUISequenceType::Rotation);

  // The exit arrow takes effect at the next binding, not at its click.
  Click(board->GetArrowOut());
  EXPECT_TRUE(board->GetArrowOut()->IsCheck());
  EXPECT_FALSE(board->GetArrowIn()->IsCheck());
  EXPECT_EQ(board->GetAniID(), 301u);
  // With the exit arrow checked this widget brings no new animation and 301 stays loaded, although
  // under the entry arrow the key-frame test gets 302 from it.
  board->SetBoardWithBinder(Binder("KW_FADER"));
  EXPECT_EQ(board->GetAniID(), 301u);
  board->SetBoardWithBinder(mover);
  EXPECT_EQ(board->GetAniID(), 302u);
  // 31 frames end at frame 30, so the panel goes to -1800. Animation 302 has no rotation, and its
  // line is emptied instead of keeping the one from 301.
  EXPECT_EQ(board->GetFrameCount(), 31u);
  EXPECT_EQ(Shown(uiAniBoard::LINE_ROTATION), GUISequenceType::None);
  EXPECT_FLOAT_EQ(board->GetPanel()->GetStartPosX(), -1800);

  // Unbinding clears the id texts, unlike a chosen id of 0, which is shown as 0.
  board->SetBoardWithBinder(nullptr);
  EXPECT_STREQ(board->GetInItem()->GetText(), "");
  EXPECT_STREQ(board->GetOutItem()->GetText(), "");
}

TEST_F(AniBoardTest, AnEditedIdIsAppliedRecordedOnceAndPutBackByTheNextBinding) {
  CBinder* mover = Binder("KW_MOVER");
  CCfg* cfg = mover->GetCfg();
  board->SetBoardWithBinder(mover);
  Pick(board->GetInItem(), "302", uiMenu::MENU_ANIMATION);
  EXPECT_EQ(cfg->GetInAnimationID(), 302u);
  ASSERT_EQ(Edits().size(), 1u);
  // The command's third field is the index under which the board stored the name and new text of
  // the change.
  const uiCfgBoard::Change* change = uiCfgBoard::GetChange(std::get<2>(Edits()[0]));
  ASSERT_NE(change, nullptr);
  EXPECT_EQ(change->name, "InAnimationID");
  EXPECT_EQ(change->text, "302");
  EXPECT_EQ(std::get<3>(Edits()[0]), 0u);
  // Going back to 301 and on to 302 tests that the first text seen stays the original: the map of
  // old texts must hold 301, not a value from in between.
  Pick(board->GetInItem(), "301", uiMenu::MENU_ANIMATION);
  Pick(board->GetInItem(), "302", uiMenu::MENU_ANIMATION);
  Pick(board->GetAutoPlayItem(), "F", uiMenu::MENU_FLAG);
  EXPECT_FALSE(cfg->GetPlayAni());
  EXPECT_EQ(board->m_mapOrgAttrs, (std::map<std::string, std::string>{{"InAnimationID", "301"}, {"PlayAni", "T"}}));
  EXPECT_EQ(board->m_mapNewAttrs, (std::map<std::string, std::string>{{"InAnimationID", "302"}, {"PlayAni", "F"}}));
  // The same value again is no change.
  const std::size_t edits = Edits().size();
  board->SaveChange("InAnimationID", "302", 0);
  EXPECT_EQ(Edits().size(), edits);
  // Binding the same widget changes nothing; another puts the old texts back.
  board->SetBoardWithBinder(mover);
  EXPECT_EQ(cfg->GetInAnimationID(), 302u);
  // The edits are undone from the map of old texts, both maps are emptied, and no edit is reported
  // for it.
  board->SetBoardWithBinder(Binder("KW_STILL"));
  EXPECT_EQ(cfg->GetInAnimationID(), 301u);
  EXPECT_TRUE(cfg->GetPlayAni());
  EXPECT_TRUE(board->m_mapOrgAttrs.empty());
  EXPECT_TRUE(board->m_mapNewAttrs.empty());
  EXPECT_EQ(Edits().size(), edits);

  const struct {
    const char* name;
    std::optional<std::string> text;
  } texts[] = {{"InAnimationID", "301"}, {"OutAnimationID", "302"}, {"PlayAni", "T"}, {"Caption", std::nullopt}};
  // A name the function does not handle gives no value, which differs from an empty text. The flag
  // comes back as T or F.
  for (const auto& c : texts) EXPECT_EQ(uiAniBoard::GetStringFromCfg(c.name, cfg), c.text) << c.name;
  EXPECT_EQ(uiAniBoard::GetStringFromCfg("PlayAni", nullptr), std::nullopt);
  EXPECT_GE(uiAniBoard::do_clock(), 0);
}

TEST_F(AniBoardTest, ChoosersReloadTheirLine) {
  board->SetBoardWithBinder(Binder("KW_MOVER"));
  const struct {
    uiCfgItem* chooser;
    uiMenu::MENU_TYPE menu;
    const char* text;
    Line line;
    GUISequenceType shown;
  } cases[] = {
      {board->GetPosChooser(), uiMenu::MENU_POSITION, "Pos", uiAniBoard::LINE_POS, GUISequenceType::Pos},
      {board->GetPosChooser(), uiMenu::MENU_POSITION, "DeltaPos", uiAniBoard::LINE_POS, GUISequenceType::DeltaPos},
      {board->GetAlphaChooser(), uiMenu::MENU_ALPHA, "AlphaWithChild", uiAniBoard::LINE_ALPHA,
       GUISequenceType::AlphaWithChild},
      {board->GetOtherChooser(), uiMenu::MENU_FRAME_COLOR_SOUND, "Color", uiAniBoard::LINE_OTHER,
       GUISequenceType::Color},
      {board->GetOtherChooser(), uiMenu::MENU_FRAME_COLOR_SOUND, "Sound", uiAniBoard::LINE_OTHER,
       GUISequenceType::Sound},
      // Another text leaves the line as it is.
      {board->GetOtherChooser(), uiMenu::MENU_FRAME_COLOR_SOUND, "Other", uiAniBoard::LINE_OTHER,
       GUISequenceType::Sound},
  };
  // The cases build on each other: the last one expects Sound because the case before it put Sound
  // there.
  for (const auto& c : cases) {
    Pick(c.chooser, c.text, c.menu);
    EXPECT_EQ(Shown(c.line), c.shown) << c.text;
  }
  // The reloaded line is recorded over the whole animation, 61 steps for frames 0 to 60.
  EXPECT_EQ(board->GetLine(uiAniBoard::LINE_ALPHA)->GetStepCount(), 61u);
  // Choosing which sequence a line shows is a matter of view and does not count as an edit.
  EXPECT_TRUE(Edits().empty());
}

TEST_F(AniBoardTest, TheMarkerOpensTheKeyFramePickerWithTheFrameListsBesideTheTouch) {
  uiAniPropBoard* picker = uiAniPropBoard::GetAniPropBoard();
  board->SetBoardWithBinder(Binder("KW_MOVER"));
  // Free and taken together give the five types the lines show, split by whether the line has a
  // key frame exactly at that frame. At 17 only Alpha has one, at 30 only Scale, and at 45 none
  // does.
  const struct {
    UINT frame;
    std::vector<std::string> free;
    std::vector<std::string> taken;
  } cases[] = {
      {0, {}, {"DeltaPos", "Alpha", "Scale", "Rotation", "Frame"}},
      {17, {"DeltaPos", "Scale", "Rotation", "Frame"}, {"Alpha"}},
      {30, {"DeltaPos", "Alpha", "Rotation", "Frame"}, {"Scale"}},
      {45, {"DeltaPos", "Alpha", "Scale", "Rotation", "Frame"}, {}},
  };
  for (const auto& c : cases) {
    // The picker is shared by the cases, so it is reset before the next click has to open it
    // again.
    picker->Reset();
    ScrubTo(c.frame);
    ASSERT_EQ(board->GetCurFrame(), c.frame);
    // At x 400 the picker starts at 400 - 115 = 285. Frame 0 uses x 10, where 10 - 115 would be
    // negative, so it is held at 0. The touch's y does not enter into the picker's height.
    CGAtr::ms_pTouches = {c.frame ? 400.0f : 10.0f, 500};
    Click(board->GetMarker());
    ASSERT_TRUE(picker->IsRender()) << c.frame;
    EXPECT_EQ(picker->GetAniPropCallBack(), board);
    EXPECT_EQ(picker->GetFreeProps(), c.free) << c.frame;
    EXPECT_EQ(picker->GetExistProps(), c.taken) << c.frame;
    // Beside the touch, held inside the parent.
    EXPECT_FLOAT_EQ(picker->GetStartPosX(), c.frame ? 400 - 115 : 0);
    // Centred on the board's middle.
    EXPECT_FLOAT_EQ(picker->GetStartPosY(), 427 + 213 / 2.0f - 152 / 2.0f);
  }
}

TEST_F(AniBoardTest, KeyFrameAndEasingChangesGoIntoTheLinesAndAreReported) {
  CBinder* mover = Binder("KW_MOVER");
  // With no widget bound the callback does nothing and reports nothing.
  board->OnAniPropCallBack(GUISequenceType::Scale, true, "3,3");
  EXPECT_TRUE(Edits().empty());
  board->SetBoardWithBinder(mover);
  ScrubTo(45);
  board->OnAniPropCallBack(GUISequenceType::Scale, true, "3,3");
  uiTimeLine* scale = board->GetLine(uiAniBoard::LINE_SCALE);
  ASSERT_TRUE(scale->ExistKeyframe(45));
  // Asks for the first key frame after 44, which is the new one at 45.
  GUIKeyframe* added = scale->GetNextKeyframe(44);
  EXPECT_EQ(added->getValue(), "3,3");
  // The callback carries no easing, so a new key frame starts with type 1.
  EXPECT_EQ(added->getEasingType(), 1);
  // Re-recorded: frame 45 now shows the new key frame.
  ASSERT_TRUE(scale->GoStep(Widget("KW_MOVER"), 45));
  EXPECT_NEAR(Widget("KW_MOVER")->GetScaleX(), 3, 1e-3);
  // A key-frame edit carries zeros in its last two fields, and the call made before the binding
  // has left no report.
  EXPECT_EQ(Edits(), (std::vector<Command>{{"uiAniBoard", DesignerCodes::kEditMade, 0, 0}}));

  ScrubTo(17);
  // False removes the key frame, here the one Alpha has at frame 17.
  board->OnAniPropCallBack(GUISequenceType::Alpha, false, "");
  EXPECT_FALSE(board->GetLine(uiAniBoard::LINE_ALPHA)->ExistKeyframe(17));
  // A property whose line shows another sequence goes to that line, which
  // holds no key frame of it there: the DeltaPos line gets it, Pos is left.
  board->OnAniPropCallBack(GUISequenceType::Pos, true, "5,5");
  EXPECT_TRUE(board->GetLine(uiAniBoard::LINE_POS)->ExistKeyframe(17));
  // Rotation has no key frame at 17, yet the call is still reported: adding Scale, removing Alpha,
  // adding to the position line and this make four.
  board->OnAniEasingCallBack(GUISequenceType::Rotation, EASEING_BACK_IN, "0.0");
  EXPECT_EQ(Edits().size(), 4u);

  // A line with no sequence stores nothing, yet the change is reported.
  board->SetBoardWithBinder(Binder("KW_FADER"));
  EXPECT_EQ(board->GetAniID(), 302u);
  board->OnAniPropCallBack(GUISequenceType::Scale, true, "1,1");
  // The pointer is to the line, which outlives the new binding. Only its sequence is gone, as 302
  // has no Scale.
  EXPECT_EQ(scale->GetSequenceProperty(), nullptr);
  EXPECT_EQ(Edits().size(), 5u);
}

TEST_F(AniBoardTest, PlayingStepsOneFrameAnUpdateOnTheClockAndStopsAtTheEnd) {
  board->SetBoardWithBinder(Binder("KW_FADER"));
  GUI* fader = Widget("KW_FADER");
  ASSERT_EQ(board->GetFrameCount(), 31u);
  // Play starts over from frame 0 although the binding had left the panel on the last frame, so
  // the alpha drops to 0 at once.
  Click(board->GetPlayButton());
  EXPECT_TRUE(board->IsPlaying());
  EXPECT_EQ(fader->GetAlpha(), 0);
  EXPECT_FLOAT_EQ(board->GetPanel()->GetStartPosX(), 0);
  frame();  // the first update takes the clock
  EXPECT_EQ(board->GetCurFrame(), 0u);
  // No step without more than 1 ms since the last one.
  clockMs += 1;
  frame();
  EXPECT_EQ(board->GetCurFrame(), 0u);
  // However long an update takes, one frame an update.
  clockMs += 500;
  frame();
  EXPECT_EQ(board->GetCurFrame(), 1u);
  EXPECT_FLOAT_EQ(board->GetPanel()->GetStartPosX(), -60);
  // Frame 1 plus 28 updates gives 29.
  frames(28);
  EXPECT_EQ(board->GetCurFrame(), 29u);
  frames(1);
  EXPECT_EQ(board->GetCurFrame(), 30u);
  // Showing frame 30 does not end the play; the update after it finds no further frame and stops.
  EXPECT_TRUE(board->IsPlaying());
  frames(1);
  EXPECT_FALSE(board->IsPlaying());
  // Stopped on the last frame shown, which the panel check takes again.
  EXPECT_EQ(board->GetCurFrame(), 30u);
  EXPECT_EQ(fader->GetAlpha(), 255);
  frames(5);
  EXPECT_EQ(board->GetCurFrame(), 30u);

  // A second play starts again from the beginning, since the first one ended on the last frame.
  Click(board->GetPlayButton());
  frames(10);
  const UINT reached = board->GetCurFrame();
  // A loose bound, as the first of the ten updates may only take the clock. It makes sure that the
  // pause comes in mid-play.
  EXPECT_GT(reached, 5u);
  Click(board->GetPauseButton());
  EXPECT_FALSE(board->IsPlaying());
  frames(3);
  EXPECT_EQ(board->GetCurFrame(), reached);
}

TEST_F(AniBoardTest, ThePanelSettlesOnAWholeFrame) {
  board->SetBoardWithBinder(Binder("KW_MOVER"));
  // The nearest frame wins, and a half goes to the later one: -30 is half a frame and settles on
  // -60, while -29 falls back to 0. -2990 is 49.8 frames and becomes 50. A positive x is pulled
  // back to frame 0.
  const struct {
    float x;
    float settled;
    UINT frame;
  } cases[] = {{-95, -120, 2}, {-89, -60, 1}, {-30, -60, 1}, {-29, 0, 0}, {-120, -120, 2}, {10, 0, 0}, {-2990, -3000, 50}};
  for (const auto& c : cases) {
    board->GetPanel()->SetStartPos(c.x, 0);
    board->CheckLinePanelPos();
    EXPECT_FLOAT_EQ(board->GetPanel()->GetStartPosX(), c.settled) << c.x;
    EXPECT_EQ(board->GetCurFrame(), c.frame) << c.x;
  }
  // The frame settled on is shown on the widget.
  board->GetPanel()->SetStartPos(-1800, 0);
  board->CheckLinePanelPos();
  // Frame 30 is halfway through the 60, so the rotation is half of the final 90.
  EXPECT_NEAR(Widget("KW_MOVER")->GetRotation(), 45, 0.5);
}

TEST_F(AniBoardTest, SavingReplacesOnlyTheLinesSequences) {
  // Nothing has been loaded, so there is nothing to save and the id is 0.
  EXPECT_EQ(board->SaveAniChange(), 0u);
  board->SetBoardWithBinder(Binder("KW_MOVER"));
  GUIAnimation* animation = Animation(301);
  // These pointers are kept to show after the save that the two sequences are the same objects,
  // not equal replacements.
  GUISequenceProperty* pos = animation->GetSequence(GUISequenceType::Pos);
  GUISequenceProperty* color = animation->GetSequence(GUISequenceType::Color);
  ScrubTo(45);
  board->OnAniPropCallBack(GUISequenceType::Rotation, true, "10");
  uiTimeLine* rotation = board->GetLine(uiAniBoard::LINE_ROTATION);
  // Changes the line's own key frame, to check that the save carries the easing option over as
  // well as time and value.
  rotation->GetNextKeyframe(44)->setEasingOpt(0.5f);
  // The edit lives in the line alone until it is saved; the animation still has its two key
  // frames.
  EXPECT_EQ(animation->GetSequence(GUISequenceType::Rotation)->keyframes().size(), 2u);
  EXPECT_EQ(board->SaveAniChange(), 301u);
  const std::vector<GUIKeyframe*>& saved = animation->GetSequence(GUISequenceType::Rotation)->keyframes();
  // The new key frame at 45 falls between the two existing ones, so it is found at index 1.
  ASSERT_EQ(saved.size(), 3u);
  EXPECT_EQ(saved[1]->getValue(), "10");
  EXPECT_FLOAT_EQ(saved[1]->getEasingOpt(), 0.5f);
  EXPECT_EQ(GUIKeyframe::frameOfTime(saved[1]->getTime()), 45u);
  // A copy, not the line's own key frames.
  EXPECT_NE(saved[1], rotation->GetNextKeyframe(44));
  // Types no line shows stay as they were.
  EXPECT_EQ(animation->GetSequence(GUISequenceType::Pos), pos);
  EXPECT_EQ(animation->GetSequence(GUISequenceType::Color), color);
  // The DeltaPos line was shown but not edited, and saving keeps its two key frames.
  EXPECT_EQ(animation->GetSequence(GUISequenceType::DeltaPos)->keyframes().size(), 2u);
}

}  // namespace
