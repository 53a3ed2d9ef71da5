// The player face: the panel opening on a click, closing on a touch
// elsewhere and by its timer; sex frames, texts and the stored record.

#include "table/widgets/uiPlayerFace.h"

#include "GUI/Source/uiBMText.h"
#include "GUI/Source/uiStyleCtrl.h"

#include "TableWidgetTest.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

namespace {

// A 40 x 40 face at (100, 100) with a default face, a panel face, an info
// panel beside it and a name text; the panel stays open 2 s.
class PlayerFaceTest : public TableWidgetTest {
 protected:
  // The face must be in the tree before it can be tapped. The panel hangs from the face and covers
  // x 150 to 310 and y 100 to 180 in the window, clear of the face itself, while the second info
  // widget lies far away under top. Both start hidden, which makes Closed() hold before the first
  // click.
  void SetUp() override {
    TableWidgetTest::SetUp();
    face = new uiPlayerFace();
    ASSERT_TRUE(face->Create("face", 40, 40, owner, nullptr));
    top->AppendChild(face, 100, 100);
    defFace = Picture("def");
    face->AppendChild(defFace, 0, 0);
    // As the layouts have it: the picture lets the face take the touch.
    defFace->SetCapture(FALSE);
    panel = new uiStyleCtrl();
    ASSERT_TRUE(panel->FromAnimate("panel", "T.Strip", 160, 80, nullptr, nullptr));
    face->AppendChild(panel, 50, 0);
    panel->SetVisible(FALSE);
    panelFace = Picture("panelFace");
    panel->AppendChild(panelFace, 0, 0);
    name = new uiBMText();
    ASSERT_TRUE(name->Create("name", 0, 0, nullptr, nullptr));
    panel->AppendChild(name, 50, 10);
    extra = MakeWidget("extra", 10, 10);
    top->AppendChild(extra, 600, 600);
    extra->SetVisible(FALSE);
    face->SetLPDefFace(defFace);
    face->SetLPPanelFace(panelFace);
    face->SetLPInfo(panel);
    face->SetLPInfo2(extra);
    face->SetLPTextName(name);
    // In milliseconds. It fits 120 frames at 60 a second, which is why the tests look just before
    // and just after that count.
    face->SetElapseTime(2000);
  }
  static GUI* Picture(const char* caption) {
    auto* picture = new GUI();
    // A non-fatal check, as this helper has to return the picture.
    EXPECT_TRUE(picture->FromAnimate(caption, "T.Face", 0, 0, nullptr, nullptr));
    return picture;
  }
  // Open and Closed are not opposites: if only one of the two widgets shows, or the flag disagrees
  // with them, both are false. A half-finished change therefore fails whichever one a test
  // expects.
  bool Open() const { return panel->IsVisible() && extra->IsVisible() && !face->IsInfoHidden(); }
  bool Closed() const { return !panel->IsVisible() && !extra->IsVisible() && face->IsInfoHidden(); }

  uiPlayerFace* face = nullptr;
  GUI* defFace = nullptr;
  GUI* panelFace = nullptr;
  uiStyleCtrl* panel = nullptr;
  uiBMText* name = nullptr;
  GUI* extra = nullptr;
};

TEST_F(PlayerFaceTest, AClickOpensThePanelUntilItsTimeRunsOut) {
  EXPECT_TRUE(Closed());
  Tap(120, 120);
  EXPECT_TRUE(Open());
  // 115 frames fall just short of the 120 and 125 just beyond, which leaves a few frames of slack
  // on both sides.
  frames(115);
  EXPECT_TRUE(Open());
  frames(10);
  EXPECT_TRUE(Closed());
}

TEST_F(PlayerFaceTest, ASecondClickRestartsTheTimer) {
  Tap(120, 120);
  frames(90);
  Tap(120, 120);
  // 180 frames after the first click its time has long run out, so an open panel proves that the
  // second click started the time afresh. Another 35 make 125 since that second click.
  frames(90);
  EXPECT_TRUE(Open());
  frames(35);
  EXPECT_TRUE(Closed());
}

struct PressCase {
  Point at;
  bool staysOpen;
};
void PrintTo(const PressCase& c, std::ostream* os) { *os << "press at (" << c.at.x << ", " << c.at.y << ")"; }

class PlayerFacePressTest : public PlayerFaceTest, public ::testing::WithParamInterface<PressCase> {};

// A press anywhere but on the face closes the panel, its own area included.
TEST_P(PlayerFacePressTest, APressElsewhereCloses) {
  Tap(120, 120);
  Down(GetParam().at.x, GetParam().at.y);
  // Checked before the release, because it is the press that closes the panel; a release on the
  // face would complete another click.
  EXPECT_EQ(Open(), GetParam().staysOpen);
  Up(GetParam().at.x, GetParam().at.y);
  if (!GetParam().staysOpen) {
    // Longer than the full open time, so a timer left over from the first click has had its chance
    // to run and must have changed nothing.
    frames(200);
    EXPECT_TRUE(Closed());
  }
}

// The face covers x 100 to 140, so 141 is just beside it. The point (200, 120) lies inside the
// open panel and closes it all the same.
INSTANTIATE_TEST_SUITE_P(Presses, PlayerFacePressTest,
                         ::testing::Values(PressCase{{120, 120}, true}, PressCase{{500, 400}, false},
                                           PressCase{{200, 120}, false}, PressCase{{141, 100}, false}));

TEST_F(PlayerFaceTest, WithoutAPanelAClickOpensNothing) {
  // The main panel decides: without it the click does not show the second info widget either.
  face->SetLPInfo(nullptr);
  Tap(120, 120);
  EXPECT_TRUE(face->IsInfoHidden());
  EXPECT_FALSE(extra->IsVisible());
}

TEST_F(PlayerFaceTest, SexPicksTheFrameOfBothFaces) {
  // The value is used directly as the frame number, on the small face and on the one in the panel
  // alike.
  face->SetSex(1);
  EXPECT_EQ(defFace->GetAniFrameFocus(), 1);
  EXPECT_EQ(panelFace->GetAniFrameFocus(), 1);
  face->SetSex(0);
  EXPECT_EQ(defFace->GetAniFrameFocus(), 0);
  EXPECT_EQ(panelFace->GetAniFrameFocus(), 0);
}

TEST_F(PlayerFaceTest, TextsReachOnlyWiredFields) {
  face->SetNameText("abc");
  // No city text was handed to the face, so this call must pass without a widget to write to.
  face->SetCity("city");
  EXPECT_STREQ(name->GetText(), "abc");
  EXPECT_EQ(face->GetLPTextCity(), nullptr);
}

struct CutCase {
  std::string given;
  std::string stored;
};
void PrintTo(const CutCase& c, std::ostream* os) { *os << c.given.size() << " bytes"; }

class PlayerFaceCutTest : public PlayerFaceTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(PlayerFaceCutTest, TextsAreCutToWholeCharactersOf31Bytes) {
  const std::string& text = GetParam().given;
  // The three counts differ from one another, so mixing up wins, losses and draws would show. The
  // same long text goes to the name, the id and the city, which share one limit.
  face->SetPlayerInfo(1, text.c_str(), text.c_str(), "100", 3, 2, 1, 0, text.c_str());
  const uiPlayerFace::PlayerInfo& info = face->GetPlayerInfo();
  EXPECT_EQ(info.strNickName, GetParam().stored);
  EXPECT_EQ(info.strID, GetParam().stored);
  EXPECT_EQ(info.strCity, GetParam().stored);
  EXPECT_EQ(info.strScore, "100");
  EXPECT_EQ(info.nSex, 1);
  EXPECT_EQ(info.nWin, 3);
  EXPECT_EQ(info.nLost, 2);
  EXPECT_EQ(info.nDraw, 1);
}

// The Chinese characters take 3 bytes each in UTF-8. After 28 letters one fits exactly, 28 + 3 =
// 31; after 29 it would reach 32 and is dropped whole, leaving 29 bytes instead of a broken
// character.
INSTANTIATE_TEST_SUITE_P(Cuts, PlayerFaceCutTest,
                         ::testing::Values(CutCase{std::string(31, 'a'), std::string(31, 'a')},
                                           CutCase{std::string(40, 'a'), std::string(31, 'a')},
                                           CutCase{std::string(28, 'a') + "东", std::string(28, 'a') + "东"},
                                           CutCase{std::string(29, 'a') + "东", std::string(29, 'a')},
                                           CutCase{std::string(30, 'a') + "东南", std::string(30, 'a')},
                                           CutCase{"", ""}));

}  // namespace
