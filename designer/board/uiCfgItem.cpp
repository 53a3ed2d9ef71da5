/*
 * Draws one value row and turns what the user does on it into a new value for the owner. A press
 * darkens the row; the release, if the mouse has not left meanwhile, starts input in the text
 * field or opens the shared menu or resource board. A choice comes back through the callback, a
 * typed value through the field's return command, and both end in Changed. The Init methods decide
 * which way applies and may be called again to switch.
 */
#include "designer/board/uiCfgItem.h"

#include "designer/DesignerCodes.h"
#include "designer/tree/DrawRect.h"
#include "designer/tree/uiDrawCrop.h"
#include "designer/board/uiMenu.h"
#include "designer/board/uiResBoard.h"

#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/uiBMText.h"

#include <algorithm>

GUI_IMPLEMENT_CLASS(uiCfgItem, uiDrawCtrl)

namespace {

constexpr DWORD kBlack = 0xFF000000;

}  // namespace

uiCfgItem::~uiCfgItem() = default;

BOOL uiCfgItem::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* extra) {
  const BOOL made = uiDrawCtrl::Create(caption, w, h, owner, extra);
  if (!made) return made;
  auto* title = new uiBMText();
  if (title->Create("CfgItemTitle", 0, 0, nullptr, nullptr) && AppendChild(title, 0, 0)) {
    m_lpTitle = title;
    title->SetFontSize(h - 6);
    title->SetBorderStyle(1);
    title->SetCapture(FALSE);
    title->SetText(caption, 0);
    title->SetReference(this, HOR_ALIGN::LEFT_RIGHT, VER_ALIGN::CENTER_CENTER, {-4, 0});
  } else {
    // A failed caption does not fail the row: m_lpTitle stays null and OnBeforeRender counts its
    // width as 0.
    delete title;
  }
  Refresh();
  return made;
}

BOOL uiCfgItem::OnUpdate(FLOAT) { return TRUE; }

void uiCfgItem::Refresh() {
  Clear();
  const FLOAT w = GetGuiW();
  const FLOAT h = GetGuiH();
  if (m_nClickState == 0) {
    DrawRect(*this, {0, 0, w, h}, 0xFFEAEAEA, 0, 0xFFABABAB);
  } else if (m_nClickState == 1) {
    // The pressed face has the same size, moved 1 unit right and down. A state other than 0 or 1
    // leaves the row cleared.
    DrawRect(*this, {1, 1, w + 1, h + 1}, 0xFFCBCBCB, 0, 0xFFABABAB);
  }
}

void uiCfgItem::SetClickState(int state) {
  if (state == m_nClickState) return;
  m_nClickState = state;
  Refresh();
}

void uiCfgItem::InitWithEdit(EditCtrlInputMode mode) {
  m_lpMenu = nullptr;
  if (m_lpContent) {
    RemoveChild(m_lpContent, TRUE);
    m_lpContent = nullptr;
  }
  if (m_lpEdit) return;
  const LONG h = static_cast<LONG>(GetGuiH());
  auto* edit = new uiEditCtrl();
  // A row 24 high gets a field 30 high; centred, it stands 3 over and 3 under, the margin that the
  // clip in OnBeforeRender allows for.
  if (!edit->Create("CfgItemEdit", static_cast<LONG>(GetGuiW()), h + 6, this, nullptr) ||
      !AppendChild(edit, 0, 0)) {
    delete edit;
    return;
  }
  m_lpEdit = edit;
  edit->SetCapture(FALSE);
  edit->SetFont("Thonburi", h);
  edit->SetTextColor(kBlack);
  edit->SetInputMode(mode);
  edit->SetReference(this, HOR_ALIGN::LEFT_LEFT, VER_ALIGN::CENTER_CENTER, {0, 0});
}

void uiCfgItem::RemoveEdit() {
  if (!m_lpEdit) return;
  RemoveChild(m_lpEdit, TRUE);
  m_lpEdit = nullptr;
}

void uiCfgItem::MakeContent() {
  if (m_lpContent) return;
  const LONG h = static_cast<LONG>(GetGuiH());
  auto* content = new uiBMText();
  if (!content->Create("CfgItemContent", static_cast<LONG>(GetGuiW()), 0, nullptr, nullptr) ||
      !AppendChild(content, 0, 0)) {
    delete content;
    return;
  }
  m_lpContent = content;
  content->SetFontSize(h - 6);
  content->SetTextColor(kBlack);
  content->SetCapture(FALSE);
  content->SetEndEllipsis(TRUE);
  content->SetReference(this, HOR_ALIGN::LEFT_LEFT, VER_ALIGN::CENTER_CENTER, {4, 0});
}

void uiCfgItem::InitWithMenu(uiMenu* menu) {
  if (!menu) return;
  // The field goes first, since SetText, GetText and the click handler prefer it to the value text
  // while it exists.
  RemoveEdit();
  m_lpMenu = menu;
  MakeContent();
}

void uiCfgItem::InitWithResBoard(uiResBoard* board) {
  if (!board) return;
  RemoveEdit();
  m_lpResBoard = board;
  MakeContent();
}

void uiCfgItem::SetText(const char* text) {
  if (!text) return;
  if (m_lpEdit)
    m_lpEdit->SetText(text, 0);
  else if (m_lpContent)
    m_lpContent->SetText(text, 0);
}

LPCSTR uiCfgItem::GetText() const {
  if (m_lpEdit) return m_lpEdit->GetText();
  return m_lpContent ? m_lpContent->GetText() : nullptr;
}

void uiCfgItem::PlaceMenu() {
  GUI* parent = m_lpMenu->GetParent();
  Rect row;
  GetWorldRect(row);
  Rect origin;
  parent->GetWorldRect(origin);
  const FLOAT mw = m_lpMenu->GetGuiW();
  const FLOAT mh = m_lpMenu->GetGuiH();
  // Subtracting the parent's origin turns world coordinates into the parent's own. With the parent
  // at 0, a row ending at 400 and spanning 100 to 124, and a menu 140 by 64: x = 400 - 10 - 140 =
  // 250, y = 112 - 32 = 80.
  const FLOAT x = row.right - 10 - mw - origin.left;
  const FLOAT y = (row.top + row.bottom) / 2 - mh / 2 - origin.top;
  // std::clamp needs an upper bound not below the lower one; the max with 0 ensures that for a
  // menu larger than its parent, which then starts at 0.
  m_lpMenu->SetStartPos(std::clamp(x, 0.0f, std::max(0.0f, parent->GetGuiW() - mw)),
                        std::clamp(y, 0.0f, std::max(0.0f, parent->GetGuiH() - mh)));
}

void uiCfgItem::OnMouseLButton(FLOAT x, FLOAT y, UINT state) {
  if (state == BUTTON_PRESSED) {
    SetClickState(1);
  } else if (state == BUTTON_RELEASED && m_nClickState == 1) {
    if (m_lpEdit) {
      m_lpEdit->AttachWithIME();
    } else if (m_lpMenu && m_lpMenu->GetParent()) {
      PlaceMenu();
      m_lpMenu->BringToTop();
      // The menu is shared, so the row claims the callback at each opening; otherwise the choice
      // would go to the row that opened it before.
      m_lpMenu->SetMenuCallBack(this);
      m_lpMenu->ClearFocusState();
      m_lpMenu->SetRender(TRUE);
    } else if (m_lpResBoard && m_lpContent) {
      m_lpResBoard->BringToTop();
      m_lpResBoard->SetResBoardCallBack(this);
      const char* value = m_lpContent->GetText();
      m_lpResBoard->ShowBoard(value ? value : "");
    }
  }
  uiDrawCtrl::OnMouseLButton(x, y, state);
}

void uiCfgItem::OnBeforeRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h) {
  if (m_lpEdit) {
    // The field stands 3 units over and under the row; the caption ends 4
    // units before it.
    const FLOAT caption = m_lpTitle ? static_cast<FLOAT>(m_lpTitle->GetDimensions().cx) + 4 : 0;
    // A caption 60 wide moves the clip's left edge to x - 64 and widens it to w + 64. This push
    // and the pop in OnAfterRender both depend on m_lpEdit, so the field must not be made or
    // removed between them.
    uiDrawCrop::PushClip(*this, uiDrawCrop::CropRect(this, x - caption, y - 3, w + caption, h + 6));
  }
  uiDrawCtrl::OnBeforeRender(x, y, w, h);
}

void uiCfgItem::OnAfterRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h) {
  uiDrawCtrl::OnAfterRender(x, y, w, h);
  if (m_lpEdit) uiDrawCrop::PopClip(*this);
}

void uiCfgItem::OnMouseLeave() {
  SetClickState(0);
  uiDrawCtrl::OnMouseLeave();
}

void uiCfgItem::Changed() { SendChildCommand(DesignerCodes::kEditMade, GetHandle(), 0); }

void uiCfgItem::OnMenuCallBack(uiMenu* menu, const char* text) {
  // A menu this row has given up may still hold it as callback; its choices are dropped here.
  if (!menu || menu != m_lpMenu || !m_lpContent) return;
  m_lpContent->SetText(text ? text : "", 0);
  Changed();
}

void uiCfgItem::OnResBoardCallBack(uiResBoard* board, const char* name) {
  if (!board || board != m_lpResBoard || !m_lpContent) return;
  m_lpContent->SetText(name ? name : "", 0);
  Changed();
}

UINT uiCfgItem::OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) {
  // Without a field m_lpEdit is null, and the test of from keeps a null sender from matching it.
  if (cmd == GUICMD_EDIT_RETURN && from && from == m_lpEdit) Changed();
  return uiDrawCtrl::OnChildCommand(from, cmd, w, l);
}
