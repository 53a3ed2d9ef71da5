#pragma once
// A pair of GL blend factors (GL's own constants): the source and the
// destination factor. The engine's default is (ONE, ONE_MINUS_SRC_ALPHA),
// for premultiplied colours.
//
//   sprite->setBlendFunc({GL_SRC_ALPHA, GL_ONE});   // additive glow

namespace engine {

struct BlendFunc {
  unsigned source = 1;            // GL_ONE
  unsigned destination = 0x0303;  // GL_ONE_MINUS_SRC_ALPHA

  static constexpr BlendFunc premultiplied() { return {}; }
  constexpr bool operator==(const BlendFunc&) const = default;
};

}  // namespace engine
