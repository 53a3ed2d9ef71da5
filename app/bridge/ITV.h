#pragma once
// The TV bridge: whether the program runs on a TV box, the switch of the
// Android side into TV mode, and the login and room data a TV box's own
// launcher hands over (exports BundleLoginData and BundleRoomData), which
// reach the one listener.

#include "app/bridge/ITVListener.h"

class ITV {
 public:
  // The Android side's answer; false without a bridge.
  static bool isTV();
  // Keeps the listener (not owned) and switches the Android side to TV mode.
  static void attachListener(ITVListener* listener);

  // The length of a login session.
  static constexpr int SESSION_SIZE = 16;
  // Login data: the session, whatever its length, reaches the listener as
  // SESSION_SIZE bytes, zero-padded or cut.
  static void OnLoginData(int areaId, const char* userName, const unsigned char* session,
                          int sessionLength);
  static void OnRoomData(const TVRoomData& room);
};
