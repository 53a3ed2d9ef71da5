#pragma once
// One fly order of a hand of cards: which faces go to which hand. A null
// target deletes the cards from the source instead. Copying copies all
// members.

#include <vector>

class uiPlayCards;

struct TFLYCARDDATA {
  std::vector<unsigned char> vctCards;  // the faces to move, in order
  std::vector<unsigned char> vctOrder;  // the sort order given to the target after a move-up
  std::vector<unsigned char> vctSuits;  // per card, the suit id for the moved card (missing: kept)
  uiPlayCards* lpTarget = nullptr;      // the receiving hand, or null
  long nNotifyID = 0;                   // reported by the target with 2026 when all have arrived
};
