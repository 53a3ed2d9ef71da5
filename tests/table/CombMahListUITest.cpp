// The claim choice list on the shown fixture (backgrounds 80 x 60): sizes
// and item places, the edges ShowList keeps, the claimed tile shown
// disabled, and the 1531 commands whose handle resolves to the list's copy
// of the meld until the list is cleared or destroyed.

#include "tests/table/ShownMahTest.h"

#include "table/tiles/CombMahListUI.h"

#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/HandleRegistry.h"

namespace {

using List = WithSounds<CombMahListUI>;

// Takes the list from filling to destruction. MakeList builds one of a given tile group,
// AddListItem adds a copy of the meld, a view of it and a background, and the next frame sizes the
// list and places them. Commands from a meld's view then reach the owner as kClaimTouched with a
// handle that HandleRegistry turns back into the list's copy. A clear ends the handles and removes
// the views but keeps the backgrounds for the next items.
class CombMahListUITest : public ShownMahTest {
 protected:
  // The group is set before any item is added, because adding looks it up and fails for an unknown
  // one. The list hangs on the layer's root; a test that takes it off without deleting it has to
  // delete it itself.
  List* MakeList(BYTE group = 1) {
    auto* list = new List();
    EXPECT_TRUE(list->Create("list", 0, 0, owner, nullptr));
    EXPECT_TRUE(top->AppendChild(list, 0, 0));
    list->SetGroupID(group);
    return list;
  }
  // World coordinates allow a meld and its background to be compared whatever their parents are.
  static Point Centre(const GUI* widget) {
    Rect r;
    widget->GetWorldRect(r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
};

struct SizeCase {
  std::size_t items;
  float disX;
  float disY;
  Size size;
  std::vector<Point> backs;
};

// With items, the width is n x (80 + disX) + 20 but at least 216, and the height is 100 + n x
// disY. Item i lies at x = 10 + i x (80 + disX) and y = 11 + i x disY: with gaps of 4 and 5 the
// second is at (94, 16). An empty list has a size of its own, 236 x 126.
TEST_F(CombMahListUITest, SizesAndItemPlacesFollowTheGapsAndMargins) {
  const SizeCase rows[] = {
      // 2 x (80 + 10) + 20 = 200, raised to 216; 60 + 40 high.
      {2, 10, 0, {216, 100}, {{10, 11}, {100, 11}}},
      {0, 10, 0, {236, 126}, {}},
      {3, 10, 0, {290, 100}, {{10, 11}, {100, 11}, {190, 11}}},
      {2, 4, 5, {216, 110}, {{10, 11}, {94, 16}}},
      {1, 10, 0, {216, 100}, {{10, 11}}},
  };
  for (const SizeCase& row : rows) {
    SCOPED_TRACE(row.items);
    List* list = MakeList();
    list->SetDisX(row.disX);
    list->SetDisY(row.disY);
    for (std::size_t i = 0; i < row.items; ++i) ASSERT_TRUE(list->AddListItem(Chow(17, 0), 0));
    list->SetVisible(TRUE);
    frames(1);
    EXPECT_EQ(list->GetSize(), row.size);
    const auto& backs = list->GetBacks();
    ASSERT_EQ(backs.size(), row.backs.size());
    for (std::size_t i = 0; i < backs.size(); ++i) {
      EXPECT_EQ(backs[i]->GetStartPos(), row.backs[i]);
      EXPECT_TRUE(backs[i]->IsVisible());
      const CombMahUI* meld = list->GetCombMahUIs()[i];
      EXPECT_TRUE(meld->IsVisible());
      // A meld is centred on its background, whatever its own size.
      EXPECT_EQ(Centre(meld), Centre(backs[i]));
    }
    // Removes this row's list before the next row makes another in the same place.
    list->RemoveSelf(TRUE);
    frames(1);
  }
}

TEST_F(CombMahListUITest, BackgroundsAreKeptAndHiddenBeyondTheItems) {
  List* list = MakeList();
  for (int i = 0; i < 3; ++i) list->AddListItem(Pung(17, 0), 0);
  list->ClearList();
  EXPECT_EQ(list->GetItemCount(), 0u);
  for (GUI* back : list->GetBacks()) EXPECT_FALSE(back->IsVisible());
  list->AddListItem(Pung(18, 2), 0);
  frames(1);
  const auto& backs = list->GetBacks();
  ASSERT_EQ(backs.size(), 3u);
  // Braces do not accept a narrowing conversion to bool, hence the comparisons with 0.
  EXPECT_EQ((std::vector<bool>{backs[0]->IsVisible() != 0, backs[1]->IsVisible() != 0, backs[2]->IsVisible() != 0}),
            (std::vector<bool>{true, false, false}));
  // Unlike the backgrounds, the views of the cleared melds are gone; only the new one is left.
  EXPECT_EQ(list->GetCombMahUIs().size(), 1u);
}

struct ShowCase {
  Point asked;
  Point shown;
};

// The limits follow from the parent's and the list's size: 960 - 236 - 10 = 714 across and 640 -
// 126 - 10 = 504 down. A wish beyond them is pulled back, each axis by itself.
TEST_F(CombMahListUITest, ShowListKeepsTenPixelsFreeAtTheRightAndBottom) {
  GUI* parent = MakeWidget("table", 960, 640);
  top->AppendChild(parent, 0, 0);
  const ShowCase rows[] = {
      {{100, 100}, {100, 100}},
      {{900, 100}, {960 - 236 - 10, 100}},
      {{100, 600}, {100, 640 - 126 - 10}},
      {{950, 630}, {960 - 236 - 10, 640 - 126 - 10}},
      {{-50, -40}, {-50, -40}},  // no clamp on the left or top
  };
  List* list = MakeList();
  frames(1);  // the empty list's 236 x 126
  for (const ShowCase& row : rows) {
    SCOPED_TRACE(row.asked.x);
    // Hidden before each row, so that the visibility check shows the work of this ShowList call.
    list->SetVisible(FALSE);
    EXPECT_TRUE(list->ShowList(row.asked.x, row.asked.y, parent));
    EXPECT_TRUE(list->IsVisible());
    EXPECT_EQ(list->GetWorldPos(), row.shown);
  }
  // Without a parent argument the list's own parent bounds it.
  top->RemoveChild(list, FALSE);
  EXPECT_TRUE(parent->AppendChild(list, 0, 0));
  EXPECT_TRUE(list->ShowList(900, 0, nullptr));
  EXPECT_EQ(list->GetWorldPos().x, 960 - 236 - 10);
  parent->RemoveChild(list, FALSE);
  // With neither an argument nor a parent there is nothing to bound the list, and the call fails.
  EXPECT_FALSE(list->ShowList(0, 0, nullptr));
  // The list was taken off its parent without being deleted, so the test has to free it.
  delete list;
}

// The box covers 200 to 300 across and 300 to 350 down. Both corners count as inside, while one
// pixel further, at 199, 301 or 351, is outside. A null box contains no point.
TEST_F(CombMahListUITest, CompareIntersectCountsTheEdgesIn) {
  List* list = MakeList();
  GUI* box = MakeWidget("box", 100, 50);
  top->AppendChild(box, 200, 300);
  const std::pair<Point, bool> rows[] = {
      {{250, 325}, true}, {{200, 300}, true}, {{300, 350}, true},
      {{199, 325}, false}, {{250, 351}, false}, {{301, 300}, false},
  };
  for (const auto& [point, inside] : rows) {
    SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
    EXPECT_EQ(list->CompareIntersect(point, box), inside);
  }
  EXPECT_FALSE(list->CompareIntersect({250, 325}, nullptr));
}

// The view gets a changed copy of the meld: it shows seat 1 whatever seat was given, here 2, with
// the middle tile disabled.
TEST_F(CombMahListUITest, TheClaimedTileShowsDisabledAndTheListDrawsAsClaimedFromSeatOne) {
  List* list = MakeList();
  const TCOMB_C chow = Chow(17, 2);
  ASSERT_TRUE(list->AddListItem(chow, 0));
  const CombMahUI* meld = list->GetCombMahUIs().front();
  std::vector<bool> disabled;
  for (const MahUI* tile : meld->GetMahUIs()) {
    disabled.push_back(tile->IsDisable());
    EXPECT_FALSE(tile->IsCapture());
  }
  EXPECT_EQ(disabled, (std::vector<bool>{false, true, false}));
  TCOMB_C shown;
  meld->GetComb(shown);
  EXPECT_EQ(shown.from, 1);
  // Adding alone does not show the meld; it appears once the list is visible and a frame has run.
  EXPECT_FALSE(meld->IsVisible());
  // The list's copy keeps the caller's seat.
  EXPECT_EQ(list->GetItem(0)->from, 2);
}

// A refused item leaves nothing half done: no item, no view and no background.
TEST_F(CombMahListUITest, AnUnknownGroupAddsNothing) {
  List* list = MakeList(9);
  EXPECT_FALSE(list->AddListItem(Pung(17, 0), 0));
  EXPECT_EQ(list->GetItemCount(), 0u);
  EXPECT_TRUE(list->GetCombMahUIs().empty());
  EXPECT_TRUE(list->GetBacks().empty());
}

TEST_F(CombMahListUITest, WithoutABackgroundPictureTheBackgroundsArePlain) {
  // Group 2 names no picture, group 3 one that does not load.
  for (const BYTE group : {BYTE{2}, BYTE{3}}) {
    SCOPED_TRACE(static_cast<int>(group));
    List* list = MakeList(group);
    ASSERT_TRUE(list->AddListItem(Pung(17, 0), 0));
    ASSERT_EQ(list->GetBacks().size(), 1u);
    // The background still exists without a picture, as a widget under this caption, so each meld
    // keeps its partner.
    EXPECT_STREQ(list->GetBacks().front()->GetCaption(), "列表背景");
    list->SetVisible(TRUE);
    frames(1);
    // A 0 x 0 background: the least size.
    EXPECT_EQ(list->GetSize(), (Size{216, 86}));
    EXPECT_TRUE(list->GetCombMahUIs().front()->IsVisible());
    list->RemoveSelf(TRUE);
    frames(1);
  }
}

// A command sent by a meld's view and what the list must make of it.
struct ItemCommand {
  UINT cmd;
  UINT w;
  bool sent;
  UINT kind;  // first value of the 1531
};

// A press goes out as GUICMD_ENTER, a leave as GUICMD_LEAVE and a click as GUICMD_BUTTON.
// Everything else stops at the list, even a GUICMD_ENTER that the view sends itself.
TEST_F(CombMahListUITest, ItemCommandsCarryTheHandleOfTheListsCopyOfTheMeld) {
  List* list = MakeList();
  list->SetSelEffect("T.Click");
  ASSERT_TRUE(list->AddListItem(Pung(17, 0), 0));
  ASSERT_TRUE(list->AddListItem(Chow(17, 3), 0));
  CombMahUI* second = list->GetCombMahUIs()[1];
  const ItemCommand rows[] = {
      {GUICMD_BUTTON, BUTTON_PRESSED, true, GUICMD_ENTER},
      {GUICMD_LEAVE, 0, true, GUICMD_LEAVE},
      {GUICMD_BUTTON, BUTTON_CLICKED, true, GUICMD_BUTTON},
      {GUICMD_BUTTON, BUTTON_RELEASED, false, 0},
      {GUICMD_BUTTON, BUTTON_LOST, false, 0},
      {GUICMD_ENTER, 0, false, 0},
      {544, 0, false, 0},
  };
  for (const ItemCommand& row : rows) {
    SCOPED_TRACE(testing::Message() << row.cmd << "/" << row.w);
    // The owner's log keeps growing, so it is emptied for each row to count that row's command
    // alone.
    owner->log.clear();
    second->SendChildCommand(row.cmd, row.w, 0);
    const auto sent = owner->Of(MahCodes::kClaimTouched);
    ASSERT_EQ(sent.size(), row.sent ? 1u : 0u);
    if (!row.sent) continue;
    EXPECT_EQ(std::get<2>(sent[0]), row.kind);
    const TCOMB_C* meld = HandleRegistry::Find<TCOMB_C>(static_cast<UINT>(std::get<3>(sent[0])));
    ASSERT_NE(meld, nullptr);
    // The same address, not just equal values: the handle leads to the list's stored item.
    EXPECT_EQ(meld, list->GetItem(1));
    EXPECT_EQ(meld->from, 3);
    EXPECT_EQ(meld->kind, MahCodes::kKindChow);
    EXPECT_EQ(meld->mahs.front().mah, 17);
  }
  // The sound plays on a press only.
  EXPECT_EQ(list->sounds, (std::vector<std::string>{"T.Click"}));
  // A widget that is not one of the melds reports nothing.
  owner->log.clear();
  // A background is a child of the list too, but its click must not be taken for a claim.
  list->GetBacks().front()->SendChildCommand(GUICMD_BUTTON, BUTTON_CLICKED, 0);
  EXPECT_TRUE(owner->Of(MahCodes::kClaimTouched).empty());
}

TEST_F(CombMahListUITest, HandlesDieWithTheClearAndWithTheList) {
  List* list = MakeList();
  list->AddListItem(Pung(17, 0), 0);
  list->AddListItem(Pung(18, 0), 0);
  const UINT first = list->GetItemHandle(0);
  const UINT second = list->GetItemHandle(1);
  ASSERT_NE(first, 0u);
  ASSERT_NE(first, second);
  list->ClearList();
  EXPECT_EQ(HandleRegistry::Find<TCOMB_C>(first), nullptr);
  EXPECT_EQ(HandleRegistry::Find<TCOMB_C>(second), nullptr);
  list->AddListItem(Pung(18, 0), 0);
  const UINT again = list->GetItemHandle(0);
  // The new item takes the place of the first, yet gets a new number, so a handle kept from before
  // the clear cannot reach a meld added later.
  EXPECT_NE(again, first);
  EXPECT_NE(HandleRegistry::Find<TCOMB_C>(again), nullptr);
  // Nor does a handle of the meld answer as another type.
  EXPECT_EQ(HandleRegistry::Find<GUI>(again), nullptr);
  // Taken off its parent first, so that the root does not keep a pointer to the deleted list.
  top->RemoveChild(list, FALSE);
  delete list;
  EXPECT_EQ(HandleRegistry::Find<TCOMB_C>(again), nullptr);
}

TEST_F(CombMahListUITest, ATapOnAMeldPressesLeavesAndClicksIt) {
  List* list = MakeList();
  list->AddListItem(Pung(17, 0), 0);
  list->SetEnabled(true);
  // The melds are placed on a frame, so the centre can be read only after one has run.
  frames(1);
  const Point at = Centre(list->GetCombMahUIs().front());
  owner->log.clear();
  Tap(at.x, at.y);
  frames(1);
  std::vector<UINT> kinds;
  for (const Command& c : owner->Of(MahCodes::kClaimTouched)) kinds.push_back(std::get<2>(c));
  // Lifting the finger sends the leave before the click, so a receiver sees the meld left and only
  // then chosen.
  EXPECT_EQ(kinds, (std::vector<UINT>{GUICMD_ENTER, GUICMD_LEAVE, GUICMD_BUTTON}));
  // Disabling also hides the list and ends its capture.
  list->SetEnabled(false);
  EXPECT_FALSE(list->IsVisible());
  EXPECT_FALSE(list->IsCapture());
}

}  // namespace
