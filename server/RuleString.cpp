/*
 * Both getters share find, which splits the text at ";" and each item at "=" and stops at the
 * first matching key.
 */
#include "server/RuleString.h"

#include "rules/CBaseFunc.h"

#include <vector>

bool RuleString::find(const std::string& text, const std::string& key, std::string& value) {
  std::vector<std::string> items;
  CBaseFunc::stovs(text, ";", items);
  std::vector<std::string> parts;
  for (const std::string& item : items) {
    CBaseFunc::stovs(item, "=", parts);
    if (parts.size() >= 2 && parts[0] == key) {
      value = parts[1];
      return true;
    }
  }
  return false;
}

std::string RuleString::getLuaStrValue(const std::string& text, const std::string& key) {
  std::string value;
  if (!find(text, key, value)) return {};
  // The length test keeps a lone quote from counting as both the opening and the closing one.
  if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'') {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

int RuleString::getLuaIntValue(const std::string& text, const std::string& key) {
  std::string value;
  // Callers cannot tell a missing key from a stored 0.
  return find(text, key, value) ? CBaseFunc::ston(value) : 0;
}
