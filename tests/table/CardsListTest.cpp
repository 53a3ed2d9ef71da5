// The card-group list: its layout, pooled items, a press on an item's
// cards, the close button and the label template.

#include "table/cards/CardCodes.h"
#include "table/cards/uiCardsList.h"
#include "table/cards/uiDragCards.h"
#include "table/widgets/WidgetCodes.h"

#include "CardsTest.h"

#include "GUI/Source/uiBMText.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks a list that stacks card groups one below another and reports the group whose cards are
// pressed. SetUp puts a 300 x 400 list at (100, 50) of the layer's root, and the tests fill it
// through ThreeItems. A label template has to be in place before the items, because an item gets
// its name label as it is appended. The template also decides what a clear does: with it the items
// go to a pool and are used again, without it none are kept.
class CardsListTest : public CardsTest {
 protected:
  void SetUp() override {
    CardsTest::SetUp();
    list = new uiCardsList();
    ASSERT_TRUE(list->Create("list", 300, 400, owner, nullptr));
    top->AppendChild(list, 100, 50);
    list->SetDefGroupID(1);
  }
  uiBMText* Template() {
    auto* label = new uiBMText();
    EXPECT_TRUE(label->Create("KW_CARDS_LIST_NAME_TEXT", 80, 20, nullptr, nullptr));
    list->AppendChild(label, 0, 0);
    label->SetFontSize(18);
    label->SetTextColor(0xFFFF0000);
    label->SetReference(list, HOR_ALIGN::CENTER_CENTER, VER_ALIGN::TOP_TOP, {0, -4});
    list->SetLPNameText(label);
    return label;
  }
  // Items of 9, 12 and 5 cards: 200, 260 and 120 wide at spacing 20.
  void ThreeItems() {
    // Parentheses make n copies of one face, here nine of face 1. A row is (n - 1) x 20 + 40 wide,
    // so 8 x 20 + 40 = 200.
    ASSERT_TRUE(list->AppendOneItem(TCARDS(9, 1), "九", 101));
    ASSERT_TRUE(list->AppendOneItem(TCARDS(12, 2), "十二", 102));
    ASSERT_TRUE(list->AppendOneItem(TCARDS(5, 3), "五", 103));
  }
  uiCardsList* list = nullptr;
};

TEST_F(CardsListTest, StacksItemsAndFitsItsSize) {
  ThreeItems();
  const std::vector<PlayCardsItem>& items = list->GetShowItems();
  ASSERT_EQ(items.size(), 3u);
  std::vector<Point> places;
  std::vector<float> widths;
  for (const PlayCardsItem& item : items) {
    places.push_back(item.lpCards->GetStartPos());
    widths.push_back(item.lpCards->GetGuiW());
    EXPECT_FALSE(item.lpCards->IsCapture());
    EXPECT_EQ(item.lpName, nullptr);  // no label template
  }
  EXPECT_EQ(places, (std::vector<Point>{{10, 10}, {10, 160}, {10, 310}}));
  EXPECT_EQ(widths, (std::vector<float>{200, 260, 120}));
  // The size given at creation does not last: the widest row plus 10 at each side makes 280, and
  // rows 150 apart end at 376.
  EXPECT_EQ(list->GetSize(), (Size{260 + 20, 10 + 150 + 150 + kCardH + 10}));
}

TEST_F(CardsListTest, PressOnAnItemsCardsChoosesItAndCloses) {
  ThreeItems();
  // In the list's own space this is (50, 120), below the first row, which ends at 10 + 56 = 66,
  // and above the second, which starts at 160.
  Tap(150, 50 + 120);  // between the first and the second item
  EXPECT_TRUE(owner->Of(CardCodes::kListItemChosen).empty());
  EXPECT_TRUE(list->IsVisible());
  Tap(150, 50 + 160 + 20);
  EXPECT_EQ(owner->Of(CardCodes::kListItemChosen),
            (std::vector<Command>{{"list", CardCodes::kListItemChosen, 102, 0}}));
  EXPECT_FALSE(list->IsVisible());
}

TEST_F(CardsListTest, TheCloseButtonHidesTheList) {
  GUI* close = MakeWidget("KW_CARDS_LIST_CLOSE", 20, 20);
  list->AppendChild(close, 270, 0);
  GUI* other = MakeWidget("other", 20, 20);
  list->AppendChild(other, 0, 0);
  list->SetCloseButton(close);
  other->SendChildCommand(WidgetCodes::kClick, 1, 0);
  EXPECT_TRUE(list->IsVisible());
  // The right button with another command must leave the list open too.
  close->SendChildCommand(WidgetCodes::kClick - 1, 1, 0);
  EXPECT_TRUE(list->IsVisible());
  EXPECT_EQ(close->SendChildCommand(WidgetCodes::kClick, 1, 0), 0u);
  EXPECT_FALSE(list->IsVisible());
}

TEST_F(CardsListTest, LabelsCopyTheTemplateAndItemsAreReused) {
  uiBMText* label = Template();
  EXPECT_FALSE(label->IsVisible());
  ThreeItems();
  const PlayCardsItem second = list->GetShowItems()[1];
  ASSERT_NE(second.lpName, nullptr);
  EXPECT_STREQ(second.lpName->GetText(), "十二");
  EXPECT_STREQ(second.lpName->GetCaption(), "TypeName");
  EXPECT_EQ(second.lpName->GetFontSize(), 18);
  EXPECT_EQ(second.lpName->GetTextColor() & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(second.lpName->GetParent(), second.lpCards);
  // Centred over its card row, 4 above its top.
  EXPECT_EQ(second.lpName->GetWorldPosX() + second.lpName->GetGuiW() / 2,
            second.lpCards->GetWorldPosX() + second.lpCards->GetGuiW() / 2);
  EXPECT_EQ(second.lpName->GetWorldPosY(), second.lpCards->GetWorldPosY() - 4);

  // Copied, not referenced: ClearItems empties the vector, and the pointer is compared after that.
  const PlayCardsItem last = list->GetShowItems()[2];
  list->ClearItems();
  EXPECT_TRUE(list->GetShowItems().empty());
  EXPECT_EQ(list->GetSleepItems().size(), 3u);
  list->SetDefGroupID(2);
  ASSERT_TRUE(list->AppendOneItem({4, 5}, "二", 7));
  const PlayCardsItem reused = list->GetShowItems()[0];
  // Of the three pooled items, the one appended last comes back first.
  EXPECT_EQ(reused.lpCards, last.lpCards);
  EXPECT_EQ(reused.nValue, 7);
  EXPECT_EQ(reused.lpCards->GetGroupID(), 2);
  EXPECT_STREQ(reused.lpName->GetText(), "二");
  TCARDS faces;
  reused.lpCards->GetCards(faces);
  EXPECT_EQ(faces, (TCARDS{4, 5, 3, 3, 3}));  // the spare cards stay, hidden
  // Only the two shown cards count: one step of 20 plus a group 2 card, 100 wide.
  EXPECT_EQ(reused.lpCards->GetGuiW(), 20 + 100);
}

TEST_F(CardsListTest, WithoutATemplateClearedItemsAreNotReused) {
  ThreeItems();
  list->ClearItems();
  EXPECT_TRUE(list->GetSleepItems().empty());
  // With an empty pool there is no item to bring back, so the call reports failure.
  EXPECT_FALSE(list->RecycOneItem({}));
}

}  // namespace
