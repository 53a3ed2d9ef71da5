// Card views drawn with the asset set at 960 x 640: the own hand with two
// checked cards raised, a second hand with one, two cards flying from the
// first hand to the second, and a card-group list of two items. The
// picture goes to the build folder; probes show the raised cards, the
// flying card between the hands and the list's cards.

#include "table/cards/TFLYCARDDATA.h"
#include "table/cards/uiCard.h"
#include "table/cards/uiCardsList.h"
#include "table/cards/uiDragCards.h"
#include "table/cards/uiPlayCards.h"

#include "tests/table/widgets/TableWidgetTest.h"

#include "platform/engine/backend/HeadlessView.h"
#include "platform/engine/media/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CardsSnapshotTest : public TableWidgetTest {
 protected:
  bool Headless() const override { return true; }

  void SetUp() override {
    TableWidgetTest::SetUp();
    engine::Files::instance().addSearchPathInFront(kAssets);
    engine::Files::instance().addSearchPathInFront(kGenerated);
    ASSERT_TRUE(CResMgr::instance()->parseXML("Res/Card.xml"));
    ASSERT_TRUE(CResMgr::instance()->parseXML("Res/MainMenu.xml"));
    uiCard::ResetCardProp();
  }
  void TearDown() override {
    TableWidgetTest::TearDown();
    uiCard::ClearListCards();
    uiCard::ResetCardProp();
    engine::Files::instance().removeSearchPath(kGenerated);
    engine::Files::instance().removeSearchPath(kAssets);
  }

  uiPlayCards* Hand(const char* caption, float x, float y, UINT spacing, const TCARDS& faces) {
    auto* hand = new uiPlayCards();
    EXPECT_TRUE(hand->Create(caption, 0, 0, owner, nullptr));
    top->AppendChild(hand, x, y);
    hand->SetGroupID(1, FALSE);
    hand->SetColsSpacing(spacing);
    hand->SetCards(faces, TRUE);
    return hand;
  }
  static std::vector<uiCard*> CardsOf(const uiPlayCards* hand) {
    std::vector<uiCard*> cards;
    hand->GetCardPtrs(cards);
    return cards;
  }
  static bool NearWhite(const engine::Image& image, float x, float y) {
    const engine::Image::Color c = image.pixel(static_cast<int>(x), static_cast<int>(y));
    return c.r > 220 && c.g > 220 && c.b > 220;
  }

  static constexpr const char* kAssets = ASSETS_SOURCE_DIR;
  static constexpr const char* kGenerated = ASSETS_BUILD_DIR;
};

TEST_F(CardsSnapshotTest, TwoHandsAFlightAndAList) {
  auto* background = new GUI();
  ASSERT_TRUE(background->FromAnimate("background", "MainMenu.Background", 0, 0, nullptr, nullptr));
  top->AppendChild(background, 0, 0);

  uiPlayCards* own = Hand("own", 120, 500, 40, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
  uiPlayCards* across = Hand("across", 160, 40, 30, {14, 15, 16, 17, 18, 19, 20, 21});
  own->SetCheckedCards(TCARDS{4, 8});
  across->SetCheckedCards(TCARDS{16});
  own->SetSlowStyle(SlowStyles::kAtOnce);
  frames(1);

  auto* list = new uiCardsList();
  ASSERT_TRUE(list->Create("list", 200, 300, owner, nullptr));
  top->AppendChild(list, 720, 200);
  list->SetDefGroupID(1);
  ASSERT_TRUE(list->AppendOneItem({40, 41, 42}, "", 1));
  ASSERT_TRUE(list->AppendOneItem({53, 54}, "", 2));

  TFLYCARDDATA order;
  order.vctCards = {12, 13};
  order.lpTarget = across;
  order.nNotifyID = 3;
  own->FlyCards07({order}, TRUE, TRUE, TRUE);
  frames(4);

  const engine::Image window = headless->readPixels();
  ASSERT_EQ(window.width(), 960);
  ASSERT_EQ(window.height(), 640);
  EXPECT_TRUE(headless->snapshot(std::string(TABLE_SNAPSHOT_DIR) + "cards_table.png"));

  // Checked cards stand 20 higher: their top shows card where an unchecked
  // neighbour's top leaves the table.
  const std::vector<uiCard*> cards = CardsOf(own);
  ASSERT_EQ(cards.size(), 11u);
  const Point checked = cards[3]->GetWorldPos();
  const Point unchecked = cards[4]->GetWorldPos();
  EXPECT_EQ(unchecked.y - checked.y, 20);
  EXPECT_TRUE(NearWhite(window, checked.x + 20, checked.y + 10));
  EXPECT_FALSE(NearWhite(window, unchecked.x + 20, checked.y + 10));

  // The flown cards are on their way, over the table between the hands.
  const std::vector<uiCard*> arrived = CardsOf(across);
  ASSERT_EQ(arrived.size(), 10u);
  const Point flying = arrived[9]->GetWorldPos();
  EXPECT_GT(flying.y, 40 + 84 + 20);
  EXPECT_LT(flying.y, 500 - 84);
  EXPECT_TRUE(NearWhite(window, flying.x + 30, flying.y + 78));
  EXPECT_GT(arrived[9]->CountPathPoint(nullptr), 0u);

  // The list's first item shows its cards.
  const uiDragCards* first = list->GetShowItems()[0].lpCards;
  EXPECT_TRUE(NearWhite(window, first->GetWorldPosX() + 10, first->GetWorldPosY() + 78));
  EXPECT_EQ(first->GetWorldPos(), (Point{730, 210}));
}

}  // namespace
