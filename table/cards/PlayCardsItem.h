#pragma once
// One item of the card-group list: a row of cards, an optional label, and
// the value the list reports when the item is chosen.

class uiBMText;
class uiDragCards;

struct PlayCardsItem {
  uiDragCards* lpCards = nullptr;
  uiBMText* lpName = nullptr;
  int nValue = 0;
};
