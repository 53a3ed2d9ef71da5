#pragma once
// The lobby engine on the fake socket, driven the way a relay would: the
// relay servers in the cache, the connect told inside Connect, packets
// scripted under the default or the session key, what was sent read back,
// and a screen that writes down every answer it hears.

#include "FakeSocket.h"
#include "NetFixture.h"

#include "app/caches/LobbyDataCache.h"
#include "app/start/ILobby.h"
#include "app/start/ILobbyListener.h"
#include "net/engine/GameEngine.h"
#include "server/bistream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

// Every answer as one line: "OnRespSRS 0 ", "Recv 3 abc" ...
class RecordingScreen : public ILobbyListener {
 public:
  int OnRespSRS(int code, const std::string& text) override { return note("OnRespSRS " + std::to_string(code) + " " + text); }
  int onRespSrsError(int kind, int flag) override {
    return note("onRespSrsError " + std::to_string(kind) + " " + std::to_string(flag));
  }
  int OnRespRoom(int code, const std::string& text) override { return note("OnRespRoom " + std::to_string(code) + " " + text); }
  int OnRespPlayerLeaveEx() override { return note("OnRespPlayerLeaveEx"); }
  int OnParseMobileGameListFile(unsigned char* data, int length) override {
    parsed.assign(reinterpret_cast<const char*>(data ? data : reinterpret_cast<unsigned char*>(const_cast<char*>(""))),
                  data ? static_cast<std::size_t>(length) : 0);
    return note("OnParseMobileGameListFile " + std::to_string(length));
  }
  void OnPacketChatMsg(unsigned char kind, unsigned long a, unsigned int b, unsigned long c, const char* text) override {
    note("OnPacketChatMsg " + std::to_string(kind) + " " + std::to_string(a) + " " + std::to_string(b) + " " +
         std::to_string(c) + " " + text);
  }
  int Recv(int type, char* data, int length) override {
    return note("Recv " + std::to_string(type) + " " + std::string(data, static_cast<std::size_t>(length)));
  }

  std::vector<std::string> heard;
  std::string parsed;
  // Runs inside the next answer, once.
  std::function<void()> inside;

 private:
  int note(std::string line) {
    heard.push_back(std::move(line));
    if (inside) {
      auto run = std::move(inside);
      inside = nullptr;
      run();
    }
    return 0;
  }
};

// The facade as the engine sees it: only the current screen.
class ScreenLobby : public ILobby {
 public:
  explicit ScreenLobby(ILobbyListener* screen) : m_screen(screen) {}
  int SetScene(ILobbyListener* listener) override {
    m_screen = listener;
    return 1;
  }
  ILobbyListener* GetScene() override { return m_screen; }

 private:
  ILobbyListener* m_screen;
};

// One packet the engine sent, its body deciphered.
struct SentPacket {
  unsigned short command = 0;
  std::uint32_t appId = 0;
  std::string body;
};

// The lobby data cache's values the engine changes, put back afterwards.
class CacheGuard {
 public:
  CacheGuard() : m_saved(*LobbyDataCache::sharedCache()) {}
  ~CacheGuard() { *LobbyDataCache::sharedCache() = m_saved; }
  CacheGuard(const CacheGuard&) = delete;
  CacheGuard& operator=(const CacheGuard&) = delete;

 private:
  LobbyDataCache m_saved;
};

// The session key the tests' relay hands out.
inline constexpr const char* SESSION_KEY = "0123456789abcdef";

// A packet under the session key (an empty body in the 10-byte form).
inline std::string Keyed(unsigned command, const std::string& body, std::uint32_t appId = 0) {
  CAgEncrypt cipher;
  cipher.setAesKey(reinterpret_cast<const unsigned char*>(SESSION_KEY), 16);
  std::string enciphered = body;
  auto* bytes = reinterpret_cast<unsigned char*>(enciphered.data());
  cipher.encrypt(bytes, bytes, enciphered.size(), RelayCipherSettings::get().IV.data());
  if (body.empty()) return Bytes().u16(0).u16(0).u16(command).u32(appId);
  return Bytes().u16(static_cast<unsigned>(body.size())).u16(command).u32(appId).put(enciphered);
}

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    cache().setSrsDatas({{"10.0.0.1", "4000"}});
    GameEngine::setSrsIndex(0);
    socket.connectEvent = 0;
    engine->setLobbyListener(&lobby);
  }
  ~EngineTest() override { delete engine; }

  static LobbyDataCache& cache() { return *LobbyDataCache::sharedCache(); }

  // Connected, version answered, key answered: the login went out.
  void linkAndLogIn(const std::string& name = "alice", const std::string& password = "secret", int type = 1) {
    engine->setAccountInfo(name, password, type);
    engine->start(false);
    read(Packet8(1, 0, Bytes().u32(1)));
    read(Packet8(12, 0, Bytes().u8(16).put(SESSION_KEY)));
  }
  // The bytes to the engine, as the socket's reads.
  void read(const std::string& bytes) {
    socket.script(bytes);
    socket.deliver();
  }
  // Every packet sent so far, deciphered with the key in force when it
  // went (the default key until the key answer's login).
  std::vector<SentPacket> sent() const {
    std::vector<SentPacket> out;
    bool keyed = false;
    for (const std::string& raw : socket.sent) {
      SentPacket packet;
      std::memcpy(&packet.command, raw.data() + 2, 2);
      std::memcpy(&packet.appId, raw.data() + 4, 4);
      packet.body = raw.substr(8);
      if (packet.command == 12013) keyed = true;
      CAgEncrypt cipher;
      if (keyed) cipher.setAesKey(reinterpret_cast<const unsigned char*>(SESSION_KEY), 16);
      auto* bytes = reinterpret_cast<unsigned char*>(packet.body.data());
      cipher.decrypt(bytes, bytes, packet.body.size(), RelayCipherSettings::get().IV.data());
      out.push_back(packet);
    }
    return out;
  }
  std::vector<unsigned short> commands() const {
    std::vector<unsigned short> out;
    for (const SentPacket& packet : sent()) out.push_back(packet.command);
    return out;
  }
  SentPacket last(unsigned short command) const {
    SentPacket found;
    for (const SentPacket& packet : sent()) {
      if (packet.command == command) found = packet;
    }
    return found;
  }

  TestCipher keys;
  CacheGuard saved;
  LogLines log;
  FakeSocket socket;
  RecordingScreen screen;
  ScreenLobby lobby{&screen};
  GameEngine* engine = new GameEngine(&socket);
};

// The login request's fields, read back.
struct LoginFields {
  int first = 0;
  unsigned second = 0;
  unsigned userKind = 0;
  std::uint32_t brandId = 0;
  std::string name, password, identifier;
  int osVersion = 0;
  int areaType = 0, width = 0, height = 0, lobbyVersion = 0;
  std::string signature;
};

inline LoginFields ReadLogin(std::string body) {
  LoginFields f;
  bistream in(false);
  in.attach(body.data(), static_cast<long>(body.size()));
  char text[256];
  const auto str = [&]() {
    std::memset(text, 0, sizeof text);
    in.readcstring(text, sizeof text);
    return std::string(text);
  };
  unsigned char byte = 0;
  long long big = 0;
  int number = 0;
  in >> f.first >> byte;
  f.second = byte;
  in >> byte;
  f.userKind = byte;
  in >> f.brandId;
  f.name = str();
  f.password = str();
  f.identifier = str();
  in >> f.osVersion >> big >> big >> byte >> f.areaType >> f.width >> f.height >> number >> number;
  str();
  in >> f.lobbyVersion;
  str();
  char signature[16];
  in.read(signature, 16);
  f.signature.assign(signature, 16);
  return f;
}
