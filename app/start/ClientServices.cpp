/*
 * Forwards each question of the table logic to a cache or an analytics recorder and keeps no data
 * of its own. The recorders are fetched anew for every event, so one installed later is used from
 * then on.
 */
#include "app/start/ClientServices.h"

#include "app/caches/GameDataCache.h"
#include "app/start/IDataCollect.h"
#include "app/start/ITKSwitch.h"
#include "app/caches/LobbyDataCache.h"

ClientServices& ClientServices::instance() {
  static ClientServices services;
  return services;
}

std::string ClientServices::GetGameKeyword() { return GameDataCache::sharedCache()->getKeyword(); }

std::string ClientServices::GetChannelType() { return GameDataCache::sharedCache()->getChannelType(); }

int ClientServices::GetRoomMode() { return LobbyDataCache::sharedCache()->getRoomMode(); }

bool ClientServices::GetMatchUserInfo(int brandId, int numberId, long long& score) {
  matchPlayerInfoX player;
  if (!LobbyDataCache::sharedCache()->getMatchUserInfo(brandId, numberId, player)) return false;
  // Written only on success; when the player is not found the caller's score keeps its value.
  score = player.score;
  return true;
}

void ClientServices::PushTimes(const std::string& label) { IDataCollect::Get().pushTimes(label, {}, false, {}); }

void ClientServices::PushTimePoint(const std::string& name) { IDataCollect::Get().pushTimePoint2(name); }

void ClientServices::CustomEvent(const std::string& eventId, const std::string& label,
                                 const std::map<std::string, std::string>& parameters) {
  // Custom events go to ITKSwitch, while times and time points go to IDataCollect.
  ITKSwitch::Get().onCustomTimesEveQX(eventId, label, parameters);
}
