#pragma once
// The keyframes of one property of an animation, owned and kept in
// ascending time order (keyframes of equal time may come in either order).
//
//   auto* sequence = new GUISequenceProperty();
//   sequence->setType(GUISequenceType::Alpha);
//   sequence->insertKeyframe(keyframe);     // the sequence owns it now

#include "GUI/Source/GUIKeyframe.h"
#include "GUI/Source/GUISequenceType.h"

#include <vector>

class GUISequenceProperty {
 public:
  GUISequenceProperty() { init(); }
  GUISequenceProperty(const GUISequenceProperty&) = delete;
  GUISequenceProperty& operator=(const GUISequenceProperty&) = delete;
  virtual ~GUISequenceProperty();

  // TRUE.
  virtual BOOL init() { return TRUE; }

  GUISequenceType getType() const { return m_eType; }
  void setType(GUISequenceType type) { m_eType = type; }
  // Copies the keyframe pointers (still owned by the sequence).
  void getKeyframes(std::vector<GUIKeyframe*>& out) const { out = m_vctKeyframes; }
  const std::vector<GUIKeyframe*>& keyframes() const { return m_vctKeyframes; }
  // Takes ownership and sorts the keyframe in.
  void insertKeyframe(GUIKeyframe* keyframe);
  // Deletes the keyframe; FALSE when it is not in the sequence.
  BOOL removeKeyframe(GUIKeyframe* keyframe);
  // Deletes the first keyframe whose time is the frame (see
  // GUIKeyframe::frameOfTime); FALSE when none is.
  BOOL removeKeyframe(UINT frame);

  // The order of keyframes: a's time below b's.
  static BOOL vector_cmp(const GUIKeyframe* a, const GUIKeyframe* b);

 private:
  GUISequenceType m_eType = GUISequenceType::None;
  std::vector<GUIKeyframe*> m_vctKeyframes;
};
