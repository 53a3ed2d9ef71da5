#pragma once
// A node that shows a rectangle of a texture, tinted by its colour and
// opacity. The sprite shares its texture (the texture cache usually holds
// it too) and draws with the textured program of the ProgramCache unless
// it is given another; it owns neither.
//
//   engine::Sprite* logo = engine::Sprite::create("Logo@2x_0.png");   // null when missing
//   logo->setPosition({480, 320});
//   logo->setFlipX(true);
//   logo->setOpacity(128);
//   scene->addChild(logo);
//
//   // one tile of a sheet: rectangle in texture pixels, origin top-left
//   engine::Sprite* tile = engine::Sprite::create("tiles.png", {64, 0, 32, 48});
//
// The quad spans the texture rectangle's size from the node's bottom-left
// corner; setTextureRect() also sets the content size. A rectangle larger
// than the texture reads outside it (wrap parameters apply: REPEAT tiles
// it). The anchor point starts at the centre. Every initialisation goes
// through the virtual initWithTexture(), which subclasses extend; it resets
// the texture, the rectangle, the flips and the program. Main thread only.

#include "platform/engine/render/BlendFunc.h"
#include "platform/engine/core/ColorNode.h"
#include "platform/engine/render/Vertex.h"

#include <memory>
#include <string>

namespace engine {

class GLProgram;
class Texture2D;

class Sprite : public ColorNode {
 public:
  // An empty sprite (no texture: draws nothing), handed to the release pool.
  static Sprite* create();
  // The whole image file (through the texture cache); null, with one log
  // line, when the file cannot be loaded.
  static Sprite* create(const std::string& file);
  // A rectangle of the image file (texture pixels, origin top-left).
  static Sprite* create(const std::string& file, const Rect& rect);
  // A rectangle of a texture; a null texture gives an empty sprite.
  static Sprite* createWithTexture(const std::shared_ptr<Texture2D>& texture, const Rect& rect);
  // The whole texture.
  static Sprite* createWithTexture(const std::shared_ptr<Texture2D>& texture);

  Sprite();
  ~Sprite() override;

  // initWithTexture(null, empty rectangle).
  [[nodiscard]] bool init() override;
  // The image file, whole or a rectangle of it; false when it cannot be
  // loaded (the sprite is then as init() leaves it).
  [[nodiscard]] bool initWithFile(const std::string& file);
  [[nodiscard]] bool initWithFile(const std::string& file, const Rect& rect);
  // The texture-init every other init ends in: takes the texture and the
  // rectangle (content size = rectangle size), clears the flips, sets the
  // standard program and the default blend pair. True.
  [[nodiscard]] virtual bool initWithTexture(const std::shared_ptr<Texture2D>& texture,
                                             const Rect& rect);

  // The texture shown (null: none). A sprite that had no texture and no
  // rectangle takes the whole new texture as its rectangle.
  virtual void setTexture(const std::shared_ptr<Texture2D>& texture);
  const std::shared_ptr<Texture2D>& getTexture() const { return texture_; }

  // The rectangle of the texture shown, in texture pixels with the origin at
  // the texture's top-left; also sets the content size to its size.
  virtual void setTextureRect(const Rect& rect);
  const Rect& getTextureRect() const { return rect_; }

  // Mirrors the picture inside its quad.
  void setFlipX(bool flip) { flipX_ = flip; }
  void setFlipY(bool flip) { flipY_ = flip; }
  bool isFlipX() const { return flipX_; }
  bool isFlipY() const { return flipY_; }

  // The program that draws the sprite (null: the standard textured
  // program); the sprite holds a reference.
  void setProgram(std::shared_ptr<GLProgram> program) { program_ = std::move(program); }
  // The program set, or the standard one (null without a GL context).
  std::shared_ptr<GLProgram> getProgram() const;

  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  const BlendFunc& getBlendFunc() const { return blend_; }

  // The quad as drawn, in the node's space, with premultiplied colours.
  Quad getQuad() const;

  // Hands the quad to the renderer with the current model-view transform.
  void draw() override;

 private:
  std::shared_ptr<Texture2D> texture_;
  std::shared_ptr<GLProgram> program_;
  Rect rect_;
  BlendFunc blend_;
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace engine
