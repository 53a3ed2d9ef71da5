#pragma once
// The codes of the tile views: gathers the program relies on, body frames,
// joker marks, tints and the commands the tile containers send up.

#include "GUI/Source/GuiTypes.h"

#include <cstdint>

namespace MahCodes {

// Gathers of "MahjongConfig.xml" by seat direction.
inline constexpr BYTE kGatherOwnStanding = 1;  // the own hand: never shows a back
inline constexpr BYTE kGatherOwnLying = 2;

// Frames of a gather's body animation.
inline constexpr LONG kBodyFace = 0;
inline constexpr LONG kBodyBack = 1;
inline constexpr LONG kBodyFaceDisabled = 2;
inline constexpr LONG kBodyBackDisabled = 3;
// A gather with this many frame sets or more has a darkened set.
inline constexpr BYTE kDarkSetCount = 2;

// Joker marks: 0 none, 1 to kJokerFrames a frame, kJokerAnimated looping.
inline constexpr signed char kJokerNone = 0;
inline constexpr signed char kJokerFrames = 9;
inline constexpr signed char kJokerAnimated = 100;

// Untinted layers; the second is white at no opacity.
inline constexpr DWORD kWhite = 0xFFFFFFFF;
inline constexpr DWORD kClearWhite = 0x00FFFFFF;

inline constexpr BYTE kOpaque = 255;
inline constexpr BYTE kTransparent = 0;

// Fade and fly directions.
inline constexpr int kFadeIn = 1;
inline constexpr int kFadeOut = -1;

// Keys of the fixed faces.
inline constexpr const char* kBackKey = "MV_BACK";
inline constexpr const char* kFaceKey = "MV_FACE";

}  // namespace MahCodes
