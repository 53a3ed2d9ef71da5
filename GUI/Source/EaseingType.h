#pragma once
// The easing of the step into a keyframe (GUIKeyframe's easing type): the
// option of the rate kinds is the power, of the elastic kinds the period.
// Other values build no easing.

enum EASEING_TYPE : int {
  EASEING_INSTANT = 0,
  EASEING_LINEAR = 1,
  EASEING_CUBIC_IN = 2,
  EASEING_CUBIC_OUT = 3,
  EASEING_CUBIC_INOUT = 4,
  EASEING_ELASTIC_IN = 5,
  EASEING_ELASTIC_OUT = 6,
  EASEING_ELASTIC_INOUT = 7,
  EASEING_BOUNCE_IN = 8,
  EASEING_BOUNCE_OUT = 9,
  EASEING_BOUNCE_INOUT = 10,
  EASEING_BACK_IN = 11,
  EASEING_BACK_OUT = 12,
  EASEING_BACK_INOUT = 13,
};
