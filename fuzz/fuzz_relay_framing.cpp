// Any bytes as what a relay sends: the stream is read as packets of either
// header form, each body enciphered under the installed key as a relay does,
// and handed through a socket in reads of the sizes the first byte picks.
// The framing splits them and the base dispatch runs the link steps' readers
// on the deciphered bodies.
#include "fuzz/QuietLog.h"
#include "net/CAgEncrypt.h"
#include "net/RelayCipherSettings.h"
#include "net/srsSocket.h"
#include "tests/net/FakeSocket.h"
#include "tests/net/NetFixture.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace {

unsigned U16(const uint8_t* at) { return at[0] | (at[1] << 8); }

// The input with every whole packet's body enciphered; a tail that holds no
// whole packet goes as it stands.
std::string Enciphered(const uint8_t* data, size_t size) {
  std::string stream(reinterpret_cast<const char*>(data), size);
  CAgEncrypt cipher;
  std::size_t at = 0;
  while (at + srsSocket::SHORT_HEADER <= size) {
    const bool longForm = U16(data + at) == 0;
    const std::size_t header = longForm ? srsSocket::LONG_HEADER : srsSocket::SHORT_HEADER;
    if (at + header > size) break;
    const std::size_t length = longForm ? U16(data + at + 2) : U16(data + at);
    if (at + header + length > size) break;
    auto* body = reinterpret_cast<unsigned char*>(stream.data() + at + header);
    cipher.encrypt(body, body, length, RelayCipherSettings::get().IV.data());
    at += header + length;
  }
  return stream;
}

// The tests' socket, its reads taken from one stream in steps of a size.
class StreamSocket : public FakeSocket {
 public:
  StreamSocket(std::string stream, std::size_t step) : m_stream(std::move(stream)), m_step(step) {}

  std::size_t left() const { return m_stream.size() - m_at; }
  int Recv(char* buffer, int capacity, int) override {
    const std::size_t n = std::min({left(), m_step, static_cast<std::size_t>(capacity)});
    std::memcpy(buffer, m_stream.data() + m_at, n);
    m_at += n;
    return static_cast<int>(n);
  }
  int RecvEx(char* buffer, int capacity, int flags) override { return Recv(buffer, capacity, flags); }

 private:
  std::string m_stream;
  std::size_t m_at = 0;
  std::size_t m_step;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const int quiet = QuietLog();
  static const TestCipher keys;
  (void)quiet;
  if (size == 0) return 0;
  StreamSocket socket(Enciphered(data + 1, size - 1), 1 + data[0] * 16);
  socket.keepSent = false;
  {
    srsSocket relay(&socket);
    socket.AttachListener(&relay);
    // As the Java side does: the listener hears again while bytes wait.
    while (socket.left() > 0) {
      const std::size_t before = socket.left();
      relay.OnSocketReceive(&socket, 0);
      if (socket.left() == before) break;
    }
    socket.AttachListener(nullptr);
  }
  return 0;
}
