#pragma once
// One accelerometer sample: the acceleration along the device's axes (in
// units of g) and the time of the sample in seconds.
//
//   void accelerated(const engine::Acceleration& a) override { shake.add(a.x, a.y, a.z); }

namespace engine {

struct Acceleration {
  double x = 0;
  double y = 0;
  double z = 0;
  double timestamp = 0;
};

}  // namespace engine
