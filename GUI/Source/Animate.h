#pragma once
// A resource animation: its frames in document order, the shift added to
// every frame's offset while parsing, and its size ((0, 0) until set; the
// first frame's range fills a zero width or height). The resource manager
// owns every Animate; an Animate owns its frames.

#include "GUI/Source/AniFrame.h"
#include "GUI/Source/tagPoint.h"
#include "GUI/Source/tagSize.h"

#include <memory>
#include <vector>

struct Animate {
  tagPoint m_ptShift;
  tagSize m_szSize;
  std::vector<std::unique_ptr<AniFrame>> m_vctFrames;
};
