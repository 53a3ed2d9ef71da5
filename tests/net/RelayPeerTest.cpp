// The lobby facade against the scripted relay (tests/peers/relay/relay.py)
// over the Java side's real socket: the login road and its refusals, the
// game list download and its saved copy, packets split and joined on the
// wire, a close and a dead relay, the leave, the heart beats on the stepped
// clock; a room's road from the own data to the table's start and the
// leave, a quick start without a room, a refused seat, the bank and a
// periodic match's query and sign-up. The relay checks what the client sends (its transcript holds no
// bad line); the screen's answers are compared here; no secret reaches the
// log.
#include "NetFixture.h"

#include "app/caches/LobbyDataCache.h"
#include "net/engine/GameEngine.h"
#include "tests/peers/LobbyProbe.h"
#include "tests/peers/PythonPeer.h"
#include "tests/peers/RelayTranscript.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAreArray;

struct Road {
  const char* script;
  // The relays in order: -1 the scripted relay, 0 one nothing listens on.
  std::vector<int> relays;
  std::vector<std::string> heard;
};

std::string scriptPath(const std::string& name) { return std::string(PEERS_DIR) + "relay/scripts/" + name + ".json"; }

std::vector<std::string> probeCommands(const std::string& name) {
  std::ifstream file(scriptPath(name));
  Json::Value root;
  Json::CharReaderBuilder reader;
  std::string errors;
  std::vector<std::string> commands;
  if (!Json::parseFromStream(reader, file, &root, &errors)) return commands;
  for (const Json::Value& command : root["probe"]) commands.push_back(command.asString());
  return commands;
}

// The transcript's lines that carry a "bad", and its end line's counts.
struct Transcript {
  std::vector<std::string> bad;
  int heartbeats = -1;
  int accepted = 0;
  bool ended = false;
};

Transcript readTranscript(const std::string& path) {
  Transcript t;
  ForEachTranscriptLine(path, [&t](const Json::Value& value, const std::string& line) {
    if (value.isMember("bad") && value["event"].asString() == "check") t.bad.push_back(line);
    if (value["event"].asString() == "accept") ++t.accepted;
    if (value["event"].asString() == "end") {
      t.ended = true;
      t.heartbeats = value["heartbeats"].asInt();
    }
  });
  return t;
}

class RelayPeerTest : public ::testing::TestWithParam<Road> {};

TEST_P(RelayPeerTest, TheRoadAsTheRelayScriptsIt) {
  const Road& road = GetParam();
  TempFolder folder;
  const std::string transcript = folder.path() + "/transcript.jsonl";
  PythonPeer peer;
  const int port = peer.start(std::string(PEERS_DIR) + "relay/relay.py",
                              {"--transcript", transcript, "--limit", "60", scriptPath(road.script)});
  ASSERT_GT(port, 0);
  std::vector<int> relays;
  for (int relay : road.relays) relays.push_back(relay < 0 ? port : 0);
  LogLines log;
  std::string identifier;
  std::string session;
  {
    LobbyProbe probe(relays);
    for (const std::string& command : probeCommands(road.script)) ASSERT_TRUE(probe.run(command)) << command;
    EXPECT_THAT(probe.heard(), ElementsAreArray(road.heard));
    identifier = LobbyDataCache::sharedCache()->getIdentify();
    session = LobbyDataCache::sharedCache()->getSession();
  }
  peer.stop();
  const Transcript t = readTranscript(transcript);
  EXPECT_TRUE(t.ended);
  EXPECT_THAT(t.bad, ::testing::IsEmpty());
  if (std::string(road.script) == "heart_beats") {
    EXPECT_GE(t.heartbeats, 2);
  }
  if (std::string(road.script) == "close_mid_session") {
    EXPECT_EQ(t.accepted, 2) << "the next start, the same relay";
  }
  for (const std::string& line : log.lines) {
    EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    EXPECT_EQ(line.find("n3w"), std::string::npos) << line;
    EXPECT_EQ(line.find("ppppp"), std::string::npos) << line;
    if (!identifier.empty()) {
      EXPECT_EQ(line.find(identifier), std::string::npos) << line;
    }
    if (!session.empty()) {
      EXPECT_EQ(line.find(session.substr(1, 8)), std::string::npos) << line;
    }
    EXPECT_EQ(line.find("00112233445566778899"), std::string::npos) << line;
  }
}

const std::string LIST = "OnParseMobileGameListFile 7000 ";
const std::string DONE = "OnRespSRS 0 ";
const std::string LOST = "OnRespSRS -1 ";

INSTANTIATE_TEST_SUITE_P(
    Roads, RelayPeerTest,
    ::testing::Values(Road{"login_ok", {-1}, {LIST, DONE}},
                      Road{"login_twice", {-1}, {LIST, DONE, LIST, DONE}},
                      Road{"login_refused", {-1}, {"OnRespSRS 3 您所输入的帐号错误或者密码不正确!(3)"}},
                      Road{"no_gamelist", {-1}, {"OnRespSRS 1 文件列表中无mobilegamelist文件"}},
                      Road{"version_2", {-1}, {}},
                      Road{"key_20", {-1}, {LIST, DONE}},
                      Road{"size_mismatch", {-1}, {LIST, DONE}},
                      Road{"splits", {-1}, {LIST, DONE, "OnPacketChatMsg 1 hello", "onRespSrsError 2 7"}},
                      Road{"close_mid_session", {-1}, {LIST, DONE, LOST, LIST, DONE}},
                      Road{"dead_first", {0, -1}, {LOST, LIST, DONE}},
                      Road{"heart_beats", {-1}, {LIST, DONE}},
                      Road{"logout", {-1}, {LIST, DONE}},
                      Road{"room_road",
                           {-1},
                           {LIST, DONE, "OnRespUserInfo 0 ", "OnRespRoomPlayerCnt 2 12:30 13:0 ",
                            "OnRespTempSession 1 ", "OnRespRoom 0 ", "OnRespRoom 9 ", "OnRespRoom 10 "}},
                      Road{"quick_start", {-1}, {LIST, DONE, "OnRespRoom 1 没有满足要求的房间"}},
                      Road{"seat_refused", {-1}, {LIST, DONE, "OnRespRoom 8 座位已满", "OnRespRoom 10 "}},
                      Road{"bank",
                           {-1},
                           {LIST, DONE, "OnRespSR 0 5000000000 7 1", "OnRespHZ 0 4999999500 507", "OnRespRemit 3 0",
                            "OnRespSetBankPwd 0 "}},
                      Road{"matches",
                           {-1},
                           {LIST, DONE, "OnRespZQMatchInfo 4 123", "OnRespZQMatchInfo 11 ", "OnRespZQMatchInfo 1 ",
                            "OnRespZQMatchInfo 2 ", "OnRespCXMatchInfo 2 "}}),
    [](const ::testing::TestParamInfo<Road>& info) { return std::string(info.param.script); });

// The system version code by the Android side's version text (device
// information code 3), compared exactly.
TEST(OsVersionJvmTest, TheCodeByTheSystemVersionText) {
  TempFolder folder;
  EmbeddedJvm::installAndRegister(folder.path());
  const std::pair<const char*, int> rows[] = {
      {"3", 1201}, {"4", 1202}, {"5", 1200}, {"6", 1203},  {"9", 1206},     {"10", 1207},
      {"14", 1211}, {"15", 1212}, {"16", 1200}, {"4.4.2", 1200}, {"", 1200},
  };
  GameEngine engine;
  for (const auto& [text, code] : rows) {
    EmbeddedJvm::device(3, text);
    EXPECT_EQ(engine.getOSVersion(), code) << text;
  }
}

}  // namespace
