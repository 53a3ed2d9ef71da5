/*
 * Carries out UI events on hands of cards and card-group lists. A handler copies the raw bytes
 * into a typed record, checks the counts it will use, finds the widget by key and kind, and calls
 * it. Setting and reading a hand's cards go through the shared helpers OnCards and GetCards, and
 * flights that lack a source hand end in LandAtOnce. No state is kept here between events, and the
 * handlers are reachable through the receiver once RegisterCardEventOperations has run.
 */
#include "table/cards/CardEvents.h"

#include "table/cards/CCfgPlayCards.h"
#include "table/cards/uiCardsList.h"
#include "table/cards/uiPlayCards.h"

#include "config/CCfgUIEvent.h"
#include "config/EventFields.h"

#include "client/UIEvents.h"

#include "rules/CBaseFunc.h"

#include "GUI/Source/GUI.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kRefused = -1;
constexpr int kDone = 0;
// Flights and the move-up sort return this. For flights it does not prove that cards moved, since
// it also comes back when neither source nor target was found.
constexpr int kFlown = 1;

template <class Kind>
Kind* As(GUI* widget) {
  // The class record is tested before the static_cast, so a key that names another kind of widget
  // gives null, just like a null widget.
  return widget && widget->TestKindOf(Kind::GetThisClassInfo()) ? static_cast<Kind*>(widget)
                                                                 : nullptr;
}

template <class Kind>
Kind* Keyed(CCfgUIEvent& ui, const char* key) {
  // A null result covers both an unknown key and a widget of the wrong kind; callers need not tell
  // them apart.
  return As<Kind>(ui.GetCfgGui(FieldKey(key, uievent::KEY)));
}

// A count that fits its list of cards.
bool Fits(long count) { return count >= 0 && count <= static_cast<long>(uievent::CARDS); }

// The count must have passed Fits first, because the range is taken straight from the record's
// fixed array. A count of 0 gives an empty list.
TCARDS Cards(const std::uint8_t* list, long count) {
  return TCARDS(list, list + count);
}

// The hand's operation on the card list of a 220 or 222 record.
template <class Apply>
int OnCards(CCfgUIEvent& ui, const char* bytes, Apply apply) {
  const auto record = ReadEvent<EventCards>(bytes);
  // The count is tested before the hand is looked up, so a refused record has touched no widget.
  if (!Fits(record.count)) return kRefused;
  uiPlayCards* hand = Keyed<uiPlayCards>(ui, record.key);
  if (!hand) return kRefused;
  apply(*hand, record.cards, static_cast<UINT>(record.count));
  return kDone;
}

// The hand's list read into a 221, 223 or 224 record.
template <class Get>
int GetCards(CCfgUIEvent& ui, const char* bytes, Get get) {
  // Just the key matters in the incoming record. Cards and count are filled from the hand and the
  // whole record is written back, which leaves the key as it was sent.
  auto record = ReadEvent<EventCards>(bytes);
  uiPlayCards* hand = Keyed<uiPlayCards>(ui, record.key);
  if (!hand) return kRefused;
  TCARDS list;
  get(*hand, list);
  // The array's capacity goes along as the last argument, since a hand's list is not bounded by
  // the record.
  CBaseFunc::vct_arr(list, record.cards, record.count, uievent::CARDS);
  WriteEventBack(bytes, record);
  return kDone;
}

int SetCards(CCfgUIEvent& ui, const char* bytes, unsigned) {
  return OnCards(ui, bytes, [](uiPlayCards& hand, const BYTE* cards, UINT n) {
    hand.SetCards(cards, n, TRUE);
  });
}

int SetCheckedCards(CCfgUIEvent& ui, const char* bytes, unsigned) {
  return OnCards(ui, bytes, [](uiPlayCards& hand, const BYTE* cards, UINT n) {
    hand.SetCheckedCards(cards, n);
  });
}

int GetAllCards(CCfgUIEvent& ui, const char* bytes, unsigned) {
  return GetCards(ui, bytes, [](uiPlayCards& hand, TCARDS& list) { hand.GetCards(list); });
}

int GetCheckedCards(CCfgUIEvent& ui, const char* bytes, unsigned) {
  return GetCards(ui, bytes, [](uiPlayCards& hand, TCARDS& list) { hand.GetCheckedCards(list); });
}

int GetCheckedCardsEx(CCfgUIEvent& ui, const char* bytes, unsigned) {
  return GetCards(ui, bytes,
                  [](uiPlayCards& hand, TCARDS& list) { hand.GetCheckedCardsEx(list); });
}

// Cards, order and suits share one count, so entry i of each list belongs to the same card. A null
// target is kept as it is and means that the source deletes the cards.
TFLYCARDDATA FlyOrder(const std::uint8_t* cards1, const std::uint8_t* cards2,
                      const std::uint8_t* cards3, long count, uiPlayCards* target, long value) {
  TFLYCARDDATA order;
  order.vctCards = Cards(cards1, count);
  order.vctOrder = Cards(cards2, count);
  order.vctSuits = Cards(cards3, count);
  order.lpTarget = target;
  order.nNotifyID = value;
  return order;
}

// Without a source hand the target takes the cards at once, as if they had
// flown, and reports the end of the flight.
void LandAtOnce(uiPlayCards& target, const std::uint8_t* cards, long count, long value) {
  if (auto* configured = dynamic_cast<CCfgPlayCards*>(&target)) {
    // The overload taking a list is declared in the configured class, hence the cast. The cards
    // are in place before the end of the flight is reported, so a listener already finds them in
    // the hand.
    configured->SetCards(Cards(cards, count), TRUE);
    configured->SendAllCardFlyEnd(static_cast<int>(value));
    configured->Arrange();
  } else {
    target.SetCards(cards, static_cast<UINT>(count), TRUE);
    target.SendAllCardFlyEnd(static_cast<int>(value));
  }
}

int FlyCards(CCfgUIEvent& ui, const char* bytes, unsigned) {
  const auto record = ReadEvent<EventFlyCards>(bytes);
  if (!Fits(record.count)) return kRefused;
  GUI* targetGui = ui.GetCfgGui(FieldKey(record.target, uievent::KEY));
  // The source hand decides the path: with one the cards really fly, and a target of the wrong
  // kind becomes null in the order.
  if (auto* source = Keyed<uiPlayCards>(ui, record.key)) {
    source->FlyCards(FlyOrder(record.cards1, record.cards2, record.cards3, record.count,
                              As<uiPlayCards>(targetGui), record.value),
                     record.flag);
  } else if (auto* target = dynamic_cast<CCfgPlayCards*>(targetGui)) {
    // A plain uiPlayCards target is passed over here, while FlyCardsEx lands cards on hands of
    // either class.
    LandAtOnce(*target, record.cards1, record.count, record.value);
  }
  return kFlown;
}

int FlyCardsEx(CCfgUIEvent& ui, const char* bytes, unsigned) {
  const auto record = ReadEvent<EventFlyCardsEx>(bytes);
  // The number of orders is checked first because it bounds the loop over the counts. All counts
  // are then checked before any order runs, so a bad third order cannot leave the first two
  // already landed.
  if (record.orders > uievent::FLY_ORDERS) return kRefused;
  for (unsigned i = 0; i < record.orders; ++i) {
    if (!Fits(record.counts[i])) return kRefused;
  }
  auto* source = Keyed<uiPlayCards>(ui, record.key);
  std::vector<TFLYCARDDATA> orders;
  for (unsigned i = 0; i < record.orders; ++i) {
    auto* target = Keyed<uiPlayCards>(ui, record.targets[i]);
    // With a source the orders are gathered and handed over in one call after the loop, so the
    // hand sees them as one flight. Without one, each order lands on its own target during the
    // loop.
    if (source) {
      orders.push_back(FlyOrder(record.cards1[i], record.cards2[i], record.cards3[i],
                                record.counts[i], target, record.values[i]));
    } else if (target) {
      LandAtOnce(*target, record.cards1[i], record.counts[i], record.values[i]);
    }
  }
  if (source) source->FlyCards(orders, record.flag);
  return kFlown;
}

int ArrangeCards(CCfgUIEvent& ui, const char* bytes, unsigned) {
  const auto record = ReadEvent<EventArrangeCards>(bytes);
  if (!Fits(record.count)) return kRefused;
  uiPlayCards* hand = Keyed<uiPlayCards>(ui, record.key);
  if (!hand) return kRefused;
  TSORTUPCARDDATA data;
  // Both lists use the record's single count, so positions and suit ids have equal length.
  data.vctOrder = Cards(record.cards1, record.count);
  data.vctSuits = Cards(record.cards2, record.count);
  hand->SortUpCards(data);
  return kFlown;
}

int FlyDragCards(CCfgUIEvent& ui, const char* bytes, unsigned) {
  const auto record = ReadEvent<EventFlyDragCards>(bytes);
  // A missing hand is not an error here: nothing happens and the result is the same.
  if (uiPlayCards* hand = Keyed<uiPlayCards>(ui, record.key)) hand->FlyDragCards(record.mode);
  return kFlown;
}

int CardsListClearItem(CCfgUIEvent& ui, const char* bytes, unsigned) {
  const auto record = ReadEvent<EventKey>(bytes);
  uiCardsList* list = Keyed<uiCardsList>(ui, record.key);
  if (!list) return kRefused;
  list->ClearItems();
  return kDone;
}

int CardsListAppendItem(CCfgUIEvent& ui, const char* bytes, unsigned) {
  const auto record = ReadEvent<EventCardsListAppendItem>(bytes);
  if (!Fits(record.count)) return kRefused;
  uiCardsList* list = Keyed<uiCardsList>(ui, record.key);
  if (!list) return kRefused;
  // An item that could not be built is not reported as appended.
  const BOOL appended = list->AppendOneItem(Cards(record.cards, record.count),
                                            FieldText(record.text, sizeof record.text),
                                            record.value);
  return appended ? kDone : kRefused;
}

}  // namespace

// Events 220 to 224 share one record type, so they are told apart by uievent constants; flights,
// sort and append use the ID of their own record.
void RegisterCardEventOperations() {
  CCfgUIEvent::RegisterEventOperation(uievent::SET_CARDS, SetCards);
  CCfgUIEvent::RegisterEventOperation(uievent::GET_CARDS, GetAllCards);
  CCfgUIEvent::RegisterEventOperation(uievent::SET_CHECKED_CARDS, SetCheckedCards);
  CCfgUIEvent::RegisterEventOperation(uievent::GET_CHECKED_CARDS, GetCheckedCards);
  CCfgUIEvent::RegisterEventOperation(uievent::GET_CHECKED_CARDS_EX, GetCheckedCardsEx);
  CCfgUIEvent::RegisterEventOperation(EventFlyCards::ID, FlyCards);
  CCfgUIEvent::RegisterEventOperation(EventFlyCardsEx::ID, FlyCardsEx);
  CCfgUIEvent::RegisterEventOperation(EventArrangeCards::ID, ArrangeCards);
  CCfgUIEvent::RegisterEventOperation(EventFlyDragCards::ID, FlyDragCards);
  CCfgUIEvent::RegisterEventOperation(uievent::CARDS_LIST_CLEAR, CardsListClearItem);
  CCfgUIEvent::RegisterEventOperation(EventCardsListAppendItem::ID, CardsListAppendItem);
}
