#pragma once
// Asynchronous HTTP(S) through libcurl on one worker thread. Requests are
// performed one after another in the order they were sent; each response
// reaches its request's callback on the main thread, inside a later
// Director::step (the scheduler's main-thread queue), in the same order.
//
//   engine::HttpClient::getInstance().send(request);   // see HttpRequest
//
// A request succeeds when the transfer finished and the status is 200-299;
// otherwise it fails with an error text (libcurl's, or "HTTP status 404").
// Certificates and host names are verified; only http and https are
// spoken; redirects are not followed. Connecting may take 30 s and the
// whole transfer 60 s; an answer larger than 4 MiB fails ("answer too
// large"), announced or not, before more of it is kept. The client retains each request, and with it the
// callback's target, until the callback has run. The worker touches no
// engine object: it copies what it needs at send() and hands plain results
// back.

#include "platform/engine/net/HttpRequest.h"
#include "platform/engine/core/SerialWorker.h"

#include <string>
#include <vector>

namespace engine {

class HttpClient {
 public:
  static constexpr long kConnectTimeoutSeconds = 30;
  static constexpr long kTransferTimeoutSeconds = 60;
  static constexpr std::size_t kMaxAnswerBytes = 4u << 20;

  // What the worker hands back of one transfer.
  struct Result {
    bool succeeded = false;
    bool tooLarge = false;
    long code = 0;
    std::string body;
    std::string error;
  };

  static HttpClient& getInstance();

  // Queues the request (retained until its callback has run); main thread.
  void send(HttpRequest* request);

  // Blocks until the worker has performed every request sent so far; their
  // callbacks then wait for the next frame start. For tests and shutdown.
  void waitForPending();

 private:
  struct Job {
    std::string url;
    bool post;
    std::vector<std::string> headers;
    std::vector<char> body;
  };
  HttpClient() = default;
  static Result perform(const Job& job);

  SerialWorker worker_;
};

}  // namespace engine
