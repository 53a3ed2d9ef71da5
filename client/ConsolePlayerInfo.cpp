/*
 * Turns one seat's statistics into nine numbers joined by apostrophes, stores that text twice
 * under one key, and reads it back. Writer and reader rely on the same field order, so a new field
 * has to be added to both and to kPieces.
 */
#include "client/ConsolePlayerInfo.h"

#include "app/bridge/SysFunc.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::size_t kPieces = 9;

}  // namespace

std::string ConsolePlayerInfo::ToString(const ConsolePlayerInfo& r) {
  // The longest text fits: 6 characters for the seat, 8 times 20 for the other numbers and 8
  // separators make 174.
  char text[256];
  std::snprintf(text, sizeof text, "%d'%lld'%lld'%lld'%lld'%lld'%lld'%lld'%lld",
                static_cast<int>(r.nSeat), r.llCoin, r.llWin, r.llLose, r.llDraw, r.llOther,
                r.llTotal, r.llWinScore, r.llLoseScore);
  return text;
}

void ConsolePlayerInfo::saveConsoleData(const std::string& key, const ConsolePlayerInfo* record) {
  if (record == nullptr) return;
  const std::string text = ToString(*record);
  SysFunc::SaveStringData(key.c_str(), text.c_str());
  SysFunc::SaveStorageData(key.c_str(), text.c_str());
}

void ConsolePlayerInfo::GetPlayerInfoByString(const std::string& text,
                                              ConsolePlayerInfo* record) {
  if (text.empty() || record == nullptr) return;
  // Pieces are collected here first, so a text with the wrong count leaves the record untouched.
  std::array<long long, kPieces> values{};
  std::size_t count = 0;
  for (std::size_t begin = 0;; ++count) {
    const std::size_t end = text.find('\'', begin);
    // A tenth piece stops the reading before it could be written past the array.
    if (count == kPieces) return;
    values[count] = std::strtoll(text.c_str() + begin, nullptr, 10);
    if (end == std::string::npos) break;
    begin = end + 1;
  }
  // The break skips the loop's own increment, so the last piece is counted here: nine pieces
  // arrive with count 8.
  if (++count != kPieces) return;
  record->nSeat = static_cast<short>(values[0]);
  long long* fields[] = {&record->llCoin,   &record->llWin,   &record->llLose,
                         &record->llDraw,   &record->llOther, &record->llTotal,
                         &record->llWinScore, &record->llLoseScore};
  for (std::size_t i = 0; i < std::size(fields); ++i) *fields[i] = values[i + 1];
}
