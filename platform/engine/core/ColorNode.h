#pragma once
// A node with an opacity and a colour: the base of every node that draws
// tinted pixels (sprites, labels, nine-slice images, particle systems, edit
// boxes). Plain nodes, layers and scenes have neither; tell the kinds apart
// with dynamic_cast<engine::ColorNode*>.
//
// The displayed opacity and colour are what the node draws with: its own
// values, multiplied by those of its parent when the parent is a ColorNode
// whose cascade is on. Cascading is off by default.
//
//   if (auto* tinted = dynamic_cast<engine::ColorNode*>(node)) {
//     tinted->setOpacity(128);
//     tinted->setColor({255, 0, 0});
//   }

#include "platform/engine/core/Color3B.h"
#include "platform/engine/core/Node.h"

#include <cstdint>

namespace engine {

class ColorNode : public Node {
 public:
  // 0 transparent, 255 opaque (the default).
  virtual void setOpacity(std::uint8_t opacity);
  virtual std::uint8_t getOpacity() const { return opacity_; }
  std::uint8_t getDisplayedOpacity() const { return displayedOpacity_; }

  // White by default.
  virtual void setColor(const Color3B& color);
  virtual const Color3B& getColor() const { return color_; }
  const Color3B& getDisplayedColor() const { return displayedColor_; }

  // Whether this node's displayed opacity (colour) multiplies into its
  // ColorNode children's.
  void setCascadeOpacityEnabled(bool enabled);
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  void setCascadeColorEnabled(bool enabled);
  bool isCascadeColorEnabled() const { return cascadeColor_; }

  // Recomputes the displayed values from the parent's and passes them on
  // when cascading; subclasses that cache vertex colours override and call
  // the base.
  virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
  virtual void updateDisplayedColor(const Color3B& parentColor);

  void addChild(Node* child, int zOrder, int tag) override;
  using Node::addChild;

 private:
  std::uint8_t parentOpacity() const;
  Color3B parentColor() const;

  std::uint8_t opacity_ = 255;
  std::uint8_t displayedOpacity_ = 255;
  Color3B color_;
  Color3B displayedColor_;
  bool cascadeOpacity_ = false;
  bool cascadeColor_ = false;
};

}  // namespace engine
