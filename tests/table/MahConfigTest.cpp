// The tile-face loader: what each face file leaves in the tables, the log
// line of each failure, first-wins and carry-over, and the look-ups.

#include "tests/table/MahTest.h"

#include "tests/app/bridge/LogCapture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Runs the tile-face loader on small fixture folders and checks the static MahUI tables it fills.
// A test puts a folder on the search path with UseFaces, calls LoadMahjongConfig, then reads the
// group, gather and face tables directly or through the look-ups. The tables outlive a call and a
// second load reads nothing, so the test that walks several folders resets them and drops the old
// path each round. The last test loads the shipped assets instead of a fixture folder.
class MahConfigTest : public MahTest {
 protected:
  static TMAH_C Tile(int value) {
    TMAH_C tile;
    // The value narrows to a signed char, so it has to stay at or below 127; the largest passed
    // here is 100.
    tile.mah = static_cast<signed char>(value);
    return tile;
  }
  static bool Logged(const LogCapture& log, const std::string& text) {
    // Held in a local so that begin and end come from one container, whether or not lines() builds
    // a new one per call.
    const std::vector<std::string> lines = log.lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
  }
};

struct LoadCase {
  const char* folder;
  bool loaded;
  const char* logged;  // empty: no loader line
  // Compared in the table's own iteration order, so {1, 2} checks the order as well as the ids.
  std::vector<int> groups;
  std::size_t faces;
};

TEST_F(MahConfigTest, EachFileLeavesWhatWasReadBeforeItsFault) {
  // A failed load does not roll back: "no_val" keeps group 1 and the one face read before the
  // fault. "no_gather_id" leaves no group at all. "no_faces" and "missing" log nothing, so only
  // the return value tells of them.
  const LoadCase cases[] = {
      {"good", true, "", {1, 2}, 5},
      {"faces_after", false, "[MAH_LOG]Load Mah Face Error : No GroupID ! ", {1}, 0},
      {"no_faces", false, "", {1}, 0},
      {"no_val", false, "[MAH_LOG]Load Mah Face Error : No Val ! ", {1}, 1},
      {"no_keyword", false, "[MAH_LOG]Load Mah Face Error : No KEYWORK ! ", {1}, 0},
      {"no_gather_id", false, "[MAH_LOG]Load Mah Face Error : No GatherID ! ", {}, 0},
      {"missing", false, "", {}, 0},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.folder);
    // Without the reset the second row's load would read nothing, return true and show the tables
    // of "good" again.
    MahUI::ResetMahjongConfig();
    UseFaces(c.folder);
    LogCapture log;
    EXPECT_EQ(MahUI::LoadMahjongConfig(), c.loaded);
    // An empty expectation means no loader line at all.
    EXPECT_EQ(Logged(log, *c.logged ? c.logged : "[MAH_LOG]"), *c.logged != 0);
    std::vector<int> groups;
    for (const auto& [id, group] : MahUI::ms_tMahGroupConfigs) groups.push_back(id);
    EXPECT_EQ(groups, c.groups);
    EXPECT_EQ(MahUI::ms_tMahFaces.size(), c.faces);
    // The old folder has to leave the search path, or the "missing" row would find the face file
    // of an earlier row.
    engine::Files::instance().removeSearchPath(faces);
    faces.clear();
  }
}

// The one attempt counts even when it fails: the second call returns true but leaves the failed
// result standing. Had "good" been read, there would be 5 faces and a group 2.
TEST_F(MahConfigTest, ASecondCallReadsNothingEvenAfterAFailure) {
  UseFaces("no_faces");
  EXPECT_FALSE(MahUI::LoadMahjongConfig());
  engine::Files::instance().removeSearchPath(faces);
  UseFaces("good");
  EXPECT_TRUE(MahUI::LoadMahjongConfig());
  EXPECT_TRUE(MahUI::ms_tMahFaces.empty());
  EXPECT_EQ(MahUI::GetmahGroupConfig(2), nullptr);
}

TEST_F(MahConfigTest, FirstGroupAndGatherWinAndBodiesCarryOver) {
  UseFaces("good");
  ASSERT_TRUE(MahUI::LoadMahjongConfig());
  const tagMahGroupConfig* group = MahUI::GetmahGroupConfig(1);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->Keyword, "标准");
  EXPECT_EQ(group->ColorDisable, kDefaultColorDisable);
  EXPECT_EQ(group->ShadowShowingMahOffset, tagPoint(3, 4));
  EXPECT_EQ(group->ResCombListBack, "M.Mark");
  EXPECT_EQ(group->ResCombFrom, "M.Joker");

  const tagMahGatherConfig* first = MahUI::GetMahGatherConfig(1, 1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Keyword, "手牌");
  EXPECT_EQ(first->MahDisWidth, 28);
  EXPECT_EQ(first->MahDisHeight, 38);
  EXPECT_EQ(first->MahDisOverlap, 9);
  // The block size is separate from the 28 x 38 above; MahUIWidth and MahUIHeight answer with this
  // 30 x 40.
  EXPECT_EQ(first->tMahConfig.cBlockWidth, 30);
  EXPECT_EQ(first->tMahConfig.cBlockHeight, 40);
  EXPECT_EQ(first->tMahConfig.FaceOffset, tagPoint(5, 6));
  EXPECT_EQ(first->tMahConfig.JokerOffset, tagPoint(1, 2));
  EXPECT_EQ(first->tMahConfig.DisableOffset, tagPoint(7, 8));
  EXPECT_EQ(first->ShadowStartOffset, tagPoint(-2, 1));
  EXPECT_EQ(first->ShadowEndOffset, tagPoint(2, 1));
  EXPECT_EQ(first->PopOffset, tagPoint(0, 12));
  EXPECT_EQ(first->FromOffset, tagPoint(4, -4));

  // Gather 2 names an unknown body: the texts and the block size it
  // leaves out come from gather 1; the reset fields do not.
  const tagMahGatherConfig* second = MahUI::GetMahGatherConfig(1, 2);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->tMahConfig.ResMahBlock, "M.Unknown");
  EXPECT_EQ(second->tMahConfig.ResMahFace, "M.Faces");
  EXPECT_EQ(second->tMahConfig.FaceOffset, tagPoint(5, 6));
  EXPECT_EQ(second->tMahConfig.SetCount, 2);
  EXPECT_EQ(second->tMahConfig.cBlockWidth, 30);
  EXPECT_EQ(second->Keyword, "");
  EXPECT_EQ(second->MahDisWidth, 0);
  EXPECT_EQ(second->PopOffset, kDefaultPopOffset);

  const tagMahGatherConfig* wide = MahUI::GetMahGatherConfig(1, 3);
  ASSERT_NE(wide, nullptr);
  // The block width is kept in one byte, so 300 wraps to 44, the width the look-up test expects
  // for this gather.
  EXPECT_EQ(wide->tMahConfig.cBlockWidth, 300 % 256);
  EXPECT_EQ(wide->tMahConfig.ResMahFace, "");  // present and empty replaces

  // Across the group boundary the body still carries over.
  const tagMahGatherConfig* other = MahUI::GetMahGatherConfig(2, 7);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->tMahConfig.ResMahBlock, "M.Wide");
  EXPECT_EQ(other->tMahConfig.SetCount, 1);
  EXPECT_EQ(other->tMahConfig.FaceOffset, tagPoint(9, 6));
  EXPECT_EQ(other->ShadowStartOffset, tagPoint(0, 6));
}

TEST_F(MahConfigTest, ColoursReadHexDecimalAndEmpty) {
  UseFaces("good");
  ASSERT_TRUE(MahUI::LoadMahjongConfig());
  const tagMahGroupConfig* group = MahUI::GetmahGroupConfig(2);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->ColorDisable, 0xFF102030u);
  // Compared with the other field, not a literal: both colours must read to the same 32-bit value,
  // top byte included.
  EXPECT_EQ(group->ColorAlready4, group->ColorDisable);
  EXPECT_EQ(group->ColorExist, kDefaultColorExist);
  EXPECT_EQ(group->ShadowShowingMahOffset, tagPoint(11, 0));
}

TEST_F(MahConfigTest, LookUps) {
  UseFaces("good");
  ASSERT_TRUE(MahUI::LoadMahjongConfig());
  struct FaceCase {
    int value;
    int frame;
    const char* name;
  };
  const FaceCase faceCases[] = {
      {17, 0, "一万"}, {18, 1, "二万"},  // the first face of a value wins
      {100, 2, "牌背"}, {5, -1, "错误"},
  };
  for (const FaceCase& c : faceCases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(MahUI::MahUIAniFrame(Tile(c.value)), c.frame);
    EXPECT_EQ(MahUI::MahUIName(Tile(c.value)), c.name);
  }
  // Names match by exact case. An unknown name gives 0, so 0 cannot be told from a name that is
  // missing.
  EXPECT_EQ(MahUI::GetMahVal("MV_BACK"), 100);
  EXPECT_EQ(MahUI::GetMahVal("MV_FACE"), 101);
  EXPECT_EQ(MahUI::GetMahVal("MV_back"), 0);
  EXPECT_EQ(MahUI::GetMahVal("MV_NONE"), 0);

  struct GatherCase {
    int group, gather, width, height;
    tagPoint pop;
  };
  // Group 1 without a gather 9 and a missing group 9 both answer with zeros, the pop offset
  // included, so callers of these look-ups need no null check. GetMahGatherConfig itself returns
  // null for them.
  const GatherCase gatherCases[] = {
      {1, 1, 30, 40, {0, 12}}, {1, 3, 44, 40, {0, 18}}, {1, 9, 0, 0, {0, 0}}, {9, 1, 0, 0, {0, 0}},
  };
  for (const GatherCase& c : gatherCases) {
    SCOPED_TRACE(testing::Message() << c.group << "/" << c.gather);
    EXPECT_EQ(MahUI::MahUIWidth(c.group, c.gather), c.width);
    EXPECT_EQ(MahUI::MahUIHeight(c.group, c.gather), c.height);
    EXPECT_EQ(MahUI::MahUIPopOffset(c.group, c.gather), c.pop);
  }
  EXPECT_EQ(MahUI::GetMahGatherConfig(9, 1), nullptr);
}

TEST_F(MahConfigTest, ShippedFileLoadsWithItsResources) {
  engine::Files::instance().addSearchPathInFront(ASSETS_BUILD_DIR);
  // Added last and in front, so the source folder is searched before the build folder.
  engine::Files::instance().addSearchPathInFront(ASSETS_SOURCE_DIR);
  faces = ASSETS_SOURCE_DIR;
  ASSERT_TRUE(CResMgr::instance()->parseXML("Res/Mah.xml"));
  LogCapture log;
  EXPECT_TRUE(MahUI::LoadMahjongConfig());
  EXPECT_FALSE(Logged(log, "[MAH_LOG]"));
  EXPECT_NE(MahUI::GetMahVal("MV_BACK"), 0);
  EXPECT_NE(MahUI::GetMahVal("MV_FACE"), 0);
  for (int gather : {1, 2, 5, 6, 8, 9, 11, 12}) {
    SCOPED_TRACE(gather);
    // MahUIWidth also gives 0 for a gather that does not exist, so this check comes first to tell
    // a missing gather from one without a size.
    ASSERT_NE(MahUI::GetMahGatherConfig(1, gather), nullptr);
    EXPECT_NE(MahUI::MahUIWidth(1, gather), 0);
  }
  engine::Files::instance().removeSearchPath(ASSETS_BUILD_DIR);
}

}  // namespace
