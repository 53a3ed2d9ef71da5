#pragma once

#include "app/bridge/TVRoomData.h"

// Receives what a TV box's launcher hands over (see ITV); the lobby
// implements it.
class ITVListener {
 public:
  // session: 16 bytes.
  virtual void onLoginData(int areaId, const char* userName, unsigned char* session) = 0;
  virtual void onRoomData(const TVRoomData& room) = 0;

 protected:
  ~ITVListener() = default;
};
