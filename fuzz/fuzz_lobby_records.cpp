// Any bytes as the body of a lobby answer: the first byte picks the record,
// the rest is read as its body. Each reader either gives a record that its
// printer can show or throws the stream's or the record's error.
#include "fuzz/QuietLog.h"
#include "net/AGProtocol.h"
#include "server/agproexception.h"
#include "server/biosexception.h"
#include "tests/net/RecordLists.h"

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <vector>

namespace {

using LobbyRecordLists::Answers;

template <class R>
void Decode(std::vector<char>& body) {
  bistream in(false);
  in.attach(body.data(), static_cast<long>(body.size()));
  R rec;
  try {
    in >> rec;
  } catch (const biosexception&) {
    return;
  } catch (const agproexception&) {
    return;
  }
  (void)RecordText(rec);
}

template <std::size_t... I>
void DecodeAs(std::size_t pick, std::vector<char>& body, std::index_sequence<I...>) {
  ((pick == I ? Decode<std::tuple_element_t<I, Answers>>(body) : void()), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const int quiet = QuietLog();
  (void)quiet;
  if (size == 0) return 0;
  constexpr std::size_t kinds = std::tuple_size_v<Answers>;
  // A body of its own, so that a read past its end is the sanitizer's to see.
  std::vector<char> body(data + 1, data + size);
  DecodeAs(data[0] % kinds, body, std::make_index_sequence<kinds>{});
  return 0;
}
