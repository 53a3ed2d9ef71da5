/*
 * Parses JSON text into an object and reads its values without throwing on an unexpected type.
 * ReadJsonObject logs each refusal on one line and returns false; the readers then turn a value of
 * the wrong kind into empty text, 0, false or null, so callers can chain JsonMember with them
 * unchecked.
 */
#include "app/http/JsonInput.h"

#include "app/bridge/AndroidLog.h"

#include <json/reader.h>

#include <exception>
#include <memory>
#include <string>

namespace {

void refuse(const char* source, const std::string& why) {
  AndroidLog::write(AndroidLog::ERROR, "debug", (std::string(source) + ": JSON refused: " + why).c_str());
}

// jsoncpp's report, "* Line 1, Column 6\n  Missing ...\n", on one line.
std::string oneLine(const std::string& errors) {
  std::string line;
  for (const char c : errors) {
    // A line break becomes one space and the indent after it is dropped: "Column 6\n  Missing"
    // turns into "Column 6 Missing".
    if (c == '\n') {
      if (!line.empty() && line.back() != ' ') line += ' ';
    } else if (c != ' ' || (!line.empty() && line.back() != ' ')) {
      line += c;
    }
  }
  if (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

}  // namespace

bool ReadJsonObject(std::string_view text, Json::Value& root, const char* source, bool allowComments) {
  Json::CharReaderBuilder builder;
  builder["allowComments"] = allowComments;
  builder["stackLimit"] = kJsonDepthLimit;
  // Parsed apart from root, so a refused text leaves the caller's value unchanged.
  Json::Value parsed;
  std::string errors;
  // jsoncpp throws when nesting passes stackLimit, so that case arrives here rather than as a
  // false result.
  try {
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    if (!reader->parse(text.data(), text.data() + text.size(), &parsed, &errors)) {
      refuse(source, oneLine(errors));
      return false;
    }
  } catch (const std::exception& e) {
    refuse(source, e.what());
    return false;
  }
  if (!parsed.isObject()) {
    refuse(source, "no object at the top");
    return false;
  }
  root = std::move(parsed);
  return true;
}

std::string JsonText(const Json::Value& value) {
  if (value.isString() || value.isNumeric() || value.isBool()) return value.asString();
  return {};
}

long long JsonInt(const Json::Value& value) {
  if (value.isInt64()) return value.asInt64();
  // Values past the signed range wrap: 2^64-1 becomes -1.
  if (value.isUInt64()) return static_cast<long long>(value.asUInt64());
  if (value.isDouble()) {
    // 2^63: exact as a double, the first value past long long's range.
    constexpr double kLimit = 9223372036854775808.0;
    const double number = value.asDouble();
    // NaN fails both comparisons and gives 0; 2.7 gives 2.
    return number >= -kLimit && number < kLimit ? static_cast<long long>(number) : 0;
  }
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
  // A fraction is cut first, so 0.5 counts as false.
  return JsonInt(value) != 0;
}

const Json::Value& JsonMember(const Json::Value& object, const char* name) {
  // The result refers into object, which must outlive it.
  return object.isObject() ? object[name] : Json::Value::nullSingleton();
}
