#pragma once
// A float cut toward zero to a 32-bit whole number, as sizes and positions
// are handed to the widgets: values beyond the 32-bit range stop at its
// ends rather than wrapping, and NaN counts as 0.

#include "GUI/Source/GuiTypes.h"

#include <cmath>
#include <limits>

inline LONG TruncateToLong(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0f) return std::numeric_limits<LONG>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<LONG>::min();
  return static_cast<LONG>(value);
}
