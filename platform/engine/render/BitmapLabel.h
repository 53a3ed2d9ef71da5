#pragma once
// A text drawn with a bitmap font (BitmapFont, a text ".fnt" file): one
// glyph sprite per shown character, tagged with the character's index in
// the shown text (16-bit characters, counting the line breaks that wrapping
// inserted; a line break has no glyph). The label is a ColorNode: its
// opacity cascades to the glyphs, and setColor() gives every glyph the
// colour, which a glyph may then change on its own (setCharColor-style).
//
//   engine::BitmapLabel* label = engine::BitmapLabel::create("东风 wins", "Fonts/font.fnt", 200);
//   if (!label) return;                         // font missing: logged
//   label->setBreakAnywhere(true);              // wrap at any character
//   label->setString("a longer text that wraps at 200 points");
//   engine::Sprite* third = label->getGlyph(2);   // null for a break or beyond
//   third->setColor({255, 0, 0});
//
// Wrapping (a width above 0): when a glyph's right edge passes the width,
// the characters since the last white space or the line's start (without
// trailing white space; the overflowing character not among them) go to the
// virtual endEllipsis() hook. False (the default): the line breaks there
// (before the overflowing character with break-anywhere on, else after the
// last white space, else before that character) and wrapping goes on. True:
// wrapping stops; the label shows the text before those characters, then
// the characters as the hook left them, and nothing of the rest.
//
// Content size: the widest line by its pen advance, times the number of
// lines by the font's line height. Lines are aligned inside that block by
// the alignment (left by default). The anchor point starts at the centre.
// The label shares its font (the font cache holds it). Main thread only.

#include "platform/engine/render/BitmapFont.h"
#include "platform/engine/core/ColorNode.h"

#include <memory>
#include <string>

namespace engine {

class Sprite;

class BitmapLabel : public ColorNode {
 public:
  enum class Alignment { Left, Center, Right };

  // A label of the text (UTF-8) in the font file with the wrapping width (0:
  // none), alignment and an offset added to every glyph rectangle (for a
  // font whose pages sit inside a larger picture); handed to the release
  // pool. Null when the font cannot be loaded.
  static BitmapLabel* create(const std::string& text, const std::string& fontFile, float width = 0,
                             Alignment alignment = Alignment::Left, Vec2 imageOffset = {});

  BitmapLabel();

  // Loads the font and lays the text out; false when the font cannot be
  // loaded (logged).
  [[nodiscard]] bool initWithString(const std::string& text, const std::string& fontFile,
                                    float width = 0, Alignment alignment = Alignment::Left,
                                    Vec2 imageOffset = {});

  // The text (UTF-8), laid out anew.
  virtual void setString(const std::string& text);
  // The text last given to setString.
  virtual const std::string& getString() const { return text_; }
  // The wrapping width (0: none), laid out anew.
  virtual void setWidth(float width);
  float getWrapWidth() const { return width_; }

  // Whether wrapping may break a line at any character (else at white
  // space only); applies at the next layout.
  void setBreakAnywhere(bool on) { breakAnywhere_ = on; }
  bool isBreakAnywhere() const { return breakAnywhere_; }

  // The lines' alignment inside the label, laid out anew.
  void setAlignment(Alignment alignment);
  Alignment getAlignment() const { return alignment_; }

  // The text as shown: 16-bit characters with the inserted line breaks,
  // cut where the end-ellipsis hook stopped it.
  const std::u16string& getShownText() const { return shown_; }

  // The glyph sprite of the shown character at the index, or null (a line
  // break, a character the font lacks, an index past the end).
  Sprite* getGlyph(int index) const;

  // The font, and its nominal size (the info line's "size").
  const std::shared_ptr<const BitmapFont>& getFont() const { return font_; }
  unsigned getNominalSize() const { return font_ ? font_->size() : 0; }
  const std::string& getFontFile() const { return fontFile_; }

  // Lays the current text out again.
  void updateLabel();

  // The label's colour, given to every glyph.
  void setColor(const Color3B& color) override;

 protected:
  // The wrap loop's hook, see the class comment: line holds the characters
  // of the overflowing piece and may be changed; true stops wrapping.
  virtual bool endEllipsis(std::u16string& line);

 private:
  std::u16string wrap(const std::u16string& text);
  void buildGlyphs();

  std::shared_ptr<const BitmapFont> font_;
  std::string fontFile_;
  std::string text_;
  std::u16string shown_;
  float width_ = 0;
  Alignment alignment_ = Alignment::Left;
  Vec2 imageOffset_;
  bool breakAnywhere_ = false;
};

}  // namespace engine
