/*
 * Keeps one process-wide set of lobby state and answers questions about it from maps and lists.
 * Room players, sign-up players and match players are filed under the same 64-bit key built by
 * UserID, so a record stored by one method is found by another from brand and numeric id alone.
 * Shorter look-ups forward to fuller ones, down to one that takes the key. The logged-in user's
 * own record is found through the stored brand and numeric ids, so those must be set first. The
 * file helpers share one opener that checks the name before touching the disk.
 */
#include "app/caches/LobbyDataCache.h"

#include "GUI/Source/GuiHelpers.h"
#include "rules/CBaseFunc.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

LobbyDataCache* LobbyDataCache::m_ptrLobbyDataCache = nullptr;

namespace {

// Closes the file on every path out of the file helpers.
struct FileCloser {
  // unique_ptr skips its deleter for a null pointer, so a failed fopen never reaches fclose.
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Only plain relative names below the writable directory: the names may
// come from what the lobby sends.
bool isPlainRelativeName(const std::string& name) {
  const std::filesystem::path path(name);
  // The empty name needs its own test: its path has no parts, so the search for ".." below would
  // accept it. Parts are compared whole, so "a/../b" is refused while "a..b" passes.
  if (name.empty() || path.is_absolute()) return false;
  return std::none_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; });
}

// Serves reading as well as writing; the mode decides. Null means either a refused name or a
// failed open, and only the refusal is logged here.
File openWritable(const std::string& name, const char* mode) {
  if (!isPlainRelativeName(name)) {
    WriteLog(0, "LobbyDataCache: refused file name %s", name.c_str());
    return nullptr;
  }
  return File(std::fopen(GetWritablePath(name.c_str()), mode));
}

}  // namespace

LobbyDataCache* LobbyDataCache::sharedCache() {
  if (!m_ptrLobbyDataCache) m_ptrLobbyDataCache = new LobbyDataCache();
  return m_ptrLobbyDataCache;
}

long long LobbyDataCache::UserID(int brand, int numeric) {
  // Both ids turn unsigned before they are widened; a negative numeric id would otherwise
  // sign-extend and overwrite the brand half. Brand 2 with numeric 5 gives 2 * 4294967296 + 5 =
  // 8589934597.
  const unsigned long long high = static_cast<unsigned int>(brand);
  const unsigned long long low = static_cast<unsigned int>(numeric);
  return static_cast<long long>(high << 32 | low);
}

bool LobbyDataCache::getUserID(long& brand, long& numeric) const {
  brand = m_brandId;
  numeric = static_cast<long>(m_numericId);
  return true;
}

void LobbyDataCache::setSession(const void* data, unsigned length) {
  if (!data) return;
  // Cleared first so that a short session leaves no bytes of an earlier one: with length 10, bytes
  // 10 to 15 are zero.
  std::memset(m_session, 0, sizeof m_session);
  std::memcpy(m_session, data, std::min<std::size_t>(length, sizeof m_session));
}

void LobbyDataCache::getSession(void* out, unsigned& length) const {
  if (!out) return;
  // The incoming length is not read, so the caller's buffer must have room for 16 bytes.
  std::memcpy(out, m_session, sizeof m_session);
  length = sizeof m_session;
}

int LobbyDataCache::getSrsDatas(std::vector<srsData>& out) const {
  if (m_srsDatas.empty()) return 0;
  out = m_srsDatas;
  return 1;
}

bool LobbyDataCache::getSrsData(int i, srsData& out) const {
  if (i < 0 || i >= getSrsDataCnt()) return false;
  out = m_srsDatas[static_cast<std::size_t>(i)];
  return true;
}

void LobbyDataCache::addPlayer(const PlayerInfoX& player) {
  // A player already present is replaced whole, not merged.
  m_players[UserID(static_cast<int>(player.brandId), static_cast<int>(player.numericId))] = player;
}

void LobbyDataCache::deletePlayer(long brand, long numeric) {
  m_players.erase(UserID(static_cast<int>(brand), static_cast<int>(numeric)));
}

bool LobbyDataCache::getUserInfo(long long key, PlayerInfoX& out) const {
  const auto found = m_players.find(key);
  if (found == m_players.end()) return false;
  out = found->second;
  return true;
}

bool LobbyDataCache::getUserInfo(int brand, int numeric, PlayerInfoX& out) const {
  return getUserInfo(UserID(brand, numeric), out);
}

bool LobbyDataCache::getUserInfo(PlayerInfoX& out) const {
  return getUserInfo(static_cast<int>(m_brandId), static_cast<int>(m_numericId), out);
}

bool LobbyDataCache::getZQMatchInfo(int id, ZQMatchInfo& out) const {
  const auto found = m_zqMatchInfos.find(id);
  if (found == m_zqMatchInfos.end()) return false;
  out = found->second;
  return true;
}

void LobbyDataCache::cleanZQMatchInfo() {
  // The settings map is left alone, but rank look-ups in a periodic room now search it for id 0.
  m_zqMatchId = 0;
  m_zqMatchAppIds.clear();
  m_zqMatchIds.clear();
}

bool LobbyDataCache::getIsBeyondExitNum(int match) const {
  // Searched with find, so that asking about an unknown match adds no entry.
  const auto found = m_beyondExitNum.find(match);
  return found != m_beyondExitNum.end() && found->second;
}

void LobbyDataCache::addSignupPlayer(int match, const matchPlayerInfoX& player) {
  // emplace keeps the first record: signing up the same player again changes neither the record
  // nor the count.
  m_signupPlayers[match].emplace(player.key(), player);
}

void LobbyDataCache::deleteSignupPlayer(int match, const matchPlayerInfoX& player) {
  const auto found = m_signupPlayers.find(match);
  if (found != m_signupPlayers.end()) found->second.erase(player.key());
}

void LobbyDataCache::restSignupPlayer(int match) {
  const auto found = m_signupPlayers.find(match);
  if (found != m_signupPlayers.end()) found->second.clear();
}

int LobbyDataCache::getSignupPlayerCnt(int match) const {
  const auto found = m_signupPlayers.find(match);
  return found == m_signupPlayers.end() ? 0 : static_cast<int>(found->second.size());
}

void LobbyDataCache::addRoomClientVersion(const std::string& kind, const std::string& version) {
  if (!kind.empty()) m_roomClientVersions[kind] = version;
}

// On success the caller owns the buffer; on failure data and length stay untouched.
bool LobbyDataCache::loadFileByName(const std::string& name, unsigned char*& data,
                                    int* length) const {
  const File file = openWritable(name, "rb");
  if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) return false;
  const long size = std::ftell(file.get());
  if (size < 0 || std::fseek(file.get(), 0, SEEK_SET) != 0) return false;
  // The extra byte holds the closing zero and keeps the request above zero for an empty file.
  auto* buffer = static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(size) + 1));
  if (!buffer) return false;
  const std::size_t read = std::fread(buffer, 1, static_cast<std::size_t>(size), file.get());
  // Placed after the bytes really read, so a short read still ends in a zero right behind its
  // data.
  buffer[read] = 0;
  data = buffer;
  if (length) *length = static_cast<int>(read);
  return true;
}

bool LobbyDataCache::saveFile(const unsigned char* data, int length, const std::string& name) const {
  // Opening with "wb" already empties an existing file, so null data or a length of 0 leaves an
  // empty file and still answers true.
  const File file = openWritable(name, "wb");
  if (!file) return false;
  if (data && length > 0) std::fwrite(data, 1, static_cast<std::size_t>(length), file.get());
  return true;
}

void LobbyDataCache::stovs(const std::string& text, const std::string& separator,
                           std::vector<std::string>& out) {
  CBaseFunc::stovs(text, separator, out);
}

void LobbyDataCache::getLuaValue(const std::string& text, std::map<std::string, std::string>& out) {
  std::vector<std::string> pairs;
  stovs(text, ";", pairs);
  for (const std::string& pair : pairs) {
    std::vector<std::string> parts;
    stovs(pair, "=", parts);
    // "k=" gives two parts and stores an empty value, while "k" and "a=b=c" give one and three and
    // are skipped.
    if (parts.size() == 2) out[parts[0]] = parts[1];
  }
}
