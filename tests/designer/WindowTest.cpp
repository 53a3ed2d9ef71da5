// The designer window over a live screen: opening and closing, the command
// hub, the frame and the tool bar.
#include "designer/DesignerCodes.h"
#include "designer/DesignerRegistrar.h"
#include "designer/board/uiCfgBoard.h"
#include "designer/board/uiCfgItem.h"
#include "designer/tree/uiNode.h"
#include "designer/tree/uiTree.h"
#include "designer/uiPretty.h"
#include "designer/window/uiFocus.h"
#include "designer/window/uiToolBar.h"
#include "tests/designer/TreeRow.h"

#include "config/CBinder.h"
#include "config/CCfg.h"
#include "config/CCfgUI.h"
#include "config/ConfigRegistrar.h"
#include "config/GUIConfig.h"
#include "config/GuiRecyc.h"

#include "GUI/Source/GUIAnimation.h"
#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/uiBMText.h"
#include "lobby/panels/uiBrowse.h"

#include "tests/table/widgets/TableWidgetTest.h"

#include <filesystem>
#include <memory>

namespace {

using designer::uiPretty;
namespace fs = std::filesystem;

// Each test drives the designer window by handing it the commands that its tree, tool bar and
// buttons would send, then reads the result from the widgets, the board and the saved attributes.
// The fixture builds a screen from Layout.xml under a 960 x 640 parent, Open() starts the window
// over it, and Pick() and Press() stand in for the user. The window, its root binder and the saved
// attribute map are reached through statics of uiPretty that outlive a test, so set-up and
// tear-down reset them. Saved files go to a temporary folder made anew for each test.
class WindowTest : public TableWidgetTest {
 protected:
  void SetUp() override {
    TableWidgetTest::SetUp();
    RegisterConfigTypes();
    RegisterDesigner();
    GUIAnimation::InitAnimationMap("no-such-animations.xml");
    std::string pattern = (fs::temp_directory_path() / "designer-window-XXXXXX").string();
    // mkdtemp writes the folder's real name over the X's, so the pattern must be a modifiable
    // string and is read only after the call has succeeded.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    writable = pattern;
    engine::Files::instance().setWritableDirectory(writable.string() + "/");
    // The fixtures go in front, so their Layout.xml wins over a file of that name on a later
    // search path.
    engine::Files::instance().addSearchPathInFront(DESIGNER_FIXTURES);
    parent = MakeWidget("parent", 960, 640);
    top->AppendChild(parent, 0, 0);
    ui = std::make_unique<CCfgUI>();
    ASSERT_TRUE(ui->CreateCfgUI("Layout.xml", "KW_HELP", parent));
    screen = ui->GetBinder()->GetGui();
    uiPretty::ms_mapNodeAttrs.clear();
  }
  void TearDown() override {
    // The screen goes first: its end takes an open window off its parent and clears the root
    // binder. The window object itself survives that and is deleted below.
    ui.reset();
    if (uiPretty* window = uiPretty::GetPretty()) {
      if (window->GetParent()) window->RemoveSelf(FALSE);
      delete window;
    }
    uiPretty::ms_pRootBinder = nullptr;
    TableWidgetTest::TearDown();
    GUIConfigRemoveCache();
    engine::Files::instance().removeSearchPath(DESIGNER_FIXTURES);
    // The overload with an error code keeps a failed clean-up from throwing out of TearDown.
    std::error_code ignored;
    fs::remove_all(writable, ignored);
  }

  // The switch is on only around the start, so a later StartPretty does nothing unless a test
  // turns it on again. The frames run past the opening move, so callers see the parts at rest.
  uiPretty* Open() {
    CBinder::SetPrettyCanInit(1);
    CBinder::StartPretty(ui->GetBinder());
    CBinder::SetPrettyCanInit(0);
    frames(2 * uiPretty::kMoveFrames + 2);
    return uiPretty::GetPretty();
  }
  // The tree's row of the widget key on the shown page.
  uiNode* Row(uiPretty* window, const std::string& key) { return TreeRow(window, key); }
  // The row's handle is read without a null check, so the key must have a row on the shown page.
  void Pick(uiPretty* window, const std::string& key) {
    window->OnChildCommand(window->GetTree(), DesignerCodes::kNodePicked, Row(window, key)->GetHandle(), 0);
  }
  // On the tool bar, index 0 closes the designer and index 1 saves the layout. The save-change
  // button is pressed with the default index.
  static void Press(uiPretty* window, GUI* from, UINT index = 0) {
    window->OnChildCommand(from, DesignerCodes::kNodeClicked, index, 0);
  }

  fs::path writable;
  GUI* parent = nullptr;
  GUI* screen = nullptr;
  std::unique_ptr<CCfgUI> ui;
};

TEST_F(WindowTest, OpeningNeedsARootWithAParent) {
  uiPretty::StartPretty(nullptr);
  EXPECT_EQ(uiPretty::GetPretty(), nullptr);
  GUI* loose = MakeWidget("loose", 10, 10);
  CBinder* root = ui->GetBinder();
  // Not while the designer switch is off.
  CBinder::StartPretty(root);
  EXPECT_EQ(uiPretty::GetPretty(), nullptr);
  delete loose;
}

TEST_F(WindowTest, OpensOverTheScreenAndClosesBack) {
  uiPretty* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetParent(), parent);
  ASSERT_NE(window->GetTree(), nullptr);
  ASSERT_NE(window->GetCfgBoard(), nullptr);
  // The screen shrinks to two thirds at the top right; the parts are in place.
  EXPECT_NEAR(screen->GetScaleX(), 2.0f / 3, 1e-4);
  // The screen scales about its centre: 960 x 2/3 leaves 640, and half of the freed 320 is the 160
  // it moves to reach the right edge. Upwards it is half of the freed 640/3, which gives 320/3.
  EXPECT_NEAR(screen->GetStartPosX(), 160, 1e-3);
  EXPECT_NEAR(screen->GetStartPosY(), -320.0f / 3, 1e-3);
  // The tree fills exactly the 320 freed at the left, and the board starts at 640 - 640/3, the
  // lower edge of the shrunken screen.
  EXPECT_FLOAT_EQ(window->GetTree()->GetGuiW(), 320);
  EXPECT_FLOAT_EQ(window->GetTree()->GetStartPosX(), 0);
  EXPECT_FLOAT_EQ(window->GetCfgBoard()->GetStartPosY(), 640 - 640.0f / 3);
  EXPECT_TRUE(window->GetToolBar()->IsFold());
  EXPECT_FLOAT_EQ(window->GetToolBar()->GetStartPosX(), 960 - uiToolBar::kFoldWidth);
  EXPECT_FALSE(window->GetSaveChangeButton()->IsRender());
  EXPECT_TRUE(window->GetLayoutTab()->IsCheck());
  // The narrow tab wraps its whole label down the tab instead of cutting it.
  uiBMText* tab = window->GetLayoutTab()->GetLPText();
  EXPECT_STREQ(tab->GetText(), "界面编辑");
  EXPECT_FALSE(tab->HasEndEllipsis());
  EXPECT_LE(tab->GetDimensions().cx, window->GetLayoutTab()->GetGuiW());
  // Its opening move done, nothing is picked and the frame has the keys.
  EXPECT_TRUE(window->GetFocusFrame()->IsVisible());
  EXPECT_EQ(window->GetCfgBoard()->GetCurBinder(), nullptr);

  // Opening again while shown does nothing.
  CBinder::SetPrettyCanInit(1);
  CBinder::StartPretty(ui->GetBinder());
  frames(20);
  // A second shrinking would have left the scale at 4/9.
  EXPECT_NEAR(screen->GetScaleX(), 2.0f / 3, 1e-4);

  // A planted entry, so that the empty map after the close proves the clearing.
  uiPretty::ms_mapNodeAttrs["x"] = {{"ScaleX", "2"}};
  Press(window, window->GetToolBar(), 0);
  frames(20);
  EXPECT_EQ(window->GetParent(), nullptr);
  EXPECT_NEAR(screen->GetScaleX(), 1, 1e-4);
  EXPECT_NEAR(screen->GetStartPosX(), 0, 1e-3);
  EXPECT_TRUE(uiPretty::ms_mapNodeAttrs.empty());

  // Reopened: the same window, the opening replayed.
  CBinder::StartPretty(ui->GetBinder());
  // The switch had stayed on since the repeated opening above, which is why this reopening was let
  // through.
  CBinder::SetPrettyCanInit(0);
  frames(20);
  EXPECT_EQ(uiPretty::GetPretty(), window);
  EXPECT_EQ(window->GetParent(), parent);
  EXPECT_NEAR(screen->GetScaleX(), 2.0f / 3, 1e-4);
}

TEST_F(WindowTest, APickAnEditAndTheSaveChangeRecordTheNode) {
  uiPretty* window = Open();
  Pick(window, "KW_TITLE");
  CBinder* title = ui->FindBinder("KW_TITLE");
  EXPECT_EQ(window->GetCfgBoard()->GetCurBinder(), title);
  EXPECT_EQ(window->GetFocusFrame()->GetFocusGUI(), title->GetGui());
  EXPECT_FLOAT_EQ(window->GetFocusFrame()->GetGuiW(), 300);
  // The frame keeps the widget's own width of 300 and takes over the screen's scale, so it covers
  // 200 on the screen.
  EXPECT_NEAR(window->GetFocusFrame()->GetScaleX(), 2.0f / 3, 1e-4);

  uiCfgItem* scale = window->GetCfgBoard()->GetItem(uiCfgBoard::ROW_SCALEX);
  scale->SetText("2");
  // Setting the text does not stand for a finished edit here; this command tells the board to take
  // the row's value over.
  window->GetCfgBoard()->OnChildCommand(scale, DesignerCodes::kEditMade, 0, 0);
  EXPECT_TRUE(window->GetSaveChangeButton()->IsRender());
  Press(window, window->GetSaveChangeButton());
  EXPECT_FALSE(window->GetSaveChangeButton()->IsRender());
  const std::string key = uiPretty::NodeKey(title->GetCfg());
  // Only the edited attribute is recorded, and as a formatted number: the typed "2" comes back as
  // "2.0".
  EXPECT_EQ(uiPretty::ms_mapNodeAttrs.at(key), (uiPretty::AttrMap{{"ScaleX", "2.0"}}));

  // Saved edits stay when another node is picked.
  Pick(window, "KW_BOTH");
  EXPECT_FLOAT_EQ(title->GetGui()->GetScaleX(), 2);

  Press(window, window->GetToolBar(), 1);
  // A configuration from CreateGUICfg has to go back through ReleaseGUICfg, so that is the
  // pointer's deleter.
  std::unique_ptr<CCfg, void (*)(CCfg*)> copy(CreateGUICfg("Gui"), [](CCfg* c) { ReleaseGUICfg(c); });
  // Loading by full path from the writable folder reads the file just saved, not the fixture of
  // the same name.
  ASSERT_TRUE(copy->Load((writable / "Resource" / "Layout.xml").string(), "KW_HELP"));
  EXPECT_FLOAT_EQ(copy->FindCfg("KW_TITLE")->GetLpCfg()->m_fScaleX, 2);
}

TEST_F(WindowTest, DraggingTheFrameReachesTheOffsetRows) {
  uiPretty* window = Open();
  Pick(window, "KW_BOTH");
  GUI* both = ui->FindGui("KW_BOTH");
  uiFocus* frame = window->GetFocusFrame();
  // The move is given in screen units. At a scale of 2/3, 20 and 10 become 30 and 15 in the
  // layout, which takes the offsets from 10 to 40 and from 10 to 25.
  frame->SetWorldPos(frame->GetWorldPosX() + 20, frame->GetWorldPosY() + 10);
  frame->OnDragDrop();
  const uiCfgBoard* board = window->GetCfgBoard();
  EXPECT_STREQ(board->GetOffsetXItem()->GetText(), board->m_mapNewAttrs.at("OffsetX").c_str());
  EXPECT_NEAR(both->GetStartPosX(), 10 + 30, 1e-3);  // 20 on screen at two thirds
  EXPECT_EQ(board->m_mapNewAttrs.at("OffsetX"), "40");
  EXPECT_EQ(board->m_mapNewAttrs.at("OffsetY"), "25");

  // A key step counts in layout units and is not divided by the scale: 40 becomes 41.
  frame->OnKeyRight();
  EXPECT_EQ(board->m_mapNewAttrs.at("OffsetX"), "41");
  // Nothing picked: the frame's move is ignored.
  frame->SetFocus(static_cast<CBinder*>(nullptr));
  frame->OnDragDrop();
  EXPECT_EQ(board->m_mapNewAttrs.at("OffsetX"), "41");
}

TEST_F(WindowTest, PickingAnOnDemandPartBuildsIt) {
  uiPretty* window = Open();
  // The part has a row in the tree but no binder yet, since the screen does not build it with the
  // rest.
  EXPECT_EQ(ui->FindBinder("KW_POP_OK"), nullptr);
  Pick(window, "KW_POP_OK");
  CBinder* ok = ui->FindBinder("KW_POP_OK");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(window->GetCfgBoard()->GetCurBinder(), ok);
  // Another pick lets the part go.
  Pick(window, "KW_TITLE");
  EXPECT_EQ(ui->FindBinder("KW_POP_OK"), nullptr);
  EXPECT_EQ(window->GetCfgBoard()->GetCurBinder(), ui->FindBinder("KW_TITLE"));
}

TEST_F(WindowTest, TheScreenGoingAwayClosesTheDesigner) {
  uiPretty* window = Open();
  Pick(window, "KW_TITLE");
  // The screen is destroyed while one of its nodes is still picked, so the window must drop both
  // the root binder and the board's current binder.
  ui.reset();
  EXPECT_EQ(window->GetParent(), nullptr);
  EXPECT_EQ(window->GetCfgBoard()->GetCurBinder(), nullptr);
  EXPECT_EQ(uiPretty::ms_pRootBinder, nullptr);
  // More frames run after the screen is gone, so a leftover move or pointer to it would show
  // itself here.
  frames(20);
}

TEST_F(WindowTest, TheToolBarFoldsOnAPressOfItsButton) {
  uiPretty* window = Open();
  uiToolBar* bar = window->GetToolBar();
  // Only the press toggles the bar; a release sent first must leave it folded, or one tap would
  // toggle it twice.
  bar->OnChildCommand(bar->GetFoldButton(), GUICMD_BUTTON, BUTTON_RELEASED, 0);
  EXPECT_TRUE(bar->IsFold());
  bar->OnChildCommand(bar->GetFoldButton(), GUICMD_BUTTON, BUTTON_PRESSED, 0);
  EXPECT_FALSE(bar->IsFold());
  frames(16);
  // Unfolded, the bar is 520 wide and ends at the right edge, so it starts at 440.
  EXPECT_FLOAT_EQ(bar->GetStartPosX(), 960 - 520);
  EXPECT_STREQ(bar->GetButton(1)->GetText(), "保存XML-GUI");
  // A button re-sent with its index: the close.
  bar->OnChildCommand(bar->GetButton(0), DesignerCodes::kNodeClicked, 0, 0);
  EXPECT_EQ(window->GetParent(), nullptr);
}

}  // namespace
