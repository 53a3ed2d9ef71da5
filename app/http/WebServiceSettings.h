#pragma once
// The deployment settings of the web requests: the fixed service hosts, the
// address the quick registration must resolve to, and the signing salts and
// secrets. They are read from "WebServices.json" (found through the engine's
// search paths) at the first step of the start-up, before resource packs
// lead the search paths (or on first use, where no start-up ran); a missing
// file or member leaves the text empty, and a request that needs an empty
// setting sends nothing. The values are secrets: nothing here logs or shows
// them.
//
//   const WebServiceSettings& s = WebServiceSettings::get();
//   std::string sign = md5_encode((text + s.StoreSalt).c_str());

#include <string>

struct WebServiceSettings {
  // Hosts, without a final "/".
  std::string AccountServiceUrl;    // guest and other-firm account service
  std::string RegisterServiceUrl;   // the maker's account registration
  std::string NicknameFamily1Url;   // nickname service of server family 1
  std::string NicknameFamily2Url;   // nickname service of server family 2
  std::string PushServiceUrl;
  std::string GeocodingServiceUrl;
  std::string ExpectedQuickRegisterUrl;
  std::string TaskServiceUrl;       // the novice-task reward service
  // Salts, keys and secrets.
  std::string RegisterSalt;
  std::string CheckUseridSalt;
  std::string NicknameFamily1Salt;
  std::string NicknameFamily2Salt;
  std::string StoreSalt;
  std::string LogSalt;
  std::string ResourceSalt;
  std::string PrizeKey;
  std::string QuickRegisterSecret;
  std::string UserInfoSecret;
  std::string TokenPrefix;
  std::string TaskSalt;             // 24 characters, signs the task request

  // The settings, read on the first call.
  static const WebServiceSettings& get();
  // Reads the file again now (after the search paths changed); a file that
  // is missing or not a JSON object empties every setting, with a log line.
  static void load();
};
