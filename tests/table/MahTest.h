#pragma once
// The fixture of the tile view suites: the table widget fixture with the
// tile resources (res_mah.xml) loaded first, since the face loader reads
// block sizes from them, and the tile-face tables emptied around each case.
// UseFaces puts one face file folder of mah/ on the search path.
//
//   class LoaderTest : public MahTest {};
//   TEST_F(LoaderTest, Reads) {
//     UseFaces("good");
//     EXPECT_TRUE(MahUI::LoadMahjongConfig());
//   }

#include "client/TMAH_C.h"
#include "table/tiles/MahUI.h"
#include "table/tiles/OutMahUI.h"

#include "tests/table/MidHandTiles.h"
#include "tests/table/widgets/TableWidgetTest.h"

#include "platform/engine/core/Files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using midhand::Tiles;

class MahTest : public TableWidgetTest {
 protected:
  void SetUp() override {
    TableWidgetTest::SetUp();
    ASSERT_TRUE(CResMgr::instance()->parseXML("res_mah.xml"));
    MahUI::ResetMahjongConfig();
  }

  void TearDown() override {
    if (!faces.empty()) engine::Files::instance().removeSearchPath(faces);
    MahUI::ResetMahjongConfig();
    TableWidgetTest::TearDown();
  }

  void UseFaces(const std::string& folder) {
    faces = std::string(kTable) + "mah/" + folder + "/";
    engine::Files::instance().addSearchPathInFront(faces);
  }

  // The tiles of each line of a discard area, first line first.
  static std::vector<int> LineCounts(const OutMahUI* out) {
    std::vector<HandMahUI*> rows;
    out->GetMahUIs(rows);
    std::vector<int> counts;
    for (const HandMahUI* row : rows) counts.push_back(row->GetMahCount());
    return counts;
  }

  std::string faces;
};
