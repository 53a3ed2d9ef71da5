#pragma once
// A point read from a layout text "x, y": the part before the first comma
// and the rest after the comma and any blanks, each read as a decimal
// number (0 when missing or not numeric; a null text gives (0, 0)). Each
// part holds at most 31 characters; a longer one is cut.
//
//   tagPoint p = PointStruct("12.5, -3");   // (12.5, -3)

#include "GUI/Source/tagPoint.h"

struct PointStruct {
  float x = 0;
  float y = 0;

  explicit PointStruct(const char* text);
  operator tagPoint() const { return {x, y}; }
};
