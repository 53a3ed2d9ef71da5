#pragma once
// How the animation board's pickers hand their result back: the easing
// picker to the segment that opened it, the key-frame picker (and every
// segment after an easing change) to the animation board. Neither side
// owns the other; the pointers are never deleted through these bases.

#include "GUI/Source/EaseingType.h"
#include "GUI/Source/GUISequenceType.h"

class EasingCallBack {
 public:
  // An easing was picked; the option is the option row's text.
  virtual void OnEasingCallBack(EASEING_TYPE easing, const char* option) = 0;

 protected:
  ~EasingCallBack() = default;
};

class AniPropCallBack {
 public:
  // A key frame of the property is to be added with the value, or removed.
  virtual void OnAniPropCallBack(GUISequenceType type, bool add, const char* value) = 0;
  // A segment of the property's line stored a new easing in its key frame.
  virtual void OnAniEasingCallBack(GUISequenceType type, EASEING_TYPE easing, const char* option) = 0;

 protected:
  ~AniPropCallBack() = default;
};
