#pragma once
// What the lobby network tests share: a cipher of test keys installed for
// the test's life, wire bytes built field by field, the log lines caught,
// and the packets of a relay as the client must read them.

#include "app/bridge/AndroidLog.h"
#include "net/CAgEncrypt.h"
#include "net/RelayCipherSettings.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Fixed keys of the tests, put in force while the object lives.
class TestCipher {
 public:
  TestCipher() : m_before(RelayCipherSettings::get()) {
    RelayCipherSettings settings;
    settings.Valid = true;
    for (std::size_t i = 0; i < settings.Key.size(); ++i) settings.Key[i] = static_cast<unsigned char>(0xA0 + i);
    for (std::size_t i = 0; i < settings.IV.size(); ++i) settings.IV[i] = static_cast<unsigned char>(0x10 * i + 3);
    settings.LoginSalt = "s4lt!";
    RelayCipherSettings::install(settings);
  }
  ~TestCipher() { RelayCipherSettings::install(m_before); }
  TestCipher(const TestCipher&) = delete;
  TestCipher& operator=(const TestCipher&) = delete;

  // The body under the default key, as a relay sends it.
  static std::string encipher(std::string body) {
    CAgEncrypt cipher;
    auto* bytes = reinterpret_cast<unsigned char*>(body.data());
    cipher.encrypt(bytes, bytes, body.size(), RelayCipherSettings::get().IV.data());
    return body;
  }
  static std::string decipher(std::string body) {
    CAgEncrypt cipher;
    auto* bytes = reinterpret_cast<unsigned char*>(body.data());
    cipher.decrypt(bytes, bytes, body.size(), RelayCipherSettings::get().IV.data());
    return body;
  }

 private:
  RelayCipherSettings m_before;
};

// Little-endian wire bytes, field by field.
class Bytes {
 public:
  Bytes& u8(unsigned v) { return raw(static_cast<std::uint8_t>(v)); }
  Bytes& i8(int v) { return raw(static_cast<std::int8_t>(v)); }
  Bytes& u16(unsigned v) { return raw(static_cast<std::uint16_t>(v)); }
  Bytes& i16(int v) { return raw(static_cast<std::int16_t>(v)); }
  Bytes& u32(std::uint32_t v) { return raw(v); }
  Bytes& i32(std::int32_t v) { return raw(v); }
  Bytes& i64(std::int64_t v) { return raw(v); }
  Bytes& f32(float v) { return raw(v); }
  // A text in the string form: one length byte up to 254, else 255 and 16 bits.
  Bytes& str(const std::string& text) {
    if (text.size() <= 254) {
      u8(static_cast<unsigned>(text.size()));
    } else {
      u8(255).u16(static_cast<unsigned>(text.size()));
    }
    return put(text);
  }
  Bytes& put(const std::string& bytes) {
    m_bytes += bytes;
    return *this;
  }
  Bytes& fill(std::size_t n, char c) { return put(std::string(n, c)); }
  operator std::string() const { return m_bytes; }
  const std::string& str() const { return m_bytes; }
  std::size_t size() const { return m_bytes.size(); }

 private:
  template <class T>
  Bytes& raw(T v) {
    char at[sizeof v];
    std::memcpy(at, &v, sizeof v);
    m_bytes.append(at, sizeof v);
    return *this;
  }
  std::string m_bytes;
};

// A packet of the 8-byte form, its body enciphered.
inline std::string Packet8(unsigned command, std::uint32_t appId, const std::string& body) {
  return Bytes().u16(static_cast<unsigned>(body.size())).u16(command).u32(appId).put(TestCipher::encipher(body));
}

// A packet of the 10-byte form, its body enciphered.
inline std::string Packet10(unsigned command, std::uint32_t appId, const std::string& body) {
  return Bytes().u16(0).u16(static_cast<unsigned>(body.size())).u16(command).u32(appId).put(TestCipher::encipher(body));
}

// Every log line written while the object lives.
class LogLines {
 public:
  LogLines() {
    m_before = AndroidLog::setHook([this](int, const std::string&, const std::string& text) { lines.push_back(text); });
  }
  ~LogLines() { AndroidLog::setHook(m_before); }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  std::size_t containing(const std::string& part) const {
    std::size_t n = 0;
    for (const std::string& line : lines) n += line.find(part) != std::string::npos;
    return n;
  }

  std::vector<std::string> lines;

 private:
  AndroidLog::Hook m_before;
};
