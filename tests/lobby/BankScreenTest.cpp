// The bank screen over a recording lobby: the amounts each way of choosing
// them gives (typed, bar, fine-tune) with their clamping and the bar's
// rounding, balances beyond 32 bits and what a transfer then sends, the
// control groups a balance answer and a transfer set, every answer code's
// text (or the wait for the time-out), and leaving the bank room.
#include "tests/lobby/ScreensFixture.h"

#include "lobby/screens/uiBankInfo.h"

#include "table/widgets/uiButton.h"
#include "table/widgets/uiScrollBar.h"

#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/WidgetCodes.h"
#include "GUI/Source/uiEditCtrl.h"

#include <gmock/gmock.h>

#include <climits>

namespace {

using ::testing::ElementsAre;

// Drives one bank screen by handing it widget commands and lobby answers directly, then reads back
// its texts, bars and fill widths. SetUp opens the screen, which already sends its first requests,
// so a test that counts requests clears the recorded calls or expects those two first. A balance
// answer has to come before an amount can be chosen, because the balances set the limits. From
// there an amount goes from edit, bar or button into the edit, and a click on deposit or takeout
// turns it into a request. Tables of rows share one screen, so a row can depend on those before
// it.
class BankScreenTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    ASSERT_TRUE(CSceneFlow::loadSceneData(std::string(SCREEN_FIXTURES) + "SceneData_bank.xml"));
    // The scene that the back button must return to. The last check of the leaving test expects
    // this same 17, so change both together.
    uiBankInfo::ms_nFromScene = 17;
    bank = open<uiBankInfo>(18);
    ASSERT_NE(bank, nullptr);
  }
  // Setting the text alone chooses nothing; the return command makes the screen read the edit. The
  // ASSERT leaves only this helper, so a missing edit is reported and the calling test goes on.
  void type(const char* edit, const char* digits) {
    auto* field = widget<uiEditCtrl>(bank, edit);
    ASSERT_NE(field, nullptr) << edit;
    field->SetText(digits, 0);
    command(bank, GUICMD_EDIT_RETURN, edit);
  }
  // A missing edit and one without text both give "". The expected amounts are never empty, an
  // amount of nothing being "0", so either case fails the comparison.
  std::string edit(const char* key) {
    auto* field = widget<uiEditCtrl>(bank, key);
    return field && field->GetText() ? field->GetText() : "";
  }
  // A missing bar gives -1, which no check expects, so it can't pass for a bar resting at 0.
  int position(const char* bar) {
    auto* scroll = widget<uiScrollBar>(bank, bar);
    return scroll ? scroll->GetScrollPos() : -1;
  }
  float cropWidth(const char* crop) { return bank->GetCfgGui(crop)->GetGuiW(); }
  bool enabled(const char* button) {
    auto* b = widget<uiButton>(bank, button);
    return b && b->IsEnabled();
  }
  bool loading() { return bank->GetCfgGui("KW_LOADING_BACK")->IsVisible(); }

  uiBankInfo* bank = nullptr;
};

TEST_F(BankScreenTest, CreationStandsUpAsksForTheBalancesAndReadsTheBankEntry) {
  // These two calls were recorded while SetUp opened the screen. ElementsAre also fixes their
  // order and allows no further call.
  EXPECT_THAT(asked.calls, ElementsAre("StandUp", "ReqBankInfo"));
  EXPECT_TRUE(bank->IsWalletBtnEnable());
  EXPECT_TRUE(bank->IsBankBtnEnable());
  bank->OnRespSR(1000, 3000, 0, 0);
  EXPECT_EQ(text(bank, "KW_WALLET_NUM"), "1000");
  EXPECT_EQ(text(bank, "KW_BANK_NUM"), "3000");
  // The fine-tune step of the entry: 50.
  command(bank, WidgetCodes::kClick, "KW_BTN_WALLET_UP");
  command(bank, WidgetCodes::kClick, "KW_BTN_WALLET_UP");
  EXPECT_EQ(edit("KW_EDIT_WALLET_NUM"), "100");
}

TEST_F(BankScreenTest, ATypedDepositIsClampedAndTheBarRoundsAtTheFirstDecimal) {
  bank->OnRespSR(1000, 0, 0, 0);  // 800 may leave the wallet
  struct Row {
    const char* typed;
    const char* shown;
    int position;
    float crop;  // of a 200-wide fill on a bar of range 100
  };
  const Row rows[] = {
      {"900", "800", 100, 200},  // above what may leave: all of it
      {"400", "400", 50, 100},
      {"780", "780", 100, 200},  // 97.5 rounds to 98, shown full
      {"772", "772", 97, 194},   // 96.5 rounds up to 97, kept
      {"771", "771", 96, 192},   // 96.375 rounds down
      {"", "0", 0, 0},
      {"12a", "0", 0, 0},        // not a number
      {"-5", "0", 0, 0},
      {"99999999999999999999999", "800", 100, 200},  // a long run saturates, then clamps
  };
  // The bar position is the amount's share of 800, and the fill is two units wide for each
  // position: 400 gives 50 and a width of 100, 772 gives 97 and 194. Each typed text replaces the
  // amount of the row before.
  for (const Row& row : rows) {
    type("KW_EDIT_WALLET_NUM", row.typed);
    EXPECT_EQ(edit("KW_EDIT_WALLET_NUM"), row.shown) << row.typed;
    EXPECT_EQ(position("KW_SCROLLBAR_WALLET"), row.position) << row.typed;
    EXPECT_FLOAT_EQ(cropWidth("KW_CROP_SET_WALLET"), row.crop) << row.typed;
    // At position 0 the fill is not drawn at all, rather than drawn with no width.
    EXPECT_EQ(bank->GetCfgGui("KW_GUI_SET_WALLET")->IsRender(), row.position != 0 ? TRUE : FALSE) << row.typed;
  }
}

TEST_F(BankScreenTest, TheBarsAndFineTuneButtonsChooseWithinTheirSide) {
  bank->OnRespSR(1000, 3000, 0, 0);
  struct Row {
    unsigned command;
    const char* key;
    unsigned position;
    const char* edit;
    const char* shown;
  };
  const Row rows[] = {
      {WidgetCodes::kHorzScroll, "KW_SCROLLBAR_WALLET", 25, "KW_EDIT_WALLET_NUM", "200"},  // 800 x 25 / 100
      {WidgetCodes::kHorzScroll, "KW_SCROLLBAR_BANK", 33, "KW_EDIT_BANK_NUM", "990"},
      {WidgetCodes::kClick, "KW_BTN_BANK_UP", 0, "KW_EDIT_BANK_NUM", "1040"},
      {WidgetCodes::kClick, "KW_BTN_WALLET_DOWN", 0, "KW_EDIT_WALLET_NUM", "150"},
      {WidgetCodes::kHorzScroll, "KW_SCROLLBAR_BANK", 100, "KW_EDIT_BANK_NUM", "3000"},
      {WidgetCodes::kClick, "KW_BTN_BANK_UP", 0, "KW_EDIT_BANK_NUM", "3000"},  // no more than the bank holds
      {WidgetCodes::kHorzScroll, "KW_SCROLLBAR_WALLET", 0, "KW_EDIT_WALLET_NUM", "0"},
      {WidgetCodes::kClick, "KW_BTN_WALLET_DOWN", 0, "KW_EDIT_WALLET_NUM", "0"},  // never below 0
  };
  // The order of the rows matters, since the buttons step from the amount the bar left. The bank
  // bar at 33 gives 3000 x 33 / 100 = 990 and one step up makes 1040; the wallet goes from 200
  // down to 150. The row's position means something only for the bar commands.
  for (const Row& row : rows) {
    command(bank, row.command, row.key, row.position);
    EXPECT_EQ(edit(row.edit), row.shown) << row.key << " " << row.position;
  }
}

TEST_F(BankScreenTest, ABalanceAnswerDisablesAnEmptySideAndNeverEnablesOne) {
  struct Row {
    long long wallet, bank;
    bool walletOn, bankOn;
  };
  const Row rows[] = {
      {1000, 3000, true, true},
      {200, 3000, false, true},  // the wallet at the minimum
      {1000, 0, false, false},   // stays off: an answer never enables
  };
  // The rows run on one screen in this order. The third brings the wallet back to 1000, yet its
  // side stays off because the second row turned it off. Run first, that row would find the wallet
  // side on.
  for (const Row& row : rows) {
    bank->OnRespSR(row.wallet, row.bank, 0, 0);
    EXPECT_EQ(bank->IsWalletBtnEnable(), row.walletOn) << row.wallet;
    EXPECT_EQ(bank->IsBankBtnEnable(), row.bankOn) << row.bank;
    for (const char* key : {"KW_BTN_DEPOSIT", "KW_BTN_WALLET_UP", "KW_BTN_WALLET_DOWN"})
      EXPECT_EQ(enabled(key), row.walletOn) << key;
    for (const char* key : {"KW_BTN_TAKEOUT", "KW_BTN_BANK_UP", "KW_BTN_BANK_DOWN"})
      EXPECT_EQ(enabled(key), row.bankOn) << key;
    // Turning a side off reaches past its buttons: the wallet edit stops taking touches, and the
    // first child of the bank bar turns gray.
    EXPECT_EQ(bank->GetCfgGui("KW_EDIT_WALLET_NUM")->IsCapture(), row.walletOn ? TRUE : FALSE);
    EXPECT_EQ(bank->GetCfgGui("KW_SCROLLBAR_BANK")->GetChildByIndex(0)->IsGray(), row.bankOn ? FALSE : TRUE);
  }
  // A wallet at the minimum and an empty bank: both bars stay at 0.
  bank->OnRespSR(200, 0, 0, 0);
  // The command asks for 80, but the amount that can be chosen is 0 on both sides, so the screen
  // must put the bar back. An amount of 0 out of 0 has to come out as position 0.
  command(bank, WidgetCodes::kHorzScroll, "KW_SCROLLBAR_WALLET", 80);
  command(bank, WidgetCodes::kHorzScroll, "KW_SCROLLBAR_BANK", 80);
  EXPECT_EQ(position("KW_SCROLLBAR_WALLET"), 0);
  EXPECT_EQ(position("KW_SCROLLBAR_BANK"), 0);
  EXPECT_FLOAT_EQ(cropWidth("KW_CROP_SET_BANK"), 0);
}

TEST_F(BankScreenTest, BalancesBeyondThirtyTwoBitsShowWholeAndATransferSendsWhatTheEditShows) {
  // Larger than a 32-bit integer can hold, so a balance cut down to an int on its way to the text
  // would show up here.
  const long long big = 5000000000LL;
  bank->OnRespSR(big, big, 0, 0);
  EXPECT_EQ(text(bank, "KW_WALLET_NUM"), "5000000000");
  EXPECT_EQ(text(bank, "KW_BANK_NUM"), "5000000000");
  command(bank, WidgetCodes::kHorzScroll, "KW_SCROLLBAR_BANK", 100);
  EXPECT_EQ(edit("KW_EDIT_BANK_NUM"), std::to_string(INT_MAX)) << "the most one request carries";
  // The bar was moved to 100, but the amount was cut to INT_MAX, and the bar then follows the
  // amount: 2147483647 / 5000000000 is 42.9 percent, rounded to 43.
  EXPECT_EQ(position("KW_SCROLLBAR_BANK"), 43);  // 2147483647 of 5000000000
  command(bank, WidgetCodes::kHorzScroll, "KW_SCROLLBAR_WALLET", 10);
  EXPECT_EQ(edit("KW_EDIT_WALLET_NUM"), "499999980");  // (5000000000 - 200) x 10 / 100
  // Drops the two requests made at opening, so that the list below holds the transfers alone.
  asked.calls.clear();
  command(bank, WidgetCodes::kClick, "KW_BTN_TAKEOUT");
  command(bank, WidgetCodes::kClick, "KW_BTN_DEPOSIT");
  // Takeout goes out as 1 and deposit as 2, each with the amount of its own edit. The second click
  // is sent although no answer to the first has come.
  EXPECT_THAT(asked.calls, ElementsAre("ReqHuaZhang 1 2147483647 []", "ReqHuaZhang 2 499999980 []"));
  EXPECT_TRUE(loading());
  // The later click wins: one value is kept, not one for each request.
  EXPECT_EQ(bank->GetLastTransfer(), uiBankInfo::TRANSFER_DEPOSIT);
}

TEST_F(BankScreenTest, EveryAnswerCodeShowsItsTextOrWaitsForTheTimeOut) {
  bank->OnRespSR(1000, 3000, 0, 0);
  struct Row {
    unsigned char code;
    const char* box;  // empty: none, the loading layer stays
  };
  const Row rows[] = {
      {1, "操作失败/数据库异常,请稍后再试."},  {4, "操作失败/数据库异常,请稍后再试."},
      {5, "操作失败/数据库异常,请稍后再试."},  {2, "操作失败/转帐金额不符合要求."},
      {7, "操作失败/金额不足或小于最低必须剩余的金额."}, {8, "操作失败/金额不足或小于最低必须剩余的金额."},
      {9, "操作失败/操作异常,请稍后再试."},    {12, "操作失败/操作异常,请稍后再试."},
      {13, "操作失败/银行密码错误."},          {14, "操作失败/银行密码错误."},
      {20, "操作失败/游戏暂不支持划账功能."},  {23, "操作失败/转帐数量超出一次最大转帐额."},
      {3, ""},                                 {6, ""},
      {15, ""},                                {255, ""},
  };
  // Each round starts a new deposit, so the loading layer is up before the answer comes. Codes
  // with a box take the layer down; the four with an empty text leave it up.
  for (const Row& row : rows) {
    type("KW_EDIT_WALLET_NUM", "300");
    command(bank, WidgetCodes::kClick, "KW_BTN_DEPOSIT");
    ASSERT_TRUE(loading());
    // The balances of 1 in the answer differ from the 1000 on screen on purpose. If a failure took
    // them over, the wallet check below would fail.
    bank->OnRespHZ(1, 1, row.code);
    EXPECT_EQ(boxText(bank), row.box) << int(row.code);
    EXPECT_EQ(loading(), *row.box == '\0') << int(row.code);
    EXPECT_EQ(bank->GetWallet(), 1000) << "a failure keeps the balances";
    // Takes the layer down by hand for the codes that leave it up. Otherwise the next round's
    // check that the click raised it would prove nothing.
    bank->ShowLoading(0, 0, uiRoot::LOAD_ENTERING);
  }
}

TEST_F(BankScreenTest, ASuccessfulTransferSetsBalancesResetsBothSidesAndTheControls) {
  // Starting with both sides off shows the difference from a balance answer: a successful transfer
  // also turns sides back on, as the bank side in the first row.
  bank->OnRespSR(200, 0, 0, 0);  // both sides off
  struct Row {
    const char* button;
    long long wallet, bank;
    const char* box;
    bool walletOn, bankOn;
  };
  const Row rows[] = {
      {"KW_BTN_DEPOSIT", 200, 800, "操作成功/存款成功.", false, true},
      {"KW_BTN_TAKEOUT", 1000, 0, "操作成功/取款成功.", true, false},
      {"KW_BTN_DEPOSIT", 600, 400, "操作成功/存款成功.", true, true},
  };
  for (const Row& row : rows) {
    // The command goes straight to the screen, so a button that is off does not stop it. The click
    // matters for the box: the answer carries balances and a code but no direction, so the screen
    // picks the deposit or takeout text from the button last used.
    command(bank, WidgetCodes::kClick, row.button);
    bank->OnRespHZ(row.wallet, row.bank, 0);
    EXPECT_EQ(boxText(bank), row.box) << row.button;
    EXPECT_FALSE(loading());
    EXPECT_EQ(text(bank, "KW_WALLET_NUM"), std::to_string(row.wallet));
    EXPECT_EQ(text(bank, "KW_BANK_NUM"), std::to_string(row.bank));
    // Both edits return to 0, including the one on the side that was not used.
    EXPECT_EQ(edit("KW_EDIT_WALLET_NUM"), "0");
    EXPECT_EQ(edit("KW_EDIT_BANK_NUM"), "0");
    EXPECT_EQ(bank->IsWalletBtnEnable(), row.walletOn) << row.button;
    EXPECT_EQ(bank->IsBankBtnEnable(), row.bankOn) << row.button;
  }
}

TEST_F(BankScreenTest, BackLeavesTheRoomAndOnlyTheLeftAnswerGoesBack) {
  asked.calls.clear();
  command(bank, WidgetCodes::kClick, "KW_BTN_BACK");
  EXPECT_THAT(asked.calls, ElementsAre("LeaveRoom -1"));
  EXPECT_EQ(CSceneFlow::ms_nLastTarget, 0) << "not before the room is left";
  // Of the codes tried, 0, 1 and 9 leave the scene alone and 10 alone starts the change to scene
  // 17.
  for (int code : {0, 1, 9}) bank->OnRespRoom(code, "");
  EXPECT_EQ(CSceneFlow::ms_nLastTarget, 0);
  bank->OnRespRoom(10, "");
  EXPECT_EQ(CSceneFlow::ms_nLastTarget, 17);
}

TEST_F(BankScreenTest, WithoutTheLobbyNothingIsRequested) {
  // Cleared after SetUp, because opening the screen already asks the lobby for the balances. The
  // two calls from then must stay the whole record.
  g_lpLobby = nullptr;
  type("KW_EDIT_BANK_NUM", "10");
  command(bank, WidgetCodes::kClick, "KW_BTN_TAKEOUT");
  command(bank, WidgetCodes::kClick, "KW_BTN_BACK");
  // Without a lobby the click must not count as a transfer either, so the remembered direction
  // stays at none.
  EXPECT_EQ(bank->GetLastTransfer(), uiBankInfo::TRANSFER_NONE);
  EXPECT_THAT(asked.calls, ElementsAre("StandUp", "ReqBankInfo"));
}

}  // namespace
