/*
 * Backs a text widget with a label node and forwards layout, font and limit calls to it. Create
 * makes a default label or copies the one of another text control, then records it with a back
 * pointer to the widget. Later calls find the label through Box and give a neutral answer without
 * one; setting, formatting and inserting text, and the colours, go through inherited helpers
 * instead.
 */
#include "GUI/Source/uiTextCtrl.h"

#include "GUI/Source/GuiBridge.h"
#include "GUI/Source/RenewRecord.h"
#include "GUI/Source/TrueTypeLabel.h"

#include <cstdarg>

GUI_IMPLEMENT_CLASS(uiTextCtrl, GUI)

BOOL uiTextCtrl::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* source) {
  if (GetNode() && !dynamic_cast<TrueTypeLabel*>(GetNode())) return FALSE;
  auto* from = static_cast<HGUI>(source);
  const TrueTypeLabel* model = nullptr;
  // The source arrives untyped and is taken as HGUI before its kind can be tested, so callers must
  // pass null or a widget. A widget of another kind is ignored and a default label is made; a text
  // control without a label makes the creation fail.
  if (from && from->TestKindOf(&classuiTextCtrl)) {
    model = dynamic_cast<const TrueTypeLabel*>(from->GetNode());
    if (!model) return FALSE;
  }
  TrueTypeLabel* label =
      model ? TrueTypeLabel::create(*model)
            : TrueTypeLabel::create("", "Thonburi", 16,
                                    {static_cast<float>(w), static_cast<float>(h)},
                                    engine::TextRenderer::kAlignCenter,
                                    engine::TextRenderer::kAlignTop);
  if (!label) return FALSE;
  // The copy is complete before the old record goes, so a control can even be its own source.
  if (GetNode()) RenewRecord(this);
  GetAtr()->SetCaption(caption);
  GetAtr()->SetOwner(owner);
  GetAtr()->SetNode(label);
  label->setUserData(this);
  return TRUE;
}

// Gives null both for a missing node, which HasNode reports under the operation's name, and for a
// node that is no label.
TrueTypeLabel* uiTextCtrl::Box(const char* operation) const {
  if (!HasNode(operation)) return nullptr;
  return dynamic_cast<TrueTypeLabel*>(GetNode());
}

void uiTextCtrl::ClearText() {
  if (TrueTypeLabel* label = Box("ClearText")) label->clearText();
}

LPCSTR uiTextCtrl::GetText() {
  const TrueTypeLabel* label = Box("GetText");
  return label ? label->getString().c_str() : nullptr;
}

UINT uiTextCtrl::GetTextLength() {
  const TrueTypeLabel* label = Box("GetTextLength");
  return label ? label->getTextLength() : 0;
}

UINT uiTextCtrl::GetLineLimit() {
  const TrueTypeLabel* label = Box("GetLineLimit");
  return label ? label->getLineLimit() : 0;
}

UINT uiTextCtrl::SetLineLimit(UINT limit) {
  TrueTypeLabel* label = Box("SetLineLimit");
  if (!label) return 0;
  label->setLineLimit(limit);
  // Read back from the label, so the caller learns the limit the label holds and not just the one
  // asked for.
  return label->getLineLimit();
}

UINT uiTextCtrl::InsertText(UINT pos, LPCSTR text, UINT) { return InsertThroughNode(pos, text); }

UINT uiTextCtrl::SetText(LPCSTR text, UINT) { return Show(text ? text : ""); }

UINT uiTextCtrl::Format(LPCSTR format, ...) {
  std::va_list args;
  va_start(args, format);
  const UINT length = ShowFormatted(format, args);
  va_end(args);
  return length;
}

BOOL uiTextCtrl::HasEndEllipsis() {
  const TrueTypeLabel* label = Box("HasEndEllipsis");
  return label && label->isEndEllipsis() ? TRUE : FALSE;
}

BOOL uiTextCtrl::SetEndEllipsis(BOOL on) {
  TrueTypeLabel* label = Box("SetEndEllipsis");
  if (!label) return FALSE;
  label->setEndEllipsis(on != FALSE);
  return TRUE;
}

DWORD uiTextCtrl::GetTextColor() { return GetColor(); }

BOOL uiTextCtrl::SetTextColor(DWORD colour) { return SetColor(colour); }

TextLayout uiTextCtrl::GetHorzLayout() {
  const TrueTypeLabel* label = Box("GetHorzLayout");
  // Layout numbers lie one below the label's alignment numbers, so alignment 1 reads as 0. The
  // answer without a label is 0 too, so the two cannot be told apart here.
  return label ? label->getHorizontalAlignment() - 1 : 0;
}

TextLayout uiTextCtrl::GetVertLayout() {
  const TrueTypeLabel* label = Box("GetVertLayout");
  return label ? label->getVerticalAlignment() - 1 : 0;
}

void uiTextCtrl::SetHorzLayout(TextLayout layout) {
  // The inverse of GetHorzLayout: layout 0 is stored as alignment 1, layout 2 as alignment 3. The
  // vertical pair keeps the same offset, and getter and setter must change together.
  if (TrueTypeLabel* label = Box("SetHorzLayout")) label->setHorizontalAlignment(layout + 1);
}

void uiTextCtrl::SetVertLayout(TextLayout layout) {
  if (TrueTypeLabel* label = Box("SetVertLayout")) label->setVerticalAlignment(layout + 1);
}

LPCSTR uiTextCtrl::GetFontName() {
  const TrueTypeLabel* label = Box("GetFontName");
  return label ? label->getFontName().c_str() : nullptr;
}

void uiTextCtrl::SetFontName(LPCSTR name) {
  if (TrueTypeLabel* label = Box("SetFontName")) label->setFontName(name ? name : "");
}

LONG uiTextCtrl::GetFontSize() {
  const TrueTypeLabel* label = Box("GetFontSize");
  // The cast drops a fraction, so a label size of 16.5 reads as 16.
  return label ? static_cast<LONG>(label->getFontSize()) : 0;
}

void uiTextCtrl::SetFontSize(LONG size) {
  if (TrueTypeLabel* label = Box("SetFontSize")) label->setFontSize(static_cast<float>(size));
}

tagSize uiTextCtrl::GetDimensions() {
  const TrueTypeLabel* label = Box("GetDimensions");
  return label ? GuiBridge::getSize(label->getDimensions()) : tagSize();
}

void uiTextCtrl::SetDimensions(const tagSize& size) {
  if (TrueTypeLabel* label = Box("SetDimensions")) label->setDimensions(GuiBridge::getSize(size));
}
