#pragma once
// The fixture of the card binder suites: the card views' fixture with the
// card screen (cards_screen.xml) built over it.

#include "CardsTest.h"
#include "LayoutScreenTest.h"

#include "table/CCfgCardsList.h"
#include "table/CCfgDragCards.h"
#include "table/CCfgPlayCards.h"

#include "config/uiTVTool.h"

class CardsScreenTest : public LayoutScreenTest<CardsTest> {
 protected:
  CardsScreenTest() : LayoutScreenTest("cards_screen.xml", "KW_CARDS") {}
};
