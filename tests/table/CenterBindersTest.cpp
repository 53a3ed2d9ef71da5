// The binders of the table's middle on table_center_screen.xml: the discard
// areas' attributes and lines per direction, the shown tiles' parameters
// and blink back, the claim list's margins and cancel button, each at
// creation and through the overlay "live", and the list's remote control.

#include "tests/table/LayoutScreenTest.h"
#include "tests/table/ShownMahTest.h"

#include "tests/config/RecordingShell.h"

#include "table/tiles/CCfgCombMahListUI.h"
#include "table/tiles/CCfgOutMahUI.h"
#include "table/tiles/CCfgShowingMahUI.h"

#include "client/TableCodes.h"

#include "config/TVKeys.h"
#include "config/uiTVTool.h"

#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/HandleRegistry.h"


namespace {

// Checks that widgets built from the layout carry the attributes of their records and behave by
// them. A test fetches a widget by its key, compares what it took at creation, and may then apply
// the "live" overlay and compare again, so the creation checks have to come first.
// ClaimListKeysTest builds on this fixture: it fills the claim list with two melds, gives it the
// key focus and reads the outcome from the focus index, the widget the TV tool circles and the
// owner's command log.
class CenterBindersTest : public LayoutScreenTest<ShownMahTest> {
 protected:
  CenterBindersTest() : LayoutScreenTest("table_center_screen.xml", "KW_CENTER") {}

  // The tiles are all alike because the tests look only at how many there are and where they lie.
  static TMAHS_C Discards(std::size_t n) { return TMAHS_C(n, Tile(17)); }
};

// One area of the layout with the values it must show after creation and the lines it must make of
// its discards.
struct DiscardArea {
  const char* key;
  short local;
  int limit;
  BYTE group;
  const char* effect;
  std::vector<int> lines;  // of 13 discards
  Point second;            // where line 1 starts
};

// Lines are filled up to the limit and the last one takes the rest: 13 discards at a limit of 4
// give 4, 4, 4 and 1.
TEST_F(CenterBindersTest, DiscardAreasTakeTheirAttributesAndLayTheirLinesOutPerDirection) {
  const DiscardArea rows[] = {
      // The record's defaults: group 1, bottom, 8 a line.
      {"KW_OUT_MAH_0", MahCodes::kLocalLeft, 8, 1, "", {8, 5}, {28, 0}},
      // Lines from the last up: 1, 6, 6 at y = -18, 22, 62.
      {"KW_OUT_MAH_1", MahCodes::kLocalBottom, 6, 1, "T.Beep", {6, 6, 1}, {0, 22}},
      // A limit of 0 is refused: the bare area's 10 stays.
      {"KW_OUT_MAH_2", MahCodes::kLocalRight, 10, 1, "", {10, 3}, {0, 38 * 9 + 40 - (38 * 2 + 40)}},
      {"KW_OUT_MAH_3", MahCodes::kLocalTop, 4, 1, "", {4, 4, 4, 1}, {0, -18 + 38}},
  };
  for (const DiscardArea& row : rows) {
    SCOPED_TRACE(row.key);
    auto* out = Get<CCfgOutMahUI>(row.key);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->GetLocal(), row.local);
    EXPECT_EQ(out->GetLineLimit(), row.limit);
    EXPECT_EQ(out->GetMahParam().GroupID, row.group);
    EXPECT_EQ(out->GetPutEffect(), row.effect);
    // This mode lays the tiles out within the call, so the lines can be read without running a
    // frame.
    out->SetMahs(Discards(13), MahCodes::kSetMahsResetNow);
    EXPECT_EQ(LineCounts(out), row.lines);
    std::vector<HandMahUI*> lines;
    out->GetMahUIs(lines);
    // Every row expects at least two lines, which makes index 1 valid. In the right-hand area the
    // short line ends level with the full one: ten tiles take 38 x 9 + 40 = 382, three take 116,
    // so it starts at 266.
    EXPECT_EQ(lines[1]->GetStartPos(), row.second);
  }
  // Placed against the layout again, the area keeps the size its lines
  // need (38 x 5 + 40 wide, 40 x 2 + (30 + 18) - 18 high), centred, its
  // bottom 100 above the parent's.
  auto* own = Get<CCfgOutMahUI>("KW_OUT_MAH_1");
  // This rests on the 13 discards the loop gave the area; another count would change the lines and
  // with them the size.
  EXPECT_EQ(own->GetSize(), (Size{230, 110}));
  EXPECT_EQ(own->GetStartPos(), (Point{(960 - 230) / 2, 640 - 100 - 110}));
}

// The overlay replaces the direction, the parameters, the limit and the effect of area 1, while
// area 3 has to come through the same update with its limit of 4 unchanged.
TEST_F(CenterBindersTest, DiscardAreasTakeLiveAttributesAndRefuseALimitBelowOne) {
  ASSERT_TRUE(Update("live"));
  auto* out = Get<CCfgOutMahUI>("KW_OUT_MAH_1");
  EXPECT_EQ(out->GetLocal(), MahCodes::kLocalTop);
  EXPECT_EQ(out->GetMahParam(), (tagMahParam{2, MahCodes::kGatherTopLying, 0, 1}));
  EXPECT_EQ(out->GetLineLimit(), 5);
  EXPECT_EQ(out->GetPutEffect(), "T.Click");
  EXPECT_EQ(Get<CCfgOutMahUI>("KW_OUT_MAH_3")->GetLineLimit(), 4);
}

struct ShownTile {
  const char* key;
  tagMahParam param;
  // True if the tile must hold the widget found under kBlinkKey, false if it must hold none.
  bool blinks;
};

TEST_F(CenterBindersTest, ShownTilesTakeTheirParametersAndFindTheirBlinkBack) {
  const ShownTile rows[] = {
      {"KW_SHOWING_MAH_1", {1, 2, 1, 0}, true},  // "VerArr" 5 counts as set
      {"KW_SHOWING_MAH_2", {2, 3, 0, 1}, false},
  };
  for (const ShownTile& row : rows) {
    SCOPED_TRACE(row.key);
    auto* shown = Get<CCfgShowingMahUI>(row.key);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetMahParam(), row.param);
    // Compares pointers: the tile has to refer to the layout's own blink widget, not to one that
    // looks the same.
    EXPECT_EQ(shown->GetBlinkBack(), row.blinks ? ui->FindGui(CCfgShowingMahUI::kBlinkKey) : nullptr);
  }
  ASSERT_TRUE(Update("live"));
  EXPECT_EQ(Get<CCfgShowingMahUI>("KW_SHOWING_MAH_1")->GetMahParam(), (tagMahParam{1, 3, 0, 1}));
}

TEST_F(CenterBindersTest, TheConfiguredShownTileBlinksAndFliesIntoAConfiguredArea) {
  auto* shown = Get<CCfgShowingMahUI>("KW_SHOWING_MAH_1");
  auto* out = Get<CCfgOutMahUI>("KW_OUT_MAH_1");
  out->SetMahs(Discards(3), MahCodes::kSetMahsResetNow);
  shown->SetMahjong(Tile(18));
  frames(1);
  EXPECT_EQ(shown->GetBlinkAction(), GUICMD_FADE_END);
  shown->FlyMahjong(out, tablecode::SHOWING_TO_DISCARDS);
  // The area's last tile is hidden from the start of the flight and comes back only when the
  // flight is over, so the checks before and after the 65 frames belong together.
  EXPECT_FALSE(out->GetLastMah()->IsVisible());
  frames(65);
  EXPECT_TRUE(out->GetLastMah()->IsVisible());
  EXPECT_FALSE(shown->IsVisible());
  EXPECT_EQ(shown->GetBlinkAction(), -2);
}

struct ListSize {
  std::size_t items;
  Size size;
};

TEST_F(CenterBindersTest, TheClaimListTakesItsMarginsAndFindsItsCancelButton) {
  auto* list = Get<CCfgCombMahListUI>("KW_COMB_LIST");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetCancelButton(), ui->FindGui(CCfgCombMahListUI::kCancelKey));
  EXPECT_EQ(list->GetMahParam().GroupID, 1);
  EXPECT_EQ(list->GetMahParam().GatherID, MahCodes::kGatherOwnLying);
  // DisX 12 and EndXHor 14: n x 92 + 10 + 14 wide, at least 216.
  const std::vector<ListSize> before = {{2, {216, 100}}, {3, {300, 100}}};
  // Live: EndXHor 30 and DisY 5.
  const std::vector<ListSize> after = {{2, {224, 110}}, {3, {316, 115}}};
  // The creation table has to run before the update. Two melds need 2 x 92 + 24 = 208 and are
  // raised to 216, but live they need 2 x 92 + 40 = 224 and pass the minimum. DisY adds 5 to the
  // height for each meld: 110 for two, 115 for three.
  for (const auto& [table, live] : {std::pair{before, false}, std::pair{after, true}}) {
    if (live) {
      ASSERT_TRUE(Update("live"));
    }
    for (const ListSize& row : table) {
      SCOPED_TRACE(testing::Message() << row.items << (live ? " live" : ""));
      list->ClearList();
      for (std::size_t i = 0; i < row.items; ++i) list->AddListItem(Pung(17, 0), 0);
      // The list takes its new size on the next frame, not while items are added.
      frames(1);
      EXPECT_EQ(list->GetSize(), row.size);
    }
  }
  // The live gather reaches the melds shown.
  EXPECT_EQ(list->GetMahParam().GatherID, 3);
  // The last row leaves its three melds in the list, so front() is valid here.
  EXPECT_EQ(list->GetCombMahUIs().front()->GetGatherID(), 3);
}

// Follows one click from the meld through the list to the shell. The record carries a number
// instead of a pointer, and the receiver looks the meld up by it for as long as the list keeps
// that meld.
TEST_F(CenterBindersTest, AClaimClickReachesTheHostWithAHandleThatResolvesToTheMeld) {
  RecordingShell shell;
  ASSERT_TRUE(ui->InitShell(&shell));
  auto* list = Get<CCfgCombMahListUI>("KW_COMB_LIST");
  list->AddListItem(Pung(17, 0), 0);
  list->AddListItem(Chow(17, 3), 0);
  // Drops whatever was sent while the list was set up, so that the click's record is the only one
  // counted.
  shell.sent.clear();
  list->GetCombMahUIs()[1]->SendChildCommand(GUICMD_BUTTON, BUTTON_CLICKED, 0);
  ASSERT_EQ(shell.sent.size(), 1u);
  const EventChildCmd record = shell.sent[0].command();
  EXPECT_STREQ(record.key, "KW_COMB_LIST");
  EXPECT_EQ(record.command, MahCodes::kClaimTouched);
  EXPECT_EQ(record.wparam, GUICMD_BUTTON);
  const TCOMB_C* meld = HandleRegistry::Find<TCOMB_C>(record.lparam);
  ASSERT_NE(meld, nullptr);
  EXPECT_EQ(meld->kind, MahCodes::kKindChow);
  EXPECT_EQ(meld->from, 3);
  list->ClearList();
  // The record still holds its number, but clearing the list has ended the handle, so the lookup
  // gives null instead of a dangling pointer.
  EXPECT_EQ(HandleRegistry::Find<TCOMB_C>(record.lparam), nullptr);
}

// The remote control on the claim list with two melds, the TV tool having
// given it the keys.
class ClaimListKeysTest : public CenterBindersTest {
 protected:
  // The order matters: the focus comes last because a list that is empty or hidden does not act on
  // it or on keys. The list and its cancel button both get the fixture's owner, so their commands
  // land in one log.
  void SetUp() override {
    CenterBindersTest::SetUp();
    list = Get<CCfgCombMahListUI>("KW_COMB_LIST");
    tool = MakeWidget<uiTVTool>("tv", 1, 1);
    top->AppendChild(tool, 0, 0);
    list->SetTVTool(tool);
    list->SetOwner(owner);
    list->GetCancelButton()->SetOwner(owner);
    list->AddListItem(Pung(17, 0), 0);
    list->AddListItem(Chow(17, 2), 0);
    list->ShowList(100, 100, nullptr);
    frames(1);
    list->OnCommand(nullptr, TVKeys::kFocusCommand, 0, TVKeys::kFocusGiven);
  }
  // Passes the keys straight to the list, one after the other, without going through the tool.
  void Keys(const std::vector<UINT>& keys) {
    for (UINT key : keys) list->OnKeyDown(key, 0);
  }
  CCfgCombMahListUI* list = nullptr;
  uiTVTool* tool = nullptr;
};

// The focus starts on the last meld, index 1 of two, and the keys move from the tool to the list,
// never staying with both.
TEST_F(ClaimListKeysTest, GivenFocusTheListTakesTheKeysOnItsLastMeld) {
  EXPECT_TRUE(list->IsKeyEnable());
  EXPECT_FALSE(tool->IsKeyEnable());
  EXPECT_EQ(list->GetTVFocusIndex(), 1u);
  EXPECT_EQ(tool->GetCircleFocusGui(), list->GetCombMahUIs()[1]);
}

// Keys pressed after the focus was given, and the index they must lead to.
struct WalkCase {
  std::vector<UINT> keys;
  std::size_t focus;  // 2 is the cancel button
};

// The two melds and the cancel button form a ring of three. From index 1, Right goes to 2 and then
// round to 0, and Left goes to 0 and then round to 2.
TEST_F(ClaimListKeysTest, LeftAndRightWalkTheMeldsAndTheCancelButton) {
  const WalkCase rows[] = {
      {{TVKeys::kRight}, 2},
      {{TVKeys::kRight, TVKeys::kRight}, 0},  // from the cancel button to the first meld
      {{TVKeys::kLeft}, 0},
      {{TVKeys::kLeft, TVKeys::kLeft}, 2},    // from the first meld to the cancel button
      {{TVKeys::kLeft, TVKeys::kRight}, 1},
  };
  for (const WalkCase& row : rows) {
    SCOPED_TRACE(::testing::PrintToString(row.keys));
    // Giving the focus again puts it back on index 1, so no row depends on where the one before it
    // ended.
    list->OnCommand(nullptr, TVKeys::kFocusCommand, 0, TVKeys::kFocusGiven);
    Keys(row.keys);
    EXPECT_EQ(list->GetTVFocusIndex(), row.focus);
    GUI* expected = row.focus < 2 ? static_cast<GUI*>(list->GetCombMahUIs()[row.focus]) : list->GetCancelButton();
    EXPECT_EQ(list->GetFocusGui(), expected);
    EXPECT_EQ(tool->GetCircleFocusGui(), expected);
  }
}

TEST_F(ClaimListKeysTest, OkPressesTheFocusedWidgetAsATapWould) {
  for (UINT ok : {TVKeys::kCenter, TVKeys::kEnter}) {
    SCOPED_TRACE(ok);
    owner->log.clear();
    Keys({ok});
    const auto sent = owner->Of(MahCodes::kClaimTouched);
    // The list passes on the press, as GUICMD_ENTER, and the click. The release in between is not
    // reported, and there is no leave as there is with a pointer tap.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(std::get<2>(sent[0]), GUICMD_ENTER);
    EXPECT_EQ(std::get<2>(sent[1]), GUICMD_BUTTON);
    EXPECT_EQ(std::get<3>(sent[1]), list->GetItemHandle(1));
  }
  owner->log.clear();
  // OK did not move the focus, so a single Right leads from meld 1 to the cancel button.
  Keys({TVKeys::kRight, TVKeys::kCenter});
  // The whole log is compared: the cancel button reports to the owner itself, and neither the step
  // to it nor the press adds a claim command.
  EXPECT_EQ(owner->log, (std::vector<Command>{{"cancel", GUICMD_BUTTON, BUTTON_PRESSED, 0},
                                              {"cancel", GUICMD_BUTTON, BUTTON_RELEASED, 0},
                                              {"cancel", GUICMD_BUTTON, BUTTON_CLICKED, 0}}));
}

TEST_F(ClaimListKeysTest, UpDownAndTakenFocusHandTheKeysBack) {
  const std::pair<UINT, long> rows[] = {{TVKeys::kUp, TVKeys::kGoUp}, {TVKeys::kDown, TVKeys::kGoDown}};
  for (const auto& [key, mode] : rows) {
    SCOPED_TRACE(key);
    list->OnCommand(nullptr, TVKeys::kFocusCommand, 0, TVKeys::kFocusGiven);
    Keys({key});
    EXPECT_FALSE(list->IsKeyEnable());
    EXPECT_TRUE(tool->IsKeyEnable());
    // Without the keys the list ignores Left, and the index stays at 1.
    Keys({TVKeys::kLeft});
    EXPECT_EQ(list->GetTVFocusIndex(), 1u);
  }
  list->OnCommand(nullptr, TVKeys::kFocusCommand, 0, TVKeys::kFocusGiven);
  list->OnCommand(nullptr, TVKeys::kFocusCommand, 0, TVKeys::kFocusTaken);
  EXPECT_FALSE(list->IsKeyEnable());
  EXPECT_TRUE(tool->IsKeyEnable());
}

TEST_F(ClaimListKeysTest, AHiddenOrEmptyListTakesNoKeys) {
  list->SetVisible(FALSE);
  Keys({TVKeys::kRight});
  EXPECT_EQ(list->GetTVFocusIndex(), 1u);
  list->SetVisible(TRUE);
  // The tool has to have the keys back before the empty list is offered the focus; otherwise the
  // checks below could not tell a refusal from keys still held.
  list->OnCommand(nullptr, TVKeys::kFocusCommand, 0, TVKeys::kFocusTaken);
  list->ClearList();
  list->OnCommand(nullptr, TVKeys::kFocusCommand, 0, TVKeys::kFocusGiven);
  EXPECT_FALSE(list->IsKeyEnable());
  EXPECT_TRUE(tool->IsKeyEnable());
}

}  // namespace
