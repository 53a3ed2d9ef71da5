// The widget type table, the record and binder pools and their hooks.
#include "ConfigTest.h"

#include "config/CBinderRecycMngEx.h"
#include "config/CCfgRecycMngEx.h"
#include "config/CGUICfg.h"
#include "config/CStyleCtrlCfg.h"
#include "config/CTextCtrlCfg.h"

#include "tests/GUI/Source/WidgetFixture.h"

#include <typeinfo>

namespace {

using RecordPoolTest = ConfigTest;

// Index and name are checked in both directions, so a row that is inserted, renamed or moved fails
// here.
TEST(GuiTypeTable, HoldsTheFortyNamesInOrder) {
  const char* const names[] = {
      "Gui",           "Button",         "StyleCtrl",  "TextCtrl",     "EditCtrl",
      "BMText",        "ListBox",        "Number",     "PushButton",   "MovingText",
      "DragCard",      "PlayCard",       "Clock",      "Mah",          "HandMah",
      "CombMah",       "PlayerMah",      "OutMah",     "WallMah",      "ShowingMah",
      "CombMahList",   "CardsList",      "Buffer",     "MessageBox",   "PlayerFace",
      "ScrollBar",     "LoadBar",        "Crop",       "Panel",        "SitePanel",
      "RoomPanel",     "RoomGroupPanel", "ChatPanel",  "EmotionPanel", "AnnouncePanel",
      "ActivityPanel", "SetSoundPanel",  "StorePanel", "Zoumadeng",    "SitePanelEx",
  };
  // Ties this list to the table size at compile time: a row added to the table without a name here
  // does not build.
  static_assert(std::size(names) == kGuiTypeCount);
  for (std::size_t i = 0; i < kGuiTypeCount; ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_STREQ(GuiTypeAt(i).name, names[i]);
    EXPECT_EQ(GuiTypeIndex(names[i]), static_cast<int>(i));
  }
  // Lookup is by the exact name, so a change of case, a plural or a trailing space finds nothing.
  for (const char* stranger : {"GUI", "button", "Buttons", "gui", "", "Gui "})
    EXPECT_EQ(FindGuiType(stranger), nullptr) << stranger;
}

// A type name and the class a pool must hand out for it. The binder suite uses it as well, so the
// record member may also point to a binder class.
struct NameCase {
  const char* type;
  const std::type_info* record;  // null: none handed out
};

// The dynamic class is compared, so a base record handed out in place of the row's own class would
// fail. Null has two causes: the name is not in the table, or its row has no class registered, as
// with "Mah".
TEST_F(RecordPoolTest, HandsOutTheRowsClassByExactName) {
  const NameCase cases[] = {
      {"Gui", &typeid(CGUICfg)},
      {"StyleCtrl", &typeid(CStyleCtrlCfg)},
      {"Button", &typeid(TestButtonCfg)},
      {"SitePanelEx", &typeid(TestSitePanelExCfg)},
      {"Mah", nullptr},  // in the table, its folder not linked
      {"GUI", nullptr},
      {"button", nullptr},
      {"Buttons", nullptr},
      {"", nullptr},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.type);
    const Node cfg(CreateGUICfg(c.type));
    if (!c.record) {
      EXPECT_EQ(cfg, nullptr);
      continue;
    }
    // Stops the test here, since typeid of a dereferenced null pointer throws std::bad_typeid.
    ASSERT_NE(cfg, nullptr);
    EXPECT_EQ(typeid(*cfg), *c.record);
  }
}

// The plain manager neither makes a "SitePanelEx" record nor takes one back. Its refusal leaves
// the record as it was: the global manager still accepts the same pointer afterwards with 1.
TEST_F(RecordPoolTest, TheBaseManagerAloneHasNoRulesetRow) {
  CCfgRecycMng base;
  EXPECT_EQ(base.GetObject("SitePanelEx"), nullptr);
  CCfg* ex = CreateGUICfg("SitePanelEx");
  EXPECT_EQ(base.ReleaseObject(ex), 0);
  EXPECT_EQ(ReleaseGUICfg(ex), 1);
  CCfg* button = base.GetObject("Button");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(base.ReleaseObject(button), 1);
}

// Holds only while the pool has at most two records of the type at the start, because older ones
// would come out before a. "SitePanelEx" repeats the check on the row that only the derived
// manager has.
TEST_F(RecordPoolTest, GivenBackRecordsComeOutFirstInFirstOut) {
  for (const char* type : {"StyleCtrl", "SitePanelEx"}) {
    SCOPED_TRACE(type);
    CCfg* a = CreateGUICfg(type);
    CCfg* b = CreateGUICfg(type);
    ASSERT_NE(a, b);
    EXPECT_EQ(ReleaseGUICfg(a), 1);
    EXPECT_EQ(ReleaseGUICfg(b), 1);
    EXPECT_EQ(CreateGUICfg(type), a);
    EXPECT_EQ(CreateGUICfg(type), b);
    ReleaseGUICfg(a);
    ReleaseGUICfg(b);
  }
}

// Changes several attributes, gives the record back and takes it again, so the defaults seen at
// the end must come from the pool's reset.
TEST_F(RecordPoolTest, ARecordTakenAgainHasItsDefaults) {
  auto* text = static_cast<CTextCtrlCfg*>(CreateGUICfg("TextCtrl"));
  text->UpdateAttribute("Key", "KW_OLD");
  text->UpdateAttribute("Render", "0");
  text->UpdateAttribute("LineLimit", "3");
  text->UpdateAttribute("FontName", "Arial");
  ReleaseGUICfg(text);
  auto* again = static_cast<CTextCtrlCfg*>(CreateGUICfg("TextCtrl"));
  // The address is checked first, because defaults found in a new object would prove nothing about
  // recycling.
  ASSERT_EQ(again, text);
  EXPECT_EQ(again->GetKey(), "");
  EXPECT_EQ(again->GetRender(), TRUE);
  EXPECT_EQ(again->m_nLineLimit, 512u);
  EXPECT_EQ(again->m_strFontName, "Thonburi");
  ReleaseGUICfg(again);

  auto* gui = static_cast<CGUICfg*>(CreateGUICfg("Gui"));
  gui->UpdateAttribute("Effect", "click.ogg");
  ReleaseGUICfg(gui);
  // The record taken here is gui again, which is why gui can be given back once more on the next
  // line.
  EXPECT_EQ(static_cast<CGUICfg*>(CreateGUICfg("Gui"))->m_strEffect, "");
  ReleaseGUICfg(gui);
}

// Giving back the root gives back the whole tree: the next StyleCtrl handed out is the former
// child. A caller must therefore drop its pointers into a tree once the root has gone back, since
// another user may own those records by then.
TEST_F(RecordPoolTest, ARecordGoesBackWithItsChildren) {
  CCfg* root =
      LoadText(R"(<L><GUI Key="root"><GUI Type="StyleCtrl" Key="KW_CHILD"/></GUI></L>)", "root");
  CCfg* child = root->FindCfg("KW_CHILD");
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(ReleaseGUICfg(root), 1);
  EXPECT_EQ(CreateGUICfg("StyleCtrl"), child);
  ReleaseGUICfg(child);
}

// The row follows the object's real class and not its type text. If the text decided, this CGUICfg
// would wait in the StyleCtrl row and a later caller would cast it to a CStyleCtrlCfg.
TEST_F(RecordPoolTest, ARecordGoesBackToTheRowOfItsClass) {
  CCfg* gui = CreateGUICfg("Gui");
  gui->SetType("StyleCtrl");  // as an overlay may rewrite it
  EXPECT_EQ(ReleaseGUICfg(gui), 1);
  const Node style(CreateGUICfg("StyleCtrl"));
  EXPECT_NE(style.get(), gui);
  EXPECT_EQ(typeid(*style), typeid(CStyleCtrlCfg));
  EXPECT_EQ(CreateGUICfg("Gui"), gui);
  ReleaseGUICfg(gui);
}

// A refusal answers 0 and leaves the pool unchanged. If a second give-back were queued, first and
// second below would be the same object with two owners.
TEST_F(RecordPoolTest, RefusesNullStrangersAndSecondGiveBacks) {
  EXPECT_EQ(ReleaseGUICfg(nullptr), 0);
  // This record lives on the stack, so a pool that accepted it would keep a pointer to a dead
  // object after the test.
  CCfg plain;
  plain.SetType("Gui");
  EXPECT_EQ(ReleaseGUICfg(&plain), 0);  // no row makes a plain node

  CCfg* style = CreateGUICfg("StyleCtrl");
  EXPECT_EQ(ReleaseGUICfg(style), 1);
  // Created after the first give-back, so the line compared below belongs to the refused second
  // one.
  LogLines log;
  EXPECT_EQ(ReleaseGUICfg(style), 0);
  EXPECT_EQ(log.lines(),
            (std::vector<std::string>{"[RECYC_LOG]StyleCtrl record given back twice, refused "}));
  const Node first(CreateGUICfg("StyleCtrl"));
  const Node second(CreateGUICfg("StyleCtrl"));
  EXPECT_EQ(first.get(), style);
  EXPECT_NE(second.get(), style);  // handed out once only
}

// The fixture has already opened the record pool once, so this open is the second and two closes
// are needed: the count goes 2, 1, 0. The manager lives until 0, after which creating gives null.
// A further close stays at 0; a negative count would upset the next open.
TEST_F(RecordPoolTest, OpenCountsGoThroughTheHooks) {
  EXPECT_NE(dynamic_cast<CCfgRecycMngEx*>(g_CfgRecycMng), nullptr);
  EXPECT_EQ(InitGuiCfg(), 2);
  EXPECT_EQ(DoneGuiCfg(), 1);
  EXPECT_NE(g_CfgRecycMng, nullptr);
  EXPECT_EQ(DoneGuiCfg(), 0);
  EXPECT_EQ(g_CfgRecycMng, nullptr);
  EXPECT_EQ(CreateGUICfg("Gui"), nullptr);
  EXPECT_EQ(DoneGuiCfg(), 0);
  EXPECT_EQ(g_nCfgRecycCounter, 0);

  EXPECT_EQ(g_BinderRecycMng, nullptr);
  EXPECT_EQ(InitGuiBinder(), 1);
  CBinderRecycMng* made = g_BinderRecycMng;
  EXPECT_NE(dynamic_cast<CBinderRecycMngEx*>(made), nullptr);
  EXPECT_EQ(InitGuiBinder(), 2);
  // A second open must keep the manager, since a new one would lose what the first has pooled.
  EXPECT_EQ(g_BinderRecycMng, made);
  EXPECT_EQ(DoneGuiBinder(), 1);
  EXPECT_EQ(DoneGuiBinder(), 0);
  EXPECT_EQ(g_BinderRecycMng, nullptr);
  EXPECT_EQ(CreateGuiBinder("Button"), nullptr);
  EXPECT_EQ(ReleaseGuiBinder(nullptr), 0);
  ASSERT_EQ(InitGuiCfg(), 1);  // as the fixture expects to close it
}

// A row holds one class and a class belongs to one row. Registering the same pair again is
// accepted silently, so setup code may run repeatedly; any conflict answers false and logs one
// line.
TEST_F(RecordPoolTest, RegistrationRules) {
  class OtherCfg : public CCfg {
   public:
    void Reset() { CCfg::Reset(); }
  };
  class OtherBinder : public TestBinder {};
  struct Case {
    const char* what;
    // The lambdas capture nothing and so convert to a plain function pointer, which lets different
    // template instantiations share one table.
    bool (*registerIt)();
    bool answer;
    bool logged;
  };
  const Case cases[] = {
      {"this folder's records again", [] { return RegisterConfigTypes(); }, true, false},
      {"the same record class again", [] { return RegisterGUICfgType<TestButtonCfg>("Button"); },
       true, false},
      {"the same binder class again",
       [] { return RegisterGuiBinderType<TestButtonBinder>("Button"); }, true, false},
      {"a second record class", [] { return RegisterGUICfgType<OtherCfg>("Button"); }, false, true},
      {"a second binder class", [] { return RegisterGuiBinderType<OtherBinder>("Button"); }, false,
       true},
      {"a record class for a name outside the table",
       [] { return RegisterGUICfgType<OtherCfg>("Buttons"); }, false, true},
      {"a binder class for a name outside the table",
       [] { return RegisterGuiBinderType<OtherBinder>("GUI"); }, false, true},
      {"a record class of another row", [] { return RegisterGUICfgType<TestButtonCfg>("Panel"); },
       false, true},
      {"a binder class of another row",
       [] { return RegisterGuiBinderType<TestButtonBinder>("Panel"); }, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new log for each row, so the count covers that row's call alone.
    LogLines log;
    EXPECT_EQ(c.registerIt(), c.answer);
    EXPECT_EQ(log.lines().size(), c.logged ? 1u : 0u);
  }
  // Refused calls must leave the table untouched: Button keeps its first class, and Panel does not
  // pick up one that belongs to Button.
  EXPECT_EQ(*FindGuiType("Button")->cfgClass, typeid(TestButtonCfg));
  EXPECT_EQ(FindGuiType("Panel")->cfgClass, nullptr);
}

// Binders need widgets with engine nodes under a running scene.
class BinderPoolTest : public WidgetTest {
 protected:
  // Both opens must answer 1, which shows that no earlier test left a pool open. The node is
  // created last because CreateGUICfg gives null while the record pool is closed.
  void SetUp() override {
    WidgetTest::SetUp();
    RegisterTestTypes();
    ASSERT_EQ(InitGuiCfg(), 1);
    ASSERT_EQ(InitGuiBinder(), 1);
    node.reset(CreateGUICfg("Button"));
    node->SetType("Button");
  }
  // The node is dropped while the pool it came from is still open. Both pools then close before
  // the widget test is torn down, and each must reach 0, so an unbalanced open in a test shows
  // here.
  void TearDown() override {
    node.reset();
    EXPECT_EQ(DoneGuiBinder(), 0);
    EXPECT_EQ(DoneGuiCfg(), 0);
    WidgetTest::TearDown();
  }
  // A binder of the type built under the test's root widget.
  CBinder* Build(const char* type) {
    CBinder* binder = CreateGuiBinder(type);
    EXPECT_NE(binder, nullptr);
    // Building also ties the binder to the node; without a node the pool would not take it back.
    EXPECT_TRUE(binder->CreateSelf(node.get(), root, nullptr));
    return binder;
  }
  // The one record that the binders of these tests are tied to. They get it as a plain pointer, so
  // it must outlive their use.
  Node node;
};

TEST_F(BinderPoolTest, HandsOutTheRowsClassByExactName) {
  const NameCase cases[] = {
      {"Button", &typeid(TestButtonBinder)},
      {"SitePanelEx", &typeid(TestSitePanelExBinder)},
      {"Gui", &typeid(CCfgGUI)},
      {"GUI", nullptr},
      {"button", nullptr},
      {"Buttons", nullptr},
      {"", nullptr},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.type);
    CBinder* binder = CreateGuiBinder(c.type);
    if (!c.record) {
      EXPECT_EQ(binder, nullptr);
      continue;
    }
    ASSERT_NE(binder, nullptr);
    EXPECT_EQ(typeid(*binder), *c.record);
    // Built before it goes back, because ReleaseGuiBinder refuses a binder without a node.
    EXPECT_TRUE(binder->CreateSelf(node.get(), root, nullptr));
    EXPECT_EQ(ReleaseGuiBinder(binder), 1);
  }
  CBinderRecycMng base;
  EXPECT_EQ(base.GetObject("SitePanelEx"), nullptr);
}

// Checks two moments. Once given back, the widget is hidden, at alpha 255 and out of its parent,
// but keeps its engine node for the next use. Once taken again, the binder's root, parent, record
// and tool are all null.
TEST_F(BinderPoolTest, ARecycledBinderIsHiddenOpaqueAndDetached) {
  CBinder* binder = Build("Button");
  GUI* widget = binder->GetGui();
  widget->SetAlpha(80, TRUE);
  // Any non-null pointer serves to show that the links are cleared, so the binder is made its own
  // root and parent.
  binder->SetRoot(binder);
  binder->SetParent(binder);
  binder->SetTVTool(widget);
  EXPECT_EQ(ReleaseGuiBinder(binder), 1);
  EXPECT_FALSE(widget->IsVisible());
  EXPECT_EQ(widget->GetAlpha(), 255);
  EXPECT_EQ(widget->GetParent(), nullptr);
  EXPECT_NE(widget->GetNode(), nullptr);
  // The parent's child list is checked as well as the child's parent pointer, so a tree left half
  // linked would fail.
  EXPECT_EQ(root->GetChildByIndex(0), nullptr);

  CBinder* again = CreateGuiBinder("Button");
  ASSERT_EQ(again, binder);
  EXPECT_EQ(again->GetRoot(), nullptr);
  EXPECT_EQ(again->GetParent(), nullptr);
  EXPECT_EQ(again->GetCfg(), nullptr);
  EXPECT_EQ(again->GetTVTool(), nullptr);
  EXPECT_TRUE(again->CreateSelf(node.get(), root, nullptr));  // the kept node is set up again
  EXPECT_EQ(widget->GetParent(), root);
  EXPECT_EQ(ReleaseGuiBinder(again), 1);
}

// Taken again, a binder starts as a new one of its class: nothing of its
// last screen (its scale, place, children, handle) comes along.
TEST_F(BinderPoolTest, ABinderTakenAgainStartsAsBuiltFresh) {
  CBinder* binder = Build("Button");
  GUI* widget = binder->GetGui();
  // Read before the release, because afterwards this number must no longer lead to the widget even
  // though the object lives on.
  const UINT handle = widget->GetHandle();
  widget->SetScale(2.5F);
  widget->SetStartPos(40, 50);
  auto* child = new GUI();
  child->Create("shown tile", 10, 10, widget, nullptr);
  widget->AppendChild(child, 0, 0);
  ASSERT_EQ(ReleaseGuiBinder(binder), 1);

  CBinder* again = CreateGuiBinder("Button");
  ASSERT_EQ(again, binder);
  // A newly made binder is the yardstick: scale and position are compared with it and not with
  // written numbers, so the test follows the class when its defaults change.
  auto* fresh = new TestButtonBinder();
  GUI* taken = again->GetGui();
  EXPECT_EQ(taken->GetScaleX(), fresh->GetScaleX());
  EXPECT_EQ(taken->GetStartPosX(), fresh->GetStartPosX());
  EXPECT_EQ(taken->GetStartPosY(), fresh->GetStartPosY());
  EXPECT_EQ(taken->GetChildByIndex(0), nullptr);
  EXPECT_EQ(GUI::FromHandle(handle), nullptr) << "the last use's handle is dead";
  EXPECT_EQ(again->GetRoot(), nullptr);
  EXPECT_EQ(again->GetCfg(), nullptr);
  delete fresh;
  EXPECT_TRUE(again->CreateSelf(node.get(), root, nullptr));
  EXPECT_EQ(ReleaseGuiBinder(again), 1);
}

// Giving back the SitePanelEx binder between the two Buttons does not disturb their order: they
// still come out as a, then b.
TEST_F(BinderPoolTest, BindersComeOutFirstInFirstOutPerRow) {
  CBinder* a = Build("Button");
  CBinder* b = Build("Button");
  CBinder* ex = Build("SitePanelEx");
  EXPECT_EQ(typeid(*ex), typeid(TestSitePanelExBinder));
  EXPECT_EQ(ReleaseGuiBinder(a), 1);
  EXPECT_EQ(ReleaseGuiBinder(ex), 1);
  EXPECT_EQ(ReleaseGuiBinder(b), 1);
  EXPECT_EQ(CreateGuiBinder("Button"), a);
  EXPECT_EQ(CreateGuiBinder("SitePanelEx"), ex);
  EXPECT_EQ(CreateGuiBinder("Button"), b);
  for (CBinder* binder : {a, b, ex}) {
    // Taken from the pool but not built, these binders have no node, and the pool would refuse
    // them without this call.
    binder->SetCfg(node.get());
    ReleaseGuiBinder(binder);
  }
}

// A refusal for lack of a node does not use the binder up: after SetCfg the same call answers 1.
// Only the give-back after that is a doubled one, refused with a log line.
TEST_F(BinderPoolTest, RefusesBindersWithoutNodeAndSecondGiveBacks) {
  EXPECT_EQ(ReleaseGuiBinder(nullptr), 0);
  CBinder* binder = Build("Button");
  node->SetType("SitePanelEx");  // the class decides the row, not the node's type
  EXPECT_EQ(ReleaseGuiBinder(binder), 1);
  CBinder* back = CreateGuiBinder("Button");
  ASSERT_EQ(back, binder);
  EXPECT_EQ(ReleaseGuiBinder(back), 0);  // taken again, it has no node yet
  back->SetCfg(node.get());
  EXPECT_EQ(ReleaseGuiBinder(back), 1);
  LogLines log;
  EXPECT_EQ(ReleaseGuiBinder(back), 0);
  EXPECT_EQ(log.lines(),
            (std::vector<std::string>{"[RECYC_LOG]Button binder given back twice, refused "}));
}

}  // namespace
