// The settings store outlives its process, a writer killed at any moment
// leaves every write it completed, two writers on one folder keep each
// other's writes, and a damaged file gives up only what cannot be read.
#include "app/bridge/SysFunc.h"
#include "tests/app/bridge/EmbeddedJvm.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

// Runs the store writer in its own Java process on the folder; reads the
// index of each completed write. Kills it (SIGKILL) once `killAfter` writes
// have completed, or lets it finish when killAfter is negative. Answers the
// last completed index.
int runWriter(const std::string& folder, int count, int killAfter, const std::string& prefix = "") {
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
          prefix.c_str(), static_cast<char*>(nullptr));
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

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string randomBytes(std::size_t count) {
  std::mt19937 draw(7);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(draw());
  return bytes;
}

std::string stored(const char* key) {
  std::string value;
  return SysFunc::LoadStringData(key, value) ? value : "(absent)";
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

// Each file is read for every line that decodes; a file that did not read
// cleanly is kept beside, as it was, before its first rewrite.
TEST(SettingsStoreTest, ADamagedFileKeepsEveryReadableKeyAndIsKeptBeside) {
  struct Case {
    const char* what;
    std::string bytes;
    std::map<std::string, std::string> kept;
    bool clean;
  };
  const std::vector<Case> cases = {
      {"a clean file", "a=1\nname=\xe8\x80\x81\xe7\x8e\x8b\n", {{"a", "1"}, {"name", "老王"}}, true},
      {"a bad byte", "a=1\nb=\xff" "2\nc=3\n", {{"a", "1"}, {"b", "(absent)"}, {"c", "3"}}, false},
      {"a Latin-1 line", "name=caf\xe9\nlevel=5\n", {{"name", "(absent)"}, {"level", "5"}}, false},
      {"a cut escape", "a=1\nb=\\u00", {{"a", "1"}, {"b", "(absent)"}}, false},
      {"a cut character", "a=1\nb=\xe8\x80", {{"a", "1"}, {"b", "(absent)"}}, false},
      {"random bytes", randomBytes(4096) + "\nkeep=yes\n", {{"keep", "yes"}}, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.what);
    TempFolder folder;
    const std::filesystem::path file = std::filesystem::path(folder.path()) / "settings.properties";
    const std::filesystem::path bad = file.string() + ".bad";
    writeFile(file, row.bytes);
    EmbeddedJvm::installAndRegister(folder.path());
    for (const auto& [key, value] : row.kept) EXPECT_EQ(stored(key.c_str()), value) << key;
    SysFunc::SaveStringData("added", "new");
    EXPECT_EQ(std::filesystem::exists(bad), !row.clean);
    if (!row.clean) {
      EXPECT_EQ(readFile(bad), row.bytes);
    }
    EmbeddedJvm::installAndRegister(folder.path());  // read again, as rewritten
    for (const auto& [key, value] : row.kept) EXPECT_EQ(stored(key.c_str()), value) << key;
    EXPECT_EQ(stored("added"), "new");
  }
}

// Escapes can name what UTF-8 cannot hold, half of a surrogate pair, in a
// key or a value; a rewrite keeps each as it was read. The bridge hands
// such a half to the native side as U+FFFD, so the file itself is read.
TEST(SettingsStoreTest, EveryValueReadOutlivesARewriteByteForByte) {
  TempFolder folder;
  const std::filesystem::path file = std::filesystem::path(folder.path()) / "settings.properties";
  writeFile(file, "high=a\\uD800b\nlow=\\uDC00\nswapped=\\uDE00\\uD83D\npair=\\uD83D\\uDE00\nkey\\uD800=k\n"
                  "name=\xe8\x80\x81\n");
  EmbeddedJvm::installAndRegister(folder.path());
  SysFunc::SaveStringData("added", "new");
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".bad"));
  const std::string rewritten = readFile(file);
  for (const char* line : {"high=a\\uD800b\n", "low=\\uDC00\n", "swapped=\\uDE00\\uD83D\n", "key\\uD800=k\n",
                           "pair=\xf0\x9f\x98\x80\n", "name=\xe8\x80\x81\n", "added=new\n"}) {
    EXPECT_NE(rewritten.find(line), std::string::npos) << line << " in\n" << rewritten;
  }
  EmbeddedJvm::installAndRegister(folder.path());
  SysFunc::SaveStringData("added", "again");
  EXPECT_EQ(readFile(file).find("?"), std::string::npos);
  EXPECT_EQ(stored("pair"), "\xf0\x9f\x98\x80");
}

TEST(SettingsStoreTest, AFolderInTheFilesPlaceLeavesTheStoreInMemory) {
  TempFolder folder;
  const std::filesystem::path file = std::filesystem::path(folder.path()) / "settings.properties";
  std::filesystem::create_directory(file);
  EmbeddedJvm::installAndRegister(folder.path());
  SysFunc::SaveStringData("a", "1");
  SysFunc::SaveIntData("level", 3);
  EXPECT_EQ(stored("a"), "1");
  EXPECT_EQ(SysFunc::LoadIntData("level"), 3);
  EXPECT_TRUE(std::filesystem::is_directory(file));
}

TEST(SettingsStoreTest, TwoWritersOnOneFolderKeepEachOthersWrites) {
  TempFolder folder;
  constexpr int kWrites = 150;
  int lastA = -1;
  int lastB = -1;
  std::thread second([&] { lastB = runWriter(folder.path(), kWrites, -1, "b"); });
  lastA = runWriter(folder.path(), kWrites, -1, "a");
  second.join();
  ASSERT_EQ(lastA, kWrites - 1);
  ASSERT_EQ(lastB, kWrites - 1);
  EmbeddedJvm::installAndRegister(folder.path());
  for (const std::string prefix : {"a", "b"}) {
    for (int i = 0; i < kWrites; ++i) {
      const std::string key = prefix + "key" + std::to_string(i);
      EXPECT_EQ(stored(key.c_str()), prefix + "value" + std::to_string(i));
    }
  }
}
