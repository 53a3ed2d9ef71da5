#pragma once
// Where the pictures that web answers name by an item id (prizes, their
// exchange log, the store's products) are remembered: the address last
// fetched under "KW_PICTURE_<id>" in the settings store, the picture as
// "<id>.png" in the writable folder. The id comes from the server, so it
// names a picture only when it is 1 to 32 ASCII letters and digits: no id
// can reach another setting or leave the folder.
//
//   if (IsPictureId(id)) SysFunc::SaveStringData(PictureSettingKey(id).c_str(), address);

#include <algorithm>
#include <string>

constexpr std::size_t PICTURE_ID_LONGEST = 32;

inline bool IsPictureId(const std::string& id) {
  const auto letterOrDigit = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  };
  return !id.empty() && id.size() <= PICTURE_ID_LONGEST && std::all_of(id.begin(), id.end(), letterOrDigit);
}

// Only for an id IsPictureId accepts.
inline std::string PictureSettingKey(const std::string& id) { return "KW_PICTURE_" + id; }
inline std::string PictureFileName(const std::string& id) { return id + ".png"; }
