#pragma once
// The relay's cipher settings: the default key of the packet cipher (also
// the default key of the device identifier's stream), the initialisation
// vector of every packet and the salt of the login signature. They are
// read from "RelayCipher.json" (found through the engine's search paths)
// once, when the lobby is made; until then, and after a missing or
// malformed file, they are not valid and the lobby cannot link: no packet
// is ever enciphered under a zero key. The values are secrets: nothing here
// logs or shows them.
//
//   if (!RelayCipherSettings::load()) return;   // one log line said why
//   const RelayCipherSettings& s = RelayCipherSettings::get();
//   cipher.setAesKey(s.Key.data(), s.Key.size());

#include <array>
#include <string>

struct RelayCipherSettings {
  static constexpr std::size_t SALT_LENGTH = 5;

  bool Valid = false;
  std::array<unsigned char, 32> Key{};
  std::array<unsigned char, 16> IV{};
  std::string LoginSalt;  // SALT_LENGTH printable characters

  // The settings in force.
  static const RelayCipherSettings& get();
  // Reads the file now; true when it held a key of 64 hex digits, an IV of
  // 32 and a salt of 5 printable characters. Otherwise the settings become
  // invalid, with one log line that names no value.
  static bool load();
  // Puts these settings in force (tests install keys of their own).
  static void install(const RelayCipherSettings& settings);
};
