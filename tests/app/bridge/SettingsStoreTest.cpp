// The settings store outlives its process, and a writer killed at any moment
// leaves every write it completed.
#include "app/bridge/SysFunc.h"
#include "tests/app/bridge/EmbeddedJvm.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

// Runs the store writer in its own Java process on the folder; reads the
// index of each completed write. Kills it (SIGKILL) once `killAfter` writes
// have completed, or lets it finish when killAfter is negative. Answers the
// last completed index.
int runWriter(const std::string& folder, int count, int killAfter) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    const std::string classPath = SYSFUNC_CLASSPATH;
    const std::string total = std::to_string(count);
    execl(JAVA_EXECUTABLE, JAVA_EXECUTABLE, "-XX:TieredStopAtLevel=1", "-XX:+UseSerialGC", "-cp",
          classPath.c_str(), "com.qx.sysfunc.test.StoreWriter", folder.c_str(), total.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeFds[1]);
  FILE* out = fdopen(pipeFds[0], "r");
  int last = -1;
  for (int index = 0; std::fscanf(out, "%d", &index) == 1;) {
    last = index;
    if (killAfter >= 0 && last + 1 >= killAfter) {
      kill(child, SIGKILL);
      break;
    }
  }
  // Writes that completed after the last line read are kept too; the store
  // must hold at least every one reported.
  std::fclose(out);
  int status = 0;
  waitpid(child, &status, 0);
  return last;
}

}  // namespace

TEST(SettingsStoreTest, SettingsOutliveTheWritingProcess) {
  TempFolder folder;
  ASSERT_EQ(runWriter(folder.path(), 5, -1), 4);
  EmbeddedJvm::installAndRegister(folder.path());
  for (int i = 0; i < 5; ++i) {
    std::string value;
    EXPECT_TRUE(SysFunc::LoadStringData(("key" + std::to_string(i)).c_str(), value));
    EXPECT_EQ(value, "value" + std::to_string(i));
  }
}

TEST(SettingsStoreTest, AWriterKilledMidwayLeavesEveryCompletedWrite) {
  TempFolder folder;
  const int last = runWriter(folder.path(), 100000, 40);
  ASSERT_GE(last, 39);
  EmbeddedJvm::installAndRegister(folder.path());
  for (int i = 0; i <= last; ++i) {
    std::string value;
    ASSERT_TRUE(SysFunc::LoadStringData(("key" + std::to_string(i)).c_str(), value)) << i;
    EXPECT_EQ(value, "value" + std::to_string(i));
  }
}

TEST(SettingsStoreTest, ABackEndStartedAgainOnTheFolderReadsWhatWasStored) {
  TempFolder folder;
  EmbeddedJvm::installAndRegister(folder.path());
  SysFunc::SaveIntData("level", 12);
  EmbeddedJvm::installAndRegister(folder.path());  // the program starts again on the folder
  EXPECT_EQ(SysFunc::LoadIntData("level"), 12);
}
