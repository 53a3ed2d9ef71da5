// The designer's animation tab as the desktop launcher opens it, end to end
// at 960 x 640: the launcher's natives on the embedded VM with the designer
// switch on, the help screen first with a fixture widget (the fixture's
// resource folder in front of the shipped ones), the four arrow keys; on
// the tab the widget's entry animation takes a key frame through the
// marker and the key-frame picker and an easing through a segment, plays
// to its end, and "保存修改" and "保存动画XML" write it; then a fresh
// program on the same data folder reads the same key frames.
#include "tests/designer/AnimationText.h"
#include "tests/designer/DesktopDesigner.h"
#include "tests/designer/DesktopSession.h"
#include "tests/designer/TreeRow.h"

#include "tests/app/bridge/EmbeddedJvm.h"

#include "app/flow/CSceneFlow.h"
#include "app/flow/IFlowScreen.h"
#include "app/flow/uiRoot.h"
#include "config/CBinder.h"
#include "config/CCfg.h"
#include "designer/anim/uiAniBoard.h"
#include "designer/anim/uiAniPropBoard.h"
#include "designer/anim/uiBtnNode.h"
#include "designer/anim/uiEasingBoard.h"
#include "designer/anim/uiKeyframeConnect.h"
#include "designer/anim/uiTimeLine.h"
#include "designer/board/uiCfgItem.h"
#include "designer/board/uiMenu.h"
#include "designer/uiPretty.h"
#include "designer/window/uiToolBar.h"

#include "GUI/Source/GUIKeyframe.h"

#include <tinyxml.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

using designer::uiPretty;
namespace fs = std::filesystem;

constexpr int kHelp = 4;
constexpr const char* kPicked = "KW_ANI_FIXTURE";
constexpr UINT kEntry = 106;
// The entry animation fades in over frames 0-20; the new key frame halves
// the way at frame 10.
constexpr UINT kLastFrame = 20;
constexpr UINT kNewFrame = 10;
constexpr const char* kNewAlpha = "128";
constexpr int kBackOut = 12;

// The entry of the shown menu that reads the text; null when none does.
uiNode* MenuEntry(uiMenu::MENU_TYPE type, const char* text) {
  uiMenu* menu = uiMenu::GetMenu(type);
  if (!menu || !menu->IsRender()) return nullptr;
  for (uiNode* node : menu->GetNodes())
    if (node->GetText() && std::strcmp(node->GetText(), text) == 0) return node;
  return nullptr;
}

// A menu row's menu opened by a touch, and its entry picked by another.
void Choose(DesktopSession& session, uiCfgItem* row, uiMenu::MENU_TYPE type, const char* text) {
  ASSERT_NE(row, nullptr);
  session.tap(row);
  uiNode* entry = MenuEntry(type, text);
  ASSERT_NE(entry, nullptr) << text << " in the menu the row opens";
  session.tap(entry);
  EXPECT_STREQ(row->GetText(), text);
}

// The saved key frame of the animation at the time that sets the
// attribute; null when there is none.
const TiXmlElement* SavedKeyframe(const TiXmlDocument& document, UINT id, int time, const char* attribute) {
  for (const TiXmlElement* e = document.FirstChildElement("Animation"); e; e = e->NextSiblingElement("Animation")) {
    if (!e->Attribute("ID") || std::to_string(id) != e->Attribute("ID")) continue;
    for (const TiXmlElement* k = e->FirstChildElement("KeyFrame"); k; k = k->NextSiblingElement("KeyFrame")) {
      int at = -1;
      k->QueryIntAttribute("Time", &at);
      if (at == time && k->Attribute(attribute)) return k;
    }
  }
  return nullptr;
}

TEST(DesignerDesktopAniTest, AKeyFrameAndAnEasingPlayAndTheNextStartReadsThem) {
  TempFolder data;
  DesktopSession session({data.path(), FIXTURE_ASSETS, kHelp, true});
  ASSERT_TRUE(session.framesUntilScene(kHelp));
  session.frames(30);
  uiRoot* root = CSceneFlow::getCurScene()->GetFlowRoot();
  ASSERT_NE(root, nullptr);
  GUI* widget = root->GetCfgGui(kPicked);
  ASSERT_NE(widget, nullptr);

  uiPretty* window = OpenDesignerByKeys(session);
  ASSERT_NE(window, nullptr);
  uiAniBoard* board = window->GetAniBoard();
  ASSERT_NE(board, nullptr);

  // The tab, then the widget's row: its entry animation on the lines, the
  // last frame shown.
  session.tap(window->GetAniTab());
  ASSERT_TRUE(board->IsRender());
  uiNode* row = TreeRow(window, kPicked);
  ASSERT_NE(row, nullptr);
  session.tap(row);
  ASSERT_NE(board->GetCurBinder(), nullptr);
  EXPECT_EQ(board->GetCurBinder()->GetCfg()->GetKey(), kPicked);
  ASSERT_EQ(board->GetAniID(), kEntry);
  ASSERT_EQ(board->GetFrameCount(), kLastFrame + 1);
  EXPECT_EQ(board->GetCurFrame(), kLastFrame);
  uiTimeLine* alpha = board->GetLine(uiAniBoard::LINE_ALPHA);
  ASSERT_TRUE(alpha->ExistKeyframe(0));
  ASSERT_TRUE(alpha->ExistKeyframe(kLastFrame));

  // The lines dragged back ten frames by the ruler's area, settled on a
  // whole frame.
  Rect lines;
  board->GetCrop()->GetWorldRectInScale(lines);
  const float y = lines.bottom - 12;
  const float x = lines.left + 100;
  session.drag(x, y, x + uiAniBoard::kFrameWidth * (kLastFrame - kNewFrame), y);
  session.frames(2);
  ASSERT_EQ(board->GetCurFrame(), kNewFrame);

  // The marker opens the key-frame picker: add, Alpha, a typed value,
  // confirm.
  session.tap(board->GetMarker());
  uiAniPropBoard* props = uiAniPropBoard::GetAniPropBoard();
  ASSERT_TRUE(props->IsRender());
  Choose(session, props->GetActionItem(), uiMenu::MENU_KEYFRAME, uiAniPropBoard::kAdd);
  Choose(session, props->GetPropItem(), uiMenu::MENU_ANI_PROPERTY, "Alpha");
  TypeIntoField(session, props->GetValueItem(), kNewAlpha);
  session.tap(props->GetConfirmButton());
  EXPECT_FALSE(props->IsRender());
  ASSERT_TRUE(alpha->ExistKeyframe(kNewFrame));
  EXPECT_TRUE(window->GetSaveChangeButton()->IsRender());

  // The segment into the last key frame opens the easing picker.
  ASSERT_EQ(alpha->GetConnects().count(kLastFrame), 1u);
  uiKeyframeConnect* segment = alpha->GetConnects().at(kLastFrame);
  session.tap(segment);
  uiEasingBoard* easing = uiEasingBoard::GetEasingBoard();
  ASSERT_TRUE(easing->IsRender());
  Choose(session, easing->GetTypeItem(), uiMenu::MENU_EASING, "BACKOUT");
  EXPECT_EQ(segment->GetKeyframe()->getEasingType(), kBackOut);
  ASSERT_TRUE(session.snapshot(DESIGNER_SNAPSHOT_DIR "designer-desktop-animation.png"));

  // Play runs the widget through every frame and stops on the last, faded
  // in.
  session.tap(board->GetPlayButton());
  ASSERT_TRUE(board->IsPlaying());
  int played = 0;
  while (board->IsPlaying() && played < 10 * static_cast<int>(kLastFrame)) {
    session.frame();
    ++played;
  }
  EXPECT_FALSE(board->IsPlaying());
  EXPECT_GE(played, static_cast<int>(kLastFrame));
  EXPECT_EQ(widget->GetAlpha(), 255);

  // "保存修改" takes the lines into the animation, the unfolded tool bar's
  // "保存动画XML" writes it.
  ASSERT_TRUE(window->GetSaveChangeButton()->IsRender());
  session.tap(window->GetSaveChangeButton());
  EXPECT_EQ(uiPretty::ms_vAniID, (std::vector<UINT>{kEntry}));
  uiToolBar* bar = window->GetToolBar();
  session.tap(bar->GetFoldButton());
  session.frames(16);
  ASSERT_FALSE(bar->IsFold());
  session.tap(bar->GetButton(3));
  const fs::path copy = fs::path(data.path()) / "Resource" / "GUIAnimation.xml";
  TiXmlDocument saved(copy.string().c_str());
  ASSERT_TRUE(saved.LoadFile()) << copy;
  const TiXmlElement* added = SavedKeyframe(saved, kEntry, kNewFrame, "Alpha");
  ASSERT_NE(added, nullptr);
  EXPECT_STREQ(added->Attribute("Alpha"), kNewAlpha);
  const TiXmlElement* eased = SavedKeyframe(saved, kEntry, kLastFrame, "Alpha");
  ASSERT_NE(eased, nullptr);
  EXPECT_STREQ(eased->Attribute("EasingType"), std::to_string(kBackOut).c_str());

  // A fresh program on that folder reads the same key frames at its start.
  const std::string text = AnimationText(GUIAnimation::GetAnimationByID(kEntry));
  const FreshRun fresh = RunFresh(DESKTOP_FRESH, {"--gtest_filter=FreshDesigner.ReadsTheSavedAnimation"},
                                  {"FRESH_DATA=" + data.path(), std::string("FRESH_ASSETS=") + FIXTURE_ASSETS,
                                   "FRESH_ANIMATION_ID=" + std::to_string(kEntry), "FRESH_ANIMATION_TEXT=" + text});
  EXPECT_EQ(fresh.status, 0) << fresh.output;
  EXPECT_NE(fresh.output.find("[       OK ] FreshDesigner.ReadsTheSavedAnimation"), std::string::npos)
      << fresh.output;
}

}  // namespace
