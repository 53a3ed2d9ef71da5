/*
 * Exercises file lookup through an ordered list of search paths, the writable directory and
 * whole-file reading, on real files in a temporary folder. Each test gets its own folder with
 * `pack` and `base` inside, writes small files there and points the search paths at them. Files is
 * a process-wide singleton, so the fixture saves its search paths and puts them back, along with
 * the missing-file notice, before deleting the folder.
 */
#include "platform/engine/core/Files.h"
#include "tests/app/bridge/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::Files;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep test processes that run at the same time out of each
    // other's folders.
    root = fs::temp_directory_path() /
           ("engine-files-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(root / "pack");
    fs::create_directories(root / "base");
    saved = files().getSearchPaths();
  }
  void TearDown() override {
    files().setSearchPaths(saved);
    files().setMissingFileNotice(true);
    fs::remove_all(root);
  }
  static Files& files() { return Files::instance(); }
  // The temporary stream closes at the end of the statement, so the bytes are on file when put()
  // returns. The parent folder must already exist.
  void put(const fs::path& path, const std::string& bytes) {
    std::ofstream(root / path, std::ios::binary) << bytes;
  }
  // Adds the slash that stored search paths carry, so a result can be compared as at(...) plus the
  // name.
  std::string at(const char* sub) const { return (root / sub).string() + "/"; }

  fs::path root;
  std::vector<std::string> saved;
  LogCapture log;
};

TEST_F(FilesTest, FullPathIsTheFirstSearchPathThatHoldsTheName) {
  put("pack/skin.png", "p");
  put("base/skin.png", "b");
  put("base/font.fnt", "f");
  files().setSearchPaths({at("pack"), at("base")});
  EXPECT_EQ(files().fullPathFor("skin.png"), at("pack") + "skin.png");
  EXPECT_EQ(files().fullPathFor("font.fnt"), at("base") + "font.fnt");
  // A name found nowhere comes back unchanged, as does an absolute path.
  EXPECT_EQ(files().fullPathFor("missing.png"), "missing.png");
  const std::string absolute = at("base") + "font.fnt";
  EXPECT_EQ(files().fullPathFor(absolute), absolute);
  EXPECT_EQ(files().fullPathFor("pack"), "pack");  // directories are no files
}

TEST_F(FilesTest, SearchPathsKeepATrailingSlash) {
  // An empty entry stays empty; a slash added to it would turn it into the root directory.
  files().setSearchPaths({"a", "b/", ""});
  EXPECT_EQ(files().getSearchPaths(), (std::vector<std::string>{"a/", "b/", ""}));
  files().addSearchPathInFront("c");
  files().addSearchPathInFront("a/");
  // Duplicates are allowed: adding a/ in front does not move or remove the one already there.
  EXPECT_EQ(files().getSearchPaths(), (std::vector<std::string>{"a/", "c/", "a/", "b/", ""}));
  // The argument gets the same slash treatment, so "a" matches the stored "a/".
  EXPECT_TRUE(files().removeSearchPath("a"));  // the first equal entry only
  EXPECT_EQ(files().getSearchPaths(), (std::vector<std::string>{"c/", "a/", "b/", ""}));
  EXPECT_FALSE(files().removeSearchPath("d"));
}

TEST_F(FilesTest, AppliedPackFolderInFrontWinsAndRemovingItRestores) {
  put("pack/skin.png", "p");
  put("base/skin.png", "b");
  files().setSearchPaths({at("base")});
  // Passed without a slash both here and on removal, the form in which a caller may hold a folder
  // name.
  files().addSearchPathInFront((root / "pack").string());
  EXPECT_EQ(files().fullPathFor("skin.png"), at("pack") + "skin.png");
  EXPECT_TRUE(files().removeSearchPath((root / "pack").string()));
  EXPECT_EQ(files().fullPathFor("skin.png"), at("base") + "skin.png");
}

TEST_F(FilesTest, WritableDirectoryEndsWithASlashAndIsMadeOnFirstUse) {
  const fs::path dir = root / "home" / "deep";
  files().setWritableDirectory(dir.string());
  // Setting the directory creates nothing; the getter makes it, including the missing parent
  // `home`.
  EXPECT_FALSE(fs::exists(dir));
  EXPECT_EQ(files().getWritableDirectory(), dir.string() + "/");
  EXPECT_TRUE(fs::is_directory(dir));
}

TEST_F(FilesTest, ReadFileGivesTheWholeFileAndReportsMissingOnes) {
  // The explicit length of 6 keeps the bytes after the embedded NUL, and the CR LF pair shows that
  // no line ending is translated.
  const std::string bytes("a\0b\r\nc", 6);
  put("base/data.bin", bytes);
  files().setSearchPaths({at("base")});
  std::string out = "old";
  ASSERT_TRUE(files().readFile("data.bin", out));
  EXPECT_EQ(out, bytes);
  EXPECT_TRUE(Files::exists(at("base") + "data.bin"));

  out = "old";
  EXPECT_FALSE(files().readFile("nothing.bin", out));
  // A failed read leaves the caller's string as it was.
  EXPECT_EQ(out, "old");
  ASSERT_EQ(log.texts().size(), 1u);
  EXPECT_EQ(log.texts()[0], "Files: cannot read nothing.bin");

  files().setMissingFileNotice(false);
  EXPECT_FALSE(files().readFile("nothing.bin", out));
  EXPECT_FALSE(files().readFile("pack", out));  // a directory
  // Still the one earlier message: with the notice off, failed reads return false silently.
  EXPECT_EQ(log.texts().size(), 1u);
  EXPECT_FALSE(Files::exists(at("base") + "nothing.bin"));
}

}  // namespace
