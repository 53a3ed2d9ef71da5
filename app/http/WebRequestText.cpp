#include "app/http/WebRequestText.h"

#include "app/caches/GameDataCache.h"
#include "app/http/WebTextHelpers.h"
#include "app/bridge/SysFunc.h"

#include <json/reader.h>
#include <json/writer.h>

#include <cctype>
#include <cstring>
#include <memory>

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
    if (end == format.size()) {
      out.append(format, i, std::string::npos);
      break;
    }
    if (next < args.size()) out += args[next];
    ++next;
    i = end;
  }
  return out;
}

bool ParseAnswer(const char* data, Json::Value& root) {
  if (!data) return false;
  Json::CharReaderBuilder builder;
  builder["allowComments"] = true;
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  const std::size_t length = std::strlen(data);
  Json::Value parsed;
  if (!reader->parse(data, data + length, &parsed, nullptr) || !parsed.isObject()) return false;
  root = std::move(parsed);
  return true;
}

std::string JsonText(const Json::Value& value) {
  if (value.isString() || value.isNumeric() || value.isBool()) return value.asString();
  return {};
}

long long JsonInt(const Json::Value& value) {
  if (value.isInt64()) return value.asInt64();
  if (value.isUInt64()) return static_cast<long long>(value.asUInt64());
  if (value.isDouble()) return static_cast<long long>(value.asDouble());
  if (value.isBool()) return value.asBool() ? 1 : 0;
  return 0;
}

unsigned long long JsonUInt(const Json::Value& value) {
  if (value.isUInt64()) return value.asUInt64();
  if (value.isInt64()) return static_cast<unsigned long long>(value.asInt64());
  return static_cast<unsigned long long>(JsonInt(value));
}

bool JsonFlag(const Json::Value& value) {
  if (value.isBool()) return value.asBool();
  return JsonInt(value) != 0;
}

const Json::Value& JsonMember(const Json::Value& object, const char* name) {
  return object.isObject() ? object[name] : Json::Value::nullSingleton();
}

std::string CompactJson(const Json::Value& value) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  builder["emitUTF8"] = true;
  return Json::writeString(builder, value) + "\n";
}

std::string DeviceText(bool (*read)(std::string&)) {
  std::string text;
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
  const std::string key = std::string(overrideKey) + "_" + keyword;
  std::string stored;
  if (SysFunc::LoadStringData(key.c_str(), stored)) url = stored;
  return url;
}

std::string ConfiguredUrl(GameConfigText which, const char* overrideKey) {
  return OverriddenUrl(GameDataCache::sharedCache()->getConfigText(which), overrideKey);
}
