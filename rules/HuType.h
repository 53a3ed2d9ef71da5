#pragma once
// How a seat's hand ended (its hu type), and how the hand ended for the
// table (the end type, the first winner's hu type or a drawn hand). The
// judges set them; the scoring and the fans read them.

enum HuType : unsigned char {
  HU_NONE = 0,          // not ended
  HU_SELF_DRAWN = 1,    // won on the seat's own draw
  HU_DISCARD = 2,       // won on another seat's discard
  HU_ROB_KONG = 3,      // won by robbing a kong
  HU_ROB_FLOWER = 4,    // won by robbing a replaced flower
  HU_DRAWN = 5,         // a drawn hand: nobody won
  HU_WAIT_DRAWN = 6,    // waiting at a drawn hand, scored on its best wait
};
