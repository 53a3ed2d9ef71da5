/*
 * Keeps the full text apart from the text on display. Every change made here goes through
 * setString, which stores the full text, cuts a copy to the line limit, shortens that to the width
 * if asked, and gives only the copy to the engine label. Length and insertion work on the full
 * text, so the cuts lose nothing.
 */
#include "GUI/Source/TrueTypeLabel.h"

#include "GUI/Source/GUI.h"
#include "GUI/Source/TextLayout.h"

TrueTypeLabel* TrueTypeLabel::create(const std::string& text, const std::string& fontName,
                                     float fontSize, const engine::Size& dimensions,
                                     int horizontalAlignment, int verticalAlignment) {
  auto* label = new TrueTypeLabel();
  // The label joins the autorelease pool only after it is initialised, so a failed one is deleted
  // directly.
  if (!label->initWithString(text, fontName, fontSize, dimensions, horizontalAlignment,
                             verticalAlignment)) {
    delete label;
    return nullptr;
  }
  label->autorelease();
  return label;
}

TrueTypeLabel* TrueTypeLabel::create(const TrueTypeLabel& source) {
  auto* label = new TrueTypeLabel();
  if (!label->copyWithString(source)) {
    delete label;
    return nullptr;
  }
  label->autorelease();
  return label;
}

TrueTypeLabel::~TrueTypeLabel() {
  if (HGUI widget = GetWidget()) {
    // Clearing the user data first keeps code that runs during the teardown from finding the
    // widget through this dying node. The record is reached through the widget, so RemoveGui must
    // come before the delete.
    setUserData(nullptr);
    widget->GetAtr()->RemoveGui();
    delete widget;
  }
}

bool TrueTypeLabel::copyWithString(const TrueTypeLabel& source) {
  return initWithLabel(source, source.getString());
}

void TrueTypeLabel::clearText() { setString(""); }

unsigned TrueTypeLabel::getTextLength() const {
  return static_cast<unsigned>(utf8CharCount(m_strFullText));
}

// The position is a byte offset into the full text, not into the shortened one on display.
void TrueTypeLabel::insertText(unsigned pos, const std::string& text) {
  setString(utf8Insert(m_strFullText, pos, text));
}

void TrueTypeLabel::setString(const std::string& text) {
  m_strFullText = text;
  std::string shown = text;
  if (utf8CharCount(shown) > m_nLineLimit) shown.resize(utf8PrefixBytes(shown, m_nLineLimit));
  if (m_bEndEllipsis) shown = calcStringOmit(shown);
  engine::TTFLabel::setString(shown);
}

engine::Size TrueTypeLabel::getStringSize(const std::string& text) const {
  engine::TextRenderer::Request request;
  request.text = text;
  request.fontName = getFontName();
  // The size is cut to a whole number for measuring: 18.7 measures as 18.
  request.fontSize = static_cast<float>(static_cast<unsigned>(getFontSize()));
  request.horizontalAlignment = engine::TextRenderer::kAlignCenter;
  const engine::TextRenderer::Size size = engine::TextRenderer::measure(request);
  return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

// With room 100 and dots 12 wide, characters are dropped from the end until the rest measures 88
// or less. If the dots alone exceed the room, the text empties and only "..." remains.
std::string TrueTypeLabel::calcStringOmit(const std::string& text) const {
  const float room = getDimensions().width;
  float width = getStringSize(text).width;
  if (width <= room) return text;
  const float dots = getStringSize("...").width;
  std::string shortened = text;
  while (!shortened.empty() && width > room - dots) {
    const std::size_t last = utf8LastCharBytes(shortened, shortened.size());
    // A last length of 0 still drops one byte; without that the loop would never end on such text.
    shortened.resize(shortened.size() - (last > 0 ? last : 1));
    width = getStringSize(shortened).width;
  }
  return shortened + "...";
}
