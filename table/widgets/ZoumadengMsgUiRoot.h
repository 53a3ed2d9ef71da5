#pragma once
// One queued marquee message: the showings still to come, the final text
// (placeholders replaced), the colour of the whole text and its coloured
// parts.

#include "table/widgets/TextIndexColorUiRoot.h"

#include <cstdint>
#include <string>
#include <vector>

struct ZoumadengMsgUiRoot {
  std::int32_t nTimes = 1;
  std::string strText;
  DWORD dwColor = 0xFFFFFFFF;  // 0xAARRGGBB
  std::vector<TextIndexColorUiRoot> vctColors;
};
