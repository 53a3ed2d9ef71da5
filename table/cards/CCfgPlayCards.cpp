/*
 * Drives a hand of cards from its configured record and from the TV keys. The attributes are
 * applied in a fixed order, the column spacing is chosen and the drag group is looked up by key; a
 * live change goes through the same ApplyAttribute. Card operations run in uiPlayCards first and
 * then redraw the focus glow. The keys move one shared index, m_nTVFocus, which GetFocusGui fits
 * to the cards present, so code that needs the focused card should ask GetFocusGui and not index
 * by itself.
 */
#include "table/cards/CCfgPlayCards.h"

#include "table/cards/uiCard.h"
#include "table/cards/uiDragCards.h"

#include "config/TVKeys.h"

#include "GUI/Source/GuiCommand.h"

#include <algorithm>
#include <array>

namespace {

// The attributes applied at creation and by UpdateAllAttribute, in order;
// "ColsSpacing" only at creation, "ToScreenSpacing" and "DragGui" never live.
constexpr std::array kAppliedInOrder = {
    "PopupSpacing", "MinColsSpacing", "CanColsSpacing", "LineSpacing", "LineLimit",
    "FlyRate",      "MaxFlyRate",     "MinFlyRate",     "FlyStyle",    "VerLayout",
    "HorLayout",    "CheckRect",      "FlyMode",        "DefGroupID",  "FlyReal",
    "MaxColsSpacing", "WidenCols",    "SuitSpacing"};

}  // namespace

bool CCfgPlayCards::CreateWidget(const CCfg& node, GUI* parent) {
  if (!Create(node.GetCaption().c_str(), 0, 0, parent, nullptr)) return false;
  uiCard::LoadCardProp();
  return true;
}

bool CCfgPlayCards::CreateSelf(CCfg* node, GUI* parent, GUI* after) {
  if (!CCfgBinder::CreateSelf(node, parent, after)) return false;
  RegisterUpdateScale();
  const CPlayCardsCfg* cfg = GetRecord();
  if (!cfg) return true;
  // Copied once: OnUpdateScale tests this member and not the record, so a later change to the
  // record does not switch the spacing mode.
  m_nToScreenSpacing = cfg->m_nToScreenSpacing;
  if (m_nToScreenSpacing == kNoScreenSpacing) {
    SetColsSpacing(cfg->m_nColsSpacing);
  } else {
    // The parent's size at creation is kept as the basis for OnUpdateScale, which works out the
    // spacing in this mode. This branch needs a parent.
    m_szParent = parent->GetSize();
  }
  return true;
}

void CCfgPlayCards::ApplyOwnAttributes(CPlayCardsCfg& cfg) {
  for (const char* name : kAppliedInOrder) ApplyAttribute(name, cfg);
}

// Answers false for a name it does not handle, "ToScreenSpacing" and "DragGui" among them; both
// callers ignore the answer.
bool CCfgPlayCards::ApplyAttribute(const std::string& name, const CPlayCardsCfg& cfg) {
  if (name == "PopupSpacing") SetPopupSpacing(cfg.m_nPopupSpacing);
  else if (name == "ColsSpacing") SetColsSpacing(cfg.m_nColsSpacing);
  else if (name == "MinColsSpacing") SetMinColsSpacing(cfg.m_nMinColsSpacing);
  else if (name == "CanColsSpacing") SetCanColsSpacing(cfg.m_nCanColsSpacing);
  else if (name == "LineSpacing") SetLineSpacing(cfg.m_nLineSpacing);
  else if (name == "LineLimit") SetLineLimit(cfg.m_nLineLimit);
  else if (name == "FlyRate") SetSlowRates(cfg.m_nFlyRate);
  else if (name == "MaxFlyRate") SetMaxSlowRates(cfg.m_nMaxFlyRate);
  else if (name == "MinFlyRate") SetMinSlowRates(cfg.m_nMinFlyRate);
  else if (name == "FlyStyle") SetSlowStyle(cfg.m_nFlyStyle);
  else if (name == "VerLayout") SetAlignTypeH(cfg.m_nVerLayout);
  else if (name == "HorLayout") SetAlignType(cfg.m_nHorLayout);
  else if (name == "CheckRect") SetCheckRect(static_cast<signed char>(cfg.m_bCheckRect));
  // An empty text keeps the default mode list: no attribute and an empty
  // one read alike.
  else if (name == "FlyMode")
    SetFlyMode(CPlayCardsCfg::SplitFlyMode(cfg.m_strFlyMode.empty() ? "0" : cfg.m_strFlyMode));
  else if (name == "DefGroupID") SetGroupID(cfg.m_nDefGroupID, FALSE);
  else if (name == "FlyReal") SetMoveReal(static_cast<signed char>(cfg.m_bFlyReal));
  else if (name == "MaxColsSpacing") SetMaxColsSpacing(cfg.m_nMaxColsSpacing);
  else if (name == "WidenCols") SetWidenColsCount(cfg.m_nWidenCols);
  else if (name == "SuitSpacing") SetWidenSuitSpacing(static_cast<int>(cfg.m_nSuitSpacing));
  else return false;
  return true;
}

// A live "ColsSpacing" takes effect even in screen-spacing mode, but the next OnUpdateScale
// replaces it.
bool CCfgPlayCards::OnUpdateAttribute(const std::string& name, signed char) {
  if (const CPlayCardsCfg* cfg = GetRecord()) ApplyAttribute(name, *cfg);
  return true;
}

bool CCfgPlayCards::OnSelfCreated() {
  const CPlayCardsCfg* cfg = GetRecord();
  if (!cfg || cfg->m_strDragGui.empty()) return true;
  GUI* found = FindGuiFromRoot(cfg->m_strDragGui);
  // A static_cast checks nothing at run time, so the class test has to come first. A missing
  // widget or one of another class sets null.
  SetDragCards(found && found->TestKindOf(uiDragCards::GetThisClassInfo())
                   ? static_cast<uiDragCards*>(found)
                   : nullptr);
  return true;
}

void CCfgPlayCards::OnUpdateScale() {
  const CPlayCardsCfg* cfg = GetRecord();
  if (!cfg || m_nToScreenSpacing == kNoScreenSpacing) return;
  UINT spacing = 0;
  // When no spacing can be worked out, the layout's own column spacing stands in.
  if (!CalMaxCols(m_szParent, m_nToScreenSpacing, spacing)) spacing = cfg->m_nColsSpacing;
  SetColsSpacing(spacing);
}

// Card operations --------------------------------------------------------------------

void CCfgPlayCards::RefreshWhileKeyed() {
  // Runs after the base operation, when the focus index may point past the last card or at a
  // different one. With the keys off the glow is left alone.
  if (IsKeyEnable()) RefreshTVFocus();
}

UINT CCfgPlayCards::SetCheckedCards(const TCARDS& list) {
  const UINT n = uiPlayCards::SetCheckedCards(list);
  RefreshWhileKeyed();
  return n;
}

UINT CCfgPlayCards::DeleteAllCards(BOOL arrange) {
  const UINT n = uiPlayCards::DeleteAllCards(arrange);
  RefreshWhileKeyed();
  return n;
}

UINT CCfgPlayCards::DeleteCards(const TCARDS& list, BOOL arrange) {
  const UINT n = uiPlayCards::DeleteCards(list, arrange);
  RefreshWhileKeyed();
  return n;
}

UINT CCfgPlayCards::SetCards(const TCARDS& list, BOOL arrange) {
  const UINT n = uiPlayCards::SetCards(list, arrange);
  RefreshWhileKeyed();
  return n;
}

BOOL CCfgPlayCards::FlyCards07(const std::vector<TFLYCARDDATA>& orders, BOOL sameSpeed,
                               BOOL together, BOOL restart) {
  // The refresh below runs whether or not the flight was accepted.
  const BOOL ok = uiPlayCards::FlyCards07(orders, sameSpeed, together, restart);
  RefreshWhileKeyed();
  return ok;
}

BOOL CCfgPlayCards::FlyCards11To30(const std::vector<TFLYCARDDATA>& orders, UINT group,
                                   BOOL restart) {
  const BOOL ok = uiPlayCards::FlyCards11To30(orders, group, restart);
  RefreshWhileKeyed();
  return ok;
}

BOOL CCfgPlayCards::FlyCardsUp(const std::vector<TFLYCARDDATA>& orders) {
  const BOOL ok = uiPlayCards::FlyCardsUp(orders);
  RefreshWhileKeyed();
  return ok;
}

// TV focus ---------------------------------------------------------------------------

uiCard* CCfgPlayCards::GetFocusGui() {
  std::vector<uiCard*> cards;
  GetCardPtrs(cards);
  // Must come before the clamp, since size() - 1 wraps round on an empty list. The index is kept,
  // so a refilled hand resumes near the old place.
  if (cards.empty()) return nullptr;
  // Written back, not just used: index 12 with 5 cards left becomes 4 and stays 4 if the hand
  // grows again.
  m_nTVFocus = static_cast<BYTE>(std::min<std::size_t>(m_nTVFocus, cards.size() - 1));
  return cards[m_nTVFocus];
}

void CCfgPlayCards::ClearSlow(BOOL instant) {
  std::vector<uiCard*> cards;
  GetCardPtrs(cards);
  // No record is kept of which card glows, so every card is told to hide it.
  for (uiCard* card : cards) card->SlowHideGlow(instant);
}

// Clears every glow before lighting one, so the card that had the focus does not stay lit beside
// the new one.
void CCfgPlayCards::RefreshTVFocus() {
  SetTVCircleFocus(nullptr);
  ClearSlow(TRUE);
  if (uiCard* card = GetFocusGui()) card->SlowShowGlow(TRUE);
}

void CCfgPlayCards::ToggleFocusCard() {
  uiCard* card = GetFocusGui();
  if (!card) return;
  std::vector<uiCard*> cards;
  GetCardPtrs(cards);
  if (const auto at = std::find(cards.begin(), cards.end(), card); at != cards.end()) {
    // The state the card is about to take, read before the switch: an unchecked card gives TRUE
    // and is reported as 1, along with its position counted from 0.
    const BOOL checked = !card->IsCheckedCard();
    SwitchCheckedCard(card, checked, FALSE);
    SendChildCommand(CardCodes::kCardClick, static_cast<UINT>(at - cards.begin()), checked ? 1 : 0);
  }
  // Sent after the card click, so a listener hears of the new checked state before the plain
  // button click.
  SendChildCommand(GUICMD_BUTTON, BUTTON_CLICKED, card->GetCard());
}

void CCfgPlayCards::OnKeyDown(UINT key, UINT) {
  if (!IsRender() || !IsKeyEnable()) return;
  if (key == TVKeys::kUp || key == TVKeys::kDown) {
    // The glow goes out before the focus leaves, or the hand would still look focused.
    ClearSlow(TRUE);
    LeaveByTVKey(key);
    return;
  }
  if (key == TVKeys::kCenter || key == TVKeys::kEnter) {
    ToggleFocusCard();
    return;
  }
  if (key != TVKeys::kLeft && key != TVKeys::kRight) return;
  const BYTE n = static_cast<BYTE>(CountCards());
  // Guards the remainders below against division by zero.
  if (n == 0) return;
  // Adding n first keeps the left step from going below zero. With 13 cards, left from 0 gives (0
  // + 13 - 1) % 13 = 12, and right from 12 gives 13 % 13 = 0.
  m_nTVFocus = key == TVKeys::kLeft ? static_cast<BYTE>((m_nTVFocus + n - 1) % n)
                                    : static_cast<BYTE>((m_nTVFocus + 1) % n);
  RefreshTVFocus();
}

UINT CCfgPlayCards::OnCommand(HGUI from, UINT cmd, UINT w, DWORD l) {
  // The focus command is handled here and does not reach the base; with no cards in hand a focus
  // offer is dropped, still answering 0.
  if (cmd != TVKeys::kFocusCommand) return uiPlayCards::OnCommand(from, cmd, w, l);
  if (l == TVKeys::kFocusTaken) {
    ClearSlow(TRUE);
    OnTVFocus(l);
  } else if (CountCards() > 0) {
    // The hand takes the key focus with its keys on, as the tile areas do.
    OnTVFocus(l);
    RefreshTVFocus();
  }
  return 0;
}
