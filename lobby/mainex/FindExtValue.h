#pragma once
// The value of an extension attribute, looked up across the extension maps
// of the game list (the game's, a group's or a room's).
//
//   std::vector<GameDataCache::TextMap> exts;
//   GameDataCache::sharedCache()->getGameExts(exts);
//   std::string page;
//   if (FindExtValue("DuiHuanURL", page, exts)) open(page);

#include <map>
#include <string>
#include <vector>

// False for an empty key or an empty list, or when no map holds the key;
// else `value` is the first holding map's value and true. `value` is left
// as it was on false.
bool FindExtValue(const std::string& key, std::string& value,
                  const std::vector<std::map<std::string, std::string>>& exts);
