/*
 * Evaluates easing curves as plain functions of progress in apply(), and wraps an inner action so
 * that its progress passes through one of them. The base class calls ease() on each update and
 * forwards the result, while clone() and reverse() build a new Ease around a fresh inner action.
 */
#include "platform/engine/actions/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
// With this value BackIn dips to about -0.1 near t = 0.42 before it rises to 1.
constexpr float kBack = 1.70158f;

float elasticPeriod(float period) { return period > 0 ? period : 0.3f; }

// Four parabolas share the factor 7.5625, which is 2.75 squared, so the first reaches 1 at t = 1 /
// 2.75. The later ones are shifted and lifted to meet 1 at both their ends; the second bottoms out
// at 0.75.
float bounceOut(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

// Played backwards, a slow start becomes a slow end, so in and out forms swap. The in-out forms
// reach the default and keep their curve.
Ease::Curve mirrored(Ease::Curve curve) {
  using C = Ease::Curve;
  switch (curve) {
    case C::PowerIn: return C::PowerOut;
    case C::PowerOut: return C::PowerIn;
    case C::ExponentialIn: return C::ExponentialOut;
    case C::ExponentialOut: return C::ExponentialIn;
    case C::ElasticIn: return C::ElasticOut;
    case C::ElasticOut: return C::ElasticIn;
    case C::BounceIn: return C::BounceOut;
    case C::BounceOut: return C::BounceIn;
    case C::BackIn: return C::BackOut;
    case C::BackOut: return C::BackIn;
    default: return curve;
  }
}

}  // namespace

float Ease::apply(Curve curve, float p, float t) {
  using C = Curve;
  switch (curve) {
    case C::PowerIn:
      return std::pow(t, p);
    case C::PowerOut:
      // This is the inverse of PowerIn rather than its mirror image: with rate 2, t = 0.25 gives
      // 0.5.
      return std::pow(t, 1 / p);
    case C::PowerInOut:
      // Doubling t lets each half run a full curve at half height: with rate 2, t = 0.25 gives
      // 0.125 and t = 0.75 gives 0.875.
      t *= 2;
      return t < 1 ? 0.5f * std::pow(t, p) : 1 - 0.5f * std::pow(2 - t, p);
    case C::ExponentialIn:
      // The power alone would start at 2^-10, about 0.001, instead of 0.
      return t == 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
    case C::ExponentialOut:
      return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case C::ExponentialInOut:
      if (t == 0 || t == 1) return t;
      t *= 2;
      return t < 1 ? 0.5f * std::pow(2.0f, 10 * (t - 1))
                   : 0.5f * (2 - std::pow(2.0f, -10 * (t - 1)));
    case C::ElasticIn: {
      if (t == 0 || t == 1) return t;
      const float period = elasticPeriod(p);
      t -= 1;
      // The quarter-period shift makes the sine -1 at the end, where the shifted t is 0, so the
      // curve arrives at exactly the height of 1.
      return -std::pow(2.0f, 10 * t) * std::sin((t - period / 4) * kTwoPi / period);
    }
    case C::ElasticOut: {
      if (t == 0 || t == 1) return t;
      const float period = elasticPeriod(p);
      return std::pow(2.0f, -10 * t) * std::sin((t - period / 4) * kTwoPi / period) + 1;
    }
    case C::ElasticInOut: {
      if (t == 0 || t == 1) return t;
      const float period = elasticPeriod(p);
      // Progress now runs from -1 to 1, and the halves join at 0, where the wave is -1 and both
      // formulas give 0.5.
      t = t * 2 - 1;
      const float wave = std::sin((t - period / 4) * kTwoPi / period);
      return t < 0 ? -0.5f * std::pow(2.0f, 10 * t) * wave
                   : std::pow(2.0f, -10 * t) * wave * 0.5f + 1;
    }
    case C::BounceIn:
      return 1 - bounceOut(1 - t);
    case C::BounceOut:
      return bounceOut(t);
    case C::BounceInOut:
      return t < 0.5f ? 0.5f * (1 - bounceOut(1 - 2 * t)) : 0.5f * bounceOut(2 * t - 1) + 0.5f;
    case C::BackIn:
      return t * t * ((kBack + 1) * t - kBack);
    case C::BackOut:
      t -= 1;
      return t * t * ((kBack + 1) * t + kBack) + 1;
    case C::BackInOut: {
      // Each half is drawn at half height, so the larger s keeps the dip at about -0.1.
      const float s = kBack * 1.525f;
      t *= 2;
      if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
      t -= 2;
      return 0.5f * (t * t * ((s + 1) * t + s) + 2);
    }
  }
  return t;
}

Ease* Ease::create(IntervalAction* inner, Curve curve, float parameter) {
  if (!inner) return nullptr;
  auto* ease = new Ease(inner, curve, parameter);
  ease->autorelease();
  return ease;
}

Ease::Ease(IntervalAction* inner, Curve curve, float parameter)
    : EaseAction(inner), curve_(curve), parameter_(parameter) {}

float Ease::ease(float t) const { return apply(curve_, parameter_, t); }

Action* Ease::clone() const {
  IntervalAction* inner = cloneInner();
  auto* copy = new Ease(inner, curve_, parameter_);
  // The copy holds its own reference by now, so the one from cloneInner() is given up.
  inner->release();
  return copy;
}

Action* Ease::reverse() const {
  IntervalAction* inner = reverseInner();
  if (!inner) return nullptr;
  auto* reversed = new Ease(inner, mirrored(curve_), parameter_);
  inner->release();
  return reversed;
}

}  // namespace engine
