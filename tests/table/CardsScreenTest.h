#pragma once
// The fixture of the card binder suites: the card views' fixture with the
// card screen (cards_screen.xml) built.

#include "CardsTest.h"
#include "ScreenTest.h"

#include "table/CCfgCardsList.h"
#include "table/CCfgDragCards.h"
#include "table/CCfgPlayCards.h"

#include "config/uiTVTool.h"

#include <string>

class CardsScreenTest : public ScreenTest<CardsTest> {
 protected:
  void SetUp() override {
    CardsTest::SetUp();
    Build(std::string(kTable) + "cards_screen.xml", "KW_CARDS");
  }
};
