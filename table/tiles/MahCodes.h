#pragma once
// The codes of the tile views: gathers the program relies on, body frames,
// joker marks, tints and the commands the tile containers send up.

#include "GUI/Source/GuiTypes.h"

#include <cstddef>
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


// Commands the tile containers send to their owner.
inline constexpr UINT kClaimTouched = 1531;  // claim choice touched (index, meld handle)
inline constexpr UINT kDiscard = 1544;       // (how, tile value)
inline constexpr UINT kRowDone = 1548;       // a row's animation chain ended (row handle, 0 deal/draw, 1 sort)
inline constexpr UINT kDealDone = 1549;
inline constexpr UINT kSortDone = 1550;
inline constexpr UINT kChosen = 1551;        // (1 chosen, 0 not, tile value)

// How a discard was asked for.
inline constexpr UINT kOutByKey = 0;
inline constexpr UINT kOutBySecondPress = 1;
inline constexpr UINT kOutByDrag = 2;

// What a finished chain was.
inline constexpr DWORD kChainFlight = 0;
inline constexpr DWORD kChainSort = 1;

// Hand animations, in frames at 60 a second.
inline constexpr std::size_t kDealGroup = 4;
inline constexpr UINT kDealFrames = 12;
inline constexpr UINT kDealLaterDelay = 10;
inline constexpr UINT kDealTailDelay = 30;
inline constexpr FLOAT kDropRise = 100;
inline constexpr UINT kDrawFrames = 40;
inline constexpr UINT kSortFrames = 20;
inline constexpr UINT kChooseFrames = 10;
inline constexpr int kSortWaitMs = 500;
inline constexpr int kDealTailSoundMs = 500;
inline constexpr FLOAT kJokerRise = 50;
inline constexpr UINT kJokerDelay = 20;
inline constexpr int kMsPerSecond = 1000;
inline constexpr int kFramesPerSecond = 60;


// Meld kinds the meld view treats apart.
inline constexpr unsigned char kKindChow = 1;
inline constexpr unsigned char kKindPung = 2;
inline constexpr unsigned char kKindKong = 3;
inline constexpr unsigned char kKindConcealedKong = 4;
inline constexpr unsigned char kKindAddedKong = 5;
inline constexpr unsigned char kKindStacked = 8;
// The groups of a hand shown at the end: a pair, a pair of jokers, a
// special hand's group and the odd single tile.
inline constexpr unsigned char kKindPair = 9;
inline constexpr unsigned char kKindJokerPair = 11;
inline constexpr unsigned char kKindSpecial = 12;
inline constexpr unsigned char kKindSingle = 13;
// A shown hand of groups lacks the drawn tile's room unless its group
// tiles leave this remainder by three.
inline constexpr std::size_t kShownHandRemainder = 2;

inline constexpr std::size_t kMeldLayer = 3;  // tiles in one layer of a meld
inline constexpr std::size_t kKongTiles = 4;
inline constexpr short kSeats = 4;

// From styles of a meld: the taken tile lying, or a "from" sign.
inline constexpr signed char kFromLying = 0;
inline constexpr signed char kFromSign = 1;
inline constexpr UINT kFromFrames = 20;

// The meld-with-the-lying-tile gathers.
inline constexpr BYTE kGatherLeftLying = 6;
inline constexpr BYTE kGatherOwnDiscard = 3;
inline constexpr BYTE kGatherRightLying = 9;
inline constexpr BYTE kGatherTopLying = 12;
inline constexpr BYTE kGatherOwnLyingLeft = 16;
inline constexpr BYTE kGatherOwnLyingRight = 15;
// The side seats' standing hands.
inline constexpr BYTE kGatherLeftStanding = 5;
inline constexpr BYTE kGatherRightStanding = 8;


// Seat directions of the table widgets.
inline constexpr short kLocalLeft = 0;
inline constexpr short kLocalBottom = 1;
inline constexpr short kLocalRight = 2;
inline constexpr short kLocalTop = 3;
inline constexpr short kLocalNone = 255;

// Discard areas.
inline constexpr int kBareLineLimit = 10;
inline constexpr FLOAT kDiscardRowLift = 18;  // the rows' room for a chosen tile, never used here
inline constexpr int kSetMahsReset = 0;
inline constexpr int kSetMahsResetNow = 1;
inline constexpr int kSetMahsClear = 2;


// Wall sides: gathers per direction, and the rows' lift they sit above.
inline constexpr BYTE kGatherWallLeft = 7;
inline constexpr BYTE kGatherWallBottom = 4;
inline constexpr BYTE kGatherWallRight = 10;
inline constexpr BYTE kGatherWallTop = 13;
inline constexpr FLOAT kWallRowLift = 18;
inline constexpr std::size_t kStackPlaces = 2;

}  // namespace MahCodes
