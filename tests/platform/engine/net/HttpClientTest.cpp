/*
 * Sends requests through the HttpClient singleton, mostly to the loopback test server, and checks
 * what the callbacks receive. The work has three phases: send hands over a request, waitForPending
 * lets the transfers finish, and Director's step runs the callbacks. The fixture's fetch takes one
 * request through them and copies the answer into a Seen; the last test drives them by hand for
 * several requests.
 */
#include "platform/engine/net/HttpClient.h"

#include "platform/engine/core/Director.h"
#include "platform/engine/net/HttpResponse.h"
#include "tests/platform/engine/net/HttpPeerTest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class HttpClientTest : public test::HttpPeerTest {
 protected:
  struct Seen {
    bool called = false;
    bool succeeded = false;
    long code = 0;
    std::string body;
    std::string error;
    std::string tag;
  };

  // Sends a request and answers what its callback saw after the next step.
  static Seen fetch(const std::string& address, HttpRequest::Type type = HttpRequest::Type::Get,
                    const std::vector<std::string>& headers = {}, const std::string& body = "") {
    // The callback writes into this local by reference, so it has to run before fetch returns; the
    // step below sees to that.
    Seen seen;
    auto* request = new HttpRequest();
    request->setUrl(address);
    request->setRequestType(type);
    request->setHeaders(headers);
    request->setRequestData(body.data(), body.size());
    request->setTag("7");
    request->setResponseCallback(nullptr, [&seen](HttpResponse* response) {
      seen.called = true;
      seen.succeeded = response->isSucceed();
      seen.code = response->getResponseCode();
      seen.body.assign(response->getResponseData().begin(), response->getResponseData().end());
      seen.error = response->getErrorBuffer();
      seen.tag = response->getRequest()->getTag();
    });
    HttpClient::getInstance().send(request);
    // The client keeps its own reference while the request is pending, so the caller's can go
    // right after send.
    request->release();
    HttpClient::getInstance().waitForPending();
    EXPECT_FALSE(seen.called);  // only inside a step
    Director::getInstance().step(0);
    return seen;
  }
};

TEST_F(HttpClientTest, AnswersArriveInsideAStepWithTagStatusAndBody) {
  const Seen text = fetch(url("/text"));
  EXPECT_TRUE(text.called);
  EXPECT_TRUE(text.succeeded);
  EXPECT_EQ(text.code, 200);
  EXPECT_EQ(text.body, "hello");
  EXPECT_EQ(text.tag, "7");

  const Seen binary = fetch(url("/binary"));
  ASSERT_EQ(binary.body.size(), 512u);
  // The 512 bytes run through 0 to 255 twice, zero included. The cast matters where char is
  // signed: byte 200 would otherwise read as -56.
  for (std::size_t i = 0; i < binary.body.size(); ++i)
    ASSERT_EQ(static_cast<unsigned char>(binary.body[i]), i % 256) << i;
}

TEST_F(HttpClientTest, PostsSendTheirHeaderLinesAndBinaryBody) {
  // The length is given because the text holds a zero byte: 6 characters, then \0 and \xff, make
  // 8. Without it the string would end after "b=".
  const std::string body("a=1&b=\0\xff", 8);
  const Seen echo = fetch(url("/echo"), HttpRequest::Type::Post,
                          {"Content-Type: application/x-www-form-urlencoded; charset=utf-8"}, body);
  EXPECT_TRUE(echo.succeeded);
  EXPECT_EQ(echo.body, body);

  const Seen headers =
      fetch(url("/headers"), HttpRequest::Type::Get, {"X-Table: east", "Content-Length:0"});
  EXPECT_NE(headers.body.find("X-Table: east\n"), std::string::npos) << headers.body;
}

TEST_F(HttpClientTest, StatusesOutside200To299AndRefusedConnectionsFail) {
  const Seen missing = fetch(url("/nothing"));
  EXPECT_TRUE(missing.called);
  EXPECT_FALSE(missing.succeeded);
  EXPECT_EQ(missing.code, 404);
  EXPECT_EQ(missing.error, "HTTP status 404");
  EXPECT_EQ(missing.body, "no such page");

  // A port that was free a moment ago: nobody listens there.
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  // sin_port stays 0, so bind picks a free port and getsockname reads it back. After the close a
  // connection there is refused and no HTTP status comes, hence code 0 below.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length), 0);
  close(probe);
  const Seen refused = fetch("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/");
  EXPECT_TRUE(refused.called);
  EXPECT_FALSE(refused.succeeded);
  EXPECT_EQ(refused.code, 0);
  EXPECT_FALSE(refused.error.empty());

  // A URL of another scheme must fail rather than hand out a local file.
  const Seen other = fetch("file:///etc/passwd");
  EXPECT_FALSE(other.succeeded);
  EXPECT_TRUE(other.body.empty());
}

TEST_F(HttpClientTest, AnswersPastTheirBoundFailAnnouncedOrNot) {
  const std::string bound = std::to_string(HttpClient::kMaxAnswerBytes);
  const std::string over = std::to_string(HttpClient::kMaxAnswerBytes + 1);
  struct Case {
    std::string path;
    bool succeeded;
  };
  for (const Case& c : {Case{"/sized/" + bound, true}, Case{"/sized/" + over, false}, Case{"/unsized/" + bound, true},
                        Case{"/unsized/" + over, false}}) {
    const Seen seen = fetch(url(c.path));
    EXPECT_EQ(seen.succeeded, c.succeeded) << c.path;
    if (c.succeeded) {
      EXPECT_EQ(seen.body.size(), HttpClient::kMaxAnswerBytes) << c.path;
    } else {
      EXPECT_EQ(seen.error, "answer too large") << c.path;
      // Unlike the 404 above, whose page is still delivered, an oversized answer loses its body.
      EXPECT_TRUE(seen.body.empty()) << c.path;
    }
  }
}

TEST_F(HttpClientTest, RequestsRunInOrderAndKeepTheirTargetsUntilCalledBack) {
  struct Target : Ref {};
  auto* target = new Target();
  std::vector<std::string> order;
  // The slow path goes first: were the requests run side by side, the quick ones could overtake
  // it.
  for (const char* path : {"/slow", "/text", "/nothing"}) {
    auto* request = new HttpRequest();
    request->setUrl(url(path));
    request->setTag(path);
    request->setResponseCallback(target, [&order](HttpResponse* response) {
      order.push_back(response->getRequest()->getTag());
    });
    HttpClient::getInstance().send(request);
    request->release();
  }
  // One reference from new and one for each of the three pending requests. A transfer that has
  // already finished changes nothing here, as its reference goes once the callback has run in the
  // step; then the count is 1 again.
  EXPECT_EQ(target->referenceCount(), 4u);
  HttpClient::getInstance().waitForPending();
  Director::getInstance().step(0);
  EXPECT_EQ(order, (std::vector<std::string>{"/slow", "/text", "/nothing"}));
  EXPECT_EQ(target->referenceCount(), 1u);
  target->release();
}

}  // namespace
}  // namespace engine
