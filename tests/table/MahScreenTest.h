#pragma once
// The fixture of the tile binder suites: the tile views' fixture with the
// players' faces and the tile screen (mah_screen.xml) built.

#include "tests/table/MahTest.h"
#include "tests/table/ScreenTest.h"

#include <string>

class MahScreenTest : public ScreenTest<MahTest> {
 protected:
  void SetUp() override {
    MahTest::SetUp();
    UseFaces("players");
    Build(std::string(kTable) + "mah_screen.xml", "KW_MAHS");
  }
};
