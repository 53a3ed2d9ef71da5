// The message box: the countdown and its id, button closes with re-centre,
// the OK-only layout.

#include "GUI/Source/WidgetCodes.h"
#include "table/widgets/uiButton.h"
#include "table/widgets/uiMessageBox.h"

#include "GUI/Source/uiBMText.h"

#include "TableWidgetTest.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace {

// A 400 x 200 box at (100, 100) of a 960 x 640 panel, with OK at x 100,
// cancel at x 300 and close at x 360 (y 150), and a countdown text.
class MessageBoxTest : public TableWidgetTest {
 protected:
  // The base SetUp must run first, as it provides top and owner. The box hangs in a panel larger
  // than itself, which gives the re-centring test room to move it, and the parts are handed over
  // once they exist as children of the box.
  void SetUp() override {
    TableWidgetTest::SetUp();
    panel = MakeWidget("panel", 960, 640);
    top->AppendChild(panel, 0, 0);
    box = new uiMessageBox();
    ASSERT_TRUE(box->Create("box", 400, 200, owner, nullptr));
    panel->AppendChild(box, 100, 100);
    ok = Button("ok", 100, 150);
    cancel = Button("cancel", 300, 150);
    close = Button("close", 360, 10);
    text = new uiBMText();
    ASSERT_TRUE(text->Create("countdown", 0, 0, nullptr, nullptr));
    box->AppendChild(text, 10, 10);
    box->SetParts(ok, cancel, close, text);
  }
  uiButton* Button(const char* caption, float x, float y) {
    auto* button = new uiButton();
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and so compiles
    // only in a void function.
    EXPECT_TRUE(button->FromAnimate(caption, "T.Button3", nullptr));
    box->AppendChild(button, x, y);
    return button;
  }
  // The clock at the given whole second, and one frame.
  void At(int second) {
    // The clock counts milliseconds. Setting it alone changes nothing on screen; the frame that
    // follows lets the box notice the new time.
    clockMs = second * 1000.0;
    frame();
  }

  GUI* panel = nullptr;
  uiMessageBox* box = nullptr;
  uiButton* ok = nullptr;
  uiButton* cancel = nullptr;
  uiButton* close = nullptr;
  uiBMText* text = nullptr;
};

TEST_F(MessageBoxTest, CountsDownAndTimesOutWithItsId) {
  At(100);
  // The call returns the seconds it took, and the 7 is the id that comes back in the time-out
  // command.
  EXPECT_EQ(box->SetOutTime(3, 7), 3u);
  EXPECT_TRUE(text->IsRender());
  const std::vector<std::pair<int, std::string>> shown = {
      {100, "3秒后关闭"}, {101, "2秒后关闭"}, {102, "1秒后关闭"}, {103, "0秒后关闭"}};
  // The box still shows at 0 seconds, so a countdown of 3 begun at second 100 covers the seconds
  // 100 to 103 and closes at 104.
  for (const auto& [second, expected] : shown) {
    At(second);
    EXPECT_STREQ(text->GetText(), expected.c_str()) << "at second " << second;
    EXPECT_TRUE(box->IsRender());
  }
  EXPECT_TRUE(owner->log.empty());
  At(104);
  EXPECT_FALSE(box->IsRender());
  EXPECT_EQ(owner->log, (std::vector<Command>{{"box", WidgetCodes::kMsgBoxTimeOut, 7, 0}}));
  // A later frame guards against a second time-out from a box that has already closed.
  At(110);
  EXPECT_EQ(owner->log.size(), 1u);
}

TEST_F(MessageBoxTest, ZeroSecondsStopsTheCountdownAndKeepsTheId) {
  At(10);
  box->SetOutTime(5, 4);
  // Zero seconds stops the running countdown and hides its text, but the 9 passed along is not
  // taken: the id stays 4. Second 30 lies well past the 15 at which the first countdown would have
  // reached zero.
  EXPECT_EQ(box->SetOutTime(0, 9), 0u);
  EXPECT_FALSE(text->IsRender());
  EXPECT_EQ(box->GetNotifyID(), 4u);
  At(30);
  EXPECT_TRUE(owner->log.empty());
}

struct CloseCase {
  // The caption of the button, not a pointer, since the cases are built before a fixture and its
  // buttons exist.
  const char* button;
  UINT command;
};
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.button; }

class MessageBoxCloseTest : public MessageBoxTest, public ::testing::WithParamInterface<CloseCase> {};

// A closing button re-centres the box (when asked), hides it and sends one
// command; the countdown it ends sends nothing later.
TEST_P(MessageBoxCloseTest, AButtonClosesOnce) {
  box->SetReverseCenter(TRUE);
  box->SetStartPos(20, 30);
  At(50);
  box->SetOutTime(2, 5);
  HGUI button = box->GetChildByCaption(GetParam().button);
  ASSERT_NE(button, nullptr);
  // Read after SetStartPos has moved the box, because the button moves along with it.
  const Point at = button->GetWorldPos();
  Tap(at.x + 5, at.y + 5);
  EXPECT_FALSE(box->IsRender());
  // The box is centred in its panel: (960 - 400) / 2 = 280 and (640 - 200) / 2 = 220.
  EXPECT_FLOAT_EQ(box->GetStartPosX(), 280.0f);
  EXPECT_FLOAT_EQ(box->GetStartPosY(), 220.0f);
  // Ten seconds on, the 2 second countdown would have run out long ago, so the single command in
  // the log shows that the button ended it.
  At(60);
  EXPECT_EQ(owner->log, (std::vector<Command>{{"box", GetParam().command, 5, 0}}));
}

INSTANTIATE_TEST_SUITE_P(Buttons, MessageBoxCloseTest,
                         ::testing::Values(CloseCase{"ok", WidgetCodes::kMsgBoxOK},
                                           CloseCase{"cancel", WidgetCodes::kMsgBoxCancel},
                                           CloseCase{"close", WidgetCodes::kMsgBoxClose}));

TEST_F(MessageBoxTest, WithoutReCentreTheBoxStays) {
  box->SetStartPos(20, 30);
  // The start of the box, plus that of the close button inside it, plus 5 to land within the
  // button: (385, 45). With no countdown ever set, the command carries the id 0.
  Tap(20 + 360 + 5, 30 + 10 + 5);
  EXPECT_FLOAT_EQ(box->GetStartPosX(), 20.0f);
  EXPECT_EQ(owner->log, (std::vector<Command>{{"box", WidgetCodes::kMsgBoxClose, 0, 0}}));
}

TEST_F(MessageBoxTest, OkOnlyCentresOkAndComesBack) {
  box->SetOnlyShowOK(TRUE);
  EXPECT_FALSE(cancel->IsVisible());
  EXPECT_FLOAT_EQ(ok->GetStartPosX(), 200.0f);
  // Asking twice must neither shift OK again nor store 200 as the place to return to; otherwise
  // the switch back below would miss x 100. The repeated FALSE checks the same the other way
  // round.
  box->SetOnlyShowOK(TRUE);
  EXPECT_FLOAT_EQ(ok->GetStartPosX(), 200.0f);
  box->SetOnlyShowOK(FALSE);
  EXPECT_TRUE(cancel->IsVisible());
  EXPECT_FLOAT_EQ(ok->GetStartPosX(), 100.0f);
  EXPECT_FLOAT_EQ(ok->GetStartPosY(), 150.0f);
  box->SetOnlyShowOK(FALSE);
  EXPECT_FLOAT_EQ(ok->GetStartPosX(), 100.0f);
}

TEST_F(MessageBoxTest, OkOnlyNeedsBothButtons) {
  // With no cancel button there is nothing to hide, so the request is refused: the flag stays off
  // and OK stays where it was.
  box->SetParts(ok, nullptr, close, text);
  box->SetOnlyShowOK(TRUE);
  EXPECT_FALSE(box->IsOnlyShowOK());
  EXPECT_FLOAT_EQ(ok->GetStartPosX(), 100.0f);
}

}  // namespace
