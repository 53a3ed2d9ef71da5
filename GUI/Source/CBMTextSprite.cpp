/*
 * Draws bitmap text inside a box, with optional offset copies of the label behind it as a shadow
 * or outline. Changes of text, wrapping width, limit, ellipsis, font size or opacity go through
 * eachLabel, which keeps label and copies alike, while text colour and grey touch the label alone.
 * arrangeText measures the label, fits the box where a dimension is 0 and places label and copies;
 * it needs both a label and a widget, and the setters of text and dimensions call it last.
 */
#include "GUI/Source/CBMTextSprite.h"

#include "GUI/Source/GUI.h"
#include "GUI/Source/GuiBridge.h"

#include "platform/engine/render/Sprite.h"

#include <algorithm>
#include <cstdarg>

namespace {

// The border copies' offsets: x to the right, y downwards.
constexpr float kBorderOffsets[CBMTextSprite::kMaxBorderStyle][2] = {
    {1, 1}, {0, 1}, {1, 0}, {-1, 1}, {1, -1}, {-1, 0}, {0, -1}, {-1, -1}};

// The label of a box: the text in the font, wrapping at the width.
BitmapFontLabel* makeLabel(const std::string& text, const std::string& font, float width) {
  return BitmapFontLabel::create(text, font, width, BitmapFontLabel::Alignment::Left, {});
}

}  // namespace

CBMTextSprite* CBMTextSprite::create(const std::string& text, const std::string& font,
                                     TextLayout layout, const engine::Size& dimensions) {
  BitmapFontLabel* label = makeLabel(text, font, dimensions.width);
  if (!label) return nullptr;
  auto* box = new CBMTextSprite();
  box->init();
  box->autorelease();
  box->m_szDimensions = dimensions;
  box->m_nHorzLayout = layout;
  box->setContentSize(dimensions);
  box->addChild(label, -1);
  label->initText();
  box->m_pBMFont = label;
  // arrangeText returns at once while the box has no widget, so the label gets its place from a
  // later call, made after the widget is attached.
  box->arrangeText();
  return box;
}

CBMTextSprite* CBMTextSprite::create(const std::string& text, const std::string& font) {
  BitmapFontLabel* label = makeLabel(text, font, 0);
  if (!label) return nullptr;
  auto* box = new CBMTextSprite();
  box->init();
  box->autorelease();
  box->addChild(label, -1);
  label->initText();
  box->m_pBMFont = label;
  box->arrangeText();
  return box;
}

CBMTextSprite::~CBMTextSprite() = default;

BOOL CBMTextSprite::initBMTextWithFile(BitmapFontLabel* label, const std::string& text,
                                       const std::string& font, TextLayout layout,
                                       const engine::Size& dimensions) {
  // The label is initialised before any field changes, so on failure the box keeps its former
  // label, layout and dimensions.
  if (!label || !label->initWithString(text, font, dimensions.width)) return FALSE;
  m_bGray = FALSE;
  m_szDimensions = dimensions;
  m_nHorzLayout = layout;
  setContentSize(dimensions);
  label->initText();
  m_pBMFont = label;
  arrangeText();
  return TRUE;
}

template <typename Change>
void CBMTextSprite::eachLabel(Change change) const {
  if (!m_pBMFont) return;
  change(*m_pBMFont);
  if (m_pBorders)
    for (BitmapFontLabel* copy : *m_pBorders) change(*copy);
}

tagSize CBMTextSprite::getDimensions() const { return GuiBridge::getSize(getContentSize()); }

void CBMTextSprite::setDimensions(const tagSize& size) {
  HGUI widget = GetWidget();
  if (!widget || !m_pBMFont) return;
  m_szDimensions = GuiBridge::getSize(size);
  // Read before the resize and written back after it, so that the new size cannot move the
  // widget's top-left corner.
  const Point start = widget->GetStartPos();
  setContentSize(m_szDimensions);
  widget->SetStartPos(start);
  // The copies must break their lines where the label does, and the new wrapping has to be in
  // place before arrangeText measures the text.
  eachLabel([&](BitmapFontLabel& label) { label.setWidth(size.cx); });
  arrangeText();
}

void CBMTextSprite::arrangeText() {
  HGUI widget = GetWidget();
  if (!widget || !m_pBMFont) return;
  // m_szDimensions keeps its 0, so the box is fitted anew on each call. With dimensions (200, 0)
  // and a text of 150 by 30 at scale 0.5, the box becomes 200 by 15.
  if (m_szDimensions.width == 0 || m_szDimensions.height == 0) {
    const engine::Size& text = m_pBMFont->getContentSize();
    const engine::Size fit(
        m_szDimensions.width != 0 ? m_szDimensions.width : text.width * m_pBMFont->getScaleX(),
        m_szDimensions.height != 0 ? m_szDimensions.height : text.height * m_pBMFont->getScaleY());
    const Point start = widget->GetStartPos();
    setContentSize(fit);
    // An aligned widget's place depends on its size, so it is set against its parent again; a
    // top-left one just gets its old start back.
    if (widget->GetHorAlign() != HOR_ALIGN::LEFT_LEFT ||
        widget->GetVerAlign() != VER_ALIGN::TOP_TOP)
      widget->SetReference(widget->GetParent());
    else
      widget->SetStartPos(start);
  }
  const engine::Size& box = getContentSize();
  const float textWidth = m_pBMFont->getContentSize().width * m_pBMFont->getScaleX();
  // Layout 0 centres, 1 aligns right, and other values, such as the default -1, stay left. For a
  // box 200 wide at scale 1 and a text 60 wide, x is 70, 140 or 0.
  float x = 0;
  if (m_nHorzLayout == 0) x = box.width / 2 * getScaleX() - textWidth / 2;
  if (m_nHorzLayout == 1) x = box.width * getScaleX() - textWidth;
  // The label's anchor is its top-left corner (initText) and y grows upwards, so the box's height
  // as y puts the text at the top edge.
  m_pBMFont->setPosition({x, box.height});
  if (m_pBorders)
    for (std::size_t k = 0; k < m_pBorders->size(); ++k) placeCopy(k);
}

// The table counts y downwards and the node upwards, hence the subtraction: with the label at (70,
// 30), copy 0 goes to (71, 29).
void CBMTextSprite::placeCopy(std::size_t k) const {
  const engine::Vec2& at = m_pBMFont->getPosition();
  (*m_pBorders)[k]->setPosition({at.x + kBorderOffsets[k][0], at.y - kBorderOffsets[k][1]});
}

engine::Color3B CBMTextSprite::greyed(const engine::Color3B& c) {
  // The cast drops the fraction: pure red (255, 0, 0) gives 76.245 and so the grey 76.
  const auto y = static_cast<std::uint8_t>(0.299 * c.r + 0.587 * c.g + 0.114 * c.b);
  return {y, y, y};
}

void CBMTextSprite::setGray(BOOL gray) {
  // Both flags are compared as truth values, so a different non-zero BOOL is no change.
  // m_cTextColor is never greyed itself, which lets the label get its colour back.
  if (!m_pBMFont || (gray != FALSE) == (m_bGray != FALSE)) return;
  m_bGray = gray ? TRUE : FALSE;
  m_pBMFont->setColor(m_bGray ? greyed(m_cTextColor) : m_cTextColor);
}

void CBMTextSprite::setString(const std::string& text) {
  eachLabel([&](BitmapFontLabel& label) { label.setString(text); });
  arrangeText();
}

void CBMTextSprite::clearText() { setString(""); }

void CBMTextSprite::insertText(unsigned pos, const std::string& text) {
  // Works on the full text, so characters hidden by the line limit are kept and may come into view
  // or drop out of it.
  if (m_pBMFont) setString(utf8Insert(m_pBMFont->getString(), pos, text));
}

void CBMTextSprite::format(const char* format, ...) {
  // One buffer serves all boxes. Its content is copied into a std::string before setString runs,
  // so nothing keeps a pointer to it.
  static char buffer[1024];
  std::va_list args;
  va_start(args, format);
  utf8FormatInto(buffer, format, args);
  va_end(args);
  setString(buffer);
}

// Counts the full text, which can be longer than what the line limit lets the label show.
unsigned CBMTextSprite::getTextLength() const {
  return m_pBMFont ? static_cast<unsigned>(utf8CharCount(m_pBMFont->getString())) : 0;
}

DWORD CBMTextSprite::getTextColor() const {
  return m_pBMFont ? GuiBridge::getColor(m_pBMFont->getColor()) : 0;
}

void CBMTextSprite::setTextColor(DWORD colour) {
  if (!m_pBMFont) return;
  // The plain colour is stored even while grey, so that setGray(FALSE) shows the latest one.
  m_cTextColor = GuiBridge::getColor(colour);
  m_pBMFont->setColor(m_bGray ? greyed(m_cTextColor) : m_cTextColor);
}

DWORD CBMTextSprite::getBorderColor() const { return GuiBridge::getColor(m_cBorderColor); }

void CBMTextSprite::setBorderColor(DWORD colour) {
  m_cBorderColor = GuiBridge::getColor(colour);
  if (m_pBorders)
    for (BitmapFontLabel* copy : *m_pBorders) copy->setColor(m_cBorderColor);
}

DWORD CBMTextSprite::getCharColor(unsigned glyph) const {
  const engine::Sprite* sprite = m_pBMFont ? m_pBMFont->getGlyph(static_cast<int>(glyph)) : nullptr;
  return sprite ? GuiBridge::getColor(sprite->getColor()) : 0;
}

void CBMTextSprite::setCharColor(unsigned glyph, DWORD colour) {
  engine::Sprite* sprite = m_pBMFont ? m_pBMFont->getGlyph(static_cast<int>(glyph)) : nullptr;
  if (sprite) sprite->setColor(GuiBridge::getColor(colour));
}

FLOAT CBMTextSprite::getCharScale(unsigned glyph) const {
  const engine::Sprite* sprite = m_pBMFont ? m_pBMFont->getGlyph(static_cast<int>(glyph)) : nullptr;
  return sprite ? sprite->getScale() : 0;
}

void CBMTextSprite::setCharScale(unsigned glyph, FLOAT scale) {
  eachLabel([&](BitmapFontLabel& label) {
    if (engine::Sprite* sprite = label.getGlyph(static_cast<int>(glyph))) sprite->setScale(scale);
  });
}

LONG CBMTextSprite::getFontSize() const {
  return m_pBMFont ? static_cast<LONG>(static_cast<float>(m_pBMFont->getFontSize()) *
                                       m_pBMFont->getScaleX())
                   : 0;
}

void CBMTextSprite::setFontSize(LONG size) {
  // A nominal size of 0 would be a division by zero. For a font of nominal size 32, asking for 24
  // gives scale 0.75, and getFontSize answers 32 * 0.75 = 24.
  if (!m_pBMFont || m_pBMFont->getFontSize() == 0) return;
  const float scale = static_cast<float>(size) / static_cast<float>(m_pBMFont->getFontSize());
  eachLabel([&](BitmapFontLabel& label) { label.setScale(scale); });
}

BOOL CBMTextSprite::isEndEllipsis() const {
  return m_pBMFont && m_pBMFont->isEndEllipsis() ? TRUE : FALSE;
}

void CBMTextSprite::setEndEllipsis(BOOL on) {
  eachLabel([&](BitmapFontLabel& label) { label.setEndEllipsis(on != FALSE); });
}

unsigned CBMTextSprite::getLineLimit() const {
  return m_pBMFont ? m_pBMFont->getLineLimit() : 0;
}

void CBMTextSprite::setLineLimit(unsigned limit) {
  eachLabel([&](BitmapFontLabel& label) { label.setLineLimit(limit); });
}

void CBMTextSprite::setBorderStyle(int style) {
  // Out-of-range styles are clamped first, so 12 acts as 8 and -1 as 0, and kBorderOffsets is
  // never indexed past its end.
  style = std::clamp(style, 0, kMaxBorderStyle);
  if (style == m_nBorderStyle || !m_pBMFont) return;
  m_nBorderStyle = style;
  if (!m_pBorders) m_pBorders = std::make_unique<engine::RefArray<BitmapFontLabel>>();
  // Starts from the copies already there: going from style 1 to 3 adds copies 1 and 2, while going
  // from 3 to 1 adds none and keeps all three.
  while (m_pBorders->size() < static_cast<std::size_t>(style)) {
    const std::size_t k = m_pBorders->size();
    BitmapFontLabel* copy =
        makeLabel("", m_pBMFont->getFontFile(), m_pBMFont->getWidth());
    if (!copy) return;
    // The z-orders -10, -11 and so on keep the copies behind the label at -1, each new one behind
    // those before it.
    addChild(copy, -10 - static_cast<int>(k));
    copy->initText();
    copy->setColor(m_cBorderColor);
    copy->setScaleX(m_pBMFont->getScaleX());
    copy->setScaleY(m_pBMFont->getScaleY());
    copy->setEndEllipsis(m_pBMFont->isEndEllipsis());
    copy->setOpacity(m_pBMFont->getOpacity());
    copy->setLineLimit(m_pBMFont->getLineLimit());
    // The text last, so that the copy is cut and shortened as the label is.
    copy->setString(m_pBMFont->getString());
    // placeCopy looks the copy up in the array, so it has to be stored first.
    m_pBorders->push_back(copy);
    placeCopy(k);
  }
}

void CBMTextSprite::setOpacity(std::uint8_t opacity) {
  WidgetSprite::setOpacity(opacity);
  eachLabel([&](BitmapFontLabel& label) { label.setOpacity(opacity); });
}
