#pragma once
// The settings-store keys of the login flow, and the small readers of the
// store that its sources share.

#include <cstdio>
#include <string>

#include "app/bridge/SysFunc.h"

namespace flowkeys {

inline constexpr const char* LIST_INDEX = "KW_DATA_LIST_INDEX_%d";
inline constexpr const char* LIST_NAME = "KW_DATA_LIST_NAME_%d_%d";
inline constexpr const char* SAVE_COUNT = "KW_DATA_SAVE_COUNT_%d";
inline constexpr const char* SAVE_NAME = "KW_DATA_SAVE_NAME_%d_%d";
inline constexpr const char* SAVE_KEY = "KW_DATA_SAVE_KEY_%d_%d";
inline constexpr const char* CUR_NAME = "KW_DATA_CUR_NAME";
inline constexpr const char* CUR_TYPE = "KW_DATA_CUR_TYPE";
inline constexpr const char* CUR_SEX = "KW_DATA_CUR_SEX";
inline constexpr const char* CUR_SCORE = "KW_DATA_CUR_SCORE";
inline constexpr const char* CUR_RENAME = "KW_DATA_CUR_RENAME";
inline constexpr const char* QUICK_REG_NAME = "KW_DATA_QUICK_REG_NAME";
inline constexpr const char* QUICK_REG_KEY = "KW_DATA_QUICK_REG_KEY";
inline constexpr const char* ANNOY_AREAID = "KW_DATA_ANNOY_AREAID";
inline constexpr const char* REGISTER_FLAG = "KW_DATA_REGISTER_FLAG";
inline constexpr const char* IS_NEWPLAYER = "KW_DATA_IS_NEWPLAYER";
inline constexpr const char* SIGNIN = "KW_DATA_SIGNIN";

// A key of one or two numbers.
inline std::string Key(const char* format, int a) {
  char key[64];
  std::snprintf(key, sizeof key, format, a);
  return key;
}
inline std::string Key(const char* format, int a, int b) {
  char key[64];
  std::snprintf(key, sizeof key, format, a, b);
  return key;
}

// The stored text, or the fallback when none is stored.
inline std::string StoredText(const std::string& key, const std::string& fallback = {}) {
  std::string value;
  return SysFunc::LoadStringData(key.c_str(), value) ? value : fallback;
}

}  // namespace flowkeys
