// Any bytes as the lobby's game list: unpacked under the cap, then parsed
// as its reader parses it (legacy encoding). The bytes are also packed and
// unpacked again, so that the seeds, plain XML, reach the parser whole.
#include "app/caches/InflateText.h"
#include "platform/engine/core/XmlInput.h"

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kCap = 16u << 20;

void unpackAndParse(const unsigned char* data, std::size_t size) {
  std::string xml;
  std::string error;
  if (!InflateText(data, size, kCap, xml, error)) {
    if (!xml.empty() || error.empty()) __builtin_trap();
    return;
  }
  TiXmlDocument document;
  engine::ParseXml(document, xml, TIXML_ENCODING_LEGACY);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  unpackAndParse(data, size);
  uLongf packedSize = compressBound(static_cast<uLong>(size));
  std::vector<unsigned char> packed(packedSize);
  if (compress(packed.data(), &packedSize, data, static_cast<uLong>(size)) == Z_OK) {
    unpackAndParse(packed.data(), packedSize);
  }
  return 0;
}
