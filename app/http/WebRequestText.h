#pragma once
// Helpers the web requests share: address templates filled without printf,
// answers read with jsoncpp under the readers' rules (a member that is
// missing or of another type reads as the empty text, 0 or false), request
// JSON in jsoncpp's compact form, and the address overrides of the game
// keyword.
//
//   std::string url = FillTemplate(cache->getConfigText(GameConfigText::FillUpUrl), {id, name});
//   Json::Value root;
//   if (ParseAnswer(data, root)) code = JsonInt(root["code"]);

#include "app/caches/GameConfigText.h"
#include "app/http/JsonInput.h"

#include <json/value.h>

#include <string>
#include <vector>

// The template with each conversion ("%s", "%d", "%ld", "%u", ...) replaced
// by the next argument (the empty text once they run out) and "%%" by "%".
// Configured templates never act as printf formats.
std::string FillTemplate(const std::string& format, const std::vector<std::string>& args);

// Parses the answer (comments allowed); false for null, a text that does not
// parse, or a top level that is not an object.
bool ParseAnswer(const char* data, Json::Value& root);
// jsoncpp's compact text: members in ascending key order, no blanks, UTF-8
// as is, a line feed at the end.
std::string CompactJson(const Json::Value& value);

// A device text of the Android side (empty when it has none), and the
// bundle version among them.
std::string DeviceText(bool (*read)(std::string&));
std::string BundleVersion();
// A GB18030 text as UTF-8; empty when it does not convert.
std::string GbToUtf8(const std::string& text);

// MD5 of the text as 32 lower-case hexadecimal digits; Base64 of its bytes.
std::string Md5Text(const std::string& text);
std::string Base64Text(const std::string& text);

// The configured address of `which`; when the game keyword is set and the
// settings store holds a text under "<overrideKey>_<keyword>", that text
// instead. A null overrideKey: no override.
std::string ConfiguredUrl(GameConfigText which, const char* overrideKey);
// An address with its override key, for addresses the cache builds.
std::string OverriddenUrl(std::string url, const char* overrideKey);
