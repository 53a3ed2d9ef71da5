#pragma once

// Receives positions of the device (see CLLocationManagerInvoke). A listener
// that goes away leaves the location list: later positions meant for it
// reach nobody.
class CLLocationListern {
 public:
  // status 0: the position is valid.
  virtual void OnCLLocationListernNotify(int status, double latitude, double longitude) = 0;

 protected:
  CLLocationListern() = default;
  CLLocationListern(const CLLocationListern&) = default;
  CLLocationListern& operator=(const CLLocationListern&) = default;
  virtual ~CLLocationListern();
};
