#include "GUI/Source/uiTextCtrl.h"

#include "GUI/Source/GuiBridge.h"
#include "GUI/Source/GuiHelpers.h"
#include "GUI/Source/RenewRecord.h"
#include "GUI/Source/TrueTypeLabel.h"

#include <cstdarg>

GUI_IMPLEMENT_CLASS(uiTextCtrl, GUI)

BOOL uiTextCtrl::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* source) {
  if (GetNode() && !dynamic_cast<TrueTypeLabel*>(GetNode())) return FALSE;
  auto* from = static_cast<HGUI>(source);
  const TrueTypeLabel* model = nullptr;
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
  if (GetNode()) RenewRecord(this);
  GetAtr()->SetCaption(caption);
  GetAtr()->SetOwner(owner);
  GetAtr()->SetNode(label);
  label->setUserData(this);
  return TRUE;
}

TrueTypeLabel* uiTextCtrl::Label(const char* operation) const {
  if (!HasNode(operation)) return nullptr;
  return dynamic_cast<TrueTypeLabel*>(GetNode());
}

UINT uiTextCtrl::Show(std::string text) {
  TrueTypeLabel* label = Label("SetText");
  if (!label) return 0;
  ToUTF8(text);
  label->setString(text);
  return label->getTextLength();
}

void uiTextCtrl::ClearText() {
  if (TrueTypeLabel* label = Label("ClearText")) label->clearText();
}

LPCSTR uiTextCtrl::GetText() {
  const TrueTypeLabel* label = Label("GetText");
  return label ? label->getString().c_str() : nullptr;
}

UINT uiTextCtrl::GetTextLength() {
  const TrueTypeLabel* label = Label("GetTextLength");
  return label ? label->getTextLength() : 0;
}

UINT uiTextCtrl::GetLineLimit() {
  const TrueTypeLabel* label = Label("GetLineLimit");
  return label ? label->getLineLimit() : 0;
}

UINT uiTextCtrl::SetLineLimit(UINT limit) {
  TrueTypeLabel* label = Label("SetLineLimit");
  if (!label) return 0;
  label->setLineLimit(limit);
  return label->getLineLimit();
}

UINT uiTextCtrl::InsertText(UINT pos, LPCSTR text, UINT) {
  TrueTypeLabel* label = Label("InsertText");
  if (!label) return 0;
  std::string insert = text ? text : "";
  ToUTF8(insert);
  if (!insert.empty()) label->insertText(pos, insert);
  return label->getTextLength();
}

UINT uiTextCtrl::SetText(LPCSTR text, UINT) { return Show(text ? text : ""); }

UINT uiTextCtrl::Format(LPCSTR format, ...) {
  static char buffer[1024];
  std::va_list args;
  va_start(args, format);
  utf8FormatInto(buffer, format, args);
  va_end(args);
  return Show(buffer);
}

BOOL uiTextCtrl::HasEndEllipsis() {
  const TrueTypeLabel* label = Label("HasEndEllipsis");
  return label && label->isEndEllipsis() ? TRUE : FALSE;
}

BOOL uiTextCtrl::SetEndEllipsis(BOOL on) {
  TrueTypeLabel* label = Label("SetEndEllipsis");
  if (!label) return FALSE;
  label->setEndEllipsis(on != FALSE);
  return TRUE;
}

DWORD uiTextCtrl::GetTextColor() { return GetColor(); }

BOOL uiTextCtrl::SetTextColor(DWORD colour) { return SetColor(colour); }

TextLayout uiTextCtrl::GetHorzLayout() {
  const TrueTypeLabel* label = Label("GetHorzLayout");
  return label ? label->getHorizontalAlignment() - 1 : 0;
}

TextLayout uiTextCtrl::GetVertLayout() {
  const TrueTypeLabel* label = Label("GetVertLayout");
  return label ? label->getVerticalAlignment() - 1 : 0;
}

void uiTextCtrl::SetHorzLayout(TextLayout layout) {
  if (TrueTypeLabel* label = Label("SetHorzLayout")) label->setHorizontalAlignment(layout + 1);
}

void uiTextCtrl::SetVertLayout(TextLayout layout) {
  if (TrueTypeLabel* label = Label("SetVertLayout")) label->setVerticalAlignment(layout + 1);
}

LPCSTR uiTextCtrl::GetFontName() {
  const TrueTypeLabel* label = Label("GetFontName");
  return label ? label->getFontName().c_str() : nullptr;
}

void uiTextCtrl::SetFontName(LPCSTR name) {
  if (TrueTypeLabel* label = Label("SetFontName")) label->setFontName(name ? name : "");
}

LONG uiTextCtrl::GetFontSize() {
  const TrueTypeLabel* label = Label("GetFontSize");
  return label ? static_cast<LONG>(label->getFontSize()) : 0;
}

void uiTextCtrl::SetFontSize(LONG size) {
  if (TrueTypeLabel* label = Label("SetFontSize")) label->setFontSize(static_cast<float>(size));
}

tagSize uiTextCtrl::GetDimensions() {
  const TrueTypeLabel* label = Label("GetDimensions");
  return label ? GuiBridge::getSize(label->getDimensions()) : tagSize();
}

void uiTextCtrl::SetDimensions(const tagSize& size) {
  if (TrueTypeLabel* label = Label("SetDimensions")) label->setDimensions(GuiBridge::getSize(size));
}
