/*
 * Checks how CSceneFlow::loadSceneData turns keyed XML elements into the static record
 * ms_sceneData, and how the ISceneFlow getters hand that record out. The table test writes each
 * XML text to a temporary file, loads it and compares the whole record as one line of text, so a
 * field that changes unexpectedly fails a row as well. Because the record is static and outlives a
 * test, it is cleared around each test and between rows. Further tests follow the area ids into
 * LobbyDataCache, make loads fail over a filled and an empty record, and load the real asset.
 */
#include "app/flow/CSceneFlow.h"
#include "app/caches/LobbyDataCache.h"

#include "tests/app/bridge/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

using Record = CSceneFlow::SceneData;

// The comma depends on the text gathered so far, not on the position, so leading empty texts leave
// no trace: {"", "x"} gives "[x]", and {""} looks like an empty list.
std::string joined(const std::list<std::string>& texts) {
  std::string out;
  for (const std::string& text : texts) out += (out.empty() ? "" : ",") + text;
  return "[" + out + "]";
}

// The whole record in one line: switches, bank numbers, the lists, then
// each group as caption/name/info/base/kind/limit/online count and each
// extra area as index/area id/area key/logo key/button key/registration
// key/hint.
std::string describe(const Record& r) {
  std::string out = "muti=" + std::to_string(r.mutiConsole) + " main=" + std::to_string(r.mainGroup) +
                    " bank=" + std::to_string(r.bankMinimum) + "/" +
                    std::to_string(r.bankFineTuneNumber) + " hide=" + joined(r.hideSigns) +
                    " help=" + joined(r.helpTexts) + " tips=" + joined(r.tipTexts) +
                    " res=" + joined(r.resNames) + " groups=[";
  // Each group ends with ";", the last one too, and an unset text leaves nothing between its
  // slashes: "/b///1/0/0;" is a group with just the name b, kind 1 and two zeros.
  for (const auto& g : r.groups)
    out += g.caption + "/" + g.name + "/" + g.info + "/" + g.base + "/" + std::to_string(g.kind) +
           "/" + std::to_string(g.limit) + "/" + std::to_string(g.onlinecnt) + ";";
  out += "] areas=[";
  // An area without a key shows empty logo, button and registration keys, as in "103/9/////;".
  for (const auto& a : r.extraAreas)
    out += a.index + "/" + a.areaId + "/" + a.areaKey + "/" + a.logoKey + "/" + a.btnKey + "/" +
           a.regKey + "/" + a.hintText + ";";
  return out + "]";
}

// The text of a cleared record, expected where the XML sets nothing or a later element undoes what
// an earlier one set.
const std::string EMPTY = "muti=0 main=0 bank=0/0 hide=[] help=[] tips=[] res=[] groups=[] areas=[]";

// Clears the static record before and after each test, so that nothing passes between these tests
// and others in the same process. It also owns the temporary XML file.
class SceneDataTest : public ::testing::Test {
 protected:
  void SetUp() override { CSceneFlow::ms_sceneData = {}; }
  void TearDown() override {
    CSceneFlow::ms_sceneData = {};
    std::remove(path().c_str());
  }
  // The name is the same for the whole process, so each write replaces the file of the write
  // before.
  static std::string path() {
    return ::testing::TempDir() + "SceneData_" + std::to_string(getpid()) + ".xml";
  }

  std::string write(const std::string& xml) const {
    // One file per process: CTest runs the cases side by side.
    std::ofstream(path(), std::ios::binary) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" << xml;
    // The unnamed stream is closed at the end of its statement, so the text is complete in the
    // file before a caller loads this path.
    return path();
  }
};

// One load: the label shown on failure, the XML without its declaration, and the describe() text
// expected afterwards.
struct DataRow {
  const char* what;
  const char* xml;
  std::string record;
};

// In the first row group 甲 names no kind and gets 1. 乙 sets kind 3 and takes base 1, info i and
// limit 5 from 甲; the third group takes the name 乙 and kind 3 but sets base 2 and online count 9.
// No caption is given there, and it comes out equal to the base. Repeated elements differ by key:
// tips add up over two elements, while groups, hidden signs and resource files start again with
// the later one.
const DataRow DATA_ROWS[] = {
    {"a group without an attribute takes the group before's (kind 1 for the first)",
     R"(<A key="IS_MAINGROUP" value="T">
          <G name="甲" base="1" info="i" limit="5"/>
          <G kind="3" name="乙"/>
          <G onlinecnt="9" base="2"/>
        </A>)",
     "muti=0 main=1 bank=0/0 hide=[] help=[] tips=[] res=[] groups=[1/甲/i/1/1/5/0;1/乙/i/1/3/5/0;"
     "2/乙/i/2/3/5/9;] areas=[]"},
    {"the main-group switch: only \"T\" is on; a later element without value keeps it and "
     "replaces the groups",
     R"(<A key="IS_MAINGROUP" value="T"><G name="a"/></A>
        <B key="IS_MAINGROUP"><G name="b"/></B>)",
     "muti=0 main=1 bank=0/0 hide=[] help=[] tips=[] res=[] groups=[/b///1/0/0;] areas=[]"},
    {"a value other than \"T\" switches the main group off",
     R"(<A key="IS_MAINGROUP" value="T"/><A key="IS_MAINGROUP" value="t"/>)", EMPTY},
    {"hidden signs only with \"T\", from the children that have one; a later element empties them",
     R"(<A key="IS_HIDESIGN" value="T"><S hideSign="x"/><S/><S hideSign="y"/></A>)",
     "muti=0 main=0 bank=0/0 hide=[x,y] help=[] tips=[] res=[] groups=[] areas=[]"},
    {"hidden signs switched off", R"(<A key="IS_HIDESIGN" value="T"><S hideSign="x"/></A>
                                     <A key="IS_HIDESIGN" value="F"><S hideSign="y"/></A>)",
     EMPTY},
    {"the bank numbers, each child setting what it names",
     R"(<A key="BANKINFO"><B minimum="100" fineTuneNumber="5"/><B minimum="200"/></A>)",
     "muti=0 main=0 bank=200/5 hide=[] help=[] tips=[] res=[] groups=[] areas=[]"},
    {"the multi-console switch", R"(<A key="IS_MUTICONSOLE" value="T"/>)",
     "muti=1 main=0 bank=0/0 hide=[] help=[] tips=[] res=[] groups=[] areas=[]"},
    {"the multi-console switch off for any other value", R"(<A key="IS_MUTICONSOLE" value="TRUE"/>)",
     EMPTY},
    {"help texts and tips appended in order, children without value skipped",
     R"(<A key="HELP_TEXT"><T value="一"/><T/><T value="二"/></A>
        <B key="TIP_TEXT"><T value="t1"/></B><B key="TIP_TEXT"><T value="t2"/></B>)",
     "muti=0 main=0 bank=0/0 hide=[] help=[一,二] tips=[t1,t2] res=[] groups=[] areas=[]"},
    {"every child's resource files, in order",
     R"(<A key="RES_NAME"><R value="a.xml,b.xml"/><R value="c.xml"/></A>)",
     "muti=0 main=0 bank=0/0 hide=[] help=[] tips=[] res=[a.xml,b.xml,c.xml] groups=[] areas=[]"},
    {"a second resource element replaces the list",
     R"(<A key="RES_NAME"><R value="a.xml"/></A><A key="RES_NAME"><R value="z.xml"/></A>)",
     "muti=0 main=0 bank=0/0 hide=[] help=[] tips=[] res=[z.xml] groups=[] areas=[]"},
    {"extra areas get the indices 101, 102, 103 and the keys made from the area key; "
     "an area with a missing attribute is added all the same",
     R"(<A key="EXTRA_AREA_INFO">
          <E AreaID="7" AreaKey="QQ" HintText="hint"/>
          <E AreaKey="WX" HintText="h2"/>
          <E AreaID="9"/>
        </A>)",
     "muti=0 main=0 bank=0/0 hide=[] help=[] tips=[] res=[] groups=[] areas=["
     "101/7/QQ/KW_GUI_QQ_LOGO/KW_BTN_QQ/KW_GUI_REG_QQ/hint;"
     "102//WX/KW_GUI_WX_LOGO/KW_BTN_WX/KW_GUI_REG_WX/h2;103/9/////;]"},
    {"element names are not looked at; elements without a known key are skipped",
     R"(<Whatever key="IS_MUTICONSOLE" value="T"/><IS_MAINGROUP value="T"/><X key="OTHER"/>)",
     "muti=1 main=0 bank=0/0 hide=[] help=[] tips=[] res=[] groups=[] areas=[]"},
};

TEST_F(SceneDataTest, ElementsByKey) {
  for (const DataRow& row : DATA_ROWS) {
    SCOPED_TRACE(row.what);
    // Rows expect complete records, so nothing of the row before may remain.
    CSceneFlow::ms_sceneData = {};
    EXPECT_TRUE(CSceneFlow::loadSceneData(write(row.xml)));
    EXPECT_EQ(describe(CSceneFlow::ms_sceneData), row.record);
  }
}

// The second area has no id, so 102 is absent from the cache's map, but it still uses up its
// index: the third area is 103, not 102.
TEST_F(SceneDataTest, TheAreaIdsReachTheLobbyCacheByIndex) {
  ASSERT_TRUE(CSceneFlow::loadSceneData(write(R"(<A key="EXTRA_AREA_INFO">
      <E AreaID="7" AreaKey="QQ" HintText="a"/><E AreaKey="WX" HintText="b"/><E AreaID="9"/>
    </A>)")));
  std::map<int, std::string> areas;
  LobbyDataCache::sharedCache()->getExtraAreaInfo(areas);
  EXPECT_EQ(areas, (std::map<int, std::string>{{101, "7"}, {103, "9"}}));
}

TEST_F(SceneDataTest, AFileThatCannotBeReadOrParsedLeavesTheRecord) {
  ASSERT_TRUE(CSceneFlow::loadSceneData(write(R"(<A key="IS_MUTICONSOLE" value="T"/>)")));
  // The switch is on in this snapshot, so a failed load that cleared the record would show as a
  // difference.
  const std::string before = describe(CSceneFlow::ms_sceneData);
  EXPECT_FALSE(CSceneFlow::loadSceneData(::testing::TempDir() + "no-such-scene-data.xml"));
  EXPECT_EQ(describe(CSceneFlow::ms_sceneData), before);

  // Capturing starts after the load of the missing file, so the line looked for belongs to the
  // parse failure.
  LogCapture log;
  // The main-group element opens before the broken part, yet the switch stays off: a file that
  // does not parse is not applied in part.
  EXPECT_FALSE(CSceneFlow::loadSceneData(write(R"(<A key="IS_MAINGROUP" value="T"><G></A>)")));
  EXPECT_EQ(describe(CSceneFlow::ms_sceneData), before);
  EXPECT_THAT(log.texts(), ::testing::Contains(::testing::HasSubstr("does not parse")));

  // From a cleared record, a failed load must not fill in defaults either.
  CSceneFlow::ms_sceneData = {};
  EXPECT_FALSE(CSceneFlow::loadSceneData(::testing::TempDir() + "no-such-scene-data.xml"));
  EXPECT_EQ(describe(CSceneFlow::ms_sceneData), EMPTY);
}

TEST_F(SceneDataTest, TheGettersCopyTheRecord) {
  ASSERT_TRUE(CSceneFlow::loadSceneData(write(R"(
      <A key="HELP_TEXT"><T value="一"/><T value="二"/></A>
      <A key="TIP_TEXT"><T value="t"/></A>
      <A key="IS_HIDESIGN" value="T"><S hideSign="x"/></A>
      <A key="BANKINFO"><B minimum="100" fineTuneNumber="5"/></A>
      <A key="IS_MAINGROUP" value="T"><G name="g"/></A>
      <A key="RES_NAME"><R value="r.xml"/></A>
      <A key="EXTRA_AREA_INFO"><E AreaID="1" AreaKey="K" HintText="h"/></A>)")));
  // Positions count from 0, and one outside the two texts answers false without touching the
  // caller's string. The rows share that string, so 2 and -1 still show "二" from the row before
  // them.
  std::string help = "unchanged";
  const struct {
    int n;
    bool found;
    const char* text;
  } rows[] = {{0, true, "一"}, {1, true, "二"}, {2, false, "二"}, {-1, false, "二"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.n);
    EXPECT_EQ(ISceneFlow::getHelpText(help, row.n), row.found);
    EXPECT_EQ(help, row.text);
  }
  // The same list goes through three getters, starting with a stale entry: each getter replaces
  // the contents instead of appending.
  std::list<std::string> texts = {"stale"};
  ISceneFlow::getLoginingTips(texts);
  EXPECT_EQ(texts, std::list<std::string>{"t"});
  ISceneFlow::getHideSign(texts);
  EXPECT_EQ(texts, std::list<std::string>{"x"});
  ISceneFlow::getSceneRes(texts);
  EXPECT_EQ(texts, std::list<std::string>{"r.xml"});
  std::list<ISceneFlow::SFGroupInfo> groups;
  ISceneFlow::getDefaultGIX(groups);
  // front() needs an element, so a wrong size has to end the test here.
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups.front().name, "g");
  std::list<ISceneFlow::ExtraAreaInfo> areas;
  ISceneFlow::getExtraAreaInfo(areas);
  ASSERT_EQ(areas.size(), 1u);
  // The key is built from the area key K while loading and is not an attribute of the XML.
  EXPECT_EQ(areas.front().regKey, "KW_GUI_REG_K");
  EXPECT_TRUE(ISceneFlow::isMainGroup());
  // No element of this XML names the multi-console switch, so it keeps its cleared state.
  EXPECT_FALSE(ISceneFlow::isMutiConsole());
  EXPECT_EQ(ISceneFlow::getBankMinimum(), 100);
  EXPECT_EQ(ISceneFlow::getBankFineTuneNumber(), 5);
}

// Our asset keeps to the top-level keyed elements.
TEST_F(SceneDataTest, TheAssetFile) {
  // The file name is appended directly, so ASSETS_DIR has to end with a separator.
  ASSERT_TRUE(CSceneFlow::loadSceneData(std::string(ASSETS_DIR) + "SceneData.xml"));
  const Record& record = CSceneFlow::ms_sceneData;
  EXPECT_TRUE(record.mainGroup);
  EXPECT_FALSE(record.mutiConsole);
  ASSERT_EQ(record.groups.size(), 2u);
  // A first group without a kind would get 1, so this 0 has to be written in the asset.
  EXPECT_EQ(record.groups.front().kind, 0);
  EXPECT_EQ(record.groups.back().kind, 1);
  EXPECT_EQ(record.helpTexts.size(), 5u);
  EXPECT_FALSE(record.tipTexts.empty());
  EXPECT_FALSE(record.hideSigns.empty());
  // The comparison covers the order too, so moving a resource file within the asset fails here as
  // much as dropping one.
  EXPECT_EQ(joined(record.resNames),
            "[Res/Mah.xml,Res/Game.xml,Res/Common.xml,Res/Sound.xml,Res/TV.xml,Res/Particle.xml,"
            "Res/Card.xml,Res/MainMenu.xml]");
}

}  // namespace
