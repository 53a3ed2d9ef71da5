// One game-data packet of 3072 table bytes (command 11201) through the
// relay framing: built, framed and enciphered by Send; and the same packet
// split out of the received bytes, deciphered and dispatched to an empty
// hook. Each runs beside OpenSSL's bare AES-128-CFB over the same body bytes
// (a keyed context, the vector restarted per packet). Aim: at most 1.5x the
// bare cipher each way.
#include "tests/net/FakeSocket.h"

#include "net/AGProtocol.h"
#include "net/RelayCipherSettings.h"
#include "net/srsSocket.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <array>
#include <string>
#include <vector>

namespace {

using AGProtocol::V10::Game::GameClient::ClientToServerMessage;
using AGProtocol::V10::Game::GameClient::MAX_GAME_DATA;

const std::array<unsigned char, 16> SESSION_KEY = {0x2b, 0x7e, 0x15, 0x16, 0x28, 0xae, 0xd2, 0xa6,
                                                   0xab, 0xf7, 0x15, 0x88, 0x09, 0xcf, 0x4f, 0x3c};

void InstallSettings() {
  RelayCipherSettings settings;
  settings.Valid = true;
  for (std::size_t i = 0; i < settings.Key.size(); ++i) settings.Key[i] = static_cast<unsigned char>(i * 5 + 1);
  for (std::size_t i = 0; i < settings.IV.size(); ++i) settings.IV[i] = static_cast<unsigned char>(i);
  settings.LoginSalt = "bench";
  RelayCipherSettings::install(settings);
}

// A relay link under a 16-byte session key whose receive hook deciphers the
// body and hands it to nothing.
class BenchRelay : public srsSocket {
 public:
  explicit BenchRelay(FakeSocket& socket) : srsSocket(&socket) { cipher().setAesKey(SESSION_KEY.data(), SESSION_KEY.size()); }
  void OnReceivePacket(unsigned short command, char* body, unsigned short length) override {
    srsSocket::OnReceivePacket(command, body, length);
    benchmark::DoNotOptimize(body);
  }
};

ClientToServerMessage GameData() {
  ClientToServerMessage message;
  message.Type = 1;
  message.Length = MAX_GAME_DATA;
  for (int i = 0; i < MAX_GAME_DATA; ++i) message.Data[i] = static_cast<unsigned char>(i * 31);
  return message;
}

// The body of the packet: type, length and the data.
constexpr int BODY = 4 + MAX_GAME_DATA;

class BareCipher {
 public:
  explicit BareCipher(bool encrypt) : m_ctx(EVP_CIPHER_CTX_new()) {
    EVP_CipherInit_ex(m_ctx, EVP_aes_128_cfb128(), nullptr, SESSION_KEY.data(), RelayCipherSettings::get().IV.data(),
                      encrypt ? 1 : 0);
  }
  ~BareCipher() { EVP_CIPHER_CTX_free(m_ctx); }
  BareCipher(const BareCipher&) = delete;
  BareCipher& operator=(const BareCipher&) = delete;
  void run(unsigned char* bytes, int length) {
    int n = 0;
    EVP_CipherInit_ex(m_ctx, nullptr, nullptr, nullptr, RelayCipherSettings::get().IV.data(), -1);
    EVP_CipherUpdate(m_ctx, bytes, &n, bytes, length);
  }

 private:
  EVP_CIPHER_CTX* m_ctx;
};

void BM_SendGameData(benchmark::State& state) {
  InstallSettings();
  FakeSocket socket;
  socket.keepSent = false;
  BenchRelay relay(socket);
  const ClientToServerMessage message = GameData();
  for (auto _ : state) benchmark::DoNotOptimize(relay.Send(message));
  state.SetBytesProcessed(static_cast<long long>(state.iterations()) * BODY);
}
BENCHMARK(BM_SendGameData);

// The bare cipher over a body of the same size, either way.
void BM_BareCipher(benchmark::State& state, bool encrypt) {
  InstallSettings();
  BareCipher cipher(encrypt);
  std::vector<unsigned char> body(BODY, 0x5A);
  for (auto _ : state) {
    cipher.run(body.data(), BODY);
    benchmark::DoNotOptimize(body.data());
  }
  state.SetBytesProcessed(static_cast<long long>(state.iterations()) * BODY);
}
BENCHMARK_CAPTURE(BM_BareCipher, Encrypt, true);

void BM_ReceiveGameData(benchmark::State& state) {
  InstallSettings();
  FakeSocket socket;
  BenchRelay relay(socket);
  relay.Send(GameData());
  const std::string packet = socket.sent.back();
  socket.keepSent = false;
  for (auto _ : state) relay.onDataArrived(packet.data(), static_cast<int>(packet.size()), 0);
  state.SetBytesProcessed(static_cast<long long>(state.iterations()) * BODY);
}
BENCHMARK(BM_ReceiveGameData);

BENCHMARK_CAPTURE(BM_BareCipher, Decrypt, false);

}  // namespace
