/*
 * Reads width and height by position; both slots exist even for a null text.
 */
#include "GUI/Source/SizeStruct.h"

#include "GUI/Source/NumberFields.h"

SizeStruct::SizeStruct(const char* text) {
  const auto values = gui_detail::ReadNumberFields(text, 2);
  cx = static_cast<float>(values[0]);
  cy = static_cast<float>(values[1]);
}
