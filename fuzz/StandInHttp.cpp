// The engine's HTTP client and blocking fetch as the fuzz build links them
// (see StandInHttp.h). The fetch runs on download workers, so the record is
// guarded.
#include "fuzz/StandInHttp.h"

#include "platform/engine/net/FileFetch.h"
#include "platform/engine/net/HttpClient.h"

#include <mutex>

namespace {

struct Record {
  std::mutex mutex;
  std::vector<StandInHttp::Request> requests;
  std::optional<std::string> answer;
};

// Never deleted, so the record stays valid for a worker still running while the process's statics
// are destroyed.
Record& record() {
  static Record* const kept = new Record();
  return *kept;
}

void note(StandInHttp::Request request) {
  const std::lock_guard lock(record().mutex);
  record().requests.push_back(std::move(request));
}

}  // namespace

namespace StandInHttp {

std::vector<Request> requests() {
  const std::lock_guard lock(record().mutex);
  return record().requests;
}

// Empties the requests only; the answer set for fetches stays in force.
void clear() {
  const std::lock_guard lock(record().mutex);
  record().requests.clear();
}

void setFileAnswer(std::optional<std::string> body) {
  const std::lock_guard lock(record().mutex);
  record().answer = std::move(body);
}

}  // namespace StandInHttp

namespace engine {

HttpClient& HttpClient::getInstance() {
  static HttpClient* const client = new HttpClient();
  return *client;
}

// Copies the URL, method and body, so the record does not depend on the request afterwards.
void HttpClient::send(HttpRequest* request) {
  if (!request) return;
  const std::vector<char>& body = request->getRequestData();
  note({request->getUrl(), request->getRequestType() == HttpRequest::Type::Post, std::string(body.begin(), body.end())});
}

void HttpClient::waitForPending() {}

FetchOutcome fetchToFile(const std::string& url, std::FILE* file, const FetchLimits& limits,
                         const FetchProgress& progress) {
  note({url, false, {}});
  std::optional<std::string> answer;
  {
    // Copied under the lock, which is released before progress runs: a callback may then use
    // StandInHttp without deadlock, and a new answer does not alter this fetch.
    const std::lock_guard lock(record().mutex);
    answer = record().answer;
  }
  if (!answer) return FetchOutcome::Failed;
  // A limit of 0 means none, and a body of exactly maxBytes passes: with a limit of 10, 10 bytes
  // are written and 11 refused before any write.
  if (limits.maxBytes != 0 && answer->size() > limits.maxBytes) return FetchOutcome::TooLarge;
  const auto bytes = static_cast<double>(answer->size());
  if (progress && progress(bytes, 0)) return FetchOutcome::Stopped;
  if (std::fwrite(answer->data(), 1, answer->size(), file) != answer->size()) return FetchOutcome::Failed;
  // Progress returning true stops the fetch, but by this second call the whole body has been
  // handed to the file, so Stopped does not mean an empty file.
  if (progress && progress(bytes, bytes)) return FetchOutcome::Stopped;
  return FetchOutcome::Done;
}

}  // namespace engine
