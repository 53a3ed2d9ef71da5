#pragma once
// Draws text with TrueType fonts (FreeType) into an image, and measures the
// image that drawing would make without drawing it. This is what the
// engine's TrueType label shows and how the toolkit fits texts to widths.
//
//   engine::TextRenderer::Request request;
//   request.text = "东南西北";
//   request.fontName = "Thonburi";   // not installed: WenQuanYi Micro Hei
//   request.fontSize = 24;
//   request.boxWidth = 120;          // break lines inside 120 pixels
//   engine::Image image;
//   if (engine::TextRenderer::render(request, image)) texture.initWithImage(image);
//   engine::TextRenderer::Size size = engine::TextRenderer::measure(request);
//   // size.width == image.width(), size.height == image.height()
//
// The text is white, its coverage in alpha (straight, not premultiplied);
// labels tint it through their colour. Lines break at "\n" and, inside a
// box width, after spaces, around CJK characters, or anywhere inside a word
// that alone is wider than the box. All static; safe from any thread.

#include "platform/engine/media/Image.h"

#include <string>

namespace engine {

class TextRenderer {
 public:
  // Horizontal alignment 0 left, 1 centre, 2 right; vertical 0 top,
  // 1 centre, 2 bottom (values outside 0-2 are taken as the nearest).
  enum HorizontalAlignment { kAlignLeft = 0, kAlignCenter = 1, kAlignRight = 2 };
  enum VerticalAlignment { kAlignTop = 0, kAlignMiddle = 1, kAlignBottom = 2 };

  struct Request {
    std::string text;       // UTF-8; bytes that are no UTF-8 draw as U+FFFD
    std::string fontName;   // a font file, an installed font's file name, or any other name
    float fontSize = 16;    // pixels per em
    int horizontalAlignment = kAlignCenter;
    int verticalAlignment = kAlignTop;
    // The box the text is laid out in; 0 takes the text's natural width or
    // height. Text beyond the box's height is cut off.
    int boxWidth = 0;
    int boxHeight = 0;
    bool operator==(const Request&) const = default;
  };

  struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
  };

  // The size of the image render() makes: the box, or where the box says 0
  // the widest line and the lines' total height. {0, 0} when that leaves
  // no pixels (an empty text without a box, say), for a size of 0 or less,
  // or when no font can be loaded.
  static Size measure(const Request& request);

  // Draws the text into out (replacing it). False, with out empty, when
  // measure() answers {0, 0}; a font that cannot be loaded is logged.
  static bool render(const Request& request, Image& out);

  // The font file drawn for a name: the name itself when it is a font
  // file; an installed font whose file is the name with ".ttf", ".ttc" or
  // ".otf" (case ignored); else kFallbackFont, which also supplies the
  // characters a font has no glyph for.
  static std::string fontFile(const std::string& fontName);

  static constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
};

}  // namespace engine
