// A configured screen drawn at 1280 x 720 through the component interface:
// built, overlaid for "1280-800", tapped and given a text, then probed on
// the drawn frame. The picture goes to the build folder.
#include "lobby/LobbyRegistrar.h"

#include "config/CCfgPlayerFace.h"
#include "config/ClientImpl.h"
#include "config/ConfigRegistrar.h"
#include "config/CLCFG.h"
#include "config/GUIConfig.h"

#include "client/UIEvents.h"

#include "GUI/Source/WidgetCodes.h"
#include "table/widgets/uiClock.h"
#include "table/widgets/uiMovingText.h"
#include "table/widgets/uiNumber.h"

#include "GUI/Source/CBaseScene.h"
#include "GUI/Source/CGAtr.h"
#include "GUI/Source/CResMgr.h"
#include "GUI/Source/uiTextCtrl.h"

#include "tests/config/RecordingShell.h"
#include "tests/lobby/PixelProbes.h"

#include "platform/engine/core/Create.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/backend/HeadlessView.h"
#include "platform/engine/media/Image.h"
#include "platform/engine/core/Input.h"
#include "platform/engine/core/ReleasePool.h"
#include "platform/engine/core/Scene.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

namespace {

using pixel_probes::Near;
using pixel_probes::WhiteIn;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// Reference units to frame pixels: the root's scale on a 1280 x 720 frame.
constexpr float kScale = 720.0f / 640;

// The fixture owns one engine run per test: a headless view, a running scene and a CBaseScene
// whose root, top, receives the configured screen. The objects depend on each other in the order
// SetUp makes them, so TearDown takes them down from the screen outwards. Tests only have to fill
// view; WidgetEventTest below builds on the same members.
class HeadlessScreenTest : public ::testing::Test {
 protected:
  // The search paths go in before parseXML, which is given a bare file name. Each path is put in
  // front of those already there, so the table fixtures are looked through before the GUI
  // fixtures. An ASSERT that fails here skips the test body but not TearDown, which therefore has
  // to cope with members that are still null.
  void SetUp() override {
    engine::Files::instance().addSearchPathInFront(GUI_FIXTURES);
    engine::Files::instance().addSearchPathInFront(TABLE_FIXTURES);
    ASSERT_TRUE(CResMgr::instance()->parseXML("res_table.xml"));
    RegisterConfigTypes();
    RegisterLobbyTypes();
    headless = engine::HeadlessView::create(kWidth, kHeight);
    ASSERT_NE(headless, nullptr);
    director().setView(headless);
    scene = engine::create<engine::Scene>();
    director().runWithScene(scene);
    layer = engine::create<CBaseScene>();
    scene->addChild(layer);
    top = layer->GetRootGui();
    director().step(0);
  }
  // view is null when a test or SetUp stopped before creating the interface, hence the check. The
  // focus pointer, the configuration cache and the overlay map are static and outlive the fixture,
  // so they are reset by hand; otherwise the next test in the process would start with this one's
  // leftovers.
  void TearDown() override {
    if (view) view->Release();
    CGAtr::ms_lpFocus = nullptr;
    CGAtr::ReleaseWillDeletes();
    director().end();
    director().step(0);
    engine::ReleasePool::instance().drain();
    GUIConfigRemoveCache();
    CLCFG::ms_UpdateCfgMap.clear();
    engine::Files::instance().removeSearchPath(TABLE_FIXTURES);
    engine::Files::instance().removeSearchPath(GUI_FIXTURES);
  }
  static engine::Director& director() { return engine::Director::getInstance(); }
  static void frame() { director().step(1.0f / 60); }

  // The frame point of a point in reference units of the root.
  static int At(float units) { return static_cast<int>(units * kScale); }

  // Given to the director in SetUp and not deleted by the fixture; it is kept here to read the
  // drawn pixels back.
  engine::HeadlessView* headless = nullptr;
  engine::Scene* scene = nullptr;
  CBaseScene* layer = nullptr;
  GUI* top = nullptr;
  // Filled by CreateClientInterfaceEx and held by the fixture from then on: TearDown gives it back
  // with Release, so a test must not release it too.
  IGameView* view = nullptr;
  RecordingShell shell;
};

// The steps depend on each other: the overlay and the text address widgets that the first event
// has built, and the pixels are read only after the frame that follows the tap.
TEST_F(HeadlessScreenTest, ScreenIsBuiltOverlaidTappedAndDrawnAt1280x720) {
  ASSERT_EQ(CreateClientInterfaceEx(&view), 0);
  ASSERT_EQ(view->Create(top), 1);
  const std::string file = std::string(CONFIG_FIXTURES) + "headless.xml";
  EventCreateCfgGui create;
  std::strcpy(create.file, file.c_str());
  std::strcpy(create.key, "KW_SHOW");
  // Every event goes through the same door: an id, the record's bytes and their size. 0 means the
  // event was handled.
  ASSERT_EQ(view->Invoke(&shell, EventCreateCfgGui::ID, create.data(), sizeof create), 0);
  EventUpdateCfgGui update;
  std::strcpy(update.file, file.c_str());
  std::strcpy(update.key, "KW_SHOW");
  // The overlay is named by this text and not worked out from the view, which is 1280 x 720 here.
  std::strcpy(update.resolution, "1280-800");
  ASSERT_EQ(view->Invoke(&shell, EventUpdateCfgGui::ID, update.data(), sizeof update), 0);
  EventSetText text;
  std::strcpy(text.key, "KW_TEXT");
  std::strcpy(text.text, "WWWW");
  ASSERT_EQ(view->Invoke(&shell, EventSetText::ID, text.data(), sizeof text), 0);
  frame();

  // The button sits 20 units in from the bottom-right corner.
  const float okX = (1280 / kScale - 80 - 20 + 40), okY = (640 - 20 - 20);
  // The centre of the 80-unit-wide button, turned into frame pixels. The root is 1280 / 1.125 =
  // 1137.78 units wide, so x is 1077.78 units or 1212.5 pixels, and y is 600 units or 675 pixels.
  engine::Input::touchBegan(0, okX * kScale, okY * kScale);
  engine::Input::touchEnded(0, okX * kScale, okY * kScale);
  frame();
  // The shell records whatever commands the screen sends, so only the clicks are counted. The
  // exact count of one catches a tap reported twice as well as one that is lost.
  int clicks = 0;
  for (const RecordingShell::Sent& sent : shell.sent) {
    const EventChildCmd record = sent.command();
    if (record.command != WidgetCodes::kClick) continue;
    ++clicks;
    EXPECT_STREQ(record.key, "KW_OK");
    EXPECT_EQ(sent.view, view);
  }
  EXPECT_EQ(clicks, 1);

  const engine::Image image = headless->readPixels();
  // The picture is written before the probes run, so a failing probe still leaves an image to look
  // at.
  EXPECT_TRUE(headless->snapshot(std::string(SNAPSHOT_DIR) + "config_screen_1280x720.png"));
  struct Probe {
    const char* what;
    int x, y;
    int r, g, b;
  };
  // The points are frame pixels, with At cutting off fractions: At(120) is 135 and At(470) is 528,
  // from 528.75. The button's probe lies 10 units in from the left and 10 up from the bottom of
  // its 80 x 40 box, at pixel (1178, 686). The last row expects the bare background, which proves
  // that the overlay moved the face and did not add a second one.
  const Probe probes[] = {
      {"background near the top-left corner", 40, 40, 40, 40, 40},
      {"background near the bottom-right corner", kWidth - 40, kHeight - 40, 40, 40, 40},
      {"face at its scaled place", At(120), At(120), 0, 255, 255},
      // A one-frame button draws its picture at the bottom-left of its box.
      {"button in its scaled corner", At(1280 / kScale - 90), At(610), 0, 200, 0},
      {"overlaid face at its new place", At(520), At(470), 0, 255, 255},
      {"overlaid face gone from its old place", At(520), At(120), 40, 40, 40},
  };
  // The stretched picture's edges are darker, but nothing of the frame is
  // left uncovered.
  for (const auto& [x, y] : {std::pair{0, 0}, {kWidth - 1, 0}, {0, kHeight - 1},
                             {kWidth - 1, kHeight - 1}}) {
    // The inside of the background reads 40, so a floor of 15 leaves room for the darker edge and
    // still fails on a black corner.
    EXPECT_GT(image.pixel(x, y).r, 15) << x << "," << y;
  }
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.what);
    const engine::Image::Color c = image.pixel(p.x, p.y);
    // The casts make the channels print as numbers even if they are stored as bytes, which a
    // stream would write as characters.
    EXPECT_TRUE(Near(c, p.r, p.g, p.b)) << int(c.r) << "," << int(c.g) << "," << int(c.b);
  }
  // The text lies inside its 300 x 40 box at (300, 300).
  EXPECT_TRUE(WhiteIn(image, At(300), At(300), At(600), At(340)));
  // These two areas start just outside the box, 5 units below it and 10 to its right, so a text
  // that spills over or is placed wrongly is caught.
  EXPECT_FALSE(WhiteIn(image, At(300), At(345), At(600), At(380)));
  EXPECT_FALSE(WhiteIn(image, At(610), At(300), At(700), At(340)));
}

}  // namespace

namespace {

// Starts each test with the "KW_SHOW" screen already built and no overlay applied. The tests then
// talk to it as a client would, by events, and look at the widgets behind the keys. The inherited
// TearDown releases the view.
class WidgetEventTest : public HeadlessScreenTest {
 protected:
  void SetUp() override {
    HeadlessScreenTest::SetUp();
    ASSERT_EQ(CreateClientInterfaceEx(&view), 0);
    ASSERT_EQ(view->Create(top), 1);
    EventCreateCfgGui create;
    std::strcpy(create.file, (std::string(CONFIG_FIXTURES) + "headless.xml").c_str());
    std::strcpy(create.key, "KW_SHOW");
    ASSERT_EQ(view->Invoke(&shell, EventCreateCfgGui::ID, create.data(), sizeof create), 0);
  }
  // The record is taken by reference and its own bytes are passed on, so an answer written into it
  // reaches the caller; Find reads its handle that way. Record must be the concrete event type,
  // since sizeof supplies the size.
  template <class Record>
  int Send(unsigned id, Record& record) {
    return view->Invoke(&shell, id, record.data(), sizeof record);
  }
  // Asks the screen for the handle of a key and turns it back into a widget. The dynamic_cast
  // gives null when the widget is of another class, so a wrong type shows up as a missing widget.
  template <class Widget>
  Widget* Find(const char* key) {
    EventGetCfgGui get;
    std::strcpy(get.key, key);
    EXPECT_EQ(Send(EventGetCfgGui::ID, get), 0);
    return dynamic_cast<Widget*>(GUI::FromHandle(get.handle));
  }
};

TEST_F(WidgetEventTest, NumberEventPicksTheDigitFrameOfItsStyle) {
  EventSetNumberUI number;
  std::strcpy(number.key, "KW_DIGITS");
  number.number = 7;
  number.style = 1;
  ASSERT_EQ(Send(EventSetNumberUI::ID, number), 0);
  auto* digits = Find<uiNumber>("KW_DIGITS");
  ASSERT_NE(digits, nullptr);
  ASSERT_NE(digits->GetPosition(0), nullptr);
  // The digit pictures lie in one strip with twelve frames to a style, so digit 7 of style 1 is
  // frame 12 + 7 = 19.
  EXPECT_EQ(digits->GetPosition(0)->GetAniFrameFocus(), 1 * 12 + 7);
}

TEST_F(WidgetEventTest, ClockEventsStartAndStopTheCountdown) {
  EventSetClock set;
  std::strcpy(set.key, "KW_TIMER");
  set.value = 3;
  set.seconds = 15;
  ASSERT_EQ(Send(EventSetClock::ID, set), 0);
  auto* clock = Find<uiClock>("KW_TIMER");
  ASSERT_NE(clock, nullptr);
  EXPECT_TRUE(clock->IsRunning());
  // The record's value becomes the clock's id, while seconds holds the length of the countdown.
  EXPECT_EQ(clock->GetClockID(), 3u);
  EventKeyValue kill;
  std::strcpy(kill.key, "KW_TIMER");
  // Stopping needs no more than the key, so it uses the general key-value record, with an id from
  // uievent in place of an ID of the record's own.
  ASSERT_EQ(Send(uievent::KILL_CLOCK, kill), 0);
  EXPECT_FALSE(clock->IsRunning());
}

TEST_F(WidgetEventTest, TextsQueueAndChipsPlayTheirAnimation) {
  EventSetMovingText rising;
  std::strcpy(rising.key, "KW_RISING");
  std::strcpy(rising.text, "+100");
  ASSERT_EQ(Send(EventSetMovingText::ID, rising), 0);
  // The text may still wait in the queue or may already have been taken out to move. Adding the
  // two accepts either state, so the check does not depend on when the widget starts it.
  EXPECT_GE(Find<uiMovingText>("KW_RISING")->GetQueueSize() +
                (Find<uiMovingText>("KW_RISING")->GetMovingText() ? 1u : 0u),
            1u);
  EventSetChipAni chip;
  std::strcpy(chip.key, "KW_CHIP");
  std::strcpy(chip.animation, "T.Face");
  chip.count = 1;
  ASSERT_EQ(Send(EventSetChipAni::ID, chip), 0);
  GUI* shown = Find<GUI>("KW_CHIP");
  EXPECT_STREQ(shown->GetResName(), "T.Face");
  EXPECT_TRUE(shown->IsVisible());
  // This local hides the fixture's frame() for the rest of the test, so no frame can be run by
  // that name below.
  EventKeyValue frame;
  std::strcpy(frame.key, "KW_CHIP");
  frame.value = 1;
  ASSERT_EQ(Send(uievent::SET_GUI_FRAME, frame), 0);
  EXPECT_EQ(shown->GetAniFrameFocus(), 1);
}

}  // namespace

namespace {

// One set of game results with the two texts the panel must make of it. The total in record is the
// sum of the four counts.
struct FaceCase {
  int win, lost, draw, escape;
  const char* rate;
  const char* record;
};

TEST_F(WidgetEventTest, TappingAFaceFillsThePlayerPanelOnce) {
  // Three wins in 3 + 1 = 4 games give 75％. The second row has no games at all, where the rate
  // must come out as 0％ instead of a division by zero.
  const FaceCase cases[] = {
      {3, 1, 0, 0, "75％", "总4 胜3 负1 平0 逃0"},
      {0, 0, 0, 0, "0％", "总0 胜0 负0 平0 逃0"},
  };
  auto* face = Find<CCfgPlayerFace>("KW_SEAT");
  ASSERT_NE(face, nullptr);
  GUI* panel = Find<GUI>("KW_PLAYER_INFO");
  for (const FaceCase& c : cases) {
    SCOPED_TRACE(c.rate);
    // Taking the panel down first is what allows the next tap to fill it, as the end of this test
    // shows.
    panel->SetRender(FALSE);
    face->SetPlayerInfo(1, "east", "1001", "50", c.win, c.lost, c.draw, c.escape, "");
    // The click handler is called directly, so neither hit testing nor the face's place on the
    // screen plays a part.
    face->OnMouseLButton(0, 0, BUTTON_CLICKED);
    EXPECT_TRUE(panel->IsRender());
    EXPECT_FALSE(face->IsInfoHidden());
    EXPECT_STREQ(Find<uiTextCtrl>("KW_PF_TEXT_NAME")->GetText(), "east");
    EXPECT_STREQ(Find<uiTextCtrl>("KW_PF_TEXT_WINLOST")->GetText(), c.rate);
    EXPECT_STREQ(Find<uiTextCtrl>("KW_PINFO_TEXT_ALLROUNG")->GetText(), c.record);
    EXPECT_EQ(Find<GUI>("KW_PINFO_FACE")->GetAniFrameFocus(), 1);
  }
  // With the panel up, another tap does not fill it again.
  face->SetPlayerInfo(0, "west", "1002", "9", 1, 0, 0, 0, "");
  // The last round left the panel up, so the name must still be "east" although the face now holds
  // "west".
  face->OnMouseLButton(0, 0, BUTTON_CLICKED);
  EXPECT_STREQ(Find<uiTextCtrl>("KW_PF_TEXT_NAME")->GetText(), "east");
}

}  // namespace
