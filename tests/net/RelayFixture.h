#pragma once
// A relay connection over the fake socket that keeps every packet its
// receive hook got, deciphered, and watches the accumulator after reads.

#include "FakeSocket.h"
#include "NetFixture.h"

#include "net/srsSocket.h"

#include <algorithm>
#include <string>
#include <vector>

struct SeenPacket {
  unsigned short command;
  std::string body;
  bool operator==(const SeenPacket&) const = default;
};

class TestRelay : public srsSocket {
 public:
  explicit TestRelay(FakeSocket& socket) : srsSocket(&socket), m_socket(socket) { socket.AttachListener(this); }
  ~TestRelay() override { m_socket.AttachListener(nullptr); }

  void OnReceivePacket(unsigned short command, char* body, unsigned short length) override {
    srsSocket::OnReceivePacket(command, body, length);
    seen.push_back({command, std::string(body, length)});
    // Nothing of an earlier, longer body stays behind this one.
    tailClear = tailClear && std::all_of(body + length, body + PACKET::MAX_BODY, [](char c) { return c == 0; });
    if (closeOnNext) {
      closeOnNext = false;
      ClearReadyPackets();
      accumulator().Clean();
    }
  }
  void OnSocketReceive(void* socket, int flag) override {
    srsSocket::OnSocketReceive(socket, flag);
    largestBound = std::max(largestBound, accumulator().GetBound());
    largestCapacity = std::max(largestCapacity, accumulator().capacity());
  }

  using srsSocket::accumulator;
  std::size_t sleeping() const { return m_sleepPackets.size(); }
  std::size_t ready() const { return m_readyPackets.size(); }

  std::vector<SeenPacket> seen;
  bool tailClear = true;
  bool closeOnNext = false;
  unsigned largestBound = 0;
  unsigned largestCapacity = 0;

 private:
  FakeSocket& m_socket;
};
