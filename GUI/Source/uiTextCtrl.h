#pragma once
// The widget of text drawn with a system font. Its node is a
// TrueTypeLabel: a character limit (default 512) and an optional end
// ellipsis that shortens the text to the dimensions' width.
//
//   uiTextCtrl* name = new uiTextCtrl();
//   name->Create("name", 120, 20, owner, nullptr);   // "Thonburi" 16, centred, top
//   name->SetEndEllipsis(TRUE);                      // applies from the next text
//   name->SetText(nickname, 0);
//   uiTextCtrl* copy = new uiTextCtrl();
//   copy->Create("copy", 0, 0, owner, name);         // shows name's text at once
//
// Limit and ellipsis apply when the text is next set, so set dimensions
// before the text. The text operations need a node (logged otherwise) and
// answer 0 (null, FALSE, a zero size) for a node of another kind. Font
// names are kept as given; drawing maps them to an installed font. The
// label is no WidgetSprite: the render hooks do not run and SetGray
// answers FALSE. Main thread only.

#include "GUI/Source/TextLayout.h"
#include "GUI/Source/TextWidget.h"
#include "GUI/Source/TrueTypeLabel.h"

class uiTextCtrl : public TextWidget<uiTextCtrl, TrueTypeLabel, &TrueTypeLabel::setString> {
  GUI_DECLARE_CLASS(uiTextCtrl)
  friend TextWidget;

 public:
  // A new label ("", "Thonburi", 16, dimensions (w, h), centre, top), or a
  // copy of the label of the fifth argument when that is a uiTextCtrl. A
  // text control that has a label already starts afresh: detached, with a
  // new record. FALSE, nothing changed, for a node of another kind or when
  // no label can be made.
  BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* source) override;

  virtual void ClearText();
  virtual LPCSTR GetText();
  virtual UINT GetTextLength();
  virtual UINT GetLineLimit();
  virtual UINT SetLineLimit(UINT limit);
  // Inserts at byte offset pos of the full text (past the end: at the
  // end; inside a character: before it); len is not used. The character
  // count.
  virtual UINT InsertText(UINT pos, LPCSTR text, UINT len);
  // len is not used; the character count.
  virtual UINT SetText(LPCSTR text, UINT len);
  virtual UINT Format(LPCSTR format, ...);
  virtual BOOL HasEndEllipsis();
  virtual BOOL SetEndEllipsis(BOOL on);
  virtual DWORD GetTextColor();
  virtual BOOL SetTextColor(DWORD colour);
  virtual TextLayout GetHorzLayout();
  virtual TextLayout GetVertLayout();
  virtual void SetHorzLayout(TextLayout layout);
  virtual void SetVertLayout(TextLayout layout);
  virtual LPCSTR GetFontName();
  virtual void SetFontName(LPCSTR name);
  virtual LONG GetFontSize();
  virtual void SetFontSize(LONG size);
  virtual tagSize GetDimensions();
  virtual void SetDimensions(const tagSize& size);

 private:
  TrueTypeLabel* Box(const char* operation) const;
};
