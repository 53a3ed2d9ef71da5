#pragma once
// Byte arithmetic shared by the fade and tint actions; not public API.

#include "platform/engine/core/ColorNode.h"

#include <algorithm>
#include <cstdint>

namespace engine::detail {

// The value held to [0, 255] (eased progress may leave [0, 1]) and cut
// toward zero.
inline std::uint8_t toByte(float value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

inline std::uint8_t lerpByte(float a, float b, float t) { return toByte(a + (b - a) * t); }

// Sets the opacity of a target that has one.
inline void setOpacity(Node* target, float value) {
  if (auto* tinted = dynamic_cast<ColorNode*>(target)) tinted->setOpacity(toByte(value));
}

}  // namespace engine::detail
