// The resource-pack screen over the Android side and the scripted web
// services, which list the packs and serve their icons and zips: the list
// of the chosen category with each item's state, downloads with progress,
// unpacking and auto-apply, pause and resume, priced packs through their
// order, each error kind, one applied pack per group, an empty category,
// ids that could leave their folders, a zip entry that would leave its
// folder, and the size texts.
#include "lobby/screens/SceneResDown.h"
#include "lobby/screens/uiResDown.h"
#include "lobby/sites/uiSitePanel.h"

#include "tests/app/WebPeerProcess.h"
#include "tests/app/bridge/LogCapture.h"
#include "tests/lobby/ScreenJvmFixture.h"

#include "app/bridge/SysFunc.h"
#include "app/caches/GameCacheRecords.h"
#include "app/caches/GameConfigText.h"
#include "app/http/WebServiceSettings.h"
#include "app/http/WebTextHelpers.h"

#include "GUI/Source/CResMgr.h"
#include "GUI/Source/WidgetCodes.h"
#include "GUI/Source/uiBMText.h"
#include "GUI/Source/uiTextCtrl.h"
#include "config/EventChildCmd.h"

#include "table/widgets/uiButton.h"
#include "table/widgets/uiLoadBar.h"
#include "table/widgets/uiNumber.h"

#include "platform/engine/core/Files.h"
#include "platform/engine/net/HttpClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using ClientInterface::EVENT::BASIC::EventChildCmd;
using ::testing::Contains;
using ::testing::HasSubstr;

// The same numbers appear as text in the list answer's typeid and in a download's user data.
constexpr int SKIN = 4;
constexpr int EMOTION = 3;

TEST(ResDownSizeTextTest, SizesShowTwoOneOrNoDecimalsByTheDigitsOfTheirUnit) {
  struct Row {
    const char* bytes;
    const char* shown;
  };
  // The unit is the largest that fits, and the digits before the point set the decimals: 1572864 /
  // 1048576 = 1.5 gives 1.50M, 16252928 / 1048576 = 15.5 gives 15.5M, 300 gives none. G is the
  // last unit, so 2048 G is not carried further. Text that is not wholly a non-negative integer
  // counts as 0.
  const Row rows[] = {
      {"1572864", "1.50M"}, {"16252928", "15.5M"},  {"300", "300B"},      {"5", "5.00B"},
      {"1024", "1.00K"},    {"10240", "10.0K"},     {"1073741824", "1.00G"}, {"2199023255552", "2048G"},
      {"0", "0B"},          {"", "0B"},             {"abc", "0B"},       {"12x", "0B"},
      {"-5", "0B"},         {"1.5", "0B"},
  };
  for (const Row& row : rows) EXPECT_EQ(ResDown::FileSizeText(row.bytes), row.shown) << row.bytes;
}

// Runs the real screen against one web peer process shared by the suite. A test scripts the
// answers, opens the screen with openWith(), sends it panel events with press() or send(), and
// runs frames with until() before reading the item states, the settings store and the files.
class ResDownScreenTest : public ScreenJvmFixture {
 protected:
  // Started once for the suite; what a test scripted is cleared by the reset in SetUp().
  static void SetUpTestSuite() { WebPeerProcess::start(std::string(ASSETS_DIR) + "WebServices.json"); }
  static void TearDownTestSuite() { WebPeerProcess::stop(); }

  void SetUp() override {
    SetUpScreens({LOBBY_FIXTURES "resdown/", TABLE_FIXTURES, LOBBY_FIXTURES "../gui/"}, &link);
    // The service settings are to come from the shipped assets, so the search paths point there
    // alone for the load and are then put back for the screen's own fixtures.
    const std::vector<std::string> paths = files().getSearchPaths();
    files().setSearchPaths({ASSETS_DIR});
    WebServiceSettings::load();
    files().setSearchPaths(paths);
    WebPeerProcess::control("/_reset", "");
    game().setConfigText(GameConfigText::ResDownloadUrl, WebPeerProcess::url("/res"));
    // InitResDown() refills these static sets from the settings store, so leftovers of an earlier
    // test must be gone before it runs.
    SceneResDown::ms_vGroupIDs.clear();
    SceneResDown::ms_vAppliedIDs.clear();
    SceneResDown::ms_vDownloadIDs.clear();
    SceneResDown::InitResDown();
  }
  void TearDown() override {
    // Requests still under way are waited for while the screen's surroundings exist; the base
    // class takes them down next.
    engine::HttpClient::getInstance().waitForPending();
    ScreenJvmFixture::TearDown();
  }

  static engine::Files& files() { return engine::Files::instance(); }
  static std::string writable() { return files().getWritableDirectory(); }

  // One pack of the list answer.
  static std::string pack(const std::string& id, const std::string& group, const std::string& extra = "",
                          const char* price = "0") {
    // Plain concatenation without escaping: id and group must be fit for a JSON string, and extra
    // must bring its own leading comma, as in ,"autoapply":"1". The fixed size 1572864 is the
    // 1.50M that the list test expects.
    return R"({"id":")" + id + R"(","groupid":")" + group + R"(","filesize":"1572864","content":"说明)" + id +
           R"(","name":"名)" + id + R"(","price":")" + price + R"(","icon":")" + WebPeerProcess::url("/icons/" + id + ".png") +
           R"(","file":")" + WebPeerProcess::url("/packs/" + id + ".zip") + "\"" + extra + "}";
  }
  // Both arguments are packs already joined by commas; an empty one makes an empty data array. No
  // other category is in the answer, which the tab test relies on for SOUND.
  static void scriptList(const std::string& skins, const std::string& emotions = "") {
    Json::Value entry;
    entry["path"] = "/res";
    entry["body"] = R"({"code":0,"data":{"return":{"1":{"info":{"typeid":"4"},"data":[)" + skins +
                    R"(]},"2":{"info":{"typeid":"3"},"data":[)" + emotions + "]}}}}";
    WebPeerProcess::script(entry);
  }
  static void scriptIcons(const std::vector<std::string>& ids) {
    std::ifstream in(LOBBY_FIXTURES "product.png", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // One picture serves as the icon of each id. It travels as base64 because a JSON string cannot
    // carry arbitrary bytes.
    const std::string png = bytes.str();
    for (const std::string& id : ids) {
      Json::Value entry;
      entry["path"] = "/icons/" + id + ".png";
      entry["body64"] = base64_encode(reinterpret_cast<const unsigned char*>(png.data()),
                                      static_cast<unsigned>(png.size()));
      WebPeerProcess::script(entry);
    }
  }
  // A zip holding the pack's resource XML (one texture of the pack's name)
  // and its picture; more entries may follow.
  static void scriptZip(const std::string& id, Json::Value extra = Json::Value(Json::arrayValue),
                        const Json::Value& pace = Json::Value()) {
    Json::Value entry;
    entry["path"] = "/packs/" + id + ".zip";
    // Each entry is a pair of name and content, and callers build their extra entries in the same
    // form.
    Json::Value entries(Json::arrayValue);
    Json::Value xml(Json::arrayValue);
    xml.append(id + "_res.xml");
    // The P name becomes the texture's prefix, so pack p0 is looked up as p0.Skin once its XML is
    // loaded.
    xml.append("<P name=\"" + id + "\"><texture resname=\"Skin\" filename=\"product.png\"/></P>");
    entries.append(xml);
    // Extra entries follow the XML, so a test can put a bad entry behind a good one.
    for (const Json::Value& more : extra) entries.append(more);
    entry["zip"] = entries;
    // Left out altogether when the caller gives no pace, rather than sent as null.
    if (!pace.isNull()) entry["pace"] = pace;
    WebPeerProcess::script(entry);
  }

  uiResDown* openWith(const std::string& skins, const std::string& emotions = "") {
    // The list has to be scripted before the screen opens, as opening it sends the request.
    scriptList(skins, emotions);
    uiResDown* root = open<SceneResDown, uiResDown>(20);
    EXPECT_NE(root, nullptr);
    // The outcome of the wait is not checked here: a list that never fills costs the full ten
    // seconds and then shows in the caller's own checks. Do not use this helper where no item is
    // expected.
    if (root) until([&] { return root->GetPanel() && root->GetPanel()->GetRoomCount() > 0; });
    return root;
  }

  // Runs frames until the condition holds; false after 10 s.
  static bool until(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The condition is tested before the first frame, so one that already holds runs no frame at
    // all.
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::HttpClient::getInstance().waitForPending();
      director().step(1.0f / 60);
      // Gives the threads outside the frame loop time to work between two frames.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  // A fixed number of frames, for checks that something does not happen and so has no condition to
  // wait for.
  static void frames(int n) {
    for (int i = 0; i < n; ++i) director().step(1.0f / 60);
  }

  // Delivers the event straight to the root's Invoke(), as a widget's notice would arrive. For the
  // panel, first is the button and second the item; for a tab, first is 1 for chosen.
  static void send(uiResDown* root, UINT command, const char* key, unsigned first, unsigned second) {
    EventChildCmd cmd;
    cmd.SetKey(key);
    cmd.command = command;
    cmd.wparam = first;
    cmd.lparam = second;
    root->Invoke(nullptr, EventChildCmd::ID, reinterpret_cast<const char*>(&cmd), sizeof cmd);
  }
  // Buttons are numbered as in state(): 1 downloads, 2 applies, 3 cancels. Items count from 0.
  static void press(uiResDown* root, unsigned button, unsigned item) {
    send(root, WidgetCodes::kClick, "KW_RES_DOWN_PANEL", button, item);
  }

  static bool shown(GUI* part) { return part && part->IsVisible(); }
  // The item's one state: "download", "apply", "cancel" or "applied";
  // "mixed" when not exactly one shows.
  static std::string state(uiResDown* root, unsigned item) {
    // Looks at all four marks instead of stopping at the first, so that an item showing two
    // buttons at once, or none, is caught as "mixed".
    uiSitePanel* panel = root->GetPanel();
    std::vector<std::string> states;
    // The empty first name is a filler, because the panel's button ids start at 1.
    const char* names[] = {"", "download", "apply", "cancel"};
    for (unsigned id = 1; id <= 3; ++id)
      if (shown(panel->GetBtnEx(id, item))) states.push_back(names[id]);
    if (shown(panel->GetGuiEx(1, item))) states.push_back("applied");
    return states.size() == 1 ? states[0] : "mixed";
  }
  static std::string text(uiBMText* widget) { return widget ? widget->GetText() : "<none>"; }
  // A hidden status text reads as empty, whatever text the widget still holds.
  static std::string status(uiResDown* root, unsigned item) {
    uiBMText* widget = root->GetPanel()->GetTextEx(1, item);
    return shown(widget) ? text(widget) : "";
  }
  static std::string stored(const std::string& key) {
    std::string value;
    return SysFunc::LoadStringData(key.c_str(), value) ? value : "<none>";
  }
  static std::string boxText(uiResDown* root) {
    auto* label = dynamic_cast<uiTextCtrl*>(root->GetCfgGui("KW_TEXT_HINT"));
    return label ? label->GetText() : "<none>";
  }
  static int requestsOf(const std::string& path) {
    int n = 0;
    // The comparison's bool is added as 0 or 1.
    for (const Json::Value& request : WebPeerProcess::requests()) n += request["path"].asString() == path;
    return n;
  }
  // Accepts both end states, because a pack that applies itself goes on to "applied" without
  // stopping at "apply".
  static bool downloaded(uiResDown* root, unsigned item) {
    const std::string s = state(root, item);
    return s == "apply" || s == "applied";
  }

  // SetUpScreens() is given this object's address. As a fixture member it outlives TearDown(), and
  // with it the screens.
  ILobby link;
};

TEST_F(ResDownScreenTest, TheChosenCategorysPacksShowWithTheirStatesSizesAndIcons) {
  // Each item gets its state from a different source: s2 from the applied set, s3 from a stored
  // XML name that marks it as unpacked, s1 from neither. Both must be in place before the screen
  // builds its list.
  SceneResDown::ms_vAppliedIDs = {"s2"};
  SysFunc::SaveStringData("KW_DATA_RES_DOWN_s3_ZIP", "s3_res.xml");
  scriptIcons({"s1", "s2", "s3"});
  // Has to exist before the screen opens, or the line about the dropped packs would be missed.
  LogCapture log;
  // Five packs go in: ../x falls for its id and the first s3 for its group a/b. The s3 with group
  // 0 stays, which puts it at item 2.
  uiResDown* root = openWith(pack("s1", "0") + "," + pack("../x", "0") + "," + pack("s2", "0") + "," +
                             pack("s3", "a/b") + "," + pack("s3", "0"));
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetShownCategory(), SKIN) << "the checked tab's category";
  uiSitePanel* panel = root->GetPanel();
  ASSERT_EQ(panel->GetRoomCount(), 3) << "the packs whose id or group could leave a folder are dropped";
  EXPECT_THAT(log.texts(), Contains(HasSubstr("2 pack(s) dropped")));
  struct Row {
    unsigned item;
    const char* name;
    const char* state;
  };
  const Row rows[] = {{0, "名s1", "download"}, {1, "名s2", "applied"}, {2, "名s3", "apply"}};
  for (const Row& row : rows) {
    EXPECT_EQ(text(panel->GetTextName(row.item)), row.name);
    EXPECT_EQ(text(panel->GetTextInfo(row.item)), "1.50M") << row.name;
    EXPECT_TRUE(shown(panel->GetTextInfo(row.item))) << row.name;
    EXPECT_EQ(state(root, row.item), row.state) << row.name;
    EXPECT_FALSE(shown(panel->GetLoadBar(row.item))) << row.name;
    EXPECT_EQ(status(root, row.item), "") << row.name;
  }
  EXPECT_EQ(text(panel->GetTextCaption(0)), "说明s1");
  // The icons arrive after the list, so the test waits until all three addresses are stored.
  ASSERT_TRUE(until([] {
    for (const char* id : {"s1", "s2", "s3"})
      if (stored(std::string("KW_DATA_RES_DOWN_") + id + "_ICON") == "<none>") return false;
    return true;
  }));
  EXPECT_EQ(stored("KW_DATA_RES_DOWN_s1_ICON"), WebPeerProcess::url("/icons/s1.png"));
  EXPECT_TRUE(engine::Files::exists(writable() + "Resources/Downloads/Icon/ResDown/s1_ICON.png"));
  // The count is kept as a baseline instead of a fixed number; only its staying the same after the
  // second opening matters.
  const int asked = requestsOf("/icons/s1.png");
  ASSERT_GE(asked, 1);
  closeScreen();
  root = openWith(pack("s1", "0"));
  ASSERT_NE(root, nullptr);
  // A few frames give a repeated icon request the chance to go out before the count is compared.
  frames(5);
  EXPECT_EQ(requestsOf("/icons/s1.png"), asked) << "a stored icon of the same address is not fetched again";
}

TEST_F(ResDownScreenTest, AFreePackDownloadsUnpacksAndAppliesItselfUnlessItSaysNot) {
  struct Row {
    const char* name;
    const char* autoApply;  // the list's member, empty for none
    const char* after;
  };
  const Row rows[] = {
      {"auto-apply 1", R"(,"autoapply":"1")", "applied"},
      {"auto-apply 0", R"(,"autoapply":"0")", "apply"},
  };
  int n = 0;
  for (const Row& row : rows) {
    // A new id for each row, p0 then p1, keeps the files, stored keys and textures of the first
    // from satisfying the second.
    const std::string id = "p" + std::to_string(n++);
    scriptZip(id, Json::Value(Json::arrayValue), Json::Value());
    uiResDown* root = openWith(pack(id, "0", row.autoApply));
    ASSERT_NE(root, nullptr) << row.name;
    press(root, 1, 0);
    // Read right after the press with no frame between, so the button must change within the event
    // itself.
    EXPECT_EQ(state(root, 0), "cancel") << row.name;
    EXPECT_TRUE(shown(root->GetPanel()->GetLoadBar(0))) << row.name;
    EXPECT_FALSE(shown(root->GetPanel()->GetTextInfo(0))) << row.name << ": the size gives way to the progress";
    ASSERT_TRUE(until([&] { return downloaded(root, 0); })) << row.name;
    EXPECT_EQ(state(root, 0), row.after) << row.name;
    EXPECT_TRUE(shown(root->GetPanel()->GetTextInfo(0))) << row.name;
    EXPECT_FALSE(shown(root->GetPanel()->GetLoadBar(0))) << row.name;
    EXPECT_EQ(SceneResDown::ms_vDownloadIDs.count(id), 1u) << row.name;
    EXPECT_NE(stored("KW_DATA_RES_DOWN_DOWNLOAD").find(id), std::string::npos) << row.name;
    EXPECT_EQ(stored("KW_DATA_RES_DOWN_" + id + "_ZIP"), id + "_res.xml") << row.name;
    // A pack of group 0 unpacks straight into its category's folder; compare the grouped packs in
    // the next test.
    EXPECT_TRUE(engine::Files::exists(writable() + "Resources/Downloads/SKIN/" + id + "_res.xml")) << row.name;
    EXPECT_FALSE(engine::Files::exists(writable() + "Resources/Downloads/SKIN/temp0.zip")) << row.name;
    const bool applied = std::string(row.after) == "applied";
    // Unpacking alone must not load the texture; that comes with applying, here or by hand below.
    EXPECT_EQ(CResMgr::instance()->getTexPath((id + ".Skin").c_str()) != nullptr, applied) << row.name;
    EXPECT_EQ(uiResDown::ExistResDownAppliedID(id), applied) << row.name;
    if (!applied) {
      press(root, 2, 0);
      EXPECT_EQ(state(root, 0), "applied") << row.name << ": applied by hand";
      EXPECT_NE(CResMgr::instance()->getTexPath((id + ".Skin").c_str()), nullptr) << row.name;
      EXPECT_NE(stored("KW_DATA_RES_DOWN_APPLIED").find(id), std::string::npos) << row.name;
    }
    closeScreen();
  }
}

TEST_F(ResDownScreenTest, TheSecondPackOfAGroupTakesTheFirstsPlaceAndComesBackAfterARestart) {
  scriptZip("g1");
  scriptZip("g2");
  const std::string apply = R"(,"autoapply":"1")";
  uiResDown* root = openWith(pack("g1", "7", apply) + "," + pack("g2", "7", apply));
  ASSERT_NE(root, nullptr);
  // A group's folder holds one subfolder for each pack, so g1's files stay on disk when g2 takes
  // over and only the search path changes.
  const std::string first = writable() + "Resources/Downloads/SKIN/Group7/g1/";
  const std::string second = writable() + "Resources/Downloads/SKIN/Group7/g2/";
  // The first pack must be applied before the second is pressed, or there would be no place to
  // take over.
  press(root, 1, 0);
  ASSERT_TRUE(until([&] { return state(root, 0) == "applied"; })) << state(root, 0) << " " << status(root, 0);
  EXPECT_EQ(files().getSearchPaths().front(), first);
  EXPECT_TRUE(engine::Files::exists(first + "g1_res.xml")) << "a grouped pack unpacks in its own folder";
  press(root, 1, 1);
  ASSERT_TRUE(until([&] { return state(root, 1) == "applied"; }));
  EXPECT_EQ(state(root, 0), "apply") << "the group's first pack may be applied again";
  const std::vector<std::string> paths = files().getSearchPaths();
  EXPECT_EQ(paths.front(), second);
  // The old folder has to leave the search paths altogether: left behind the new one, it would
  // still supply files that g2 lacks.
  EXPECT_EQ(std::count(paths.begin(), paths.end(), first), 0);
  EXPECT_EQ(SceneResDown::ms_vAppliedIDs, std::set<std::string>{"g2"});
  // The store keeps the folder relative to the writable directory and without a closing slash,
  // unlike the search path above.
  EXPECT_EQ(stored("KW_DATA_RES_DOWN_SKIN_GROUP7"), "Resources/Downloads/SKIN/Group7/g2");
  EXPECT_EQ(stored("KW_DATA_RES_DOWN_GROUP"), "SKIN_GROUP7");
  EXPECT_EQ(stored("KW_DATA_RES_DOWN_APPLIED"), "g2");
  // Replacing g1 takes it out of the applied ids only; it still counts as downloaded, which is why
  // its button reads "apply".
  EXPECT_EQ(stored("KW_DATA_RES_DOWN_DOWNLOAD"), "g1,g2");

  closeScreen();
  // Imitates a restart within the process: search paths and static sets go back to their start,
  // while the settings store and the unpacked files stay for InitResDown() to find.
  files().setSearchPaths({LOBBY_FIXTURES "resdown/"});
  SceneResDown::ms_vGroupIDs.clear();
  SceneResDown::ms_vAppliedIDs.clear();
  SceneResDown::ms_vDownloadIDs.clear();
  SceneResDown::InitResDown();
  EXPECT_EQ(files().getSearchPaths().front(), second) << "the applied pack leads after a restart";
  EXPECT_EQ(SceneResDown::ms_vAppliedIDs, std::set<std::string>{"g2"});
  EXPECT_EQ(SceneResDown::ms_vDownloadIDs, (std::set<std::string>{"g1", "g2"}));
}

TEST_F(ResDownScreenTest, APausedDownloadShowsItsButtonAgainAndTheNextPressResumesIt) {
  Json::Value extra(Json::arrayValue);
  Json::Value filler(Json::arrayValue);
  filler.append("filler.bin");
  std::string noise;
  // A fixed seed gives the same zip on each run. Random letters pack badly: at about 4.7 bits
  // each, 60000 of them still take some 35 KB, so the paced transfer lasts long enough to be
  // paused.
  unsigned seed = 12345;
  for (int i = 0; i < 60000; ++i) {
    seed = seed * 1103515245u + 12345u;
    // Takes the upper bits, since the low bits of such a generator repeat after short cycles. The
    // unsigned product wraps by definition.
    noise += static_cast<char>('a' + (seed >> 16) % 26);
  }
  filler.append(noise);
  extra.append(filler);
  Json::Value pace(Json::arrayValue);
  pace.append(4096);
  pace.append(0.05);
  scriptZip("slow", extra, pace);
  uiResDown* root = openWith(pack("slow", "0"));
  ASSERT_NE(root, nullptr);
  press(root, 1, 0);
  // Waits for the first progress, so that the pause meets a transfer under way and not one still
  // to begin.
  ASSERT_TRUE(until([&] { return root->GetPanel()->GetLoadBar(0)->GetLoadPercent() > 0; }));
  press(root, 3, 0);
  EXPECT_TRUE(root->IsPauseID("slow"));
  // The pause is noted at once, but the button comes back only some frames later, hence the wait.
  ASSERT_TRUE(until([&] { return state(root, 0) == "download"; }));
  EXPECT_FALSE(shown(root->GetPanel()->GetLoadBar(0)));
  EXPECT_EQ(SceneResDown::ms_vDownloadIDs.count("slow"), 0u);
  // Taken while the download is paused, so it includes the paused one; a second download would
  // make the list grow.
  const std::size_t running = root->GetDownloads().size();
  press(root, 1, 0);
  EXPECT_EQ(root->GetDownloads().size(), running) << "the paused download resumes, no second one starts";
  EXPECT_EQ(state(root, 0), "cancel");
  ASSERT_TRUE(until([&] { return downloaded(root, 0); }));
  EXPECT_FALSE(root->IsPauseID("slow")) << "unpacking ends the pause";
  // One request for the start and one for the resumption.
  EXPECT_EQ(requestsOf("/packs/slow.zip"), 2);
}

TEST_F(ResDownScreenTest, APricedPackWaitsForItsOrder) {
  scriptZip("paid");
  // The price of 2 is what sends this pack through an order; the default of 0 downloads at once.
  uiResDown* root = openWith(pack("paid", "0", "", "2"));
  ASSERT_NE(root, nullptr);
  struct Row {
    const char* name;
    const char* answer;
    const char* box;       // the message box's text, empty for none
    bool downloads;
  };
  // The failure comes first on the same screen and item, so the second row also shows that a
  // failed order leaves the pack ready for another try.
  const Row rows[] = {
      {"the order fails", R"({"code":1})", "下载资源失败", false},
      {"the order is answered", R"({"code":0,"data":{"rid":"paid"}})", "", true},
  };
  for (const Row& row : rows) {
    Json::Value entry;
    // The order goes to the same path as the list, so its answer is scripted only after openWith()
    // has seen the list arrive.
    entry["path"] = "/res";
    entry["body"] = row.answer;
    WebPeerProcess::script(entry);
    press(root, 1, 0);
    EXPECT_TRUE(shown(root->GetCfgGui("KW_GUI_PAY_BACK"))) << row.name;
    auto* hint = dynamic_cast<uiTextCtrl*>(root->GetCfgGui("KW_TEXT_PAY_HINT"));
    ASSERT_NE(hint, nullptr);
    EXPECT_STREQ(hint->GetText(), "生成订单中") << row.name;
    EXPECT_EQ(state(root, 0), "download") << row.name << ": nothing downloads before the order";
    // The waiting box closes for either answer; what follows tells the two apart.
    ASSERT_TRUE(until([&] { return !shown(root->GetCfgGui("KW_GUI_PAY_BACK")); })) << row.name;
    // The message box and the button are read only after the answer has had two more frames to
    // take effect.
    frames(2);
    if (*row.box) {
      EXPECT_EQ(boxText(root), row.box) << row.name;
    }
    if (row.downloads) {
      EXPECT_TRUE(until([&] { return downloaded(root, 0); })) << row.name;
    } else {
      EXPECT_EQ(state(root, 0), "download") << row.name;
    }
  }
  const Json::Value seen = WebPeerProcess::requests();
  int orders = 0;
  for (const Json::Value& request : seen)
    if (request["form"]["method"].asString() == "UserDownLoad") {
      ++orders;
      EXPECT_EQ(request["check"].asString(), "ok");
    }
  // One order for each press, the failed one included.
  EXPECT_EQ(orders, 2);
}

TEST_F(ResDownScreenTest, EachDownloadErrorShowsItsTextOnlyInTheShownCategory) {
  uiResDown* root = openWith(pack("e1", "0"));
  ASSERT_NE(root, nullptr);
  struct Row {
    DownLoadManager::ErrorCode code;
    const char* data;     // the download's category
    const char* file;
    const char* status;   // the item's status text after
    const char* state;
  };
  // The first three are failures of a shown pack. A pause is no failure: it leaves no text and
  // brings the download button back. The last two must leave item 0 as it was, one because
  // category 3 is not shown, the other because the file is an icon and not a pack.
  const Row rows[] = {
      {DownLoadManager::kErrorCreateFile, "4", "Resources/Downloads/SKIN/temp0.zip", "创建文件失败", "cancel"},
      {DownLoadManager::kErrorNetwork, "4", "Resources/Downloads/SKIN/temp0.zip", "网络连接失败", "cancel"},
      {DownLoadManager::kErrorUncompress, "4", "Resources/Downloads/SKIN/temp0.zip", "解压失败", "cancel"},
      {DownLoadManager::kErrorPaused, "4", "Resources/Downloads/SKIN/temp0.zip", "", "download"},
      {DownLoadManager::kErrorNetwork, "3", "Resources/Downloads/EMOTION/temp0.zip", "", "cancel"},
      {DownLoadManager::kErrorNetwork, "4", "Resources/Downloads/Icon/ResDown/e1_ICON.png", "", "cancel"},
  };
  for (const Row& row : rows) {
    // Puts item 0 back to a running download at 30 percent, so a row's outcome does not rest on
    // the one before.
    root->ShowPanelCancelBtn(0);
    root->ShowPanelDownloadPercent(0, 30);
    // Never started: it only carries the file name, category and item number that OnError() reads,
    // so each error can be raised without a transfer.
    DownLoadManager manager;
    manager.SetStorageName(row.file);
    manager.SetUserData(row.data);
    manager.SetTag(0);
    root->OnError(&manager, row.code);
    EXPECT_EQ(status(root, 0), row.status) << row.code << " " << row.file;
    EXPECT_EQ(state(root, 0), row.state) << row.code << " " << row.file;
    if (*row.status) {
      // The percentage gives way to the error text.
      EXPECT_FALSE(shown(root->GetPanel()->GetNumEx(1, 0))) << row.status;
    }
  }
}

TEST_F(ResDownScreenTest, AZipEntryLeavingItsFolderWritesNothing) {
  Json::Value extra(Json::arrayValue);
  Json::Value evil(Json::arrayValue);
  // Counted from Resources/Downloads/SKIN this name leads to Resources/Downloads/x, the first path
  // checked below.
  evil.append("../x");
  evil.append("escaped");
  extra.append(evil);
  scriptZip("bad", extra);
  uiResDown* root = openWith(pack("bad", "0"));
  ASSERT_NE(root, nullptr);
  press(root, 1, 0);
  ASSERT_TRUE(until([&] { return status(root, 0) == "解压失败"; }));
  EXPECT_FALSE(engine::Files::exists(writable() + "Resources/Downloads/x"));
  // The XML stands before the bad entry in the zip, so its absence shows that the good entries are
  // not kept either.
  EXPECT_FALSE(engine::Files::exists(writable() + "Resources/Downloads/SKIN/bad_res.xml")) << "refused whole";
  EXPECT_EQ(SceneResDown::ms_vDownloadIDs.count("bad"), 0u);
  // A stored XML name would make the pack show as ready to apply at the next opening.
  EXPECT_EQ(stored("KW_DATA_RES_DOWN_bad_ZIP"), "<none>");
}

TEST_F(ResDownScreenTest, CategoryTabsSwitchTheListAndAnEmptyOneKeepsIt) {
  uiResDown* root = openWith(pack("s1", "0") + "," + pack("s2", "0"), pack("m1", "0"));
  ASSERT_NE(root, nullptr);
  struct Row {
    const char* tab;
    int category;  // shown after
    int items;
  };
  // The rows run in order on one screen, each starting from the tab before. SOUND has no packs, so
  // EMOTION and its one item remain; the unknown tab likewise leaves SKIN with its two.
  const Row rows[] = {
      {"KW_BTN_RES_DOWN_EMOTION", EMOTION, 1},
      {"KW_BTN_RES_DOWN_SOUND", EMOTION, 1},
      {"KW_BTN_RES_DOWN_SKIN", SKIN, 2},
      {"KW_BTN_RES_DOWN_NONE", SKIN, 2},
  };
  for (const Row& row : rows) {
    send(root, WidgetCodes::kRadioChosen, row.tab, 1, 0);
    EXPECT_EQ(root->GetShownCategory(), row.category) << row.tab;
    EXPECT_EQ(root->GetPanel()->GetRoomCount(), row.items) << row.tab;
  }
}

TEST_F(ResDownScreenTest, AFailedListSaysSo) {
  Json::Value entry;
  entry["path"] = "/res";
  entry["body"] = R"({"code":3})";
  WebPeerProcess::script(entry);
  // Opened without openWith(), which would wait its full ten seconds for items that a failed list
  // never brings.
  uiResDown* root = open<SceneResDown, uiResDown>(20);
  ASSERT_NE(root, nullptr);
  ASSERT_TRUE(until([&] { return boxText(root) == "获取资源列表失败"; }));
  EXPECT_EQ(root->GetPanel()->GetRoomCount(), 0);
}

}  // namespace
