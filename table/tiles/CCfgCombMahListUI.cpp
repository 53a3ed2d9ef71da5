/*
 * Carries the layout's attributes into the claim choice list and moves the remote control's focus
 * over it. At creation the attributes are applied from a table of names, and a live change sends
 * one name through the same ApplyAttribute. The focus is a single index over the melds and the
 * cancel button, which key presses, focus commands and GetFocusGui share.
 */
#include "table/tiles/CCfgCombMahListUI.h"

#include "config/TVKeys.h"

#include "GUI/Source/GuiCommand.h"

namespace {
// Each name here needs a branch in ApplyAttribute; one without it would be skipped silently, since
// the result is not checked at creation.
constexpr const char* kAppliedInOrder[] = {"Vertical",  "DisX",    "DisY",     "StartXHor", "StartYVer",
                                           "EndXHor",   "EndYVer", "GroupID",  "GatherID",  "SelEffect"};
}  // namespace

// The cancel button can be looked up only after the base has built the children.
bool CCfgCombMahListUI::CreateChildren() {
  const bool built = CBinder::CreateChildren();
  SetCancelButton(FindGuiFromChild(kCancelKey));
  return built;
}

void CCfgCombMahListUI::ApplyOwnAttributes(CCombMahListUICfg& cfg) {
  for (const char* name : kAppliedInOrder) ApplyAttribute(name, cfg);
}

bool CCfgCombMahListUI::ApplyAttribute(const std::string& name, const CCombMahListUICfg& cfg) {
  if (name == "Vertical") SetVertical(cfg.m_bVertical);
  else if (name == "DisX") SetDisX(cfg.m_fDisX);
  else if (name == "DisY") SetDisY(cfg.m_fDisY);
  else if (name == "StartXHor") SetStartXHor(cfg.m_fStartXHor);
  else if (name == "StartYVer") SetStartYVer(cfg.m_fStartYVer);
  else if (name == "EndXHor") SetEndXHor(cfg.m_fEndXHor);
  else if (name == "EndYVer") SetEndYVer(cfg.m_fEndYVer);
  else if (name == "GroupID") SetGroupID(cfg.m_nGroupID);
  else if (name == "GatherID") SetGatherID(cfg.m_nGatherID);
  else if (name == "SelEffect") SetSelEffect(cfg.m_strSelEffect);
  else return false;
  return true;
}

// The record already holds the new value, so the name only selects which setter runs.
bool CCfgCombMahListUI::OnUpdateAttribute(const std::string& name, signed char) {
  if (const CCombMahListUICfg* cfg = GetRecord()) ApplyAttribute(name, *cfg);
  return true;
}

// The list is placed before its cancel button, which is arranged as its child.
void CCfgCombMahListUI::OnArrange() {
  SetPos();
  if (CBinder* cancel = FindBinderFromChild(kCancelKey)) cancel->Arrange();
}

// TV focus -------------------------------------------------------------------------------

std::size_t CCfgCombMahListUI::FocusCount() const {
  return GetCombMahUIs().size() + (GetCancelButton() ? 1 : 0);
}

// With three melds, 0 to 2 are melds, 3 is the cancel button or null, and anything higher is null.
HGUI CCfgCombMahListUI::GetFocusGui() const {
  const auto& melds = GetCombMahUIs();
  if (m_nTVFocus < melds.size()) return melds[m_nTVFocus];
  return m_nTVFocus == melds.size() ? GetCancelButton() : nullptr;
}

void CCfgCombMahListUI::PressFocusGui() {
  HGUI focus = GetFocusGui();
  if (!focus) return;
  Rect rect;
  focus->GetWorldRect(rect);
  // The press lands in the middle of the widget: edges at 100 and 140 give 120.
  const FLOAT x = (rect.left + rect.right) / 2;
  const FLOAT y = (rect.top + rect.bottom) / 2;
  // Sends the full series of a tap, each state both as mouse input and as a button command.
  for (const UINT state : {BUTTON_PRESSED, BUTTON_RELEASED, BUTTON_CLICKED}) {
    focus->OnMouseLButton(x, y, state);
    focus->SendChildCommand(GUICMD_BUTTON, state, 0);
  }
}

void CCfgCombMahListUI::OnKeyDown(UINT key, UINT) {
  if (!IsRender() || !IsKeyEnable()) return;
  if (LeaveByTVKey(key)) return;
  if (key == TVKeys::kCenter || key == TVKeys::kEnter) {
    PressFocusGui();
    return;
  }
  if (key != TVKeys::kLeft && key != TVKeys::kRight) return;
  const std::size_t n = FocusCount();
  if (n == 0) return;
  // Adding n before the subtraction keeps the unsigned index from running below zero: with n = 4,
  // left from 0 gives 3, and right from 3 gives 0.
  m_nTVFocus = key == TVKeys::kLeft ? (m_nTVFocus + n - 1) % n : (m_nTVFocus + 1) % n;
  SetTVCircleFocus(GetFocusGui());
}

UINT CCfgCombMahListUI::OnCommand(HGUI from, UINT cmd, UINT w, DWORD l) {
  if (cmd != TVKeys::kFocusCommand) return CombMahListUI::OnCommand(from, cmd, w, l);
  if (l == TVKeys::kFocusTaken) {
    OnTVFocus(l);
  } else if (!GetCombMahUIs().empty()) {
    // The focus starts on the last meld, not on the cancel button; an empty list does not take it.
    m_nTVFocus = GetCombMahUIs().size() - 1;
    OnTVFocus(l);
    SetTVCircleFocus(GetFocusGui());
  }
  return 0;
}
