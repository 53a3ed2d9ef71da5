/*
 * Holds one texture and puts it on each sprite added, so that the renderer can gather the
 * children's quads into one batch; the children still draw themselves.
 */
#include "platform/engine/render/SpriteBatchNode.h"

#include "platform/engine/core/CreateWith.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/TextureCache.h"

#include <cassert>

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, std::size_t capacity) {
  return createWithTexture(TextureCache::instance().addImage(file), capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(const std::shared_ptr<Texture2D>& texture,
                                                    std::size_t capacity) {
  return createWith<SpriteBatchNode>([&](SpriteBatchNode& batch) { return batch.initWithTexture(texture, capacity); });
}

bool SpriteBatchNode::initWithTexture(const std::shared_ptr<Texture2D>& texture, std::size_t capacity) {
  // This is also how create() fails for a missing image, since it passes the null texture on.
  if (!texture) return false;
  texture_ = texture;
  capacity_ = capacity;
  return true;
}

void SpriteBatchNode::addChild(Node* child, int zOrder, int tag) {
  auto* sprite = dynamic_cast<Sprite*>(child);
  assert(sprite && "a batch node takes sprites only");
  // setTexture() keeps a rectangle the sprite already has, which must therefore be in this
  // texture's pixels.
  if (sprite && sprite->getTexture() != texture_) sprite->setTexture(texture_);
  Node::addChild(child, zOrder, tag);
}

}  // namespace engine
