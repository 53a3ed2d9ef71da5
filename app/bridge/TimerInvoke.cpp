/*
 * Starts and stops the Java timer through one shared call, and passes each tick that comes back
 * through the export to the registered listener.
 */
#include "app/bridge/TimerInvoke.h"

#include "app/bridge/AndroidLog.h"
#include "app/bridge/JniCall.h"

namespace {

// Not owned, so a listener must detach itself with null before it is destroyed, or the next tick
// reaches a dead object.
TimerListern* g_listener = nullptr;

void operateTimer(bool start, int periodMs) {
  JniCall call("operateTimer", "(ZI)V");
  call.callVoid(static_cast<jboolean>(start ? JNI_TRUE : JNI_FALSE), static_cast<jint>(periodMs));
}

}  // namespace

void TimerInvoke::setListerner(TimerListern* listener) { g_listener = listener; }

void TimerInvoke::startHeartBeat() { operateTimer(true, 10000); }

// The Android side ignores the period of a stop.
void TimerInvoke::stopHeartBeat() { operateTimer(false, 1000); }

void TimerInvoke::Release() {}

void TimerInvoke::OnHeartBeat() {
  AndroidLog::debug("准备发送心跳咯");
  if (g_listener) g_listener->sendHeartBeat();
}

extern "C" JNIEXPORT void JNICALL Java_com_qx_sysfunc_SysFunc_sendHeartBeat(JNIEnv*, jclass) {
  TimerInvoke::OnHeartBeat();
}
