/*
 * Runs one libcurl transfer into a file, with two callbacks that share a Transfer. writeBlock()
 * counts each block against the size bound and writes it; report() asks the caller's callback
 * whether to stop. Either can break the transfer off, which libcurl reports as an ordinary error,
 * so each leaves a flag from which fetchToFile() picks the outcome.
 */
#include "platform/engine/net/FileFetch.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/net/CurlOptions.h"

#include <curl/curl.h>

#include <memory>

namespace engine {
namespace {

// Lives on the stack of fetchToFile() and only refers to the caller's limits and callback; that
// suffices because curl_easy_perform() blocks until the last callback is done.
struct Transfer {
  std::FILE* file;
  const FetchLimits& limits;
  const FetchProgress& progress;
  std::uint64_t written = 0;
  bool tooLarge = false;
  bool stopped = false;
};

std::size_t writeBlock(char* data, std::size_t size, std::size_t count, void* state) {
  auto& transfer = *static_cast<Transfer*>(state);
  const std::size_t bytes = size * count;
  // Compares with the room left: with maxBytes 100 and 90 written, a block of 10 fits and one of
  // 11 is refused. written cannot pass a set bound, so the subtraction does not wrap.
  if (transfer.limits.maxBytes != 0 && bytes > transfer.limits.maxBytes - transfer.written) {
    transfer.tooLarge = true;
    return 0;
  }
  transfer.written += bytes;
  // A short count, as on a full disk, makes libcurl end the transfer with a write error.
  return std::fwrite(data, 1, bytes, transfer.file);
}

int report(void* state, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
  auto& transfer = *static_cast<Transfer*>(state);
  // An empty std::function throws when called, hence the test first.
  transfer.stopped = transfer.progress && transfer.progress(double(total), double(received));
  return transfer.stopped ? 1 : 0;
}

void setLimits(CURL* handle, const FetchLimits& limits) {
  if (limits.connectSeconds > 0) curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
  if (limits.totalSeconds > 0) curl_easy_setopt(handle, CURLOPT_TIMEOUT, limits.totalSeconds);
  if (limits.lowSpeedBytes > 0 && limits.lowSpeedSeconds > 0) {
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytes);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedSeconds);
  }
  // Refuses an announced size at once; an unannounced one is counted as it comes.
  if (limits.maxBytes > 0)
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
}

}  // namespace

FetchOutcome fetchToFile(const std::string& url, std::FILE* file, const FetchLimits& limits,
                         const FetchProgress& progress) {
  const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl || !file) return FetchOutcome::Failed;
  CURL* handle = curl.get();
  Transfer transfer{file, limits, progress};
  setWebTransferOptions(handle);
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, writeBlock);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
  // libcurl calls the progress function only with this switched to 0.
  curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, report);
  curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
  // A status of 400 or more fails before any byte of its page is written.
  curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
  setLimits(handle, limits);
  const CURLcode result = curl_easy_perform(handle);
  if (result == CURLE_OK) return FetchOutcome::Done;
  Log::print("fetch failed: %s", curl_easy_strerror(result));
  // Either the own count or the announced size can reveal an answer that is too large.
  if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) return FetchOutcome::TooLarge;
  if (transfer.stopped) return FetchOutcome::Stopped;
  return FetchOutcome::Failed;
}

}  // namespace engine
