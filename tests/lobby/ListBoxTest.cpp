// The list box: row pictures by place, insertion and removal with reused
// rows, the delete slide, and the row commands 624, 1088 and 1090.
#include "lobby/LobbyCodes.h"
#include "lobby/controls/uiListBox.h"

#include "table/widgets/uiButton.h"
#include "table/widgets/uiCrop.h"

#include "GUI/Source/uiBMText.h"

#include "tests/table/widgets/TableWidgetTest.h"

// Builds a list whose parts have different sizes on purpose: row heights 14, 20 and 14 let a wrong
// picture show up in the positions and in the total height as well.
class ListBoxTest : public TableWidgetTest {
 protected:
  // A list at (100, 100) with the pictures top T.Strip (64 x 14), centre
  // T.Bar (200 x 20) and bottom T.Back (32 x 14), and templates for every
  // part of a row: the main button at the row's left, the open button at its
  // right, the delete button left of that, the text in the middle.
  void SetUp() override {
    TableWidgetTest::SetUp();
    // Height 0 is a valid start, as the list grows with its rows; the sizing test at the end
    // covers that rule.
    list = MakeWidget<uiListBox>("list", 200, 0);
    list->SetOwner(owner);
    top->AppendChild(list, 100, 100);
    list->SetResTop("T.Strip");
    list->SetResCenter("T.Bar");
    list->SetResBottom("T.Back");
    list->SetDisY(5);
    list->SetLPHoverButton(Template("T.Button3", HOR_ALIGN::LEFT_LEFT));
    list->SetLPOpenButton(Template("T.Button3", HOR_ALIGN::RIGHT_RIGHT));
    // The offset of -40 moves the delete button clear of the open button, which is held to the
    // same right edge.
    list->SetLPDeleteButton(Template("T.Button1", HOR_ALIGN::RIGHT_RIGHT, {-40, 0}));
    auto* text = new uiBMText();
    ASSERT_TRUE(text->Create("tpl", 80, 14, nullptr, nullptr));
    top->AppendChild(text, 0, 0);
    text->SetReference(top, HOR_ALIGN::CENTER_CENTER, VER_ALIGN::TOP_TOP, {});
    list->SetLPText(text);
  }
  // Makes a button that serves as a pattern for the rows. Its reference to top records the
  // alignment and offset that its copies are to have. It returns a value, so a failure is noted
  // with EXPECT.
  uiButton* Template(const char* res, HOR_ALIGN hor, Point offset = {}) {
    auto* tpl = new uiButton();
    EXPECT_TRUE(tpl->FromAnimate("tpl", res, nullptr));
    top->AppendChild(tpl, 0, 0);
    tpl->SetReference(top, hor, VER_ALIGN::TOP_TOP, offset);
    return tpl;
  }
  // The picture names in row order, so a test can compare the whole list at once.
  std::vector<std::string> Pictures() const {
    std::vector<std::string> names;
    for (int i = 0; i < list->GetItemCount(); ++i) names.emplace_back(list->GetItem(i)->GetResName());
    return names;
  }
  // Clicks a row's button as a tap on it would (its 544 to the row).
  static void Click(uiButton* button) { button->GetOwner()->OnChildCommand(button, 544, 1, 0); }

  uiListBox* list = nullptr;
};

TEST_F(ListBoxTest, RowsTakeThePictureOfTheirPlace) {
  // -1 appends, and the result is the new row's index. A lone row takes the bottom picture; a
  // second one gives the first the top picture.
  EXPECT_EQ(list->InsertItem("a", -1), 0);
  EXPECT_EQ(Pictures(), (std::vector<std::string>{"T.Back"}));
  list->InsertItem("b", -1);
  EXPECT_EQ(Pictures(), (std::vector<std::string>{"T.Strip", "T.Back"}));
  list->InsertItem("c", -1);
  // The appended row takes over the bottom picture, so "b" has to change from T.Back to T.Bar and
  // grow from 14 to 20.
  EXPECT_EQ(Pictures(), (std::vector<std::string>{"T.Strip", "T.Bar", "T.Back"}));
  EXPECT_STREQ(list->GetItemText(1), "b");
  // Rows stacked with their gaps: 0, 14 + 5, 14 + 20 + 10.
  EXPECT_FLOAT_EQ(list->GetItem(1)->GetStartPosY(), 19);
  EXPECT_FLOAT_EQ(list->GetItem(2)->GetStartPosY(), 44);
  EXPECT_FLOAT_EQ(list->GetGuiH(), 14 + 20 + 14 + 2 * 5);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(list->GetItem(i)->GetIndex(), i);
}

TEST_F(ListBoxTest, InsertionPositions) {
  list->InsertItem("a", -1);
  list->InsertItem("b", -1);
  struct Case {
    int position, index;
  };
  // The cases add up. With two rows -1 appends at 2, with three a position past the end is brought
  // back to 3, and 0 goes in front of them all.
  for (const Case c : {Case{-1, 2}, Case{99, 3}, Case{0, 0}}) {
    SCOPED_TRACE(c.position);
    EXPECT_EQ(list->InsertItem("x", c.position), c.index);
  }
  EXPECT_EQ(list->GetItemCount(), 5);
  EXPECT_EQ(list->GetItem(-1), nullptr);
  EXPECT_EQ(list->GetItemText(5), nullptr);
}

TEST_F(ListBoxTest, WithoutACentrePictureNothingGoesBetweenRows) {
  list->SetResCenter("");
  list->InsertItem("a", -1);
  list->InsertItem("b", -1);
  // The answer is 1 although no row is added, so only the count of 2 tells that the insertion did
  // not take place.
  EXPECT_EQ(list->InsertItem("c", 1), 1);
  EXPECT_EQ(list->GetItemCount(), 2);
}

TEST_F(ListBoxTest, RemovedRowsAreReusedAndTheRestMovesUp) {
  for (const char* t : {"a", "b", "c"}) list->InsertItem(t, -1);
  uiItem* middle = list->GetItem(1);
  uiItem* last = list->GetItem(2);
  ASSERT_TRUE(list->DeleteItem(1));
  // After the removal only rows 0 and 1 are left, so index 2 is out of range.
  EXPECT_FALSE(list->DeleteItem(2));
  EXPECT_EQ(list->GetItem(1), last);
  EXPECT_EQ(last->GetIndex(), 1);
  EXPECT_STREQ(last->GetResName(), "T.Back");
  // The row moves up to 14 + 5 = 19, just below the first row and its gap.
  EXPECT_FLOAT_EQ(last->GetStartPosY(), 19);
  EXPECT_FLOAT_EQ(list->GetGuiH(), 14 + 14 + 5);
  EXPECT_EQ(list->GetFreeCount(), 1u);
  EXPECT_EQ(list->InsertItem("d", 1), 1);
  // The same object comes back from the free rows, so a pointer to a removed row may later show
  // another row's text. It must return with its delete button closed, which the last two checks
  // cover.
  EXPECT_EQ(list->GetItem(1), middle);
  EXPECT_STREQ(list->GetItemText(1), "d");
  EXPECT_EQ(list->GetFreeCount(), 0u);
  EXPECT_FALSE(middle->IsDeleteShown());
  EXPECT_FLOAT_EQ(middle->GetDeleteWindow()->GetGuiW(), 0);
}

TEST_F(ListBoxTest, DeletingEverythingLeavesHeightZeroAndTheWidth) {
  for (const char* t : {"a", "b", "c"}) list->InsertItem(t, -1);
  const float width = list->GetGuiW();
  list->DeleteAllItems();
  EXPECT_FLOAT_EQ(list->GetGuiH(), 0);
  // Only the height follows the rows; the width stays for those to come.
  EXPECT_FLOAT_EQ(list->GetGuiW(), width);
  EXPECT_EQ(list->GetFreeCount(), 3u);
  list->InsertItem("again", -1);
  EXPECT_EQ(list->GetFreeCount(), 2u);
}

TEST_F(ListBoxTest, RowButtonsChooseAndDelete) {
  for (const char* t : {"a", "b", "c"}) list->InsertItem(t, -1);
  Click(list->GetItem(2)->GetMainButton());
  EXPECT_EQ(owner->Of(LobbyCodes::kListRowChosen), (std::vector<Command>{{"list", 1088, 2, 0}}));
  Click(list->GetItem(2)->GetDeleteButton());
  // The command carries the index the row had before it was removed; by the time the test looks,
  // only rows 0 and 1 remain.
  EXPECT_EQ(owner->Of(LobbyCodes::kListRowDeleted), (std::vector<Command>{{"list", 1090, 2, 0}}));
  EXPECT_EQ(list->GetItemCount(), 2);
}

TEST_F(ListBoxTest, OpeningARowSlidesItsDeleteButtonInAndClosesTheOthers) {
  for (const char* t : {"a", "b"}) list->InsertItem(t, -1);
  uiItem* first = list->GetItem(0);
  uiItem* second = list->GetItem(1);
  Click(first->GetOpenButton());
  EXPECT_TRUE(first->IsDeleteShown());
  EXPECT_TRUE(first->IsAnimating());
  // Twelve frames are enough for the slide to finish.
  frames(12);
  EXPECT_FALSE(first->IsAnimating());
  EXPECT_FLOAT_EQ(first->GetDeleteWindow()->GetGuiW(), 40);
  EXPECT_FLOAT_EQ(first->GetOpenButton()->GetRotation(), 90);
  Click(second->GetOpenButton());
  // The shown flags change at the click, while the widths and the rotation follow over the next
  // frames; they are therefore checked only after those have run.
  EXPECT_TRUE(second->IsDeleteShown());
  EXPECT_FALSE(first->IsDeleteShown());
  frames(12);
  EXPECT_FLOAT_EQ(first->GetDeleteWindow()->GetGuiW(), 0);
  EXPECT_FLOAT_EQ(first->GetOpenButton()->GetRotation(), 0);
  // A second click closes it again.
  Click(second->GetOpenButton());
  EXPECT_FALSE(second->IsDeleteShown());
  // The open button must not count as choosing the row.
  EXPECT_TRUE(owner->Of(LobbyCodes::kListRowChosen).empty());
}

TEST_F(ListBoxTest, ASizeWithOneSideZeroStands) {
  struct Case {
    LONG w, h;
    BOOL stands;
  };
  // Exactly one side must be zero. Both zero or both set is refused.
  for (const Case c : {Case{200, 0, TRUE}, Case{0, 30, TRUE}, Case{0, 0, FALSE}, Case{10, 10, FALSE}}) {
    LONG w = c.w;
    LONG h = c.h;
    EXPECT_EQ(list->OnSizing(w, h), c.stands);
  }
  list->SetSize(200, 0);
  EXPECT_FLOAT_EQ(list->GetGuiH(), 0);
}
