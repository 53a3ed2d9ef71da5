// Every table widget on one drawn 960 x 640 panel: a clock in its warning
// seconds, a number, a scrolled bar, a message box counting down, a load bar
// at a quarter, a marquee mid-scroll, a moving text and an open face. The
// picture goes to the build folder; probes show the crops clipping.

#include "table/widgets/uiButton.h"
#include "table/widgets/uiClock.h"
#include "table/widgets/uiCrop.h"
#include "table/widgets/uiLoadBar.h"
#include "table/widgets/uiMessageBox.h"
#include "table/widgets/uiMovingText.h"
#include "table/widgets/uiNumber.h"
#include "table/widgets/uiPlayerFace.h"
#include "table/widgets/uiScrollBar.h"
#include "table/widgets/uiZoumadeng.h"

#include "GUI/Source/uiBMText.h"
#include "GUI/Source/uiStyleCtrl.h"

#include "TableWidgetTest.h"

#include "platform/engine/backend/HeadlessView.h"
#include "platform/engine/media/Image.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SnapshotTest : public TableWidgetTest {
 protected:
  // The probes at the end read the drawn window back through headless, so the suite asks for the
  // headless view.
  bool Headless() const override { return true; }

  // Serves the widgets whose FromAnimate takes these six arguments. The parent gets the new widget
  // and the test does not delete it. Failures are reported with EXPECT because ASSERT needs a
  // function that returns void.
  template <typename Widget>
  Widget* Picture(GUI* parent, const char* caption, const char* resource, float x, float y) {
    auto* widget = new Widget();
    EXPECT_TRUE(widget->FromAnimate(caption, resource, 0, 0, nullptr, nullptr));
    parent->AppendChild(widget, x, y);
    return widget;
  }
  // FromAnimate is given no size here, so it is set afterwards: w wide, 20 high.
  uiButton* Button(GUI* parent, const char* caption, const char* resource, float x, float y, LONG w) {
    auto* button = new uiButton();
    EXPECT_TRUE(button->FromAnimate(caption, resource, nullptr));
    parent->AppendChild(button, x, y);
    button->SetSize(w, 20);
    return button;
  }
  uiBMText* Text(GUI* parent, const char* caption, float x, float y) {
    auto* text = new uiBMText();
    EXPECT_TRUE(text->Create(caption, 0, 0, nullptr, nullptr));
    parent->AppendChild(text, x, y);
    return text;
  }
  // Whether a pixel of the column x, rows top to bottom, is white.
  static bool WhiteIn(const engine::Image& image, int x, int top, int bottom) {
    // Both end rows are looked at. One near-white pixel is enough, and the threshold of 200 lets
    // softened glyph edges count.
    for (int y = top; y <= bottom; ++y) {
      const engine::Image::Color c = image.pixel(x, y);
      if (c.r > 200 && c.g > 200 && c.b > 200) return true;
    }
    return false;
  }
};

// Builds the whole panel first, then starts the counters, and starts the moving parts only 241
// frames later, so that one picture catches them all midway. The panel sits at 0,0, so its
// children's positions are window pixels too.
TEST_F(SnapshotTest, EveryWidgetOnOnePanel) {
  auto* panel = new uiStyleCtrl();
  ASSERT_TRUE(panel->FromAnimate("panel", "T.Back", 960, 640, owner, nullptr));
  top->AppendChild(panel, 0, 0);

  auto* clock = Picture<uiClock>(panel, "clock", "T.Clock", 40, 40);
  GUI* blink = Picture<GUI>(clock, "blink", "T.Face", 0, 0);
  blink->SetVisible(FALSE);
  auto* tens = Picture<uiNumber>(clock, "tens", "T.Digits", 10, 12);
  auto* units = Picture<uiNumber>(clock, "units", "T.Digits", 20, 12);
  GUI* pointer = Picture<GUI>(clock, "pointer", "T.Button1", 0, 44);
  clock->SetParts(tens, units, blink, pointer);

  auto* number = Picture<uiNumber>(panel, "number", "T.Digits", 120, 40);
  number->SetNumber(-305, TRUE);

  auto* bar = new uiScrollBar();
  ASSERT_TRUE(bar->Create("bar", 150, 20, owner, nullptr));
  panel->AppendChild(bar, 220, 40);
  uiButton* last = Button(bar, "last", "T.Button1", 0, 0, 20);
  uiButton* thumb = Button(bar, "thumb", "T.Button3", 0, 0, 10);
  uiButton* next = Button(bar, "next", "T.Button1", 130, 0, 20);
  bar->SetParts(last, thumb, next);
  bar->SetScrollRange(100, 10, 1);
  bar->SetScrollPos(60);

  auto* box = new uiMessageBox();
  ASSERT_TRUE(box->Create("box", 300, 150, owner, nullptr));
  panel->AppendChild(box, 420, 40);
  uiButton* ok = Button(box, "ok", "T.Button3", 40, 100, 40);
  uiButton* cancel = Button(box, "cancel", "T.Button3", 200, 100, 40);
  uiButton* close = Button(box, "close", "T.Button1", 250, 10, 40);
  uiBMText* countdown = Text(box, "countdown", 20, 20);
  box->SetParts(ok, cancel, close, countdown);

  auto* load = new uiLoadBar();
  ASSERT_TRUE(load->FromAnimate("load", "T.Bar", FALSE, owner));
  panel->AppendChild(load, 40, 200);
  // A quarter leaves 50 units of width, the size checked below, so the full bar is 200 wide.
  load->SetLoadPercent(25);

  auto* marquee = new uiZoumadeng();
  ASSERT_TRUE(marquee->FromAnimate("marquee", "T.Strip", 310, 30, owner, nullptr));
  panel->AppendChild(marquee, 40, 260);

  auto* texts = MakeWidget<uiMovingText>("texts", 300, 200);
  panel->AppendChild(texts, 420, 260);

  auto* face = new uiPlayerFace();
  ASSERT_TRUE(face->Create("face", 40, 40, owner, nullptr));
  panel->AppendChild(face, 40, 360);
  GUI* picture = Picture<GUI>(face, "picture", "T.Face", 0, 0);
  picture->SetCapture(FALSE);
  auto* info = new uiStyleCtrl();
  ASSERT_TRUE(info->FromAnimate("info", "T.Strip", 160, 80, nullptr, nullptr));
  face->AppendChild(info, 50, 0);
  info->SetVisible(FALSE);
  uiBMText* name = Text(info, "name", 10, 10);
  face->SetLPDefFace(picture);
  face->SetLPInfo(info);
  face->SetLPTextName(name);
  face->SetElapseTime(100000);
  face->SetNameText("东风 wins");

  clock->SetClock(1, 8);
  box->SetOutTime(9, 1);
  // 241 frames of 1000/60 ms make about 4017 ms, one frame past four seconds, so the result does
  // not hang on rounding at the boundary: the clock set to 8 stands at 4.
  frames(241);
  ASSERT_EQ(clock->GetSeconds(), 4u);
  // The face is 40 x 40 at 40,360, so this hits its centre. The tap opens the info hidden above,
  // which must still be open 30 frames later.
  Tap(60, 380);
  // Added only now because the text moves from its first frame: 30 frames take it from 300 to 270
  // in the crop. It is white because WhiteIn looks for white.
  marquee->AddZoumadengMsg("东南西北 wins|0xFFFFFFFF|3");
  texts->PushOneText("东风");
  frames(30);

  EXPECT_TRUE(clock->IsAniPlaying());
  EXPECT_EQ(tens->GetStyle(), 1);
  EXPECT_TRUE(box->IsRender());
  // 271 frames are about 4.5 s, so four whole seconds are gone from the 9 set above.
  EXPECT_STREQ(countdown->GetText(), "5秒后关闭");
  EXPECT_EQ(load->GetSize(), (Size{50, 20}));
  EXPECT_TRUE(marquee->IsVisible());
  EXPECT_NE(texts->GetMovingText(), nullptr);
  EXPECT_FALSE(face->IsInfoHidden());

  const engine::Image window = headless->readPixels();
  ASSERT_EQ(window.width(), 960);
  ASSERT_EQ(window.height(), 640);
  // The load bar shows its left quarter only.
  const engine::Image::Color shown = window.pixel(40 + 10, 210);
  // The bar starts at 40,200 and shows x 40 to 90, so x 50 lies on its picture.
  EXPECT_EQ(shown.r, 255);
  EXPECT_EQ(shown.b, 0);
  const engine::Image::Color cropped = window.pixel(40 + 100, 210);
  // x 140 lies within the full bar, which would reach 240, but past the quarter's end at 90.
  EXPECT_NE(cropped.r, 255);
  // The marquee's text straddles the crop's right edge (world x 345): its
  // first glyph is drawn, its third, past the edge, is not.
  EXPECT_FLOAT_EQ(marquee->GetScrollText()->GetWorldPosX(), 40 + 5 + 270);
  // The text starts at 315 and these characters are 16 wide: the first covers 315 to 331 and holds
  // column 322, the second crosses the edge at 345, and the third starts at 347 and would hold
  // column 348.
  EXPECT_TRUE(WhiteIn(window, 322, 262, 284));
  EXPECT_FALSE(WhiteIn(window, 348, 262, 284));

  // A failed EXPECT does not end the test, so the picture is written even when a probe fails and
  // can be looked at.
  EXPECT_TRUE(headless->snapshot(std::string(TABLE_SNAPSHOT_DIR) + "table_widgets_panel.png"));
}

}  // namespace
