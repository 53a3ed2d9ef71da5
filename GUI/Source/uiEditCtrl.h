#pragma once
// The text-input widget. Its node is a WidgetEditBox, which hands entry to
// the platform's editor. The owner hears command 528 when return is
// pressed and 128 (w 0) when the editing ends; chained controls
// (SetNextEditCtrl) take over one after another as the keyboard closes.
// Text lengths count UTF-8 bytes.
//
//   uiEditCtrl* user = new uiEditCtrl();
//   user->Create("user", 200, 40, panel, nullptr);    // "Thonburi" 16, plain input
//   user->SetHolderText("name");
//   uiEditCtrl* password = new uiEditCtrl();
//   password->Create("password", 200, 40, panel, nullptr);
//   password->SetEncryption(TRUE);
//   user->SetNextEditCtrl(password);
//
// The operations need a node (logged otherwise; SetFont then does
// nothing) and answer 0 (null, FALSE; GetEncryption 6) for a node of
// another kind. Main thread only.

#include "GUI/Source/TextWidget.h"
#include "GUI/Source/WidgetEditBox.h"

using EditCtrlInputMode = int;

class uiEditCtrl : public TextWidget<uiEditCtrl, WidgetEditBox, &WidgetEditBox::setText> {
  GUI_DECLARE_CLASS(uiEditCtrl)
  friend TextWidget;

 public:
  static constexpr EditCtrlInputMode kNoInputMode = 6;

  // A box of (w, h) with an empty placeholder; the fifth argument is not
  // used. An edit control that has a box already starts afresh: detached,
  // with a new record. FALSE, nothing changed, for a node of another kind
  // or when no box can be made.
  BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* extra) override;

  virtual void ClearText();
  virtual LPCSTR GetText();
  // The editor's maximum input length; n.
  virtual UINT SetLineLimit(UINT limit);
  // At byte offset pos (past the end: at the end; inside a character:
  // before it); nothing for null. The byte length.
  virtual UINT InsertText(UINT pos, LPCSTR text);
  // len is not used; the byte length.
  virtual UINT SetText(LPCSTR text, UINT len);
  virtual UINT Format(LPCSTR format, ...);
  virtual LPCSTR GetHolderText();
  virtual void SetHolderText(LPCSTR text);

  UINT GetTextLength();
  UINT GetLineLimit();
  BOOL HasEncryption();
  // Masked input when on; TRUE.
  BOOL SetEncryption(BOOL on);
  void SetInputMode(EditCtrlInputMode mode);
  // The input mode.
  EditCtrlInputMode GetEncryption();
  // The box's text and placeholder font; the stored name and size stay.
  void SetFont(LPCSTR name, LONG size);
  LPCSTR GetFontName();
  void SetFontName(LPCSTR name);
  LONG GetFontSize();
  void SetFontSize(LONG size);
  DWORD GetTextColor();
  DWORD SetTextColor(DWORD colour);
  DWORD GetHolderTextColor();
  DWORD SetHolderTextColor(DWORD colour);
  // FALSE without a box or for null.
  BOOL SetNextEditCtrl(uiEditCtrl* next);
  // Opens the editor (nothing for a disabled or hidden box); TRUE.
  BOOL AttachWithIME();
  // Closes the keyboard; TRUE.
  BOOL DetachWithIME();

 private:
  WidgetEditBox* Box(const char* operation) const;
};
