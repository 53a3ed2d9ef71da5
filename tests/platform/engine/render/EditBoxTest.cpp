/*
 * Drives an EditBox by touches and through its editor, then checks the text and the order of the
 * callbacks. The fixture installs a factory that gives boxes a scripted editor and only then makes
 * the box. The box, its editor and its delegate append to one Journal, so a single list shows how
 * their calls interleave. The last test needs no box: it sends touches to a plain Control and
 * compares the events its handler receives.
 */
#include "platform/engine/render/EditBox.h"

#include "platform/engine/core/Create.h"
#include "platform/engine/render/NineSlice.h"
#include "platform/engine/core/ReleasePool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// Takes a point with y counted upwards. The first two points carry y counted down from the top of
// a 640-high surface, so at(10, 10) passes 630 there, and the last two keep 10.
Touch at(float x, float y) { return Touch(0, {x, 640 - y}, {x, 640 - y}, {x, y}, {x, y}); }

// Writes down what the box and its editor tell, in order.
struct Journal : EditBoxDelegate {
  std::vector<std::string> lines;
  void editBoxEditingDidBegin(EditBox*) override { lines.push_back("began"); }
  // Notes whether the editor still counts as editing while the delegate is being told, which fixes
  // the order of closing and telling.
  void editBoxEditingDidEnd(EditBox* box) override {
    lines.push_back(std::string("ended ") + (box->getEditor()->isEditing() ? "editing" : "closed"));
  }
  void editBoxTextChanged(EditBox*, const std::string& text) override { lines.push_back("text " + text); }
  void editBoxReturn(EditBox*) override { lines.push_back("return"); }
};

// A box that runs its editor's enter step when the keyboard shows, as the
// widget toolkit's box does, and notes the keyboard's coming and going.
class ChainedBox : public EditBox {
 public:
  void keyboardShown() override {
    // The plain EditBox runs no enter step by itself, so this override has to ask for it after the
    // base has done its part.
    EditBox::keyboardShown();
    journal->lines.push_back("shown");
    getEditor()->enterStep();
  }
  void keyboardHidden() override {
    EditBox::keyboardHidden();
    journal->lines.push_back(std::string("hidden ") + (getEditor()->isEditing() ? "editing" : "closed"));
  }
  // Must be set before the keyboard first shows or hides, as both overrides write through it
  // unchecked.
  Journal* journal = nullptr;
};

// The scripted platform editor: counts its enter steps.
class ScriptedEditor : public EditBoxEditor {
 public:
  explicit ScriptedEditor(EditBox& box, Journal& journal) : EditBoxEditor(box), journal_(journal) {}
  void enterStep() override { journal_.lines.push_back("enter step"); }

 private:
  // A reference to the fixture's journal, whichever box the editor serves, so the journal must
  // outlive every editor made.
  Journal& journal_;
};

class EditBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the box is made, so that its editor comes from here. The lambda holds this
    // fixture, so TearDown has to take the factory away again.
    EditBox::setEditorFactory(
        [this](EditBox& box) { return std::make_unique<ScriptedEditor>(box, journal); });
    box = new ChainedBox();
    box->journal = &journal;
    ASSERT_TRUE(box->initWithSizeAndBackgroundSprite({200, 40}, create<NineSlice>()));
    box->setPosition({480, 320});  // covers x 380-580, y 300-340
    box->setDelegate(&journal);
  }
  void TearDown() override {
    // Gives back the reference that new made in SetUp; the drain below lets go of what the tests
    // left to the pool.
    box->release();
    EditBox::setEditorFactory(nullptr);
    ReleasePool::instance().drain();
  }

  Journal journal;
  ChainedBox* box = nullptr;
};

TEST_F(EditBoxTest, TouchingDownOpensTheEditorThatFillsTheBox) {
  EXPECT_EQ(box->getInputMode(), EditBox::kInputModeSingleLine);
  EXPECT_EQ(box->getInputFlag(), EditBox::kInputFlagPlain);
  EXPECT_EQ(box->getContentSize(), Size(200, 40));
  EXPECT_EQ(box->getBackground()->getContentSize(), Size(200, 40));
  ASSERT_TRUE(box->onTouchBegan(at(400, 320)));
  EXPECT_TRUE(box->getEditor()->isEditing());
  EXPECT_EQ(EditBoxEditor::current(), box->getEditor());
  box->onTouchEnded(at(400, 320));

  // With room for three characters, 东风 takes two and of "ab" only the a fits. Deleting then
  // removes that a, so three text lines are expected, one for each edit.
  box->setMaxLength(3);
  box->getEditor()->insertText("东风");
  box->getEditor()->insertText("ab");
  box->getEditor()->deleteBackward();
  box->getEditor()->pressReturn();
  EXPECT_EQ(box->getText(), "东风");
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"began", "shown", "enter step", "text 东风", "text 东风a",
                                                      "text 东风", "return", "ended closed", "hidden closed"}));
  EXPECT_EQ(EditBoxEditor::current(), nullptr);
  box->getEditor()->insertText("x");  // closed: ignored
  EXPECT_EQ(box->getText(), "东风");

  // Characters beyond 16 bits count as one and stay whole.
  box->touchDownAction();
  // The tile is the third character, so xyz finds no room. Counted in 16-bit units it would take
  // two and not fit. One deletion removes all four of its bytes.
  box->getEditor()->insertText("\xF0\x9F\x80\x84xyz");  // a mahjong tile sign, then letters
  EXPECT_EQ(box->getText(), "东风\xF0\x9F\x80\x84");
  box->getEditor()->deleteBackward();
  EXPECT_EQ(box->getText(), "东风");
}

TEST_F(EditBoxTest, ClosingOnRequestEndsTheEditing) {
  box->touchDownAction();
  // Opening twice and closing twice must tell the delegate once each. No "return" is expected,
  // since close() does not pass through the return key.
  box->touchDownAction();  // open already
  box->getEditor()->close();
  box->getEditor()->close();
  EXPECT_EQ(journal.lines,
            (std::vector<std::string>{"began", "shown", "enter step", "ended closed", "hidden closed"}));
}

TEST_F(EditBoxTest, DisabledHiddenOrMissedBoxesDoNotOpen) {
  EXPECT_FALSE(box->onTouchBegan(at(100, 100)));
  box->setEnabled(false);
  EXPECT_FALSE(box->onTouchBegan(at(400, 320)));
  // Called directly, this skips the hit test in onTouchBegan, so the action has to refuse a
  // disabled or hidden box itself.
  box->touchDownAction();
  box->setEnabled(true);
  box->setVisible(false);
  box->touchDownAction();
  EXPECT_FALSE(box->getEditor()->isEditing());
  EXPECT_TRUE(journal.lines.empty());
}

TEST_F(EditBoxTest, MaskedInputShowsOneDotACharacterAndThePlaceholderWhenEmpty) {
  box->setPlaceHolder("密码");
  EXPECT_EQ(box->shownText(), "密码");
  box->setInputFlag(EditBox::kInputFlagPassword);
  // Three characters in five bytes of UTF-8 must give three dots. The text itself stays as it was,
  // so the plain flag shows it again.
  box->setText("a东2");
  EXPECT_EQ(box->shownText(), "●●●");
  EXPECT_EQ(box->getEditor()->shownText(), "●●●");
  box->setInputFlag(EditBox::kInputFlagPlain);
  EXPECT_EQ(box->shownText(), "a东2");
}

TEST_F(EditBoxTest, OpeningAnotherBoxClosesTheFirst) {
  Journal other;
  EditBox* second = EditBox::create({100, 30}, create<NineSlice>());
  second->setDelegate(&other);
  box->touchDownAction();
  second->touchDownAction();
  EXPECT_FALSE(box->getEditor()->isEditing());
  EXPECT_TRUE(second->getEditor()->isEditing());
  // The second box's editor writes to this same journal, so an enter step from it would show up
  // here as well.
  EXPECT_EQ(journal.lines.back(), "hidden closed");
  EXPECT_EQ(other.lines, (std::vector<std::string>{"began"}));
}

TEST(ControlTest, TouchesBecomeEventsForTheirHandlers) {
  auto* control = create<Control>();
  control->setContentSize({100, 50});
  control->setPosition({50, 25});  // covers 0-100 x 0-50
  std::vector<unsigned> events;
  // One handler serves four events, and the list holds only these: other drag events may occur
  // without being noted.
  control->addHandler(Control::TouchDown | Control::TouchUpInside | Control::TouchUpOutside | Control::TouchDragExit,
                      [&](Control*, Control::Event event) { events.push_back(event); });
  ASSERT_TRUE(control->onTouchBegan(at(10, 10)));
  EXPECT_TRUE(control->isPressed());
  EXPECT_TRUE(control->isHighlighted());
  control->onTouchEnded(at(20, 20));
  control->onTouchBegan(at(10, 10));
  // x 200 lies beyond the right edge at 100, so the highlight goes, and letting go there counts as
  // outside.
  control->onTouchMoved(at(200, 10));
  EXPECT_FALSE(control->isHighlighted());
  control->onTouchEnded(at(200, 10));
  EXPECT_EQ(events, (std::vector<unsigned>{Control::TouchDown, Control::TouchUpInside, Control::TouchDown,
                                           Control::TouchDragExit, Control::TouchUpOutside}));
  // Takes the handler off one event only; of the two sent below, the other must still arrive.
  control->removeHandlers(Control::TouchDown);
  events.clear();
  control->sendActionsForControlEvents(Control::TouchDown | Control::TouchUpInside);
  EXPECT_EQ(events, (std::vector<unsigned>{Control::TouchUpInside}));
  control->setTouchEnabled(false);
  EXPECT_FALSE(control->onTouchBegan(at(10, 10)));
  // There is no fixture here to drain the pool that holds the control.
  ReleasePool::instance().drain();
}

}  // namespace
}  // namespace engine
