// The generator is deterministic: a second run gives the same bytes as the
// build's run, file by file.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/assets/AssetFiles.h"

namespace assets::test {
namespace {

// A file that cannot be opened reads as empty, which is why the caller checks that the built file
// exists before comparing.
std::string bytesOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AssetGenerator, ASecondRunGivesTheSameBytes) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("asset_gen_" + std::to_string(::getpid()));
  std::filesystem::create_directories(scratch);
  const std::string command = std::string("'") + ASSET_GENERATOR + "' '" + scratch.string() + "' '" + ASSET_FONT +
                              "' '" + kSource + "FrameworkConfig.xml'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    const std::filesystem::path relative = std::filesystem::relative(entry.path(), scratch);
    const std::filesystem::path built = std::filesystem::path(kBuild) / relative;
    ASSERT_TRUE(std::filesystem::exists(built)) << relative;
    // Comparing inside EXPECT_TRUE keeps raw file contents out of the failure message, which names
    // just the relative path.
    EXPECT_TRUE(bytesOf(entry.path()) == bytesOf(built)) << relative << " differs";
  }
  // The loop checks only what the second run wrote, so a run that wrote nothing would otherwise
  // pass.
  EXPECT_GT(files, 30);
  std::filesystem::remove_all(scratch);
}

}  // namespace
}  // namespace assets::test
