// Every lobby reader over seeded random bodies (each decodes or throws the
// stream's or the record's error, which the sanitizer build watches), and
// every request at its largest inside its send capacity.
#include "NetFixture.h"
#include "RecordLists.h"
#include "RecordRows.h"

#include "net/AGProtocol.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace LobbyRecordLists;

// Bytes that favour what steers a reader: small counts and lengths, flags
// 0 to 3, the long prefix escape.
std::string RandomBody(std::mt19937& random) {
  std::string body(std::uniform_int_distribution<std::size_t>(0, 700)(random), '\0');
  for (char& byte : body) {
    const unsigned pick = random() % 8;
    byte = static_cast<char>(pick < 3 ? random() % 4 : pick < 5 ? random() % 40 : pick == 5 ? 255 : random());
  }
  return body;
}

TEST(RecordSweepTest, EveryReaderDecodesOrThrowsOnRandomBodies) {
  std::mt19937 random(5151);
  std::apply(
      [&](auto... records) {
        const auto sweep = [&](auto record) {
          using R = decltype(record);
          for (int i = 0; i < 400; ++i) DecodeAs<R>(RandomBody(random));
        };
        (sweep(records), ...);
      },
      Answers{});
}

// Fills every text to its limit and every count to its bound, so that the
// request is at its largest on the wire.
template <class R>
class Largest {
 public:
  explicit Largest(R& rec) : m_rec(rec) {}

  template <class T>
  void operator()(const char*, T R::*field) {
    fill<T>(&(m_rec.*field));
  }
  template <class T>
  void secret(const char* name, T R::*field) {
    (*this)(name, field);
  }
  template <class C, class T, std::size_t N>
  void counted(const char*, C R::*count, const char*, T (R::*items)[N]) {
    StoreAt(&(m_rec.*count), static_cast<C>(N));
    for (std::size_t i = 0; i < N; ++i) fill<T>(reinterpret_cast<char*>(&(m_rec.*items)) + i * sizeof(T));
  }
  void optional_tail() {}
  void if_more() {}

 private:
  template <class T>
  void fill(void* at) {
    if constexpr (SelfWiredField<T>) {
      T& text = *static_cast<T*>(at);
      std::memset(text.text, 'x', sizeof text.text - 1);
    } else if constexpr (std::is_class_v<T>) {
      Largest<T> inner(*static_cast<T*>(at));
      fields(inner);
    }
  }

  R& m_rec;
};

TEST(RecordSweepTest, EveryRequestAtItsLargestFitsItsCapacity) {
  const TestCipher keys;
  std::apply(
      [&](auto... records) {
        const auto check = [&](auto record) {
          using R = decltype(record);
          Largest<R> filler(record);
          fields(filler);
          if constexpr (std::is_same_v<R, GameClient::ClientToServerMessage>) record.Length = GameClient::MAX_GAME_DATA;
          std::vector<char> buffer(16384);
          bostream out(false);
          out.attach(buffer.data(), static_cast<long>(buffer.size()));
          out << record;
          EXPECT_LE(8 + out.length(), static_cast<long>(R::CAPACITY)) << typeid(R).name();
          EXPECT_NO_THROW(Encode(record)) << typeid(R).name();
        };
        (check(records), ...);
      },
      Requests{});
}

}  // namespace
