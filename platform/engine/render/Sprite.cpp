/*
 * Turns a rectangle of a shared texture into one tinted quad. Every init ends in the virtual
 * initWithTexture(), which sets the state the rest reads: texture, rectangle, flips, blend pair
 * and program. draw() builds the quad afresh from that state and hands it to the renderer, so a
 * changed setting shows at the next draw.
 */
#include "platform/engine/render/Sprite.h"

#include "platform/engine/core/CreateWith.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/render/GLProgram.h"
#include "platform/engine/render/ProgramCache.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/render/TextureCache.h"

#include <string>
#include <utility>

namespace engine {
namespace {

Rect wholeTexture(const Texture2D& texture) {
  return {0, 0, static_cast<float>(texture.pixelsWide()), static_cast<float>(texture.pixelsHigh())};
}

}  // namespace

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

Sprite::~Sprite() = default;

Sprite* Sprite::create() {
  return createWith<Sprite>([](Sprite& sprite) { return sprite.init(); });
}

Sprite* Sprite::create(const std::string& file) {
  return createWith<Sprite>([&](Sprite& sprite) { return sprite.initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
  return createWith<Sprite>([&](Sprite& sprite) { return sprite.initWithFile(file, rect); });
}

Sprite* Sprite::createWithTexture(const std::shared_ptr<Texture2D>& texture, const Rect& rect) {
  return createWith<Sprite>([&](Sprite& sprite) { return sprite.initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithTexture(const std::shared_ptr<Texture2D>& texture) {
  // The null check comes first because wholeTexture() reads the texture; a null one goes on with
  // an empty rectangle.
  return createWithTexture(texture, texture ? wholeTexture(*texture) : Rect());
}

bool Sprite::init() { return initWithTexture(nullptr, Rect()); }

bool Sprite::initWithFile(const std::string& file) {
  std::shared_ptr<Texture2D> texture = TextureCache::instance().addImage(file);
  if (!texture) {
    // Resets the sprite before failing, so one initialised a second time does not keep its old
    // picture.
    init();
    return false;
  }
  return initWithTexture(texture, wholeTexture(*texture));
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
  std::shared_ptr<Texture2D> texture = TextureCache::instance().addImage(file);
  if (!texture) {
    init();
    return false;
  }
  return initWithTexture(texture, rect);
}

bool Sprite::initWithTexture(const std::shared_ptr<Texture2D>& texture, const Rect& rect) {
  texture_ = texture;
  program_.reset();
  blend_ = BlendFunc::premultiplied();
  flipX_ = flipY_ = false;
  setTextureRect(rect);
  return true;
}

void Sprite::setTexture(const std::shared_ptr<Texture2D>& texture) {
  // Worked out before texture_ is replaced, since it asks about the old state. A sprite that has a
  // rectangle keeps it across the change.
  const bool takeWhole = !texture_ && rect_.size == Size() && texture;
  texture_ = texture;
  if (takeWhole) setTextureRect(wholeTexture(*texture));
}

void Sprite::setTextureRect(const Rect& rect) {
  rect_ = rect;
  setContentSize(rect.size);
}

std::shared_ptr<GLProgram> Sprite::getProgram() const {
  if (program_) return program_;
  // Made once: a key made for every sprite drawn is a heap block a sprite
  // a frame.
  static const std::string key = ProgramCache::kPositionTextureColor;
  return ProgramCache::instance().program(key);
}

Quad Sprite::getQuad() const {
  Quad quad;
  const float w = rect_.size.width, h = rect_.size.height;
  float u0 = 0, u1 = 0, vTop = 0, vBottom = 0;
  // A missing or zero-sized texture would divide by zero, so its coordinates stay 0. Otherwise
  // pixels become fractions: the rectangle {64, 0, 32, 48} in a 128 x 64 texture gives u from 0.5
  // to 0.75, and v from 0 at the top to 0.75 at the bottom.
  if (texture_ && texture_->pixelsWide() > 0 && texture_->pixelsHigh() > 0) {
    const float tw = static_cast<float>(texture_->pixelsWide());
    const float th = static_cast<float>(texture_->pixelsHigh());
    u0 = rect_.getMinX() / tw;
    u1 = rect_.getMaxX() / tw;
    vTop = rect_.getMinY() / th;
    vBottom = rect_.getMaxY() / th;
  }
  // Swaps coordinates and leaves the corners, so a flip moves neither the quad nor the content
  // size.
  if (flipX_) std::swap(u0, u1);
  if (flipY_) std::swap(vTop, vBottom);
  const std::uint8_t alpha = getDisplayedOpacity();
  const Color3B& color = getDisplayedColor();
  // Premultiplies to match the default blend pair: channel 200 at alpha 128 gives 25600 / 255, cut
  // to 100. The product is an int, so 255 * 255 does not overflow.
  const auto times = [alpha](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * alpha / 255); };
  const Vertex base{0, 0, times(color.r), times(color.g), times(color.b), alpha, 0, 0};
  quad.bl = quad.br = quad.tl = quad.tr = base;
  quad.bl.u = quad.tl.u = u0;
  quad.br.u = quad.tr.u = u1;
  quad.bl.v = quad.br.v = vBottom;
  quad.tl.v = quad.tr.v = vTop;
  quad.br.x = quad.tr.x = w;
  quad.tl.y = quad.tr.y = h;
  return quad;
}

void Sprite::draw() {
  if (!texture_ || !Renderer::isActive()) return;
  Renderer::instance().drawQuad(texture_, getProgram(), blend_, getQuad(),
                                Director::getInstance().getTransformStack().top());
}

}  // namespace engine
