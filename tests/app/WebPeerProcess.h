#pragma once
// The scripted web services (tests/peers/web_peer.py) as one process per
// test suite, run by Debian's own interpreter, and the peer's control
// requests. Needs no Android side, so that suites of the sanitizer build
// can use it too.
//
//   WebPeerProcess::start();                       // in SetUpTestSuite
//   WebPeerProcess::script(R"({"path":"/f","body":"abc"})");
//   fetch(WebPeerProcess::url("/f"));
//   Json::Value seen = WebPeerProcess::requests();
//   WebPeerProcess::stop();                        // in TearDownTestSuite

#include "tests/peers/PythonPeer.h"

#include <curl/curl.h>
#include <gtest/gtest.h>
#include <json/json.h>

#include <memory>
#include <sstream>
#include <string>

class WebPeerProcess {
 public:
  // Starts the peer with the services' settings file and reads its port.
  static void start(const std::string& settings) {
    port() = peer().start(std::string(PEERS_DIR) + "web_peer.py", {settings});
    ASSERT_NE(port(), 0);
  }

  static void stop() { peer().stop(); }

  static int& port() {
    static int value = 0;
    return value;
  }

  static std::string url(const std::string& path) { return "http://127.0.0.1:" + std::to_string(port()) + path; }

  // A scripted answer (the peer's JSON entry) for every later request of
  // its path.
  static void script(const Json::Value& entry) {
    control("/_script", Json::writeString(Json::StreamWriterBuilder(), entry));
  }

  static Json::Value requests() {
    Json::Value root;
    std::istringstream(control("/_requests", "")) >> root;
    return root;
  }

  static std::string control(const std::string& path, const std::string& body) {
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    std::string answer;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url(path).c_str());
    if (!body.empty() || path != "/_requests") curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t n, void* out) {
      static_cast<std::string*>(out)->append(data, size * n);
      return size * n;
    });
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &answer);
    EXPECT_EQ(curl_easy_perform(curl.get()), CURLE_OK) << path;
    return answer;
  }

 private:
  static PythonPeer& peer() {
    static PythonPeer value;
    return value;
  }
};
