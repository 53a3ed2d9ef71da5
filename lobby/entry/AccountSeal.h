#pragma once
// The sealing of the account keys kept in the settings store: each value
// is encrypted with AES-256-GCM under a fresh 12-byte nonce and stored as
// "v1:" + Base64(nonce | cipher text | 16-byte tag). The 32-byte device
// key is made at random on first use and kept owner-only in the writable
// folder ("keys/account.key"), apart from the settings; it is never logged.
//
//   AccountSeal::Save("KW_DATA_QUICK_REG_KEY", key);
//   std::string key;
//   if (AccountSeal::Load("KW_DATA_QUICK_REG_KEY", key)) login(key);
//
// Keys travel sealed and are opened only to be handed to the lobby login.
// A value stored before sealing (no "v1:") is read once as it is and
// rewritten sealed; one that does not open (another device key, a damaged
// text) reads as none. Main thread only.

#include <optional>
#include <string>

class AccountSeal {
 public:
  // The stored form of the key; none when the device key cannot be had or
  // the cipher fails.
  static std::optional<std::string> Seal(const std::string& plain);
  // The key of a stored form; none when it does not open.
  static std::optional<std::string> Open(const std::string& stored);

  // Stores the sealed key under the settings key; an empty key stores
  // nothing (the store keeps what it had), as a plain empty text would.
  static void Save(const char* storeKey, const std::string& plain);
  // True with the sealed form stored under the settings key; a plain value
  // of before is sealed and stored again first.
  [[nodiscard]] static bool Stored(const char* storeKey, std::string& sealed);
  // True with the key when one is stored under the settings key and opens.
  [[nodiscard]] static bool Load(const char* storeKey, std::string& plain);

  // The file of the device key inside the writable folder.
  static constexpr const char* KEY_FILE = "keys/account.key";
  // Forgets the device key read so far (the writable folder changed).
  static void ForgetDeviceKey();
};
