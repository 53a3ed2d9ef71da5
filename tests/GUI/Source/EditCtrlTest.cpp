/*
 * Checks uiEditCtrl together with its WidgetEditBox node and the engine's EditBoxEditor, which
 * does the actual typing. Cases drive the editor directly and then read the control's text, the
 * commands that reached the owner, and two statics: CGAtr::ms_lpFocus and
 * WidgetEditBox::ms_pNowEdit. At most one editor is current at a time, so opening, closing and
 * chaining fields all act on shared state that TearDown has to reset. Command 528 reports the
 * return key, and command 128 a change of focus, with w 1 for gaining and 0 for losing it.
 */
#include "GUI/Source/uiEditCtrl.h"

#include "GUI/Source/WidgetEditBox.h"

#include "WidgetFixture.h"

#include "platform/engine/core/ColorNode.h"
#include "platform/engine/render/EditBoxEditor.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using Command = std::tuple<std::string, UINT, UINT>;  // from, command, w

// An owner that logs the commands of the widgets it owns.
class Owner : public GUI {
 public:
  UINT OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD) override {
    log.emplace_back(from->GetCaption(), cmd, w);
    return 0;
  }
  std::vector<Command> log;
};

class EditCtrlTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    owner = MakeWidget<Owner>("owner", 400, 300);
    root->AppendChild(owner, 0, 0);
  }
  void TearDown() override {
    // The current editor and the focus are shared by all cases and refer to widgets of this tree,
    // so both are reset before the base class takes the tree down.
    if (auto* editor = engine::EditBoxEditor::current()) editor->close();
    CGAtr::ms_lpFocus = nullptr;
    WidgetTest::TearDown();
  }
  uiEditCtrl* MakeEdit(const char* caption) {
    auto* edit = new uiEditCtrl();
    // The owner passed here is the widget that will receive the control's commands.
    EXPECT_TRUE(edit->Create(caption, 200, 40, owner, nullptr));
    owner->AppendChild(edit, 10, 10);
    return edit;
  }
  // Answers nullptr for a widget whose node is something else, so Editor may only be used on
  // controls with a real edit box.
  static WidgetEditBox* Box(GUI* widget) { return dynamic_cast<WidgetEditBox*>(widget->GetNode()); }
  static engine::EditBoxEditor* Editor(GUI* widget) { return Box(widget)->getEditor(); }
  Owner* owner = nullptr;
};

TEST_F(EditCtrlTest, NewControlsHaveTheDefaults) {
  uiEditCtrl* edit = MakeEdit("user");
  WidgetEditBox* box = Box(edit);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(edit->GetSize(), (Size{200, 40}));
  EXPECT_STREQ(edit->GetText(), "");
  EXPECT_STREQ(edit->GetHolderText(), "");
  EXPECT_EQ(edit->GetTextColor(), 0xFFFFFFu);
  EXPECT_EQ(edit->GetHolderTextColor(), 0x7F7F7Fu);
  EXPECT_EQ(box->getFontName(), "Thonburi");
  EXPECT_EQ(box->getFontSize(), 16);
  // The getter knows only names given through SetFontName, so it is empty although the box already
  // has a default font.
  EXPECT_STREQ(edit->GetFontName(), "");
  EXPECT_EQ(edit->GetFontSize(), 16);
  EXPECT_FALSE(edit->HasEncryption());
  // The value is 6 while HasEncryption is FALSE, so it must not be read as a flag.
  EXPECT_EQ(edit->GetEncryption(), 6);
  EXPECT_EQ(box->getDelegate(), box);
  EXPECT_FALSE(box->isTouchEnabled());
  EXPECT_FALSE(box->getZoomOnTouchDown());
  EXPECT_EQ(box->GetWidget(), edit);
  EXPECT_STREQ(edit->GetRuntimeClassInfo()->GetClassName(), "uiEditCtrl");
  // The call answers its argument in full, but the getter drops the top byte.
  EXPECT_EQ(edit->SetTextColor(0xFF102030), 0xFF102030u);
  EXPECT_EQ(edit->GetTextColor(), 0x102030u);
  edit->SetHolderText("名字");
  EXPECT_STREQ(edit->GetHolderText(), "名字");
}

TEST_F(EditCtrlTest, LengthsCountBytes) {
  uiEditCtrl* edit = MakeEdit("user");
  // Each of the three characters takes three bytes in UTF-8, which makes 9.
  EXPECT_EQ(edit->SetText("东南西", 0), 9u);
  EXPECT_EQ(edit->GetTextLength(), 9u);
  // Positions count bytes too, so 3 is the place right behind the first character.
  EXPECT_EQ(edit->InsertText(3, "x"), 10u);
  EXPECT_STREQ(edit->GetText(), "东x南西");
  // The text is now 东 at bytes 0 to 2, x at 3 and 南 at 4 to 6. Position 5 would split 南, so it
  // moves back to 4.
  EXPECT_EQ(edit->InsertText(5, "y"), 11u);  // inside 南: before it
  EXPECT_STREQ(edit->GetText(), "东xy南西");
  // A position beyond the end appends.
  EXPECT_EQ(edit->InsertText(99, "!"), 12u);
  EXPECT_EQ(edit->InsertText(0, nullptr), 12u);
  // Format replaces the whole text, so the length is 3 and not 12 plus 3.
  EXPECT_EQ(edit->Format("%03d", 7), 3u);
  EXPECT_STREQ(edit->GetText(), "007");
  EXPECT_EQ(edit->SetText(nullptr, 0), 0u);
  edit->SetText("abc", 0);
  edit->ClearText();
  EXPECT_STREQ(edit->GetText(), "");
  EXPECT_EQ(edit->SetLineLimit(8), 8u);
  EXPECT_EQ(edit->GetLineLimit(), 8u);
}

TEST_F(EditCtrlTest, MaskingAndInputModes) {
  uiEditCtrl* edit = MakeEdit("password");
  edit->SetText("ab", 0);
  EXPECT_TRUE(edit->SetEncryption(TRUE));
  EXPECT_TRUE(edit->HasEncryption());
  // Masking changes only what the editor shows, one dot for each character.
  EXPECT_EQ(Editor(edit)->shownText(), "●●");
  EXPECT_TRUE(edit->SetEncryption(FALSE));
  EXPECT_FALSE(edit->HasEncryption());
  EXPECT_EQ(Editor(edit)->shownText(), "ab");
  // After SetInputMode, GetEncryption answers the mode just set.
  edit->SetInputMode(6);
  EXPECT_EQ(edit->GetEncryption(), 6);
  edit->SetInputMode(2);
  EXPECT_EQ(edit->GetEncryption(), 2);
}

TEST_F(EditCtrlTest, ReturnAndTheEndOfEditingReachTheOwner) {
  uiEditCtrl* edit = MakeEdit("user");
  EXPECT_TRUE(edit->AttachWithIME());
  ASSERT_TRUE(Editor(edit)->isEditing());
  EXPECT_EQ(WidgetEditBox::ms_pNowEdit, Box(edit));
  // Set by hand, so that the check below can see the end of editing clear it.
  CGAtr::ms_lpFocus = edit;
  Editor(edit)->insertText("东风");
  // The return key is reported first, and then the editing ends, which sends the second command.
  Editor(edit)->pressReturn();
  EXPECT_STREQ(edit->GetText(), "东风");
  EXPECT_EQ(owner->log, (std::vector<Command>{{"user", 528, 0}, {"user", 128, 0}}));
  EXPECT_EQ(CGAtr::ms_lpFocus, nullptr);
  EXPECT_FALSE(Editor(edit)->isEditing());
  owner->log.clear();
  // Closing the keyboard ends the editing as well; no next field follows.
  edit->AttachWithIME();
  EXPECT_TRUE(edit->DetachWithIME());
  EXPECT_EQ(owner->log, (std::vector<Command>{{"user", 128, 0}}));
  EXPECT_EQ(engine::EditBoxEditor::current(), nullptr);
  // A hidden box opens nothing.
  edit->SetVisible(FALSE);
  // TRUE is answered even though no editor opens, so the answer does not prove that editing has
  // begun.
  EXPECT_TRUE(edit->AttachWithIME());
  EXPECT_FALSE(Editor(edit)->isEditing());
}

TEST_F(EditCtrlTest, ChainedFieldsTakeOverWhenTheKeyboardCloses) {
  uiEditCtrl* user = MakeEdit("user");
  uiEditCtrl* password = MakeEdit("password");
  EXPECT_TRUE(user->SetNextEditCtrl(password));
  // nullptr is refused and leaves the link to the password field in place.
  EXPECT_FALSE(user->SetNextEditCtrl(nullptr));
  EXPECT_EQ(Box(user)->getNextEdit(), Box(password));
  user->AttachWithIME();
  Editor(user)->insertText("me");
  Editor(user)->pressReturn();
  EXPECT_TRUE(Editor(password)->isEditing());
  EXPECT_EQ(WidgetEditBox::ms_pNowEdit, Box(password));
  EXPECT_EQ(CGAtr::ms_lpFocus, password);
  // The order matters to an owner: the first field reports return and its loss of focus before the
  // next one reports that it gained it.
  EXPECT_EQ(owner->log, (std::vector<Command>{{"user", 528, 0}, {"user", 128, 0},
                                              {"password", 128, 1}}));
  owner->log.clear();
  // The password field has no successor, so this time no editor stays open.
  Editor(password)->pressReturn();
  EXPECT_EQ(engine::EditBoxEditor::current(), nullptr);
  EXPECT_EQ(owner->log, (std::vector<Command>{{"password", 528, 0}, {"password", 128, 0}}));
}

TEST_F(EditCtrlTest, TakingTheFocusOpensTheEditor) {
  uiEditCtrl* user = MakeEdit("user");
  uiEditCtrl* other = MakeEdit("other");
  other->GetAtr()->SetFocus();
  owner->log.clear();
  user->GetAtr()->SetFocus();
  EXPECT_TRUE(Editor(user)->isEditing());
  EXPECT_EQ(WidgetEditBox::ms_pNowEdit, Box(user));
  EXPECT_EQ(CGAtr::ms_lpFocus, user);
  // The widget losing the focus reports before the one gaining it.
  EXPECT_EQ(owner->log, (std::vector<Command>{{"other", 128, 0}, {"user", 128, 1}}));
  // Already the focus: the editor opens again all the same.
  Editor(user)->close();
  owner->log.clear();
  // Restored by hand, because closing the editor clears the focus and the case needs the widget to
  // hold it already.
  CGAtr::ms_lpFocus = user;
  user->GetAtr()->SetFocus();
  EXPECT_TRUE(Editor(user)->isEditing());
  // The focus did not change hands, so the owner hears nothing.
  EXPECT_TRUE(owner->log.empty());
}

// The touch at view point {50, 30} lies inside the box, which sits at {10, 10} and is 200 by 40.
// Each later phase has to arrive at the engine control as its matching event.
TEST_F(EditCtrlTest, TheBoxsOwnTouchHandlingFollowsTheToolkits) {
  uiEditCtrl* edit = MakeEdit("user");
  engine::EditBox* box = Box(edit);
  // Boxes start with touch handling off, and onTouchBegan would then not take the touch.
  box->setTouchEnabled(true);
  std::vector<unsigned> events;
  box->addHandler(~0u, [&](engine::Control*, unsigned event) { events.push_back(event); });
  // Inside the box, in view points (y down) and scene points (y up).
  const engine::Touches at{engine::Touch(0, {50, 30}, {50, 30}, {50, 610}, {50, 610})};
  const struct {
    BOOL (CGAtr::*dispatch)(const engine::Touches&);
    std::vector<unsigned> expected;
  } cases[] = {
      {&CGAtr::DispatchTouchMoved, {engine::Control::TouchDragInside}},
      {&CGAtr::DispatchTouchEnded, {engine::Control::TouchUpInside}},
      {&CGAtr::DispatchTouchCancelled, {engine::Control::TouchCancel}},
  };
  for (const auto& c : cases) {
    // Each phase needs a touch already under way, so every round begins a new one and then forgets
    // the events that caused.
    ASSERT_TRUE(box->onTouchBegan(at.front()));
    events.clear();
    (edit->GetAtr()->*c.dispatch)(at);
    EXPECT_EQ(events, c.expected);
    // Ends the touch on the box itself, since a moved touch is still down and would run into the
    // next round.
    box->onTouchCancelled(at.front());
  }
}

TEST_F(EditCtrlTest, Fonts) {
  uiEditCtrl* edit = MakeEdit("user");
  edit->SetFontSize(20);
  edit->SetFontName("Arial");
  EXPECT_EQ(Box(edit)->getFontName(), "Arial");
  EXPECT_EQ(Box(edit)->getFontSize(), 20);
  EXPECT_STREQ(edit->GetFontName(), "Arial");
  EXPECT_EQ(edit->GetFontSize(), 20);
  // Empty and null names are ignored, so Arial stays.
  edit->SetFontName("");
  edit->SetFontName(nullptr);
  EXPECT_STREQ(edit->GetFontName(), "Arial");
  // SetFont goes straight to the box; the control's own getters keep answering Arial and 20.
  edit->SetFont("Thonburi", 30);
  EXPECT_EQ(Box(edit)->getFontName(), "Thonburi");
  EXPECT_EQ(Box(edit)->getFontSize(), 30);
  EXPECT_STREQ(edit->GetFontName(), "Arial");
  EXPECT_EQ(edit->GetFontSize(), 20);
  uiEditCtrl bare;
  // Without a node there is nothing to change, and the call has to return quietly.
  bare.SetFont("Arial", 12);
  EXPECT_EQ(bare.GetEncryption(), 6);
}

TEST_F(EditCtrlTest, AParentsFadeLeavesTheBoxOpaque) {
  uiEditCtrl* edit = MakeEdit("user");
  edit->SetText("ab", 0);
  EXPECT_TRUE(owner->SetAlpha(60, TRUE));
  EXPECT_EQ(owner->GetAlpha(), 60);
  // The owner's 60 stays with the owner; neither the control nor the tinted nodes inside its box
  // take it over.
  EXPECT_EQ(edit->GetAlpha(), 255);
  frame();
  for (engine::Node* child : Box(edit)->getChildren())
    if (auto* tinted = dynamic_cast<engine::ColorNode*>(child)) {
      EXPECT_EQ(tinted->getOpacity(), 255);
    }
}

TEST_F(EditCtrlTest, DestructionAndRecreation) {
  uiEditCtrl* edit = MakeEdit("user");
  edit->AttachWithIME();
  // Closing the keyboard leaves ms_pNowEdit on this box, so the static is still set when the box
  // is replaced.
  edit->DetachWithIME();
  ASSERT_EQ(WidgetEditBox::ms_pNowEdit, Box(edit));
  const UINT handle = edit->GetHandle();
  // Creating again replaces the node, gives the widget a new handle and takes it out of its
  // parent, so it has to be attached once more.
  ASSERT_TRUE(edit->Create("again", 100, 30, owner, nullptr));
  EXPECT_EQ(edit->GetParent(), nullptr);
  EXPECT_FALSE(owner->FindChild(edit, FALSE));
  owner->AppendChild(edit, 0, 0);
  engine::ReleasePool::instance().drain();  // the old box dies
  // The dying box has to clear the static that names it, or later code would follow a dangling
  // pointer.
  EXPECT_EQ(WidgetEditBox::ms_pNowEdit, nullptr);
  EXPECT_NE(edit->GetHandle(), handle);
  const UINT last = edit->GetHandle();
  edit->RemoveSelf(TRUE);
  CGAtr::ReleaseWillDeletes();
  engine::ReleasePool::instance().drain();
  EXPECT_EQ(GUI::FromHandle(last), nullptr);
  auto* sprite = new uiEditCtrl();
  ASSERT_TRUE(sprite->GUI::Create("sprite", 10, 10, nullptr, nullptr));
  root->AppendChild(sprite, 0, 0);
  // A control whose node is a sprite cannot become an edit box, and its text calls then do
  // nothing: the length is 0 and the mode stays at its default.
  EXPECT_FALSE(sprite->Create("edit", 10, 10, nullptr, nullptr));
  EXPECT_EQ(sprite->SetText("x", 0), 0u);
  EXPECT_EQ(sprite->GetEncryption(), 6);
  EXPECT_FALSE(sprite->SetNextEditCtrl(sprite));
}

}  // namespace
