// The file list and the game list: a saved list whose digest still holds,
// else a download in chunks, checked against the entry's size, saved and
// parsed; only then does the screen hear that the login is done.
#include "net/engine/GameEngine.h"

#include "app/bridge/SysFunc.h"
#include "app/caches/LobbyDataCache.h"
#include "app/start/ILobbyListener.h"
#include "net/engine/EngineLog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using namespace AGProtocol::V20::Tool;

LobbyDataCache& cache() { return *LobbyDataCache::sharedCache(); }

constexpr const char* FAILED = "获取mobilegamelist失败";

// Called with a nonzero flag, since onRespFile takes 0 as success. Flags other than 1 to 4 share
// the general text.
const char* fileRefusal(int flag) {
  switch (flag) {
    case 1: return "获取mobilegamelist失败,需要重新请求mobilegamelist";
    case 2: return "获取mobilegamelist失败,areaid错误";
    case 3: return "获取mobilegamelist失败,areaTypeid错误";
    case 4: return "获取mobilegamelist失败,fileindex无效";
    default: return FAILED;
  }
}

// The digest as the settings store keeps it: 32 lower-case hex digits.
std::string digestText(const unsigned char (&digest)[16]) {
  std::string text;
  for (unsigned char byte : digest) {
    char digits[3];
    // Two digits and the terminating zero. The padding in "%02x" keeps the text at 32 characters:
    // a byte of 10 gives "0a", not "a".
    std::snprintf(digits, sizeof digits, "%02x", byte);
    text += digits;
  }
  return text;
}

}  // namespace

// An anonymous login asks with the default area instead of its brand id. With an empty default
// area text the brand id stays, while the area type is replaced in either case.
void GameEngine::areaIds(int& areaId, int& areaTypeId) const {
  const LobbyDataCache& data = cache();
  areaId = static_cast<int>(data.getBrandID());
  areaTypeId = data.getAreaTypeID();
  if (data.getIsAnony()) {
    if (!data.getDefAreaID().empty()) areaId = std::atoi(data.getDefAreaID().c_str());
    areaTypeId = data.getDefAreaTypeID();
  }
}

void GameEngine::reqFileVer() {
  EngineLog("[Room] << 请求文件列表");
  ReqFileVer request;
  areaIds(request.AreaID, request.AreaTypeID);
  // The count is cleared here and not in reqFile, which also serves the retries: cleared there, it
  // would never reach MAX_MISMATCHES.
  m_mismatches = 0;
  Send(request);
}

void GameEngine::reqFile() {
  EngineLog("[Room] << 请求mobilegamelist文件");
  ReqFile request;
  request.Argument1 = m_fileIndex;
  request.Argument2 = m_gameListEntry.Number;
  areaIds(request.AreaID, request.AreaTypeID);
  // Each request starts the file from its first byte. The buffer keeps the size it has grown to.
  m_received = 0;
  Send(request);
}

void GameEngine::gameListFailed(const std::string& text) {
  m_received = 0;
  if (ILobbyListener* listener = screen()) listener->OnRespSRS(1, text);
}

void GameEngine::onRespFileVer(const char* body, int length) {
  RespFileVer list;
  ReadRecord(body, length, list);
  EngineLog("[Room] >> 返回文件列表");
  for (int i = 0; i < list.Count; ++i) {
    const FileVerEntry& entry = list.Entries[i];
    EngineLog("onRespFileVer 文件名正确-----------%s", entry.FileName.c_str());
    if (std::strcmp(entry.FileName.c_str(), GAMELIST_ENTRY) == 0) {
      EngineLog("onRespFileVer 文件名正确-----------4444444444444");
      // The entry is copied into the engine because the chunks arrive in later calls, which check
      // their name and size against it. The first match wins.
      m_gameListEntry = entry;
      m_gameListDigest = digestText(entry.Digest);
      break;
    }
  }
  if (std::strcmp(m_gameListEntry.FileName.c_str(), GAMELIST_ENTRY) != 0) {
    gameListFailed("文件列表中无mobilegamelist文件");
    return;
  }
  // Compared as unsigned, before onRespFile casts the size to int: past this point it is at most
  // 16777216, so the cast cannot turn negative.
  if (m_gameListEntry.Value1 > static_cast<unsigned int>(MAX_GAMELIST)) {
    EngineLog("[Room] mobilegamelist of %u bytes over the limit", m_gameListEntry.Value1);
    gameListFailed(FAILED);
    return;
  }
  std::string saved;
  // The saved list is used only when a digest is stored and equals the announced one. Otherwise
  // the file is requested.
  if (!SysFunc::LoadStringData(FILE_MD5_KEY, saved) || saved != m_gameListDigest) {
    m_fileIndex = list.Value2;
    reqFile();
    return;
  }
  unsigned char* data = nullptr;
  int size = 0;
  // If the saved file cannot be loaded, the screen gets a null pointer and length 0, and the free
  // below does nothing.
  if (!cache().loadFileByName(GAMELIST_NAME, data, &size)) {
    data = nullptr;
    size = 0;
  }
  finishGameList(data, size);
  std::free(data);
}

// Chunks are appended in the order in which they arrive. The method returns after each one until
// the last chunk, or one past the announced size, ends the download.
void GameEngine::onRespFile(const char* body, int length) {
  auto answer = std::make_unique<RespFile>();
  ReadRecord(body, length, *answer);
  EngineLog("[Room] >> 返回mobilegamelist文件");
  if (answer->flag != 0) {
    gameListFailed(fileRefusal(answer->flag));
    return;
  }
  EngineLog("rf.fileName : %s", answer->fileName.c_str());
  if (std::strcmp(answer->fileName.c_str(), m_gameListEntry.FileName.c_str()) != 0) return;
  const int size = static_cast<int>(m_gameListEntry.Value1);
  const int chunk = static_cast<int>(answer->ChunkLength);
  // Value2 counts from 0: with Value1 4, the chunk with Value2 3 is the last. The 64-bit
  // arithmetic lets a Value1 of 0 give -1 instead of wrapping.
  const bool last = static_cast<long long>(answer->Value2) == static_cast<long long>(answer->Value1) - 1;
  // A chunk past the entry's size is a mismatch at once: nothing is
  // written beyond what the list announced.
  const bool past = m_received + chunk > size;
  if (!past) {
    // The buffer grows by one step at a time, which relies on a chunk being no longer than
    // DOWNLOAD_STEP. With 3000 bytes received and a chunk of 2500, 5500 exceeds 3000 and the
    // capacity becomes 6000.
    if (m_received + chunk > m_capacity) {
      auto grown = std::make_unique<unsigned char[]>(static_cast<std::size_t>(m_capacity + DOWNLOAD_STEP));
      std::memcpy(grown.get(), m_download.get(), static_cast<std::size_t>(m_received));
      m_download = std::move(grown);
      m_capacity += DOWNLOAD_STEP;
    }
    std::memcpy(m_download.get() + m_received, answer->Chunk, static_cast<std::size_t>(chunk));
    m_received += chunk;
  }
  if (!last && !past) return;
  const int received = m_received;
  // Cleared before the screen is called or a new request is sent, so that the next download starts
  // at 0. The local copy keeps the total for the checks below.
  m_received = 0;
  if (!past && received == size) {
    // The digest is stored only after the file is saved. If the save fails, the stored digest
    // stays as it was and does not vouch for a file that was never written. The list in memory is
    // used for this login either way.
    if (cache().saveFile(m_download.get(), received, GAMELIST_NAME)) {
      SysFunc::SaveStringData(FILE_MD5_KEY, m_gameListDigest.c_str());
    } else {
      EngineLog("[Room] mobilegamelist not saved");
    }
    finishGameList(m_download.get(), received);
    return;
  }
  EngineLog("[Room] mobilegamelist size mismatch: %d of %d", past ? received + chunk : received, size);
  // The first and second mismatch request the file again, the third gives up.
  if (++m_mismatches >= MAX_MISMATCHES) {
    gameListFailed(FAILED);
    return;
  }
  reqFile();
}

// Both ways to a list end here. A screen's call may retire the engine, so m_retired is checked
// after each one, and the screen is fetched again because parsing may have changed it. Without a
// screen the prepared step still runs.
void GameEngine::finishGameList(unsigned char* data, int length) {
  if (ILobbyListener* listener = screen()) {
    listener->OnParseMobileGameListFile(data, length);
    if (m_retired) return;
    if (ILobbyListener* again = screen()) again->OnRespSRS(0, "");
    if (m_retired) return;
  }
  // A prepared room goes before a prepared quick start, and only one of them runs.
  if (m_enterRoomPrepared) {
    enterRoom(m_roomId);
  } else if (m_quickStartPrepared) {
    quickStart(m_startText);
  }
}
