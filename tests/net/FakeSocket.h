#pragma once
// A socket for the relay framing's tests: it records what is sent (taking
// at most sendLimit bytes of each send when set), hands scripted chunks to
// Recv, and tells its listener OnSocketReceive again while bytes wait, as
// the Java side does. The benchmarks use it as a sink.

#include "app/bridge/ISocket.h"
#include "app/bridge/ISocketListener.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

class FakeSocket : public BNL::ISocket {
 public:
  std::vector<std::string> sent;
  int sendLimit = -1;     // -1: every byte is taken
  bool keepSent = true;   // false: sends are answered, not kept (benchmarks)
  std::size_t reads = 0;

  // Queues a chunk; the listener hears of it on deliver().
  void script(std::string chunk) { m_chunks.push_back(std::move(chunk)); }
  // Tells the listener while scripted bytes wait.
  void deliver() {
    while (!m_chunks.empty() && m_listener) {
      const std::size_t before = waiting();
      m_listener->OnSocketReceive(this, 0);
      if (waiting() == before) return;  // the listener took nothing
    }
  }
  std::size_t waiting() const {
    std::size_t n = 0;
    for (const std::string& chunk : m_chunks) n += chunk.size();
    return n;
  }

  void Release() override {}
  void AttachListener(BNL::ISocketListener* listener) override { m_listener = listener; }
  int GetPeerIP(unsigned long&) override { return 0; }
  int GetSockIP(unsigned long&) override { return 0; }
  int GetPeerName(char*, unsigned short*) override { return 0; }
  int GetSockName(char*, unsigned short*) override { return 0; }
  bool IsValid() const override { return true; }
  bool IsConnected() const override { return true; }
  bool Connect(unsigned short, BNL::cstr) override { return true; }
  int Bind(unsigned short, BNL::cstr) override { return 0; }
  int Listen(int) override { return 0; }
  int Accept(ISocket**) override { return 0; }
  void Close() override {}
  int Send(BNL::cstr data, int length, int) override {
    const int taken = sendLimit < 0 ? length : std::min(length, sendLimit);
    if (keepSent) sent.emplace_back(data, static_cast<std::size_t>(taken));
    return taken;
  }
  int SendEx(BNL::cstr data, int length, int flags) override { return Send(data, length, flags); }
  int Recv(char* buffer, int capacity, int) override {
    ++reads;
    if (m_chunks.empty()) return 0;
    std::string& front = m_chunks.front();
    const std::size_t n = std::min(front.size(), static_cast<std::size_t>(capacity));
    std::memcpy(buffer, front.data(), n);
    front.erase(0, n);
    if (front.empty()) m_chunks.pop_front();
    return static_cast<int>(n);
  }
  int RecvEx(char* buffer, int capacity, int flags) override { return Recv(buffer, capacity, flags); }
  int SetOption(int, BNL::cstr, int) override { return 0; }
  int GetOption(int, char*, int*) override { return 0; }
  int GetHandle() const override { return 0; }
  int GetLastError() const override { return 0; }
  int SetProxy(int, unsigned short, BNL::cstr, BNL::cstr, BNL::cstr) override { return 0; }
  int GetProxyType() const override { return 0; }
  int GetProxyState() const override { return 0; }
  int GetProxyError() const override { return 0; }
  int GetProxyPeerName(char*, unsigned short*) override { return 0; }

 private:
  BNL::ISocketListener* m_listener = nullptr;
  std::deque<std::string> m_chunks;
};
