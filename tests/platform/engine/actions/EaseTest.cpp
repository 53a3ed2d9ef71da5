/*
 * Checks engine::Ease::apply on its own, without nodes or actions: chosen points against numbers
 * worked out by hand, then every curve up to BackInOut for its end points and for finite values
 * between them.
 */
#include "platform/engine/actions/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Curve = engine::Ease::Curve;

// Values of the published curves at chosen points, worked out by hand.
TEST(EaseTest, CurvesMatchThePublishedFormulas) {
  struct Case {
    const char* what;
    Curve curve;
    float parameter, t, expected;
  };
  // Power out takes the root, 0.25 ^ (1/2) = 0.5, rather than mirroring power in. Exponential in
  // gives 2 ^ -5 = 0.03125 at the middle, and bounce in is 1 - 0.765625. Elastic and back curves
  // may leave the range 0 to 1.
  const Case cases[] = {
      {"power in, rate 2", Curve::PowerIn, 2, 0.5f, 0.25f},
      {"power out, rate 2", Curve::PowerOut, 2, 0.25f, 0.5f},
      {"power in-out, rate 2, first half", Curve::PowerInOut, 2, 0.25f, 0.125f},
      {"power in-out, rate 2, second half", Curve::PowerInOut, 2, 0.75f, 0.875f},
      {"exponential in", Curve::ExponentialIn, 0, 0.5f, 0.03125f},
      {"exponential out", Curve::ExponentialOut, 0, 0.5f, 0.96875f},
      {"exponential in-out", Curve::ExponentialInOut, 0, 0.25f, 0.015625f},
      {"exponential in-out, middle", Curve::ExponentialInOut, 0, 0.5f, 0.5f},
      {"elastic out, period 0.3", Curve::ElasticOut, 0.3f, 0.5f, 1.015625f},
      {"elastic in, period 0.3", Curve::ElasticIn, 0.3f, 0.5f, -0.015625f},
      {"elastic out, period 0 reads 0.3", Curve::ElasticOut, 0, 0.5f, 1.015625f},
      {"elastic in, negative period reads 0.3", Curve::ElasticIn, -1, 0.5f, -0.015625f},
      {"elastic in-out, middle", Curve::ElasticInOut, 0, 0.5f, 0.5f},
      {"bounce out", Curve::BounceOut, 0, 0.5f, 0.765625f},
      {"bounce in", Curve::BounceIn, 0, 0.5f, 0.234375f},
      {"bounce in-out, first half", Curve::BounceInOut, 0, 0.25f, 0.1171875f},
      {"back in", Curve::BackIn, 0, 0.5f, -0.0876975f},
      {"back out", Curve::BackOut, 0, 0.5f, 1.0876975f},
      {"back in-out, middle", Curve::BackInOut, 0, 0.5f, 0.5f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(engine::Ease::apply(c.curve, c.parameter, c.t), c.expected, 1e-5) << c.what;
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Counts on the enum running from 0 without gaps and ending with BackInOut; a curve added behind
  // that would go untested.
  for (int i = 0; i <= static_cast<int>(Curve::BackInOut); ++i) {
    const auto curve = static_cast<Curve>(i);
    // The power curves come first in the enum and need a rate; the others get 0, which elastic
    // reads as its default period.
    const float parameter = i <= static_cast<int>(Curve::PowerInOut) ? 3.0f : 0.0f;
    EXPECT_NEAR(engine::Ease::apply(curve, parameter, 0), 0, 1e-5) << "curve " << i;
    EXPECT_NEAR(engine::Ease::apply(curve, parameter, 1), 1, 1e-5) << "curve " << i;
    for (float t = 0.05f; t < 1; t += 0.1f)
      EXPECT_TRUE(std::isfinite(engine::Ease::apply(curve, parameter, t))) << "curve " << i;
  }
}

}  // namespace
