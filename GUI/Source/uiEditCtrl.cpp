/*
 * Forwards an edit widget's text, font, colour and keyboard calls to the edit-box node held in its
 * attribute record. Create stores the node and points its user data back at the widget; later
 * calls look the node up again, mostly through Box, so a missing or foreign node turns a call into
 * a neutral answer. Text given to InsertText and SetHolderText passes through ToUTF8 here, while
 * SetText and Format leave the work to the TextWidget base.
 */
#include "GUI/Source/uiEditCtrl.h"

#include "GUI/Source/GuiBridge.h"
#include "GUI/Source/GuiHelpers.h"
#include "GUI/Source/RenewRecord.h"
#include "GUI/Source/TextLayout.h"
#include "GUI/Source/WidgetEditBox.h"

#include <cstdarg>

GUI_IMPLEMENT_CLASS(uiEditCtrl, GUI)

BOOL uiEditCtrl::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void*) {
  if (GetNode() && !dynamic_cast<WidgetEditBox*>(GetNode())) return FALSE;
  WidgetEditBox* box = WidgetEditBox::create({static_cast<float>(w), static_cast<float>(h)}, "",
                                             "Thonburi", 16);
  if (!box) return FALSE;
  // The record is renewed only once the new box exists, so a failed creation leaves the widget as
  // it was. The setters below must follow, because they fill the new record.
  if (GetNode()) RenewRecord(this);
  GetAtr()->SetCaption(caption);
  GetAtr()->SetOwner(owner);
  GetAtr()->SetNode(box);
  box->setUserData(this);
  return TRUE;
}

// HasNode deals with a missing node and reports it under the operation's name; the cast then gives
// null for a node of another kind. Callers have to test the result in both cases.
WidgetEditBox* uiEditCtrl::Box(const char* operation) const {
  if (!HasNode(operation)) return nullptr;
  return dynamic_cast<WidgetEditBox*>(GetNode());
}

void uiEditCtrl::ClearText() {
  if (WidgetEditBox* box = Box("ClearText")) box->setText("");
}

// The pointer leads into a string the caller does not own, so copy the text instead of keeping the
// pointer across later calls on the box.
LPCSTR uiEditCtrl::GetText() {
  const WidgetEditBox* box = Box("GetText");
  return box ? box->getText().c_str() : nullptr;
}

UINT uiEditCtrl::SetLineLimit(UINT limit) {
  WidgetEditBox* box = Box("SetLineLimit");
  if (!box) return 0;
  box->setMaxLength(static_cast<int>(limit));
  // Echoes the argument, not a value read back from the box.
  return limit;
}

UINT uiEditCtrl::InsertText(UINT pos, LPCSTR text) {
  WidgetEditBox* box = Box("InsertText");
  if (!box) return 0;
  std::string insert = text ? text : "";
  ToUTF8(insert);
  // The whole text is rebuilt and set again: "xy" at 2 in "abcd" gives "abxycd" and the answer 6.
  // An empty insert skips setText, and the answer is then the length of the unchanged text.
  if (!insert.empty()) box->setText(utf8Insert(box->getText(), pos, insert));
  return box->getTextLength();
}

UINT uiEditCtrl::SetText(LPCSTR text, UINT) { return Show(text ? text : ""); }

UINT uiEditCtrl::Format(LPCSTR format, ...) {
  std::va_list args;
  va_start(args, format);
  // The argument list must be closed in the function that opened it, so the length waits in a
  // local until va_end has run.
  const UINT length = ShowFormatted(format, args);
  va_end(args);
  return length;
}

LPCSTR uiEditCtrl::GetHolderText() {
  const WidgetEditBox* box = Box("GetHolderText");
  return box ? box->getPlaceHolder().c_str() : nullptr;
}

void uiEditCtrl::SetHolderText(LPCSTR text) {
  WidgetEditBox* box = Box("SetHolderText");
  if (!box) return;
  std::string holder = text ? text : "";
  ToUTF8(holder);
  box->setPlaceHolder(holder);
}

UINT uiEditCtrl::GetTextLength() {
  const WidgetEditBox* box = Box("GetTextLength");
  return box ? box->getTextLength() : 0;
}

UINT uiEditCtrl::GetLineLimit() {
  const WidgetEditBox* box = Box("GetLineLimit");
  return box ? static_cast<UINT>(box->getMaxLength()) : 0;
}

BOOL uiEditCtrl::HasEncryption() {
  const WidgetEditBox* box = Box("HasEncryption");
  return box && box->getInputFlag() == engine::EditBox::kInputFlagPassword ? TRUE : FALSE;
}

BOOL uiEditCtrl::SetEncryption(BOOL on) {
  WidgetEditBox* box = Box("SetEncryption");
  if (!box) return FALSE;
  // Switching off sets the plain flag; whatever flag was there before is not restored.
  box->setInputFlag(on ? engine::EditBox::kInputFlagPassword : engine::EditBox::kInputFlagPlain);
  return TRUE;
}

void uiEditCtrl::SetInputMode(EditCtrlInputMode mode) {
  WidgetEditBox* box = Box("SetInputMode");
  if (box && box->getInputMode() != mode) box->setInputMode(mode);
}

// Answers the mode that SetInputMode sets, not the masking, which HasEncryption reports.
EditCtrlInputMode uiEditCtrl::GetEncryption() {
  const WidgetEditBox* box = Box("GetEncryption");
  return box ? box->getInputMode() : kNoInputMode;
}

void uiEditCtrl::SetFont(LPCSTR name, LONG size) {
  auto* box = dynamic_cast<WidgetEditBox*>(GetNode());
  if (!box) return;
  const std::string font = name ? name : "";
  box->setFont(font, static_cast<int>(size));
  box->setPlaceholderFont(font, static_cast<int>(size));
}

// Reads the stored name, which SetFont leaves alone, so after SetFont it can differ from the font
// the box was given.
LPCSTR uiEditCtrl::GetFontName() {
  const WidgetEditBox* box = Box("GetFontName");
  return box ? box->getStoredFontName().c_str() : nullptr;
}

void uiEditCtrl::SetFontName(LPCSTR name) {
  if (WidgetEditBox* box = Box("SetFontName")) box->setFontName(name);
}

LONG uiEditCtrl::GetFontSize() {
  const WidgetEditBox* box = Box("GetFontSize");
  return box ? box->getStoredFontSize() : 0;
}

void uiEditCtrl::SetFontSize(LONG size) {
  if (WidgetEditBox* box = Box("SetFontSize")) box->setFontSize(static_cast<int>(size));
}

DWORD uiEditCtrl::GetTextColor() {
  const WidgetEditBox* box = Box("GetTextColor");
  // The argument type picks the overload of getColor: here an engine colour becomes a DWORD, in
  // SetTextColor a DWORD becomes an engine colour.
  return box ? GuiBridge::getColor(box->getFontColor()) : 0;
}

DWORD uiEditCtrl::SetTextColor(DWORD colour) {
  WidgetEditBox* box = Box("SetTextColor");
  if (!box) return 0;
  box->setFontColor(GuiBridge::getColor(colour));
  return colour;
}

DWORD uiEditCtrl::GetHolderTextColor() {
  const WidgetEditBox* box = Box("GetHolderTextColor");
  return box ? GuiBridge::getColor(box->getPlaceholderFontColor()) : 0;
}

DWORD uiEditCtrl::SetHolderTextColor(DWORD colour) {
  WidgetEditBox* box = Box("SetHolderTextColor");
  if (!box) return 0;
  box->setPlaceholderFontColor(GuiBridge::getColor(colour));
  return colour;
}

BOOL uiEditCtrl::SetNextEditCtrl(uiEditCtrl* next) {
  WidgetEditBox* box = Box("SetNextEditCtrl");
  if (!box || !next) return FALSE;
  // Links box to box, not widget to widget, so next needs its own Create before this call.
  box->setNextEdit(dynamic_cast<WidgetEditBox*>(next->GetNode()));
  return TRUE;
}

BOOL uiEditCtrl::AttachWithIME() {
  WidgetEditBox* box = Box("AttachWithIME");
  if (!box) return FALSE;
  box->editTouchBegan();
  // TRUE means that there was a box to ask, not that the editor has opened.
  return TRUE;
}

BOOL uiEditCtrl::DetachWithIME() {
  WidgetEditBox* box = Box("DetachWithIME");
  if (!box) return FALSE;
  box->editTouchEnd();
  return TRUE;
}
