// The payment hints and the quick-recharge offer on a recording screen:
// the hint of each purchase state, the offer's texts from the room's
// configuration, the new-player and money rules, the quick recharge's
// purchase and the server's confirmation.

#include "app/sdk/Recharge.h"
#include "GUI/Source/GUI.h"
#include "app/caches/GameDataCache.h"
#include "app/flow/IFlowStep.h"
#include "app/start/ILobby.h"
#include "app/caches/LobbyDataCache.h"
#include "app/sdk/PayCodes.h"
#include "platform/engine/core/ReleasePool.h"
#include "tests/client/RecordingView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// "开心豆" in GB2312, as the room configuration carries it.
const std::string GB_BEANS = "\xbf\xaa\xd0\xc4\xb6\xb9";

// Runs the shared Recharge object against a recording screen and checks what it shows, buys and
// reloads. Its input comes from the two data caches: the room group's offer, the product list, the
// user's score and the list switch. Its output is read from three places: the view's model and
// events, the product indexes noted by this flow step, and the reload count of the lobby below.
// Caches, flow step and lobby pointer are global, so SetUp fills them in again for each test and
// TearDown takes the fixture's own objects out.
class RecordingFlow final : public IFlowStep {
 public:
  // Zero-based positions in the product list, in the order bought.
  std::vector<int> bought;
  int GetStep() override { return 0; }
  void GotoStep(int) override {}
  void LoadTempSession() override {}
  void PayProduct(int index) override { bought.push_back(index); }
};

// Only LoadUserInfo() is counted. It is the one lobby call the confirmation tests look at, the
// rest just satisfies the interface.
class CountingLobby final : public ILobby {
 public:
  int userInfos = 0;
  void SetScene(ILobbyListener*) override {}
  ILobbyListener* GetScene() override { return nullptr; }
  void Login(const std::string&, const std::string&, int) override {}
  int EnterRoom(const std::string&) override { return 1; }
  void LeaveGame(int) override {}
  void LoadSession() override {}
  void LoadUserInfo() override { ++userInfos; }
};

// A screen with the offer panel and its three texts, three room groups
// (group n's first room offers `offer(n)`), two products and a user.
class RechargeTest : public ::testing::Test {
 protected:
  // The user's key. The lobby's own ids and the player record written by setUser() have to agree
  // on it, or the rules about new players and money find no record.
  static constexpr int BRAND = 3;
  static constexpr int NUMERIC = 99;

  void SetUp() override {
    for (const char* key : {"KW_RECHARGE_HINT", "KW_RECHARGE_KAI_XIN_DOU", "KW_RECHARGE_PRIZE",
                            "KW_RECHARGE_INFORMATION", "KW_GUI_PAY_BACK"})
      addWidget(key);
    view.widgets = &widgets;
    ASSERT_TRUE(recharge().OnCreate(&view, &shell));

    game().init();
    game().clearMobileGameListInfo();
    // Three groups, so that an offer can be placed in a group other than the first and a wrong
    // group would be noticed.
    for (int g = 0; g < 3; ++g) {
      GroupInfoX group;
      group.groupId = g;
      game().addGroupInfo(group);
    }
    game().setCurrentRoom({});
    game().setProductPictureSwitch(PRODUCT_LIST_QUICK_RECHARGE);
    ProductInfoX two, six;
    two.propId = "prop2";
    two.price = 2.0;
    six.propId = "prop6";
    six.price = 6.0;
    // The order matters: the tests expect index 0 for the price 2 and index 1 for the price 6.
    game().setProductsVector({two, six});

    lobby().setBrandID(BRAND);
    lobby().setNumericID(NUMERIC);
    // One win makes this a player who is no longer new.
    setUser(100, 1, 0, 0);

    IFlowStep::Install(&flow);
    g_lpLobby = &lobbyClient;
  }

  // The global pointers and those of the shared Recharge object refer to members of this fixture,
  // so they are cleared before those members go. The widget map is emptied before the widgets it
  // points to are destroyed.
  void TearDown() override {
    IFlowStep::Install(nullptr);
    g_lpLobby = nullptr;
    recharge().SetGameView(nullptr);
    recharge().SetGameShell(nullptr);
    widgets.clear();
    owned.clear();
    engine::ReleasePool::instance().drain();
  }

  static Recharge& recharge() { return *Recharge::shareRecharge(); }
  static GameDataCache& game() { return *GameDataCache::sharedCache(); }
  static LobbyDataCache& lobby() { return *LobbyDataCache::sharedCache(); }

  // The unique_ptr owns the widget and keeps its address fixed while the vector grows, the map
  // holds only a plain pointer. Erasing a key from the map thus takes a widget off the screen
  // without destroying it.
  void addWidget(const std::string& key) {
    owned.push_back(std::make_unique<GUI>());
    owned.back()->Create(key.c_str(), 10, 10, nullptr, nullptr);
    widgets[key] = owned.back().get();
  }
  // The value has the form price#beans#information, for example "6#60000#more".
  void setOffer(int group, const std::string& value) {
    game().addRoomExtOfGroup(group, {{"RechargeInfoAndroid", value}});
  }
  void enterRoom(int group, int minScore) {
    RoomInfoX room;
    room.roomId = 5;
    room.group = group;
    room.minScore = minScore;
    game().setCurrentRoom(room);
  }
  // Called again for the same ids, it replaces the numbers. The rule table relies on this for each
  // of its rows.
  void setUser(long long score, int wins, int losses, int draws) {
    PlayerInfoX user;
    user.brandId = BRAND;
    user.numericId = NUMERIC;
    user.score = score;
    user.wins = wins;
    user.losses = losses;
    user.draws = draws;
    lobby().addPlayer(user);
  }
  void showPanel(bool shown) { widgets.at("KW_RECHARGE_HINT")->SetVisible(shown ? TRUE : FALSE); }
  // Looking up an unknown key creates an empty entry, whose visible is -1. A -1 in a test
  // therefore means that nobody showed or hid the widget, as opposed to 0 for hidden.
  const WidgetModel& shown(const std::string& key) { return view.model[key]; }

  RecordingView view;
  NullShell shell;
  std::vector<std::unique_ptr<GUI>> owned;
  std::map<std::string, GUI*> widgets;
  RecordingFlow flow;
  CountingLobby lobbyClient;
};

// The refused calls must leave the view from SetUp in place, so both pointers are checked before
// either is stored.
TEST_F(RechargeTest, OnCreateNeedsBothViewAndShell) {
  EXPECT_FALSE(recharge().OnCreate(nullptr, &shell));
  EXPECT_FALSE(recharge().OnCreate(&view, nullptr));
  EXPECT_EQ(recharge().GetGameView(), &view);
}

TEST_F(RechargeTest, EachPurchaseStateShowsItsHint) {
  struct Row {
    int state;
    const char* text;
    int visible;
  };
  // The failed verification is the one state that hides the hint, yet its text is still set.
  const Row rows[] = {
      {PAY_STATE_PAYING, "支付中...", 1},
      {PAY_STATE_VERIFIED, "支付验证成功!正在添加分值...", 1},
      {PAY_STATE_FAILED, "支付验证失败!", 0},
      {PAY_STATE_RESTORED, "支付验证恢复!", 1},
      {PAY_STATE_ORDERING, "正在生成订单...", 1},
      {PAY_STATE_ORDER_FAILED, "生成订单失败", 1},
  };
  for (const Row& row : rows) {
    view.model.clear();
    recharge().OnRespPurchaseInfomation(row.state);
    EXPECT_EQ(shown("KW_GUI_PAY_BACK").visible, row.visible) << row.state;
    EXPECT_EQ(shown("KW_TEXT_PAY_HINT").text, row.text) << row.state;
  }
  // Numbers without a hint must not touch the screen at all, so the event list is checked rather
  // than the model.
  for (const int other : {-1, 6}) {
    view.clear();
    recharge().OnRespPurchaseInfomation(other);
    EXPECT_TRUE(view.events.empty()) << other;
  }
}

TEST_F(RechargeTest, OfferTextsComeFromTheRoomGroupsValue) {
  struct Row {
    const char* name;
    int group;  // -1: no room entered (the first group's offer)
    std::string value;
    const char* price;
    const char* beans;
    const char* information;
    int informationVisible;
  };
  // The value is cut at each '#'. "6#1#2#3" fills price, beans and information with 6, 1 and 2 and
  // drops the fourth part, while two parts are too few and leave all three texts alone. The word
  // NULL as information is written like any other but hides its widget. The beans part arrives in
  // GB2312 and is shown in UTF-8.
  const std::vector<Row> rows = {
      {"three parts", 2, "6#" + GB_BEANS + "#more", "价格: 6", "开心豆", "more", -1},
      {"no room: group 1", -1, "2#20000#x", "价格: 2", "20000", "x", -1},
      {"no information", 2, "6#60000#NULL", "价格: 6", "60000", "NULL", 0},
      {"two parts", 2, "6#60000", "old", "old", "old", -1},
      {"extra parts", 2, "6#1#2#3", "价格: 6", "1", "2", -1},
  };
  for (const Row& row : rows) {
    // The groups are built anew for each row, so that no offer of an earlier row is left to be
    // found.
    game().clearMobileGameListInfo();
    for (int g = 0; g < 3; ++g) game().addGroupInfo({});
    setOffer(row.group < 0 ? 1 : row.group, row.value);
    if (row.group < 0)
      game().setCurrentRoom({});
    else
      enterRoom(row.group, 0);
    view.model.clear();
    // The text "old" marks a widget nobody wrote to, which is what the row with two parts expects.
    for (const char* key : {"KW_RECHARGE_KAI_XIN_DOU", "KW_RECHARGE_PRIZE", "KW_RECHARGE_INFORMATION"})
      view.model[key].text = "old";

    recharge().ShowRechargeHint(true);
    EXPECT_EQ(shown("KW_RECHARGE_PRIZE").text, row.price) << row.name;
    EXPECT_EQ(shown("KW_RECHARGE_KAI_XIN_DOU").text, row.beans) << row.name;
    EXPECT_EQ(shown("KW_RECHARGE_INFORMATION").text, row.information) << row.name;
    EXPECT_EQ(shown("KW_RECHARGE_INFORMATION").visible, row.informationVisible) << row.name;
    EXPECT_EQ(shown("KW_RECHARGE_HINT").visible, 1) << row.name;
  }
}

// One absent text widget is enough to skip all three texts. The panel itself still follows the
// argument, here false, which gives the single render line with 0.
TEST_F(RechargeTest, OfferWithoutItsTextsOnlyShowsOrHidesThePanel) {
  setOffer(1, "6#60000#more");
  widgets.erase("KW_RECHARGE_PRIZE");
  recharge().ShowRechargeHint(false);
  EXPECT_TRUE(view.lines("text").empty());
  EXPECT_EQ(view.lines("render"), std::vector<std::string>{"render KW_RECHARGE_HINT 0"});
}

// The panel is the condition for everything else: its three text widgets are still there, but none
// is written.
TEST_F(RechargeTest, ScreenWithoutTheOfferPanelShowsNothingOfIt) {
  setOffer(1, "6#60000#more");
  widgets.erase("KW_RECHARGE_HINT");
  recharge().ShowRechargeHint(true);
  EXPECT_TRUE(view.lines("render").empty());
  EXPECT_TRUE(view.lines("text").empty());
}

TEST_F(RechargeTest, PanelIsShowingOnlyWhenItExistsAndIsVisible) {
  showPanel(true);
  EXPECT_TRUE(recharge().JudgeRechargeHintPanelIsShowing());
  showPanel(false);
  EXPECT_FALSE(recharge().JudgeRechargeHintPanelIsShowing());
  widgets.erase("KW_RECHARGE_HINT");
  EXPECT_FALSE(recharge().JudgeRechargeHintPanelIsShowing());
}

TEST_F(RechargeTest, NewPlayerAndMoneyRules) {
  struct Row {
    long long score;
    int wins, losses, draws;
    int minScore;
    bool newPlayer;
    bool enough;
  };
  // New means no beans and no game played, so 999 beans without a game is already not new, and one
  // draw is enough too. A new player passes with 0 beans against a limit of 1000; others need at
  // least the minimum, so 1000 against 1000 passes and 999 does not. The score 5000000000 cut to
  // 32 bits would be 705032704 and fall below the limit of 2000000000, so the comparison has to be
  // made in 64 bits.
  const Row rows[] = {
      {0, 0, 0, 0, 1000, true, true},          // a new player may enter any room
      {0, 1, 0, 0, 1000, false, false},        // played once: no longer new
      {0, 0, 1, 0, 0, false, true},            // the room asks nothing
      {0, 0, 0, 1, 1, false, false},
      {999, 0, 0, 0, 1000, false, false},      // beans below the limit
      {1000, 2, 2, 2, 1000, false, true},      // exactly the limit
      {5000000000LL, 1, 0, 0, 2000000000, false, true},
      {-5, 1, 0, 0, -10, false, true},         // a negative minimum widens with its sign
      {-5, 1, 0, 0, 0, false, false},
  };
  for (const Row& row : rows) {
    setUser(row.score, row.wins, row.losses, row.draws);
    enterRoom(1, row.minScore);
    EXPECT_EQ(recharge().JudgeIsNewPlayerLogin(), row.newPlayer) << row.score << "/" << row.minScore;
    EXPECT_EQ(recharge().JudgeMoneyEnoughJoinRoom(), row.enough) << row.score << "/" << row.minScore;
  }
}

// Without a player record there are no numbers to judge by, and the answer is false rather than
// that of an all-zero player.
TEST_F(RechargeTest, UnknownUserIsNotNew) {
  lobby().deletePlayer(BRAND, NUMERIC);
  enterRoom(1, 0);
  EXPECT_FALSE(recharge().JudgeIsNewPlayerLogin());
}

TEST_F(RechargeTest, QuickRechargeProductListBuysTheRoomsProduct) {
  struct Row {
    const char* name;
    int listSwitch;
    const char* value;  // null: the room has no offer
    bool panelShown;
    std::vector<int> bought;
  };
  // The offer's price is compared as a number, so "2.00" finds the product at 2.0. A complete
  // offer whose price fits no product, such as 9, buys nothing, whereas an absent or too short
  // offer falls back to the first product. A hidden panel or the store's list buys nothing either,
  // though the call still returns true.
  const Row rows[] = {
      {"price of the second product", PRODUCT_LIST_QUICK_RECHARGE, "6#60000#x", true, {1}},
      {"price of the first product", PRODUCT_LIST_QUICK_RECHARGE, "2.00#20000#x", true, {0}},
      {"no product of that price", PRODUCT_LIST_QUICK_RECHARGE, "9#90000#x", true, {}},
      {"no offer: the first product", PRODUCT_LIST_QUICK_RECHARGE, nullptr, true, {0}},
      {"two parts: the first product", PRODUCT_LIST_QUICK_RECHARGE, "6#60000", true, {0}},
      {"panel hidden", PRODUCT_LIST_QUICK_RECHARGE, "6#60000#x", false, {}},
      {"the store's own list", PRODUCT_LIST_STORE, "6#60000#x", true, {}},
  };
  for (const Row& row : rows) {
    game().clearMobileGameListInfo();
    for (int g = 0; g < 3; ++g) game().addGroupInfo({});
    if (row.value) setOffer(1, row.value);
    // With no room entered, the offer is taken from group 1, where setOffer() put it.
    game().setCurrentRoom({});
    game().setProductPictureSwitch(row.listSwitch);
    showPanel(row.panelShown);
    flow.bought.clear();
    EXPECT_TRUE(recharge().OnRespProductsList(2)) << row.name;
    EXPECT_EQ(flow.bought, row.bought) << row.name;
  }
}

// Offer, visible panel and two cached products are all in place, so it is the count passed in that
// leads to the refusal.
TEST_F(RechargeTest, EmptyProductListIsRefused) {
  setOffer(1, "6#60000#x");
  showPanel(true);
  for (const int count : {0, -1}) EXPECT_FALSE(recharge().OnRespProductsList(count)) << count;
  EXPECT_TRUE(flow.bought.empty());
}

TEST_F(RechargeTest, ServerConfirmation) {
  struct Row {
    const char* name;
    int listSwitch;
    bool ok;
    int kind;
    int userInfos;        // reloads asked of the lobby
    bool offerHidden;
  };
  // The reload and the hiding of the offer go together and need all three: the quick-recharge
  // list, a confirmation that is ok, and kind 8 or 9.
  const Row rows[] = {
      {"quick recharge, kind 8", PRODUCT_LIST_QUICK_RECHARGE, true, PAY_CONFIRM_CHARGE, 1, true},
      {"quick recharge, kind 9", PRODUCT_LIST_QUICK_RECHARGE, true, PAY_CONFIRM_CHARGE_2, 1, true},
      {"quick recharge, other kind", PRODUCT_LIST_QUICK_RECHARGE, true, 7, 0, false},
      {"quick recharge refused", PRODUCT_LIST_QUICK_RECHARGE, false, PAY_CONFIRM_CHARGE, 0, false},
      {"store list", PRODUCT_LIST_STORE, true, PAY_CONFIRM_CHARGE, 0, false},
  };
  for (const Row& row : rows) {
    game().setProductPictureSwitch(row.listSwitch);
    lobbyClient.userInfos = 0;
    // Both the events and the model are emptied, so the -1 for an untouched offer and the last
    // render line belong to this row alone.
    view.clear();
    view.model.clear();
    recharge().OnReqServerPurchaseInfomation(row.ok, 600, row.kind);
    EXPECT_EQ(lobbyClient.userInfos, row.userInfos) << row.name;
    EXPECT_EQ(shown("KW_RECHARGE_HINT").visible, row.offerHidden ? 0 : -1) << row.name;
    // An ASSERT, because back() on an empty list is undefined.
    ASSERT_FALSE(view.lines("render").empty()) << row.name;
    // The payment hint is taken away last in each row, the refused one included, so the player is
    // not left with a waiting screen.
    EXPECT_EQ(view.lines("render").back(), "render KW_GUI_PAY_BACK 0") << row.name;
  }
}

// Only the reload depends on the lobby. With a null pointer it is skipped and both the offer and
// the payment hint are still hidden.
TEST_F(RechargeTest, ConfirmationWithoutLobbyStillHidesTheHints) {
  g_lpLobby = nullptr;
  recharge().OnReqServerPurchaseInfomation(true, 600, PAY_CONFIRM_CHARGE);
  EXPECT_EQ(shown("KW_RECHARGE_HINT").visible, 0);
  EXPECT_EQ(shown("KW_GUI_PAY_BACK").visible, 0);
}

TEST_F(RechargeTest, RechargeRequestShowsTheHintAndMarksTheList) {
  // Starts from the other list, so the switch seen at the end must have been set by the request.
  // That mark is what later makes the arriving product list buy at once instead of filling the
  // store.
  game().setProductPictureSwitch(PRODUCT_LIST_STORE);
  recharge().ReqRecharge();
  EXPECT_EQ(shown("KW_GUI_PAY_BACK").visible, 1);
  EXPECT_EQ(shown("KW_TEXT_PAY_HINT").text, "正在充值...");
  EXPECT_EQ(game().getProductPictureSwitch(), PRODUCT_LIST_QUICK_RECHARGE);
}

}  // namespace
