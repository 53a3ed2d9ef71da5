// The property board: text forms, edits into the record and the widget,
// restore on another pick, and the rows' visibility.
#include "designer/DesignerCodes.h"
#include "designer/board/uiAlign.h"
#include "designer/board/uiCfgBoard.h"
#include "designer/board/uiCfgItem.h"
#include "designer/board/uiMenu.h"
#include "designer/board/uiResBoard.h"

#include "config/CBinder.h"
#include "config/CCfg.h"
#include "config/CCfgUI.h"
#include "config/ConfigRegistrar.h"
#include "config/GUIConfig.h"
#include "config/GuiRecyc.h"

#include "GUI/Source/GUIAnimation.h"
#include "GUI/Source/uiBMText.h"

#include "tests/table/widgets/TableWidgetTest.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Row = uiCfgBoard::Row;

// Tests run on a layout built from the fixture's Layout.xml under a plain window. Binder hands out
// a record together with its widget, Type sends an edit through the board's own command handler,
// and Edits reads what the board reported to its owner.
class BoardTest : public TableWidgetTest {
 protected:
  void SetUp() override {
    TableWidgetTest::SetUp();
    RegisterConfigTypes();
    GUIAnimation::InitAnimationMap("no-such-animations.xml");
    window = MakeWidget("window", 960, 640);
    top->AppendChild(window, 0, 0);
    uiMenu::InitMenuMap(window);
    uiResBoard::InitResBoard(window);
    board = new uiCfgBoard();
    ASSERT_TRUE(board->Create("uiCfgBoard", 960, 213, owner, nullptr));
    window->AppendChild(board, 0, 427);
    GUI* screen = MakeWidget("screen", 960, 640);
    window->AppendChild(screen, 0, 0);
    ui = std::make_unique<CCfgUI>();
    ASSERT_TRUE(ui->CreateCfgUI(std::string(DESIGNER_FIXTURES) + "Layout.xml", "KW_HELP", screen));
  }
  void TearDown() override {
    // The layout goes first by hand: left to the member's destructor it would outlive the base
    // TearDown, although its widgets were built under the screen. The config cache is dropped
    // last, when no layout is left.
    ui.reset();
    TableWidgetTest::TearDown();
    GUIConfigRemoveCache();
  }

  CBinder* Binder(const char* key) { return ui->FindBinder(key); }
  uiCfgItem* Item(Row row) const { return board->GetItem(row); }
  std::string Text(Row row) const {
    const char* text = Item(row)->GetText();
    return text ? text : "<none>";
  }
  // Types the text into the row as the user would.
  void Type(Row row, const char* text) {
    // The command carries only the row and its handle, not the text, so the text has to be in the
    // row before the command is sent.
    Item(row)->SetText(text);
    board->OnChildCommand(Item(row), DesignerCodes::kEditMade, Item(row)->GetHandle(), 0);
  }
  std::vector<Command> Edits() const { return owner->Of(DesignerCodes::kEditMade); }

  GUI* window = nullptr;
  uiCfgBoard* board = nullptr;
  std::unique_ptr<CCfgUI> ui;
};

// The board of a 960 x 640 screen: every row, picker and caption is on
// the board, right of the tabs, and no caption lies over another row.
TEST_F(BoardTest, EverythingFitsTheBoardOfASmallScreen) {
  frame();
  struct Box {
    std::string what;
    float left, top, right, bottom;
  };
  std::vector<Box> rows, captions;
  for (int r = 0; r < uiCfgBoard::ROW_COUNT; ++r) {
    uiCfgItem* item = Item(static_cast<Row>(r));
    ASSERT_NE(item, nullptr);
    const float x = item->GetStartPosX(), y = item->GetStartPosY();
    rows.push_back({"row " + std::to_string(r), x, y, x + item->GetGuiW(), y + item->GetGuiH()});
    auto* title = static_cast<uiBMText*>(item->GetChildByCaption("CfgItemTitle"));
    ASSERT_NE(title, nullptr);
    // A measured width of 0 means the row has no caption to place, and it is left out of the
    // overlap check.
    const float w = static_cast<float>(title->GetDimensions().cx);
    // The caption ends 4 before its row and reaches left by its own width: for a row at x 100 and
    // a caption 30 wide it covers 66 to 96.
    if (w > 0) captions.push_back({"caption of row " + std::to_string(r), x - 4 - w, y, x - 4, y + item->GetGuiH()});
  }
  for (int p = 0; p < uiCfgBoard::PICK_COUNT; ++p) {
    uiAlign* picker = board->GetPicker(static_cast<uiCfgBoard::Picker>(p));
    ASSERT_NE(picker, nullptr);
    EXPECT_LE(picker->GetStartPosX() + picker->GetGuiW(), board->GetGuiW()) << "picker " << p;
  }
  for (const Box& b : rows) EXPECT_LE(b.right, board->GetGuiW()) << b.what;
  for (const Box& c : captions) {
    EXPECT_GE(c.left, 36) << c.what;
    // The comparisons are strict, so boxes that merely share an edge do not count as overlapping.
    // A caption is also held against its own row, which it clears by the gap of 4.
    for (const Box& b : rows)
      EXPECT_FALSE(c.left < b.right && b.left < c.right && c.top < b.bottom && b.top < c.bottom)
          << c.what << " over " << b.what;
  }
}

// Turns on the headless renderer, so that a test can read back the pixels of the same board.
class DrawnBoardTest : public BoardTest {
 protected:
  bool Headless() const override { return true; }
};

// A key longer than its field stays inside it: nothing of it shows in the
// gap after the row nor over the next column's row.
TEST_F(DrawnBoardTest, ALongValueStaysInsideItsField) {
  // Set directly and not through Type: no command is sent, so only the drawing is exercised.
  Item(uiCfgBoard::ROW_KEY)->SetText("KW_HELP_PANEL_WITH_A_VERY_LONG_NAME");
  frame();
  const engine::Image image = headless->readPixels();
  EXPECT_TRUE(headless->snapshot(std::string(DESIGNER_SNAPSHOT_DIR) + "designer_board_long_key.png"));
  // True at the first pixel whose three channels are all under the limit: with 60, (50, 50, 50)
  // counts and (50, 50, 70) does not. The right and bottom edges are exclusive.
  const auto darkIn = [&image](float x0, float y0, float x1, float y1, int below) {
    for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y)
      for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x) {
        const engine::Image::Color c = image.pixel(x, y);
        if (c.r < below && c.g < below && c.b < below) return true;
      }
    return false;
  };
  const uiCfgItem* key = Item(uiCfgBoard::ROW_KEY);
  const uiCfgItem* beside = Item(uiCfgBoard::ROW_FILLING);
  // Row positions are relative to the board, so its y is added; its x is 0 and can be left out.
  // The band starts 2 under the row's top and ends 2 above its bottom, which keeps the row's edges
  // out of the samples.
  const float top = board->GetStartPosY() + key->GetStartPosY() + 2;
  const float bottom = top + key->GetGuiH() - 4;
  const float right = key->GetStartPosX() + key->GetGuiW();
  // The text is drawn in its field.
  EXPECT_TRUE(darkIn(key->GetStartPosX() + 4, top, right, bottom, 60));
  // The board's back (0x18) in the gap, the row's light fill beside.
  EXPECT_FALSE(darkIn(right + 2, top, right + 8, bottom, 12));
  // The limit is far higher than in the gap. There the back itself is 24 in each channel, so the
  // limit must stay below that; on a light fill even the grey rim of a letter should be found.
  EXPECT_FALSE(darkIn(beside->GetStartPosX() + 2, top, beside->GetStartPosX() + beside->GetGuiW() - 2, bottom,
                      120));
}

TEST_F(BoardTest, TextFormsOfTheRecord) {
  CCfg* cfg = Binder("KW_TITLE")->GetCfg();
  CLCFG* r = cfg->GetLpCfg();
  r->m_fScaleX = 2;
  // -0.25 is exact in binary and lies halfway between two one-decimal texts; the form expected
  // below is "-0.2", not "-0.3".
  r->m_fSkewY = -0.25f;
  r->m_nTV = 7;
  r->m_bCapture = FALSE;
  // Offsets are shown as whole numbers, rounded and not cut: 12.6 becomes "13" and -3.4 becomes
  // "-3".
  r->m_ptOffset = {12.6f, -3.4f};
  r->m_eVerAlign = VER_ALIGN::BOTTOM_BOTTOM;
  r->m_eStartSizeAlign = SIZE_ALIGN::LEFT_CENTER;
  // Offset and Size have a text only by component, as OffsetX or SizeW; the joint names and the
  // empty name must give no value at all, which is not the same as an empty text.
  const struct {
    const char* name;
    const char* text;  // null: none
  } cases[] = {
      {"Key", "KW_TITLE"}, {"Caption", "title"}, {"Type", "Gui"}, {"Render", "T"}, {"Capture", "F"},
      {"FixSize", "T"}, {"ScaleX", "2.0"}, {"SkewY", "-0.2"}, {"Rotation", "0.0"}, {"TV", "7"},
      {"OffsetX", "13"}, {"OffsetY", "-3"}, {"SizeW", "300"}, {"SizeH", "40"}, {"HorAlign", "CC"},
      {"VerAlign", "BB"}, {"StartSizeAlign", "LC"}, {"EndSizeAlign", "RB"}, {"Offset", nullptr},
      {"Size", nullptr}, {"", nullptr},
  };
  for (const auto& c : cases) {
    const auto text = uiCfgBoard::GetStringFromCfg(c.name, cfg);
    if (c.text)
      EXPECT_EQ(text.value_or("<none>"), c.text) << c.name;
    else
      EXPECT_FALSE(text.has_value()) << c.name;
  }
  EXPECT_FALSE(uiCfgBoard::GetStringFromCfg("Key", nullptr).has_value());
  EXPECT_FALSE(uiCfgBoard::GetStringFromCfg(nullptr, cfg).has_value());
}

TEST_F(BoardTest, AnEditIsAppliedAndPutBackOnAnotherPick) {
  CBinder* title = Binder("KW_TITLE");
  board->SetBoardWithBinder(title);
  EXPECT_EQ(Text(uiCfgBoard::ROW_KEY), "KW_TITLE");
  EXPECT_EQ(Text(uiCfgBoard::ROW_HORALIGN), "CC");
  // The reference cell joins the first letters of the two alignment words: HorAlign "CC" gives the
  // C, and the T comes from VerAlign.
  EXPECT_EQ(board->GetPicker(uiCfgBoard::PICK_REFERENCE)->GetAlignType(), uiAlign::CT);
  // Filling the rows from a pick must not pass for an edit: nothing is remembered and nothing is
  // reported.
  EXPECT_TRUE(board->m_mapOrgAttrs.empty());
  EXPECT_TRUE(Edits().empty());

  Type(uiCfgBoard::ROW_SCALEX, "2");
  EXPECT_EQ(Text(uiCfgBoard::ROW_SCALEX), "2.0");
  EXPECT_FLOAT_EQ(title->GetCfg()->GetLpCfg()->m_fScaleX, 2);
  EXPECT_FLOAT_EQ(title->GetGui()->GetScaleX(), 2);
  // The whole map is compared, so the edit may remember ScaleX alone, and in its text form.
  EXPECT_EQ(board->m_mapOrgAttrs, (std::map<std::string, std::string>{{"ScaleX", "1.0"}}));
  ASSERT_EQ(Edits().size(), 1u);
  // The reported command holds a handle as its third element, which GetChange turns back into the
  // name and text of the edit.
  const uiCfgBoard::Change* change = uiCfgBoard::GetChange(std::get<2>(Edits()[0]));
  ASSERT_NE(change, nullptr);
  EXPECT_EQ(change->name, "ScaleX");
  EXPECT_EQ(change->text, "2.0");

  // Twice: the value before the first edit, the last text.
  Type(uiCfgBoard::ROW_SCALEX, "3.04");
  // Were the original overwritten with "2.0" by the second edit, the restore below would stop
  // halfway. The typed 3.04 is kept as "3.0".
  EXPECT_EQ(board->m_mapOrgAttrs.at("ScaleX"), "1.0");
  EXPECT_EQ(board->m_mapNewAttrs.at("ScaleX"), "3.0");
  // The same value typed differently records nothing.
  Type(uiCfgBoard::ROW_SCALEX, "3.00");
  // "3.00" normalises to the "3.0" already held, so the count stays at the two edits before it.
  EXPECT_EQ(Edits().size(), 2u);

  // Picking the same binder again is no other pick, so the remembered original survives.
  board->SetBoardWithBinder(title);
  EXPECT_EQ(board->m_mapOrgAttrs.size(), 1u);

  // Another pick writes the originals back to both the record and the widget, reports no edit for
  // it and forgets both maps.
  board->SetBoardWithBinder(Binder("KW_BOTH"));
  EXPECT_FLOAT_EQ(title->GetCfg()->GetLpCfg()->m_fScaleX, 1);
  EXPECT_FLOAT_EQ(title->GetGui()->GetScaleX(), 1);
  EXPECT_EQ(Edits().size(), 2u);
  EXPECT_TRUE(board->m_mapOrgAttrs.empty());
  EXPECT_TRUE(board->m_mapNewAttrs.empty());
  EXPECT_EQ(Text(uiCfgBoard::ROW_KEY), "KW_BOTH");
}

TEST_F(BoardTest, NumberRowsAreNormalisedBeforeTheyAreSaved) {
  CBinder* title = Binder("KW_BOTH");  // Offset 10, 10
  board->SetBoardWithBinder(title);
  // Clears what the pick may have logged, so the counts at the end cover only the cases.
  owner->log.clear();
  // The cases share one record and run in order. The "abc" case takes OffsetY from 10 to 0, and
  // only therefore has the following "0.2", which also rounds to 0, nothing to save.
  const struct {
    Row row;
    const char* typed;
    const char* shown;
    const char* saved;
  } cases[] = {
      {uiCfgBoard::ROW_OFFSETX, "", "0", "0"},
      {uiCfgBoard::ROW_OFFSETX, "12.7", "13", "13"},
      {uiCfgBoard::ROW_OFFSETY, "abc", "0", "0"},
      {uiCfgBoard::ROW_OFFSETY, "0.2", "0", nullptr},  // 0 already: nothing to save
      {uiCfgBoard::ROW_ROTATION, "45.06", "45.1", "45.1"},
      {uiCfgBoard::ROW_TV, "12abc", "12", "12"},
      {uiCfgBoard::ROW_KEY, "KW_NEW", "KW_NEW", "KW_NEW"},
  };
  for (const auto& c : cases) {
    Type(c.row, c.typed);
    EXPECT_EQ(Text(c.row), c.shown) << c.typed;
    // Only OffsetX is checked inside the loop; a missing entry would read as an empty text and
    // fail. TV, OffsetY and the key are checked once after it.
    if (c.saved && Item(c.row) == board->GetOffsetXItem()) {
      EXPECT_EQ(board->m_mapNewAttrs["OffsetX"], c.saved);
    }
  }
  EXPECT_EQ(title->GetCfg()->GetLpCfg()->m_nTV, 12);
  EXPECT_EQ(board->m_mapNewAttrs.at("TV"), "12");
  // The record holds the rounded number, not the typed 12.7.
  EXPECT_FLOAT_EQ(title->GetCfg()->GetOffsetX(), 13);
  EXPECT_EQ(board->m_mapNewAttrs.at("OffsetY"), "0");
  EXPECT_EQ(title->GetCfg()->GetKey(), "KW_NEW");
  // Offsets make the frame follow, saved or not; the key does not.
  EXPECT_EQ(owner->Of(DesignerCodes::kFrameMoved).size(), 4u);
  // Seven cases less the "0.2" that changed nothing. The frame still moved four times, twice for
  // each offset, because it follows that case too.
  EXPECT_EQ(Edits().size(), 6u);
}

TEST_F(BoardTest, RowsShowWhatTheSizeAndResourceAllow) {
  board->SetBoardWithBinder(Binder("KW_TITLE"));
  // One offset row and one picker stand for the group that must be hidden while the size rows are
  // shown.
  const auto sizeRowsShown = [&] {
    return Item(uiCfgBoard::ROW_SIZEW)->IsRender() && Item(uiCfgBoard::ROW_SIZEH)->IsRender() &&
           !Item(uiCfgBoard::ROW_STARTOFFSETX)->IsRender() &&
           !board->GetPicker(uiCfgBoard::PICK_START)->IsRender();
  };
  EXPECT_TRUE(sizeRowsShown());
  Type(uiCfgBoard::ROW_FIXSIZE, "F");
  EXPECT_FALSE(Item(uiCfgBoard::ROW_SIZEW)->IsRender());
  EXPECT_TRUE(Item(uiCfgBoard::ROW_ENDOFFSETY)->IsRender());
  EXPECT_TRUE(board->GetPicker(uiCfgBoard::PICK_END)->IsRender());
  Type(uiCfgBoard::ROW_FIXSIZE, "T");
  EXPECT_TRUE(sizeRowsShown());

  // The resource is emptied with a command that has no handle, so the board has to recognise the
  // row by the sender alone.
  Item(uiCfgBoard::ROW_RES)->SetText("");
  board->OnChildCommand(Item(uiCfgBoard::ROW_RES), DesignerCodes::kEditMade, 0, 0);
  for (Row row : {uiCfgBoard::ROW_FILLING, uiCfgBoard::ROW_FLIPX, uiCfgBoard::ROW_FLIPY, uiCfgBoard::ROW_SKEWX,
                  uiCfgBoard::ROW_SKEWY})
    EXPECT_FALSE(Item(row)->IsRender()) << row;
  for (Row row : {uiCfgBoard::ROW_SCALEX, uiCfgBoard::ROW_SCALEY, uiCfgBoard::ROW_ROTATION})
    EXPECT_TRUE(Item(row)->IsRender()) << row;

  // Nothing picked: every row empty, the pickers keep their cells.
  board->GetPicker(uiCfgBoard::PICK_OWN)->SetAlignType(uiAlign::RB);
  board->SetBoardWithBinder(nullptr);
  EXPECT_EQ(Text(uiCfgBoard::ROW_KEY), "");
  EXPECT_EQ(Text(uiCfgBoard::ROW_FIXSIZE), "");
  EXPECT_EQ(board->GetPicker(uiCfgBoard::PICK_OWN)->GetAlignType(), uiAlign::RB);
  EXPECT_TRUE(sizeRowsShown());
  // And nothing to save into.
  board->SaveChange("ScaleX", "5", 0);
  // The map is checked whole: neither this call nor the edits made earlier in the test may leave
  // an entry.
  EXPECT_TRUE(board->m_mapNewAttrs.empty());
}

TEST_F(BoardTest, PickerCellsBecomeAlignmentWords) {
  CBinder* title = Binder("KW_TITLE");
  board->SetBoardWithBinder(title);
  // Record and rows are both brought to "LL" and "CC", so each touch starts from a known pair of
  // words.
  board->SaveChange("HorAlign", "LL", 0);
  board->SaveChange("VerAlign", "CC", 0);
  Item(uiCfgBoard::ROW_HORALIGN)->SetText("LL");
  Item(uiCfgBoard::ROW_VERALIGN)->SetText("CC");
  // The own picker sets the second letter of each word, the reference picker the first. RB turns
  // "LL" and "CC" into "LR" and "CB"; LT then leaves "LR" as it is and makes "TB" of "CB". The
  // second touch builds on the first.
  const struct {
    uiCfgBoard::Picker picker;
    uiAlign::ALIGN_TYPE cell;
    const char* hor;
    const char* ver;
  } touches[] = {
      {uiCfgBoard::PICK_OWN, uiAlign::RB, "LR", "CB"},
      {uiCfgBoard::PICK_REFERENCE, uiAlign::LT, "LR", "TB"},
  };
  for (const auto& t : touches) {
    board->OnChildCommand(board->GetPicker(t.picker), DesignerCodes::kAlignChosen, t.cell, 0);
    EXPECT_EQ(Text(uiCfgBoard::ROW_HORALIGN), t.hor);
    EXPECT_EQ(Text(uiCfgBoard::ROW_VERALIGN), t.ver);
    EXPECT_EQ(board->m_mapNewAttrs.at("HorAlign"), t.hor);
    EXPECT_EQ(board->m_mapNewAttrs.at("VerAlign"), t.ver);
  }
  EXPECT_EQ(title->GetCfg()->GetHorAlign(), HOR_ALIGN::LEFT_RIGHT);
  EXPECT_EQ(title->GetCfg()->GetVerAlign(), VER_ALIGN::TOP_BOTTOM);

  // The end picker needs no merging: its cell is the whole word, horizontal letter first, so CB is
  // CENTER_BOTTOM.
  board->OnChildCommand(board->GetPicker(uiCfgBoard::PICK_END), DesignerCodes::kAlignChosen, uiAlign::CB, 0);
  EXPECT_EQ(Text(uiCfgBoard::ROW_ENDSIZEALIGN), "CB");
  EXPECT_EQ(title->GetCfg()->GetEndSizeAlign(), SIZE_ALIGN::CENTER_BOTTOM);
}

}  // namespace
