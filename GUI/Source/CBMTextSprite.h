#pragma once
// The engine node of a bitmap-text widget: a widget sprite without texture
// that acts as a box of given dimensions. It holds one BitmapFontLabel
// (child at z-order -1) placed inside the box by the horizontal layout,
// and up to eight copies of the label one pixel off and behind it in the
// border colour (a shadow or an outline):
//
//   copy   0  1  2  3  4  5  6  7
//   dx     1  0  1 -1  1 -1  0 -1      (right)
//   dy     1  1  0  1 -1  0 -1 -1      (down)
//
// A dimension of 0 makes the box follow the text that way. Copies are only
// ever added; they follow the label's text, wrapping width, limit,
// ellipsis, font size, glyph scales and opacity, but keep the border
// colour.
//
//   CBMTextSprite* box = CBMTextSprite::create("", "Fonts/font.fnt", 0, {200, 0});
//   box->setUserData(widget);               // uiBMText::Create does this
//   box->setBorderStyle(1);                 // a shadow to the lower right
//   box->setString("东风");
//
// The node owns its widget, as every widget sprite. Main thread only.

#include "GUI/Source/BitmapFontLabel.h"
#include "GUI/Source/TextLayout.h"
#include "GUI/Source/WidgetSprite.h"

#include "platform/engine/core/Color3B.h"
#include "platform/engine/core/RefArray.h"

#include <memory>
#include <string>

class CBMTextSprite : public WidgetSprite {
 public:
  static constexpr int kMaxBorderStyle = 8;

  // The box of the dimensions with a label of the text in the font,
  // wrapping at the dimensions' width; null when the font cannot be
  // loaded.
  static CBMTextSprite* create(const std::string& text, const std::string& font,
                               TextLayout layout, const engine::Size& dimensions);
  // A box that follows a label without wrapping.
  static CBMTextSprite* create(const std::string& text, const std::string& font);

  ~CBMTextSprite() override;

  // Attaches the caller's label (made and added by the caller) as this
  // box's label, grey off; FALSE when the label cannot be initialised.
  [[nodiscard]] virtual BOOL initBMTextWithFile(BitmapFontLabel* label, const std::string& text,
                                                const std::string& font, TextLayout layout,
                                                const engine::Size& dimensions);
  virtual tagSize getDimensions() const;
  // Keeps the widget's top-left; the label wraps at the new width.
  virtual void setDimensions(const tagSize& size);
  virtual TextLayout getHorzLayout() const { return m_nHorzLayout; }
  // Applies at the next arrangement.
  virtual void setHorzLayout(TextLayout layout) { m_nHorzLayout = layout; }
  // Fits the box to the text where a dimension is 0, places the widget
  // again (aligned, or at its top-left), then the label and the copies.
  virtual void arrangeText();
  // Shows the text colour greyed (NTSC weights).
  virtual void setGray(BOOL gray);
  virtual void setString(const std::string& text);
  virtual void clearText();
  // At byte offset pos of the full text (see utf8Insert).
  virtual void insertText(unsigned pos, const std::string& text);
  virtual void format(const char* format, ...);
  virtual unsigned getTextLength() const;
  // The label's colour now (greyed while grey).
  virtual DWORD getTextColor() const;
  virtual void setTextColor(DWORD colour);
  virtual DWORD getBorderColor() const;
  virtual void setBorderColor(DWORD colour);
  // Glyph index: the character's place in the shown text (see
  // engine::BitmapLabel); 0 for no glyph.
  virtual DWORD getCharColor(unsigned glyph) const;
  // The label's glyph only.
  virtual void setCharColor(unsigned glyph, DWORD colour);
  virtual FLOAT getCharScale(unsigned glyph) const;
  // The label's glyph and the copies'.
  virtual void setCharScale(unsigned glyph, FLOAT scale);
  // The font's nominal size times the label's scale.
  virtual LONG getFontSize() const;
  // Scales the label and the copies; nothing for a font of nominal size 0.
  virtual void setFontSize(LONG size);
  virtual BOOL isEndEllipsis() const;
  virtual void setEndEllipsis(BOOL on);
  virtual unsigned getLineLimit() const;
  virtual void setLineLimit(unsigned limit);
  // Adds copies up to the style (0 to 8; more acts as 8).
  virtual void setBorderStyle(int style);
  virtual int getBorderStyle() const { return m_nBorderStyle; }

  // The box's, the label's and every copy's opacity.
  void setOpacity(std::uint8_t opacity) override;

  BitmapFontLabel* getBMFont() const { return m_pBMFont; }
  // The copies in the order made; null before the first style change.
  const engine::RefArray<BitmapFontLabel>* getBorders() const { return m_pBorders.get(); }

  // The greyed colour of the widget sprite's grey shader.
  static engine::Color3B greyed(const engine::Color3B& colour);

 private:
  // Calls the change on the label and every copy.
  template <typename Change>
  void eachLabel(Change change) const;
  void placeCopy(std::size_t k) const;

  engine::Size m_szDimensions;
  TextLayout m_nHorzLayout = -1;
  BitmapFontLabel* m_pBMFont = nullptr;
  engine::Color3B m_cBorderColor{0, 0, 0};
  engine::Color3B m_cTextColor{0, 0, 0};
  BOOL m_bGray = FALSE;
  int m_nBorderStyle = 0;
  std::unique_ptr<engine::RefArray<BitmapFontLabel>> m_pBorders;
};
