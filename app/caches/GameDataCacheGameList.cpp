// GameDataCache: the game list, room counts, sign-card URLs and what is
// derived from the game list's extension values.
#include "app/caches/GameDataCache.h"

#include "app/bridge/SysFunc.h"
#include "app/bridge/UtfText.h"
#include "rules/CBaseFunc.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

// Which parts of an entry of the channel filter are channel parts; the
// others are items.
enum class ChannelParts {
  // A non-empty part beginning with 1 to 8 ("hidesign", "storeActivityInfo").
  LeadingDigit,
  // Every part not beginning with a letter ("hidegui").
  NotLetter,
};

// An empty part reads as '\0': LeadingDigit makes it an item, which filterByChannel drops, while
// NotLetter makes it a channel part. The cast is needed because isalpha is undefined for the
// negative values that bytes above 127 give where char is signed.
bool isChannelPart(const std::string& part, ChannelParts rule) {
  const auto first = static_cast<unsigned char>(part.empty() ? '\0' : part[0]);
  if (rule == ChannelParts::LeadingDigit) return first >= '1' && first <= '8';
  return !std::isalpha(first);
}

// A part such as "100-200" is a range with both ends included, so channel type 150 matches it.
// What sscanf can't read as two numbers, such as "150" or "150-", must equal the channel type as
// text.
bool channelMatches(const std::string& part, const std::string& channelType) {
  int low = 0;
  int high = 0;
  if (std::sscanf(part.c_str(), "%d-%d", &low, &high) == 2) {
    const int channel = CBaseFunc::ston(channelType);
    return channel >= low && channel <= high;
  }
  return part == channelType;
}

std::string bundleVersion() {
  std::string version;
  SysFunc::GetBundleVersion(version);
  return version;
}

// The channel filter: entries separated by ";", parts by "'". An entry of
// this version takes the items that follow its first matching channel part;
// answers them entry by entry.
std::vector<std::vector<std::string>> filterByChannel(const std::string& value, ChannelParts rule,
                                                      const std::string& channelType) {
  const std::string version = bundleVersion();
  std::vector<std::vector<std::string>> taken;
  std::vector<std::string> entries;
  CBaseFunc::stovs(value, ";", entries);
  for (const std::string& entry : entries) {
    std::vector<std::string> parts;
    CBaseFunc::stovs(entry, "'", parts);
    if (parts.size() < 2 || parts[0] != version) continue;
    std::vector<std::string> items;
    bool matched = false;
    for (std::size_t i = 1; i < parts.size(); ++i) {
      if (isChannelPart(parts[i], rule)) {
        // Once set, matched holds to the end of the entry; a later channel part that doesn't match
        // does not clear it. For channel type 3 under LeadingDigit, the parts 2, a, 3, b, 4, c
        // after the version give b and c, since a comes before the match.
        matched = matched || channelMatches(parts[i], channelType);
      } else if (matched && !parts[i].empty()) {
        items.push_back(parts[i]);
      }
    }
    // An entry of this version adds a list even when nothing matched, so a caller must check for
    // emptiness before taking the first item.
    taken.push_back(std::move(items));
  }
  return taken;
}

std::string valueOf(const GameDataCache::TextMap& ext, const char* key) {
  const auto found = ext.find(key);
  return found == ext.end() ? std::string() : found->second;
}

// Copies the text into a fixed field, cut before a UTF-8 character that
// would not fit whole.
template <std::size_t N>
void copyField(char (&field)[N], const std::string& text) {
  const std::size_t length = UtfText::wholePrefixBytes(text, N - 1);
  std::memcpy(field, text.data(), length);
  field[length] = '\0';
}

std::string toUtf8(const std::string& gb) {
  std::string utf8;
  SysFunc::GB_18030_2000ToUTF_8(gb.c_str(), utf8);
  return utf8;
}

// The settings-store keys of the URLs a game list may override, beside its
// extension keys.
struct UrlOverride {
  const char* extKey;
  const char* settingKey;
};
constexpr UrlOverride URL_OVERRIDES[] = {
    {"RoomInfoUrl", "KW_DATA_URL_ROOMINFO"}, {"ProductListAndUrl", "KW_DATA_URL_PROLIST"},
    {"FillUpUrl", "KW_DATA_URL_FILLUP"},     {"AnnounceUrl", "KW_DATA_URL_ANNOUNCE"},
    {"RegisterUrl", "KW_DATA_URL_REGISTER"}, {"SignInUrl", "KW_DATA_URL_SIGNIN"},
};

}  // namespace

// These lists refer to each other by position and so are emptied together. What was derived from
// the extension values, such as the hide lists and the activities, stays until its own method runs
// again.
void GameDataCache::clearMobileGameListInfo() {
  m_rooms.clear();
  m_groups.clear();
  m_gameExts.clear();
  m_groupExts.clear();
  m_roomExts.clear();
  m_roomExtsOfGroups.clear();
  // The sign-card addresses are numbered by this list's entries.
  m_signCardUrls.clear();
}

bool GameDataCache::getRoomInfo(int i, RoomInfoX& out) const {
  if (i < 0 || i >= getRoomCount()) return false;
  const RoomInfoX& room = m_rooms[static_cast<std::size_t>(i)];
  out.text = room.text;
  out.name = room.name;
  out.attributes = room.attributes;
  out.maxPlayers = room.maxPlayers;
  out.minScore = room.minScore;
  out.playerCount = room.playerCount;
  return true;
}

void GameDataCache::addGroupInfo(const GroupInfoX& group) {
  m_groups.push_back(group);
  // Keeps the extension lists in step with the groups. addRoomExtOfGroup drops a map whose group
  // has no list yet, so the group must be added first.
  m_roomExtsOfGroups.emplace_back();
}

bool GameDataCache::setDefaultGroupInfos(const std::vector<GroupInfoX>& groups) {
  if (!m_groups.empty()) return false;
  m_groups = groups;
  return true;
}

bool GameDataCache::getGroupInfo(int i, GroupInfoX& out) const {
  if (i < 0 || i >= static_cast<int>(m_groups.size())) return false;
  out = m_groups[static_cast<std::size_t>(i)];
  return true;
}

// The group holds its own copy of the room, which a later change in m_rooms does not reach.
// roomIndex is stored unchecked; getRoomInfoByGroupIndex tests its range before use.
void GameDataCache::addRoomInfoToGroupInfo(int group, int roomIndex, const RoomInfoX& room) {
  if (group < 0 || group >= static_cast<int>(m_groups.size())) return;
  GroupInfoX& target = m_groups[static_cast<std::size_t>(group)];
  target.rooms.push_back(room);
  target.roomIndexes.push_back(roomIndex);
}

bool GameDataCache::getRoomInfoByGroupIndexAndRoomIndex(int group, int room, RoomInfoX& out) const {
  if (group < 0 || group >= static_cast<int>(m_groups.size())) return false;
  const std::vector<RoomInfoX>& rooms = m_groups[static_cast<std::size_t>(group)].rooms;
  if (room < 0 || room >= static_cast<int>(rooms.size())) return false;
  out = rooms[static_cast<std::size_t>(room)];
  return true;
}

bool GameDataCache::getRoomInfoByGroupIndex(int group, std::vector<RoomInfoX>& rooms,
                                            std::vector<int>& indexes) const {
  if (group < 0 || group >= static_cast<int>(m_groups.size())) return false;
  const GroupInfoX& source = m_groups[static_cast<std::size_t>(group)];
  rooms = source.rooms;
  indexes = source.roomIndexes;
  // Only the returned copies are refreshed. A room whose index lies outside the room list keeps
  // the count stored in the group.
  for (std::size_t i = 0; i < rooms.size() && i < indexes.size(); ++i) {
    if (indexes[i] >= 0 && indexes[i] < getRoomCount()) {
      rooms[i].playerCount = m_rooms[static_cast<std::size_t>(indexes[i])].playerCount;
    }
  }
  return true;
}

int GameDataCache::getRoomIndexInGroupBy(int groupId, int id) const {
  for (const GroupInfoX& group : m_groups) {
    if (group.groupId != groupId) continue;
    for (std::size_t i = 0; i < group.rooms.size(); ++i) {
      if (group.rooms[i].id == id) return static_cast<int>(i);
    }
    return 0;
  }
  return 0;
}

bool GameDataCache::getRoomAppID(int i, std::string& out) const {
  if (i < 0 || i >= getRoomCount()) return false;
  const std::string id = valueOf(m_rooms[static_cast<std::size_t>(i)].attributes, "id");
  if (id.empty() || id.size() > 49) return false;
  out = id;
  return true;
}

void GameDataCache::addRoomExtOfGroup(int group, const TextMap& ext) {
  if (group >= 0 && group < static_cast<int>(m_roomExtsOfGroups.size())) {
    m_roomExtsOfGroups[static_cast<std::size_t>(group)].push_back(ext);
  }
}

bool GameDataCache::getGameExt(int i, TextMap& out) const {
  if (i < 0 || i >= static_cast<int>(m_gameExts.size())) return false;
  out = m_gameExts[static_cast<std::size_t>(i)];
  return true;
}

bool GameDataCache::getRoomExt(int i, TextMap& out) const {
  if (i < 0 || i >= static_cast<int>(m_roomExts.size())) return false;
  out = m_roomExts[static_cast<std::size_t>(i)];
  return true;
}

bool GameDataCache::getRoomExtOfGroup(int group, int room, TextMap& out) const {
  // Copies the group's whole list to pick one map, so a loop over a group's rooms is cheaper with
  // one call of getRoomExtsOfGroup.
  std::vector<TextMap> exts;
  if (!getRoomExtsOfGroup(group, exts) || room < 0 || room >= static_cast<int>(exts.size())) {
    return false;
  }
  out = exts[static_cast<std::size_t>(room)];
  return true;
}

bool GameDataCache::getRoomExtsOfGroup(int group, std::vector<TextMap>& out) const {
  if (group < 0 || group >= static_cast<int>(m_roomExtsOfGroups.size())) return false;
  out = m_roomExtsOfGroups[static_cast<std::size_t>(group)];
  return true;
}

void GameDataCache::setIsautostart(const char* text) {
  if (!text || m_autoStartSeen) return;
  // Set before the text is looked at, so a text that names no matching channel also uses up the
  // one chance. The channel type is read during this call and must be configured beforehand.
  m_autoStartSeen = true;
  const std::string version = bundleVersion();
  std::vector<std::string> entries;
  CBaseFunc::stovs(text, ";", entries);
  for (const std::string& entry : entries) {
    std::vector<std::string> parts;
    CBaseFunc::stovs(entry, "'", parts);
    if (parts.size() < 2 || parts[0] != version) continue;
    for (std::size_t i = 1; i < parts.size(); ++i) {
      // Unlike filterByChannel, this compares whole texts only, so a range such as "1-9" does not
      // match channel type 5.
      if (parts[i] == getChannelType()) m_isAutoStart = true;
    }
  }
}

void GameDataCache::setRoomNum(const char* text) {
  // Old counts are dropped even when the text is null or empty; the rooms and groups then stay as
  // they were.
  m_roomNums.clear();
  if (!text || !*text) return;
  std::vector<std::string> pieces;
  CBaseFunc::stovs(text, ":", pieces);
  // Empty pieces go before positions are counted, so "a::b:12" reads like "a:b:12". "a:b:12:c:30"
  // gives 12 for room 0 and 30 for room 1.
  std::erase(pieces, std::string());
  for (std::size_t i = 2; i < pieces.size(); i += 2) m_roomNums.push_back(pieces[i]);
  for (GroupInfoX& group : m_groups) {
    group.onlineCount = 0;
    group.rooms.clear();
  }
  for (std::size_t i = 0; i < m_roomNums.size() && i < m_rooms.size(); ++i) {
    RoomInfoX& room = m_rooms[i];
    room.playerCount = CBaseFunc::ston(m_roomNums[i]);
    for (GroupInfoX& group : m_groups) {
      if (group.groupId != room.group) continue;
      group.onlineCount += room.playerCount;
      // The copy is taken after playerCount is set, so the group's room carries the new count. The
      // break then keeps a room to the first group of its id, so its players are not added twice.
      group.rooms.push_back(room);
      break;
    }
  }
}

// The URL comes from the game list and is later filled in as a printf
// format: its own percent signs are escaped, so that the numeric id's "%s"
// is its only conversion.
void GameDataCache::addRoomConfig(std::string url) {
  // The escaping has to come first; done second, it would turn the new "%s" into "%%s".
  // "a%20b?id=[NUMBERID]" becomes "a%%20b?id=%s".
  CBaseFunc::replace(url, "%", "%%");
  CBaseFunc::replace(url, "[NUMBERID]", "%s");
  // An empty URL is stored too, so that later URLs keep their positions; isNeedSignCard answers
  // false for it.
  m_signCardUrls.push_back(url);
}

bool GameDataCache::isNeedSignCard(short i) {
  if (i < 0 || i >= static_cast<int>(m_signCardUrls.size())) return false;
  m_roomIndex = i;
  return !m_signCardUrls[static_cast<std::size_t>(i)].empty();
}

bool GameDataCache::getRoomURL(int i, std::string& out) const {
  if (i < 0 || i >= static_cast<int>(m_signCardUrls.size())) return false;
  out = m_signCardUrls[static_cast<std::size_t>(i)];
  return true;
}

// Rebuilds the list from m_gameExts with the current channel type, so it must run again after
// either changes. Items are appended in order, duplicates included.
void GameDataCache::setHideSign() {
  m_hideSign.clear();
  for (const TextMap& ext : m_gameExts) {
    for (const auto& items : filterByChannel(valueOf(ext, "hidesign"), ChannelParts::LeadingDigit,
                                             getChannelType())) {
      m_hideSign.insert(m_hideSign.end(), items.begin(), items.end());
    }
  }
}

// Works like setHideSign but with the NotLetter rule: an item here must begin with a letter, and a
// part that begins with any digit is a channel part.
void GameDataCache::setHideGui() {
  m_hideGui.clear();
  for (const TextMap& ext : m_gameExts) {
    for (const auto& items :
         filterByChannel(valueOf(ext, "hidegui"), ChannelParts::NotLetter, getChannelType())) {
      m_hideGui.insert(m_hideGui.end(), items.begin(), items.end());
    }
  }
}

void GameDataCache::setStoreActivityHintInfo() {
  m_storeActivityHint.clear();
  for (const TextMap& ext : m_gameExts) {
    const std::string value = valueOf(ext, "storeActivityInfo");
    if (value.empty()) continue;
    for (const auto& items :
         filterByChannel(toUtf8(value), ChannelParts::LeadingDigit, getChannelType())) {
      // Each later non-empty list overwrites the hint, so the last entry that yields an item wins
      // across all maps. The check is needed because front() on an empty list is undefined.
      if (!items.empty()) m_storeActivityHint = items.front();
    }
  }
}

// Takes the prices of every map in order, with no filter by version or channel: "6'12'30" appends
// 6, 12 and 30.
void GameDataCache::setStoreProductPrizes() {
  m_storeProductOrder.clear();
  for (const TextMap& ext : m_gameExts) {
    const std::string value = valueOf(ext, "androidProducts");
    if (value.empty()) continue;
    std::vector<std::string> prices;
    CBaseFunc::stovs(value, "'", prices);
    m_storeProductOrder.insert(m_storeProductOrder.end(), prices.begin(), prices.end());
  }
}

// Numbering starts at 0 and ends at the first number that lacks any of its three keys. With
// complete sets for 0, 1 and 3, activities 0 and 1 are read and 3 is not reached.
void GameDataCache::parseActivities(const TextMap& ext) {
  char key[3][32];
  for (int n = 0;; ++n) {
    std::snprintf(key[0], sizeof key[0], "acturl_%d", n);
    std::snprintf(key[1], sizeof key[1], "actname_%d", n);
    std::snprintf(key[2], sizeof key[2], "acttime_%d", n);
    const auto url = ext.find(key[0]);
    const auto name = ext.find(key[1]);
    const auto time = ext.find(key[2]);
    if (url == ext.end() || name == ext.end() || time == ext.end()) return;
    cfgActivity activity;
    copyField(activity.url, url->second);
    // Conversion comes before the copy because copyField cuts at UTF-8 character bounds; the URL
    // and the time are copied unconverted.
    copyField(activity.name, toUtf8(name->second));
    copyField(activity.time, time->second);
    m_activities.push_back(activity);
  }
}

void GameDataCache::parseActivitiesList() {
  m_activities.clear();
  for (const TextMap& ext : m_gameExts) {
    parseActivities(ext);
    for (const UrlOverride& override : URL_OVERRIDES) {
      const auto found = ext.find(override.extKey);
      if (found == ext.end()) continue;
      // The settings are kept per keyword, so the keyword must be configured before this runs.
      // With keyword "abc", "SignInUrl" is saved under "KW_DATA_URL_SIGNIN_abc", and a later map
      // with the same key replaces it.
      const std::string key = std::string(override.settingKey) + "_" + getKeyword();
      SysFunc::SaveStringData(key.c_str(), found->second.c_str());
    }
  }
}
