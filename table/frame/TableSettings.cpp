/*
 * Finds panel switches by scanning the constant table, and reads settings in a way that fills gaps
 * in the store.
 */
#include "table/frame/TableSettings.h"

#include "app/bridge/SysFunc.h"

#include <cstdlib>

namespace TableSettings {

const Switch* SwitchOfButton(const std::string& button) {
  for (const Switch& entry : kSwitches) {
    if (button == entry.button) return &entry;
  }
  return nullptr;
}

std::string Load(const Setting& setting) {
  std::string text;
  if (SysFunc::LoadStringData(setting.key, text)) return text;
  SysFunc::SaveStringData(setting.key, setting.fallback);
  return setting.fallback;
}

int ValueOf(const std::string& text) {
  // Parsing stops at the first non-digit, so "33abc" gives 33.
  return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

}  // namespace TableSettings
