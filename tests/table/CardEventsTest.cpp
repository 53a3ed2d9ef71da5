// The card events through the screen's UI-event receiver: each operation on
// the card screen's hands and list, the flights with and without a source
// hand, and the counts that do not fit their lists.
#include "CardsScreenTest.h"

#include "table/cards/CardCodes.h"

#include "client/UIEvents.h"

#include "GUI/Source/uiBMText.h"

#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

// Builds the fixed-layout records of the card events, sends them by id through the screen's Invoke
// and checks both the returned code and what became of the widgets. The helpers fill in the key
// and cards, and a case then sets further fields or spoils one on purpose. The fixture's hands
// land flights at once and report to one owner, so cards and end reports can be read right after a
// send, without running frames. Get events write their answer into the record that was sent, so
// that record has to be read after the call.
void Key(char* field, const char* key) { std::strncpy(field, key, uievent::KEY - 1); }

template <class Record>
Record Keyed(const char* key) {
  Record record;
  // Key copies at most KEY - 1 characters and leaves the last byte of the field alone, so the end
  // of a key of full length depends on that byte already being zero in a new record.
  Key(record.key, key);
  return record;
}

// Copies without checking the size, so a caller must not pass more cards than the record's array
// holds. Cases that need a count that does not fit overwrite the count afterwards and leave the
// array as it is.
EventCards CardsRecord(const char* key, const TCARDS& cards) {
  auto record = Keyed<EventCards>(key);
  record.count = static_cast<std::int16_t>(cards.size());
  std::copy(cards.begin(), cards.end(), record.cards);
  return record;
}

}  // namespace

class CardEventsTest : public CardsScreenTest {
 protected:
  // The base set-up has to run first, since it builds the screen the keys are looked up on. The
  // hand starts each case with 1, 2, 3, and the case that checks refusals relies on those cards
  // being unchanged.
  void SetUp() override {
    CardsScreenTest::SetUp();
    hand = Get<CCfgPlayCards>("KW_HAND3");
    other = Get<CCfgPlayCards>("KW_HAND2");
    list = Get<CCfgCardsList>("KW_LIST");
    ASSERT_TRUE(hand && other && list);
    for (uiPlayCards* h : {static_cast<uiPlayCards*>(hand), static_cast<uiPlayCards*>(other)}) {
      h->SetOwner(owner);
      // Landing at once makes a flight finish inside the send, which is what lets the cases
      // compare both hands directly afterwards.
      h->SetSlowStyle(SlowStyles::kAtOnce);
    }
    hand->SetCards(TCARDS{1, 2, 3}, TRUE);
  }
  // A template, because the receiver is given the size of the record and sizeof must see the
  // event's own type. The record is taken by non-const reference so that a get event can write its
  // answer back.
  template <class Record>
  int Send(unsigned id, Record& record) {
    return ui->Invoke(id, record.data(), sizeof record);
  }
  // The cards and count written back by a get event.
  static TCARDS Answer(const EventCards& record) {
    // Trusts the record's count, so it is meant for use only after the event has answered 0.
    return TCARDS(record.cards, record.cards + record.count);
  }

  CCfgPlayCards* hand = nullptr;
  CCfgPlayCards* other = nullptr;
  CCfgCardsList* list = nullptr;
};

TEST_F(CardEventsTest, SetAndGetEventsActOnTheHand) {
  auto set = CardsRecord("KW_HAND3", {5, 6, 7, 8});
  ASSERT_EQ(Send(uievent::SET_CARDS, set), 0);
  EXPECT_EQ(Faces(hand), (TCARDS{5, 6, 7, 8}));

  auto check = CardsRecord("KW_HAND3", {6, 8});
  ASSERT_EQ(Send(uievent::SET_CHECKED_CARDS, check), 0);

  struct Row {
    unsigned id;
    TCARDS answer;
  };
  // With 6 and 8 checked, the plain event answers just those two, while the EX event also includes
  // the unchecked 7 that lies between them.
  for (const Row& row : {Row{uievent::GET_CARDS, {5, 6, 7, 8}}, Row{uievent::GET_CHECKED_CARDS, {6, 8}},
                         Row{uievent::GET_CHECKED_CARDS_EX, {6, 7, 8}}}) {
    SCOPED_TRACE(row.id);
    // The record goes out with six cards of 9, more than any expected answer. An event that left
    // the count or the cards alone would show up as stale nines.
    auto get = CardsRecord("KW_HAND3", {9, 9, 9, 9, 9, 9});
    ASSERT_EQ(Send(row.id, get), 0);
    EXPECT_EQ(Answer(get), row.answer);
  }
}

TEST_F(CardEventsTest, WidgetsOfAnotherKindOrNoneAreRefused) {
  struct Row {
    unsigned id;
    const char* key;
  };
  // The keys name either a widget of the wrong kind for the event or none at all, and both must
  // give the same -1.
  const Row rows[] = {
      {uievent::SET_CARDS, "KW_LIST"},          {uievent::GET_CARDS, "KW_DRAG"},
      {uievent::SET_CHECKED_CARDS, "KW_NONE"},  {uievent::GET_CHECKED_CARDS, "KW_AREA"},
      {uievent::GET_CHECKED_CARDS_EX, "KW_LIST"}, {EventArrangeCards::ID, "KW_LIST"},
      {uievent::CARDS_LIST_CLEAR, "KW_HAND3"},  {EventCardsListAppendItem::ID, "KW_HAND3"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    int answer = 0;
    // The id decides which record type is built, as each event expects its own layout and size. A
    // new row with another record type needs a branch here, or it is sent as a card record.
    if (row.id == EventArrangeCards::ID) {
      auto record = Keyed<EventArrangeCards>(row.key);
      answer = Send(row.id, record);
    } else if (row.id == uievent::CARDS_LIST_CLEAR) {
      auto record = Keyed<EventKey>(row.key);
      answer = Send(row.id, record);
    } else if (row.id == EventCardsListAppendItem::ID) {
      auto record = Keyed<EventCardsListAppendItem>(row.key);
      answer = Send(row.id, record);
    } else {
      auto record = CardsRecord(row.key, {4});
      answer = Send(row.id, record);
    }
    EXPECT_EQ(answer, -1);
  }
  EXPECT_EQ(Faces(hand), (TCARDS{1, 2, 3}));
}

TEST_F(CardEventsTest, CountsThatDoNotFitTheirListsAreRefusedBeforeAnything) {
  // One more than the array holds, a negative count, and the largest 16-bit value, so a receiver
  // that checks just one end of the range fails.
  const std::int16_t counts[] = {uievent::CARDS + 1, -1, 32767};
  for (std::int16_t count : counts) {
    SCOPED_TRACE(count);
    // The lambdas hold the loop's count by reference and are called before the iteration ends.
    // Each builds a fresh record that is valid apart from the count under test, so the refusal can
    // be put down to that.
    std::vector<std::function<int()>> sends = {
        [&] {
          auto r = CardsRecord("KW_HAND3", {4});
          r.count = count;
          return Send(uievent::SET_CARDS, r);
        },
        [&] {
          auto r = CardsRecord("KW_HAND3", {1});
          r.count = count;
          return Send(uievent::SET_CHECKED_CARDS, r);
        },
        [&] {
          auto r = Keyed<EventFlyCards>("KW_HAND3");
          Key(r.target, "KW_HAND2");
          r.count = count;
          return Send(EventFlyCards::ID, r);
        },
        [&] {
          auto r = Keyed<EventFlyCardsEx>("KW_HAND3");
          r.orders = 2;
          Key(r.targets[0], "KW_HAND2");
          r.counts[0] = 1;
          r.cards1[0][0] = 1;
          // The first order is valid and the second is not. The receiver has to check every count
          // before flying anything, or card 1 would already have reached KW_HAND2 when the event
          // is refused.
          r.counts[1] = count;
          return Send(EventFlyCardsEx::ID, r);
        },
        [&] {
          auto r = Keyed<EventArrangeCards>("KW_HAND3");
          r.count = count;
          return Send(EventArrangeCards::ID, r);
        },
        [&] {
          auto r = Keyed<EventCardsListAppendItem>("KW_LIST");
          r.count = count;
          return Send(EventCardsListAppendItem::ID, r);
        },
    };
    for (std::size_t i = 0; i < sends.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(sends[i](), -1);
    }
  }
  // More orders than the record holds.
  auto many = Keyed<EventFlyCardsEx>("KW_HAND3");
  many.orders = uievent::FLY_ORDERS + 1;
  EXPECT_EQ(Send(EventFlyCardsEx::ID, many), -1);

  // After all the refused sends nothing may have moved: no cards, no checks, no list items and no
  // report of a finished flight.
  EXPECT_EQ(Faces(hand), (TCARDS{1, 2, 3}));
  EXPECT_EQ(hand->CountCheckedCards(), 0u);
  EXPECT_EQ(Faces(other), TCARDS{});
  EXPECT_TRUE(list->GetShowItems().empty());
  EXPECT_TRUE(owner->Of(CardCodes::kFlyEnd).empty());
}

TEST_F(CardEventsTest, FlyCardsFromASourceHandOrStraightIntoAConfiguredTarget) {
  struct Row {
    const char* source;
    const char* target;
    TCARDS handAfter;
    TCARDS otherAfter;
    bool reported;  // the target reports the end of the fly
  };
  const Row rows[] = {
      {"KW_HAND3", "KW_HAND2", {1, 3}, {2}, true},   // flown, landing at once
      {"", "KW_HAND2", {1, 2, 3}, {2}, true},         // no source: set at once
      {"KW_NONE", "KW_HAND2", {1, 2, 3}, {2}, true},
      {"KW_LIST", "KW_HAND2", {1, 2, 3}, {2}, true},  // a source of another kind
      {"", "KW_NONE", {1, 2, 3}, {}, false},          // neither: nothing
      {"", "KW_LIST", {1, 2, 3}, {}, false},
      {"KW_HAND3", "", {1, 3}, {}, false},            // the null target
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.source) + " -> " + row.target);
    // Rows share the two hands, so both are put back before each send and the log is emptied.
    // Otherwise an end reported for an earlier row would be counted again.
    hand->SetCards(TCARDS{1, 2, 3}, TRUE);
    other->DeleteAllCards(TRUE);
    hand->SetFlyMode({0});
    owner->log.clear();
    auto fly = Keyed<EventFlyCards>(row.source);
    Key(fly.target, row.target);
    fly.count = 1;
    fly.cards1[0] = 2;
    fly.value = 9;
    // A fixed seed makes the numbers drawn from the drand48 family repeat from row to row.
    srand48(36);
    // The event answers 1 in every row, even where nothing is flown or set, so the hands and the
    // log have to show what really happened.
    ASSERT_EQ(Send(EventFlyCards::ID, fly), 1);
    EXPECT_EQ(Faces(hand), row.handAfter);
    EXPECT_EQ(Faces(other), row.otherAfter);
    const auto ends = owner->Of(CardCodes::kFlyEnd);
    if (row.reported) {
      EXPECT_EQ(ends, (std::vector<Command>{{"", CardCodes::kFlyEnd, 0, 9}}));
    } else {
      EXPECT_TRUE(ends.empty());
    }
  }
}

TEST_F(CardEventsTest, FlyCardsExFliesEveryOrderOrSetsEachTarget) {
  hand->SetCards(TCARDS{1, 2, 3, 4}, TRUE);
  // SetUp prepares only two hands, so the third needs the same owner and landing style before its
  // cards can be read right after the send.
  CCfgPlayCards* third = Get<CCfgPlayCards>("KW_HAND");
  third->SetOwner(owner);
  third->SetSlowStyle(SlowStyles::kAtOnce);
  third->SetFlyMode({0});
  hand->SetFlyMode({0});

  auto fly = Keyed<EventFlyCardsEx>("KW_HAND3");
  // Targets, counts, cards and values are parallel arrays indexed by order. Order 0 takes 1 and 4
  // to KW_HAND2 and order 1 takes 3 to KW_HAND, which leaves the source with 2.
  fly.orders = 2;
  Key(fly.targets[0], "KW_HAND2");
  Key(fly.targets[1], "KW_HAND");
  fly.counts[0] = 2;
  fly.cards1[0][0] = 1;
  fly.cards1[0][1] = 4;
  fly.counts[1] = 1;
  fly.cards1[1][0] = 3;
  fly.values[0] = 11;
  fly.values[1] = 12;
  srand48(36);
  ASSERT_EQ(Send(EventFlyCardsEx::ID, fly), 1);
  EXPECT_EQ(Faces(hand), (TCARDS{2}));
  EXPECT_EQ(Faces(other), (TCARDS{1, 4}));
  EXPECT_EQ(Faces(third), (TCARDS{3}));

  // Without the source each target takes its order's cards at once.
  other->DeleteAllCards(TRUE);
  third->DeleteAllCards(TRUE);
  owner->log.clear();
  // The record is reused with only its key changed. The copy pads the rest of the field with
  // zeros, so the longer old key leaves no tail behind.
  Key(fly.key, "KW_NONE");
  ASSERT_EQ(Send(EventFlyCardsEx::ID, fly), 1);
  // Setting the targets directly takes nothing from the former source, which still holds 2. The
  // two ends are reported in the order of the record, with the values 11 and 12.
  EXPECT_EQ(Faces(hand), (TCARDS{2}));
  EXPECT_EQ(Faces(other), (TCARDS{1, 4}));
  EXPECT_EQ(Faces(third), (TCARDS{3}));
  EXPECT_EQ(owner->Of(CardCodes::kFlyEnd),
            (std::vector<Command>{{"", CardCodes::kFlyEnd, 0, 11}, {"", CardCodes::kFlyEnd, 0, 12}}));
}

TEST_F(CardEventsTest, ArrangeAndDragFlightEvents) {
  auto sort = Keyed<EventArrangeCards>("KW_HAND3");
  sort.count = 3;
  const BYTE order[] = {3, 1, 2};
  std::memcpy(sort.cards1, order, sizeof order);
  EXPECT_EQ(Send(EventArrangeCards::ID, sort), 1);
  Key(sort.key, "KW_NONE");
  EXPECT_EQ(Send(EventArrangeCards::ID, sort), -1);

  // 228 answers 1 whether or not a hand has the key.
  for (const char* key : {"KW_HAND", "KW_NONE", "KW_LIST"}) {
    SCOPED_TRACE(key);
    // The three keys cover a real hand, no widget and a widget of another kind. The other
    // key-based events here answer -1 for the last two.
    auto drag = Keyed<EventFlyDragCards>(key);
    drag.mode = 1;
    EXPECT_EQ(Send(EventFlyDragCards::ID, drag), 1);
  }
}

TEST_F(CardEventsTest, CardsListEventsAppendAndClearItems) {
  auto append = Keyed<EventCardsListAppendItem>("KW_LIST");
  append.count = 2;
  append.cards[0] = 5;
  append.cards[1] = 6;
  std::strcpy(append.text, "三张");
  append.value = 7;
  ASSERT_EQ(Send(EventCardsListAppendItem::ID, append), 0);
  ASSERT_EQ(list->GetShowItems().size(), 1u);
  // This copies the item, but its pointers still lead to the list's own widgets, so they are read
  // before the clear event is sent.
  const PlayCardsItem item = list->GetShowItems()[0];
  TCARDS faces;
  item.lpCards->GetCards(faces);
  EXPECT_EQ(faces, (TCARDS{5, 6}));
  EXPECT_STREQ(item.lpName->GetText(), "三张");
  EXPECT_EQ(item.nValue, 7);

  auto clear = Keyed<EventKey>("KW_LIST");
  ASSERT_EQ(Send(uievent::CARDS_LIST_CLEAR, clear), 0);
  EXPECT_TRUE(list->GetShowItems().empty());
  // A text that fills its field is read within it.
  std::memset(append.text, 'x', sizeof append.text);
  // The text now has no terminator inside its field, so the receiver must stop at the field's
  // size: the label gets exactly 64 characters. The list was just cleared, which puts the new item
  // at index 0.
  ASSERT_EQ(Send(EventCardsListAppendItem::ID, append), 0);
  EXPECT_EQ(std::string(list->GetShowItems()[0].lpName->GetText()), std::string(64, 'x'));
}
