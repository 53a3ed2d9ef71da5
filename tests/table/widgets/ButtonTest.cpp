// The push button: looks of one- and three-frame buttons, its sounds, taps,
// slides and disabled taps, driven by injected touches.

#include "GUI/Source/WidgetCodes.h"
#include "table/widgets/uiButton.h"

#include "TableWidgetTest.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace {

using SoundButton = WithSounds<uiButton>;

// Each test makes one button at 100, 100, injects touches and reads the look, the recorded sounds
// and the commands that reached the owner. Touches near 110, 110 land on the button, and 300, 300
// is well off it.
class ButtonTest : public TableWidgetTest {
 protected:
  SoundButton* Make(const char* resource) {
    auto* button = new SoundButton();
    EXPECT_TRUE(button->FromAnimate("button", resource, owner));
    top->AppendChild(button, 100, 100);
    return button;
  }
  std::vector<Command> Clicks() const { return owner->Of(WidgetCodes::kClick); }
};

TEST_F(ButtonTest, OneFrameButtonShrinksAndTintsWhilePressed) {
  SoundButton* button = Make("T.Button1");
  EXPECT_TRUE(button->IsOneFrame());
  Down(110, 110);
  // The shrinking takes some frames, so the scale is read after four; the same wait follows the
  // release.
  frames(4);
  EXPECT_FLOAT_EQ(button->GetScaleX(), 0.95f);
  EXPECT_FLOAT_EQ(button->GetScaleY(), 0.95f);
  // The mask drops the top byte, leaving the colour without its alpha.
  EXPECT_EQ(button->GetColor() & 0xFFFFFF, 0xC0C0C0u);
  EXPECT_TRUE(Clicks().empty());
  Up(110, 110);
  frames(4);
  // The click is sent on release, not on the press, as the empty list above shows.
  EXPECT_EQ(Clicks(), (std::vector<Command>{{"button", WidgetCodes::kClick, 1, 0}}));
  EXPECT_FLOAT_EQ(button->GetScaleX(), 1.0f);
  EXPECT_EQ(button->GetColor() & 0xFFFFFF, 0xFFFFFFu);
}

// Frame 0 is the normal look, 1 the pressed one and 2 the disabled one. The look follows the touch
// at once, so no frames are stepped here.
TEST_F(ButtonTest, ThreeFrameButtonShowsOneFramePerLook) {
  SoundButton* button = Make("T.Button3");
  EXPECT_FALSE(button->IsOneFrame());
  Down(110, 110);
  EXPECT_EQ(button->GetAniFrameFocus(), 1);
  EXPECT_TRUE(button->GetCheck());
  Up(110, 110);
  EXPECT_EQ(button->GetAniFrameFocus(), 0);
  EXPECT_EQ(Clicks().size(), 1u);

  button->SetEnabled(FALSE);
  EXPECT_EQ(button->GetAniFrameFocus(), 2);
  EXPECT_FALSE(button->IsCapture());
  // The first press has already made a sound; clearing the log makes the later check speak for the
  // disabled tap alone.
  button->sounds.clear();
  Tap(110, 110);
  EXPECT_EQ(Clicks().size(), 1u);
  EXPECT_TRUE(button->sounds.empty());
  EXPECT_EQ(button->GetAniFrameFocus(), 2);

  button->SetEnabled(TRUE);
  EXPECT_EQ(button->GetAniFrameFocus(), 0);
  EXPECT_TRUE(button->IsCapture());
}

TEST_F(ButtonTest, OneFrameButtonGreysWhenDisabled) {
  SoundButton* button = Make("T.Button1");
  button->SetEnabled(FALSE);
  EXPECT_TRUE(button->IsGray());
  button->SetEnabled(TRUE);
  EXPECT_FALSE(button->IsGray());
}

struct SoundCase {
  const char* resource;
  const char* clickSound;
  std::vector<std::string> played;
};
// Names the case in gtest's output by its resource and click sound.
void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.resource << " click sound \"" << c.clickSound << "\""; }

class ButtonSoundTest : public ButtonTest, public ::testing::WithParamInterface<SoundCase> {};

// A press plays the click sound when one is set and the pressed look's own
// sound otherwise (frame 1, or frame 0 of a one-frame button); never both.
TEST_P(ButtonSoundTest, PressPlaysOneSound) {
  SoundButton* button = Make(GetParam().resource);
  button->SetClickSound(GetParam().clickSound);
  Tap(110, 110);
  EXPECT_EQ(button->sounds, GetParam().played);
}

INSTANTIATE_TEST_SUITE_P(Sounds, ButtonSoundTest,
                         ::testing::Values(SoundCase{"T.Button3", "", {"T.Beep"}},
                                           SoundCase{"T.Button1", "", {"T.Beep"}},
                                           SoundCase{"T.Button3", "T.Click", {"T.Click"}},
                                           SoundCase{"T.Button1", "T.Click", {"T.Click"}}));

// The highlighted look is put on first because it differs from the normal one: a SetEnabled that
// reset the look without need would show frame 0.
TEST_F(ButtonTest, EnablingAnEnabledButtonKeepsItsLook) {
  SoundButton* button = Make("T.Button3");
  button->OnButtonState(uiButton::STATE_HIGHLIGHT, TRUE);
  button->SetEnabled(TRUE);
  EXPECT_EQ(button->GetAniFrameFocus(), 1);
  EXPECT_EQ(button->GetState(), uiButton::STATE_HIGHLIGHT);
}

// Leaving the button gives the press up. The look returns to frame 0, and coming back with the
// finger still down does not revive it, so the release inside sends no click.
TEST_F(ButtonTest, SlidingOffAndBackDoesNotClick) {
  SoundButton* button = Make("T.Button3");
  Down(110, 110);
  Move(300, 300);
  EXPECT_EQ(button->GetAniFrameFocus(), 0);
  Move(112, 112);
  Up(112, 112);
  EXPECT_TRUE(Clicks().empty());
}

// The release comes off the button here, and the button is the one-frame kind.
TEST_F(ButtonTest, SlidingOffNeverClicks) {
  Make("T.Button1");
  Down(110, 110);
  Move(300, 300);
  Up(300, 300);
  EXPECT_TRUE(Clicks().empty());
}

}  // namespace
