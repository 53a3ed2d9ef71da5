// The screen size that the bridge answers from the query installed by the
// layer that owns the engine's view.
#include "app/bridge/SysFunc.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks how the screen size follows an installable query. fakeView stands in for the engine's
// view and answers from these globals, which each case fills before it asks for width and height.
// The query is global to the process, so the fixture takes out the installed one before a case and
// puts it back afterwards.
float g_width = 0, g_height = 0;
bool g_hasView = false;

bool fakeView(float& width, float& height) {
  if (!g_hasView) return false;
  width = g_width;
  height = g_height;
  return true;
}

struct ScreenCase {
  const char* name;
  bool installed;
  bool hasView;
  float width, height;
  int expectedWidth, expectedHeight;
};

class ScreenSizeTest : public ::testing::TestWithParam<ScreenCase> {
 protected:
  void SetUp() override { before_ = SysFunc::SetScreenSizeQuery(nullptr); }
  void TearDown() override { SysFunc::SetScreenSizeQuery(before_); }

 private:
  SysFunc::ScreenSizeQuery before_ = nullptr;
};

TEST_P(ScreenSizeTest, AnswersTheViewsFrameTruncated) {
  const ScreenCase& c = GetParam();
  g_hasView = c.hasView;
  g_width = c.width;
  g_height = c.height;
  if (c.installed) SysFunc::SetScreenSizeQuery(&fakeView);
  // Fractions are cut off, not rounded: 960.9 gives 960. With no query, or one that answers false,
  // both sizes are 0 even though the case holds 960 by 640.
  EXPECT_EQ(SysFunc::GetScreenWidth(), c.expectedWidth);
  EXPECT_EQ(SysFunc::GetScreenHeight(), c.expectedHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenSizeTest,
    ::testing::Values(ScreenCase{"NothingInstalled", false, true, 960, 640, 0, 0},
                      ScreenCase{"NoView", true, false, 960, 640, 0, 0},
                      ScreenCase{"WholePixels", true, true, 1280, 720, 1280, 720},
                      ScreenCase{"FractionsCutOff", true, true, 960.9f, 640.5f, 960, 640}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

TEST(ScreenSizeQueryTest, InstallingAnswersTheQueryBefore) {
  const SysFunc::ScreenSizeQuery before = SysFunc::SetScreenSizeQuery(&fakeView);
  // Putting the earlier query back also answers the one it replaces, so a single call checks the
  // result and restores the state.
  EXPECT_EQ(SysFunc::SetScreenSizeQuery(before), &fakeView);
}

}  // namespace
