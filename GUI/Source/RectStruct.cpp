/*
 * Turns a position and an extent into edges; a null text leaves rect as tagRect constructs it.
 */
#include "GUI/Source/RectStruct.h"

#include "GUI/Source/NumberFields.h"

RectStruct::RectStruct(const char* text) {
  if (!text) return;
  const auto v = gui_detail::ReadNumberFields(text, 4);
  rect = {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[0] + v[2]),
          static_cast<float>(v[1] + v[3])};
}
