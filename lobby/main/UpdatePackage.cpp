/*
 * Detects a package file that differs from the one recorded. Record stores a SHA-256 and byte
 * count as one text, and Verify computes the text again and compares; both go through Fingerprint,
 * so a change to its format makes older records fail.
 */
#include "lobby/main/UpdatePackage.h"

#include "app/bridge/SysFunc.h"

#include <openssl/evp.h>

#include <cstdio>
#include <memory>

namespace updatepackage {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
struct DigestFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

constexpr std::size_t CHUNK = 64 * 1024;

}  // namespace

bool Fingerprint(const std::string& path, std::string& out) {
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  const std::unique_ptr<EVP_MD_CTX, DigestFree> context(EVP_MD_CTX_new());
  // unique_ptr skips its deleter for null, so leaving here after a failed open never calls fclose
  // on null.
  if (!file || !context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
    return false;
  unsigned long long size = 0;
  std::unique_ptr<unsigned char[]> buffer(new unsigned char[CHUNK]);
  for (std::size_t n; (n = std::fread(buffer.get(), 1, CHUNK, file.get())) > 0; size += n)
    if (EVP_DigestUpdate(context.get(), buffer.get(), n) != 1) return false;
  // fread returns 0 at the end of the file and on an error alike; without this check a partly read
  // file would get a fingerprint.
  if (std::ferror(file.get())) return false;
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1) return false;
  out.clear();
  char hex[3];
  for (unsigned int i = 0; i < length; ++i) {
    // Two digits for each byte keep the length fixed: 10 becomes "0a".
    std::snprintf(hex, sizeof hex, "%02x", digest[i]);
    out += hex;
  }
  out += "#" + std::to_string(size);
  return true;
}

void Record(const std::string& path) {
  std::string fingerprint;
  if (Fingerprint(path, fingerprint)) {
    SysFunc::SaveStringData(DIGEST_KEY, fingerprint.c_str());
  } else {
    // Dropping the old record keeps a later Verify from comparing against an earlier file.
    SysFunc::RemoveData(DIGEST_KEY);
  }
}

bool Verify(const std::string& path) {
  std::string recorded;
  std::string actual;
  return SysFunc::LoadStringData(DIGEST_KEY, recorded) && !recorded.empty() &&
         Fingerprint(path, actual) && actual == recorded;
}

}  // namespace updatepackage
