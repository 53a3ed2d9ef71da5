/*
 * Searches the maps in list order and stops at the first one holding the key, even when its value
 * is empty.
 */
#include "lobby/mainex/FindExtValue.h"

bool FindExtValue(const std::string& key, std::string& value,
                  const std::vector<std::map<std::string, std::string>>& exts) {
  if (key.empty()) return false;
  for (const auto& ext : exts) {
    const auto found = ext.find(key);
    if (found == ext.end()) continue;
    value = found->second;
    return true;
  }
  return false;
}
