/*
 * Cuts a texture rectangle into nine sprites inside a batch node and fits them to the content
 * size, leaving the corners unscaled. updateWithBatchNode() builds the pieces, setContentSize()
 * only marks the layout as stale, and visit() redoes it before drawing, so several size changes in
 * a row cost one layout. Opacity and colour are passed on to the batch's children.
 */
#include "platform/engine/render/NineSlice.h"

#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteBatchNode.h"

namespace engine {

NineSlice::~NineSlice() { setBatchNode(nullptr); }

bool NineSlice::initWithBatchNode(SpriteBatchNode* batch, const Rect& rect, const Rect& insets) {
  return updateWithBatchNode(batch, rect, insets);
}

void NineSlice::setBatchNode(SpriteBatchNode* batch) {
  if (batch == batch_) return;
  // This reference is held besides the one the child list has, so batch_ outlives the
  // removeAllChildren() of an update that passes the same batch again.
  if (batch) batch->retain();
  if (batch_) batch_->release();
  batch_ = batch;
}

bool NineSlice::updateWithBatchNode(SpriteBatchNode* batch, const Rect& rect, const Rect& insets) {
  if (!batch) return false;
  // Saved before the old sprites go, so that a rebuild can give the new ones the same look; the
  // first build skips this.
  const std::uint8_t opacity = getOpacity();
  const Color3B color = getColor();
  removeAllChildren();
  pieces_.clear();
  setBatchNode(batch);
  batch->removeAllChildren();
  naturalSize_ = preferredSize_ = rect.size;
  insets_ = insets;
  const float w = rect.size.width, h = rect.size.height;
  // Insets of zero size mean a cut into thirds: a 30 x 60 rectangle gets a 10 x 20 centre at (10,
  // 20).
  const Rect centre = insets.size == Size() ? Rect(w / 3, h / 3, w / 3, h / 3) : insets;
  // Columns and rows of the cut, left to right and top to bottom (texture
  // rows run downwards).
  const float xs[4] = {0, centre.getMinX(), centre.getMaxX(), w};
  const float ys[4] = {0, centre.getMinY(), centre.getMaxY(), h};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      const Rect piece(rect.origin.x + xs[column], rect.origin.y + ys[row], xs[column + 1] - xs[column],
                       ys[row + 1] - ys[row]);
      Sprite* sprite = Sprite::createWithTexture(batch->getTexture(), piece);
      sprite->setAnchorPoint({0, 0});
      batch->addChild(sprite);
      // Pieces are stored row by row, which layoutPieces() relies on: 0 is top left, 2 top right,
      // 6 bottom left.
      pieces_.push_back(sprite);
    }
  setContentSize(rect.size);
  addChild(batch);
  if (piecesMade_) {
    setOpacity(opacity);
    setColor(color);
  }
  piecesMade_ = true;
  return true;
}

void NineSlice::setContentSize(const Size& size) {
  ColorNode::setContentSize(size);
  positionsDirty_ = true;
}

void NineSlice::setPreferredSize(const Size& size) {
  preferredSize_ = size;
  setContentSize(size);
}

void NineSlice::visit() {
  if (positionsDirty_) {
    layoutPieces();
    positionsDirty_ = false;
  }
  ColorNode::visit();
}

void NineSlice::layoutPieces() {
  // Does nothing unless all nine pieces exist and the first still hangs in the current batch.
  if (pieces_.size() != 9 || !batch_ || pieces_[0]->getParent() != batch_) return;
  const Size& size = getContentSize();
  const float left = pieces_[0]->getContentSize().width, right = pieces_[2]->getContentSize().width;
  const float top = pieces_[0]->getContentSize().height, bottom = pieces_[6]->getContentSize().height;
  const float middleWidth = pieces_[1]->getContentSize().width, middleHeight = pieces_[3]->getContentSize().height;
  // Only the middle stretches: at width 100 with three columns 10 wide, it is scaled by (100 - 10
  // - 10) / 10 = 8. A middle without width gets 0 instead of a division by zero.
  const float sx = middleWidth > 0 ? (size.width - left - right) / middleWidth : 0;
  const float sy = middleHeight > 0 ? (size.height - top - bottom) / middleHeight : 0;
  const float xs[3] = {0, left, size.width - right};
  // Node positions run upwards while the rows were cut downwards, so row 0 gets the largest y:
  // height 60 with borders of 20 gives 40, 20 and 0.
  const float ys[3] = {size.height - top, bottom, 0};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      Sprite* piece = pieces_[row * 3 + column];
      piece->setPosition({xs[column], ys[row]});
      piece->setScaleX(column == 1 ? sx : 1);
      piece->setScaleY(row == 1 ? sy : 1);
    }
}

void NineSlice::setOpacity(std::uint8_t opacity) {
  ColorNode::setOpacity(opacity);
  if (!batch_) return;
  // Goes through the batch's children, not pieces_, so other colour nodes added to the batch
  // change too.
  for (Node* child : batch_->getChildren())
    if (auto* piece = dynamic_cast<ColorNode*>(child)) piece->setOpacity(opacity);
}

void NineSlice::setColor(const Color3B& color) {
  ColorNode::setColor(color);
  if (!batch_) return;
  for (Node* child : batch_->getChildren())
    if (auto* piece = dynamic_cast<ColorNode*>(child)) piece->setColor(color);
}

}  // namespace engine
