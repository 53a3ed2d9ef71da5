#include "platform/engine/render/TTFLabel.h"

#include "platform/engine/core/CreateWith.h"
#include "platform/engine/render/Texture2D.h"

#include <cmath>
#include <utility>

namespace engine {

TTFLabel* TTFLabel::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, int horizontalAlignment, int verticalAlignment) {
  return createWith<TTFLabel>([&](TTFLabel& label) {
    return label.initWithString(text, fontName, fontSize, dimensions, horizontalAlignment,
                                verticalAlignment);
  });
}

bool TTFLabel::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, int horizontalAlignment, int verticalAlignment) {
  if (!Sprite::init()) return false;
  hasShown_ = false;
  request_.fontName = fontName;
  request_.fontSize = fontSize;
  request_.boxWidth = static_cast<int>(std::lround(dimensions.width));
  request_.boxHeight = static_cast<int>(std::lround(dimensions.height));
  request_.horizontalAlignment = horizontalAlignment;
  request_.verticalAlignment = verticalAlignment;
  setString(text);
  return true;
}

bool TTFLabel::initWithLabel(const TTFLabel& source, const std::string& shownText) {
  if (!Sprite::init()) return false;
  request_ = source.request_;
  text_ = shownText;
  request_.text = shownText;
  shown_ = source.shown_;
  hasShown_ = source.hasShown_;
  setProgram(source.getProgram());
  const auto& texture = source.getTexture();
  setTexture(texture);
  if (texture)
    setTextureRect({0, 0, static_cast<float>(texture->pixelsWide()), static_cast<float>(texture->pixelsHigh())});
  return true;
}

void TTFLabel::setString(const std::string& text) {
  text_ = text;
  render();
}

void TTFLabel::setFontName(const std::string& name) {
  request_.fontName = name;
  render();
}

void TTFLabel::setFontSize(float size) {
  request_.fontSize = size;
  render();
}

void TTFLabel::setDimensions(const Size& dimensions) {
  request_.boxWidth = static_cast<int>(std::lround(dimensions.width));
  request_.boxHeight = static_cast<int>(std::lround(dimensions.height));
  render();
}

Size TTFLabel::getDimensions() const {
  return {static_cast<float>(request_.boxWidth), static_cast<float>(request_.boxHeight)};
}

void TTFLabel::setHorizontalAlignment(int alignment) {
  request_.horizontalAlignment = alignment;
  render();
}

void TTFLabel::setVerticalAlignment(int alignment) {
  request_.verticalAlignment = alignment;
  render();
}

void TTFLabel::render() {
  request_.text = text_;
  if (hasShown_ && request_ == shown_) return;
  shown_ = request_;
  hasShown_ = true;
  Image image;
  auto texture = std::make_shared<Texture2D>();
  if (!TextRenderer::render(request_, image) || !texture->initWithImage(std::move(image))) {
    setTexture(nullptr);
    setTextureRect({});
    return;
  }
  setTexture(texture);
  setTextureRect({0, 0, static_cast<float>(texture->pixelsWide()), static_cast<float>(texture->pixelsHigh())});
}

}  // namespace engine
