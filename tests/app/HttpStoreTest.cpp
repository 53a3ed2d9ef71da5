/*
 * Tests the store side of HttpManager and IStoreInvoke against a scripted peer, from the product
 * list through orders and charges to picture downloads. Requests in the table share the path
 * /store and are told apart by the form's method field. The product list and the order id live in
 * the game cache, which links the steps: an order log answer stores the id that a later charge or
 * cancel sends. The tests below the table cover what a single row can't show, such as repeated
 * lists, refused file names and log contents.
 */
#include "app/sdk/IStoreInvoke.h"
#include "app/sdk/PayCodes.h"
#include "app/http/WebTextHelpers.h"
#include "app/bridge/SysFunc.h"
#include "tests/app/StoreFixture.h"
#include "tests/app/bridge/LogCapture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;


// One store request: the state, the call, the form and the data text the
// peer decodes (no method: nothing sent), the answer and the effects.
struct Row {
  const char* name;
  std::function<void()> setup;
  std::function<bool(HttpManager&)> send;
  const char* method;
  // Compared whole when given; its fields are joined with |, as in 3|99|1|ORD1.
  std::string data;
  std::string answer;
  int status;
  std::string screenCalls;
  std::string box;
  // Substring expected among the recorded calls to the Android side; empty leaves them unchecked.
  std::string android;
  // Order id left in the cache afterwards, compared for each row, so a refused order must leave it
  // empty.
  std::string order;
};

class HttpStoreTest : public StoreFixture, public ::testing::WithParamInterface<Row> {};

TEST_P(HttpStoreTest, SignsTheOrderAndActsOnTheAnswer) {
  const Row& row = GetParam();
  if (row.setup) row.setup();
  script("/store", row.answer, row.status, row.status == 0);
  EmbeddedJvm::clearCalls();
  EXPECT_EQ(row.send(http()), row.method != nullptr);
  deliver();
  const Json::Value seen = requests();
  if (!row.method) {
    EXPECT_EQ(seen.size(), 0u);
  } else {
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]["form"]["method"].asString(), row.method);
    EXPECT_EQ(seen[0]["check"].asString(), "ok");
    if (!row.data.empty()) {
      EXPECT_EQ(seen[0]["decoded"]["data"].asString(), row.data);
    }
  }
  EXPECT_EQ(screen.joined(), row.screenCalls);
  if (!row.box.empty()) {
    EXPECT_THAT(EmbeddedJvm::calls(), HasSubstr("SysMessageBox(" + row.box));
  }
  if (!row.android.empty()) {
    EXPECT_THAT(EmbeddedJvm::calls(), HasSubstr(row.android));
  }
  EXPECT_EQ(game().getPayOrderID(), row.order);
}

// Charging and cancelling take the order id from the cache and send nothing without one.
void withOrder() { GameDataCache::sharedCache()->setPayOrderID("ORD1"); }

// The order log accepts the id as plain data or as data.orderid. The telecom interface replaces
// channel 20001 by 60023 in the signed text and opens the kit with type 4 instead of 1; the second
// kit gets sdk6 in place of prop6. A charge with depValue 600 and depDesType 8 reports
// (true,600,8), but with depDesType missing it reports (true,0,0), still a success. A failed list
// request gives OnRespProducts(0) and a box, or OnRespProducts(2) when the second kit is in use.
const Row ROWS[] = {
    {"ProductList", nullptr, [](HttpManager& h) { return h.ObtainProductsList(); }, "NewProplist", "",
     R"({"error":0,"data":[{"id":"8","desc":"d","name":"n","parprice":"12.5","propid":"p8","pic":"x"}]})", 200,
     "OnRespProducts(1)", "", "", ""},
    {"ProductListError", nullptr, [](HttpManager& h) { return h.ObtainProductsList(); }, "NewProplist", "",
     R"({"error":3,"msg":"closed"})", 200, "", "商城获取错误, closed", "", ""},
    {"ProductListEmpty", nullptr, [](HttpManager& h) { return h.ObtainProductsList(); }, "NewProplist", "",
     R"({"error":0,"data":[]})", 200, "", "", "", ""},
    {"ProductListFailed", nullptr, [](HttpManager& h) { return h.ObtainProductsList(); }, "NewProplist", "", "",
     500, "OnRespProducts(0)", "异常, 无法向服务器请求,请重试。", "", ""},
    {"ProductListFailedInSecondKit", [] { GameDataCache::sharedCache()->setInSecondSdk(true); },
     [](HttpManager& h) { return h.ObtainProductsList(); }, "NewProplist", "", "", 0, "OnRespProducts(2)", "", "",
     ""},
    {"ProductListWithoutStoreKey",
     [] { GameDataCache::sharedCache()->setConfigText(GameConfigText::ProductsKey, ""); },
     [](HttpManager& h) { return h.ObtainProductsList(); }, nullptr, "", "", 200, "", "", "", ""},
    {"OrderLog", nullptr, [](HttpManager& h) { return h.ObtainProductSubmitLog("prop6", false); }, "SubmitLog",
     "3|99|1|20001|7|pt", R"({"error":0,"data":"ORD1"})", 200, "OnReqTransaction(0)", "", "PayProduct(1, prop6, ORD1, 豆, 6.0, 1)",
     "ORD1"},
    {"OrderLogSecondKit", [] { GameDataCache::sharedCache()->setInSecondSdk(true); },
     [](HttpManager& h) { return h.ObtainProductSubmitLog("prop6", false); }, "SubmitLog", "",
     R"({"error":0,"data":"ORD2"})", 200, "", "", "PayProduct(1, sdk6, ORD2", "ORD2"},
    {"OrderLogOfTelecomChannel", [] { GameDataCache::sharedCache()->setPayInterfaceType(PAY_TYPE_TELECOM_GAME); },
     [](HttpManager& h) { return h.ObtainProductSubmitLog("prop6", false); }, "SubmitLog", "3|99|1|60023|7|pt",
     R"({"error":0,"data":{"orderid":"O3"}})", 200, "OnReqTransaction(0)", "", "PayProduct(4, prop6, O3", "O3"},
    {"OrderLogRefused", nullptr, [](HttpManager& h) { return h.ObtainProductSubmitLog("prop6", false); },
     "SubmitLog", "", R"({"error":1,"data":"X"})", 200, "OnReqTransaction(5)", "", "", ""},
    {"OrderLogWithoutKey", nullptr, [](HttpManager& h) { return h.ObtainProductSubmitLog(nullptr, false); },
     nullptr, "", "", 200, "OnReqServerTransaction(false,0,0)",
     "商城支付错误, 如果您在支付的时候中断,请联系客服补发分值!", "", ""},
    {"CancelWithoutOrder", nullptr, [](HttpManager& h) { return h.ObtainProductDelLog(nullptr); }, nullptr, "", "",
     200, "", "", "", ""},
    {"Cancel", withOrder, [](HttpManager& h) { return h.ObtainProductDelLog(nullptr); }, "DelLog", "3|99|1|ORD1",
     R"({"error":0})", 200, "", "", "", "ORD1"},
    {"Charge", withOrder, [](HttpManager& h) { return h.ObtainPayProduct(); }, "NewCharge",
     "3|99|1|6.00|ORD1|1005|1.0.0", R"({"error":0,"msg":"","data":{"depDesType":"8","depValue":"600"}})", 200,
     "OnReqServerTransaction(true,600,8)", "购买成功, 请查看分值变化!", "", "ORD1"},
    {"ChargeWithOneDataMember", withOrder, [](HttpManager& h) { return h.ObtainPayProduct(); }, "NewCharge", "",
     R"({"error":0,"data":{"depValue":"600"}})", 200, "OnReqServerTransaction(true,0,0)", "", "", "ORD1"},
    {"ChargeRefused", withOrder, [](HttpManager& h) { return h.ObtainPayProduct(); }, "NewCharge", "",
     R"({"error":2,"msg":"no money"})", 200, "OnReqServerTransaction(false,0,0)", "商城支付错误, no money", "",
     "ORD1"},
    {"ChargeOfUnknownProduct",
     [] {
       // The order comes first, so the unknown product is what stops the charge, not a missing
       // order.
       withOrder();
       GameDataCache::sharedCache()->setPayingProductKey("nothing");
     },
     [](HttpManager& h) { return h.ObtainPayProduct(); }, nullptr, "", "", 200, "OnReqServerTransaction(false,0,0)",
     "商城支付错误, 没有该商品,如果您已付款,请联系客服补发分值!", "", "ORD1"},
    {"ChargeWithoutSession",
     [] {
       // With an order in place and no session, the message also tells users who have paid to
       // contact support.
       withOrder();
       LobbyDataCache::sharedCache()->setTempSession("");
     },
     [](HttpManager& h) { return h.ObtainPayProduct(); }, nullptr, "", "", 200, "OnReqServerTransaction(false,0,0)",
     "商城支付错误, 支付验证失败,如果您已付款,请联系客服补发分值!", "", "ORD1"},
    {"ChargeWithoutOrder", nullptr, [](HttpManager& h) { return h.ObtainPayProduct(); }, nullptr, "", "", 200,
     "OnReqServerTransaction(false,0,0)", "商城支付错误, 支付验证失败", "", ""},
    {"PaymentKeys", nullptr, [](HttpManager& h) { return h.ObtainALIPayInfo("prop6", false); }, "getCnf",
     "3|99|1|20001|7", R"({"data":{"privatekey":"PK-1","partner":"PA-2","notifyUrl":"NU-3"}})", 200, "", "",
     "AddALIPayInfo()", ""},
    {"PaymentKeysWithoutKey", nullptr, [](HttpManager& h) { return h.ObtainALIPayInfo(nullptr, false); }, nullptr,
     "", "", 200, "OnReqServerTransaction(false,0,0)", "获取私钥错误, 请重新充值！", "", ""},
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

INSTANTIATE_TEST_SUITE_P(Requests, HttpStoreTest, ::testing::ValuesIn(ROWS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreFixture, ProductListReplacesTheStoreListInAnswerOrder) {
  // The second product lacks desc and has a parprice that is no number; it must still be listed,
  // with price 0.
  script("/store", R"({"error":0,"data":[{"id":"8","desc":"d","name":"n","parprice":"12.5","propid":"p8"},)"
                   R"({"id":"9","name":"m","parprice":"bad","propid":"p9"}]})");
  ASSERT_TRUE(http().ObtainProductsList());
  deliver();
  // Exactly 2, so nothing from an earlier list is left. Stops here on a mismatch, since the
  // lookups below rely on both entries.
  ASSERT_EQ(game().getProductCount(), 2);
  ProductInfoX first;
  ASSERT_TRUE(game().getProductByKey("p8", first));
  EXPECT_EQ(first.id, "8");
  EXPECT_EQ(first.desc, "d");
  EXPECT_DOUBLE_EQ(first.price, 12.5);
  EXPECT_EQ(first.priceLabel, "￥12.50");
  ProductInfoX second;
  ASSERT_TRUE(game().getProductByKey("p9", second));
  EXPECT_DOUBLE_EQ(second.price, 0.0);
}

TEST_F(StoreFixture, ProductPicturesAreFetchedOnceForEachNewPicture) {
  game().setProductPictureSwitch(1);
  script("/pic", "PNGDATA");
  const std::string list = R"({"error":0,"data":[{"id":"8","propid":"p8","pic":")" + url("/pic") + R"("}]})";
  script("/store", list);
  // The same list twice: in the second round the stored address equals the one in the answer, so
  // no new fetch is due.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(http().ObtainProductsList());
    deliver();
  }
  int pictures = 0;
  for (const Json::Value& request : requests()) pictures += request["path"].asString() == "/pic";
  EXPECT_EQ(pictures, 1);
  // The address is stored under the id with a prefix; the bare id p8 stays unused, which keeps ids
  // apart from the names of settings.
  EXPECT_EQ(stored("KW_PICTURE_p8"), url("/pic"));
  EXPECT_EQ(stored("p8"), "");
  std::string bytes;
  ASSERT_TRUE(engine::Files::instance().readFile(data.path() + "/p8.png", bytes));
  EXPECT_EQ(bytes, "PNGDATA");
}

// An answer's ids are the server's to choose: one that names a setting of
// the program (the registration address override, the first relay, the
// channel), or a path, stores and fetches nothing.
TEST_F(StoreFixture, PictureIdsThatAreNoPlainNameChangeNoSetting) {
  game().setProductPictureSwitch(1);
  script("/pic", "PNGDATA");
  const char* const keys[] = {"KW_DATA_URL_REGISTER_kw", "SRS_DATA_IP_0", "KW_DATA_CHANNEL_TYPE"};
  std::string items;
  for (const char* key : keys) {
    // A known value beforehand makes an overwritten setting visible.
    SysFunc::SaveStringData(key, "kept");
    items += std::string(items.empty() ? "" : ",") + R"({"id":"1","propid":")" + key + R"(","pic":")" + url("/pic") + R"("})";
  }
  // Beside a parent path and an empty id: a space, a letter outside ASCII and a name of 33
  // characters. The leading comma is right for each of them because the keys above have already
  // filled items.
  for (const char* id : {"../up", "", "a b", "x\u00e9", "123456789012345678901234567890123"}) {
    items += std::string(R"(,{"id":"2","propid":")") + id + R"(","pic":")" + url("/pic") + R"("})";
  }
  script("/store", R"({"error":0,"data":[)" + items + "]}");
  ASSERT_TRUE(http().ObtainProductsList());
  deliver();
  for (const char* key : keys) {
    EXPECT_EQ(stored(key), "kept") << key;
    EXPECT_FALSE(std::filesystem::exists(data.path() + "/" + key + ".png")) << key;
  }
  // Covers both groups of ids: not one of the pictures may be requested.
  for (const Json::Value& request : requests()) EXPECT_NE(request["path"].asString(), "/pic");
}

TEST_F(StoreFixture, ChargeCarriesTheSignedReceipt) {
  withOrder();
  ASSERT_TRUE(http().ObtainPayProduct());
  deliver();
  const Json::Value seen = requests();
  ASSERT_EQ(seen.size(), 1u);
  const Json::Value& receipt = seen[0]["decoded"]["receipt"];
  // The digest covers the user id and the session joined by |, here u-1|ts; the session is also
  // sent on its own.
  EXPECT_EQ(receipt["md5"].asString(), md5_encode("u-1|ts"));
  EXPECT_EQ(receipt["receipt_data"].asString(), "R");
  EXPECT_EQ(receipt["session"].asString(), "ts");
}

TEST_F(StoreFixture, PurchaseStepsDriveTheRequestsAndThePaymentKit) {
  game().setPayInterfaceType(PAY_TYPE_ALI);
  // Both requests get this answer. The order log reads ORD9 from it as the order id; the key
  // request finds no keys in it, and the purchase still goes on.
  script("/store", R"({"error":0,"data":"ORD9"})");
  EmbeddedJvm::clearCalls();
  IStoreInvoke::PayProduct(PAY_STEP_SHOW, "prop6");
  deliver();
  const Json::Value seen = requests();
  // Showing the Ali payment asks for the keys first and logs the order second.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0]["form"]["method"].asString(), "getCnf");
  EXPECT_EQ(seen[1]["form"]["method"].asString(), "SubmitLog");
  EXPECT_EQ(seen[0]["query"]["c"].asString(), "alitv");
  EXPECT_THAT(EmbeddedJvm::calls(), HasSubstr("PayProduct(6, prop6, ORD9, 豆, 6.0, 1)"));
  EXPECT_EQ(screen.joined(), "OnReqTransaction(0)");
  EmbeddedJvm::clearCalls();
  // Buying goes to the kit with type 1 and the given key, and reuses ORD9 from the first step.
  IStoreInvoke::PayProduct(PAY_STEP_BUY_DEFAULT, "sdk6");
  EXPECT_THAT(EmbeddedJvm::calls(), HasSubstr("PayProduct(1, sdk6, ORD9, 豆, 6.0, 1)"));
  EmbeddedJvm::clearCalls();
  // 4 is a step that leads to no call on the Android side.
  IStoreInvoke::PayProduct(4, "prop6");
  EXPECT_EQ(EmbeddedJvm::calls(), "");
}

TEST_F(StoreFixture, WoStoreIdsStayWhenTheAndroidSideHasNone) {
  // Filled beforehand, so a call that cleared the arguments would be noticed.
  std::string appId = "a0";
  std::string cpId = "c0";
  IStoreInvoke::GetWoAppIdAndCpId(appId, cpId);
  EXPECT_EQ(appId, "a0");
  EXPECT_EQ(cpId, "c0");
}

TEST_F(StoreFixture, DownloadReplacesTheFileOnlyAfterAWholeTransfer) {
  const std::string path = data.path() + "/pic.png";
  script("/good", "NEW");
  script("/missing", "gone", 404);
  script("/dropped", "", 200, true);
  // The temporary stream closes at the end of this statement, so OLD is written out before the
  // first download.
  std::ofstream(path) << "OLD";
  struct Case {
    const char* path;
    const char* name;
    bool replaced;
    const char* content;
  };
  // The failing cases come first, since they need OLD in place; the good transfer then replaces
  // it. A 404 counts as a failure although it has a body.
  const Case cases[] = {
      {"/missing", "pic.png", false, "OLD"},
      {"/dropped", "pic.png", false, "OLD"},
      {"/good", "pic.png", true, "NEW"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(http().DownLoadURLToLocal(url(c.path).c_str(), c.name), c.replaced) << c.path;
    std::ifstream in(path);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, c.content) << c.path;
  }
  EXPECT_FALSE(std::filesystem::exists(path + ".part"));
}

TEST_F(StoreFixture, DownloadRefusesNamesOutsideTheWritableFolder) {
  control("/_reset", "");
  script("/good", "NEW");
  // Parent paths, subfolders with either slash, an absolute path and an empty name are refused
  // before any request goes out.
  for (const char* name : {"../escape.png", "..", "a/b.png", "/tmp/x.png", "", "sub\\x.png"}) {
    EXPECT_FALSE(http().DownLoadURLToLocal(url("/good").c_str(), name)) << name;
  }
  EXPECT_EQ(requests().size(), 0u);
  // Where ../escape.png would have landed, one level above the writable folder.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(data.path()).parent_path() / "escape.png"));
}

TEST_F(StoreFixture, NoLogLineHoldsAPasswordSessionSecretOrPaymentKey) {
  game().setConfigText(GameConfigText::RegisterUrl, url("/register"));
  game().setConfigText(GameConfigText::QuickRegisterUrl, url("/?c=%s&a=%s&datatype=json"));
  lobby().setTempSession("SESSION-77");
  withOrder();
  script("/store", R"({"data":{"privatekey":"PRIVATE-KEY-1","partner":"PARTNER-2","notifyUrl":"NOTIFY-3"}})");
  // Started before the first request, so lines from sending and from handling the answers are both
  // captured.
  LogCapture log;
  ASSERT_TRUE(http().ObtainRegisterData("me", "PASSWORD-9", 1));
  ASSERT_TRUE(http().ObtainQuickRegisterSMG("me", "PASSWORD-9", "138"));
  ASSERT_TRUE(http().ObtainOpenQuickAccount("a=TOKEN-5&b=TOKENSECRET-6", "uid"));
  ASSERT_TRUE(http().ObtainPayProduct());
  ASSERT_TRUE(http().ObtainALIPayInfo("prop6", false));
  deliver();
  std::vector<std::string> secretTexts = {"PASSWORD-9", "SESSION-77", "TOKEN-5", "TOKENSECRET-6", "PRIVATE-KEY-1",
                                          "PARTNER-2", "NOTIFY-3"};
  for (const auto& member : secrets().getMemberNames()) {
    // Members with Url in their name are left out of the search; the rest count as secrets.
    if (member.find("Url") == std::string::npos) secretTexts.push_back(secrets()[member].asString());
  }
  for (const std::string& line : log.lines()) {
    for (const std::string& secret : secretTexts) EXPECT_THAT(line, Not(HasSubstr(secret)));
  }
  // The recorded calls to the Android side must not show the private key either.
  EXPECT_THAT(EmbeddedJvm::calls(), Not(HasSubstr("PRIVATE-KEY-1")));
}

}  // namespace

namespace {

TEST_F(StoreFixture, WithoutAScreenTheAnswerStillFillsTheCache) {
  // No listener from the start: the answer must fill the product cache and make no call on the
  // screen.
  http().m_pSceneListener = nullptr;
  script("/store", R"({"error":0,"data":[{"id":"8","name":"n","parprice":"1","propid":"p8"}]})");
  ASSERT_TRUE(http().ObtainProductsList());
  deliver();
  ProductInfoX product;
  EXPECT_TRUE(game().getProductByKey("p8", product));
  EXPECT_TRUE(screen.calls.empty());
}

}  // namespace
