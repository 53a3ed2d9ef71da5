/*
 * Looks up one static method in the constructor, converts arguments and results, and gives back
 * the local references in the destructor. Everything hangs on m_found: when it is false m_info
 * holds no environment, so each conversion of an argument has to test it before touching m_info.
 */
#include "app/bridge/JniCall.h"

#include <cstring>

// The lookup fills m_info while m_found is being initialised, so m_info must stay declared before
// m_found in the class.
JniCall::JniCall(const char* methodName, const char* signature)
    : m_methodName(methodName),
      m_found(getGlobalStaticMethodInfo(m_info, "com/qx/sysfunc/SysFunc", methodName, signature)) {}

JniCall::~JniCall() {
  // A failed lookup leaves no class reference behind, and no argument or result was kept.
  if (!m_found) return;
  for (const jobject local : m_locals) m_info.env->DeleteLocalRef(local);
  m_info.env->DeleteLocalRef(m_info.classID);
}

jstring JniCall::text(const char* utf8) {
  if (!m_found) return nullptr;
  return static_cast<jstring>(keep(string2jstring(m_info.env, utf8)));
}

jbyteArray JniCall::bytes(const char* data, std::size_t length) {
  if (!m_found) return nullptr;
  const jsize size = static_cast<jsize>(length);
  const jbyteArray array = m_info.env->NewByteArray(size);
  if (!array) {
    // A failed allocation leaves a Java exception pending, which has to be cleared before further
    // JNI calls.
    clearJavaException(m_info.env, m_methodName);
    return nullptr;
  }
  m_info.env->SetByteArrayRegion(array, 0, size, reinterpret_cast<const jbyte*>(data));
  return static_cast<jbyteArray>(keep(array));
}

jbyteArray JniCall::bytes(const char* text) { return bytes(text ? text : "", text ? std::strlen(text) : 0); }

bool JniCall::thrown() { return clearJavaException(m_info.env, m_methodName); }

// Records a fresh reference for deletion by the destructor; null means the creation failed, so its
// pending exception is cleared instead.
jobject JniCall::keep(jobject local) {
  if (local) m_locals.push_back(local);
  else clearJavaException(m_info.env, m_methodName);
  return local;
}

std::string JniCall::stringOf(jobject value) const {
  std::string out;
  jstring2string(out, static_cast<jstring>(value));
  return out;
}

// Copies the elements out, so the vector stays valid after the Java array's reference is deleted.
std::vector<int> JniCall::intsOf(jobject value) const {
  if (!value) return {};
  const auto array = static_cast<jintArray>(value);
  std::vector<jint> ints(static_cast<std::size_t>(m_info.env->GetArrayLength(array)));
  m_info.env->GetIntArrayRegion(array, 0, static_cast<jsize>(ints.size()), ints.data());
  return {ints.begin(), ints.end()};
}

std::vector<char> JniCall::bytesOf(jobject value) const {
  if (!value) return {};
  const auto array = static_cast<jbyteArray>(value);
  std::vector<char> out(static_cast<std::size_t>(m_info.env->GetArrayLength(array)));
  m_info.env->GetByteArrayRegion(array, 0, static_cast<jsize>(out.size()),
                                 reinterpret_cast<jbyte*>(out.data()));
  return out;
}
