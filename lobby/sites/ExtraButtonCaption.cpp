/*
 * Builds and reads the captions that carry an extra button's id and room.
 */
#include "lobby/sites/ExtraButtonCaption.h"

#include <cctype>
#include <cstring>

namespace ExtraButtonCaption {

// The id must be a single digit: id 3 and room 12 give "BtnEx312", which Parse splits back into 3
// and 12.
std::string Of(unsigned id, unsigned room) {
  return std::string(kExtraMark) + std::to_string(id) + std::to_string(room);
}

bool Parse(const char* caption, UINT& id, DWORD& room) {
  const char* mark = caption ? std::strstr(caption, kExtraMark) : nullptr;
  if (!mark) return false;
  const char* at = mark + std::strlen(kExtraMark);
  id = 0;
  room = 0;
  if (std::isdigit(static_cast<unsigned char>(*at))) id = static_cast<UINT>(*at++ - '0');
  for (; std::isdigit(static_cast<unsigned char>(*at)); ++at) room = room * 10 + static_cast<DWORD>(*at - '0');
  return true;
}

}  // namespace ExtraButtonCaption
