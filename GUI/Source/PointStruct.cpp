/*
 * Reads two fields into x and y; both slots exist even for a null text.
 */
#include "GUI/Source/PointStruct.h"

#include "GUI/Source/NumberFields.h"

PointStruct::PointStruct(const char* text) {
  const auto values = gui_detail::ReadNumberFields(text, 2);
  x = static_cast<float>(values[0]);
  y = static_cast<float>(values[1]);
}
