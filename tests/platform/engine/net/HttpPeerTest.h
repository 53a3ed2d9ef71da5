#pragma once
// A suite against tests/peers/http_peer.py, run by Debian's own interpreter
// once for the suite on a free loopback port.
//
//   class MyTest : public engine::test::HttpPeerTest {};
//   TEST_F(MyTest, ...) { fetch(url("/text")); }

#include "tests/peers/PythonPeer.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::test {

class HttpPeerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    port = peer().start("../../peers/http_peer.py");
    ASSERT_NE(port, 0);
  }
  static void TearDownTestSuite() { peer().stop(); }

  static std::string url(const std::string& path) { return "http://127.0.0.1:" + std::to_string(port) + path; }

  static inline int port = 0;

 private:
  static PythonPeer& peer() {
    static PythonPeer value;
    return value;
  }
};

}  // namespace engine::test
