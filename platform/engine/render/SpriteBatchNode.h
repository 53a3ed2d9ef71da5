#pragma once
// A node whose sprite children all show one texture and are drawn as one
// batch (one draw call), in their z-order. The batch node holds the
// texture; its children hold it too.
//
//   engine::SpriteBatchNode* batch = engine::SpriteBatchNode::create("panel.png", 9);
//   engine::Sprite* corner = engine::Sprite::createWithTexture(batch->getTexture(), {0, 0, 10, 10});
//   batch->addChild(corner);          // shares the batch's texture
//
// Children must be sprites (assertion); a child's texture becomes the
// batch's. The capacity is a hint for the number of children. Main thread
// only.

#include "platform/engine/core/Node.h"

#include <memory>
#include <string>

namespace engine {

class Texture2D;

class SpriteBatchNode : public Node {
 public:
  // A batch on the image file's texture (texture cache); null, with one
  // log line, when the file cannot be loaded.
  static SpriteBatchNode* create(const std::string& file, std::size_t capacity = 29);
  // A batch on the texture; null for a null texture.
  static SpriteBatchNode* createWithTexture(const std::shared_ptr<Texture2D>& texture, std::size_t capacity = 29);

  [[nodiscard]] bool initWithTexture(const std::shared_ptr<Texture2D>& texture,
                                     std::size_t capacity);

  const std::shared_ptr<Texture2D>& getTexture() const { return texture_; }
  std::size_t getCapacity() const { return capacity_; }

  // Adds a sprite child showing the batch's texture.
  void addChild(Node* child, int zOrder, int tag) override;
  using Node::addChild;

 private:
  std::shared_ptr<Texture2D> texture_;
  std::size_t capacity_ = 0;
};

}  // namespace engine
