#pragma once
// The cipher state of one relay connection: AES in CFB-128 mode over every
// packet body in both directions (one key both ways, the vector restarted
// for every packet, as the relays speak it), an RC4 stream for the device
// identifier of the lobby login, and MD5 digests. The default keys come from
// RelayCipherSettings; while those are not valid the instance holds no AES
// key and enciphers nothing.
//
//   CAgEncrypt cipher;                                // the default key
//   cipher.encrypt(body, body, length, iv);           // in place
//   cipher.decrypt(body, body, length, iv);           // the same bytes back
//   unsigned char digest[16];
//   CAgEncrypt::Md5Data(data, size, digest);
//
// Not copyable: it owns its OpenSSL contexts. Main thread only.

#include <openssl/evp.h>
#include <openssl/rc4.h>

#include <memory>

class CAgEncrypt {
 public:
  static constexpr unsigned short MAX_KEY_LENGTH = 32;
  static constexpr unsigned short IV_LENGTH = 16;

  // The first construction in the process seeds the chance source with the
  // time in seconds (MahChance::seed); every construction then resets.
  CAgEncrypt();
  ~CAgEncrypt();
  CAgEncrypt(const CAgEncrypt&) = delete;
  CAgEncrypt& operator=(const CAgEncrypt&) = delete;

  // Forgets the key material, then takes the default AES key.
  void reset();

  // Takes a key of 16, 24 or 32 bytes (AES-128, -192, -256) for both
  // directions and answers 1; any other length answers 0 and keeps the key.
  int setAesKey(const unsigned char* key, unsigned short length);
  // The default key, 32 bytes; 0 and no key at all while the settings are
  // not valid.
  int setDefaultAesKey();
  // A fresh RC4 stream from the key's bytes.
  void setRC4Key(const unsigned char* key, int length);
  // A fresh RC4 stream from the default key (the AES default key's bytes);
  // nothing while the settings are not valid.
  void setDefaultRc4Key();
  // RC4 over the bytes; the stream carries over to the next call. Without
  // a stream (settings not valid) out is zeroed, so nothing of in shows.
  void rc4Encrypt(const unsigned char* in, unsigned char* out, unsigned long length);

  // AES-CFB128 over the bytes with the current key, starting afresh from
  // the 16-byte iv (no chaining between calls); in and out may be the same
  // buffer. 1, or 0 with out untouched when there is no key.
  int encrypt(const unsigned char* in, unsigned char* out, unsigned long length, const unsigned char* iv);
  int decrypt(const unsigned char* in, unsigned char* out, unsigned long length, const unsigned char* iv);

  // The 16-byte MD5 digest of the bytes.
  static void Md5Data(const unsigned char* data, unsigned long length, unsigned char* digest);

  // The length of the AES key in force, 0 for none.
  unsigned short aesKeyLength() const { return m_aesKeyLength; }

 private:
  struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
  };
  using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

  int run(EVP_CIPHER_CTX* ctx, const unsigned char* in, unsigned char* out, unsigned long length,
          const unsigned char* iv);
  void forgetKeys();

  unsigned char m_aesKey[MAX_KEY_LENGTH] = {};
  unsigned short m_aesKeyLength = 0;
  RC4_KEY m_rc4 = {};
  bool m_rc4Keyed = false;
  // Keyed once per key: a packet only restarts the vector.
  Context m_encrypt;
  Context m_decrypt;
};
