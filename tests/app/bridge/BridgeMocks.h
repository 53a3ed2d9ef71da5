/*
 * Turns four callback interfaces into GoogleMock classes, one mocked method apiece, so a test can
 * state which calls and arguments it expects before triggering them. The override marks stop the
 * build if an interface signature changes.
 */
#pragma once
// Listeners of the bridge's callbacks that tests can watch.

#include "app/bridge/CLLocationListern.h"
#include "app/bridge/CSmsListern.h"
#include "app/bridge/MsgBoxListern.h"
#include "app/bridge/TimerListern.h"

#include <gmock/gmock.h>

class MockMsgBoxListern : public MsgBoxListern {
 public:
  MOCK_METHOD(void, OnMessageBoxNotify, (int notifyId, int button), (override));
};

class MockTimerListern : public TimerListern {
 public:
  MOCK_METHOD(void, sendHeartBeat, (), (override));
};

class MockLocationListern : public CLLocationListern {
 public:
  MOCK_METHOD(void, OnCLLocationListernNotify, (int status, double latitude, double longitude),
              (override));
};

class MockSmsListern : public CSmsListern {
 public:
  MOCK_METHOD(void, OnSmsReceive, (const char* a, const char* b), (override));
};
