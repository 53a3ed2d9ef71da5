// The invoke classes against the Java side: what reaches it, and how its
// answers come back through the main-thread queue.
#include "app/bridge/CLLocationManagerInvoke.h"
#include "app/bridge/CSmsInvoke.h"
#include "app/bridge/MsgBoxInvoke.h"
#include "app/bridge/TimerInvoke.h"
#include "app/bridge/WebInvoke.h"
#include "tests/app/bridge/BridgeMocks.h"
#include "tests/app/bridge/EmbeddedJvm.h"
#include "tests/app/bridge/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

using ::testing::StrEq;
using ::testing::StrictMock;

namespace {

// Exercises the invoke classes in both directions. A test calls an invoke method and compares the
// text that EmbeddedJvm recorded for the Java side, then plays the Java side itself by answering a
// box, stepping the clock or calling a native function. Answers that go through the main-thread
// queue reach a listener only when the test drains it. The fixture installs the Java side on a
// fresh folder and clears the recorded calls, so each comparison starts from empty text. The
// listeners are strict mocks, so a callback without an expectation fails the test.
class InvokeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EmbeddedJvm::installAndRegister(folder.path());
    EmbeddedJvm::clearCalls();
  }
  // A test's listener is a local of its body and is already destroyed here, so the static pointer
  // to it must not survive into the next test.
  void TearDown() override { TimerInvoke::setListerner(nullptr); }
  TempFolder folder;
};

}  // namespace

TEST_F(InvokeTest, AMessageBoxIsShownAndItsAnswerRouted) {
  StrictMock<MockMsgBoxListern> first, second;
  // The first two boxes share the id 7 on purpose: the later listener takes over the id, and the
  // strict mock of the first would fail if it heard the answer. Empty and null button text both
  // arrive as the single button 确定.
  MsgBoxInvoke::SysMessageBox("提示", "退出?", &first, "确定|取消", 7);
  MsgBoxInvoke::SysMessageBox("提示", "真的?", &second, "", 7);
  MsgBoxInvoke::SysMessageBox("提示", "空", nullptr, nullptr, 8);
  EXPECT_EQ(EmbeddedJvm::calls(),
            "SysMessageBox(提示, 退出?, 确定|取消, 7)\nSysMessageBox(提示, 真的?, 确定, 7)\n"
            "SysMessageBox(提示, 空, 确定, 8)");
  EXPECT_CALL(second, OnMessageBoxNotify(7, 1));
  EmbeddedJvm::answerBox(7, 1);
  // Box 8 was shown without a listener. Its answer is still queued and counted, hence 2 from the
  // drain, but it calls nobody.
  EmbeddedJvm::answerBox(8, 0);
  EXPECT_EQ(EmbeddedJvm::drain(), 2);
  // After the release an answer for id 7 must reach neither the released listener nor the one it
  // had replaced.
  MsgBoxInvoke::ReleaseListener(&second);
  EmbeddedJvm::answerBox(7, 0);
  EmbeddedJvm::drain();
}

TEST_F(InvokeTest, HeartBeatTicksOnTheSteppedClock) {
  StrictMock<MockTimerListern> listener;
  TimerInvoke::setListerner(&listener);
  TimerInvoke::startHeartBeat();
  EXPECT_EQ(EmbeddedJvm::calls(), "operateTimer(true, 10000)");
  // One millisecond short of the 10000 period, with no expectation set yet, so an early tick
  // fails. The next 1 completes the first period and 20000 adds two more, which makes the three
  // ticks.
  EmbeddedJvm::step(9999);
  EXPECT_CALL(listener, sendHeartBeat()).Times(3);
  EmbeddedJvm::step(1);
  EmbeddedJvm::step(20000);
  ::testing::Mock::VerifyAndClearExpectations(&listener);

  TimerInvoke::stopHeartBeat();
  // The recorded calls still begin with the start call, so only the end of the text is compared.
  EXPECT_THAT(EmbeddedJvm::calls(), ::testing::EndsWith("operateTimer(false, 1000)"));
  EmbeddedJvm::step(60000);  // a stop drops the pending ticks
}

TEST_F(InvokeTest, ARestartReplacesTheRunningTimer) {
  StrictMock<MockTimerListern> listener;
  TimerInvoke::setListerner(&listener);
  TimerInvoke::startHeartBeat();
  EmbeddedJvm::step(5000);
  TimerInvoke::startHeartBeat();
  // The clock is now 10000 past the first start but only 5000 past the second. The expectation
  // comes after this step, so a tick left over from the first timer fails the test.
  EmbeddedJvm::step(5000);  // the first timer would tick here
  EXPECT_CALL(listener, sendHeartBeat());
  EmbeddedJvm::step(5000);
  TimerInvoke::Release();
}

TEST_F(InvokeTest, PositionsAreAskedOncePerListenerAndAnsweredByIndex) {
  EmbeddedJvm::position(22.25, 114.5);
  StrictMock<MockLocationListern> first, second;
  // The first argument is 0 for both listeners and is not their index; the index shows only in the
  // GetGeography calls. Asking twice for the same listener adds no second request.
  EXPECT_CALL(first, OnCLLocationListernNotify(0, 22.25, 114.5));
  EXPECT_CALL(second, OnCLLocationListernNotify(0, 22.25, 114.5));
  CLLocationManagerInvoke::CLLocationManagerAction(&first);
  CLLocationManagerInvoke::CLLocationManagerAction(&first);
  CLLocationManagerInvoke::CLLocationManagerAction(&second);
  EXPECT_EQ(EmbeddedJvm::calls(), "GetGeography(0)\nGetGeography(1)");
  EmbeddedJvm::drain();
}

TEST_F(InvokeTest, UpdatesForUnknownOrDestroyedListenersLogTheNullLine) {
  const LogCapture log;
  {
    StrictMock<MockLocationListern> gone;
    CLLocationManagerInvoke::CLLocationManagerAction(&gone);
  }
  // Index 0 stands for the destroyed listener and 9 for one that was never registered. Both must
  // end in the log line and not in a call through a stale pointer.
  EmbeddedJvm::callSysFunc("onUpdateGeography", "(DDI)V", 1.0, 2.0, static_cast<jint>(0));
  EmbeddedJvm::callSysFunc("onUpdateGeography", "(DDI)V", 1.0, 2.0, static_cast<jint>(9));
  EXPECT_EQ(log.count("SysFunc_onUpdateGeography NULL"), 2);
}

TEST_F(InvokeTest, SmsGoOutAndComeBack) {
  CSmsInvoke::SendSMS("10086", "余额");
  EXPECT_EQ(EmbeddedJvm::calls(), "SendSMS(10086, 余额)");
  StrictMock<MockSmsListern> listener;
  CSmsInvoke::AttachListener(&listener);
  // The key sign takes four bytes in UTF-8 but a surrogate pair in a Java string, so this also
  // checks the conversion beyond the basic plane.
  EXPECT_CALL(listener, OnSmsReceive(StrEq("95588"), StrEq("验证码 1234 \xf0\x9f\x94\x91")));
  EmbeddedJvm::callSysFunc("onSmsReceive", "(Ljava/lang/String;Ljava/lang/String;)V",
                           EmbeddedJvm::text("95588"), EmbeddedJvm::text("验证码 1234 \xf0\x9f\x94\x91"));
  // Null strings from Java reach the listener as empty text, so it can read both arguments without
  // a null check.
  EXPECT_CALL(listener, OnSmsReceive(StrEq(""), StrEq("")));
  EmbeddedJvm::callSysFunc("onSmsReceive", "(Ljava/lang/String;Ljava/lang/String;)V",
                           static_cast<jstring>(nullptr), static_cast<jstring>(nullptr));
  CSmsInvoke::AttachListener(nullptr);
}

TEST_F(InvokeTest, ThePhoneNumberIsSetOnlyWhenOneComesBack) {
  std::string number = "unchanged";
  // Nothing is scripted yet, so the caller's string keeps its old content; a caller has to give it
  // a meaningful value beforehand.
  CSmsInvoke::GetPhoneNumber(number);
  EXPECT_EQ(number, "unchanged");
  EmbeddedJvm::script("GetPhoneNumber", "13800000000");
  CSmsInvoke::GetPhoneNumber(number);
  EXPECT_EQ(number, "13800000000");
}

TEST_F(InvokeTest, WebViewOperationsAsTheAndroidSideTakesThem) {
  // The last number in each expected text tells the operations apart. requestWebPage sends its
  // first two numbers swapped, 1, 2 arriving as 2, 1, while requestLocalWebPage keeps their order.
  // The long names show a limit of 63 bytes on the joined file name: 70 letters are cut to 63 and
  // lose the extension, and after 62 letters a three-byte character is dropped whole and not
  // split.
  const struct {
    std::function<void()> operation;
    std::string call;
  } cases[] = {
      {[] { WebInvoke::openURL("http://a/"); }, "WebInvoke_toJava(http://a/, name, [0, 0, 0, -1, 0, 0], 1)"},
      {[] { WebInvoke::requestWebPage("http://b/", 1, 2, 3, 4, 5, 6); },
       "WebInvoke_toJava(http://b/, name, [2, 1, 3, 4, 5, 6], 2)"},
      {[] { WebInvoke::cancelWebPage(); }, "WebInvoke_toJava(url, name, [0, 0, 0, -1, 0, 0], 3)"},
      {[] { WebInvoke::refresh(); }, "WebInvoke_toJava(url, name, [0, 0, 0, -1, 0, 0], 4)"},
      {[] { WebInvoke::requestLocalWebPage("help", "html", "帮助", 1, 2, 3, 4, 5, 6, true); },
       "WebInvoke_toJava(help.html, 帮助, [1, 2, 3, 4, 5, 6], 5)"},
      {[] { WebInvoke::requestLocalWebPage(std::string(70, 'p').c_str(), "html", "n", 0, 0, 0, 0, 0, 0, false); },
       "WebInvoke_toJava(" + std::string(63, 'p') + ", n, [0, 0, 0, 0, 0, 0], 5)"},
      {[] { WebInvoke::requestLocalWebPage((std::string(62, 'p') + "页").c_str(), "html", "n", 0, 0, 0, 0, 0, 0, false); },
       "WebInvoke_toJava(" + std::string(62, 'p') + ", n, [0, 0, 0, 0, 0, 0], 5)"},
  };
  for (const auto& c : cases) {
    EmbeddedJvm::clearCalls();
    c.operation();
    EXPECT_EQ(EmbeddedJvm::calls(), c.call);
  }
}
