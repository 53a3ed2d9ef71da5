// The exports of the Android side's answers route to the listeners the
// invoke classes hold. Without a platform the exports are called directly
// as the JVM would, with the same arguments.
#include "app/bridge/CLLocationManagerInvoke.h"
#include "app/bridge/CSmsInvoke.h"
#include "app/bridge/MsgBoxInvoke.h"
#include "app/bridge/TimerInvoke.h"
#include "tests/app/bridge/BridgeMocks.h"
#include "tests/app/bridge/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <jni.h>

#include <memory>

extern "C" {
// These declarations are written by hand and must match the definitions: C linkage carries no
// parameter types, so a wrong argument list would still link and then pass garbage.
void Java_com_qx_sysfunc_SysFunc_ButtonClickReturn(JNIEnv*, jclass, jint, jint);
void Java_com_qx_sysfunc_SysFunc_sendHeartBeat(JNIEnv*, jclass);
void Java_com_qx_sysfunc_SysFunc_onUpdateGeography(JNIEnv*, jclass, jdouble, jdouble, jint);
}

using ::testing::StrictMock;

TEST(CallbackRoutingTest, ABoxAnswerGoesToTheLastListenerOfItsId) {
  // A StrictMock fails the test on any call that has no expectation. That is how "first", which
  // gets none, proves that the second box with id 101 replaced it.
  StrictMock<MockMsgBoxListern> first, second;
  MsgBoxInvoke::SysMessageBox("t", "x", &first, "确定|取消", 101);
  MsgBoxInvoke::SysMessageBox("t", "x", &second, "确定|取消", 101);
  EXPECT_CALL(second, OnMessageBoxNotify(101, 1));
  const LogCapture log;
  Java_com_qx_sysfunc_SysFunc_ButtonClickReturn(nullptr, nullptr, 101, 1);
  EXPECT_TRUE(log.has("nNotifyID=101,nIndex=1"));
}

TEST(CallbackRoutingTest, AReleasedOrUnknownBoxAnswersNobody) {
  StrictMock<MockMsgBoxListern> listener;
  // One listener is attached under two ids, and a single ReleaseListener has to remove both.
  MsgBoxInvoke::AttachListener(&listener, 201);
  MsgBoxInvoke::AttachListener(&listener, 202);
  MsgBoxInvoke::ReleaseListener(&listener);
  const LogCapture log;
  Java_com_qx_sysfunc_SysFunc_ButtonClickReturn(nullptr, nullptr, 201, 0);
  Java_com_qx_sysfunc_SysFunc_ButtonClickReturn(nullptr, nullptr, 202, 0);
  Java_com_qx_sysfunc_SysFunc_ButtonClickReturn(nullptr, nullptr, 999, 0);
  MsgBoxInvoke::SysMessageBox("t", "x", nullptr, nullptr, 203);
  Java_com_qx_sysfunc_SysFunc_ButtonClickReturn(nullptr, nullptr, 203, 0);
  // The four answers go to two released ids, an id never used and a box opened without a listener.
  // Nobody is called, but the log still gets four lines.
  EXPECT_EQ(log.lines().size(), 4u);
}

TEST(CallbackRoutingTest, HeartBeatTicksReachTheListenerOnceSet) {
  const LogCapture log;
  // This tick comes before a listener is set: it must be harmless and still be logged, which is
  // why the final count is 3 while the listener sees 2.
  Java_com_qx_sysfunc_SysFunc_sendHeartBeat(nullptr, nullptr);
  StrictMock<MockTimerListern> listener;
  TimerInvoke::setListerner(&listener);
  EXPECT_CALL(listener, sendHeartBeat()).Times(2);
  Java_com_qx_sysfunc_SysFunc_sendHeartBeat(nullptr, nullptr);
  Java_com_qx_sysfunc_SysFunc_sendHeartBeat(nullptr, nullptr);
  // The listener is a local of this test, so it is taken out before it goes out of scope; a later
  // tick would otherwise use a dead pointer.
  TimerInvoke::setListerner(nullptr);
  EXPECT_EQ(log.count("准备发送心跳咯"), 3);
}

TEST(CallbackRoutingTest, PositionsGoToTheListenerOfTheirIndex) {
  StrictMock<MockLocationListern> first, second;
  // The order of first registration decides the index, here 0 for first and 1 for second. The
  // export takes latitude, longitude and then the index, while the listener gets a status first.
  CLLocationManagerInvoke::CLLocationManagerAction(&first);
  CLLocationManagerInvoke::CLLocationManagerAction(&second);
  CLLocationManagerInvoke::CLLocationManagerAction(&first);  // keeps its index
  EXPECT_CALL(first, OnCLLocationListernNotify(0, 22.5, 114.0)).Times(2);
  EXPECT_CALL(second, OnCLLocationListernNotify(0, 1.0, 2.0));
  const LogCapture log;
  Java_com_qx_sysfunc_SysFunc_onUpdateGeography(nullptr, nullptr, 22.5, 114.0, 0);
  Java_com_qx_sysfunc_SysFunc_onUpdateGeography(nullptr, nullptr, 1.0, 2.0, 1);
  Java_com_qx_sysfunc_SysFunc_onUpdateGeography(nullptr, nullptr, 22.5, 114.0, 0);
  // Index 2 is one past the two registered listeners and -1 lies before them, so both positions
  // must end in the NULL log line instead of reading outside the list.
  Java_com_qx_sysfunc_SysFunc_onUpdateGeography(nullptr, nullptr, 1.0, 2.0, 2);
  Java_com_qx_sysfunc_SysFunc_onUpdateGeography(nullptr, nullptr, 1.0, 2.0, -1);
  // Of the five positions three are delivered and two find no listener, which is what the two
  // counts separate.
  EXPECT_EQ(log.count("SysFunc_onUpdateGeography"), 3);
  EXPECT_EQ(log.count("SysFunc_onUpdateGeography NULL"), 2);
}

TEST(CallbackRoutingTest, ADestroyedLocationListenerIsNeverCalled) {
  auto gone = std::make_unique<StrictMock<MockLocationListern>>();
  CLLocationManagerInvoke::CLLocationManagerAction(gone.get());
  // Nothing here detaches the listener explicitly, so its destruction alone has to end the
  // registration.
  gone.reset();
  const LogCapture log;
  Java_com_qx_sysfunc_SysFunc_onUpdateGeography(nullptr, nullptr, 1.0, 2.0, 0);
  EXPECT_TRUE(log.has("SysFunc_onUpdateGeography NULL"));
}

TEST(CallbackRoutingTest, SmsReportsReachTheAttachedListener) {
  StrictMock<MockSmsListern> listener;
  // Without a listener the report must simply be dropped.
  CSmsInvoke::OnSmsReceive("nobody", "listens");
  CSmsInvoke::AttachListener(&listener);
  // StrEq compares the characters; the parameters are char pointers, and plain equality would
  // compare addresses.
  EXPECT_CALL(listener, OnSmsReceive(::testing::StrEq("10086"), ::testing::StrEq("text")));
  CSmsInvoke::OnSmsReceive("10086", "text");
  CSmsInvoke::AttachListener(nullptr);
}

TEST(CallbackRoutingTest, WithoutAPlatformThePhoneNumberStaysUnchanged) {
  std::string number = "unchanged";
  // The number is an output parameter, and when no answer can be had it must not even be cleared.
  CSmsInvoke::GetPhoneNumber(number);
  EXPECT_EQ(number, "unchanged");
}
