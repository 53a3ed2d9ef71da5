#pragma once
// The widget property a keyframe sequence animates, and the value text of
// its keyframes:
//   Pos, DeltaPos, Scale   "x, y" (start position, displacement y down, scales)
//   Rotation               degrees
//   Frame                  frame number of the widget's resource animation
//   Alpha, AlphaWithChild  opacity 0-255 (the node alone, or with its children)
//   Color                  the toolkit's colour value in decimal
//   Sound                  key of a sound resource

enum class GUISequenceType : int {
  None = 0,
  Pos = 1,
  DeltaPos = 2,
  Scale = 3,
  Rotation = 4,
  Frame = 5,
  Alpha = 6,
  AlphaWithChild = 7,
  Color = 8,
  Sound = 9,
};
