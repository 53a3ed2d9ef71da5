/*
 * Starts a Java VM inside the test process and gives tests C++ calls into it. The first use of
 * vm() creates the VM, looks up the bridge class and the scripted back end, and has Java load the
 * shared library; later uses get the same object. Most members of EmbeddedJvm are thin wrappers
 * that convert their arguments and go through callScripted, which finds a static Java method by
 * name and signature. The stored JNIEnv is valid just on the thread that started the VM, so calls
 * have to stay on that thread. TempFolder is independent of the VM.
 */
#include "tests/app/bridge/EmbeddedJvm.h"

#include "app/bridge/JniMethodInfo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace {

struct Vm {
  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  jclass sysFunc = nullptr;
  jclass scripted = nullptr;
};

jclass globalClass(JNIEnv* env, const char* name) {
  const jclass local = env->FindClass(name);
  if (!local) {
    env->ExceptionDescribe();
    throw std::runtime_error(std::string("class not found: ") + name);
  }
  // A global reference keeps the class usable for the rest of the process, independent of the
  // local one, which is freed at once.
  const auto global = static_cast<jclass>(env->NewGlobalRef(local));
  env->DeleteLocalRef(local);
  return global;
}

Vm startVm() {
  Vm started;
  // The options hold bare pointers into this string, so it has to stay alive and unchanged until
  // the VM is created.
  std::string classPath = std::string("-Djava.class.path=") + SYSFUNC_CLASSPATH;
  std::vector<JavaVMOption> options = {
      {const_cast<char*>(classPath.c_str()), nullptr},
      {const_cast<char*>("-Xcheck:jni"), nullptr},
      {const_cast<char*>("-Xrs"), nullptr},
      {const_cast<char*>("-Xmx64m"), nullptr},
      {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
      {const_cast<char*>("-XX:TieredStopAtLevel=1"), nullptr},
  };
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = static_cast<jint>(options.size());
  args.options = options.data();
  // An option the VM doesn't know makes creation fail, so the tests can't run without JNI checking
  // unnoticed.
  args.ignoreUnrecognized = JNI_FALSE;
  void* env = nullptr;
  if (JNI_CreateJavaVM(&started.vm, &env, &args) != JNI_OK) throw std::runtime_error("no Java VM");
  started.env = static_cast<JNIEnv*>(env);
  started.sysFunc = globalClass(started.env, "com/qx/sysfunc/SysFunc");
  started.scripted = globalClass(started.env, "com/qx/sysfunc/test/ScriptedBackEnd");
  // System.load from the back end's class: the library then belongs to the
  // class loader of the bridge class, whose natives it holds.
  const jmethodID load =
      started.env->GetStaticMethodID(started.scripted, "loadLibrary", "(Ljava/lang/String;)V");
  const jstring library = started.env->NewStringUTF(MAHJONG_LIBRARY_PATH);
  started.env->CallStaticVoidMethod(started.scripted, load, library);
  // A Java exception doesn't unwind C++ code. It stays pending until asked for, and most JNI calls
  // are not allowed meanwhile.
  if (started.env->ExceptionCheck()) {
    started.env->ExceptionDescribe();
    throw std::runtime_error("System.load failed");
  }
  started.env->DeleteLocalRef(library);
  return started;
}

Vm& vm() {
  // A function-local static is initialised once, even with several callers. If startVm throws, it
  // stays uninitialised and the next call tries again.
  static Vm started = startVm();
  return started;
}

// R picks the kind of JNI call: void, int, or for other types a Java string copied into
// std::string. The arguments go through C varargs, so the compiler can't check them against the
// signature; callers must pass the exact JNI types. A missing method throws, but an exception from
// the Java method is just printed and cleared, and the test goes on.
template <typename R, typename... Args>
R callScripted(const char* name, const char* signature, Args... args) {
  JNIEnv* env = EmbeddedJvm::env();
  const jclass cls = vm().scripted;
  const jmethodID method = env->GetStaticMethodID(cls, name, signature);
  if (!method) {
    env->ExceptionDescribe();
    throw std::runtime_error(std::string("no ScriptedBackEnd.") + name);
  }
  if constexpr (std::is_same_v<R, void>) {
    env->CallStaticVoidMethod(cls, method, args...);
    if (env->ExceptionCheck()) env->ExceptionDescribe();
  } else if constexpr (std::is_same_v<R, int>) {
    const jint value = env->CallStaticIntMethod(cls, method, args...);
    if (env->ExceptionCheck()) env->ExceptionDescribe();
    return value;
  } else {
    const auto value = static_cast<jstring>(env->CallStaticObjectMethod(cls, method, args...));
    if (env->ExceptionCheck()) env->ExceptionDescribe();
    std::string out;
    jstring2string(out, value);
    // This thread doesn't return to Java, which would free local references, so they would pile up
    // over a long test run without this.
    env->DeleteLocalRef(value);
    return out;
  }
}

// Runs a call with Java strings made from the texts, deleting them after.
struct LocalText {
  explicit LocalText(const char* utf8) : value(EmbeddedJvm::text(utf8)) {}
  ~LocalText() { EmbeddedJvm::env()->DeleteLocalRef(value); }
  jstring value;
};

}  // namespace

JNIEnv* EmbeddedJvm::env() { return vm().env; }

jclass EmbeddedJvm::sysFuncClass() { return vm().sysFunc; }

jclass EmbeddedJvm::scriptedClass() { return vm().scripted; }

jstring EmbeddedJvm::text(const char* utf8) { return string2jstring(env(), utf8); }

void EmbeddedJvm::failOnException(const char* what) {
  // Unlike callScripted, this marks the current test as failed. Describing the exception also
  // clears it, so later JNI calls work again.
  if (!env()->ExceptionCheck()) return;
  env()->ExceptionDescribe();
  ADD_FAILURE() << "Java exception in " << what;
}

void EmbeddedJvm::install(const std::string& dataFolder) {
  // A named object keeps the Java string alive until the call below has returned; its destructor
  // then deletes the reference.
  const LocalText folder(dataFolder.c_str());
  callScripted<void>("install", "(Ljava/lang/String;)V", folder.value);
}

void EmbeddedJvm::installAndRegister(const std::string& dataFolder) {
  const LocalText folder(dataFolder.c_str());
  callScripted<void>("installAndRegister", "(Ljava/lang/String;)V", folder.value);
}

void EmbeddedJvm::script(const char* key, const char* answer) {
  const LocalText k(key), a(answer);
  callScripted<void>("script", "(Ljava/lang/String;Ljava/lang/String;)V", k.value, a.value);
}

std::string EmbeddedJvm::calls() { return callScripted<std::string>("calls", "()Ljava/lang/String;"); }

void EmbeddedJvm::clearCalls() { callScripted<void>("clearCalls", "()V"); }

int EmbeddedJvm::drain() { return callScripted<int>("drain", "()I"); }

int EmbeddedJvm::step(long milliseconds) {
  // The "J" in the signature stands for a 64-bit value, while long has 32 bits on some platforms,
  // so the cast is needed for the varargs call.
  return callScripted<int>("step", "(J)I", static_cast<jlong>(milliseconds));
}

int EmbeddedJvm::awaitAndDrain(long timeoutMs) {
  return callScripted<int>("awaitAndDrain", "(J)I", static_cast<jlong>(timeoutMs));
}

void EmbeddedJvm::answerBox(int notifyId, int button) {
  callScripted<void>("answerBox", "(II)V", static_cast<jint>(notifyId), static_cast<jint>(button));
}

void EmbeddedJvm::position(double latitude, double longitude) {
  callScripted<void>("position", "(DD)V", latitude, longitude);
}

void EmbeddedJvm::device(int code, const char* value) {
  const LocalText v(value);
  callScripted<void>("device", "(ILjava/lang/String;)V", static_cast<jint>(code), v.value);
}

TempFolder::TempFolder() {
  // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the string
  // holds the real folder name afterwards.
  std::string pattern = (std::filesystem::temp_directory_path() / "mahjong-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The overload with an error code reports a failed removal there instead of throwing, which from
  // a destructor would end the process.
  std::filesystem::remove_all(path_, ignored);
}
