#pragma once
// The relay's side of the main lobby's peer suites: the shipped login
// script serving a fixture game list of tests/fixtures/lobby/main/rooms/
// (RelayGameList.xml unless named; in GB18030 and zlib-compressed, as the
// service sends it), and this game's keyword, channel and version for the caches the
// relay's lobby facade brought.
//
//   Json::Value script = RelayGameListScript(folder.path());
//   script["sessions"][0].append(...);    // what follows the login
//   ASSERT_TRUE(relay.start(script));
//   ConfigureRelayGame();

#include "tests/lobby/MainFixture.h"
#include "tests/lobby/RelayFixture.h"

#include "tests/app/bridge/EmbeddedJvm.h"

#include "app/bridge/SysFunc.h"
#include "app/caches/GameDataCache.h"

#include <iconv.h>
#include <json/json.h>
#include <zlib.h>

#include <fstream>
#include <iterator>
#include <string>

inline bool WriteRelayGameList(const std::string& path, const std::string& fixture) {
  std::ifstream in(MainFixture("rooms/" + fixture), std::ios::binary);
  const std::string utf8{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (utf8.empty()) return false;
  const iconv_t converter = iconv_open("GB18030", "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) return false;
  std::string xml(utf8.size() * 2, '\0');
  char* from = const_cast<char*>(utf8.data());
  std::size_t fromLeft = utf8.size();
  char* to = xml.data();
  std::size_t toLeft = xml.size();
  const bool converted = iconv(converter, &from, &fromLeft, &to, &toLeft) != static_cast<std::size_t>(-1);
  iconv_close(converter);
  if (!converted) return false;
  xml.resize(xml.size() - toLeft);
  uLongf size = compressBound(xml.size());
  std::string out(size, '\0');
  if (compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(xml.data()),
               xml.size()) != Z_OK) {
    return false;
  }
  out.resize(size);
  return static_cast<bool>(std::ofstream(path, std::ios::binary) << out);
}

// The shipped login script with a fixture game list of rooms/ written
// into `folder`; the login record's kind and brand are left unchecked.
inline Json::Value RelayGameListScript(const std::string& folder,
                                       const std::string& fixture = "RelayGameList.xml") {
  const std::string list = folder + "/gamelist.bin";
  EXPECT_TRUE(WriteRelayGameList(list, fixture));
  Json::Value script = RelayRun::Script("login_ok.json");
  script.removeMember("probe");
  script["files"]["gamelist"] = Json::Value(Json::objectValue);
  script["files"]["gamelist"]["path"] = list;
  RelayRun::Login(script)["fields"].removeMember("userKind");
  RelayRun::Login(script)["fields"].removeMember("brandId");
  return script;
}

inline void ConfigureRelayGame() {
  EmbeddedJvm::script("GetInfoFormJava:2", "1.0.0");
  GameDataCache& game = *GameDataCache::sharedCache();
  game.setConfigText(GameConfigText::Keyword, "mistharbor");
  game.setConfigText(GameConfigText::ChannelType, "10050");
  // The list is fetched anew, never taken from an earlier run's store.
  SysFunc::RemoveData("FILE_MD5_VALUE");
}
