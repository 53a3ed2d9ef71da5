/*
 * Works out the opacity and colour that nodes are drawn with. A change to a node's own value or
 * cascade switch fetches the parent's contribution, recomputes the displayed value and passes it
 * down through the ColorNode children. A child that is not a ColorNode ends the descent on its
 * branch.
 */
#include "platform/engine/core/ColorNode.h"

namespace engine {

namespace {

// Multiplies two bytes as fractions of 255, rounding down: 128 times 128 gives 64. 255 leaves the
// other value unchanged, which is why it stands for a parent that contributes nothing.
std::uint8_t times(std::uint8_t a, std::uint8_t b) {
  return static_cast<std::uint8_t>(a * b / 255);
}

}  // namespace

std::uint8_t ColorNode::parentOpacity() const {
  auto* parent = dynamic_cast<const ColorNode*>(getParent());
  return parent && parent->cascadeOpacity_ ? parent->displayedOpacity_ : 255;
}

Color3B ColorNode::parentColor() const {
  auto* parent = dynamic_cast<const ColorNode*>(getParent());
  return parent && parent->cascadeColor_ ? parent->displayedColor_ : Color3B();
}

void ColorNode::setOpacity(std::uint8_t opacity) {
  opacity_ = opacity;
  updateDisplayedOpacity(parentOpacity());
}

void ColorNode::setColor(const Color3B& color) {
  color_ = color;
  updateDisplayedColor(parentColor());
}

void ColorNode::setCascadeOpacityEnabled(bool enabled) {
  cascadeOpacity_ = enabled;
  updateDisplayedOpacity(parentOpacity());
}

void ColorNode::setCascadeColorEnabled(bool enabled) {
  cascadeColor_ = enabled;
  updateDisplayedColor(parentColor());
}

void ColorNode::updateDisplayedOpacity(std::uint8_t parent) {
  displayedOpacity_ = times(opacity_, parent);
  // With the cascade off the children are still updated, with 255, so that switching it off undoes
  // the earlier tint.
  const std::uint8_t passed = cascadeOpacity_ ? displayedOpacity_ : 255;
  for (Node* child : getChildren())
    if (auto* tinted = dynamic_cast<ColorNode*>(child)) tinted->updateDisplayedOpacity(passed);
}

void ColorNode::updateDisplayedColor(const Color3B& parent) {
  displayedColor_ = {times(color_.r, parent.r), times(color_.g, parent.g),
                     times(color_.b, parent.b)};
  const Color3B passed = cascadeColor_ ? displayedColor_ : Color3B();
  for (Node* child : getChildren())
    if (auto* tinted = dynamic_cast<ColorNode*>(child)) tinted->updateDisplayedColor(passed);
}

void ColorNode::addChild(Node* child, int zOrder, int tag) {
  Node::addChild(child, zOrder, tag);
  // Only a child that really ended up under this node takes its tint.
  if (!child || child->getParent() != this) return;
  if (auto* tinted = dynamic_cast<ColorNode*>(child)) {
    tinted->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    tinted->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B());
  }
}

}  // namespace engine
