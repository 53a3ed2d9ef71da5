#pragma once
// A coloured part of a marquee message: characters first to end - 1 (as the
// bitmap text counts them) in their own colour, when one was given.

#include "GUI/Source/GuiTypes.h"

#include <cstdint>

struct TextIndexColorUiRoot {
  std::int32_t nFirst = 0;
  std::int32_t nEnd = 0;       // exclusive
  DWORD dwColor = 0xFFFFFFFF;  // 0xAARRGGBB
  std::int8_t bColored = 0;    // 0: the part keeps the message colour
};
