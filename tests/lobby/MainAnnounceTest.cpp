// The announcement window of both main lobby roots: the pending text and
// the badge, the opening and closing frame by frame, the reset, and the
// variant's differences.
#include "tests/lobby/RoomsFixture.h"

#include "tests/app/bridge/LogCapture.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// The window (400 x 200) shrinks onto its button (40 x 20).
constexpr float F = 0.1f;

// Calls uiMain's announcement methods directly, past those of RoomsMain, so the real window logic
// runs. Parsing and showing are noted in calls before they are passed on, which lets a test check
// their order. CheckStartVector is noted but not run, so a closing shows that it asked for the
// hint without starting it.
class AnnounceMain : public RoomsMain {
 public:
  int OnRespAnnounce(bool isNew, const std::string& text) override {
    return uiMain::OnRespAnnounce(isNew, text);
  }
  void ParseAnnoucement(const std::string& text) override {
    calls.push_back("ParseAnnoucement");
    uiMain::ParseAnnoucement(text);
  }
  void ShowAnnoucement(signed char show) override {
    calls.push_back("ShowAnnoucement " + std::to_string(show));
    uiMain::ShowAnnoucement(show);
  }
  void ResetAnnounce() override { uiMain::ResetAnnounce(); }
  void CheckStartVector() override { calls.push_back("CheckStartVector"); }
  uiAnnouncePanel* panel() const { return m_pAnnouncePanel; }
};

class AnnounceScene : public SceneMainMenu {
 public:
  HGUI CreateRootGui() override { return new AnnounceMain(); }
  AnnounceMain* main() { return static_cast<AnnounceMain*>(GetFlowRoot()); }
};

class MainAnnounceTest : public RoomsTest {
 protected:
  AnnounceMain* runAnnounce() {
    AnnounceMain* root = runLayer<AnnounceScene>()->main();
    // Creating the screen may already record calls; the tests compare whole call lists, so these
    // are dropped here.
    root->calls.clear();
    return root;
  }
  RoomsMenu* runMenu() { return runLayer<RoomsMenuScene>()->menu(); }

  // The three lookups take an LCCFunc, the base both lobby roots can be passed as, and so serve
  // the screen and its variant alike.
  static GUI* window(LCCFunc* root) { return root->GetCfgGui("KW_GUI_ANNOUNCE_BACK"); }
  static GUI* button(LCCFunc* root) { return root->GetCfgGui("KW_BTN_ANNOUNCE"); }
  static std::string badge(LCCFunc* root) {
    return RecordingMain::WidgetText(root->GetCfgGui("KW_ANNOUNCE_COUNT"));
  }
};

TEST_F(MainAnnounceTest, TheFirstOpeningShrinksTheWindowOntoItsButtonFirst) {
  AnnounceMain* root = runAnnounce();
  GUI* w = window(root);
  const Point home = w->GetStartPos();
  // The button is measured in world coordinates while the window is moved by its start position.
  // That works because just the distance between the two centres is added to the start position.
  const Point b = button(root)->GetWorldPos();
  root->ShowAnnoucement(0);  // a closing request sets the window up too
  EXPECT_FLOAT_EQ(w->GetScaleX(), F);
  EXPECT_FLOAT_EQ(w->GetScaleY(), F);
  EXPECT_EQ(w->GetAlpha(), 0);
  // Its centre at the button's centre.
  EXPECT_FLOAT_EQ(w->GetStartPosX(), home.x + (b.x + 20) - (500 + 200));
  // The window's centre lies at (500 + 200, 200 + 100) = (700, 300) and the button's at its world
  // position plus half of 40 x 20. The start position moves by the difference of the two.
  EXPECT_FLOAT_EQ(w->GetStartPosY(), home.y + (b.y + 10) - (200 + 100));
  EXPECT_FALSE(root->GetCfgGui("KW_ANNOUNCE_COUNT_BACK")->IsRender());
  EXPECT_EQ(root->panel(), root->GetCfgGui("KW_ANNOUNCE_PANEL"));
}

TEST_F(MainAnnounceTest, TheOpeningFadesTheButtonOutAndGrowsTheWindowHomeOverTwentyFrames) {
  AnnounceMain* root = runAnnounce();
  GUI* w = window(root);
  GUI* b = button(root);
  const Point home = w->GetStartPos();
  root->ShowAnnoucement(1);
  EXPECT_NE(root->m_nAnnounceAni, -1);
  EXPECT_TRUE(w->IsRender());
  EXPECT_TRUE(w->IsCapture());
  EXPECT_EQ(w->GetAlpha(), 0);
  // The opening begins at scale 0 and not at the button's scale F, although the set-up had shrunk
  // the window to F.
  EXPECT_FLOAT_EQ(w->GetScaleX(), 0);
  // After 5 frames the button is gone but the window is still transparent: its fade starts later
  // than the button's.
  frames(5);
  EXPECT_FALSE(b->IsRender());
  EXPECT_EQ(w->GetAlpha(), 0);
  // Frame 13 lies inside the window's fade, so the alpha must be strictly between its ends.
  frames(8);
  EXPECT_GT(w->GetAlpha(), 0);
  EXPECT_LT(w->GetAlpha(), 255);
  EXPECT_NE(root->m_nAnnounceAni, -1);
  // 5 + 8 + 8 = 21 frames, one more than the animation's twenty, so the marker is back at -1 and
  // the window is at its home values.
  frames(8);
  EXPECT_EQ(root->m_nAnnounceAni, -1);
  EXPECT_EQ(w->GetAlpha(), 255);
  EXPECT_FLOAT_EQ(w->GetScaleX(), 1);
  EXPECT_FLOAT_EQ(w->GetScaleY(), 1);
  EXPECT_FLOAT_EQ(w->GetStartPosX(), home.x);
  EXPECT_FLOAT_EQ(w->GetStartPosY(), home.y);
}

TEST_F(MainAnnounceTest, TheClosingShrinksTheWindowBackOntoTheButtonAndMayStartTheHint) {
  AnnounceMain* root = runAnnounce();
  GUI* w = window(root);
  GUI* b = button(root);
  root->ShowAnnoucement(0);
  // The closing request on the fresh screen places the window on its button; that position is kept
  // as the target the later closing must reach.
  const Point shrunk = w->GetStartPos();
  root->ShowAnnoucement(1);
  frames(21);
  root->calls.clear();
  // State 0 lets a closing ask for the hint; with state 1, as a row of the next test shows,
  // CheckStartVector is not called.
  root->m_nJoinHintState = 0;
  root->ShowAnnoucement(0);
  EXPECT_NE(root->m_nAnnounceAni, -1);
  EXPECT_FALSE(w->IsCapture());
  EXPECT_FLOAT_EQ(w->GetScaleX(), 1);
  // The hint is asked for inside the closing call itself, before any frame of the animation has
  // run.
  EXPECT_THAT(root->calls, ElementsAre("ShowAnnoucement 0", "CheckStartVector"));
  // The button stays hidden through frame 14 and is back by frame 14 + 7 = 21, when the window has
  // faded out.
  frames(14);
  EXPECT_FALSE(b->IsRender());
  frames(7);
  EXPECT_TRUE(b->IsRender());
  EXPECT_EQ(root->m_nAnnounceAni, -1);
  EXPECT_EQ(w->GetAlpha(), 0);
  EXPECT_TRUE(w->IsRender());  // left rendered, transparent
  EXPECT_NEAR(w->GetScaleX(), F, 1e-4);
  EXPECT_FLOAT_EQ(w->GetStartPosX(), shrunk.x);
  EXPECT_FLOAT_EQ(w->GetStartPosY(), shrunk.y);
}

TEST_F(MainAnnounceTest, RequestsDuringAnAnimationAndClosingAClosedWindow) {
  struct Row {
    const char* what;
    bool openFirst;
    int hintState;
    signed char request;
    std::vector<std::string> calls;
  };
  const Row rows[] = {
      {"closing a closed window starts nothing but may start the hint", false, 0, 0,
       {"ShowAnnoucement 0", "CheckStartVector"}},
      {"no hint once it has shown", false, 1, 0, {"ShowAnnoucement 0"}},
      {"a closing while the opening runs goes straight to the hint", true, 0, 0,
       {"ShowAnnoucement 0", "CheckStartVector"}},
      {"an opening while the opening runs is ignored", true, 0, 1, {"ShowAnnoucement 1"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    AnnounceMain* root = runAnnounce();
    // Both branches call ShowAnnoucement, so the window is set up in each row; with 0 it rests on
    // its button, with 1 its opening is under way.
    root->ShowAnnoucement(row.openFirst ? 1 : 0);
    // The marker and the scale are taken before the request and compared after it, with no frame
    // in between. Equal values show that the request neither started an animation nor replaced the
    // running one.
    const int marker = root->m_nAnnounceAni;
    const float scale = window(root)->GetScaleX();
    root->calls.clear();
    root->m_nJoinHintState = row.hintState;
    root->ShowAnnoucement(row.request);
    EXPECT_EQ(root->calls, row.calls);
    EXPECT_EQ(root->m_nAnnounceAni, marker);
    EXPECT_FLOAT_EQ(window(root)->GetScaleX(), scale);
  }
}

TEST_F(MainAnnounceTest, ANewTextOpensTheWindowAKnownOneOnlyUpdatesTheList) {
  // The first three characters are skipped and "|,,|" separates the items, which gives three. In
  // the first, "N#L1;L2&T", the information is what stands between # and &, and the semicolon
  // becomes a line break and a space: "L1\n L2".
  const std::string text = "abcN#L1;L2&T|,,|S|,,|三";
  for (const bool isNew : {true, false}) {
    SCOPED_TRACE(isNew);
    AnnounceMain* root = runAnnounce();
    EXPECT_EQ(root->OnRespAnnounce(isNew, text), 1);
    frame();
    // The flag decides just whether the window opens. The list, the panel and the badge are filled
    // in both cases, and the pending text is empty after it has been parsed.
    EXPECT_EQ(root->m_nAnnounceAni != -1, isNew);
    EXPECT_THAT(root->calls, Contains("ParseAnnoucement"));
    EXPECT_EQ(root->m_lstAnnounce.size(), 3u);
    EXPECT_EQ(root->m_lstAnnounce.front().info, "L1\n L2");
    EXPECT_EQ(root->panel()->GetAnnounceCnt(), 3u);
    EXPECT_TRUE(root->GetCfgGui("KW_ANNOUNCE_COUNT_BACK")->IsRender());
    EXPECT_EQ(badge(root), "3");
    EXPECT_TRUE(root->m_strPendingAnnounce.empty());
  }
}

TEST_F(MainAnnounceTest, ATextArrivingDuringAnAnimationWaitsForItsEnd) {
  AnnounceMain* root = runAnnounce();
  root->ShowAnnoucement(1);
  // The text comes while the opening runs. At frame 5 it must still be waiting; by frame 25 the
  // animation has ended and the text is parsed, giving a badge of 2.
  root->OnRespAnnounce(false, "abcone|,,|two");
  frames(5);
  EXPECT_THAT(root->calls, Not(Contains("ParseAnnoucement")));
  frames(20);
  EXPECT_THAT(root->calls, Contains("ParseAnnoucement"));
  EXPECT_EQ(badge(root), "2");
}

TEST_F(MainAnnounceTest, EachParseReplacesTheListAndThePanel) {
  AnnounceMain* root = runAnnounce();
  root->ParseAnnoucement("abcone|,,|two|,,|three");
  root->ParseAnnoucement("abcfour");
  EXPECT_EQ(root->m_lstAnnounce.size(), 1u);
  EXPECT_EQ(root->panel()->GetTextAnnounce(0).info != nullptr, true);
  EXPECT_EQ(RecordingMain::WidgetText(root->panel()->GetTextAnnounce(0).info), "four");
  // The panel had three items before. A null information widget at index 1 shows that the old ones
  // were taken out and not just overwritten at the front.
  EXPECT_EQ(root->panel()->GetTextAnnounce(1).info, nullptr);
  // Two characters are fewer than the three-character prefix, so there is no item to read; the
  // list is still emptied and does not keep "four".
  root->ParseAnnoucement("ab");
  EXPECT_THAT(root->m_lstAnnounce, IsEmpty());
}

TEST_F(MainAnnounceTest, OpeningAnOpenWindowRunsTheOpeningAgainFromTransparent) {
  AnnounceMain* root = runAnnounce();
  root->ShowAnnoucement(1);
  frames(21);
  // A second opening is not ignored once the first has ended: the alpha drops to 0 at once and the
  // whole animation runs again. The variant differs here.
  root->ShowAnnoucement(1);
  EXPECT_EQ(window(root)->GetAlpha(), 0);
  EXPECT_NE(root->m_nAnnounceAni, -1);
  frames(21);
  EXPECT_EQ(window(root)->GetAlpha(), 255);
  EXPECT_FLOAT_EQ(window(root)->GetScaleX(), 1);
}

TEST_F(MainAnnounceTest, AResetPutsTheWindowBackOnItsButtonAtOnce) {
  AnnounceMain* root = runAnnounce();
  // Without an earlier ShowAnnoucement there is no stored button position to go back to, so the
  // window keeps its scale of 1.
  root->ResetAnnounce();  // before the set-up: nothing
  EXPECT_FLOAT_EQ(window(root)->GetScaleX(), 1);
  root->ShowAnnoucement(0);
  const Point shrunk = window(root)->GetStartPos();
  root->ShowAnnoucement(1);
  // Eight frames into the opening the button is already hidden, so the reset has to show it again
  // as well as stop the window.
  frames(8);
  root->ResetAnnounce();
  EXPECT_EQ(root->m_nAnnounceAni, -1);
  EXPECT_EQ(window(root)->GetAlpha(), 0);
  EXPECT_TRUE(button(root)->IsRender());
  EXPECT_FLOAT_EQ(window(root)->GetStartPosX(), shrunk.x);
  frames(20);  // the fade and the move were stopped
  EXPECT_EQ(window(root)->GetAlpha(), 0);
  EXPECT_FLOAT_EQ(window(root)->GetStartPosX(), shrunk.x);
  EXPECT_FLOAT_EQ(window(root)->GetStartPosY(), shrunk.y);
}

// The variant -------------------------------------------------------------------------

TEST_F(MainAnnounceTest, TheVariantLeavesAnOpenWindowAndAddsEachTextsItemsToThePanel) {
  // The capture must exist before the text is parsed, since the log line is the one trace the
  // early text leaves.
  LogCapture log;
  RoomsMenu* menu = runMenu();
  menu->ParseAnnoucement("abcbefore");  // no panel before the first opening
  EXPECT_TRUE(menu->m_lstAnnounce.empty());
  EXPECT_THAT(log.texts(), Contains("公告:abcbefore"));
  GUI* w = window(menu);
  // The variant's opening leaves the window's capture flag as it was, while the other root
  // switches it on.
  const BOOL capture = w->IsCapture();
  menu->ShowAnnoucement(1);
  EXPECT_EQ(w->IsCapture(), capture);
  frames(21);
  EXPECT_EQ(menu->m_nAnnounceAni, -1);
  EXPECT_EQ(w->GetAlpha(), 255);
  EXPECT_NEAR(w->GetScaleX(), 1, 1e-4);
  menu->ShowAnnoucement(1);  // already open
  EXPECT_EQ(menu->m_nAnnounceAni, -1);
  EXPECT_EQ(w->GetAlpha(), 255);
  // A frame runs after each text so that it is parsed before the next one arrives.
  menu->OnRespAnnounce(true, "abcone|,,|two");
  frame();
  menu->OnRespAnnounce(false, "abcthree");
  frame();
  auto* panel = dynamic_cast<uiAnnouncePanel*>(menu->GetCfgGui("KW_ANNOUNCE_PANEL"));
  // The panel adds up, 2 + 1 = 3 items, but the list and the badge hold the last text alone, so
  // both give 1.
  EXPECT_EQ(panel->GetAnnounceCnt(), 3u);
  EXPECT_EQ(menu->m_lstAnnounce.size(), 1u);
  EXPECT_EQ(badge(menu), "1");
}

TEST_F(MainAnnounceTest, TheVariantsWindowOpensToFullSizeAfterAResetWhileShrunk) {
  RoomsMenu* menu = runMenu();
  menu->ShowAnnoucement(1);
  frames(21);
  menu->ShowAnnoucement(0);
  frames(21);
  EXPECT_NEAR(window(menu)->GetScaleX(), F, 1e-4);
  menu->ResetAnnounce();
  // The variant's reset does not restore the scale. The next opening must therefore grow to 1 from
  // its known full size and not take the present F for it.
  EXPECT_NEAR(window(menu)->GetScaleX(), F, 1e-4);
  menu->ShowAnnoucement(1);
  frames(21);
  EXPECT_NEAR(window(menu)->GetScaleX(), 1, 1e-4);
  EXPECT_TRUE(button(menu)->IsRender() == FALSE);
}

}  // namespace
