#pragma once
// Positions of the device from the Android side. Each listener asked for
// gets an index on the Android side (its place in the list); positions come
// back through the export onUpdateGeography(latitude, longitude, index), any
// number of times. The list only grows; a listener that goes away empties
// its entries (its destructor does it).
//
//   CLLocationManagerInvoke::CLLocationManagerAction(this);
//   // later, maybe again and again: this->OnCLLocationListernNotify(0, lat, lon)

#include "app/bridge/CLLocationListern.h"

class CLLocationManagerInvoke {
 public:
  // Asks for the position of a listener not yet in the list (appended; the
  // Android side's GetGeography gets its index); a listed one is not asked again.
  static void CLLocationManagerAction(CLLocationListern* listener);
  // The listener's entries then hold none.
  static void ReleaseListener(CLLocationListern* listener);
  // A position for the listener at `index`: to it, if there is one.
  static void OnUpdateGeography(double latitude, double longitude, int index);
};
