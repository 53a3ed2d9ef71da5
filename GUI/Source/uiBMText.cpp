/*
 * Puts the toolkit's text interface over a CBMTextSprite, which holds the text and its whole
 * appearance; the widget keeps no copy. Create attaches the sprite and links it back through its
 * user data. Most other methods fetch it through Box and forward the call, falling back to a zero
 * value when there is none, while text changes go through the helpers of TextWidget.
 */
#include "GUI/Source/uiBMText.h"

#include "GUI/Source/CBMTextSprite.h"
#include "GUI/Source/RenewRecord.h"

#include <cstdarg>

GUI_IMPLEMENT_CLASS(uiBMText, GUI)

BOOL uiBMText::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* font) {
  // A node of another kind is refused before anything is touched, so the widget keeps it
  // unchanged.
  if (GetNode() && !dynamic_cast<CBMTextSprite*>(GetNode())) return FALSE;
  // The untyped argument is read as a C string with the font's path, so callers must pass nothing
  // else.
  const auto* file = static_cast<const char*>(font);
  CBMTextSprite* box = CBMTextSprite::create(
      "", file && *file ? file : kDefaultFont, -1,
      {static_cast<float>(w), static_cast<float>(h)});
  if (!box) return FALSE;
  // Renewed only once the new box exists, so a font that fails to load leaves the old node in
  // place. It must also come before the setters below, which are meant to fill the new record.
  if (GetNode()) RenewRecord(this);
  GetAtr()->SetCaption(caption);
  GetAtr()->SetOwner(owner);
  GetAtr()->SetNode(box);
  // The back link makes the node the owner of this widget: from here on, destroying the node
  // deletes the widget.
  box->setUserData(this);
  return TRUE;
}

// Passes the operation's name to HasNode for the log. A sprite without its bitmap label also
// counts as no box, which is why GetText can use getBMFont without a further test.
CBMTextSprite* uiBMText::Box(const char* operation) const {
  if (!HasNode(operation)) return nullptr;
  auto* box = dynamic_cast<CBMTextSprite*>(GetNode());
  return box && box->getBMFont() ? box : nullptr;
}

void uiBMText::ClearText() {
  if (CBMTextSprite* box = Box("ClearText")) box->clearText();
}

LPCSTR uiBMText::GetText() {
  const CBMTextSprite* box = Box("GetText");
  // No copy is made here, so a caller who needs the text beyond the next change must copy it. Null
  // means there is no box, whereas an empty text gives a pointer to "".
  return box ? box->getBMFont()->getString().c_str() : nullptr;
}

UINT uiBMText::GetTextLength() {
  const CBMTextSprite* box = Box("GetTextLength");
  return box ? box->getTextLength() : 0;
}

UINT uiBMText::GetLineLimit() {
  const CBMTextSprite* box = Box("GetLineLimit");
  return box ? box->getLineLimit() : 0;
}

// Echoes the limit on success, so a result of 0 can mean either a missing box or a limit of 0.
UINT uiBMText::SetLineLimit(UINT limit) {
  CBMTextSprite* box = Box("SetLineLimit");
  if (!box) return 0;
  box->setLineLimit(limit);
  return limit;
}

// The third parameter is left unnamed because the length is not used; text is read as a whole C
// string.
UINT uiBMText::InsertText(UINT pos, LPCSTR text, UINT) { return InsertThroughNode(pos, text); }

// Null is turned into an empty string here, so SetText(nullptr) shows an empty text.
UINT uiBMText::SetText(LPCSTR text, UINT) { return Show(text ? text : ""); }

UINT uiBMText::Format(LPCSTR format, ...) {
  std::va_list args;
  va_start(args, format);
  // The arguments are consumed inside ShowFormatted, so va_end has to wait for its return; the
  // length is kept in a local for that reason.
  const UINT length = ShowFormatted(format, args);
  va_end(args);
  return length;
}

BOOL uiBMText::HasEndEllipsis() {
  const CBMTextSprite* box = Box("HasEndEllipsis");
  return box ? box->isEndEllipsis() : FALSE;
}

// The result tells whether the setting reached a box, not whether the ellipsis is on: switching it
// off also returns TRUE.
BOOL uiBMText::SetEndEllipsis(BOOL on) {
  CBMTextSprite* box = Box("SetEndEllipsis");
  if (!box) return FALSE;
  box->setEndEllipsis(on);
  return TRUE;
}

DWORD uiBMText::GetTextColor() {
  const CBMTextSprite* box = Box("GetTextColor");
  return box ? box->getTextColor() : 0;
}

// Echoes the colour; 0 is also the answer without a box, so it does not prove that colour 0 was
// set.
DWORD uiBMText::SetTextColor(DWORD colour) {
  CBMTextSprite* box = Box("SetTextColor");
  if (!box) return 0;
  box->setTextColor(colour);
  return colour;
}

DWORD uiBMText::GetBorderColor() {
  const CBMTextSprite* box = Box("GetBorderColor");
  return box ? box->getBorderColor() : 0;
}

DWORD uiBMText::SetBorderColor(DWORD colour) {
  CBMTextSprite* box = Box("SetBorderColor");
  if (!box) return 0;
  box->setBorderColor(colour);
  return colour;
}

// The glyph index is handed on as it is; this method checks only that the box exists.
DWORD uiBMText::GetCharColor(UINT glyph) {
  const CBMTextSprite* box = Box("GetCharColor");
  return box ? box->getCharColor(glyph) : 0;
}

void uiBMText::SetCharColor(UINT glyph, DWORD colour) {
  if (CBMTextSprite* box = Box("SetCharColor")) box->setCharColor(glyph, colour);
}

FLOAT uiBMText::GetCharScale(UINT glyph) {
  const CBMTextSprite* box = Box("GetCharScale");
  // A scale of 0 is the answer without a box, not the neutral scale of 1.
  return box ? box->getCharScale(glyph) : 0;
}

void uiBMText::SetCharScale(UINT glyph, FLOAT scale) {
  if (CBMTextSprite* box = Box("SetCharScale")) box->setCharScale(glyph, scale);
}

TextLayout uiBMText::GetHorzLayout() {
  const CBMTextSprite* box = Box("GetHorzLayout");
  return box ? box->getHorzLayout() : 0;
}

void uiBMText::SetHorzLayout(TextLayout layout) {
  if (CBMTextSprite* box = Box("SetHorzLayout")) box->setHorzLayout(layout);
}

void uiBMText::SetBorderStyle(int style) {
  if (CBMTextSprite* box = Box("SetBorderStyle")) box->setBorderStyle(style);
}

int uiBMText::GetBorderStyle() {
  const CBMTextSprite* box = Box("GetBorderStyle");
  return box ? box->getBorderStyle() : 0;
}

LONG uiBMText::GetFontSize() {
  const CBMTextSprite* box = Box("GetFontSize");
  return box ? box->getFontSize() : 0;
}

void uiBMText::SetFontSize(LONG size) {
  if (CBMTextSprite* box = Box("SetFontSize")) box->setFontSize(size);
}

tagSize uiBMText::GetDimensions() {
  const CBMTextSprite* box = Box("GetDimensions");
  return box ? box->getDimensions() : tagSize();
}

// Handed on unchanged, so a 0 in either direction keeps its meaning of following the text that
// way.
void uiBMText::SetDimensions(const tagSize& size) {
  if (CBMTextSprite* box = Box("SetDimensions")) box->setDimensions(size);
}
