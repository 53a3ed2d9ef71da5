/*
 * Builds the two texts a signed account request carries: the scrambled arguments and the day
 * token. quickReg_encode depends on its arguments alone, while quickReg_Token also reads the
 * clock, the device identifier and the TokenPrefix setting. The one state kept here is the
 * replaceable clock, so a caller that swaps it should put back the pointer it got.
 */
#include "app/http/QuickRegScheme.h"

#include "app/http/WebServiceSettings.h"
#include "app/http/WebTextHelpers.h"
#include "app/bridge/SysFunc.h"

#include <ctime>

namespace {

constexpr long long SECONDS_PER_DAY = 86400;
constexpr const char DAY_ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// Must equal the number of characters in DAY_ALPHABET (26 + 10), as every remainder is used as an
// index into it.
constexpr long long DAY_BASE = 36;
constexpr std::size_t SEED_LENGTH = 23;
constexpr std::size_t DEVICE_PART = 6;
constexpr std::size_t TOKEN_LENGTH = 32;

long long systemSeconds() { return static_cast<long long>(std::time(nullptr)); }

SecondsClock g_clock = nullptr;

}  // namespace

SecondsClock SetSecondsClock(SecondsClock clock) {
  const SecondsClock previous = g_clock;
  g_clock = clock;
  return previous;
}

std::string quickReg_encode(std::string text, std::string key) {
  if (!key.empty()) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      // The sum wraps at 256: 200 + 100 gives 44. The test for an empty key above also keeps the
      // modulo from dividing by zero.
      text[i] = static_cast<char>(static_cast<unsigned char>(text[i]) +
                                  static_cast<unsigned char>(key[i % key.size()]));
    }
  }
  return base64_encode(reinterpret_cast<const unsigned char*>(text.data()),
                       static_cast<unsigned>(text.size()));
}

std::string toUpperCase(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    } else if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return s;
}

std::string quickReg_Token() {
  const long long t = g_clock ? g_clock() : systemSeconds();
  // Rounds up to whole days: 86400 gives 1, 86401 gives 2. Day 20000 then splits in base 36 into
  // 15, 15 and 20, "PPU", which the final case swap turns into "ppu".
  const long long days = (t + SECONDS_PER_DAY - 1) / SECONDS_PER_DAY;
  std::string token;
  token += DAY_ALPHABET[(days / (DAY_BASE * DAY_BASE)) % DAY_BASE];
  token += DAY_ALPHABET[(days % (DAY_BASE * DAY_BASE)) / DAY_BASE];
  token += DAY_ALPHABET[days % DAY_BASE];
  std::string device;
  if (!SysFunc::GetUniqueIdentifier(device)) device.clear();
  std::string seed = WebServiceSettings::get().TokenPrefix + device.substr(0, DEVICE_PART) +
                     std::to_string(t);
  // Cuts from the end, so a long prefix costs digits of the seconds first.
  seed.resize(std::min(seed.size(), SEED_LENGTH));
  token += md5_encode(seed.c_str());
  // Three day characters and 32 digest digits make 35; the last three digits are dropped.
  token.resize(TOKEN_LENGTH);
  return toUpperCase(token);
}
