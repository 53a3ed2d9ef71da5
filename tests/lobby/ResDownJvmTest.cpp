// The resource packs' start-up restore over the Android side's settings
// store: the download folders and the applied group folders lead the
// search paths, applied packs' resource XML is loaded again, and stored
// ids, group keys, folders and XML names that could leave their places
// are dropped.
#include "lobby/screens/SceneResDown.h"

#include "tests/app/AppJvmFixture.h"

#include "app/bridge/SysFunc.h"

#include "GUI/Source/CResMgr.h"

#include "platform/engine/core/Files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* RESDOWN_FIXTURES = LOBBY_FIXTURES "resdown/";

class ResDownTest : public AppJvmFixture {
 protected:
  // The three sets are static and outlive a test, so they are emptied here; the single search path
  // gives the order check below a known tail.
  void SetUp() override {
    AppJvmFixture::SetUp();
    engine::Files::instance().setSearchPaths({RESDOWN_FIXTURES});
    SceneResDown::ms_vGroupIDs.clear();
    SceneResDown::ms_vAppliedIDs.clear();
    SceneResDown::ms_vDownloadIDs.clear();
  }
  static void store(const char* key, const char* value) { SysFunc::SaveStringData(key, value); }
  // Ends in a slash because the restored search paths are compared as whole strings, while the
  // stored folders carry none.
  static std::string writable(const std::string& path) {
    return engine::Files::instance().getWritableDirectory() + path + "/";
  }
};

TEST(PackIdTest, IdsAreOneTo64LettersDigitsUnderscoresOrDashes) {
  struct Row {
    std::string id;
    bool ok;
  };
  // The length limit is tried on both sides, 64 and 65 letters; the other refused ids are empty or
  // hold a slash, a comma, a space or non-ASCII letters.
  const Row rows[] = {{"skin-3_a", true},          {std::string(64, 'a'), true}, {std::string(65, 'a'), false},
                      {"", false},                 {"../x", false},              {"a/b", false},
                      {"a,b", false},              {"中文", false},               {"a b", false}};
  for (const Row& row : rows) EXPECT_EQ(SceneResDown::IsPackId(row.id), row.ok) << row.id;
}

TEST_F(ResDownTest, RestoredFoldersLeadTheSearchPathsAndAppliedXmlIsLoadedAgain) {
  // Two of the four keys survive: one has a path after GROUP, one an unknown category.
  // SOUND_GROUP2 stays in the set although its folder below is refused and adds no search path.
  store("KW_DATA_RES_DOWN_GROUP", "SKIN_GROUP3,SKIN_GROUP../x,BOGUS_GROUP1,SOUND_GROUP2");
  store("KW_DATA_RES_DOWN_SKIN_GROUP3", "Resources/Downloads/SKIN/Group3/p7");
  store("KW_DATA_RES_DOWN_SOUND_GROUP2", "../../etc");
  // The id ../p9 fails by itself; p8 is a good id that fails later through its XML name.
  store("KW_DATA_RES_DOWN_APPLIED", "p7,p8,../p9");
  store("KW_DATA_RES_DOWN_p7_ZIP", "pack_res.xml");
  store("KW_DATA_RES_DOWN_p8_ZIP", "../pack_res.xml");
  // Only "p 9" goes, for its space. p8 stays, since a bad XML name does not undo a download.
  store("KW_DATA_RES_DOWN_DOWNLOAD", "p7,p8,p 9");
  // Shows that the texture found at the end comes from InitResDown() and not from earlier state.
  ASSERT_EQ(CResMgr::instance()->getTexPath("Pack.Skin"), nullptr);

  SceneResDown::InitResDown();

  const std::vector<std::string> paths = engine::Files::instance().getSearchPaths();
  const std::vector<std::string> expected = {
      writable("Resources/Downloads/SKIN/Group3/p7"), writable("Resources/Downloads/SKIN"),
      writable("Resources/Downloads/EMOTION"),       writable("Resources/Downloads/SOUND"),
      writable("Resources/Downloads/ANIMATE"),       RESDOWN_FIXTURES,
  };
  EXPECT_EQ(paths, expected) << "the group's folder first, no folder leaving the writable one";
  EXPECT_EQ(SceneResDown::ms_vGroupIDs, (std::set<std::string>{"SKIN_GROUP3", "SOUND_GROUP2"}));
  EXPECT_EQ(SceneResDown::ms_vAppliedIDs, std::set<std::string>{"p7"}) << "p8's XML name leaves its folder";
  EXPECT_EQ(SceneResDown::ms_vDownloadIDs, (std::set<std::string>{"p7", "p8"}));
  EXPECT_NE(CResMgr::instance()->getTexPath("Pack.Skin"), nullptr) << "p7's resource XML loaded";
}

}  // namespace
