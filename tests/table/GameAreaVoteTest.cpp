// The table area's disband vote: the dialog of each kind for the own and
// the other seats, what its OK and cancel send, the one request a hand
// allows, and the vote messages of the server.
#include "tests/table/GameAreaPanelsFixture.h"

#include "server/MahMessages.h"

#include "GUI/Source/CResMgr.h"
#include "platform/engine/core/Files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tests play from this seat, so each vote packet they expect to be sent has a body that begins
// with 2, as in {2, 0}.
constexpr short kMySeat = 2;
// The same message type serves both ways: tests deliver it as the server's vote and look for it
// among the packets sent.
constexpr unsigned short kJieSan = msgGameReqJieSan::TYPE;

// Tests reach the dialog by two ways: a direct call of ShowSanZhuo with a seat and a kind, or
// Vote, which sends a record through message delivery first. The outcome is read from the box's
// widgets and from Sent(), which also empties the list of packets, so a later Sent() reports just
// what came after.
class GameAreaVoteTest : public GameAreaPanelsTest {
 protected:
  void SetUp() override {
    GameAreaPanelsTest::SetUp();
    MakeTable(true, kMySeat);
  }

  // The record starts zeroed, then takes the seat and the kind. Besides votes, the kind may be the
  // code that sets or clears the request mark.
  void Vote(unsigned char seat, unsigned char kind) {
    msgGameReqJieSan rec{};
    rec.Seat = seat;
    rec.Choice = kind;
    Deliver(rec);
  }
  // A zeroed result is enough, as the tests look at its arrival and not at its contents.
  void HandResult() { Deliver(msgResult{}); }

  // The OK button's centre against the box's centre, and its top against
  // the box's top.
  Point OkPlace() const {
    // A negative x puts OK left of the middle: -120 leaves room for cancel on the right, and 0
    // means OK stands alone in the centre.
    const GUI* box = Get("SanZhuoMessageBox");
    const GUI* ok = Get("KW_MESSAGE_BOX_OK_SANZHUO");
    return {ok->GetWorldPosX() + ok->GetGuiW() / 2 - (box->GetWorldPosX() + box->GetGuiW() / 2),
            ok->GetWorldPosY() - box->GetWorldPosY()};
  }
  bool TextCentred() const {
    const GUI* box = Get("SanZhuoMessageBox");
    const GUI* text = Get("SanZhuoText");
    return text->GetWorldPosX() + text->GetGuiW() / 2 == box->GetWorldPosX() + box->GetGuiW() / 2 &&
           text->GetWorldPosY() + text->GetGuiH() / 2 == box->GetWorldPosY() + box->GetGuiH() / 2;
  }
};

TEST_F(GameAreaVoteTest, EachKindShowsItsDialogAndItsButtonsSendTheAnswer) {
  // For a row with boxShown false, the fields after it are fillers, because the loop stops before
  // it reads them.
  struct Row {
    const char* what;
    long seat;
    int kind;
    bool boxShown;
    const char* text;
    bool cancelShown;
    float okX;
    Packets afterOk;
    Packets afterCancel;
  };
  // A body is the own seat and then the choice: 0 asks, 1 agrees, 2 refuses. Kind -1 stands for
  // the menu. Seat 65536 cut down to 16 bits would become 0 and pass for East's request in the
  // second row, so this row shows that the seat is checked before any such narrowing.
  const Row rows[] = {
      {"own request from the menu", kMySeat, -1, true, "您是否向其他三个玩家发送散桌请求?", true, -120,
       {{kJieSan, {2, 0}}}, {}},
      {"another's request", 0, 0, true, "玩家East请求散桌,您是否同意?", true, -120,
       {{kJieSan, {2, 1}}}, {{kJieSan, {2, 2}}}},
      {"another's refusal", 3, 2, true, "玩家North不同意散桌!", false, 0, {}, {}},
      {"the menu for another seat", 1, -1, false, "", true, 0, {}, {}},
      {"the own request echoed", kMySeat, 0, false, "", true, 0, {}, {}},
      {"the own refusal echoed", kMySeat, 2, false, "", true, 0, {}, {}},
      {"an agreement", 1, 1, false, "", true, 0, {}, {}},
      {"a seat nobody sits in", 7, 0, false, "", true, 0, {}, {}},
      {"a seat beyond a short", 65536, 0, false, "", true, 0, {}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The table lives through all rows, so a box left open by one row must not count as shown in
    // the next.
    area->HideSanZhuo();
    area->ShowSanZhuo(kMySeat, GameAreaCodes::kJieSanClearRequested);
    // Cancel and text are set to the opposite of what some dialogs need, so the checks below pass
    // only if ShowSanZhuo sets both itself: the refusal must hide cancel, and each shown dialog
    // must bring the text back.
    Get("KW_MESSAGE_BOX_CANCEL_SANZHUO")->SetRender(TRUE);
    Get("SanZhuoText")->SetRender(FALSE);
    area->ShowSanZhuo(row.seat, row.kind);
    EXPECT_EQ(Shown("SanZhuoMessageBox"), row.boxShown);
    if (!row.boxShown) continue;
    EXPECT_TRUE(Shown("SanZhuoText"));
    EXPECT_EQ(Text("SanZhuoText"), row.text);
    EXPECT_TRUE(TextCentred());
    EXPECT_EQ(Shown("KW_MESSAGE_BOX_OK_SANZHUO"), true);
    EXPECT_EQ(Shown("KW_MESSAGE_BOX_CANCEL_SANZHUO"), row.cancelShown);
    EXPECT_FLOAT_EQ(OkPlace().x, row.okX);
    EXPECT_FLOAT_EQ(OkPlace().y, 230);
    Command("KW_MESSAGE_BOX_OK_SANZHUO");
    // The whole list is compared, so a second packet or a wrong choice fails as well as a missing
    // one.
    EXPECT_EQ(Sent(), row.afterOk);
    EXPECT_FALSE(Shown("SanZhuoMessageBox")) << "an answer closes the box";
    // Asked again, and answered by cancel.
    area->ShowSanZhuo(kMySeat, GameAreaCodes::kJieSanClearRequested);
    // The clearing just before this matters for the first row: its OK has used up the hand's
    // request, and without the clearing the box would come up with the one-request notice instead
    // of the question.
    area->ShowSanZhuo(row.seat, row.kind);
    // In the refusal row the cancel button is hidden, yet its command still closes the box and
    // sends nothing.
    Command("KW_MESSAGE_BOX_CANCEL_SANZHUO");
    EXPECT_EQ(Sent(), row.afterCancel);
    EXPECT_FALSE(Shown("SanZhuoMessageBox"));
  }
}

// The button must lead to the same question as kind -1 with the own seat.
TEST_F(GameAreaVoteTest, TheMenuButtonAsksForTheOwnSeat) {
  Command("BtnSanZhuo");
  EXPECT_TRUE(Shown("SanZhuoMessageBox"));
  EXPECT_EQ(Text("SanZhuoText"), "您是否向其他三个玩家发送散桌请求?");
}

// The first OK both sends the request and uses it up, so the next menu request gets a notice with
// nothing to choose.
TEST_F(GameAreaVoteTest, ASecondRequestInAHandShowsASingleCentredOkThatSendsNothing) {
  area->ShowSanZhuo(kMySeat, -1);
  Command("KW_MESSAGE_BOX_OK_SANZHUO");
  EXPECT_EQ(Sent(), (Packets{{kJieSan, {2, 0}}}));
  area->ShowSanZhuo(kMySeat, -1);
  EXPECT_EQ(Text("SanZhuoText"), "一局只能请求一次散桌!");
  EXPECT_FALSE(Shown("KW_MESSAGE_BOX_CANCEL_SANZHUO"));
  EXPECT_FLOAT_EQ(OkPlace().x, 0);
  EXPECT_FLOAT_EQ(OkPlace().y, 230);
  Command("KW_MESSAGE_BOX_OK_SANZHUO");
  // The OK before has already closed the notice, so this also covers a cancel that arrives late.
  Command("KW_MESSAGE_BOX_CANCEL_SANZHUO");
  EXPECT_TRUE(Sent().empty());
}

// The mark is not read directly; it shows in which text the next menu request brings up.
TEST_F(GameAreaVoteTest, TheRequestMarkFollowsTheOwnRequestTheServerAndTheHandsResult) {
  struct Row {
    const char* what;
    std::vector<std::string> steps;
    const char* menuText;
  };
  const Row rows[] = {
      {"a fresh hand", {}, "您是否向其他三个玩家发送散桌请求?"},
      {"after the own request went out", {"ask", "ok"}, "一局只能请求一次散桌!"},
      {"asked but not sent", {"ask"}, "您是否向其他三个玩家发送散桌请求?"},
      {"the server's mark", {"mark"}, "一局只能请求一次散桌!"},
      {"the server's mark taken back", {"ask", "ok", "unmark"}, "您是否向其他三个玩家发送散桌请求?"},
      {"the hand's result", {"ask", "ok", "result"}, "您是否向其他三个玩家发送散桌请求?"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Rows share one table, so the mark a previous row left is taken back through the server's
    // message first.
    Vote(kMySeat, GameAreaCodes::kJieSanClearRequested);
    for (const std::string& step : row.steps) {
      if (step == "ask") area->ShowSanZhuo(kMySeat, -1);
      // The mark is set here and not by asking: the row with "ask" alone still gets the question
      // afterwards.
      if (step == "ok") Command("KW_MESSAGE_BOX_OK_SANZHUO");
      if (step == "mark") Vote(kMySeat, GameAreaCodes::kJieSanMarkRequested);
      if (step == "unmark") Vote(kMySeat, GameAreaCodes::kJieSanClearRequested);
      if (step == "result") HandResult();
    }
    // This is the probe: a marked hand answers with the notice, an unmarked one with the question.
    area->ShowSanZhuo(kMySeat, -1);
    EXPECT_EQ(Text("SanZhuoText"), row.menuText);
    // Drops the packets of this row's steps, so they do not pile up over the rows.
    Sent();
  }
}

TEST_F(GameAreaVoteTest, TheHandsResultHidesTheBox) {
  Vote(0, GameAreaCodes::kJieSanRequest);
  EXPECT_TRUE(Shown("SanZhuoMessageBox"));
  HandResult();
  EXPECT_FALSE(Shown("SanZhuoMessageBox"));
}

// A vote needs two bytes. With one it is dropped; {0, 0} is seat 0 with choice 0, a request, and
// opens the box. That open box then serves as the probe for the result, since a complete one would
// hide it.
TEST_F(GameAreaVoteTest, AVoteMessageTooShortForItsRecordIsDropped) {
  Deliver(kJieSan, {0});
  EXPECT_FALSE(Shown("SanZhuoMessageBox"));
  Deliver(kJieSan, {0, 0});
  EXPECT_TRUE(Shown("SanZhuoMessageBox"));
  Deliver(msgResult::TYPE, std::vector<char>(msgResult::MAX_BODY - 1));
  EXPECT_TRUE(Shown("SanZhuoMessageBox"));  // a result cut short changes nothing
}

// A request is shown first so that there is something to answer; once the box is hidden, neither
// button may answer it.
TEST_F(GameAreaVoteTest, ButtonsOfAHiddenBoxSendNothing) {
  area->ShowSanZhuo(0, GameAreaCodes::kJieSanRequest);
  area->HideSanZhuo();
  Command("KW_MESSAGE_BOX_OK_SANZHUO");
  Command("KW_MESSAGE_BOX_CANCEL_SANZHUO");
  EXPECT_TRUE(Sent().empty());
}

// The same dialog on the shipped table layout: its box, text and buttons
// stand where the area looks for them, and the buttons inside the box.
class ShippedVoteTest : public GameAreaVoteTest {
 protected:
  // Calls the panels fixture's SetUp and skips the vote fixture's, which would build the table
  // before the shipped layout is in place. Search paths come first, then resources, then the
  // screen, then the table. The build folder is added last and so is searched before the source
  // folder.
  void SetUp() override {
    GameAreaPanelsTest::SetUp();
    engine::Files::instance().addSearchPathInFront(ASSETS_SOURCE_DIR);
    engine::Files::instance().addSearchPathInFront(ASSETS_BUILD_DIR);
    for (const char* res : {"Res/Game.xml", "Res/Common.xml", "Res/Mah.xml"}) {
      // A failed assertion leaves SetUp at once, and the test body is then skipped.
      ASSERT_TRUE(CResMgr::instance()->parseXML(res)) << res;
    }
    UseScreen(std::string(ASSETS_SOURCE_DIR) + "FrameworkConfig.xml");
    MakeTable(true, kMySeat);
  }
  // The file search paths belong to a shared instance and would stay for later tests if they were
  // not removed here.
  void TearDown() override {
    GameAreaPanelsTest::TearDown();
    engine::Files::instance().removeSearchPath(ASSETS_BUILD_DIR);
    engine::Files::instance().removeSearchPath(ASSETS_SOURCE_DIR);
  }

  // Whether the widget lies wholly inside the box and the box on the screen.
  bool InsideTheBox(const char* key) const {
    const GUI* box = Get("SanZhuoMessageBox");
    const GUI* widget = Get(key);
    const float bx = box->GetWorldPosX(), by = box->GetWorldPosY();
    const float x = widget->GetWorldPosX(), y = widget->GetWorldPosY();
    // Edges may touch: a widget as wide as the box still counts as inside. The screen is taken as
    // 960 x 640.
    return bx >= 0 && by >= 0 && bx + box->GetGuiW() <= 960 && by + box->GetGuiH() <= 640 && x >= bx &&
           y >= by && x + widget->GetGuiW() <= bx + box->GetGuiW() && y + widget->GetGuiH() <= by + box->GetGuiH();
  }
};

TEST_F(ShippedVoteTest, AnotherSeatsRequestShowsTheBoxWithItsTextAndBothButtons) {
  struct Row {
    const char* what;
    const char* button;
    Packets sent;
  };
  const Row rows[] = {
      {"agreeing", "KW_MESSAGE_BOX_OK_SANZHUO", {{kJieSan, {2, 1}}}},
      {"refusing", "KW_MESSAGE_BOX_CANCEL_SANZHUO", {{kJieSan, {2, 2}}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    area->HideSanZhuo();
    // The request comes as a server message, so this covers the way from delivery to the shipped
    // widgets.
    Vote(0, GameAreaCodes::kJieSanRequest);
    ASSERT_TRUE(Shown("SanZhuoMessageBox"));
    EXPECT_TRUE(Shown("SanZhuoText"));
    EXPECT_EQ(Text("SanZhuoText"), "玩家East请求散桌,您是否同意?");
    EXPECT_TRUE(TextCentred());
    for (const char* key : {"SanZhuoText", "KW_MESSAGE_BOX_OK_SANZHUO", "KW_MESSAGE_BOX_CANCEL_SANZHUO"}) {
      EXPECT_TRUE(InsideTheBox(key)) << key;
    }
    EXPECT_TRUE(Shown("KW_MESSAGE_BOX_OK_SANZHUO"));
    EXPECT_TRUE(Shown("KW_MESSAGE_BOX_CANCEL_SANZHUO"));
    // The vote has a box of its own; the general message box must stay closed.
    EXPECT_FALSE(Shown("GameMessageBox"));
    Command(row.button);
    EXPECT_EQ(Sent(), row.sent);
  }
}

TEST_F(ShippedVoteTest, TheMenusButtonAsksTheOthers) {
  // Stops the test here if the shipped layout has no button of this name.
  ASSERT_NE(Get("BtnSanZhuo"), nullptr);
  Command("BtnSanZhuo");
  EXPECT_TRUE(Shown("SanZhuoMessageBox"));
  EXPECT_EQ(Text("SanZhuoText"), "您是否向其他三个玩家发送散桌请求?");
  Command("KW_MESSAGE_BOX_OK_SANZHUO");
  EXPECT_EQ(Sent(), (Packets{{kJieSan, {2, 0}}}));
}

}  // namespace
