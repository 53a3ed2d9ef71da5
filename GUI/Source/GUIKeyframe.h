#pragma once
// One keyframe of a sequence: the value text of its property, its time in
// seconds from the start of the cycle, and the easing of the step that
// leads to it (type 1 is none; the option is the rate or period).
//
// Times are frames of a 60 per second clock kept as n / 60 in single
// precision, which lands a hair below n for many n; frameOfTime is the one
// rule that turns such a time back into its frame, wherever that is done.

#include "GUI/Source/GuiTypes.h"

#include <cmath>
#include <limits>
#include <string>

class GUIKeyframe {
 public:
  // The frame of a time in seconds: trunc(time x 60 + 0.001), in double; 0
  // for a negative or not finite time, the largest frame beyond it.
  static UINT frameOfTime(FLOAT time) {
    const double frame = std::trunc(static_cast<double>(time) * 60.0 + 0.001);
    if (!(frame > 0)) return 0;
    constexpr double kLast = std::numeric_limits<UINT>::max();
    return frame >= kLast ? std::numeric_limits<UINT>::max() : static_cast<UINT>(frame);
  }

  const std::string& getValue() const { return m_strValue; }
  void setValue(const std::string& value) { m_strValue = value; }
  FLOAT getTime() const { return m_fTime; }
  void setTime(FLOAT time) { m_fTime = time; }
  int getEasingType() const { return m_nEasingType; }
  void setEasingType(int type) { m_nEasingType = type; }
  FLOAT getEasingOpt() const { return m_fEasingOpt; }
  void setEasingOpt(FLOAT option) { m_fEasingOpt = option; }

 private:
  std::string m_strValue;
  FLOAT m_fTime = 0;
  int m_nEasingType = 1;
  FLOAT m_fEasingOpt = 0;
};
