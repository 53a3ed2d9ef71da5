/*
 * Unpacks one zlib stream into a string, with a cap on the unpacked size. Inflater owns the zlib
 * state so that each return path frees it, while InflateText feeds in the input and collects the
 * output chunk by chunk. On failure out is empty and error says why; on success error is left
 * untouched, and input after the stream's end is ignored.
 */
#include "app/caches/InflateText.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr std::size_t kChunk = 64u << 10;

class Inflater {
 public:
  Inflater() { ready_ = inflateInit(&stream_) == Z_OK; }
  ~Inflater() {
    if (ready_) inflateEnd(&stream_);
  }
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;

  bool ready() const { return ready_; }
  z_stream& stream() { return stream_; }

 private:
  // The zeroed members make inflateInit use zlib's own allocators and see no input yet.
  z_stream stream_{};
  bool ready_ = false;
};

}  // namespace

bool InflateText(const unsigned char* data, std::size_t length, std::size_t cap, std::string& out,
                 std::string& error) {
  out.clear();
  Inflater inflater;
  if (!inflater.ready()) {
    error = "zlib does not start";
    return false;
  }
  z_stream& stream = inflater.stream();
  // zlib reads its input through a pointer to non-const; it never writes it.
  stream.next_in = const_cast<Bytef*>(data);
  std::size_t left = length;
  std::array<Bytef, kChunk> chunk{};
  int result = Z_OK;
  while (result == Z_OK) {
    // avail_in may be narrower than size_t, so very long input goes in pieces; inflate itself
    // advances next_in.
    if (stream.avail_in == 0 && left > 0) {
      stream.avail_in = static_cast<uInt>(std::min<std::size_t>(left, std::numeric_limits<uInt>::max()));
      left -= stream.avail_in;
    }
    stream.next_out = chunk.data();
    stream.avail_out = static_cast<uInt>(chunk.size());
    result = inflate(&stream, Z_NO_FLUSH);
    const std::size_t produced = chunk.size() - stream.avail_out;
    // out never exceeds cap, so the subtraction can't wrap. With cap 100000, a full first chunk of
    // 65536 bytes leaves room for 34464.
    if (produced > cap - out.size()) {
      out.clear();
      error = "unpacks beyond " + std::to_string(cap) + " bytes";
      return false;
    }
    out.append(reinterpret_cast<const char*>(chunk.data()), produced);
  }
  if (result != Z_STREAM_END) {
    out.clear();
    // Input that runs out before the stream's end leaves zlib wanting more.
    error = "does not unpack (zlib " + std::to_string(result == Z_BUF_ERROR ? Z_DATA_ERROR : result) + ")";
    return false;
  }
  return true;
}
