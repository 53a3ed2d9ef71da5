#include "app/http/WebServiceSettings.h"

#include "app/bridge/AndroidLog.h"
#include "platform/engine/core/Files.h"

#include <json/json.h>

#include <memory>
#include <utility>

namespace {

constexpr const char* SETTINGS_FILE = "WebServices.json";

struct Member {
  const char* name;
  std::string WebServiceSettings::*field;
};

constexpr Member MEMBERS[] = {
    {"AccountServiceUrl", &WebServiceSettings::AccountServiceUrl},
    {"RegisterServiceUrl", &WebServiceSettings::RegisterServiceUrl},
    {"NicknameFamily1Url", &WebServiceSettings::NicknameFamily1Url},
    {"NicknameFamily2Url", &WebServiceSettings::NicknameFamily2Url},
    {"PushServiceUrl", &WebServiceSettings::PushServiceUrl},
    {"GeocodingServiceUrl", &WebServiceSettings::GeocodingServiceUrl},
    {"ExpectedQuickRegisterUrl", &WebServiceSettings::ExpectedQuickRegisterUrl},
    {"RegisterSalt", &WebServiceSettings::RegisterSalt},
    {"CheckUseridSalt", &WebServiceSettings::CheckUseridSalt},
    {"NicknameFamily1Salt", &WebServiceSettings::NicknameFamily1Salt},
    {"NicknameFamily2Salt", &WebServiceSettings::NicknameFamily2Salt},
    {"StoreSalt", &WebServiceSettings::StoreSalt},
    {"LogSalt", &WebServiceSettings::LogSalt},
    {"ResourceSalt", &WebServiceSettings::ResourceSalt},
    {"PrizeKey", &WebServiceSettings::PrizeKey},
    {"QuickRegisterSecret", &WebServiceSettings::QuickRegisterSecret},
    {"UserInfoSecret", &WebServiceSettings::UserInfoSecret},
    {"TokenPrefix", &WebServiceSettings::TokenPrefix},
};

WebServiceSettings& current() {
  static WebServiceSettings settings;
  return settings;
}

bool& loaded() {
  static bool once = false;
  return once;
}

bool parse(const std::string& text, Json::Value& root) {
  Json::CharReaderBuilder builder;
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  return reader->parse(text.data(), text.data() + text.size(), &root, nullptr) && root.isObject();
}

}  // namespace

const WebServiceSettings& WebServiceSettings::get() {
  if (!loaded()) load();
  return current();
}

void WebServiceSettings::load() {
  loaded() = true;
  WebServiceSettings settings;
  std::string text;
  Json::Value root;
  if (!engine::Files::instance().readFile(SETTINGS_FILE, text) || !parse(text, root)) {
    AndroidLog::write(AndroidLog::ERROR, "debug", "web service settings missing or malformed");
    current() = std::move(settings);
    return;
  }
  for (const Member& member : MEMBERS) {
    const Json::Value& value = root[member.name];
    if (value.isString()) settings.*member.field = value.asString();
  }
  current() = std::move(settings);
}
