/*
 * Keeps a row of cards that can be refilled, laid out, hit-tested, dropped and flown back.
 * SetCards reuses its cards by index, takes more from the card pool when the faces outnumber them,
 * and hides the surplus for a later fill; layout and hit test then skip the hidden ones. A drop is
 * judged against the hand, found by handle, and FlyCards relies on a fly-back position stored
 * beforehand.
 */
#include "table/cards/uiDragCards.h"

#include "table/cards/CardCodes.h"
#include "table/cards/uiBaseLayer.h"
#include "table/cards/uiCard.h"

GUI_IMPLEMENT_CLASS(uiDragCards, GUI)

void uiDragCards::AutoFaceIn(UINT frames, UINT delay) {
  for (uiCard* card : m_vctCards) card->AutoFaceIn(frames, delay);
  // Leaves the children out because each card has just been given its own fade.
  GUI::AutoFaceIn(frames, delay, FALSE, TRUE);
}

void uiDragCards::AutoFaceOut(UINT frames, UINT delay) {
  for (uiCard* card : m_vctCards) card->AutoFaceOut(frames, delay);
  GUI::AutoFaceOut(frames, delay, FALSE, TRUE);
}

void uiDragCards::OnAutoMoveFinish() {}

void uiDragCards::OnDragDrop() {
  uiPlayCards* hand = GetPlayCards();
  if (!hand) return;
  Rect area{};
  hand->GetWorldRectInScale(area);
  // World y grows downwards: with the hand's top at 400, a drop at 399 counts as above and one at
  // 400 does not.
  if (GetCursorPosY() < area.top) {
    SendChildCommand(CardCodes::kDropAbove, 0, 0);
  } else {
    hand->FlyDragCards(0);
  }
}

UINT uiDragCards::SetCards(const TCARDS& faces) {
  for (uiCard* card : m_vctCards) card->SetVisible(FALSE);
  UINT shown = 0;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    if (i < m_vctCards.size()) {
      uiCard* card = m_vctCards[i];
      card->SetVisible(TRUE);
      if (card->GetSurfaceLayer()) card->GetSurfaceLayer()->SetVisible(TRUE);
      card->SetCard(faces[i]);
      ++shown;
      continue;
    }
    uiCard* card = uiCard::GetOneCard();
    if (!card) continue;
    if (!AppendChild(card, 0, 0)) {
      // A card that could not be attached goes back to the pool, and the remaining faces are still
      // tried.
      uiCard::RecycleOneCard(card);
      continue;
    }
    card->SetVisible(TRUE);
    card->SetGroupID(m_nGroupID, TRUE);
    card->SetCard(faces[i]);
    card->SetCapture(FALSE);
    m_vctCards.push_back(card);
    ++shown;
  }
  ArrangePositionByCards();
  return static_cast<UINT>(faces.size());
}

void uiDragCards::ArrangePositionByCards() {
  FLOAT width = 0, height = 0;
  // For an unknown group the positions and the size stay as they were.
  if (!uiCard::GetCardSize(m_nGroupID, width, height)) return;
  UINT shown = 0;
  for (uiCard* card : m_vctCards) {
    if (!card->IsRender()) continue;
    card->SetStartPos(static_cast<FLOAT>(m_nColsSpacing) * static_cast<FLOAT>(shown), 0);
    ++shown;
  }
  // The last card counts with its full width: five shown cards 90 wide at spacing 20 stand at 0,
  // 20, 40, 60 and 80, giving 80 + 90 = 170. Hidden cards take no column.
  const FLOAT total = shown == 0 ? 0 : static_cast<FLOAT>(m_nColsSpacing) * static_cast<FLOAT>(shown - 1) + width;
  SetSize(static_cast<LONG>(total), static_cast<LONG>(height));
}

UINT uiDragCards::GetCards(TCARDS& list) const {
  for (uiCard* card : m_vctCards) list.push_back(card->GetCard());
  return static_cast<UINT>(m_vctCards.size());
}

BOOL uiDragCards::HintTestCards(FLOAT x, FLOAT y) const {
  for (uiCard* card : m_vctCards) {
    if (card->IsRender() && card->TestPointIn(x, y)) return TRUE;
  }
  return FALSE;
}

BOOL uiDragCards::SetGroupID(BYTE group, BOOL update) {
  m_nGroupID = group;
  for (uiCard* card : m_vctCards) card->SetGroupID(group, update);
  return TRUE;
}

void uiDragCards::SetPlayCards(uiPlayCards* hand) { m_nPlayCards = hand ? hand->GetHandle() : 0; }

uiPlayCards* uiDragCards::GetPlayCards() const {
  GUI* hand = FromHandle(m_nPlayCards);
  return hand && hand->TestKindOf(uiPlayCards::GetThisClassInfo()) ? static_cast<uiPlayCards*>(hand) : nullptr;
}

BOOL uiDragCards::FlyCards(UINT frames) {
  // A flight already under way is left to finish rather than restarted.
  if (!GetParent() || IsAutoMoving()) return FALSE;
  GUI::AutoMoveTo(m_ptFlyBack.x, m_ptFlyBack.y, frames, 0);
  AutoFaceOut(frames, 0);
  return TRUE;
}
