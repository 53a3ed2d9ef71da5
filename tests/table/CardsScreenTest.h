#pragma once
// The fixture of the card binder suites: the card views' fixture with the
// card screen (cards_screen.xml) built over it.

#include "CardsTest.h"
#include "LayoutScreenTest.h"

#include "table/cards/CCfgCardsList.h"
#include "table/cards/CCfgDragCards.h"
#include "table/cards/CCfgPlayCards.h"

#include "config/uiTVTool.h"

class CardsScreenTest : public LayoutScreenTest<CardsTest> {
 protected:
  CardsScreenTest() : LayoutScreenTest("cards_screen.xml", "KW_CARDS") {}
};
