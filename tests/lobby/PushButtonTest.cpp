// The push button: check box and radio rules across groups and owners, taps
// that slide off, a disabled button, and the table frame's check seam.
#include "lobby/LobbyRegistrar.h"
#include "lobby/controls/uiPushButton.h"

#include "GUI/Source/WidgetCodes.h"
#include "table/frame/ICheckControl.h"

#include "tests/table/widgets/TableWidgetTest.h"

// Drives uiPushButton widgets with simulated touches and direct SetCheck calls, then compares the
// check value, the animation frame, the sounds and the commands that reached the owner. SetUp
// hangs one CommandOwner at y 100; Add puts a button into it at x, and TapAt presses at that same
// x plus 20, so the two must be given equal positions. Changes reads back what the owner was told.
class PushButtonTest : public TableWidgetTest {
 protected:
  void SetUp() override {
    TableWidgetTest::SetUp();
    group = MakeWidget<CommandOwner>("group", 600, 100);
    top->AppendChild(group, 0, 100);
  }
  // A button of the group's owner at (x, 100): frame 0 unchecked, 1
  // checked (with the frame's sound "T.Beep").
  WithSounds<uiPushButton>* Add(const char* caption, int radio, float x, CommandOwner* parent = nullptr) {
    auto* button = new WithSounds<uiPushButton>();
    CommandOwner* at = parent ? parent : group;
    EXPECT_TRUE(button->FromAnimate(caption, "T.Button3", at));
    // The group number goes in before SetCheck, because the values SetCheck accepts depend on
    // whether the button is a radio button or a check box.
    button->SetRadio(radio);
    at->AppendChild(button, x, 0);
    button->SetCheck(0, 1);
    return button;
  }
  // The centre of the button at (x, 100).
  static void TapAt(float x) { Tap(x + 20, 110); }
  // Toggles come first, then radio choices, so the list is in time order only within one kind.
  std::vector<Command> Changes() const {
    std::vector<Command> all = group->Of(WidgetCodes::kCheckToggled);
    for (const Command& c : group->Of(WidgetCodes::kRadioChosen)) all.push_back(c);
    return all;
  }

  CommandOwner* group = nullptr;
};

TEST_F(PushButtonTest, ACheckBoxTogglesAndReportsEachTap) {
  auto* box = Add("box", uiPushButton::kNoGroup, 0);
  TapAt(0);
  EXPECT_EQ(box->GetCheck(), 1u);
  EXPECT_EQ(box->GetAniFrameFocus(), 1);
  TapAt(0);
  EXPECT_EQ(box->GetCheck(), 0u);
  EXPECT_EQ(box->GetAniFrameFocus(), 0);
  EXPECT_EQ(Changes(), (std::vector<Command>{{"box", 545, 1, 0}, {"box", 545, 0, 0}}));
  // The checked frame's own sound plays on a tap.
  EXPECT_EQ(box->sounds, (std::vector<std::string>{"T.Beep"}));
}

// The muted SetCheck on the first button sends no command, and neither does losing the check to
// another button. The second tap on a checked radio button changes nothing but still reports,
// hence two equal entries.
TEST_F(PushButtonTest, RadioButtonsOfAGroupExcludeEachOther) {
  auto* first = Add("first", 1002, 0);
  auto* second = Add("second", 1002, 100);
  auto* third = Add("third", 1002, 200);
  first->SetCheck(1, 1);
  TapAt(100);
  EXPECT_EQ(first->GetCheck(), 0u);
  EXPECT_EQ(second->GetCheck(), 1u);
  EXPECT_EQ(third->GetCheck(), 0u);
  TapAt(100);
  EXPECT_EQ(second->GetCheck(), 1u);
  EXPECT_EQ(Changes(), (std::vector<Command>{{"second", 546, 1, 0}, {"second", 546, 1, 0}}));
}

TEST_F(PushButtonTest, SetCheckTakesOnlyTheValuesOfItsKind) {
  struct Case {
    const char* what;
    int radio;
    UINT before, value, after;
  };
  const Case cases[] = {
      {"a radio button is not unchecked", 7, 1, 0, 1},
      {"a radio button checks for any other value", 7, 0, 5, 1},
      {"a check box ignores 2", uiPushButton::kNoGroup, 1, 2, 1},
      {"a check box takes 0", uiPushButton::kNoGroup, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* button = Add("b", c.radio, 0);
    button->SetCheck(c.before, 1);
    EXPECT_EQ(button->SetCheck(c.value, 1), c.after);
    EXPECT_EQ(button->GetCheck(), c.after);
    EXPECT_TRUE(button->sounds.empty()) << "muted";
    // Takes the button out before the next case; otherwise the group 7 button of the first case
    // would still share the owner with that of the second.
    button->RemoveSelf(TRUE);
  }
}

TEST_F(PushButtonTest, GroupsStayApartByNumberAndByOwner) {
  auto* other = MakeWidget<CommandOwner>("other", 600, 100);
  top->AppendChild(other, 0, 300);
  auto* five = Add("five", 5, 0);
  auto* six = Add("six", 6, 100);
  auto* elsewhere = Add("elsewhere", 5, 0, other);
  auto* box = Add("box", uiPushButton::kNoGroup, 200);
  six->SetCheck(1, 1);
  elsewhere->SetCheck(1, 1);
  box->SetCheck(1, 1);
  // Checked last on purpose: this call clears the other members of its group, so wrong grouping by
  // number, by owner or of the check box would show in the three values below.
  five->SetCheck(1, 1);
  EXPECT_EQ(six->GetCheck(), 1u);
  EXPECT_EQ(elsewhere->GetCheck(), 1u);
  EXPECT_EQ(box->GetCheck(), 1u);
}

TEST_F(PushButtonTest, APressThatSlidesOffChangesNothing) {
  auto* box = Add("box", uiPushButton::kNoGroup, 0);
  Down(20, 110);
  Move(300, 110);
  Up(300, 110);
  EXPECT_EQ(box->GetCheck(), 0u);
  EXPECT_TRUE(Changes().empty());
}

TEST_F(PushButtonTest, ADisabledButtonIgnoresTaps) {
  auto* box = Add("box", uiPushButton::kNoGroup, 0);
  box->SetClickSound("T.Click");
  box->SetEnabled(0);
  TapAt(0);
  EXPECT_EQ(box->GetCheck(), 0u);
  EXPECT_TRUE(box->sounds.empty());
  EXPECT_TRUE(Changes().empty());
  box->SetEnabled(1);
  TapAt(0);
  EXPECT_EQ(box->sounds.front(), "T.Click");
}

TEST_F(PushButtonTest, TheFrameReadsAndSetsTheCheckThroughItsSeam) {
  ASSERT_TRUE(RegisterLobbyTypes());
  auto* box = Add("box", uiPushButton::kNoGroup, 0);
  ICheckControl* check = CheckControlOf(box);
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(CheckControlOf(group), nullptr);
  EXPECT_EQ(CheckControlOf(nullptr), nullptr);
  // The second argument here asks for a notice, while the widget's own SetCheck takes 1 there to
  // mute. The result also differs: accepted or not, instead of the check value.
  EXPECT_TRUE(check->SetCheck(1, FALSE));
  EXPECT_EQ(check->GetCheck(), 1u);
  EXPECT_TRUE(Changes().empty()) << "an unnotified change is silent";
  EXPECT_TRUE(box->sounds.empty());
  EXPECT_TRUE(check->SetCheck(0, TRUE));
  EXPECT_EQ(box->GetCheck(), 0u);
  EXPECT_EQ(Changes(), (std::vector<Command>{{"box", 545, 0, 0}}));
  EXPECT_FALSE(check->SetCheck(3, FALSE)) << "a check box takes no 3";
}
