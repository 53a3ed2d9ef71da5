#pragma once
// A size read from a layout text "width, height", as PointStruct reads a
// point.
//
//   tagSize s = SizeStruct("64, 32");   // 64 x 32

#include "GUI/Source/tagSize.h"

struct SizeStruct {
  float cx = 0;
  float cy = 0;

  explicit SizeStruct(const char* text);
  operator tagSize() const { return {cx, cy}; }
};
