/*
 * Sends SMS and asks for the phone number through JniCall, and hands each received SMS to the one
 * listener held in a file-wide pointer. The pointer is not owned, so a listener has to be detached
 * with null before it is destroyed.
 */
#include "app/bridge/CSmsInvoke.h"

#include "app/bridge/JniCall.h"

namespace {
CSmsListern* g_listener = nullptr;
}  // namespace

void CSmsInvoke::AttachListener(CSmsListern* listener) { g_listener = listener; }

void CSmsInvoke::SendSMS(const char* a, const char* b) {
  JniCall call("SendSMS", "(Ljava/lang/String;Ljava/lang/String;)V");
  call.callVoid(call.text(a), call.text(b));
}

void CSmsInvoke::GetPhoneNumber(std::string& out) {
  JniCall call("GetPhoneNumber", "()Ljava/lang/String;");
  std::string number = call.callString();
  if (!number.empty()) out = std::move(number);
}

void CSmsInvoke::OnSmsReceive(const char* a, const char* b) {
  if (g_listener) g_listener->OnSmsReceive(a, b);
}

extern "C" JNIEXPORT void JNICALL Java_com_qx_sysfunc_SysFunc_onSmsReceive(JNIEnv*, jclass, jstring a,
                                                                           jstring b) {
  std::string first, second;
  jstring2string(first, a);
  jstring2string(second, b);
  // Both pointers belong to local strings; a listener that keeps the texts must copy them.
  CSmsInvoke::OnSmsReceive(first.c_str(), second.c_str());
}
