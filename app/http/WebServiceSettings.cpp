/*
 * Loads the deployment settings from one JSON file into a single process-wide object. The first
 * get() triggers load(), and a direct load() replaces the values in place, so references handed
 * out earlier see the new texts. Each load fills a fresh object and moves it over the current one
 * at the end, on failure as well, so values of two loads do not mix. Nothing here locks, so a
 * reload must not run while another thread reads.
 */
#include "app/http/WebServiceSettings.h"

#include "app/http/JsonInput.h"
#include "app/bridge/AndroidLog.h"
#include "platform/engine/core/Files.h"

#include <json/value.h>

#include <utility>

namespace {

constexpr const char* SETTINGS_FILE = "WebServices.json";

struct Member {
  const char* name;
  std::string WebServiceSettings::*field;
};

// Ties each JSON name to its field. A new setting needs a row here, or it stays empty whatever the
// file holds.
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
    {"TaskServiceUrl", &WebServiceSettings::TaskServiceUrl},
    {"TaskSalt", &WebServiceSettings::TaskSalt},
};

WebServiceSettings& current() {
  static WebServiceSettings settings;
  return settings;
}

bool& loaded() {
  static bool once = false;
  return once;
}

}  // namespace

const WebServiceSettings& WebServiceSettings::get() {
  if (!loaded()) load();
  return current();
}

void WebServiceSettings::load() {
  // Set before the file is read, so a failed load is not tried again, and logged again, at every
  // get(); only a direct load() retries.
  loaded() = true;
  WebServiceSettings settings;
  std::string text;
  Json::Value root;
  if (!engine::Files::instance().readFile(SETTINGS_FILE, text)) {
    AndroidLog::write(AndroidLog::ERROR, "debug", "web service settings missing");
    current() = std::move(settings);
    return;
  }
  if (!ReadJsonObject(text, root, SETTINGS_FILE)) {
    current() = std::move(settings);
    return;
  }
  for (const Member& member : MEMBERS) {
    const Json::Value& value = root[member.name];
    // Other types are skipped, as asString would turn a number into text and throw on an array or
    // object.
    if (value.isString()) settings.*member.field = value.asString();
  }
  current() = std::move(settings);
}
