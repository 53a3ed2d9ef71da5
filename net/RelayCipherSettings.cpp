/*
 * Reads the cipher settings from a JSON file and holds the one copy the process uses. load fills a
 * local object and replaces the shared one at the end, so a file that fails halfway cannot mix old
 * and new values. get returns a reference to the shared object, so a later load or install changes
 * what its holders see.
 */
#include "net/RelayCipherSettings.h"

#include "app/bridge/AndroidLog.h"
#include "platform/engine/core/Files.h"

#include <json/json.h>

#include <memory>

namespace {

constexpr const char* SETTINGS_FILE = "RelayCipher.json";

// A static inside the function exists from the first call on, whatever order other static objects
// are built in.
RelayCipherSettings& current() {
  static RelayCipherSettings settings;
  return settings;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The member as exactly N bytes of hex digits.
template <std::size_t N>
bool readHex(const Json::Value& value, std::array<unsigned char, N>& bytes) {
  if (!value.isString()) return false;
  const std::string text = value.asString();
  if (text.size() != 2 * N) return false;
  for (std::size_t i = 0; i < N; ++i) {
    const int high = hexDigit(text[2 * i]);
    const int low = hexDigit(text[2 * i + 1]);
    if (high < 0 || low < 0) return false;
    // The first digit is the high half: "3f" gives 3 << 4 | 15, which is 63.
    bytes[i] = static_cast<unsigned char>(high << 4 | low);
  }
  return true;
}

bool readSalt(const Json::Value& value, std::string& salt) {
  if (!value.isString()) return false;
  salt = value.asString();
  if (salt.size() != RelayCipherSettings::SALT_LENGTH) return false;
  for (const char c : salt) {
    // Where char is signed, bytes above 0x7F are negative and fail the first test; elsewhere they
    // fail the second.
    if (c < 0x20 || c > 0x7E) return false;
  }
  return true;
}

bool parse(const std::string& text, RelayCipherSettings& settings) {
  Json::CharReaderBuilder builder;
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value root;
  // The object check comes first because looking up a name in an array or a number is an error in
  // JsonCpp. A missing member reads as null, which readHex and readSalt reject.
  if (!reader->parse(text.data(), text.data() + text.size(), &root, nullptr) || !root.isObject()) return false;
  return readHex(root["Key"], settings.Key) && readHex(root["IV"], settings.IV) &&
         readSalt(root["LoginSalt"], settings.LoginSalt);
}

}  // namespace

const RelayCipherSettings& RelayCipherSettings::get() { return current(); }

bool RelayCipherSettings::load() {
  RelayCipherSettings settings;
  std::string text;
  settings.Valid = engine::Files::instance().readFile(SETTINGS_FILE, text) && parse(text, settings);
  if (!settings.Valid) {
    AndroidLog::write(AndroidLog::ERROR, "debug", "relay cipher settings missing or malformed: the lobby cannot link");
    // Drops the values parse had already taken before it failed.
    settings = RelayCipherSettings{};
  }
  current() = settings;
  return settings.Valid;
}

// Takes Valid as the caller set it; the values are not checked here.
void RelayCipherSettings::install(const RelayCipherSettings& settings) { current() = settings; }
