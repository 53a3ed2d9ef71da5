#pragma once
// Alignment numbers of the toolkit and the layout files.
//
// HOR_ALIGN and VER_ALIGN place a widget against a reference widget:
// value = 3 x (edge of the reference) + (edge of the widget put at it),
// edges 0 left/top, 1 centre, 2 right/bottom. SIZE_ALIGN names an anchor
// point of a reference: value = 3 x horizontal + vertical. The three share
// some words, so they are scoped.
//
//   tagPoint at = GuiBridge::calReferencePos(w, ref, HOR_ALIGN::CENTER_CENTER,
//                                             VER_ALIGN::CENTER_CENTER, {});

enum class HOR_ALIGN : int {
  LEFT_LEFT = 0,
  LEFT_CENTER = 1,
  LEFT_RIGHT = 2,
  CENTER_LEFT = 3,
  CENTER_CENTER = 4,
  CENTER_RIGHT = 5,
  RIGHT_LEFT = 6,
  RIGHT_CENTER = 7,
  RIGHT_RIGHT = 8,
};

enum class VER_ALIGN : int {
  TOP_TOP = 0,
  TOP_CENTER = 1,
  TOP_BOTTOM = 2,
  CENTER_TOP = 3,
  CENTER_CENTER = 4,
  CENTER_BOTTOM = 5,
  BOTTOM_TOP = 6,
  BOTTOM_CENTER = 7,
  BOTTOM_BOTTOM = 8,
};

enum class SIZE_ALIGN : int {
  LEFT_TOP = 0,
  LEFT_CENTER = 1,
  LEFT_BOTTOM = 2,
  CENTER_TOP = 3,
  CENTER_CENTER = 4,
  CENTER_BOTTOM = 5,
  RIGHT_TOP = 6,
  RIGHT_CENTER = 7,
  RIGHT_BOTTOM = 8,
};

// The toolkit's blend-factor numbers (GuiBridge::getBlendFactor maps them to
// GL's factors); 0 and unlisted values stand for ZERO.
using BlendingFactor = int;
