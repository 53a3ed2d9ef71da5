// uiPlayCards: settings, counting and reading, checking, adding and removing.
#include "table/cards/uiPlayCards.h"

#include "table/cards/uiCard.h"
#include "table/cards/uiDragCards.h"

#include <algorithm>

GUI_IMPLEMENT_CLASS(uiPlayCards, GUI)

namespace {

// Gives null for null and for widgets of other kinds, so callers can walk mixed children with a
// single test.
uiCard* AsCard(GUI* widget) {
  return widget && widget->TestKindOf(uiCard::GetThisClassInfo()) ? static_cast<uiCard*>(widget) : nullptr;
}

}  // namespace

BOOL uiPlayCards::OnCreate(LONG, LONG) { return TRUE; }

void uiPlayCards::OnSize(LONG w, LONG h) { GUI::OnSize(w, h); }

void uiPlayCards::OnCursorRelease(UINT, FLOAT, FLOAT) {}

void uiPlayCards::OnWillFlyCard() {}

void uiPlayCards::OnAllCardFlyEnd() {}

// Settings ------------------------------------------------------------------------

UINT uiPlayCards::SetColsSpacing(UINT s) {
  const UINT old = m_nColsSpacing;
  // The base is what SetMaxColsSpacing compares against; both values start out equal here.
  m_nBaseColsSpacing = m_nColsSpacing = s;
  CalMaxSize();
  return old;
}

UINT uiPlayCards::SetLineLimit(UINT n) {
  const UINT old = Swap(m_nLineLimit, n);
  CalMaxSize();
  return old;
}

UINT uiPlayCards::SetMaxColsSpacing(UINT s) {
  // A maximum below the base spacing is stored as 0: with a base of 30, 20 becomes 0 while 30 is
  // kept.
  if (s < m_nBaseColsSpacing) s = 0;
  const UINT old = Swap(m_nMaxColsSpacing, s);
  m_nWidenColsSpacing = s;
  return old;
}

void uiPlayCards::SetNotifyID(int id) {
  // Runs while the old id is still in place, so it has to come before the assignment.
  ReportNotify();
  m_nNotifyID = id;
}

BOOL uiPlayCards::SetGroupID(BYTE group, BOOL update) {
  m_nPrevGroupID = m_nGroupID;
  m_nGroupID = group;
  // The cards only take the group number here. With update set, UpdateAllCards then loads the
  // images once for the shown cards and lays them out.
  for (uiCard* card : AllCards()) card->SetGroupID(group, FALSE);
  if (update) UpdateAllCards();
  return TRUE;
}

void uiPlayCards::UpdateAllCards() {
  // UpdateCard can change a card's size, so it runs on every shown card before the layout.
  for (uiCard* card : ShownCards()) card->UpdateCard(TRUE);
  ArrangePositionByCards(TRUE, TRUE);
}

void uiPlayCards::ShowChildrenGlow(BOOL instant) {
  for (uiCard* card : AllCards()) card->SetCheckedMark(instant);
}

void uiPlayCards::SetChildrenCapture(BOOL on) {
  if (uiCard* first = GetNextCard(nullptr)) first->SetCapture(on);
}

// Cards in order ---------------------------------------------------------------------

uiCard* uiPlayCards::GetNextCard(const uiCard* card) const {
  // Null starts the walk at the first child, which AllCards and ShownCards rely on; children that
  // are not cards are stepped over.
  for (HGUI child = GetNextChild(const_cast<uiCard*>(card)); child; child = GetNextChild(child)) {
    if (uiCard* next = AsCard(child)) return next;
  }
  return nullptr;
}

uiCard* uiPlayCards::GetPrevCard(const uiCard* card) const {
  for (HGUI child = GetPrevChild(const_cast<uiCard*>(card)); child; child = GetPrevChild(child)) {
    if (uiCard* prev = AsCard(child)) return prev;
  }
  return nullptr;
}

// Returns a copy of the pointers in child order, so a caller can detach cards while looping
// without losing its place among the children.
std::vector<uiCard*> uiPlayCards::AllCards() const {
  std::vector<uiCard*> cards;
  for (uiCard* card = GetNextCard(nullptr); card; card = GetNextCard(card)) cards.push_back(card);
  return cards;
}

// Leaves hidden cards out. Counting and reading the checked cards go through this list, while
// deleting by face and deleting all use AllCards.
std::vector<uiCard*> uiPlayCards::ShownCards() const {
  std::vector<uiCard*> cards;
  for (uiCard* card = GetNextCard(nullptr); card; card = GetNextCard(card)) {
    if (card->IsRender()) cards.push_back(card);
  }
  return cards;
}

// Appends to the list and returns only the number added: a list of 2 entries that gains 5 cards
// gives 5. Child order is used normally, and also in move-up mode while no new order exists;
// otherwise move-up mode follows the handles of the new order. Any other flag adds nothing.
UINT uiPlayCards::GetCardPtrs(std::vector<uiCard*>& list) const {
  const auto before = list.size();
  if (m_nCardFlag == CARD_FLAG_NORMAL || (m_nCardFlag == CARD_FLAG_MOVEUP && m_tUpData.vctNew.empty())) {
    const std::vector<uiCard*> all = AllCards();
    list.insert(list.end(), all.begin(), all.end());
  } else if (m_nCardFlag == CARD_FLAG_MOVEUP) {
    for (UINT handle : m_tUpData.vctNew) {
      // Cards flown or recycled since the order was made are no longer ours.
      uiCard* card = AsCard(FromHandle(handle));
      if (card && card->GetParent() == this) list.push_back(card);
    }
  }
  return static_cast<UINT>(list.size() - before);
}

// The index counts in the order of GetCardPtrs, so the same card may have another index in move-up
// mode. On FALSE, index is left untouched.
BOOL uiPlayCards::GetCardPtrIndex(const uiCard* card, UINT& index) const {
  std::vector<uiCard*> cards;
  GetCardPtrs(cards);
  const auto at = std::find(cards.begin(), cards.end(), card);
  if (!card || at == cards.end()) return FALSE;
  index = static_cast<UINT>(at - cards.begin());
  return TRUE;
}

// Counting and reading ------------------------------------------------------------------

UINT uiPlayCards::CountCards() const { return static_cast<UINT>(ShownCards().size()); }

UINT uiPlayCards::CountCheckedCards() const {
  const std::vector<uiCard*> shown = ShownCards();
  return static_cast<UINT>(std::count_if(shown.begin(), shown.end(), [](uiCard* c) { return c->IsCheckedCard(); }));
}

// Appends without clearing the list and includes hidden cards, unlike GetCheckedCards, which
// clears it first and reads shown cards only.
UINT uiPlayCards::GetCards(TCARDS& list) {
  const std::vector<uiCard*> all = AllCards();
  for (uiCard* card : all) list.push_back(card->GetCard());
  return static_cast<UINT>(all.size());
}

UINT uiPlayCards::GetCheckedCards(TCARDS& list) const {
  list.clear();
  for (uiCard* card : ShownCards()) {
    if (card->IsCheckedCard()) list.push_back(card->GetCard());
  }
  return static_cast<UINT>(list.size());
}

// Takes the whole span from the first to the last checked card, unchecked ones between them
// included: for 3, 4, 5, 6, 7 with 4 and 6 checked, the list is 4, 5, 6.
UINT uiPlayCards::GetCheckedCardsEx(TCARDS& list) const {
  list.clear();
  const std::vector<uiCard*> shown = ShownCards();
  const auto checked = [](uiCard* c) { return c->IsCheckedCard() != 0; };
  const auto first = std::find_if(shown.begin(), shown.end(), checked);
  if (first == shown.end()) return 0;
  // base() of a reverse iterator points one past the element found, which makes it the open end of
  // the range that includes the last checked card.
  const auto last = std::find_if(shown.rbegin(), shown.rend(), checked).base();
  for (auto it = first; it != last; ++it) list.push_back((*it)->GetCard());
  return static_cast<UINT>(list.size());
}

UINT uiPlayCards::GetUnCheckedCards(BYTE* bytes, UINT capacity) const {
  UINT count = 0;
  for (uiCard* card : ShownCards()) {
    // Stops at a full buffer, so the result is the number of bytes written and does not tell
    // whether more cards were unchecked.
    if (count >= capacity || !bytes) break;
    if (!card->IsCheckedCard()) bytes[count++] = card->GetCard();
  }
  return count;
}

// Byte-array forms ----------------------------------------------------------------------

TCARDS uiPlayCards::ACARDS_TCARDS(const BYTE* bytes, UINT count) {
  return bytes ? TCARDS(bytes, bytes + count) : TCARDS{};
}

// count is the capacity on the way in and the number of bytes copied on the way out. 17 faces with
// a count of 20 set it to 17; with a count of 16 nothing is copied and count stays 16. A null
// buffer is accepted only for an empty list.
BOOL uiPlayCards::TCARDS_ACARDS(const TCARDS& list, BYTE* bytes, UINT& count) {
  if (list.size() > count || (!bytes && !list.empty())) return FALSE;
  std::copy(list.begin(), list.end(), bytes);
  count = static_cast<UINT>(list.size());
  return TRUE;
}

UINT uiPlayCards::GetCards(BYTE* bytes, UINT capacity) {
  TCARDS list;
  GetCards(list);
  UINT count = capacity;
  // Gives 0 when the cards do not fit; there is no partial copy.
  return TCARDS_ACARDS(list, bytes, count) ? count : 0;
}

UINT uiPlayCards::GetCheckedCards(BYTE* bytes, UINT capacity) const {
  TCARDS list;
  GetCheckedCards(list);
  UINT count = capacity;
  TCARDS_ACARDS(list, bytes, count);
  // The number of checked cards even when they exceed the capacity. In that case the buffer is not
  // written, so compare the result with the capacity before reading it.
  return static_cast<UINT>(list.size());
}

UINT uiPlayCards::GetCheckedCardsEx(BYTE* bytes, UINT capacity) const {
  TCARDS list;
  GetCheckedCardsEx(list);
  UINT count = capacity;
  TCARDS_ACARDS(list, bytes, count);
  return static_cast<UINT>(list.size());
}

UINT uiPlayCards::SetCheckedCards(const BYTE* bytes, UINT count) {
  return SetCheckedCards(ACARDS_TCARDS(bytes, count));
}

UINT uiPlayCards::DeleteCards(const BYTE* bytes, UINT count, BOOL arrange) {
  return DeleteCards(ACARDS_TCARDS(bytes, count), arrange);
}

UINT uiPlayCards::SetCards(const BYTE* bytes, UINT count, BOOL) {
  return SetCards(ACARDS_TCARDS(bytes, count), TRUE);
}

// Checking ---------------------------------------------------------------------------------

BOOL uiPlayCards::SwitchCheckedCard(uiCard* card, BOOL checked, BOOL instant) {
  if (!card) return FALSE;
  // Both sides are reduced to true or false first, since a BOOL may hold any nonzero value.
  if ((card->IsCheckedCard() != 0) == (checked != 0)) return card->IsCheckedCard();
  Point base = card->GetStartPos();
  // base is passed by pointer, so the pending path has to be counted before it is cleared; the
  // shift below starts from the value base then holds.
  if (card->CountPathPoint(&base) > 0) card->ClearPathPoint();
  const BOOL old = card->SetCheckedCard(checked, instant);
  // Checked cards stand higher, which means a smaller y: with a popup spacing of 20, checking
  // moves a card from 50 to 30 and unchecking takes it back to 50.
  const FLOAT y = checked ? base.y - static_cast<FLOAT>(m_nPopupSpacing) : base.y + static_cast<FLOAT>(m_nPopupSpacing);
  if (instant || m_nSlowStyle == SlowStyles::kAtOnce) {
    card->SetStartPos(base.x, y);
  } else {
    card->SmartMoveTo(base.x, y, m_nSlowRates, FALSE);
  }
  return old;
}

UINT uiPlayCards::ClearCheckedCards() {
  UINT cleared = 0;
  for (uiCard* card : ShownCards()) {
    if (!card->IsCheckedCard()) continue;
    SwitchCheckedCard(card, FALSE, FALSE);
    ++cleared;
  }
  return cleared;
}

// Each face checks one more card. Skipping cards already checked makes duplicates work: {7, 7}
// checks two different sevens, and a third 7 with no card left is not counted. This needs
// SwitchCheckedCard to set the state at once, even when the move itself is eased.
UINT uiPlayCards::SetCheckedCards(const TCARDS& list) {
  ClearCheckedCards();
  UINT checked = 0;
  const std::vector<uiCard*> all = AllCards();
  for (BYTE face : list) {
    const auto found = std::find_if(all.begin(), all.end(), [face](uiCard* c) {
      return c->GetCard() == face && !c->IsCheckedCard();
    });
    if (found == all.end()) continue;
    SwitchCheckedCard(*found, TRUE, FALSE);
    ++checked;
  }
  return checked;
}

// Adding and removing --------------------------------------------------------------------

UINT uiPlayCards::RecycleCard(uiCard* card) {
  // The pool is shared by the whole class, so the face is turned to the back before the card
  // leaves this hand.
  card->SetCard(CardBytes::kBack);
  uiCard::RecycleOneCard(card);
  return 1;
}

UINT uiPlayCards::SetCards(const TCARDS& list, BOOL arrange) {
  // Back to normal mode, so that GetCardPtrs reads the new cards in child order instead of an
  // order made for the old ones.
  m_nCardFlag = CARD_FLAG_NORMAL;
  // Assigned directly and not through SetNotifyID, so no ReportNotify runs here.
  if (list.empty()) m_nNotifyID = 0;
  // The old cards reach the pool first, which lets the loop below take them out again. No layout
  // is asked for, as one may follow at the end.
  DeleteAllCards(FALSE);
  UINT added = 0;
  for (BYTE face : list) {
    uiCard* card = uiCard::GetOneCard();
    if (!card) continue;
    if (!AppendChild(card, 0, 0)) {
      uiCard::RecycleOneCard(card);
      continue;
    }
    // A pooled card may come from another owner, so group, face and checked state are all set
    // anew.
    card->SetGroupID(m_nGroupID, TRUE);
    card->SetCard(face);
    card->SetCheckedCard(FALSE, TRUE);
    ++added;
  }
  if (arrange) ArrangePositionByCards(TRUE, TRUE);
  return added;
}

BOOL uiPlayCards::AddCardPtr(GUI* widget, BOOL arrange) {
  uiCard* card = AsCard(widget);
  if (!card) return FALSE;
  // A card has to leave its old parent before it can join this one; FALSE keeps it alive.
  if (card->GetParent()) card->RemoveSelf(FALSE);
  // Asked for after the detach, when a card that came from this same hand is no longer among its
  // children.
  const Point at = GetAddCardPos(1);
  if (!AppendChild(card, at.x, at.y)) return FALSE;
  if (arrange) ArrangePositionByCards(FALSE, TRUE);
  return TRUE;
}

BOOL uiPlayCards::AddCard(BYTE face, BOOL arrange) {
  if (!AttachNewCard(face, false)) return FALSE;
  if (arrange) ArrangePositionByCards(FALSE, TRUE);
  return TRUE;
}

BOOL uiPlayCards::AttachNewCard(BYTE face, bool atStart) {
  uiCard* card = uiCard::GetOneCard();
  if (!card) return FALSE;
  card->SetGroupID(m_nGroupID, FALSE);
  const Point at = GetAddCardPos(1);
  // In an empty hand there is no first card to insert before, so the card is appended instead.
  uiCard* first = atStart ? GetNextCard(nullptr) : nullptr;
  const BOOL attached = first ? InsertChild(card, at.x, at.y, first, FALSE) : AppendChild(card, at.x, at.y);
  if (!attached) {
    uiCard::RecycleOneCard(card);
    return FALSE;
  }
  card->SetCard(face);
  card->SetCheckedCard(FALSE, TRUE);
  return TRUE;
}

UINT uiPlayCards::AddFrontCards(const BYTE* bytes, UINT count, BOOL arrange) {
  UINT added = 0;
  // A null array ends the loop at once. Layout is left until all cards are in, so it runs once per
  // call.
  for (UINT i = 0; bytes && i < count; ++i) added += AttachNewCard(bytes[i], false) ? 1 : 0;
  if (arrange) ArrangePositionByCards(FALSE, TRUE);
  return added;
}

// For bytes 5, 6, 7 the cards go in as 7, 6, 5, each before the current first, so the hand begins
// 5, 6, 7. The unsigned index is tested before it is decremented, which ends the loop after byte
// 0.
UINT uiPlayCards::AddBackCards(const BYTE* bytes, UINT count, BOOL arrange) {
  UINT added = 0;
  // From the last byte to the first, each in front, so they end in order.
  for (UINT i = count; bytes && i-- > 0;) added += AttachNewCard(bytes[i], true) ? 1 : 0;
  if (arrange) ArrangePositionByCards(FALSE, TRUE);
  return added;
}

namespace {

// The cards removed for the faces: the first card of each face, then as
// many more as did not match, from the start or the end.
std::vector<uiCard*> CardsToDelete(std::vector<uiCard*> cards, const TCARDS& faces, bool fromEnd) {
  std::vector<uiCard*> chosen;
  UINT missing = 0;
  for (BYTE face : faces) {
    const auto found = std::find_if(cards.begin(), cards.end(), [face](uiCard* c) { return c->GetCard() == face; });
    if (found == cards.end()) {
      ++missing;
      continue;
    }
    chosen.push_back(*found);
    // Taken out of the working copy, so that a repeated face finds the next card and no card is
    // chosen twice.
    cards.erase(found);
  }
  if (fromEnd) std::reverse(cards.begin(), cards.end());
  // Faces without a match still cost a card each, as long as cards remain. With cards 3, 4, 5, 6
  // and faces 4 and 9, card 4 is chosen, then 3 from the start or 6 from the end.
  for (UINT i = 0; i < missing && i < cards.size(); ++i) chosen.push_back(cards[i]);
  return chosen;
}

}  // namespace

// Expects each card once, in a list separate from the hand's children, since recycling detaches
// the cards as it goes. The layout runs once, after the last removal.
UINT uiPlayCards::RecycleCards(const std::vector<uiCard*>& cards, BOOL arrange) {
  UINT removed = 0;
  for (uiCard* card : cards) removed += RecycleCard(card);
  if (arrange) ArrangePositionByCards(FALSE, TRUE);
  return removed;
}

UINT uiPlayCards::DeleteCards(const TCARDS& list, BOOL arrange) {
  return RecycleCards(CardsToDelete(AllCards(), list, false), arrange);
}

UINT uiPlayCards::DeleteForceCards(const BYTE* bytes, UINT count, BOOL arrange) {
  return RecycleCards(CardsToDelete(AllCards(), ACARDS_TCARDS(bytes, count), true), arrange);
}

UINT uiPlayCards::DeleteAllCards(BOOL arrange) { return RecycleCards(AllCards(), arrange); }

UINT uiPlayCards::DeleteCheckedCards(BOOL arrange) {
  std::vector<uiCard*> checked = AllCards();
  // Starts from AllCards, so a hidden card that is checked is removed too.
  std::erase_if(checked, [](uiCard* card) { return !card->IsCheckedCard(); });
  return RecycleCards(checked, arrange);
}

UINT uiPlayCards::DeleteEndCards(UINT n, BOOL arrange, bool back) {
  if (n == 0) return 0;
  const std::vector<uiCard*> shown = ShownCards();
  // Keeps the iterator arithmetic below within the list. From this point hidden cards go as well:
  // with 5 shown, n = 2 removes two shown cards, but n = 5 empties the whole hand.
  if (n >= shown.size()) return DeleteAllCards(arrange);
  return RecycleCards(back ? std::vector<uiCard*>(shown.end() - n, shown.end())
                           : std::vector<uiCard*>(shown.begin(), shown.begin() + n),
                      arrange);
}

UINT uiPlayCards::DeleteBackCards(UINT n, BOOL arrange) { return DeleteEndCards(n, arrange, true); }

UINT uiPlayCards::DeleteFrontCards(UINT n, BOOL arrange) { return DeleteEndCards(n, arrange, false); }

// Looks for a checked card with the face, then an unchecked one, then settles for the first shown
// card whatever its face. A hand that shows only backs therefore still gives up a card. With
// backwards set, each of these searches runs from the end.
uiCard* uiPlayCards::PickCardPtr(BYTE face, BOOL arrange, BOOL backwards) {
  std::vector<uiCard*> shown = ShownCards();
  if (backwards) std::reverse(shown.begin(), shown.end());
  const auto with = [&](bool checked) {
    return std::find_if(shown.begin(), shown.end(), [&](uiCard* c) {
      return c->GetCard() == face && (c->IsCheckedCard() != 0) == checked;
    });
  };
  auto found = with(true);
  if (found == shown.end()) found = with(false);
  if (found == shown.end()) found = shown.begin();
  // Reached only when no card is shown, as begin and end are then equal.
  if (found == shown.end()) return nullptr;
  uiCard* card = *found;
  // Records the face asked for without changing the one displayed, which may differ after the
  // fallback.
  card->SetRealCard(face);
  card->SetCheckedMark(FALSE);
  // Must precede RemoveSelf: the mark is a world position, and that depends on the parent the card
  // is about to lose.
  card->SavePositionMark();
  card->SetAlpha(255);
  // The card is detached but kept alive, so the caller receives it without a parent and has to
  // place it or recycle it.
  card->RemoveSelf(FALSE);
  if (arrange) ArrangePositionByCards(FALSE, TRUE);
  return card;
}
