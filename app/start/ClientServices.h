#pragma once
// The client table logic's services (IClientServices) answered by the
// application frame: the game's keyword and channel from the game data
// cache, the room mode and match scores from the lobby data cache, and the
// usage events through the analytics recorders. app/'s registrar installs
// the one forwarder at start-up.
//
//   IClientServices::Install(&ClientServices::instance());

#include "client/IClientServices.h"

class ClientServices final : public IClientServices {
 public:
  static ClientServices& instance();

  std::string GetGameKeyword() override;
  std::string GetChannelType() override;
  int GetRoomMode() override;
  bool GetMatchUserInfo(int brandId, int numberId, long long& score) override;
  void PushTimes(const std::string& label) override;
  void PushTimePoint(const std::string& name) override;
  void CustomEvent(const std::string& eventId, const std::string& label,
                   const std::map<std::string, std::string>& parameters) override;

 private:
  ClientServices() = default;
};
