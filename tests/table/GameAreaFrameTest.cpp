// The table area the registrar's creator makes inside a real frame window.
#include "tests/table/MainWndFixture.h"

#include "client/CCMahLogicEx.h"
#include "table/area/uiGameArea.h"

namespace {

class GameAreaFrameTest : public MainWndTest {
 protected:
  void SetUp() override {
    MainWndTest::SetUp();
    // The fixture installs its recording area; this case wants the real one.
    GCFW::uiGameInterface::SetCreator(&uiGameArea::Make);
  }
};

TEST_F(GameAreaFrameTest, BothTablesHostTheRulesetsAreaWithItsLogic) {
  for (MainWnd* wnd : {Online(), Hang(IMainView::createConsole(960, 640))}) {
    ASSERT_NE(wnd, nullptr);
    auto* area = dynamic_cast<uiGameArea*>(wnd->GetGameArea());
    ASSERT_NE(area, nullptr);
    EXPECT_STREQ(area->GetCaption(), "GameArea");
    EXPECT_EQ(area->GetParent(), Widget(wnd, "KW_GAME_AREA"));
    EXPECT_EQ(area->GetFrameworkInterface(), wnd);
    ASSERT_NE(area->getmlx(), nullptr);
    EXPECT_EQ(area->getmlx()->getfw(), wnd);
    EXPECT_EQ(wnd->GetMaxUser(), 4);
  }
}

}  // namespace
