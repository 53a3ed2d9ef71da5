/*
 * Runs the static SysFunc calls against a Java class in an embedded JVM and checks what they
 * answer, what the Java side recorded and what was logged. Most tests follow one path: a script or
 * a stored setting prepares the Java answer, a SysFunc call crosses through JNI, and the result is
 * compared with calls() or a LogCapture. The fixture registers a bridge object over a temporary
 * folder before its tests, while the tests of registration itself install the VM and clear the
 * object by hand. The call record belongs to EmbeddedJvm, not to the fixture, so fixture tests
 * that compare it whole call clearCalls() first.
 */
#include "app/bridge/JniCall.h"
#include "app/bridge/SysFunc.h"
#include "tests/app/bridge/EmbeddedJvm.h"
#include "tests/app/bridge/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <ctime>
#include <string>
#include <thread>
#include <vector>

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// GoogleTest builds a new fixture object for each test, so folder exists before SetUp() passes on
// its path and lives until the test is over.
class SysFuncTest : public ::testing::Test {
 protected:
  void SetUp() override { EmbeddedJvm::installAndRegister(folder.path()); }
  TempFolder folder;
};

}  // namespace

// GetStaticMethodID matches the name and the whole descriptor, so a changed Java parameter or
// return type fails here by name instead of at some later call. For example "(ZI)V" is a static
// method taking a boolean and an int and returning nothing.
TEST(SysFuncCatalogueTest, EveryAndroidMethodIsFoundByNameAndSignature) {
  const struct {
    const char* name;
    const char* signature;
  } methods[] = {
      {"SaveIntData", "(Ljava/lang/String;I)V"},
      {"LoadIntData", "(Ljava/lang/String;)I"},
      {"SaveStringData", "(Ljava/lang/String;[B)V"},
      {"LoadStringData", "(Ljava/lang/String;)Ljava/lang/String;"},
      {"RemoveData", "(Ljava/lang/String;)V"},
      {"SaveSDData", "(Ljava/lang/String;[B)V"},
      {"LoadSDData", "(Ljava/lang/String;)Ljava/lang/String;"},
      {"GetInfoFormJava", "(I)Ljava/lang/String;"},
      {"GetDeviceName", "()Ljava/lang/String;"},
      {"GetCurNet", "()[I"},
      {"GetCurBattery", "()[I"},
      {"GetCurCalendar", "()[I"},
      {"QuakeTimes", "(I)V"},
      {"AddLoadingView", "(III)V"},
      {"RemoveLoadingView", "()V"},
      {"SetSound", "(Ljava/lang/String;Ljava/lang/String;I)V"},
      {"InstallLocalAPK", "(Ljava/lang/String;)V"},
      {"DeleteUpdateAPK", "(Ljava/lang/String;)V"},
      {"AddALIPayInfo", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
      {"SysMessageBox", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V"},
      {"operateTimer", "(ZI)V"},
      {"SendSMS", "(Ljava/lang/String;Ljava/lang/String;)V"},
      {"GetPhoneNumber", "()Ljava/lang/String;"},
      {"GetGeography", "(I)V"},
      {"WebInvoke_toJava", "(Ljava/lang/String;Ljava/lang/String;IIIIIII)V"},
      {"Connect", "(SLjava/lang/String;)Z"},
      {"Close", "()V"},
      {"Recv", "(I)[B"},
      {"Send", "([BI)I"},
      {"isTV", "()Z"},
      {"EnterTV", "()V"},
      {"PayProduct", "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;FI)V"},
      {"ShowToast", "(Ljava/lang/String;I)V"},
      {"GetWoAppId", "()Ljava/lang/String;"},
      {"GetWoCpId", "()Ljava/lang/String;"},
      {"do360SdkLogin", "()V"},
      {"doOPPOSdkLogin", "()V"},
      {"getTokenShowYRLogin", "()V"},
      {"sharePartyYRSDK", "(ILjava/lang/String;Ljava/lang/String;Z)V"},
      {"commendFriendsYRSDK", "(Z)V"},
      {"downLoadYR", "()V"},
      {"sharePartyUmengSDK", "()V"},
      {"onInitTalkingData", "(Ljava/lang/String;Ljava/lang/String;)V"},
      {"onEventTalkingData", "(Ljava/lang/String;Ljava/lang/String;)V"},
      {"onPlayerAccountTalkingData", "(Ljava/lang/String;)V"},
      {"onInitQXData",
       "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
       "Ljava/lang/String;Ljava/lang/String;)V"},
      {"onPlayerAccountQXData",
       "(IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
       "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
       "Ljava/lang/String;Ljava/lang/String;)V"},
      {"onLoginOutQXData", "()V"},
      {"onEventSingleQXData", "(Ljava/lang/String;)V"},
      {"onEventDoubleQXData", "(Ljava/lang/String;Ljava/lang/String;)V"},
      {"onEventMapQXData", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
  };
  JNIEnv* env = EmbeddedJvm::env();
  for (const auto& m : methods) {
    EXPECT_NE(env->GetStaticMethodID(EmbeddedJvm::sysFuncClass(), m.name, m.signature), nullptr)
        << m.name << m.signature;
    // A failed lookup leaves a Java exception pending, and JNI allows hardly any calls in that
    // state. Clearing it lets the loop go on and report each missing method, not just the first.
    env->ExceptionClear();
  }
}

// A lookup shows that the Java class declares the method with this descriptor, not that a C++
// function is bound to it. The exported names are checked separately.
TEST(SysFuncCatalogueTest, TheNativesOfTheBridgeClassAreDeclared) {
  const struct {
    const char* name;
    const char* signature;
  } natives[] = {
      {"ButtonClickReturn", "(II)V"},
      {"sendHeartBeat", "()V"},
      {"onUpdateGeography", "(DDI)V"},
      {"onSmsReceive", "(Ljava/lang/String;Ljava/lang/String;)V"},
      {"haveBytes", "(I)V"},
      {"onPayResult", "(I)V"},
      {"nativeInitPaySDK", "(I)I"},
      {"do360SdkLoginGame", "(Ljava/lang/String;Ljava/lang/String;)V"},
      {"doOpenSDKLoginGame", "(Ljava/lang/String;Ljava/lang/String;)V"},
      {"nativeInitYRSDK", "()I"},
      {"shareBackYRSDK", "(II)V"},
      {"errorBackYRSDK", "(I)V"},
      {"initPushIds", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;DD)V"},
      {"BundleLoginData", "(ILjava/lang/String;[B)V"},
      {"BundleRoomData",
       "(Ljava/lang/String;ILjava/lang/String;IIIIIIILjava/lang/String;)V"},
  };
  JNIEnv* env = EmbeddedJvm::env();
  for (const auto& n : natives) {
    EXPECT_NE(env->GetStaticMethodID(EmbeddedJvm::sysFuncClass(), n.name, n.signature), nullptr)
        << n.name;
    env->ExceptionClear();
  }
  // Register is an instance method, so it needs GetMethodID; the static lookup used in the loop
  // would not find it.
  EXPECT_NE(env->GetMethodID(EmbeddedJvm::sysFuncClass(), "Register", "()V"), nullptr);
}

// The VM binds a native method by looking for an exported symbol made of Java_, the package and
// class with underscores for dots, and the method name. A C++ mangled name would not match, so a
// lost extern "C" or a renamed Java package shows up here.
TEST(SysFuncCatalogueTest, TheLibraryExportsItsEntryPoints) {
  // Called for its effect of having the VM up before the symbols are looked up; the returned
  // environment is not needed.
  EmbeddedJvm::env();
  const char* exports[] = {
      "JNI_OnLoad",
      "Java_com_qx_sysfunc_SysFunc_Register",
      "Java_com_qx_sysfunc_SysFunc_ButtonClickReturn",
      "Java_com_qx_sysfunc_SysFunc_sendHeartBeat",
      "Java_com_qx_sysfunc_SysFunc_onUpdateGeography",
      "Java_com_qx_sysfunc_SysFunc_onSmsReceive",
      "Java_com_qx_sysfunc_SysFunc_haveBytes",
      "Java_com_qx_sysfunc_SysFunc_BundleLoginData",
      "Java_com_qx_sysfunc_SysFunc_BundleRoomData",
  };
  // RTLD_DEFAULT searches what is already loaded into the process, so no library handle or path is
  // needed.
  for (const char* name : exports) EXPECT_NE(dlsym(RTLD_DEFAULT, name), nullptr) << name;
}

TEST(SysFuncRegisterTest, RegisteringLogsAndOpensTheBridge) {
  TempFolder folder;
  EmbeddedJvm::install(folder.path());
  // An earlier test may have left a bridge object set. Clearing it first makes sure that the calls
  // below work because of the registration in this test.
  setBridgeObject(EmbeddedJvm::env(), nullptr);
  const LogCapture log;
  EmbeddedJvm::installAndRegister(folder.path());
  EXPECT_TRUE(log.has("set gs_sysfunc"));
  SysFunc::SaveIntData("k", 5);
  EXPECT_EQ(SysFunc::LoadIntData("k"), 5);
  EmbeddedJvm::installAndRegister(folder.path());  // a later object replaces the first
  // The second registration uses the same folder, so the 5 saved through the first object is still
  // there.
  EXPECT_EQ(SysFunc::LoadIntData("k"), 5);
}

// With no object set, a call gives the neutral value of its type: 0 for an integer, an empty text,
// or false with the caller's string untouched. The Java record and the log both stay empty, so
// this state is silent, unlike a missing method or a Java exception, which log a line.
TEST(SysFuncRegisterTest, WithoutABridgeObjectEveryCallIsNeutralAndReachesNothing) {
  TempFolder folder;
  EmbeddedJvm::install(folder.path());
  setBridgeObject(EmbeddedJvm::env(), nullptr);
  const LogCapture log;
  SysFunc::SaveIntData("k", 1);
  EXPECT_EQ(SysFunc::LoadIntData("k"), 0);
  SysFunc::SaveStringData("s", "v");
  std::string out = "unchanged";
  EXPECT_FALSE(SysFunc::LoadStringData("s", out));
  EXPECT_EQ(out, "unchanged");
  EXPECT_EQ(SysFunc::GetInfoFormJava(1), "");
  // GetDeviceMode is the exception to the neutral answers: it reports success and fills in a
  // fallback name.
  EXPECT_TRUE(SysFunc::GetDeviceMode(out));
  EXPECT_EQ(out, "Android Phone");
  SysFunc::QuakeOneTime();
  SysFunc::SetSound("a", "b", 0);
  EXPECT_EQ(EmbeddedJvm::calls(), "");
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SysFuncTest, SettingsFollowTheStoreRules) {
  SysFunc::SaveIntData("count", 42);
  EXPECT_EQ(SysFunc::LoadIntData("count"), 42);
  // A key that was never stored reads as 0, so a caller cannot tell it from a stored 0.
  EXPECT_EQ(SysFunc::LoadIntData("never stored"), 0);

  std::string out;
  SysFunc::SaveStringData("name", "first");
  SysFunc::SaveStringData("name", "");  // an empty text keeps the old one
  ASSERT_TRUE(SysFunc::LoadStringData("name", out));
  EXPECT_EQ(out, "first");

  SysFunc::RemoveData("name");
  // The marker is set again because the load above filled out; only then does the check below show
  // that a failed load leaves it alone.
  out = "unchanged";
  EXPECT_FALSE(SysFunc::LoadStringData("name", out));
  EXPECT_EQ(out, "unchanged");

  // One key space: an integer reads as its text and a number text as an integer.
  ASSERT_TRUE(SysFunc::LoadStringData("count", out));
  EXPECT_EQ(out, "42");
  SysFunc::SaveStringData("text", "17");
  EXPECT_EQ(SysFunc::LoadIntData("text"), 17);
  SysFunc::SaveStringData("word", "abc");
  // A text that is no number reads as 0, the same answer as for an absent key.
  EXPECT_EQ(SysFunc::LoadIntData("word"), 0);
}

// The empty record at the end shows that an empty key is turned away on the C++ side, for saving,
// loading and removing alike. LoadIntData also takes a null key and answers 0.
TEST_F(SysFuncTest, EmptyKeysNeverReachTheAndroidSide) {
  EmbeddedJvm::clearCalls();
  SysFunc::SaveIntData("", 3);
  EXPECT_EQ(SysFunc::LoadIntData(""), 0);
  EXPECT_EQ(SysFunc::LoadIntData(nullptr), 0);
  SysFunc::SaveStringData("", "x");
  std::string out;
  EXPECT_FALSE(SysFunc::LoadStringData("", out));
  SysFunc::RemoveData("");
  EXPECT_EQ(EmbeddedJvm::calls(), "");
}

// JNI's own UTF functions use a modified UTF-8 that writes a character above U+FFFF as two
// three-byte surrogates. The key and the value each hold one such character in its ordinary
// four-byte form, so a bridge that used those functions for them would not bring the same bytes
// back.
TEST_F(SysFuncTest, TextsCrossAsRealUtf8) {
  const std::string key = "\xe9\x94\xae\xf0\x9f\x98\x80";    // 键😀
  const std::string value = "\xe5\x80\xbc\xf0\x9f\x80\x84";  // 值🀄
  SysFunc::SaveStringData(key.c_str(), value.c_str());
  std::string out;
  ASSERT_TRUE(SysFunc::LoadStringData(key.c_str(), out));
  EXPECT_EQ(out, value);
  // The count is 3 bytes for the first character and 4 for the second, so 7; a terminating zero
  // sent along would make it 8.
  EXPECT_THAT(EmbeddedJvm::calls(), HasSubstr("SaveStringData(" + key + ", 7 bytes)"))
      << "the value crosses as its bytes, with no terminating zero";
}

TEST_F(SysFuncTest, NullJavaStringsReadEmpty) {
  SysFunc::SaveStringData("k", "v");
  // The value is stored, but the scripted answer is a null Java string. It counts as nothing
  // found: the load returns false and keeps the caller's text.
  EmbeddedJvm::script("LoadStringData", "null");
  std::string out = "unchanged";
  EXPECT_FALSE(SysFunc::LoadStringData("k", out));
  EXPECT_EQ(out, "unchanged");
  // GetDeviceMode gets its text from the Java method GetDeviceName, so scripting that method is
  // what brings out the fallback.
  EmbeddedJvm::script("GetDeviceName", "null");
  EXPECT_TRUE(SysFunc::GetDeviceMode(out));
  EXPECT_EQ(out, "Android Phone");
}

TEST_F(SysFuncTest, AJavaExceptionIsLoggedClearedAndAnswersNeutral) {
  const LogCapture log;
  SysFunc::SaveIntData("k", 9);
  EmbeddedJvm::script("LoadIntData", "throw");
  // The stored 9 is not returned, since the exception leaves the call without a result and 0 takes
  // its place.
  EXPECT_EQ(SysFunc::LoadIntData("k"), 0);
  EXPECT_TRUE(log.has("Java exception in LoadIntData, cleared"));
  // An exception left pending would spoil the following JNI calls on this thread, which is why the
  // bridge has to clear it before returning. The save and load at the end confirm that calls still
  // work.
  EXPECT_FALSE(EmbeddedJvm::env()->ExceptionCheck());
  EmbeddedJvm::script("GetCurNet", "throw");
  // The outputs start with distinct values so that a reading which failed can be told from one
  // that wrote zeros.
  int type = 1, level = 2, maxLevel = 3;
  SysFunc::GetCurNet(type, level, maxLevel);
  EXPECT_EQ(type, 1);
  EXPECT_TRUE(log.has("Java exception in GetCurNet, cleared"));
  std::string out;
  SysFunc::SaveStringData("s", "still works");
  EXPECT_TRUE(SysFunc::LoadStringData("s", out));
}

TEST_F(SysFuncTest, AMissingMethodIsLoggedOncePerCall) {
  const LogCapture log;
  // The failed lookup happens once for the object. Testing it as a bool and then calling it both
  // fall back to the neutral result, and the log still holds a single line.
  JniCall call("NoSuchMethod", "()I");
  EXPECT_FALSE(call);
  EXPECT_EQ(call.callInt(), 0);
  EXPECT_EQ(log.count("Failed to find static method id of NoSuchMethod"), 1);
  EXPECT_FALSE(EmbeddedJvm::env()->ExceptionCheck());
}

// A plain std::thread is not attached to the VM, so GetEnv() has no environment for it. The call
// does not attach the thread; it logs and answers 0 although 4 is stored.
TEST_F(SysFuncTest, AThreadTheVmDoesNotKnowGetsNeutralAnswers) {
  SysFunc::SaveIntData("k", 4);
  const LogCapture log;
  // The start value is neither 0 nor 4, so the check shows that the thread did write its answer.
  // Joining before the read keeps the two threads from touching it at once.
  int answer = -1;
  std::thread([&] { answer = SysFunc::LoadIntData("k"); }).join();
  EXPECT_EQ(answer, 0);
  EXPECT_TRUE(log.has("Failed to get the environment using GetEnv()"));
}

TEST_F(SysFuncTest, StorageKeepsAFilePerPlainName) {
  SysFunc::SaveStorageData("channel.txt", "qx-001");
  std::string out;
  ASSERT_TRUE(SysFunc::LoadStorageData("channel.txt", out));
  EXPECT_EQ(out, "qx-001");
  EXPECT_TRUE(std::filesystem::exists(folder.path() + "/storage/channel.txt"));
  // As with settings, saving an empty text leaves the earlier content in place.
  SysFunc::SaveStorageData("channel.txt", "");
  ASSERT_TRUE(SysFunc::LoadStorageData("channel.txt", out));
  EXPECT_EQ(out, "qx-001");

  // Names with a path separator and the two dot names are refused, for saving and loading alike,
  // so a name cannot lead out of the storage folder.
  for (const char* name : {"../escape", "a/b", "..", "."}) {
    SysFunc::SaveStorageData(name, "x");
    out = "unchanged";
    EXPECT_FALSE(SysFunc::LoadStorageData(name, out)) << name;
    EXPECT_EQ(out, "unchanged");
  }
  // From the storage folder, "../escape" would land directly in the data folder, so that is where
  // a stray file would appear.
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "/escape"));
}

// Each reader is a fixed code passed to the Java method GetInfoFormJava. The scripted value
// contains the code, so a reader that asked for another one would return the wrong text:
// MacAddress must give "value of 6".
TEST_F(SysFuncTest, DeviceInformationByCode) {
  const struct {
    bool (*read)(std::string&);
    int code;
  } readers[] = {
      {SysFunc::GetBundleIdentifierKey, 1}, {SysFunc::GetBundleVersion, 2},
      {SysFunc::GetSystemVersion, 3},       {SysFunc::MacAddress, 6},
      {SysFunc::GetScreenInch, 8},          {SysFunc::GetIPAddress, 9},
  };
  for (const auto& r : readers) {
    const std::string value = "value of " + std::to_string(r.code);
    EmbeddedJvm::device(r.code, value.c_str());
    std::string out;
    EXPECT_TRUE(r.read(out));
    EXPECT_EQ(out, value);
  }
  // The script is keyed by method and argument, so only code 2 answers empty. Unlike a stored
  // setting, an empty device text counts as success and replaces the old content.
  EmbeddedJvm::script("GetInfoFormJava:2", "");
  std::string out = "old";
  EXPECT_TRUE(SysFunc::GetBundleVersion(out));
  EXPECT_EQ(out, "");
}

TEST_F(SysFuncTest, TheDesktopDeviceHasNoRealIdentifiers) {
  EXPECT_EQ(SysFunc::GetInfoFormJava(6), "02:00:00:00:00:00");
  EXPECT_EQ(SysFunc::GetInfoFormJava(9), "127.0.0.1");
  std::string model;
  SysFunc::GetDeviceMode(model);
  EXPECT_EQ(model, "Desktop");
  std::string kept = "unchanged";
  // The model name is available on the desktop, but GetDeviceName reports failure and must leave
  // its argument as it was.
  EXPECT_FALSE(SysFunc::GetDeviceName(kept));
  EXPECT_EQ(kept, "unchanged");
}

// Codes 0 and 7 give two different ids. Registering again over the same folder returns the same
// ones, and another folder brings a new one, so the ids are tied to the data folder and not to the
// bridge object or the process.
TEST_F(SysFuncTest, UniqueIdsAreDrawnOncePerDataFolder) {
  const std::string oldId = SysFunc::GetInfoFormJava(0);
  const std::string newId = SysFunc::GetInfoFormJava(7);
  EXPECT_FALSE(oldId.empty());
  EXPECT_FALSE(newId.empty());
  EXPECT_NE(oldId, newId);
  EmbeddedJvm::installAndRegister(folder.path());
  EXPECT_EQ(SysFunc::GetInfoFormJava(0), oldId);
  EXPECT_EQ(SysFunc::GetInfoFormJava(7), newId);
  TempFolder other;
  EmbeddedJvm::installAndRegister(other.path());
  EXPECT_NE(SysFunc::GetInfoFormJava(7), newId);
}

// The answer comes from the screen size under code 8, with a strict bound: 5.99 is a phone and 6
// is not. An empty or unreadable size counts as a phone, as a size of zero would.
TEST_F(SysFuncTest, IsIPhoneBelowSixInches) {
  const struct {
    const char* inches;
    bool phone;
  } cases[] = {{"5.5", true}, {"7.0", false}, {"6", false}, {"5.99", true}, {"", true}, {"n/a", true}};
  for (const auto& c : cases) {
    EmbeddedJvm::device(8, c.inches);
    EXPECT_EQ(SysFunc::IsIPhone(), c.phone) << c.inches;
  }
}

// Values are copied up to the shorter of the answer and the outputs. "1,2" over 10, 11, 12, 13
// gives 1, 2, 12, 13; a longer answer loses its tail, and an empty or null array changes nothing.
TEST_F(SysFuncTest, ArrayReadingsFillWhatTheAnswerReaches) {
  const LogCapture log;
  const struct {
    const char* answer;
    std::vector<int> expected;  // starting from 10, 11, 12, 13
  } cases[] = {
      {"1,2,3,4", {1, 2, 3, 4}},
      {"1,2,3,4,5,6,7", {1, 2, 3, 4}},
      {"1,2", {1, 2, 12, 13}},
      {"", {10, 11, 12, 13}},
      {"null", {10, 11, 12, 13}},
  };
  for (const auto& c : cases) {
    EmbeddedJvm::script("GetCurBattery", c.answer);
    std::vector<int> v = {10, 11, 12, 13};
    SysFunc::GetCurBattery(v[0], v[1], v[2], v[3]);
    EXPECT_EQ(v, c.expected) << c.answer;
  }
  EmbeddedJvm::script("GetCurNet", "1,4");
  int type = 0, level = 0, maxLevel = 9;
  SysFunc::GetCurNet(type, level, maxLevel);
  // The answer had two values, so the 9 in the log line is the caller's own start value. A line
  // shows the outputs after filling, not just what Java sent.
  EXPECT_TRUE(log.has("jqxdebug GetCurNB type:1-level:4-alllevel:9"));
  EXPECT_TRUE(log.has("jqxdebug GetCurNB level:1-scale:2-status:12-plugged:13"));
}

// Readings taken again and again log only when they change.
TEST_F(SysFuncTest, TheNetworkAndBatteryReadingsLogOnChange) {
  const LogCapture log;
  int type = 0, level = 0, maxLevel = 0;
  // A reading is compared with the one before it, not with all earlier ones. Of the five answers
  // the first, fourth and fifth are logged, so 5,6,7 appears twice and 5,3,7 once.
  for (const char* answer : {"5,6,7", "5,6,7", "5,6,7", "5,3,7", "5,6,7"}) {
    EmbeddedJvm::script("GetCurNet", answer);
    SysFunc::GetCurNet(type, level, maxLevel);
  }
  EXPECT_EQ(log.count("jqxdebug GetCurNB type:5-level:6-alllevel:7"), 2);
  EXPECT_EQ(log.count("jqxdebug GetCurNB type:5-level:3-alllevel:7"), 1);
  int scale = 0, status = 0, plugged = 0;
  for (const char* answer : {"50,100,2,1", "50,100,2,1", "49,100,2,1"}) {
    EmbeddedJvm::script("GetCurBattery", answer);
    SysFunc::GetCurBattery(level, scale, status, plugged);
  }
  EXPECT_EQ(log.count("jqxdebug GetCurNB level:50-scale:100-status:2-plugged:1"), 1);
  EXPECT_EQ(log.count("jqxdebug GetCurNB level:49-scale:100-status:2-plugged:1"), 1);
}

TEST_F(SysFuncTest, TheCalendarComesFromTheClockWithMonthsFromOne) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // The time of day is read but not compared, because the clock may move on between the two
  // readings.
  SysFunc::GetCurCalendar(year, month, day, hour, minute, second);
  // The C library counts years from 1900 and months from 0, while the bridge gives the calendar
  // year and months from 1 to 12.
  EXPECT_EQ(year, local.tm_year + 1900);
  EXPECT_EQ(month, local.tm_mon + 1);
  EXPECT_EQ(day, local.tm_mday);
  EXPECT_GE(month, 1);
  EXPECT_LE(month, 12);
}

TEST_F(SysFuncTest, QuakeOnlyWhenTheAlarmSettingIsANonZeroNumber) {
  const struct {
    const char* setting;  // null: never stored
    bool quakes;
  } cases[] = {{nullptr, false}, {"0", false}, {"abc", false}, {"1", true}, {"2", true}};
  for (const auto& c : cases) {
    // Removing the key first makes each case start with nothing stored, so the null case does not
    // depend on its place in the table.
    SysFunc::RemoveData("KW_DATA_QUAKE_ALARM");
    if (c.setting) SysFunc::SaveStringData("KW_DATA_QUAKE_ALARM", c.setting);
    // Cleared after the setting is prepared, so the record holds just what QuakeOneTime() causes.
    EmbeddedJvm::clearCalls();
    SysFunc::QuakeOneTime();
    EXPECT_EQ(EmbeddedJvm::calls().find("QuakeTimes(500)") != std::string::npos, c.quakes)
        << (c.setting ? c.setting : "never stored");
  }
}

TEST_F(SysFuncTest, PlainServicesReachTheAndroidSide) {
  EmbeddedJvm::clearCalls();
  SysFunc::AddLoadingView(480, 320, 1);
  SysFunc::RemoveLoadingView();
  // An empty sound name is dropped before it reaches Java, so the expected record has just the
  // second SetSound line.
  SysFunc::SetSound("", "ignored", 1);
  SysFunc::SetSound("ring.ogg", "Ring", 2);
  // The names differ across the bridge: InstallUpdateAPK calls the Java method InstallLocalAPK.
  SysFunc::InstallUpdateAPK("/data/u.apk");
  SysFunc::DeleteUpdateAPK("/data/u.apk");
  // The whole record is compared, one line a call with no newline at the end, so an extra, missing
  // or reordered call fails too.
  EXPECT_EQ(EmbeddedJvm::calls(),
            "AddLoadingView(480, 320, 1)\nRemoveLoadingView()\nSetSound(ring.ogg, Ring, 2)\n"
            "InstallLocalAPK(/data/u.apk)\nDeleteUpdateAPK(/data/u.apk)");
}

TEST_F(SysFuncTest, PaymentSettingsAreDroppedUnrecorded) {
  EmbeddedJvm::clearCalls();
  // Calls the Java method directly. The record must show that it was called but none of its three
  // arguments, the key among them.
  EmbeddedJvm::callSysFunc("AddALIPayInfo", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                           EmbeddedJvm::text("partner"), EmbeddedJvm::text("seller"),
                           EmbeddedJvm::text("PRIVATE-KEY"));
  EXPECT_EQ(EmbeddedJvm::calls(), "AddALIPayInfo()");
}

TEST_F(SysFuncTest, AbsentKitsAreRecordedAndPaymentAndSharingAnswerAsMissing) {
  EmbeddedJvm::clearCalls();
  // The float parameter is given as the double 6.0, the type a float is promoted to in variadic
  // calls.
  EmbeddedJvm::callSysFunc("PayProduct", "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;FI)V",
                           static_cast<jint>(1), EmbeddedJvm::text("p1"), EmbeddedJvm::text("Gold"),
                           EmbeddedJvm::text("order"), 6.0, static_cast<jint>(1));
  EmbeddedJvm::callSysFunc("sharePartyYRSDK", "(ILjava/lang/String;Ljava/lang/String;Z)V",
                           static_cast<jint>(2), EmbeddedJvm::text("t"), EmbeddedJvm::text("u"),
                           static_cast<jboolean>(JNI_TRUE));
  // Payment and sharing answer later, through posted native callbacks. drain() runs them and
  // returns how many there were, one for each of the two calls above; the calls below it are only
  // compared with the record.
  EXPECT_EQ(EmbeddedJvm::drain(), 2) << "onPayResult(0) and errorBackYRSDK(0) are posted";
  EmbeddedJvm::callSysFunc("do360SdkLogin", "()V");
  EmbeddedJvm::callSysFunc("onEventSingleQXData", "(Ljava/lang/String;)V", EmbeddedJvm::text("80010"));
  EmbeddedJvm::callSysFunc("ShowToast", "(Ljava/lang/String;I)V", EmbeddedJvm::text("hint"),
                           static_cast<jint>(0));
  EXPECT_EQ(EmbeddedJvm::calls(),
            "PayProduct(1, p1, Gold, order, 6.0, 1)\nsharePartyYRSDK(2, t, u, true)\n"
            "do360SdkLogin()\nonEventSingleQXData(80010)\nShowToast(hint, 0)");
}
