/*
 * Edits the easing of a key frame through two rows and sends each change straight on, with no
 * confirm step. InitWithKeyframe fills the rows, and OnChildCommand reads both back whichever one
 * changed, so the callback gets a complete pair. The picker only reads the key frame; storing the
 * result is left to the callback, which must be set before a change can be reported.
 */
#include "designer/anim/uiEasingBoard.h"

#include "designer/DesignerCodes.h"
#include "designer/anim/AniNames.h"
#include "designer/anim/AniParts.h"
#include "designer/board/uiCfgItem.h"
#include "designer/board/uiMenu.h"

#include "GUI/Source/GUIKeyframe.h"

#include <cstdio>

GUI_IMPLEMENT_CLASS(uiEasingBoard, uiDrawCtrl)

namespace {

uiEasingBoard* s_lpEasingBoard = nullptr;

}  // namespace

uiEasingBoard::~uiEasingBoard() {
  if (s_lpEasingBoard == this) s_lpEasingBoard = nullptr;
}

void uiEasingBoard::InitEasingBoard(GUI* parent) { MakeSharedPicker(s_lpEasingBoard, parent, "uiEasingBoard", 230, 68); }

uiEasingBoard* uiEasingBoard::GetEasingBoard() { return s_lpEasingBoard; }

BOOL uiEasingBoard::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* extra) {
  if (!uiDrawCtrl::Create(caption, w, h, owner, extra)) return FALSE;
  DrawPickerBack(*this);
  return CreateAllItem() ? TRUE : FALSE;
}

// Rows already made are kept, so a call after a failure goes on from the row that was missing.
bool uiEasingBoard::CreateAllItem() {
  if (!m_lpType) {
    if (!(m_lpType = MakeChild<uiCfgItem>(*this, "渐变类型", 140, 24, 80, 4))) return false;
    m_lpType->InitWithMenu(uiMenu::GetMenu(uiMenu::MENU_EASING));
  }
  if (!m_lpOption) {
    if (!(m_lpOption = MakeChild<uiCfgItem>(*this, "渐变数值", 140, 24, 80, 40))) return false;
    m_lpOption->InitWithEdit(uiCfgItem::kWordInput);
  }
  return true;
}

BOOL uiEasingBoard::OnUpdate(FLOAT) { return TRUE; }

void uiEasingBoard::InitWithKeyframe(GUIKeyframe* keyframe) {
  if (!keyframe) return;
  if (m_lpOption) {
    char text[64];
    // One decimal is shown, so an option of 1.70158 reads 1.7.
    std::snprintf(text, sizeof text, "%0.1f", static_cast<double>(keyframe->getEasingOpt()));
    m_lpOption->SetText(text);
  }
  if (m_lpType) {
    const int type = keyframe->getEasingType();
    if (const char* name = EasingName(type)) {
      m_lpType->SetText(name);
    } else {
      // A type the picker cannot name shows as its number; picking a name
      // replaces it.
      char number[16];
      std::snprintf(number, sizeof number, "%d", type);
      m_lpType->SetText(number);
    }
  }
}

void uiEasingBoard::OnCursorDown(UINT id, FLOAT x, FLOAT y) {
  const uiMenu* menu = uiMenu::GetMenu(uiMenu::MENU_EASING);
  // A touch on the open menu may fall outside the picker, so it must not close it; a missing menu
  // counts as closed.
  if (IsRender() && !(menu && menu->IsRender()) && !TestPointIn(x, y)) SetRender(FALSE);
  uiDrawCtrl::OnCursorDown(id, x, y);
}

UINT uiEasingBoard::OnChildCommand(HGUI from, UINT cmd, UINT, DWORD) {
  if (cmd != DesignerCodes::kEditMade || !from || !m_lpType || !m_lpOption || !m_lpCallBack) return 0;
  if (from != m_lpType && from != m_lpOption) return 0;
  const EASEING_TYPE type = EasingTypeOf(m_lpType->GetText());
  // A new type brings its own default option. It has to be set before the option is read for the
  // callback, or the new type would go out with the old type's value.
  if (from == m_lpType) m_lpOption->SetText(EasingDefaultOption(type));
  m_lpCallBack->OnEasingCallBack(type, m_lpOption->GetText());
  return 0;
}
