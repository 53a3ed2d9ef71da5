#pragma once
// The relay peer's transcript (tests/peers/relay/relay.py --transcript), a
// JSON value a line: each line that parses, with its text, in order; a
// line that does not parse is passed over.
//
//   ForEachTranscriptLine(path, [&](const Json::Value& line, const std::string& text) {
//     if (line.isMember("bad")) bad.push_back(text);
//   });

#include <json/json.h>

#include <fstream>
#include <sstream>
#include <string>

template <class Visit>
void ForEachTranscriptLine(const std::string& path, Visit visit) {
  std::ifstream file(path);
  std::string text;
  Json::CharReaderBuilder builder;
  while (std::getline(file, text)) {
    Json::Value line;
    std::string errors;
    std::istringstream in(text);
    if (Json::parseFromStream(builder, in, &line, &errors)) visit(line, text);
  }
}
