// The designer as the desktop launcher opens it, end to end at 960 x 640:
// the launcher's natives on the embedded VM with the designer switch on,
// the help screen first, the four arrow keys; a pick, a typed scale, the
// three saves by their buttons; then a fresh program on the same data
// folder builds what was saved and reads the saved animation.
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
#include "designer/board/uiCfgBoard.h"
#include "designer/board/uiCfgItem.h"
#include "designer/uiPretty.h"
#include "designer/window/uiToolBar.h"

#include <tinyxml.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using designer::uiPretty;
namespace fs = std::filesystem;

constexpr int kHelp = 4;
constexpr int kLeft = 21;
constexpr int kRight = 22;
constexpr const char* kPicked = "KW_HELP_TITLE";
constexpr const char* kScale = "1.5";
constexpr UINT kEditedAnimation = 106;

// The element of the layout file named by the key, depth first.
const TiXmlElement* Element(const TiXmlElement* from, const std::string& key) {
  for (const TiXmlElement* e = from; e; e = e->NextSiblingElement()) {
    const char* own = e->Attribute("Key");
    if (own && key == own) return e;
    if (const TiXmlElement* inner = Element(e->FirstChildElement(), key)) return inner;
  }
  return nullptr;
}

TEST(DesignerDesktopTest, OpensByItsKeysSavesAndTheNextStartBuildsTheSave) {
  TempFolder data;
  DesktopSession session({data.path(), SHIPPED_ASSETS, kHelp, true});
  ASSERT_TRUE(session.framesUntilScene(kHelp));
  session.frames(30);
  uiRoot* root = CSceneFlow::getCurScene()->GetFlowRoot();
  ASSERT_NE(root, nullptr);
  GUI* screen = root->GetCfgGui("KW_HELP");
  GUI* title = root->GetCfgGui(kPicked);
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(title, nullptr);

  // Left, right, left, right: the designer opens over the help screen.
  EXPECT_EQ(uiPretty::GetPretty(), nullptr);
  for (int key : {kLeft, kRight, kLeft}) session.key(key);
  EXPECT_EQ(uiPretty::GetPretty(), nullptr) << "three keys open nothing";
  session.key(kRight);
  session.frames(2 * uiPretty::kMoveFrames + 2);
  uiPretty* window = uiPretty::GetPretty();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->GetParent(), nullptr);
  EXPECT_NEAR(screen->GetScaleX(), 2.0f / 3, 1e-4);
  uiCfgBoard* board = window->GetCfgBoard();

  // A pick by a touch of the title's row.
  uiNode* row = TreeRow(window, kPicked);
  ASSERT_NE(row, nullptr);
  session.tap(row);
  ASSERT_NE(board->GetCurBinder(), nullptr);
  EXPECT_EQ(board->GetCurBinder()->GetCfg()->GetKey(), kPicked);

  // ScaleX typed into its row's field applies at once.
  TypeIntoField(session, board->GetItem(uiCfgBoard::ROW_SCALEX), kScale);
  EXPECT_STREQ(board->GetItem(uiCfgBoard::ROW_SCALEX)->GetText(), kScale);
  EXPECT_FLOAT_EQ(title->GetScaleX(), 1.5f);
  ASSERT_TRUE(session.snapshot(DESIGNER_SNAPSHOT_DIR "designer-desktop.png"));

  // "保存修改" records the edit, the unfolded tool bar's "保存XML-GUI"
  // writes it.
  ASSERT_TRUE(window->GetSaveChangeButton()->IsRender());
  session.tap(window->GetSaveChangeButton());
  EXPECT_FALSE(uiPretty::ms_mapNodeAttrs.empty());
  uiToolBar* bar = window->GetToolBar();
  session.tap(bar->GetFoldButton());
  session.frames(16);
  ASSERT_FALSE(bar->IsFold());
  session.tap(bar->GetButton(1));
  const fs::path copy = fs::path(data.path()) / "Resource" / "FrameworkConfig.xml";
  TiXmlDocument layout(copy.string().c_str());
  ASSERT_TRUE(layout.LoadFile()) << copy;
  const TiXmlElement* saved = Element(layout.FirstChildElement(), kPicked);
  ASSERT_NE(saved, nullptr);
  EXPECT_STREQ(saved->Attribute("ScaleX"), kScale);

  // An animation edited as its board would, saved by "保存动画XML".
  GUIAnimation* edited = GUIAnimation::GetAnimationByID(kEditedAnimation);
  ASSERT_NE(edited, nullptr);
  edited->ImportSequence(GUISequenceType::Scale, "1.5, 1.5", 10.0f / 60, 2, 2.0f);
  uiPretty::ms_vAniID.push_back(kEditedAnimation);
  session.tap(bar->GetButton(3));
  ASSERT_TRUE(fs::exists(fs::path(data.path()) / "Resource" / "GUIAnimation.xml"));

  // A fresh program with the switch on that folder builds the saved layout
  // and reads the saved animation at its start.
  const FreshRun fresh = RunFresh(DESKTOP_FRESH, {"--gtest_filter=FreshDesigner.BuildsTheSavedLayout"},
                                  {"FRESH_DATA=" + data.path(), std::string("FRESH_ASSETS=") + SHIPPED_ASSETS,
                                   std::string("FRESH_KEY=") + kPicked, std::string("FRESH_SCALEX=") + kScale,
                                   "FRESH_ANIMATION_ID=" + std::to_string(kEditedAnimation),
                                   "FRESH_ANIMATION_TEXT=" + AnimationText(edited)});
  EXPECT_EQ(fresh.status, 0) << fresh.output;
}

}  // namespace
