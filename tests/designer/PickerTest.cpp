// The property rows and their pickers: menus, the resource board and the
// alignment picker.
#include "designer/DesignerCodes.h"
#include "designer/board/uiAlign.h"
#include "designer/board/uiCfgItem.h"
#include "designer/board/uiMenu.h"
#include "designer/board/uiResBoard.h"
#include "designer/tree/uiNode.h"
#include "designer/tree/uiTree.h"

#include "GUI/Source/GUIAnimation.h"
#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/uiBMText.h"
#include "lobby/panels/uiBrowse.h"

#include "tests/table/widgets/TableWidgetTest.h"

namespace {

// Numbered labels, entry0 upwards, for tests that care about how many entries there are and not
// what they say.
std::vector<std::string> Texts(int count) {
  std::vector<std::string> texts;
  for (int i = 0; i < count; ++i) texts.push_back("entry" + std::to_string(i));
  return texts;
}

// Calls the widget's own handler for both halves of the click, so no hit test is involved: a
// widget is clicked even where another one covers it. The point (1, 1) is fixed, so this suits
// widgets that react the same anywhere on their face.
void Click(GUI* widget) {
  widget->OnMouseLButton(1, 1, BUTTON_PRESSED);
  widget->OnMouseLButton(1, 1, BUTTON_RELEASED);
}

// Fixture for pickers on a 960 x 640 window, the area a menu has to stay inside. The rows report
// to the inherited owner, whose log the tests read to count the edits and see which row made them.
class PickerTest : public TableWidgetTest {
 protected:
  void SetUp() override {
    // The base goes first, because the window is hung under the inherited top widget.
    TableWidgetTest::SetUp();
    window = MakeWidget("window", 960, 640);
    top->AppendChild(window, 0, 0);
  }

  // A menu of 140 x 32 entries at the window's corner, made without a callback; a row puts itself
  // in as the callback when it is clicked.
  uiMenu* Menu(const std::vector<std::string>& entries) {
    auto* menu = new uiMenu();
    // EXPECT and not ASSERT, since gtest's ASSERT macros return without a value and so cannot
    // stand in a function that returns one.
    EXPECT_TRUE(menu->Create("uiMenu", 140, 32, entries, 0, nullptr));
    window->AppendChild(menu, 0, 0);
    return menu;
  }
  // A property row 24 high that reports to owner. It has no input of its own until one of the
  // InitWith calls gives it a field, a menu or the resource board.
  uiCfgItem* Row(FLOAT x, FLOAT y, LONG w = 100) {
    auto* row = new uiCfgItem();
    EXPECT_TRUE(row->Create("ScaleX", w, 24, owner, nullptr));
    window->AppendChild(row, x, y);
    return row;
  }
  // The edit commands logged so far, as a copy, so it must be called again after each action. The
  // third member of a command holds the handle of the row that sent it.
  std::vector<Command> Edits() const { return owner->Of(DesignerCodes::kEditMade); }

  GUI* window = nullptr;
};

// The first column takes eleven entries and each later one ten. So 22 entries make 11 + 10 + 1,
// three columns of 140 = 420 wide, while the height stays that of the first column, 11 * 32 = 352.
TEST_F(PickerTest, MenusGrowInColumnsOfTenAfterTheFirstEleven) {
  const struct {
    int entries;
    float w;
    float h;
  } cases[] = {{1, 140, 32}, {2, 140, 64}, {11, 140, 352}, {12, 280, 352}, {21, 280, 352}, {22, 420, 352}};
  for (const auto& c : cases) {
    uiMenu* menu = Menu(Texts(c.entries));
    EXPECT_FLOAT_EQ(menu->GetGuiW(), c.w) << c.entries;
    EXPECT_FLOAT_EQ(menu->GetGuiH(), c.h) << c.entries;
    const std::vector<uiNode*>& nodes = menu->GetNodes();
    ASSERT_EQ(nodes.size(), static_cast<std::size_t>(c.entries));
    // The column of the last entry by integer division: for 21 entries (21 - 2) / 10 = 1 gives x
    // 140, for 22 entries 20 / 10 = 2 gives x 280. Up to eleven entries the last one is still in
    // the column at 0.
    EXPECT_FLOAT_EQ(nodes.back()->GetStartPosX(), (c.entries - 1 <= 10 ? 0 : 140 * ((c.entries - 2) / 10)));
  }
  uiMenu* menu = Menu(Texts(22));
  // Both sides of the first break: index 10 is the eleventh entry, at 10 * 32 = 320 in the first
  // column, and index 11 starts the second column at the top.
  EXPECT_FLOAT_EQ(menu->GetNodes()[10]->GetStartPosY(), 320);
  EXPECT_FLOAT_EQ(menu->GetNodes()[11]->GetStartPosX(), 140);
  EXPECT_FLOAT_EQ(menu->GetNodes()[11]->GetStartPosY(), 0);
  EXPECT_FLOAT_EQ(menu->GetNodes()[21]->GetStartPosX(), 280);

  // An empty list is refused. The menu was never hung under a parent, so the test deletes it
  // itself.
  auto* empty = new uiMenu();
  EXPECT_FALSE(empty->Create("uiMenu", 140, 32, {}, 0, nullptr));
  delete empty;
}

TEST_F(PickerTest, TheSharedMenusAreBuiltOnceByNumber) {
  // The animations must be loaded before the menus are built, because the animation menu lists
  // what the registry holds at that moment.
  GUIAnimation::InitAnimationMap((std::string(DESIGNER_FIXTURES) + "GUIAnimation.xml").c_str());
  uiMenu::InitMenuMap(window);
  const struct {
    uiMenu::MENU_TYPE type;
    std::size_t count;
    const char* first;
    const char* second;
  } cases[] = {
      {uiMenu::MENU_TYPE_NAME, 22, "GUI", "Button"}, {uiMenu::MENU_FLAG, 2, "T", "F"},
      {uiMenu::MENU_HOR_ALIGN, 9, "LL", "LC"},       {uiMenu::MENU_VER_ALIGN, 9, "TT", "TC"},
      {uiMenu::MENU_SIZE_ALIGN, 9, "LT", "LC"},      {uiMenu::MENU_EASING, 14, "INSTANT", "LINERA"},
      {uiMenu::MENU_ANIMATION, 0, "1", "11"},        {uiMenu::MENU_ANI_PROPERTY, 9, "Pos", "DeltaPos"},
      {uiMenu::MENU_POSITION, 2, "Pos", "DeltaPos"}, {uiMenu::MENU_ALPHA, 2, "Alpha", "AlphaWithChild"},
      {uiMenu::MENU_FRAME_COLOR_SOUND, 3, "Frame", "Color"}, {uiMenu::MENU_KEYFRAME, 2, "添加桢", "删除桢"},
  };
  for (const auto& c : cases) {
    uiMenu* menu = uiMenu::GetMenu(c.type);
    ASSERT_NE(menu, nullptr) << c.type;
    EXPECT_FALSE(menu->IsRender()) << c.type;
    EXPECT_EQ(menu->GetParent(), window);
    // A count of 0 in the table means the number is not checked. The animation registry is shared
    // by the whole process, so its size depends on what else was loaded; the first two entries are
    // still compared.
    if (c.count) {
      EXPECT_EQ(menu->GetNodes().size(), c.count) << c.type;
    }
    EXPECT_STREQ(menu->GetNodes()[0]->GetText(), c.first) << c.type;
    EXPECT_STREQ(menu->GetNodes()[1]->GetText(), c.second) << c.type;
  }
  EXPECT_EQ(uiMenu::GetMenu(uiMenu::MENU_TYPE_NAME)->GetNodes()[0]->GetLPText()->GetHorzLayout(), -1);
  EXPECT_EQ(uiMenu::GetMenu(uiMenu::MENU_FLAG)->GetNodes()[0]->GetLPText()->GetHorzLayout(), 0);
  EXPECT_EQ(uiMenu::GetMenu(uiMenu::MENU_VER_ALIGN)->GetNodes()[8]->GetText(), std::string("BB"));
  for (uiNode* node : uiMenu::GetMenu(uiMenu::MENU_ANIMATION)->GetNodes())
    EXPECT_EQ(std::string(node->GetText()).find('G'), std::string::npos);

  // A second InitMenuMap must keep the menus it finds: the same pointer comes back, so rows that
  // hold one are not left with an old menu.
  uiMenu* flags = uiMenu::GetMenu(uiMenu::MENU_FLAG);
  uiMenu::InitMenuMap(window);
  EXPECT_EQ(uiMenu::GetMenu(uiMenu::MENU_FLAG), flags);
  // A shared menu that goes leaves no dangling entry behind.
  window->RemoveChild(flags, TRUE);
  // The lookup waits for a frame, so the test does not demand that the entry is gone the moment
  // RemoveChild returns.
  frame();
  EXPECT_EQ(uiMenu::GetMenu(uiMenu::MENU_FLAG), nullptr);
}

TEST_F(PickerTest, AMenuRowOpensItsMenuInsideTheWindowAndTakesTheChoice) {
  // Two entries make a menu of 140 x 64, the size that the places below are worked out with.
  uiMenu* menu = Menu({"T", "F"});
  menu->SetRender(FALSE);
  // For the row at (400, 300), 100 wide and 24 high, x = 400 + 100 - 10 - 140 = 350 and y = 300 +
  // 12 - 32 = 280. At x 900 the sum is 850 and is held at 960 - 140 = 820; at y 620 it is 600 and
  // is held at 640 - 64 = 576. Negative results become 0.
  const struct {
    FLOAT x, y;
    LONG w;
    FLOAT menuX, menuY;
  } places[] = {
      {400, 300, 100, 350, 280},   // right edge 10 left of the row's, centred on it
      {900, 300, 100, 820, 280},   // kept inside on the right
      {0, 620, 100, 0, 576},       // and at the left and the bottom
      {300, 0, 100, 250, 0},       // and at the top
  };
  for (const auto& p : places) {
    uiCfgItem* row = Row(p.x, p.y, p.w);
    row->InitWithMenu(menu);
    // A row with a menu shows its value in a content widget and has no edit field; the two inputs
    // exclude each other.
    ASSERT_NE(row->GetLPContent(), nullptr);
    EXPECT_EQ(row->GetLPEdit(), nullptr);
    Click(row);
    EXPECT_TRUE(menu->IsRender());
    EXPECT_FLOAT_EQ(menu->GetStartPosX(), p.menuX) << p.x << "," << p.y;
    EXPECT_FLOAT_EQ(menu->GetStartPosY(), p.menuY) << p.x << "," << p.y;
    // The click on the row makes it the menu's callback, which is how one shared menu can serve
    // many rows.
    EXPECT_EQ(menu->GetMenuCallBack(), row);
    Click(menu->GetNodes()[1]);
    EXPECT_FALSE(menu->IsRender());
    EXPECT_STREQ(row->GetText(), "F");
    ASSERT_FALSE(Edits().empty());
    EXPECT_EQ(std::get<2>(Edits().back()), row->GetHandle());
  }
  // One edit for each choice: opening the menu reports nothing.
  EXPECT_EQ(Edits().size(), std::size(places));

  // The row that opened the menu last takes the choice.
  uiCfgItem* first = Row(10, 10);
  uiCfgItem* second = Row(10, 50);
  first->InitWithMenu(menu);
  second->InitWithMenu(menu);
  // A known text in the first row, so that a choice wrongly sent to it would show.
  first->SetText("T");
  Click(first);
  Click(second);
  Click(menu->GetNodes()[1]);
  EXPECT_STREQ(first->GetText(), "T");
  EXPECT_STREQ(second->GetText(), "F");
  // A choice from another menu is not the row's.
  first->OnMenuCallBack(Menu({"x"}), "x");
  EXPECT_STREQ(first->GetText(), "T");
}

TEST_F(PickerTest, ATouchOutsideTheShownMenuHidesIt) {
  uiMenu* menu = Menu({"T", "F"});
  // The menu now covers 100 to 240 across and 100 to 164 down, so (120, 110) is on it and (500,
  // 500) is not.
  menu->SetStartPos(100, 100);
  frame();
  // A touch on the menu is its entries' (whose click hides it too).
  menu->OnCursorDown(0, 120, 110);
  EXPECT_TRUE(menu->IsRender());
  Down(500, 500);
  Up(500, 500);
  frame();
  EXPECT_FALSE(menu->IsRender());
}

TEST_F(PickerTest, RowsKeepOneInputKind) {
  uiCfgItem* row = Row(10, 10);
  EXPECT_EQ(row->GetText(), nullptr);
  Click(row);  // no input yet: nothing to open
  row->InitWithEdit(uiCfgItem::kNumberInput);
  ASSERT_NE(row->GetLPEdit(), nullptr);
  EXPECT_EQ(row->GetLPContent(), nullptr);
  row->SetText("12");
  EXPECT_STREQ(row->GetText(), "12");
  // Return in the field reports an edit with the row's handle; the focus command below passes
  // through the same handler and reports none.
  row->OnChildCommand(row->GetLPEdit(), GUICMD_EDIT_RETURN, 0, 0);
  ASSERT_EQ(Edits().size(), 1u);
  EXPECT_EQ(std::get<2>(Edits()[0]), row->GetHandle());
  row->OnChildCommand(row->GetLPEdit(), GUICMD_FOCUS, 0, 0);
  EXPECT_EQ(Edits().size(), 1u);

  // A null menu or board is ignored and the field already there stays, so a failed lookup does not
  // cost the row its input.
  row->InitWithMenu(nullptr);
  row->InitWithResBoard(nullptr);
  EXPECT_NE(row->GetLPEdit(), nullptr);
  row->InitWithMenu(Menu({"T"}));
  EXPECT_EQ(row->GetLPEdit(), nullptr);
  ASSERT_NE(row->GetLPContent(), nullptr);
  // Changing back to a field drops the content widget and the menu pointer too, so the row no
  // longer answers to the old menu.
  row->InitWithEdit(uiCfgItem::kWordInput);
  EXPECT_EQ(row->GetLPContent(), nullptr);
  EXPECT_EQ(row->GetMenu(), nullptr);

  // The pressed look stays until the cursor leaves.
  row->OnMouseLButton(1, 1, BUTTON_PRESSED);
  row->OnMouseLButton(1, 1, BUTTON_RELEASED);
  EXPECT_EQ(row->GetClickState(), 1);
  row->OnMouseLeave();
  EXPECT_EQ(row->GetClickState(), 0);
}

// A name is split at its first dot: "a.b.c" is "b.c" in group "a". The name tree has one page for
// each group, in the order of the group tree, and "plain", which has no dot, is listed in neither
// tree.
TEST_F(PickerTest, TheResourceBoardListsNamesByGroup) {
  auto* board = new uiResBoard();
  ASSERT_TRUE(board->Create("ResBoard", 960, 640, {"a.b.c", "a.x", "g.one", "plain"}, nullptr));
  window->AppendChild(board, 0, 0);
  board->SetRender(FALSE);
  // The labels on one page of a tree, top level. The cast relies on the trees holding uiNode items
  // and nothing else.
  const auto texts = [](uiTree* tree, unsigned page) {
    std::vector<GUI*> items;
    tree->GetPages()[page]->m_lpBrowse->GetGuis(items);
    std::vector<std::string> out;
    for (GUI* item : items) out.push_back(static_cast<uiNode*>(item)->GetText());
    return out;
  };
  EXPECT_EQ(texts(board->GetGroupTree(), 0), (std::vector<std::string>{"a", "g"}));
  EXPECT_EQ(texts(board->GetNameTree(), 0), (std::vector<std::string>{"b.c", "x"}));
  EXPECT_EQ(texts(board->GetNameTree(), 1), (std::vector<std::string>{"one"}));
  // The trees stand 200 and 400 in from the right edge of the 960 wide board: 760 for the groups,
  // 560 for the names.
  EXPECT_FLOAT_EQ(board->GetGroupTree()->GetStartPosX(), 760);
  EXPECT_FLOAT_EQ(board->GetNameTree()->GetStartPosX(), 560);

  uiCfgItem* row = Row(10, 10);
  row->InitWithResBoard(board);
  // The board opens on the row's present text, so "a.b.c" must come back as the chosen name, with
  // group "a" checked and its page of names shown.
  row->GetLPContent()->SetText("a.b.c", 0);
  Click(row);
  EXPECT_TRUE(board->IsRender());
  EXPECT_EQ(board->GetResBoardCallBack(), row);
  EXPECT_EQ(board->GetChosen(), "a.b.c");
  EXPECT_TRUE(static_cast<uiNode*>(board->GetGroupTree()->GetPages()[0]->m_lpBrowse->GetChildByIndex(0))->IsCheck());
  EXPECT_EQ(board->GetNameTree()->GetTreeIndex(), 0);
  // Checked again some frames later: whatever movement the opening starts has to end with the name
  // tree at 560.
  frames(16);
  EXPECT_FLOAT_EQ(board->GetNameTree()->GetStartPosX(), 560);

  // Another group, then another name, then "清除".
  board->ShowSufTree("g", "");
  EXPECT_EQ(board->GetNameTree()->GetTreeIndex(), 1);
  board->ShowResView("one");
  // The chosen name is put together again from the shown group and the picked name, "g" and "one".
  EXPECT_EQ(board->GetChosen(), "g.one");
  Click(board->GetOKNode());
  EXPECT_FALSE(board->IsRender());
  EXPECT_STREQ(row->GetText(), "g.one");
  Click(row);
  Click(board->GetClearNode());
  EXPECT_STREQ(row->GetText(), "");
  // OK and clear each count as an edit, and clear gives the row an empty text, not a null one.
  EXPECT_EQ(Edits().size(), 2u);

  // A press on the board's background closes it without a choice.
  Click(row);
  // x 10 is far left of both trees, which begin at 560, so the press lands on the board itself.
  board->OnMouseLButton(10, 600, BUTTON_PRESSED);
  EXPECT_FALSE(board->IsRender());
  EXPECT_EQ(Edits().size(), 2u);

  auto* none = new uiResBoard();
  EXPECT_FALSE(none->Create("ResBoard", 960, 640, {}, nullptr));
  delete none;
}

TEST_F(PickerTest, TheAlignmentPickerJudgesTheCellUnderTheTouch) {
  auto* align = new uiAlign();
  ASSERT_TRUE(align->Create("uiAlign", 56, 56, owner, nullptr));
  window->AppendChild(align, 0, 0);
  // Cells are numbered row by row, row * 3 + column, on a 56 x 56 picker whose middle band begins
  // at 16. So (15.9, 47) is column 0 of row 2, cell 6, and (56, 39.9) is column 2 of row 1, cell
  // 5.
  const struct {
    FLOAT x, y;
    int cell;
  } touches[] = {
      {16, 16, 4}, {15.9f, 47, 6}, {0, 0, 0}, {40, 0, 0}, {40.1f, 55, 8}, {39.9f, 40, 7}, {56, 39.9f, 5},
  };
  for (const auto& t : touches) {
    align->JudgeAlign(t.x, t.y);
    EXPECT_EQ(align->GetAlignType(), t.cell) << t.x << "," << t.y;
  }
  align->OnMouseLButton(16, 16, BUTTON_PRESSED);
  EXPECT_EQ(align->GetAlignType(), uiAlign::CC);
  // No release has come since the press, so the move goes on judging and the cell follows the
  // cursor from the centre to the left top.
  align->OnMouseMove(1, 1);
  EXPECT_EQ(align->GetAlignType(), uiAlign::LT);

  // Drops what the touches above sent, so that the log holds just the commands caused by names.
  owner->log.clear();
  // A command goes out when the name is known and changes the cell. The picker stands on "LT"
  // already, so that sends nothing; "XY" and the empty text are not names and leave the cell as it
  // was.
  const struct {
    const char* text;
    int cell;
    bool sent;
  } names[] = {{"LT", 0, false}, {"RB", 8, true}, {"XY", 8, false}, {"CT", 1, true}, {"", 1, false}};
  for (const auto& n : names) {
    const std::size_t before = owner->Of(DesignerCodes::kAlignChosen).size();
    align->SetAlignTypeWithString(n.text);
    EXPECT_EQ(align->GetAlignType(), n.cell) << n.text;
    EXPECT_EQ(owner->Of(DesignerCodes::kAlignChosen).size() - before, n.sent ? 1u : 0u) << n.text;
  }
  // The command carries the cell number, here 1 for "CT".
  EXPECT_EQ(std::get<2>(owner->Of(DesignerCodes::kAlignChosen).back()), 1u);
}

}  // namespace
