/*
 * Prepares the texts that go into web requests and opens the answers that come back. An address
 * usually starts as a configured template, may be replaced by a stored override for the current
 * game keyword, and is then filled with its arguments. Reads from the device side turn a failure
 * into the empty text, so callers test for emptiness instead of a result flag.
 */
#include "app/http/WebRequestText.h"

#include "app/caches/GameDataCache.h"
#include "app/http/JsonInput.h"
#include "app/http/WebTextHelpers.h"
#include "app/bridge/SysFunc.h"

#include <json/writer.h>

#include <cctype>
#include <cstring>

// Arguments are inserted as they are: they are not URL-encoded, and a "%" inside one is not
// scanned again. A literal "%" in the template must be doubled, since "%2F" would count as a
// conversion ending at "F".
std::string FillTemplate(const std::string& format, const std::vector<std::string>& args) {
  std::string out;
  std::size_t next = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%' || i + 1 == format.size()) {
      out += format[i];
      continue;
    }
    if (format[i + 1] == '%') {
      out += '%';
      ++i;
      continue;
    }
    // A conversion: flags, width and length letters up to its type letter.
    std::size_t end = i + 1;
    while (end < format.size() && !std::isalpha(static_cast<unsigned char>(format[end]))) ++end;
    while (end < format.size() && std::strchr("hlLqjzt", format[end])) ++end;
    // The text ended before a type letter, as in "100% ", so the rest is copied unchanged.
    if (end == format.size()) {
      out.append(format, i, std::string::npos);
      break;
    }
    if (next < args.size()) out += args[next];
    ++next;
    // Leaves i on the type letter and the loop steps past it: for "%5ld" the scan stops at "l",
    // skips it as a length letter and ends on "d".
    i = end;
  }
  return out;
}

bool ParseAnswer(const char* data, Json::Value& root) {
  // Null is tested first because a string_view must not be built from a null pointer.
  return data && ReadJsonObject(data, root, "web answer", true);
}

std::string CompactJson(const Json::Value& value) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  builder["emitUTF8"] = true;
  return Json::writeString(builder, value) + "\n";
}

std::string DeviceText(bool (*read)(std::string&)) {
  std::string text;
  // Drops whatever a refused read may have left in the text.
  if (!read(text)) text.clear();
  return text;
}

std::string BundleVersion() { return DeviceText(&SysFunc::GetBundleVersion); }

std::string GbToUtf8(const std::string& text) {
  std::string converted;
  if (!SysFunc::GB_18030_2000ToUTF_8(text.c_str(), converted)) converted.clear();
  return converted;
}

std::string Md5Text(const std::string& text) { return md5_encode(text.c_str()); }

std::string Base64Text(const std::string& text) {
  return base64_encode(reinterpret_cast<const unsigned char*>(text.data()),
                       static_cast<unsigned>(text.size()));
}

std::string OverriddenUrl(std::string url, const char* overrideKey) {
  const std::string& keyword = GameDataCache::sharedCache()->getKeyword();
  if (!overrideKey || keyword.empty()) return url;
  // For example, override key "PAY" and keyword "abc" look up "PAY_abc".
  const std::string key = std::string(overrideKey) + "_" + keyword;
  std::string stored;
  if (SysFunc::LoadStringData(key.c_str(), stored)) url = stored;
  return url;
}

std::string ConfiguredUrl(GameConfigText which, const char* overrideKey) {
  return OverriddenUrl(GameDataCache::sharedCache()->getConfigText(which), overrideKey);
}
