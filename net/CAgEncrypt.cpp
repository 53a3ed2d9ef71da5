// RC4 is only in the low-level calls of libcrypto 3 (or its legacy provider).
#define OPENSSL_SUPPRESS_DEPRECATED
#include "net/CAgEncrypt.h"

#include "net/RelayCipherSettings.h"
#include "rules/MahChance.h"

#include <openssl/crypto.h>

#include <climits>
#include <cstring>
#include <ctime>

namespace {

// Null marks a length AES has no key size for; setAesKey tests for it before it changes anything,
// which is how a wrong length keeps the old key.
const EVP_CIPHER* cfbFor(unsigned short length) {
  switch (length) {
    case 16: return EVP_aes_128_cfb128();
    case 24: return EVP_aes_192_cfb128();
    case 32: return EVP_aes_256_cfb128();
    default: return nullptr;
  }
}

// Seeding per construction would repeat the draws of every connection made
// within one second and restart a running table's draws.
void seedOnce() {
  // The comma expression gives the static a value to hold, and its initialiser runs once per
  // process, so later constructions skip the seed call.
  static const bool seeded = (MahChance::seed(static_cast<long>(std::time(nullptr))), true);
  (void)seeded;
}

}  // namespace

CAgEncrypt::CAgEncrypt() : m_encrypt(EVP_CIPHER_CTX_new()), m_decrypt(EVP_CIPHER_CTX_new()) {
  seedOnce();
  reset();
}

CAgEncrypt::~CAgEncrypt() { forgetKeys(); }

// OPENSSL_cleanse is used because a plain memset of memory about to be freed may be optimised
// away. The contexts are reset too, since they hold the key schedule derived from the key. A key
// length of 0 then makes run refuse to work.
void CAgEncrypt::forgetKeys() {
  OPENSSL_cleanse(m_aesKey, sizeof m_aesKey);
  OPENSSL_cleanse(&m_rc4, sizeof m_rc4);
  m_rc4Keyed = false;
  m_aesKeyLength = 0;
  EVP_CIPHER_CTX_reset(m_encrypt.get());
  EVP_CIPHER_CTX_reset(m_decrypt.get());
}

void CAgEncrypt::reset() {
  forgetKeys();
  setDefaultAesKey();
}

int CAgEncrypt::setAesKey(const unsigned char* key, unsigned short length) {
  const EVP_CIPHER* cipher = cfbFor(length);
  if (!cipher || !key) return 0;
  // Only completes the keying; run sets the packet's own vector before any byte passes through.
  const unsigned char zeroIv[IV_LENGTH] = {};
  // Both directions must take the key. If either fails, both are dropped, so the two contexts
  // never hold different keys.
  if (EVP_CipherInit_ex(m_encrypt.get(), cipher, nullptr, key, zeroIv, 1) != 1 ||
      EVP_CipherInit_ex(m_decrypt.get(), cipher, nullptr, key, zeroIv, 0) != 1) {
    forgetKeys();
    return 0;
  }
  // memmove, unlike memcpy, also allows a key that overlaps m_aesKey.
  std::memmove(m_aesKey, key, length);
  m_aesKeyLength = length;
  return 1;
}

int CAgEncrypt::setDefaultAesKey() {
  const RelayCipherSettings& settings = RelayCipherSettings::get();
  if (!settings.Valid) {
    // Invalid settings also drop a key set earlier, so the cipher stops instead of going on with
    // the old one.
    forgetKeys();
    return 0;
  }
  return setAesKey(settings.Key.data(), static_cast<unsigned short>(settings.Key.size()));
}

void CAgEncrypt::setRC4Key(const unsigned char* key, int length) {
  RC4_set_key(&m_rc4, length, key);
  m_rc4Keyed = true;
}

void CAgEncrypt::setDefaultRc4Key() {
  const RelayCipherSettings& settings = RelayCipherSettings::get();
  if (!settings.Valid) return;
  setRC4Key(settings.Key.data(), static_cast<int>(settings.Key.size()));
}

void CAgEncrypt::rc4Encrypt(const unsigned char* in, unsigned char* out, unsigned long length) {
  if (!m_rc4Keyed) {
    std::memset(out, 0, length);
    return;
  }
  RC4(&m_rc4, length, in, out);
}

int CAgEncrypt::run(EVP_CIPHER_CTX* ctx, const unsigned char* in, unsigned char* out, unsigned long length,
                    const unsigned char* iv) {
  // EVP_CipherUpdate takes its length as an int, hence the upper limit. The key and vector are
  // checked first, so an empty body without a key still answers 0.
  if (m_aesKeyLength == 0 || !iv || length > static_cast<unsigned long>(INT_MAX)) return 0;
  if (length == 0) return 1;
  int written = 0;
  // A vector without a key keeps the key schedule and starts at block offset 0.
  if (EVP_CipherInit_ex(ctx, nullptr, nullptr, nullptr, iv, -1) != 1 ||
      EVP_CipherUpdate(ctx, out, &written, in, static_cast<int>(length)) != 1) {
    return 0;
  }
  // CFB works as a stream: it needs no padding and no final call, and out receives exactly length
  // bytes.
  return 1;
}

int CAgEncrypt::encrypt(const unsigned char* in, unsigned char* out, unsigned long length, const unsigned char* iv) {
  return run(m_encrypt.get(), in, out, length, iv);
}

int CAgEncrypt::decrypt(const unsigned char* in, unsigned char* out, unsigned long length, const unsigned char* iv) {
  return run(m_decrypt.get(), in, out, length, iv);
}

void CAgEncrypt::Md5Data(const unsigned char* data, unsigned long length, unsigned char* digest) {
  EVP_Digest(data, length, digest, nullptr, EVP_md5(), nullptr);
}
