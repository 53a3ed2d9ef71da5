/*
 * Drives the program from a test by calling the launcher's static Java natives through JNI on the
 * embedded VM. The constructor hands over the options, installs and registers the bridge, makes
 * two bridge calls and only then runs nativeInit. Keys, taps and drags send their events and run
 * frames in between, and frame() steps the VM, renders and sleeps until the deadline held in
 * next_. RunFresh uses none of this: it starts another program, gathers its output and returns its
 * exit code.
 */
#include "tests/designer/DesktopSession.h"

#include "tests/app/bridge/EmbeddedJvm.h"

#include "app/flow/CSceneFlow.h"
#include "app/flow/IFlowScreen.h"
#include "GUI/Source/GUI.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <thread>
#include <type_traits>
#include <stdexcept>

extern char** environ;

namespace {

constexpr long kFrameMs = 16;
// Integer division gives 16,666,666 ns, the real pace of a frame, while the VM is stepped by whole
// milliseconds.
constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / 60};

jclass launcherClass() {
  // Looked up once and kept as a global reference, since a local one is not valid beyond its
  // native frame or thread. If the lookup throws, the static stays unset and the next call tries
  // again.
  static jclass launcher = [] {
    JNIEnv* env = EmbeddedJvm::env();
    const jclass local = env->FindClass("com/qx/desktop/Main");
    if (!local) {
      env->ExceptionDescribe();
      throw std::runtime_error("no launcher class");
    }
    const auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
  }();
  return launcher;
}

// A Java exception thrown by a call is the test's failure.
void checkJava(JNIEnv* env, const char* name) {
  if (!env->ExceptionCheck()) return;
  // Describing the exception also clears it; most JNI calls are not allowed while one is pending.
  // The failure is recorded without ending the test.
  env->ExceptionDescribe();
  ADD_FAILURE() << "Java exception in " << name;
}

// A static native of the launcher, called as Java calls it.
template <typename Result, typename... Args>
Result callLauncher(const char* name, const char* signature, Args... args) {
  JNIEnv* env = EmbeddedJvm::env();
  const jmethodID method = env->GetStaticMethodID(launcherClass(), name, signature);
  if (!method) {
    env->ExceptionDescribe();
    throw std::runtime_error(std::string("no launcher native ") + name);
  }
  // Results are either void or boolean. The arguments pass through C varargs unchecked, so callers
  // must give them the exact JNI types of the signature.
  if constexpr (std::is_same_v<Result, void>) {
    env->CallStaticVoidMethod(launcherClass(), method, args...);
    checkJava(env, name);
  } else {
    const jboolean answer = env->CallStaticBooleanMethod(launcherClass(), method, args...);
    checkJava(env, name);
    return answer == JNI_TRUE;
  }
}

// One of the bridge's int natives that the launcher calls before its init.
void callBridgeNative(const char* name, const char* signature, auto... args) {
  JNIEnv* env = EmbeddedJvm::env();
  const jmethodID method = env->GetStaticMethodID(EmbeddedJvm::sysFuncClass(), name, signature);
  // A missing method leaves its exception pending, so the call is skipped and checkJava records
  // the failure instead of throwing. The int result is dropped.
  if (method) env->CallStaticIntMethod(EmbeddedJvm::sysFuncClass(), method, args...);
  checkJava(env, name);
}

void touch(const char* name, float x, float y) {
  callLauncher<void>(name, "(IFF)V", jint{1}, jfloat{x}, jfloat{y});
}

}  // namespace

DesktopSession::DesktopSession(const Options& options) {
  JNIEnv* env = EmbeddedJvm::env();
  const jstring assets = EmbeddedJvm::text(options.assets.c_str());
  const jstring data = EmbeddedJvm::text(options.data.c_str());
  callLauncher<void>("nativeDesktopOptions", "(Ljava/lang/String;Ljava/lang/String;ZIZ)V", assets, data,
                     jboolean{JNI_TRUE}, jint{options.startScene},
                     static_cast<jboolean>(options.designer ? JNI_TRUE : JNI_FALSE));
  env->DeleteLocalRef(assets);
  env->DeleteLocalRef(data);
  EmbeddedJvm::installAndRegister(options.data);
  callBridgeNative("nativeInitPaySDK", "(I)I", jint{0});
  callBridgeNative("nativeInitYRSDK", "()I");
  callLauncher<void>("nativeInit", "(II)V", jint{options.width}, jint{options.height});
  // Taken after the init, so that the time it took is not made up by a run of frames without
  // sleep.
  next_ = std::chrono::steady_clock::now();
}

bool DesktopSession::frame() {
  EmbeddedJvm::step(kFrameMs);
  const bool running = callLauncher<bool>("nativeRender", "()Z");
  // At the launcher's pace: the engine times its actions by the clock.
  next_ += kFrame;
  // The deadline moves on from the previous one, not from now, so a slow frame is caught up: after
  // a frame of 30 ms the next deadline is at 33.3 ms, and only 3.3 ms remain.
  std::this_thread::sleep_until(next_);
  return running;
}

void DesktopSession::frames(int count) {
  for (int n = 0; n < count; ++n) frame();
}

int DesktopSession::runningScene() {
  IFlowScreen* screen = CSceneFlow::getCurScene();
  return screen ? screen->GetSceneID() : 0;
}

bool DesktopSession::framesUntilScene(int id, int limit) {
  // The scene is checked before each frame, so one already running costs none. A render that
  // answers false ends the wait at once.
  for (int n = 0; n < limit; ++n) {
    if (runningScene() == id) return true;
    if (!frame()) return false;
  }
  return runningScene() == id;
}

void DesktopSession::key(int code) {
  callLauncher<void>("nativeKeyDown", "(II)V", jint{code}, jint{0});
  callLauncher<void>("nativeKeyUp", "(II)V", jint{code}, jint{0});
  frame();
}

void DesktopSession::tap(float x, float y) {
  // A frame runs between begin and end, so the touch is seen held before it is released.
  touch("nativeTouchesBegin", x, y);
  frame();
  touch("nativeTouchesEnd", x, y);
  frame();
}

void DesktopSession::tap(HGUI widget) {
  // A failed assertion leaves only this function; the calling test goes on.
  ASSERT_NE(widget, nullptr);
  Rect shown;
  widget->GetWorldRectInScale(shown);
  tap((shown.left + shown.right) / 2, (shown.top + shown.bottom) / 2);
}

void DesktopSession::drag(float fromX, float fromY, float toX, float toY, int steps) {
  touch("nativeTouchesBegin", fromX, fromY);
  frame();
  // Moves in equal parts, the last landing on the target: from 100 to 220 in 4 steps gives 130,
  // 160, 190 and 220. With 0 steps there is no move and no division.
  for (int n = 1; n <= steps; ++n) {
    touch("nativeTouchesMove", fromX + (toX - fromX) * n / steps, fromY + (toY - fromY) * n / steps);
    frame();
  }
  touch("nativeTouchesEnd", toX, toY);
  frame();
}

bool DesktopSession::snapshot(const std::string& path) {
  const jstring file = EmbeddedJvm::text(path.c_str());
  const bool written = callLauncher<bool>("nativeSnapshot", "(Ljava/lang/String;)Z", file);
  EmbeddedJvm::env()->DeleteLocalRef(file);
  return written;
}

FreshRun RunFresh(const std::string& program, const std::vector<std::string>& arguments,
                  const std::vector<std::string>& environment) {
  FreshRun run;
  std::vector<std::string> env;
  for (char** entry = environ; *entry; ++entry) env.emplace_back(*entry);
  env.insert(env.end(), environment.begin(), environment.end());
  // These pointers lead into the strings of env, which must not grow or change before the spawn.
  // The list ends with a null, as does argv.
  std::vector<char*> envp;
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::vector<std::string> args{program};
  args.insert(args.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  int pipeEnds[2];
  // Close-on-exec drops both pipe ends in the child; only the copies made as its stdout and stderr
  // stay open.
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end must be closed before reading, or the read would never see the end of
  // the output.
  close(pipeEnds[1]);
  if (spawned != 0) {
    close(pipeEnds[0]);
    return run;
  }
  std::array<char, 4096> chunk{};
  ssize_t n = 0;
  while ((n = read(pipeEnds[0], chunk.data(), chunk.size())) > 0) run.output.append(chunk.data(), n);
  close(pipeEnds[0]);
  int status = 0;
  // Waited for only after the output is drained, since a child blocked on a full pipe would never
  // exit. A child ended by a signal leaves run.status at its initial value.
  if (waitpid(child, &status, 0) == child && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  return run;
}
