#pragma once
// The scripted relay (tests/peers/relay/relay.py) for the lobby screens'
// suites: a script of the shipped ones with the steps a case changes, the
// relay run on it for one case, and the real lobby facade on the Java
// side's socket (LobbyProbe) as the process's lobby object, so that the
// screen made next hears the relay's answers.
//
//   RelayRun relay;
//   Json::Value script = RelayRun::Script("login_ok.json");
//   RelayRun::Login(script)["fields"]["name"] = "张三";
//   ASSERT_TRUE(relay.start(script));
//   ... the screen logs in, frames pass until it hears the answer ...
//   EXPECT_THAT(relay.bad(), IsEmpty());   // the relay's checks held

#include "tests/peers/LobbyProbe.h"
#include "tests/peers/PythonPeer.h"
#include "tests/peers/RelayTranscript.h"

#include "app/start/ILobby.h"

#include "platform/engine/core/Files.h"

#include <json/json.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class RelayRun {
 public:
  // A shipped script of tests/peers/relay/scripts.
  static Json::Value Script(const std::string& name) {
    std::ifstream file(std::string(PEERS_DIR) + "relay/scripts/" + name);
    Json::Value root;
    Json::CharReaderBuilder reader;
    std::string errors;
    Json::parseFromStream(reader, file, &root, &errors);
    return root;
  }
  // The first session's step that expects, or sends, the command.
  static Json::Value& Step(Json::Value& script, const char* role, int command) {
    for (Json::Value& step : script["sessions"][0])
      if (step.get(role, 0).asInt() == command) return step;
    static Json::Value none;
    return none;
  }
  // The login record the relay expects, and its answer.
  static Json::Value& Login(Json::Value& script) { return Step(script, "expect", 12013); }
  static Json::Value& LoginAnswer(Json::Value& script) { return Step(script, "send", 12002); }

  // Runs the relay on the script and makes the lobby facade that talks to
  // it the process's lobby object; false when the relay did not start.
  bool start(const Json::Value& script) {
    const std::string path = m_folder.path() + "/script.json";
    std::ofstream(path) << Json::writeString(Json::StreamWriterBuilder(), script);
    m_transcript = m_folder.path() + "/transcript.jsonl";
    const int port = m_peer.start(std::string(PEERS_DIR) + "relay/relay.py",
                                  {"--transcript", m_transcript, "--limit", "60", path});
    if (port <= 0) return false;
    const std::vector<std::string> paths = engine::Files::instance().getSearchPaths();
    // The probe's facade (one for the process, never deleted) becomes the
    // lobby object only when there is none.
    g_lpLobby = nullptr;
    m_probe = std::make_unique<LobbyProbe>(std::vector<int>{port});
    // The probe searches the shipped assets only; the screens' own
    // fixtures come first again.
    engine::Files::instance().setSearchPaths(paths);
    return true;
  }
  // Frames pass (a millisecond at least each, the Java side's answers
  // handed over) until done or the bound; false at the bound.
  template <class Frame, class Done>
  static bool Until(Frame frame, Done done, std::chrono::milliseconds bound = std::chrono::seconds(8)) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      EmbeddedJvm::drain();
      frame();
    }
    return true;
  }
  // Ends the relay and the facade; the relay's failed checks, one line
  // each.
  std::vector<std::string> stop() {
    if (m_probe && g_lpLobby == &m_probe->lobby()) g_lpLobby = nullptr;
    m_probe.reset();
    m_peer.stop();
    std::vector<std::string> bad;
    ForEachTranscriptLine(m_transcript, [&bad](const Json::Value& line, const std::string& text) {
      if (line.isMember("bad") && line["event"].asString() == "check") bad.push_back(text);
    });
    return bad;
  }
  // Every packet command the relay received, in order.
  std::vector<int> received() const {
    std::vector<int> commands;
    ForEachTranscriptLine(m_transcript, [&commands](const Json::Value& line, const std::string&) {
      if (line["event"].asString() == "packet" && line["dir"].asString() == "in")
        commands.push_back(line["cmd"].asInt());
    });
    return commands;
  }
  // Whether the relay saw the client close its link.
  bool sawClose() const {
    bool closed = false;
    ForEachTranscriptLine(m_transcript, [&closed](const Json::Value& line, const std::string&) {
      closed = closed || line["event"].asString() == "close";
    });
    return closed;
  }
  ~RelayRun() { stop(); }

 private:
  TempFolder m_folder;
  PythonPeer m_peer;
  std::unique_ptr<LobbyProbe> m_probe;
  std::string m_transcript;
};
