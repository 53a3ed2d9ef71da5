/*
 * Keeps the listeners in one list whose places are the indices given to the Android side, which
 * sends an index back with each position. Entries are set to null and never erased, so an index
 * already handed out cannot come to mean another listener.
 */
#include "app/bridge/CLLocationManagerInvoke.h"

#include "app/bridge/AndroidLog.h"
#include "app/bridge/JniCall.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<CLLocationListern*>& listeners() {
  static std::vector<CLLocationListern*> list;
  return list;
}

}  // namespace

CLLocationListern::~CLLocationListern() { CLLocationManagerInvoke::ReleaseListener(this); }

void CLLocationManagerInvoke::CLLocationManagerAction(CLLocationListern* listener) {
  auto& list = listeners();
  if (std::find(list.begin(), list.end(), listener) != list.end()) return;
  list.push_back(listener);
  JniCall call("GetGeography", "(I)V");
  // The new entry is the last one, so the third listener ever added is asked for with index 2.
  call.callVoid(static_cast<jint>(list.size() - 1));
}

void CLLocationManagerInvoke::ReleaseListener(CLLocationListern* listener) {
  // Erasing would shift later entries: with three listeners, releasing the one at 1 must leave the
  // last at 2.
  std::replace(listeners().begin(), listeners().end(), listener, static_cast<CLLocationListern*>(nullptr));
}

void CLLocationManagerInvoke::OnUpdateGeography(double latitude, double longitude, int index) {
  const auto& list = listeners();
  // The index comes from the Android side, so its range is checked before use; a null entry means
  // the listener has gone.
  if (index < 0 || static_cast<std::size_t>(index) >= list.size() || !list[index]) {
    AndroidLog::debug("SysFunc_onUpdateGeography NULL");
    return;
  }
  list[index]->OnCLLocationListernNotify(0, latitude, longitude);
  AndroidLog::debug("SysFunc_onUpdateGeography");
}

extern "C" JNIEXPORT void JNICALL Java_com_qx_sysfunc_SysFunc_onUpdateGeography(JNIEnv*, jclass,
                                                                                jdouble latitude,
                                                                                jdouble longitude,
                                                                                jint index) {
  CLLocationManagerInvoke::OnUpdateGeography(latitude, longitude, index);
}
