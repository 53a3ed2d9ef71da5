// The client logic's senders (LCCFunc) on a real configured window, and
// the scroll bar's remote-control keys with a real thumb.
#include "lobby/CCfgButton.h"
#include "lobby/LobbyRegistrar.h"

#include "config/CCfgScrollBar.h"
#include "config/CCfgTextCtrl.h"
#include "config/CCfgWnd.h"
#include "config/CLCFG.h"
#include "config/ClientImpl.h"
#include "config/ConfigRegistrar.h"
#include "config/GUIConfig.h"
#include "config/TVKeys.h"

#include "client/LCCFunc.h"

#include "tests/GUI/Source/WidgetFixture.h"
#include "tests/config/RecordingShell.h"

#include <string>

// Drives LCCFunc against a window built from a real layout file, with a recording shell at the far
// end. Calls go down by widget key and are checked on the widget itself or through the matching
// getter; a button's command goes the other way and is checked in the shell's record. The last
// test leaves the senders aside and feeds keys straight to the scroll bar.
class SendersTest : public WidgetTest {
 protected:
  // The order matters: the widget types are registered before a layout is built from them, and the
  // view is created on the root and handed over with the shell before CreateCfgGui runs.
  void SetUp() override {
    WidgetTest::SetUp();
    RegisterConfigTypes();
    RegisterLobbyTypes();
    ASSERT_EQ(CreateClientInterfaceEx(&view), 0);
    ASSERT_EQ(view->Create(root), 1);
    lcc.SetGameView(view);
    lcc.SetGameShell(&shell);
    ASSERT_TRUE(lcc.CreateCfgGui(file, "KW_SENDERS"));
  }
  // The view goes while the base fixture's root still stands. The cached layouts and the update
  // map are static, so they are emptied for the next case.
  void TearDown() override {
    view->Release();
    WidgetTest::TearDown();
    GUIConfigRemoveCache();
    CLCFG::ms_UpdateCfgMap.clear();
  }

  const std::string file = std::string(CONFIG_FIXTURES) + "senders.xml";
  IGameView* view = nullptr;
  // Declared before lcc, which is given its address, so it is destroyed after lcc.
  RecordingShell shell;
  LCCFunc lcc;
};

TEST_F(SendersTest, LayoutSendersBuildUpdateFindAndArrange) {
  ASSERT_TRUE(lcc.UpdateCfgGui(file, "KW_SENDERS", "1280-720"));
  GUI* pane = lcc.GetCfgGui("KW_PANE");
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->GetStartPos(), Point(320, 300));
  EXPECT_EQ(lcc.GetCfgGui("KW_NONE"), nullptr);
  EXPECT_TRUE(lcc.ArrangeCfgGui(""));
  EXPECT_TRUE(lcc.ArrangeCfgGuiEx("KW_PANE"));
  // An unknown key is answered with false here and with null by GetCfgGui above.
  EXPECT_FALSE(lcc.Arrange("KW_NONE"));
  EXPECT_EQ(lcc.StartCfgAni(1), 0);
}

TEST_F(SendersTest, WidgetSendersReachTheirWidgets) {
  EXPECT_TRUE(lcc.SetRender("KW_PANE", 0));
  EXPECT_FALSE(lcc.GetCfgGui("KW_PANE")->IsVisible());
  EXPECT_TRUE(lcc.SetEnabled("KW_GO", 0));
  EXPECT_FALSE(dynamic_cast<CCfgButton*>(lcc.GetCfgGui("KW_GO"))->IsEnabled());
  EXPECT_FALSE(lcc.SetEnabled("KW_PANE", 0));  // not a button
  EXPECT_TRUE(lcc.SetText("KW_SAY", "hi there"));
  EXPECT_STREQ(dynamic_cast<CCfgTextCtrl*>(lcc.GetCfgGui("KW_SAY"))->GetText(), "hi there");
  EXPECT_TRUE(lcc.SetSize("KW_PANE", 50, 60));
  float w = 0, h = 0;
  EXPECT_TRUE(lcc.GetSize("KW_PANE", w, h));
  EXPECT_EQ(Size(w, h), Size(50, 60));
  EXPECT_TRUE(lcc.SetStartPos("KW_PANE", 7, 8));
  float x = 0, y = 0;
  EXPECT_TRUE(lcc.GetStartPos("KW_PANE", x, y));
  EXPECT_EQ(Point(x, y), Point(7, 8));
  // Read before the range is set, so this is the value the window was built with.
  EXPECT_EQ(lcc.GetScrollBarPage("KW_BAR"), 5);
  EXPECT_TRUE(lcc.SetScrollBarRange("KW_BAR", 50, 10, 3));
  EXPECT_EQ(lcc.GetScrollBarRange("KW_BAR"), 50);
  EXPECT_EQ(lcc.GetScrollBarLine("KW_BAR"), 3);
  EXPECT_TRUE(lcc.SetScrollBarPos("KW_BAR", 20));
  EXPECT_EQ(lcc.GetScrollBarPos("KW_BAR"), 20);
  // The card views belong to the table UI, which is not here.
  EXPECT_FALSE(lcc.SetCards("KW_PANE", {1, 2, 3}));
}

TEST_F(SendersTest, ButtonCommandsReachTheShellWithTheirKey) {
  lcc.GetCfgGui("KW_GO")->SendChildCommand(544, 1, 0);
  ASSERT_EQ(shell.sent.size(), 1u);
  EXPECT_STREQ(shell.sent[0].command().key, "KW_GO");
}

TEST_F(SendersTest, RemoteKeysMoveTheThumbAndLeaveAtTheEdges) {
  auto* bar = dynamic_cast<CCfgScrollBar*>(lcc.GetCfgGui("KW_BAR"));
  ASSERT_NE(bar, nullptr);
  GUI* thumb = bar->GetFocusGui();
  ASSERT_NE(thumb, nullptr);
  // The bar acts on keys only while this is on; the Up key below switches it off again.
  bar->SetKeyEnable(TRUE);
  const float start = thumb->GetWorldPosX();
  bar->OnKeyDown(TVKeys::kRight, 0);
  bar->OnKeyDown(TVKeys::kRight, 0);
  // Each press moves the thumb by 20, so two presses to the right give 40 and one back to the left
  // leaves 20.
  EXPECT_FLOAT_EQ(thumb->GetWorldPosX(), start + 40);
  bar->OnKeyDown(TVKeys::kLeft, 0);
  EXPECT_FLOAT_EQ(thumb->GetWorldPosX(), start + 20);
  bar->OnKeyDown(TVKeys::kUp, 0);
  EXPECT_FALSE(bar->IsKeyEnable());
  // Without the key focus the keys do nothing.
  bar->OnKeyDown(TVKeys::kRight, 0);
  EXPECT_FLOAT_EQ(thumb->GetWorldPosX(), start + 20);
  EXPECT_EQ(bar->OnCommand(nullptr, TVKeys::kFocusCommand, 0, 0), 0u);
}
