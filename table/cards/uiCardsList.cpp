/*
 * Shows rows of cards as a pop-up and reports the value of a row whose cards are pressed, then
 * hides. Appending takes a spare row or builds one, fills it, adds it to the shown rows and lays
 * them all out again; clearing hands the shown rows back to the spares. The label template and the
 * close button are held by handle and looked up at each use, so code here copes with either being
 * absent.
 */
#include "table/cards/uiCardsList.h"

#include "table/cards/CardCodes.h"
#include "table/cards/uiDragCards.h"
#include "table/widgets/WidgetCodes.h"

#include "GUI/Source/uiBMText.h"

#include <algorithm>

GUI_IMPLEMENT_CLASS(uiCardsList, uiStyleCtrl)

BOOL uiCardsList::OnCreate(LONG, LONG) { return TRUE; }

void uiCardsList::SetColsSpacing(int s) { m_nColsSpacing = s; }

void uiCardsList::SetDefGroupID(BYTE group) {
  m_nDefGroupID = group;
  // Rows already on show keep their group; rows built later get the new one in BuildItem.
  for (const PlayCardsItem& item : m_vctSleep) item.lpCards->SetGroupID(group, TRUE);
}

void uiCardsList::SetLPNameText(uiBMText* label) {
  m_nNameText = label ? label->GetHandle() : 0;
  if (label) label->SetVisible(FALSE);
}

uiBMText* uiCardsList::GetLPNameText() const {
  GUI* label = FromHandle(m_nNameText);
  // The kind check guards the cast, since a handle may name a widget of another class.
  return label && label->TestKindOf(uiBMText::GetThisClassInfo()) ? static_cast<uiBMText*>(label) : nullptr;
}

// Until AppendChild succeeds the row belongs to this method and is deleted directly; once it is a
// child, a failure has to take it out through RemoveChild. The item is written only on success.
BOOL uiCardsList::BuildItem(PlayCardsItem& item) {
  auto* cards = new uiDragCards();
  if (!cards->Create("PlayCards", 0, 0, nullptr, nullptr) || !AppendChild(cards, 0, 0)) {
    delete cards;
    return FALSE;
  }
  cards->SetGroupID(m_nDefGroupID, TRUE);
  uiBMText* name = nullptr;
  if (uiBMText* label = GetLPNameText()) {
    const Size dims = label->GetDimensions();
    name = new uiBMText();
    if (!name->Create("TypeName", static_cast<LONG>(dims.cx), static_cast<LONG>(dims.cy), nullptr, nullptr)) {
      delete name;
      RemoveChild(cards, TRUE);
      return FALSE;
    }
    name->SetCapture(label->IsCapture());
    name->SetScaleX(label->GetScaleX());
    name->SetScaleY(label->GetScaleY());
    name->SetFontSize(label->GetFontSize());
    name->SetTextColor(label->GetTextColor());
    name->SetLineLimit(label->GetLineLimit());
    name->SetHorzLayout(label->GetHorzLayout());
    name->SetEndEllipsis(label->HasEndEllipsis());
    if (!cards->AppendChild(name, 0, 0)) {
      delete name;
      RemoveChild(cards, TRUE);
      return FALSE;
    }
  }
  item = {cards, name, 0};
  return TRUE;
}

BOOL uiCardsList::GetOneItem(PlayCardsItem& item) {
  if (!m_vctSleep.empty()) {
    item = m_vctSleep.back();
    m_vctSleep.pop_back();
  } else if (!BuildItem(item)) {
    return FALSE;
  }
  // SetColsSpacing only stores its value, so a spare row picks up the current spacing here, before
  // its cards are laid out.
  item.lpCards->SetColsSpacing(static_cast<UINT>(m_nColsSpacing));
  item.lpCards->SetCapture(FALSE);
  item.lpCards->SetVisible(TRUE);
  return TRUE;
}

BOOL uiCardsList::RecycOneItem(const PlayCardsItem& item) {
  if (!item.lpCards || !item.lpName) return FALSE;
  m_vctSleep.push_back(item);
  return TRUE;
}

void uiCardsList::ClearItems() {
  for (const PlayCardsItem& item : m_vctShow) RecycOneItem(item);
  m_vctShow.clear();
}

BOOL uiCardsList::AppendOneItem(const TCARDS& cards, const std::string& text, int value) {
  PlayCardsItem item;
  if (!GetOneItem(item)) return FALSE;
  item.lpCards->SetCards(cards);
  if (item.lpName) item.lpName->SetText(text.c_str(), 0);
  item.nValue = value;
  m_vctShow.push_back(item);
  // Comes after SetCards, because the layout reads the width and height which that call gives the
  // row.
  ArrangePossition();
  return TRUE;
}

// With the default start of 10 and step of 150, three rows stand at y 10, 160 and 310. If the last
// is 120 high, the list becomes 150 * 2 + 120 + 2 * 10 = 440 high, and as wide as the widest row
// plus 20.
void uiCardsList::ArrangePossition() {
  const uiBMText* label = GetLPNameText();
  FLOAT y = m_fStartY;
  FLOAT widest = 0;
  for (const PlayCardsItem& item : m_vctShow) {
    item.lpCards->SetStartPos(m_fStartX, y);
    if (label && item.lpName) {
      item.lpName->SetReference(item.lpCards, label->GetHorAlign(), label->GetVerAlign(), label->GetOffset());
      // SetCards may have appended cards after the label, which would then cover it.
      item.lpName->BringToTop();
    }
    widest = std::max(widest, item.lpCards->GetGuiW());
    y += m_fDisY;
  }
  if (m_vctShow.empty()) return;
  const FLOAT lastHeight = m_vctShow.back().lpCards->GetGuiH();
  const FLOAT height = m_fDisY * static_cast<FLOAT>(m_vctShow.size() - 1) + lastHeight + 2 * m_fStartY;
  SetSize(static_cast<LONG>(widest + 2 * m_fStartX), static_cast<LONG>(height));
}

void uiCardsList::OnMouseLButton(FLOAT, FLOAT, UINT state) {
  if (state != BUTTON_PRESSED) return;
  const Point cursor = GetCursorPos();
  bool chosen = false;
  for (const PlayCardsItem& item : m_vctShow) {
    if (!item.lpCards->HintTestCards(cursor.x, cursor.y)) continue;
    SendChildCommand(CardCodes::kListItemChosen, static_cast<UINT>(item.nValue), 0);
    chosen = true;
  }
  // Hiding waits for the end of the loop, so overlapping rows under the cursor each report their
  // value. A press beside the cards leaves the list open.
  if (chosen) SetVisible(FALSE);
}

UINT uiCardsList::OnChildCommand(HGUI from, UINT cmd, UINT, DWORD) {
  // Without the test of from, a null sender would equal the null that GetCloseButton gives when no
  // button is set.
  if (cmd == WidgetCodes::kClick && from && from == GetCloseButton()) SetVisible(FALSE);
  return 0;
}
