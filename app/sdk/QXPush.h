#pragma once
// Registration of the device's push ids with the push service: the Android
// side hands the ids over (export initPushIds), every position answer then
// registers them with the device's model, version, channel and position,
// and after a login the lobby binds them to the account.
//
//   QXPush::sharedQXPush()->ObtainPushAccountInfo();   // after login
//
// Main thread only.

#include "app/bridge/CLLocationListern.h"

#include <string>

class QXPush : public CLLocationListern {
 public:
  // Made on first use, kept until the process ends.
  static QXPush* sharedQXPush();

  void initPushIds(const char* id1, const char* id2, const char* id3);
  void setLatitudeAndLongitude(double latitude, double longitude);
  // Asks for the device position when the ids have come and the game id,
  // the version and the channel type are known; the answer registers.
  bool ObtainPushBaseInfo();
  // A position error registers at (0, 0).
  void OnCLLocationListernNotify(int status, double latitude, double longitude) override;
  // Binds the ids to the logged-in account, when all are known.
  void ObtainPushAccountInfo();

 private:
  QXPush() = default;

  std::string m_gameId;
  std::string m_pushId1;
  std::string m_pushId2;
  std::string m_pushId3;
  std::string m_deviceModel;
  std::string m_appVersion;
  std::string m_channelType;
  bool m_noIds = true;
  double m_latitude = 0;
  double m_longitude = 0;
};
