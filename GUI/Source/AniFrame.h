#pragma once
// One frame of a resource animation: a rectangle cut from a texture
// resource, with its opacity, offset, scales, display time in frames (at 60
// a second) and an optional sound-effect resource. Owned by its Animate.

#include "GUI/Source/tagPoint.h"
#include "GUI/Source/tagRect.h"

#include <cstdint>
#include <string>

struct AniFrame {
  std::string m_strTexture;    // resource key of the texture
  tagRect m_rcTexture;         // the part of the texture shown
  int m_nAlpha = 0;            // low 8 bits: the node's opacity
  tagPoint m_ptOffset;         // displacement of the widget
  float m_fScaleX = 1;
  float m_fScaleY = 1;
  std::uint32_t m_nWaitTime = 1;
  std::string m_strEffect;     // resource key of a sound effect
};
