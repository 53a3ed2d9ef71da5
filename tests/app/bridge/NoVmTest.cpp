// A library that no platform has loaded: every bridge call answers neutral
// and writes nothing to the log.
#include "app/bridge/AndroidLog.h"
#include "app/bridge/ITV.h"
#include "app/bridge/SysFunc.h"
#include "app/bridge/TCPConnectionWrap.h"
#include "tests/app/bridge/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

// Calls the bridge with no Java VM registered and fixes what each service then answers. Loads give
// 0 or false and leave the caller's variables alone, while GetBundleVersion and GetDeviceMode
// still answer true and overwrite theirs. Each test that checks the log creates its LogCapture
// first, because only lines written after the hook is set are seen. Further cases use that hook
// for the form and length of a log line, and the last ones ask the socket and the TV query. The
// results hold only while no test in the process registers a VM.
TEST(NoVmTest, EveryServiceAnswersNeutralAndSilently) {
  const LogCapture log;
  SysFunc::SaveIntData("k", 1);
  EXPECT_EQ(SysFunc::LoadIntData("k"), 0);
  SysFunc::SaveStringData("k", "v");
  std::string out = "unchanged";
  EXPECT_FALSE(SysFunc::LoadStringData("k", out));
  EXPECT_FALSE(SysFunc::LoadStorageData("k", out));
  EXPECT_EQ(out, "unchanged");
  SysFunc::RemoveData("k");
  EXPECT_EQ(SysFunc::GetInfoFormJava(1), "");
  EXPECT_TRUE(SysFunc::GetBundleVersion(out));
  EXPECT_EQ(out, "");
  EXPECT_TRUE(SysFunc::IsIPhone()) << "an unknown diagonal reads as 0 inches";
  EXPECT_TRUE(SysFunc::GetDeviceMode(out));
  EXPECT_EQ(out, "Android Phone");
  int year = 1, month = 2, day = 3, hour = 4, minute = 5, second = 6;
  SysFunc::GetCurCalendar(year, month, day, hour, minute, second);
  EXPECT_EQ((std::vector<int>{year, month, day, hour, minute, second}),
            (std::vector<int>{1, 2, 3, 4, 5, 6}));
  SysFunc::QuakeOneTime();
  SysFunc::AddLoadingView(1, 2, 0);
  SysFunc::RemoveLoadingView();
  SysFunc::SetSound("a", "b", 1);
  SysFunc::InstallUpdateAPK("/x.apk");
  SysFunc::DeleteUpdateAPK("/x.apk");
  EXPECT_TRUE(log.lines().empty());
}

TEST(NoVmTest, ReadingsWithoutVmStillLogTheirValues) {
  const LogCapture log;
  int type = 7, level = 8, maxLevel = 9;
  // The three variables come back as they went in, and the log line is built from them, so it
  // shows 7, 8 and 9.
  SysFunc::GetCurNet(type, level, maxLevel);
  EXPECT_EQ(type, 7);
  EXPECT_TRUE(log.has("jqxdebug GetCurNB type:7-level:8-alllevel:9"));
}

TEST(AndroidLogTest, WritesOneLinePerCallToTheHook) {
  const LogCapture log;
  // The text holds a percent sign and must be written as it is, not read as a format.
  SysFunc::PrintLog("100% sure");
  AndroidLog::print(AndroidLog::WARN, "net", "%d-%s", 5, "x");
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"debug: 100% sure", "net: 5-x"}));
}

TEST(AndroidLogTest, CutsVeryLongLines) {
  const LogCapture log;
  SysFunc::PrintLog(std::string(5000, 'x').c_str());
  ASSERT_EQ(log.lines().size(), 1u);
  // Of the 5000 characters 1023 remain; the tag is not counted in that limit.
  EXPECT_EQ(log.lines()[0], "debug: " + std::string(1023, 'x'));
}

TEST(NoVmTest, TheSocketWithoutAPlatformConnectsNothingAndTellsNothing) {
  struct Listener : BNL::ISocketListener {
    void OnSocketConnect(void*, int) override { ++connects; }
    int connects = 0;
  } listener;
  BNL::ISocket* socket = BNL::ISocket::CreateSocket();
  socket->AttachListener(&listener);
  EXPECT_FALSE(socket->Connect(8001, "127.0.0.1"));
  EXPECT_EQ(listener.connects, 0);
  char buffer[16];
  // Without a platform Send and Recv answer 0, not a negative error.
  EXPECT_EQ(socket->Send("abc", 3, 0), 0);
  EXPECT_EQ(socket->Recv(buffer, sizeof buffer, 0), 0);
  socket->AttachListener(nullptr);
}

TEST(NoVmTest, WithoutAPlatformThereIsNoTvBox) { EXPECT_FALSE(ITV::isTV()); }
