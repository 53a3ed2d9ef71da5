#pragma once
// A fresh collector made from a TalkingData and a channel id (or from what
// a test gives), with the process-wide values of the counting back at their
// start, and the toolkit's clock on a manual tick clock; count() reads one
// label's count.

#include "analytics/CDataCollect.h"
#include "GUI/Source/GuiHelpers.h"
#include "tests/GUI/Source/ManualTickClock.h"

#include <gtest/gtest.h>

#include <string>

class CollectorFixture : public ::testing::Test {
 protected:
  static constexpr const char* TALKINGDATA_ID = "MH-TD-0001";
  static constexpr const char* QX_ID = "MH-QX-0001";

  void SetUp() override {
    ManualTickClock::ms = 0;
    previousClock = SetTickClock(&ManualTickClock::Read);
    // The count starts at the first reading: 0 from here.
    GetTickCount();
    CDataCollect::resetShared();
  }

  void TearDown() override {
    CDataCollect::resetShared();
    SetTickClock(previousClock);
  }

  static CDataCollect& make(const char* talkingDataId = TALKINGDATA_ID, const char* qxId = QX_ID) {
    return *CDataCollect::sharedData(talkingDataId, false, qxId);
  }

  // The count of a label, "" when empty; "?" when the catalogue lacks it.
  static std::string count(const char* category, const char* event, const char* label) {
    const CDataCollect* collector = CDataCollect::sharedData("", true, "");
    const TDD* entry = collector ? collector->findEntry(category, event) : nullptr;
    if (!entry) return "?";
    const auto found = entry->counts.find(label);
    return found == entry->counts.end() ? "?" : found->second;
  }

  TickClock previousClock = nullptr;
};
