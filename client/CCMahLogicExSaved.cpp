// CCMahLogicEx: the values kept in the settings store: per-user counters,
// the automatic start, dialect and animation switches, the single-player
// statistics and task state.

#include "client/CCMahLogicEx.h"

#include "app/bridge/SysFunc.h"
#include "client/IClientServices.h"
#include "client/TableCodes.h"
#include "client/UserIds.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The text setting read as a decimal number; fallback when it is empty.
long ReadNumberSetting(const char* key, long fallback) {
  // A missing key and an empty text both give the fallback. Text without a leading number gives 0
  // instead, since strtol finds no digits, and "12x" gives 12.
  std::string text;
  if (!SysFunc::LoadStringData(key, text) || text.empty()) return fallback;
  return std::strtol(text.c_str(), nullptr, 10);
}

}  // namespace

std::string CCMahLogicEx::UserKey(const char* name) {
  char key[256];
  // The two ids follow each other without a separator: ids 3 and 45 end the key in "_345".
  // Changing the format would lose touch with values already stored.
  std::snprintf(key, sizeof key, "%s_%ld%ld", name, static_cast<long>(brandid),
                static_cast<long>(numid));
  return key;
}

std::string CCMahLogicEx::GameKey(const char* name, int number) {
  char key[256];
  std::snprintf(key, sizeof key, "%s_%s_%d", IClientServices::Get().GetGameKeyword().c_str(),
                name, number);
  return key;
}

int CCMahLogicEx::LoadIntData(const char* name) {
  // Without a known user there is no key to read, so counters appear as 0, and SaveIntData drops
  // the write for the same reason.
  if (brandid == 0 || numid == 0) return 0;
  return SysFunc::LoadIntData(UserKey(name).c_str());
}

void CCMahLogicEx::SaveIntData(const char* name, int value) {
  if (brandid == 0 || numid == 0) return;
  SysFunc::SaveIntData(UserKey(name).c_str(), value);
}

bool CCMahLogicEx::IsAutoStart() { return ReadNumberSetting("KW_DATA_AUTO_START", 0) != 0; }

void CCMahLogicEx::LoadConsoleInfo() {
  const short seats = get_max_player();
  for (short seat = 0; seat < seats && seat < static_cast<short>(m_lpConsoleInfo.size());
       ++seat) {
    const std::string key = GameKey("KW_DATA_CONSOLE_PINFO", seat);
    std::string text;
    // The second store is asked only when the first cannot deliver the text. The seat is set on
    // the new record before the text is parsed into it.
    if (!SysFunc::LoadStringData(key.c_str(), text)) (void)SysFunc::LoadStorageData(key.c_str(), text);
    auto record = std::make_unique<ConsolePlayerInfo>();
    record->nSeat = seat;
    ConsolePlayerInfo::GetPlayerInfoByString(text, record.get());
    m_lpConsoleInfo[seat] = std::move(record);
  }
}

int CCMahLogicEx::LoadConsoleTaskState() {
  const std::string key = GameKey("KW_DATA_CONSOLETASK", 0);
  int state = SysFunc::LoadIntData(key.c_str());
  std::string text;
  if (state == tablecode::TASK_OPEN && SysFunc::LoadStorageData(key.c_str(), text)) {
    const long stored = std::strtol(text.c_str(), nullptr, 10);
    // Other stored values are ignored. An accepted one is copied to the settings, so the next call
    // finds it there and skips the second store.
    if (stored == tablecode::TASK_DONE || stored == tablecode::TASK_TAKEN) {
      state = static_cast<int>(stored);
      SysFunc::SaveIntData(key.c_str(), state);
    }
  }
  return state;
}

int CCMahLogicEx::GetLanFlag() { return ReadNumberSetting("KW_DATA_LOCAL_LAN", 1) != 0 ? 1 : 0; }

int CCMahLogicEx::IsOpenAniSwitch() {
  // The number is passed on as stored, not reduced to 0 or 1. An unset switch counts as on.
  return static_cast<int>(ReadNumberSetting("KW_DATA_ANIMATE", 1));
}
