// Any bytes as a downloaded pack: the zip reader lists its entries, judges
// each name and reads each entry in chunks, up to a few megabytes in all.
#include "fuzz/QuietLog.h"
#include "platform/engine/media/ZipFile.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr std::size_t kReadCap = 4u << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const int quiet = QuietLog();
  (void)quiet;
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("fuzz_zip_" + std::to_string(getpid()) + ".zip")).string();
  {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  engine::ZipFile zip;
  if (!zip.open(path)) return 0;
  std::size_t total = 0;
  for (const engine::ZipFile::Entry& entry : zip.entries()) {
    (void)engine::ZipFile::staysInsideFolder(entry.name);
    if (entry.isFolder || !zip.openEntry(entry.name)) continue;
    char chunk[16384];
    for (long count; total < kReadCap && (count = zip.read(chunk, sizeof chunk)) > 0;) {
      total += static_cast<std::size_t>(count);
    }
    zip.closeEntry();
  }
  return 0;
}
