/*
 * Holds the Java VM and the registered bridge object, and builds on them the method lookup, the
 * string conversions and the exception check. JNI_OnLoad has to store the VM and Register the
 * object before a lookup can succeed; until then lookups answer false.
 */
#include "app/bridge/JniMethodInfo.h"

#include "app/bridge/AndroidLog.h"
#include "app/bridge/UtfText.h"


namespace {
JavaVM* g_vm = nullptr;
jobject g_bridge = nullptr;
}  // namespace

void setJavaVM(JavaVM* vm) { g_vm = vm; }

JavaVM* getJavaVM() { return g_vm; }

void setBridgeObject(JNIEnv* env, jobject object) {
  const jobject previous = g_bridge;
  // The new global reference is made before the old one is deleted, so passing the current bridge
  // object again works.
  g_bridge = object ? env->NewGlobalRef(object) : nullptr;
  if (previous) env->DeleteGlobalRef(previous);
}

jobject getBridgeObject() { return g_bridge; }

bool getEnv(JNIEnv** out) {
  if (!g_vm) return false;
  // A thread the VM does not know fails here and is not attached; for a known thread the attach
  // below simply yields its existing environment.
  if (g_vm->GetEnv(reinterpret_cast<void**>(out), BRIDGE_JNI_VERSION) != JNI_OK) {
    AndroidLog::debug("Failed to get the environment using GetEnv()");
    return false;
  }
  if (g_vm->AttachCurrentThread(reinterpret_cast<void**>(out), nullptr) < 0) {
    AndroidLog::debug("Failed to get the environment using AttachCurrentThread");
    return false;
  }
  return true;
}

bool getGlobalStaticMethodInfo(JniMethodInfo& info, const char* /*classText*/,
                               const char* methodName, const char* signature) {
  JNIEnv* env = nullptr;
  if (!getEnv(&env) || !g_bridge) return false;
  const jclass bridgeClass = env->GetObjectClass(g_bridge);
  const jmethodID method = env->GetStaticMethodID(bridgeClass, methodName, signature);
  if (!method) {
    // A failed GetStaticMethodID leaves a Java exception pending, which would disturb the next JNI
    // call.
    env->ExceptionClear();
    env->DeleteLocalRef(bridgeClass);
    AndroidLog::debug("Failed to find static method id of %s", methodName);
    return false;
  }
  info.env = env;
  info.classID = bridgeClass;
  info.methodID = method;
  return true;
}

void jstring2string(std::string& out, jstring text) {
  out.clear();
  JNIEnv* env = nullptr;
  if (!text || !getEnv(&env)) return;
  const jsize length = env->GetStringLength(text);
  const jchar* chars = env->GetStringChars(text, nullptr);
  if (!chars) {
    clearJavaException(env, "GetStringChars");
    return;
  }
  // The length is passed along because the characters from GetStringChars need not end with a
  // zero.
  out = UtfText::toUtf8(reinterpret_cast<const char16_t*>(chars), static_cast<std::size_t>(length));
  env->ReleaseStringChars(text, chars);
}

jstring string2jstring(JNIEnv* env, const char* text) {
  const std::u16string utf16 = UtfText::toUtf16(text ? text : "");
  // NewString takes UTF-16; NewStringUTF would expect JNI's modified UTF-8, which differs from
  // real UTF-8 for characters beyond the 16-bit range.
  return env->NewString(reinterpret_cast<const jchar*>(utf16.data()),
                        static_cast<jsize>(utf16.size()));
}

bool clearJavaException(JNIEnv* env, const char* methodName) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  AndroidLog::debug("Java exception in %s, cleared", methodName);
  return true;
}

// The platform loads the library: the VM serves every later bridge call.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  setJavaVM(vm);
  return BRIDGE_JNI_VERSION;
}

extern "C" JNIEXPORT void JNICALL Java_com_qx_sysfunc_SysFunc_Register(JNIEnv* env, jobject thiz) {
  AndroidLog::debug("set gs_sysfunc");
  // thiz is a local reference that ends with this call, so setBridgeObject keeps a global one.
  setBridgeObject(env, thiz);
}
