#pragma once
// The fixture of the shown tile's and the claim list's suites: the tile
// fixture with the large tile, its shadow and the list background
// (res_shown.xml) and the faces of mah/shown loaded, and helpers that build
// discard areas, melds and tiles on the fixture's layer.

#include "tests/table/MahTest.h"

#include "table/tiles/MahCodes.h"
#include "table/tiles/OutMahUI.h"

#include "client/TCOMB_C.h"

#include <gtest/gtest.h>

class ShownMahTest : public MahTest {
 protected:
  void SetUp() override {
    MahTest::SetUp();
    ASSERT_TRUE(CResMgr::instance()->parseXML("res_shown.xml"));
    UseFaces("shown");
    ASSERT_TRUE(MahUI::LoadMahjongConfig());
  }

  static TMAH_C Tile(int value) {
    TMAH_C t;
    t.mah = static_cast<signed char>(value);
    return t;
  }
  static TMAHS_C Tiles(std::initializer_list<int> values) {
    TMAHS_C tiles;
    for (int v : values) tiles.push_back(Tile(v));
    return tiles;
  }
  // A pung of the value, one tile of it claimed from the seat.
  static TCOMB_C Pung(int value, short from) {
    TCOMB_C meld;
    meld.mahs = Tiles({value, value, value});
    meld.mahsCopy = meld.mahs;
    meld.outMahs = Tiles({value});
    meld.from = from;
    meld.kind = MahCodes::kKindPung;
    return meld;
  }
  static TCOMB_C Chow(int first, short from) {
    TCOMB_C meld;
    meld.mahs = Tiles({first, first + 1, first + 2});
    meld.mahsCopy = meld.mahs;
    meld.outMahs = Tiles({first + 1});
    meld.from = from;
    meld.kind = MahCodes::kKindChow;
    return meld;
  }

  // A discard area of group 1 for the direction at (x, y), its lines laid out.
  OutMahUI* MakeDiscards(short local, const TMAHS_C& tiles, float x = 300, float y = 300) {
    auto* out = new OutMahUI();
    EXPECT_TRUE(out->Create("出牌", 0, 0, owner, nullptr));
    EXPECT_TRUE(top->AppendChild(out, x, y));
    out->SetGroupID(1);
    out->SetLocal(local);
    out->SetMahs(tiles, MahCodes::kSetMahsResetNow);
    return out;
  }
};
