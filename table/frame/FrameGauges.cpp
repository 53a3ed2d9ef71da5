/*
 * Turns readings into gauge values, multiplying before dividing to keep precision.
 */
#include "table/frame/FrameGauges.h"

#include <algorithm>

namespace FrameGauges {

int WifiFrame(int frames, int level, int maximum) {
  if (frames <= 1) return 0;
  // With 5 frames, level 2 of 4 gives 3; level 4 gives 5, clamped to 4.
  const int frame = maximum <= 0 ? 0 : static_cast<int>((frames - 1LL) * level / maximum + 1);
  return std::clamp(frame, 0, frames - 1);
}

int ScaledWidth(int value, int width, int maximum) {
  if (maximum <= 0) return 0;
  return static_cast<int>(static_cast<long long>(value) * width / maximum);
}

float Volume(int position, int range) {
  return range <= 0 ? 0.0f : static_cast<float>(position) / static_cast<float>(range);
}

}  // namespace FrameGauges
