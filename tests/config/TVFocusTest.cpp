// The D-pad focus tool on the TV fixture: keys go through the scene, frames
// through the director, and the buttons record the focus commands and the
// taps they get.
#include "ScreenFixture.h"

#include "config/CCfgGUI.h"
#include "config/CGUICfg.h"
#include "config/CCfgScrollBar.h"
#include "config/TVKeys.h"

#include "table/widgets/uiButton.h"

#include "client/UIEvents.h"

#include "GUI/Source/CBaseScene.h"
#include "GUI/Source/GuiCommand.h"

#include "platform/engine/core/Files.h"
#include "platform/engine/media/Image.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// What the recording buttons saw, in order.
std::vector<std::string> g_seen;

// A record class may belong to one row only, so the probe needs a class of its own even though it
// adds nothing to CGUICfg.
class ProbeCfg : public CGUICfg {};

// Writes down what reaches a button and then passes it on to CCfgGUI, so the normal handling still
// runs and the shell still gets its records.
class ProbeBinder : public CCfgGUI {
 public:
  // The value kFocusTaken means that the widget has lost the focus; any other is written as
  // gained. The suffix for a foreign sender makes each exact comparison of g_seen check the sender
  // as well.
  UINT OnCommand(HGUI from, UINT cmd, UINT w, DWORD l) override {
    if (cmd == TVKeys::kFocusCommand) {
      g_seen.push_back(Key() + (l == TVKeys::kFocusTaken ? " lost" : " gained") +
                       (from == this ? "" : " from elsewhere"));
    }
    return CCfgGUI::OnCommand(from, cmd, w, l);
  }
  // The position is cut to whole numbers to give plain text, such as "KW_B mouse 1 at 50,20".
  void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override {
    g_seen.push_back(Key() + " mouse " + std::to_string(state) + " at " +
                     std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
    CCfgGUI::OnMouseLButton(x, y, state);
  }

 private:
  // A binder has no record between leaving the pool and being built, hence the "?".
  std::string Key() const { return GetCfg() ? GetCfg()->GetKey() : "?"; }
};

// The scroll bar's thumb must be a button; the lobby's button row is not
// linked here.
class ThumbCfg : public CGUICfg {};
class ThumbBinder : public CCfgBinder<uiButton, ThumbCfg> {};

// Weigh clears the tool's registry by walking this list. A focusable button of the fixture that is
// missing here would keep its weight and compete in the move cases.
const char* const kButtons[] = {"KW_A", "KW_B", "KW_C", "KW_D", "KW_E",  "KW_F",      "KW_G",
                                "KW_I", "KW_H", "KW_MOVER", "KW_DLG_OK", "KW_DLG_NO"};

}  // namespace

// Runs the focus tool inside a scene of its own. A key enters through tvScene and reaches
// whichever widget holds the scene's key focus: the tool, the scroll bar or the edit field. The
// effects are read from the tool's two focus pointers, from g_seen for the buttons and from the
// shell for what leaves the screen.
class TVFocusTest : public ScreenTest {
 protected:
  static constexpr const char* kTV = "KW_TVS";

  void SetUp() override {
    ScreenTest::SetUp();
    // Two table rows are borrowed for the test classes. Registering the same class in the same row
    // again is accepted, so this can run before every test.
    RegisterGUICfgType<ProbeCfg>("ActivityPanel");
    RegisterGuiBinderType<ProbeBinder>("ActivityPanel");
    RegisterGUICfgType<ThumbCfg>("RoomPanel");
    RegisterGuiBinderType<ThumbBinder>("RoomPanel");
    // Must come before LoadRes, which is given a bare file name and finds it through this path.
    engine::Files::instance().addSearchPathInFront(CONFIG_FIXTURES);
    ASSERT_TRUE(CBaseScene::LoadRes("tvres.xml"));
    tvScene = engine::create<CBaseScene>();
    ASSERT_NE(tvScene, nullptr);
    scene->addChild(tvScene);
    parent = MakeWidget("parent", 960, 640);
    // The screen hangs under the root widget of tvScene, because that is the scene to which Key()
    // sends its keys.
    tvScene->GetRootGui()->AppendChild(parent, 0, 0);
    // The list is global and outlives each test, so it has to start empty.
    g_seen.clear();
  }
  void TearDown() override {
    // Taken out again so that later suites do not find this folder's files first.
    engine::Files::instance().removeSearchPath(CONFIG_FIXTURES);
    ScreenTest::TearDown();
  }

  // The TV screen built and given its TV overlay, as a TV box does.
  void BuildTV() {
    // A failed ASSERT here leaves only this helper and not the test that called it.
    ASSERT_TRUE(ui->CreateCfgUI(Fixture("tvfocus.xml"), kTV, parent));
    ui->InitShell(&shell);
    ASSERT_TRUE(ui->UpdateCfgUI(Fixture("tvfocus.xml"), kTV, "TV"));
    ASSERT_NE(Tool(), nullptr);
  }
  // Looked up on each call, because some tests rebuild the screen several times and a kept pointer
  // would refer to the tool of an earlier one.
  uiTVTool* Tool() { return dynamic_cast<uiTVTool*>(ui->GetBinder()->GetTVTool()); }

  // Only the given widgets registered, with their weights.
  void Weigh(const std::map<std::string, long>& weights) {
    for (const char* key : kButtons) Tool()->RemoveTVGui(Gui(key));
    Tool()->RemoveTVGui(Gui("KW_EDIT"));
    Tool()->RemoveTVGui(Gui("KW_SCROLL"));
    // A std::map is walked in key order, so KW_F is registered before KW_H and KW_I however the
    // row lists them. The case of an exact tie depends on this.
    for (const auto& [key, weight] : weights) Tool()->AppendTVGui(Gui(key), weight);
  }
  void Key(UINT key) { tvScene->keyDown(static_cast<int>(key), 0); }
  // The key of the widget, "" for null, "?" for one not of the screen.
  std::string KeyOf(const GUI* widget) {
    if (!widget) return "";
    for (const char* key : kButtons) {
      if (Gui(key) == widget) return key;
    }
    for (const char* key : {"KW_EDIT", "KW_SCROLL", "KW_SCROLL_BTN_MOVE", "KW_AUTO"}) {
      if (Gui(key) == widget) return key;
    }
    return "?";
  }
  std::string KeyFocus() { return KeyOf(Tool()->GetKeyFocusGui()); }
  std::string CircleFocus() { return KeyOf(Tool()->GetCircleFocusGui()); }
  // The circle focus is where the frame lies and where OK acts; the key focus is the widget chosen
  // to take the keys. Both are set, and the list is then emptied so that a test sees only what its
  // own key causes.
  void FocusOn(const std::string& key) {
    Tool()->SetCircleFocusGui(Gui(key));
    Tool()->SetKeyFocusGui(Gui(key));
    g_seen.clear();
  }
  // The frame lies exactly on the widget.
  void ExpectFramed(const std::string& key) {
    GUI* frame = Tool()->GetFocusFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsRender());
    GUI* widget = Gui(key);
    // World positions are compared because the frame and the widget can have different parents.
    EXPECT_EQ(frame->GetWorldPos().x, widget->GetWorldPos().x);
    EXPECT_EQ(frame->GetWorldPos().y, widget->GetWorldPos().y);
    EXPECT_EQ(frame->GetSize(), widget->GetSize());
  }

  CBaseScene* tvScene = nullptr;
  GUI* parent = nullptr;
};

TEST_F(TVFocusTest, TheToolSitsOnTopWithItsHiddenFrameAndTakesTheBestWidget) {
  BuildTV();
  uiTVTool* tool = Tool();
  GUI* root = ui->GetBinder()->GetGui();
  EXPECT_EQ(tool->GetParent(), root);
  EXPECT_EQ(root->GetIndexByChild(tool), root->GetChildTotal() - 1);
  EXPECT_STREQ(tool->GetCaption(), "TVTool");
  EXPECT_FALSE(tool->IsCapture());
  GUI* frame = tool->GetFocusFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_STREQ(frame->GetCaption(), "焦点圈选");
  EXPECT_FALSE(frame->IsCapture());
  // Every binder of the tree reaches the one tool.
  EXPECT_EQ(ui->FindBinder("KW_DLG_OK")->GetTVTool(), tool);
  EXPECT_EQ(tool->GetTVWeight(Gui("KW_B")), 1102);
  EXPECT_EQ(tool->GetTVWeight(Gui("KW_G")), 0);
  EXPECT_EQ(tool->GetTVWeight(nullptr), 0);
  // 1102 and 1302 share the best priority: the one built first wins.
  EXPECT_EQ(KeyFocus(), "KW_B");
  EXPECT_EQ(CircleFocus(), "KW_B");
  // The scene sends its keys to the tool and not to KW_B, so that the tool can move the focus from
  // widget to widget.
  EXPECT_EQ(tvScene->GetKeyFocus(), tool);
  ExpectFramed("KW_B");
}

// A screen, some keys and the widget that must end up focused. In a weight the hundreds digit is
// the row and the digits after it the priority: 1102 is row 1 with priority 2, and 1201 is row 2
// with priority 1.
struct MoveCase {
  const char* what;
  std::map<std::string, long> weights;
  const char* start;  // "" for the tool's own choice of the layer's default
  std::vector<UINT> keys;
  const char* focus;  // "" for none
};

// Up and down change rows and wrap at the ends, landing on the best priority: with 1101, 1102 and
// 1201, two downs go KW_B, KW_D, KW_B. Left and right stay in the row and go by position. Priority
// 0 only bars a widget from the default choice: with 1100 and 1101, left from KW_B still lands on
// KW_A.
TEST_F(TVFocusTest, KeysMoveTheFocusByRowsPriorityAndCloseness) {
  using namespace TVKeys;
  const MoveCase cases[] = {
      {"the default is the best priority", {{"KW_A", 1101}, {"KW_B", 1102}, {"KW_D", 1201}}, "",
       {}, "KW_B"},
      {"down goes to the next row", {{"KW_A", 1101}, {"KW_B", 1102}, {"KW_D", 1201}}, "",
       {kDown}, "KW_D"},
      {"down from the last row wraps to the top row's best",
       {{"KW_A", 1101}, {"KW_B", 1102}, {"KW_D", 1201}}, "", {kDown, kDown}, "KW_B"},
      {"up from the top row wraps to the bottom row's best",
       {{"KW_A", 1101}, {"KW_D", 1201}, {"KW_E", 1202}}, "KW_A", {kUp}, "KW_E"},
      {"up goes to the row above", {{"KW_A", 1101}, {"KW_D", 1201}, {"KW_E", 1202}}, "KW_E",
       {kUp}, "KW_A"},
      {"up takes a higher widget of the same row first", {{"KW_F", 1201}, {"KW_H", 1202}},
       "KW_H", {kUp}, "KW_F"},
      {"left and right within a row of two", {{"KW_A", 1100}, {"KW_B", 1101}}, "", {kLeft},
       "KW_A"},
      {"right from the right end of two wraps", {{"KW_A", 1100}, {"KW_B", 1101}}, "", {kRight},
       "KW_A"},
      {"right from the rightmost wraps to the leftmost",
       {{"KW_A", 1101}, {"KW_B", 1102}, {"KW_C", 1103}}, "KW_C", {kRight}, "KW_A"},
      {"left from the leftmost wraps to the rightmost",
       {{"KW_A", 1101}, {"KW_B", 1102}, {"KW_C", 1103}}, "KW_A", {kLeft}, "KW_C"},
      {"sideways never leaves the row", {{"KW_A", 1101}, {"KW_D", 1201}}, "KW_A", {kLeft, kRight},
       "KW_A"},
      {"on equal centre x the closer centre y wins, built later or not",
       {{"KW_H", 1201}, {"KW_F", 1202}, {"KW_G", 1203}}, "KW_H", {kLeft}, "KW_G"},
      {"an exact tie keeps the first in registry order",
       {{"KW_H", 1201}, {"KW_I", 1202}, {"KW_F", 1203}}, "KW_H", {kLeft}, "KW_F"},
      {"a layer of priority 0 only takes no focus", {{"KW_A", 1100}, {"KW_B", 1100}}, "", {},
       ""},
      {"a key outside the set moves nothing", {{"KW_A", 1101}, {"KW_B", 1102}}, "KW_A", {4, 67},
       "KW_A"},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.what);
    BuildTV();
    Weigh(c.weights);
    if (*c.start) {
      FocusOn(c.start);
    } else {
      // BuildTV chose its focus by the fixture's own weights, so the choice has to be made again
      // for those just set.
      Tool()->AutoChooseFocus();
    }
    for (UINT key : c.keys) Key(key);
    EXPECT_EQ(KeyFocus(), c.focus);
    EXPECT_EQ(CircleFocus(), c.focus);
    if (*c.focus) {
      ExpectFramed(c.focus);
    } else {
      EXPECT_FALSE(Tool()->GetFocusFrame()->IsRender());
    }
    // Ends this row's screen together with its tool, so the next row starts from a new build.
    ui->ReleaseCfgUI();
  }
}

struct FocusCommandCase {
  const char* what;
  std::map<std::string, long> weights;
  const char* start;
  UINT key;
  // The exact list in order; an empty one means that the key must send nothing at all.
  std::vector<std::string> seen;
};

// The old widget hears of its loss before the new one hears of its gain. Up and down set the focus
// again even when there is nowhere to go, so a lone widget gets both commands. Left and right that
// find nothing send none.
TEST_F(TVFocusTest, EveryFocusChangeSendsLostThenGained) {
  const FocusCommandCase cases[] = {
      {"a move", {{"KW_A", 1101}, {"KW_B", 1102}}, "KW_A", TVKeys::kRight,
       {"KW_A lost", "KW_B gained"}},
      {"up with nothing to go to re-sets the focus", {{"KW_A", 1101}}, "KW_A", TVKeys::kUp,
       {"KW_A lost", "KW_A gained"}},
      {"down likewise", {{"KW_A", 1101}}, "KW_A", TVKeys::kDown, {"KW_A lost", "KW_A gained"}},
      {"left that finds nothing keeps it quietly", {{"KW_A", 1101}, {"KW_D", 1201}}, "KW_D",
       TVKeys::kLeft, {}},
  };
  for (const FocusCommandCase& c : cases) {
    SCOPED_TRACE(c.what);
    BuildTV();
    Weigh(c.weights);
    FocusOn(c.start);
    Key(c.key);
    EXPECT_EQ(g_seen, c.seen);
    ui->ReleaseCfgUI();
  }
}

// OK imitates a tap: the focused button gets states 1, 0 and 2 in that order, and each one goes on
// to the shell as a child command with the button's key. Both OK keys must act alike.
TEST_F(TVFocusTest, OkPressesReleasesAndClicksTheFocusedWidgetAtItsCentre) {
  BuildTV();
  for (UINT ok : {TVKeys::kCenter, TVKeys::kEnter}) {
    SCOPED_TRACE(ok);
    g_seen.clear();
    // Both logs are emptied for each key, otherwise the second key would be judged with the first
    // one's three entries still in them.
    shell.sent.clear();
    Key(ok);
    EXPECT_EQ(g_seen, (std::vector<std::string>{"KW_B mouse 1 at 50,20", "KW_B mouse 0 at 50,20",
                                                "KW_B mouse 2 at 50,20"}));
    // Stops before the loop would index past the end of a shorter list.
    ASSERT_EQ(shell.sent.size(), 3u);
    const UINT states[] = {BUTTON_PRESSED, BUTTON_RELEASED, BUTTON_CLICKED};
    for (std::size_t i = 0; i < 3; ++i) {
      // A record of the wrong size comes back zeroed, so it shows up below as an empty key.
      const EventChildCmd record = shell.sent[i].command();
      EXPECT_EQ(shell.sent[i].event, EventChildCmd::ID);
      EXPECT_STREQ(record.key, "KW_B");
      EXPECT_EQ(record.command, static_cast<std::uint32_t>(GUICMD_BUTTON));
      EXPECT_EQ(record.wparam, states[i]);
      EXPECT_EQ(record.lparam, 0u);
    }
  }
  // Without a circle focus nothing is sent.
  Tool()->SetCircleFocusGui(nullptr);
  EXPECT_FALSE(Tool()->GetFocusFrame()->IsRender());
  g_seen.clear();
  shell.sent.clear();
  // Called directly, so the silence must come from the missing circle focus and not from a key
  // that never arrived.
  Tool()->OnKeyOK();
  EXPECT_TRUE(g_seen.empty());
  EXPECT_TRUE(shell.sent.empty());
}

TEST_F(TVFocusTest, ADialogLayerDrawsTheFocusWhileShownAndGivesItBack) {
  BuildTV();
  frame();
  EXPECT_EQ(KeyFocus(), "KW_B");
  Gui("KW_DLG")->SetVisible(TRUE);
  // The tool looks for the layer to use while a frame runs, so showing or hiding the dialog needs
  // a frame before the focus is checked.
  frame();
  EXPECT_EQ(KeyFocus(), "KW_DLG_NO");
  ExpectFramed("KW_DLG_NO");
  // Moves stay in the dialog's layer.
  Key(TVKeys::kLeft);
  EXPECT_EQ(KeyFocus(), "KW_DLG_OK");
  Gui("KW_DLG")->SetVisible(FALSE);
  frame();
  EXPECT_EQ(KeyFocus(), "KW_B");
  ExpectFramed("KW_B");
}

// Asks for the focus through the screen's event interface, then moves and resizes the widget
// without telling the tool. The next frame must bring the focus frame to the new place and size.
TEST_F(TVFocusTest, TheFrameFollowsAMovingWidgetWithinOneFrame) {
  BuildTV();
  EventKey record;
  std::strcpy(record.key, "KW_MOVER");
  ASSERT_EQ(ui->Invoke(uievent::SET_TV_KEY_FOCUS, record.data(), sizeof record), 0);
  EXPECT_EQ(KeyFocus(), "KW_MOVER");
  ExpectFramed("KW_MOVER");
  Gui("KW_MOVER")->SetStartPos(650, 420);
  Gui("KW_MOVER")->SetSize(90, 36);
  frame();
  ExpectFramed("KW_MOVER");
  EXPECT_EQ(Tool()->GetSize(), Gui("KW_MOVER")->GetSize());
}

// Follows the scene's key focus as it passes between the tool and the two widgets that handle keys
// themselves. While the scroll bar has the keys, the frame lies on its thumb and right moves the
// thumb by 20 instead of moving the focus.
TEST_F(TVFocusTest, TheEditFieldAndTheScrollBarTakeTheKeysAndGiveThemBack) {
  BuildTV();
  // Down from the top row: the third row's best is the scroll bar.
  Key(TVKeys::kDown);
  Key(TVKeys::kDown);
  ASSERT_EQ(KeyFocus(), "KW_SCROLL");
  auto* bar = dynamic_cast<CCfgScrollBar*>(Gui("KW_SCROLL"));
  ASSERT_NE(bar, nullptr);
  GUI* thumb = Gui("KW_SCROLL_BTN_MOVE");
  EXPECT_EQ(tvScene->GetKeyFocus(), bar);
  EXPECT_EQ(CircleFocus(), "KW_SCROLL_BTN_MOVE");
  // Saved before the key, because the thumb is checked by how far it moves and not by a fixed
  // position.
  const float before = thumb->GetWorldPos().x;
  Key(TVKeys::kRight);
  EXPECT_EQ(thumb->GetWorldPos().x, before + 20);
  ExpectFramed("KW_SCROLL_BTN_MOVE");
  // Left from the thumb reaches the edit field once the tool has the keys.
  Key(TVKeys::kUp);
  // Up makes the bar hand the keys back; without that, no later key would reach the tool.
  EXPECT_EQ(tvScene->GetKeyFocus(), Tool());
  EXPECT_NE(KeyFocus(), "KW_SCROLL");
  FocusOn("KW_EDIT");
  GUI* edit = Gui("KW_EDIT");
  EXPECT_EQ(tvScene->GetKeyFocus(), edit);
  // Selecting the field gives it the scene's keys, and after OK the field itself has the input
  // focus. Down then leaves it and returns the keys to the tool.
  Key(TVKeys::kCenter);
  EXPECT_TRUE(edit->IsFocus());
  Key(TVKeys::kDown);
  EXPECT_EQ(tvScene->GetKeyFocus(), Tool());
  EXPECT_TRUE(Tool()->IsKeyEnable());
}

// The new widget's priority 3 beats the 2 of KW_B, yet neither building it nor a frame moves the
// focus. The choice is made anew only by AutoChooseFocus.
TEST_F(TVFocusTest, AWidgetBuiltOnDemandRegistersButTakesTheFocusOnlyWhenAsked) {
  BuildTV();
  ASSERT_TRUE(ui->AutoCreateSelf("KW_AUTO"));
  EXPECT_EQ(Tool()->GetTVWeight(Gui("KW_AUTO")), 1403);
  frame();
  EXPECT_EQ(KeyFocus(), "KW_B");
  Tool()->AutoChooseFocus();
  EXPECT_EQ(KeyFocus(), "KW_AUTO");
}

// Covers two ways for a focused widget to go: back to its pool, where the object lives on, and
// outright destruction, where a kept pointer would be dangling.
TEST_F(TVFocusTest, ReleasedAndDestroyedWidgetsDropOutOfTheFocus) {
  BuildTV();
  ASSERT_TRUE(ui->AutoCreateSelf("KW_AUTO"));
  Tool()->AutoChooseFocus();
  ASSERT_EQ(KeyFocus(), "KW_AUTO");
  // Hiding an AutoRelease widget sends it back to its pool.
  Gui("KW_AUTO")->SetVisible(FALSE);
  frame();
  EXPECT_EQ(KeyFocus(), "KW_B");
  // A registered widget destroyed outright is forgotten at the next scan.
  GUI* doomed = new GUI();
  ASSERT_TRUE(doomed->Create("doomed", 10, 10, nullptr, nullptr));
  ui->GetBinder()->GetGui()->AppendChild(doomed, 0, 0);
  Tool()->AppendTVGui(doomed, 1199);
  Tool()->SetCircleFocusGui(doomed);
  Tool()->SetKeyFocusGui(doomed);
  // The calls from here to the drain run together so that the widget is really gone, not just
  // waiting to be deleted, before the tool is asked about it.
  doomed->RemoveSelf(TRUE);
  CGAtr::ReleaseWillDeletes();
  engine::ReleasePool::instance().drain();
  // Already null before the next frame, so the tool never hands out the dead widget; the frame
  // after this finds a new focus.
  EXPECT_EQ(Tool()->GetKeyFocusGui(), nullptr);
  frame();
  EXPECT_EQ(KeyFocus(), "KW_B");
  ExpectFramed("KW_B");
  // A further move shows that the rest of the registry still works once the dead entry has dropped
  // out.
  Key(TVKeys::kRight);
  EXPECT_EQ(KeyFocus(), "KW_C");
}

TEST_F(TVFocusTest, OutsideTVModeThereIsNoTool) {
  ASSERT_TRUE(ui->CreateCfgUI(Fixture("tvfocus.xml"), kTV, parent));
  // A static shared by all screens, switched off between building and overlay. The overlays still
  // succeed and only the tool is left out.
  uiTVTool::ms_nTVMode = 0;
  EXPECT_TRUE(ui->UpdateCfgUI(Fixture("tvfocus.xml"), kTV, "TV"));
  EXPECT_TRUE(ui->UpdateCfgUI(Fixture("tvfocus.xml"), kTV, "960-640"));
  EXPECT_EQ(ui->GetBinder()->GetTVTool(), nullptr);
  GUI* root = ui->GetBinder()->GetGui();
  EXPECT_EQ(root->GetChildByCaption("TVTool"), nullptr);
  // The forwarders do nothing without a tool.
  ui->GetBinder()->SetTVKeyFocus(Gui("KW_A"));
  ui->GetBinder()->EnableTVToolKey(1, TVKeys::kGoDown);
  EXPECT_TRUE(g_seen.empty());
}

// Repeats the TV setup on a headless engine, whose rendered picture can be read back, to check
// what is drawn and not only what the widgets report.
class TVSnapshotTest : public TVFocusTest {
 protected:
  bool Headless() const override { return true; }
  // Limits instead of one exact colour leave room for blending at the edges: 210, 50, 50 counts as
  // red, while 210, 70, 50 does not.
  static bool Red(const engine::Image& image, float x, float y) {
    const engine::Image::Color c = image.pixel(static_cast<int>(x), static_cast<int>(y));
    return c.r > 200 && c.g < 60 && c.b < 60;
  }
};

TEST_F(TVSnapshotTest, TheFrameSitsExactlyAroundTheFocusAfterTwoMoves) {
  BuildTV();
  Key(TVKeys::kDown);
  Key(TVKeys::kRight);
  ASSERT_EQ(KeyFocus(), "KW_E");
  // Draws the frame at its new place before the pixels are read.
  frame();
  const engine::Image window = headless->readPixels();
  EXPECT_TRUE(headless->snapshot(std::string(TV_SNAPSHOT_DIR) + "tv_focus.png"));
  const Point at = Gui("KW_E")->GetWorldPos();
  const Size size = Gui("KW_E")->GetSize();
  const float midX = at.x + size.cx / 2;
  const float midY = at.y + size.cy / 2;
  const float right = at.x + size.cx;
  const float bottom = at.y + size.cy;
  struct Probe {
    const char* where;
    float x;
    float y;
    bool red;
  };
  // Red casts each position to a whole pixel. With a left edge at 100, 100.5 reads column 100 and
  // must be red, and 98.5 reads column 98 and must not be, so column 99 is left unjudged. The
  // middle shows that the frame is hollow, and the last point that none stayed behind at the
  // starting widget.
  const Probe probes[] = {
      {"the left edge", at.x + 0.5f, midY, true},
      {"the right edge", right - 0.5f, midY, true},
      {"the top edge", midX, at.y + 0.5f, true},
      {"the bottom edge", midX, bottom - 0.5f, true},
      {"the top-left corner", at.x + 0.5f, at.y + 0.5f, true},
      {"the middle", midX, midY, false},
      {"just left of it", at.x - 1.5f, midY, false},
      {"just right of it", right + 1.5f, midY, false},
      {"just above it", midX, at.y - 1.5f, false},
      {"just below it", midX, bottom + 1.5f, false},
      {"the first focus", 350, 120, false},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.where);
    EXPECT_EQ(Red(window, p.x, p.y), p.red);
  }
}
