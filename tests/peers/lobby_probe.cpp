// Drives the lobby facade against a relay on the loopback and prints every
// answer the screen hears.
//
//   lobby_probe PORT[,PORT...] --script SCRIPT.json   the script's "probe" list
//   lobby_probe PORT[,PORT...] COMMAND...             the commands given
//
// The ports name the relays in order (0: one nothing listens on). Commands
// are those of LobbyProbe ("login alice secret 1", "wait 5000 OnRespSRS 0",
// "step 10000", ...). Exit status 0, or 2 for a bad argument or command.
#include "tests/peers/LobbyProbe.h"

#include <json/json.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

int usage() {
  std::fprintf(stderr, "usage: lobby_probe PORT[,PORT...] (--script SCRIPT.json | COMMAND...)\n");
  return 2;
}

bool readPorts(const std::string& text, std::vector<int>& ports) {
  std::stringstream list(text);
  std::string item;
  while (std::getline(list, item, ',')) {
    char* end = nullptr;
    const long port = std::strtol(item.c_str(), &end, 10);
    if (item.empty() || *end != '\0' || port < 0 || port > 65535) return false;
    ports.push_back(static_cast<int>(port));
  }
  return !ports.empty();
}

bool readScript(const std::string& path, std::vector<std::string>& commands) {
  std::ifstream file(path);
  Json::Value root;
  Json::CharReaderBuilder reader;
  std::string errors;
  if (!file || !Json::parseFromStream(reader, file, &root, &errors) || !root["probe"].isArray()) return false;
  for (const Json::Value& command : root["probe"]) {
    if (!command.isString()) return false;
    commands.push_back(command.asString());
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> ports;
  if (argc < 3 || !readPorts(argv[1], ports)) return usage();
  std::vector<std::string> commands;
  if (std::string(argv[2]) == "--script") {
    if (argc != 4 || !readScript(argv[3], commands)) return usage();
  } else {
    commands.assign(argv + 2, argv + argc);
  }
  LobbyProbe probe(ports);
  std::size_t shown = 0;
  for (const std::string& command : commands) {
    std::printf("> %s\n", command.c_str());
    if (!probe.run(command)) return 2;
    for (; shown < probe.heard().size(); ++shown) std::printf("  %s\n", probe.heard()[shown].c_str());
    std::fflush(stdout);
  }
  return 0;
}
