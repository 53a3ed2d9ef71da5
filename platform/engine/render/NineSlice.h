#pragma once
// A picture that stretches without distorting its corners: the pieces are
// sprites on one batch node (a child of this node), laid out over the
// content size. By default the picture is a rectangle of the batch's
// texture cut into nine pieces by the insets (the centre rectangle,
// relative to the picture's top-left, in texture pixels; corners keep their
// size, edges stretch along, the centre both ways).
//
//   engine::SpriteBatchNode* batch = engine::SpriteBatchNode::create("panel.png", 9);
//   auto* panel = engine::create<engine::NineSlice>();
//   panel->initWithBatchNode(batch, {0, 0, 30, 30}, {10, 10, 10, 10});
//   panel->setContentSize({200, 80});        // re-laid out at the next visit
//
// Subclasses make pieces of their own: override updateWithBatchNode() (the
// rebuild that initWithBatchNode() calls) and visit() (lay out when
// isPositionsDirty(), then setPositionsDirty(false) and Node::visit()).
// A content-size change marks the positions dirty. The node holds the batch
// node (one reference, besides being its parent). Main thread only.

#include "platform/engine/core/ColorNode.h"
#include "platform/engine/core/RefArray.h"
#include "platform/engine/render/Sprite.h"

namespace engine {

class SpriteBatchNode;

class NineSlice : public ColorNode {
 public:
  ~NineSlice() override;

  // Stores nothing itself: answers updateWithBatchNode(batch, rect, insets).
  [[nodiscard]] bool initWithBatchNode(SpriteBatchNode* batch, const Rect& rect,
                                       const Rect& insets);

  // The rebuild. Default: takes the batch (emptied), cuts the rectangle of
  // its texture into nine sprites by the insets (empty insets: the centre
  // third each way), natural and preferred size = the rectangle's size, the
  // content size too, the batch added as child; keeps the opacity and
  // colour of earlier pieces; marks the pieces made. False for a null batch.
  virtual bool updateWithBatchNode(SpriteBatchNode* batch, const Rect& rect, const Rect& insets);

  // Lays the pieces out when the positions are dirty, then visits as a node.
  void visit() override;

  void setContentSize(const Size& size) override;

  // The picture's own size, and the size asked for (which sets the content
  // size).
  const Size& getNaturalSize() const { return naturalSize_; }
  void setNaturalSize(const Size& size) { naturalSize_ = size; }
  const Size& getPreferredSize() const { return preferredSize_; }
  void setPreferredSize(const Size& size);
  const Rect& getInsets() const { return insets_; }
  void setInsets(const Rect& insets) { insets_ = insets; }

  bool isPositionsDirty() const { return positionsDirty_; }
  void setPositionsDirty(bool dirty) { positionsDirty_ = dirty; }
  bool arePiecesMade() const { return piecesMade_; }
  void setPiecesMade(bool made) { piecesMade_ = made; }

  // The batch node of the pieces (null before the first rebuild). Setting
  // one retains it and releases a different previous one; it is not added
  // as a child here.
  SpriteBatchNode* getBatchNode() const { return batch_; }
  void setBatchNode(SpriteBatchNode* batch);

  // Opacity and colour reach every piece.
  void setOpacity(std::uint8_t opacity) override;
  void setColor(const Color3B& color) override;

 protected:
  // The default layout of the nine pieces over the content size.
  void layoutPieces();

 private:
  SpriteBatchNode* batch_ = nullptr;
  RefArray<Sprite> pieces_;  // the default nine, row by row from the top
  Size naturalSize_;
  Size preferredSize_;
  Rect insets_;
  bool positionsDirty_ = false;
  bool piecesMade_ = false;
};

}  // namespace engine
