#pragma once
// The web view's calls that the Java side recorded, in order: the words of
// each "WebInvoke_toJava(a, b, [i1, ..., i6], op)" line, its brackets and
// commas dropped, so that a suite reads the ones it checks.

#include "tests/app/bridge/EmbeddedJvm.h"

#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::vector<std::string>> WebInvokeCalls() {
  std::vector<std::vector<std::string>> out;
  std::istringstream calls(EmbeddedJvm::calls());
  for (std::string line; std::getline(calls, line);) {
    const auto at = line.find("WebInvoke_toJava(");
    if (at == std::string::npos) continue;
    std::string args = line.substr(at + 17, line.rfind(')') - at - 17);
    for (char& c : args)
      if (c == '[' || c == ']' || c == ',') c = ' ';
    std::istringstream in(args);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (!words.empty()) out.push_back(std::move(words));
  }
  return out;
}

// The web view's opens and closes in order, as "open <url> <w> <h> <x> <y>"
// and "close".
inline std::vector<std::string> WebViewCalls() {
  std::vector<std::string> out;
  for (const std::vector<std::string>& words : WebInvokeCalls()) {
    if (words.size() != 9) continue;
    if (words.back() == "3") out.push_back("close");
    if (words.back() == "2")
      out.push_back("open " + words[0] + " " + words[2] + " " + words[3] + " " + words[6] + " " + words[7]);
  }
  return out;
}
