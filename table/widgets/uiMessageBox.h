#pragma once
// The in-scene message box: a configured panel with OK, cancel and close
// buttons and a countdown text. It closes itself when one of its buttons is
// clicked or when its countdown runs out, and tells its owner which way,
// with the notify id the caller gave it: 1107 timed out, 1109 OK, 1110
// cancel, 1111 close. Each closing sends exactly one command: a closing
// button also ends the countdown.
//
//   box->SetParts(ok, cancel, close, countdown);   // children of the box
//   box->SetOnlyShowOK(TRUE);                       // cancel hidden, OK centred
//   box->SetOutTime(10, kPurposeReconnect);         // "10秒后关闭" ... then 1107
//   box->SetRender(TRUE);
//
// The countdown runs on whole seconds of the toolkit's tick clock. The parts
// belong to the widget tree; the box only points at them. Main thread only.

#include "GUI/Source/GUI.h"

class uiBMText;

class uiMessageBox : public GUI {
  GUI_DECLARE_CLASS(uiMessageBox)

 public:
  ~uiMessageBox() override;

  BOOL OnCreate(LONG w, LONG h) override;
  // The countdown: the text shows the seconds left; past the deadline 1107
  // and the box hides.
  BOOL OnUpdate(FLOAT dt) override;
  // A click of a button: re-centre when asked, hide, 1109/1110/1111.
  UINT OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) override;

  void SetParts(HGUI ok, HGUI cancel, HGUI close, uiBMText* countdown);
  void SetReverseCenter(BOOL on) { m_bReverseCenter = on ? TRUE : FALSE; }
  BOOL GetReverseCenter() const { return m_bReverseCenter; }
  // Seconds != 0: the notify id and the countdown are taken and the
  // deadline set; the countdown text shows. 0: no countdown, the notify id
  // kept, the text hidden. Answers the countdown.
  UINT SetOutTime(UINT seconds, UINT notifyId);
  UINT GetOutTime() const { return m_nOutTime; }
  UINT GetNotifyID() const { return m_nNotifyID; }
  void SetNotifyID(UINT id) { m_nNotifyID = id; }
  // On: cancel hidden, OK moved between the two x positions; off: back.
  // Nothing when unchanged or when OK or cancel is missing.
  void SetOnlyShowOK(BOOL on);
  BOOL IsOnlyShowOK() const { return m_bOnlyOK; }

 private:
  void Close(UINT command);

  BOOL m_bReverseCenter = FALSE;
  HGUI m_lpOK = nullptr;
  HGUI m_lpCancel = nullptr;
  HGUI m_lpClose = nullptr;
  uiBMText* m_lpOutText = nullptr;
  UINT m_nNotifyID = 0;
  UINT m_nOutTime = 0;
  UINT m_nDeadline = 0;
  FLOAT m_fOKPlace = 0;
  BOOL m_bOnlyOK = FALSE;
};
