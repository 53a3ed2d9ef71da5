// What a fresh program finds of the designer's copies, run by the desktop
// tests in a process of its own (never by CTest directly): the environment
// names the copies and what the parent expects of them.
//
//   FRESH_DATA, FRESH_ASSETS: the launcher is started with the designer
//     switch on that data folder, the help screen first;
//   FRESH_KEY, FRESH_SCALEX: it builds the widget of the key at that scale;
//   FRESH_ANIMATION_ID, FRESH_ANIMATION_TEXT: the animation reader read that
//     entry at the start as the text describes it.
// Each test starts the launcher, so a run names one test by its filter.
#include "tests/designer/AnimationText.h"
#include "tests/designer/DesktopSession.h"

#include "app/flow/CSceneFlow.h"
#include "app/flow/IFlowScreen.h"
#include "app/flow/uiRoot.h"
#include "designer/uiPretty.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

constexpr int kHelp = 4;

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

TEST(FreshDesigner, BuildsTheSavedLayout) {
  const std::string data = Env("FRESH_DATA");
  ASSERT_FALSE(data.empty()) << "run by the desktop tests only";
  DesktopSession session({data, Env("FRESH_ASSETS"), kHelp, true});
  ASSERT_TRUE(session.framesUntilScene(kHelp));
  session.frames(2);
  uiRoot* root = CSceneFlow::getCurScene()->GetFlowRoot();
  ASSERT_NE(root, nullptr);
  GUI* widget = root->GetCfgGui(Env("FRESH_KEY"));
  ASSERT_NE(widget, nullptr);
  EXPECT_FLOAT_EQ(widget->GetScaleX(), std::stof(Env("FRESH_SCALEX")));
  EXPECT_EQ(designer::uiPretty::GetPretty(), nullptr) << "the designer opens only by its keys";
  const auto id = static_cast<UINT>(std::stoul(Env("FRESH_ANIMATION_ID")));
  EXPECT_EQ(AnimationText(GUIAnimation::GetAnimationByID(id)), Env("FRESH_ANIMATION_TEXT"));
}

TEST(FreshDesigner, ReadsTheSavedAnimation) {
  const std::string data = Env("FRESH_DATA");
  ASSERT_FALSE(data.empty()) << "run by the desktop tests only";
  DesktopSession session({data, Env("FRESH_ASSETS"), kHelp, true});
  ASSERT_TRUE(session.framesUntilScene(kHelp));
  const auto id = static_cast<UINT>(std::stoul(Env("FRESH_ANIMATION_ID")));
  EXPECT_EQ(AnimationText(GUIAnimation::GetAnimationByID(id)), Env("FRESH_ANIMATION_TEXT"));
}

}  // namespace
