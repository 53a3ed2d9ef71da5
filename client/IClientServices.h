#pragma once
// What the client table logic asks of the application frame and the
// analytics above it: the game's keyword and channel, the lobby's room
// mode and match records, and the usage events. The application installs
// its implementation at start-up; until then the logic gets empty texts,
// room mode 0, no match record, and its usage events go nowhere.
//
//   IClientServices::Install(&forwarder);       // not owned; null uninstalls
//   IClientServices::Get().PushTimePoint("x");  // never null

#include <map>
#include <string>

class IClientServices {
 public:
  // The room modes the logic tells apart.
  enum : int { ROOM_PERIODIC_MATCH = 300, ROOM_CONTINUOUS_MATCH = 1000 };

  virtual ~IClientServices() = default;

  // The game data cache's "KEYWORD" and "CHANNEL_TYPE".
  virtual std::string GetGameKeyword() = 0;
  virtual std::string GetChannelType() = 0;
  // The lobby data cache's current room mode.
  virtual int GetRoomMode() = 0;
  // The match score of the user with these ids; false when there is none.
  virtual bool GetMatchUserInfo(int brandId, int numberId, long long& score) = 0;
  // Counts one occurrence of the labelled usage event.
  virtual void PushTimes(const std::string& label) = 0;
  virtual void PushTimePoint(const std::string& name) = 0;
  virtual void CustomEvent(const std::string& eventId, const std::string& label,
                           const std::map<std::string, std::string>& parameters) = 0;

  static void Install(IClientServices* services);
  // The installed services, or the quiet ones.
  static IClientServices& Get();
};
