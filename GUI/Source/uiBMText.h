#pragma once
// The widget of text drawn with a bitmap font. Its node is a CBMTextSprite:
// a box of given dimensions (a 0 follows the text that way) holding the
// label, with a character limit (default 512), an optional end ellipsis,
// border copies, glyph colours and scales, and grey.
//
//   uiBMText* score = new uiBMText();
//   score->Create("score", 0, 0, owner, nullptr);   // "Fonts/font.fnt"
//   score->SetBorderStyle(1);                        // shadow
//   score->SetTextColor(0xFFFFD700);
//   score->Format("%d", points);                     // the box follows the text
//
// The text operations need a node (logged otherwise) and answer 0 (null,
// FALSE, a zero size) for a node of another kind. Main thread only.

#include "GUI/Source/CBMTextSprite.h"
#include "GUI/Source/TextLayout.h"
#include "GUI/Source/TextWidget.h"

class uiBMText : public TextWidget<uiBMText, CBMTextSprite, &CBMTextSprite::setString> {
  GUI_DECLARE_CLASS(uiBMText)
  friend TextWidget;

 public:
  static constexpr const char* kDefaultFont = "Fonts/font.fnt";

  // A box of (w, h) with the font file of the fifth argument (null or
  // empty: the default font), layout left. A bitmap-text widget that has
  // a node already starts afresh: detached, with a new record. FALSE,
  // nothing changed, for a node of another kind or a font that cannot be
  // loaded.
  BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* font) override;

  virtual void ClearText();
  virtual LPCSTR GetText();
  virtual UINT GetTextLength();
  virtual UINT GetLineLimit();
  virtual UINT SetLineLimit(UINT limit);
  // At byte offset pos of the full text (past the end: at the end; inside
  // a character: before it); len is not used. The character count.
  virtual UINT InsertText(UINT pos, LPCSTR text, UINT len);
  virtual UINT SetText(LPCSTR text, UINT len);
  virtual UINT Format(LPCSTR format, ...);
  virtual BOOL HasEndEllipsis();
  virtual BOOL SetEndEllipsis(BOOL on);
  virtual DWORD GetTextColor();
  virtual DWORD SetTextColor(DWORD colour);
  virtual DWORD GetBorderColor();
  virtual DWORD SetBorderColor(DWORD colour);
  virtual DWORD GetCharColor(UINT glyph);
  virtual void SetCharColor(UINT glyph, DWORD colour);
  virtual FLOAT GetCharScale(UINT glyph);
  virtual void SetCharScale(UINT glyph, FLOAT scale);
  virtual TextLayout GetHorzLayout();
  virtual void SetHorzLayout(TextLayout layout);
  virtual void SetBorderStyle(int style);
  virtual int GetBorderStyle();
  virtual LONG GetFontSize();
  virtual void SetFontSize(LONG size);
  virtual tagSize GetDimensions();
  virtual void SetDimensions(const tagSize& size);

 private:
  CBMTextSprite* Box(const char* operation) const;
};
