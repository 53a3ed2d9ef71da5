/*
 * Gathers a key-frame edit row by row and hands it over in a single callback. Child commands drive
 * it: picking an action loads the property menu, picking a property reveals what is still needed,
 * and confirming reports the choice and hides the picker. The rows themselves hold the state, as
 * later steps read their text and visibility back, so Reset has to clear them between two uses.
 */
#include "designer/anim/uiAniPropBoard.h"

#include "designer/DesignerCodes.h"
#include "designer/anim/AniNames.h"
#include "designer/anim/AniParts.h"
#include "designer/board/uiCfgItem.h"
#include "designer/board/uiMenu.h"
#include "designer/tree/uiNode.h"

#include "GUI/Source/uiBMText.h"

#include <cstring>

GUI_IMPLEMENT_CLASS(uiAniPropBoard, uiDrawCtrl)

namespace {

uiAniPropBoard* s_lpAniPropBoard = nullptr;

constexpr TextLayout kLeft = -1;
constexpr TextLayout kCentred = 0;

// A missing row or a row without text matches nothing, so callers need no null checks of their
// own.
bool Reads(const uiCfgItem* row, const char* text) {
  const char* shown = row ? row->GetText() : nullptr;
  return shown && std::strcmp(shown, text) == 0;
}

// A missing menu counts as closed and so cannot keep the picker open.
bool Shown(const GUI* widget) { return widget && widget->IsRender(); }

}  // namespace

uiAniPropBoard::~uiAniPropBoard() {
  // Only the shared instance clears the pointer; destroying another picker leaves it alone.
  if (s_lpAniPropBoard == this) s_lpAniPropBoard = nullptr;
}

void uiAniPropBoard::InitAniPropBoard(GUI* parent) { MakeSharedPicker(s_lpAniPropBoard, parent, "uiAniPropBoard", 230, 152); }

uiAniPropBoard* uiAniPropBoard::GetAniPropBoard() { return s_lpAniPropBoard; }

BOOL uiAniPropBoard::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* extra) {
  if (!uiDrawCtrl::Create(caption, w, h, owner, extra)) return FALSE;
  DrawPickerBack(*this);
  return CreateAllItem() ? TRUE : FALSE;
}

bool uiAniPropBoard::CreateAllItem() {
  if (!m_lpAction) {
    if (!(m_lpAction = MakeChild<uiCfgItem>(*this, "编辑", 140, 24, 80, 8))) return false;
    m_lpAction->InitWithMenu(uiMenu::GetMenu(uiMenu::MENU_KEYFRAME));
  }
  if (!m_lpProp) {
    if (!(m_lpProp = MakeChild<uiCfgItem>(*this, "桢类型", 140, 24, 80, 44))) return false;
    m_lpProp->InitWithMenu(uiMenu::GetMenu(uiMenu::MENU_ANI_PROPERTY));
  }
  if (!m_lpValue) {
    if (!(m_lpValue = MakeChild<uiCfgItem>(*this, "数值", 140, 24, 80, 80))) return false;
    m_lpValue->InitWithEdit(uiCfgItem::kWordInput);
  }
  if (!m_lpConfirm) {
    if (!(m_lpConfirm = MakeChild<uiNode>(*this, "NodeOK", 120, 26, 90, 116))) return false;
    m_lpConfirm->DisableCheck();
    if (uiBMText* label = m_lpConfirm->GetLPText()) label->SetHorzLayout(kCentred);
    m_lpConfirm->SetText("确认");
  }
  Reset();
  return true;
}

BOOL uiAniPropBoard::OnUpdate(FLOAT) { return TRUE; }

// The free names replace the old list, but the taken ones are added to theirs, so this relies on a
// Reset since the last showing.
void uiAniPropBoard::ShowWithProps(const std::vector<std::string>& free, const std::vector<GUISequenceType>& existing) {
  SetRender(TRUE);
  for (GUISequenceType type : existing)
    if (const char* name = PropertyName(type)) m_vctExist.emplace_back(name);
  m_vctFree = free;
}

// Hiding the value row matters beyond looks: OnConfirm takes a visible one as a request to add.
void uiAniPropBoard::Reset() {
  m_vctExist.clear();
  m_vctFree.clear();
  if (m_lpAction) m_lpAction->SetText("");
  for (uiCfgItem* row : {m_lpProp, m_lpValue}) {
    if (!row) continue;
    row->SetText("");
    row->SetRender(FALSE);
  }
  if (m_lpConfirm) m_lpConfirm->SetRender(FALSE);
}

// Both actions share one property menu, so its entries are swapped here before the property row
// appears.
void uiAniPropBoard::OnActionPicked() {
  if (uiMenu* menu = uiMenu::GetMenu(uiMenu::MENU_ANI_PROPERTY)) {
    if (Reads(m_lpAction, kAdd))
      menu->CreateMenuNode(m_vctFree, kLeft);
    else if (!m_vctExist.empty())
      menu->CreateMenuNode(m_vctExist, kLeft);
  }
  if (m_lpProp) m_lpProp->SetRender(TRUE);
}

// A property without a proposed value still gets the value row, left for typing. After a Reset,
// picking kDelete and then a property shows only the confirm button, and OnConfirm reports add as
// false with an empty value.
void uiAniPropBoard::OnPropPicked() {
  if (!m_lpProp || !m_lpValue || !m_lpAction) return;
  if (Reads(m_lpAction, kAdd)) {
    if (const char* proposed = ProposedValue(m_lpProp->GetText())) m_lpValue->SetText(proposed);
    m_lpValue->SetRender(TRUE);
  }
  if (m_lpConfirm) m_lpConfirm->SetRender(TRUE);
}

void uiAniPropBoard::OnConfirm() {
  if (!m_lpCallBack || !m_lpValue || !m_lpProp) return;
  // The texts are read, and the callback made, before Reset blanks the rows they come from.
  const GUISequenceType type = PropertyTypeOf(m_lpProp->GetText());
  const char* value = m_lpValue->GetText();
  // The choice between adding and removing is whether the value row shows.
  m_lpCallBack->OnAniPropCallBack(type, m_lpValue->IsRender() != 0, value ? value : "");
  Reset();
  SetRender(FALSE);
}

void uiAniPropBoard::OnCursorDown(UINT id, FLOAT x, FLOAT y) {
  // A touch on an open menu may lie outside the picker's own area, so neither menu may be showing
  // when an outside touch closes it.
  if (IsRender() && !Shown(uiMenu::GetMenu(uiMenu::MENU_ANI_PROPERTY)) &&
      !Shown(uiMenu::GetMenu(uiMenu::MENU_KEYFRAME)) && !TestPointIn(x, y)) {
    Reset();
    SetRender(FALSE);
  }
  uiDrawCtrl::OnCursorDown(id, x, y);
}

UINT uiAniPropBoard::OnChildCommand(HGUI from, UINT cmd, UINT, DWORD) {
  // Without this check a command with no sender would match a row not yet made, whose pointer is
  // null too.
  if (!from) return 0;
  if (cmd == DesignerCodes::kEditMade && from == m_lpAction) {
    OnActionPicked();
  } else if (cmd == DesignerCodes::kEditMade && from == m_lpProp) {
    OnPropPicked();
  } else if (cmd == DesignerCodes::kNodeClicked && from == m_lpConfirm) {
    OnConfirm();
  }
  return 0;
}
