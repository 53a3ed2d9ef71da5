// The designer's saves into writable copies of the layout and animation
// files, read back by the layout reader.
#include "designer/uiPretty.h"

#include "tests/config/ConfigTest.h"
#include "tests/designer/FixtureAnimations.h"

#include "GUI/Source/GUIAnimation.h"
#include "GUI/Source/GUIKeyframe.h"

#include "platform/engine/core/Files.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using designer::uiPretty;
namespace fs = std::filesystem;

// Reads in binary, so two saves can be compared byte for byte. A file that cannot be opened gives
// an empty string and no error.
std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every attribute of an element as "name=value", in written order.
std::vector<std::string> AttributesOf(const TiXmlElement* element) {
  std::vector<std::string> out;
  for (const TiXmlAttribute* a = element->FirstAttribute(); a; a = a->Next())
    out.push_back(std::string(a->Name()) + "=" + a->Value());
  return out;
}

using Rows = std::vector<std::vector<std::string>>;

// The attributes of each child element of an animation entry.
Rows Children(const TiXmlElement& entry) {
  // One row for each child element, in document order. An element without attributes still gives
  // an empty row, which lets a test see its position; text and comments between the elements are
  // passed over.
  Rows out;
  for (const TiXmlElement* c = entry.FirstChildElement(); c; c = c->NextSiblingElement())
    out.push_back(AttributesOf(c));
  return out;
}

// The key the layout reader names an element by.
std::string OwnKey(const TiXmlElement* element) {
  // "Key" wins where an element has both names, and "Keyword" counts when there is no "Key". An
  // element with neither gives an empty string.
  const char* key = element->Attribute("Key");
  if (!key) key = element->Attribute("Keyword");
  return key ? key : "";
}

// Fixture that gives each test its own empty writable folder and puts the fixture files on the
// search path. The designer keeps its file, screen key and recorded edits in static members, so
// they are set here before each test; otherwise one test's edits would be saved by the next.
class SaveTest : public ConfigTest {
 protected:
  void SetUp() override {
    ConfigTest::SetUp();
    std::string pattern = (fs::temp_directory_path() / "designer-save-XXXXXX").string();
    // mkdtemp replaces the six X in place and creates the folder, so it needs the string's own
    // writable buffer, and the pattern holds the real name afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    writable_ = pattern;
    // The path has no slash at its end, so one is added for the directory setting.
    files().setWritableDirectory(writable_.string() + "/");
    // In front of the other search paths, so that a layout or animation file of the same name
    // elsewhere cannot be found before the fixture's.
    files().addSearchPathInFront(DESIGNER_FIXTURES);
    uiPretty::ms_XMLFile = "Layout.xml";
    uiPretty::ms_XMLKey = "KW_HELP";
    uiPretty::ms_XMLID.clear();
    // The edits recorded for saving: node key to attributes. The saves leave them in place, so a
    // test that wants a second, different save assigns a new map.
    uiPretty::ms_mapNodeAttrs.clear();
    uiPretty::ms_vAniID.clear();
  }
  void TearDown() override {
    uiPretty::ms_mapNodeAttrs.clear();
    uiPretty::ms_vAniID.clear();
    // Files is one instance for the process, so the path must go again or later suites would find
    // these fixtures.
    files().removeSearchPath(DESIGNER_FIXTURES);
    // With an error code remove_all reports a failure there and does not throw, so cleaning up
    // cannot keep the base TearDown from running.
    std::error_code ignored;
    fs::remove_all(writable_, ignored);
    ConfigTest::TearDown();
  }

  static engine::Files& files() { return engine::Files::instance(); }
  // The saves write under "Resource" in the writable folder, with the file's own name; the fixture
  // itself is not what the tests look at afterwards.
  fs::path Copy(const char* name = "Layout.xml") const { return writable_ / "Resource" / name; }

  // The screen of the key as the layout reader builds it from the copy.
  Node LoadCopy(const std::string& key = "KW_HELP") const {
    Node root(CreateGUICfg("Gui"));
    // A failed load is recorded but the node is still returned, so later lines of the test can
    // then meet a node without the expected children.
    EXPECT_TRUE(root->Load(Copy().string(), key));
    return root;
  }
  // The copy parsed, for what the reader does not keep.
  TiXmlDocument ParsedCopy(const char* name = "Layout.xml") const {
    TiXmlDocument document;
    EXPECT_TRUE(document.LoadFile(Copy(name).string().c_str())) << name;
    return document;
  }
  // The node key of the widget as the designer records it.
  static std::string KeyOf(CCfg* root, const std::string& key) { return uiPretty::NodeKey(root->FindCfg(key)); }

  fs::path writable_;
};

// All three saves refuse an empty record before they touch the disk: not even the "Resource"
// folder is made.
TEST_F(SaveTest, NothingRecordedSavesNothing) {
  EXPECT_FALSE(uiPretty::SaveXMLToGUI());
  EXPECT_FALSE(uiPretty::SaveXMLToUUI("960-640"));
  EXPECT_FALSE(uiPretty::SaveXMLToANI());
  EXPECT_FALSE(fs::exists(writable_ / "Resource"));
}

TEST_F(SaveTest, EveryNodeKeyOfAScreenFindsItsElement) {
  Node screen(CreateGUICfg("Gui"));
  ASSERT_TRUE(screen->Load(std::string(DESIGNER_FIXTURES) + "Layout.xml", "KW_HELP"));
  TiXmlDocument document;
  ASSERT_TRUE(document.LoadFile((std::string(DESIGNER_FIXTURES) + "Layout.xml").c_str()));
  // The first GUI block of the file holds the screens; the node keys are looked up inside it.
  TiXmlElement* block = document.RootElement()->FirstChildElement("GUI");
  // A stack of nodes still to visit, starting at the screen's root; each node taken off puts its
  // children on, so the whole tree is covered without recursion.
  std::vector<CCfg*> pending{screen.get()};
  int seen = 0;
  while (!pending.empty()) {
    CCfg* node = pending.back();
    pending.pop_back();
    pending.insert(pending.end(), node->GetChildren().begin(), node->GetChildren().end());
    // NodeKey joins the widget's key, its parent's key and its position among the parent's
    // children: "KW_TITLEKW_TOP0" is KW_TITLE, child 0 of KW_TOP. A screen root is its key alone.
    const TiXmlElement* found = uiPretty::FindSubGUIElem(block, uiPretty::NodeKey(node));
    ASSERT_NE(found, nullptr) << uiPretty::NodeKey(node);
    EXPECT_EQ(OwnKey(found), node->GetKey());
    ++seen;
  }
  // Guards the loop itself: a screen that loaded without its children would pass the checks above
  // with a single node. It has to follow the fixture when widgets are added to this screen.
  EXPECT_EQ(seen, 7);

  const struct {
    const char* key;
    const char* found;  // null: none
  } cases[] = {
      {"KW_HELP", "KW_HELP"},          // a screen root by its key alone
      {"KW_BOTHKW_TOP1", "KW_BOTH"},   // "Key" names it, as the reader reads it
      {"KW_WORDKW_TOP1", nullptr},
      {"KW_TOPKW_HELP1", nullptr},     // the wrong position
      {"KW_CLOSEKW_TOP0", nullptr},    // another screen's widget
      {"", nullptr},
  };
  for (const auto& c : cases) {
    const TiXmlElement* found = uiPretty::FindSubGUIElem(block, c.key);
    if (!c.found) {
      EXPECT_EQ(found, nullptr) << c.key;
      continue;
    }
    ASSERT_NE(found, nullptr) << c.key;
    EXPECT_EQ(OwnKey(found), c.found);
  }
  EXPECT_EQ(uiPretty::FindSubGUIElem(nullptr, "KW_HELP"), nullptr);
}

// An attribute that is not there is no failure: the call returns true with an empty value. False
// is kept for a null element, and the old value is cleared in that case too.
TEST_F(SaveTest, AttributesReadEmptyWhenAbsent) {
  TiXmlElement element("GUI");
  element.SetAttribute("Key", "KW_A");
  std::string value = "old";
  EXPECT_TRUE(uiPretty::GetAttribute(&element, "Key", value));
  EXPECT_EQ(value, "KW_A");
  EXPECT_TRUE(uiPretty::GetAttribute(&element, "Res", value));
  EXPECT_EQ(value, "");
  value = "old";
  EXPECT_FALSE(uiPretty::GetAttribute(nullptr, "Key", value));
  EXPECT_EQ(value, "");
}

// The edits say which attributes changed, but the values for place and size are taken from the
// live node. So OffsetX "1" gives "12,-34", the node's own offset, whereas ScaleX is passed on as
// typed.
TEST_F(SaveTest, BoardEditsBecomeAttributesOfTheLiveNode) {
  Node fixed(CreateGUICfg("Gui"));
  fixed->SetFixSize(TRUE);
  // Fractions show the rounding to the nearest whole number: 12.4 becomes 12 and -33.6 becomes
  // -34.
  fixed->SetOffset(12.4f, -33.6f);
  fixed->SetSize(100, 50);
  fixed->SetStartOffset({5, 6});
  Node stretched(CreateGUICfg("Gui"));
  stretched->SetFixSize(FALSE);
  stretched->SetStartOffset({5, 6});
  stretched->SetEndOffset({-4, -6});
  stretched->SetSize(100, 50);

  // FixSize decides which geometry is written. A fixed node gives Size and drops the start and end
  // offsets; a stretched one gives StartOffset and EndOffset and drops Size, so an edit of SizeH
  // on it leaves nothing to save. FixSize itself appears in the result as "F", not as "T".
  const struct {
    CCfg* node;
    uiPretty::AttrMap edits;
    uiPretty::AttrMap expected;
  } cases[] = {
      {fixed.get(), {{"OffsetX", "1"}, {"ScaleX", "2"}}, {{"Offset", "12,-34"}, {"ScaleX", "2"}}},
      {fixed.get(), {{"SizeW", "5"}, {"StartOffsetX", "1"}, {"EndOffset", "1,1"}}, {{"Size", "100,50"}}},
      {fixed.get(), {{"FixSize", "T"}}, {{"Size", "100,50"}}},
      {stretched.get(), {{"FixSize", "F"}, {"StartOffsetY", "3"}, {"EndOffset", "x"}},
       {{"EndOffset", "-4,-6"}, {"FixSize", "F"}, {"StartOffset", "5,6"}}},
      {stretched.get(), {{"SizeH", "3"}, {"Size", "1,1"}}, {}},
      {stretched.get(), {{"TV", "2"}, {"Offset", "9,9"}}, {{"Offset", "0,0"}, {"TV", "2"}}},
  };
  for (const auto& c : cases) {
    // The stale entry must be gone afterwards: on success the map is replaced, not added to.
    uiPretty::AttrMap out{{"stale", "1"}};
    ASSERT_TRUE(uiPretty::TransCfgBoardAttsMap(out, c.edits, c.node));
    EXPECT_EQ(out, c.expected) << c.edits.begin()->first;
  }
  // With a null node the call fails and the map keeps what it had.
  uiPretty::AttrMap out{{"kept", "1"}};
  EXPECT_FALSE(uiPretty::TransCfgBoardAttsMap(out, {{"ScaleX", "2"}}, nullptr));
  EXPECT_EQ(out.count("kept"), 1u);
}

TEST_F(SaveTest, BaseSaveWritesTheEditsTheReaderBuilds) {
  // The fixture's screen is loaded to work out node keys from the tree, so the test does not have
  // to spell positions by hand.
  Node screen = [] {
    Node root(CreateGUICfg("Gui"));
    EXPECT_TRUE(root->Load(std::string(DESIGNER_FIXTURES) + "Layout.xml", "KW_HELP"));
    return root;
  }();
  // Edits at several depths and on the screen root itself. "KW_NOWHERE0" matches no element; it is
  // passed over and the save still succeeds with the others.
  uiPretty::ms_mapNodeAttrs = {
      {KeyOf(screen.get(), "KW_TITLE"), {{"Offset", "5,6"}, {"ScaleX", "2"}, {"TV", "4"}}},
      {KeyOf(screen.get(), "KW_BOTH"), {{"ScaleY", "3"}}},
      {KeyOf(screen.get(), "KW_POP_OK"), {{"FixSize", "F"}, {"StartOffset", "1,2"}}},
      {"KW_HELP", {{"Rotation", "10"}}},
      {"KW_NOWHERE0", {{"Rotation", "20"}}},
  };
  ASSERT_TRUE(uiPretty::SaveXMLToGUI());

  // Read back through the layout reader, so the check is that the saved text builds the edited
  // widgets, not just that it was written.
  Node copy = LoadCopy();
  EXPECT_FLOAT_EQ(copy->GetLpCfg()->m_fRotation, 10);
  CCfg* title = copy->FindCfg("KW_TITLE");
  EXPECT_FLOAT_EQ(title->GetLpCfg()->m_fScaleX, 2);
  EXPECT_FLOAT_EQ(title->GetOffsetX(), 5);
  EXPECT_FLOAT_EQ(copy->FindCfg("KW_BOTH")->GetLpCfg()->m_fScaleY, 3);
  CCfg* ok = copy->FindCfg("KW_POP_OK");
  EXPECT_FALSE(ok->GetFixSize());
  EXPECT_FLOAT_EQ(ok->GetStartOffsetY(), 2);

  // An existing attribute keeps its place, a new one goes last, "TV" is
  // left to the overlays.
  TiXmlDocument document = ParsedCopy();
  const TiXmlElement* element =
      uiPretty::FindSubGUIElem(document.RootElement()->FirstChildElement("GUI"), KeyOf(screen.get(), "KW_TITLE"));
  ASSERT_NE(element, nullptr);
  EXPECT_EQ(AttributesOf(element),
            (std::vector<std::string>{"Type=Gui", "Key=KW_TITLE", "Size=300, 40", "HorAlign=4", "Offset=5,6",
                                      "Caption=title", "ScaleX=2"}));
  // The other screen is copied as it was.
  EXPECT_EQ(LoadCopy("KW_SHOP")->FindCfg("KW_CLOSE")->GetSizeCX(), 60);
}

// Each save starts from the copy once there is one. The second save no longer has the edit of
// KW_TOP in its record, yet the copy must keep it.
TEST_F(SaveTest, LaterSavesGoOnEditingTheCopy) {
  uiPretty::ms_mapNodeAttrs = {{"KW_TOPKW_HELP0", {{"ScaleX", "2"}}}};
  ASSERT_TRUE(uiPretty::SaveXMLToGUI());
  uiPretty::ms_mapNodeAttrs = {{"KW_BODYKW_HELP1", {{"ScaleX", "3"}}}};
  ASSERT_TRUE(uiPretty::SaveXMLToGUI());
  const std::string second = ReadWhole(Copy());
  // The same record saved again gives the same bytes: existing attributes are set anew and nothing
  // is appended.
  ASSERT_TRUE(uiPretty::SaveXMLToGUI());
  EXPECT_EQ(ReadWhole(Copy()), second);

  Node copy = LoadCopy();
  EXPECT_FLOAT_EQ(copy->FindCfg("KW_TOP")->GetLpCfg()->m_fScaleX, 2);
  EXPECT_FLOAT_EQ(copy->FindCfg("KW_BODY")->GetLpCfg()->m_fScaleX, 3);
}

// The screen is looked up by ms_XMLKey before anything is written, so a screen that is not in the
// file leaves no copy behind.
TEST_F(SaveTest, BaseSaveWithoutItsScreenWritesNothing) {
  uiPretty::ms_mapNodeAttrs = {{"KW_NONE", {{"ScaleX", "2"}}}};
  uiPretty::ms_XMLKey = "KW_NONE";
  EXPECT_FALSE(uiPretty::SaveXMLToGUI());
  EXPECT_FALSE(fs::exists(Copy()));
  // An element named both ways is the screen of its "Key" only.
  uiPretty::ms_XMLKey = "KW_WORD";
  // "KW_WORD" is the "Keyword" of an element whose "Key" is another name, so it does not name a
  // screen here.
  EXPECT_FALSE(uiPretty::SaveXMLToGUI());
  EXPECT_FALSE(fs::exists(Copy()));
}

TEST_F(SaveTest, LayoutSavesWithNothingToReadWriteNothing) {
  uiPretty::ms_mapNodeAttrs = {{"KW_HELP", {{"ScaleX", "2"}}}};
  // A layout file that cannot be found stops both kinds of save, and no empty file is made in its
  // place.
  uiPretty::ms_XMLFile = "Missing.xml";
  EXPECT_FALSE(uiPretty::SaveXMLToGUI());
  EXPECT_FALSE(uiPretty::SaveXMLToUUI("960-640"));
  EXPECT_FALSE(fs::exists(Copy("Missing.xml")));
}

TEST_F(SaveTest, OverlaySaveEditsOrAddsEntriesByTheWidgetsKey) {
  // Overlay entries go by the widget's key alone, so "KW_TITLEKW_TOP0" is saved as KW_TITLE. TV 0
  // is not written while TV 5 is, and "KW_NOWHERE0", which no widget of the screen has, gets no
  // entry.
  uiPretty::ms_mapNodeAttrs = {
      {"KW_TITLEKW_TOP0", {{"FixSize", "F"}, {"Offset", "1,1"}, {"TV", "0"}}},
      {"KW_POP_OKKW_POP0", {{"FixSize", "F"}, {"TV", "0"}, {"ScaleX", "2"}}},
      {"KW_BOTHKW_TOP1", {{"TV", "5"}}},
      {"KW_HELP", {{"Rotation", "90"}}},
      {"KW_NOWHERE0", {{"ScaleX", "9"}}},
  };
  ASSERT_TRUE(uiPretty::SaveXMLToUUI("960-640"));

  Node overlay(CreateGUICfg("Gui"));
  ASSERT_TRUE(overlay->Update(Copy().string(), "KW_HELP", "960-640"));
  // A map sorts the entries by key, so their order in the file does not matter here; the order of
  // the attributes within an entry is still compared.
  std::map<std::string, std::vector<std::string>> entries;
  for (const auto& [key, attributes] : overlay->GetUpdateMap())
    for (const CCfg::CfgAttribute& a : attributes) entries[key].push_back(a.name + "=" + a.value);
  const std::map<std::string, std::vector<std::string>> expected = {
      {"KW_TITLE", {"Keyword=KW_TITLE", "Offset=1,1"}},
      {"KW_POP_OK", {"Keyword=KW_POP_OK", "FixSize=F", "ScaleX=2"}},
      {"KW_BOTH", {"Keyword=KW_BOTH", "TV=5"}},
      {"KW_HELP", {"Keyword=KW_HELP", "Rotation=90"}},
  };
  EXPECT_EQ(entries, expected);
  // The TV overlay is untouched.
  Node tv(CreateGUICfg("Gui"));
  ASSERT_TRUE(tv->Update(Copy().string(), "KW_HELP", "TV"));
  // The fixture's TV block holds one entry, for the same KW_POP_OK that was edited above, so an
  // edit put into the wrong block would be noticed.
  EXPECT_EQ(tv->GetUpdateMap().count("KW_POP_OK"), 1u);
  EXPECT_EQ(tv->GetUpdateMap().size(), 1u);
}

TEST_F(SaveTest, OverlaySaveMakesTheBlockOfANewId) {
  uiPretty::ms_mapNodeAttrs = {{"KW_TOPKW_HELP0", {{"ScaleX", "2"}}}};
  for (const std::string id : {"1280-720", ""}) {
    ASSERT_TRUE(uiPretty::SaveXMLToUUI(id)) << id;
    TiXmlDocument document = ParsedCopy();
    // A block that has to be made is added after the others, so it is the last UUI of the root. It
    // carries the screen's key and the id, the pair by which the reader finds it.
    const TiXmlElement* block = document.RootElement()->LastChild("UUI")->ToElement();
    EXPECT_EQ(AttributesOf(block), (std::vector<std::string>{"Keyword=KW_HELP", "ID=" + id}));
    Node overlay(CreateGUICfg("Gui"));
    ASSERT_TRUE(overlay->Update(Copy().string(), "KW_HELP", id));
    EXPECT_EQ(overlay->GetUpdateMap().count("KW_TOP"), 1u) << id;
  }
  // Saving the id again uses the block made before.
  ASSERT_TRUE(uiPretty::SaveXMLToUUI("1280-720"));
  // Counts the blocks by id, since a second one with the same id would leave it open which of the
  // two the reader takes.
  TiXmlDocument document = ParsedCopy();
  int blocks = 0;
  for (const TiXmlElement* b = document.RootElement()->FirstChildElement("UUI"); b; b = b->NextSiblingElement("UUI"))
    blocks += b->Attribute("ID") == std::string("1280-720");
  EXPECT_EQ(blocks, 1);
}

// The TV mode is an attribute of the root element and is written with the "TV" overlay.
TEST_F(SaveTest, TVOverlaySaveWritesTheTVMode) {
  uiPretty::ms_mapNodeAttrs = {{"KW_TOPKW_HELP0", {{"TV", "2"}}}};
  const struct {
    int mode;
    const char* written;  // null: absent
  } cases[] = {{1, "1"}, {0, nullptr}, {2, "2"}};
  // The order of the cases matters: mode 0 comes after 1 has been written, so it has to remove the
  // attribute and not merely leave it out.
  for (const auto& c : cases) {
    uiTVTool::ms_nTVMode = c.mode;
    ASSERT_TRUE(uiPretty::SaveXMLToUUI("TV"));
    TiXmlDocument document = ParsedCopy();
    const char* mode = document.RootElement()->Attribute("TVMode");
    if (c.written)
      EXPECT_STREQ(mode, c.written);
    else
      EXPECT_EQ(mode, nullptr);
  }
  // The mode is 0 now, but another overlay's save must not touch the attribute, so the "2" of the
  // last TV save stays. It also leaves the static at 0 for later tests.
  uiTVTool::ms_nTVMode = 0;
  ASSERT_TRUE(uiPretty::SaveXMLToUUI("960-640"));
  EXPECT_STREQ(ParsedCopy().RootElement()->Attribute("TVMode"), "2");
}

TEST_F(SaveTest, AFailedWriteKeepsTheCopy) {
  uiPretty::ms_mapNodeAttrs = {{"KW_TOPKW_HELP0", {{"ScaleX", "2"}}}};
  ASSERT_TRUE(uiPretty::SaveXMLToGUI());
  const std::string before = ReadWhole(Copy());
  // A folder with the name of the temporary file makes the write fail. The saves write beside the
  // copy first, so the copy itself is still whole when that goes wrong.
  fs::create_directory(Copy().string() + ".tmp");
  uiPretty::ms_mapNodeAttrs = {{"KW_TOPKW_HELP0", {{"ScaleX", "7"}}}};
  // Created before the saves, so that it catches the lines they log.
  LogLines log;
  EXPECT_FALSE(uiPretty::SaveXMLToGUI());
  EXPECT_FALSE(uiPretty::SaveXMLToUUI("960-640"));
  EXPECT_EQ(ReadWhole(Copy()), before);
  bool logged = false;
  // One matching line among any others is enough, so further logging does not break the test.
  for (const std::string& line : log.lines()) logged |= line.find("cannot write") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(SaveTest, DirectoriesAreMadeOnceAndOnlyWherePossible) {
  const fs::path made = writable_ / "made";
  EXPECT_TRUE(uiPretty::CreateDirectory(made.c_str()));
  struct stat status {};
  ASSERT_EQ(stat(made.c_str(), &status), 0);
  // A new folder gets 0755 less the bits of the process's umask; with a umask of 027 that is 0750.
  // The umask can be read only by setting it, so it is set to 0 and put back at once.
  EXPECT_EQ(status.st_mode & 0777, 0755u & ~[] { mode_t m = umask(0); umask(m); return m; }());
  // A folder that exists already counts as success, so a save can ask for it each time.
  EXPECT_TRUE(uiPretty::CreateDirectory(made.c_str()));
  // The unnamed stream closes at the end of the statement, so the file is there for the next call.
  // A plain file of that name is not a folder, and the call says so.
  std::ofstream(writable_ / "plain") << "x";
  EXPECT_FALSE(uiPretty::CreateDirectory((writable_ / "plain").c_str()));
  EXPECT_FALSE(uiPretty::CreateDirectory((writable_ / "plain" / "below").c_str()));
  // One level is made at a time: with the parent absent the call fails, so callers have to create
  // folders from the top down.
  EXPECT_FALSE(uiPretty::CreateDirectory((writable_ / "no" / "parent").c_str()));
  EXPECT_FALSE(uiPretty::CreateDirectory(nullptr));
}

// Keyframes merged into an animation entry.
class KeyframeMergeTest : public ::testing::Test {
 protected:
  // A keyframe with its time in seconds; the file counts in frames of 1/60 s, so 0.5 is written as
  // 30. The defaults, easing 1 and option 0, are the ones that leave no easing attributes in the
  // file.
  static GUIKeyframe Frame(float seconds, const char* value, int easing = 1, float option = 0) {
    GUIKeyframe k;
    k.setTime(seconds);
    k.setValue(value);
    k.setEasingType(easing);
    k.setEasingOpt(option);
    return k;
  }
};

TEST_F(KeyframeMergeTest, KeyframesShareAnElementOnlyWithTheSameEasing) {
  TiXmlElement entry("Animation");
  // Three keyframes fall on frame 30. The first two share easing 1 and so one element; the third
  // has easing 3 and needs its own. The one at time 0 is merged late and must still end up first.
  GUIKeyframe frames[] = {Frame(0.5f, "255"), Frame(0.5f, "2, 2"), Frame(0.5f, "1, 1", 3, 0.25f),
                          Frame(0, "0"), Frame(1, "10", 2, 1)};
  uiPretty::SaveXMLNodeWithKeyframe(&entry, GUISequenceType::Alpha, &frames[0]);
  uiPretty::SaveXMLNodeWithKeyframe(&entry, GUISequenceType::Scale, &frames[1]);
  uiPretty::SaveXMLNodeWithKeyframe(&entry, GUISequenceType::Pos, &frames[2]);
  uiPretty::SaveXMLNodeWithKeyframe(&entry, GUISequenceType::Alpha, &frames[3]);
  uiPretty::SaveXMLNodeWithKeyframe(&entry, GUISequenceType::Rotation, &frames[4]);
  // The same time and easing again updates the value.
  uiPretty::SaveXMLNodeWithKeyframe(&entry, GUISequenceType::Pos, &frames[2]);
  // A null entry or keyframe is ignored and adds nothing to the rows expected below.
  uiPretty::SaveXMLNodeWithKeyframe(nullptr, GUISequenceType::Pos, &frames[2]);
  uiPretty::SaveXMLNodeWithKeyframe(&entry, GUISequenceType::Pos, nullptr);
  // Elements stand in order of time, and one with the same time but another easing follows those
  // already there. The option is written with one decimal: 0.25 as 0.2 and 1 as 1.0.
  EXPECT_EQ(Children(entry), (Rows{
                                 {"Time=0", "Alpha=0"},
                                 {"Time=30", "Alpha=255", "Scale=2, 2"},
                                 {"Time=30", "Pos=1, 1", "EasingType=3", "EasingOpt=0.2"},
                                 {"Time=60", "Rotation=10", "EasingType=2", "EasingOpt=1.0"},
                             }));
}

// n / 60 is mostly not exact in a float, so multiplying by 60 again can come out just under n, and
// cutting off the fraction would then write the frame before. Ten seconds of frames are tried one
// by one.
TEST_F(KeyframeMergeTest, EveryFrameTimeIsWrittenAsItsFrame) {
  for (int n = 0; n <= 600; ++n) {
    // A new entry each time, so the first child is the keyframe just saved.
    TiXmlElement entry("Animation");
    GUIKeyframe k = Frame(static_cast<float>(n) / 60, "1");
    uiPretty::SaveXMLNodeWithKeyframe(&entry, GUISequenceType::Alpha, &k);
    ASSERT_STREQ(entry.FirstChildElement()->Attribute("Time"), std::to_string(n).c_str()) << n;
  }
}

TEST_F(KeyframeMergeTest, ElementsWithoutTimeAreLeftWhereTheyAre) {
  TiXmlElement entry("Animation");
  TiXmlElement note("Note");
  // InsertEndChild puts in a copy of the element. That is why the next element gets its attributes
  // before it is inserted; set afterwards, they would not reach the entry.
  entry.InsertEndChild(note);
  TiXmlElement later("KeyFrame");
  later.SetAttribute("Time", 20);
  later.SetAttribute("EasingType", 4);
  entry.InsertEndChild(later);
  // The same time as the element above but easing 1 against its 4, so they cannot share and the
  // new one goes behind it.
  GUIKeyframe k = Frame(20.0f / 60, "3");
  uiPretty::SaveXMLNodeWithKeyframe(&entry, GUISequenceType::Frame, &k);
  GUIKeyframe early = Frame(10.0f / 60, "1");
  uiPretty::SaveXMLNodeWithKeyframe(&entry, GUISequenceType::Frame, &early);
  // Frame 10 goes before the first element with a later time, not to the front of the entry: the
  // note has no time to compare and keeps its place.
  EXPECT_EQ(Children(entry), (Rows{{}, {"Time=10", "Frame=1"}, {"Time=20", "EasingType=4"}, {"Time=20", "Frame=3"}}));
}

TEST_F(SaveTest, AnimationSaveRebuildsTheRecordedEntries) {
  // Registers the fixture's entries again, since animation 201 is edited below and an earlier run
  // in this process may have changed it. The ASSERT inside the helper ends just the helper, so the
  // pointer is checked here as well.
  LoadFixtureAnimations(std::string(DESIGNER_FIXTURES) + "GUIAnimation.xml");
  GUIAnimation* fade = GUIAnimation::GetAnimationByID(201);
  ASSERT_NE(fade, nullptr);
  // One key lands on a frame the animation already has and one on a new frame: scale at 10, where
  // alpha already has a key, and alpha at 5, between the two existing keys.
  fade->ImportSequence(GUISequenceType::Scale, "2, 2", 10.0f / 60, 1, 0);
  fade->ImportSequence(GUISequenceType::Alpha, "128", 5.0f / 60, 1, 0);
  // An ID recorded twice is saved once, and 999, which has no animation, is passed over without
  // failing the save.
  uiPretty::ms_vAniID = {201, 201, 999};
  ASSERT_TRUE(uiPretty::SaveXMLToANI());
  const std::string first = ReadWhole(Copy("GUIAnimation.xml"));
  // The record is kept after a save, so the same entry is rebuilt from the animation again. Equal
  // bytes show that its old keyframes were replaced and not added to.
  ASSERT_TRUE(uiPretty::SaveXMLToANI());
  EXPECT_EQ(ReadWhole(Copy("GUIAnimation.xml")), first);

  TiXmlDocument document = ParsedCopy("GUIAnimation.xml");
  // The entries are the document's own top elements, with no common root around them, so the walk
  // goes from the first to its siblings.
  const TiXmlElement* entry = document.FirstChildElement();
  ASSERT_NE(entry, nullptr);
  EXPECT_STREQ(entry->Attribute("ID"), "201");
  // The scale key joins the alpha key 255 on frame 10, as both have the same easing, and the new
  // alpha key stands between the old ones.
  EXPECT_EQ(Children(*entry), (Rows{
                                  {"Time=0", "Alpha=0"},
                                  {"Time=5", "Alpha=128"},
                                  {"Time=10", "Scale=2, 2", "Alpha=255"},
                              }));
  // 202 was not recorded, so it has to come through the save with its easing option as the fixture
  // has it.
  const TiXmlElement* other = entry->NextSiblingElement();
  ASSERT_NE(other, nullptr);
  EXPECT_STREQ(other->Attribute("ID"), "202");
  EXPECT_STREQ(other->LastChild()->ToElement()->Attribute("EasingOpt"), "0.5");
  // Nothing follows 202: neither a second entry for 201 nor one for the unknown 999.
  EXPECT_EQ(other->NextSiblingElement(), nullptr);
  // Rebuilding an entry needs both the element and the animation; with either one null it returns
  // false.
  EXPECT_FALSE(uiPretty::SaveXMLNodeFromAni(nullptr, fade));
  TiXmlElement empty("Animation");
  EXPECT_FALSE(uiPretty::SaveXMLNodeFromAni(&empty, nullptr));
}

}  // namespace
