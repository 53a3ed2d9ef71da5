#pragma once
// One keyframe of a sequence: the value text of its property, its time in
// seconds from the start of the cycle, and the easing of the step that
// leads to it (type 1 is none; the option is the rate or period).

#include "GUI/Source/GuiTypes.h"

#include <string>

class GUIKeyframe {
 public:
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
