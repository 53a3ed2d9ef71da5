#pragma once
// The captions of a site panel's extra buttons ("BtnEx%d%d": the extra id,
// one digit, then the room) and the two values a tap on one reports.
// Reading the room as the whole number after the id lets rooms 10 and up
// report themselves; rooms 0 to 9 read as before.

#include "GUI/Source/GuiTypes.h"

#include <string>

namespace ExtraButtonCaption {

inline constexpr const char* kRoomButton = "BrowseBtn";
inline constexpr const char* kExtraMark = "BtnEx";

// The caption of extra button `id` of room `room`.
std::string Of(unsigned id, unsigned room);

// The extra id and room of a caption holding "BtnEx", each 0 where a digit
// is missing; false for any other caption.
bool Parse(const char* caption, UINT& id, DWORD& room);

}  // namespace ExtraButtonCaption
