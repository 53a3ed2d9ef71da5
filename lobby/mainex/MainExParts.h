#pragma once
// What the ruleset's lobby root's sources share: the keys and codes both
// read, and the caches and the show switch they reach for.

#include "app/caches/GameDataCache.h"
#include "app/caches/LobbyDataCache.h"

#include "GUI/Source/GUI.h"

namespace mainex {

inline constexpr const char* ROOM_CLIP = "KW_CROP_ROOM";
inline constexpr const char* ROOM_LIST = "KW_SITE_PANEL";
inline constexpr const char* MATCH_LIST = "KW_SITE_PANEL2";
// The room mode of a periodic-match room in the game list.
inline constexpr int MATCH_ROOM = 300;
// The information button of a match row.
inline constexpr int ROW_INFO = 3;

inline GameDataCache& Game() { return *GameDataCache::sharedCache(); }
inline LobbyDataCache& Lobby() { return *LobbyDataCache::sharedCache(); }

// Either way; a missing widget is skipped.
inline void Show(GUI* widget, bool show) {
  if (widget) widget->SetRender(show ? TRUE : FALSE);
}

}  // namespace mainex
