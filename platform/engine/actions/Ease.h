#pragma once
// The standard easing curves over an inner interval action. Each curve has
// an in form (slow start), an out form (slow end) and an in-out form:
//   Power       t^rate (rate = parameter; out: t^(1/rate))
//   Exponential 2^(10 (t - 1)), 0 at t = 0 (Penner)
//   Elastic     a decaying sine of the period parameter (0 or less: 0.3)
//   Bounce      Penner's bounce
//   Back        overshoot by s = 1.70158 (in-out: s x 1.525)
// Elastic and back curves leave [0, 1] on the way; the inner action must
// accept such progress.
//
//   auto* slide = engine::Ease::create(engine::MoveTo::create(0.5f, {100, 0}),
//                                      engine::Ease::Curve::ExponentialOut);
//   auto* wobble = engine::Ease::create(engine::ScaleTo::create(1, 2, 2),
//                                       engine::Ease::Curve::ElasticOut, 0.3f);

#include "platform/engine/actions/EaseAction.h"

namespace engine {

class Ease : public EaseAction {
 public:
  enum class Curve {
    PowerIn, PowerOut, PowerInOut,
    ExponentialIn, ExponentialOut, ExponentialInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BounceIn, BounceOut, BounceInOut,
    BackIn, BackOut, BackInOut,
  };

  // The eased action (autoreleased); parameter is the rate of the power
  // curves and the period of the elastic ones, unused by the others. Null
  // for a null inner action.
  static Ease* create(IntervalAction* inner, Curve curve, float parameter = 0);

  // The curve's value at t, as ease() applies it.
  static float apply(Curve curve, float parameter, float t);

  Ease(IntervalAction* inner, Curve curve, float parameter);

  float ease(float t) const override;
  Action* clone() const override;
  // The reversed inner action under the mirrored curve (in <-> out); null
  // when the inner action has no reverse.
  Action* reverse() const override;

  Curve getCurve() const { return curve_; }
  float getParameter() const { return parameter_; }

 private:
  Curve curve_;
  float parameter_;
};

}  // namespace engine
