/*
 * Closes a panel on a button click or when time runs out, and reports which it was together with
 * the notify id. SetOutTime stores a deadline in whole seconds, which OnUpdate compares with the
 * clock each frame; a deadline of 0 means no countdown. Clicks arrive in OnChildCommand and go
 * through Close, which also drops the deadline.
 */
#include "table/widgets/uiMessageBox.h"

#include "GUI/Source/WidgetCodes.h"

#include "GUI/Source/GuiHelpers.h"
#include "GUI/Source/uiBMText.h"

GUI_IMPLEMENT_CLASS(uiMessageBox, GUI)

namespace {
UINT nowSeconds() { return static_cast<UINT>(GetTickCount()) / 1000; }
}  // namespace

uiMessageBox::~uiMessageBox() = default;

BOOL uiMessageBox::OnCreate(LONG, LONG) { return TRUE; }

BOOL uiMessageBox::OnUpdate(FLOAT dt) {
  if (m_nDeadline != 0) {
    const UINT now = nowSeconds();
    // The deadline must be passed, not just reached: 10 seconds set at second 100 show 0 at 110
    // and time out at 111.
    if (m_nDeadline < now) {
      m_nDeadline = 0;
      SendChildCommand(WidgetCodes::kMsgBoxTimeOut, m_nNotifyID, 0);
      SetRender(FALSE);
    } else if (m_lpOutText) {
      m_lpOutText->Format("%u秒后关闭", m_nDeadline - now);
    }
  }
  return GUI::OnUpdate(dt);
}

UINT uiMessageBox::OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) {
  if (cmd == WidgetCodes::kClick && from) {
    if (from == m_lpOK) {
      Close(WidgetCodes::kMsgBoxOK);
    } else if (from == m_lpCancel) {
      Close(WidgetCodes::kMsgBoxCancel);
    } else if (from == m_lpClose) {
      Close(WidgetCodes::kMsgBoxClose);
    }
  }
  return GUI::OnChildCommand(from, cmd, w, l);
}

void uiMessageBox::Close(UINT command) {
  if (m_bReverseCenter && GetParent()) SetCenter(GetParent(), 0, 0);
  SetRender(FALSE);
  // The box is closed now: a countdown left running would close it a
  // second time.
  m_nDeadline = 0;
  // Sent last, so a receiver that shows the box again or sets a new countdown is not overruled by
  // the steps above.
  SendChildCommand(command, m_nNotifyID, 0);
}

void uiMessageBox::SetParts(HGUI ok, HGUI cancel, HGUI close, uiBMText* countdown) {
  m_lpOK = ok;
  m_lpCancel = cancel;
  m_lpClose = close;
  m_lpOutText = countdown;
}

UINT uiMessageBox::SetOutTime(UINT seconds, UINT notifyId) {
  if (m_lpOutText) m_lpOutText->SetRender(seconds != 0 ? TRUE : FALSE);
  if (seconds != 0) {
    m_nNotifyID = notifyId;
    m_nOutTime = seconds;
    m_nDeadline = nowSeconds() + seconds;
  } else {
    m_nOutTime = 0;
    m_nDeadline = 0;
  }
  return m_nOutTime;
}

void uiMessageBox::SetOnlyShowOK(BOOL on) {
  const BOOL flag = on ? TRUE : FALSE;
  // Returning before the flag is stored lets the same call work later, once both buttons are set.
  if (flag == m_bOnlyOK || !m_lpOK || !m_lpCancel) return;
  m_bOnlyOK = flag;
  if (flag) {
    m_lpCancel->SetVisible(FALSE);
    // Must be read before the move, as it is the only record of where OK goes back to. With OK at
    // 100 and cancel at 300, OK moves to 200.
    m_fOKPlace = m_lpOK->GetStartPosX();
    m_lpOK->SetStartPos((m_lpCancel->GetStartPosX() + m_fOKPlace) * 0.5f, m_lpOK->GetStartPosY());
  } else {
    m_lpCancel->SetVisible(TRUE);
    m_lpOK->SetStartPos(m_fOKPlace, m_lpOK->GetStartPosY());
  }
}
