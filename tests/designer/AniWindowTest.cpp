// The designer window's animation tab: binding, previews, "保存修改" in
// animation mode and the animation save, and the board as drawn.
#include "designer/DesignerCodes.h"
#include "designer/DesignerRegistrar.h"
#include "designer/anim/uiAniBoard.h"
#include "designer/anim/uiAniPropBoard.h"
#include "designer/anim/uiBtnNode.h"
#include "designer/anim/uiEasingBoard.h"
#include "designer/anim/uiKeyframeConnect.h"
#include "designer/anim/uiTimeLine.h"
#include "designer/board/uiCfgBoard.h"
#include "designer/board/uiCfgItem.h"
#include "designer/board/uiMenu.h"
#include "designer/tree/uiNode.h"
#include "designer/tree/uiSlider.h"
#include "designer/tree/uiTree.h"
#include "designer/uiPretty.h"
#include "designer/window/uiToolBar.h"

#include "config/CCfg.h"

#include "GUI/Source/CGAtr.h"
#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/uiBMText.h"
#include "lobby/panels/uiBrowse.h"

#include "tests/designer/AniFixture.h"
#include "tests/designer/FixtureAnimations.h"

#include <tinyxml.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using designer::uiPretty;
namespace fs = std::filesystem;

// This drives a widget's own mouse handlers. Press, in the fixture below, skips them and hands the
// window the command directly.
void Click(GUI* widget) {
  widget->OnMouseLButton(1, 1, BUTTON_PRESSED);
  widget->OnMouseLButton(1, 1, BUTTON_RELEASED);
  widget->OnMouseLeave();
}

// mkdtemp replaces the X's in place, so the pattern must be a writable string and holds the real
// folder name afterwards. On failure the path is empty, which the SetUp methods check.
fs::path TempFolder(const char* name) {
  std::string pattern = (fs::temp_directory_path() / name).string() + "-XXXXXX";
  return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

// The Times of an animation entry's key frames, in file order.
std::vector<int> Times(const TiXmlElement* entry) {
  // A null entry gives an empty list. A key frame without a readable Time is listed as -1, which
  // no expected list contains.
  std::vector<int> times;
  for (const TiXmlElement* k = entry ? entry->FirstChildElement() : nullptr; k; k = k->NextSiblingElement()) {
    int time = -1;
    k->QueryIntAttribute("Time", &time);
    times.push_back(time);
  }
  return times;
}

// The Animation elements stand side by side at the top of the document, so the search starts there
// and not under a root element. The result belongs to the document and must not outlive it; null
// means no such ID.
const TiXmlElement* Entry(const TiXmlDocument& document, const char* id) {
  for (const TiXmlElement* e = document.FirstChildElement("Animation"); e; e = e->NextSiblingElement("Animation"))
    if (e->Attribute("ID") && std::string(e->Attribute("ID")) == id) return e;
  return nullptr;
}

class AniWindowTest : public AniFixture {
 protected:
  void SetUp() override {
    AniFixture::SetUp();
    RegisterDesigner();
    writable = TempFolder("designer-ani");
    ASSERT_FALSE(writable.empty());
    // Saves go to the temporary folder, so the fixture files stay as they are.
    engine::Files::instance().setWritableDirectory(writable.string() + "/");
    // These maps are static and would carry records from one test into the next.
    uiPretty::ms_mapNodeAttrs.clear();
    uiPretty::ms_vAniID.clear();
    // The designer is allowed to open for this one call only and is barred again right after it.
    CBinder::SetPrettyCanInit(1);
    CBinder::StartPretty(ui->GetBinder());
    CBinder::SetPrettyCanInit(0);
    // The window gets two spans of kMoveFrames and two frames more, so that the positions read in
    // the tests are its resting ones.
    frames(2 * uiPretty::kMoveFrames + 2);
    window = uiPretty::GetPretty();
    ASSERT_NE(window, nullptr);
    board = window->GetAniBoard();
    ASSERT_NE(board, nullptr);
  }
  void TearDown() override {
    // TearDown also runs when an assertion in SetUp failed, so window may still be null.
    // RemoveSelf(FALSE) only takes it out of its parent, leaving the one delete to the next line.
    if (window) {
      if (window->GetParent()) window->RemoveSelf(FALSE);
      delete window;
    }
    // The window and this pointer go before the base TearDown, which destroys the ui whose binders
    // they refer to.
    uiPretty::ms_pRootBinder = nullptr;
    uiPretty::ms_vAniID.clear();
    AniFixture::TearDown();
    std::error_code ignored;
    fs::remove_all(writable, ignored);
  }

  // The casts rely on each item of a page being a uiNode with its CCfg as user data. The first row
  // with the key wins, and null means none has it.
  uiNode* Row(const std::string& key) const {
    for (const uiTree::RootAtr* page : window->GetTree()->GetPages()) {
      std::vector<GUI*> items;
      page->m_lpBrowse->GetGuis(items);
      for (GUI* item : items) {
        auto* row = static_cast<uiNode*>(item);
        if (static_cast<CCfg*>(row->GetUserData())->GetKey() == key) return row;
      }
    }
    return nullptr;
  }
  // Sends the window what the tree reports when a row is picked, with the row's handle as the
  // index, so no row has to be scrolled into view.
  void Pick(const std::string& key) {
    uiNode* row = Row(key);
    ASSERT_NE(row, nullptr) << key;
    window->OnChildCommand(window->GetTree(), DesignerCodes::kNodePicked, row->GetHandle(), 0);
  }
  void Press(GUI* from, UINT index = 0) { window->OnChildCommand(from, DesignerCodes::kNodeClicked, index, 0); }
  fs::path Copy() const { return writable / "Resource" / "GUIAnimation.xml"; }

  fs::path writable;
  // Owned by the fixture and deleted in TearDown; the board is reached through it.
  uiPretty* window = nullptr;
  uiAniBoard* board = nullptr;
};

TEST_F(AniWindowTest, TheAnimationTabSwapsTheBoards) {
  uiNode* tab = window->GetAniTab();
  ASSERT_NE(tab, nullptr);
  EXPECT_STREQ(tab->GetCaption(), "BtnCfgBoard");
  EXPECT_STREQ(tab->GetText(), "动画编辑");
  // The boards take the lowest third of 640, from about 426.7 down. The second tab starts half of
  // that third lower, plus 1: 426.7 + 106.7 + 1 = 534.3.
  EXPECT_FLOAT_EQ(tab->GetStartPosY(), 640 - 640.0f / 3 + 640.0f / 6 + 1);
  EXPECT_FLOAT_EQ(board->GetStartPosY(), 640 - 640.0f / 3);
  EXPECT_FALSE(board->IsRender());
  EXPECT_TRUE(window->GetCfgBoard()->IsRender());
  // Stacked down a 640-high screen's board, each tab's label stays inside
  // its own tab.
  for (uiNode* each : {window->GetLayoutTab(), tab})
    EXPECT_LE(each->GetLPText()->GetGuiH() + 12, each->GetGuiH()) << each->GetText();
  EXPECT_NE(uiEasingBoard::GetEasingBoard(), nullptr);
  EXPECT_NE(uiAniPropBoard::GetAniPropBoard(), nullptr);

  Press(tab);
  EXPECT_TRUE(board->IsRender());
  EXPECT_FALSE(window->GetCfgBoard()->IsRender());
  EXPECT_TRUE(tab->IsCheck());
  EXPECT_FALSE(window->GetLayoutTab()->IsCheck());
  Press(window->GetLayoutTab());
  EXPECT_FALSE(board->IsRender());
  EXPECT_TRUE(window->GetCfgBoard()->IsRender());
  EXPECT_FALSE(tab->IsCheck());
}

TEST_F(AniWindowTest, APickBindsBothBoardsAndAPreviewMakesWayOnTheTree) {
  Pick("KW_MOVER");
  EXPECT_EQ(board->GetCurBinder(), Binder("KW_MOVER"));
  EXPECT_EQ(window->GetCfgBoard()->GetCurBinder(), Binder("KW_MOVER"));
  EXPECT_EQ(board->GetAniID(), 301u);
  // A segment made while the designer is open reports to its board.
  uiKeyframeConnect* segment = board->GetLine(uiAniBoard::LINE_ALPHA)->GetConnects().begin()->second;
  EXPECT_EQ(segment->GetAniPropCallBack(), board);

  Press(window->GetAniTab());
  board->Play();
  EXPECT_FALSE(window->GetTree()->GetSlider()->IsRender());
  EXPECT_TRUE(board->IsRender());
  EXPECT_FALSE(window->GetCfgBoard()->IsRender());
  // Animation 301 lasts one second, and 70 frames carry the fake clock past its end, after which
  // the tree returns and the animation board is still the one shown.
  frames(70);
  EXPECT_FALSE(board->IsPlaying());
  EXPECT_TRUE(window->GetTree()->GetSlider()->IsRender());
  EXPECT_TRUE(board->IsRender());
}

TEST_F(AniWindowTest, SavingInAnimationModeRecordsTheAttributesAndTheId) {
  Press(window->GetAniTab());
  // Nothing picked: nothing recorded.
  Press(window->GetSaveChangeButton());
  EXPECT_TRUE(uiPretty::ms_mapNodeAttrs.empty());
  // A widget without animations: its attributes, but no id 0.
  Pick("KW_STILL");
  // Calling the row's menu callback makes the choice without opening the menu.
  board->GetAutoPlayItem()->OnMenuCallBack(uiMenu::GetMenu(uiMenu::MENU_FLAG), "T");
  EXPECT_TRUE(window->GetSaveChangeButton()->IsRender());
  Press(window->GetSaveChangeButton());
  EXPECT_FALSE(window->GetSaveChangeButton()->IsRender());
  CCfg* still = Binder("KW_STILL")->GetCfg();
  EXPECT_EQ(uiPretty::ms_mapNodeAttrs[uiPretty::NodeKey(still)], (uiPretty::AttrMap{{"PlayAni", "T"}}));
  EXPECT_TRUE(uiPretty::ms_vAniID.empty());
  // With no original values left to go back to, the next pick can't undo the saved change.
  EXPECT_TRUE(board->m_mapOrgAttrs.empty());
  // Saved: picking another widget keeps it.
  Pick("KW_MOVER");
  EXPECT_TRUE(still->GetPlayAni());
  // The second save adds 301 alone, as the widget picked before it had no animation to record.
  Press(window->GetSaveChangeButton());
  EXPECT_EQ(uiPretty::ms_vAniID, (std::vector<UINT>{301}));
}

// Through the marker, the key-frame picker, a segment and the easing
// picker as a person goes, then "保存修改" and "保存动画XML".
TEST_F(AniWindowTest, AKeyFrameAndAnEasingReachTheAnimationFile) {
  Press(window->GetAniTab());
  Pick("KW_MOVER");
  // A frame is 60 wide on the panel, so moving it left by 60 * 45 = 2700 brings frame 45 to the
  // marker. The board takes up the new position on the next frame.
  board->GetPanel()->SetStartPos(-60 * 45, 0);
  frame();
  ASSERT_EQ(board->GetCurFrame(), 45u);
  Click(board->GetMarker());
  uiAniPropBoard* props = uiAniPropBoard::GetAniPropBoard();
  ASSERT_TRUE(props->IsRender());
  props->GetActionItem()->OnMenuCallBack(uiMenu::GetMenu(uiMenu::MENU_KEYFRAME), uiAniPropBoard::kAdd);
  props->GetPropItem()->OnMenuCallBack(uiMenu::GetMenu(uiMenu::MENU_ANI_PROPERTY), "Scale");
  props->GetValueItem()->SetText("3, 3");
  Click(props->GetConfirmButton());
  EXPECT_FALSE(props->IsRender());
  uiTimeLine* scale = board->GetLine(uiAniBoard::LINE_SCALE);
  ASSERT_TRUE(scale->ExistKeyframe(45));
  EXPECT_TRUE(window->GetSaveChangeButton()->IsRender());

  // Segments are keyed by frame number, here the key frame just added; at() throws if there is
  // none.
  uiKeyframeConnect* segment = scale->GetConnects().at(45);
  Click(segment);
  uiEasingBoard* easing = uiEasingBoard::GetEasingBoard();
  ASSERT_TRUE(easing->IsRender());
  easing->GetTypeItem()->OnMenuCallBack(uiMenu::GetMenu(uiMenu::MENU_EASING), "BACKOUT");
  EXPECT_EQ(segment->GetKeyframe()->getEasingType(), 12);

  Press(window->GetSaveChangeButton());
  EXPECT_EQ(uiPretty::ms_vAniID, (std::vector<UINT>{301}));
  // Index 3 on the tool bar is the animation save. It writes the ids recorded by the press above,
  // so the two presses can't change places.
  Press(window->GetToolBar(), 3);
  TiXmlDocument document;
  ASSERT_TRUE(document.LoadFile(Copy().string().c_str()));
  const TiXmlElement* entry = Entry(document, "301");
  ASSERT_NE(entry, nullptr);
  bool found = false;
  for (const TiXmlElement* k = entry->FirstChildElement(); k; k = k->NextSiblingElement()) {
    int time = 0;
    k->QueryIntAttribute("Time", &time);
    // Key frames at other times are passed over, and so are those at 45 that hold another
    // property.
    if (time != 45 || !k->Attribute("Scale")) continue;
    found = true;
    EXPECT_STREQ(k->Attribute("Scale"), "3, 3");
    EXPECT_STREQ(k->Attribute("EasingType"), "12");
  }
  EXPECT_TRUE(found);
}

// The base SetUp and TearDown read ShippedFonts, so overriding it is enough to add and remove the
// font path. The headless object is needed for the snapshot.
class DrawnAniWindowTest : public AniWindowTest {
 protected:
  bool ShippedFonts() const override { return true; }
  bool Headless() const override { return true; }
};

TEST_F(DrawnAniWindowTest, TheBoardIsDrawnWithTheLinesOfTheWidget) {
  Press(window->GetAniTab());
  Pick("KW_MOVER");
  board->GetPanel()->SetStartPos(0, 0);
  frames(2);
  EXPECT_TRUE(headless->snapshot(std::string(DESIGNER_SNAPSHOT_DIR) + "designer_animation_board.png"));
  // The left block's captions stand right of the window's tabs and end
  // before their rows.
  for (uiCfgItem* row : {board->GetAutoPlayItem(), board->GetInItem(), board->GetOutItem()}) {
    auto* title = static_cast<uiBMText*>(row->GetChildByCaption("CfgItemTitle"));
    ASSERT_NE(title, nullptr);
    const float w = static_cast<float>(title->GetDimensions().cx);
    EXPECT_GT(w, 0);
    // A caption ends 4 left of its row, so its left edge is the row's start - 4 - w. With w = 60
    // the row has to start at 100 or further right to keep clear of the first 36.
    EXPECT_GE(row->GetStartPosX() - 4 - w, 36) << title->GetText();
  }
}

// A file whose key frames stand on every frame from 0 to 600 goes through
// the lines and back into the file unchanged.
class AniFramesTest : public TableWidgetTest {
 protected:
  void SetUp() override {
    TableWidgetTest::SetUp();
    RegisterConfigTypes();
    RegisterDesigner();
    folder = TempFolder("designer-frames");
    ASSERT_FALSE(folder.empty());
    fs::create_directories(folder / "writable");
    std::ofstream animations(folder / "GUIAnimation.xml");
    animations << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Animation ID=\"401\">\n";
    // Alpha wraps to stay within 0 to 255: time 255 gives 255, 256 gives 0 and 600 gives 88.
    for (int time = 0; time <= 600; ++time) animations << "  <KeyFrame Time=\"" << time << "\" Alpha=\"" << time % 256 << "\"/>\n";
    animations << "</Animation>\n";
    // Closing writes out what is still buffered, so the file is whole when it is loaded below.
    animations.close();
    std::ofstream layout(folder / "Frames.xml");
    layout << "<Layouts><GUI Keyword=\"KW_FRAMES\" Type=\"Gui\" Size=\"960, 640\">"
              "<GUI Type=\"Gui\" Key=\"KW_LONG\" Size=\"40, 40\" InAnimationID=\"401\"/></GUI></Layouts>";
    layout.close();
    engine::Files::instance().addSearchPathInFront(folder.string() + "/");
    // The save goes to a subfolder, so the written GUIAnimation.xml can't replace the one it was
    // loaded from.
    engine::Files::instance().setWritableDirectory((folder / "writable").string() + "/");
    LoadFixtureAnimations((folder / "GUIAnimation.xml").string());
    parent = MakeWidget("parent", 960, 640);
    top->AppendChild(parent, 0, 0);
    ui = std::make_unique<CCfgUI>();
    ASSERT_TRUE(ui->CreateCfgUI("Frames.xml", "KW_FRAMES", parent));
    // No designer window is opened in this suite, so the menus for the board's rows are made here.
    uiMenu::InitMenuMap(parent);
  }
  void TearDown() override {
    ui.reset();
    uiPretty::ms_vAniID.clear();
    TableWidgetTest::TearDown();
    GUIConfigRemoveCache();
    engine::Files::instance().removeSearchPath(folder.string() + "/");
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  fs::path folder;
  GUI* parent = nullptr;
  std::unique_ptr<CCfgUI> ui;
};

TEST_F(AniFramesTest, EveryFrameFrom0To600SavesBackUnchanged) {
  auto* board = new uiAniBoard();
  // The board stands alone at the bottom of the parent: 427 + 213 = 640.
  ASSERT_TRUE(board->Create("uiAniBoard", 960, 213, owner, nullptr));
  parent->AppendChild(board, 0, 427);
  board->SetBoardWithBinder(ui->FindBinder("KW_LONG"));
  uiTimeLine* alpha = board->GetLine(uiAniBoard::LINE_ALPHA);
  // 601 and not 600, since frames 0 and 600 both count.
  ASSERT_EQ(alpha->GetCells().size(), 601u);
  for (UINT n = 0; n <= 600; ++n) ASSERT_TRUE(alpha->ExistKeyframe(n)) << n;
  EXPECT_EQ(board->GetFrameCount(), 601u);
  // SaveAniChange gives the id of the animation it stored, and SaveXMLToANI writes the animations
  // listed here, so the order matters.
  uiPretty::ms_vAniID = {board->SaveAniChange()};
  ASSERT_TRUE(uiPretty::SaveXMLToANI());
  TiXmlDocument written;
  ASSERT_TRUE(written.LoadFile((folder / "writable" / "Resource" / "GUIAnimation.xml").string().c_str()));
  std::vector<int> expected(601);
  for (int n = 0; n <= 600; ++n) expected[n] = n;
  // Comparing whole lists catches a lost, doubled or misplaced key frame at once; the loop below
  // then checks that each kept its own Alpha, such as 44 at time 300.
  EXPECT_EQ(Times(Entry(written, "401")), expected);
  for (const TiXmlElement* k = Entry(written, "401")->FirstChildElement(); k; k = k->NextSiblingElement()) {
    int time = 0;
    k->QueryIntAttribute("Time", &time);
    ASSERT_EQ(std::atoi(k->Attribute("Alpha")), time % 256) << time;
  }
}

}  // namespace
