#pragma once
// The one entry through which the frame reads JSON from outside: the
// lobby's files and every web answer. jsoncpp throws on deep nesting and
// some malformed texts; here a text either parses into an object or is
// refused with one log line, and nothing of it reaches the caller.
//
//   Json::Value root;
//   if (!ReadJsonObject(text, root, "LobbyData.json")) return;  // logged

#include <json/value.h>

#include <string>
#include <string_view>

// Far below jsoncpp's own limit, whose check throws only after its
// recursion has gone that deep; no file or answer of ours nests past a few.
constexpr int kJsonDepthLimit = 64;

// Parses `text` as one JSON object into `root`. False when the text does
// not parse, nests deeper than kJsonDepthLimit or is no object at its top:
// then one line naming `source` is logged and `root` is left as it was.
// `allowComments` is jsoncpp's setting of that name.
bool ReadJsonObject(std::string_view text, Json::Value& root, const char* source, bool allowComments = false);

// The readers' typed reads: a member that is missing or of another type
// reads as the empty text, 0 or false.

// The text of a string, or the decimal text of a number or flag; else empty.
std::string JsonText(const Json::Value& value);
// A number (a string is not read); else 0. Out of range reads as 0.
long long JsonInt(const Json::Value& value);
unsigned long long JsonUInt(const Json::Value& value);
bool JsonFlag(const Json::Value& value);
// The member of an object; the null value for anything else.
const Json::Value& JsonMember(const Json::Value& object, const char* name);
