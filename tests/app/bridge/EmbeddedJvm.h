#pragma once
// One Java VM per test process, started on first use with the bridge's
// classes and the test's scripted back end on its class path and JNI
// checking on. It loads the shared library with System.load, so JNI_OnLoad
// and the export names run as on a phone. Tests using it link the shared
// `mahjong` (the same library the VM loads).
//
//   EmbeddedJvm::installAndRegister(folder.path());
//   SysFunc::SaveIntData("k", 3);
//   EXPECT_THAT(EmbeddedJvm::calls(), HasSubstr(...));

#include <jni.h>

#include <filesystem>
#include <string>

class EmbeddedJvm {
 public:
  // The calling (main) thread's environment; starts the VM on first use.
  static JNIEnv* env();

  // A new scripted back end on the data folder, with or without a registered
  // bridge object.
  static void install(const std::string& dataFolder);
  static void installAndRegister(const std::string& dataFolder);

  // See com.qx.sysfunc.test.ScriptedBackEnd.
  static void script(const char* key, const char* answer);
  static std::string calls();
  static void clearCalls();
  static int drain();
  static int step(long milliseconds);
  static int awaitAndDrain(long timeoutMs);
  static void answerBox(int notifyId, int button);
  static void position(double latitude, double longitude);
  static void device(int code, const char* value);

  // Calls a static void method of com.qx.sysfunc.SysFunc as the Android side
  // does (the natives among them reach the library's exports).
  template <typename... Args>
  static void callSysFunc(const char* name, const char* signature, Args... args) {
    JNIEnv* e = env();
    const jmethodID method = e->GetStaticMethodID(sysFuncClass(), name, signature);
    if (method) e->CallStaticVoidMethod(sysFuncClass(), method, args...);
    failOnException(name);
  }

  // A local Java string of the UTF-8 text.
  static jstring text(const char* utf8);

  static jclass sysFuncClass();

 private:
  static jclass scriptedClass();
  static void failOnException(const char* what);
};

// A fresh folder under the system's temporary folder, removed with its
// content at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};
