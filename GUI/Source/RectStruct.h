#pragma once
// A rectangle read from a text "x, y, width, height": the first three
// fields end at the next comma (the comma and any blanks after it are
// skipped), the fourth is the rest. Left = x, top = y, right = x + width,
// bottom = y + height, summed in double precision. A null text gives all 0;
// missing fields read 0 and fields are cut at 31 characters.
//
//   tagRect r = RectStruct("10, 20, 30, 40");   // (10, 20, 40, 60)

#include "GUI/Source/tagRect.h"

struct RectStruct {
  tagRect rect;

  explicit RectStruct(const char* text);
  operator tagRect() const { return rect; }
};
