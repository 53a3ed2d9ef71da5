#pragma once
// A fresh Android side per test (settings in a new folder, bundle version
// "1.0.0", a fixed unique id and MAC address, a calendar a test may
// script), the account values of the channel as at load and no collector
// (see CollectorFixture). sent() reads the analytics calls the Android side
// received, in order.

#include "analytics/TKSwitch.h"
#include "app/caches/LobbyDataCache.h"
#include "tests/analytics/CollectorFixture.h"
#include "tests/app/bridge/EmbeddedJvm.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

class AnalyticsJvmFixture : public CollectorFixture {
 protected:
  static constexpr const char* BUNDLE_VERSION = "1.0.0";
  static constexpr const char* UNIQUE_ID = "uid-0042";
  static constexpr const char* MAC = "02:00:00:00:00:42";

  void SetUp() override {
    CollectorFixture::SetUp();
    EmbeddedJvm::installAndRegister(data.path());
    EmbeddedJvm::device(2, BUNDLE_VERSION);
    EmbeddedJvm::device(7, UNIQUE_ID);
    EmbeddedJvm::device(6, MAC);
    LobbyDataCache::sharedCache()->setBrandID(3);
    TKSwitch::resetAccount();
    EmbeddedJvm::clearCalls();
  }

  // The calendar the Android side answers: "year,month,day,hour,minute,second".
  static void calendar(const char* date) { EmbeddedJvm::script("GetCurCalendar", date); }

  // The analytics calls received since the last clear, as "method(arg, arg)".
  static std::vector<std::string> sent() {
    static const std::set<std::string> methods = {
        "onInitTalkingData",   "onEventTalkingData",  "onPlayerAccountTalkingData",
        "onInitQXData",        "onPlayerAccountQXData", "onLoginOutQXData",
        "onEventSingleQXData", "onEventDoubleQXData", "onEventMapQXData"};
    std::vector<std::string> lines;
    std::istringstream calls(EmbeddedJvm::calls());
    for (std::string line; std::getline(calls, line);) {
      if (methods.count(line.substr(0, line.find('(')))) lines.push_back(line);
    }
    return lines;
  }

  static std::vector<std::string> sentAndClear() {
    std::vector<std::string> lines = sent();
    EmbeddedJvm::clearCalls();
    return lines;
  }

  TempFolder data;
};
