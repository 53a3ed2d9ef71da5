// The sealing of saved keys without the Android side: a sealed key opens
// to itself, two seals of one key differ (a fresh nonce each), and a text
// that was changed, cut, is not ours or was sealed under another device
// key does not open. The device key file is made owner-only.
#include "lobby/entry/AccountSeal.h"

#include "platform/engine/core/Files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

class AccountSealTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("lobby_seal_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    previous = engine::Files::instance().getWritableDirectory();
    engine::Files::instance().setWritableDirectory(folder.string() + "/");
    AccountSeal::ForgetDeviceKey();
  }
  void TearDown() override {
    AccountSeal::ForgetDeviceKey();
    engine::Files::instance().setWritableDirectory(previous);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::filesystem::path folder;
  std::string previous;
};

TEST_F(AccountSealTest, ASealedKeyOpensToItselfUnderAFreshNonceEachTime) {
  for (const std::string& key : {std::string("s3cret"), std::string("密码 with spaces"), std::string(300, 'k')}) {
    const auto first = AccountSeal::Seal(key);
    const auto second = AccountSeal::Seal(key);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->rfind("v1:", 0), 0u);
    EXPECT_NE(*first, *second) << "a fresh nonce per value";
    EXPECT_EQ(first->find(key), std::string::npos);
    EXPECT_EQ(AccountSeal::Open(*first), key);
  }
  const auto mode = std::filesystem::status(folder / AccountSeal::KEY_FILE).permissions();
  EXPECT_EQ(mode & std::filesystem::perms::all, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(AccountSealTest, AChangedCutForeignOrOtherDeviceTextDoesNotOpen) {
  const std::string sealed = *AccountSeal::Seal("s3cret");
  std::string flipped = sealed;
  flipped[10] = flipped[10] == 'A' ? 'B' : 'A';
  struct Row {
    const char* name;
    std::string text;
  };
  const Row rows[] = {
      {"a changed byte", flipped},
      {"cut short", sealed.substr(0, sealed.size() - 4)},
      {"only the tag's length", "v1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
      {"no prefix", sealed.substr(3)},
      {"not Base64", "v1:%%%%"},
      {"empty", ""},
  };
  for (const Row& row : rows) EXPECT_FALSE(AccountSeal::Open(row.text)) << row.name;

  // Another device key: the file made anew.
  AccountSeal::ForgetDeviceKey();
  std::filesystem::remove(folder / AccountSeal::KEY_FILE);
  EXPECT_FALSE(AccountSeal::Open(sealed));
}

}  // namespace
