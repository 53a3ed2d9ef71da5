/*
 * Holds heap-allocated keyframes in time order and frees them on removal or with the list. Each
 * insertion sorts the whole vector again, so a removal by frame meets the earliest match first.
 */
#include "GUI/Source/GUISequenceProperty.h"

#include <algorithm>

GUISequenceProperty::~GUISequenceProperty() {
  for (GUIKeyframe* keyframe : m_vctKeyframes) delete keyframe;
}

BOOL GUISequenceProperty::vector_cmp(const GUIKeyframe* a, const GUIKeyframe* b) {
  return a->getTime() < b->getTime() ? TRUE : FALSE;
}

void GUISequenceProperty::insertKeyframe(GUIKeyframe* keyframe) {
  if (!keyframe) return;
  m_vctKeyframes.push_back(keyframe);
  // Order is restored only here: a keyframe whose time changes while it is in the list stays out
  // of place until the next insertion.
  std::sort(m_vctKeyframes.begin(), m_vctKeyframes.end(),
            [](const GUIKeyframe* a, const GUIKeyframe* b) { return vector_cmp(a, b) != FALSE; });
}

BOOL GUISequenceProperty::removeKeyframe(GUIKeyframe* keyframe) {
  const auto found = std::find(m_vctKeyframes.begin(), m_vctKeyframes.end(), keyframe);
  if (found == m_vctKeyframes.end()) return FALSE;
  delete *found;
  m_vctKeyframes.erase(found);
  return TRUE;
}

BOOL GUISequenceProperty::removeKeyframe(UINT frame) {
  const auto found = std::find_if(m_vctKeyframes.begin(), m_vctKeyframes.end(), [frame](const GUIKeyframe* k) {
    return GUIKeyframe::frameOfTime(k->getTime()) == frame;
  });
  if (found == m_vctKeyframes.end()) return FALSE;
  delete *found;
  m_vctKeyframes.erase(found);
  return TRUE;
}
