#pragma once
// The model-view transform stack of a frame's drawing walk. Each visited
// node pushes and multiplies in its node-to-parent transform; a node's
// draw() finds its node-to-world transform on top.
//
//   engine::TransformStack& stack = engine::Director::getInstance().getTransformStack();
//   stack.push();
//   stack.multiply(node->getNodeToParentTransform());
//   const engine::AffineTransform& modelView = stack.top();
//   stack.pop();

#include "platform/engine/core/AffineTransform.h"

#include <vector>

namespace engine {

class TransformStack {
 public:
  TransformStack();

  // Empties the stack down to one identity entry (the director does this at
  // the start of each frame's walk).
  void reset();
  // Pushes a copy of the top.
  void push();
  // Pops the top; the last entry is never popped.
  void pop();
  // Replaces the top with top composed with the transform (applied first).
  void multiply(const AffineTransform& transform);
  const AffineTransform& top() const { return entries_.back(); }
  std::size_t depth() const { return entries_.size(); }

 private:
  std::vector<AffineTransform> entries_;
};

}  // namespace engine
