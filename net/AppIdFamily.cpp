/*
 * Picks the app id of a message family, read from the shared lobby data cache at each call, so a
 * changed id counts from the next call on.
 */
#include "net/AppIdFamily.h"

#include "app/caches/LobbyDataCache.h"

#include <cstdlib>
#include <string>

namespace {

unsigned int decimal(const std::string& text) {
  // strtoll keeps ids above 2147483647 whole where long has 32 bits.
  return static_cast<unsigned int>(std::strtoll(text.c_str(), nullptr, 10));
}

}  // namespace

unsigned int AppIdOf(AppIdFamily family) {
  const LobbyDataCache& cache = *LobbyDataCache::sharedCache();
  switch (family) {
    case AppIdFamily::Room: return static_cast<unsigned int>(cache.getRoomAppID());
    case AppIdFamily::Default: return decimal(cache.getDefAppId());
    case AppIdFamily::Match: return static_cast<unsigned int>(cache.getMatchAppId());
    case AppIdFamily::Game: return decimal(cache.getGameID());
  }
  return 0;
}
