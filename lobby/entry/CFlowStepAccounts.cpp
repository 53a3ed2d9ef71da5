// The login flow's store of accounts: the current user, the recent-name
// ring, the saved accounts with their sealed keys, and the daily sign-in
// record.
#include "lobby/entry/CFlowStep.h"

#include "lobby/entry/AccountSeal.h"
#include "lobby/entry/FlowStepKeys.h"

#include "app/bridge/SysFunc.h"
#include "app/caches/GameDataCache.h"
#include "app/caches/LobbyDataCache.h"

#include <cstdlib>
#include <string>
#include <vector>

using flowkeys::Key;
using flowkeys::StoredText;

namespace {

LobbyDataCache& lobbyCache() { return *LobbyDataCache::sharedCache(); }

// The user types whose accounts are saved.
constexpr int SAVED_TYPES[] = {0, 1, 2, 4};
// An award list is accepted only with exactly this many parts, so writer and reader must agree on
// it.
constexpr std::size_t AWARD_COUNT = 5;
constexpr std::size_t SIGNIN_FIELDS = 10;
// The date field is YYYYMMDD; a longer one is no date of ours.
constexpr std::size_t DATE_FIELD_MAX = 11;

// A missing number reads as 0, and so does text that does not begin with one.
int StoredNumber(const std::string& key) { return std::atoi(StoredText(key, "0").c_str()); }

void SaveText(const std::string& key, const std::string& value) { SysFunc::SaveStringData(key.c_str(), value.c_str()); }

// Keeps empty parts, so n separators always give n + 1 parts: "a##b" gives "a", "" and "b", and an
// empty text gives one empty part. The field count checks rely on this.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  for (;;) {
    const auto end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

// "#" separates the record's fields; a server text keeps its look with
// the full-width sign instead, so the record still splits in ten.
std::string WithoutSeparator(const std::string& text) {
  std::string out;
  // Going byte by byte is enough, because in UTF-8 the byte of "#" never occurs inside a longer
  // character.
  for (const char c : text) {
    if (c == '#') {
      out += "＃";
    } else {
      out += c;
    }
  }
  return out;
}

// All or nothing: a list that does not split into five leaves the record's rewards as they were.
void SetAwards(cfgSignIn& record, const std::string& awards) {
  const std::vector<std::string> parts = Split(awards, '\'');
  if (parts.size() != AWARD_COUNT) return;
  for (std::size_t i = 0; i < AWARD_COUNT; ++i) record.rewards[i] = parts[i];
}

// The date as one number, so that two days compare with a single test: month 3 and day 7 end it in
// 0307.
int Today() {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  SysFunc::GetCurCalendar(year, month, day, hour, minute, second);
  return year * 10000 + month * 100 + day;
}

// Refuses signs and blanks, which atol would accept, and an empty text, which it would read as 0.
bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// The user number is part of the key, so accounts on the same device do not overwrite each other's
// record.
std::string SignInKey(long numeric) { return std::string(flowkeys::SIGNIN) + "_" + std::to_string(numeric); }

}  // namespace

// A guest is named by the stored rename, failing that by the device name, and failing that by the
// nickname. Other types use the login name from the cache.
bool CFlowStep::SaveCurUser(const PlayerInfoX& player, int type) {
  std::string name;
  if (type == USER_TYPE_ANONY) {
    if (!SysFunc::LoadStringData(flowkeys::CUR_RENAME, name) && !SysFunc::GetDeviceName(name))
      name = player.nickname;
  } else {
    name = lobbyCache().getUserName();
    if (name.empty()) return false;
  }
  const std::string typeText = std::to_string(type);
  // The same user logging in again returns here and keeps the stored score; for a different user
  // the score is removed before the new type and name are written.
  if (StoredText(flowkeys::CUR_NAME) == name && StoredText(flowkeys::CUR_TYPE) == typeText) return true;
  SysFunc::RemoveData(flowkeys::CUR_SCORE);
  SaveText(flowkeys::CUR_TYPE, typeText);
  SaveText(flowkeys::CUR_NAME, name);
  return true;
}

int CFlowStep::FindListName(const PlayerInfoX& /*player*/, int type) {
  const std::string& name = lobbyCache().getUserName();
  // Without a login name there is nothing to add; 0 rather than -1 keeps LoginSuccess from trying
  // to save it.
  if (name.empty()) return 0;
  for (unsigned slot = 0; slot < RING_SLOTS; ++slot) {
    std::string stored;
    if (LoadListName(type, slot, stored) && stored == name) return static_cast<int>(slot);
  }
  return -1;
}

// Does not look for duplicates, so callers check with FindListName first.
bool CFlowStep::SaveListName(const PlayerInfoX& /*player*/, int type) {
  const std::string& name = lobbyCache().getUserName();
  if (name.empty()) return false;
  int slot = StoredNumber(Key(flowkeys::LIST_INDEX, type));
  // The index names the slot to write next and may be stored as 4, which wraps here. Index 3
  // writes slot 3 and stores 4; the next name goes to slot 0 and stores 1, replacing the oldest in
  // a full ring.
  if (slot < 0 || slot >= static_cast<int>(RING_SLOTS)) slot = 0;
  SaveText(Key(flowkeys::LIST_NAME, type, slot), name);
  SaveText(Key(flowkeys::LIST_INDEX, type), std::to_string(slot + 1));
  return true;
}

bool CFlowStep::LoadListName(int type, unsigned slot, std::string& name) {
  return SysFunc::LoadStringData(Key(flowkeys::LIST_NAME, type, static_cast<int>(slot)).c_str(), name);
}

// Closes the gap so that later names keep their order: deleting slot 1 moves slot 2 to 1 and slot
// 3 to 2. A slot beyond the ring changes nothing and still returns true.
bool CFlowStep::DeleteListName(int type, unsigned slot) {
  if (slot >= RING_SLOTS) return true;
  SysFunc::RemoveData(Key(flowkeys::LIST_NAME, type, static_cast<int>(slot)).c_str());
  const std::string indexKey = Key(flowkeys::LIST_INDEX, type);
  const int index = StoredNumber(indexKey);
  // The write position moves down with the names behind the gap: with index 4, deleting slot 1
  // gives 3, the slot that has just become free. An index at or below the deleted slot stays.
  if (index > static_cast<int>(slot)) SaveText(indexKey, std::to_string(index - 1));
  // Must go upwards, since each name moves into the slot emptied just before; going downwards
  // would overwrite names not yet moved.
  for (unsigned later = slot + 1; later < RING_SLOTS; ++later) {
    std::string name;
    if (!LoadListName(type, later, name)) continue;
    SaveText(Key(flowkeys::LIST_NAME, type, static_cast<int>(later - 1)), name);
    SysFunc::RemoveData(Key(flowkeys::LIST_NAME, type, static_cast<int>(later)).c_str());
  }
  return true;
}

// Rebuilds the in-memory copy from the store. Both FindUserInfo lookups read only this copy, so a
// change to the stored accounts must be followed by a call here.
void CFlowStep::InitDataUser() {
  m_users.clear();
  for (const int type : SAVED_TYPES) {
    const int count = StoredNumber(Key(flowkeys::SAVE_COUNT, type));
    std::vector<LocalUserInfo>& list = m_users[type];
    for (int at = 0; at < count; ++at) {
      LocalUserInfo user;
      user.name = StoredText(Key(flowkeys::SAVE_NAME, type, at));
      // An account without a stored key stays in the list with an empty one, which keeps list
      // positions equal to the stored positions.
      if (!AccountSeal::Stored(Key(flowkeys::SAVE_KEY, type, at).c_str(), user.key)) user.key.clear();
      list.push_back(std::move(user));
    }
  }
}

// Updates the account with this name or appends it. With two accounts stored, a match at position
// 1 rewrites only that key, while a new name gets position 2 and raises the count to 3. A type
// outside SAVED_TYPES would be written but not loaded back.
bool CFlowStep::SaveDataUser(const PlayerInfoX& /*player*/, int type) {
  LobbyDataCache& cache = lobbyCache();
  const std::string& name = cache.getUserName();
  if (name.empty()) return false;
  const std::string countKey = Key(flowkeys::SAVE_COUNT, type);
  const int count = StoredNumber(countKey);
  int at = 0;
  while (at < count && StoredText(Key(flowkeys::SAVE_NAME, type, at)) != name) ++at;
  if (at == count) {
    // The name is written before the count, so the count does not cover a position whose name has
    // yet to be stored.
    SaveText(Key(flowkeys::SAVE_NAME, type, at), name);
    SaveText(countKey, std::to_string(count + 1));
  }
  const std::string keyKey = Key(flowkeys::SAVE_KEY, type, at);
  // The key stays only while the player keeps the save-password choice.
  if (cache.getIsSavePwd() && !cache.getPassWord().empty()) {
    AccountSeal::Save(keyKey.c_str(), cache.getPassWord());
  } else {
    SysFunc::RemoveData(keyKey.c_str());
  }
  InitDataUser();
  return true;
}

// The key comes back in its sealed form. When nothing is found, name and key are left untouched.
bool CFlowStep::FindUserInfo(int type, unsigned index, std::string& name, std::string& key) {
  const auto found = m_users.find(type);
  if (found == m_users.end() || index >= found->second.size()) return false;
  name = found->second[index].name;
  key = found->second[index].key;
  return true;
}

// True means only that the account is known; its key may be empty if the password was not kept, so
// the caller must still open it and handle failure.
bool CFlowStep::FindUserInfo(int type, const std::string& name, std::string& key) {
  const auto found = m_users.find(type);
  if (found == m_users.end()) return false;
  for (const LocalUserInfo& user : found->second) {
    if (user.name != name) continue;
    key = user.key;
    return true;
  }
  return false;
}

// The field order is a stored format that ParseSignIn reads by position: a field added, dropped or
// moved here must change there too, along with SIGNIN_FIELDS. The awards share one field, joined
// by apostrophes.
std::string CFlowStep::SignInText(const cfgSignIn& record) {
  char date[16];
  std::snprintf(date, sizeof date, "%04d%02d%02d", record.year, record.month, record.day);
  std::string awards;
  for (std::size_t i = 0; i < AWARD_COUNT; ++i) awards += (i ? "'" : "") + WithoutSeparator(record.rewards[i]);
  return std::to_string(record.brandId) + "#" + std::to_string(record.numericId) + "#" + date + "#" +
         std::to_string(record.days) + "#" + std::to_string(record.secondCounter) + "#" +
         std::to_string(record.totalReward) + "#" + WithoutSeparator(record.tip) + "#" + awards + "#" +
         std::to_string(record.rank) + "#" + std::to_string(record.extraReward);
}

// Checks the field count and the date before it clears the record, so a refused text leaves the
// caller's record unchanged.
bool CFlowStep::ParseSignIn(const std::string& text, cfgSignIn& record) {
  const std::vector<std::string> fields = Split(text, '#');
  if (fields.size() != SIGNIN_FIELDS) return false;
  const std::string& date = fields[2];
  if (date.size() > DATE_FIELD_MAX || !AllDigits(date)) return false;
  const long ymd = std::atol(date.c_str());
  record = {};
  record.brandId = std::atoi(fields[0].c_str());
  record.numericId = std::atoi(fields[1].c_str());
  // Takes the digits apart from the right: the last two are the day, the two before them the month
  // and the rest the year.
  record.year = static_cast<int>(ymd / 10000);
  record.month = static_cast<int>(ymd / 100 % 100);
  record.day = static_cast<int>(ymd % 100);
  record.days = std::atoi(fields[3].c_str());
  record.secondCounter = std::atoi(fields[4].c_str());
  record.totalReward = std::atoi(fields[5].c_str());
  record.tip = fields[6];
  // A wrong number of awards does not refuse the record; its rewards then keep their cleared
  // values.
  SetAwards(record, fields[7]);
  record.rank = std::atoi(fields[8].c_str());
  record.extraReward = std::atoi(fields[9].c_str());
  return true;
}

// Puts the same record into the cache and the store, so IsTodaySigned finds it now and after a
// restart. The signedToday argument is not used: the record's date alone marks the day.
bool CFlowStep::SaveSignedData(const std::string& message, int /*signedToday*/, int times, int sentToday,
                               int sentAll, const std::string& awards, int rank, int rankAward) {
  long brand = -1;
  long numeric = -1;
  lobbyCache().getUserID(brand, numeric);
  // Read once, so year, month and day cannot come from two different days around midnight.
  const int today = Today();
  cfgSignIn record;
  record.brandId = static_cast<int>(brand);
  record.numericId = static_cast<int>(numeric);
  record.days = times;
  record.secondCounter = sentToday;
  record.totalReward = sentAll;
  record.year = today / 10000;
  record.month = today / 100 % 100;
  record.day = today % 100;
  record.tip = message;
  SetAwards(record, awards);
  record.rank = rank;
  record.extraReward = rankAward;
  GameDataCache::sharedCache()->insertSignInInfo(record);
  SaveText(SignInKey(numeric), SignInText(record));
  return true;
}

// Asks the cache first and the store only if the cache has no record of today.
bool CFlowStep::IsTodaySigned() {
  const int today = Today();
  const auto isToday = [today](const cfgSignIn& r) {
    // A record with a zero year, month or day counts as undated and does not match.
    return r.year != 0 && r.month != 0 && r.day != 0 && r.year * 10000 + r.month * 100 + r.day == today;
  };
  cfgSignIn cached;
  if (GameDataCache::sharedCache()->getSignInInfo(cached) && cached.numericId > 0 && isToday(cached)) return true;
  long brand = -1;
  long numeric = -1;
  lobbyCache().getUserID(brand, numeric);
  std::string text;
  if (!SysFunc::LoadStringData(SignInKey(numeric).c_str(), text)) return false;
  cfgSignIn record;
  if (!ParseSignIn(text, record)) return false;
  // The stored record must carry both ids of the logged-in user as well as today's date.
  if (record.brandId != brand || record.numericId != numeric || !isToday(record)) return false;
  // Puts the restored record in the cache, so that later calls can be answered without reading the
  // store again.
  GameDataCache::sharedCache()->insertSignInInfo(record);
  return true;
}
