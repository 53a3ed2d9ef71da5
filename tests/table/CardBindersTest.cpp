// The card binders on the card screen: the hand's attributes at creation
// and live, its spacing fitted to the screen, its drag group, its fly
// modes and its remote-control keys; the drag group's and the card-group
// list's attributes, the list's close button and label template.
#include "CardsScreenTest.h"

#include "table/cards/CardCodes.h"
#include "table/cards/CPlayCardsCfg.h"
#include "table/cards/uiSlowLayer.h"

#include "config/TVKeys.h"

#include "GUI/Source/GuiCommand.h"
#include "table/widgets/WidgetCodes.h"

#include "GUI/Source/uiBMText.h"

#include <functional>

// Reads card widgets that the card screen's layout has already built and compares them with the
// attributes that layout gives them, then applies the "live" overlay or direct calls and reads
// them again. Each case fetches its widgets by layout key, so the keys and expected numbers must
// stay in step with the layout and overlay data. The remote-control cases work on one hand and a
// TV tool that pass the right to take keys between them, and judge the focus by which card glows.
// Everything runs on the calling thread, with expectations placed right after the call they check.
class CardBindersTest : public CardsScreenTest {
 protected:
  // A card counts as glowing only while its glow layer stands at its maximum alpha. A layer part
  // way through a fade gives false, and so does a card without a glow layer, so callers need no
  // null check.
  static bool Glowing(const uiCard* card) {
    VFX::uiSlowLayer* glow = card->GetGlowLayer();
    return glow && glow->GetAlphaNow() == glow->GetAlphaMax();
  }
  // Gives one flag per card in the hand's own order, so a comparison checks the number of cards as
  // well as which of them glows.
  static std::vector<bool> Glows(const uiPlayCards* hand) {
    std::vector<bool> glows;
    for (const uiCard* card : Cards(hand)) glows.push_back(Glowing(card));
    return glows;
  }
};

// One row of the attribute table. The getters return different types (spacings, flags, ids), and
// holding them as a std::function that yields long lets a single loop compare them all.
struct HandAttribute {
  const char* key;
  const char* name;
  std::function<long(const uiPlayCards&)> read;
  long expected;
};

// KW_HAND carries its own values, while the KW_HAND3 rows pin what a hand gets without them:
// "PopupSpacing" reads 12 on the first and 20 on the third. Changing a default in the binder
// therefore has to be matched in the KW_HAND3 rows.
TEST_F(CardBindersTest, HandsTakeTheirAttributesOrTheDefaults) {
  const HandAttribute rows[] = {
      {"KW_HAND", "PopupSpacing", &uiPlayCards::GetPopupSpacing, 12},
      {"KW_HAND", "MinColsSpacing", &uiPlayCards::GetMinColsSpacing, 11},
      {"KW_HAND", "CanColsSpacing", &uiPlayCards::GetCanColsSpacing, 14},
      {"KW_HAND", "LineSpacing", &uiPlayCards::GetLineSpacing, 18},
      {"KW_HAND", "LineLimit", &uiPlayCards::GetLineLimit, 14},
      {"KW_HAND", "FlyRate", &uiPlayCards::GetSlowRates, 7},
      {"KW_HAND", "MaxFlyRate", &uiPlayCards::GetMaxSlowRates, 40},
      {"KW_HAND", "MinFlyRate", &uiPlayCards::GetMinSlowRates, 2},
      {"KW_HAND", "FlyStyle", &uiPlayCards::GetSlowStyle, 0},
      {"KW_HAND", "HorLayout", &uiPlayCards::GetAlignType, 1},
      {"KW_HAND", "VerLayout", &uiPlayCards::GetAlignTypeH, 2},
      {"KW_HAND", "CheckRect", &uiPlayCards::GetCheckRect, 0},
      {"KW_HAND", "DefGroupID", &uiPlayCards::GetGroupID, 3},
      {"KW_HAND", "FlyReal", &uiPlayCards::IsMoveReal, 0},
      {"KW_HAND", "MaxColsSpacing", &uiPlayCards::IsColsSelfAdaption, 1},
      {"KW_HAND", "WidenCols", &uiPlayCards::GetWidenColsCount, 6},
      {"KW_HAND", "SuitSpacing", &uiPlayCards::GetWidenSuitSpacing, 9},
      {"KW_HAND2", "ColsSpacing", &uiPlayCards::GetColsSpacing, 25},
      {"KW_HAND3", "PopupSpacing", &uiPlayCards::GetPopupSpacing, 20},
      {"KW_HAND3", "ColsSpacing", &uiPlayCards::GetColsSpacing, 20},
      {"KW_HAND3", "MinColsSpacing", &uiPlayCards::GetMinColsSpacing, 10},
      {"KW_HAND3", "CanColsSpacing", &uiPlayCards::GetCanColsSpacing, 13},
      {"KW_HAND3", "LineSpacing", &uiPlayCards::GetLineSpacing, 16},
      {"KW_HAND3", "FlyRate", &uiPlayCards::GetSlowRates, 10},
      {"KW_HAND3", "MaxFlyRate", &uiPlayCards::GetMaxSlowRates, 30},
      {"KW_HAND3", "MinFlyRate", &uiPlayCards::GetMinSlowRates, 3},
      {"KW_HAND3", "FlyStyle", &uiPlayCards::GetSlowStyle, 1},
      {"KW_HAND3", "CheckRect", &uiPlayCards::GetCheckRect, 1},
      {"KW_HAND3", "FlyReal", &uiPlayCards::IsMoveReal, 1},
      {"KW_HAND3", "MaxColsSpacing", &uiPlayCards::IsColsSelfAdaption, 0},
      {"KW_HAND3", "WidenCols", &uiPlayCards::GetWidenColsCount, 4},
      {"KW_HAND3", "SuitSpacing", &uiPlayCards::GetWidenSuitSpacing, 4},
  };
  for (const HandAttribute& row : rows) {
    SCOPED_TRACE(std::string(row.key) + " " + row.name);
    // The lookup uses the binder's class, so a key bound to another kind of widget fails here. The
    // fatal assertion must come before the getter, which dereferences the pointer.
    auto* hand = Get<CCfgPlayCards>(row.key);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(row.read(*hand), row.expected);
  }
}

// The splitter and the binder treat an empty text differently. SplitFlyMode("") gives an empty
// list, yet KW_HAND2 with its empty attribute still has {0}, so the binder must not pass an empty
// attribute on to the hand.
TEST_F(CardBindersTest, FlyModesSplitAtCommasAndAnEmptyAttributeKeepsTheDefault) {
  EXPECT_EQ(Get<CCfgPlayCards>("KW_HAND")->GetFlyMode(), (std::vector<int>{1, 5, 21}));
  EXPECT_EQ(Get<CCfgPlayCards>("KW_HAND2")->GetFlyMode(), (std::vector<int>{0}));  // empty
  EXPECT_EQ(Get<CCfgPlayCards>("KW_HAND3")->GetFlyMode(), (std::vector<int>{0}));  // absent

  // Each piece between commas becomes one number and is never dropped: "1,,2" gives 1, 0, 2. A
  // piece is read up to its first non-digit, so "3x" gives 3, "a" gives 0, and the blank before 4
  // is skipped.
  const std::pair<const char*, std::vector<int>> splits[] = {
      {"", {}}, {"7", {7}}, {"1,5,21", {1, 5, 21}}, {"1,,2", {1, 0, 2}}, {"a,3x, 4", {0, 3, 4}}};
  for (const auto& [text, modes] : splits) {
    SCOPED_TRACE(text);
    EXPECT_EQ(CPlayCardsCfg::SplitFlyMode(text), modes);
  }
  // An empty mode list flies nothing in mode 0.
  auto* hand = Get<CCfgPlayCards>("KW_HAND3");
  auto* other = Get<CCfgPlayCards>("KW_HAND2");
  // The order names a card the hand really holds and a valid target, which leaves the empty mode
  // list as the reason that nothing flies.
  hand->SetCards({1, 2}, TRUE);
  hand->SetFlyMode(CPlayCardsCfg::SplitFlyMode(""));
  TFLYCARDDATA order;
  order.vctCards = {1};
  order.lpTarget = other;
  EXPECT_EQ(hand->FlyCards(order, 0), 0);
  EXPECT_EQ(Faces(hand), (TCARDS{1, 2}));
}

// The fitted spacing is the free width divided by the gaps between cards, one fewer than the line
// limit. With the limit of 14 that is 700 / 13 = 53 after the fraction is cut, and with a limit of
// 3 it is 700 / 2 = 350. Limits of 1 and 0 leave no gap to divide by and fall back to 30.
TEST_F(CardBindersTest, ScreenSpacingFitsAFullRowIntoTheParentOnScaleUpdates) {
  auto* hand = Get<CCfgPlayCards>("KW_HAND");
  EXPECT_EQ(hand->GetParentSize(), (Size{800, 200}));
  EXPECT_EQ(hand->GetColsSpacing(), 20u);  // the initial spacing until the first update
  ASSERT_TRUE(Update("live"));
  // (800 - 40 - 60) / 13; the overlay's "ToScreenSpacing" is not applied.
  EXPECT_EQ(hand->GetColsSpacing(), 53u);

  struct Row {
    const char* lineLimit;
    UINT spacing;
  };
  // A line limit of 1 cannot be fitted: "ColsSpacing" is used.
  for (const Row& row : {Row{"1", 30}, Row{"0", 30}, Row{"3", 350}}) {
    SCOPED_TRACE(row.lineLimit);
    ASSERT_TRUE(hand->UpdateSelf("LineLimit", row.lineLimit, 0));
    // Called directly so that the new limit is fitted at once, without another overlay having to
    // be loaded for each row.
    hand->OnUpdateScale();
    EXPECT_EQ(hand->GetColsSpacing(), row.spacing);
  }
  // Without "ToScreenSpacing" a scale update leaves the spacing alone.
  auto* plain = Get<CCfgPlayCards>("KW_HAND3");
  // 44 is none of the values the layout or the fitting yields here, so finding it unchanged shows
  // that the update did not write the spacing.
  plain->SetColsSpacing(44);
  plain->OnUpdateScale();
  EXPECT_EQ(plain->GetColsSpacing(), 44u);
}

// The link runs both ways: the hand knows its drag group and the drag group knows its hand. A name
// that matches no widget leaves the hand with a null drag group. The overlay then changes the
// group's own attributes, spacing 15 to 8 and id 1 to 3, while the link stays as it was.
TEST_F(CardBindersTest, DragGuiNamesTheDragGroupDeclaredBefore) {
  auto* drag = Get<CCfgDragCards>("KW_DRAG");
  ASSERT_NE(drag, nullptr);
  EXPECT_EQ(Get<CCfgPlayCards>("KW_HAND")->GetDragCards(), drag);
  EXPECT_EQ(drag->GetPlayCards(), Get<uiPlayCards>("KW_HAND"));
  EXPECT_EQ(Get<CCfgPlayCards>("KW_HAND2")->GetDragCards(), nullptr);  // no such widget
  EXPECT_EQ(drag->GetColsSpacing(), 15u);
  EXPECT_EQ(drag->GetGroupID(), 1);
  ASSERT_TRUE(Update("live"));
  // "DragGui" is looked up once, after creation.
  EXPECT_EQ(Get<CCfgPlayCards>("KW_HAND")->GetDragCards(), drag);
  EXPECT_EQ(drag->GetColsSpacing(), 8u);
  EXPECT_EQ(drag->GetGroupID(), 3);
}

// The overlay reaches widgets that already exist, so the getters change without the screen being
// rebuilt. KW_HAND's fly modes are replaced as a whole: {1, 5, 21} becomes {2, 3}, with nothing
// kept from the old list.
TEST_F(CardBindersTest, OverlaysChangeTheHandsLive) {
  ASSERT_TRUE(Update("live"));
  auto* hand = Get<CCfgPlayCards>("KW_HAND");
  EXPECT_EQ(hand->GetPopupSpacing(), 5u);
  EXPECT_EQ(hand->GetFlyMode(), (std::vector<int>{2, 3}));
  auto* second = Get<CCfgPlayCards>("KW_HAND2");
  EXPECT_EQ(second->GetColsSpacing(), 33u);
  EXPECT_EQ(second->GetLineLimit(), 3u);
}

// The remote control on a hand of three cards that the TV tool gave the
// keys to.
class HandKeysTest : public CardBindersTest {
 protected:
  // The order matters. The hand needs its tool, so that the keys can pass between them, and its
  // cards, because a hand without cards refuses the focus. The focus command therefore comes last,
  // and each case starts with the hand holding the keys and its first card in focus.
  void SetUp() override {
    CardBindersTest::SetUp();
    hand = Get<CCfgPlayCards>("KW_HAND3");
    tool = MakeWidget<uiTVTool>("tv", 1, 1);
    top->AppendChild(tool, 0, 0);
    hand->SetTVTool(tool);
    hand->SetOwner(owner);
    hand->SetCards({4, 5, 6}, TRUE);
    tool->SetCircleFocusGui(hand);
    hand->OnCommand(nullptr, TVKeys::kFocusCommand, 0, 0);
  }
  // Keys go straight to the hand and not through the tool, so they arrive even while the hand's
  // keys are off. That lets a case check that the hand itself ignores them.
  void Keys(std::initializer_list<UINT> keys) {
    for (UINT key : keys) hand->OnKeyDown(key, 0);
  }
  CCfgPlayCards* hand = nullptr;
  uiTVTool* tool = nullptr;
};

// Taking the focus moves the keys from the tool to the hand and also clears the tool's own focus
// widget, which SetUp had pointed at this hand.
TEST_F(HandKeysTest, GivenFocusTheHandTakesTheKeysAndGlowsTheFocusCard) {
  EXPECT_TRUE(hand->IsKeyEnable());
  EXPECT_FALSE(tool->IsKeyEnable());
  EXPECT_EQ(tool->GetCircleFocusGui(), nullptr);
  EXPECT_EQ(Glows(hand), (std::vector<bool>{true, false, false}));
}

struct KeyCase {
  std::vector<UINT> keys;
  BYTE focus;
};

// Three cards give the indices 0 to 2, and both ends wrap. Left, Left, Right from index 0 passes 2
// and 1 and ends on 2.
TEST_F(HandKeysTest, LeftAndRightMoveTheFocusAndWrap) {
  const KeyCase rows[] = {
      {{TVKeys::kRight}, 1},
      {{TVKeys::kRight, TVKeys::kRight}, 2},
      {{TVKeys::kRight, TVKeys::kRight, TVKeys::kRight}, 0},  // last to first
      {{TVKeys::kLeft}, 2},                                   // first to last
      {{TVKeys::kLeft, TVKeys::kLeft, TVKeys::kRight}, 2},
  };
  for (const KeyCase& row : rows) {
    SCOPED_TRACE(::testing::PrintToString(row.keys));
    // Rows share one hand, so each first brings the focus back to index 0. Right is pressed until
    // it gets there, which relies on the wrap: from index 1 it takes two presses.
    hand->OnCommand(nullptr, TVKeys::kFocusCommand, 0, 0);
    while (hand->GetTVFocusIndex() != 0) hand->OnKeyDown(TVKeys::kRight, 0);
    for (UINT key : row.keys) hand->OnKeyDown(key, 0);
    EXPECT_EQ(hand->GetTVFocusIndex(), row.focus);
    std::vector<bool> glows(3, false);
    glows[row.focus] = true;
    EXPECT_EQ(Glows(hand), glows);
  }
}

// OK sends the owner two commands in a fixed order: the card click with the position and new
// checked state, then a button click with the card's face. The whole log is compared after being
// cleared, so this also shows that moving the focus with Right reports nothing.
TEST_F(HandKeysTest, OkTogglesTheFocusCardLikeATap) {
  for (UINT ok : {TVKeys::kCenter, TVKeys::kEnter}) {
    SCOPED_TRACE(ok);
    owner->log.clear();
    Keys({TVKeys::kRight, ok});
    uiCard* card = hand->GetFocusGui();
    const bool checked = card->IsCheckedCard();
    const UINT position = hand->GetTVFocusIndex();
    EXPECT_EQ(owner->log,
              (std::vector<Command>{{"hand3", CardCodes::kCardClick, position, checked ? 1u : 0u},
                                    {"hand3", GUICMD_BUTTON, BUTTON_CLICKED, card->GetCard()}}));
  }
  // Again on the same card unchecks it.
  ASSERT_TRUE(hand->GetFocusGui()->IsCheckedCard());
  // The focus has not moved since the last round, so this OK meets a checked card, and the last
  // value of the click it reports is 0.
  Keys({TVKeys::kCenter});
  EXPECT_FALSE(hand->GetFocusGui()->IsCheckedCard());
  EXPECT_EQ(std::get<3>(owner->Of(CardCodes::kCardClick).back()), 0u);
}

TEST_F(HandKeysTest, UpAndDownHandTheKeysBack) {
  const std::pair<UINT, long> rows[] = {{TVKeys::kUp, TVKeys::kGoUp}, {TVKeys::kDown, TVKeys::kGoDown}};
  for (const auto& [key, mode] : rows) {
    SCOPED_TRACE(key);
    // The row before left the keys with the tool, so the hand has to be given the focus again
    // before its Up or Down can do anything.
    hand->OnCommand(nullptr, TVKeys::kFocusCommand, 0, 0);
    Keys({key});
    EXPECT_FALSE(hand->IsKeyEnable());
    EXPECT_TRUE(tool->IsKeyEnable());
    EXPECT_EQ(Glows(hand), (std::vector<bool>{false, false, false}));
    // Keys off: the hand no longer moves its focus.
    Keys({TVKeys::kRight});
    EXPECT_EQ(hand->GetTVFocusIndex(), 0);
  }
}

// The same command gives or takes the focus depending on its last argument: 0 offers it and
// kFocusTaken withdraws it. An offer to a hand with no cards is declined, so the keys stay with
// the tool and there is no focus card to ask for.
TEST_F(HandKeysTest, TakenFocusGivesUpTheKeysAndNoCardsTakeNone) {
  hand->OnCommand(nullptr, TVKeys::kFocusCommand, 0, TVKeys::kFocusTaken);
  EXPECT_FALSE(hand->IsKeyEnable());
  EXPECT_TRUE(tool->IsKeyEnable());
  EXPECT_EQ(Glows(hand), (std::vector<bool>{false, false, false}));

  hand->DeleteAllCards(TRUE);
  hand->OnCommand(nullptr, TVKeys::kFocusCommand, 0, 0);
  EXPECT_FALSE(hand->IsKeyEnable());
  EXPECT_TRUE(tool->IsKeyEnable());
  EXPECT_EQ(hand->GetFocusGui(), nullptr);
}

// When cards go away the focus index falls back to the last card left. Index 2 of three cards
// becomes 1 when two remain and 0 when one remains, and the glow moves with it. Checking a card
// afterwards does not disturb the glow.
TEST_F(HandKeysTest, CardChangesKeepTheFocusIndexClamped) {
  Keys({TVKeys::kLeft});
  ASSERT_EQ(hand->GetTVFocusIndex(), 2);
  hand->SetCards(TCARDS{7, 8}, TRUE);
  EXPECT_EQ(Glows(hand), (std::vector<bool>{false, true}));
  hand->DeleteCards(TCARDS{8}, TRUE);
  EXPECT_EQ(Glows(hand), (std::vector<bool>{true}));
  EXPECT_EQ(hand->GetTVFocusIndex(), 0);
  EXPECT_EQ(hand->SetCheckedCards(TCARDS{7}), 1u);
  EXPECT_EQ(Glows(hand), (std::vector<bool>{true}));
}

TEST_F(CardBindersTest, CardsListTakesItsAttributesCloseButtonAndLabelTemplate) {
  auto* list = Get<CCfgCardsList>("KW_LIST");
  ASSERT_NE(list, nullptr);
  // The close button and the template label are ordinary widgets on the screen, found under fixed
  // keys, and the list holds the same objects rather than copies.
  EXPECT_EQ(list->GetCloseButton(), ui->FindGui(CCfgCardsList::kCloseKey));
  uiBMText* label = list->GetLPNameText();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label, ui->FindGui(CCfgCardsList::kNameTextKey));
  // The template itself stays hidden. It only lends its look to the labels made for the items.
  EXPECT_FALSE(label->IsVisible());
  EXPECT_EQ(label->GetScaleX(), 2);
  EXPECT_EQ(label->GetScaleY(), 0.5f);
  EXPECT_EQ(label->GetHorAlign(), HOR_ALIGN::CENTER_CENTER);
  EXPECT_EQ(label->GetVerAlign(), VER_ALIGN::BOTTOM_TOP);
  EXPECT_EQ(label->GetOffset(), (Point{0, 4}));
  EXPECT_EQ(list->GetDisX(), 3);
  EXPECT_EQ(list->GetDisY(), 80);
  EXPECT_TRUE(list->IsVertical());

  // Two items are needed to see the distance: in a vertical list the second starts one "DisY"
  // below the first, at 6 + 80 = 86, with the same x.
  ASSERT_TRUE(list->AppendOneItem({1, 2}, "pair", 5));
  ASSERT_TRUE(list->AppendOneItem({3}, "one", 6));
  const auto& items = list->GetShowItems();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].lpCards->GetStartPos(), (Point{5, 6}));
  EXPECT_EQ(items[1].lpCards->GetStartPos(), (Point{5, 86}));
  EXPECT_EQ(items[0].lpCards->GetColsSpacing(), 12u);
  EXPECT_EQ(items[0].lpCards->GetGroupID(), 1);
  // Every label is made like the template and sits as the template does.
  for (const PlayCardsItem& item : items) {
    EXPECT_EQ(item.lpName->GetScaleX(), 2);
    EXPECT_EQ(item.lpName->GetScaleY(), 0.5f);
    EXPECT_EQ(item.lpName->GetFontSize(), 18);
    EXPECT_EQ(item.lpName->GetTextColor(), label->GetTextColor());
    EXPECT_EQ(item.lpName->GetHorAlign(), HOR_ALIGN::CENTER_CENTER);
    EXPECT_EQ(item.lpName->GetVerAlign(), VER_ALIGN::BOTTOM_TOP);
  }
  EXPECT_STREQ(items[1].lpName->GetText(), "one");

  ASSERT_TRUE(Update("live"));
  EXPECT_EQ(list->GetDisY(), 90);
  EXPECT_FALSE(list->IsVertical());
  // The overlay changes the distance and the direction, and this call lays out the items already
  // in the list by the new values.
  list->ArrangePossition();
  EXPECT_EQ(items[1].lpCards->GetStartPos(), (Point{7, 96}));

  // The close button's click hides the list.
  list->SetVisible(TRUE);
  // The click is handed to the list as its child's command. The list was made visible just before,
  // so the hidden state afterwards is this command's doing.
  list->OnChildCommand(list->GetCloseButton(), WidgetCodes::kClick, 1, 0);
  EXPECT_FALSE(list->IsVisible());
}
