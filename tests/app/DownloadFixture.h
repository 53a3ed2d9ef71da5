#pragma once
// Downloads against the scripted web services (one peer process for the
// suite, its script and records cleared before each test) into a fresh
// writable folder, root, that goes after the test.
//
//   class MyTest : public DownloadFixture {};
//   TEST_F(MyTest, ...) { WebPeerProcess::script(entry); ...; EXPECT_EQ(read(root / "a.png"), "A"); }

#include "platform/engine/core/Files.h"
#include "tests/app/WebPeerProcess.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class DownloadFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { WebPeerProcess::start(std::string(ASSETS_DIR) + "WebServices.json"); }
  static void TearDownTestSuite() { WebPeerProcess::stop(); }

  void SetUp() override {
    ASSERT_GT(WebPeerProcess::port(), 0);
    WebPeerProcess::control("/_reset", "");
    char folder[] = "/tmp/downloads.XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    root = std::filesystem::path(folder) / "data";
    std::filesystem::create_directory(root);
    engine::Files::instance().setWritableDirectory(root.string() + "/");
  }

  void TearDown() override { std::filesystem::remove_all(root.parent_path()); }

  static std::string read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path root;
};
