// The seams of the application frame reach the collector through the
// forwarders the shared library installs: the delegate's background and
// foreground, the flow's start, a screen's frames, and a confirmed payment.

#include "analytics/CDataCollect.h"
#include "app/bridge/SysFunc.h"
#include "app/caches/GameDataCache.h"
#include "app/http/HttpManager.h"
#include "app/sdk/IStoreInvoke.h"
#include "app/sdk/PayCodes.h"
#include "app/start/AppDelegate.h"
#include "app/start/IDataCollect.h"
#include "app/start/ITKSwitch.h"
#include "tests/analytics/AnalyticsJvmFixture.h"

#include <gmock/gmock.h>

// Declared by hand so that the test can call the native method as the Java side would. C linkage
// carries no parameter types, so a change of signature has to be repeated here; the linker would
// not notice it.
extern "C" void Java_com_qx_sysfunc_SysFunc_onPayResult(JNIEnv*, jclass, jint);

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// Drives the collector through IDataCollect and ITKSwitch as the app does, then reads the outcome
// from the counts, the settings store and the recorded Java calls.
class Forwarders : public AnalyticsJvmFixture {
 protected:
  void SetUp() override {
    AnalyticsJvmFixture::SetUp();
    GameDataCache::sharedCache()->setConfigText(GameConfigText::ChannelType, "20001");
    calendar("2026,12,28,10,30,0");
  }

  // The flow's start as the scene flow makes it.
  static void startAsTheFlowDoes() {
    // sharedData has to come first: with false it makes the collector from the real ids, while
    // another call before it would make one with empty ids and so an empty catalogue.
    IDataCollect& analytics = IDataCollect::Get();
    analytics.sharedData(TALKINGDATA_ID, false, QX_ID);
    analytics.onAppStart(TALKINGDATA_ID, QX_ID, "MH-QX-GROUP-01", "20001", "mistharbor");
  }
};

// With true, sharedData only looks and makes nothing. pushTimes does make a collector, but the
// push finds no entry to count in.
TEST_F(Forwarders, WithoutACollectorOnlyGetFindsNone) {
  EXPECT_FALSE(IDataCollect::Get().sharedData("", true, ""));
  IDataCollect::Get().pushTimes("联机进入", "", false, "");
  EXPECT_TRUE(IDataCollect::Get().sharedData("", true, "")) << "any other call makes one, with empty ids";
  EXPECT_THAT(CDataCollect::sharedData("", true, "")->getCatalogue(), IsEmpty());
}

TEST_F(Forwarders, TheFlowsStartMakesTheCollectorFromItsIds) {
  startAsTheFlowDoes();
  EXPECT_THAT(sent(), ElementsAre(StartsWith("onInitQXData(1, 3, "), "onInitTalkingData(MH-TD-0001, 20001)"));
  IDataCollect& analytics = IDataCollect::Get();
  analytics.pushTimePoint1("启动");
  // 0.3 seconds fall into 0.2-0.5. Below, the volume 55 becomes 40%-60%, a push without a label
  // counts under TIMES, and pushFirstAct looks up its first argument with 第一 added.
  ManualTickClock::ms += 300;
  analytics.pushTimePoint1("房间");
  analytics.pushTimes_music("音乐", 55, false);
  analytics.pushTimes("进入帮助", "", false, "");
  analytics.pushFirstAct("房间", "帮助");
  analytics.SetInterface_Type("爱贝充值");
  EXPECT_EQ(count("过渡时长1", "启动->房间", "0.2-0.5"), "1");
  EXPECT_EQ(count("统计次数2", "音乐", "40%-60%"), "1");
  EXPECT_EQ(count("统计次数4", "进入帮助", "TIMES"), "1");
  EXPECT_EQ(count("统计行为", "房间第一", "帮助"), "1");
  EXPECT_EQ(analytics.GetInterface_Type(), "爱贝充值");
}

TEST_F(Forwarders, AScreensFramesRunTheDailyCheck) {
  startAsTheFlowDoes();
  IDataCollect& analytics = IDataCollect::Get();
  // A value other than zero, so that the 0 at the end must come from the check in one of the two
  // frames.
  SysFunc::SaveIntData("TDKEY_CLOCK", 60);
  calendar("2026,12,28,23,59,0");
  for (int frame = 0; frame < 2; ++frame) {
    // Looking first keeps a frame from making a collector with empty ids.
    if (analytics.sharedData("", true, "")) analytics.onUpdate();
    ManualTickClock::ms += 30000;
  }
  EXPECT_EQ(SysFunc::LoadIntData("TDKEY_CLOCK"), 0);
}

TEST_F(Forwarders, BackgroundAndForegroundReachTheCollector) {
  startAsTheFlowDoes();
  IDataCollect::Get().pushTimes("联机进入", "", false, "");
  EmbeddedJvm::clearCalls();
  AppDelegate delegate;
  delegate.didEnterBackground();
  // 联机进入 is not in label mode, so its count, 1, is sent in place of the label TIMES.
  EXPECT_THAT(sent(), Contains("onEventTalkingData(统计次数1, 联机进入,1)"));
  EXPECT_THAT(sent(), Contains("onLoginOutQXData()"));
  EXPECT_EQ(SysFunc::LoadIntData("程序异常退出"), 1);
  EXPECT_EQ(count("统计行为", "在哪退出", "主场"), "") << "退出 is no where-left label";

  // TDKEY_CLOCK holds seconds since midnight, so eleven o'clock gives 39600.
  calendar("2026,12,28,11,0,0");
  delegate.willEnterForeground();
  EXPECT_EQ(SysFunc::LoadIntData("程序异常退出"), 2);
  EXPECT_EQ(SysFunc::LoadIntData("TDKEY_CLOCK"), 11 * 3600) << "the day counters start again";
}

TEST_F(Forwarders, TheChannelsEventsReachTheAndroidSide) {
  startAsTheFlowDoes();
  // The custom event takes its user id, name and type from this call. The registration sends the
  // name and type it is given and leaves the user id 未知.
  IDataCollect::Get().onPlayerInfo("阿明", '1', 3, 1234, 0);
  EmbeddedJvm::clearCalls();
  ITKSwitch::Get().onCustomTimesEveQX("80050", "功能按钮点击事件", {{"按钮类型", "签到"}});
  ITKSwitch::Get().onRegisterQX("阿明", "2");
  EXPECT_THAT(sent(), ElementsAre("onEventMapQXData(80050, 功能按钮点击事件, userId,1234;userName,阿明;"
                                  "userType,3;按钮类型,签到)",
                                  "onEventMapQXData(6, 注册事件, channelName,20001;userCode,1;userId,未知;"
                                  "userName,阿明;userType,2)"));
}

TEST_F(Forwarders, AConfirmedPaymentSendsThePurchaseEvent) {
  startAsTheFlowDoes();
  GameDataCache* cache = GameDataCache::sharedCache();
  ProductInfoX product;
  product.name = "豆";
  product.price = 6.0;
  product.propId = "prop6";
  cache->setProductsVector({product});
  cache->setPayingProductKey("prop6");
  cache->setHasSecondSdk(false);
  cache->setInSecondSdk(false);
  // The listener must be in place before the payment starts. It is detached afterwards because it
  // is held outside the test and would otherwise stay for the next one.
  IStoreInvoke::AttachListener(HttpManager::sharedHttpManager());
  IStoreInvoke::PayProduct(PAY_STEP_BUY, "prop6");
  // Dropping the earlier calls ensures that the event found below comes from the payment's result.
  EmbeddedJvm::clearCalls();
  Java_com_qx_sysfunc_SysFunc_onPayResult(EmbeddedJvm::env(), nullptr, 1);
  IStoreInvoke::AttachListener(nullptr);
  std::string paid;
  for (const std::string& line : sent()) {
    // rfind from position 0 matches only at the start of the line. If no line matches, paid stays
    // empty and both checks below fail.
    if (line.rfind("onEventMapQXData(60, 道具购买, ", 0) == 0) paid = line;
  }
  EXPECT_THAT(paid, ::testing::HasSubstr("isUserNew,1;itemId,prop6;itemName,豆;itemNum,1;"));
  EXPECT_THAT(paid, ::testing::HasSubstr("price,6.00;"));
}

}  // namespace
