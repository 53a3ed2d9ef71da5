// Loading layout trees: the generic attributes of an element, screen roots
// and their failures, overlays, overlay values, lookups, resource sets and
// the start-up preload.
#include "ConfigTest.h"

#include "config/CGUICfg.h"
#include "config/CStyleCtrlCfg.h"

#include <cstdio>
#include <map>
#include <set>
#include <typeinfo>

namespace {

// "%g" drops trailing zeros, so 2.0 becomes "2" and 1.5 stays "1.5", which lets the tables spell
// expected values as the XML does. It keeps six significant digits, and the longest such text fits
// well within 32 bytes.
std::string Text(float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", v);
  return buffer;
}
// Joined with a comma and a blank, the form the tables use for pairs: the point (10, -5) gives
// "10, -5".
std::string Text(const tagPoint& p) { return Text(p.x) + ", " + Text(p.y); }
std::string Text(const tagSize& s) { return Text(s.cx) + ", " + Text(s.cy); }

// The generic field of a node, as text.
std::string GenericField(const CCfg& c, const std::string& name) {
  // Flags go through to_string and alignments through an int cast, so the tables compare raw
  // numbers. The whole map is built on each call, which reads all of these getters even though one
  // field is wanted.
  const std::map<std::string, std::string> fields = {
      {"Type", c.GetType()},
      {"ID", std::to_string(c.GetID())},
      {"Key", c.GetKey()},
      {"Caption", c.GetCaption()},
      {"Render", std::to_string(c.GetRender())},
      {"Capture", std::to_string(c.GetCapture())},
      {"DragDrop", std::to_string(c.GetDragDrop())},
      {"Filling", std::to_string(c.GetFilling())},
      {"ScaleX", Text(c.GetScaleX())},
      {"ScaleY", Text(c.GetScaleY())},
      {"FlipX", std::to_string(c.GetFlipX())},
      {"FlipY", std::to_string(c.GetFlipY())},
      {"SkewX", Text(c.GetSkewX())},
      {"SkewY", Text(c.GetSkewY())},
      {"Rotation", Text(c.GetRotation())},
      {"HorAlign", std::to_string(static_cast<int>(c.GetHorAlign()))},
      {"VerAlign", std::to_string(static_cast<int>(c.GetVerAlign()))},
      {"Offset", Text(c.GetOffset())},
      {"FixSize", std::to_string(c.GetFixSize())},
      {"Size", Text(c.GetSize())},
      {"StartSizeAlign", std::to_string(static_cast<int>(c.GetStartSizeAlign()))},
      {"EndSizeAlign", std::to_string(static_cast<int>(c.GetEndSizeAlign()))},
      {"StartOffset", Text(c.GetStartOffset())},
      {"EndOffset", Text(c.GetEndOffset())},
      {"Res", c.GetRes()},
      {"Ref", c.GetRef()},
      {"PlayAni", std::to_string(c.GetPlayAni())},
      {"AutoRelease", std::to_string(c.GetAutoRelease())},
      {"TV", std::to_string(c.GetTV())},
      {"InAnimationID", std::to_string(c.GetInAnimationID())},
      {"OutAnimationID", std::to_string(c.GetOutAnimationID())},
  };
  const auto found = fields.find(name);
  // An unknown name gives a text that matches no expected value, so a misspelled field in a table
  // fails its row instead of passing unnoticed.
  return found == fields.end() ? "(no field " + name + ")" : found->second;
}

// A row checks one field. Attribute strings are repeated over several rows when more than one
// effect of the same element matters.
struct ElementCase {
  const char* attributes;  // of a "Gui" element keyed "w"
  const char* field;
  const char* expected;
};

using LoadSelfTest = ConfigTest;

// Covers defaults, precedence between attributes and the parsing of flags, alignments, numbers and
// texts. The precedence rows set the competing attributes together: with Scale="2" ScaleX="3" the
// result has to be 2, not 3 or 6.
TEST_F(LoadSelfTest, ReadsTheGenericAttributes) {
  const ElementCase cases[] = {
      // Defaults of a bare element; without "Size" it is stretched.
      {"", "Render", "1"},
      {"", "Capture", "1"},
      {"", "DragDrop", "0"},
      {"", "ScaleX", "1"},
      {"", "FixSize", "0"},
      {"", "StartSizeAlign", "0"},
      {"", "EndSizeAlign", "8"},
      {"", "TV", "0"},
      // "Scale" sets both scales and hides "ScaleX" and "ScaleY".
      {R"(Scale="2" ScaleX="3" ScaleY="4")", "ScaleX", "2"},
      {R"(Scale="2" ScaleX="3" ScaleY="4")", "ScaleY", "2"},
      {R"(ScaleX="3" ScaleY="4")", "ScaleX", "3"},
      {R"(ScaleX="3" ScaleY="4")", "ScaleY", "4"},
      // "Size" fixes the size and hides the four stretch attributes.
      {R"(Size="100, 50" StartSizeAlign="CC" StartOffset="1, 2" EndSizeAlign="LT" EndOffset="3, 4")",
       "FixSize", "1"},
      {R"(Size="100, 50" StartSizeAlign="CC" StartOffset="1, 2" EndSizeAlign="LT" EndOffset="3, 4")",
       "Size", "100, 50"},
      {R"(Size="100, 50" StartSizeAlign="CC" StartOffset="1, 2")", "StartSizeAlign", "0"},
      {R"(Size="100, 50" StartOffset="1, 2")", "StartOffset", "0, 0"},
      {R"(Size="100, 50" EndSizeAlign="LT" EndOffset="3, 4")", "EndSizeAlign", "8"},
      {R"(Size="100, 50" EndOffset="3, 4")", "EndOffset", "0, 0"},
      {R"(StartSizeAlign="CC" StartOffset="1, 2" EndSizeAlign="LT" EndOffset="3, 4")",
       "StartSizeAlign", "4"},
      {R"(StartOffset="1, 2")", "StartOffset", "1, 2"},
      {R"(EndSizeAlign="LT")", "EndSizeAlign", "0"},
      {R"(EndOffset="3, 4")", "EndOffset", "3, 4"},
      // "Key" wins over "Keyword".
      {R"(Keyword="other")", "Key", "w"},
      // Flags: false only for FALSE, F, 0 and 否.
      {R"(Render="false")", "Render", "1"},
      {R"(Render="")", "Render", "1"},
      {R"(Render="FALSE")", "Render", "0"},
      {R"(Capture="F")", "Capture", "0"},
      {R"(DragDrop="1")", "DragDrop", "1"},
      {R"(Filling="否")", "Filling", "0"},
      {R"(FlipX="0" FlipY="yes")", "FlipX", "0"},
      {R"(FlipX="0" FlipY="yes")", "FlipY", "1"},
      {R"(PlayAni="1" AutoRelease="1")", "PlayAni", "1"},
      {R"(PlayAni="1" AutoRelease="1")", "AutoRelease", "1"},
      // Alignment words are compared exactly.
      {R"(HorAlign="center")", "HorAlign", "0"},
      {R"(HorAlign="居左")", "HorAlign", "2"},
      {R"(HorAlign="左")", "HorAlign", "0"},
      {R"(VerAlign="C")", "VerAlign", "3"},
      {R"(Offset="10, -5")", "Offset", "10, -5"},
      // Numbers.
      {R"(ID="42")", "ID", "42"},
      {R"(TV="1203")", "TV", "1203"},
      {R"(SkewX="1.5" SkewY="-2" Rotation="90")", "SkewX", "1.5"},
      {R"(SkewX="1.5" SkewY="-2" Rotation="90")", "SkewY", "-2"},
      {R"(SkewX="1.5" SkewY="-2" Rotation="90")", "Rotation", "90"},
      {R"(InAnimationID="7" OutAnimationID="-1")", "InAnimationID", "7"},
      {R"(InAnimationID="7" OutAnimationID="-1")", "OutAnimationID", "4294967295"},
      // Texts.
      {R"(Caption="确定" Res="ui.ok" Ref="KW_PANEL")", "Caption", "确定"},
      {R"(Caption="确定" Res="ui.ok" Ref="KW_PANEL")", "Res", "ui.ok"},
      {R"(Caption="确定" Res="ui.ok" Ref="KW_PANEL")", "Ref", "KW_PANEL"},
      {"", "Type", "Gui"},
  };
  for (const ElementCase& c : cases) {
    SCOPED_TRACE(std::string(c.attributes) + " -> " + c.field);
    // The row's text is pasted into the child's tag after Type and Key, so TV="1203" gives <GUI
    // Type="Gui" Key="w" TV="1203"/>. A row must therefore not repeat Type or Key, as XML allows
    // an attribute name once per element.
    const std::string xml = std::string(R"(<L><GUI Key="root"><GUI Type="Gui" Key="w" )") +
                            c.attributes + "/></GUI></L>";
    // LoadText's document is destroyed before it returns, so the getters below read values stored
    // in the record, not the XML. The Node gives the tree back to the pool at the end of each
    // pass.
    const Node root(LoadText(xml, "root"));
    const CCfg* w = root->FindCfg("w");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(GenericField(*w, c.field), c.expected);
  }
}

// Both levels use "Keyword" here, because the search for the root and the loading of a child each
// have to accept it.
TEST_F(LoadSelfTest, KeywordStandsInForAMissingKey) {
  const Node root(
      LoadText(R"(<L><GUI Keyword="root"><GUI Type="Gui" Keyword="w"/></GUI></L>)", "root"));
  EXPECT_EQ(root->GetKey(), "root");
  EXPECT_NE(root->FindCfg("w"), nullptr);
}

using RootLoadTest = ConfigTest;

// Checks one loaded tree from several sides: the root's own values, the static values its load
// sets, child order, the links to parent and root, and the record classes.
TEST_F(RootLoadTest, LoadsTheFirstRootOfTheKeyWithItsTree) {
  const Node root(CreateGUICfg("Gui"));
  ASSERT_TRUE(root->Load(Fixture("screens.xml"), "KW_MAIN"));
  EXPECT_EQ(root->GetCaption(), "main");
  EXPECT_EQ(root->GetType(), "Button");  // read, though the node stays a "Gui" record
  EXPECT_EQ(typeid(*root), typeid(CGUICfg));
  // A root points to itself as root and has no parent; deeper nodes such as KW_POP_OK lead to this
  // same record.
  EXPECT_EQ(root->GetRootCfg(), root.get());
  EXPECT_EQ(root->GetParentCfg(), nullptr);
  EXPECT_EQ(CCfg::GetRefSize(), tagSize(1280, 720));
  EXPECT_EQ(CLCFG::ms_strFullScreenGUI, "KW_BACK,KW_TOP");

  // Collects direct children only, in document order. KW_POP is missing from the expected list
  // because it lies deeper in the tree, although FindCfg reaches it.
  std::vector<std::string> keys;
  for (const CCfg* child : root->GetChildren()) keys.push_back(child->GetKey());
  EXPECT_EQ(keys, (std::vector<std::string>{"KW_BACK", "KW_PANEL", "KW_TITLE", "KW_TOP"}));
  CCfg* pop = root->FindCfg("KW_POP_OK");
  ASSERT_NE(pop, nullptr);
  EXPECT_EQ(pop->GetRootCfg(), root.get());
  EXPECT_EQ(pop->GetParentCfg(), root->FindCfg("KW_POP"));
  // The fields are key, type, caption and resource, joined by commas. KW_POP has no caption, which
  // leaves the two commas side by side.
  EXPECT_EQ(pop->GetParentInfo(), "KW_POP,Gui,,ui.pop");
  EXPECT_EQ(typeid(*root->FindCfg("KW_BACK")), typeid(CStyleCtrlCfg));
  // The document is gone: no node keeps an element of it.
  EXPECT_EQ(root->GetAttribute("Caption"), nullptr);
  EXPECT_EQ(pop->GetAttribute("Key"), nullptr);
}

TEST_F(RootLoadTest, ReferenceSizeIsKeptWhenTheRootHasNone) {
  const Node root(CreateGUICfg("Gui"));
  // Set after SetUp has zeroed the size, so that a kept value can be told from an untouched zero.
  // The full screen list is not kept in the same way: it reads empty after this load.
  CLCFG::ms_szRefSize = {800, 480};
  ASSERT_TRUE(root->Load(Fixture("screens.xml"), "KW_PLAIN"));
  EXPECT_EQ(CCfg::GetRefSize(), tagSize(800, 480));
  EXPECT_EQ(CLCFG::ms_strFullScreenGUI, "");
}

// The second load matters most: the mode must fall back to 0 for a file that does not ask for it,
// or one TV layout would leave the mode on for the screens loaded after it.
TEST_F(RootLoadTest, EveryRootLoadSetsTheTVMode) {
  const Node root(CreateGUICfg("Gui"));
  ASSERT_TRUE(root->Load(Fixture("tvmode.xml"), "KW_TV"));
  EXPECT_EQ(uiTVTool::ms_nTVMode, 1);
  ASSERT_TRUE(root->Load(Fixture("screens.xml"), "KW_PLAIN"));
  EXPECT_EQ(uiTVTool::ms_nTVMode, 0);
}

// Loading into a used record must not append. After the second load the only child is the new one,
// and a key of the old tree is no longer found.
TEST_F(RootLoadTest, ReloadingReplacesTheChildren) {
  const Node root(CreateGUICfg("Gui"));
  ASSERT_TRUE(root->Load(Fixture("screens.xml"), "KW_MAIN"));
  ASSERT_TRUE(root->Load(Fixture("screens.xml"), "KW_PLAIN"));
  ASSERT_EQ(root->GetChildren().size(), 1u);
  EXPECT_EQ(root->GetChildren()[0]->GetKey(), "KW_PLAIN_CHILD");
  EXPECT_EQ(root->FindCfg("KW_BACK"), nullptr);
}

struct FailureCase {
  const char* file;
  const char* key;
  // The messages, "%f" standing for the file's full name; the writer adds
  // one blank after each.
  std::vector<std::string> log;
};

// Compares the complete log, in order. For KW_DEEP_BAD the lines run from the inside out: the bad
// type, then the child KW_OUTER that could not load, then the root reported as not found. Type
// names are case-sensitive, since "button" fails although "Button" is registered.
TEST_F(RootLoadTest, FailuresAnswerFalseWithTheirLogLines) {
  const FailureCase cases[] = {
      {"malformed.xml", "KW_MAIN", {"[XML_BINDER_LOG][%f] Load XML Failed ! "}},
      {"truncated.xml", "KW_MAIN", {"[XML_BINDER_LOG][%f] Load XML Failed ! "}},
      {"noroot.xml", "KW_MAIN", {"[XML_BINDER_LOG][%f] RootNode is Null ! "}},
      {"screens.xml", "KW_NONE", {"[XML_BINDER_LOG][%f, KW_NONE] Can't Find the Key ! "}},
      {"screens.xml",
       "KW_BAD_TYPE",
       {"[XML_BINDER_LOG][KW_BAD_TYPE,Gui,,] Child Node CreateGUICfg Failed ! Error Type = "
        "\"Buttons\" ! ",
        "[XML_BINDER_LOG][%f, KW_BAD_TYPE] Can't Find the Key ! "}},
      {"screens.xml",
       "KW_NO_TYPE",
       {"[XML_BINDER_LOG][KW_NO_TYPE,Gui,,] Child Node With Error Type ! No Type!",
        "[XML_BINDER_LOG][%f, KW_NO_TYPE] Can't Find the Key ! "}},
      {"screens.xml",
       "KW_DEEP_BAD",
       {"[XML_BINDER_LOG][KW_OUTER,Gui,,] Child Node CreateGUICfg Failed ! Error Type = \"button\" "
        "! ",
        "[XML_BINDER_LOG][KW_OUTER,Gui,,] Load Child Node Failed ! ",
        "[XML_BINDER_LOG][%f, KW_DEEP_BAD] Can't Find the Key ! "}},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.key);
    const std::string file = Fixture(c.file);
    std::vector<std::string> expected;
    // Taken by value because the table is const and the placeholder is replaced in the copy.
    for (std::string line : c.log) {
      if (const auto at = line.find("%f"); at != std::string::npos) line.replace(at, 2, file);
      // Adds the writer's blank. A message that already ends in one therefore ends in two, as in
      // "Load XML Failed !  ".
      expected.push_back(line + " ");
    }
    const Node root(CreateGUICfg("Gui"));
    LogLines log;
    // The record and the capture are new for each case, so neither children nor log lines of an
    // earlier failure can slip into the comparison.
    EXPECT_FALSE(root->Load(file, c.key));
    EXPECT_EQ(log.lines(), expected);
  }
}

TEST_F(RootLoadTest, LongMessagesAreCutAt1023Bytes) {
  const Node root(CreateGUICfg("Gui"));
  // The key alone is longer than the limit, so the cut falls inside it whatever the length of the
  // fixture path.
  const std::string key(2000, 'k');
  LogLines log;
  EXPECT_FALSE(root->Load(Fixture("screens.xml"), key));
  // The closing part of the message is left out because the cut removes it anyway. The limit
  // counts neither the prefix nor the final blank: 16 + 1023 + 1 gives a line of 1040 bytes.
  const std::string message = "[" + Fixture("screens.xml") + ", " + key;
  EXPECT_EQ(log.lines(),
            (std::vector<std::string>{"[XML_BINDER_LOG]" + message.substr(0, 1023) + " "}));
}

// The root is still held while the next record is requested, so the pool cannot hand out the root
// itself and the record received is one that was returned.
TEST_F(RootLoadTest, AFailedChildGoesBackToThePoolWithItsChildren) {
  const Node root(CreateGUICfg("Gui"));
  EXPECT_FALSE(root->Load(Fixture("screens.xml"), "KW_DEEP_BAD"));
  // The failed "KW_OUTER" went back: the next "Gui" record is that one, empty.
  const Node next(CreateGUICfg("Gui"));
  EXPECT_TRUE(next->GetChildren().empty());
  EXPECT_EQ(next->GetKey(), "");
}

// Unlike an unknown type name, which fails the whole root, a type that has a row but no classes is
// passed over: the load answers true and the sibling that follows is still read.
TEST_F(RootLoadTest, AnUnlinkedTypeIsSkippedWithItsSubtree) {
  const Node root(CreateGUICfg("Gui"));
  LogLines log;
  ASSERT_TRUE(root->Load(Fixture("screens.xml"), "KW_UNLINKED"));
  ASSERT_EQ(root->GetChildren().size(), 1u);
  EXPECT_EQ(root->GetChildren()[0]->GetKey(), "KW_AFTER_TILE");
  EXPECT_EQ(log.lines(),
            (std::vector<std::string>{
                "[XML_BINDER_LOG][KW_UNLINKED,Gui,,] Child Node Type \"Mah\" Not Linked, "
                "Skipped !  "}));
}

TEST_F(RootLoadTest, EveryTypeOfThisFolderGetsItsOwnRecordClass) {
  const Node root(CreateGUICfg("Gui"));
  ASSERT_TRUE(root->Load(Fixture("types.xml"), "KW_TYPES"));
  // Without this check an empty fixture would let the loop below pass without testing anything.
  ASSERT_FALSE(root->GetChildren().empty());
  for (const CCfg* child : root->GetChildren()) {
    SCOPED_TRACE(child->GetType());
    const GuiTypeRow* row = FindGuiType(child->GetType());
    ASSERT_NE(row, nullptr);
    // A row may exist without classes, as "Mah" does, so the pointer is checked before it is
    // dereferenced.
    ASSERT_NE(row->cfgClass, nullptr);
    EXPECT_EQ(typeid(*child), *row->cfgClass);
    // The fixture gives each element its type name as key, so equality shows that both attributes
    // were read into the right record.
    EXPECT_EQ(child->GetKey(), child->GetType());
  }
}

// A record straight from the pool has no XML element behind it. Reading an attribute then answers
// false and hands back the default, while the two load calls answer false and log one line each.
TEST_F(RootLoadTest, ANodeWithoutAnElementCannotLoadChildren) {
  const Node node(CreateGUICfg("StyleCtrl"));
  node->SetKey("KW_LONE");
  std::string text;
  EXPECT_FALSE(node->GetAttribute("Key", text, "default"));
  EXPECT_EQ(text, "default");
  LogLines log;
  EXPECT_FALSE(node->LoadChildren());
  EXPECT_FALSE(node->LoadUpdate());
  // The type is empty in these lines although the record was created as "StyleCtrl": creating a
  // record picks its class but does not fill in the type text.
  EXPECT_EQ(log.lines(),
            (std::vector<std::string>{"[XML_BINDER_LOG][KW_LONE,,,] pElem is Null !  ",
                                      "[XML_BINDER_LOG][KW_LONE,,,] pElem is Null !  "}));
}

// One overlay entry as "name=value;name=value".
std::map<std::string, std::string> Overlay(const CCfg& node) {
  // Entries are sorted by widget key, while the attributes inside one entry keep their stored
  // order. The expected texts therefore have to list attributes in that order.
  std::map<std::string, std::string> out;
  for (const auto& [key, attributes] : node.GetUpdateMap()) {
    std::string text;
    for (const CCfg::CfgAttribute& a : attributes)
      text += (text.empty() ? "" : ";") + a.name + "=" + a.value;
    out[key] = text;
  }
  return out;
}

// The id and the TV mode together decide which overlay of the screen is chosen; an empty map means
// that none applied.
struct OverlayCase {
  const char* key;
  const char* id;
  int tvMode;
  std::map<std::string, std::string> expected;
};

using OverlayTest = ConfigTest;

// Document order decides between overlays that both fit. In TV mode with id "960-640", KW_MAIN
// gets its TV overlay because that comes first, while KW_PLAIN gets the 960 one because there the
// order is reversed.
TEST_F(OverlayTest, TheFirstMatchingOverlayIsRead) {
  const std::map<std::string, std::string> mainTV = {{"KW_BACK", "Key=KW_BACK;TV=101"}};
  const std::map<std::string, std::string> main960 = {
      {"KW_BACK", "Key=KW_BACK;Offset=1, 2;Render=0"}, {"KW_PANEL", "Keyword=KW_PANEL;Size=1, 1"}};
  const std::map<std::string, std::string> plain960 = {
      {"KW_PLAIN_CHILD", "Key=KW_PLAIN_CHILD;Res=ui.plain_960"}};
  const std::map<std::string, std::string> plainTV = {
      {"KW_PLAIN_CHILD", "Key=KW_PLAIN_CHILD;Res=ui.plain_tv"}};
  const OverlayCase cases[] = {
      // Outside TV mode a "TV" overlay serves only the id "TV".
      {"KW_MAIN", "960-640", 0, main960},
      {"KW_MAIN", "TV", 0, mainTV},
      {"KW_PLAIN", "1280-800", 0, {}},
      // In TV mode it serves any id, when it comes first.
      {"KW_MAIN", "960-640", 1, mainTV},
      {"KW_MAIN", "1280-800", 1, mainTV},
      {"KW_PLAIN", "960-640", 1, plain960},
      {"KW_PLAIN", "1280-800", 1, plainTV},
      {"KW_PLAIN", "TV", 1, plainTV},
      // No overlay of the screen: an empty one.
      {"KW_NONE", "960-640", 0, {}},
      {"KW_NONE", "960-640", 1, {}},
  };
  for (const OverlayCase& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.id + " TV mode " + std::to_string(c.tvMode));
    // Set directly, since no root is loaded here that would set it. TearDown puts it back to 0 for
    // the tests that follow.
    uiTVTool::ms_nTVMode = c.tvMode;
    // A new record per case, so entries read for one row cannot show up in the next.
    CCfg overlay;
    // True is expected for the rows without a matching overlay as well: a missing overlay is a
    // normal result and leaves the map empty.
    EXPECT_TRUE(overlay.Update(Fixture("screens.xml"), c.key, c.id));
    EXPECT_EQ(Overlay(overlay), c.expected);
    // The values above were copied out of the document; the record must not keep a pointer to an
    // element once the document is gone.
    EXPECT_EQ(overlay.GetAttribute("Key"), nullptr);
  }
}

// The counterpart to a missing overlay: the map is empty in both cases, but only a file that
// cannot be parsed answers false and writes a line.
TEST_F(OverlayTest, AFileThatDoesNotParseGivesNoOverlay) {
  CCfg overlay;
  LogLines log;
  EXPECT_FALSE(overlay.Update(Fixture("truncated.xml"), "KW_MAIN", "960-640"));
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"[XML_BINDER_LOG][" + Fixture("truncated.xml") +
                                                   "] Load XML Failed !  "}));
  EXPECT_TRUE(overlay.GetUpdateMap().empty());
}

// For a row whose answer is false, the field and expected value show that a generic field was left
// at its default.
struct UpdateCase {
  const char* name;
  const char* value;
  bool answer;
  const char* field;
  const char* expected;
};

// Feeds single name and value pairs, as an overlay would, and reads the field back. Parsing
// follows the same rules as loading: "RR" gives 8, while "rr" matches no word and gives 0.
TEST_F(OverlayTest, UpdateAttributeStoresGenericValues) {
  const UpdateCase cases[] = {
      {"Type", "StyleCtrl", true, "Type", "StyleCtrl"},
      {"ID", "12", true, "ID", "12"},
      {"Key", "k1", true, "Key", "k1"},
      {"Keyword", "k2", true, "Key", "k2"},
      {"Caption", "c", true, "Caption", "c"},
      {"Render", "0", true, "Render", "0"},
      {"Capture", "F", true, "Capture", "0"},
      {"DragDrop", "1", true, "DragDrop", "1"},
      {"Filling", "1", true, "Filling", "1"},
      {"Scale", "3", true, "ScaleY", "3"},
      {"ScaleX", "2", true, "ScaleX", "2"},
      {"ScaleY", "4", true, "ScaleY", "4"},
      {"FlipX", "1", true, "FlipX", "1"},
      {"FlipY", "1", true, "FlipY", "1"},
      {"SkewX", "5", true, "SkewX", "5"},
      {"SkewY", "6", true, "SkewY", "6"},
      {"Rotation", "45", true, "Rotation", "45"},
      {"HorAlign", "RR", true, "HorAlign", "8"},
      {"HorAlign", "rr", true, "HorAlign", "0"},
      {"VerAlign", "BB", true, "VerAlign", "8"},
      {"Offset", "3, 4", true, "Offset", "3, 4"},
      {"Size", "30, 40", true, "Size", "30, 40"},
      {"StartSizeAlign", "CC", true, "StartSizeAlign", "4"},
      {"StartOffset", "1, 1", true, "StartOffset", "1, 1"},
      {"EndSizeAlign", "LT", true, "EndSizeAlign", "0"},
      {"EndOffset", "2, 2", true, "EndOffset", "2, 2"},
      {"Res", "ui.x", true, "Res", "ui.x"},
      {"Ref", "KW_R", true, "Ref", "KW_R"},
      {"PlayAni", "1", true, "PlayAni", "1"},
      {"AutoRelease", "1", true, "AutoRelease", "1"},
      {"TV", "2100", true, "TV", "2100"},
      {"InAnimationID", "3", true, "InAnimationID", "3"},
      {"OutAnimationID", "4", true, "OutAnimationID", "4"},
      // Names the generic record does not know answer false.
      {"Vertical", "1", false, "Key", ""},
      {"scale", "9", false, "ScaleX", "1"},
  };
  for (const UpdateCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "=" + c.value);
    // Runs each row on a fixed and on a stretched node. This matters for "Size" and the stretch
    // attributes: when loading, "Size" switches the node to fixed, but here its value is stored
    // and the flag stays as it was.
    for (const BOOL fixed : {TRUE, FALSE}) {
      // Created anew for each run so that fields the row does not touch still hold their defaults,
      // such as the scale of 1 expected for the unknown name "scale".
      const Node node(CreateGUICfg("StyleCtrl"));
      node->SetFixSize(fixed);
      EXPECT_EQ(node->UpdateAttribute(c.name, c.value), c.answer);
      EXPECT_EQ(GenericField(*node, c.field), c.expected);
      EXPECT_EQ(node->GetFixSize(), fixed);  // an overlay never changes the sizing
    }
  }
}

// False here means only that the name is not a generic one. The value may still have been stored
// by the record's own class, so a caller must not read false as "nothing changed".
TEST_F(OverlayTest, UnknownNamesReachTheRecordsOwnAttributes) {
  const Node node(CreateGUICfg("StyleCtrl"));
  EXPECT_FALSE(node->UpdateAttribute("Vertical", "1"));
  // The static cast relies on "StyleCtrl" creating a CStyleCtrlCfg, which the class checks of the
  // root loading tests cover.
  EXPECT_EQ(static_cast<CStyleCtrlCfg&>(*node).m_bVertical, TRUE);
}

using LookupTest = ConfigTest;

// Two nodes share the key KW_TITLE, one inside KW_PANEL and one directly below the root. Going
// through the panel's subtree first finds the inner one; a search level by level would find the
// other.
TEST_F(LookupTest, FindCfgSearchesInPreOrder) {
  const Node root(CreateGUICfg("Gui"));
  ASSERT_TRUE(root->Load(Fixture("screens.xml"), "KW_MAIN"));
  // The search starts with the node itself, so a root finds its own key.
  EXPECT_EQ(root->FindCfg("KW_MAIN"), root.get());
  ASSERT_NE(root->FindCfg("KW_TITLE"), nullptr);
  EXPECT_EQ(root->FindCfg("KW_TITLE")->GetCaption(),
            "first");  // inside KW_PANEL, before its sibling
  EXPECT_EQ(root->FindCfg("KW_NONE"), nullptr);
  CCfg* deep = root->FindCfg("KW_POP_OK");
  ASSERT_NE(deep, nullptr);
  // FindCfg looks only at the node and what lies below it. FindGuiFromRoot climbs to the root
  // first, which is why the same key is found from the same node on the next line.
  EXPECT_EQ(deep->FindCfg("KW_BACK"), nullptr);
  EXPECT_EQ(deep->FindGuiFromRoot("KW_BACK"), root->FindCfg("KW_BACK"));
  // Never loaded and not part of a tree, so there is no root to search from and the answer is
  // null, not a crash.
  CCfg lone;
  EXPECT_EQ(lone.FindGuiFromRoot("KW_BACK"), nullptr);
}

// The resource ui.pop of KW_POP does not appear in the root's set. Starting the search at KW_POP
// itself changes nothing: the call answers true and adds no resource.
TEST_F(LookupTest, ResourceSetsLeaveOutAutoReleaseSubtrees) {
  const Node root(CreateGUICfg("Gui"));
  ASSERT_TRUE(root->Load(Fixture("screens.xml"), "KW_MAIN"));
  std::set<std::string> res;
  EXPECT_TRUE(root->FindRes(res));
  EXPECT_EQ(res,
            (std::set<std::string>{"ui.main", "ui.back", "ui.panel", "ui.title", "ui.title2"}));
  std::set<std::string> pop;
  EXPECT_TRUE(root->FindCfg("KW_POP")->FindRes(pop));
  EXPECT_TRUE(pop.empty());
}

TEST_F(LookupTest, LogTextsOfNodes) {
  const Node node(CreateGUICfg("StyleCtrl"));
  node->SetKey("KW_K");
  node->SetType("StyleCtrl");
  node->SetCaption("cap");
  node->SetRes("ui.r");
  EXPECT_EQ(CCfg::GetCfgInfo(node.get()), "KW_K,StyleCtrl,cap,ui.r");
  EXPECT_EQ(node->GetSelfInfo(), "KW_K,StyleCtrl,cap,ui.r");
  // A node without a parent gives an empty text, the same result GetCfgInfo gives for null, so log
  // calls need no check of their own.
  EXPECT_EQ(node->GetParentInfo(), "");
  EXPECT_EQ(CCfg::GetCfgInfo(nullptr), "");
  LogLines log;
  // The text contains a format specifier and no argument follows. It has to come out unchanged,
  // which shows that a message is not used as a format string.
  CCfg::WriteBinderLog("x %s y");
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"[XML_BINDER_LOG]x %s y "}));
}

using PreloadTest = ConfigTest;

// Mixes two good keys, a missing one, one with a bad type and a repeated one. The call still
// answers true, the failing keys leave no cache entry and the repeated key has a single entry.
TEST_F(PreloadTest, LoadsEachKeyOnceIntoTheCaches) {
  const std::string file = Fixture("screens.xml");
  // Taken as a baseline because SetUp has already opened the pool; the preload has to add exactly
  // one to it.
  const int opened = g_nCfgRecycCounter;
  ASSERT_TRUE(
      GUIConfigLoadFile(file, {"KW_MAIN", "KW_PLAIN", "KW_NONE", "KW_BAD_TYPE", "KW_MAIN"}));
  EXPECT_EQ(g_nCfgRecycCounter, opened + 1);  // opened, and kept open
  std::vector<std::string> cached;
  for (const auto& [name, node] : CLCFG::ms_RootCfgMap) cached.push_back(name);
  // Cache names are the file name followed directly by the key, so equal keys of different files
  // stay apart. The map sorts them, which fixes the order expected here.
  EXPECT_EQ(cached, (std::vector<std::string>{file + "KW_MAIN", file + "KW_PLAIN"}));
  // A borrowed pointer: the cache owns the node. It serves for the identity check after the second
  // preload and is invalid once the cache is removed.
  CCfg* main = CLCFG::ms_RootCfgMap.at(file + "KW_MAIN").get();
  EXPECT_EQ(main->GetCaption(), "main");

  // Each root has its own reference size: 960 x 640 without "RefSize".
  EXPECT_EQ(CLCFG::ms_GolbalCfgMap.at(file + "KW_MAIN").szRefSize, tagSize(1280, 720));
  EXPECT_EQ(CLCFG::ms_GolbalCfgMap.at(file + "KW_MAIN").strFullScreenGUI, "KW_BACK,KW_TOP");
  // KW_PLAIN must not inherit the 1280 x 720 of KW_MAIN, even though KW_MAIN comes before it in
  // the list of keys.
  EXPECT_EQ(CLCFG::ms_GolbalCfgMap.at(file + "KW_PLAIN").szRefSize, tagSize(960, 640));
  EXPECT_EQ(CLCFG::ms_GolbalCfgMap.at(file + "KW_PLAIN").strFullScreenGUI, "");

  // The made-up entry shows that GetResSet replaces the contents of the set; it would survive if
  // results were merely added.
  std::set<std::string> res = {"stale"};
  // Asks by the bare key, without the file name that is part of the cache's own names.
  EXPECT_TRUE(CCfg::GetResSet("KW_MAIN", res));
  EXPECT_EQ(res,
            (std::set<std::string>{"ui.main", "ui.back", "ui.panel", "ui.title", "ui.title2"}));
  EXPECT_TRUE(CCfg::GetResSet("KW_PLAIN", res));
  EXPECT_EQ(res, (std::set<std::string>{"ui.plain"}));
  EXPECT_FALSE(CCfg::GetResSet("KW_NONE", res));

  // A second preload of a cached key keeps the first node.
  ASSERT_TRUE(GUIConfigLoadFile(file, {"KW_MAIN"}));
  // Comparing addresses proves that the node was not rebuilt, so pointers into the cached tree
  // survive a repeated preload.
  EXPECT_EQ(CLCFG::ms_RootCfgMap.at(file + "KW_MAIN").get(), main);

  // Has to empty both maps together, since they hold entries under the same names. TearDown calls
  // it again, on caches that are already empty.
  GUIConfigRemoveCache();
  EXPECT_TRUE(CLCFG::ms_RootCfgMap.empty());
  EXPECT_TRUE(CLCFG::ms_GolbalCfgMap.empty());
}

// Two files fail to parse and one has no root node; all answer false and leave the cache of roots
// empty.
TEST_F(PreloadTest, FilesThatDoNotParseAnswerFalseWithOneLine) {
  for (const char* name : {"malformed.xml", "truncated.xml", "noroot.xml"}) {
    SCOPED_TRACE(name);
    // Declared inside the loop so that the count below covers one file only.
    LogLines log;
    EXPECT_FALSE(GUIConfigLoadFile(Fixture(name), {"KW_MAIN"}));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(CLCFG::ms_RootCfgMap.empty());
  }
}

}  // namespace
