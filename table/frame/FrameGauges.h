#pragma once
// The arithmetic of the table frame's gauges: the network indicator's
// animation frame, the battery fill, the volume bars' fills and volumes. A
// maximum or range of 0 or less (a platform or layout that reports none)
// gives an empty gauge rather than a division by zero.

namespace FrameGauges {

// The frame of an n-frame network animation for the signal level out of
// maximum: 0 for one frame, else (n - 1) * level / maximum + 1, kept
// within 0 .. n - 1.
int WifiFrame(int frames, int level, int maximum);

// value * width / maximum in whole units (the battery fill from the level,
// a volume fill from the bar position); 0 when maximum is 0 or less.
int ScaledWidth(int value, int width, int maximum);

// position / range, the volume of a bar; 0 when range is 0 or less.
float Volume(int position, int range);

}  // namespace FrameGauges
