#pragma once
// The fixture of the tile binder suites: the tile views' fixture with the
// players' faces and the tile screen (mah_screen.xml) built over it.

#include "tests/table/LayoutScreenTest.h"
#include "tests/table/MahTest.h"

// The tile views' fixture with every seat's gathers on the search path.
class PlayerFacesTest : public MahTest {
 protected:
  void SetUp() override {
    MahTest::SetUp();
    UseFaces("players");
  }
};

class MahScreenTest : public LayoutScreenTest<PlayerFacesTest> {
 protected:
  MahScreenTest() : LayoutScreenTest("mah_screen.xml", "KW_MAHS") {}
};
