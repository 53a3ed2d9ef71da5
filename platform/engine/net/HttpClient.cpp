/*
 * Carries each request from the main thread to a worker and back. send() copies it into a plain
 * Job, perform() runs the transfer on the worker and fills a Result, and a closure queued on the
 * scheduler builds the HttpResponse and runs the callback on the main thread. The request pointer
 * only travels along; the retain in send() is paired with the release that ends the closure.
 */
#include "platform/engine/net/HttpClient.h"

#include "platform/engine/core/Director.h"
#include "platform/engine/net/CurlOptions.h"
#include "platform/engine/net/HttpResponse.h"

#include <curl/curl.h>

#include <memory>

namespace engine {
namespace {

constexpr const char* kTooLarge = "answer too large";

// Keeps the block unless the answer would pass its bound; a short count
// then ends the transfer.
std::size_t append(char* data, std::size_t size, std::size_t count, void* answer) {
  auto& result = *static_cast<HttpClient::Result*>(answer);
  const std::size_t bytes = size * count;
  // The body stays within the bound, so the subtraction cannot wrap.
  if (bytes > HttpClient::kMaxAnswerBytes - result.body.size()) {
    result.tooLarge = true;
    return 0;
  }
  result.body.append(data, bytes);
  return bytes;
}

}  // namespace

HttpClient& HttpClient::getInstance() {
  // Never destroyed: the worker may still wait for requests at exit.
  static HttpClient* client = [] {
    // A static's initialiser runs once even when several threads arrive together, and this set-up
    // with it.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return new HttpClient();
  }();
  return *client;
}

void HttpClient::send(HttpRequest* request) {
  if (!request) return;
  request->retain();
  // Copied here, so a change to the address, headers or body after send() does not reach the
  // transfer.
  Job job{request->getUrl(), request->getRequestType() == HttpRequest::Type::Post, request->getHeaders(),
          request->getRequestData()};
  // The request is reference-counted on the main thread only: the worker
  // carries it through untouched.
  worker_.post([request, job = std::move(job)] {
    // Shared, so the closure can be copied without the body, which can still be moved out below.
    auto result = std::make_shared<Result>(perform(job));
    Director::getInstance().getScheduler().performInMainThread([request, result] {
      auto* response = new HttpResponse(request);
      response->setSucceed(result->succeeded);
      response->setResponseCode(result->code);
      response->responseData() = std::move(result->body);
      response->setErrorBuffer(result->error);
      if (request->getCallback()) request->getCallback()(response);
      // Drops the client's own reference; a callback that wants to keep the response has to retain
      // it.
      response->release();
      // Lets the target go now that its callback has run.
      request->setResponseCallback(nullptr, nullptr);
      request->release();
    });
  });
}

void HttpClient::waitForPending() { worker_.waitForIdle(); }

HttpClient::Result HttpClient::perform(const Job& job) {
  Result result;
  CURL* curl = curl_easy_init();
  if (!curl) {
    result.error = "cannot start a transfer";
    return result;
  }
  char error[CURL_ERROR_SIZE] = "";
  curl_slist* headers = nullptr;
  for (const std::string& line : job.headers) headers = curl_slist_append(headers, line.c_str());
  setWebTransferOptions(curl);
  curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTransferTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, append);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &result);
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxAnswerBytes));
  if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  if (job.post) {
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // The explicit size lets zeros in the body through. libcurl does not copy POSTFIELDS, so the
    // job has to outlive the transfer.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
    // An empty vector may give a null pointer, which would make libcurl ask its read callback for
    // the body.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.body.empty() ? "" : job.body.data());
  }
  const CURLcode code = curl_easy_perform(curl);
  // Asked after failures too; the code stays 0 when no answer came.
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.code);
  if (code == CURLE_FILESIZE_EXCEEDED || result.tooLarge) {
    // Swapping with an empty string frees the memory, which clear() need not do.
    std::string().swap(result.body);
    result.error = kTooLarge;
  } else if (code != CURLE_OK) {
    // The error buffer holds the more detailed text, but libcurl does not fill it for each error.
    result.error = error[0] ? error : curl_easy_strerror(code);
  } else if (result.code < 200 || result.code > 299) {
    result.error = "HTTP status " + std::to_string(result.code);
  } else {
    result.succeeded = true;
  }
  // libcurl uses the list during the transfer without copying it, so it is freed only now.
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  return result;
}

}  // namespace engine
