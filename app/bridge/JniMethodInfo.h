#pragma once
// The mechanism by which the library calls the Android side: the Java VM kept
// by JNI_OnLoad, the bridge object registered by the Android side, and the
// lookup of one of its class's static methods. Wrappers use JniCall, which
// follows the call pattern on top of these.

#include <jni.h>

#include <string>

// One call's lookup: the calling thread's environment, the bridge object's
// class (a local reference, deleted by whoever filled the record) and the
// static method.
struct JniMethodInfo {
  JNIEnv* env = nullptr;
  jclass classID = nullptr;
  jmethodID methodID = nullptr;
};

// The JNI version the bridge asks for.
constexpr jint BRIDGE_JNI_VERSION = JNI_VERSION_1_4;

// The VM every later call uses (JNI_OnLoad stores it); null until then.
void setJavaVM(JavaVM* vm);
JavaVM* getJavaVM();

// Keeps a global reference to `object` as the bridge object, replacing (and
// releasing) the previous one; null releases it.
void setBridgeObject(JNIEnv* env, jobject object);
jobject getBridgeObject();

// The calling thread's environment at JNI version 1.4. False, with a log
// line, when the VM does not know the thread or cannot attach it; false and
// silent when there is no VM at all.
bool getEnv(JNIEnv** out);

// Looks a static method of the bridge object's class up by name and JNI
// signature. `classText` is not used: the class is always the registered
// object's. False when there is no environment or no bridge object, and with
// the line "Failed to find static method id of <name>" when the method is
// missing. On success info.classID is a local reference the caller deletes.
bool getGlobalStaticMethodInfo(JniMethodInfo& info, const char* classText, const char* methodName,
                               const char* signature);

// The text of a Java string in real UTF-8; empty for a null string or when
// the calling thread has no environment.
void jstring2string(std::string& out, jstring text);

// A new local Java string holding the UTF-8 text (null reads as empty); null
// only when the VM could not make it (an exception is then pending).
jstring string2jstring(JNIEnv* env, const char* text);

// When a Java exception is pending: logs it with the method's name, clears
// it and answers true.
bool clearJavaException(JNIEnv* env, const char* methodName);
