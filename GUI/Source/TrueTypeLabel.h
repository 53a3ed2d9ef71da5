#pragma once
// The engine node of a text control: the engine's TrueType label with a
// character limit and an end ellipsis. The label keeps the full text it
// was given; it shows at most the limit's characters (cut on a character
// boundary) and, with the end ellipsis on, shortens the text from the end
// until it fits the dimensions' width with "..." appended.
//
//   TrueTypeLabel* label = TrueTypeLabel::create("", "Thonburi", 16, {120, 20},
//                                                engine::TextRenderer::kAlignCenter,
//                                                engine::TextRenderer::kAlignTop);
//   label->setEndEllipsis(true);
//   label->setString("a long nickname that does not fit");   // "a long nick..."
//
// Limit and ellipsis apply at the next text change, with the dimensions in
// force then. The node owns its widget: destroying the label detaches the
// widget's record and deletes the widget. Main thread only.

#include "GUI/Source/GuiTypes.h"

#include "platform/engine/render/TTFLabel.h"

#include <string>

class TrueTypeLabel : public engine::TTFLabel {
 public:
  static constexpr unsigned kDefaultLineLimit = 512;

  // A label rendered from the arguments, handed to the release pool; null
  // when it cannot be initialised.
  static TrueTypeLabel* create(const std::string& text, const std::string& fontName,
                               float fontSize, const engine::Size& dimensions,
                               int horizontalAlignment, int verticalAlignment);
  // A label showing the source's full text with the source's texture (not
  // rendered again); its own full text, limit and ellipsis are the
  // defaults, its colour is not copied.
  static TrueTypeLabel* create(const TrueTypeLabel& source);

  ~TrueTypeLabel() override;

  virtual void clearText();
  // Characters of the full text.
  virtual unsigned getTextLength() const;
  virtual unsigned getLineLimit() const { return m_nLineLimit; }
  virtual void setLineLimit(unsigned limit) { m_nLineLimit = limit; }
  // Inserts at byte offset pos of the full text and shows the whole again.
  virtual void insertText(unsigned pos, const std::string& text);
  virtual bool isEndEllipsis() const { return m_bEndEllipsis; }
  virtual void setEndEllipsis(bool on) { m_bEndEllipsis = on; }

  // Keeps the full text, then shows it cut to the limit and, with the end
  // ellipsis on, fitted to the width.
  void setString(const std::string& text) override;
  // The full text.
  const std::string& getString() const override { return m_strFullText; }

  // The text shortened from the end until it fits the dimensions' width
  // with "..." appended; unchanged when it fits whole.
  std::string calcStringOmit(const std::string& text) const;
  // The rendered size of the text on one line in the label's font.
  engine::Size getStringSize(const std::string& text) const;
  bool copyWithString(const TrueTypeLabel& source);

  HGUI GetWidget() const { return static_cast<HGUI>(getUserData()); }

 private:
  bool m_bEndEllipsis = false;
  std::string m_strFullText;
  unsigned m_nLineLimit = kDefaultLineLimit;
};
