#pragma once
// The engine's bitmap-font label with a character limit and an end
// ellipsis. The label keeps the full text it was given and shows at most
// the limit's characters (cut on a character boundary). With the end
// ellipsis on, the first line that overflows the wrapping width ends in
// "..." and the rest of the text is dropped.
//
//   BitmapFontLabel* label = BitmapFontLabel::create("东南西北", "Fonts/font.fnt", 100);
//   label->initText();                 // break anywhere, left, top-left anchor
//   label->setEndEllipsis(true);
//   label->setString(text);
//
// Main thread only.

#include "platform/engine/render/BitmapLabel.h"

#include <string>

class BitmapFontLabel : public engine::BitmapLabel {
 public:
  static constexpr unsigned kDefaultLineLimit = 512;

  // As the engine label's factory; null when the font cannot be loaded.
  static BitmapFontLabel* create(const std::string& text, const std::string& fontFile,
                                 float width, Alignment alignment, engine::Vec2 imageOffset);

  virtual unsigned getLineLimit() const { return m_nLineLimit; }
  // Applies from the next text.
  virtual void setLineLimit(unsigned limit) { m_nLineLimit = limit; }
  virtual bool isEndEllipsis() const { return m_bEndEllipsis; }
  // Applies from the next layout.
  virtual void setEndEllipsis(bool on) { m_bEndEllipsis = on; }
  // The wrapping width.
  virtual float getWidth() const { return getWrapWidth(); }

  // Keeps the full text and shows its first limit characters.
  void setString(const std::string& text) override;
  // The full text.
  const std::string& getString() const override { return m_strFullText; }

  // End ellipsis off, lines break at any character, left alignment, anchor
  // at the top-left corner. No new layout.
  void initText();
  // The nominal size of the font.
  unsigned getFontSize() const { return getNominalSize(); }

 protected:
  // Shortens the overflowing piece so that "..." fits in the room of three
  // '.' glyphs; the first character stays. False when off or when the font
  // has no '.'.
  bool endEllipsis(std::u16string& line) override;

 private:
  bool m_bEndEllipsis = false;
  std::string m_strFullText;
  unsigned m_nLineLimit = kDefaultLineLimit;
};
