#pragma once
// One call of a static method of the Android side's bridge class, following
// the bridge's call pattern: look the method up (a failed lookup makes every
// call below do nothing and answer neutral), convert the arguments, call,
// convert the result, and delete every local reference when the object goes.
// A Java exception thrown by the call is logged and cleared, and the call
// answers neutral.
//
//   JniCall call("LoadIntData", "(Ljava/lang/String;)I");
//   const int value = call.callInt(call.text(key));   // 0 when no bridge

#include "app/bridge/JniMethodInfo.h"

#include <string>
#include <vector>

class JniCall {
 public:
  JniCall(const char* methodName, const char* signature);
  ~JniCall();
  JniCall(const JniCall&) = delete;
  JniCall& operator=(const JniCall&) = delete;

  // True when the method was found: the calls below reach the Android side.
  explicit operator bool() const { return m_found; }

  // A Java string of the UTF-8 text (null reads as empty), deleted with this
  // object; null when the method was not found.
  jstring text(const char* utf8);

  // A Java byte array of the bytes, with no terminating zero, deleted with
  // this object; null when the method was not found.
  jbyteArray bytes(const char* data, std::size_t length);
  jbyteArray bytes(const char* text);

  template <typename... Args>
  void callVoid(Args... args) {
    if (!m_found) return;
    m_info.env->CallStaticVoidMethod(m_info.classID, m_info.methodID, args...);
    thrown();
  }

  template <typename... Args>
  int callInt(Args... args) {
    if (!m_found) return 0;
    const jint value = m_info.env->CallStaticIntMethod(m_info.classID, m_info.methodID, args...);
    return thrown() ? 0 : value;
  }

  template <typename... Args>
  bool callBool(Args... args) {
    if (!m_found) return false;
    const jboolean value =
        m_info.env->CallStaticBooleanMethod(m_info.classID, m_info.methodID, args...);
    return !thrown() && value == JNI_TRUE;
  }

  // The answered string as UTF-8; empty for null, an exception or no method.
  template <typename... Args>
  std::string callString(Args... args) {
    return stringOf(callObject(args...));
  }

  // The answered int array; empty for null, an exception or no method.
  template <typename... Args>
  std::vector<int> callIntArray(Args... args) {
    return intsOf(callObject(args...));
  }

  // The answered byte array; empty for null, an exception or no method.
  template <typename... Args>
  std::vector<char> callByteArray(Args... args) {
    return bytesOf(callObject(args...));
  }

 private:
  template <typename... Args>
  jobject callObject(Args... args) {
    if (!m_found) return nullptr;
    const jobject value =
        m_info.env->CallStaticObjectMethod(m_info.classID, m_info.methodID, args...);
    if (thrown()) return nullptr;
    if (value) m_locals.push_back(value);
    return value;
  }

  bool thrown();
  jobject keep(jobject local);
  std::string stringOf(jobject value) const;
  std::vector<int> intsOf(jobject value) const;
  std::vector<char> bytesOf(jobject value) const;

  const char* m_methodName;
  JniMethodInfo m_info;
  bool m_found;
  std::vector<jobject> m_locals;
};
