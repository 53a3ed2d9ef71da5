#pragma once
// The engine's HTTP for the fuzz build, in place of libcurl: nothing leaves
// the process. The asynchronous client answers no request; the blocking
// fetch writes the answer a target set (or fails without one). Both record
// what was asked, so that a target can see a reader's requests and keep the
// list short between runs.
//
//   StandInHttp::setFileAnswer(bytes);            // what the next fetches get
//   manager->Start("http://pack.invalid/a.zip", "packs/a.zip");
//   StandInHttp::clear();

#include <optional>
#include <string>
#include <vector>

namespace StandInHttp {

struct Request {
  std::string url;
  bool post = false;
  std::string body;
};

// Every request sent and every fetch asked since the last clear(), in order.
std::vector<Request> requests();
void clear();

// The body every later fetch writes whole (and then succeeds); none: every
// fetch fails, as with no network.
void setFileAnswer(std::optional<std::string> body);

}  // namespace StandInHttp
