#pragma once
// A text drawn with a TrueType font (TextRenderer, FreeType): the text is
// rendered into a texture of its own whenever the text, the font name, the
// size, the dimensions or an alignment change (a setter that leaves the
// request as it was last rendered keeps the picture), and the label shows
// it as a sprite (white glyphs tinted by the colour). Font names that are not
// installed ("Thonburi", "Arial", "宋体") draw with the fallback CJK font.
//
//   engine::TTFLabel* title = engine::TTFLabel::create("东风", "Thonburi", 24);
//   title->setColor({255, 220, 0});
//   title->setDimensions({200, 0});          // break lines inside 200 pixels
//   title->setHorizontalAlignment(engine::TextRenderer::kAlignLeft);
//   scene->addChild(title);
//
// Content size = the rendered picture's size: the dimensions, or where they
// are 0 the text's natural width or height (TextRenderer::measure of the
// same request). An empty text without dimensions shows nothing. The label
// holds its texture (not in the texture cache); labels showing the same
// request may share one, so it is not to be changed. Main thread only.

#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/TextRenderer.h"

#include <string>

namespace engine {

class TTFLabel : public Sprite {
 public:
  // A label, rendered now, handed to the release pool; never null.
  static TTFLabel* create(const std::string& text, const std::string& fontName, float fontSize,
                          const Size& dimensions = {}, int horizontalAlignment = TextRenderer::kAlignCenter,
                          int verticalAlignment = TextRenderer::kAlignTop);

  bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                      const Size& dimensions = {}, int horizontalAlignment = TextRenderer::kAlignCenter,
                      int verticalAlignment = TextRenderer::kAlignTop);
  // Takes the source's font, size, dimensions, alignments, program and its
  // rendered texture itself (shared, not rendered again); the shown text is
  // the given one until the next change renders anew.
  bool initWithLabel(const TTFLabel& source, const std::string& shownText);

  // The text (UTF-8), rendered anew.
  virtual void setString(const std::string& text);
  // The text shown.
  virtual const std::string& getString() const { return text_; }

  void setFontName(const std::string& name);
  const std::string& getFontName() const { return request_.fontName; }
  void setFontSize(float size);
  float getFontSize() const { return request_.fontSize; }
  // The box the text is laid out and broken in (0: natural size that way).
  void setDimensions(const Size& dimensions);
  Size getDimensions() const;
  // 0 left, 1 centre, 2 right; vertical 0 top, 1 centre, 2 bottom.
  void setHorizontalAlignment(int alignment);
  int getHorizontalAlignment() const { return request_.horizontalAlignment; }
  void setVerticalAlignment(int alignment);
  int getVerticalAlignment() const { return request_.verticalAlignment; }

  // The request the label renders (text, font, size, alignments, box).
  const TextRenderer::Request& getRequest() const { return request_; }

 private:
  void render();

  std::string text_;
  TextRenderer::Request request_;
  // What the texture shows; rendering it again would make the same picture.
  TextRenderer::Request shown_;
  bool hasShown_ = false;
};

}  // namespace engine
