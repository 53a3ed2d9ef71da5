// The packet cipher against the standards' vectors and against OpenSSL's
// own EVP computation, the RC4 stream, MD5, and the relay cipher settings.
#include "NetFixture.h"

#include "net/CAgEncrypt.h"
#include "net/RelayCipherSettings.h"
#include "platform/engine/core/Files.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using Buffer = std::vector<unsigned char>;

// Reads two digits per byte, so "2b7e" gives 0x2b and 0x7e. A single digit left at the end is
// ignored, and std::stoi throws on a pair that does not start with a number.
Buffer FromHex(const std::string& hex) {
  Buffer bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

// Lower-case digits, high half first (0x3b gives "3b"), because the expected vectors are compared
// as text in that form.
std::string ToHex(const unsigned char* bytes, std::size_t n) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  for (std::size_t i = 0; i < n; ++i) {
    hex += digits[bytes[i] >> 4];
    hex += digits[bytes[i] & 15];
  }
  return hex;
}

// AES-CFB128 as the test computes it, straight through EVP.
Buffer EvpCfb(const Buffer& key, const Buffer& iv, const Buffer& in, bool encrypt) {
  // The key's size picks the AES variant. A size other than 16 or 24 falls to AES-256, which reads
  // 32 bytes from the key, so callers must pass 16, 24 or 32 bytes.
  const EVP_CIPHER* cipher = key.size() == 16 ? EVP_aes_128_cfb128()
                             : key.size() == 24 ? EVP_aes_192_cfb128()
                                                : EVP_aes_256_cfb128();
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  Buffer out(in.size());
  int n = 0;
  EVP_CipherInit_ex(ctx, cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0);
  // CFB works as a stream: the output is as long as the input and no padding follows, so a single
  // update yields the whole result. An empty body skips the call and returns an empty buffer.
  if (!in.empty()) EVP_CipherUpdate(ctx, out.data(), &n, in.data(), static_cast<int>(in.size()));
  EVP_CIPHER_CTX_free(ctx);
  return out;
}

const std::string NIST_IV = "000102030405060708090a0b0c0d0e0f";
// Four AES blocks, 64 bytes, so the feedback from one block to the next is covered three times.
const std::string NIST_PLAIN =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";

// One key in hex and the ciphertext it must give for NIST_PLAIN under NIST_IV. The key's length
// selects the AES variant.
struct NistCase {
  const char* key;
  const char* cipher;
};

// NIST SP 800-38A, F.3.13 to F.3.18.
const NistCase NIST_CASES[] = {
    {"2b7e151628aed2a6abf7158809cf4f3c",
     "3b3fd92eb72dad20333449f8e83cfb4ac8a64537a0b3a93fcde3cdad9f1ce58b"
     "26751f67a3cbb140b1808cf187a4f4dfc04b05357c5d1c0eeac4c66f9ff7f2e6"},
    {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
     "cdc80d6fddf18cab34c25909c99a417467ce7f7f81173621961a2b70171d3d7a"
     "2e1e8a1dd59b88b1c8e60fed1efac4c9c05f9f9ca9834fa042ae8fba584b09ff"},
    {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "dc7e84bfda79164b7ecd8486985d386039ffed143b28b1c832113c6331e5407b"
     "df10132415e54b92a13ed0a8267ae2f975a385741ab9cef82031623d55b1e471"},
};

// Members are built in declaration order, so keys is in place before cipher is built, and it is
// destroyed after it.
class CipherTest : public ::testing::Test {
 protected:
  TestCipher keys;
  CAgEncrypt cipher;
};

TEST_F(CipherTest, NistCfb128VectorsEncipherAndDecipherForEveryKeySize) {
  const Buffer iv = FromHex(NIST_IV);
  const Buffer plain = FromHex(NIST_PLAIN);
  for (const NistCase& row : NIST_CASES) {
    SCOPED_TRACE(row.key);
    const Buffer key = FromHex(row.key);
    ASSERT_EQ(cipher.setAesKey(key.data(), static_cast<unsigned short>(key.size())), 1);
    Buffer out(plain.size());
    ASSERT_EQ(cipher.encrypt(plain.data(), out.data(), out.size(), iv.data()), 1);
    EXPECT_EQ(ToHex(out.data(), out.size()), row.cipher);
    // Deciphers onto its own input, so the routine must not read a ciphertext byte again after
    // overwriting it. The vector is passed afresh, as for the encryption.
    ASSERT_EQ(cipher.decrypt(out.data(), out.data(), out.size(), iv.data()), 1);
    EXPECT_EQ(out, plain);
  }
}

TEST_F(CipherTest, AgreesWithEvpOnRandomKeysAndBodiesInPlaceToo) {
  // A fixed seed makes a failing round repeatable with the same standard library; the
  // distribution's mapping to sizes may differ between libraries.
  std::mt19937 random(51);
  const unsigned short sizes[] = {16, 24, 32};
  for (int round = 0; round < 60; ++round) {
    // The sizes take turns, giving 20 of the 60 rounds to each key length.
    Buffer key(sizes[round % 3]);
    Buffer iv(16);
    // From 0 to 5000 bytes inclusive, so bodies that end inside a 16-byte block are covered too.
    Buffer body(std::uniform_int_distribution<std::size_t>(0, 5000)(random));
    for (auto* part : {&key, &iv, &body}) {
      for (unsigned char& byte : *part) byte = static_cast<unsigned char>(random());
    }
    SCOPED_TRACE(testing::Message() << "key " << key.size() << " body " << body.size());
    ASSERT_EQ(cipher.setAesKey(key.data(), static_cast<unsigned short>(key.size())), 1);
    const Buffer expected = EvpCfb(key, iv, body, true);
    Buffer out(body.size());
    cipher.encrypt(body.data(), out.data(), body.size(), iv.data());
    EXPECT_EQ(out, expected);
    // The same body again with input and output in one buffer; it must match the result made with
    // separate buffers.
    Buffer inPlace = body;
    cipher.encrypt(inPlace.data(), inPlace.data(), inPlace.size(), iv.data());
    EXPECT_EQ(inPlace, expected);
    cipher.decrypt(inPlace.data(), inPlace.data(), inPlace.size(), iv.data());
    EXPECT_EQ(inPlace, body);
    // Turns the reference round as well: EVP deciphers its own output back to the body, so the
    // expected bytes are not taken on trust from one direction.
    EXPECT_EQ(EvpCfb(key, iv, expected, false), body);
  }
}

TEST_F(CipherTest, EveryPacketStartsAfreshFromTheVector) {
  const Buffer body(100, 0x5A);
  const auto& iv = RelayCipherSettings::get().IV;
  Buffer first(body.size()), second(body.size());
  cipher.encrypt(body.data(), first.data(), body.size(), iv.data());
  cipher.encrypt(body.data(), second.data(), body.size(), iv.data());
  // If the feedback register carried over, the second result would be chained from the end of the
  // first and differ.
  EXPECT_EQ(first, second);
  // Decrypting in between leaves the next encryption unchanged as well.
  cipher.decrypt(first.data(), first.data(), first.size(), iv.data());
  cipher.encrypt(body.data(), second.data(), body.size(), iv.data());
  // No session key was set in this test, so the reference uses the settings' own key. Key and
  // vector are copied into Buffers because EvpCfb takes vectors.
  EXPECT_EQ(Buffer(second), Buffer(EvpCfb(Buffer(RelayCipherSettings::get().Key.begin(), RelayCipherSettings::get().Key.end()),
                                            Buffer(iv.begin(), iv.end()), body, true)));
}

TEST_F(CipherTest, SessionKeysOfTheThreeLengthsSwitchBothWaysOthersAreRefused) {
  const auto& settings = RelayCipherSettings::get();
  const Buffer iv(settings.IV.begin(), settings.IV.end());
  const Buffer defaultKey(settings.Key.begin(), settings.Key.end());
  const Buffer body(64, 0x33);
  struct Row {
    std::size_t length;
    bool taken;
  };
  for (const Row row : {Row{24, true}, Row{16, true}, Row{32, true}, Row{20, false}, Row{0, false}, Row{33, false}}) {
    SCOPED_TRACE(row.length);
    // Returns to the default key before every row. Without it the 20-byte row would follow an
    // accepted 32-byte key and could not expect the default one.
    cipher.reset();
    Buffer key(row.length);
    // Gives 1, 8, 15 and so on. The longest key ends at 7 * 32 + 1 = 225, so no value wraps and
    // the bytes differ from each other.
    for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<unsigned char>(7 * i + 1);
    EXPECT_EQ(cipher.setAesKey(key.data(), static_cast<unsigned short>(key.size())), row.taken ? 1 : 0);
    // A refused key leaves the default in force, whose length is 32.
    EXPECT_EQ(cipher.aesKeyLength(), row.taken ? row.length : 32u);
    Buffer out(body.size());
    cipher.encrypt(body.data(), out.data(), out.size(), iv.data());
    // The length cannot tell an accepted 32-byte key from the default one, but the ciphertext can.
    // Deciphering afterwards shows that the switch holds in both directions.
    EXPECT_EQ(out, EvpCfb(row.taken ? key : defaultKey, iv, body, true));
    cipher.decrypt(out.data(), out.data(), out.size(), iv.data());
    EXPECT_EQ(out, body);
  }
}

TEST_F(CipherTest, Rc4MatchesRfc6229AndItsStreamCarriesOver) {
  struct Row {
    const char* key;
    const char* first32;
  };
  const Row rows[] = {
      {"0102030405", "b2396305f03dc027ccc3524a0a1118a86982944f18fc82d589c403a47a0d0919"},
      {"0102030405060708090a0b0c0d0e0f10", "9ac7cc9a609d1ef7b2932899cde41b975248c4959014126a6e8a84f11d1a9e1c"},
  };
  for (const Row& row : rows) {
    const Buffer key = FromHex(row.key);
    cipher.setRC4Key(key.data(), static_cast<int>(key.size()));
    // RC4 combines the data with its stream by XOR, so enciphering zeros lays the stream itself
    // open for comparison.
    const Buffer zeros(16, 0);
    Buffer out(32);
    // Two calls of 16 bytes give the stream's first 32 bytes.
    cipher.rc4Encrypt(zeros.data(), out.data(), 16);
    // Continues at stream byte 16. A restart would repeat the first 16 bytes and miss the second
    // half of the vector.
    cipher.rc4Encrypt(zeros.data(), out.data() + 16, 16);
    EXPECT_EQ(ToHex(out.data(), out.size()), row.first32);
  }
}

TEST_F(CipherTest, DeviceIdentifiersRepeatOnlyAfterARestartOfTheDefaultStream) {
  const std::string mac = "0a1b2c3d4e5f";
  // Enciphers the 12 characters of the text, not the six bytes they spell, and gives 24 hex
  // digits. Every call moves the RC4 stream on by 12 bytes.
  const auto identifier = [&] {
    Buffer out(mac.size());
    cipher.rc4Encrypt(reinterpret_cast<const unsigned char*>(mac.data()), out.data(), mac.size());
    return ToHex(out.data(), out.size());
  };
  cipher.setDefaultRc4Key();
  const std::string first = identifier();
  const std::string second = identifier();
  // The second call used stream bytes 12 to 23, so the same text gives another identifier.
  EXPECT_NE(first, second);
  // Setting the default key again puts the stream back at byte 0, and the first identifier
  // returns.
  cipher.setDefaultRc4Key();
  EXPECT_EQ(identifier(), first);
  // The default stream is keyed with the AES default key's bytes.
  const auto& key = RelayCipherSettings::get().Key;
  cipher.setRC4Key(key.data(), static_cast<int>(key.size()));
  EXPECT_EQ(identifier(), first);
}

TEST(Md5Test, Rfc1321Suite) {
  struct Row {
    const char* text;
    const char* digest;
  };
  // The 62-character text fills one 64-byte block so far that the padding and length need a
  // second; the 80 digits exceed a block by themselves. The empty text checks a length of 0.
  const Row rows[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const Row& row : rows) {
    unsigned char digest[16];
    CAgEncrypt::Md5Data(reinterpret_cast<const unsigned char*>(row.text), std::strlen(row.text), digest);
    EXPECT_EQ(ToHex(digest, 16), row.digest) << row.text;
  }
}

// Settings read from files of a temporary folder on the search path.
class CipherSettingsTest : public ::testing::Test {
 protected:
  // The old search paths are read before they are replaced, since TearDown needs them. The process
  // id in the folder's name keeps test processes running at the same time apart.
  void SetUp() override {
    m_paths = engine::Files::instance().getSearchPaths();
    m_folder = std::filesystem::temp_directory_path() / ("relay-cipher-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_folder);
    // The temporary folder becomes the sole search path, so a load with no file there cannot fall
    // back on the shipped one.
    engine::Files::instance().setSearchPaths({m_folder.string() + "/"});
  }
  // Search paths and cipher settings are shared by the whole process; left changed, they would
  // reach the tests that run afterwards.
  void TearDown() override {
    engine::Files::instance().setSearchPaths(m_paths);
    std::filesystem::remove_all(m_folder);
    RelayCipherSettings::install(m_before);
  }
  // The stream is a temporary, closed at the end of the statement, so the text is on disk before a
  // load reads it.
  void write(const std::string& text) { std::ofstream(m_folder / "RelayCipher.json") << text; }

 private:
  // Copied while the fixture is constructed, before a test's load can replace the installed
  // settings.
  RelayCipherSettings m_before = RelayCipherSettings::get();
  std::vector<std::string> m_paths;
  std::filesystem::path m_folder;
};

TEST_F(CipherSettingsTest, TheShippedFileHoldsAKeyAVectorAndASalt) {
  // Replaces the temporary folder that SetUp put on the path; TearDown still restores the paths
  // saved before both changes.
  engine::Files::instance().setSearchPaths({ASSETS_DIR});
  ASSERT_TRUE(RelayCipherSettings::load());
  const RelayCipherSettings& settings = RelayCipherSettings::get();
  EXPECT_TRUE(settings.Valid);
  EXPECT_EQ(settings.LoginSalt.size(), RelayCipherSettings::SALT_LENGTH);
  EXPECT_NE(settings.Key, decltype(settings.Key){});
  EXPECT_NE(settings.IV, decltype(settings.IV){});
}

TEST_F(CipherSettingsTest, AFileMissingOrMalformedLeavesNoKeyAndNamesNoValue) {
  // Well-formed parts: 64 hex digits for a 32-byte key, 32 for a 16-byte vector, and a salt of
  // five characters. The bad rows leave out or spoil a piece of this.
  const std::string key = "\"Key\": \"00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff\"";
  const std::string iv = "\"IV\": \"0f0e0d0c0b0a09080706050403020100\"";
  const std::string salt = "\"LoginSalt\": \"ab#12\"";
  struct Row {
    const char* what;
    std::string text;  // empty: no file
    bool valid;
  };
  // The good row comes first, so the "no file" row also shows that a failed load drops the key
  // loaded before. In the last row the JSON escape makes a tab: the salt has its five characters
  // and is refused for the tab alone.
  const Row rows[] = {
      {"well formed", "{" + key + "," + iv + "," + salt + "}", true},
      {"no file", "", false},
      {"not JSON", "{" + key, false},
      {"not an object", "[1, 2]", false},
      {"short key", "{\"Key\": \"0011\"," + iv + "," + salt + "}", false},
      {"key not hex", "{\"Key\": \"zz112233445566778899aabbccddeeff00112233445566778899aabbccddeeff\"," + iv + "," + salt + "}", false},
      {"no vector", "{" + key + "," + salt + "}", false},
      {"salt of four", "{" + key + "," + iv + ",\"LoginSalt\": \"ab#1\"}", false},
      {"salt not printable", "{" + key + "," + iv + ",\"LoginSalt\": \"ab\\t12\"}", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Clears the row before's file, or "no file" would read it. The path is built again because
    // m_folder is private to the fixture; removing a file that is not there is no error.
    std::filesystem::remove(std::filesystem::temp_directory_path() / ("relay-cipher-" + std::to_string(::getpid())) / "RelayCipher.json");
    if (!row.text.empty()) write(row.text);
    // A collector for each row, so the counts below speak of this load alone.
    LogLines log;
    EXPECT_EQ(RelayCipherSettings::load(), row.valid);
    EXPECT_EQ(RelayCipherSettings::get().Valid, row.valid);
    // Built after the load, because a cipher takes the settings' key when constructed: 32 bytes
    // after a good load, 0 after a failed one.
    CAgEncrypt cipher;
    EXPECT_EQ(cipher.aesKeyLength(), row.valid ? 32 : 0);
    unsigned char body[4] = {1, 2, 3, 4};
    EXPECT_EQ(cipher.encrypt(body, body, sizeof body, RelayCipherSettings::get().IV.data()), row.valid ? 1 : 0);
    if (!row.valid) {
      // Without a key encrypt answers 0 and leaves the buffer as it was, so a caller must check
      // the result before sending the bytes.
      EXPECT_EQ(std::vector<unsigned char>(body, body + 4), (std::vector<unsigned char>{1, 2, 3, 4}));
      EXPECT_EQ(log.containing("relay cipher settings"), 1u);
      // Pieces of the key, the vector and the short salt: the one log line may report a failure
      // but quote no value.
      for (const char* secret : {"0011", "0f0e", "ab#1"}) EXPECT_EQ(log.containing(secret), 0u);
    } else {
      EXPECT_EQ(RelayCipherSettings::get().LoginSalt, "ab#12");
      EXPECT_EQ(log.containing("relay cipher settings"), 0u);
    }
  }
}

}  // namespace
