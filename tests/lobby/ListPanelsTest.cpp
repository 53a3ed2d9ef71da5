// The store, announcement, activity and sound choice panels of the lobby
// list fixture: their layouts in every template case, decorations, refills
// and clears, attributes at creation and by overlay, templates with gaps,
// a window under a pixel wide, and the store's remote-control keys on the
// real TV tool.
#include "lobby/LobbyRegistrar.h"
#include "lobby/controls/uiPushButton.h"
#include "lobby/lists/CCfgActivityPanel.h"
#include "lobby/lists/CCfgAnnouncePanel.h"
#include "lobby/lists/CCfgSetSoundPanel.h"
#include "lobby/lists/CCfgStorePanel.h"

#include "config/CCfgUI.h"
#include "config/CLCFG.h"
#include "config/ConfigRegistrar.h"
#include "config/GUIConfig.h"
#include "config/TVKeys.h"
#include "config/uiTVTool.h"

#include "table/widgets/uiButton.h"

#include "GUI/Source/WidgetCodes.h"
#include "GUI/Source/uiBMText.h"
#include "GUI/Source/uiStyleCtrl.h"

#include "tests/lobby/PixelProbes.h"
#include "tests/table/widgets/TableWidgetTest.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Loads panels from lists.xml through the real configuration code and hands them out by key. A
// test builds one of the fixture's roots under top, may overlay it, and reaches the panels with
// Get.
class ListPanelsTest : public TableWidgetTest {
 protected:
  void SetUp() override {
    TableWidgetTest::SetUp();
    engine::Files::instance().addSearchPathInFront(LOBBY_FIXTURES);
    ASSERT_TRUE(CResMgr::instance()->parseXML("res_lists.xml"));
    // The types have to be registered before any screen is built, since the panels are made from
    // the configuration by type.
    ASSERT_TRUE(RegisterConfigTypes());
    ASSERT_TRUE(RegisterLobbyTypes());
    ui = std::make_unique<CCfgUI>();
  }
  void TearDown() override {
    // The configured screen goes first, while the widget tree that the base fixture set up still
    // exists.
    ui.reset();
    engine::Files::instance().removeSearchPath(LOBBY_FIXTURES);
    TableWidgetTest::TearDown();
    GUIConfigRemoveCache();
    CLCFG::ms_UpdateCfgMap.clear();
  }
  void Build(const char* root) { ASSERT_TRUE(ui->CreateCfgUI(file, root, top)); }
  // Applies the overlay to the screen already built, so Build has to come first; pointers from Get
  // stay good across it.
  void Overlay(const char* root) { ASSERT_TRUE(ui->UpdateCfgUI(file, root, "960-640")); }
  template <class Binder>
  Binder* Get(const char* key) {
    auto* binder = dynamic_cast<Binder*>(ui->FindBinder(key));
    EXPECT_NE(binder, nullptr) << key;
    return binder;
  }
  // Counts direct children by caption; each comparison adds 0 or 1.
  static int Count(GUI* parent, const char* caption) {
    int n = 0;
    for (int i = 0; i < parent->GetChildTotal(); ++i) {
      n += std::string(parent->GetChildByIndex(static_cast<UINT>(i))->GetCaption()) == caption;
    }
    return n;
  }
  // The child appended last, used right after a call that creates one. The parent must have at
  // least one child, because the index is the total less one.
  static GUI* LastChild(GUI* parent) {
    return parent->GetChildByIndex(static_cast<UINT>(parent->GetChildTotal() - 1));
  }
  static std::vector<float> Ys(const std::vector<GUI*>& widgets) {
    std::vector<float> ys;
    for (GUI* w : widgets) ys.push_back(w->GetStartPosY());
    return ys;
  }
  static std::vector<GUI*> Items(const uiBrowse& panel) {
    std::vector<GUI*> items;
    panel.GetGuis(items);
    return items;
  }

  const std::string file = std::string(LOBBY_FIXTURES) + "lists.xml";
  std::unique_ptr<CCfgUI> ui;
};

// Store ---------------------------------------------------------------------------

TEST_F(ListPanelsTest, AStoreStripPagesItsColumnsAndDressesEachItem) {
  Build("KW_LISTS");
  auto* strip = Get<CCfgStorePanel>("KW_STRIP");
  ASSERT_TRUE(strip->IsHorScroll());
  strip->SetGoodsCount(5);
  // Columns of one (step y 400 in a window 300 high); the fourth card
  // would straddle x 480 and starts the second page at 480 + 20.
  std::vector<float> xs;
  for (GUI* item : Items(*strip)) xs.push_back(item->GetStartPosX());
  EXPECT_EQ(xs, (std::vector<float>{20, 170, 320, 500, 650}));
  // The fifth card ends at 650 + 120 = 770, and the width is rounded up to two whole pages of 480.
  // There is one sign for each page.
  EXPECT_FLOAT_EQ(strip->GetGuiW(), 960);
  EXPECT_FLOAT_EQ(strip->GetGuiH(), 300);
  ASSERT_EQ(strip->GetSigns().size(), 2u);
  strip->ShowSignGuis(false);
  EXPECT_FALSE(strip->GetSigns().back()->IsVisible());
  strip->ShowSignGuis(true);
  EXPECT_TRUE(strip->GetSigns().back()->IsVisible());
  for (unsigned i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(strip->GetTextName(i), nullptr);
    // The strip has no row backs, so the texts hang on the card itself; in a list with row backs
    // they hang on the back instead.
    EXPECT_EQ(strip->GetTextName(i)->GetParent(), strip->GetButton(i));
    EXPECT_STREQ(strip->GetTextPrice(i)->GetCaption(), "StoreInfo");
    EXPECT_STREQ(strip->GetStoreGoodsSigns(i)->GetCaption(), "StoreGoodsSign");
    EXPECT_TRUE(strip->GetStoreGoodsSigns(i)->IsVisible());
  }
  EXPECT_EQ(strip->GetTextName(5), nullptr);
  EXPECT_EQ(strip->GetStoreGoodsBacks(0), nullptr) << "the strip has no goods-back template";
  EXPECT_EQ(strip->GetStoreBtnBack(0), nullptr);
  strip->SetGoodsCount(3);
  EXPECT_EQ(strip->GetButtonCount(), 5u) << "a second count before a clear is ignored";
}

// What one vertical list must come to: the y of each row back and buy button, and the panel's full
// height.
struct StoreListCase {
  const char* key;
  unsigned goods;
  std::vector<float> backs;  // row backs' y, empty without the template
  std::vector<float> items;  // buy buttons' y
  float height;
};

TEST_F(ListPanelsTest, AVerticalStoreStepsRowBacksAndItemsInEveryTemplateCase) {
  // In KW_ROWS each buy button stands 13 below the top of its back, and no page rule applies. In
  // KW_PLAIN_ROWS the fourth item would start at 190 and cross the page end at 200, so it moves to
  // 200 + 10 = 210, and the height becomes two pages, 400. In KW_BACKS_ONLY the fourth button ends
  // up level with its back at 210, not 10 below it like the others.
  const StoreListCase cases[] = {
      // Row backs and goods backs: every row 56 further, sized beyond the
      // window (bounded style).
      {"KW_ROWS", 8, {10, 66, 122, 178, 234, 290, 346, 402}, {23, 79, 135, 191, 247, 303, 359, 415}, 439},
      // Neither: the items alone, the page rule moving the fourth to the
      // next page of 200.
      {"KW_PLAIN_ROWS", 6, {}, {10, 70, 130, 210, 270, 330}, 400},
      // Row backs without goods backs are laid out all the same, each with
      // the page rule on its own height.
      {"KW_BACKS_ONLY", 4, {10, 70, 130, 210}, {20, 80, 140, 210}, 400},
  };
  Build("KW_LISTS");
  // A second screen under the same root widget, held apart from ui because the cases come from two
  // roots of the fixture. It goes at the end of the test, before TearDown.
  auto cases_ui = std::make_unique<CCfgUI>();
  ASSERT_TRUE(cases_ui->CreateCfgUI(file, "KW_LIST_CASES", top));
  for (const StoreListCase& c : cases) {
    SCOPED_TRACE(c.key);
    CBinder* found = ui->FindBinder(c.key);
    // The key is looked up in the first screen and then in the second, so a row need not say where
    // its panel lives.
    auto* store = dynamic_cast<CCfgStorePanel*>(found ? found : cases_ui->FindBinder(c.key));
    ASSERT_NE(store, nullptr);
    ASSERT_FALSE(store->IsHorScroll());
    store->SetGoodsCount(c.goods);
    std::vector<GUI*> backs;
    // An index past the end gives null, which ends the loop; without the template the list of
    // backs stays empty.
    for (unsigned i = 0; store->GetStoreBtnBack(i); ++i) backs.push_back(store->GetStoreBtnBack(i));
    EXPECT_EQ(Ys(backs), c.backs);
    EXPECT_EQ(Ys(Items(*store)), c.items);
    EXPECT_FLOAT_EQ(store->GetGuiH(), c.height);
    // The panel is a binder as well as a widget, so the base is named to get the parent in the
    // widget tree.
    EXPECT_FLOAT_EQ(store->GetGuiW(), store->GUI::GetParent()->GetGuiW());
    for (GUI* item : Items(*store)) EXPECT_TRUE(item->IsVisible());
  }
}

TEST_F(ListPanelsTest, AStoreListDressesItsRowBacksAndCentresProductPictures) {
  Build("KW_LISTS");
  auto* rows = Get<CCfgStorePanel>("KW_ROWS");
  auto* strip = Get<CCfgStorePanel>("KW_STRIP");
  rows->SetGoodsCount(3);
  strip->SetGoodsCount(2);
  for (unsigned i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    GUI* back = rows->GetStoreBtnBack(i);
    for (GUI* decoration : std::vector<GUI*>{rows->GetTextName(i), rows->GetTextInfo(i), rows->GetTextPrice(i),
                                             rows->GetStoreGoodsBacks(i), rows->GetStoreGoodsSigns(i)}) {
      ASSERT_NE(decoration, nullptr);
      EXPECT_EQ(decoration->GetParent(), back);
    }
  }
  // The goods back has no picture: a plain widget of its template's size.
  EXPECT_FLOAT_EQ(rows->GetStoreGoodsBacks(0)->GetGuiW(), 40);
  EXPECT_FLOAT_EQ(rows->GetStoreGoodsBacks(0)->GetStartPosX(), 5);
  rows->GetTextName(1)->SetText("Gold", 0);
  EXPECT_TRUE(rows->ArrangeButton(1));
  // Three products have the indices 0 to 2, so 3 is refused.
  EXPECT_FALSE(rows->ArrangeButton(3));

  const std::string name = "lists_product.png";
  // The picture is copied to the writable directory because CreateGoodsPic is given only a bare
  // file name. Overwriting lets the copy succeed when an earlier run left its file behind.
  const std::filesystem::path written = engine::Files::instance().getWritableDirectory() + name;
  std::filesystem::copy_file(std::string(LOBBY_FIXTURES) + "product.png", written,
                             std::filesystem::copy_options::overwrite_existing);
  struct PictureCase {
    uiStorePanel* store;
    const char* path;
    unsigned index;
    GUI* parent;  // null: no picture
  };
  // The strip holds two products and the list three, so indices 2 and 3 are each one past the end.
  // The null path is refused although its index is good. In the strip the picture goes on the
  // card, in the list on the goods back.
  const PictureCase pictures[] = {
      {strip, name.c_str(), 1, strip->GetButton(1)},
      {strip, name.c_str(), 2, nullptr},
      {rows, name.c_str(), 0, rows->GetStoreGoodsBacks(0)},
      {rows, name.c_str(), 3, nullptr},
      {rows, nullptr, 1, nullptr},
  };
  for (const PictureCase& c : pictures) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(c.store->CreateGoodsPic(c.path, c.index), c.parent != nullptr);
    if (!c.parent) continue;
    GUI* picture = LastChild(c.parent);
    EXPECT_STREQ(picture->GetCaption(), "ProductPic");
    // Positions are relative to the parent, so the centre is half the parent's size, whatever the
    // size of the picture.
    const Point centre{c.parent->GetGuiW() / 2, c.parent->GetGuiH() / 2};
    EXPECT_FLOAT_EQ(picture->GetStartPosX() + picture->GetGuiW() / 2, centre.x);
    EXPECT_FLOAT_EQ(picture->GetStartPosY() + picture->GetGuiH() / 2, centre.y);
  }
  std::filesystem::remove(written);
}

TEST_F(ListPanelsTest, AStoreInAWindowUnderAPixelWideHasNoPageRuleNorSigns) {
  Build("KW_LIST_CASES");
  auto* thin = Get<CCfgStorePanel>("KW_THIN");
  thin->SetGoodsCount(4);
  std::vector<float> xs;
  for (GUI* item : Items(*thin)) xs.push_back(item->GetStartPosX());
  // The steps of 150 run on unbroken: the fourth card stands at 470, where the strip with pages
  // moved it to 500. The width is then 470 + 120 = 590.
  EXPECT_EQ(xs, (std::vector<float>{20, 170, 320, 470}));
  EXPECT_FLOAT_EQ(thin->GetGuiW(), 590) << "the reach of the last card, not rounded to pages";
  EXPECT_TRUE(thin->GetSigns().empty());
}

// Clears and refills -----------------------------------------------------------------

struct ClearCase {
  // How to fill and clear one kind of panel, so one loop can test them all. The lambdas capture
  // nothing and so turn into plain function pointers; their casts rely on the key naming a panel
  // of that class.
  const char* key;
  void (*fill)(CBinder*);
  void (*clear)(CBinder*);
};

TEST_F(ListPanelsTest, TenClearsReleaseEverythingAndARefillStandsWhereTheFirstDid) {
  const ClearCase cases[] = {
      {"KW_STRIP", [](CBinder* b) { static_cast<CCfgStorePanel*>(b)->SetGoodsCount(5); },
       [](CBinder* b) { static_cast<CCfgStorePanel*>(b)->ClearStoreUI(); }},
      {"KW_ROWS", [](CBinder* b) { static_cast<CCfgStorePanel*>(b)->SetGoodsCount(5); },
       [](CBinder* b) { static_cast<CCfgStorePanel*>(b)->ClearStoreUI(); }},
      {"KW_ACTS", [](CBinder* b) { static_cast<CCfgActivityPanel*>(b)->SetActivityCount(5); },
       [](CBinder* b) { static_cast<CCfgActivityPanel*>(b)->ClearActivityUI(); }},
      {"KW_SOUNDS", [](CBinder* b) { static_cast<CCfgSetSoundPanel*>(b)->SetSoundCount(6); },
       [](CBinder* b) { static_cast<CCfgSetSoundPanel*>(b)->ClearSetSoundUI(); }},
      {"KW_NOTES",
       [](CBinder* b) {
         auto* notes = static_cast<CCfgAnnouncePanel*>(b);
         for (int i = 0; i < 3; ++i) notes->InsertAnnounce("head", "info", "end");
       },
       [](CBinder* b) { static_cast<CCfgAnnouncePanel*>(b)->ClearAnnounce(); }},
  };
  Build("KW_LISTS");
  for (const ClearCase& c : cases) {
    SCOPED_TRACE(c.key);
    CBinder* binder = ui->FindBinder(c.key);
    ASSERT_NE(binder, nullptr);
    auto* panel = dynamic_cast<uiBrowse*>(binder->GetGui());
    ASSERT_NE(panel, nullptr);
    GUI* window = panel->GetParent();
    // Counted before the first fill, when the panel holds only its templates. The window is
    // counted separately because the page signs are its children and not the panel's.
    const int children = panel->GetChildTotal();
    const int windowChildren = window->GetChildTotal();
    c.fill(binder);
    const Point first = panel->GetButton(0)->GetStartPos();
    const float width = panel->GetGuiW();
    // Ten rounds make a leftover add up: a widget or sign that survives a clear changes a count,
    // and a position that is not reset moves the first item.
    for (int round = 0; round < 10; ++round) {
      c.clear(binder);
      EXPECT_EQ(panel->GetChildTotal(), children) << "only the templates stay";
      EXPECT_EQ(window->GetChildTotal(), windowChildren) << "no page sign stays";
      EXPECT_EQ(panel->GetButtonCount(), 0u);
      EXPECT_TRUE(panel->GetSigns().empty());
      EXPECT_EQ(panel->GetStartPos(), (Point{0, 0}));
      c.fill(binder);
      ASSERT_NE(panel->GetButton(0), nullptr);
      EXPECT_EQ(panel->GetButton(0)->GetStartPos(), first);
      EXPECT_FLOAT_EQ(panel->GetGuiW(), width);
    }
    // Clears the last refill too, so nothing built by the loop is left when the frame below drains
    // the pool.
    c.clear(binder);
  }
  frames(1);  // the release pool drains; the sanitizer build finds a leak
}

// Announcements -----------------------------------------------------------------------

TEST_F(ListPanelsTest, BackgroundTemplatesStopAtTheFirstMissingIndex) {
  Build("KW_LISTS");
  EXPECT_EQ(Get<CCfgAnnouncePanel>("KW_NOTES")->GetBackTemplateCount(), 1u) << "0 and 2: the gap at 1 ends the list";
  auto cases = std::make_unique<CCfgUI>();
  ASSERT_TRUE(cases->CreateCfgUI(file, "KW_LIST_CASES", top));
  auto* two = dynamic_cast<CCfgAnnouncePanel*>(cases->FindBinder("KW_TWO_BACKS"));
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->GetBackTemplateCount(), 2u);
}

TEST_F(ListPanelsTest, AnnouncementsStackTheirTextsAndStartBelowTheOnesBefore) {
  Build("KW_LIST_CASES");
  auto* notes = Get<CCfgAnnouncePanel>("KW_TWO_BACKS");
  ASSERT_TRUE(notes->InsertAnnounce("Head", "First line of news", nullptr));
  ASSERT_TRUE(notes->InsertAnnounce("", "No head here", "no end template"));
  ASSERT_TRUE(notes->InsertAnnounce("Last", nullptr, nullptr));
  // A head or an information text is needed; an end text alone makes no announcement and leaves
  // the counter at 3.
  EXPECT_FALSE(notes->InsertAnnounce(nullptr, nullptr, "end only"));
  EXPECT_EQ(notes->GetAnnounceCnt(), 3u);
  EXPECT_EQ(notes->GetButtonCount(), 3u);

  const AnInfo first = notes->GetTextAnnounce(0);
  const AnInfo second = notes->GetTextAnnounce(1);
  ASSERT_NE(first.head, nullptr);
  ASSERT_NE(first.info, nullptr);
  // No end text was passed here. The second announcement passes one, but this panel has no
  // template for it.
  EXPECT_EQ(first.end, nullptr);
  EXPECT_EQ(second.head, nullptr) << "an empty head makes none";
  ASSERT_NE(second.info, nullptr);
  EXPECT_STREQ(second.info->GetText(), "No head here");
  // Head offset 4, information offset 3; the first text's offset once more
  // on top.
  const float h0 = first.head->GetGuiH() + 4 + first.info->GetGuiH() + 3 + 4;
  // Without a head the information is the first text, so its own offset of 3 is the one counted
  // twice.
  const float h1 = second.info->GetGuiH() + 2 * 3;
  EXPECT_GT(first.head->GetGuiH(), 0);
  EXPECT_FLOAT_EQ(notes->GetButton(0)->GetGuiH(), h0);
  EXPECT_FLOAT_EQ(notes->GetButton(1)->GetGuiH(), h1);
  // The information stands below the head.
  EXPECT_FLOAT_EQ(first.info->GetStartPosY(), 3 + 4 + first.head->GetGuiH());
  // First y 10, step 5.
  const std::vector<float> starts{10, 10 + h0 + 5, 10 + h0 + 5 + h1 + 5};
  for (unsigned i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(notes->GetStartPosByIndex(i), starts[i]) << i;
    EXPECT_FLOAT_EQ(notes->GetButton(i)->GetStartPosY(), starts[i]) << i;
  }
  EXPECT_FLOAT_EQ(notes->GetStartPosByIndex(4), 0);
  EXPECT_FLOAT_EQ(notes->GetGuiH(), 300) << "never below the window";
  // Lines stand only between announcements, so three of them have two.
  EXPECT_EQ(Count(notes, "HorLine"), 2);
  // An index past the end gives a record with empty pointers, so a caller must check the member it
  // wants.
  EXPECT_EQ(notes->GetTextAnnounce(3).info, nullptr);

  notes->ClearAnnounce();
  EXPECT_EQ(Count(notes, "HorLine"), 0);
  // The counter and the list part ways here: the buttons and lines are gone, but the counter goes
  // on from 3. The maximum cannot be set any more, while the next announcement still starts at the
  // top, at y 10.
  EXPECT_EQ(notes->GetAnnounceCnt(), 3u) << "the counter survives a clear";
  EXPECT_FALSE(notes->SetAnnounceMaxCount(9));
  ASSERT_TRUE(notes->InsertAnnounce("Again", "from the top", nullptr));
  EXPECT_FLOAT_EQ(notes->GetButton(0)->GetStartPosY(), 10);
}

TEST_F(ListPanelsTest, BackgroundsAreBuiltFromOneTemplateAndPlacedByTheNext) {
  Build("KW_LIST_CASES");
  auto* notes = Get<CCfgAnnouncePanel>("KW_TWO_BACKS");
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(notes->InsertAnnounce("Head", "Info", nullptr));
  struct BackCase {
    unsigned index;
    const char* res;  // built: template (item count) mod 2
    float x;          // placed: template index mod 2 (0 left +2, 1 right -2)
  };
  // Picture and position are checked separately because they come from different templates. Both
  // announcements have the same texts, so only the index can cause the difference.
  for (const BackCase& c : {BackCase{0, "L.Navy", 2}, BackCase{1, "L.Purple", -2}}) {
    SCOPED_TRACE(c.index);
    uiStyleCtrl* back = notes->GetTextAnnounce(c.index).back;
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(back->GetResName(), c.res);
    EXPECT_TRUE(back->IsVisible());
    // The background is as large as its announcement and so has to be sized after the texts are
    // laid out.
    EXPECT_EQ(back->GetSize(), notes->GetButton(c.index)->GetSize());
    EXPECT_FLOAT_EQ(back->GetStartPosX(), c.x);
  }
}

TEST_F(ListPanelsTest, SeparatorsKeepTheirPixelsAndAZeroScaleLeavesThemAtOne) {
  Build("KW_LIST_CASES");
  auto* notes = Get<CCfgAnnouncePanel>("KW_TWO_BACKS");
  GUI* window = notes->GUI::GetParent();
  struct LineCase {
    float scaleX, scaleY;
    float lineX, lineY;
  };
  // A line takes the inverse of the window's scale, so the two multiply to 1 and its thickness
  // stays in real pixels: 2 gives 0.5 and 4 gives 0.25. A scale of 0 has no inverse and gives 1.
  const LineCase cases[] = {{2, 0.5f, 0.5f, 2}, {0, 4, 1, 0.25f}, {1, 0, 1, 1}};
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.scaleX);
    window->SetScaleX(c.scaleX);
    window->SetScaleY(c.scaleY);
    for (bool horizontal : {true, false}) {
      // A new line is made for every case, as the window's scale is set just before; LastChild
      // then finds the line.
      ASSERT_TRUE(horizontal ? notes->CreateHorLine(0, 0) : notes->CreateVerLine(0, 0));
      GUI* line = LastChild(notes);
      EXPECT_STREQ(line->GetCaption(), horizontal ? "HorLine" : "VerLine");
      EXPECT_FLOAT_EQ(line->GetScaleX(), c.lineX);
      EXPECT_FLOAT_EQ(line->GetScaleY(), c.lineY);
    }
  }
}

// Activities and sound choices ----------------------------------------------------------

TEST_F(ListPanelsTest, ActivitiesStartAStepInAndBuildOnlyOnce) {
  Build("KW_LISTS");
  auto* acts = Get<CCfgActivityPanel>("KW_ACTS");
  // A count of 0 builds nothing and does not use up the one build, so the 4 that follows still
  // takes effect. The 2 after it is ignored.
  acts->SetActivityCount(0);
  EXPECT_EQ(acts->GetButtonCount(), 0u);
  acts->SetActivityCount(4);
  acts->SetActivityCount(2);
  ASSERT_EQ(acts->GetButtonCount(), 4u);
  // First (10, -44), step (0, 48): item i at (10, -44 + 48 (i + 1)).
  EXPECT_EQ(Ys(Items(*acts)), (std::vector<float>{4, 52, 100, 148}));
  EXPECT_FLOAT_EQ(acts->GetButton(3)->GetStartPosX(), 10);
  EXPECT_FLOAT_EQ(acts->GetGuiH(), 200);
  for (unsigned i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_STREQ(acts->GetTextName(i)->GetCaption(), "ActName");
    EXPECT_EQ(acts->GetTextTime(i)->GetParent(), acts->GetButton(i));
    EXPECT_EQ(acts->GetDisLine(i)->GetSize(), (Size{300, 4}));
    EXPECT_TRUE(acts->GetDisLine(i)->IsVisible());
  }
  EXPECT_EQ(acts->GetTextName(4), nullptr);
  EXPECT_TRUE(acts->ArrangeButton(3));
  EXPECT_FALSE(acts->ArrangeButton(4));
}

// The checked button and the playing logo are two separate states: a tap moves the check,
// SetCheckSound moves the animation.
TEST_F(ListPanelsTest, SoundChoicesAreOneRadioGroupWithOneAnimatedLogo) {
  Build("KW_LISTS");
  auto* sounds = Get<CCfgSetSoundPanel>("KW_SOUNDS");
  sounds->SetSoundCount(4);
  ASSERT_EQ(sounds->GetButtonCount(), 4u);
  for (unsigned i = 0; i < 4; ++i) {
    auto* choice = dynamic_cast<uiPushButton*>(sounds->GetButton(i));
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->GetRadio(), uiSetSoundPanel::kSoundRadio);
    // This panel has no name template, so the getter gives null while the information text exists.
    EXPECT_EQ(sounds->GetTextName(i), nullptr);
    EXPECT_STREQ(sounds->GetTextInfo(i)->GetCaption(), "SetSoundInfo");
    EXPECT_TRUE(sounds->GetSoundLogo(i)->IsVisible());
  }
  sounds->SetCheckSound(2);
  for (unsigned i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    // The comparison with 0 turns the BOOL into a bool, so the two sides can be compared whatever
    // nonzero value it has.
    EXPECT_EQ(sounds->GetSoundLogo(i)->IsAniPlaying() != 0, i == 2);
    if (i != 2) {
      // A logo that does not play must rest on its first frame, not wherever an animation might
      // have stopped.
      EXPECT_EQ(sounds->GetSoundLogo(i)->GetAniFrameFocus(), 0);
    }
  }
  sounds->SetCheckSound(4);
  EXPECT_TRUE(sounds->GetSoundLogo(2)->IsAniPlaying()) << "an index past the logos changes nothing";

  // The owner is set only now, so the recorded clicks are those of the two taps.
  sounds->SetOwner(owner);
  for (unsigned pick : {1u, 3u}) {
    const Point at = sounds->GetButton(pick)->GetWorldPos();
    // World coordinates, 20 units in from the button's corner, so the tap takes the real way
    // through hit testing.
    Tap(at.x + 20, at.y + 20);
    for (unsigned i = 0; i < 4; ++i) {
      EXPECT_EQ(dynamic_cast<uiPushButton*>(sounds->GetButton(i))->GetCheck(), i == pick ? 1u : 0u) << pick << i;
    }
  }
  const std::vector<Command> clicks = owner->Of(WidgetCodes::kClick);
  ASSERT_EQ(clicks.size(), 2u);
  // The last field of the command is the index of the tapped choice.
  EXPECT_EQ(std::get<3>(clicks[0]), 1u);
  EXPECT_EQ(std::get<3>(clicks[1]), 3u);
}

// Attributes ---------------------------------------------------------------------------

TEST_F(ListPanelsTest, PanelsTakeTheirAttributesAtCreationAndByOverlay) {
  Build("KW_LIST_CASES");
  auto* rows = Get<CCfgStorePanel>("KW_PLAIN_ROWS");
  auto* notes = Get<CCfgAnnouncePanel>("KW_TWO_BACKS");
  EXPECT_FLOAT_EQ(rows->GetDisY(), 60);
  EXPECT_FLOAT_EQ(rows->GetStartXHor(), 10);
  EXPECT_FALSE(rows->IsScrollHor());
  EXPECT_TRUE(rows->IsScrollVer()) << "the record's default replaces the panel's own";
  EXPECT_EQ(rows->GetScrollSizeStyle(), uiPanel::SIZE_PAGED);
  EXPECT_FLOAT_EQ(rows->GetDisX(), 0);
  EXPECT_EQ(notes->GetResHorLine(), "L.Line");
  EXPECT_EQ(notes->GetResVerLine(), "L.Line");
  EXPECT_FLOAT_EQ(notes->GetStartYVer(), 10);
  EXPECT_EQ(notes->GetScrollSizeStyle(), uiPanel::SIZE_BOUNDED);
  // The overlay changes the panels in place, so the pointers from before it show the new values.
  Overlay("KW_LIST_CASES");
  EXPECT_FLOAT_EQ(rows->GetDisY(), 70);
  EXPECT_FLOAT_EQ(rows->GetStartXHor(), 15);
  EXPECT_EQ(rows->GetScrollSizeStyle(), uiPanel::SIZE_BOUNDED);
  EXPECT_FALSE(rows->IsVertical()) << "only the site panel flows row by row";
  EXPECT_EQ(notes->GetResHorLine(), "L.Row");
  EXPECT_FLOAT_EQ(notes->GetStartYVer(), 20);
  EXPECT_TRUE(notes->InsertAnnounce("After", "the overlay", nullptr));
  // The new first y of 20 must reach the layout too, not only the getter.
  EXPECT_FLOAT_EQ(notes->GetButton(0)->GetStartPosY(), 20);
}

TEST_F(ListPanelsTest, TemplatesAreHiddenAndTheStoreButtonServesBothRoles) {
  Build("KW_LISTS");
  auto* rows = Get<CCfgStorePanel>("KW_ROWS");
  // These four must be hidden as soon as the screen is built. The button and the texts checked
  // below are looked at after the first fill.
  for (const char* key : {"KW_STORE_DIS_LINE", "KW_STORE_GOODS", "KW_STORE_GOODS_BACK", "KW_STORE_GOODS_SIGN"}) {
    EXPECT_FALSE(rows->FindGuiFromChild(key)->IsVisible()) << key;
  }
  rows->SetGoodsCount(2);
  GUI* button = rows->FindGuiFromChild("KW_PANEL_BTN");
  EXPECT_FALSE(button->IsVisible());
  // One widget plays two parts here: the child with this key is also the panel's button template.
  // It must stay hidden itself while its copies are shown.
  EXPECT_EQ(static_cast<GUI*>(rows->GetLPPanelBtn()), button);
  for (const char* key : {"KW_SITE_NAME_TEXT", "KW_SITE_INFO_TEXT", "KW_STORE_GOODS_PRICE"}) {
    EXPECT_FALSE(rows->FindGuiFromChild(key)->IsVisible()) << key;
  }
  // The buy buttons copy the template's resource, shown, at its offset.
  EXPECT_STREQ(rows->GetButton(1)->GetResName(), "L.Buy");
  EXPECT_TRUE(rows->GetButton(1)->IsVisible());
  // The first item's x of 20 plus the template's own offset of 370.
  EXPECT_FLOAT_EQ(rows->GetButton(0)->GetStartPosX(), 20 + 370);
}

// Remote control ---------------------------------------------------------------------------

class StoreTVTest : public ListPanelsTest {
 protected:
  // Puts the grid and a widget below it under the real TV tool. The tool is made from the screen's
  // binder and initialised before widgets are added to it, so the screen has to be built first.
  void SetUp() override {
    ListPanelsTest::SetUp();
    Build("KW_LIST_CASES");
    grid = Get<CCfgStorePanel>("KW_GRID");
    below = ui->FindGui("KW_BELOW");
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(below, nullptr);
    tool = uiTVTool::CreateOneTVTool(ui->GetBinder());
    ASSERT_NE(tool, nullptr);
    ui->GetBinder()->InitTVTool(tool);
    tool->AppendTVGui(grid, 1101);
    tool->AppendTVGui(below, 1201);
    grid->SetOwner(owner);
  }
  // Gives the grid both the frame and the keys. Entering again starts over at the first item,
  // which lets one test run many cases.
  void Enter() {
    tool->SetCircleFocusGui(grid);
    tool->SetKeyFocusGui(grid);
  }
  // Sends the key through the layer, so the whole route from the scene to the panel is tested.
  void Key(UINT key) { layer->keyDown(static_cast<int>(key), 0); }
  // Whether the tool's frame is on that product. This is separate from GetTVFocusIndex, which is
  // the panel's own idea of the focus.
  bool Framed(unsigned index) const { return tool->GetCircleFocusGui() == grid->GetButton(index); }

  CCfgStorePanel* grid = nullptr;
  GUI* below = nullptr;
  uiTVTool* tool = nullptr;
};

// A run of keys with the index it must end on. kept is false when the last key led out of the
// panel.
struct KeyCase {
  const char* what;
  std::vector<UINT> keys;
  unsigned index;  // where the focus ends
  bool kept;       // whether the panel still has the keys
};

TEST_F(StoreTVTest, ArrowsWalkTheColumnsAndLeaveAtTheirEnds) {
  using namespace TVKeys;
  // Eight products make two columns of four, so an index is 4 * column + row. Down and right give
  // 4 + 1 = 5; another right wraps to the first column in the same row, 1. Vertical moves do not
  // wrap: down at 3 or up at 4 leaves the index and gives up the keys.
  const KeyCase cases[] = {
      {"down the first column", {kDown, kDown, kDown}, 3, true},
      {"down past the column's end", {kDown, kDown, kDown, kDown}, 3, false},
      {"right into the next column", {kDown, kRight}, 5, true},
      {"right past the last column wraps", {kDown, kRight, kRight}, 1, true},
      {"left from the first column wraps", {kDown, kLeft}, 5, true},
      {"up at a column's top", {kRight, kUp}, 4, false},
      {"up inside a column", {kRight, kDown, kUp}, 4, true},
      {"other keys do nothing", {7, 82}, 0, true},
  };
  grid->SetGoodsCount(8);
  ASSERT_EQ(grid->GetColCount(), 4u);
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    Enter();
    ASSERT_TRUE(grid->IsKeyEnable());
    EXPECT_EQ(grid->GetTVFocusIndex(), 0u) << "every entry starts at the first item";
    EXPECT_TRUE(Framed(0));
    for (UINT key : c.keys) Key(key);
    EXPECT_EQ(grid->GetTVFocusIndex(), c.index);
    EXPECT_EQ(grid->IsKeyEnable() != 0, c.kept);
    // Once the panel has given up the keys, the frame may be elsewhere, so it is checked only
    // while they are kept.
    if (c.kept) {
      EXPECT_TRUE(Framed(c.index));
    }
  }
}

TEST_F(StoreTVTest, LeavingDownwardsHandsTheFocusToTheWidgetBelow) {
  // Six products fill the first column with 0 to 3 and leave only 4 and 5 in the second, so both a
  // full and a short column are left downwards.
  grid->SetGoodsCount(6);
  Enter();
  for (int i = 0; i < 3; ++i) Key(TVKeys::kDown);
  EXPECT_TRUE(grid->IsKeyEnable());
  // Index 3 ends the first column.
  Key(TVKeys::kDown);
  EXPECT_FALSE(grid->IsKeyEnable());
  EXPECT_EQ(tool->GetKeyFocusGui(), below);
  // The last item ends its column early.
  Enter();
  Key(TVKeys::kRight);
  Key(TVKeys::kDown);
  EXPECT_EQ(grid->GetTVFocusIndex(), 5u);
  Key(TVKeys::kDown);
  EXPECT_FALSE(grid->IsKeyEnable());
}

TEST_F(StoreTVTest, TheFocusTakenAwayGivesTheKeysBack) {
  grid->SetGoodsCount(4);
  Enter();
  ASSERT_TRUE(grid->IsKeyEnable());
  // Here the focus is taken by the tool and not given up by a key at the edge, so the panel has to
  // notice the loss itself.
  tool->SetKeyFocusGui(below);
  EXPECT_FALSE(grid->IsKeyEnable());
  Key(TVKeys::kDown);
  EXPECT_EQ(grid->GetTVFocusIndex(), 0u) << "keys no longer reach the panel";
}

TEST_F(StoreTVTest, AnEmptyStoreLeavesTheKeysWithTheTool) {
  Enter();
  // With no product to focus the panel must not take the keys; otherwise they would end in a panel
  // that can do nothing with them.
  EXPECT_FALSE(grid->IsKeyEnable());
  EXPECT_EQ(grid->GetFocusGui(), nullptr);
  Key(TVKeys::kCenter);
  EXPECT_TRUE(owner->Of(WidgetCodes::kClick).empty());
}

TEST_F(StoreTVTest, OkTapsTheFocusedProductAndReportsItsIndex) {
  grid->SetGoodsCount(8);
  Enter();
  // Right and down lead from 0 through 4 to 5, where the first OK taps. Left leads back to 1 in
  // the same row for the second. kCenter and kEnter must both work as OK.
  Key(TVKeys::kRight);
  Key(TVKeys::kDown);
  Key(TVKeys::kCenter);
  Key(TVKeys::kLeft);
  Key(TVKeys::kEnter);
  std::vector<std::pair<UINT, DWORD>> clicks;
  for (const Command& c : owner->Of(WidgetCodes::kClick)) clicks.emplace_back(std::get<2>(c), std::get<3>(c));
  EXPECT_EQ(clicks, (std::vector<std::pair<UINT, DWORD>>{{2, 5}, {2, 1}}));
}

TEST_F(StoreTVTest, AStoreOfThreeHundredProductsFocusesPastTheTwoHundredFiftyFifth) {
  grid->SetGoodsCount(300);
  ASSERT_EQ(grid->GetColCount(), 4u);
  Enter();
  // Seventy columns of four lead to 280, and one down to 281. That is more than a byte can hold,
  // so an index cut to eight bits would come out as 25.
  for (int i = 0; i < 70; ++i) Key(TVKeys::kRight);
  Key(TVKeys::kDown);
  EXPECT_EQ(grid->GetTVFocusIndex(), 281u);
  EXPECT_TRUE(Framed(281));
  Key(TVKeys::kCenter);
  ASSERT_EQ(owner->Of(WidgetCodes::kClick).size(), 1u);
  EXPECT_EQ(std::get<3>(owner->Of(WidgetCodes::kClick)[0]), 281u);
  // 75 columns: five more to the right wrap to the start's column.
  for (int i = 0; i < 5; ++i) Key(TVKeys::kRight);
  // From column 70, five steps reach 75, one past the last, which wraps to column 0; the row is
  // kept, so the index is 1.
  EXPECT_EQ(grid->GetTVFocusIndex(), 1u);
}

// The screen drawn -------------------------------------------------------------------------

using pixel_probes::Near;
using pixel_probes::WhiteIn;

// The same fixture with a headless view underneath, so the drawn pixels can be read back.
class ListsScreenTest : public ListPanelsTest {
 protected:
  bool Headless() const override { return true; }
};

TEST_F(ListsScreenTest, TheFilledListsAreDrawnAt960x640) {
  Build("KW_LISTS");
  const std::string name = "lists_product.png";
  const std::filesystem::path written = engine::Files::instance().getWritableDirectory() + name;
  std::filesystem::copy_file(std::string(LOBBY_FIXTURES) + "product.png", written,
                             std::filesystem::copy_options::overwrite_existing);
  const char* const goods[] = {"Gold", "Jade", "Pearl", "Silk", "Tea"};
  const char* const prices[] = {"30", "45", "60", "75", "90"};
  for (const char* key : {"KW_STRIP", "KW_ROWS"}) {
    auto* store = Get<CCfgStorePanel>(key);
    store->SetGoodsCount(5);
    // The texts exist only after SetGoodsCount. ArrangeButton comes after they are set, so the
    // item is laid out with its final texts.
    for (unsigned i = 0; i < 5; ++i) {
      store->GetTextName(i)->SetText(goods[i], 0);
      store->GetTextInfo(i)->SetText("100 g", 0);
      store->GetTextPrice(i)->SetText(prices[i], 0);
      store->ArrangeButton(i);
      store->CreateGoodsPic(name.c_str(), i);
    }
  }
  auto* notes = Get<CCfgAnnouncePanel>("KW_NOTES");
  notes->InsertAnnounce("Spring cup", "Double prizes in every room", "The lobby team");
  notes->InsertAnnounce("New rooms", "Four seats and quick tables", nullptr);
  // The empty head leaves this announcement without one, so both forms appear in the picture.
  notes->InsertAnnounce("", "Servers rest on Monday", "Thank you");
  auto* acts = Get<CCfgActivityPanel>("KW_ACTS");
  acts->SetActivityCount(4);
  const char* const events[] = {"Daily sign in", "Spring cup", "Lucky draw", "Invite"};
  for (unsigned i = 0; i < 4; ++i) {
    acts->GetTextName(i)->SetText(events[i], 0);
    acts->GetTextTime(i)->SetText("Mar 9", 0);
    acts->ArrangeButton(i);
  }
  auto* sounds = Get<CCfgSetSoundPanel>("KW_SOUNDS");
  sounds->SetSoundCount(4);
  const char* const sets[] = {"Classic", "Local", "Quiet", "Opera"};
  for (unsigned i = 0; i < 4; ++i) {
    sounds->GetTextInfo(i)->SetText(sets[i], 0);
    sounds->ArrangeButton(i);
  }
  // Both calls are needed: SetCheck marks the button, which the probe for the checked choice sees,
  // and SetCheckSound starts the logo.
  dynamic_cast<uiPushButton*>(sounds->GetButton(1))->SetCheck(1, 1);
  sounds->SetCheckSound(1);
  frame();
  frame();
  // Removed only after the frames have been drawn with it.
  std::filesystem::remove(written);

  const engine::Image image = headless->readPixels();
  EXPECT_TRUE(headless->snapshot(std::string(SNAPSHOT_DIR) + "lobby_lists_960x640.png"));
  struct Probe {
    const char* what;
    int x, y;
    int r, g, b;
  };
  // Points are in pixels of the 960 x 640 frame. Each lies on a plain area of its widget, clear of
  // the texts, which are checked separately below. The two page signs must differ, as only the
  // first page is in view.
  const Probe probes[] = {
      {"background", 470, 305, 20, 30, 90},
      {"a store row's back", 300, 55, 30, 40, 70},
      {"a buy button on its row", 420, 35, 0, 150, 0},
      {"a product picture in its goods back", 45, 35, 255, 140, 0},
      {"a goods sign on its row", 70, 30, 200, 30, 30},
      {"a strip card's edge", 504, 100, 20, 70, 70},
      {"a product picture centred on its card", 560, 95, 255, 140, 0},
      {"a goods sign in its card's corner", 604, 62, 200, 30, 30},
      {"the first page sign lit", 700, 288, 255, 255, 255},
      {"the second page sign off", 740, 288, 60, 60, 60},
      {"the announcement background", 15, 330, 60, 20, 70},
      {"an activity row", 505, 320, 70, 45, 20},
      {"the checked sound choice", 635, 550, 40, 90, 200},
      {"an unchecked sound choice", 520, 550, 90, 90, 90},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.what);
    const engine::Image::Color c = image.pixel(p.x, p.y);
    EXPECT_TRUE(Near(c, p.r, p.g, p.b)) << int(c.r) << "," << int(c.g) << "," << int(c.b);
  }
  // White texts stand in their boxes: the first row's name, the first
  // card's name, the first announcement's information and the first
  // activity's name.
  EXPECT_TRUE(WhiteIn(image, 80, 14, 280, 34));
  EXPECT_TRUE(WhiteIn(image, 505, 26, 615, 46));
  EXPECT_TRUE(WhiteIn(image, 20, 340, 460, 380));
  EXPECT_TRUE(WhiteIn(image, 510, 324, 680, 344));
}
