// The store screen over the Android side: the product list asked at the
// first frame and every 30 s until it comes, the strip filled from the
// products with the waiting panel hidden, the focus marker following the
// scroll, picture names that may name no file, and a pressed product.
#include "lobby/lists/uiStorePanel.h"
#include "lobby/screens/SceneStore.h"
#include "lobby/screens/uiStore.h"

#include "tests/lobby/ScreenJvmFixture.h"


#include "app/caches/GameCacheRecords.h"
#include "app/start/IDataCollect.h"
#include "app/start/ILobby.h"

#include "GUI/Source/GuiHelpers.h"
#include "GUI/Source/WidgetCodes.h"
#include "GUI/Source/uiBMText.h"
#include "GUI/Source/uiTextCtrl.h"
#include "config/EventChildCmd.h"


#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ClientInterface::EVENT::BASIC::EventChildCmd;

constexpr const char* STORE_FIXTURES = LOBBY_FIXTURES "store/";

// The toolkit's clock, moved by the tests.
long long g_nowMs = 5000;
bool FakeClock(long long& seconds, long& microseconds) {
  seconds = g_nowMs / 1000;
  microseconds = static_cast<long>(g_nowMs % 1000) * 1000;
  return true;
}

class RecordingCollect final : public IDataCollect {
 public:
  std::vector<std::string> points;
  void pushTimePoint1(const std::string& name) override { points.push_back(name); }
};

class StoreTest : public ScreenJvmFixture {
 protected:
  void SetUp() override {
    // The bitmap font of the product texts is the toolkit suite's.
    SetUpScreens({STORE_FIXTURES, TABLE_FIXTURES, LOBBY_FIXTURES "../gui/"}, &link);
    // The scene flow keeps where the store was entered from for the
    // process; another suite may have come here from elsewhere.
    uiStore::ms_nFromScene = 2;
    g_nowMs = 5000;
    previousClock = SetTickClock(&FakeClock);
    GetTickCount();
    g_nowMs += 1234;
  }
  void TearDown() override {
    ScreenJvmFixture::TearDown();
    SetTickClock(previousClock);
    IDataCollect::Install(nullptr);
    game().clrStoreList();
  }
  uiStore* open() { return ScreenJvmFixture::open<SceneStore, uiStore>(11); }
  static void products(int count) {
    game().clrStoreList();
    for (int i = 0; i < count; ++i) {
      ProductInfoX product;
      product.name = "商品" + std::to_string(i);
      product.desc = "说明" + std::to_string(i);
      product.priceLabel = "￥" + std::to_string(i + 1) + ".00";
      product.propId = "prop" + std::to_string(i);
      game().addStoreList(product);
    }
  }
  static bool shown(uiStore* store, const char* key) {
    GUI* widget = store->GetCfgGui(key);
    return widget && widget->IsVisible();
  }
  static std::string text(uiStore* store, const char* key) {
    auto* label = dynamic_cast<uiTextCtrl*>(store->GetCfgGui(key));
    return label ? label->GetText() : "<none>";
  }
  static uiStorePanel* panel(uiStore* store) { return dynamic_cast<uiStorePanel*>(store->GetCfgGui("KW_STORE_PANEL")); }
  static void click(uiStore* store, const char* key, unsigned second) {
    EventChildCmd cmd;
    cmd.SetKey(key);
    cmd.command = WidgetCodes::kClick;
    cmd.lparam = second;
    store->Invoke(nullptr, EventChildCmd::ID, reinterpret_cast<const char*>(&cmd), sizeof cmd);
  }

  TickClock previousClock = nullptr;
  ILobby link;
};

TEST(StorePictureTest, APictureNameWithASeparatorDotsOrNothingNamesNoFile) {
  struct Row {
    const char* name;
    bool ok;
  };
  const Row rows[] = {{"gold_100", true}, {"x.y", true},  {"", false},     {"../x", false},
                      {"a/b", false},     {"/etc", false}, {"a\\b", false}, {"..", false}};
  for (const Row& row : rows) EXPECT_EQ(uiStore::IsPictureName(row.name), row.ok) << row.name;
}

TEST_F(StoreTest, TheListIsAskedAtTheFirstFrameAndEvery30sUntilItComes) {
  uiStore* store = open();
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(shown(store, "KW_GUI_PAY_BACK"));
  EXPECT_EQ(text(store, "KW_TEXT_PAY_HINT"), "正在获取道具...");
  const int first = store->GetLastRequest();
  EXPECT_NE(first, 0) << "asked at the first frame";
  struct Row {
    long long advanceMs;
    bool asked;
  };
  const Row rows[] = {{29999, false}, {1, true}, {10000, false}, {20000, true}};
  for (const Row& row : rows) {
    const int before = store->GetLastRequest();
    g_nowMs += row.advanceMs;
    director().step(1.0f / 60);
    EXPECT_EQ(store->GetLastRequest() != before, row.asked) << row.advanceMs;
  }
  store->OnRespProducts(0);
  EXPECT_TRUE(store->IsWaiting()) << "an empty answer keeps the polling";
  products(3);
  store->OnRespProducts(3);
  EXPECT_FALSE(store->IsWaiting());
  EXPECT_FALSE(shown(store, "KW_GUI_PAY_BACK"));
  const int last = store->GetLastRequest();
  g_nowMs += 60000;
  director().step(1.0f / 60);
  EXPECT_EQ(store->GetLastRequest(), last) << "no more requests once listed";
}

TEST_F(StoreTest, TheStripShowsTheProductsAndTheFocusFollowsTheScroll) {
  uiStore* store = open();
  ASSERT_NE(store, nullptr);
  products(4);
  store->OnRespProducts(4);
  uiStorePanel* strip = panel(store);
  ASSERT_NE(strip, nullptr);
  ASSERT_EQ(strip->GetGoodsCount(), 4);
  EXPECT_EQ(std::string(strip->GetTextName(2)->GetText()), "商品2");
  EXPECT_EQ(std::string(strip->GetTextInfo(2)->GetText()), "￥3.00") << "a strip shows the price";
  EXPECT_TRUE(shown(store, "KW_BTN_STORE_RIGHT"));
  EXPECT_EQ(store->GetFocusButton(), strip->GetButton(0));
  EXPECT_EQ(text(store, "KW_TEXT_STORE_DESCRIPTION"), "说明0");
  EXPECT_EQ(strip->GetGuiW(), 300 + 450) << "crop width and the strip's last offset";

  // Scrolled by one product to the left: the second is first in the window.
  strip->SetStartPos(-150, strip->GetStartPosY());
  director().step(1.0f / 60);
  EXPECT_EQ(store->GetFocusButton(), strip->GetButton(1));
  EXPECT_EQ(text(store, "KW_TEXT_STORE_DESCRIPTION"), "说明1");
  EXPECT_EQ(store->GetCfgGui("KW_GUI_STORE_FOCUS")->GetParent(), strip->GetButton(1));
}

TEST_F(StoreTest, ASingleProductShowsNoRightArrowAndKeepsItsFocus) {
  uiStore* store = open();
  ASSERT_NE(store, nullptr);
  products(1);
  store->OnRespProducts(1);
  uiStorePanel* strip = panel(store);
  ASSERT_NE(strip, nullptr);
  EXPECT_FALSE(shown(store, "KW_BTN_STORE_RIGHT"));
  EXPECT_EQ(strip->GetGuiW(), 300);
  director().step(1.0f / 60);
  EXPECT_EQ(store->GetFocusButton(), strip->GetButton(0));
  // A second list replaces the first; the marker survives its old button.
  products(2);
  store->OnRespProducts(2);
  EXPECT_EQ(store->GetFocusButton(), strip->GetButton(0));
  EXPECT_TRUE(shown(store, "KW_GUI_STORE_FOCUS"));
}

TEST_F(StoreTest, APressedProductIsBoughtAndNoneIsIgnored) {
  RecordingCollect collect;
  IDataCollect::Install(&collect);
  uiStore* store = open();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(collect.points, (std::vector<std::string>{"进商"}));
  products(2);
  store->OnRespProducts(2);
  collect.points.clear();
  click(store, "KW_STORE_PANEL", 0xFFFF);
  EXPECT_TRUE(collect.points.empty()) << "no product";
  click(store, "KW_STORE_PANEL", 0x30001);
  // The purchase's first step shows the product, then the store counts the tap.
  EXPECT_EQ(collect.points, (std::vector<std::string>{"显买", "点道"}));
  click(store, "KW_BTN_BACK", 0);
  EXPECT_EQ(CSceneFlow::ms_nLastTarget, 2);
}

}  // namespace
