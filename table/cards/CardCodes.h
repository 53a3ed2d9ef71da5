#pragma once
// The command codes of the card views (cards, hands, drag groups and the
// card-group list), sent to their owners; first and second values in the
// comments. The toolkit's own codes are GUI/Source/GuiCommand.h's.

#include "GUI/Source/GuiCommand.h"

namespace CardCodes {

inline constexpr UINT kPassOn = 37;           // passed up unchanged by a hand
inline constexpr UINT kListItemChosen = 1121; // card-group list item pressed (item value, 0)
inline constexpr UINT kMoveEnd = 2025;        // a card's queued move ended (0, 0)
inline constexpr UINT kFlyEnd = 2026;         // a hand's pending flight ended (0, notify id)
inline constexpr UINT kRectChecked = 2027;    // a rectangle selection changed the checked cards (0, 0)
inline constexpr UINT kCardEnter = 2028;      // the pointer entered a card (0, 0)
inline constexpr UINT kUpStep = 2029;         // a move-up step starts (old-order index, notify id)
inline constexpr UINT kCardClick = 2030;      // card: (click state, face); hand: (position, checked)
// The click states after which a card reports 2030: BUTTON_CLICKED and this.
inline constexpr UINT kClickAgain = 3;
inline constexpr UINT kDropAbove = 2031;      // the drag group was dropped above its hand (0, 0)

}  // namespace CardCodes

// The card byte: 1 to 54 are faces, 0 the back, kNeverSet a card never set.
namespace CardBytes {
inline constexpr unsigned char kBack = 0;
inline constexpr unsigned char kNeverSet = 55;
inline constexpr int kBackFrame = 54;
}  // namespace CardBytes

// The order in which a hand lists and places its cards (CARD_FLAG).
enum CARD_FLAG : unsigned char {
  CARD_FLAG_NORMAL = 0,
  CARD_FLAG_MOVEUP = 1,
};

// How a hand moves its cards (slow style).
namespace SlowStyles {
inline constexpr unsigned char kAtOnce = 0;
inline constexpr unsigned char kGlide = 1;
inline constexpr unsigned char kFadeIn = 2;
inline constexpr unsigned char kFadeOut = 3;
}  // namespace SlowStyles
