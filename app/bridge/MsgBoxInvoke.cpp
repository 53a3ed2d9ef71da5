/*
 * Maps each notify id to the listener waiting for its answer. SysMessageBox registers the listener
 * and shows the box; the export later brings the id and the button back, and OnButtonClick looks
 * the listener up. The entry stays after an answer, so one registration serves repeated answers
 * for the same id.
 */
#include "app/bridge/MsgBoxInvoke.h"

#include "app/bridge/AndroidLog.h"
#include "app/bridge/JniCall.h"

#include <map>

namespace {

// Entries are overwritten or emptied, never erased.
std::map<int, MsgBoxListern*>& listeners() {
  static std::map<int, MsgBoxListern*> map;
  return map;
}

}  // namespace

void MsgBoxInvoke::SysMessageBox(const char* title, const char* text, MsgBoxListern* listener,
                                 const char* buttons, int notifyId) {
  // Registered before the box is shown, so that even an immediate answer finds its listener.
  AttachListener(listener, notifyId);
  JniCall call("SysMessageBox", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V");
  call.callVoid(call.text(title), call.text(text), call.text(buttons && *buttons ? buttons : "确定"),
                static_cast<jint>(notifyId));
}

void MsgBoxInvoke::AttachListener(MsgBoxListern* listener, int notifyId) {
  listeners()[notifyId] = listener;
}

void MsgBoxInvoke::ReleaseListener(MsgBoxListern* listener) {
  for (auto& entry : listeners()) {
    // The loop goes on after a match because one listener may hold several ids.
    if (entry.second == listener) entry.second = nullptr;
  }
}

void MsgBoxInvoke::OnButtonClick(int notifyId, int button) {
  AndroidLog::debug("nNotifyID=%d,nIndex=%d", notifyId, button);
  // find, unlike operator[], adds no entry for an id that was never registered.
  const auto found = listeners().find(notifyId);
  if (found != listeners().end() && found->second) found->second->OnMessageBoxNotify(notifyId, button);
}

extern "C" JNIEXPORT void JNICALL Java_com_qx_sysfunc_SysFunc_ButtonClickReturn(JNIEnv*, jclass,
                                                                                jint notifyId,
                                                                                jint button) {
  MsgBoxInvoke::OnButtonClick(notifyId, button);
}
