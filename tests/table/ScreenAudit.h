#pragma once
// What a person sees of a drawn screen, read off the widget tree and the
// frame's pixels: every shown text with the rectangle its glyphs take, and
// the faults a reader would meet — two texts over one another, a text cut
// by its box, a text whose colour does not stand out from what lies under
// it. Each fault is one line naming the texts' keys and what they read.
//
//   ScreenAudit audit(root, view->readPixels());
//   EXPECT_THAT(audit.Overlaps(), IsEmpty());
//   EXPECT_THAT(audit.Cut(), IsEmpty());
//   EXPECT_THAT(audit.OffScreen(), IsEmpty());
//   EXPECT_THAT(audit.Faint(), IsEmpty());

#include "GUI/Source/GUI.h"

#include "platform/engine/media/Image.h"

#include <string>
#include <vector>

class ScreenAudit {
 public:
  struct Text {
    const GUI* widget = nullptr;
    std::string key;
    std::string text;
    unsigned int colour = 0;  // 0xAARRGGBB
    float left = 0, top = 0, right = 0, bottom = 0;  // the glyphs, in frame pixels
    bool cut = false;        // the lines need more room than the box gives
    bool hidden = false;     // a panel drawn later covers it whole, or its crop cuts it away
  };

  // The shown texts under root; pixels: the frame as drawn, top row first,
  // scale: frame pixels per layout unit.
  ScreenAudit(const GUI* root, engine::Image pixels, float scale = 1);

  const std::vector<Text>& Texts() const { return m_texts; }
  // Pairs of texts whose glyphs share pixels, where neither lies on a
  // panel of its own drawn over the other. Texts that a panel drawn after
  // them covers whole are not seen, and not checked but for their fit.
  std::vector<std::string> Overlaps() const;
  std::vector<std::string> Cut() const;
  // Texts that run over the frame's edge: partly on the screen, partly off
  // it. A text wholly off the screen (a panel waiting outside) is not seen.
  std::vector<std::string> OffScreen() const;
  // Shown widgets drawn with one of these pictures (the backs of bubbles
  // and dialogs, which always hold something) that show no child.
  std::vector<std::string> Hollow(const std::vector<std::string>& pictures) const;
  // Shown widgets drawn with a picture that share pixels with the cover
  // (a notice over the table), other than the cover's own widgets and
  // those it lies in whole.
  std::vector<std::string> Under(const GUI* cover) const;
  // Texts whose colour and the most common colour behind their glyphs
  // have a luminance ratio below 3.
  std::vector<std::string> Faint() const;
  // The luminance ratio of the text's colour against what lies behind it.
  double Contrast(const Text& text) const;

 private:
  struct Panel {
    const GUI* widget;
    int order;
    float left, top, right, bottom;
  };
  void Collect(const GUI* widget);
  bool Covered(const Text& text, int order) const;

  const GUI* m_root;
  std::vector<Panel> m_panels;
  std::vector<int> m_orders;  // the drawing order of each text
  int m_next = 0;

  engine::Image m_pixels;
  float m_scale;
  std::vector<Text> m_texts;
};
