// Sizes and positions from floats: cut toward zero, stopping at the ends of
// the 32-bit range.
#include "GUI/Source/Saturate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(SaturateTest, FloatsAreCutTowardZeroWithinTheRange) {
  struct Case {
    float value;
    LONG expected;
  };
  const Case cases[] = {
      {1137.78f, 1137},
      {-1.9f, -1},
      {5e12f, std::numeric_limits<LONG>::max()},
      {-5e12f, std::numeric_limits<LONG>::min()},
      {std::numeric_limits<float>::infinity(), std::numeric_limits<LONG>::max()},
      {std::nanf(""), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(TruncateToLong(c.value), c.expected);
  }
}
