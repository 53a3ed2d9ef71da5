/*
 * Encrypts account values for the settings store and decrypts them with a key kept in a file of
 * its own. Save and Load work on the store, while Seal and Open do the cipher work and get the key
 * from deviceKey, which reads or makes the file and then answers from a static cache. Stored
 * stands between Load and the store and converts plain values. After the writable folder changes,
 * ForgetDeviceKey has to run, or the old folder's key stays in use.
 */
#include "lobby/entry/AccountSeal.h"

#include "app/bridge/SysFunc.h"

#include "GUI/Source/GuiHelpers.h"

#include "platform/engine/core/Files.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr std::string_view PREFIX = "v1:";
constexpr int KEY_BYTES = 32;
constexpr int NONCE_BYTES = 12;
constexpr int TAG_BYTES = 16;

using DeviceKey = std::array<unsigned char, KEY_BYTES>;
using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<DeviceKey>& cachedKey() {
  static std::optional<DeviceKey> key;
  return key;
}

std::string keyPath() { return engine::Files::instance().getWritableDirectory() + AccountSeal::KEY_FILE; }

bool readKey(const std::string& path, DeviceKey& key) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const ssize_t got = ::read(fd, key.data(), key.size());
  ::close(fd);
  // A short read counts as no key, so a truncated file does not yield a key that is partly zeros.
  return got == KEY_BYTES;
}

// A new random key, written owner-only; O_EXCL keeps a key another
// writer made first.
bool makeKey(const std::string& path, DeviceKey& key) {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  // With the error code overload a failure does not throw; it shows when the file cannot be opened
  // below.
  std::filesystem::create_directories(folder, error);
  ::chmod(folder.c_str(), S_IRWXU);
  if (RAND_bytes(key.data(), KEY_BYTES) != 1) return false;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) return readKey(path, key);
  const bool written = ::write(fd, key.data(), key.size()) == KEY_BYTES;
  ::close(fd);
  // A partly written file has to go: readKey would reject it and O_EXCL would keep a new one from
  // being made.
  if (!written) std::filesystem::remove(path, error);
  return written;
}

const DeviceKey* deviceKey() {
  auto& cached = cachedKey();
  if (!cached) {
    DeviceKey key{};
    const std::string path = keyPath();
    // Reading comes first, since values already sealed open only with the key that sealed them. A
    // failure is not cached, so the next call tries again.
    if (readKey(path, key) || makeKey(path, key)) {
      cached = key;
    } else {
      WriteLog(0, "[AccountSeal] the device key cannot be made");
    }
  }
  // The pointer leads into the static cache and holds until ForgetDeviceKey.
  return cached ? &*cached : nullptr;
}

std::string base64(const std::vector<unsigned char>& bytes) {
  // Four characters for each started group of three bytes: 29 bytes give 4 * (31 / 3) = 40. The
  // closing zero that EVP_EncodeBlock adds falls on the string's own terminator.
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

std::optional<std::vector<unsigned char>> unbase64(std::string_view text) {
  if (text.empty() || text.size() % 4 != 0) return std::nullopt;
  std::vector<unsigned char> out(text.size() / 4 * 3);
  const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                static_cast<int>(text.size()));
  if (n < 0) return std::nullopt;
  // EVP_DecodeBlock counts the padding as zero bytes.
  std::size_t size = static_cast<std::size_t>(n);
  // For 29 bytes the text ends in one '=', so the decoded count of 30 drops to 29.
  for (std::size_t i = text.size(); i > 0 && text[i - 1] == '='; --i) --size;
  out.resize(size);
  return out;
}

}  // namespace

std::optional<std::string> AccountSeal::Seal(const std::string& plain) {
  const DeviceKey* key = deviceKey();
  if (!key) return std::nullopt;
  // One buffer holds nonce, cipher text and tag in that order. A text of 5 bytes takes 12 + 5 + 16
  // = 33, which becomes 44 characters of Base64 and 47 with the prefix.
  std::vector<unsigned char> out(NONCE_BYTES + plain.size() + TAG_BYTES);
  unsigned char* nonce = out.data();
  unsigned char* body = nonce + NONCE_BYTES;
  unsigned char* tag = body + plain.size();
  // GCM must not see the same nonce twice under one key, so each call draws a new one.
  if (RAND_bytes(nonce, NONCE_BYTES) != 1) return std::nullopt;
  Context ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  int n = 0;
  // The tag can be fetched only after the final step. That step adds no bytes in GCM, so n may be
  // overwritten.
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key->data(), nonce) != 1 ||
      EVP_EncryptUpdate(ctx.get(), body, &n, reinterpret_cast<const unsigned char*>(plain.data()),
                        static_cast<int>(plain.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx.get(), body + n, &n) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, TAG_BYTES, tag) != 1)
    return std::nullopt;
  return std::string(PREFIX) + base64(out);
}

std::optional<std::string> AccountSeal::Open(const std::string& stored) {
  if (stored.compare(0, PREFIX.size(), PREFIX) != 0) return std::nullopt;
  const auto bytes = unbase64(std::string_view(stored).substr(PREFIX.size()));
  // Even an empty text seals to 28 bytes, so anything shorter is refused before the length is
  // subtracted below.
  if (!bytes || bytes->size() < NONCE_BYTES + TAG_BYTES) return std::nullopt;
  const DeviceKey* key = deviceKey();
  if (!key) return std::nullopt;
  const unsigned char* nonce = bytes->data();
  const unsigned char* body = nonce + NONCE_BYTES;
  const std::size_t length = bytes->size() - NONCE_BYTES - TAG_BYTES;
  // A copy, because EVP_CIPHER_CTX_ctrl takes a pointer to non-const data.
  std::vector<unsigned char> tag(body + length, body + length + TAG_BYTES);
  std::string plain(length, '\0');
  Context ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  int n = 0;
  // The tag has to be set before the final step, which checks it. Until that succeeds the
  // decrypted bytes are unverified, and on failure they are dropped.
  if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key->data(), nonce) != 1 ||
      EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &n, body,
                        static_cast<int>(length)) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, TAG_BYTES, tag.data()) != 1 ||
      EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + n, &n) != 1)
    return std::nullopt;
  return plain;
}

void AccountSeal::Save(const char* storeKey, const std::string& plain) {
  if (plain.empty()) return;
  // When sealing fails nothing is written, and the store keeps its earlier value.
  if (const auto sealed = Seal(plain)) SysFunc::SaveStringData(storeKey, sealed->c_str());
}

bool AccountSeal::Stored(const char* storeKey, std::string& sealed) {
  std::string stored;
  if (!SysFunc::LoadStringData(storeKey, stored)) return false;
  if (stored.compare(0, PREFIX.size(), PREFIX) == 0) {
    sealed = stored;
    return true;
  }
  // Kept from before sealing: sealed now, so the clear text leaves the store.
  const auto now = Seal(stored);
  // The plain value is still in the store at this point, so a later call can try the conversion
  // again.
  if (!now) return false;
  SysFunc::SaveStringData(storeKey, now->c_str());
  sealed = *now;
  return true;
}

bool AccountSeal::Load(const char* storeKey, std::string& plain) {
  std::string sealed;
  if (!Stored(storeKey, sealed)) return false;
  const auto opened = Open(sealed);
  // Stored looks only at the prefix, so a damaged value or another device key first shows here;
  // the caller's text is left untouched.
  if (!opened) {
    WriteLog(0, "[AccountSeal] a stored key does not open");
    return false;
  }
  plain = *opened;
  return true;
}

void AccountSeal::ForgetDeviceKey() { cachedKey().reset(); }
